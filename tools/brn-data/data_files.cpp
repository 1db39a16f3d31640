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

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return content;
}

bool WriteFile(const std::filesystem::path& path, std::string_view content, std::string& errors) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffer, so a late write failure shows in the stream state tested next. A
    // failed open ends up there as well.
    out.close();
    if (out) return true;
    errors += Utf8FromPath(path) + ": cannot be written\n";
    return false;
}

// The view borrows the bytes, which must outlive it.
std::string_view AsText(const Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Compiles one source file, adding its fault to errors.
std::optional<Bytes> CompileSource(const DataFileKind& kind, const std::filesystem::path& csvFile,
                                   std::string& errors) {
    auto csv = ReadFile(csvFile);
    if (!csv) {
        errors += Utf8FromPath(csvFile) + ": cannot be read\n";
        return std::nullopt;
    }
    try {
        return CompileDataFile(kind, *csv);
    } catch (const DataError& error) {
        errors += error.Format(Utf8FromPath(csvFile)) + "\n";
        return std::nullopt;
    }
}

// With a null expected, the length alone picks the kind; otherwise the file must also be of that
// kind.
std::optional<std::string> DecompileDat(const std::filesystem::path& datFile, const DataFileKind* expected,
                                        std::string& errors) {
    auto content = ReadFile(datFile);
    if (!content) {
        errors += Utf8FromPath(datFile) + ": cannot be read\n";
        return std::nullopt;
    }
    const DataFileKind* kind = KindOfSize(content->size());
    // Comparing addresses works because KindOfSize and the callers both point into the one static
    // table of DataFileKinds.
    if (!kind || (expected && kind != expected)) {
        errors += Utf8FromPath(datFile) + ": " + std::to_string(content->size()) + " bytes is not the length of " +
                  (expected ? std::string(expected->datName) : "a data file") + "\n";
        return std::nullopt;
    }
    try {
        return DecompileDataFile(*kind, std::span(reinterpret_cast<const uint8_t*>(content->data()), content->size()));
    } catch (const DataError& error) {
        errors += error.Format(Utf8FromPath(datFile)) + "\n";
        return std::nullopt;
    }
}

}  // namespace

const std::array<DataFileKind, 3>& DataFileKinds() {
    // The order matters: the folder functions pair their results with these entries by index.
    static const std::array<DataFileKind, 3> kinds = {{
        {kJockeyFileName, "jockeys.csv", kJockeyFileSize, CompileJockeys, DecompileJockeys, EncodeJockeyFile,
         DecodeJockeyFile},
        {kRaceFileName, "races.csv", kRaceFileSize, CompileRaces, DecompileRaces, EncodeRaceFile, DecodeRaceFile},
        {kBloodlineFileName, "bloodlines.csv", kBloodlineFileSize, CompileBloodlines, DecompileBloodlines,
         EncodeBloodlineFile, DecodeBloodlineFile},
    }};
    return kinds;
}

const DataFileKind* KindOfSize(std::size_t size) {
    // The first match wins, so a new kind must have a length no other kind uses.
    for (const DataFileKind& kind : DataFileKinds())
        if (kind.size == size) return &kind;
    return nullptr;
}

Bytes CompileDataFile(const DataFileKind& kind, std::string_view csv) {
    auto world = std::make_unique<World>();
    kind.compile(csv, *world);
    Bytes bytes = kind.encode(*world);
    // Decoding goes into a second, fresh World so that nothing left from the compile step can mask
    // a fault in the bytes.
    auto check = std::make_unique<World>();
    std::string detail;
    if (!kind.decode(bytes, *check, &detail)) throw DataError(0, 0, "the game would refuse the result: " + detail);
    return bytes;
}

std::string DecompileDataFile(const DataFileKind& kind, std::span<const uint8_t> bytes) {
    auto world = std::make_unique<World>();
    std::string detail;
    if (!kind.decode(bytes, *world, &detail)) throw DataError(0, 0, "the game refuses this file: " + detail);
    std::string csv = kind.decompile(*world);
    // The CSV must give the file back byte for byte; say where it would not.
    Bytes again;
    try {
        again = CompileDataFile(kind, csv);
    } catch (const DataError& error) {
        // Only the message is kept, since the line and column refer to the generated CSV, which
        // the user never sees.
        throw DataError(0, 0, std::string("holds data the CSV cannot express: ") + error.what());
    }
    // The four-iterator form stops at the shorter range, so the ranges are equal only if both
    // iterators reach their ends. If the first difference is at index 12, the message says byte
    // 12, counted from 0.
    auto [mine, theirs] = std::mismatch(again.begin(), again.end(), bytes.begin(), bytes.end());
    if (mine != again.end() || theirs != bytes.end())
        throw DataError(0, 0,
                        "holds data the CSV cannot express, from byte " + std::to_string(mine - again.begin()) + " on");
    return csv;
}

bool CompileFolder(const std::filesystem::path& dataDir, const std::filesystem::path& outDir, std::string& errors) {
    std::vector<Bytes> files;
    // A fault does not stop the loop, so one run reports the faults of all sources. Skipped
    // entries would shift the indexes, which is why the count is checked before anything is paired
    // by position.
    for (const DataFileKind& kind : DataFileKinds())
        if (auto bytes = CompileSource(kind, dataDir / kind.csvName, errors)) files.push_back(std::move(*bytes));
    if (files.size() != DataFileKinds().size()) return false;
    std::error_code ignored;
    // A failure here is not reported by itself; if the folder is unusable, the writes below fail
    // and name the files.
    std::filesystem::create_directories(outDir, ignored);
    bool written = true;
    // The &= still calls WriteFile after an earlier failure, so each file is attempted and each
    // failure gets its own line.
    for (std::size_t i = 0; i < files.size(); ++i)
        written &= WriteFile(outDir / DataFileKinds()[i].datName, AsText(files[i]), errors);
    return written;
}

bool DecompileFile(const std::filesystem::path& datFile, const std::filesystem::path& csvFile, std::string& errors) {
    auto csv = DecompileDat(datFile, nullptr, errors);
    return csv && WriteFile(csvFile, *csv, errors);
}

bool DecompileFolder(const std::filesystem::path& gameDir, const std::filesystem::path& outDir, std::string& errors) {
    std::vector<std::string> sources;
    for (const DataFileKind& kind : DataFileKinds())
        if (auto csv = DecompileDat(gameDir / kind.datName, &kind, errors)) sources.push_back(std::move(*csv));
    if (sources.size() != DataFileKinds().size()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(outDir, ignored);
    bool written = true;
    for (std::size_t i = 0; i < sources.size(); ++i)
        written &= WriteFile(outDir / DataFileKinds()[i].csvName, sources[i], errors);
    return written;
}

}  // namespace brn::data
