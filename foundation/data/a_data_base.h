#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "engine/resources/asset.h"
#include "engine/resources/json_text.h"
#include "engine/resources/resources.h"
#include "engine/resources/unused_assets.h"
#include "foundation/data/data_texts.h"
#include "foundation/data/record_reader.h"

namespace DAO {

// Base of every database: a data asset holding records of type T, loaded from the data file
// "DAO/<C::kClassName>" ({"m_data": [{"id": 3, ...}, ...]}). C is the concrete database; it
// names itself with a static `kClassName`. T reads its members with `void Read(RecordReader&)`.
template <class C, class T>
class ADataBase : public engine::Asset {
public:
    // The database of class C, loaded on first use and kept while its world keeps the asset.
    // Null (and the error logged on every call) while the data file is missing or unreadable.
    static C* Instance();

    std::vector<T>& data() { return m_data; }
    const std::vector<T>& data() const { return m_data; }

    // The last record with this id, so that of several the later one wins; null when none.
    T* GetDataById(int id);
    // Unloads the content of every record, last to first, then asks the engine to release
    // what nothing references any more.
    void UnLoadAllData();

    // A working copy: the same records, no content loaded, owned by the caller.
    std::unique_ptr<C> Clone() const;

    // Null (logged with the path) for text that is not a database file of records of T.
    static std::unique_ptr<C> FromText(const std::string& path, std::string text);

protected:
    ADataBase() { SetName(C::kClassName); }

    std::vector<T> m_data;

private:
    static std::optional<std::vector<T>> ReadRecords(const engine::Json& root, std::string& error);
};

template <class C, class T>
C* ADataBase<C, T>::Instance() {
    engine::World* world = engine::World::CurrentOrNull();
    engine::Ref<C>* const kept = world ? &engine::SceneService<C>::SlotOf(*world).instance : nullptr;
    if (kept) {
        if (C* const database = kept->Get()) return database;
    }
    C* const loaded = world ? world->resources().template Load<C>(std::string(DataTexts::kDatabaseFolder) +
                                                                  std::string(C::kClassName))
                            : nullptr;
    if (!loaded) {
        engine::Log::Error(std::string(DataTexts::kMissingDatabaseStart) + std::string(C::kClassName) +
                           std::string(DataTexts::kMissingDatabaseEnd));
        return nullptr;
    }
    *kept = loaded;
    return loaded;
}

template <class C, class T>
T* ADataBase<C, T>::GetDataById(int id) {
    for (auto record = m_data.rbegin(); record != m_data.rend(); ++record) {
        if (record->id == id) return &*record;
    }
    return nullptr;
}

template <class C, class T>
void ADataBase<C, T>::UnLoadAllData() {
    for (auto record = m_data.rbegin(); record != m_data.rend(); ++record) record->UnloadAll();
    engine::UnloadUnusedAssets();
}

template <class C, class T>
std::unique_ptr<C> ADataBase<C, T>::Clone() const {
    auto copy = std::make_unique<C>();
    copy->m_data = m_data;
    for (T& record : copy->m_data) record.UnloadAll();
    return copy;
}

template <class C, class T>
std::optional<std::vector<T>> ADataBase<C, T>::ReadRecords(const engine::Json& root, std::string& error) {
    std::vector<T> records;
    for (const auto& [key, value] : root.items()) {
        if (key != DataTexts::kDataMember) {
            error = "\"" + key + "\" is not a member of a database";
            return std::nullopt;
        }
    }
    const auto list = root.find(DataTexts::kDataMember);
    if (list == root.end()) return records;
    if (!list->is_array()) {
        error = "\"m_data\" must be a list of records";
        return std::nullopt;
    }
    records.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const engine::Json& entry = (*list)[i];
        if (!entry.is_object()) {
            error = "record " + std::to_string(i) + " is not an object";
            return std::nullopt;
        }
        RecordReader reader(entry);
        T& record = records.emplace_back();
        record.Read(reader);
        if (!reader.Finish(error)) {
            error = "record " + std::to_string(i) + ": " + error;
            return std::nullopt;
        }
    }
    return records;
}

template <class C, class T>
std::unique_ptr<C> ADataBase<C, T>::FromText(const std::string& path, std::string text) {
    const std::optional<engine::Json> root = engine::ParseJsonText(path, text);
    if (!root) return nullptr;
    std::string error = "not a JSON object";
    std::optional<std::vector<T>> records = root->is_object() ? ReadRecords(*root, error) : std::nullopt;
    if (!records) {
        engine::Log::Error(std::string(C::kClassName) + " " + path + ": " + error);
        return nullptr;
    }
    auto database = std::make_unique<C>();
    database->m_data = std::move(*records);
    return database;
}

}  // namespace DAO
