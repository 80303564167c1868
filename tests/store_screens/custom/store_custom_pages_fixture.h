#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/widgets/button.h"
#include "gui/widgets/scroll/horizontal_scroll_snap.h"
#include "store_screens/custom/store_custom_fixture.h"

namespace test {

// The customisation store with the game's boards, board icons and preview materials, the
// registry holding both the runner and the board database, and the screens started.
class StoreCustomPagesTest : public StoreCustomTest {
protected:
    StoreCustomPagesTest() {
        for (const char* folder : {"Prefabs/Boards", "Materials", "Sounds"}) CopyGameFolder(folder);
        data.Write("Registry.json", R"({"name": "Registry", "components": [{"type": "PrefabManager", "fields": {
            "m_characterDataBase": {"asset": "DAO/CharacterDataBase"}, "m_boardDataBase": {"asset": "DAO/BoardDataBase"}}}]})");
    }

    // The store's page at index as its class, or null.
    template <class P>
    P* PageOf(const int index) const {
        ZK::UI::GUIStoreCustom* const store = Store();
        return store ? dynamic_cast<P*>(store->GetSubGUI(index)) : nullptr;
    }
    // The list jumps to the item and settles there.
    void Settle(HorizontalScrollSnap* const list, const int index) {
        ASSERT_NE(list, nullptr);
        list->ForceGoToScreen(index);
        world.StepFrames(2);
    }
    // Presses the button at that path below the object.
    void PressUnder(const engine::Component& owner, const std::string& path) {
        engine::Transform* const found = owner.transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->gameObject().GetComponent<engine::ui::Button>()->onClick.Invoke();
        world.StepFrames(3);
    }
    // A tab of the store, and the switch run to its end.
    void Tab(const std::string& name) {
        PressUnder(*Store(), "Tabs/Tab" + name);
        world.StepFrames(20);
    }
};

}  // namespace test
