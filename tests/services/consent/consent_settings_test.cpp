/*
 * Checks how ConsentSettings turns JSON into a service host and two app keys. Parse takes raw text
 * and returns nothing when it is malformed; Load reads the Settings/ConsentSettings asset through
 * the world's resources and falls back to the defaults when that asset is refused.
 */
#include "services/consent/consent_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace {

// Exactly 48 characters, and 'c' is a lower-case hexadecimal digit, so this key passes validation.
const std::string kKey(48, 'c');

TEST(ConsentSettings, ReadsTheHostAndTheKeysLeavingOutMembersAtTheirDefaults) {
    const auto settings = ConsentSettings::Parse(R"({"stackConcentKeyForAndroid": ")" + kKey + R"("})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->stackConcentKeyForAndroid, kKey);
    EXPECT_EQ(settings->stackConcentkeyForApple, "");
    EXPECT_EQ(settings->privacyHost, "https://services.kelvora.example");
}

TEST(ConsentSettings, RefusesMalformedSettings) {
    const test::LogCapture log;
    // The keys fail for one reason each: 47 characters, upper case, and a final 'g' that is not
    // hexadecimal. The member `apiKey` is refused even with an empty value.
    for (const std::string& text : {std::string("not json"), std::string("[]"), std::string(R"({"apiKey": ""})"),
                                    std::string(R"({"privacyHost": 3})"),
                                    R"({"stackConcentKeyForAndroid": ")" + std::string(47, 'a') + R"("})",
                                    R"({"stackConcentkeyForApple": ")" + std::string(48, 'A') + R"("})",
                                    R"({"stackConcentkeyForApple": ")" + std::string(47, 'a') + "g" + R"("})"}) {
        EXPECT_FALSE(ConsentSettings::Parse(text)) << text;
    }
    EXPECT_TRUE(log.Contains("ConsentSettings - "));
}

TEST(ConsentSettings, TheShippedAssetHoldsNoKey) {
    engine::World world;
    ASSERT_TRUE(world.resources().ReadJson("Settings/ConsentSettings"));
    const ConsentSettings settings = ConsentSettings::Load(world.resources());
    EXPECT_EQ(settings.stackConcentKeyForAndroid, "");
    EXPECT_EQ(settings.stackConcentkeyForApple, "");
}

TEST(ConsentSettings, ABadAssetFallsBackToTheDefaults) {
    const test::DataFolder data;
    // Five characters instead of 48: Load drops the key and logs the rule it broke.
    data.Write("Settings/ConsentSettings.json", R"({"stackConcentKeyForAndroid": "short"})");
    engine::World world;
    const test::LogCapture log;
    EXPECT_EQ(ConsentSettings::Load(world.resources()).stackConcentKeyForAndroid, "");
    EXPECT_TRUE(log.Contains("48 lower-case hexadecimal"));
}

}  // namespace
