/*
 * Prints the collected season statistics, year by year, as readable text or as one JSON object.
 * Both forms read the same YearStats, but the text formats ratios, times and prizes for people
 * while the JSON gives the stored numbers. A year still in progress is cut short in the text; in
 * the JSON it has every key, with "complete" set to false.
 */
#include "report.h"

#include <cstdio>
#include <string>

namespace brn::sim {
namespace {

// Indexed by the position in winsByStyle, as kBands is by that in winsByDistanceBand; reordering
// either would mislabel the counts.
constexpr const char* kStyles[] = {"front-runner", "stalker", "closer", "deep closer"};
constexpr const char* kBands[] = {"up to 1200 m", "1201-2400 m", "over 2400 m"};

// A dash stands for a share of nothing, which avoids dividing by zero. The 100.0 makes the sum
// floating point: 1 of 3 gives "33.3%", where integers would drop the fraction.
std::string Percent(int32_t part, int32_t whole) {
    if (whole == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100.0 * part / whole);
    return text;
}

std::string Mean(int32_t total, int32_t count) {
    if (count == 0) return "-";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(total) / count);
    return text;
}

// Ticks are tenths of a second, 600 to the minute. 754 ticks give 754 / 600 = 1 minute, 154 / 10 =
// 15 seconds and 4 tenths: "1:15.4".
std::string Time(int32_t ticks) {
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d.%d", ticks / 600, ticks % 600 / 10, ticks % 10);
    return text;
}

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 Japanese
            // names, would be negative and be taken for control characters. They pass through
            // unchanged.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void WriteYearText(const YearStats& y, std::ostream& out) {
    out << "== " << y.year << (y.complete ? "" : " (in progress)") << " ==\n";
    // The share counts all races, but the mean field divides by held races only: 40 held and 10
    // called off give 80.0%, and 400 runners a mean of 10.00.
    out << "races held " << y.held << ", called off " << y.calledOff << " (" << Percent(y.held, y.held + y.calledOff)
        << " held), mean field " << Mean(y.runners, y.held) << "\n";
    out << "class  held  off  mean field\n";
    for (const auto& [raceClass, c] : y.byClass) {
        char line[64];
        // Even three 11-character numbers and a 15-character mean fit in the 64 bytes with the
        // spacing.
        std::snprintf(line, sizeof line, "%5d %5d %4d  %s\n", raceClass, c.held, c.calledOff,
                      Mean(c.runners, c.held).c_str());
        out << line;
    }
    out << "wins by style:";
    for (int s = 0; s < 4; ++s) out << " " << kStyles[s] << " " << y.winsByStyle[s] << (s < 3 ? "," : "\n");
    out << "wins by distance:";
    for (int b = 0; b < 3; ++b) out << " " << kBands[b] << " " << y.winsByDistanceBand[b] << (b < 2 ? "," : "\n");
    out << "favourite won " << y.favouriteWins << " of " << y.held << " (" << Percent(y.favouriteWins, y.held) << ")\n";
    out << "purse 8000 and more: held " << y.richHeld << " (full fields " << y.richFull << "), called off "
        << y.richCalledOff << "\n";
    out << "player: rides " << y.playerRides << ", wins " << y.playerWins << ", first three " << y.playerTopThree
        << "\n";
    // What follows is year-end data, so an unfinished year stops here.
    if (!y.complete) return;
    // The literal 0 before the unit multiplies by ten: a stored prize of 123 reads 1230万円. The
    // JSON keeps 123.
    out << "player's year prize " << y.playerPrize << "0万円, rank " << y.playerRank << " among the jockeys\n";
    out << "active horses " << y.activeHorses << ", with 4 or more starts " << y.activeWithFourStarts << " ("
        << Percent(y.activeWithFourStarts, y.activeHorses) << ")\n";
    out << "top horses:";
    for (const Ranked& r : y.topHorses) out << " " << r.name << " " << r.prize << "0万円;";
    out << "\ntop jockeys:";
    for (const Ranked& r : y.topJockeys) out << " " << r.name << " " << r.prize << "0万円;";
    out << "\nrecords:";
    for (const RecordRow& r : y.records) out << " " << r.distance << "m " << Time(r.time) << " " << r.holder << ";";
    out << "\n";
}

// Writes the key and its array without a trailing comma, which the caller adds. An empty list
// gives [].
void WriteRankedJson(const char* key, const std::vector<Ranked>& list, std::ostream& out) {
    out << "\"" << key << "\":[";
    for (std::size_t i = 0; i < list.size(); ++i)
        out << (i ? "," : "") << "{\"name\":" << JsonString(list[i].name) << ",\"prize\":" << list[i].prize << "}";
    out << "]";
}

void WriteYearJson(const YearStats& y, std::ostream& out) {
    out << "{\"year\":" << y.year << ",\"complete\":" << (y.complete ? "true" : "false") << ",\"held\":" << y.held
        << ",\"calledOff\":" << y.calledOff << ",\"runners\":" << y.runners << ",\"byClass\":{";
    // The map's loop has no index, so this flag keeps the comma away from the first class. The
    // class number is quoted because JSON keys must be strings.
    bool first = true;
    for (const auto& [raceClass, c] : y.byClass) {
        out << (first ? "" : ",") << "\"" << raceClass << "\":{\"held\":" << c.held << ",\"calledOff\":" << c.calledOff
            << ",\"runners\":" << c.runners << "}";
        first = false;
    }
    out << "},\"winsByStyle\":[" << y.winsByStyle[0] << "," << y.winsByStyle[1] << "," << y.winsByStyle[2] << ","
        << y.winsByStyle[3] << "],\"winsByDistanceBand\":[" << y.winsByDistanceBand[0] << "," << y.winsByDistanceBand[1]
        << "," << y.winsByDistanceBand[2] << "],\"favouriteWins\":" << y.favouriteWins << ",\"richHeld\":" << y.richHeld
        << ",\"richFull\":" << y.richFull << ",\"richCalledOff\":" << y.richCalledOff
        << ",\"playerRides\":" << y.playerRides << ",\"playerWins\":" << y.playerWins
        << ",\"playerTopThree\":" << y.playerTopThree << ",\"playerPrize\":" << y.playerPrize
        << ",\"playerRank\":" << y.playerRank << ",\"activeHorses\":" << y.activeHorses
        << ",\"activeWithFourStarts\":" << y.activeWithFourStarts << ",";
    WriteRankedJson("topHorses", y.topHorses, out);
    out << ",";
    WriteRankedJson("topJockeys", y.topJockeys, out);
    out << ",\"records\":[";
    // Times stay in ticks here, unlike the text report's minutes and seconds.
    for (std::size_t i = 0; i < y.records.size(); ++i)
        out << (i ? "," : "") << "{\"distance\":" << y.records[i].distance << ",\"time\":" << y.records[i].time
            << ",\"holder\":" << JsonString(y.records[i].holder) << "}";
    out << "]}";
}

}  // namespace

void WriteTextReport(const SeasonStats& stats, std::ostream& out) {
    for (const YearStats& year : stats.years()) WriteYearText(year, out);
}

// With no years the output is still valid JSON: {"years":[]}.
void WriteJsonReport(const SeasonStats& stats, std::ostream& out) {
    out << "{\"years\":[";
    for (std::size_t i = 0; i < stats.years().size(); ++i) {
        if (i) out << ",";
        WriteYearJson(stats.years()[i], out);
    }
    out << "]}\n";
}

}  // namespace brn::sim
