/*
 * Passes text between QString and code page 932 by way of UTF-8; ShownUtf8 and Cp932FromTyped do
 * the code page's part.
 */
#include "platform/qt/qt_text.h"

#include "world/sjis.h"

namespace brn {

QString QStringFromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString QStringFromCp932(std::string_view cp932) { return QStringFromUtf8(ShownUtf8(cp932)); }

std::string Cp932FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp932FromTyped(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace brn
