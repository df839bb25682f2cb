// The four recent charts of the File menu, kept in section "MRU" of the settings store: "SLOT0"
// to "SLOT3" hold the chart definition paths, most recent first, and a key named by each
// definition path ever opened holds the data file that goes with it.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace plotvane {

class SettingsStore;

class RecentFiles {
  public:
    static constexpr int kSlots = 4;
    static constexpr const char* kSection = "MRU";

    explicit RecentFiles(SettingsStore& store) : store_(store) {}

    // Marks the section as present ("INIT") and reads the four entries.
    void Load();
    // Puts a definition at the top; one already listed moves there instead of appearing twice.
    // Paths are compared as exact text.
    void Add(const std::string& dataPath, const std::string& definitionPath);
    // Writes the four entries back ("" for an unused one).
    void Save();

    // The entries, most recent first; "" for an unused entry.
    const std::array<std::string, kSlots>& Entries() const { return entries_; }
    // What choosing an entry hands to the command line: the data path and the definition path,
    // as two paths (the definition alone when no data file is recorded); none for an unused
    // entry.
    std::vector<std::string> CommandLineFor(int index) const;
    // The data file recorded with entry `index`; "" for an unused entry or none recorded.
    std::string DataPathFor(int index) const;

  private:
    SettingsStore& store_;
    std::array<std::string, kSlots> entries_;
};

}  // namespace plotvane
