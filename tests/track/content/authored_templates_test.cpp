// Every authored track, pickup and spawn-script template loads through the real loader without a
// single complaint: a misspelt field, a misspelt record member or an unknown component type in
// any of them fails here, naming its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"
#include "support/log_capture.h"
#include "testing/register_testing_types.h"

namespace test {
namespace {

// The resource paths ("Prefabs/Track/Street50") of the JSON files under a data folder.
std::vector<std::string> TemplatesUnder(const std::string& folder) {
    const std::filesystem::path data = engine::Paths::DataPath();
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), data);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    return paths;
}

class AuthoredTemplates : public ::testing::TestWithParam<const char*> {};

TEST_P(AuthoredTemplates, LoadWithoutAWarningOrAnError) {
    RegisterGameplayTypes();
    RegisterTestingTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    const std::vector<std::string> paths = TemplatesUnder(GetParam());
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const LogCapture log;
        EXPECT_NE(world.resources().LoadTemplate(path), nullptr) << path;
        for (const LogCapture::Line& line : log.lines()) {
            EXPECT_EQ(line.level, engine::LogLevel::Info) << path << ": " << line.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, AuthoredTemplates,
                         ::testing::Values("Prefabs/Track", "Prefabs/Pickups", "SpawnScripts"));

}  // namespace
}  // namespace test
