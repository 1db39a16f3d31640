#include "platform/qt/view_settings.h"

#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/window.h"

namespace brn {
namespace {

// brenlatto/brenlatto.ini in the user's configuration folder.
const QString kOrganization = QStringLiteral("brenlatto");
const QString kApplication = QStringLiteral("brenlatto");

QString KeyOf(const SettingSpec& setting) {
    return QString::fromUtf8(setting.key.data(), static_cast<qsizetype>(setting.key.size()));
}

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

IniSettingsStore::IniSettingsStore() {
    if (SettingsFileUsable())
        file_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, kOrganization, kApplication);
}

std::optional<std::string> IniSettingsStore::Read(const SettingSpec& setting) const {
    if (!file_ || file_->status() != QSettings::NoError || !file_->contains(KeyOf(setting))) return std::nullopt;
    return file_->value(KeyOf(setting)).toString().toStdString();
}

void IniSettingsStore::Write(const SettingSpec& setting, std::string_view text) {
    if (!file_) return;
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
    // Whole divisions by the picture's 374 x 356: an area of 1920 x 1080 gives 5 and 3, hence 3.
    // An area smaller than the picture gives 0, raised to 1, and 3840 x 2160 gives 6, cut to
    // kMaxZoom.
    const int zoom = std::min(area.width() / kClientWidth, area.height() / kClientHeight);
    return std::clamp(zoom, 1, kMaxZoom);
}

}  // namespace brn
