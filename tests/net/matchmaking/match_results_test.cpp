/*
 * Checks how the service's text replies are turned into result objects. A reply is a list of
 * key=value pairs in which double brackets hold nested records, and the result value decides
 * whether the session or only the error is read. Parse resets the object first, so the tests reuse
 * or pre-fill objects to see which old values survive.
 */
#include "net/matchmaking/match_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace KxGamelift;

TEST(MatchResults, ReplyTruthValuesAndNumbers) {
    struct BoolCase {
        const char* text;
        bool expected;
    };
    // Letter case and surrounding blanks are ignored, but the rest must be exactly "true"; "1" and
    // "yes" count as false.
    const BoolCase bools[] = {{"true", true}, {"TRUE", true}, {" tRuE\t", true}, {"false", false}, {"yes", false},
                              {"1", false},   {"", false},    {"true!", false},  {"tru", false}};
    for (const BoolCase& c : bools) EXPECT_EQ(ParseReplyBool(c.text), c.expected) << '"' << c.text << '"';

    struct IntCase {
        const char* text;
        int expected;
    };
    // The whole text must be a decimal number that fits an int. 77x is not read as 77, and
    // 2147483648, one above the largest 32-bit int, gives 0 instead of wrapping.
    const IntCase ints[] = {{"7777", 7777}, {" 42 ", 42},        {"-5", -5},        {"abc", 0}, {"", 0},
                            {"77x", 0},     {"2147483648", 0},   {"0x10", 0},       {"1.5", 0}};
    for (const IntCase& c : ints) EXPECT_EQ(ParseReplyInt(c.text), c.expected) << '"' << c.text << '"';
}

TEST(MatchResults, JoinReplies) {
    struct Case {
        const char* reply;
        MatchJoinResult expected;
        const char* why;
    };
    // A missing port and an unreadable one differ: with no session it stays at -1, while "seven"
    // is parsed and gives 0. In the "yes" case the reply does carry a session, but its address
    // must be ignored because the result is not true.
    const Case cases[] = {
        {"result=true,player_session=[[ip_address=10.0.0.7,port=7778,session_id=psess-1,game_session_id=gs-2,"
         "fleet_id=fleet-3,player_data=pd]]",
         {.success = true, .ipAddress = "10.0.0.7", .port = 7778, .PlayerSessionId = "psess-1", .PlayerData = "pd",
          .GameSessionId = "gs-2", .FleetId = "fleet-3"},
         "a place"},
        {"result=TRUE,player_session=[[ip_address=h,port=seven]]",
         {.success = true, .ipAddress = "h", .port = 0},
         "any letter case; a port that is not a number reads 0"},
        {"result=true", {.success = true}, "no session: the reset port -1 stays"},
        {"result=false,error=NoGame", {.error = "NoGame"}, "a refusal"},
        {"result=yes,error=Odd,player_session=[[ip_address=h]]", {.error = "Odd"}, "not a truth value"},
        {"error=Lost", {.error = "Lost"}, "no result"},
        {"", {}, "an empty reply"},
    };
    for (const Case& c : cases) {
        MatchJoinResult result;
        // Stale values are planted so that a field Parse fails to reset shows up, for example in
        // the empty reply, which must end with no error and port -1.
        result.error = "left over";
        result.port = 12;
        result.Parse(c.reply);
        EXPECT_EQ(result.success, c.expected.success) << c.why;
        EXPECT_EQ(result.ipAddress, c.expected.ipAddress) << c.why;
        EXPECT_EQ(result.port, c.expected.port) << c.why;
        EXPECT_EQ(result.error, c.expected.error) << c.why;
        EXPECT_EQ(result.PlayerSessionId, c.expected.PlayerSessionId) << c.why;
        EXPECT_EQ(result.PlayerData, c.expected.PlayerData) << c.why;
        EXPECT_EQ(result.GameSessionId, c.expected.GameSessionId) << c.why;
        EXPECT_EQ(result.FleetId, c.expected.FleetId) << c.why;
    }
}

TEST(MatchResults, CreationReplyKeepsItsGameSessionIdOnReset) {
    MatchCreationResult result;
    // The game session id stands beside the nested session record, not inside it as in a join
    // reply.
    result.Parse("result=true,game_session_id=gs-9,game_session=[[ip_address=1.2.3.4,port=99]]");
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.gameSessionId, "gs-9");
    EXPECT_EQ(result.ipAddress, "1.2.3.4");
    EXPECT_EQ(result.port, 99);

    result.Parse("result=false,error=Full");
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.error, "Full");
    EXPECT_EQ(result.ipAddress, "");
    EXPECT_EQ(result.port, -1);
    // The same object was parsed again with a refusal: address and port were cleared, but the id
    // from the first reply remains. After a failure it therefore says nothing about the latest
    // reply.
    EXPECT_EQ(result.gameSessionId, "gs-9");
}

TEST(MatchResults, RealmListReply) {
    RealmInformationResult realms;
    // This reply has no result key and still counts as a success. The first realm nests its custom
    // data one level deeper; the second gives only a region, so its map stays empty. Three region
    // entries shrink to two.
    EXPECT_TRUE(realms.Parse("realm_list=[[build_name=b1,region=us-east-1,custom_data=[[k=v,w=z]]],[region=eu-west-1]],"
                             "region_list=[[us-east-1],[eu-west-1],[us-east-1]],build_list=[[b1]]"));
    ASSERT_EQ(realms.Realms.size(), 2u);
    EXPECT_EQ(realms.Realms[0].BuildName, "b1");
    EXPECT_EQ(realms.Realms[0].RegionId, "us-east-1");
    EXPECT_EQ(realms.Realms[0].CustomData, (std::map<std::string, std::string>{{"k", "v"}, {"w", "z"}}));
    EXPECT_EQ(realms.Realms[1].RegionId, "eu-west-1");
    EXPECT_TRUE(realms.Realms[1].CustomData.empty());
    EXPECT_EQ(realms.Regions, (std::vector<std::string>{"us-east-1", "eu-west-1"})) << "duplicates are dropped";
    EXPECT_EQ(realms.Builds, std::vector<std::string>{"b1"});

    RealmInformationResult refused;
    EXPECT_FALSE(refused.Parse("result=False,error=Down,region_list=[[x]]"));
    EXPECT_EQ(refused.Error, "Down");
    // The refused reply does contain a region list, but it must not be read.
    EXPECT_TRUE(refused.Regions.empty());
}

}  // namespace
