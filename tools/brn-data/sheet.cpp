/*
 * Turns CSV text into checked settings and records, and writes such sheets back. The Sheet
 * constructor parses the text, takes the settings rows, matches the header against the layout and
 * then stores the records, so a Sheet that exists has the right shape. Cell values are checked
 * only when a caller asks for them, through the typed readers of SheetRecord and Sheet. Faults are
 * thrown as DataError with a position, so the first one ends the work. Each record points at the
 * header of its Sheet and must not outlive it.
 */
#include "sheet.h"

#include <algorithm>
#include <charconv>

#include "data_error.h"
#include "world/sjis.h"

namespace brn::data {
namespace {

std::string Quote(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string JoinNames(const std::vector<std::string_view>& names) {
    std::string joined;
    for (std::string_view name : names) joined += (joined.empty() ? "" : ", ") + std::string(name);
    return joined;
}

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// Accepts "-12" and "007" (as 7), but not "+5", " 5" or "1.0". A lone minus is refused at the
// start, since the digit test would find nothing wrong with the empty rest.
bool ParseInt32(std::string_view text, int32_t& value) {
    if (text.empty() || text == "-") return false;
    std::size_t digits = text.front() == '-' ? 1 : 0;
    if (!std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // The characters are known to be digits by now, so what can still fail is the size: 2147483648
    // is out of range.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The position in the header is also the position in the row. That holds because the Sheet
// constructor refuses rows whose cell count differs from the header's.
const CsvCell* SheetRecord::Find(std::string_view column) const {
    auto it = std::find(header_->begin(), header_->end(), column);
    if (it == header_->end()) return nullptr;
    return &row_.cells[static_cast<std::size_t>(it - header_->begin())];
}

const CsvCell& SheetRecord::Cell(std::string_view column) const {
    const CsvCell* cell = Find(column);
    // Reached when the code asks for a column this sheet lacks, such as an optional one; callers
    // test Has first.
    if (!cell) throw DataError(row_.line, 1, "no column " + Quote(column));
    return *cell;
}

// Takes its position from the named cell, so the column must exist; if it does not, Cell throws
// its own fault instead.
void SheetRecord::Fail(std::string_view column, const std::string& message) const {
    const CsvCell& cell = Cell(column);
    throw DataError(cell.line, cell.column, std::string(column) + ": " + message);
}

// seen_ covers every slot the table has, not just those in use, so Take can tell a slot beyond the
// table from one that is merely not in use.
SlotRows::SlotRows(std::string_view table, std::string_view countSetting, int32_t inUse, int32_t slots)
    : table_(table), countSetting_(countSetting), inUse_(inUse), seen_(static_cast<std::size_t>(slots), false) {}

int32_t SlotRows::Take(const SheetRecord& record) {
    // With 100 slots and 80 in use, slot 100 fails here as out of range, while slot 80 passes and
    // fails the next test.
    const int32_t slot = record.Int("slot", 0, static_cast<int32_t>(seen_.size()) - 1);
    if (slot >= inUse_)
        record.Fail("slot", "slot " + std::to_string(slot) + " is not in use (" + countSetting_ + " " +
                                std::to_string(inUse_) + ")");
    if (seen_[slot]) record.Fail("slot", "slot " + std::to_string(slot) + " is given twice");
    seen_[slot] = true;
    return slot;
}

// Call it after Take has seen every record. The lowest slot without a row is reported, on the
// count setting, as there is no row to point at.
void SlotRows::CheckEverySlotGiven(const Sheet& sheet) const {
    for (int32_t slot = 0; slot < inUse_; ++slot)
        if (!seen_[slot]) sheet.FailSetting(countSetting_, table_ + " slot " + std::to_string(slot) + " has no row");
}

// Both bounds are allowed values.
int32_t SheetRecord::Int(std::string_view column, int32_t low, int32_t high) const {
    int32_t value = 0;
    const std::string& text = Text(column);
    if (!ParseInt32(text, value)) Fail(column, Quote(text) + " is not a whole number");
    if (value < low || value > high)
        Fail(column, std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

int32_t SheetRecord::OneOf(std::string_view column, std::span<const int32_t> allowed) const {
    // Read with the full int32 range so that a wrong number gets the message listing the allowed
    // values.
    int32_t value = Int(column, INT32_MIN, INT32_MAX);
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
    std::string list;
    for (int32_t a : allowed) list += (list.empty() ? "" : ", ") + std::to_string(a);
    // Fail does not return, so no value is needed after it.
    Fail(column, std::to_string(value) + " is not one of " + list);
}

bool Sheet::HasColumn(std::string_view name) const {
    return std::find(header_.begin(), header_.end(), name) != header_.end();
}

std::string SheetRecord::EnglishName(std::string_view column, std::size_t maxChars) const {
    if (!Has(column)) return {};
    const std::string& text = Text(column);
    // Where char is signed, bytes from 0x80 up are negative and caught by the first test; where it
    // is unsigned, the second test catches them.
    if (std::any_of(text.begin(), text.end(), [](char c) { return c < 0x20 || c > 0x7E; }))
        Fail(column, Quote(text) + " is not plain ASCII letters, digits and signs");
    if (!text.empty() && (text.front() == ' ' || text.back() == ' '))
        Fail(column, Quote(text) + " begins or ends with a space");
    // Bytes and characters are the same number here, because only ASCII is left.
    if (text.size() > maxChars)
        Fail(column, Quote(text) + " has " + std::to_string(text.size()) + " characters, at most " +
                         std::to_string(maxChars) + " fit");
    return text;
}

std::string SheetRecord::Name(std::string_view column, std::size_t maxBytes) const {
    const std::string& text = Text(column);
    if (text.empty()) Fail(column, "a name is needed");
    // The cast matters: as a signed char the UTF-8 byte 0xE3 would be -29 and pass for a control
    // character.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        Fail(column, "control character in the name");
    auto sjis = Cp932FromUtf8(text);
    if (!sjis) Fail(column, Quote(text) + " cannot be written in Shift-JIS (code page 932)");
    // Measured after conversion, since the lengths differ: a full-width kana takes three bytes in
    // UTF-8 but two in Shift-JIS.
    if (sjis->size() > maxBytes)
        Fail(column, Quote(text) + " takes " + std::to_string(sjis->size()) + " bytes in Shift-JIS, at most " +
                         std::to_string(maxBytes) + " fit");
    return *sjis;
}

Sheet::Sheet(std::string_view text, const SheetLayout& layout) {
    std::vector<CsvRow> rows = ParseCsv(text);
    std::size_t next = 0;
    for (; next < rows.size(); ++next) {
        const CsvRow& row = rows[next];
        const std::string& name = row.cells[0].text;
        // The first row that does not start with a setting's name is taken as the header, so
        // settings may come in any order but only above it.
        if (!Contains(layout.settings, name)) break;
        if (row.cells.size() != 2)
            throw DataError(row.line, 1, "setting " + Quote(name) + " needs one value, as in " + name + ",1");
        if (std::any_of(settings_.begin(), settings_.end(), [&](const SettingRow& s) { return s.name == name; }))
            throw DataError(row.line, 1, "setting " + Quote(name) + " is given twice");
        settings_.push_back({name, row.cells[1]});
    }
    // Covers both an empty text and one that ends after its settings.
    if (next == rows.size()) throw DataError(rows.empty() ? 1 : rows.back().line, 1, "the header row is missing");
    ReadHeader(rows[next], layout);
    for (std::string_view name : layout.settings)
        if (std::none_of(settings_.begin(), settings_.end(), [&](const SettingRow& s) { return s.name == name; }))
            throw DataError(rows[next].line, 1, "setting " + Quote(name) + " is missing above the header");
    for (++next; next < rows.size(); ++next) {
        CsvRow& row = rows[next];
        if (row.cells.size() != header_.size()) {
            // Points at the first cell missing or too many: with 11 header columns, a row of 9
            // cells gives 10 and a row of 13 gives 12.
            int column = static_cast<int>(std::min(row.cells.size(), header_.size())) + 1;
            throw DataError(
                row.line, column,
                "expected " + std::to_string(header_.size()) + " columns, found " + std::to_string(row.cells.size()));
        }
        // The records keep the address of header_, which is why it must be complete by now and why
        // a Sheet cannot be copied.
        records_.emplace_back(std::move(row), &header_);
    }
}

void Sheet::ReadHeader(const CsvRow& row, const SheetLayout& layout) {
    for (const CsvCell& cell : row.cells) {
        // The count of names accepted so far is the index of this cell: the required columns must
        // match by position, and what follows may be any optional column, once.
        std::size_t index = header_.size();
        if (index < layout.columns.size()) {
            if (cell.text != layout.columns[index]) {
                std::string message = "expected the column " + Quote(layout.columns[index]);
                // A misspelled setting name ends the settings loop and is read as the header, so
                // the message for the first cell names the settings too.
                if (index == 0) message += " or a setting (" + JoinNames(layout.settings) + ")";
                throw DataError(cell.line, cell.column, message + ", found " + Quote(cell.text));
            }
        } else if (!Contains(layout.optionalColumns, cell.text)) {
            throw DataError(cell.line, cell.column, "unknown column " + Quote(cell.text));
        } else if (std::find(header_.begin(), header_.end(), cell.text) != header_.end()) {
            throw DataError(cell.line, cell.column, "column " + Quote(cell.text) + " is given twice");
        }
        header_.push_back(cell.text);
    }
    // The loop sees only cells that are there; a header that stops early is caught here.
    if (header_.size() < layout.columns.size())
        throw DataError(row.line, static_cast<int>(header_.size()) + 1,
                        "expected the column " + Quote(layout.columns[header_.size()]));
}

const Sheet::SettingRow& Sheet::FindSetting(std::string_view name) const {
    auto it = std::find_if(settings_.begin(), settings_.end(), [&](const SettingRow& s) { return s.name == name; });
    if (it == settings_.end()) throw DataError(1, 1, "setting " + Quote(name) + " is missing");
    return *it;
}

void Sheet::FailSetting(std::string_view name, const std::string& message) const {
    const CsvCell& value = FindSetting(name).value;
    throw DataError(value.line, value.column, std::string(name) + ": " + message);
}

// Works as SheetRecord::Int does, with faults placed on the setting's value cell.
int32_t Sheet::Setting(std::string_view name, int32_t low, int32_t high) const {
    int32_t value = 0;
    const std::string& text = FindSetting(name).value.text;
    if (!ParseInt32(text, value)) FailSetting(name, Quote(text) + " is not a whole number");
    if (value < low || value > high)
        FailSetting(name, std::to_string(value) + " is outside " + std::to_string(low) + " to " + std::to_string(high));
    return value;
}

// Writes what it is given without checking: the caller must make each row as long as the header,
// or Sheet will refuse the text when it is read back.
std::string WriteSheet(const std::vector<std::pair<std::string_view, int32_t>>& settings,
                       const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const auto& [name, value] : settings) text += CsvLine({std::string(name), std::to_string(value)});
    text += CsvLine(header);
    for (const auto& row : rows) text += CsvLine(row);
    return text;
}

}  // namespace brn::data
