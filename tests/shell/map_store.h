#pragma once
// The page's storage or the desktop's file, as a map from key to text.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "shell/remembered_settings.h"

namespace brn::testing {

class MapStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const SettingSpec& setting) const override {
        const auto found = texts.find(std::string(setting.key));
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    void Write(const SettingSpec& setting, std::string_view text) override {
        texts[std::string(setting.key)] = std::string(text);
    }
    std::map<std::string, std::string> texts;
};

}  // namespace brn::testing
