#pragma once
// The keys and pad buttons the game knows, by the names of their places, with the labels
// a Japanese or US keyboard (or a standard pad) prints on them. The labels are the keys'
// own, not texts of the game: they are shown as they are in either language, but for an
// English word where the label is no ASCII.

#include <string>
#include <string_view>
#include <vector>

namespace brn {

enum class KeyUse {
    Bindable,
    MenuKey,    // the window's menus (Alt, F10, F11, Esc) and the system's keys
    ReplayKey,  // R
};

struct KeyInfo {
    std::string code;
    std::string name;     // UTF-8, as the place is labelled
    std::string english;  // the name in English where the label is no ASCII; else empty
    std::string cap;      // at most three bytes of code page 932, for the race view's panel
    KeyUse use = KeyUse::Bindable;
};

const std::vector<KeyInfo>& KnownKeys();
const std::vector<KeyInfo>& KnownButtons();

}  // namespace brn
