// ほかのセーブを開く on a folder of a hundred files: 70 good saves, 10 with a damaged
// value, 5 of another version, 5 cut short, 5 files that are not saves but end in .sv,
// and 5 other files (replays, notes). The list checks every file as Load would.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "season/new_game.h"
#include "shell/save_list.h"
#include "world/file_layouts.h"
#include "world/files.h"
#include "world/save_folder.h"

namespace {

using namespace brn;
namespace fs = std::filesystem;

void Write(const fs::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Stores the value with its low byte first whatever the machine's own byte order, so 99 becomes
// the bytes 99, 0, 0, 0. The four bytes from offset on must already exist, since nothing is
// resized here.
void PutWord(Bytes& bytes, std::size_t offset, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// Owns the directory on disk and deletes it with its contents when destroyed. A copy would delete
// it a second time, perhaps while the other is in use, so it is handed around by unique_ptr.
struct Folder {
    fs::path path;
    ~Folder() { fs::remove_all(path); }
};

std::unique_ptr<Folder> MakeSaveFolder(const World& world) {
    auto folder = std::make_unique<Folder>();
    folder->path = fs::temp_directory_path() / ("brn-save-list-bench-" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id would change the count of lines.
    fs::remove_all(folder->path);
    fs::create_directories(folder->path);
    World copy = world;
    for (int n = 0; n < 100; ++n) {
        copy.clock.year = 1995 + n;
        Bytes bytes = EncodeSavedGame(copy);
        const std::string stem = (folder->path / ("save" + std::to_string(n))).string();
        // For n = 70 this is record 490, 490 * 124 bytes past the block's start.
        if (n >= 70 && n < 80) PutWord(bytes, layout::SaveBlockOffset(3) + (n * 7) % 600 * 124, 99);  // horse age
        if (n >= 80 && n < 85) PutWord(bytes, 4, world.dataVersion + 1);
        if (n >= 85 && n < 90) bytes.resize(bytes.size() / 2);
        if (n >= 90 && n < 95) bytes.assign(1000 + n, static_cast<uint8_t>(n));
        // The last five hold undamaged save bytes, so only their extension sets them apart from
        // the good saves.
        Write(n < 95 ? stem + ".sv" : stem + (n % 2 ? ".gif" : ".txt"), bytes);
    }
    return folder;
}

void BM_ListHundredSaves(benchmark::State& state) {
    auto game = MakeGame([] { return int64_t{1}; });
    if (LoadDataFiles(game->world, BRN_GAME_DIR) != 0) {
        state.SkipWithError("no game data");
        return;
    }
    game->SeedFromClock();
    StartNewGame(*game);
    auto folder = MakeSaveFolder(game->world);
    for (auto _ : state) {
        const auto lines = SaveListLines(ListSaves(folder->path, game->world));
        // The hundred files less the five without .sv: damaged saves must get a line too.
        if (lines.size() != 95) state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(lines.data());
    }
}
// Wall-clock time also counts the waits for the disk, which CPU time leaves out.
BENCHMARK(BM_ListHundredSaves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
