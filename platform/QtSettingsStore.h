// The settings store on QSettings (organisation and application "Plotvane").
#pragma once

#include "base/SettingsStore.h"

namespace plotvane {

// Reads and writes through a fresh QSettings on each call; a Set or Remove that the file cannot
// take is rolled back and counted.
class QtSettingsStore : public SettingsStore {
  public:
    std::string Get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) const override;
    void Set(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
    void Remove(const std::string& app, const std::string& section,
                const std::string& key) override;
    int FailedWrites() const override { return failedWrites_; }
    std::string Location() const override;

  private:
    // Counts the Set and Remove calls whose write failed; it starts at zero and only grows.
    int failedWrites_ = 0;
};

}  // namespace plotvane
