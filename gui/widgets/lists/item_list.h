#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/type_registry.h"

// An editor-filled table from a text id to an object (an icon, a flag, a template). Ids match
// ignoring case; the first matching record wins.
class ItemList : public engine::Component {
    ENGINE_COMPONENT(ItemList)
public:
    struct Data {
        std::string id;
        engine::Ref<engine::Object> obj;

        static void DescribeRecord(engine::RecordBuilder<Data>& record) {
            record.Field("id", &Data::id).Field("obj", &Data::obj);
        }
    };

    static void Describe(engine::TypeBuilder<ItemList>& type) { type.Field("m_ListObject", &ItemList::m_ListObject); }

    // The object of the first record with that id; null when there is none or its object is gone.
    engine::Object* GetObject(std::string_view id) const;
    // The same as a T; a record holding something else is logged and gives null.
    template <class T>
    T* GetObject(std::string_view name) const {
        return As<T>(GetObject(name), name);
    }

    // Converts a found object, logging one of another type.
    template <class T>
    static T* As(engine::Object* object, std::string_view name) {
        if (!object) return nullptr;
        T* const typed = dynamic_cast<T*>(object);
        if (!typed) LogWrongType(name);
        return typed;
    }

    std::vector<Data>& listObject() { return m_ListObject; }

private:
    static void LogWrongType(std::string_view name);

    std::vector<Data> m_ListObject;
};
