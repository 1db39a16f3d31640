#include "platform/qt/view_settings.h"

#include <QDir>
#include <algorithm>
#include <cstdio>

#include "shell/window.h"

namespace brn {
namespace {

// brenlatto/brenlatto.ini in the user's configuration folder.
const QString kOrganization = QStringLiteral("brenlatto");
const QString kApplication = QStringLiteral("brenlatto");

QString KeyOf(const SettingSpec& setting) {
    return QString::fromUtf8(setting.key.data(), static_cast<qsizetype>(setting.key.size()));
}

}  // namespace

IniSettingsStore::IniSettingsStore() : file_(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication) {}

std::optional<std::string> IniSettingsStore::Read(const SettingSpec& setting) const {
    if (file_.status() != QSettings::NoError || !file_.contains(KeyOf(setting))) return std::nullopt;
    return file_.value(KeyOf(setting)).toString().toStdString();
}

void IniSettingsStore::Write(const SettingSpec& setting, std::string_view text) {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
    store.setValue(KeyOf(setting), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    store.sync();
    // The game goes on without them; the player hears of it once a run.
    static bool told = false;
    if (store.status() == QSettings::NoError || told) return;
    told = true;
    const QByteArray file = QDir::toNativeSeparators(store.fileName()).toLocal8Bit();
    std::fprintf(stderr, "brenlatto: the view settings cannot be written to %s\n", file.constData());
}

RememberedSettings LoadViewSettings() { return ReadRememberedSettings(IniSettingsStore()); }

std::string SystemLanguageName(const QLocale& system) { return system.name().toStdString(); }

std::optional<Language> LanguageFromCode(const QString& code) { return LanguageFromCode(code.toStdString()); }

int LargestPictureZoom(QSize area) {
    const int zoom = std::min(area.width() / kClientWidth, area.height() / kClientHeight);
    return std::clamp(zoom, 1, kMaxZoom);
}

}  // namespace brn
