#pragma once
// The parts a horse's name is made of: a beginning and an ending run together, the
// ending also telling the horse's sex. Each part is written once here, in its katakana
// (the game's own name, UTF-8 in this source, code page 932 in the world) beside its
// English: a modified Hepburn romanisation in plain ASCII (a long vowel without its
// macron, as English writes Tokyo), which the English game shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/records.h"

namespace brn {

struct HorseNamePart {
    const char* japanese;  // UTF-8
    const char* english;
};

struct HorseNameEnding {
    const char* japanese;  // UTF-8
    const char* english;
    Sex sex;
};

// clang-format off
inline constexpr std::array<HorseNamePart, 33> kHorseNamePrefixes = {{
    {"クリ", "Kuri"},           {"ヤマニン", "Yamanin"},    {"アンバー", "Anba"},
    {"メジロ", "Mejiro"},       {"トウカイ", "Tokai"},      {"ハッピー", "Happi"},
    {"トウショウ", "Tosho"},    {"サン", "San"},            {"ミホ", "Miho"},
    {"ミホノ", "Mihono"},       {"アサカ", "Asaka"},        {"タケノ", "Takeno"},
    {"ノーザン", "Nozan"},      {"ニホン", "Nihon"},        {"ビック", "Bikku"},
    {"ヒメノ", "Himeno"},       {"スーパー", "Supa"},       {"ワールド", "Warudo"},
    {"タイ", "Tai"},            {"フジ", "Fuji"},           {"マチカネ", "Machikane"},
    {"ステージ", "Suteji"},     {"ニシノ", "Nishino"},      {"ナリタ", "Narita"},
    {"ウインド", "Uindo"},      {"サクラ", "Sakura"},       {"タイキ", "Taiki"},
    {"オースミ", "Osumi"},      {"ヒシ", "Hishi"},          {"メトロ", "Metoro"},
    {"エーピー", "Epi"},        {"ビワ", "Biwa"},           {"マイネル", "Maineru"},
}};

inline constexpr std::array<HorseNameEnding, 55> kHorseNameSuffixes = {{
    {"フォックス", "Fokkusu", Sex::Male},       {"ライン", "Rain", Sex::Male},
    {"ムーン", "Mun", Sex::Male},               {"タイフーン", "Taifun", Sex::Male},
    {"チョイス", "Choisu", Sex::Male},          {"クラウン", "Kuraun", Sex::Male},
    {"アース", "Asu", Sex::Male},               {"ドリーム", "Dorimu", Sex::Female},
    {"ダスト", "Dasuto", Sex::Male},            {"ワカバ", "Wakaba", Sex::Male},
    {"クラシック", "Kurashikku", Sex::Male},    {"ホーリナー", "Horina", Sex::Male},
    {"スピード", "Supido", Sex::Male},          {"ウイナー", "Uina", Sex::Male},
    {"サイクロン", "Saikuron", Sex::Male},      {"ヒストリー", "Hisutori", Sex::Male},
    {"ワイルド", "Wairudo", Sex::Male},         {"ジェリー", "Jeri", Sex::Female},
    {"スパート", "Supato", Sex::Male},          {"シート", "Shito", Sex::Male},
    {"チケット", "Chiketto", Sex::Male},        {"オーカン", "Okan", Sex::Male},
    {"ロード", "Rodo", Sex::Male},              {"アイアン", "Aian", Sex::Male},
    {"ムサシ", "Musashi", Sex::Male},           {"シェロン", "Sheron", Sex::Female},
    {"チェリー", "Cheri", Sex::Female},         {"マロン", "Maron", Sex::Female},
    {"ルーブル", "Ruburu", Sex::Female},        {"ローズ", "Rozu", Sex::Female},
    {"フラワー", "Furawa", Sex::Female},        {"スター", "Suta", Sex::Female},
    {"メリー", "Meri", Sex::Female},            {"ガーネット", "Ganetto", Sex::Female},
    {"スズラン", "Suzuran", Sex::Female},       {"クイーン", "Kuin", Sex::Female},
    {"スカイ", "Sukai", Sex::Male},             {"ブーケ", "Buke", Sex::Female},
    {"チャペル", "Chaperu", Sex::Female},       {"キャロル", "Kyaroru", Sex::Female},
    {"シスター", "Shisuta", Sex::Female},       {"マリア", "Maria", Sex::Female},
    {"ラズベリー", "Razuberi", Sex::Female},    {"リボン", "Ribon", Sex::Female},
    {"ライラック", "Rairakku", Sex::Female},    {"サフィー", "Safi", Sex::Female},
    {"サーフ", "Safu", Sex::Male},              {"ペリーヌ", "Perinu", Sex::Female},
    {"ストーク", "Sutoku", Sex::Male},          {"ガール", "Garu", Sex::Female},
    {"ロイヤル", "Roiyaru", Sex::Male},         {"ウイング", "Uingu", Sex::Male},
    {"ミュール", "Myuru", Sex::Female},         {"アクセス", "Akusesu", Sex::Male},
    {"アックス", "Akkusu", Sex::Male},
}};
// clang-format on

// The Japanese of the parts in the world's code page, converted once.
const std::array<std::string, kHorseNamePrefixes.size()>& HorseNamePrefixesCp932();
const std::array<std::string, kHorseNameSuffixes.size()>& HorseNameSuffixesCp932();

// The beginning and ending a stored name (code page 932) is made of, when it is one of
// the names the parts make; every such name splits one way only.
struct HorseNameSplit {
    int32_t prefix = -1;
    int32_t suffix = -1;
};
std::optional<HorseNameSplit> SplitHorseName(std::string_view cp932);

}  // namespace brn
