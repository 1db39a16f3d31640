/*
 * Turns CSV text into rows of cells and writes fields back as CSV lines. The parser makes one pass
 * over a borrowed view; its methods share a read position and a line counter, so they must consume
 * the text strictly in order. Each cell records where it began, which lets later checks point at a
 * fault. The writer quotes whatever the parser would otherwise split or misread.
 */
#include "csv.h"

#include "data_error.h"

namespace brn::data {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

class CsvParser {
  public:
    explicit CsvParser(std::string_view text) : text_(text) {
        if (text_.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos_ = kByteOrderMark.size();
    }

    std::vector<CsvRow> Rows() {
        std::vector<CsvRow> rows;
        while (pos_ < text_.size()) {
            // Blank lines give no row but are still counted, so later rows keep their true line
            // numbers. A line holding only spaces is not blank and becomes a row of one cell.
            if (AtLineEnd()) {
                SkipLineEnd();
                continue;
            }
            rows.push_back(Row());
        }
        return rows;
    }

  private:
    bool AtLineEnd() const {
        // Needs pos_ inside the text. A lone CR does not end a line and stays part of the field.
        return text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n');
    }
    void SkipLineEnd() {
        pos_ += text_[pos_] == '\r' ? 2 : 1;
        ++line_;
    }

    CsvRow Row() {
        CsvRow row;
        row.line = line_;
        while (true) {
            // Reads a cell before testing for the end, so a trailing comma yields a last empty
            // cell: "a," gives "a" and "".
            row.cells.push_back(Cell(static_cast<int>(row.cells.size()) + 1));
            if (pos_ >= text_.size()) break;
            if (AtLineEnd()) {
                SkipLineEnd();
                break;
            }
            ++pos_;  // the comma
        }
        return row;
    }

    CsvCell Cell(int column) {
        CsvCell cell;
        cell.line = line_;
        cell.column = column;
        // A quote opens a quoted field only as its first character; later ones are kept as plain
        // text.
        if (pos_ < text_.size() && text_[pos_] == '"') {
            cell.text = Quoted(column);
        } else {
            while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) cell.text += text_[pos_++];
        }
        return cell;
    }

    std::string Quoted(int column) {
        int startLine = line_;
        std::string text;
        ++pos_;
        while (true) {
            if (pos_ >= text_.size()) throw DataError(startLine, column, "quoted field is never closed");
            char c = text_[pos_++];
            if (c == '"') {
                // A doubled quote adds one and reading goes on: "a""b" in the source becomes a"b.
                if (pos_ < text_.size() && text_[pos_] == '"') {
                    text += '"';
                    ++pos_;
                    continue;
                }
                if (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd())
                    throw DataError(line_, column, "text after the closing quote of a field");
                return text;
            }
            // Line breaks inside quotes count too, otherwise every row after a multi-line field
            // would report too low a line.
            if (c == '\n') ++line_;
            text += c;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

bool NeedsQuotes(std::string_view field) {
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ') return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text) { return CsvParser(text).Rows(); }

std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        if (!NeedsQuotes(fields[i])) {
            line += fields[i];
            continue;
        }
        line += '"';
        for (char c : fields[i]) {
            if (c == '"') line += '"';
            line += c;
        }
        line += '"';
    }
    line += '\n';
    return line;
}

}  // namespace brn::data
