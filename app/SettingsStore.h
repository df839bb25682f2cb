// The per-user settings store: application, section and key to a text value.
#pragma once

#include <string>

namespace plotvane {

inline constexpr const char* kAppName = "Plotvane";

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::string Get(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) const = 0;
    virtual void Set(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value) = 0;
    virtual void Remove(const std::string& app, const std::string& section,
                        const std::string& key) = 0;
};

}  // namespace plotvane
