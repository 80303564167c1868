/*
 * Tests how a race ends: the order of arrival at the finish line, the podium that shows the
 * runners, and the flag chosen for a country. On the host a collider entering the line adds its
 * runner to the podium list and broadcasts the crossing; a client fills the same list from the
 * host's message. The podium scene works from the player records instead, taking status, place and
 * country from them while it runs. Both fixtures build on the three-runner race, so a runner, its
 * record and its index stay matched throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "gui/widgets/lists/item_list.h"
#include "net/codec/binary_writer.h"
#include "net/session/bot_profile.h"
#include "race/finish/flag_sprites.h"
#include "race/finish/podium_controller.h"
#include "race/finish/run_finish_line.h"
#include "race/sync/character_multiplayer_input.h"
#include "race_fixture.h"

namespace {

using test::RaceTest;

// The podium list as the host sends it: a count byte, then each client id.
std::vector<std::uint8_t> PodiumMessage(const std::vector<std::string>& ids) {
    std::vector<std::uint8_t> bytes;
    KxMultiplayer::BinaryWriter writer(bytes);
    // The count travels in a single byte, so a list is limited to 255 ids.
    writer.WriteUInt8(static_cast<std::uint8_t>(ids.size()));
    for (const std::string& id : ids) writer.WriteString(id);
    return bytes;
}

// Puts a finish line into the race and collects the crossings it announces in `reached`. The
// line's podium holds the runners' input components, so each runner gets one carrying its record's
// id, and PodiumIds can compare arrivals by id.
class RaceFinishTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        line = world.CreateGameObject("FinishLine")->AddComponent<RunFinishLine>();
        line->SetSharedMessageId("finishLine");
        for (int index = 0; index < 3; ++index) {
            auto* const input = Runner(index)->gameObject().AddComponent<CharacterMultiplayerInput>();
            input->SetClientId(Record(index)->id());
        }
        // The callback captures this fixture, so TearDown has to remove it again; it is kept as a
        // member so that both calls pass the same one.
        Messenger::AddListener(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, m_onReached);
        // Gives the new components one frame before a test sends them triggers or messages.
        Steps(1);
    }
    void TearDown() override {
        Messenger::RemoveListener(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, m_onReached);
        RaceTest::TearDown();
    }
    engine::Collider& ColliderOf(const int index) { return *Runner(index)->gameObject().GetComponent<engine::Collider>(); }
    std::vector<std::string> PodiumIds() const {
        std::vector<std::string> ids;
        for (const auto& input : line->podium()) ids.push_back(input->clientId());
        return ids;
    }

    RunFinishLine* line = nullptr;
    std::vector<ZorvikCharacter*> reached;

private:
    const Callback<ZorvikCharacter*> m_onReached =
        Callback<ZorvikCharacter*>::Bind(this, [this](ZorvikCharacter* runner) { reached.push_back(runner); });
};

TEST_F(RaceFinishTest, TheHostRecordsEachPlayerOnceInArrivalOrderAndAnnouncesEachCrossingOnce) {
    line->OnTriggerEnter(ColliderOf(2));
    line->OnTriggerEnter(ColliderOf(0));
    // The second crossing of runner 2 must neither add an entry nor broadcast, so both lists below
    // stay at two.
    line->OnTriggerEnter(ColliderOf(2));
    EXPECT_EQ(PodiumIds(), (std::vector<std::string>{Record(2)->id(), Record(0)->id()}));
    EXPECT_EQ(reached, (std::vector<ZorvikCharacter*>{Runner(2), Runner(0)}));
}

TEST_F(RaceFinishTest, ColliderWithoutThePlayerTagIsIgnored) {
    // Only the tag changes; the runner keeps its collider and its input component, so the tag
    // alone decides.
    Runner(1)->gameObject().SetTag("Untagged");
    line->OnTriggerEnter(ColliderOf(1));
    EXPECT_TRUE(line->podium().empty());
    EXPECT_TRUE(reached.empty());
}

TEST_F(RaceFinishTest, TheHostTakesNoPodiumListAndAClientTakesItOnlyFromTheHost) {
    EXPECT_FALSE(line->FilterNetworkMessage("finishLine", "")) << "a host";
    // Calls the handler directly, past the filter: a host must leave its podium alone even when a
    // list gets that far.
    line->OnNetworkMessageReceived("", PodiumMessage({Record(1)->id()}));
    EXPECT_TRUE(line->podium().empty());
    // The line is not rebuilt after the switch, so it has to look up the host role at the time of
    // each call.
    host->network->SetIsHost(false);
    EXPECT_TRUE(line->FilterNetworkMessage("finishLine", ""));
    EXPECT_FALSE(line->FilterNetworkMessage("finishLine", Record(1)->id())) << "another client";
    EXPECT_FALSE(line->FilterNetworkMessage("other", ""));
}

TEST_F(RaceFinishTest, AClientMergesTheListSkipsUnknownIdsAndIgnoresRepeatsAndTruncatedLists) {
    host->network->SetIsHost(false);
    const std::string first = Record(1)->id();
    const std::string second = Record(0)->id();
    // The unknown id stands in the middle on purpose: skipping it must not stop the reading of the
    // id after it.
    line->OnNetworkMessageReceived("", PodiumMessage({first, "nobody", second}));
    line->OnNetworkMessageReceived("", PodiumMessage({first, "nobody", second}));
    EXPECT_EQ(PodiumIds(), (std::vector<std::string>{first, second}));
    std::vector<std::uint8_t> cut = PodiumMessage({Record(2)->id()});
    // Without its last byte the id is shorter than its length prefix says, so the list cannot be
    // read to the end and runner 2 must not be added.
    cut.pop_back();
    line->OnNetworkMessageReceived("", cut);
    // A count of zero is a valid list, but lists are merged and not swapped in, so it does not
    // clear the podium.
    line->OnNetworkMessageReceived("", PodiumMessage({}));
    EXPECT_EQ(PodiumIds(), (std::vector<std::string>{first, second}));
    EXPECT_TRUE(reached.empty()) << "a client announces nothing itself";
}

// A podium with three pivots, names and flags under parents, and the game's flag list.
class PodiumTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        rules->SetPrefabList(registry);
        engine::GameObject* const flags = world.Instantiate(*world.resources().LoadTemplate("Prefabs/GUI/Race/FlagList"));
        podiumObject = world.CreateGameObject("Podium");
        // The podium stays inactive while its fields are filled here and the records are set in
        // the test, so that it first runs with both in place.
        podiumObject->SetActive(false);
        podium = podiumObject->AddComponent<PodiumController>();
        std::vector<engine::Ref<engine::GameObject>> pivots;
        std::vector<engine::Ref<engine::ui::Text>> names;
        std::vector<engine::Ref<engine::ui::Image>> icons;
        for (int place = 0; place < 3; ++place) {
            pivots.emplace_back(world.CreateGameObject("Pivot" + std::to_string(place)));
            engine::GameObject* const name = world.CreateGameObject("Name");
            // Names and flag frames start hidden, so a test that finds them active knows the
            // podium switched them on. The icon itself hangs under the frame, and it is the frame
            // that gets hidden and shown.
            name->SetActive(false);
            names.emplace_back(name->AddComponent<engine::ui::Text>());
            engine::GameObject* const frame = world.CreateGameObject("Flag");
            frame->SetActive(false);
            engine::GameObject* const icon = world.CreateGameObject("Icon");
            icon->transform().SetParent(&frame->transform(), false);
            icons.emplace_back(icon->AddComponent<engine::ui::Image>());
        }
        test::SetField(*podium, "m_characterPivots", pivots);
        test::SetField(*podium, "m_playerNames", names);
        test::SetField(*podium, "m_flagIcon", icons);
        test::SetField(*podium, "m_FlagList", engine::Ref<ItemList>(flags->GetComponent<ItemList>()));
        this->pivots = pivots;
        this->names = names;
        this->icons = icons;
    }
    // Null when no runner has been put under the pivot of that place.
    ZorvikCharacter* StandingOn(const int place) const {
        return pivots[static_cast<std::size_t>(place)]->GetComponentInChildren<ZorvikCharacter>(true);
    }
    // Gives a record all that the podium needs of a finished player. `place` counts from 0, the
    // winner, and is also the index into pivots, names and icons.
    void Finish(const int index, const int place, const std::string& country) const {
        Record(index)->SetStatus(NetworkPlayerStatus::GameOver);
        Record(index)->SetPlayerPosition(static_cast<std::uint8_t>(place));
        Record(index)->SetCountry(country);
    }

    engine::GameObject* podiumObject = nullptr;
    PodiumController* podium = nullptr;
    std::vector<engine::Ref<engine::GameObject>> pivots;
    std::vector<engine::Ref<engine::ui::Text>> names;
    std::vector<engine::Ref<engine::ui::Image>> icons;
};

TEST_F(PodiumTest, FinishedPlayersStandAtOnceAndARunnerStillRacingJoinsTheFrameAfterItFinishes) {
    SetAllStatus(NetworkPlayerStatus::Playing);
    Finish(0, 1, "es");
    // Runner 2 wins and runner 0 comes second, so place and player index differ and a mix-up of
    // the two would show below.
    Finish(2, 0, "zz");
    podiumObject->SetActive(true);
    Steps(1);
    ASSERT_NE(StandingOn(0), nullptr);
    ASSERT_NE(StandingOn(1), nullptr);
    EXPECT_EQ(StandingOn(2), nullptr);
    EXPECT_EQ(names[0]->text, Record(2)->playerName());
    EXPECT_TRUE(names[1]->gameObject().activeSelf());
    EXPECT_EQ(icons[1]->sprite, "UI/Race/Flags/es");
    EXPECT_EQ(icons[0]->sprite, "UI/Race/Flags/Default") << "a code without a flag shows the default";
    EXPECT_TRUE(icons[0]->transform().parent()->gameObject().activeSelf());
    const ZorvikCharacter* const first = StandingOn(0);
    // A runner on the podium is moved to the layer of the 3D interface and taken out of the
    // physics simulation, so that it stays where it was put.
    EXPECT_EQ(first->gameObject().layer(), engine::Layers::NameToLayer("UI3D"));
    EXPECT_TRUE(first->gameObject().GetComponent<engine::Rigidbody>()->isKinematic());
    Steps(2);
    EXPECT_EQ(StandingOn(2), nullptr) << "still racing";
    Finish(1, 2, "fr");
    Steps(2);
    ASSERT_NE(StandingOn(2), nullptr);
    EXPECT_EQ(icons[2]->sprite, "UI/Race/Flags/fr");
    // Several frames have passed since the winner was placed, so a podium that placed finished
    // players again in each frame would have more children here.
    EXPECT_EQ(pivots[0]->transform().childCount(), 1) << "nobody is placed twice";
}

TEST_F(PodiumTest, APlaceOutsideThePivotsIsClampedToTheLastOne) {
    const struct {
        int position;
        // With three pivots the last place is 2, so 3 and 200 both end there, while 0 to 2 pass
        // unchanged.
        int place;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {200, 2}};
    for (const auto& c : cases) {
        Record(0)->SetPlayerPosition(static_cast<std::uint8_t>(c.position));
        EXPECT_EQ(podium->PlaceOf(*Record(0)), c.place) << c.position;
    }
}

TEST(RaceFlags, ACountryWithoutAFlagAndAnEmptyCodeFallBackToTheDefaultFlag) {
    engine::World world;
    // This test has no fixture, so it sets up its own world, makes it current and registers the
    // game types before it loads the template.
    const engine::World::Scope scope(world);
    RegisterGameTypes();
    const ItemList* const flags =
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/GUI/Race/FlagList"))->GetComponent<ItemList>();
    ASSERT_NE(flags, nullptr);
    // "IN" shows that case is ignored when a code is matched, and "default" finds the sprite whose
    // name has a capital D.
    const struct {
        const char* country;
        const char* sprite;
    } cases[] = {{"es", "UI/Race/Flags/es"}, {"IN", "UI/Race/Flags/in"}, {"default", "UI/Race/Flags/Default"},
                 {"xx", "UI/Race/Flags/Default"}, {"", "UI/Race/Flags/Default"}};
    for (const auto& c : cases) EXPECT_EQ(RaceFlags::FlagSprite(flags, c.country), c.sprite) << c.country;
    // Without a list there is not even a default sprite to fall back on, so the result is an empty
    // name.
    EXPECT_EQ(RaceFlags::FlagSprite(nullptr, "es"), "");
    // The sixteen bot countries and the default, each with a sprite of its own.
    for (const std::string_view code : BotProfile::kCountries) {
        const std::string own = code == "default" ? "UI/Race/Flags/Default" : "UI/Race/Flags/" + std::string(code);
        EXPECT_EQ(RaceFlags::FlagSprite(flags, code), own);
    }
}

}  // namespace
