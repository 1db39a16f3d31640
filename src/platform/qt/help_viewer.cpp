#include "platform/qt/help_viewer.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScreen>
#include <QUrl>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace brn {
namespace {

// The viewer's size for the interface's face at zoom 1, 16 pixels.
constexpr int kWidth = 520;
constexpr int kHeight = 480;
constexpr double kFacePixels = 16.0;

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setWindowTitle(UiText("ヘルプ"));
    setOpenExternalLinks(false);
    FitToFont();
}

namespace {

// Stand-in for help_viewer.h's HelpIndexFile(Language) of the English help: until the
// English pages are merged, both languages open the Japanese index.
QString HelpIndexFile(Language) { return HelpViewer::kIndexPage; }

}  // namespace

void HelpViewer::ShowIndex() {
    setWindowTitle(UiText("ヘルプ"));
    setSource(QUrl(HelpIndexFile(InterfaceLanguage())));
    FitToFont();
    show();
    raise();
    activateWindow();
}

void HelpViewer::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitToFont();
}

// The window and the lists' indent grow with the face (within the screen); a list's
// numbers stand in the indent, which holds "00." with room to spare.
void HelpViewer::FitToFont() {
    const double scale = std::max(1.0, font().pixelSize() / kFacePixels);
    QSize size(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    if (const QScreen* on = screen()) size = size.boundedTo(on->availableGeometry().size());
    resize(size);
    const QFontMetrics metrics(font());
    document()->setIndentWidth(std::max(40.0 * scale, metrics.horizontalAdvance(QStringLiteral("00.")) * 1.5));
}

}  // namespace brn
