#include "platform/qt/qt_text.h"

#include <QAction>
#include <QList>
#include <QVariant>

#include "world/sjis.h"
#include "world/translation.h"

namespace brn {
namespace {

Language interfaceLanguage = Language::Japanese;
const char* const kJapaneseTextProperty = "brnJapaneseText";

}  // namespace

void SetInterfaceLanguage(Language language) { interfaceLanguage = language; }

Language InterfaceLanguage() { return interfaceLanguage; }

QString UiText(std::string_view japaneseUtf8) { return QStringFromUtf8(Translated(interfaceLanguage, japaneseUtf8)); }

void SetUiText(QAction* action, std::string_view japaneseUtf8) {
    action->setProperty(kJapaneseTextProperty, QStringFromUtf8(japaneseUtf8));
    action->setText(UiText(japaneseUtf8));
}

void RenameActions(QObject& root) {
    for (QAction* action : root.findChildren<QAction*>()) {
        const QVariant japanese = action->property(kJapaneseTextProperty);
        if (!japanese.isValid()) continue;
        const QByteArray utf8 = japanese.toString().toUtf8();
        action->setText(UiText(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
    }
}

QString QStringFromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString QStringFromCp932(std::string_view cp932) { return QStringFromUtf8(ShownUtf8(cp932)); }

std::string Cp932FromQString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Cp932FromTyped(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace brn
