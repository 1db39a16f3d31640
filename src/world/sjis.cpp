#include "world/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace brn {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string output;
    output.resize(input.size() * 4 + 16);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
    bool ok = result != static_cast<std::size_t>(-1) && inLeft == 0;
    if (ok) ok = iconv(cd, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace

std::optional<std::string> Cp932FromUtf8(std::string_view utf8) { return Convert("CP932", "UTF-8", utf8); }

std::optional<std::string> Utf8FromCp932(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932); }

std::string Sjis(std::string_view utf8) {
    auto converted = Cp932FromUtf8(utf8);
    if (!converted) throw std::invalid_argument("text has no code page 932 form");
    return *converted;
}

std::string_view SjisPrefix(std::string_view cp932, std::size_t maxBytes) {
    std::size_t i = 0;
    while (i < cp932.size()) {
        std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        if (i + width > maxBytes || i + width > cp932.size()) break;
        i += width;
    }
    return cp932.substr(0, i);
}

}  // namespace brn
