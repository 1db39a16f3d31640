#include "platform/qt/qt_text.h"

#include <optional>

#include "world/sjis.h"

namespace brn {
QString QStringFromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString QStringFromCp932(std::string_view cp932) {
    const std::optional<std::string> utf8 = Utf8FromCp932(cp932);
    return utf8 ? QStringFromUtf8(*utf8) : QString();
}

std::string Cp932FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp932FromTyped(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace brn
