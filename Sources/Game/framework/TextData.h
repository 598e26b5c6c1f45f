#pragma once

#include "plib/DynamicMap.h"

#include <atomic>
#include <string>

/// The texts of one language by their ids. The table is loaded once and never replaced, so pointers
/// to its texts stay valid. Scenes look texts up through `Helper::getLocalizedText`.
class TextData {
public:
    static TextData* instance();

    /// Starts reading "local_<code>.xml" from the resources, on the file worker.
    void load(const char* code);
    bool isLoaded() const { return loaded.load(std::memory_order_acquire); }

    /// Null while the table is not loaded. An unknown id throws `std::out_of_range`.
    const char* getText(const char* id) const;

private:
    plib::DynamicMap<std::string> texts;
    std::atomic<bool> loaded = false;
};
