#pragma once
// The window remembers the player's view choices with QSettings in the user's
// configuration folder; the tests give it a scratch folder of their own, made before the
// application starts, so that they never read or write a real user's settings.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace brn::testing {

inline void UseScratchConfigFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/brn_config_XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).absolutePath().toLocal8Bit());
}

// The file the choices are remembered in.
inline QString ViewSettingsFile() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brenlatto"),
                     QStringLiteral("brenlatto"))
        .fileName();
}

// Writes the file as something else than the game would. Each file is a second newer than
// the one before, so that QSettings reads it again; false when it cannot be written.
inline bool WriteViewSettingsFile(const QByteArray& bytes) {
    static QDateTime written = QDateTime::currentDateTime();
    QDir().mkpath(QFileInfo(ViewSettingsFile()).path());
    QFile file(ViewSettingsFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) return false;
    written = written.addSecs(1);
    return file.setFileTime(written, QFileDevice::FileModificationTime);
}

// Forgets every remembered choice, as on the first start.
inline void ForgetViewSettings() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brenlatto"),
                    QStringLiteral("brenlatto"));
    store.clear();
    store.sync();
}

}  // namespace brn::testing
