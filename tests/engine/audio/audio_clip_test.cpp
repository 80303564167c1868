/*
 * Checks that audio clips load from JSON descriptions by resource path, and that bad descriptions
 * are refused with a logged reason. The first test writes files to a data folder and loads them
 * through the world; the second parses texts directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

TEST(AudioClip, LoadsNameAndLengthByResourcePath) {
    const test::DataFolder data;
    data.Write("Sounds/Jump.json", R"({"length": 0.4})");
    data.Write("Sounds/Named.json", R"({"name": "Horn", "length": 2})");
    engine::World world;

    const engine::AudioClip* jump = world.resources().Load<engine::AudioClip>("Sounds/Jump");
    const engine::AudioClip* horn = world.resources().Load<engine::AudioClip>("Sounds/Named");
    ASSERT_NE(jump, nullptr);
    ASSERT_NE(horn, nullptr);
    // Without a "name" member, the last part of the path is used; Horn below shows the member
    // taking precedence.
    EXPECT_EQ(jump->name(), "Jump");
    EXPECT_FLOAT_EQ(jump->length(), 0.4f);
    EXPECT_EQ(horn->name(), "Horn");
    EXPECT_FLOAT_EQ(horn->length(), 2.0f);
    // Loading the same path again returns the same object, not a second copy.
    EXPECT_EQ(world.resources().Load<engine::AudioClip>("Sounds/Jump"), jump);
}

TEST(AudioClip, RejectsDescriptionsThatAreNotClips) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // A length has an upper limit as well as a lower one, and unknown members are refused, not
    // ignored.
    const Case cases[] = {
        {"{\"length\": ", "malformed JSON at byte"},
        {"[1, 2]", "not a JSON object"},
        {"{}", "\"length\" must be seconds"},
        {"{\"length\": -1}", "\"length\" must be seconds"},
        {"{\"length\": 1e9}", "\"length\" must be seconds"},
        {"{\"length\": \"2\"}", "\"length\" must be a number"},
        {"{\"length\": 1, \"name\": 3}", "\"name\" must be a string"},
        {"{\"length\": 1, \"volume\": 3}", "unknown member \"volume\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const test::LogCapture log;
        EXPECT_EQ(engine::AudioClip::FromText("Sounds/Bad", c.text), nullptr);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("Sounds/Bad"));
    }
}

}  // namespace
