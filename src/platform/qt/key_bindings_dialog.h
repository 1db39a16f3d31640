#pragma once
// 表示 > キー設定…: the shell's key bindings dialog (shell/key_bindings.h). The player
// chooses a box and presses Enter (or double-clicks it); the next key or pad button
// pressed goes into it, as the shell's rules say: swapped after a question, refused with
// a message. Esc while the box waits leaves it as it was. 元に戻す shows the defaults;
// OK keeps what is shown, Cancel what was there before.

#include <QDialog>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "shell/key_bindings.h"

class QKeyEvent;
class QLabel;
class QTableWidget;

namespace brn {

// The name of a key as the player's layout labels it, where a press of it has told the
// window; else the shell's name for the place.
void RememberKeyLabel(std::string_view code, const QKeyEvent& event);
std::string ShownKeyName(std::string_view code, Language language);

class KeyBindingsDialog : public QDialog {
    Q_OBJECT

  public:
    KeyBindingsDialog(const KeyBindings& bindings, Language language, QWidget* parent);

    QTableWidget* table() const { return table_; }
    const KeyBindings& bindings() const { return bindings_; }
    // The box waiting for a key or button, if any.
    const std::optional<BindingPlace>& waiting() const { return waiting_; }
    // A key or pad button pressed while a box waits (the window's pad reader calls this
    // too). False when no box waits.
    bool Press(std::string_view code);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();
    void StartWaiting();

    KeyBindings bindings_;
    Language language_;
    QTableWidget* table_;
    std::optional<BindingPlace> waiting_;
};

}  // namespace brn
