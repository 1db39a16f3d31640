/*
 * Carries the parts of a record that have no column of their own through CSV and back: spare words
 * as index=value items and bytes as hexadecimal. Writing leaves out zero words, and reading sets
 * only the words listed, so the two match when the words start at zero. The append functions add
 * optional columns to a header and its rows together, to keep them the same length.
 */
#include "slot_extras.h"

#include <sstream>

#include "data_error.h"
#include "world/sjis.h"

namespace brn::data {
namespace {

bool IsNamed(std::span<const int> named, int index) {
    return std::find(named.begin(), named.end(), index) != named.end();
}

// Returns -1 for any other character, which ReadHex turns into a fault.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string OtherWordsText(std::span<const int32_t> words, std::span<const int> named) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // With words 7, 0, 5 and word 0 named, the text is "2=5": word 0 has a column and word 1
        // is zero.
        if (words[i] == 0 || IsNamed(named, static_cast<int>(i))) continue;
        text += (text.empty() ? "" : " ") + std::to_string(i) + "=" + std::to_string(words[i]);
    }
    return text;
}

void ReadOtherWords(const SheetRecord& record, std::span<int32_t> words, std::span<const int> named) {
    if (!record.Has(kOtherWordsColumn)) return;
    std::istringstream items(record.Text(kOtherWordsColumn));
    std::string item;
    std::vector<int32_t> seen;
    while (items >> item) {
        std::size_t equals = item.find('=');
        int32_t index = 0;
        int32_t value = 0;
        // Both halves must be whole numbers, so "5=", "=12" and "5 = 12" fail; the last is split
        // at its spaces into three items.
        if (equals == std::string::npos || !ParseInt32(std::string_view(item).substr(0, equals), index) ||
            !ParseInt32(std::string_view(item).substr(equals + 1), value))
            record.Fail(kOtherWordsColumn, "'" + item + "' is not index=value");
        // A word with a column is refused, so this cell cannot overwrite what that column gave.
        if (index < 0 || static_cast<std::size_t>(index) >= words.size() || IsNamed(named, index))
            record.Fail(kOtherWordsColumn, "word " + std::to_string(index) + " is not one without a column");
        if (std::find(seen.begin(), seen.end(), index) != seen.end())
            record.Fail(kOtherWordsColumn, "word " + std::to_string(index) + " is given twice");
        seen.push_back(index);
        words[static_cast<std::size_t>(index)] = value;
    }
}

std::string HexText(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (char c : bytes) {
        // Made unsigned first, because a negative char would shift to a negative index into
        // kDigits.
        auto b = static_cast<unsigned char>(c);
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text;
}

std::string ReadHex(const SheetRecord& record, std::string_view column, std::size_t maxBytes) {
    const std::string& text = record.Text(column);
    // Two digits make a byte, and this check also keeps text[i + 1] inside the text. An empty cell
    // gives no bytes.
    if (text.size() % 2 != 0) record.Fail(column, "an odd number of hexadecimal digits");
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = HexDigit(text[i]);
        int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) record.Fail(column, "'" + text + "' is not hexadecimal");
        // For "4a" that is 4 * 16 + 10 = 74.
        bytes += static_cast<char>(high * 16 + low);
    }
    if (bytes.size() > maxBytes)
        record.Fail(column, std::to_string(bytes.size()) + " bytes, at most " + std::to_string(maxBytes) + " fit");
    return bytes;
}

std::string NameUtf8(std::string_view cp932, const std::string& what) {
    auto utf8 = Utf8FromCp932(cp932);
    // The name comes from a data file, not from a CSV cell, so there is no line or column to give;
    // what says which record it is.
    if (!utf8) throw DataError(0, 0, what + " is not Shift-JIS text");
    return *utf8;
}

void AppendExtras(std::vector<std::string>& header, std::vector<std::vector<std::string>>& rows,
                  const std::vector<std::string>& otherWords, const std::vector<std::string>& nameTails) {
    auto append = [&](std::string_view column, const std::vector<std::string>& cells) {
        // Also true when there are no rows, so an empty table gets neither column.
        if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); })) return;
        header.emplace_back(column);
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i].push_back(cells[i]);
    };
    append(kOtherWordsColumn, otherWords);
    append(kNameTailColumn, nameTails);
}

}  // namespace brn::data

namespace brn::data {

void AppendEnglishNames(std::vector<std::string>& header, std::vector<std::vector<std::string>>& rows,
                        const std::vector<std::string>& englishNames, bool given) {
    // Unlike the extras, the column is written even when every name is empty, so that reading the
    // sheet back still shows that names were given.
    if (!given) return;
    header.emplace_back(kEnglishNameColumn);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].push_back(englishNames[i]);
}

}  // namespace brn::data
