// The per-user settings store: application, section and key to a text value.
#pragma once

#include <map>
#include <string>
#include <tuple>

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

    // How many Set and Remove calls so far did not reach lasting storage (a read-only folder, a
    // full disk); such a call changes nothing. A store held in memory never fails.
    virtual int FailedWrites() const { return 0; }
    // Where the values are kept, for telling the user: the settings file.
    virtual std::string Location() const { return {}; }
};

// A store held in memory for the life of the process: for runs that must neither read nor change
// the user's own preferences.
class MemorySettingsStore : public SettingsStore {
  public:
    using Key = std::tuple<std::string, std::string, std::string>;

    std::string Get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) const override {
        const auto it = values.find({app, section, key});
        return it == values.end() ? fallback : it->second;
    }
    void Set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override {
        values[{app, section, key}] = value;
    }
    void Remove(const std::string& app, const std::string& section,
                const std::string& key) override {
        values.erase({app, section, key});
    }

    // What is held, by application, section and key.
    std::map<Key, std::string> values;
};

}  // namespace plotvane
