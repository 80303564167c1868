#include <fstream>

#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/gl/gl_program.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// A camera at the origin looking down +z over black, and a data folder of the test's own.
class BadAssetsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!backend) return;
        // The data path is shared by the whole process, so the old value is kept for TearDown to
        // put back.
        m_previousData = engine::Paths::DataPath();
        engine::Paths::SetDataPath(m_data.path());
        engine::GameObject* cameraObject = world->CreateGameObject("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->backgroundColor = engine::Color::black();
    }
    void TearDown() override {
        // Still empty if SetUp returned early, and in that case the path was never changed.
        if (!m_previousData.empty()) engine::Paths::SetDataPath(m_previousData);
        WindowTest::TearDown();
    }
    // Names are given without an extension: "Broken" as a mesh is reported as Broken.obj and as a
    // texture as Broken.png, so one name can stand for two files.
    engine::MeshRenderer& Mesh(glm::vec3 position, const std::string& mesh, const std::string& texture) {
        engine::GameObject* object = world->CreateGameObject("Mesh");
        object->transform().SetPosition(position);
        object->AddComponent<engine::MeshFilter>()->mesh = mesh;
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->texture = texture;
        return *renderer;
    }
    void Write(const std::string& file, const std::string& text) const { std::ofstream(m_data.path() / file) << text; }
    // Asks for strong red and blue with little green. The black background fails this, so an
    // object that is not drawn at all fails too.
    bool Magenta(const engine::RgbaImage& frame, glm::vec3 at) const {
        const glm::ivec3 p = Pixel(frame, Project(*camera, at));
        return p.r > 150 && p.b > 150 && p.g < 60;
    }

    engine::Camera* camera = nullptr;

private:
    test::TempFolder m_data;
    std::filesystem::path m_previousData;
};

TEST_F(BadAssetsWindow, MissingOrMalformedMeshesAndTexturesAreLoggedWithTheirPathAndDrawMagenta) {
    // The file has a single vertex while its face asks for vertices 1, 7 and 9, so the last two
    // point at nothing.
    Write("Broken.obj", "v 0 0 0\nf 1 7 9\n");
    Write("Broken.png", "not a png");
    // Starts before the objects exist, so messages from any stage of loading are caught.
    test::LogCapture log;
    Mesh({-2.0f, 0.0f, 6.0f}, "Missing", "");
    Mesh({0.0f, 0.0f, 6.0f}, "Broken", "");
    Mesh({2.0f, 0.0f, 6.0f}, "", "Broken");
    Mesh({0.0f, 1.5f, 6.0f}, "", "Absent");
    Frames(2);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(log.Contains("Missing.obj"));
    EXPECT_TRUE(log.Contains("Broken.obj"));
    EXPECT_TRUE(log.Contains("Broken.png"));
    EXPECT_TRUE(log.Contains("Absent.png"));
    // The same four positions that were passed to Mesh above.
    for (const glm::vec3 at : {glm::vec3(-2, 0, 6), glm::vec3(0, 0, 6), glm::vec3(2, 0, 6), glm::vec3(0, 1.5f, 6)}) {
        EXPECT_TRUE(Magenta(frame, at)) << at.x << ", " << at.y;
    }
}

TEST_F(BadAssetsWindow, AShaderThatDoesNotCompileIsLoggedWithTheDriversMessageAndLeftInvalid) {
    test::LogCapture log;
    // Only the vertex source is wrong, as nope is never declared; the message must therefore name
    // the vertex stage.
    const engine::GlProgram program("broken", "#version 330 core\nvoid main() { gl_Position = nope; }\n",
                                    "#version 330 core\nout vec4 c; void main() { c = vec4(1); }\n");
    EXPECT_FALSE(program.valid());
    // Asserted because front() below must not be called on an empty list.
    ASSERT_FALSE(log.lines().empty());
    EXPECT_TRUE(log.Contains("Shader broken (vertex) does not compile: "));
    // The driver's own message follows.
    EXPECT_GT(log.lines().front().text.size(), std::string("Shader broken (vertex) does not compile: ").size() + 5);
}

}  // namespace
