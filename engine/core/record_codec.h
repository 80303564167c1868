#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/field_codec.h"  // it includes this header at its end; either order works
#include "engine/core/json.h"

namespace engine {

// Field table of a plain record type nested in components (declared by a static
// DescribeRecord(RecordBuilder<T>&)).
template <class T>
class RecordBuilder {
public:
    struct Entry {
        std::string name;
        std::function<bool(T&, const Json&, TreeBuilder&, std::string&)> read;
        std::function<void(T&, const CloneMap&)> remap;
    };

    // A member of T or of one of its bases.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    RecordBuilder& Field(std::string name, M C::*member) {
        m_entries.push_back({std::move(name),
                             [member](T& record, const Json& json, TreeBuilder& builder, std::string& error) {
                                 return ReadField(record.*member, json, builder, error);
                             },
                             [member](T& record, const CloneMap& clones) { RemapField(record.*member, clones); }});
        return *this;
    }
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

template <class T>
const RecordBuilder<T>& RecordFields() {
    static const RecordBuilder<T> fields = [] {
        RecordBuilder<T> builder;
        T::DescribeRecord(builder);
        return builder;
    }();
    return fields;
}

// Members missing from the JSON keep their defaults; unknown members are ignored.
template <class T>
struct FieldCodec<T, std::enable_if_t<requires(RecordBuilder<T>& builder) { T::DescribeRecord(builder); }>> {
    static std::string TypeName() { return "record"; }
    static bool Read(T& out, const Json& json, TreeBuilder& builder, std::string& error) {
        if (!json.is_object()) return (error = "expected an object"), false;
        for (const auto& entry : RecordFields<T>().entries()) {
            const auto it = json.find(entry.name);
            if (it == json.end()) continue;
            if (!entry.read(out, *it, builder, error)) {
                error = entry.name + ": " + error;
                return false;
            }
        }
        return true;
    }
    static void Remap(T& value, const CloneMap& clones) {
        for (const auto& entry : RecordFields<T>().entries()) entry.remap(value, clones);
    }
};

}  // namespace engine
