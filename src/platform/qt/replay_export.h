#pragma once
// The replay saved as an animated GIF from the records menu: written beside the running
// game with a progress box that can stop it, then a message that says where it went.

#include <filesystem>

class QWidget;

namespace brn {

struct Game;

class ReplayExport {
  public:
    // The progress box and the message stand over `parent`.
    explicit ReplayExport(QWidget& parent) : parent_(parent) {}

    // Writes the replay of `game` to `file`, at twice the size while the window shows the
    // game at `shownZoom` 2 or more, and tells the player how it went.
    void Run(const Game& game, const std::filesystem::path& file, int shownZoom);

  private:
    QWidget& parent_;
};

}  // namespace brn
