/*
 * Builds draw lists from small worlds and checks which passes, batches and instances come out, and
 * in what order. A build makes one pass per drawing camera; a pass names a range of the shared
 * batch array, and a batch names a range of the shared instance array. The tests therefore follow
 * firstBatch and firstInstance to reach what a camera draws. Meshes and textures appear in batches
 * as integer ids, which the shared RenderAssetIds object turns to and from paths. Nothing here
 * needs a graphics device.
 */
#include "engine/rendering/scene_draw_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/rendering/particle_system.h"
#include "engine/rendering/render_texture.h"

namespace {

using engine::DrawBatch;
using engine::MeshRenderer;
using engine::PrimitiveType;

// Holds one world and one draw list, with helpers that fill the world. A test adds cameras and
// meshes, calls Build with the screen size in pixels, and reads the list; building again replaces
// the earlier result.
class SceneDrawListTest : public ::testing::Test {
protected:
    // By default the camera stands at z = -10 and, being unrotated, looks along +z. Objects placed
    // around the origin are in front of it, and a larger z means farther away.
    engine::Camera* AddCamera(const std::string& name, float depth, glm::vec3 position = {0.0f, 0.0f, -10.0f}) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->transform().SetPosition(position);
        auto* camera = object->AddComponent<engine::Camera>();
        camera->depth = depth;
        return camera;
    }
    // Creates an object with both a filter and a renderer, as drawing needs the two together. A
    // mesh path that is not empty takes the place of the primitive. The renderer is returned so
    // that tests can set its colour, materials or transparency before the build.
    MeshRenderer* AddMesh(glm::vec3 position, PrimitiveType primitive = PrimitiveType::Box, std::string texture = "",
                          int layer = 0, std::string meshPath = "") {
        engine::GameObject* object = world.CreateGameObject("Mesh");
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        auto* filter = object->AddComponent<engine::MeshFilter>();
        filter->primitive = primitive;
        filter->mesh = std::move(meshPath);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->texture = std::move(texture);
        return renderer;
    }
    // Adds up the instances over the pass's own range of batches, which gives the number of
    // objects one camera draws however they were grouped.
    int InstancesOf(const engine::CameraPass& pass) const {
        int count = 0;
        for (int i = 0; i < pass.batchCount; ++i) count += list.batches()[static_cast<std::size_t>(pass.firstBatch + i)].instanceCount;
        return count;
    }

    engine::World world;
    // Declared before the list, which is constructed with it; members are built in the order they
    // are declared.
    engine::RenderAssetIds ids;
    engine::SceneDrawList list{ids};
};

TEST_F(SceneDrawListTest, OpaqueRenderersShareOneBatchPerMeshAndTexture) {
    AddCamera("Camera", 0.0f);
    // The remainders by 3 and by 2 vary independently, so the objects cover all six pairs of
    // primitive and texture. Object 299 would be a textured cylinder, but its mesh file gives it a
    // seventh batch.
    for (int i = 0; i < 300; ++i) {
        const PrimitiveType primitive = i % 3 == 0 ? PrimitiveType::Box : (i % 3 == 1 ? PrimitiveType::Sphere : PrimitiveType::Cylinder);
        AddMesh({static_cast<float>(i % 7), 0.0f, static_cast<float>(i)}, primitive, i % 2 == 0 ? "" : "Textures/Brick",
                0, i == 299 ? "Meshes/Bench" : "");
    }
    list.Build(world, 1280, 720);
    ASSERT_EQ(list.passes().size(), 1u);
    // Three primitives by two textures, plus the one mesh file (odd index: textured).
    EXPECT_EQ(list.passes()[0].batchCount, 7);
    EXPECT_EQ(InstancesOf(list.passes()[0]), 300);
    // The mesh file's id sorts after those of the primitives, so its batch is the last.
    EXPECT_EQ(ids.MeshPath(list.batches().back().mesh), "Meshes/Bench");
    for (std::size_t i = 1; i < list.batches().size(); ++i) {
        const DrawBatch& a = list.batches()[i - 1];
        const DrawBatch& b = list.batches()[i];
        // Strictly rising pairs of mesh and texture prove two things at once: the batches are
        // sorted, and no pair is split over two of them.
        EXPECT_TRUE(a.mesh < b.mesh || (a.mesh == b.mesh && a.texture < b.texture));
    }
}

TEST_F(SceneDrawListTest, TransparentRenderersDrawAfterTheOpaqueOnesFromFarToNear) {
    AddCamera("Camera", 0.0f);
    MeshRenderer* near = AddMesh({0.0f, 0.0f, 0.0f});
    MeshRenderer* far = AddMesh({0.0f, 0.0f, 30.0f});
    near->transparent = far->transparent = true;
    near->color = {1.0f, 0.0f, 0.0f, 0.5f};
    far->color = {0.0f, 0.0f, 1.0f, 0.5f};
    // An opaque box between the two transparent ones in distance. It must still be drawn before
    // both of them.
    AddMesh({0.0f, 0.0f, 10.0f});
    list.Build(world, 100, 100);
    // The two transparent boxes share a batch; its instances keep the far-to-near order.
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_FALSE(list.batches()[0].transparent);
    ASSERT_TRUE(list.batches()[1].transparent);
    ASSERT_EQ(list.batches()[1].instanceCount, 2);
    const auto first = static_cast<std::size_t>(list.batches()[1].firstInstance);
    // Blue marks the box at z = 30, 40 units from the camera, and red the one at z = 0, only 10
    // units away. Blending needs the farther one drawn first.
    EXPECT_EQ(list.instances()[first].color.b, 1.0f);
    EXPECT_EQ(list.instances()[first + 1].color.r, 1.0f);
}

TEST_F(SceneDrawListTest, ARendererWithoutATextureOfItsOwnDrawsItsMaterialsMainTexture) {
    struct Case {
        const char* own;
        const char* material;  // null: no material
        const char* drawn;
    };
    const Case cases[] = {
        {"", "Textures/Blob", "Textures/Blob"},
        {"Textures/Brick", "Textures/Blob", "Textures/Brick"},
        {"", "", ""},
        {"Textures/Brick", nullptr, "Textures/Brick"},
    };
    for (const Case& c : cases) {
        // Each case gets a world, an id table and a list of its own, so exactly one renderer is
        // drawn and batch 0 belongs to it.
        engine::World caseWorld;
        engine::GameObject* const object = caseWorld.CreateGameObject("Mesh");
        object->AddComponent<engine::MeshFilter>();
        auto* const renderer = object->AddComponent<MeshRenderer>();
        renderer->texture = c.own;
        engine::Material material;
        if (c.material) {
            material.SetTexture(engine::Material::kMainTex, c.material);
            renderer->sharedMaterials = {&material};
        }
        caseWorld.CreateGameObject("Camera")->AddComponent<engine::Camera>();
        engine::RenderAssetIds caseIds;
        engine::SceneDrawList caseList{caseIds};
        caseList.Build(caseWorld, 100, 100);
        ASSERT_EQ(caseList.batches().size(), 1u) << c.own;
        // The expected path goes through the same id table as the build, because ids from
        // different tables cannot be compared.
        EXPECT_EQ(caseList.batches()[0].texture, caseIds.TextureId(c.drawn)) << c.own << " / " << (c.material ? c.material : "none");
    }
}

TEST_F(SceneDrawListTest, OpaqueInstancesOfABatchDrawFromNearToFar) {
    AddCamera("Camera", 0.0f);
    const float depths[] = {40.0f, 5.0f, 25.0f, -5.0f, 12.0f};
    // The red channel carries each box's z, which lets the drawing order be read back from the
    // instances. The depths are given unsorted on purpose, so creation order cannot pass for the
    // sorted one.
    for (const float z : depths) AddMesh({0.0f, 0.0f, z})->color = {z, 0.0f, 0.0f, 1.0f};
    list.Build(world, 100, 100);
    ASSERT_EQ(list.batches().size(), 1u);
    ASSERT_EQ(list.batches()[0].instanceCount, 5);
    // The camera stands at z = -10: the box at -5 is nearest.
    const float expected[] = {-5.0f, 5.0f, 12.0f, 25.0f, 40.0f};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(list.instances()[i].color.r, expected[i]) << i;
}

TEST_F(SceneDrawListTest, CamerasDrawByDepthIntoTheirViewportsWithTheirCullingMasks) {
    engine::Camera* overlay = AddCamera("Overlay", 5.0f);
    // Only bit 5 is set, so this camera sees layer 5 and nothing else.
    overlay->cullingMask = 1 << 5;
    overlay->rect = {0.5f, 0.0f, 0.5f, 0.25f};
    overlay->clearFlags = engine::CameraClearFlags::Depth;
    AddCamera("Main", -1.0f);
    AddMesh({0, 0, 0}, PrimitiveType::Box, "", 0);
    AddMesh({0, 0, 1}, PrimitiveType::Sphere, "", 5);
    list.Build(world, 800, 400);
    ASSERT_EQ(list.passes().size(), 2u);
    EXPECT_EQ(list.passes()[0].camera->gameObject().name(), "Main");
    // Main draws first because its depth of -1 is below 5, although it was added second. Its mask
    // was left alone and lets both layers through.
    EXPECT_EQ(InstancesOf(list.passes()[0]), 2);
    const engine::CameraPass& second = list.passes()[1];
    // The rect holds fractions of the 800 by 400 screen: x is 0.5 * 800 = 400, the width is also
    // 400, and the height is 0.25 * 400 = 100.
    EXPECT_EQ(second.viewport, (engine::Rect{400.0f, 0.0f, 400.0f, 100.0f}));
    EXPECT_EQ(second.clearFlags, engine::CameraClearFlags::Depth);
    ASSERT_EQ(second.batchCount, 1);
    EXPECT_EQ(list.batches()[static_cast<std::size_t>(second.firstBatch)].mesh, static_cast<int>(PrimitiveType::Sphere));
}

TEST_F(SceneDrawListTest, CamerasWithATargetTextureDrawFirstIntoTheTexturesPixels) {
    AddCamera("Screen", -5.0f);
    // By depth alone this camera would come after the one at -5; only its target moves it to the
    // front.
    engine::Camera* prize = AddCamera("Prize", 10.0f);
    prize->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    engine::RenderTexture texture(512, 256, 16, engine::RenderTextureFormat::ARGB32);
    prize->targetTexture = &texture;
    AddMesh({0, 0, 0});
    list.Build(world, 1280, 720);
    ASSERT_EQ(list.passes().size(), 2u);
    const engine::CameraPass& first = list.passes()[0];
    EXPECT_EQ(first.camera, prize) << "before the screen's camera, whatever the depths";
    EXPECT_EQ(first.target, &texture);
    EXPECT_EQ(first.targetTexture, ids.TextureId(texture.key()));
    EXPECT_NE(first.targetTexture, 0);
    // The rect is applied to the 512 by 256 texture and not to the 1280 by 720 screen: half of 512
    // is 256, and the full height is 256.
    EXPECT_EQ(first.viewport, (engine::Rect{0.0f, 0.0f, 256.0f, 256.0f}));
    // Dividing the vertical scale of the projection by the horizontal one gives width over height,
    // here 256 / 256 = 1.
    EXPECT_FLOAT_EQ(first.projection[1][1] / first.projection[0][0], 1.0f) << "the aspect of the target's viewport";
    const engine::CameraPass& second = list.passes()[1];
    EXPECT_EQ(second.target, nullptr);
    // Id 0 stands for the screen, which is why a real target must have an id other than 0.
    EXPECT_EQ(second.targetTexture, 0);
    EXPECT_EQ(second.viewport, (engine::Rect{0.0f, 0.0f, 1280.0f, 720.0f}));
}

TEST_F(SceneDrawListTest, AForcedAspectStretchesTheProjectionOverTheViewport) {
    engine::Camera* const camera = AddCamera("Main", 0.0f);
    camera->orthographic = true;
    AddMesh({0, 0, 0});
    list.Build(world, 800, 800);
    // With no aspect set, the projection takes it from the viewport: 800 / 800 = 1.
    EXPECT_FLOAT_EQ(list.passes()[0].projection[1][1] / list.passes()[0].projection[0][0], 1.0f);
    camera->aspect = 16.0f / 9.0f;
    list.Build(world, 800, 800);
    EXPECT_FLOAT_EQ(list.passes()[0].projection[1][1] / list.passes()[0].projection[0][0], 16.0f / 9.0f);
    // The forced aspect changes the projection alone; the picture still fills the same square of
    // pixels.
    EXPECT_EQ(list.passes()[0].viewport, (engine::Rect{0.0f, 0.0f, 800.0f, 800.0f}));
}

TEST_F(SceneDrawListTest, ACameraWhoseTargetIsReleasedDrawsToTheScreenAgain) {
    engine::Camera* camera = AddCamera("Prize", 0.0f);
    auto texture = std::make_unique<engine::RenderTexture>(64, 64, 0);
    camera->targetTexture = texture.get();
    texture.reset();
    list.Build(world, 800, 400);
    ASSERT_EQ(list.passes().size(), 1u);
    EXPECT_EQ(list.passes()[0].target, nullptr);
    EXPECT_EQ(list.passes()[0].viewport, (engine::Rect{0.0f, 0.0f, 800.0f, 400.0f}));
}

TEST_F(SceneDrawListTest, SkipsDisabledInactiveUnfilteredAndOtherWorldsRenderers) {
    AddCamera("Camera", 0.0f);
    AddMesh({0, 0, 0})->SetEnabled(false);
    AddMesh({0, 0, 0})->gameObject().SetActive(false);
    world.CreateGameObject("NoFilter")->AddComponent<MeshRenderer>();
    AddMesh({0, 0, 0});
    engine::World other;
    // This renderer gets a filter too, so belonging to another world is the only thing that keeps
    // it out of the list.
    other.CreateGameObject("Elsewhere")->AddComponent<engine::MeshFilter>();
    other.FindObjectOfType<engine::MeshFilter>()->gameObject().AddComponent<MeshRenderer>();
    list.Build(world, 100, 100);
    ASSERT_EQ(list.passes().size(), 1u);
    // Five renderers exist, and each of the other four fails for one reason: disabled, inactive,
    // without a filter, or in another world.
    EXPECT_EQ(InstancesOf(list.passes()[0]), 1);
}

TEST_F(SceneDrawListTest, ANoCameraWorldHasNoPasses) {
    AddMesh({0, 0, 0});
    list.Build(world, 100, 100);
    EXPECT_TRUE(list.passes().empty());
}

}  // namespace

namespace {

TEST_F(SceneDrawListTest, LiveParticlesAreTransparentSquaresFacingTheCameraUntilTheyFade) {
    engine::Camera* camera = AddCamera("Camera", 0.0f);
    // The camera is turned so that squares left unrotated would fail the check below: their dot
    // product would be about 0.87, the cosine of 30 degrees.
    camera->transform().SetRotation(engine::Quat::Euler({0.0f, 30.0f, 0.0f}));
    engine::GameObject* effect = world.CreateGameObject("Effect");
    effect->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    particles->startLifetime = 0.5f;
    particles->startSize = 0.2f;
    particles->Emit(6);
    list.Build(world, 1280, 720);
    ASSERT_EQ(list.passes().size(), 1u);
    ASSERT_EQ(list.batches().size(), 1u);
    const DrawBatch& batch = list.batches()[0];
    EXPECT_EQ(batch.mesh, static_cast<int>(PrimitiveType::Quad));
    EXPECT_TRUE(batch.transparent);
    EXPECT_EQ(batch.instanceCount, 6);
    // Each square turns with the camera: its normal (local -z) points back at the camera's view.
    const glm::vec3 facing = glm::normalize(glm::vec3(list.instances()[0].model * glm::vec4(0, 0, -1, 0)));
    const glm::vec3 view = camera->transform().forward();
    EXPECT_NEAR(glm::dot(facing, -view), 1.0f, 1e-5f);

    world.StepFrames(40);  // past the lifetime
    list.Build(world, 1280, 720);
    // With no particle alive the system adds no batch at all, not even an empty one.
    EXPECT_TRUE(list.batches().empty());
}

}  // namespace

namespace {

TEST_F(SceneDrawListTest, ARunTimeMeshIsABatchOfItsOwnAndAnEmptyOneIsNotDrawn) {
    AddCamera("Camera", 0.0f);
    MeshRenderer* first = AddMesh({0, 0, 0});
    MeshRenderer* second = AddMesh({1, 0, 0});
    // The run-time mesh takes the place of the box this filter would otherwise draw. It is filled
    // further down, before the build, through the reference kept here.
    engine::Mesh& mesh = first->GetComponent<engine::MeshFilter>()->CreateDynamicMesh();
    second->GetComponent<engine::MeshFilter>()->CreateDynamicMesh();  // nothing in it
    AddMesh({2, 0, 0});
    mesh.SetVertices(std::vector<engine::Vector3>(3));
    mesh.SetTriangles(std::vector<std::uint32_t>{0, 1, 2});
    list.Build(world, 1280, 720);
    ASSERT_EQ(list.batches().size(), 2u) << "the box, and the run-time mesh apart from it";
    int dynamic = 0;
    for (const DrawBatch& batch : list.batches()) {
        // Batches of primitives and mesh files carry no run-time mesh, so this passes over the
        // plain box.
        if (!batch.dynamicMesh) continue;
        ++dynamic;
        EXPECT_EQ(batch.dynamicMesh, &mesh);
        EXPECT_EQ(batch.instanceCount, 1);
    }
    EXPECT_EQ(dynamic, 1);
}

TEST_F(SceneDrawListTest, TransparentMaterialsDrawByQueueBeforeDistance) {
    AddCamera("Camera", 0.0f);
    engine::Material later;
    later.renderQueue = 3100;
    engine::Material sooner;
    // The constant is the lower of the two queues, so its materials draw before the one at 3100.
    sooner.renderQueue = engine::Material::kTransparentQueue;
    MeshRenderer* nearLate = AddMesh({0, 0, 0}, PrimitiveType::Sphere);
    nearLate->sharedMaterials = {&later};
    MeshRenderer* farSoon = AddMesh({0, 0, 20}, PrimitiveType::Box);
    farSoon->sharedMaterials = {&sooner};
    MeshRenderer* nearSoon = AddMesh({0, 0, 1}, PrimitiveType::Cylinder);
    nearSoon->sharedMaterials = {&sooner};
    list.Build(world, 1280, 720);
    ASSERT_EQ(list.batches().size(), 3u);
    // No renderer was marked transparent here; the queue of its material is enough to make it so.
    for (const DrawBatch& batch : list.batches()) EXPECT_TRUE(batch.transparent);
    // Within the shared queue the box at z = 20 is drawn before the cylinder at z = 1, far to
    // near. The sphere, in the higher queue, follows both.
    EXPECT_EQ(list.batches()[0].mesh, static_cast<int>(PrimitiveType::Box));
    EXPECT_EQ(list.batches()[1].mesh, static_cast<int>(PrimitiveType::Cylinder));
    EXPECT_EQ(list.batches()[2].mesh, static_cast<int>(PrimitiveType::Sphere));
}

}  // namespace
