#pragma once
// Comma-separated text as spreadsheets write it. A field may be quoted with '"'; inside
// quotes a doubled quote stands for one and commas and line breaks are part of the field.
// Lines end in LF or CRLF, a UTF-8 byte-order mark at the start is skipped, and empty
// lines are skipped.

#include <string>
#include <string_view>
#include <vector>

namespace brn::data {

struct CsvCell {
    std::string text;
    int line = 0;    // where the field starts
    int column = 0;  // 1 for the first field of its row
};

struct CsvRow {
    int line = 0;
    std::vector<CsvCell> cells;
};

// Throws DataError at the place of a quote that is never closed or is followed by
// something other than a comma or the end of the line.
std::vector<CsvRow> ParseCsv(std::string_view text);

// One line of fields, each quoted only when it must be, ended by LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace brn::data
