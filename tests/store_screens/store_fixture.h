/*
 * Builds a working store on a temporary data folder for tests of screens, pages and panels. The
 * constructor copies the real prefabs and store data, adds simple test screens and a page
 * database, then starts the inventory, the screen manager and the offer manager in that order.
 * Tests open pages with Open, let frames pass with Step and read the result through the lookup
 * helpers. Prices arrive once a test calls Announce on the held service, so the state before and
 * after can both be checked.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "economy/inventory/inventory_world.h"
#include "economy/offers/offer_tovo_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/widgets/button.h"
#include "gui/register_types.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "platform/store/local_store_price_service.h"
#include "screens/register_types.h"
#include "store_screens/gui_iap_store.h"
#include "support/data_folder.h"
#include "support/log_capture.h"

namespace storetest {

// Holds the inventory's price query until the test announces the prices of the local table.
class HeldPriceService final : public platform::StorePriceService {
public:
    // Copies the ids, since the span does not own them. A second query before Announce replaces
    // the first, whose callback is then dropped.
    void QueryPrices(std::span<const std::string> productIds, PricesCallback done) override {
        m_ids.assign(productIds.begin(), productIds.end());
        m_done = std::move(done);
    }
    bool pending() const { return static_cast<bool>(m_done); }
    void Announce() {
        if (!m_done) return;
        PricesCallback done = std::move(m_done);
        // Cleared before the callback can run, so that a new query made from inside it is kept.
        // The move alone does not guarantee an empty callback.
        m_done = nullptr;
        m_table.QueryPrices(m_ids, std::move(done));
    }

private:
    std::vector<std::string> m_ids;
    PricesCallback m_done;
    platform::LocalStorePriceService m_table;
};

// Stand-in of the screens and pages the store and the offer pages open: notes nothing, keeps its
// extras for the test.
class StandInScreen : public UI::GUIBase {
    // The screen templates in WriteData refer to the component by this name.
    ENGINE_COMPONENT_NAMED(StandInScreen, "Test.StandInScreen")
public:
    static void Describe(engine::TypeBuilder<StandInScreen>& type) { type.Base<UI::GUIBase>(); }
};

// These ids match the entries of DAO/UIDataBase in WriteData; a change has to be made in both
// places.
inline constexpr int kMainMenu = 1;
inline constexpr int kStore = 2;
inline constexpr int kNoCoins = 9;
inline constexpr int kTransaction = 11;
inline constexpr int kPush = 31;
inline constexpr int kPopupGeneric = 32;

// The game's catalogue, offer manager, main menu, store template, offer container and popups over
// a data folder of their own with stand-in screens 9 and 11 (a container of four stand-in pages)
// and the prices held back until Announce.
class StoreTest : public test::InventoryWorld {
protected:
    StoreTest() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        RegisterScreensTypes();
        engine::RegisterComponent<StandInScreen>();
        // The catalogue and the templates below are loaded from this folder, so it is filled
        // first.
        WriteData();
        // Installed before the catalogue starts, so that the inventory's price query reaches the
        // held service.
        m_prices.emplace(world->services().Install<platform::StorePriceService>(prices));
        world->SetFrameDelta(1.0 / 60.0);
        inventory = &StartCatalogue();
        engine::GameObject* const source = world->resources().LoadTemplate("Managers/GUIManager");
        engine::GameObject* const made = world->Instantiate(*source);
        // Lookups by path begin with this name instead of the one given to the clone.
        made->SetName("GUI Manager");
        manager = made->GetComponent<UI::GUIManager>();
        world->Step();
        // The offer manager loads after one frame.
        world->CreateGameObject("Offers")->AddComponent<OfferTovoManager>();
        Step(3);
    }
    // Ends the registration while the service object and the world still exist.
    ~StoreTest() override { m_prices.reset(); }

    void Step(const int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step();
    }
    // Takes one of the page ids above. The frames give the screen time to be set up before the
    // test looks at it.
    void Open(const int id, const UI::ExtraPairs& extras = {}) {
        manager->ShowPopup(id, extras);
        Step(3);
    }
    // Null when another screen, or none, is on top.
    GUIIAPStore* Store() const { return dynamic_cast<GUIIAPStore*>(manager->currentGUI()); }
    // The open store's scrolled content, or null.
    engine::Transform* StoreContent() const {
        engine::GameObject* const content = world->Find("GUI Manager/Content/GUI_IAPStore(Clone)/Scroll/Content");
        return content ? &content->transform() : nullptr;
    }
    // The open store's panel (or path below the content) of that name, or null.
    engine::GameObject* Panel(const std::string& name) const {
        // Hidden panels too: the lookup below the content does not ask for active objects.
        engine::Transform* const content = StoreContent();
        engine::Transform* const found = content ? content->Find(name) : nullptr;
        // An object marked for destruction can still be found until it is removed, so it is
        // reported as missing here.
        return found && !found->gameObject().isBeingDestroyed() ? &found->gameObject() : nullptr;
    }
    // Joins both names with a slash, so panel A and path B look up A/B; without a path the
    // component is taken from the panel itself. Null when the object or the component is missing.
    template <class T>
    T* In(const std::string& panel, const std::string& path = "") const {
        engine::GameObject* const object = Panel(path.empty() ? panel : panel + "/" + path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // A missing label gives a marker text, which tells it apart from a label that is merely blank.
    std::string Label(const std::string& panel, const std::string& path) const {
        const auto* const text = In<engine::ui::MeshText>(panel, path);
        return text ? text->text : "<none>";
    }
    // The result -1 stands both for no open screen and for a screen opened without an index.
    int TopPage() const {
        const UI::GUIBase* const top = manager->currentGUI();
        return top ? top->GetIntExtra("index", -1) : -1;
    }
    void CloseTop() {
        manager->BackUI();
        Step(3);
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        // Binary mode keeps the bytes unchanged, without any line end conversion.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Copy(const std::filesystem::path& relative) const {
        const std::filesystem::path from = m_realData / relative;
        if (std::filesystem::is_directory(from)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
                // Goes back through Copy with the path relative to the real data, so the file
                // lands at the same place in the temporary folder.
                if (entry.is_regular_file()) Copy(std::filesystem::relative(entry.path(), m_realData));
            }
            return;
        }
        data.Write(relative.string(), ReadFile(from));
    }
    void WriteData() const {
        for (const char* const folder :
             {"Prefabs/GUI", "Prefabs/Inventory", "Store", "Materials", "Language", "Levels", "StarterPack"}) {
            Copy(folder);
        }
        data.Write("Screens/NoCoins.json", R"({"name": "NoCoins", "components": [{"type": "RectTransform"},
            {"type": "Test.StandInScreen"}]})");
        std::string refs;
        std::string pages;
        // Lists P0 to P3 twice, as references of the container and as its inactive children; the
        // names in both lists must agree. The separator is put before each page except the first,
        // which keeps the JSON arrays valid.
        for (int i = 0; i < 4; ++i) {
            const std::string page = "P" + std::to_string(i);
            refs += std::string(i ? ", " : "") + R"({"ref": ")" + page + R"("})";
            pages += std::string(i ? ", " : "") + R"({"name": ")" + page +
                     R"(", "active": false, "components": [{"type": "RectTransform"}, {"type": "Test.StandInScreen"}]})";
        }
        data.Write("Screens/TransactionInfo.json", R"({"name": "TransactionInfo", "components": [{"type": "RectTransform"},
            {"type": "UI.GUISubGUIBase", "fields": {"m_subGuis": [)" + refs + R"(]}}], "children": [)" + pages + "]}");
        data.Write("DAO/UIDataBase.json", R"({"m_data": [
            {"id": 1, "m_ui": "Prefabs/GUI/GUI_MainMenu"}, {"id": 2, "m_ui": "Prefabs/GUI/GUI_IAPStore"},
            {"id": 9, "m_ui": "Screens/NoCoins"}, {"id": 11, "m_ui": "Screens/TransactionInfo"},
            {"id": 31, "m_ui": "Prefabs/GUI/GUI_Push"}, {"id": 32, "m_ui": "Prefabs/GUI/GUI_PopupsGeneric"}]})");
        // The manager's content refers to the child named Content, which is also the second step
        // of the path StoreContent searches.
        data.Write("Managers/GUIManager.json", R"({"name": "GUI Manager", "components": [{"type": "UI.GUIManager",
            "fields": {"m_content": {"ref": "Content"}, "m_guiDataBase": {"asset": "DAO/UIDataBase"}}}],
            "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})");
    }

    // Read before the temporary folder takes its place.
    std::filesystem::path m_realData = engine::Paths::DataPath();
    // Declared after the real path, as members are initialised in the order of their declaration.
    test::DataFolder data;
    HeldPriceService prices;
    test::LogCapture log;
    TovoInventory* inventory = nullptr;
    UI::GUIManager* manager = nullptr;

private:
    // Optional because the service is installed only after the data has been written. Declared
    // after prices, so it is destroyed before the service it registers.
    std::optional<engine::ServiceRegistry::Scope<platform::StorePriceService>> m_prices;
};

}  // namespace storetest
