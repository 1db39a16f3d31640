#include "words.h"

#include "artwork.h"

namespace brn::art {
namespace {

const Words kJapanese{
    .tagline = QStringLiteral("〜 騎手になって一年を戦え 〜"),
    .startHint = {QStringLiteral("ファイルメニューの「新規ゲーム」で"),
                  QStringLiteral("または「ロード」ではじめてください")},
    .timeCaption = QStringLiteral("タイム"),
    .courseCaption = QStringLiteral("コース"),
    .ridingKeysTitle = QStringLiteral("騎乗の操作"),
    .keyActions = {QStringLiteral("追う"), QStringLiteral("控える"), QStringLiteral("ムチ"), QStringLiteral("内へ"),
                   QStringLiteral("外へ")},
    .raceMenuTitle = QStringLiteral("レースメニュー"),
    .raceCardTitle = QStringLiteral("出馬表"),
    .menuButtons = {QStringLiteral("先週の結果"), QStringLiteral("騎手一覧"), QStringLiteral("競走馬情報"),
                    QStringLiteral("設定"), QStringLiteral("レース")},
    .cardButtons = {QStringLiteral("オッズ表"), QStringLiteral("出走表"), QStringLiteral("レース開始")},
};

// Short racing words in title case on the plates and buttons; a button holds 15 letters
// between its pointers, a title plate 12 to 18.
const Words kEnglish{
    .tagline = QStringLiteral("- A season in the saddle -"),
    .startHint = {QStringLiteral("Choose \"New Game\" or \"Load\""), QStringLiteral("in the File menu to begin")},
    .timeCaption = QStringLiteral("Time"),
    .courseCaption = QStringLiteral("Course"),
    .ridingKeysTitle = QStringLiteral("Riding Keys"),
    .keyActions = {QStringLiteral("Push on"), QStringLiteral("Take a hold"), QStringLiteral("Whip"),
                   QStringLiteral("Move in"), QStringLiteral("Move out")},
    .raceMenuTitle = QStringLiteral("Race Menu"),
    .raceCardTitle = QStringLiteral("Race Card"),
    .menuButtons = {QStringLiteral("Last Week"), QStringLiteral("Jockeys"), QStringLiteral("Horse Records"),
                    QStringLiteral("Settings"), QStringLiteral("Race")},
    .cardButtons = {QStringLiteral("Odds"), QStringLiteral("Entries"), QStringLiteral("Start the Race")},
};

// In the order of kLanguages.
const std::array<const Words*, kLanguages.size()> kWordsOfSets = {&kJapanese, &kEnglish};

}  // namespace

const Words& WordsOf(Language language) { return *kWordsOfSets[ArtIndex(language)]; }

}  // namespace brn::art
