#pragma once
// The window remembers the player's view choices with QSettings in the user's
// configuration folder; the tests give it a scratch folder of their own, made before the
// application starts, so that they never read or write a real user's settings.

#include <QByteArray>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

namespace brn::testing {

inline void UseScratchConfigFolder() {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/brn_config_XXXXXX"));
    qputenv("XDG_CONFIG_HOME", QDir(folder.path()).absolutePath().toLocal8Bit());
}

// Forgets every remembered choice, as on the first start.
inline void ForgetViewSettings() {
    QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("brenlatto"),
                    QStringLiteral("brenlatto"));
    store.clear();
    store.sync();
}

}  // namespace brn::testing
