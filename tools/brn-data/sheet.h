#pragma once
// The shape of every data source: a few settings rows ("name,value") at the top, then a
// header row naming the columns, then one row per record. Settings and cells are read
// strictly; every fault names its line and column.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "csv.h"
#include "world/data_ranges.h"

namespace brn::data {

struct SheetLayout {
    std::vector<std::string_view> settings;         // every one required, integers
    std::vector<std::string_view> columns;          // the header starts with these, in order
    std::vector<std::string_view> optionalColumns;  // may follow, in any order
};

class SheetRecord {
  public:
    SheetRecord(CsvRow row, const std::vector<std::string>* header) : row_(std::move(row)), header_(header) {}

    int line() const { return row_.line; }
    bool Has(std::string_view column) const { return Find(column) != nullptr; }
    const std::string& Text(std::string_view column) const { return Cell(column).text; }
    int32_t Int(std::string_view column, int32_t low, int32_t high) const;
    int32_t Int(std::string_view column, ValueRange range) const { return Int(column, range.low, range.high); }
    int32_t OneOf(std::string_view column, std::span<const int32_t> allowed) const;
    // The name in Shift-JIS: not empty, no control characters, at most maxBytes long.
    std::string Name(std::string_view column, std::size_t maxBytes) const;
    // An English name: empty when the column or the cell is; otherwise printable ASCII
    // without spaces at its ends, at most maxChars long.
    std::string EnglishName(std::string_view column, std::size_t maxChars) const;
    [[noreturn]] void Fail(std::string_view column, const std::string& message) const;

  private:
    const CsvCell* Find(std::string_view column) const;
    const CsvCell& Cell(std::string_view column) const;

    CsvRow row_;
    const std::vector<std::string>* header_;
};

class Sheet {
  public:
    Sheet(std::string_view text, const SheetLayout& layout);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    int32_t Setting(std::string_view name, int32_t low, int32_t high) const;
    int32_t Setting(std::string_view name, ValueRange range) const { return Setting(name, range.low, range.high); }
    [[noreturn]] void FailSetting(std::string_view name, const std::string& message) const;
    const std::vector<SheetRecord>& records() const { return records_; }
    bool HasColumn(std::string_view name) const;

  private:
    struct SettingRow {
        std::string name;
        CsvCell value;
    };
    const SettingRow& FindSetting(std::string_view name) const;
    void ReadHeader(const CsvRow& row, const SheetLayout& layout);

    std::vector<SettingRow> settings_;
    std::vector<std::string> header_;
    std::vector<SheetRecord> records_;
};

// The rows of a table kept by slot, where a count setting says how many slots are in use:
// every row names a slot in use, no slot twice, and every slot in use has its row.
class SlotRows {
  public:
    // `table` names the table in messages ("jockey"); `countSetting` is the setting that
    // gave `inUse`.
    SlotRows(std::string_view table, std::string_view countSetting, int32_t inUse, int32_t slots);

    // The slot of the record's "slot" column, checked.
    int32_t Take(const SheetRecord& record);
    // Fails on the count setting when a slot in use had no row.
    void CheckEverySlotGiven(const Sheet& sheet) const;

  private:
    std::string table_;
    std::string countSetting_;
    int32_t inUse_;
    std::vector<bool> seen_;
};

// Strict decimal: an optional minus and digits, nothing else, within int32.
bool ParseInt32(std::string_view text, int32_t& value);

// Writes a sheet: the settings rows, the header, the records.
std::string WriteSheet(const std::vector<std::pair<std::string_view, int32_t>>& settings,
                       const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

}  // namespace brn::data
