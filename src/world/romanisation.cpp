/*
 * Turns code page 932 katakana into lower-case ASCII by converting it to UTF-8 and eating the text
 * from the front, one or two kana at a time. Two tables give the syllables their spelling, while
 * the marks ッ and ン only set a flag in a small struct. The flag is written out when the next
 * syllable is appended, because its spelling depends on that syllable's first letter. A single
 * character outside the tables and marks turns the whole result into nullopt.
 */
#include "world/romanisation.h"

#include <array>
#include <utility>

#include "world/sjis.h"

namespace brn {
namespace {

using Pair = std::pair<std::string_view, std::string_view>;

// One katakana (UTF-8) and its syllable. ッ, ン and ー are handled by the rules below.
constexpr std::array<Pair, 84> kSyllables = {{
    {"ア", "a"},   {"イ", "i"},  {"ウ", "u"},   {"エ", "e"},   {"オ", "o"},  {"カ", "ka"}, {"キ", "ki"}, {"ク", "ku"},
    {"ケ", "ke"},  {"コ", "ko"}, {"ガ", "ga"},  {"ギ", "gi"},  {"グ", "gu"}, {"ゲ", "ge"}, {"ゴ", "go"}, {"サ", "sa"},
    {"シ", "shi"}, {"ス", "su"}, {"セ", "se"},  {"ソ", "so"},  {"ザ", "za"}, {"ジ", "ji"}, {"ズ", "zu"}, {"ゼ", "ze"},
    {"ゾ", "zo"},  {"タ", "ta"}, {"チ", "chi"}, {"ツ", "tsu"}, {"テ", "te"}, {"ト", "to"}, {"ダ", "da"}, {"ヂ", "ji"},
    {"ヅ", "zu"},  {"デ", "de"}, {"ド", "do"},  {"ナ", "na"},  {"ニ", "ni"}, {"ヌ", "nu"}, {"ネ", "ne"}, {"ノ", "no"},
    {"ハ", "ha"},  {"ヒ", "hi"}, {"フ", "fu"},  {"ヘ", "he"},  {"ホ", "ho"}, {"バ", "ba"}, {"ビ", "bi"}, {"ブ", "bu"},
    {"ベ", "be"},  {"ボ", "bo"}, {"パ", "pa"},  {"ピ", "pi"},  {"プ", "pu"}, {"ペ", "pe"}, {"ポ", "po"}, {"マ", "ma"},
    {"ミ", "mi"},  {"ム", "mu"}, {"メ", "me"},  {"モ", "mo"},  {"ヤ", "ya"}, {"ユ", "yu"}, {"ヨ", "yo"}, {"ラ", "ra"},
    {"リ", "ri"},  {"ル", "ru"}, {"レ", "re"},  {"ロ", "ro"},  {"ワ", "wa"}, {"ヰ", "i"},  {"ヱ", "e"},  {"ヲ", "o"},
    {"ヴ", "vu"},  {"ァ", "a"},  {"ィ", "i"},   {"ゥ", "u"},   {"ェ", "e"},  {"ォ", "o"},  {"ャ", "ya"}, {"ュ", "yu"},
    {"ョ", "yo"},  {"ヮ", "wa"}, {"ヵ", "ka"},  {"ヶ", "ke"},
}};

// Two katakana that make one syllable.
constexpr std::array<Pair, 62> kDigraphs = {{
    {"キャ", "kya"}, {"キュ", "kyu"}, {"キョ", "kyo"}, {"ギャ", "gya"}, {"ギュ", "gyu"}, {"ギョ", "gyo"},
    {"シャ", "sha"}, {"シュ", "shu"}, {"ショ", "sho"}, {"ジャ", "ja"},  {"ジュ", "ju"},  {"ジョ", "jo"},
    {"チャ", "cha"}, {"チュ", "chu"}, {"チョ", "cho"}, {"ヂャ", "ja"},  {"ヂュ", "ju"},  {"ヂョ", "jo"},
    {"ニャ", "nya"}, {"ニュ", "nyu"}, {"ニョ", "nyo"}, {"ヒャ", "hya"}, {"ヒュ", "hyu"}, {"ヒョ", "hyo"},
    {"ビャ", "bya"}, {"ビュ", "byu"}, {"ビョ", "byo"}, {"ピャ", "pya"}, {"ピュ", "pyu"}, {"ピョ", "pyo"},
    {"ミャ", "mya"}, {"ミュ", "myu"}, {"ミョ", "myo"}, {"リャ", "rya"}, {"リュ", "ryu"}, {"リョ", "ryo"},
    {"シェ", "she"}, {"ジェ", "je"},  {"チェ", "che"}, {"ティ", "ti"},  {"ディ", "di"},  {"トゥ", "tu"},
    {"ドゥ", "du"},  {"ファ", "fa"},  {"フィ", "fi"},  {"フェ", "fe"},  {"フォ", "fo"},  {"フュ", "fyu"},
    {"ウィ", "wi"},  {"ウェ", "we"},  {"ウォ", "wo"},  {"ヴァ", "va"},  {"ヴィ", "vi"},  {"ヴェ", "ve"},
    {"ヴォ", "vo"},  {"ツァ", "tsa"}, {"ツィ", "tsi"}, {"ツェ", "tse"}, {"ツォ", "tso"}, {"イェ", "ye"},
    {"クァ", "kwa"}, {"グァ", "gwa"},
}};

// The text is cut by this fixed width. A cut through characters of another width matches no table
// entry, so such a text is refused rather than misread.
constexpr std::size_t kKanaBytes = 3;  // every katakana is three bytes of UTF-8
constexpr std::string_view kSmallTsu = "ッ";
constexpr std::string_view kSyllabicN = "ン";
constexpr std::string_view kLongMark = "ー";

std::optional<std::string_view> Find(const auto& table, std::string_view kana) {
    for (const Pair& pair : table)
        if (pair.first == kana) return pair.second;
    return std::nullopt;
}

bool IsVowel(char c) { return c == 'a' || c == 'i' || c == 'u' || c == 'e' || c == 'o'; }

// The syllable at the text's start and the bytes it takes; nullopt when it is no katakana.
std::optional<std::pair<std::string_view, std::size_t>> NextSyllable(std::string_view utf8) {
    // The pair has to be tried before the single kana: キャ would otherwise come out as "kiya"
    // instead of "kya".
    if (utf8.size() >= 2 * kKanaBytes)
        if (auto pair = Find(kDigraphs, utf8.substr(0, 2 * kKanaBytes))) return std::pair{*pair, 2 * kKanaBytes};
    if (utf8.size() < kKanaBytes) return std::nullopt;
    if (auto single = Find(kSyllables, utf8.substr(0, kKanaBytes))) return std::pair{*single, kKanaBytes};
    return std::nullopt;
}

// What the marks that depend on their neighbours left waiting: a doubled consonant, an n.
struct Pending {
    // At most one of the two flags is set, since each mark replaces the whole struct.
    bool doubled = false;
    bool n = false;
};

// Writes what the marks left waiting, then the syllable, which must not be empty because its first
// letter is read.
void AppendSyllable(std::string& out, std::string_view syllable, Pending& pending, bool standalone) {
    const char first = syllable.front();
    if (pending.n) out += IsVowel(first) || first == 'y' ? "n'" : "n";
    // ッ before "ka" adds a k (サッカ gives "sakka"), before "chi" a t (マッチ gives "matchi"), and
    // before a vowel nothing.
    if (pending.doubled && !IsVowel(first)) out += first == 'c' ? 't' : first;
    // Cleared even when nothing was written, so that a ッ before a vowel does not double a later
    // consonant.
    pending = Pending{};
    // A vowel that only lengthens the one before it is not written.
    const char last = out.empty() ? '\0' : out.back();
    // The last letter is read after a waiting n has gone out. オンオ therefore ends in an apostrophe
    // at this point and gives "on'o", while トウ finds the o and stays "to".
    const bool lengthens =
        standalone && ((syllable == "u" && (last == 'o' || last == 'u')) || (syllable == "o" && last == 'o'));
    if (!lengthens) out += syllable;
}

}  // namespace

// Example: in サッカー the syllable "sa" is written, ッ sets the flag, "ka" goes out as "kka", and ー
// adds nothing, giving "sakka".
std::optional<std::string> RomanisedKatakana(std::string_view cp932) {
    const std::optional<std::string> utf8 = Utf8FromCp932(cp932);
    if (!utf8) return std::nullopt;
    std::string_view rest = *utf8;
    std::string out;
    Pending pending;
    while (!rest.empty()) {
        const std::string_view kana = rest.substr(0, kKanaBytes);
        if (kana == kSmallTsu || kana == kSyllabicN || kana == kLongMark) {
            if (kana == kSyllabicN) {
                // A waiting n is written before the new mark takes its place, or it would be lost:
                // アンン gives "ann".
                if (pending.n) out += 'n';
                pending = Pending{false, true};
            } else if (kana == kSmallTsu) {
                if (pending.n) out += 'n';
                pending = Pending{true, false};
            }
            // The long mark lengthens the vowel before it, which stays as it is.
            rest.remove_prefix(kKanaBytes);
            // After ー the flags are still as they were, so an n waiting before it still meets the
            // next syllable.
            continue;
        }
        const auto syllable = NextSyllable(rest);
        if (!syllable) return std::nullopt;
        AppendSyllable(out, syllable->first, pending, syllable->second == kKanaBytes);
        rest.remove_prefix(syllable->second);
    }
    // An n at the very end has no syllable to write it out, while a ッ left waiting here is
    // dropped.
    if (pending.n) out += 'n';
    return out;
}

}  // namespace brn
