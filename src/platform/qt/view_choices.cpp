/*
 * Carries out the zoom, full screen and race speed for the window and holds them in choices_.
 * ShowAsChosen sets them at the start and Command on a menu choice; both go through the same
 * setters, which apply the change and emit changed, and only Command writes to the settings store.
 * The language is passed on by signal and not held here. The interface's font follows the zoom,
 * and interfaceZoom_ tells the size reckoning which zoom the menu bar is measured at.
 */
#include "platform/qt/view_choices.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/qt/command_line.h"
#include "platform/qt/game_view.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/zoomed_style.h"
#include "shell/window.h"

namespace brn {
namespace {

// Unifont at 16 device pixels a zoom step.
QFont InterfaceFont(int zoom, qreal devicePixelRatio) {
    // Zoom 2 at a device pixel ratio of 1.5 gives 32 / 1.5, rounded to 21 logical pixels.
    return GameFont(std::max(1, static_cast<int>(std::lround(16.0 * zoom / devicePixelRatio))));
}

}  // namespace

ViewChoices::ViewChoices(QMainWindow& window, GameView& view) : QObject(&window), window_(window), view_(view) {}

FrontEndState ViewChoices::frontEnd() const {
    FrontEndState state;
    state.largestZoom = LargestZoomThatFits();
    state.fullScreen = true;
    state.keyBindings = true;
    state.dialogOpen = QApplication::activeModalWidget() != nullptr;
    return state;
}

void ViewChoices::Command(int32_t command) {
    if (const std::optional<Language> language = LanguageOfCommand(command)) {
        IniSettingsStore store;
        // A language command changes none of choices_, so the same state serves as before and
        // after.
        RememberViewCommand(store, command, choices_, choices_);
        emit languageChosen(*language);
        return;
    }
    const std::optional<ViewState> after = ViewAfterCommand(choices_, frontEnd(), command);
    if (!after) return;
    // A copy, because the setters below change choices_ and the store needs the state from before
    // them.
    const ViewState before = choices_;
    if (after->fullScreen != before.fullScreen) SetFullScreen(after->fullScreen);
    // The test is on the command, not on a difference, so choosing the present zoom again still
    // fits the window to it.
    if (command >= CommandZoom1 && command <= CommandZoom4) SetZoom(after->zoom);
    if (after->raceSpeed != before.raceSpeed) SetRaceSpeed(after->raceSpeed);
    IniSettingsStore store;
    RememberViewCommand(store, command, before, *after);
}

// The bar's present height is scaled from interfaceZoom_ to the asked zoom, rounded up: 25 at zoom
// 2 becomes 38 at zoom 3. The picture's size is rounded up too, 374 * 2 / 1.5 to 499, and the 1e-9
// keeps a floating-point excess over a whole number from adding a pixel.
QSize ViewChoices::WindowSizeAt(int zoom) const {
    const qreal scale = window_.devicePixelRatioF();
    // The menu bar's font grows with the zoom, and the bar with it.
    const int menuHeight = (window_.menuBar()->sizeHint().height() * zoom + interfaceZoom_ - 1) / interfaceZoom_;
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const int width = static_cast<int>(std::ceil(kClientWidth * zoom / scale - 1e-9));
    const int height = static_cast<int>(std::ceil(kClientHeight * zoom / scale - 1e-9)) + menuHeight;
    return QSize(width, height) + frame;
}

int ViewChoices::LargestZoomThatFits(double heightShare) const {
    const QScreen* on = window_.screen();
    if (!on) return 1;
    QSize room = on->availableGeometry().size();
    room.setHeight(static_cast<int>(room.height() * heightShare));
    return LargestFittingZoom(room, [this](int zoom) { return WindowSizeAt(zoom); });
}

// The menu bar, the dialogs and the message boxes take the application's font and
// style: in a window at the window's zoom, in full screen at the largest the screen holds
// with the menu bar, as the picture is.
void ViewChoices::ApplyInterfaceZoom() {
    const int zoom = choices_.fullScreen ? FullScreenZoom() : choices_.zoom;
    ZoomedStyle::Apply();
    QApplication::setFont(InterfaceFont(zoom, window_.devicePixelRatioF()));
    // Must name the zoom of the font just set, since WindowSizeAt divides the menu bar's height by
    // it.
    interfaceZoom_ = zoom;
}

// The menu bar at a zoom: its face's height and the style's margins around it, which do
// not grow (at a display scale the face's rounding makes a plain multiple too large).
int ViewChoices::FullScreenZoom() const {
    const QScreen* on = window_.screen();
    if (!on) return choices_.zoom;
    const qreal scale = window_.devicePixelRatioF();
    const QMenuBar* bar = window_.menuBar();
    // A bar 22 high around a face of 16 has margins of 6, so a face of 48 needs a bar of 54.
    const int barMargins = bar->sizeHint().height() - QFontMetrics(bar->font()).height();
    return LargestFittingZoom(on->geometry().size(), [&](int zoom) {
        const int menuHeight = barMargins + QFontMetrics(InterfaceFont(zoom, scale)).height();
        return QSize(static_cast<int>(std::ceil(kClientWidth * zoom / scale - 1e-9)),
                     static_cast<int>(std::ceil(kClientHeight * zoom / scale - 1e-9)) + menuHeight);
    });
}

void ViewChoices::SetZoom(int zoom) {
    choices_.zoom = std::clamp(zoom, 1, kMaxZoom);
    // The font comes before the resizing below, because the menu bar's height depends on it. In
    // full screen the window keeps its size and the zoom waits for the return to a window.
    ApplyInterfaceZoom();
    view_.SetZoom(choices_.zoom);
    if (!choices_.fullScreen) {
        window_.layout()->activate();
        window_.adjustSize();
    }
    emit changed();
}

void ViewChoices::SetFullScreen(bool on) {
    // Set first, as ApplyInterfaceZoom reads it to pick the zoom.
    choices_.fullScreen = on;
    ApplyInterfaceZoom();
    if (on) {
        // A fixed-size layout would hold the window at its own size, so the constraint and the
        // limits it left on the window are lifted before full screen is asked for.
        window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        view_.SetFill(true);
        window_.showFullScreen();
    } else {
        view_.SetFill(false);
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
        window_.showNormal();
        window_.layout()->activate();
        window_.adjustSize();
    }
    emit changed();
}

void ViewChoices::SetRaceSpeed(int speed) {
    // A speed out of bounds becomes the first of kRaceSpeeds.
    choices_.raceSpeed = SettingWithinBounds(SpecOf(SettingId::RaceSpeed), speed).value_or(kRaceSpeeds.front());
    emit raceSpeedChanged(choices_.raceSpeed);
    emit changed();
}

void ViewChoices::ShowAsChosen(const CommandLine& options) {
    const RememberedSettings remembered = LoadViewSettings();
    const StartZoom start =
        StartZoomFor(options.zoom, remembered.zoom, LargestZoomThatFits(kFirstStartHeightShare), LargestZoomThatFits());
    if (start.givenTooLarge) {
        std::fprintf(stderr, "brenlatto: zoom %d does not fit on this screen; zoom %d is used instead\n", *options.zoom,
                     start.zoom);
    }
    SetZoom(start.zoom);
    SetRaceSpeed(options.speed.value_or(remembered.raceSpeed));
    // Whoever needs the starting language must be connected before this call.
    emit languageChosen(StartLanguage(options.language, remembered.language, SystemLanguageName()));
    // Either source turns full screen on; the command line cannot turn off a remembered one.
    if (options.fullScreen || remembered.fullScreen) {
        SetFullScreen(true);
    } else {
        window_.show();
    }
    // On a screen of another display scale the same zoom needs another logical size.
    if (QWindow* shown = window_.windowHandle()) {
        // The native window exists only once the window is shown, so this connection comes last.
        connect(shown, &QWindow::screenChanged, this, [this] { SetZoom(choices_.zoom); });
    }
}

}  // namespace brn
