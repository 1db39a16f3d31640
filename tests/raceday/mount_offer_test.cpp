#include <gtest/gtest.h>

#include <string>

#include "race_fixture.h"
#include "raceday/mount_offer.h"
#include "world/sjis.h"

namespace brn::testing {
namespace {

// The texts are UTF-8; the Japanese bytes the tests spell out are their code page 932 form.
std::string Cp932(const std::string& utf8) { return Cp932FromUtf8(utf8).value_or("<not cp932>"); }

class MountOfferTest : public RaceFixture {
  protected:
    // A past race at week slot 5, race slot s, named in code page 932.
    void PutPastRace(int32_t raceSlot, const char* cp932Name, int32_t surface, int32_t distance) {
        RaceDefinition& def = world().calendar[5][raceSlot];
        def.surface() = surface;
        def.distance() = distance;
        CopyText(world().raceNames[5][raceSlot], cp932Name);
    }

    // Horse 9, サクラムサシ, with two past races: 東京優駿 on turf, won under jockey 3, and
    // "Cup" on dirt, 12th under the player.
    void PutHorseWithTwoRaces() {
        AddHorse(9, 1, 2);
        CopyText(world().horseNames[9], Cp932FromOwnText("サクラムサシ"));
        PutPastRace(2, "\x93\x8C\x8B\x9E\x97\x44\x8F\x78", 0, 2400);  // 東京優駿
        PutPastRace(7, "Cup", 1, 1000);
        RaceHistory& history = world().histories[9];
        history.raceId[0] = MakeRaceId(5, 2);
        history.place[0] = 1;
        history.jockey[0] = 3;
        history.raceId[1] = MakeRaceId(5, 7);
        history.place[1] = 12;
        history.jockey[1] = 0;
    }
};

struct DetailsCase {
    int32_t age;
    int32_t sex;
    int32_t starts;
    int32_t wins;
    std::string text;  // code page 932 bytes
};

const std::string kTenSpaces(10, ' ');

TEST_F(MountOfferTest, DetailsGiveAgeSexStartsAndWins) {
    // 歳 8DCE, 牡馬 89B2 946E, 牝馬 96C4 946E, 騙馬 E978 946E, 戦 90ED, 勝 8F9F.
    const DetailsCase cases[] = {
        {4, 0, 12, 3,
         "4\x8D\xCE\x89\xB2\x94\x6E 12\x90\xED"
         "3\x8F\x9F" +
             kTenSpaces},
        {3, 1, 0, 0,
         "3\x8D\xCE\x96\xC4\x94\x6E 0\x90\xED"
         "0\x8F\x9F" +
             kTenSpaces},
        {7, 2, 105, 21,
         "7\x8D\xCE\xE9\x78\x94\x6E 105\x90\xED"
         "21\x8F\x9F" +
             kTenSpaces},
    };
    for (const DetailsCase& c : cases) {
        SCOPED_TRACE(c.sex);
        HorseRecord& h = AddHorse(9, 1, 2);
        h.age() = c.age;
        h.sex() = c.sex;
        h.starts() = c.starts;
        h.wins() = c.wins;
        EXPECT_EQ(Cp932(MountDetailsText(*game, 9)), c.text);
    }
}

TEST_F(MountOfferTest, ResultLinesNameRaceSurfaceDistanceJockeyAndPlace) {
    PutHorseWithTwoRaces();

    // 芝 8EC5, ダ 835F, 位 88CA.
    EXPECT_EQ(Cp932(MountResultText(*game, 9, 0)),
              "\x93\x8C\x8B\x9E\x97\x44\x8F\x78 \x8E\xC5"
              "2400m J3 1\x88\xCA");
    EXPECT_EQ(Cp932(MountResultText(*game, 9, 1)),
              "Cup \x83\x5F"
              "1000m Me 12\x88\xCA");
    EXPECT_EQ(MountResultText(*game, 9, 2), "");
}

TEST_F(MountOfferTest, AHorseWithoutRacesShowsDetailsAndThreeEmptyLines) {
    AddHorse(30, 1, 2);
    EXPECT_FALSE(MountDetailsText(*game, 30).empty());
    for (int32_t entry = 0; entry < 3; ++entry) EXPECT_EQ(MountResultText(*game, 30, entry), "") << entry;
}

TEST_F(MountOfferTest, AnnouncementNamesTheHorse) {
    AddHorse(4, 0, 2);
    CopyText(world().horseNames[4], "\x93\x8C\x8B\x9E");  // 東京
    // 今度のレースで + name + 号に騎乗します。
    EXPECT_EQ(Cp932(MountAnnouncementText(*game, 4)),
              "\x8D\xA1\x93\x78\x82\xCC\x83\x8C\x81\x5B\x83\x58\x82\xC5"
              "\x93\x8C\x8B\x9E"
              "\x8D\x86\x82\xC9\x8B\x52\x8F\xE6\x82\xB5\x82\xDC\x82\xB7\x81\x42");
}

// In English the lines show the English names: the race's and the jockey's from the names
// file, the horse's romanised; the player's own name as typed.
TEST_F(MountOfferTest, InEnglishTheTextsShowTheEnglishNames) {
    game->language = Language::English;
    game->names.loaded = true;
    CopyText(game->names.races[5][2], "Tokyo Yushun");
    CopyText(game->names.jockeys[3], "Takano");
    PutHorseWithTwoRaces();

    EXPECT_EQ(MountResultText(*game, 9, 0), "Tokyo Yushun T 2400m Takano 1st");
    EXPECT_EQ(MountResultText(*game, 9, 1), "Cup D 1000m Me 12th");  // no English name: as stored
    EXPECT_EQ(MountAnnouncementText(*game, 9), "You ride Sakura Musashi in this race.");

    game->language = Language::Japanese;
    EXPECT_EQ(MountAnnouncementText(*game, 9), "今度のレースでサクラムサシ号に騎乗します。");
}

}  // namespace
}  // namespace brn::testing
