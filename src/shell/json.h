#pragma once
// A little JSON, standard library only: the view model as the page reads it (menus,
// dialogs, settings) and the raw answers a front-end hands back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace brn {

// Written in order: objects, arrays, numbers, booleans and UTF-8 strings.
class JsonText {
  public:
    JsonText& BeginObject() { return Open('{'); }
    JsonText& EndObject() { return Close('}'); }
    JsonText& BeginArray() { return Open('['); }
    JsonText& EndArray() { return Close(']'); }
    // The name of the next member of an object.
    JsonText& Key(std::string_view name);
    JsonText& String(std::string_view utf8);
    JsonText& Number(int64_t value);
    JsonText& Bool(bool value);
    JsonText& Null();

    const std::string& text() const { return text_; }

  private:
    JsonText& Open(char bracket);
    JsonText& Close(char bracket);
    void Separate();
    void Quote(std::string_view utf8);

    std::string text_;
    bool first_ = true;
    bool afterKey_ = false;
};

// A value read back. A member or element that is not there reads as null, so a reader
// asks for what it wants and takes a missing or mistyped value as missing.
class JsonValue {
  public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue() = default;

    // The whole text as one value; nothing when it is not JSON (trailing text included).
    static std::optional<JsonValue> Parse(std::string_view text);

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    std::optional<bool> AsBool() const;
    // Only a whole number within int32_t.
    std::optional<int32_t> AsInt32() const;
    std::optional<std::string> AsString() const;
    const Array* AsArray() const { return std::get_if<Array>(&value_); }
    const Object* AsObject() const { return std::get_if<Object>(&value_); }
    // An object's member; null for anything else.
    const JsonValue& operator[](std::string_view key) const;

  private:
    friend class JsonReader;
    std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

}  // namespace brn
