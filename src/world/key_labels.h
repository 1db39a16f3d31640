#pragma once

#include <array>
#include <string>

namespace brn {

// How the screens name the game keys once the player has bound others: the caps of the
// race view's panel (8, K, I, U, O) and the key the paging screens ask for. An empty text
// draws what the game has always drawn.
struct KeyLabels {
    std::array<std::string, 5> caps;  // code page 932, at most three bytes
    std::string confirm;              // code page 932, as the Japanese screens name it
    std::string confirmEnglish;       // and the English ones

    bool operator==(const KeyLabels&) const = default;
};

}  // namespace brn
