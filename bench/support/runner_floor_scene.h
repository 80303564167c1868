/*
 * Builds a small physics world for benchmarks that need a standing runner. The constructor
 * registers the types, instantiates the runner template, lays the floor with Box() and runs one
 * step; a derived scene can then add more through world and Box().
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

namespace bench {

// The runner template standing on one long floor box, after one physics step.
class RunnerFloorScene {
public:
    RunnerFloorScene() {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        // The floor reaches from z = -100 to 300 with its top at y = 0.
        Box({0, -0.1f, 100}, {9, 0.2f, 400}, "Floor");
        world.Step(world.time().fixedDeltaTime);
    }
    engine::GameObject* Box(const engine::Vector3& at, const engine::Vector3& size, const char* layer) {
        engine::GameObject* box = world.CreateGameObject("box");
        box->SetLayer(engine::Layers::NameToLayer(layer));
        box->transform().SetPosition(at);
        box->AddComponent<engine::BoxCollider>()->SetSize(size);
        return box;
    }

    // Declared before runner, which points to a component inside this world and is usable only
    // while the world lives.
    engine::World world;
    ZorvikCharacter* runner = nullptr;
};

}  // namespace bench
