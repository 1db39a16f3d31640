/*
 * Appends JSON to one string, placing the commas itself. Every key, value and opening bracket goes
 * through Separate, which decides from first_ and afterKey_. Pairing the brackets is left to the
 * caller.
 */
#include "platform/web/json_text.h"

#include <cstdio>

namespace brn {

// In {"a":1,"b":2} the key a is first and gets no comma, 1 follows a key and gets none, and b gets
// one.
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
    first_ = true;
    return *this;
}

JsonText& JsonText::Close(char bracket) {
    text_ += bracket;
    // The closed container is itself an element of the one around it, so one flag serves any
    // depth.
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

}  // namespace brn
