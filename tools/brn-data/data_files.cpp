#include "data_files.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include "data_error.h"
#include "data_tables.h"
#include "world/file_access.h"

namespace brn::data {
namespace {

// Binary mode keeps line ends and every other byte as stored, which matters because KindOfSize
// recognises a data file by its exact length. An empty file gives an empty string, while nullopt
// stands for one that could not be opened or read.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

// Through a temporary file renamed over the old one: a full disk or a killed run leaves
// the file before it whole, never an empty or a half-written one.
bool WriteFile(const std::filesystem::path& path, std::string_view content, std::string& errors) {
    const FileWrite written = WriteFileAtomically(path, Bytes(content.begin(), content.end()));
    if (written) return true;
    errors += Utf8FromPath(path) + ": cannot be written: " + written.reason + "\n";
    return false;
}

// The span points into the string and owns nothing, so the content must outlive it and stay
// unchanged meanwhile.
std::span<const uint8_t> AsBytes(const std::string& content) {
    return std::span(reinterpret_cast<const uint8_t*>(content.data()), content.size());
}

// As with AsBytes, this is only a view: the bytes must stay alive until the write is done.
std::string_view AsText(const Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Compiles one source file, adding its fault to errors.
std::optional<Bytes> CompileSource(const DataFileKind& kind, const std::filesystem::path& csvFile, World& world,
                                   EnglishNames& names, std::string& errors) {
    auto csv = ReadFile(csvFile);
    if (!csv) {
        errors += Utf8FromPath(csvFile) + ": cannot be read\n";
        return std::nullopt;
    }
    // Only DataError is turned into a line of text; any other exception passes through to the
    // caller.
    try {
        return CompileDataFile(kind, *csv, world, names);
    } catch (const DataError& error) {
        errors += error.Format(Utf8FromPath(csvFile)) + "\n";
        return std::nullopt;
    }
}

// A null expected accepts whichever kind the length names; otherwise the file must be of exactly
// that kind. Every failure adds one line to errors and gives nullopt, so a caller can go on to the
// next file.
std::optional<std::string> DecompileDat(const std::filesystem::path& datFile, const DataFileKind* expected,
                                        const EnglishNames& names, std::string& errors) {
    auto content = ReadFile(datFile);
    if (!content) {
        errors += Utf8FromPath(datFile) + ": cannot be read\n";
        return std::nullopt;
    }
    const DataFileKind* kind = KindOfSize(content->size());
    // Tested before the length, so that a name file gets advice about its folder instead of a
    // complaint about its size. Content shorter than the four bytes simply does not match.
    if (content->starts_with(std::string_view(reinterpret_cast<const char*>(kNameFileMagic.data()), 4))) {
        // The English names are kept by the slots of the three files, so they come back with them.
        errors += Utf8FromPath(datFile) + ": the English names turn into CSV with their game folder: " +
                  "brn-data decompile GAME_DIR OUT_DIR\n";
        return std::nullopt;
    }
    // Comparing addresses is enough because every kind comes from the one static array of
    // DataFileKinds. A race file stored under the jockey file's name has a known length but is
    // still refused here.
    if (!kind || (expected && kind != expected)) {
        errors += Utf8FromPath(datFile) + ": " + std::to_string(content->size()) + " bytes is not the length of " +
                  (expected ? std::string(expected->datName) : "a data file") + "\n";
        return std::nullopt;
    }
    try {
        return DecompileDataFile(*kind, AsBytes(*content), names);
    } catch (const DataError& error) {
        errors += error.Format(Utf8FromPath(datFile)) + "\n";
        return std::nullopt;
    }
}

// horse_names.csv, when the folder has it, into the names; false with the fault in errors.
bool CompileHorseNames(const std::filesystem::path& dataDir, EnglishNames& names, std::string& errors) {
    // A missing file is no fault: the function returns true and leaves the names untouched.
    const std::filesystem::path csvFile = dataDir / kHorseNamesCsv;
    if (!std::filesystem::exists(csvFile)) return true;
    auto csv = ReadFile(csvFile);
    if (!csv) {
        errors += Utf8FromPath(csvFile) + ": cannot be read\n";
        return false;
    }
    try {
        CompileHorseNameParts(*csv, names);
        return true;
    } catch (const DataError& error) {
        errors += error.Format(Utf8FromPath(csvFile)) + "\n";
        return false;
    }
}

}  // namespace

const std::array<DataFileKind, 3>& DataFileKinds() {
    static const std::array<DataFileKind, 3> kinds = {{
        {kJockeyFileName, "jockeys.csv", kJockeyFileSize, CompileJockeys, DecompileJockeys, EncodeJockeyFile,
         DecodeJockeyFile},
        {kRaceFileName, "races.csv", kRaceFileSize, CompileRaces, DecompileRaces, EncodeRaceFile, DecodeRaceFile},
        {kBloodlineFileName, "bloodlines.csv", kBloodlineFileSize, CompileBloodlines, DecompileBloodlines,
         EncodeBloodlineFile, DecodeBloodlineFile},
    }};
    return kinds;
}

// The first match is the right one only as long as no two kinds have the same length; a new kind
// of equal size would never be found here.
const DataFileKind* KindOfSize(std::size_t size) {
    for (const DataFileKind& kind : DataFileKinds())
        if (kind.size == size) return &kind;
    return nullptr;
}

Bytes CompileDataFile(const DataFileKind& kind, std::string_view csv) {
    auto world = std::make_unique<World>();
    auto names = std::make_unique<EnglishNames>();
    return CompileDataFile(kind, csv, *world, *names);
}

// Works in three steps: the source fills its part of the world, that part is encoded, and the
// bytes are decoded again as a test. On an exception the world and names may be left partly
// filled.
Bytes CompileDataFile(const DataFileKind& kind, std::string_view csv, World& world, EnglishNames& names) {
    kind.compile(csv, world, names);
    Bytes bytes = kind.encode(world);
    // A separate world takes the test decode, so the caller's world keeps exactly what the sources
    // gave it.
    auto check = std::make_unique<World>();
    std::string detail;
    if (!kind.decode(bytes, *check, &detail)) throw DataError(0, 0, "the game would refuse the result: " + detail);
    return bytes;
}

// The names are decoded against the same world they were encoded with, so the world must already
// hold all the tables the names belong to.
Bytes CompileNameFile(const World& world, const EnglishNames& names) {
    Bytes bytes = EncodeNameFile(world, names);
    auto check = std::make_unique<EnglishNames>();
    std::string detail;
    if (!DecodeNameFile(bytes, world, *check, &detail))
        throw DataError(0, 0, "the game would refuse the names: " + detail);
    return bytes;
}

// Names that are not loaded leave the englishName column out of the CSV.
std::string DecompileDataFile(const DataFileKind& kind, std::span<const uint8_t> bytes) {
    return DecompileDataFile(kind, bytes, EnglishNames{});
}

// Decodes the bytes, writes the CSV, then compiles that CSV afresh and compares the result with
// the input. The names affect only the CSV text: encoding takes the world alone, so an englishName
// column cannot change the compared bytes.
std::string DecompileDataFile(const DataFileKind& kind, std::span<const uint8_t> bytes, const EnglishNames& names) {
    auto world = std::make_unique<World>();
    std::string detail;
    if (!kind.decode(bytes, *world, &detail)) throw DataError(0, 0, "the game refuses this file: " + detail);
    std::string csv = kind.decompile(*world, names);
    // The CSV must give the file back byte for byte; say where it would not.
    Bytes again;
    try {
        again = CompileDataFile(kind, csv);
    } catch (const DataError& error) {
        throw DataError(0, 0, std::string("holds data the CSV cannot express: ") + error.what());
    }
    // The comparison stops at the first difference or at the end of the shorter range, so both
    // iterators must have reached their ends for the files to be equal. Bytes count from 0: if the
    // first five agree and the sixth differs, the message says byte 5.
    auto [mine, theirs] = std::mismatch(again.begin(), again.end(), bytes.begin(), bytes.end());
    if (mine != again.end() || theirs != bytes.end())
        throw DataError(0, 0,
                        "holds data the CSV cannot express, from byte " + std::to_string(mine - again.begin()) + " on");
    return csv;
}

// Converts everything in memory first and touches outDir only after all sources and the name file
// have succeeded. The data sources must be compiled before CompileNameFile, which needs the filled
// world.
bool CompileFolder(const std::filesystem::path& dataDir, const std::filesystem::path& outDir, std::string& errors) {
    auto world = std::make_unique<World>();
    auto names = std::make_unique<EnglishNames>();
    std::vector<Bytes> files;
    // A failing source does not end the loop, so one run reports a fault for each bad source. The
    // vector then comes out short, which the size check below catches before any index is used.
    for (const DataFileKind& kind : DataFileKinds())
        if (auto bytes = CompileSource(kind, dataDir / kind.csvName, *world, *names, errors))
            files.push_back(std::move(*bytes));
    if (!CompileHorseNames(dataDir, *names, errors)) return false;
    if (files.size() != DataFileKinds().size()) return false;
    std::optional<Bytes> nameFile;
    // Either an englishName column in one of the sources or a horse_names.csv sets this flag, so
    // the parts' spellings alone are enough to call for a name file.
    if (names->loaded) {
        try {
            nameFile = CompileNameFile(*world, *names);
        } catch (const DataError& error) {
            errors += error.Format(Utf8FromPath(dataDir)) + "\n";
            return false;
        }
    }
    // The error code is dropped because a folder that could not be made shows up as a failed write
    // below.
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    // The &= still runs each write after an earlier one has failed, so every file that cannot be
    // written is named. Files already replaced stay replaced.
    bool written = true;
    for (std::size_t i = 0; i < files.size(); ++i)
        written &= WriteFile(outDir / DataFileKinds()[i].datName, AsText(files[i]), errors);
    if (nameFile) {
        written &= WriteFile(outDir / kNameFileName, AsText(*nameFile), errors);
    } else {
        std::string reason;
        if (!RemoveFile(outDir / kNameFileName, &reason)) {
            errors += Utf8FromPath(outDir / kNameFileName) + ": cannot be removed: " + reason + "\n";
            written = false;
        }
    }
    return written;
}

// A single file has no folder to take names from, so its CSV comes out without English names.
bool DecompileFile(const std::filesystem::path& datFile, const std::filesystem::path& csvFile, std::string& errors) {
    auto csv = DecompileDat(datFile, nullptr, EnglishNames{}, errors);
    return csv && WriteFile(csvFile, *csv, errors);
}

namespace {

// The names of a game folder's brnname4.dat for its three data files: not loaded when the
// folder has none, nullopt (with the fault in errors) when the game would refuse it.
std::optional<EnglishNames> ReadNameFile(const std::filesystem::path& gameDir, std::string& errors) {
    // The result has three meanings: loaded names, empty names for a folder without the file, and
    // nullopt when the names cannot be used.
    const std::filesystem::path path = gameDir / kNameFileName;
    auto content = ReadFile(path);
    if (!content) return std::filesystem::exists(path) ? std::nullopt : std::optional<EnglishNames>(EnglishNames{});
    auto world = std::make_unique<World>();
    // All three data files are decoded into one world first, because the name file is checked
    // against their tables.
    for (const DataFileKind& kind : DataFileKinds()) {
        auto data = ReadFile(gameDir / kind.datName);
        if (!data || !kind.decode(AsBytes(*data), *world, nullptr)) return std::nullopt;  // told by its own file
    }
    EnglishNames names;
    std::string detail;
    if (DecodeNameFile(AsBytes(*content), *world, names, &detail)) return names;
    errors += Utf8FromPath(path) + ": the game refuses this file: " + detail + "\n";
    return std::nullopt;
}

}  // namespace

// Reads and checks the names and all three data files before writing anything, so a single bad
// file leaves outDir as it was.
bool DecompileFolder(const std::filesystem::path& gameDir, const std::filesystem::path& outDir, std::string& errors) {
    std::vector<std::string> sources;
    const std::optional<EnglishNames> names = ReadNameFile(gameDir, errors);
    // When the names were refused, empty ones stand in so that the data files are still checked
    // and their faults reported; the test after the loop then ends the run.
    for (const DataFileKind& kind : DataFileKinds())
        if (auto csv = DecompileDat(gameDir / kind.datName, &kind, names ? *names : EnglishNames{}, errors))
            sources.push_back(std::move(*csv));
    if (!names || sources.size() != DataFileKinds().size()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    bool written = true;
    // The sources lie in the order of DataFileKinds, with none left out once the size check has
    // passed, so index i finds the right CSV name.
    for (std::size_t i = 0; i < sources.size(); ++i)
        written &= WriteFile(outDir / DataFileKinds()[i].csvName, sources[i], errors);
    if (names->partsGiven) written &= WriteFile(outDir / kHorseNamesCsv, DecompileHorseNameParts(*names), errors);
    return written;
}

}  // namespace brn::data
