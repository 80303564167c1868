/*
 * Checks how a locale name is cut down to a language code, and how LocalNativeBridge answers the
 * app-language call. The answer has an order: one fixed with SetAnswer comes first, then the
 * language set on the bridge, then the system's own.
 */
#include "platform/native/system_language.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "platform/native/local_native_bridge.h"
#include "platform/native/native_class.h"

namespace {

TEST(SystemLanguage, TheLanguagePartOfALocaleNameIsItsCode) {
    // The code is what stands before the first _, . or @, in lower case, and here only two or
    // three letters pass: "pt_BR@euro" gives "pt", while "e1" and "english" give an empty text. C
    // and POSIX name no language.
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"es_ES.UTF-8", "es"}, {"pt_BR@euro", "pt"}, {"DE", "de"},     {"fil_PH", "fil"}, {"fr.ISO-8859-1", "fr"},
        {"C", ""},             {"C.UTF-8", ""},      {"POSIX", ""},    {"", ""},          {"../etc", ""},
        {"e1_GB", ""},         {"english", ""},      {"_ES", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::LanguageCodeOfLocale(c.locale), c.code) << c.locale;
}

TEST(SystemLanguage, TheLocalBridgeAnswersTheAppLanguageCallWithTheSystemLanguage) {
    engine::World world;
    platform::LocalNativeBridge bridge;
    const auto installed = world.services().Install<platform::NativeBridge>(bridge);
    const platform::NativeClass language("com.kelvo.KxLanguage");
    // Compared with the function and not with a literal, because the system language depends on
    // the machine that runs the test.
    EXPECT_EQ(language.CallStaticString("getDefaultLanguage"), platform::SystemLanguageCode());

    bridge.SetSystemLanguage("it");
    EXPECT_EQ(language.CallStaticString("getDefaultLanguage"), "it");
    EXPECT_EQ(language.CallStaticString("getStringLanguage", {std::string("title"), std::string("-")}), "")
        << "only the app-language call is answered";
    EXPECT_EQ(platform::NativeClass("com.kelvo.KxShare").CallStaticString("getDefaultLanguage"), "")
        << "another class's call of that name is not the language class's";
    bridge.SetAnswer("getDefaultLanguage", std::string("ru"));
    EXPECT_EQ(language.CallStaticString("getDefaultLanguage"), "ru") << "a fixed answer still wins";
}

}  // namespace
