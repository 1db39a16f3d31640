#include "platform/qt/view_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "shell/window.h"

namespace brn {
namespace {

const QString kZoomKey = QStringLiteral("view/zoom");
const QString kFullScreenKey = QStringLiteral("view/fullScreen");
const QString kSpeedKey = QStringLiteral("view/raceSpeed");
const QString kLanguageKey = QStringLiteral("view/language");
const QString kRidingRuleKey = QStringLiteral("game/ridingRule");

// brenlatto/brenlatto.ini in the user's configuration folder.
const QString kOrganization = QStringLiteral("brenlatto");
const QString kApplication = QStringLiteral("brenlatto");

// QSettings reads its file as it opens it: a FIFO there would keep the window from ever
// appearing, and a device could as well. Such a file leaves the choices at the first
// start's and is never opened. (A folder there fails to open at once, as a file that
// cannot be written does.)
bool SettingsFileUsable() {
#ifdef Q_OS_WIN
    return true;  // no FIFOs among a Windows folder's files
#else
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
                         kOrganization + QLatin1Char('/') + kApplication + QStringLiteral(".ini");
    std::error_code error;
    const auto type = std::filesystem::status(file.toStdString(), error).type();
    using std::filesystem::file_type;
    if (type != file_type::fifo && type != file_type::character && type != file_type::block &&
        type != file_type::socket)
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        std::fprintf(stderr, "brenlatto: %s is not a settings file; the view settings are not kept\n",
                     QDir::toNativeSeparators(file).toLocal8Bit().constData());
    }
    return false;
#endif
}

}  // namespace

// A file that does not read as settings is left aside whole: the choices are the first
// start's.
ViewSettings LoadViewSettings() {
    if (!SettingsFileUsable()) return {};
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
    ViewSettings settings;
    if (store.status() != QSettings::NoError) return settings;
    bool ok = false;
    const int zoom = store.value(kZoomKey).toInt(&ok);
    if (ok && zoom >= 1 && zoom <= kMaxZoom) settings.zoom = zoom;
    // Only the word the game writes turns full screen on: any other text a damaged file
    // holds would read as true.
    settings.fullScreen = store.value(kFullScreenKey).toString() == QLatin1String("true");
    const int speed = store.value(kSpeedKey, 1).toInt(&ok);
    settings.speed = ok && IsRaceSpeed(speed) ? speed : 1;
    settings.language = LanguageFromCode(store.value(kLanguageKey).toString());
    return settings;
}

void SaveViewSettings(const ViewSettings& settings) {
    if (!SettingsFileUsable()) return;
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
    if (settings.zoom) store.setValue(kZoomKey, *settings.zoom);
    store.setValue(kFullScreenKey, settings.fullScreen);
    store.setValue(kSpeedKey, settings.speed);
    if (settings.language) store.setValue(kLanguageKey, LanguageCode(*settings.language));
    store.sync();
    // The game goes on without them; the player hears of it once a run.
    static bool told = false;
    if (store.status() == QSettings::NoError || told) return;
    told = true;
    const QByteArray file = QDir::toNativeSeparators(store.fileName()).toLocal8Bit();
    std::fprintf(stderr, "brenlatto: the view settings cannot be written to %s\n", file.constData());
}

RidingRule LoadRidingRule() {
    if (!SettingsFileUsable()) return RidingRule::Original;
    const QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
    const QByteArray name = store.value(kRidingRuleKey).toString().toUtf8();
    return RidingRuleFromName(std::string_view(name.constData(), static_cast<std::size_t>(name.size())))
        .value_or(RidingRule::Original);
}

void SaveRidingRule(RidingRule rule) {
    if (!SettingsFileUsable()) return;
    QSettings store(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
    store.setValue(kRidingRuleKey, QString::fromUtf8(RidingRuleName(rule)));
    store.sync();
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QStringLiteral("ja")) return Language::Japanese;
    if (code == QStringLiteral("en")) return Language::English;
    return std::nullopt;
}

Language FirstStartLanguage(const QLocale& system) {
    return system.language() == QLocale::Japanese ? Language::Japanese : Language::English;
}

Language StartLanguage(std::optional<Language> given, std::optional<Language> remembered) {
    if (given) return *given;
    return remembered.value_or(FirstStartLanguage(QLocale::system()));
}

int LargestPictureZoom(QSize area) {
    const int zoom = std::min(area.width() / kClientWidth, area.height() / kClientHeight);
    return std::clamp(zoom, 1, kMaxZoom);
}

}  // namespace brn
