#pragma once
// Driving a real program under Xvfb with xdotool: finding its windows by name, real key
// presses and mouse clicks, and screenshots of its drawing area.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "shell/window.h"

namespace brn::testing {

// The zoom the program was started with (1 without BRN_E2E_ZOOM).
inline int Zoom() {
    static const int zoom = std::max(1, qEnvironmentVariableIntValue("BRN_E2E_ZOOM"));
    return zoom;
}

// xdotool's answer, without the line end; empty when it failed.
inline QString Xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral(BRN_XDOTOOL), arguments);
    tool.waitForFinished(30000);
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The first visible window whose name matches; 0 when none.
inline WId FindWindow(const QString& namePattern) {
    const QStringList ids = Xdotool({"search", "--onlyvisible", "--name", namePattern}).split('\n', Qt::SkipEmptyParts);
    return ids.isEmpty() ? 0 : ids.first().toULongLong();
}

inline WId WaitForWindow(const QString& namePattern, int seconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000) {
        if (WId id = FindWindow(namePattern)) return id;
        QThread::msleep(100);
    }
    return 0;
}

// True once no visible window matches, within the time given.
inline bool WaitForWindowGone(const QString& namePattern, int seconds) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (FindWindow(namePattern) == 0) return true;
        QThread::msleep(100);
    } while (clock.elapsed() < seconds * 1000);
    return false;
}

// Keys go to the window given, or with 0 to whatever holds the keyboard (an open menu).
inline void PressKeys(WId window, const QStringList& keys) {
    if (window != 0) Xdotool({"windowfocus", "--sync", QString::number(window)});
    for (const QString& key : keys) {
        Xdotool({"key", "--delay", "80", key});
        QThread::msleep(150);
    }
}

// (x, y) in pixels at zoom 1; the window's contents grow with the zoom. A synced move waits
// for the pointer to move, so the pointer first leaves the target: a second click at the
// same place would otherwise wait for xdotool's time-out.
inline void ClickAt(WId window, int x, int y) {
    x *= Zoom();
    y *= Zoom();
    Xdotool({"mousemove", "0", "0"});
    Xdotool({"mousemove", "--window", QString::number(window), "--sync", QString::number(x), QString::number(y)});
    Xdotool({"click", "1"});
    QThread::msleep(300);
}

// The drawing area of the main window: its lowest 374 x 356 pixels, below the menu bar,
// each taken from the top left of its block at a zoom.
inline QImage DrawingArea(WId window) {
    QThread::msleep(300);  // let the program finish its repaint
    const QImage whole = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
    const int zoom = Zoom();
    const QImage shown = whole.copy(0, whole.height() - kClientHeight * zoom, kClientWidth * zoom, kClientHeight * zoom)
                             .convertToFormat(QImage::Format_RGB32);
    if (zoom == 1) return shown;
    QImage area(kClientWidth, kClientHeight, QImage::Format_RGB32);
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) area.setPixel(x, y, shown.pixel(x * zoom, y * zoom));
    }
    return area;
}

// The share of the area's pixels that are those of a screen's plate at the same place.
inline double ShareOfPlate(const QImage& area, const char* plateFile) {
    const QImage plate = QImage(QString::fromUtf8(plateFile)).convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int y = 0; y < kClientHeight; ++y) {
        for (int x = 0; x < kClientWidth; ++x) same += area.pixel(x, y) == plate.pixel(x, y);
    }
    return static_cast<double>(same) / (kClientWidth * kClientHeight);
}

// Opens the File menu at the left end of the menu bar and picks its item `index` (0 is
// New game) with the keyboard, which the open menu holds.
inline void ChooseFileMenuItem(WId window, int index) {
    ClickAt(window, 20, 8);
    QStringList keys;
    for (int i = 0; i <= index; ++i) keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    PressKeys(0, keys);
}

}  // namespace brn::testing
