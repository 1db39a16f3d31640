/*
 * Exercises reading, saving, renaming and clearing up in a real temporary folder, and checks both
 * the failure reported and what is left on the disk. Failures come from real obstacles such as
 * fifos, links and locked folders, from errno values that ScopedFileFault injects at one step, and
 * from child processes that run as another user or are killed. A child hands its verdict back as
 * an exit status, because a gtest failure recorded in a child would not reach the parent.
 * HookRecorder collects the folders reported changed, so it is created after any write that must
 * not be counted. The tests that need fork, modes or fifos are left out on Windows.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "file_helpers.h"
#include "world/file_access.h"
#include "world/file_messages.h"
#include "world/files.h"
#include "world/save_folder.h"
#include "world_fixture.h"

namespace brn {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Returned as a set, so that comparisons do not depend on the order in which the folder is listed.
// Its callers are all in the part left out on Windows, hence maybe_unused.
[[maybe_unused]] std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(Utf8FromPath(entry.path().filename()));
    return names;
}

// Every folder the file layer reports changed while one lives.
class HookRecorder {
  public:
    HookRecorder() {
        // The hook keeps the address of this recorder, so it must not outlive it.
        SetFolderChangedHook([this](const fs::path& folder) { folders.push_back(folder); });
    }
    // Without this a later write would push into a vector that no longer exists.
    ~HookRecorder() { SetFolderChangedHook({}); }
    // A copy would not be the object the hook writes to, and its destructor would switch the hook
    // off for the original.
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;
    std::vector<fs::path> folders;
};

TEST(FileAccess, OnlyAFileThatDoesNotExistIsMissing) {
    TempFolder folder;
    EXPECT_EQ(ReadFile(folder.path() / "none", 10).failure, ReadFailure::Missing);
    // A missing parent folder counts as Missing too, not as some other failure.
    EXPECT_EQ(ReadFile(folder.path() / "no-folder" / "none", 10).failure, ReadFailure::Missing);
    const FileRead directory = ReadFile(folder.path(), 10);
    EXPECT_EQ(directory.failure, ReadFailure::NotARegularFile);
    EXPECT_FALSE(directory.reason.empty());
    WriteBytes(folder.path() / "f", Bytes{1, 2, 3});
    // The limit does not make the read fail: with limit 2, a file of 3 bytes gives ok() and 3
    // bytes. The caller compares the size with the limit to tell a file that is too long from one
    // that just fits.
    const FileRead read = ReadFile(folder.path() / "f", 2);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.bytes, (Bytes{1, 2, 3}));  // one more than asked: too long
    EXPECT_FALSE(ReadWholeFile(folder.path() / "none", 10));
}

#ifndef _WIN32

// Runs the check in a child process that an alarm ends when the check blocks.
void ExpectReturnsAtOnce(const std::function<bool()>& check) {
    // The check runs on the child's copy of memory, so whatever it changes there is lost; only its
    // bool comes back, as exit status 0 or 1.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit keeps the child from returning into the rest of the test, and from running exit
    // handlers or flushing buffers copied from the parent. The alarm's default action kills the
    // child after 5 seconds.
    if (child == 0) {
        ::alarm(5);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // This comes before WEXITSTATUS, which means something only for a child that exited by itself.
    ASSERT_FALSE(WIFSIGNALED(status)) << "blocked until the alarm";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileAccess, AFifoOrADeviceIsRefusedWithoutWaiting) {
    TempFolder folder;
    const fs::path fifo = folder.path() / kSaveFileName;
    // Nothing ever opens the fifo for writing, so a plain blocking open for reading would wait
    // forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    ExpectReturnsAtOnce([&] { return ReadFile(fifo, kSaveFileSize).failure == ReadFailure::NotARegularFile; });
    ExpectReturnsAtOnce([&] {
        // The same refusal has to come through the loader, with the cause kept in readFailure.
        auto world = testing::MakeValidWorld();
        FileReport report;
        return LoadGameFile(*world, fifo, &report) == -1 && report.fault == FileFault::Unreadable &&
               report.readFailure == ReadFailure::NotARegularFile;
    });
    // Read as ordinary files, the first would look empty and the second would never end; both are
    // refused for their type.
    EXPECT_EQ(ReadFile("/dev/null", 10).failure, ReadFailure::NotARegularFile);
    EXPECT_EQ(ReadFile("/dev/zero", 10).failure, ReadFailure::NotARegularFile);
}

// Runs the check as an ordinary user, for whom permissions hold (the tests may run as root).
void ExpectAsOrdinaryUser(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. Status 2 keeps a failed switch apart from a failed check, which gives 1. A process
        // that is not root runs the check as it is.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileAccess, AFileThatMayNotBeReadIsUnreadableNotMissing) {
    TempFolder folder;
    // The other user must be able to reach the file through the folder, so that the mode of the
    // file alone is what refuses the read.
    fs::permissions(folder.path(), fs::perms::all);
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    const fs::path save = folder.path() / kSaveFileName;
    ::chmod(save.c_str(), 0);
    ExpectAsOrdinaryUser([&] {
        auto loaded = testing::MakeValidWorld();
        // A year set here and still there after the failed load shows that the load left the world
        // untouched.
        loaded->clock.year = 2024;
        FileReport report;
        return ReadFile(save, kSaveFileSize).failure == ReadFailure::NoPermission &&
               LoadGameFile(*loaded, save, &report) == -1 && report.fault == FileFault::Unreadable &&
               report.readFailure == ReadFailure::NoPermission && !report.detail.empty() &&
               LoadFailureMessage(report) == kUnreadableSaveMessage && loaded->clock.year == 2024;
    });
}

TEST(FileAccess, AnInjectedReadErrorIsUnreadableNotMissing) {
    TempFolder folder;
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    // The save above is made before any fault is set. Each fault ends with its turn of the loop,
    // so the two steps are tested apart.
    for (FileStep step : {FileStep::Open, FileStep::Read}) {
        ScopedFileFault fault(step, EIO);
        FileReport report;
        EXPECT_EQ(LoadGame(*world, folder.path(), &report), -1);
        EXPECT_EQ(report.fault, FileFault::Unreadable);
        EXPECT_EQ(report.readFailure, ReadFailure::IoError);
    }
}

// One row of the table below: the step that fails, the errno it fails with and the failure the
// caller must see.
struct WriteFault {
    FileStep step;
    int error;
    WriteFailure failure;
};

TEST(FileAccess, AFailedWriteSaysWhyAndKeepsTheEarlierFileWhole) {
    // The same errno gives the same failure at whichever step it comes: ENOSPC is DiskFull at
    // Open, Write and SyncFile, and EIO is IoError at Write, SyncFile and Rename. SyncFolder is
    // not here, because by then the new file is already in place; the next test takes it.
    const WriteFault cases[] = {
        {FileStep::Open, EROFS, WriteFailure::ReadOnly},        {FileStep::Open, EACCES, WriteFailure::NoPermission},
        {FileStep::Open, EPERM, WriteFailure::NoPermission},    {FileStep::Open, ENOSPC, WriteFailure::DiskFull},
        {FileStep::Write, ENOSPC, WriteFailure::DiskFull},      {FileStep::Write, EDQUOT, WriteFailure::DiskFull},
        {FileStep::Write, EFBIG, WriteFailure::DiskFull},       {FileStep::Write, EIO, WriteFailure::IoError},
        {FileStep::SyncFile, EIO, WriteFailure::IoError},       {FileStep::SyncFile, ENOSPC, WriteFailure::DiskFull},
        {FileStep::Rename, EISDIR, WriteFailure::NotAFile},     {FileStep::Rename, EROFS, WriteFailure::ReadOnly},
        {FileStep::Rename, EACCES, WriteFailure::NoPermission}, {FileStep::Rename, EIO, WriteFailure::IoError},
    };
    TempFolder folder;
    const fs::path file = folder.path() / kSaveFileName;
    // The earlier file and the new one differ in length and in every byte, so a cut or mixed file
    // cannot pass for the earlier one.
    const Bytes earlier(1000, 7);
    ASSERT_TRUE(WriteFileAtomically(file, earlier));
    // Created after the first write, which succeeds and would otherwise be counted.
    HookRecorder hook;
    for (const WriteFault& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.step)) + " " + std::to_string(c.error));
        ScopedFileFault fault(c.step, c.error);
        const FileWrite written = WriteFileAtomically(file, Bytes(2000, 9));
        EXPECT_FALSE(written);
        EXPECT_EQ(written.failure, c.failure);
        EXPECT_FALSE(written.reason.empty());
        EXPECT_EQ(ReadBytes(file), earlier);
        // The folder is listed after each case, so a leftover is blamed on the step that caused
        // it.
        EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{kSaveFileName}) << "a temporary file was left";
    }
    EXPECT_TRUE(hook.folders.empty()) << "a failed write changed nothing";
}

TEST(FileAccess, AFailedFlushOfTheFolderIsReported) {
    TempFolder folder;
    const fs::path file = folder.path() / kSaveFileName;
    ScopedFileFault fault(FileStep::SyncFolder, EIO);
    const FileWrite written = WriteFileAtomically(file, Bytes(10, 1));
    EXPECT_EQ(written.failure, WriteFailure::FolderSyncFailed);
    EXPECT_EQ(ReadBytes(file), Bytes(10, 1));  // in place, but perhaps not yet on the disk
    auto world = testing::MakeValidWorld();
    FileReport report;
    // SaveGame returns -1 here as well, so a failed save does not prove that the old file is still
    // there; writeFailure tells the cases apart.
    EXPECT_EQ(SaveGame(*world, folder.path(), &report), -1);
    EXPECT_EQ(report.fault, FileFault::WriteFailed);
    EXPECT_EQ(report.writeFailure, WriteFailure::FolderSyncFailed);
}

TEST(FileAccess, ASaveIntoAFolderThatMayNotBeWrittenIsRefusedForPermission) {
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::all);
    // A folder of its own inside the temporary one, so only this one loses its write permission.
    // The mode is given back at the end, since an ordinary user could not remove the file inside
    // otherwise.
    const fs::path locked = folder.path() / "locked";
    fs::create_directories(locked);
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, locked), 0);
    const Bytes earlier = ReadBytes(locked / kSaveFileName);
    ::chmod(locked.c_str(), 0555);
    ExpectAsOrdinaryUser([&] {
        auto changed = testing::MakeValidWorld();
        // Makes the refused save differ from the earlier one, so the comparison below would notice
        // if it got through.
        changed->clock.year = 2024;
        FileReport report;
        return SaveGame(*changed, locked, &report) == -1 && report.writeFailure == WriteFailure::NoPermission;
    });
    EXPECT_EQ(ReadBytes(locked / kSaveFileName), earlier);
    ::chmod(locked.c_str(), 0755);
}

TEST(FileAccess, ASaveNeverFollowsNorReplacesASymbolicLink) {
    TempFolder folder;
    const fs::path elsewhere = folder.path() / "elsewhere.sv";
    const fs::path link = folder.path() / kSaveFileName;
    WriteBytes(elsewhere, Bytes(5, 5));
    fs::create_symlink(elsewhere, link);
    // The link is refused even though its target is an ordinary file that could be written.
    const FileWrite written = WriteFileAtomically(link, Bytes(6, 6));
    EXPECT_EQ(written.failure, WriteFailure::NotAFile);
    EXPECT_EQ(written.reason, "a symbolic link");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(elsewhere), Bytes(5, 5));
    // A dangling link, and a link planted at the temporary file's name, are not followed either.
    fs::remove(link);
    // Never created by the test, so if it exists later, a write went through a link.
    const fs::path outside = folder.path() / "outside";
    fs::create_symlink(outside, link);
    EXPECT_EQ(WriteFileAtomically(link, Bytes(6, 6)).failure, WriteFailure::NotAFile);
    EXPECT_FALSE(fs::exists(outside));
    fs::remove(link);
    // The temporary name is made of the target's name and the writer's process id, so this link
    // lies exactly where the write below wants its file. That write must succeed all the same,
    // without creating the link's target.
    fs::create_symlink(outside, folder.path() / (std::string(kSaveFileName) + ".tmp." + std::to_string(::getpid())));
    EXPECT_TRUE(WriteFileAtomically(link, Bytes(6, 6)));
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_EQ(ReadBytes(link), Bytes(6, 6));
}

TEST(FileAccess, ASaveOverAFolderOrAFifoIsRefused) {
    TempFolder folder;
    fs::create_directories(folder.path() / "dir.sv");
    EXPECT_EQ(WriteFileAtomically(folder.path() / "dir.sv", Bytes(3, 3)).failure, WriteFailure::NotAFile);
    ASSERT_EQ(::mkfifo((folder.path() / "fifo.sv").c_str(), 0644), 0);
    EXPECT_EQ(WriteFileAtomically(folder.path() / "fifo.sv", Bytes(3, 3)).failure, WriteFailure::NotAFile);
    // Both are still there, and no temporary file has joined them.
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"dir.sv", "fifo.sv"}));
}

TEST(FileAccess, LeftoverTemporaryFilesOfEndedWritersAreRemoved) {
    TempFolder folder;
    // A writer that has ended: a child that exited at once.
    const pid_t ended = ::fork();
    // The child must be reaped too: until waitpid returns, its process id still belongs to a
    // zombie.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string endedName = std::string(kSaveFileName) + ".tmp." + std::to_string(ended);
    // Removed although its process, this test, is running: a file with the caller's own id counts
    // as left over.
    const std::string ownName = "brnv4-auto-1997.sv.tmp." + std::to_string(::getpid());
    const std::string runningName = "mine.sv.tmp." + std::to_string(::getppid());  // still runs
    const std::string gifName = "replay.gif.tmp." + std::to_string(ended);
    // Three of the seven go: those of the ended child, for a save and for a GIF, and the one with
    // this process's id. The parent's file, the two names that do not fit and the save itself
    // stay.
    for (const std::string& name : {endedName, ownName, runningName, gifName, std::string("notes.tmp.1"),
                                    std::string("brnv4.sv.tmp.x1"), std::string(kSaveFileName)})
        WriteBytes(folder.path() / name, Bytes(3, 3));
    HookRecorder hook;
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder.path()), 3);
    EXPECT_EQ(NamesIn(folder.path()),
              (std::set<std::string>{runningName, "notes.tmp.1", "brnv4.sv.tmp.x1", kSaveFileName}));
    // One report for each file removed, not one for the whole sweep.
    EXPECT_EQ(hook.folders.size(), 3u);
    // A folder that does not exist is no error; nothing is removed.
    EXPECT_EQ(RemoveLeftoverTemporaryFiles(folder.path() / "none"), 0);
    EXPECT_TRUE(IsTemporaryFileName(endedName));
    EXPECT_FALSE(IsTemporaryFileName(kSaveFileName));
}

// A writer killed at any moment of a save: the save on the disk is always one whole game,
// the one before or the new one, and the next start clears the temporary file away.
TEST(FileAccess, AWriterKilledMidSaveAlwaysLeavesOneWholeSave) {
    TempFolder folder;
    auto first = testing::MakeValidWorld();
    auto second = testing::MakeValidWorld();
    second->clock.year = 2024;
    // The only two contents the file may ever have; the year makes them differ.
    const Bytes images[] = {EncodeSavedGame(*first), EncodeSavedGame(*second)};
    // There is a whole save before the first writer starts, so even a kill before its first write
    // leaves one to find.
    ASSERT_EQ(SaveGame(*first, folder.path()), 0);
    constexpr int kKills = 300;
    int leftovers = 0;
    // The delay before each kill lies between 200 and 3199 microseconds and moves on by 37 each
    // time, so the kills spread over the stages of a save. Kill 100 waits 200 + 3700 % 3000 = 900.
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Never leaves the loop; only SIGKILL ends the child. It begins with the second game,
            // so the file changes from the first save on.
            for (int n = 0;; ++n) SaveGame(n % 2 ? *first : *second, folder.path());
        }
        ::usleep(static_cast<useconds_t>(200 + kill * 37 % 3000));  // somewhere in the hundreds of saves
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);
        const Bytes saved = ReadBytes(folder.path() / kSaveFileName);
        ASSERT_TRUE(saved == images[0] || saved == images[1]) << "kill " << kill << ": " << saved.size() << " bytes";
        // This has to follow waitpid, since the file of a writer that still runs would be kept.
        leftovers += RemoveLeftoverTemporaryFiles(folder.path());
        ASSERT_EQ(NamesIn(folder.path()), std::set<std::string>{kSaveFileName}) << "kill " << kill;
    }
    // Kills land inside saves (some hundred of the 300 on an idle machine): the test kills
    // writers at work, not idle processes.
    EXPECT_GT(leftovers, 0);
    // Puts the count into the test's report, where a fall towards zero shows that the kills no
    // longer hit saves.
    RecordProperty("temporaryFilesLeftByKills", leftovers);
}

#endif

TEST(FileAccess, EveryWriteRenameAndRemovalOfTheSaveFolderIsReported) {
    TempFolder folder;
    HookRecorder hook;
    auto world = testing::MakeValidWorld();
    ASSERT_EQ(SaveGame(*world, folder.path()), 0);
    // A whole save gives a single report, although it writes a temporary file and then renames it.
    ASSERT_EQ(hook.folders, std::vector<fs::path>{folder.path()});
    ASSERT_TRUE(KeepRefusedSave(folder.path() / kSaveFileName, 0));
    EXPECT_EQ(hook.folders.size(), 2u);
    // The year-end rotation removes the oldest autosave beyond those kept.
    hook.folders.clear();
    // One year more than is kept, so only the last write removes a file. Were 3 kept, the years
    // 2000 to 2003 would give 4 writes and 1 removal, 5 reports in all.
    for (int32_t year = 2000; year < 2000 + kAutosavesKept + 1; ++year) {
        world->clock.year = year;
        ASSERT_EQ(WriteAutosave(*world, folder.path()), 0);
    }
    EXPECT_EQ(hook.folders.size(), static_cast<std::size_t>(kAutosavesKept + 2));  // the writes and one removal
    for (const fs::path& changed : hook.folders) EXPECT_EQ(changed, folder.path());
    std::string reason;
    EXPECT_FALSE(RenameFile(folder.path() / "none", folder.path() / "other", &reason));
    EXPECT_FALSE(reason.empty());
    // Different bytes, so that b would show it if a had replaced it.
    WriteBytes(folder.path() / "a", Bytes(1, 1));
    WriteBytes(folder.path() / "b", Bytes(1, 2));
    EXPECT_FALSE(RenameFile(folder.path() / "a", folder.path() / "b")) << "a rename never replaces a file";
    EXPECT_EQ(ReadBytes(folder.path() / "b"), Bytes(1, 2));
    EXPECT_TRUE(RemoveFile(folder.path() / "a"));
    EXPECT_FALSE(fs::exists(folder.path() / "a"));
}

TEST(FileAccess, ADiskThatFillsUpIsReportedAsFull) {
    TempFolder folder;
    ScopedWriteLimit full(10);
    auto world = testing::MakeValidWorld();
    FileReport report;
    EXPECT_EQ(SaveGame(*world, folder.path(), &report), -1);
    EXPECT_EQ(report.writeFailure, WriteFailure::DiskFull);
    // Compares the characters, not the pointers; the player reads exactly this text.
    EXPECT_STREQ(WriteFailureMessage(report.writeFailure), "ディスクがいっぱいです。");
}

}  // namespace
}  // namespace brn
