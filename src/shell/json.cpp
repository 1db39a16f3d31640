/*
 * Writes JSON text piece by piece and reads JSON text back into a tree of values. On the writing
 * side the calls append to one string, and two shared flags decide where commas go, so the order
 * of calls is the shape of the document: nothing checks that brackets match or that a member has a
 * key. On the reading side one position moves forward as the parsing methods call each other, and
 * a failure at any depth gives up the whole text. The accessors at the end give nothing, or null,
 * when the value holds another type.
 */
#include "shell/json.h"

#include <climits>
#include <cmath>
#include <cstdio>

namespace brn {

// Runs before a key, a value or an opening bracket. For {"a":1,"b":2} the first key finds first_
// set and adds no comma, the 1 finds afterKey_ set and only clears it, and the second key finds
// both clear and adds the comma.
void JsonText::Separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) text_ += ',';
    first_ = false;
}

void JsonText::Quote(std::string_view utf8) {
    text_ += '"';
    for (const char c : utf8) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass the test for control characters below; as unsigned they are 0x80 or more and are
        // copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text_ += '\\';
            text_ += c;
        } else if (c == '\n') {
            text_ += "\\n";
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            text_ += escaped;
        } else {
            text_ += c;
        }
    }
    text_ += '"';
}

JsonText& JsonText::Open(char bracket) {
    Separate();
    text_ += bracket;
    // Set after Separate, which clears it: the comma before this bracket belongs to the outer
    // level, and the new level starts with none.
    first_ = true;
    return *this;
}

JsonText& JsonText::Close(char bracket) {
    text_ += bracket;
    // The closed container is itself an element of the outer level. Without this an empty one
    // would leave first_ set, and [[],1] would come out as [[]1].
    first_ = false;
    return *this;
}

JsonText& JsonText::Key(std::string_view name) {
    Separate();
    Quote(name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::String(std::string_view utf8) {
    Separate();
    Quote(utf8);
    return *this;
}

JsonText& JsonText::Number(int64_t value) {
    Separate();
    text_ += std::to_string(value);
    return *this;
}

JsonText& JsonText::Bool(bool value) {
    Separate();
    text_ += value ? "true" : "false";
    return *this;
}

JsonText& JsonText::Null() {
    Separate();
    text_ += "null";
    return *this;
}

// ---- Reading ---------------------------------------------------------------------------

class JsonReader {
  public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Space after the value is allowed, but anything else left over makes the whole text fail, so
    // "1 2" gives nothing rather than 1.
    std::optional<JsonValue> Whole() {
        std::optional<JsonValue> value = Value(0);
        SkipSpace();
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

  private:
    // Deeper than any answer a front-end gives: a hostile text cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;

    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Take(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Does not skip space, unlike Take. Nor does it look at what follows the word: "truex" passes
    // here and fails in the caller, which finds neither a comma, a closing bracket nor the end.
    bool TakeWord(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    std::optional<JsonValue> Value(int depth) {
        // The outermost value has depth 0 and each container adds one, so a value inside 64
        // containers is still read and one inside 65 is refused.
        if (depth > kMaxDepth) return std::nullopt;
        SkipSpace();
        if (at_ >= text_.size()) return std::nullopt;
        JsonValue value;
        const char c = text_[at_];
        if (c == '{') return ObjectValue(depth);
        if (c == '[') return ArrayValue(depth);
        if (c == '"') {
            std::optional<std::string> text = StringText();
            if (!text) return std::nullopt;
            value.value_ = std::move(*text);
        } else if (TakeWord("true")) {
            value.value_ = true;
        } else if (TakeWord("false")) {
            value.value_ = false;
        } else if (TakeWord("null")) {
        } else {
            // Whatever began none of the other kinds must be a number; a stray character fails
            // there for want of a digit. A null needs no assignment, as a new JsonValue already
            // holds monostate.
            std::optional<double> number = NumberValue();
            if (!number) return std::nullopt;
            value.value_ = *number;
        }
        return value;
    }

    // Called with at_ on the opening brace. Members keep the order of the text and a repeated key
    // is kept twice; operator[] then finds the first.
    std::optional<JsonValue> ObjectValue(int depth) {
        ++at_;
        JsonValue::Object members;
        if (!Take('}')) {
            do {
                SkipSpace();
                // A comma commits the loop to another member, so {"a":1,} fails here, where the
                // brace is not a quote.
                std::optional<std::string> key = StringText();
                if (!key || !Take(':')) return std::nullopt;
                std::optional<JsonValue> member = Value(depth + 1);
                if (!member) return std::nullopt;
                members.emplace_back(std::move(*key), std::move(*member));
            } while (Take(','));
            if (!Take('}')) return std::nullopt;
        }
        JsonValue value;
        value.value_ = std::move(members);
        return value;
    }

    std::optional<JsonValue> ArrayValue(int depth) {
        ++at_;
        JsonValue::Array elements;
        if (!Take(']')) {
            do {
                std::optional<JsonValue> element = Value(depth + 1);
                if (!element) return std::nullopt;
                elements.push_back(std::move(*element));
            } while (Take(','));
            if (!Take(']')) return std::nullopt;
        }
        JsonValue value;
        value.value_ = std::move(elements);
        return value;
    }

    // Worked out by hand rather than by strtod, whose decimal point is the locale's.
    std::optional<double> NumberValue() {
        const bool negative = at_ < text_.size() && text_[at_] == '-';
        if (negative) ++at_;
        double number = 0;
        // Adds to the value so far and reports whether there was at least one digit, which is how
        // "-", "1." and "1e" are refused.
        const auto digits = [this](double& into, int& count) {
            const std::size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
                into = into * 10 + (text_[at_++] - '0');
                ++count;
            }
            return at_ > from;
        };
        int count = 0;
        if (!digits(number, count)) return std::nullopt;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            double fraction = 0;
            int places = 0;
            if (!digits(fraction, places)) return std::nullopt;
            // For -12.5e1 the fraction is 5 with one place, so 12 becomes 12.5; the exponent makes
            // it 125 and the sign is put on last.
            number += fraction / std::pow(10.0, places);
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            const bool down = at_ < text_.size() && text_[at_] == '-';
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            double exponent = 0;
            if (!digits(exponent, count)) return std::nullopt;
            number *= std::pow(10.0, down ? -exponent : exponent);
        }
        return negative ? -number : number;
    }

    // Four hex digits, the first one highest: 20ac gives 0x20AC. On failure at_ stays where it
    // stopped, which does no harm because the whole parse ends.
    std::optional<uint32_t> Hex4() {
        if (at_ + 4 > text_.size()) return std::nullopt;
        uint32_t code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9') {
                code |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                code |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                code |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        return code;
    }

    // The first byte tells the length and each later one carries six bits: 0x20AC becomes E2 82
    // AC.
    static void AppendUtf8(std::string& out, uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // \uXXXX, a surrogate pair as one character; a lone surrogate is no text.
    bool Escaped(std::string& out) {
        std::optional<uint32_t> code = Hex4();
        if (!code) return false;
        if (*code >= 0xDC00 && *code <= 0xDFFF) return false;
        if (*code >= 0xD800 && *code <= 0xDBFF) {
            // The low half must follow at once as its own escape. D83D and DE00 give 0x10000 +
            // (0x3D << 10) + 0x200 = 0x1F600.
            if (!TakeWord("\\u")) return false;
            const std::optional<uint32_t> low = Hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF) return false;
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(out, *code);
        return true;
    }

    std::optional<std::string> StringText() {
        if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
        ++at_;
        std::string out;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return out;
            // A raw control character is refused, so a line break inside a string has to come as
            // an escape, which is how Quote writes it.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return std::nullopt;
            const char e = text_[at_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u':
                    if (!Escaped(out)) return std::nullopt;
                    break;
                default:
                    return std::nullopt;
            }
        }
        // The text ended before the closing quote.
        return std::nullopt;
    }

    // A view, not a copy: the text must outlive the reader. The values built from it own their
    // strings.
    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<JsonValue> JsonValue::Parse(std::string_view text) { return JsonReader(text).Whole(); }

std::optional<bool> JsonValue::AsBool() const {
    if (const bool* value = std::get_if<bool>(&value_)) return *value;
    return std::nullopt;
}

std::optional<int32_t> JsonValue::AsInt32() const {
    const double* value = std::get_if<double>(&value_);
    // The range is tested before the cast, which is undefined for a double that does not fit. 1e3
    // passes as 1000, while 1.5 and 3e9 give nothing; NaN fails the first comparison, since it
    // never equals itself.
    if (!value || *value != std::floor(*value) || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::optional<std::string> JsonValue::AsString() const {
    if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
    return std::nullopt;
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    // One lasting null, so the returned reference stays valid after a miss and lookups can be
    // chained: value["a"]["b"] is null when "a" is missing.
    static const JsonValue kNull;
    if (const Object* members = AsObject()) {
        for (const auto& [name, member] : *members) {
            if (name == key) return member;
        }
    }
    return kNull;
}

}  // namespace brn
