/*
 * Decides at start whether the menu's subscription highlight plays its animation or is switched
 * off. The decision draws on a saved flag, a platform preference and the inventory; while the
 * saved flag is false, Start disables the highlight again.
 */
#include "store_screens/main_menu_subscription_button.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/prefs/file_platform_prefs.h"
#include "store_screens/store_screens_texts.h"

namespace {
namespace T = StoreScreensTexts;
using Service = engine::SceneService<MainMenuSubscriptionButton>;
}  // namespace

void MainMenuSubscriptionButton::Describe(engine::TypeBuilder<MainMenuSubscriptionButton>& type) {
    type.Field("m_HighlightGo", &MainMenuSubscriptionButton::m_HighlightGo)
        .Field("m_Animator", &MainMenuSubscriptionButton::m_Animator);
}

MainMenuSubscriptionButton* MainMenuSubscriptionButton::Instance() {
    engine::World* const world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    // Read before Find, so that DontDestroyOnLoad is called only when no instance was current yet.
    const bool cached = Service::Current(*world) != nullptr;
    MainMenuSubscriptionButton* const found = Service::Find(*world);
    if (found && !cached) world->DontDestroyOnLoad(found->gameObject());
    return found;
}

void MainMenuSubscriptionButton::Start() {
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    // With nothing saved the player is still invited: the flag defaults to true, the pushed
    // preference to 0, and a missing inventory counts as never subscribed.
    const bool invites = FilePlayerPrefs::GetBool(T::kHighlightAvailableKey, true) &&
                         platform::FilePlatformPrefs::Default().GetInt(T::kSubscriptionPushedPref, 0) == 0 &&
                         !(inventory && inventory->WasVIPRunner());
    if (!invites) {
        DisableButton();
        return;
    }
    if (engine::Animator* const animator = m_Animator.Get()) animator->Play(T::kHighlightShowState);
}

void MainMenuSubscriptionButton::DisableButton() {
    // Start calls this too, so one failed check there also settles later starts, whatever the
    // other two conditions say by then.
    FilePlayerPrefs::SetBool(T::kHighlightAvailableKey, false);
    if (engine::GameObject* const highlight = m_HighlightGo.Get()) highlight->SetActive(false);
}
