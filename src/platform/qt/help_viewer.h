#pragma once
// The help: a window of its own on the help document's index page, beside the game. It
// grows with the interface's face, so that the pages show at every zoom as at zoom 1.

#include <QTextBrowser>

namespace brn {

class HelpViewer : public QTextBrowser {
    Q_OBJECT

  public:
    static inline const QString kIndexPage = QStringLiteral("qrc:/help/index.html");

    explicit HelpViewer(QWidget* parent = nullptr);
    // Shows the index page and brings the window to the front.
    void ShowIndex();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void FitToFont();
};

}  // namespace brn
