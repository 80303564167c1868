/*
 * Checks how the privacy policy address is chosen by language. Parse turns a JSON table into a
 * list of entries or into nothing, UrlFor picks an address from that list, and GetGameUrl starts
 * from the remote value privacy_policy_urls.
 */
#include "services/consent/privacy_policy_util.h"

#include <gtest/gtest.h>

#include <string>

#include "support/log_capture.h"
#include "support/remote_values_fixture.h"

namespace {

constexpr const char* kDefaultPage = "https://services.kelvora.example/ZK2/privacy-policy";
constexpr const char* kJapanesePage = "https://services.kelvora.example/zk2/privacy-policy/ja/";

TEST(PrivacyPolicyUtil, PicksTheLanguageIgnoringCaseElseTheDefaultEntry) {
    struct Case {
        const char* table;
        const char* language;
        const char* url;
    };
    const char* const builtIn =
        R"({"privacy_policy":[{"language":"default","url":"https://services.kelvora.example/ZK2/privacy-policy"},)"
        R"({"language":"japanese","url":"https://services.kelvora.example/zk2/privacy-policy/ja/"}]})";
    // An entry with an empty or absent url counts as no match: German with "" goes on to the
    // DEFAULT entry and gets "d". When there is no usable default either, as for French, the
    // result is an empty string and not an error.
    for (const Case& c : {
             Case{builtIn, "Japanese", kJapanesePage},
             Case{builtIn, "Spanish", kDefaultPage},
             Case{builtIn, "JAPANESE", kJapanesePage},
             Case{R"({"privacy_policy":[{"language":"German","url":""},{"language":"DEFAULT","url":"d"}]})", "German", "d"},
             Case{R"({"privacy_policy":[{"language":"German"},{"language":"default","url":"d"}]})", "German", "d"},
             Case{R"({"privacy_policy":[{"language":"German","url":"g"}]})", "French", ""},
             Case{R"({"privacy_policy":[{"language":"default"}]})", "French", ""},
             Case{R"({"privacy_policy":[]})", "French", ""},
         }) {
        SCOPED_TRACE(std::string(c.table) + " / " + c.language);
        const auto urls = PrivacyPolicyUtil::Parse(c.table);
        ASSERT_TRUE(urls);
        EXPECT_EQ(PrivacyPolicyUtil::UrlFor(*urls, c.language), c.url);
    }
}

TEST(PrivacyPolicyUtil, RefusesTextThatIsNotAnAddressTable) {
    // A single entry of the wrong type refuses the whole table. This is stricter than for an
    // absent url, which Parse accepts and UrlFor passes over.
    for (const char* text : {"", "not json", "[]", R"({"privacy_policy":{}})", R"({"other":[]})",
                             R"({"privacy_policy":[1]})", R"({"privacy_policy":[{"language":3,"url":"u"}]})",
                             R"({"privacy_policy":[{"language":"default","url":["u"]}]})"}) {
        EXPECT_FALSE(PrivacyPolicyUtil::Parse(text)) << text;
    }
}

class PrivacyPolicyUrl : public test::RemoteValuesFixture {};

TEST_F(PrivacyPolicyUrl, TheBuiltInTableGivesTheDefaultPageOutsideJapanese) {
    // The test sets no language, so this holds as long as the reported one is not Japanese.
    EXPECT_EQ(PrivacyPolicyUtil::GetGameUrl(), kDefaultPage);
}

TEST_F(PrivacyPolicyUrl, ABadRemoteValueGivesNoAddressAndAnError) {
    // The JSON breaks off and has a number where the list belongs. GetGameUrl then returns an
    // empty string and does not go back to the built-in table.
    SetRemote({{"privacy_policy_urls", "{\"privacy_policy\": 5"}});
    const test::LogCapture log;
    EXPECT_EQ(PrivacyPolicyUtil::GetGameUrl(), "");
    EXPECT_TRUE(log.Contains("privacy_policy_urls is not a valid address table"));
}

}  // namespace
