/*
 * Builds a minimal track for tests: a world, a path object, and on request straight streets with a
 * curve, a length and a floor to stand on. The constructor registers the track types first, since
 * the length is later written through the type registry. Streets belong to the world and are
 * returned as plain pointers.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace test {

// A world with a path, and straight streets of any length whose floor reaches 3 units to
// either side of the centre line (layer "Floor").
class TrackTest : public ::testing::Test {
protected:
    TrackTest() {
        RegisterTrackTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
    }

    StreetController* Street(float length, const std::string& name = "street") {
        engine::GameObject* object = world.CreateGameObject(name);
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // The control points are evenly spaced, so progress along the curve is proportional to its
        // parameter. A length of 30 puts them at z 0, 10, 20 and 30, and the halfway parameter
        // lies at z 15.
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        SetLength(*street, length);
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        floor->transform().SetParent(&object->transform(), false);
        auto* box = floor->AddComponent<engine::BoxCollider>();
        box->SetSize({6.0f, 0.2f, length});
        // Half the height of 0.2 below zero puts the top of the floor at y 0, level with the
        // curve. For a length of 30 the centre is at z 15, so the box spans z 0 to 30.
        box->SetCenter({0.0f, -0.1f, length / 2.0f});
        return street;
    }

    // Writes the field by its registered name, so renaming m_streetLength in the registration
    // breaks this helper. The value has to go in as a float.
    static void SetLength(StreetController& street, float length) {
        const engine::FieldInfo* field = engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength");
        field->set(street, std::any(length));
    }

    engine::World world;
    PathController* path = nullptr;
};

}  // namespace test
