/*
 * Clones a character rig, dresses its runners and lets its camera draw into the page's picture.
 * The clone is held through an engine::Ref, so the button callbacks and OnDestroy can each ask for
 * its removal and the later request finds nothing to do. Both buttons go back first and do their
 * remaining work in the close callback.
 */
#include "store_screens/offers/gui_free_pelmin_set.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "character/sets/set_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/prize_display.h"
#include "screens/sets/set_preview.h"
#include "store_screens/offers/offer_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = OfferTexts;

// A half turn about the vertical axis (x 0, y 1, z 0, w 0).
const glm::quat kHalfTurn(0.0F, 0.0F, 1.0F, 0.0F);

// The rig's runners stand still on the preview layer wearing the Pelmin set.
void PresentInPelminSet(engine::GameObject& preview) {
    const ZK::SetManager* const sets = ZK::SetManager::Instance();
    const std::string look = sets ? sets->GetCharacterCustomizationString(CharacterCustomizationSet::Pelmin) : std::string();
    std::vector<ZorvikCharacter*> runners;
    // Collects the runners below the rig, so a rig with several gets the same look on each.
    preview.GetComponentsInChildren(runners);
    for (ZorvikCharacter* const runner : runners) {
        ZK::UI::SetPreview::MakePreview(*runner);
        ZK::UI::SetPreview::PresentInLook(*runner, look);
    }
}

}  // namespace

void GUI_FreePelminSet::Describe(engine::TypeBuilder<GUI_FreePelminSet>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_cameraCharacter", &GUI_FreePelminSet::m_cameraCharacter)
        .Field("m_characterView", &GUI_FreePelminSet::m_characterView)
        .Method("OnCancel", &GUI_FreePelminSet::OnCancel)
        .Method("StoreButtonOnClick", &GUI_FreePelminSet::StoreButtonOnClick);
}

void GUI_FreePelminSet::Start() {
    GUIBase::Start();
    StoreButtonActions::LogEvent(T::kPelminShownEvent);
    const engine::GameObject* const source = m_cameraCharacter.Get();
    if (!source) return;
    engine::GameObject* const preview = gameObject().world().Instantiate(*source);
    // Stored before the steps that follow, so that every closing path can find the clone and
    // remove it.
    m_characterInstance = preview;
    if (!preview) return;
    // glm takes w first, so the constant has y 1 and w 0. A turn by an angle has w = cos(angle /
    // 2), and cos(90°) = 0 gives 180 degrees.
    if (engine::Transform* const pivot = preview->transform().Find(T::kPivot)) pivot->SetRotation(kHalfTurn);
    PresentInPelminSet(*preview);
    // The member owns the returned texture, which has to stay alive while the clone's camera draws
    // into it.
    if (engine::ui::RawImage* const view = m_characterView.Get()) m_characterPicture = PrizeDisplay::RenderInto(*preview, *view);
}

void GUI_FreePelminSet::OnDestroy() {
    // The picture's texture goes with the page: its camera must not outlive it.
    DestroyPreview(m_characterInstance);
    m_characterPicture.reset();
}

void GUI_FreePelminSet::OnCancel() {
    StoreButtonActions::PlayClickSound();
    // The callback captures a copy of the reference instead of the page, which may already be
    // destroyed when it runs.
    const engine::Ref<engine::GameObject> preview = m_characterInstance;
    if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->BackUI([preview] { DestroyPreview(preview); });
}

void GUI_FreePelminSet::StoreButtonOnClick() {
    StoreButtonActions::PlayClickSound();
    const engine::Ref<engine::GameObject> preview = m_characterInstance;
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    // The store is opened only after the close. Opened earlier, it would be the top screen and
    // BackUI would close it instead. The manager is fetched again because the callback runs later.
    manager->BackUI([preview] {
        DestroyPreview(preview);
        if (UI::GUIManager* const live = UI::GUIManager::instance()) live->ShowPopup(UI::ConstGUI::inapStore);
    });
}

void GUI_FreePelminSet::DestroyPreview(const engine::Ref<engine::GameObject>& preview) {
    // An unset reference or an object that is already destroyed gives null, which makes repeated
    // calls harmless.
    if (engine::GameObject* const live = preview.Get()) live->world().Destroy(live);
}
