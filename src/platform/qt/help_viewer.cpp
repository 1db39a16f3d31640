#include "platform/qt/help_viewer.h"

#include <QUrl>

namespace brn {

HelpViewer::HelpViewer(QWidget* parent) : QTextBrowser(parent) {
    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("ヘルプ"));
    setOpenExternalLinks(false);
    resize(520, 480);
}

void HelpViewer::ShowIndex() {
    setSource(QUrl(kIndexPage));
    show();
    raise();
    activateWindow();
}

}  // namespace brn
