// The saved game, brnv4.sv.

#include <cassert>
#include <memory>
#include <string>

#include "world/byte_io.h"
#include "world/file_access.h"
#include "world/file_layouts.h"
#include "world/files.h"
#include "world/validation.h"

namespace brn {

void EncodeSavedGame(const World& world, Bytes& out) {
    out.resize(kSaveFileSize);
    ByteWriter writer(out);
    writer.Word(kSaveFormatTag);
    writer.Word(world.dataVersion);
    SavedGameBody(writer, world);
    assert(writer.Position() == kSaveFileSize);
}

Bytes EncodeSavedGame(const World& world) {
    Bytes bytes;
    EncodeSavedGame(world, bytes);
    return bytes;
}

namespace {

// A load reads the file into a staging copy of the world and replaces the live world only
// once every value has been checked. The staging copy is kept from one load to the next,
// because faulting in 200 kB of fresh memory for each load costs more than the load.
World& StagingWorld() {
    static thread_local const std::unique_ptr<World> staging = std::make_unique<World>();
    return *staging;
}

// Reads the file into the staging copy and checks it there; the live world is not touched.
FileFault StageSavedGame(std::span<const uint8_t> bytes, const World& world, std::string* detail) {
    if (bytes.size() != kSaveFileSize) {
        if (detail) *detail = "length " + std::to_string(bytes.size());
        return FileFault::Damaged;
    }
    ByteReader reader(bytes);
    int32_t formatTag = 0;  // any value loads
    int32_t version = 0;
    reader.Word(formatTag);
    reader.Word(version);
    if (version != world.dataVersion) {
        if (detail) *detail = "data version " + std::to_string(version);
        return FileFault::VersionMismatch;
    }
    // The copy starts as the live world, so only the saved tables change.
    World& staged = StagingWorld();
    staged = world;
    SavedGameBody(reader, staged);
    return CheckSavedGame(staged, detail) ? FileFault::None : FileFault::Damaged;
}

}  // namespace

FileFault DecodeSavedGame(std::span<const uint8_t> bytes, World& world, std::string* detail) {
    const FileFault fault = StageSavedGame(bytes, world, detail);
    if (fault == FileFault::None) world = StagingWorld();
    return fault;
}

FileFault CheckSavedGameBytes(std::span<const uint8_t> bytes, const World& world, std::string* detail) {
    return StageSavedGame(bytes, world, detail);
}

int32_t SaveGame(const World& world, const std::filesystem::path& folder, FileReport* report) {
    return SaveGameFile(world, folder / kSaveFileName, report);
}

int32_t LoadGame(World& world, const std::filesystem::path& folder, FileReport* report) {
    return LoadGameFile(world, folder / kSaveFileName, report);
}

int32_t SaveGameFile(const World& world, const std::filesystem::path& file, FileReport* report) {
    FileReport local;
    FileReport& out = report ? *report : local;
    out = FileReport{};
    const FileWrite written = WriteFileAtomically(file, EncodeSavedGame(world));
    if (!written) {
        out.fault = FileFault::WriteFailed;
        out.fileName = Utf8FromPath(file.filename());
        out.writeFailure = written.failure;
        out.detail = written.reason;
        return -1;
    }
    return 0;
}

int32_t LoadGameFile(World& world, const std::filesystem::path& file, FileReport* report) {
    FileReport local;
    FileReport& out = report ? *report : local;
    out = FileReport{};
    out.fileName = Utf8FromPath(file.filename());
    const FileRead read = ReadFile(file, kSaveFileSize);
    if (!read.ok()) {
        out.fault = read.failure == ReadFailure::Missing ? FileFault::Missing : FileFault::Unreadable;
        out.readFailure = read.failure;
        out.detail = read.reason;
        return -1;
    }
    out.fault = DecodeSavedGame(read.bytes, world, &out.detail);
    return out.fault == FileFault::None ? 0 : -1;
}

}  // namespace brn
