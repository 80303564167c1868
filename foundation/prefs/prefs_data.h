#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/prefs/prefs_probes.h"

// A value moved between stores, and a table of them in the order they were taken.
using PrefsValue = std::variant<int, float, bool, std::string>;
using PrefsData = std::vector<std::pair<std::string, PrefsValue>>;

// Reads the keys from the last to the first with `read`, each key once; keys it finds no
// value for are left out.
PrefsData ReadKeysLastToFirst(const std::vector<std::string>& keys,
                              const std::function<std::optional<PrefsValue>(const std::string&)>& read);

// The key's value as text, else as int, else as float, told apart by probing with defaults no
// real value holds. `Store` is either store type: both have the same typed getters.
template <class Store>
std::optional<PrefsValue> ProbeTextIntOrFloat(Store& store, const std::string& key) {
    std::string text = store.GetString(key, PrefsProbe::UNIQUE_STRING);
    if (text != PrefsProbe::UNIQUE_STRING) return text;
    if (const int number = store.GetInt(key, PrefsProbe::UNIQUE_INT); number != PrefsProbe::UNIQUE_INT) return number;
    if (const float real = store.GetFloat(key, PrefsProbe::UNIQUE_FLOAT); real != PrefsProbe::UNIQUE_FLOAT) return real;
    return std::nullopt;
}

// Writes each value with the store's setter of its type; bools go through `setBool`.
template <class Store, class SetBool>
void WriteData(Store& store, const PrefsData& data, const SetBool& setBool) {
    for (const auto& [key, value] : data) {
        if (const auto* const text = std::get_if<std::string>(&value)) {
            store.SetString(key, *text);
        } else if (const auto* const number = std::get_if<int>(&value)) {
            store.SetInt(key, *number);
        } else if (const auto* const real = std::get_if<float>(&value)) {
            store.SetFloat(key, *real);
        } else {
            setBool(key, std::get<bool>(value));
        }
    }
}
