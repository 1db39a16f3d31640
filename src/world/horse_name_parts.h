#pragma once
// The parts a horse's name is made of: a beginning and an ending run together, the
// ending also telling the horse's sex. Each part is written once here, in its katakana
// (the game's own name, UTF-8 in this source, code page 932 in the world). Their English
// spellings are the translator's: data/horse_names.csv, compiled into brnname4.dat
// (world/names_en.h).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "world/records.h"

namespace brn {

struct HorseNamePart {
    const char* japanese;  // UTF-8
};

struct HorseNameEnding {
    const char* japanese;  // UTF-8
    Sex sex;
};

// clang-format off
inline constexpr std::array<HorseNamePart, 33> kHorseNamePrefixes = {{
    {"クリ"}, {"ヤマニン"}, {"アンバー"}, {"メジロ"}, {"トウカイ"}, {"ハッピー"},
    {"トウショウ"}, {"サン"}, {"ミホ"}, {"ミホノ"}, {"アサカ"}, {"タケノ"},
    {"ノーザン"}, {"ニホン"}, {"ビック"}, {"ヒメノ"}, {"スーパー"}, {"ワールド"},
    {"タイ"}, {"フジ"}, {"マチカネ"}, {"ステージ"}, {"ニシノ"}, {"ナリタ"},
    {"ウインド"}, {"サクラ"}, {"タイキ"}, {"オースミ"}, {"ヒシ"}, {"メトロ"},
    {"エーピー"}, {"ビワ"}, {"マイネル"},
}};

inline constexpr std::array<HorseNameEnding, 55> kHorseNameSuffixes = {{
    {"フォックス", Sex::Male}, {"ライン", Sex::Male}, {"ムーン", Sex::Male}, {"タイフーン", Sex::Male},
    {"チョイス", Sex::Male}, {"クラウン", Sex::Male}, {"アース", Sex::Male}, {"ドリーム", Sex::Female},
    {"ダスト", Sex::Male}, {"ワカバ", Sex::Male}, {"クラシック", Sex::Male}, {"ホーリナー", Sex::Male},
    {"スピード", Sex::Male}, {"ウイナー", Sex::Male}, {"サイクロン", Sex::Male}, {"ヒストリー", Sex::Male},
    {"ワイルド", Sex::Male}, {"ジェリー", Sex::Female}, {"スパート", Sex::Male}, {"シート", Sex::Male},
    {"チケット", Sex::Male}, {"オーカン", Sex::Male}, {"ロード", Sex::Male}, {"アイアン", Sex::Male},
    {"ムサシ", Sex::Male}, {"シェロン", Sex::Female}, {"チェリー", Sex::Female}, {"マロン", Sex::Female},
    {"ルーブル", Sex::Female}, {"ローズ", Sex::Female}, {"フラワー", Sex::Female}, {"スター", Sex::Female},
    {"メリー", Sex::Female}, {"ガーネット", Sex::Female}, {"スズラン", Sex::Female}, {"クイーン", Sex::Female},
    {"スカイ", Sex::Male}, {"ブーケ", Sex::Female}, {"チャペル", Sex::Female}, {"キャロル", Sex::Female},
    {"シスター", Sex::Female}, {"マリア", Sex::Female}, {"ラズベリー", Sex::Female}, {"リボン", Sex::Female},
    {"ライラック", Sex::Female}, {"サフィー", Sex::Female}, {"サーフ", Sex::Male}, {"ペリーヌ", Sex::Female},
    {"ストーク", Sex::Male}, {"ガール", Sex::Female}, {"ロイヤル", Sex::Male}, {"ウイング", Sex::Male},
    {"ミュール", Sex::Female}, {"アクセス", Sex::Male}, {"アックス", Sex::Male},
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
