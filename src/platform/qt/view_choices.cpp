#include "platform/qt/view_choices.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/qt/command_line.h"
#include "platform/qt/game_view.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/zoomed_style.h"
#include "shell/dialog_texts.h"
#include "shell/window.h"

namespace brn {
namespace {

static_assert(kZoomTexts.size() == kMaxZoom);

// Unifont at 16 device pixels a zoom step.
QFont InterfaceFont(int zoom, qreal devicePixelRatio) {
    return GameFont(std::max(1, static_cast<int>(std::lround(16.0 * zoom / devicePixelRatio))));
}

}  // namespace

ViewChoices::ViewChoices(QMainWindow& window, GameView& view) : QObject(&window), window_(window), view_(view) {}

QMenu* ViewChoices::BuildMenu() {
    auto* menu = new QMenu(&window_);
    SetUiText(menu->menuAction(), kViewMenuTitle);
    menu->setObjectName(QStringLiteral("viewMenu"));
    auto* zooms = new QActionGroup(menu);
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
        QAction* action = menu->addAction(QString());
        SetUiText(action, kZoomTexts[zoom - 1]);
        action->setObjectName(QStringLiteral("zoom%1").arg(zoom));
        action->setCheckable(true);
        zooms->addAction(action);
        zoomActions_[zoom - 1] = action;
        // In full screen the picture takes the largest zoom the screen holds: a zoom
        // chosen there leaves full screen, so that the choice shows.
        connect(action, &QAction::triggered, this, [this, zoom] {
            if (fullScreen_) {
                SetFullScreen(false);
                remembered_.fullScreen = false;
            }
            SetZoom(zoom);
            remembered_.zoom = zoom;
            Remember();
        });
    }
    menu->addSeparator();
    fullScreenAction_ = menu->addAction(QString());
    SetUiText(fullScreenAction_, kFullScreenText);
    fullScreenAction_->setObjectName(QStringLiteral("fullScreen"));
    fullScreenAction_->setCheckable(true);
    fullScreenAction_->setShortcut(QKeySequence(Qt::Key_F11));
    window_.addAction(fullScreenAction_);  // F11 works in full screen too
    connect(fullScreenAction_, &QAction::triggered, this, [this](bool on) {
        SetFullScreen(on);
        remembered_.fullScreen = on;
        Remember();
    });
    menu->addSeparator();
    QMenu* speeds = menu->addMenu(QString());
    SetUiText(speeds->menuAction(), kRaceSpeedMenuTitle);
    auto* speedGroup = new QActionGroup(speeds);
    for (std::size_t k = 0; k < kSpeedItems.size(); ++k) {
        const int speed = kSpeedItems[k].speed;
        QAction* action = speeds->addAction(QString());
        SetUiText(action, kSpeedItems[k].text);
        action->setObjectName(QStringLiteral("speed%1").arg(speed));
        action->setCheckable(true);
        speedGroup->addAction(action);
        speedActions_[k] = action;
        connect(action, &QAction::triggered, this, [this, speed] {
            SetRaceSpeed(speed);
            remembered_.speed = speed;
            Remember();
        });
    }
    QMenu* languages = menu->addMenu(QString());
    languages->setObjectName(QStringLiteral("languageMenu"));
    SetUiText(languages->menuAction(), kLanguageMenuTitle);
    auto* languageGroup = new QActionGroup(languages);
    for (std::size_t k = 0; k < kLanguageItems.size(); ++k) {
        const Language language = kLanguageItems[k].language;
        QAction* action = languages->addAction(QStringFromUtf8(kLanguageItems[k].name));
        action->setObjectName(QStringLiteral("language_") + LanguageCode(language));
        action->setCheckable(true);
        languageGroup->addAction(action);
        languageActions_[k] = action;
        connect(action, &QAction::triggered, this, [this, language] {
            SetLanguage(language);
            remembered_.language = language;
            Remember();
        });
    }
    connect(menu, &QMenu::aboutToShow, this, &ViewChoices::UpdateMenu);
    connect(languages, &QMenu::aboutToHide, this, &ViewChoices::menuClosed);
    connect(menu, &QMenu::aboutToHide, this, &ViewChoices::menuClosed);
    connect(speeds, &QMenu::aboutToHide, this, &ViewChoices::menuClosed);
    UpdateMenu();
    return menu;
}

void ViewChoices::UpdateMenu() {
    const int fits = LargestZoomThatFits();
    for (int zoom = 1; zoom <= kMaxZoom; ++zoom) {
        zoomActions_[zoom - 1]->setChecked(zoom == zoom_);
        zoomActions_[zoom - 1]->setEnabled(zoom <= fits);
    }
    fullScreenAction_->setChecked(fullScreen_);
    for (std::size_t k = 0; k < kSpeedItems.size(); ++k) speedActions_[k]->setChecked(kSpeedItems[k].speed == speed_);
    for (std::size_t k = 0; k < kLanguageItems.size(); ++k) {
        languageActions_[k]->setChecked(kLanguageItems[k].language == language_);
    }
}

void ViewChoices::Remember() { SaveViewSettings(remembered_); }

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
    const int zoom = fullScreen_ ? FullScreenZoom() : zoom_;
    ZoomedStyle::Apply();
    QApplication::setFont(InterfaceFont(zoom, window_.devicePixelRatioF()));
    interfaceZoom_ = zoom;
}

// The menu bar at a zoom: its face's height and the style's margins around it, which do
// not grow (at a display scale the face's rounding makes a plain multiple too large).
int ViewChoices::FullScreenZoom() const {
    const QScreen* on = window_.screen();
    if (!on) return zoom_;
    const qreal scale = window_.devicePixelRatioF();
    const QMenuBar* bar = window_.menuBar();
    const int barMargins = bar->sizeHint().height() - QFontMetrics(bar->font()).height();
    return LargestFittingZoom(on->geometry().size(), [&](int zoom) {
        const int menuHeight = barMargins + QFontMetrics(InterfaceFont(zoom, scale)).height();
        return QSize(static_cast<int>(std::ceil(kClientWidth * zoom / scale - 1e-9)),
                     static_cast<int>(std::ceil(kClientHeight * zoom / scale - 1e-9)) + menuHeight);
    });
}

void ViewChoices::SetZoom(int zoom) {
    zoom_ = std::clamp(zoom, 1, kMaxZoom);
    ApplyInterfaceZoom();
    view_.SetZoom(zoom_);
    if (!fullScreen_) {
        window_.layout()->activate();
        window_.adjustSize();
    }
    UpdateMenu();
}

void ViewChoices::SetFullScreen(bool on) {
    fullScreen_ = on;
    ApplyInterfaceZoom();
    if (on) {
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
    UpdateMenu();
}

void ViewChoices::SetRaceSpeed(int speed) {
    speed_ = IsRaceSpeed(speed) ? speed : 1;
    emit raceSpeedChanged(speed_);
    UpdateMenu();
}

void ViewChoices::SetLanguage(Language language) {
    language_ = language;
    emit languageChanged(language_);
    UpdateMenu();
}

void ViewChoices::ShowAsChosen(const CommandLine& options) {
    remembered_ = LoadViewSettings();
    const int fits = LargestZoomThatFits();
    int zoom = options.zoom.value_or(remembered_.zoom.value_or(LargestZoomThatFits(kFirstStartHeightShare)));
    if (zoom > fits) {
        if (options.zoom) {
            std::fprintf(stderr, "brenlatto: zoom %d does not fit on this screen; zoom %d is used instead\n", zoom,
                         fits);
        }
        zoom = fits;
    }
    SetZoom(zoom);
    SetRaceSpeed(options.speed.value_or(remembered_.speed));
    SetLanguage(StartLanguage(options.language, remembered_.language));
    if (options.fullScreen || remembered_.fullScreen) {
        SetFullScreen(true);
    } else {
        window_.show();
    }
    // On a screen of another display scale the same zoom needs another logical size.
    if (QWindow* shown = window_.windowHandle()) {
        connect(shown, &QWindow::screenChanged, this, [this] { SetZoom(zoom_); });
    }
}

}  // namespace brn
