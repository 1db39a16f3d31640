#pragma once
// The order and width of every field of the four files. Each layout is written once and
// used for both reading and writing (Stream is a ByteReader or a ByteWriter; W is World or
// const World).

#include <array>
#include <cstddef>

#include "world/files.h"
#include "world/world.h"

namespace brn {

namespace layout {

constexpr std::size_t kWord = 4;

// Saved game blocks after the two leading words (format tag, data version), in file order.
constexpr std::array<std::size_t, 21> kSaveBlocks = {
    kHorseSlots * HorseRecord::kWords * kWord,       // 3  horse records
    kHorseSlots* RaceHistory::kEntries * 3 * kWord,  // 4  race histories
    kHorseSlots* kHorseNameBytes,                    // 5  horse names
    kRecordRows* kHorseNameBytes,                    // 6  record holder names
    kHallRows* kJockeyNameBytes,                     // 7  hall of fame jockey names
    kHallRows* kHorseNameBytes,                      // 8  hall of fame horse names
    kJockeySlots* kJockeyNameBytes,                  // 9  jockey names
    kJockeySlots* JockeyRecord::kWords* kWord,       // 10 jockey records
    kRecordRows* RecordTimeRow::kWords* kWord,       // 11 record times
    kHallRows* HallJockeyRow::kWords* kWord,         // 12 hall of fame jockey rows
    kHallRows* HallHorseRow::kWords* kWord,          // 13 hall of fame horse rows
    kRaceSlots* kRaceSlots* kHorseNameBytes,         // 14 last results: names
    kRaceSlots* LastWeekBlock::kWords* kWord,        // 15 last results: blocks
    kWord,
    kWord,
    kWord,
    kWord,
    kWord,
    kWord,
    kWord,
    kWord,  // 16-23 clock, settings
};

constexpr std::size_t SaveBlockOffset(std::size_t block) {
    std::size_t offset = 2 * kWord;
    for (std::size_t b = 3; b < block; ++b) offset += kSaveBlocks[b - 3];
    return offset;
}

static_assert(SaveBlockOffset(3) == 8);
static_assert(SaveBlockOffset(4) == 74408);
static_assert(SaveBlockOffset(5) == 146408);
static_assert(SaveBlockOffset(10) == 161029);
static_assert(SaveBlockOffset(14) == 162813);
static_assert(SaveBlockOffset(16) == 167997);
static_assert(SaveBlockOffset(24) == kSaveFileSize);

static_assert(kWord + kJockeySlots * JockeyRecord::kWords * kWord + kJockeySlots * kJockeyNameBytes == kJockeyFileSize);
static_assert(6 * kWord + kWeekSlots * kRaceSlots * (RaceDefinition::kWords * kWord + kRaceNameBytes) == kRaceFileSize);
static_assert(kWord + kBloodlineSlots * (kHorseNameBytes + BloodlineRecord::kWords * kWord) == kBloodlineFileSize);

}  // namespace layout

template <class Stream, class W>
void JockeyFileLayout(Stream& io, W& world) {
    io.Word(world.jockeyCount);
    for (auto& jockey : world.jockeys) io.Words(jockey.words);
    for (auto& name : world.jockeyNames) io.Field(name);
}

template <class Stream, class W>
void RaceFileLayout(Stream& io, W& world) {
    io.Word(world.weeksPerMonth);
    io.Word(world.racesPerDay);
    io.Word(world.dataVersion);
    io.Skip(3 * layout::kWord);  // three words that are read and ignored
    for (auto& week : world.calendar)
        for (auto& race : week) io.Words(race.words);
    for (auto& week : world.raceNames)
        for (auto& name : week) io.Field(name);
}

template <class Stream, class W>
void BloodlineFileLayout(Stream& io, W& world) {
    io.Word(world.bloodlineCount);
    for (auto& name : world.bloodlineNames) io.Field(name);
    for (auto& bloodline : world.bloodlines) io.Words(bloodline.factors);
}

// The saved game from block 3 on (the format tag and the data version come first).
template <class Stream, class W>
void SavedGameBody(Stream& io, W& world) {
    for (auto& horse : world.horses) io.Words(horse.words);
    for (auto& history : world.histories) {
        io.Words(history.raceId);
        io.Words(history.place);
        io.Words(history.jockey);
    }
    for (auto& name : world.horseNames) io.Field(name);
    for (auto& name : world.recordHolderNames) io.Field(name);
    for (auto& name : world.hallJockeyNames) io.Field(name);
    for (auto& name : world.hallHorseNames) io.Field(name);
    for (auto& name : world.jockeyNames) io.Field(name);
    for (auto& jockey : world.jockeys) io.Words(jockey.words);
    for (auto& row : world.recordTimes) io.Words(row.words);
    for (auto& row : world.hallJockeys) io.Words(row.words);
    for (auto& row : world.hallHorses) io.Words(row.words);
    for (auto& slot : world.lastWeekNames)
        for (auto& name : slot) io.Field(name);
    for (auto& block : world.lastWeek) io.Words(block.words);
    io.Word(world.clock.raceNumber);
    io.Word(world.clock.week);
    io.Word(world.clock.month);
    io.Word(world.reservedValue);
    io.Word(world.clock.year);
    io.Word(world.gameLevel);
    io.Word(world.passMode);
    io.Word(world.weekAdvancedFlag);
}

}  // namespace brn
