// The screens of the year's end: the ten horses and the ten jockeys that earned most,
// and the record time of every distance.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

constexpr int32_t kTopTen = 10;

// A ranked row: the rank and the name from x = 20, the prize at 250.
int32_t RowY(int32_t row) { return 20 + 20 * row; }

}  // namespace

void DrawTopHorses(const Game& game, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("*********** 競走馬賞金十傑 ***********");
    canvas.Text(0, 0, heading.In(language));
    DrawFooter(canvas, language);
    for (int32_t rank = 0; rank < kTopTen; ++rank) {
        const int32_t horse = world.horseRankOrder[rank];
        const std::string lead = RankLead(rank, language);
        canvas.Text(20, RowY(rank),
                    lead + HorseNameText(game, Text(world.horseNames[horse]), FieldCharsAfter(lead, 20, 250)));
        DrawPrize(canvas, 250, RowY(rank), world.horses[horse].totalPrize(), language);
    }
}

void DrawTopJockeys(const Game& game, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("************ 騎手賞金十傑 ************");
    static const ScreenText playerLevel("あなたの騎手レベル　");
    canvas.Text(0, 0, heading.In(language));
    DrawFooter(canvas, language);
    for (int32_t rank = 0; rank < kTopTen; ++rank) {
        const int32_t jockey = world.jockeyRankOrder[rank];
        const std::string lead = RankLead(rank, language);
        canvas.Text(20, RowY(rank), lead + JockeyNameText(game, jockey, FieldCharsAfter(lead, 20, 250)));
        DrawPrize(canvas, 250, RowY(rank), world.jockeys[jockey].yearPrize(), language);
    }
    // Only the advanced game lets the player's skill grow, so only it shows the level.
    if (world.level() == GameLevel::Advanced) {
        canvas.Text(0, 290, playerLevel.In(language) + Decimal(world.jockeys[kPlayerJockey].skill()));
    }
}

void DrawRecordTimes(const Game& game, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("*********** レコードタイム ***********");
    static const ScreenText noRecord("―");
    canvas.Text(0, 0, heading.In(language));
    DrawFooter(canvas, language);
    for (int32_t row = 0; row < kRecordRows; ++row) {
        const RecordTimeRow& record = world.recordTimes[row];
        const std::string lead = Decimal(record.distance()) + "m  ";
        // English shows a distance no race has been run at as a dash, not as a time of 5:00.0.
        if (InLetters(language) && record.time() == kUnsetRecordTime && Text(world.recordHolderNames[row]).empty()) {
            canvas.Text(10, RowY(row), lead);
            canvas.Text(300, RowY(row), noRecord.In(language));
            continue;
        }
        canvas.Text(10, RowY(row),
                    lead + HorseNameText(game, Text(world.recordHolderNames[row]), FieldCharsAfter(lead, 10, 300)));
        canvas.Text(300, RowY(row), RaceTimeText(record.time(), true));
    }
}

}  // namespace brn
