/*
 * Checks how an address and its parameters become one URL. Parameters are collected in the order
 * their keys are first set, and Build joins them on, escapes what a URI cannot hold and returns no
 * value when the address is unusable.
 */
#include "net/matchmaking/http_url_builder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using KxGamelift::HttpUrlBuilder;

TEST(HttpUrlBuilder, KeysKeepTheOrderOfTheirFirstSettingAndEmptyValuesAreSkipped) {
    HttpUrlBuilder builder("https://mm.example/ZK2/q.aspx");
    // Region is set twice and ends as eu-west-1 in first position. The empty "skip" adds no key,
    // and the empty name in the next statement leaves 103 in place.
    builder.Parameter("region", "us-east-1").Parameter("skip", "").Parameter("name", "103").Parameter("region", "eu-west-1");
    builder.Parameter("name", "");
    EXPECT_EQ(builder.Build(), "https://mm.example/ZK2/q.aspx?region=eu-west-1&name=103")
        << "a replaced key keeps its place; an empty value neither adds nor clears";

    // A list given to the constructor follows the same rules: the second b replaces 2 with 3 and
    // stays ahead of a, and the empty c is dropped.
    const HttpUrlBuilder adopted("https://mm.example/", {{"b", "2"}, {"a", "1"}, {"b", "3"}, {"c", ""}});
    EXPECT_EQ(adopted.Build(), "https://mm.example/?b=3&a=1");
}

TEST(HttpUrlBuilder, ValuesGoInAsTheyAreAndTheWholeAddressIsMadeCanonical) {
    struct Case {
        const char* url;
        const char* key;
        const char* value;
        // No value means that Build must refuse the address.
        std::optional<std::string> expected;
        const char* why;
    };
    // Since delimiters pass through, a value such as a=b&c reads as further parameters on the
    // other side. A percent sign is escaped only when it does not start a valid escape: "100%"
    // becomes 100%25, while %41 is neither escaped again nor decoded. Scheme and host are lowered,
    // but the path keeps its case.
    const Case cases[] = {
        {"https://mm.example/q", "name", "two words", "https://mm.example/q?name=two%20words", "a space"},
        {"https://mm.example/q", "f", "a=b&c", "https://mm.example/q?f=a=b&c", "delimiters are not escaped"},
        {"https://mm.example/q", "n", "caf\xC3\xA9", "https://mm.example/q?n=caf%C3%A9", "UTF-8 bytes"},
        {"https://mm.example/q", "n", "100%", "https://mm.example/q?n=100%25", "a lone percent sign"},
        {"https://mm.example/q", "n", "%41", "https://mm.example/q?n=%41", "an escape stays"},
        {"https://mm.example/q", "n", "<\"|\">", "https://mm.example/q?n=%3C%22%7C%22%3E", "characters no URI holds"},
        {"HTTPS://MM.Example:8443/Path", "k", "V", "https://mm.example:8443/Path?k=V", "scheme and host in lower case"},
        {"https://mm.example/a b", "", "", "https://mm.example/a%20b", "no parameters: no question mark"},
        {"https://mm.example", "", "", "https://mm.example", "no path"},
        {"", "k", "v", std::nullopt, "no address"},
        {"/ZK2/q.aspx", "k", "v", std::nullopt, "a relative address"},
        {"mm.example/q", "k", "v", std::nullopt, "no scheme"},
        {"https:///q", "k", "v", std::nullopt, "no host"},
        {"https://mm.example:80a/q", "k", "v", std::nullopt, "a port that is not a number"},
        {"1http://mm.example/", "k", "v", std::nullopt, "a scheme that starts with a digit"},
        {"https://mm example/", "k", "v", std::nullopt, "a space in the host"},
    };
    for (const Case& c : cases) {
        HttpUrlBuilder builder;
        builder.Url(c.url).Parameter(c.key, c.value);
        EXPECT_EQ(builder.Build(), c.expected) << c.why;
    }
}

}  // namespace
