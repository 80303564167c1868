/*
 * Collects values from a store through a caller's reader, walking the keys backwards.
 */
#include "foundation/prefs/prefs_data.h"

#include <algorithm>

PrefsData ReadKeysLastToFirst(const std::vector<std::string>& keys,
                              const std::function<std::optional<PrefsValue>(const std::string&)>& read) {
    PrefsData data;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        // A repeated key keeps its last place in the list: a, b, a gives a, then b.
        const bool taken = std::any_of(data.begin(), data.end(), [&](const auto& entry) { return entry.first == *key; });
        if (taken) continue;
        if (std::optional<PrefsValue> value = read(*key)) data.emplace_back(*key, std::move(*value));
    }
    return data;
}
