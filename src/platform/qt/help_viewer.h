#pragma once
// The help: a window of its own on the help document's index page, beside the game. It
// grows with the interface's face, so that the pages show at every zoom as at zoom 1.
// The document is embedded in two sets with the same pages and the same links: the
// Japanese in qrc:/help, the English in qrc:/help/en.

#include <QTextBrowser>
#include <QUrl>

#include "shell/key_bindings.h"
#include "world/language.h"

namespace brn {

// The index page of the help in the given language, as a URL the viewer opens.
QString HelpIndexFile(Language language);
// The same page, at the same place on it, in the given language's set; a page outside the
// help gives that language's index.
QUrl HelpPageIn(Language language, const QUrl& page);

class HelpViewer : public QTextBrowser {
    Q_OBJECT

  public:
    static inline const QString kIndexPage = QStringLiteral("qrc:/help/index.html");

    explicit HelpViewer(QWidget* parent = nullptr);
    // Shows the index page in the given language and brings the window to the front.
    void ShowIndex(Language language = Language::Japanese);
    // Turns the page being read into the given language's, at the same place.
    void SetLanguage(Language language);
    // The key table names the player's keys; an open page is read again.
    void SetKeyBindings(const KeyBindings& bindings);

  protected:
    void changeEvent(QEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    void FitToFont();

    KeyBindings bindings_ = DefaultKeyBindings();
};

}  // namespace brn
