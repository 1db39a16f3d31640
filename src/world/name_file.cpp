// brnname4.dat, the English names of the jockeys, races and bloodlines. A layout of the
// game's own (data/README.md has it), little-endian like the other data files:
//
//   0   4 bytes  magic "BRNE"
//   4   int32    version, 2 (or 1, which ends after the bloodlines)
//   8   int32    J, jockey slots in use (the jockey file's jockeyCount)
//  12   int32    W, week slots (the race file's weeksPerMonth x 12)
//  16   int32    R, race slots a day (the race file's racesPerDay)
//  20   int32    B, bloodlines in use (the bloodline file's bloodlineCount)
//  24   J fields of 11 bytes: the jockeys' names, slot order
//       W x R fields of 25 bytes: the races' names, week slot major, race slot minor
//       B fields of 23 bytes: the bloodlines' names, slot order
//       int32    P, the horse-name beginnings (33), version 2 only
//       int32    S, the horse-name endings (55)
//       P + S fields of 12 bytes: the parts' English spellings, beginnings then endings,
//       in the order of world/horse_name_parts.h
//
// A field holds printable ASCII (space to tilde, no space at either end) up to a NUL
// inside it and zeros after; an empty field means no English name (the Japanese one is
// shown, or a part is romanised), and a race the calendar does not have has none. The
// counts must be those of the three data files the game has read and of the game's name
// parts, the file exactly as long as they make it, and no two parts may make a name longer
// than the narrowest name field holds; anything else refuses the whole file.

#include <algorithm>
#include <cassert>
#include <memory>

#include "world/byte_io.h"
#include "world/file_access.h"
#include "world/names_en.h"
#include "world/validation.h"

namespace brn {
namespace {

struct NameCounts {
    int32_t jockeys = 0, weeks = 0, races = 0, bloodlines = 0;
    bool operator==(const NameCounts&) const = default;
};

constexpr auto kPrefixCount = static_cast<int32_t>(kHorseNamePrefixes.size());
constexpr auto kSuffixCount = static_cast<int32_t>(kHorseNameSuffixes.size());

NameCounts CountsOf(const World& world) {
    return {world.jockeyCount, world.weeksPerMonth * 12, world.racesPerDay, world.bloodlineCount};
}

bool WithinTables(const NameCounts& counts) {
    return counts.jockeys >= 0 && counts.jockeys <= kJockeySlots && counts.weeks >= 0 && counts.weeks <= kWeekSlots &&
           counts.races >= 0 && counts.races <= kRaceSlots && counts.bloodlines >= 0 &&
           counts.bloodlines <= kBloodlineSlots;
}

std::size_t FileSize(const NameCounts& counts, bool parts) {
    return (parts ? kNamePartsBytes : 0) + kNameFileHeaderBytes +
           static_cast<std::size_t>(counts.jockeys) * sizeof(EnglishJockeyName) +
           static_cast<std::size_t>(counts.weeks) * static_cast<std::size_t>(counts.races) * kRaceNameBytes +
           static_cast<std::size_t>(counts.bloodlines) * kHorseNameBytes;
}

// Visits the name fields in file order with either stream.
template <typename Stream, typename Names>
void NameFields(Stream& io, Names& names, const NameCounts& counts) {
    for (int32_t j = 0; j < counts.jockeys; ++j) io.Field(names.jockeys[j]);
    for (int32_t w = 0; w < counts.weeks; ++w)
        for (int32_t r = 0; r < counts.races; ++r) io.Field(names.races[w][r]);
    for (int32_t b = 0; b < counts.bloodlines; ++b) io.Field(names.bloodlines[b]);
}

template <typename Stream, typename Names>
void PartFields(Stream& io, Names& names) {
    for (auto& part : names.prefixes) io.Field(part);
    for (auto& part : names.suffixes) io.Field(part);
}

template <std::size_t N>
bool IsCleanField(const TextField<N>& field) {
    if (!HasNul(field)) return false;
    const std::string_view text = Text(field);
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; })) return false;
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) return false;
    return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(text.size()), field.end(),
                       [](char c) { return c == '\0'; });
}

bool CheckFields(const EnglishNames& names, const World& world, const NameCounts& counts, std::string* detail) {
    for (int32_t j = 0; j < counts.jockeys; ++j)
        if (!IsCleanField(names.jockeys[j])) return Fail(detail, "jockey slot " + std::to_string(j) + ": not a name");
    for (int32_t w = 0; w < counts.weeks; ++w)
        for (int32_t r = 0; r < counts.races; ++r)
            if (!IsCleanField(names.races[w][r]) ||
                (Text(world.raceNames[w][r]).empty() && !Text(names.races[w][r]).empty()))
                return Fail(detail, "week slot " + std::to_string(w) + " race slot " + std::to_string(r) +
                                        ": not the name of a race of the calendar");
    for (int32_t b = 0; b < counts.bloodlines; ++b)
        if (!IsCleanField(names.bloodlines[b]))
            return Fail(detail, "bloodline slot " + std::to_string(b) + ": not a name");
    return true;
}

// The longest name two parts make, beginning, space and ending, in their English.
std::size_t LongestPartsName(const EnglishNames& names) {
    std::size_t prefix = 0, suffix = 0;
    for (int32_t p = 0; p < kPrefixCount; ++p) prefix = std::max(prefix, EnglishPrefix(names, p).size());
    for (int32_t s = 0; s < kSuffixCount; ++s) suffix = std::max(suffix, EnglishSuffix(names, s).size());
    return prefix + 1 + suffix;
}

bool CheckParts(const EnglishNames& names, std::string* detail) {
    for (int32_t p = 0; p < kPrefixCount; ++p)
        if (!IsCleanField(names.prefixes[p]))
            return Fail(detail, "horse-name beginning " + std::to_string(p) + ": not a name");
    for (int32_t s = 0; s < kSuffixCount; ++s)
        if (!IsCleanField(names.suffixes[s]))
            return Fail(detail, "horse-name ending " + std::to_string(s) + ": not a name");
    if (LongestPartsName(names) > kEnglishHorseNameChars)
        return Fail(detail, "horse-name parts that make a name of " + std::to_string(LongestPartsName(names)) +
                                " characters, more than " + std::to_string(kEnglishHorseNameChars));
    return true;
}

bool CheckHeader(std::span<const uint8_t> bytes, const NameCounts& expected, NameCounts& counts, bool& parts,
                 std::string* detail) {
    if (bytes.size() < kNameFileHeaderBytes)
        return Fail(detail, "length " + std::to_string(bytes.size()) + " is shorter than the header");
    if (!std::equal(kNameFileMagic.begin(), kNameFileMagic.end(), bytes.begin()))
        return Fail(detail, "not a name file");
    ByteReader reader(bytes.subspan(kNameFileMagic.size()));
    int32_t version = 0;
    reader.Word(version);
    if (version != kNameFileVersion && version != kNameFileFirstVersion)
        return Fail(detail, "version " + std::to_string(version) + " instead of 1 or 2");
    parts = version == kNameFileVersion;
    reader.Word(counts.jockeys);
    reader.Word(counts.weeks);
    reader.Word(counts.races);
    reader.Word(counts.bloodlines);
    if (!WithinTables(counts)) return Fail(detail, "a count beyond its table");
    if (counts != expected) return Fail(detail, "counts that differ from the data files'");
    if (bytes.size() != FileSize(counts, parts))
        return Fail(detail, "length " + std::to_string(bytes.size()) + " instead of " +
                                std::to_string(FileSize(counts, parts)));
    return true;
}

// The parts' two counts, after the bloodlines.
bool CheckPartCounts(ByteReader& reader, std::string* detail) {
    int32_t prefixes = 0, suffixes = 0;
    reader.Word(prefixes);
    reader.Word(suffixes);
    if (prefixes != kPrefixCount || suffixes != kSuffixCount)
        return Fail(detail, "horse-name part counts " + std::to_string(prefixes) + " and " + std::to_string(suffixes) +
                                " instead of " + std::to_string(kPrefixCount) + " and " + std::to_string(kSuffixCount));
    return true;
}

}  // namespace

std::vector<uint8_t> EncodeNameFile(const World& world, const EnglishNames& names) {
    const NameCounts counts = CountsOf(world);
    assert(WithinTables(counts));
    std::vector<uint8_t> bytes(FileSize(counts, names.partsGiven));
    std::copy(kNameFileMagic.begin(), kNameFileMagic.end(), bytes.begin());
    ByteWriter writer(std::span<uint8_t>(bytes).subspan(kNameFileMagic.size()));
    writer.Word(names.partsGiven ? kNameFileVersion : kNameFileFirstVersion);
    writer.Word(counts.jockeys);
    writer.Word(counts.weeks);
    writer.Word(counts.races);
    writer.Word(counts.bloodlines);
    NameFields(writer, names, counts);
    if (names.partsGiven) {
        writer.Word(kPrefixCount);
        writer.Word(kSuffixCount);
        PartFields(writer, names);
    }
    return bytes;
}

bool DecodeNameFile(std::span<const uint8_t> bytes, const World& world, EnglishNames& names, std::string* detail) {
    NameCounts counts;
    bool parts = false;
    if (!CheckHeader(bytes, CountsOf(world), counts, parts, detail)) return false;
    auto staged = std::make_unique<EnglishNames>();
    ByteReader reader(bytes.subspan(kNameFileHeaderBytes));
    NameFields(reader, *staged, counts);
    if (!CheckFields(*staged, world, counts, detail)) return false;
    if (parts) {
        if (!CheckPartCounts(reader, detail)) return false;
        PartFields(reader, *staged);
        if (!CheckParts(*staged, detail)) return false;
        staged->partsGiven = true;
    }
    staged->dataPlayerName = world.jockeyNames[kPlayerJockey];
    staged->loaded = true;
    names = *staged;
    return true;
}

NameFileOutcome LoadNameFile(const World& world, const std::filesystem::path& folder, EnglishNames& names,
                             std::string* detail) {
    names = EnglishNames{};
    const FileRead read = ReadFile(folder / kNameFileName, kNameFileMaxBytes);
    if (read.failure == ReadFailure::Missing) return NameFileOutcome::Absent;
    if (!read.ok()) {
        if (detail) *detail = "cannot be read: " + read.reason;
        return NameFileOutcome::Refused;
    }
    return DecodeNameFile(read.bytes, world, names, detail) ? NameFileOutcome::Loaded : NameFileOutcome::Refused;
}

}  // namespace brn
