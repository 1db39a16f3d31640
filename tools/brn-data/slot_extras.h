#pragma once
// What a data file may hold beyond the columns people edit: record words that have no
// column of their own (reserved words, a jockey's season statistics) and the bytes a name
// field keeps after its NUL. Our own data leaves them zero; two optional columns carry
// them so that any data file the game accepts turns into CSV and back unchanged.
//   otherWords: "index=value" items separated by spaces, e.g. "5=12 9=-1"
//   nameTail:   the bytes after the NUL in hexadecimal, up to the last non-zero byte

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sheet.h"
#include "world/text_field.h"

namespace brn::data {

inline constexpr std::string_view kOtherWordsColumn = "otherWords";
inline constexpr std::string_view kNameTailColumn = "nameTail";
// The English name the English game shows (brnname4.dat); empty for none.
inline constexpr std::string_view kEnglishNameColumn = "englishName";

// The record's words whose index is not in `named`, as "index=value" items.
std::string OtherWordsText(std::span<const int32_t> words, std::span<const int> named);
// Sets the words listed in the record's otherWords cell (the others keep their value).
void ReadOtherWords(const SheetRecord& record, std::span<int32_t> words, std::span<const int> named);

std::string HexText(std::string_view bytes);
// The bytes of a hexadecimal cell, at most maxBytes of them.
std::string ReadHex(const SheetRecord& record, std::string_view column, std::size_t maxBytes);

template <std::size_t N>
std::string NameTailText(const TextField<N>& field) {
    std::size_t start = std::min(Text(field).size() + 1, N);
    std::size_t end = N;
    while (end > start && field[end - 1] == '\0') --end;
    return HexText(std::string_view(field.data() + start, end - start));
}

// Writes the name and, when the record has a nameTail cell, the bytes after its NUL.
template <std::size_t N>
void StoreName(const SheetRecord& record, TextField<N>& field, const std::string& name) {
    CopyText(field, name);
    if (!record.Has(kNameTailColumn)) return;
    std::string tail = ReadHex(record, kNameTailColumn, N - name.size() - 1);
    std::copy(tail.begin(), tail.end(), field.begin() + static_cast<std::ptrdiff_t>(name.size() + 1));
}

// The UTF-8 form of a Shift-JIS name read from a data file; `what` names it in the error.
std::string NameUtf8(std::string_view cp932, const std::string& what);

// Adds the otherWords and nameTail columns to a sheet being written, each only when some
// record needs it.
void AppendExtras(std::vector<std::string>& header, std::vector<std::vector<std::string>>& rows,
                  const std::vector<std::string>& otherWords, const std::vector<std::string>& nameTails);
// Adds the englishName column when the names were given (a brnname4.dat was read).
void AppendEnglishNames(std::vector<std::string>& header, std::vector<std::vector<std::string>>& rows,
                        const std::vector<std::string>& englishNames, bool given);

// A table being written back as CSV: its rows with what their records hold beyond the
// columns (the words without a column, the bytes after each name's NUL).
class DecompiledRows {
  public:
    explicit DecompiledRows(const SheetLayout& layout) : header_(layout.columns.begin(), layout.columns.end()) {}

    template <std::size_t N>
    void Add(std::vector<std::string> row, std::span<const int32_t> words, std::span<const int> named,
             const TextField<N>& name, std::string_view englishName = {}) {
        rows_.push_back(std::move(row));
        englishNames_.emplace_back(englishName);
        otherWords_.push_back(OtherWordsText(words, named));
        nameTails_.push_back(NameTailText(name));
    }

    // The settings rows, the header and the rows, with each extra column only when some
    // row needs it.
    std::string Write(const std::vector<std::pair<std::string_view, int32_t>>& settings, bool englishGiven = false) {
        AppendEnglishNames(header_, rows_, englishNames_, englishGiven);
        AppendExtras(header_, rows_, otherWords_, nameTails_);
        return WriteSheet(settings, header_, rows_);
    }

  private:
    std::vector<std::string> header_;
    std::vector<std::vector<std::string>> rows_;
    std::vector<std::string> otherWords_;
    std::vector<std::string> nameTails_;
    std::vector<std::string> englishNames_;
};

}  // namespace brn::data
