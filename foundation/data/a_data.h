#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/data/asset.h"
#include "foundation/data/record_reader.h"
#include "foundation/data/resource_content.h"

namespace DAO {

// Base of every database record: the record's key and its content references.
class AData {
public:
    int id = 0;

    virtual ~AData() = default;

    // Unload() on every Asset field of the record, from the last field to the first.
    virtual void UnloadAll() {}

    // The resource at the path read as T, not kept by the record. Null when it names nothing.
    template <ResourceContent T>
    static T* Load(std::string_view path) {
        return ContentAs<T>(LoadResource<T>(path));
    }

protected:
    AData() = default;
    AData(const AData&) = default;
    AData& operator=(const AData&) = default;

    // Reads the members every record has; records extend it with their own.
    void Read(RecordReader& reader) { reader.Int("id", id); }
    // The record's Asset fields in declaration order.
    static void UnloadLastToFirst(std::initializer_list<Asset*> fields);
};

}  // namespace DAO
