/*
 * Keeps the four recent definition paths in memory between Load and Save. Each definition's data
 * file is stored under a key named by its path: Add writes that key at once, while the order of
 * the slots reaches the store only on Save.
 */
#include "app/RecentFiles.h"

#include <algorithm>

#include "base/SettingsStore.h"

namespace plotvane {

namespace {

std::string SlotKey(int index) {
    return "SLOT" + std::to_string(index);
}

}  // namespace

void RecentFiles::Load() {
    store_.Set(kAppName, kSection, "INIT", "INIT");
    for (int i = 0; i < kSlots; ++i) {
        entries_[i] = store_.Get(kAppName, kSection, SlotKey(i), "");
    }
}

void RecentFiles::Add(const std::string& dataPath, const std::string& definitionPath) {
    // A listed definition leaves its place first, whether or not its data key survived.
    const auto listed = std::find(entries_.begin(), entries_.end(), definitionPath);
    if (listed != entries_.end()) {
        std::move(listed + 1, entries_.end(), listed);
        entries_.back().clear();
    }
    // With [A, B, C, D], adding C first closes its gap to [A, B, D, ""] and then shifts to [C, A,
    // B, D]. Adding a new E gives [E, A, B, C]: D drops out, but its data key stays in the store.
    std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
    entries_.front() = definitionPath;
    store_.Set(kAppName, kSection, definitionPath, dataPath);
}

void RecentFiles::Save() {
    for (int i = 0; i < kSlots; ++i) {
        store_.Remove(kAppName, kSection, SlotKey(i));
    }
    for (int i = 0; i < kSlots; ++i) {
        store_.Set(kAppName, kSection, SlotKey(i), entries_[i]);
    }
}

std::vector<std::string> RecentFiles::CommandLineFor(int index) const {
    if (index < 0 || index >= kSlots || entries_[index].empty()) {
        return {};
    }
    const std::string data = DataPathFor(index);
    if (data.empty()) {
        return {entries_[index]};
    }
    // The data path comes first and the definition second.
    return {data, entries_[index]};
}

std::string RecentFiles::DataPathFor(int index) const {
    if (index < 0 || index >= kSlots || entries_[index].empty()) {
        return {};
    }
    return store_.Get(kAppName, kSection, entries_[index], "");
}

}  // namespace plotvane
