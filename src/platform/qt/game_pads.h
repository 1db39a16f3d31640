#pragma once
// Gamepads beside the keyboard, through SDL's game controller API and its own mapping
// database (SDL_GAMECONTROLLERCONFIG adds the player's). Every pad plugged in, before
// the start or during play, is read; one pulled out is let go. A button press is handed
// on by its place's name ("PadA", "PadUp", the shell's names), the left stick's up and
// down as the d-pad's. Without SDL at build time there are no pads.

#include <QObject>
#include <QTimer>
#include <map>
#include <string_view>

namespace brn {

class GamePads : public QObject {
    Q_OBJECT

  public:
    explicit GamePads(QObject* parent = nullptr);
    ~GamePads() override;

    // Whether SDL's game controllers could be started.
    bool available() const { return available_; }
    // The pads open now.
    int count() const { return static_cast<int>(pads_.size()); }
    // Reads what the pads did since the last reading (the timer does so 60 times a second).
    void Poll();

  signals:
    void pressed(QString code);

  private:
    void Open(int deviceIndex);
    void Close(int instance);
    void StickMoved(int instance, int value);

    bool available_ = false;
    QTimer timer_;
    std::map<int, void*> pads_;  // SDL_GameController* by joystick instance id
    std::map<int, int> stickY_;  // -1 up, 0 centre, 1 down, by instance
};

}  // namespace brn
