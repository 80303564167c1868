/*
 * Provides the world in which the outfit set tests run, and a recorder for outfit events. The
 * fixture's constructor copies game content into a test data folder, applies the remote defaults
 * and registers the component types; Start then creates the inventory and the registry from that
 * content. Between the two a test may replace files, since templates are loaded from Start
 * onwards. Preferences go to a temporary folder and are reset before and after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "engine/ui/register_ui_types.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/register_types.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "support/data_folder.h"
#include "support/remote_values_fixture.h"
#include "support/temp_folder.h"
#include "track/register_types.h"
#include "track/registry/prefab_manager.h"

namespace test {

// The outfit events in the order heard: "ChangePart <token>", "Saved <string>",
// "ChangeEquippedSet".
class CustomizationJournal {
public:
    // Registers the three callbacks for as long as the journal lives, so it hears just the events
    // sent after it was created.
    CustomizationJournal() {
        Messenger::AddListener(Events::ChangePart, m_part);
        Messenger::AddListener(Events::SavedCustomizationChanged, m_saved);
        Messenger::AddListener(Events::ChangeEquippedSet, m_equipped);
    }
    // Removes the same callback members that were added; a listener left behind would write into a
    // destroyed journal.
    ~CustomizationJournal() {
        Messenger::RemoveListener(Events::ChangePart, m_part);
        Messenger::RemoveListener(Events::SavedCustomizationChanged, m_saved);
        Messenger::RemoveListener(Events::ChangeEquippedSet, m_equipped);
    }
    // The callbacks capture this, so those in a copy would still write to the original's lines.
    CustomizationJournal(const CustomizationJournal&) = delete;
    CustomizationJournal& operator=(const CustomizationJournal&) = delete;

    std::vector<std::string> lines;

private:
    using Events = TovoEvent::CustomizationEvents;
    // The runner is ignored; only the token is noted.
    Callback<ZorvikCharacter*, std::string> m_part = Callback<ZorvikCharacter*, std::string>::Bind(
        this, [this](ZorvikCharacter*, const std::string& token) { lines.push_back("ChangePart " + token); });
    Callback<std::string> m_saved =
        Callback<std::string>::Bind(this, [this](const std::string& saved) { lines.push_back("Saved " + saved); });
    Callback<> m_equipped = Callback<>::Bind(this, [this] { lines.push_back("ChangeEquippedSet"); });
};

// A headless world over a copy of the game's runner, outfit, inventory and set-screen content
// (plus whatever the test writes), with the built-in remote defaults, an empty preference store
// in a temporary folder, the inventory started and the runner-template registry in the scene.
class SetsWorld : public ::testing::Test {
protected:
    SetsWorld() {
        // The preferences are static and outlive a fixture, so values from an earlier test are
        // dropped here. The members are already built by now, so the persistent data folder is the
        // temporary one.
        FilePlayerPrefs::ResetFilePrefs();
        for (const char* folder : {"Animators", "Audio", "Customization", "DAO", "Effects", "Language", "Materials/Customization",
                                   "Materials/Effects", "Prefabs/Runner", "Prefabs/Inventory", "Prefabs/GUI/Sets", "RemoteConfig"}) {
            CopyGameFolder(folder);
        }
        CopyGameFile("Prefabs/GUI/GUI_Sets.json");
        // Built here and not with the other members, because the RemoteConfig folder has to be
        // copied first.
        remote.emplace(world);
        // A minimal template holding just the PrefabManager, pointed at the character database.
        // Start loads it as "Registry".
        data.Write("Registry.json", R"({"name": "Registry", "components": [{"type": "PrefabManager", "fields": {
            "m_characterDataBase": {"asset": "DAO/CharacterDataBase"}}}]})");
        engine::RegisterPhysicsTypes();
        engine::RegisterAnimationTypes();
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        RegisterEconomyTypes();
        RegisterRunTypes();
        RegisterTrackTypes();
    }
    // Runs before the members are destroyed, while the preferences folder is still the temporary
    // one.
    ~SetsWorld() override { FilePlayerPrefs::ResetFilePrefs(); }

    // The inventory and the registry; call after the test wrote its own files.
    void Start() {
        world.Instantiate(*world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory"));
        registry = world.Instantiate(*world.resources().LoadTemplate("Registry"))->GetComponent<PrefabManager>();
        // The step lets the new components start; the inventory instance is read after it.
        world.Step();
        inventory = ZK::Store::TovoInventory::Instance();
        // A failed ASSERT returns from Start alone. When Start is called in a fixture's
        // constructor, the fatal failure also keeps the test body from running.
        ASSERT_NE(inventory, nullptr);
    }

    // A runner made from the game's runner template, started.
    ZorvikCharacter* MakeRunner() {
        // Requires the types and files set up by the constructor. The step starts the runner
        // before it is returned.
        auto* runner = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        world.Step();
        return runner;
    }

    // Runner templates told apart by name ("VerirRunner") for every character, in the registry's
    // database; call before Start.
    void NameRunnersByCharacter() const {
        std::string records;
        for (const CharacterType type : {CharacterType::Ruv, CharacterType::Daruru, CharacterType::Verir, CharacterType::Dori,
                                         CharacterType::Zudi, CharacterType::Vuv}) {
            const std::string name(CharacterTypeName(type));
            // The new template builds on the game's runner and overrides the name alone. For Verir
            // the file is Prefabs/Runner/Verir.json with the name "VerirRunner", and an instance
            // is called "VerirRunner(Clone)".
            data.Write("Prefabs/Runner/" + name + ".json",
                       R"({"template": "Prefabs/Runner/Runner", "name": ")" + name + R"(Runner"})");
            // The comma goes before each record except the first, so the joined text is a valid
            // JSON array.
            records += std::string(records.empty() ? "" : ",") + R"({"id": )" + std::to_string(static_cast<int>(type)) +
                       R"(, "m_character": "Prefabs/Runner/)" + name + R"("})";
        }
        // Replaces the copied database, which leaves just these six characters in it. Written
        // after Start, it would come too late for the registry loaded there.
        data.Write("DAO/CharacterDataBase.json", R"({"m_data": [)" + records + "]}");
    }

    // Marks the parts bought (stock 1).
    void Buy(std::initializer_list<std::string_view> ids) const {
        // Needs a started inventory and ids that exist, since the part found is used without a
        // check.
        for (const std::string_view id : ids) inventory->GetCharacterCustomizationPartById(id)->SetStock(1.0f);
    }

    // Takes the source folder from GAME_DATA_DIR, or "data" relative to the working directory if
    // that is not set.
    static std::filesystem::path GameData() {
        const char* const folder = std::getenv("GAME_DATA_DIR");
        return folder ? folder : "data";
    }
    void CopyGameFolder(const std::string& folder) const {
        // Creates the nested target first, such as Materials/Customization. The copy includes
        // subfolders and throws if the source is missing, which fails the test during setup.
        const std::filesystem::path target = data.path() / folder;
        std::filesystem::create_directories(target);
        std::filesystem::copy(GameData() / folder, target,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void CopyGameFile(const std::string& file) const {
        std::filesystem::create_directories((data.path() / file).parent_path());
        std::filesystem::copy_file(GameData() / file, data.path() / file, std::filesystem::copy_options::overwrite_existing);
    }

    // The order of these members matters. The folder must exist before the scope that points at
    // it, and both are destroyed after the world and the remote values, so those can still reach
    // their preferences while shutting down.
    TempFolder prefsFolder;
    engine::Paths::Scope prefsScope{engine::Paths::Folder::PersistentData, prefsFolder.path()};
    DataFolder data;
    engine::World world;
    std::optional<ScopedRemoteValues> remote;
    // Set by Start and null until then, as is the registry below; the objects belong to the world.
    ZK::Store::TovoInventory* inventory = nullptr;
    PrefabManager* registry = nullptr;
};

}  // namespace test
