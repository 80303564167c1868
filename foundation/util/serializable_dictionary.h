#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/format_text.h"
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
            return engine::FormatText(UtilTexts::kDictionaryCountMismatch,
                                      {std::to_string(keys.size()), std::to_string(values.size())});
        }
        std::optional<std::string> error;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second && !error) {
                error = engine::FormatText(UtilTexts::kDictionaryRepeatedKey, {std::to_string(i)});
            }
        }
        return error;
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
