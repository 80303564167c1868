#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

// A station's prize, the component of a prize display object: what it gives (a store product
// or a currency by id, and how many), its description and how the prize view places it.
class TovoPrize : public engine::Component {
    ENGINE_COMPONENT(TovoPrize)
public:
    static void Describe(engine::TypeBuilder<TovoPrize>& type);

    const std::string& storeId() const { return m_storeId; }
    int quantity() const { return m_quantity; }
    // A prize to draw again when the player already owns it.
    bool unique() const { return m_unique; }
    // The string id of the prize's description.
    const std::string& description() const { return m_description; }
    const engine::Vector3& positionLocal() const { return m_positionLocal; }
    // In degrees.
    const engine::Vector3& rotationLocal() const { return m_rotationLocal; }
    const engine::Vector3& scaleLocal() const { return m_scaleLocal; }
    // The prize view spins the prize.
    bool rotate() const { return m_rotate; }
    // The display object.
    virtual engine::GameObject* gObject() { return m_gObject.Get(); }

private:
    std::string m_storeId;
    int m_quantity = 0;
    bool m_unique = false;
    std::string m_description;
    engine::Vector3 m_positionLocal{0.0f};
    engine::Vector3 m_rotationLocal{0.0f};
    engine::Vector3 m_scaleLocal{1.0f};
    bool m_rotate = false;
    engine::Ref<engine::GameObject> m_gObject;
};
