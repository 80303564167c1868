/*
 * Exercises the text form of a build version and the compatibility rule built on it. The
 * parameterised cases parse into an object that already holds values, so they show which fields a
 * text replaces and that a bad number replaces none. The later tests write and read the same form,
 * then compare versions given as objects, numbers, texts and remote values, the last served by a
 * scoped fixture.
 */
#include "net/session/multiplayer_build_version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/remote_values_fixture.h"

namespace {

using Versions = std::vector<std::int32_t>;

struct TextCase {
    const char* text;
    bool accepted;
    std::int32_t version;
    Versions compatible;
};

class VersionText : public ::testing::TestWithParam<TextCase> {};

TEST_P(VersionText, ReadsKnownKeysAndRejectsBadNumbersWhole) {
    const TextCase& textCase = GetParam();
    // Starting from 7 and {8} makes an untouched field visible: after a rejected text both must
    // still be there.
    MultiplayerBuildVersion version(7, {8});
    EXPECT_EQ(version.Deserialize(textCase.text), textCase.accepted);
    EXPECT_EQ(version.currentLocalVersion(), textCase.version);
    EXPECT_EQ(version.compatibleVersions(), textCase.compatible);
}

// Unknown keys, empty entries and entries without exactly one colon are skipped, while an empty
// list clears the old one. In the case of 105 with the list 1,x the valid 105 is dropped too,
// because the list fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionText,
    ::testing::Values(TextCase{"current_version:103;compatible_versions:1,2", true, 103, {1, 2}},
                      TextCase{"compatible_versions:4;current_version:105", true, 105, {4}},
                      TextCase{"unknown:9;current_version:105", true, 105, {8}},
                      TextCase{"current_version:105;compatible_versions:", true, 105, {}},
                      TextCase{"current_version:1:2;odd;;current_version:104", true, 104, {8}},
                      TextCase{"", true, 7, {8}},
                      TextCase{"current_version:-3", true, -3, {8}},
                      TextCase{"current_version:abc", false, 7, {8}},
                      TextCase{"current_version:105;compatible_versions:1,x", false, 7, {8}},
                      TextCase{"compatible_versions:1,,2", false, 7, {8}},
                      TextCase{"current_version:99999999999", false, 7, {8}},
                      TextCase{"current_version:", false, 7, {8}}));

TEST(MultiplayerBuildVersion, TextFormWritesTheCurrentVersionFirst) {
    EXPECT_EQ(MultiplayerBuildVersion(103, {1, 2}).Serialize(), "current_version:103;compatible_versions:1,2");
    EXPECT_EQ(MultiplayerBuildVersion(103).Serialize(), "current_version:103;compatible_versions:");
    const MultiplayerBuildVersion read("current_version:103;compatible_versions:1,2");
    EXPECT_EQ(read.currentLocalVersion(), 103);
    EXPECT_EQ(read.compatibleVersions(), (Versions{1, 2}));
    const MultiplayerBuildVersion empty("");
    EXPECT_EQ(empty.currentLocalVersion(), 0);
    EXPECT_TRUE(empty.compatibleVersions().empty());
}

// A pair matches when either one lists the other: 103 lists nothing, but 104 lists 103, so both
// directions succeed. Against a bare number only the object's own version and list count, so 103
// does not accept 104.
TEST(MultiplayerBuildVersion, EitherSideAcceptingIsEnough) {
    const MultiplayerBuildVersion old(103);
    const MultiplayerBuildVersion newer(104, {103});
    const MultiplayerBuildVersion unrelated(104);
    EXPECT_TRUE(old.IsCompatible(newer));
    EXPECT_TRUE(newer.IsCompatible(old));
    EXPECT_FALSE(old.IsCompatible(unrelated));
    EXPECT_FALSE(unrelated.IsCompatible(old));
    EXPECT_TRUE(newer.IsCompatible(103));
    EXPECT_FALSE(old.IsCompatible(104));
}

TEST(MultiplayerBuildVersion, CompatibilityFromATextOrARemoteValue) {
    const MultiplayerBuildVersion local(103);
    EXPECT_TRUE(local.IsCompatibleFromStream("current_version:104;compatible_versions:103"));
    EXPECT_FALSE(local.IsCompatibleFromStream("current_version:104;compatible_versions:"));
    EXPECT_FALSE(local.IsCompatibleFromStream("current_version:103x"));

    engine::World world;
    test::ScopedRemoteValues remote{world};
    remote.Set({{"multiplayer_version", "current_version:103;compatible_versions:101"}});
    EXPECT_TRUE(local.IsCompatibleFromKxServer("multiplayer_version"));
    EXPECT_EQ(MultiplayerBuildVersion::GetKxServerVersion("multiplayer_version").compatibleVersions(), Versions{101});
    // A missing key reads as version 0, as the empty text does above.
    EXPECT_EQ(MultiplayerBuildVersion::GetKxServerVersion("missing").currentLocalVersion(), 0);
}

}  // namespace
