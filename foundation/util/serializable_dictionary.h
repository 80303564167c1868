#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/log.h"
#include "foundation/util/util_texts.h"

// A hash dictionary stored as two parallel lists, `keys` and `values`: OnBeforeSerialize
// fills them from the entries, OnAfterDeserialize rebuilds the entries from them. Keys and
// values are plain values (no references).
template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    std::vector<TKey> keys;
    std::vector<TValue> values;

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Returns the error, none when every pair was restored. Lists of different lengths restore
    // nothing; a repeated key keeps its first value and the other pairs are still restored.
    std::optional<std::string> OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            return Format(UtilTexts::kDictionaryCountMismatch, {keys.size(), values.size()});
        }
        std::optional<std::string> error;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second && !error) {
                error = Format(UtilTexts::kDictionaryRepeatedKey, {i});
            }
        }
        return error;
    }

private:
    // Fills the placeholders "{0}", "{1}", ... of the pattern.
    static std::string Format(std::string_view pattern, std::initializer_list<std::size_t> numbers) {
        std::string text(pattern);
        std::size_t index = 0;
        for (const std::size_t number : numbers) {
            const std::string marker = "{" + std::to_string(index++) + "}";
            if (const std::size_t at = text.find(marker); at != std::string::npos) {
                text.replace(at, marker.size(), std::to_string(number));
            }
        }
        return text;
    }
};

// In templates a dictionary is {"keys": [...], "values": [...]}; it is rebuilt once read, and
// a restore error is logged without failing the load.
template <class TKey, class TValue>
struct engine::FieldCodec<SerializableDictionary<TKey, TValue>> {
    static std::string TypeName() { return "dictionary"; }
    static bool Read(SerializableDictionary<TKey, TValue>& out, const Json& json, TreeBuilder& builder,
                     std::string& error) {
        if (!json.is_object()) return (error = "expected {\"keys\": [...], \"values\": [...]}"), false;
        const auto keys = json.find("keys");
        const auto values = json.find("values");
        if (keys != json.end() && !FieldCodec<std::vector<TKey>>::Read(out.keys, *keys, builder, error)) return false;
        if (values != json.end() && !FieldCodec<std::vector<TValue>>::Read(out.values, *values, builder, error)) {
            return false;
        }
        if (const std::optional<std::string> restoreError = out.OnAfterDeserialize()) Log::Error(*restoreError);
        return true;
    }
};
