#pragma once
// The start sound: a wave file of the data folder played without waiting for it. A
// missing file, or a machine without audio, plays nothing and harms nothing.

#include <QObject>
#include <QString>

class QSoundEffect;

namespace brn {

class Sound : public QObject {
    Q_OBJECT

  public:
    explicit Sound(QObject* parent = nullptr) : QObject(parent) {}
    void Play(const QString& file);

  private:
    QSoundEffect* effect_ = nullptr;
};

}  // namespace brn
