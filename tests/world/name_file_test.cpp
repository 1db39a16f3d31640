// brnname4.dat: the English names are read whole against the three data files, or not at
// all, and the game then shows the Japanese names.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "world/file_helpers.h"
#include "world/game.h"
#include "world/names_en.h"
#include "world/sjis.h"
#include "world_fixture.h"

namespace brn {
namespace {

using testing::PutWord;

// Names for the fixture's world: 30 jockeys, 48 weeks of 8 races, 3 bloodlines.
std::unique_ptr<EnglishNames> FixtureNames() {
    auto names = std::make_unique<EnglishNames>();
    // Starts at 1, so slot 0, the player's, keeps an empty English name. Later tests depend on
    // that: a player's name then has no English to turn into.
    for (int j = 1; j < 30; ++j) CopyText(names->jockeys[j], "Rider " + std::to_string(j));
    // The text depends on the race slot alone: slot 4 is "Test Stakes 5" in all the weeks, so a
    // lookup by Japanese name gives the same answer whichever week it finds.
    for (int w = 0; w < kWeekSlots; ++w)
        for (int r = 0; r < 8; ++r) CopyText(names->races[w][r], "Test Stakes " + std::to_string(r + 1));
    // Slots 0 and 1 stay empty, which leaves bloodline 1 as the case of a loaded file that lacks
    // one name.
    CopyText(names->bloodlines[2], "Second line");
    names->loaded = true;
    return names;
}

// GoogleTest builds a new fixture for each test, so a test may overwrite names, language or world
// without touching the next one.
struct NameFileTest : ::testing::Test {
    std::unique_ptr<Game> game = MakeGame();
    // Has to run before Good(): the file is written and checked against this world's counts of
    // jockeys, weeks, races and bloodlines.
    void SetUp() override { testing::FillStaticData(game->world); }
    // Encodes anew at each call and returns its own bytes, so a caller can damage them and still
    // compare with an intact Good().
    Bytes Good() const { return EncodeNameFile(game->world, *FixtureNames()); }
};

TEST_F(NameFileTest, LayoutIsHeaderThenFieldsBySlot) {
    const Bytes bytes = Good();
    // The header is 4 bytes of magic and five 4-byte words. Each field counts its NUL: 10 + 1 for
    // a jockey, 24 + 1 for a race, 22 + 1 for a bloodline. In all 24 + 330 + 9600 + 69 = 10023
    // bytes.
    ASSERT_EQ(bytes.size(), 24u + 30 * 11 + 48 * 8 * 25 + 3 * 23);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "BRNE");
    EXPECT_EQ(testing::ReadWord(bytes, 4), 1);
    EXPECT_EQ(testing::ReadWord(bytes, 8), 30);
    EXPECT_EQ(testing::ReadWord(bytes, 12), 48);
    EXPECT_EQ(testing::ReadWord(bytes, 16), 8);
    EXPECT_EQ(testing::ReadWord(bytes, 20), 3);
    // Skips the empty field of slot 0. Building the string from a char pointer stops at the
    // field's NUL, so the padding after it is not compared here.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[24 + 11])), "Rider 1");
    // Week slot 1, race slot 2: after the jockeys, 8 races a week.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[24 + 330 + 25 * (8 + 2)])), "Test Stakes 3");
    // 384 is 48 weeks of 8 races, so slot 2 of the bloodlines begins at byte 24 + 330 + 9600 + 46
    // = 10000.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[24 + 330 + 25 * 384 + 23 * 2])), "Second line");
}

TEST_F(NameFileTest, ReadsBackWhatWasWritten) {
    EnglishNames names;
    std::string detail;
    ASSERT_TRUE(DecodeNameFile(Good(), game->world, names, &detail)) << detail;
    EXPECT_TRUE(names.loaded);
    // Encoding the decoded names again compares all the fields of the file at once, the empty ones
    // included.
    EXPECT_EQ(EncodeNameFile(game->world, names), Good());
}

// One way to spoil a good file: apply changes the bytes in place, and detail is a piece of the
// message that the refusal must contain.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    const char* detail;
    bool calendarLacksFirstRace = false;  // the world's week 0 race 0 has no Japanese name
};

TEST_F(NameFileTest, ADamagedFileIsRefusedWhole) {
    // Byte 354, the first letter of week slot 0 race slot 0.
    const std::size_t firstRace = 24 + 30 * 11;
    // The expected messages also fix the order of the checks. A count of 29 jockeys no longer fits
    // the file's length either, yet the counts must be what is reported. In jockey slot 1, "Rider
    // 1" fills bytes 0 to 6 with its NUL at 7: a space written there makes a name ending in a
    // blank, while an 'x' at byte 10 stands in the padding, which has to be zero.
    const Damage damages[] = {
        {"shorter than the header", [](Bytes& b) { b.resize(23); }, "shorter than the header"},
        {"another magic", [](Bytes& b) { b[3] = 'X'; }, "not a name file"},
        {"another version", [](Bytes& b) { PutWord(b, 4, 3); }, "version 3 instead of 1 or 2"},
        {"more jockeys than slots", [](Bytes& b) { PutWord(b, 8, 36); }, "beyond its table"},
        {"negative count", [](Bytes& b) { PutWord(b, 20, -1); }, "beyond its table"},
        {"more races a day than slots", [](Bytes& b) { PutWord(b, 16, 13); }, "beyond its table"},
        {"counts of other data files", [](Bytes& b) { PutWord(b, 8, 29); }, "differ from the data files"},
        {"a byte too many", [](Bytes& b) { b.push_back(0); }, "length"},
        {"a byte too few", [](Bytes& b) { b.pop_back(); }, "length"},
        {"a name that is not ASCII", [](Bytes& b) { b[24 + 11] = static_cast<uint8_t>(0x82); }, "jockey slot 1"},
        {"a control character", [](Bytes& b) { b[24 + 11] = '\t'; }, "jockey slot 1"},
        {"a field without its NUL",
         [](Bytes& b) {
             // Fills the 11 bytes of jockey slot 2, NUL included, so the text would run on into
             // slot 3.
             for (int i = 0; i < 11; ++i) b[24 + 22 + i] = 'x';
         },
         "jockey slot 2"},
        {"a byte after the NUL", [](Bytes& b) { b[24 + 11 + 10] = 'x'; }, "jockey slot 1"},
        {"a space at the end", [](Bytes& b) { b[24 + 11 + 7] = ' '; }, "jockey slot 1"},
        {"a race the calendar lacks", [&](Bytes& b) { b[firstRace] = 'X'; }, "week slot 0 race slot 0", true},
        {"the last bloodline", [](Bytes& b) { b[b.size() - 1] = 'x'; }, "bloodline slot 2"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = Good();
        damage.apply(bytes);
        // The damage may blank a race name in the world too. A copy takes that change, since
        // Good() encodes from game->world again in the next round.
        auto world = std::make_unique<World>(game->world);
        if (damage.calendarLacksFirstRace) CopyText(world->raceNames[0][0], "");
        EnglishNames names;
        // A mark in the slot that most of the damaged files spoil or precede: a decoder that
        // copied fields while still checking would overwrite it with "Rider 1".
        CopyText(names.jockeys[1], "Before");
        std::string detail;
        EXPECT_FALSE(DecodeNameFile(bytes, *world, names, &detail));
        // A refusal alone would not do, as an earlier check could have caused it; the message
        // shows that the intended one did.
        EXPECT_NE(detail.find(damage.detail), std::string::npos) << detail;
        EXPECT_FALSE(names.loaded);
        EXPECT_EQ(Text(names.jockeys[1]), "Before");  // nothing of the file was taken
    }
}

// The second version adds the horse-name parts' spellings after the bloodlines; the first,
// without them, is still read and written back as it was.
struct PartsFileTest : NameFileTest {
    static std::unique_ptr<EnglishNames> WithParts() {
        auto names = FixtureNames();
        // With this flag the encoder writes version 2 and the parts section. The parts not spelled
        // below go into the file as empty fields.
        names->partsGiven = true;
        CopyText(names->prefixes[12], "Northern");  // ノーザン
        CopyText(names->suffixes[36], "Sky");       // スカイ
        return names;
    }
    Bytes Parts() const { return EncodeNameFile(game->world, *WithParts()); }
    // The whole length of a first-version file, 10023 bytes, and so the offset at which the parts
    // section starts.
    static constexpr std::size_t kParts = 24 + 30 * 11 + 48 * 8 * 25 + 3 * 23;
};

TEST_F(PartsFileTest, LayoutIsTheFirstVersionsThenTheParts) {
    const Bytes bytes = Parts();
    // Two 4-byte counts, then 33 beginnings and 55 endings of 11 letters and a NUL each: 10023 + 8
    // + 1056 = 11087 bytes.
    ASSERT_EQ(bytes.size(), kParts + 8 + (33 + 55) * 12);
    EXPECT_EQ(testing::ReadWord(bytes, 4), 2);
    EXPECT_EQ(testing::ReadWord(bytes, kParts), 33);
    EXPECT_EQ(testing::ReadWord(bytes, kParts + 4), 55);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[kParts + 8 + 12 * 12])), "Northern");
    // The endings follow the 33 beginnings directly, so ending 36 is field 69 of the section.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[kParts + 8 + 12 * (33 + 36)])), "Sky");
    // Starts at byte 8 because the version word at 4 differs. The temporary from Good() lives
    // until the end of the full expression, long enough for its iterator.
    EXPECT_TRUE(std::equal(bytes.begin() + 8, bytes.begin() + kParts, Good().begin() + 8));

    EnglishNames names;
    std::string detail;
    ASSERT_TRUE(DecodeNameFile(bytes, game->world, names, &detail)) << detail;
    EXPECT_TRUE(names.partsGiven);
    EXPECT_EQ(EncodeNameFile(game->world, names), bytes);
    EXPECT_EQ(ShownHorseName(Language::English, names, Cp932FromOwnText("ノーザンスカイ")), "Northern Sky");
    // The ending ムサシ has an empty spelling in this file, so that half alone is romanised.
    EXPECT_EQ(ShownHorseName(Language::English, names, Cp932FromOwnText("ノーザンムサシ")), "Northern Musashi");

    // Decodes into the names that still hold the parts just read. Reading a first-version file
    // must clear partsGiven, or the old spellings would go on being shown.
    ASSERT_TRUE(DecodeNameFile(Good(), game->world, names, &detail)) << detail;  // the first version
    EXPECT_FALSE(names.partsGiven);
    EXPECT_EQ(EncodeNameFile(game->world, names), Good());
    EXPECT_EQ(ShownHorseName(Language::English, names, Cp932FromOwnText("ノーザンスカイ")), "Nozan Sukai");
}

TEST_F(PartsFileTest, ADamagedPartsSectionIsRefusedWhole) {
    // The field of beginning 0, past the section's two counts.
    const std::size_t first = kParts + 8;
    const Damage damages[] = {
        {"the first version's length", [](Bytes& b) { b.resize(kParts); }, "length"},
        {"fewer beginnings", [](Bytes& b) { PutWord(b, kParts, 32); }, "part counts 32 and 55"},
        {"more endings", [](Bytes& b) { PutWord(b, kParts + 4, 56); }, "part counts 33 and 56"},
        {"a part that is not ASCII", [&](Bytes& b) { b[first] = 0x82; }, "beginning 0"},
        {"an ending without its NUL",
         [](Bytes& b) {
             // The last 12 bytes of the file are ending 54, the last of the 55.
             for (std::size_t i = b.size() - 12; i < b.size(); ++i) b[i] = 'x';
         },
         "ending 54"},
        // 11 + 1 + 11 letters: more than the narrowest name field holds.
        {"two parts too long together",
         [&](Bytes& b) {
             // Beginning 0 and ending 0 each get 11 letters and keep their NUL in byte 11, so each
             // field is valid alone and the refusal comes from the pair.
             for (std::size_t i = 0; i < 11; ++i) b[first + i] = 'W', b[first + 12 * 33 + i] = 'W';
         },
         "a name of 23 characters, more than 20"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        Bytes bytes = Parts();
        damage.apply(bytes);
        EnglishNames names;
        std::string detail;
        EXPECT_FALSE(DecodeNameFile(bytes, game->world, names, &detail));
        EXPECT_NE(detail.find(damage.detail), std::string::npos) << detail;
        EXPECT_FALSE(names.loaded);
        EXPECT_FALSE(names.partsGiven);
    }
    // Nine and ten letters, the most the field holds, are taken.
    Bytes bytes = Parts();
    // 9 letters, a space and 10 letters make exactly 20, the limit itself.
    for (std::size_t i = 0; i < 9; ++i) bytes[first + i] = 'W';
    for (std::size_t i = 0; i < 10; ++i) bytes[first + 12 * 33 + i] = 'M';
    EnglishNames names;
    std::string detail;
    EXPECT_TRUE(DecodeNameFile(bytes, game->world, names, &detail)) << detail;
}

TEST_F(NameFileTest, AFolderWithoutTheFileShowsTheJapaneseNames) {
    testing::TempFolder folder;
    // Names are already loaded here, so an absent file has to switch them off and not merely leave
    // them alone.
    game->names = *FixtureNames();
    EXPECT_EQ(LoadNameFile(game->world, folder.path(), game->names), NameFileOutcome::Absent);
    EXPECT_FALSE(game->names.loaded);
    game->language = Language::English;
    EXPECT_EQ(ShownJockeyName(*game, 1), "J1");
    EXPECT_EQ(ShownRaceName(*game, 0, 0), Cp932FromOwnText("テスト1"));
    EXPECT_EQ(ShownBloodlineName(*game, 2), "Line2");
}

TEST_F(NameFileTest, ARefusedFileShowsTheJapaneseNames) {
    testing::TempFolder folder;
    Bytes bytes = Good();
    // One byte short is enough for the length check to refuse the file.
    bytes.pop_back();
    testing::WriteBytes(folder.path() / kNameFileName, bytes);
    std::string detail;
    EXPECT_EQ(LoadNameFile(game->world, folder.path(), game->names, &detail), NameFileOutcome::Refused);
    EXPECT_FALSE(game->names.loaded);
    EXPECT_NE(detail.find("length"), std::string::npos);
    game->language = Language::English;
    EXPECT_EQ(ShownRaceName(*game, 0, 0), Cp932FromOwnText("テスト1"));
}

TEST_F(NameFileTest, EnglishNamesBySlotAndByJapaneseName) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.path() / kNameFileName, Good());
    ASSERT_EQ(LoadNameFile(game->world, folder.path(), game->names), NameFileOutcome::Loaded);
    // Set after the load, so this is a name that differs from the one the data had for the player
    // when the file was read.
    CopyText(game->world.jockeyNames[0], Cp932FromOwnText("太郎"));
    // Japanese: every name as stored.
    EXPECT_EQ(ShownJockeyName(*game, 1), "J1");
    EXPECT_EQ(ShownRaceName(*game, 3, 4), Cp932FromOwnText("テスト5"));
    game->language = Language::English;
    EXPECT_EQ(ShownJockeyName(*game, 1), "Rider 1");
    EXPECT_EQ(ShownJockeyName(*game, 0), Cp932FromOwnText("太郎"));  // the player's name as typed
    // The search by Japanese text finds slot 7 and gives that slot's English name; a text found in
    // no slot, like "Nobody" below, comes back unchanged.
    EXPECT_EQ(ShownJockeyNameByJapanese(*game, "J7"), "Rider 7");
    EXPECT_EQ(ShownJockeyNameByJapanese(*game, Cp932FromOwnText("太郎")), Cp932FromOwnText("太郎"));
    EXPECT_EQ(ShownJockeyNameByJapanese(*game, "Nobody"), "Nobody");
    EXPECT_EQ(ShownRaceName(*game, 3, 4), "Test Stakes 5");
    EXPECT_EQ(ShownRaceNameByJapanese(*game, Cp932FromOwnText("テスト5")), "Test Stakes 5");
    EXPECT_EQ(ShownBloodlineName(*game, 2), "Second line");
    EXPECT_EQ(ShownBloodlineName(*game, 1), "Line1");  // no English name: the Japanese one
    EXPECT_EQ(ShownBloodlineNameByJapanese(*game, "Line2"), "Second line");
    // kJockeySlots is one past the last slot.
    EXPECT_EQ(ShownJockeyName(*game, kJockeySlots), "");  // out of the table: nothing
}

// The jockey file's own name for the player, kept as the names are read, is shown in
// English as its English name wherever the player's name is: by slot and in a hall-of-fame
// row. A name the player typed is shown as typed; Japanese shows every name as stored.
TEST_F(NameFileTest, TheDataPlayerNameIsShownAsItsEnglishName) {
    // Must come before the decoding below, which keeps this text as the data's own name for the
    // player.
    CopyText(game->world.jockeyNames[0], Cp932FromOwnText("新人"));
    auto names = FixtureNames();
    CopyText(names->jockeys[0], "Rookie");
    // Goes through the file's bytes, since copying the struct into game->names would skip the step
    // that keeps the data's player name.
    ASSERT_TRUE(DecodeNameFile(EncodeNameFile(game->world, *names), game->world, game->names));
    struct Case {
        Language language;
        const char* stored;  // UTF-8
        const char* shown;
    };
    // "新" is the beginning of the data's name, so the match must be of the whole text. "Rookie"
    // typed by the player equals the English name and stays as it is.
    for (const Case c : {Case{Language::English, "新人", "Rookie"}, Case{Language::Japanese, "新人", "新人"},
                         Case{Language::English, "Ken", "Ken"}, Case{Language::English, "新", "新"},
                         Case{Language::English, "Rookie", "Rookie"}}) {
        game->language = c.language;
        CopyText(game->world.jockeyNames[0], Cp932FromOwnText(c.stored));  // a game's player, the data's name kept
        EXPECT_EQ(ShownJockeyName(*game, 0), Cp932FromOwnText(c.shown)) << c.stored;
        EXPECT_EQ(ShownJockeyNameByJapanese(*game, Cp932FromOwnText(c.stored)), Cp932FromOwnText(c.shown)) << c.stored;
    }
    // Without the English names the English game shows the Japanese one.
    game->names.loaded = false;
    game->language = Language::English;
    CopyText(game->world.jockeyNames[0], Cp932FromOwnText("新人"));
    // game->names still holds "Rookie" in slot 0; the cleared loaded flag is what keeps it from
    // being shown.
    EXPECT_EQ(ShownJockeyName(*game, 0), Cp932FromOwnText("新人"));
    EXPECT_EQ(ShownJockeyNameByJapanese(*game, Cp932FromOwnText("新人")), Cp932FromOwnText("新人"));
}

TEST_F(NameFileTest, TheSavedGameIsTheSameInEitherLanguage) {
    testing::FillGamePart(game->world);
    // Taken before names and language change. Both belong to Game and not to World, the one thing
    // the encoder is given, so a save carries neither; moving them into World could break this.
    const Bytes japanese = EncodeSavedGame(game->world);
    game->names = *FixtureNames();
    game->language = Language::English;
    EXPECT_EQ(EncodeSavedGame(game->world), japanese);
}

}  // namespace
}  // namespace brn
