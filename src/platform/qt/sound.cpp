#include "platform/qt/sound.h"

#include <QFileInfo>
#include <QUrl>

#ifdef BRN_HAVE_SOUND
#include <QSoundEffect>
#endif

namespace brn {

void Sound::Play(const QString& file) {
#ifdef BRN_HAVE_SOUND
    if (!QFileInfo::exists(file)) return;
    // The effect is made at the first sound, so that a game that never starts a race
    // never opens the audio device.
    if (!effect_) effect_ = new QSoundEffect(this);
    const QUrl source = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
    if (effect_->source() != source) effect_->setSource(source);
    effect_->play();
#else
    (void)file;
    (void)effect_;
#endif
}

}  // namespace brn
