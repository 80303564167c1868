/*
 * Holds the behaviour of the race error screen's three pages: lost connection, empty pickup slot
 * and too few pickups. Each page sets itself up in Start from its extras, its parent container or
 * the inventory, and its buttons end in a step back through the GUI manager. The connection page
 * may instead load the race home, and the too-few-pickups page goes on to the box shop. Small
 * helpers at the top shield the pages from a missing manager, container or home.
 */
#include "race/screens/gui_error_pages.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/screens/gui_error_multiplayers.h"
#include "race/screens/gui_multiplayer_home.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;
using ::UI::ConstGUI;
using ::UI::GUIManager;

GUIManager* Manager() { return GUIManager::instance(); }

void Back() {
    if (GUIManager* const manager = Manager()) manager->BackUI();
}

// Looks only at the page's direct parent, so a page must sit right under the container object to
// find it.
GUIErrorMultiplayers* Container(const engine::Component& page) {
    const engine::Transform* const parent = page.transform().parent();
    return parent ? parent->gameObject().GetComponent<GUIErrorMultiplayers>() : nullptr;
}

// Does nothing when the world has no race home, so callers need not check first.
void EquipRandomPickupsOnHome(const engine::World& world) {
    if (auto* const home = world.FindObjectOfType<Multiplayer::GUIMultiplayerHome>()) home->EquipRandomPickups();
}

}  // namespace

void GUIErrorMultiplayers::CloseButtonOnClick() { Back(); }

// ---- Page 1 ---------------------------------------------------------------------------------

void GUIErrorHostDisconnected::Describe(engine::TypeBuilder<GUIErrorHostDisconnected>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_descriptionText", &GUIErrorHostDisconnected::m_descriptionText)
        .Method("OnCancel", &GUIErrorHostDisconnected::OnCancel);
}

void GUIErrorHostDisconnected::Start() {
    GUIBase::Start();
    // Must be read before the freeze on the next line, because OnDestroy puts this value back.
    m_timeScale = engine::Time::timeScale();
    if (GetBoolExtra(std::string(Texts::kIsTimeScale0Key), true)) engine::Time::SetTimeScale(0.0f);
    const std::string message = GetStringExtra(std::string(Texts::kErrorMessageKey), std::string());
    // A substring search, so the marker may stand anywhere in the message; a message without it
    // gets the general connection text.
    const bool wrongVersion = message.find(Texts::kWrongVersion) != std::string::npos;
    if (m_descriptionText) {
        m_descriptionText->SetIdString(wrongVersion ? Texts::kVersionDescription : Texts::kConnectionDescription);
    }
    m_gui = engine::Ref<GUIErrorMultiplayers>(Container(*this));
    // The member's own value is the fallback, so without this extra the page leaves by loading the
    // home scene.
    m_IsLoadScene = GetBoolExtra(std::string(Texts::kIsLoadSceneKey), m_IsLoadScene);
}

void GUIErrorHostDisconnected::OnDestroy() {
    // The member starts at -1, so a page destroyed before Start leaves the time scale alone.
    if (m_timeScale >= 0.0f) engine::Time::SetTimeScale(m_timeScale);
}

void GUIErrorHostDisconnected::OnCancel() {
    if (m_isPressedButton) return;
    // Set before anything else happens, so a second press during the exit cannot close the session
    // or load the scene again.
    m_isPressedButton = true;
    ScreenCalls::PlayButtonSound();
    MultiplayerSessionManager::CloseCurrentSession();
    GUIManager* const manager = Manager();
    if (!manager) return;
    if (!m_IsLoadScene) {
        manager->BackUI();
        return;
    }
    // One of two screens is removed before loading: the lobby when the manager holds it, otherwise
    // the in-game screen.
    manager->DestroyGUI(manager->Contains(ConstGUI::multiplayerLobby) ? ConstGUI::multiplayerLobby
                                                                      : ConstGUI::ingameMultiplayer);
    ScreenCalls::OpenLoading(ConstGUI::multiplayerHome, std::string(Texts::kHomeScene), true, {});
}

// ---- Page 0 ---------------------------------------------------------------------------------

void GUIErrorPickupsNoSelected::Describe(engine::TypeBuilder<GUIErrorPickupsNoSelected>& type) {
    type.Base<::UI::GUIBase>()
        .Method("EquipButtonOnClick", &GUIErrorPickupsNoSelected::EquipButtonOnClick)
        .Method("OnCancel", &GUIErrorPickupsNoSelected::OnCancel);
}

void GUIErrorPickupsNoSelected::Start() {
    GUIBase::Start();
    m_gui = engine::Ref<GUIErrorMultiplayers>(Container(*this));
}

void GUIErrorPickupsNoSelected::EquipButtonOnClick() {
    // Equipping comes before OnCancel, which starts closing this page.
    EquipRandomPickupsOnHome(gameObject().world());
    OnCancel();
}

void GUIErrorPickupsNoSelected::OnCancel() {
    ScreenCalls::PlayButtonSound();
    // The container closes the screen when it is still alive; otherwise the page goes back by
    // itself, so the button keeps working.
    if (GUIErrorMultiplayers* const gui = m_gui.Get()) {
        gui->CloseButtonOnClick();
    } else {
        Back();
    }
}

// ---- Page 2 ---------------------------------------------------------------------------------

void GUIErrorPickupInsufficient::Describe(engine::TypeBuilder<GUIErrorPickupInsufficient>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_buttonText", &GUIErrorPickupInsufficient::m_buttonText)
        .Method("OnClick", &GUIErrorPickupInsufficient::OnClick)
        .Method("OnCancel", &GUIErrorPickupInsufficient::OnCancel);
}

void GUIErrorPickupInsufficient::Start() {
    GUIBase::Start();
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const box = inventory ? inventory->GetConsumableProduct(ConsumableType::PickupBox) : nullptr;
    // Stock is a float and only whole boxes count: 0.9 truncates to 0 and shows the buy text, 1.5
    // truncates to 1 and shows the open text.
    const bool hasBoxes = box && std::trunc(box->stock()) > 0.0f;
    if (m_buttonText) m_buttonText->SetIdString(hasBoxes ? Texts::kOpenButton : Texts::kBuyButton);
}

void GUIErrorPickupInsufficient::OnClick() {
    ScreenCalls::PlayButtonSound();
    GUIManager* const manager = Manager();
    if (!manager) return;
    engine::World* const world = &gameObject().world();
    // The callbacks capture the world and not this page, which may be gone once the GUI has gone
    // back. The manager is looked up again for the same reason. The world itself must outlive both
    // callbacks, since it is held by a plain pointer.
    manager->BackUI([world] {
        GUIManager* const live = Manager();
        if (!live) return;
        live->ShowPopup(ConstGUI::buyPickupBox,
                        ::UI::ExtraPairs{std::string(Texts::kOnCloseCallbackKey),
                                         ::UI::Action([world] { EquipRandomPickupsOnHome(*world); })});
    });
}

void GUIErrorPickupInsufficient::OnCancel() {
    ScreenCalls::PlayButtonSound();
    Back();
}

bool GUIErrorPickupInsufficient::HasMinMultiplayerConsumable() {
    return Multiplayer::GUIMultiplayerHome::HasMinMultiplayerConsumable();
}

}  // namespace ZK::UI
