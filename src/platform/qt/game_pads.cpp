/*
 * Reads gamepads through SDL on a Qt timer and hands each press on as a named signal. Poll empties
 * SDL's event queue and passes plugging, unplugging and stick movement to Open, Close and
 * StickMoved, which share the two maps keyed by SDL's instance id. Built without SDL, the class
 * keeps its interface but does nothing.
 */
#include "platform/qt/game_pads.h"

#if defined(BRN_HAVE_SDL2)
#include <SDL.h>
#endif

namespace brn {

#if defined(BRN_HAVE_SDL2)
namespace {

// About 62 readings a second; what happens in between waits in SDL's queue.
constexpr int kPollMilliseconds = 16;
// The stick counts as pushed past half its travel and as back once within a quarter.
constexpr int kStickPushed = 16384;
// The gap between the two limits keeps a stick trembling around one of them from pressing again
// and again.
constexpr int kStickBack = 8192;

// Buttons without a name here give null, and Poll passes over them.
const char* ButtonCode(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "PadA";
        case SDL_CONTROLLER_BUTTON_B:
            return "PadB";
        case SDL_CONTROLLER_BUTTON_X:
            return "PadX";
        case SDL_CONTROLLER_BUTTON_Y:
            return "PadY";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "PadBack";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "PadGuide";
        case SDL_CONTROLLER_BUTTON_START:
            return "PadStart";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "PadLeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "PadRightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "PadLeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "PadRightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "PadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "PadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "PadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "PadRight";
        default:
            return nullptr;
    }
}

}  // namespace

GamePads::GamePads(QObject* parent) : QObject(parent) {
    // The window has the focus, not SDL: read the pads whichever window is in front, and
    // leave the video alone.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL would otherwise catch the interrupt and terminate signals and turn them into quit
    // events, which Poll drops. Both hints have to be set before SDL starts.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // If this fails the timer never starts, and the destructor leaves SDL alone.
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) return;
    // The pads already plugged in come as additions at the first reading.
    connect(&timer_, &QTimer::timeout, this, &GamePads::Poll);
    timer_.start(kPollMilliseconds);
}

// The pads are closed while SDL's controller part still runs; the last call then balances the
// constructor's start.
GamePads::~GamePads() {
    if (!available_) return;
    for (const auto& [instance, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// With a direct connection the receivers of pressed run inside this loop, before the next event is
// read.
void GamePads::Poll() {
    if (!available_) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                // For an added pad SDL gives a device index, good only for opening it; the removal
                // and stick events carry the instance id.
                Open(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                Close(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                if (const char* code = ButtonCode(event.cbutton.button)) emit pressed(QString::fromLatin1(code));
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) StickMoved(event.caxis.which, event.caxis.value);
                break;
            default:
                break;
        }
    }
}

void GamePads::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) return;
    // The instance id stays with the pad while device indices shift as others come and go.
    const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(instance)) {
        SDL_GameControllerClose(pad);  // opened twice: SDL counts the openings
        return;
    }
    pads_[instance] = pad;
}

void GamePads::Close(int instance) {
    const auto found = pads_.find(instance);
    // A pad that could not be opened was never recorded, so its removal ends here.
    if (found == pads_.end()) return;
    SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second));
    pads_.erase(found);
    // Drops the stick's state along with the pad.
    stickY_.erase(instance);
}

// The stick pushed up or down presses the d-pad's up or down once; it presses again only
// after it came back.
void GamePads::StickMoved(int instance, int value) {
    // A pad's first movement creates its entry as 0, the centre. Values of 17000, 10000, 8000 and
    // 17000 press PadDown, hold, let go and press again, since SDL counts downwards as positive.
    int& held = stickY_[instance];
    if (held == 0 && (value <= -kStickPushed || value >= kStickPushed)) {
        held = value < 0 ? -1 : 1;
        emit pressed(QString::fromLatin1(held < 0 ? "PadUp" : "PadDown"));
    } else if (held != 0 && value > -kStickBack && value < kStickBack) {
        held = 0;
    }
}

#else

// Without SDL available_ stays false, the pad count stays 0 and the timer is never started, so
// callers need no build switch of their own.
GamePads::GamePads(QObject* parent) : QObject(parent) {}
GamePads::~GamePads() = default;
void GamePads::Poll() {}
void GamePads::Open(int) {}
void GamePads::Close(int) {}
void GamePads::StickMoved(int, int) {}

#endif

}  // namespace brn
