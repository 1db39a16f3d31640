// The three read-only data files: jockeys, race calendar, bloodlines.

#include <algorithm>
#include <cassert>
#include <memory>
#include <string>

#include "world/byte_io.h"
#include "world/file_access.h"
#include "world/file_layouts.h"
#include "world/files.h"
#include "world/validation.h"

namespace brn {
namespace {

// The buffer takes its full size first, because ByteWriter stores in place and cannot grow it.
// kSize must equal the bytes that Layout visits; the assert stops a debug build when a layout
// falls short and would leave zeros at the end.
template <void (*Layout)(ByteWriter&, const World&), std::size_t kSize>
Bytes Encode(const World& world) {
    Bytes bytes(kSize);
    ByteWriter writer(bytes);
    Layout(writer, world);
    assert(writer.Position() == kSize);
    return bytes;
}

// Reads the file's fields into a copy of the world, checks them and only then copies the
// file's own tables into the live world.
template <void (*Layout)(ByteReader&, World&), bool (*Check)(const World&, std::string*),
          void (*Take)(World&, const World&)>
bool Decode(std::span<const uint8_t> bytes, std::size_t size, World& world, std::string* detail) {
    // Checked before any field is read, since ByteReader turns missing bytes into zeros that could
    // pass for values. In LoadOne the read stops one byte past the size, so a file far too long is
    // reported here as size + 1.
    if (bytes.size() != size)
        return Fail(detail, "length " + std::to_string(bytes.size()) + " instead of " + std::to_string(size));
    // The staged world is a new one, so Check can judge only the fields this Layout fills; the
    // others hold their initial values, not those of the live world.
    auto staged = std::make_unique<World>();
    ByteReader reader(bytes);
    Layout(reader, *staged);
    // Leaving here keeps the live world as it was, because nothing has been copied yet.
    if (!Check(*staged, detail)) return false;
    Take(world, *staged);
    return true;
}

// A field added to the jockey layout must be added here too, or it is read and checked but never
// reaches the live world. The same holds for the two functions below.
void TakeJockeys(World& world, const World& from) {
    world.jockeyCount = from.jockeyCount;
    world.jockeys = from.jockeys;
    world.jockeyNames = from.jockeyNames;
}

void TakeRaces(World& world, const World& from) {
    world.weeksPerMonth = from.weeksPerMonth;
    world.racesPerDay = from.racesPerDay;
    world.dataVersion = from.dataVersion;
    world.calendar = from.calendar;
    world.raceNames = from.raceNames;
}

void TakeBloodlines(World& world, const World& from) {
    world.bloodlineCount = from.bloodlineCount;
    world.bloodlines = from.bloodlines;
    world.bloodlineNames = from.bloodlineNames;
}

// Encode and Decode take a plain function as template argument. Each wrapper fixes the stream type
// and the constness of World for a layout that serves both directions.
void JockeyWrite(ByteWriter& io, const World& w) { JockeyFileLayout(io, w); }
void JockeyRead(ByteReader& io, World& w) { JockeyFileLayout(io, w); }
void RaceWrite(ByteWriter& io, const World& w) { RaceFileLayout(io, w); }
void RaceRead(ByteReader& io, World& w) { RaceFileLayout(io, w); }
void BloodlineWrite(ByteWriter& io, const World& w) { BloodlineFileLayout(io, w); }
void BloodlineRead(ByteReader& io, World& w) { BloodlineFileLayout(io, w); }

using DecodeFunction = bool (*)(std::span<const uint8_t>, World&, std::string*);

// Reads and decodes one data file; false with the report filled when it fails.
bool LoadOne(World& world, const std::filesystem::path& folder, const char* name, std::size_t size,
             DecodeFunction decode, FileReport* report) {
    const FileRead read = ReadFile(folder / name, size);
    FileReport local;
    // Without a report from the caller the results go into a local one, so the code below needs no
    // null checks.
    FileReport& out = report ? *report : local;
    out.fileName = name;
    if (!read.ok()) {
        // A data file the game cannot read is as good as missing to the player.
        out.fault = FileFault::Missing;
        out.readFailure = read.failure;
        out.detail = "cannot be read: " + read.reason;
        return false;
    }
    if (!decode(read.bytes, world, &out.detail)) {
        out.fault = FileFault::Damaged;
        return false;
    }
    // Clears the name set above, so that a report shared by several files describes only the one
    // that failed.
    out = FileReport{};
    return true;
}

}  // namespace

Bytes EncodeJockeyFile(const World& world) { return Encode<JockeyWrite, kJockeyFileSize>(world); }
Bytes EncodeRaceFile(const World& world) { return Encode<RaceWrite, kRaceFileSize>(world); }
Bytes EncodeBloodlineFile(const World& world) { return Encode<BloodlineWrite, kBloodlineFileSize>(world); }

bool DecodeJockeyFile(std::span<const uint8_t> bytes, World& world, std::string* detail) {
    return Decode<JockeyRead, CheckJockeyData, TakeJockeys>(bytes, kJockeyFileSize, world, detail);
}
bool DecodeRaceFile(std::span<const uint8_t> bytes, World& world, std::string* detail) {
    return Decode<RaceRead, CheckRaceData, TakeRaces>(bytes, kRaceFileSize, world, detail);
}
bool DecodeBloodlineFile(std::span<const uint8_t> bytes, World& world, std::string* detail) {
    return Decode<BloodlineRead, CheckBloodlineData, TakeBloodlines>(bytes, kBloodlineFileSize, world, detail);
}

// Stops at the first file that fails and keeps what was loaded before it: with a damaged race file
// the new jockeys are already in the world, while races and bloodlines are untouched.
int32_t LoadDataFiles(World& world, const std::filesystem::path& folder, FileReport* report) {
    if (!LoadOne(world, folder, kJockeyFileName, kJockeyFileSize, DecodeJockeyFile, report)) return -1;
    if (!LoadOne(world, folder, kRaceFileName, kRaceFileSize, DecodeRaceFile, report)) return -1;
    if (!LoadOne(world, folder, kBloodlineFileName, kBloodlineFileSize, DecodeBloodlineFile, report)) return -1;
    return 0;
}

}  // namespace brn
