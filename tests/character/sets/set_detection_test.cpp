/*
 * Checks how a customization string is matched against the outfit sets in a started inventory, and
 * which template path a set value gives. The fixture brings the inventory up before a test body
 * runs, and the detection tests hand it to WornSet together with a string of part tokens. Log
 * captures tell apart the two ways of getting None: a token without a product is logged, a default
 * part is not.
 */
#include "character/sets/set_detection.h"

#include <gtest/gtest.h>

#include <string>

#include "character/support/sets_world.h"
#include "support/log_capture.h"

namespace {

class SetDetection : public test::SetsWorld {
protected:
    SetDetection() { Start(); }
};

TEST_F(SetDetection, AStringWearsASetOnlyWhenAllFourPartsBelongToIt) {
    struct Case {
        const char* customization;
        CharacterCustomizationSet worn;
    };
    // The second row shows that token order does not matter. In the fourth, three parts match
    // Ninja but B021 belongs to Disco, so neither set has all four.
    const Case cases[] = {
        {"H019C019L019B019", CharacterCustomizationSet::Ninja},
        {"L019B019H019C019", CharacterCustomizationSet::Ninja},
        {"H021C021L021B021", CharacterCustomizationSet::Disco},
        {"H019C019L019B021", CharacterCustomizationSet::None},  // Disco boots
        {"H001C001L001B001", CharacterCustomizationSet::None},  // four parts of no set
        {"H019C019L019", CharacterCustomizationSet::None},
        {"", CharacterCustomizationSet::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.customization);
        EXPECT_EQ(ZK::Sets::WornSet(inventory, c.customization), c.worn);
    }
    // Without an inventory even a full Ninja string gives None.
    EXPECT_EQ(ZK::Sets::WornSet(nullptr, "H019C019L019B019"), CharacterCustomizationSet::None);
}

TEST_F(SetDetection, ATokenWithoutAPartProductWearsNoSetAndIsLogged) {
    const test::LogCapture log;
    EXPECT_EQ(ZK::Sets::WornSet(inventory, "H019C019L019B999"), CharacterCustomizationSet::None);
    EXPECT_TRUE(log.Contains("\"B999\""));
    // The missing boots are looked up by their bare letter, so the logged token is "B". The
    // closing quote in the check keeps the earlier "B999" line from matching.
    EXPECT_EQ(ZK::Sets::WornSet(inventory, "H019C019L019"), CharacterCustomizationSet::None);
    EXPECT_TRUE(log.Contains("\"B\""));
}

// The default parts are the runner's own: they wear no set and are not worth a log line.
TEST_F(SetDetection, DefaultPartsWearNoSetWithoutALogLine) {
    const test::LogCapture log;
    // One default part is enough to rule a set out, whether it comes first or last.
    for (const char* customization : {"H000C000L000B000", "H000C019L019B019", "H019C019L019B000"}) {
        SCOPED_TRACE(customization);
        EXPECT_EQ(ZK::Sets::WornSet(inventory, customization), CharacterCustomizationSet::None);
    }
    EXPECT_FALSE(log.Contains("has no part product"));
}

TEST_F(SetDetection, TemplatePathsAreUnderTheSetsFolder) {
    EXPECT_EQ(ZK::Sets::TemplatePath(CharacterCustomizationSet::Ninja), "Customization/Sets/Ninja");
    EXPECT_EQ(ZK::Sets::TemplatePath(CharacterCustomizationSet::RobotWoman), "Customization/Sets/RobotWoman");
    EXPECT_EQ(ZK::Sets::TemplatePath(CharacterCustomizationSet::None), "");
    EXPECT_EQ(ZK::Sets::TemplatePath(CharacterCustomizationSet::Max), "");
}

}  // namespace
