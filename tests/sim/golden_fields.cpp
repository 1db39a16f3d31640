/*
 * Turns a byte offset in a saved game into the name of the field written there, so that two
 * differing saves can be reported by table, slot and word. The locator stands in for a reader or
 * writer: SavedGameBody hands it each field in file order, and it keeps a running offset until the
 * target falls inside one. The field's address in the world is then looked up in a list of tables
 * to get its name. The names therefore depend on the layout code itself, and only the table list
 * is kept by hand.
 */
#include "golden_fields.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "world/file_layouts.h"

namespace brn::sim {
namespace {

// A table of the world as the saved game writes it: `count` entries of `stride` bytes
// from `begin` (for a member of a record, the member of the first record).
struct Table {
    std::string name;
    const void* begin;
    std::size_t count;
    std::size_t stride;
};

// Only the address of first is kept, so the world it belongs to must outlive the table. A member
// of a record needs the whole record's size as stride, since sizeof(Entry) would cover the member
// alone.
template <class Entry>
Table Rows(std::string name, const Entry& first, std::size_t count, std::size_t stride = sizeof(Entry)) {
    return Table{std::move(name), &first, count, stride};
}

// The two-dimensional lastWeekNames is listed flat, so row r, column c is named with index r *
// kRaceSlots + c.
std::vector<Table> SavedTables(const World& w) {
    const std::size_t history = sizeof(RaceHistory);
    return {
        Rows("horses", w.horses[0], kHorseSlots),
        Rows("histories.raceId", w.histories[0].raceId, kHorseSlots, history),
        Rows("histories.place", w.histories[0].place, kHorseSlots, history),
        Rows("histories.jockey", w.histories[0].jockey, kHorseSlots, history),
        Rows("horseNames", w.horseNames[0], kHorseSlots),
        Rows("recordHolderNames", w.recordHolderNames[0], kRecordRows),
        Rows("hallJockeyNames", w.hallJockeyNames[0], kHallRows),
        Rows("hallHorseNames", w.hallHorseNames[0], kHallRows),
        Rows("jockeyNames", w.jockeyNames[0], kJockeySlots),
        Rows("jockeys", w.jockeys[0], kJockeySlots),
        Rows("recordTimes", w.recordTimes[0], kRecordRows),
        Rows("hallJockeys", w.hallJockeys[0], kHallRows),
        Rows("hallHorses", w.hallHorses[0], kHallRows),
        Rows("lastWeekNames", w.lastWeekNames[0][0], kRaceSlots * kRaceSlots),
        Rows("lastWeek", w.lastWeek[0], kRaceSlots),
        Rows("clock.raceNumber", w.clock.raceNumber, 1),
        Rows("clock.week", w.clock.week, 1),
        Rows("clock.month", w.clock.month, 1),
        Rows("reservedValue", w.reservedValue, 1),
        Rows("clock.year", w.clock.year, 1),
        Rows("gameLevel", w.gameLevel, 1),
        Rows("passMode", w.passMode, 1),
        Rows("weekAdvancedFlag", w.weekAdvancedFlag, 1),
    };
}

// Walks the saved-game layout as a reader or writer would, and names the field that
// holds `target`.
class FieldLocator {
  public:
    // The walk starts after the format tag and the data version, which SavedGameFieldAt names
    // itself.
    FieldLocator(const World& world, std::size_t target)
        : tables_(SavedTables(world)), target_(target), offset_(2 * layout::kWord) {}

    void Word(const int32_t& value) { Place(&value, layout::kWord, true); }
    template <std::size_t N>
    void Words(const std::array<int32_t, N>& words) {
        Place(words.data(), N * layout::kWord, true);
    }
    template <std::size_t N>
    void Field(const TextField<N>& field) {
        Place(field.data(), N, false);
    }
    // Skipped bytes get no name but must be counted, or every later field would be placed too
    // early.
    void Skip(std::size_t count) { offset_ += count; }

    const std::string& found() const { return found_; }

  private:
    // The range is half open, so a target on a boundary belongs to the later field. Offset 352
    // lies in horses[2], which starts at 8 + 2 * 124 = 256; the remaining 96 bytes give words[24].
    // A single word gets no suffix.
    void Place(const void* field, std::size_t size, bool words) {
        if (found_.empty() && target_ >= offset_ && target_ < offset_ + size) {
            const std::size_t within = target_ - offset_;
            found_ = NameOf(field);
            if (words && size > layout::kWord) {
                found_ += ".words[" + std::to_string(within / layout::kWord) + "]";
            } else if (!words) {
                found_ += " byte " + std::to_string(within);
            }
        }
        offset_ += size;
    }

    std::string NameOf(const void* field) const {
        const auto* at = static_cast<const uint8_t*>(field);
        for (const Table& table : tables_) {
            const auto* begin = static_cast<const uint8_t*>(table.begin);
            if (at < begin || at >= begin + table.count * table.stride) continue;
            const std::size_t distance = static_cast<std::size_t>(at - begin);
            // The ranges of the three histories tables overlap, as they share one stride. Only the
            // table whose member starts at this address leaves no remainder.
            if (distance % table.stride != 0) continue;
            return table.count == 1 ? table.name : table.name + "[" + std::to_string(distance / table.stride) + "]";
        }
        return "an unnamed field";
    }

    std::vector<Table> tables_;
    std::size_t target_;
    std::size_t offset_;
    std::string found_;
};

}  // namespace

std::string SavedGameFieldAt(std::size_t offset) {
    std::string name;
    if (offset < layout::kWord) {
        name = "the format tag";
    } else if (offset < 2 * layout::kWord) {
        name = "the data version";
    } else if (offset >= kSaveFileSize) {
        name = "past the end of the saved game";
    } else {
        // The locator compares addresses and reads no values, so an empty world will do, but it
        // must be the same one that SavedGameBody walks.
        auto world = std::make_unique<World>();
        FieldLocator locator(*world, offset);
        SavedGameBody(locator, *world);
        name = locator.found();
    }
    return name + " at offset " + std::to_string(offset);
}

std::string FirstDifference(std::string_view actual, std::string_view expected) {
    // When one save is a prefix of the other, the difference is at the shorter one's length: 100
    // bytes against a full save gives offset 100.
    const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    if (a == actual.end() && e == expected.end()) return {};
    return SavedGameFieldAt(static_cast<std::size_t>(a - actual.begin()));
}

}  // namespace brn::sim
