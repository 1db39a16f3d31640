#include "platform/qt/help_viewer.h"

#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QScreen>
#include <algorithm>

#include "platform/qt/qt_text.h"
#include "shell/dialog_texts.h"
#include "world/languages.h"
#include "world/translation.h"

namespace brn {
namespace {

// The viewer's size for the interface's face at zoom 1, 16 pixels.
constexpr int kWidth = 520;
constexpr int kHeight = 480;
constexpr double kFacePixels = 16.0;

// Where each language's pages lie among the embedded resources.
QString HelpFolder(Language language) {
    const std::string_view folder = RowOf(language).helpFolder;
    if (folder.empty()) return QStringLiteral("/help/");
    const QString path = QStringLiteral("/help/") +
                         QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())) + QLatin1Char('/');
    // A language whose pages are not written yet shows its fallback's.
    const Language fallback = RowOf(language).fallback;
    if (fallback != language && !QFile::exists(QLatin1Char(':') + path + QStringLiteral("index.html")))
        return HelpFolder(fallback);
    return path;
}

QString HelpTitle(Language language) { return QStringFromUtf8(Translated(language, kHelpCaption)); }

bool InTheHelp(const QUrl& page) {
    return page.scheme() == QStringLiteral("qrc") && page.path().startsWith(QStringLiteral("/help/")) &&
           page.path().endsWith(QStringLiteral(".html"));
}

}  // namespace

QString HelpIndexFile(Language language) { return QStringLiteral("qrc:") + HelpFolder(language) + "index.html"; }

// Both sets hold the same file names and anchors, so a page moves across by its name.
QUrl HelpPageIn(Language language, const QUrl& page) {
    if (!InTheHelp(page)) return QUrl(HelpIndexFile(language));
    QUrl moved(page);
    moved.setPath(HelpFolder(language) + page.fileName());
    return moved;
}

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setWindowTitle(HelpTitle(Language::Japanese));
    setOpenExternalLinks(false);
    FitToFont();
}

void HelpViewer::ShowIndex(Language language) {
    setWindowTitle(HelpTitle(language));
    setSource(QUrl(HelpIndexFile(language)));
    FitToFont();
    show();
    raise();
    activateWindow();
}

void HelpViewer::SetLanguage(Language language) {
    setWindowTitle(HelpTitle(language));
    if (source().isEmpty()) return;
    const QUrl page = HelpPageIn(language, source());
    if (page != source()) setSource(page);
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
