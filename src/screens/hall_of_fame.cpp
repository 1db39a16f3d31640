// The hall of fame: the ten best single-year prizes of any jockey and the ten best
// careers of the horses that have left the table, kept from year to year with the saved
// game. Drawn like the year-end lists; a row the hall has not filled yet shows a dash.
// Whether a row is filled goes by its result, not its name: the player may have no name.

#include <string>

#include "screens/screen_text.h"
#include "screens/screens.h"
#include "screens/shown_names.h"
#include "world/translation.h"

namespace brn {
namespace {

const std::string& EmptyRowMark(Language language) {
    static const ScreenText dash("―");
    return dash.In(language);
}

// A year end fills a row with a year (and a prize); a new game leaves the jockey rows all 0.
bool HoldsResult(const HallJockeyRow& row) { return row.year() != 0 || row.prize() != 0; }
bool HoldsResult(const HallHorseRow& row) { return row.foalingYear() != 0 || row.totalPrize() != 0 || row.wins() != 0; }

int32_t JockeyRowY(int32_t row) { return 20 + 20 * row; }
// The horses' list has a line of column names first.
int32_t HorseRowY(int32_t row) { return 40 + 20 * row; }

// The horses' columns: the name, then the foaling year, the wins and the prize money.
// English right-aligns them all under right-aligned headings, the prize as an amount of
// yen.
struct HallHorseLayout {
    int32_t nameRight;
    Anchor year;  // and its heading
    int32_t winsRight;
    int32_t prizeRight;
};
constexpr HallHorseLayout kHallHorseLayouts[2] = {
    {240, {240, false}, 296, 366},
    {224, {256, true}, 296, 368},
};

}  // namespace

void DrawHallJockeys(const Game& game, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("************ 殿堂　騎手 ************");
    static const ScreenText year("%1年");
    canvas.Text(0, 0, heading.In(language));
    DrawFooter(canvas, language, game.keyLabels);
    for (int32_t rank = 0; rank < kHallRows; ++rank) {
        const int32_t y = JockeyRowY(rank);
        const HallJockeyRow& row = world.hallJockeys[rank];
        if (!HoldsResult(row)) {
            canvas.Text(20, y, RankLead(rank, language) + EmptyRowMark(language));
            continue;
        }
        const std::string lead = RankLead(rank, language);
        canvas.Text(20, y,
                    lead + HallJockeyNameText(game, Text(world.hallJockeyNames[rank]), FieldCharsAfter(lead, 20, 150)));
        canvas.Text(150, y, Filled(year.In(language), {Decimal(row.year())}));
        DrawPrize(canvas, 250, y, row.prize(), language);
    }
}

void DrawHallHorses(const Game& game, Canvas& canvas) {
    const World& world = game.world;
    const Language language = game.language;
    static const ScreenText heading("************* 殿堂　馬 *************");
    static const ScreenText foaled("生年");
    static const ScreenText wins("勝", "hall of fame");
    static const ScreenText prize("賞金万円");
    const HallHorseLayout& layout = ByLanguage(kHallHorseLayouts, language);
    canvas.Text(0, 0, heading.In(language));
    DrawAnchored(canvas, layout.year, 20, foaled.In(language));
    DrawRightAligned(canvas, layout.winsRight, 20, wins.In(language));
    DrawRightAligned(canvas, layout.prizeRight, 20, prize.In(language));
    DrawFooter(canvas, language, game.keyLabels);
    for (int32_t rank = 0; rank < kHallRows; ++rank) {
        const int32_t y = HorseRowY(rank);
        const HallHorseRow& row = world.hallHorses[rank];
        if (!HoldsResult(row)) {
            canvas.Text(20, y, RankLead(rank, language) + EmptyRowMark(language));
            continue;
        }
        const std::string lead = RankLead(rank, language);
        canvas.Text(
            20, y,
            lead + HorseNameText(game, Text(world.hallHorseNames[rank]), FieldCharsAfter(lead, 20, layout.nameRight)));
        DrawAnchored(canvas, layout.year, y, Decimal(row.foalingYear()));
        DrawRightAligned(canvas, layout.winsRight, y, Decimal(row.wins()));
        DrawRightAligned(canvas, layout.prizeRight, y,
                         AmountText(row.totalPrize() * kPrizeUnitYen, Decimal(TimesTen(row.totalPrize())), language));
    }
}

}  // namespace brn
