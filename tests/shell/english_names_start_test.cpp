// The start of the program with and without the English names beside the data files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shell/shell_fixture.h"
#include "world/names_en.h"

namespace brn::testing {
namespace {

class EnglishNamesStartTest : public ShellTest {
  protected:
    // Starts a fresh game in the folder; what it wrote on standard error.
    std::string Start() {
        FakePlatform window;
        Shell starting(*fresh, window);
        ::testing::internal::CaptureStderr();
        started = starting.Start(folder);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(window.log.empty());  // never a message box about the names
        return err;
    }

    Bytes Names() const {
        auto names = std::make_unique<EnglishNames>();
        CopyText(names->jockeys[1], "Ace");
        return EncodeNameFile(game->world, *names);
    }

    std::unique_ptr<Game> fresh = MakeGame([] { return int64_t{0}; });
    bool started = false;
};

TEST_F(EnglishNamesStartTest, WithoutTheFileTheGameStartsInJapaneseNames) {
    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(started);
    EXPECT_FALSE(fresh->names.loaded);
}

TEST_F(EnglishNamesStartTest, WithTheFileTheNamesAreRead) {
    WriteBytes(folder / kNameFileName, Names());
    EXPECT_EQ(Start(), "");
    EXPECT_TRUE(started);
    ASSERT_TRUE(fresh->names.loaded);
    fresh->language = Language::English;
    EXPECT_EQ(ShownJockeyName(*fresh, 1), "Ace");
}

TEST_F(EnglishNamesStartTest, ADamagedFileIsSaidOnceAndTheGameStartsInJapaneseNames) {
    Bytes bytes = Names();
    bytes[4] = 9;  // another version
    WriteBytes(folder / kNameFileName, bytes);
    EXPECT_EQ(Start(), "brnname4.dat: version 9 instead of 1 or 2; the names are shown in Japanese\n");
    EXPECT_TRUE(started);
    EXPECT_FALSE(fresh->names.loaded);
}

}  // namespace
}  // namespace brn::testing
