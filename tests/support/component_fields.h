#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string_view>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

namespace test {

// Sets a registered field of a component as the editor would.
template <class T>
void SetField(engine::Component& component, const std::string_view field, T value) {
    const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(component.TypeName());
    const engine::FieldInfo* const info = type ? type->FindField(field) : nullptr;
    ASSERT_NE(info, nullptr) << component.TypeName() << "." << field;
    ASSERT_TRUE(info->set(component, std::any(std::move(value)))) << component.TypeName() << "." << field;
}

// Reads a registered field by name; T must be the field's exact type.
template <class T>
T GetField(const engine::Component& component, const std::string_view field) {
    const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(component.TypeName());
    const engine::FieldInfo* const info = type ? type->FindField(field) : nullptr;
    EXPECT_NE(info, nullptr) << component.TypeName() << "." << field;
    return info ? std::any_cast<T>(info->get(component)) : T{};
}

}  // namespace test
