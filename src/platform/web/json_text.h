#pragma once
// A little JSON for what the module hands the page: objects, arrays, numbers, booleans
// and UTF-8 strings, written in order.

#include <cstdint>
#include <string>
#include <string_view>

namespace brn {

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

}  // namespace brn
