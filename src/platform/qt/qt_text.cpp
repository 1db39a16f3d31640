/*
 * Converts text between the game's code page 932 bytes and QString, with UTF-8 as the step between
 * in both directions.
 */
#include "platform/qt/qt_text.h"

#include <QList>
#include <optional>

#include "world/sjis.h"

namespace brn {

QString QStringFromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString QStringFromCp932(std::string_view cp932) {
    const std::optional<std::string> utf8 = Utf8FromCp932(cp932);
    // A failed conversion empties the whole string, not just the part that could not be read.
    return utf8 ? QStringFromUtf8(*utf8) : QString();
}

std::string Cp932FromQString(const QString& text) {
    std::string cp932;
    // Each code point is converted alone, so one that fails drops out without losing the rest.
    // toUcs4 joins surrogate pairs first, so a character outside the basic plane is tried whole.
    for (const uint codePoint : text.toUcs4()) {
        const char32_t character = static_cast<char32_t>(codePoint);
        const QByteArray utf8 = QString::fromUcs4(&character, 1).toUtf8();
        if (const std::optional<std::string> bytes = Cp932FromUtf8(std::string_view(utf8.constData(), utf8.size())))
            cp932 += *bytes;
    }
    return cp932;
}

}  // namespace brn
