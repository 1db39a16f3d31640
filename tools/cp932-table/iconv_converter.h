#pragma once
// glibc's iconv for whole strings: the source of the code page 932 table and the reference
// the world tests check the table against.

#include <iconv.h>

#include <cstddef>
#include <optional>
#include <string>

namespace brn::cp932 {

class IconvConverter {
  public:
    IconvConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~IconvConverter() {
        if (ok()) iconv_close(cd_);
    }
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nullopt when iconv refuses it (bad or incomplete).
    std::optional<std::string> Convert(const std::string& input) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string output(input.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(cd_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
            return std::nullopt;
        if (iconv(cd_, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
        output.resize(output.size() - outLeft);
        return output;
    }

  private:
    iconv_t cd_;
};

}  // namespace brn::cp932
