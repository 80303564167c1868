// The content check: every game component type the program registers is placed by the real
// scenes and templates under data/, or is created in code on the game's real path (the list
// below names where). A type that is neither fails the check, so no class lands that the game
// never uses. Every string id the scenes and templates name is in every language's table, and
// the screens' worded labels name one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/registered_types.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "engine/resources/tree_loader.h"
#include "foundation/events/message_subscriber.h"
#include "gui/language/language_settings.h"
#include "register_all_types.h"
#include "testing/character/recording_character_armature.h"
#include "testing/demo/track_run_starter.h"
#include "testing/demo/tutorial_player.h"

namespace {

// Game types that stay out of the scenes because the game makes them in code: the type, then
// where.
const std::map<std::string_view, std::string_view> kCreatedInCode = {
    {"AppTrackingManager", "Singleton<T>::Instance() from services/launcher/game_launcher.cpp at start-up"},
    {"BootsHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"MultiplayerSpeedMultiplier", "race/rules/multiplayer_game_rules.cpp adds one per timed speed effect on a race runner"},
    {"BoomerangHandler", "run/rules/offline_game_rules.cpp adds it to the runner"},
    {"ClickEventTrigger", "gui/widgets/scroll/scroll_view_controller.cpp adds it to each scroll item"},
    {"CoinHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"CoinMagnet", "run/pickups/magnet_handler.cpp adds it when a magnet starts"},
    {"CoinMagnetBoots", "run/pickups/boots_handler.cpp adds it when the boots start"},
    {"CoinMultiplierHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"DistanceCounter", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"PreventZMonobehaviour", "character/behaviours/prevent_z_clipping.cpp adds it when the runner's crash state starts"},
    {"NicknameValidation", "race/screens/gui_nick_name_multiplayer.cpp adds it to the nickname screen"},
    {"PickupHandler", "race/rules/multiplayer_game_rules.cpp adds it to each race runner"},
    {"DistanceSpeedMultiplier", "run/rules/offline_game_rules.cpp adds it to the runner"},
    {"FirebaseManager", "Singleton<T>::Instance() from services/launcher/game_launcher.cpp at start-up"},
    {"GUIGradient", "GUIGradient::ShowGradient (gui/widgets/gui_gradient.cpp) when a store closes"},
    {"JetpackHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"MagnetHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"SetManager", "Singleton<T>::Instance() from run/rules/offline_game_rules.cpp when a run starts"},
    {"SmokeCurtain", "SmokeCurtain::Instance() (character/effects/smoke_curtain.cpp) at the first crash"},
    {"SpringHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"UI.GUITransitionDefault", "gui/screens/gui_base.cpp adds it to a screen without a transition"},
    {"UnparentPoolObjectOnDestroy", "track/coins/coin_line.cpp adds it to each pooled coin"},
    {"ZK.Attachment.AnimatorLayerWeightChanger", "character/attachment/animated_layer_attachment.cpp adds it"},
    {"ZK.BoardHandler", "the base of ZK.CommonBoardHandler and ZK.SuperBoardHandler, which the rules add to the runner"},
    {"ZK.CommonBoardHandler", "run/rules/runner_game_rules.cpp adds it to the runner"},
    {"ZK.Endless.HighscoreChecker", "run/rules/endless_game_rules.cpp adds it to the runner"},
    {"ZK.Facebook.TovoFacebookManager", "Singleton<T>::Instance() from screens/social/social_connect.cpp and the in-run friend indicator"},
    {"ZK.GUI.CharacterCameraLookOverTime", "store_screens/custom/gui_board_selection.cpp adds it to the preview camera"},
    {"ZK.SuperBoardHandler", "run/rules/offline_game_rules.cpp adds it to the runner"},
    {"Zorvik.MiniGame.SetRenderQueue", "minigame/effects/blob_shadow_controller.cpp and minigame/items/text_fade_effect.cpp add it"},
};

// Types the game has no place for and does not create: each line names the fact that leaves it
// out (an editor grouping, a development input, an event or a screen id nothing raises, content
// the game does not hold). A type leaves this list once content gives it a place.
const std::map<std::string_view, std::string_view> kWithoutAPlace = {
    {"KxServerStandalone", "stands beside the main road: nothing starts it; remote values come from the remote configuration"},
    {"KxAnalytics", "stands beside the main road: nothing calls it; events go through the analytics sender"},
    {"GuiGDPR", "no code of the game shows its popup; the launcher asks consent with the CCPA popup"},
    {"TovoPrizeSprite", "no prize is shown as a sprite: every station, daily-gift and ticket prize has a 3D display"},
    {"CanvasRenderer3d", "no screen draws a mesh in its canvas: every 3D display of the screens (prizes, stores, lobby, share) draws through a camera rig"},
    {"GUIIntroIngame", "no code opens it by a screen id, and every road into a run is the loading screen opening the in-run screen; the comic would replace that road"},
    {"GUITutorialBalance", "the basic tutorial has no balance phase and its spawn script holds no balance section; the endless rules save any phase it reports as the last completed one, so a lower phase restarts the tutorial and MovementTutorial counts its end again"},
    {"GUITutorialCompleteEndless", "the basic tutorial ends in its overlay's closing panel, which removes itself; then the run goes on, or stops under the mode's tutorial popup or, replayed, with no screen change: no end of it returns Home"},
    {"ZK.GUI.ProgressMission", "nothing fills its queue of star targets, so it would never move; the mission star bar is the in-run screen's slider"},
    {"ScratchCard", "the station and prize-ticket screens scrape with the surface brush; no screen holds the world-space card"},
    {"ScratchCardController", "holds prize names nothing reads; its hooks do nothing"},
    {"CharacterAccelerometerInput", "a development input for tilt steering; the game steers by swipes (ReadControls)"},
    {"CharacterKeyboardInput", "a development input for free key movement; the game steers by swipes (ReadControls)"},
    {"City", "the editor's grouping of levels only; the game finds levels by resource path"},
    {"EnemyFollowerAI", "takes its target when the main scene announces MainInitialized, an event nothing in the game broadcasts, so it never gets a target and never moves"},
    {"Objective", "the editor's grouping of levels only; the game finds levels by resource path"},
    {"RuntimeObjectReplacer", "no template holds a placeholder object to swap for a randomly chosen template"},
    {"SecuentialSpawner", "serves scenes with a fixed authored track; every run of the game follows spawn scripts"},
    {"Spawnable", "the objects the chance spawners' helpers spawn; placed with those helpers"},
    {"SpawnScriptChanger", "the underground scripts (\"SpawnScripts/Underground 1/Default\", \"Underground 2/Default\") and their entry street are not authored: the endless scripts (\"SpawnScripts/Default\") that would hold the entry are every mission level's scripts too"},
    {"SpawnScriptRestorer", "the underground scripts whose exit street it would close are not authored"},
    {"StreetCurveChanger", "no street of the game forks"},
    {"World", "the editor's grouping of levels only; the game finds levels by resource path"},
    {"DisableFogCamera", "no scene switches the global fog on (the render settings keep it off), so no camera has fog to drop"},
    {"LookAtCamera", "nothing in the game's content turns to face the camera"},
    {"Zorvik.MiniGame.FallToGroundLevel", "no minigame template starts above the floor but the obstacles, which fall under physics"},
    {"KxLib.Store.StorageSJSON", "the store library's second storage; the game saves through the preference storage"},
};

// Copies the registry's present content into a set of pointers, so that the state before a
// registration can be compared with the state after it. The copy does not follow later
// registrations.
std::set<const engine::TypeInfo*> Snapshot() {
    const std::vector<const engine::TypeInfo*> types = engine::RegisteredTypes();
    return {types.begin(), types.end()};
}

// The engine's types are registered first, so those registered after them are the game's.
struct Registered {
    // Pointers into the type registry, filled once by the constructor. Two types are told apart by
    // address here, so the test must look them up through the same registry.
    std::set<const engine::TypeInfo*> game;

    // The order of the calls is what makes the split work: engine types, snapshot, then all the
    // rest. If the game's types were registered before this ran, they would land in the snapshot,
    // count as engine types and drop out of the check unnoticed. The first test looks for one
    // known game type to catch that.
    Registered() {
        engine::RegisterEngineTypes();
        const std::set<const engine::TypeInfo*> engineTypes = Snapshot();
        RegisterAllTypes();
        // The runner also registers the stand-ins of its demo scene and the headless run's
        // tutorial player; they are not the game's.
        const std::set<std::string_view> standIns = {RecordingCharacterArmature::StaticTypeName(),
                                                     demo::TrackRunStarter::StaticTypeName(),
                                                     demo::TutorialPlayer::StaticTypeName()};
        for (const engine::TypeInfo* type : engine::RegisteredTypes()) {
            if (!engineTypes.contains(type) && !standIns.contains(type->name)) game.insert(type);
        }
    }
};

// The type of every component in the tree of `root`, with every base it declares.
void CollectTypes(const engine::GameObject& root, std::set<const engine::TypeInfo*>& placed) {
    for (const auto& component : root.components()) {
        // Climbs from the component's own type to the root of its base chain, so a base counts as
        // placed as soon as one class derived from it is. A type name the registry does not know
        // gives null, which ends the loop before it adds anything.
        for (const engine::TypeInfo* type = engine::TypeRegistry::Instance().Find(component->TypeName()); type;
             type = type->base) {
            placed.insert(type);
        }
    }
    const engine::Transform& transform = root.transform();
    // Goes down depth first through the whole tree. The same type met again on another object
    // changes nothing, because the result is a set.
    for (int i = 0; i < transform.childCount(); ++i) CollectTypes(transform.GetChild(i)->gameObject(), placed);
}

// Subscribes every editor-placed subscriber in the tree of `root` and takes it out again: one that
// finds no target, no method of its name and parameters, or no adaptor for its payload would
// never hear its event in the game.
void CheckSubscribers(const engine::GameObject& root, const std::string& path, std::vector<std::string>& failures) {
    std::vector<MessageSubscriber*> subscribers;
    root.GetComponentsInChildren(subscribers, true);
    for (MessageSubscriber* const subscriber : subscribers) {
        // The trees are built without running hooks, so the subscription has to be made by hand
        // here. It leaves its outcome in the callback reference, which the next line reads.
        subscriber->SubscribeToEvent();
        if (!subscriber->callbackReference().has_value()) {
            // Names the file, the object and the method, which is enough to find the broken entry
            // in the data. The walk goes on, so one run reports every subscriber that binds
            // nothing.
            failures.push_back(path + ": the subscriber on '" + subscriber->gameObject().name() + "' binds no handler for " +
                               subscriber->m_methodToCallName);
        }
        // Runs after a failed binding too, so each subscriber is taken out again before its tree
        // is destroyed or the next file is loaded.
        subscriber->UnsubscribeToEvent();
    }
}

// Turns a file's location into the form the resource loader takes: Scenes/Main.json under the data
// folder becomes "Scenes/Main". The generic form has forward slashes on every platform, and the
// prefix tests on "Scenes/" and "Prefabs/GUI/" depend on that.
std::string ResourcePath(const std::filesystem::path& file, const std::filesystem::path& data) {
    return std::filesystem::relative(file, data).replace_extension().generic_string();
}

// Tells a template by its shape, since templates share the data folder with other JSON files. One
// of the three keys is enough. A file that holds none of them, such as a plain table of values, is
// passed over without being reported as a failure.
bool IsTemplate(const engine::Json& json) {
    return json.is_object() && (json.contains("components") || json.contains("children") || json.contains("template"));
}

// Gives each test a fresh world and an empty failure list, while the split between engine and game
// types is shared by the whole process. The walk over the data folder adds to the failure list
// instead of asserting, so a single run shows all the broken files.
class ContentCheck : public ::testing::Test {
protected:
    // Builds every scene (those the runner's --scene option opens too) and every template through the engine's loaders,
    // without running their hooks, and collects the types they place. Load failures and subscribers
    // that bind nothing are recorded.
    std::set<const engine::TypeInfo*> Placed() {
        std::set<const engine::TypeInfo*> placed;
        const std::filesystem::path data = engine::Paths::DataPath();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string path = ResourcePath(entry.path(), data);
            const std::optional<engine::Json> json = m_world.resources().ReadJson(path);
            // An unreadable file is recorded and skipped. Stopping here would hide the problems of
            // the files that follow, and the types they place would then be reported as placed
            // nowhere.
            if (!json) {
                m_failures.push_back(path + ": unreadable");
                continue;
            }
            // The folder decides before the shape does: whatever lies under Scenes is loaded as a
            // scene, even if it also has a key that would make it a template.
            if (path.starts_with("Scenes/")) {
                LoadScene(path, *json, placed);
            } else if (IsTemplate(*json)) {
                // The root stays with the resources that loaded it and is not destroyed here,
                // unlike the roots of a scene, which are built into the world and must be cleared
                // away.
                const engine::GameObject* const root = m_world.resources().LoadTemplate(path);
                if (root) {
                    CollectTypes(*root, placed);
                    CheckSubscribers(*root, path, m_failures);
                } else {
                    m_failures.push_back(path + ": the template does not load");
                }
            }
        }
        return placed;
    }

    void LoadScene(const std::string& path, const engine::Json& json, std::set<const engine::TypeInfo*>& placed) {
        engine::TreeLoader loader(m_world, m_world.resources(), path);
        // A scene must hold an array named "objects". Without one, nothing is built and the file
        // is reported below. An empty array passes, since the flag stays true when there is no
        // node to fail.
        bool built = json.contains("objects") && json["objects"].is_array();
        if (built) {
            // The call stands to the left of the "and" so that each node is built even after an
            // earlier one has failed. With a first node that fails and a second that builds, the
            // flag goes to false and stays false, yet both were tried.
            for (const engine::Json& node : json["objects"]) built = loader.BuildRoot(node) != nullptr && built;
        }
        // Finish comes first in the condition for the same reason: it runs whether or not a root
        // failed, and either kind of failure makes the scene count as not loaded.
        if (!loader.Finish() || !built) {
            m_failures.push_back(path + ": the scene does not load");
            return;
        }
        for (engine::GameObject* const root : loader.roots()) {
            CollectTypes(*root, placed);
            CheckSubscribers(*root, path, m_failures);
            // The root goes only after its types and subscribers have been read. Destroying it at
            // once, not at the end of the frame, keeps the objects of one scene from being in the
            // world while the next scene is built.
            m_world.DestroyImmediate(root);
        }
    }

    // The function's static object is built on the first call and reused for the rest of the
    // process. A second registration pass would find the game's types already in the registry, so
    // its snapshot would swallow them all and the set would come out empty.
    static const Registered& Types() {
        static const Registered registered;
        return registered;
    }

    // Members are initialised in the order they are declared, so the types are registered before
    // the world below is built. Moving this line under the world would turn that order round.
    const Registered& m_types = Types();
    engine::World m_world;
    // Declared after the world it refers to, so it is destroyed before it. The two lines must keep
    // this order.
    engine::World::Scope m_scope{m_world};
    // Filled by Placed and the functions it calls. It says nothing until that walk has run, so the
    // test reads it afterwards.
    std::vector<std::string> m_failures;
};

TEST_F(ContentCheck, EveryGameTypeIsPlacedOrCreatedInCodeOnTheGamesRealPath) {
    // Asked before the next check, because a name that is not registered gives a null pointer. The
    // set would not contain it, and the message about the order of registration would then point
    // to the wrong cause.
    ASSERT_NE(engine::TypeRegistry::Instance().Find("OfferTovoManager"), nullptr);
    ASSERT_TRUE(m_types.game.contains(engine::TypeRegistry::Instance().Find("OfferTovoManager")))
        << "the game's types were registered before the engine's were known apart: run this test in a process of its own";
    // Has to run before the failure list is looked at, since the walk fills that list. A file that
    // fails to load also places no types, so the failures are worth reading before the unplaced
    // types reported further down.
    const std::set<const engine::TypeInfo*> placed = Placed();
    EXPECT_TRUE(m_failures.empty()) << ::testing::PrintToString(m_failures);

    std::vector<std::string> unplaced;
    std::vector<std::string> listedButPlaced;
    for (const engine::TypeInfo* type : m_types.game) {
        if (!type->create) continue;  // abstract: only what derives from it can be placed
        // The lists are keyed by the registered type name, namespace prefix included where the
        // name has one, so "ZK.BoardHandler" would not be found under "BoardHandler".
        const bool listed = kCreatedInCode.contains(type->name) || kWithoutAPlace.contains(type->name);
        // Four cases meet here. A type that is placed and not listed is fine, and so is one that
        // is listed and not placed. A type both placed and listed means its entry is out of date.
        // A type with neither has no known way into the game.
        if (placed.contains(type)) {
            if (listed) listedButPlaced.push_back(type->name);
        } else if (!listed) {
            unplaced.push_back(type->name);
        }
    }
    // The set is ordered by the address of each type, which can differ from run to run. Sorting by
    // name keeps the report the same each time.
    std::sort(unplaced.begin(), unplaced.end());
    std::string report;
    for (const std::string& name : unplaced) {
        report += "\n  unplaced: " + name + " - place it in data/ or list where the game creates it in code";
    }
    EXPECT_TRUE(unplaced.empty()) << unplaced.size() << " game types are placed nowhere:" << report;
    // Printed in a passing run as well, so the accepted gaps stay in view. The views are copied
    // into strings because printf needs a terminating zero, which a string view does not promise.
    for (const auto& [name, why] : kWithoutAPlace) std::printf("without a place: %s (%s)\n", std::string(name).c_str(), std::string(why).c_str());
    EXPECT_TRUE(listedButPlaced.empty()) << "placed now, so remove them from the lists: "
                                         << ::testing::PrintToString(listedButPlaced);
    // The loop above walks the registered types, so it cannot notice an entry whose type has been
    // renamed or removed. This one goes the other way, from the list to the registry, and also
    // asks that each entry says where the type is made.
    for (const auto& [name, reason] : kCreatedInCode) {
        EXPECT_NE(engine::TypeRegistry::Instance().Find(name), nullptr) << name << " is not a registered type";
        EXPECT_FALSE(reason.empty()) << name;
    }
}

// Fixed texts a screen label may keep without a string id, and why.
const std::map<std::string_view, std::string_view> kUntranslatedLabels = {
    {"X", "the close buttons' cross"},
    {"i", "the information buttons' sign"},
    {"x1", "a count"},
    {"x2", "a multiplier"},
    {"RUNNER", "the game's title"},
    {"PELMIN", "a set's name"},
    {"TUSKO", "a set's name"},
};

// Separates worded texts from numbers and signs: "25" or "3/10" has no letter and needs no
// translation, while "x2" has one and must be listed above. The parameter is an unsigned char
// because isalpha is undefined for negative values, which a plain char can hold for bytes above
// 127.
bool HasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](const unsigned char c) { return std::isalpha(c) != 0; });
}

// Returns the first component of that type, or null if the node has none. The pointer leads into
// the node itself, so it is good only while the parsed file is alive and unchanged.
const engine::Json* ComponentOf(const engine::Json& node, std::string_view type) {
    if (!node.contains("components")) return nullptr;
    for (const engine::Json& component : node["components"]) {
        if (component.value("type", "") == type) return &component;
    }
    return nullptr;
}

// Walks an object tree as written in a file: the string ids its labels name, and the worded
// texts of its labels that are not localised at all ("path: text"). A localised label without an
// id is one whose screen names the id in code.
void CollectLabels(const engine::Json& node, const std::string& path, std::map<std::string, std::string>& ids,
                   std::vector<std::string>& fixed) {
    // The caller hands over every JSON file it finds, so the top value may be an array or a plain
    // value. Such a file has no labels to give.
    if (!node.is_object()) return;
    // The name of each level is added to the path, so a label is reported with its full way down
    // from the file. A node without a name leaves an empty step, seen as two slashes in a row.
    const std::string here = path + "/" + node.value("name", "");
    const engine::Json* const localised = ComponentOf(node, "StringTMSettings");
    // Both lookups have a default, so a label without fields, or with fields but no id, gives an
    // empty text and no entry.
    const std::string id = localised ? localised->value("fields", engine::Json::object()).value("m_StringId", "") : "";
    // Keeps the place where an id was met first and ignores later ones. Directory iteration has no
    // fixed order, so with an id used in several files the place named in a message may differ
    // between machines.
    if (!id.empty()) ids.emplace(id, here);
    // Looks only at labels with no localising component. A text "Play now" is reported, "25"
    // passes for want of letters, and "x2" passes because it is listed. The comparison is exact,
    // so "X " with a trailing space would be reported.
    if (const engine::Json* const text = ComponentOf(node, "MeshText"); text && !localised) {
        const std::string shown = text->value("fields", engine::Json::object()).value("text", "");
        if (HasLetters(shown) && !kUntranslatedLabels.contains(shown)) fixed.push_back(here + ": \"" + shown + "\"");
    }
    // Nested objects lie under "children" and the roots of a scene under "objects". Trying both
    // keys at each level lets one recursion serve scenes and templates alike.
    for (const char* const key : {"children", "objects"}) {
        if (!node.contains(key)) continue;
        for (const engine::Json& child : node[key]) CollectLabels(child, here, ids, fixed);
    }
}

TEST_F(ContentCheck, EveryLabelsStringIdIsInEveryLanguageAndNoScreenLabelKeepsFixedWords) {
    std::map<std::string, std::string> ids;  // id -> where it is named first
    std::vector<std::string> fixed;
    const std::filesystem::path data = engine::Paths::DataPath();
    // Reads the files as plain JSON and builds no objects, so the labels are seen as they were
    // written and not as some code may have changed them.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string path = ResourcePath(entry.path(), data);
        const std::optional<engine::Json> json = m_world.resources().ReadJson(path);
        ASSERT_TRUE(json) << path;
        // Collected per file, so that the fixed texts can be kept or dropped by folder. The ids go
        // straight into the shared map, whatever folder they come from.
        std::vector<std::string> labels;
        CollectLabels(*json, path, ids, labels);
        if (path.starts_with("Prefabs/GUI/")) fixed.insert(fixed.end(), labels.begin(), labels.end());
    }
    EXPECT_TRUE(fixed.empty()) << "screen labels without a string id:\n" << ::testing::PrintToString(fixed);
    // Guards the loops at the end: with no ids found they would have nothing to compare and would
    // pass. The three names below it do the same for particular labels that the walk must reach.
    ASSERT_GE(ids.size(), 100u) << "the walk finds the labels' ids";
    EXPECT_TRUE(ids.contains("global_close_lbl") && ids.contains("minigame_paused_lbl") && ids.contains("guimainload_loading_lbl"))
        << "the scenes' and templates' labels are walked";

    const std::vector<Language::SystemLanguage> languages = Language::LanguageSettings::GetLanguagesSupported();
    // A count fixed on purpose: a shorter list would shrink the check without a failure. Adding a
    // language means changing this number and giving the new language a text for each id.
    ASSERT_EQ(languages.size(), 7u);
    for (const Language::SystemLanguage language : languages) {
        for (const auto& [id, where] : ids) {
            // An empty text counts as missing. The language is passed with each request, so the
            // current language does not have to be switched. With seven languages and at least a
            // hundred ids, this makes seven hundred lookups or more.
            EXPECT_FALSE(Language::LanguageSettings::GetString(id, language).empty())
                << id << " (" << where << ") is missing in " << Language::LanguageName(language);
        }
    }
}

}  // namespace
