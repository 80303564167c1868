/*
 * Runs the shop screen where a pickup box is bought or, when one is in stock, opened for free.
 * Start spawns the box rig, draws it into the screen's picture and collects the prize holders
 * inside it. Both buttons lead to OpenBox, the free one directly and the buying one from the
 * purchase callback; it uses up one box, gives the drawn prizes and starts the opening clips. The
 * box stock decides which pair of button and info panel is visible.
 */
#include "race/screens/gui_buy_pickups.h"

#include <cmath>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/animation/animation.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/raw_image.h"
#include "foundation/sound/sound_manager.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/lists/pickup_prize.h"
#include "race/screens/race_screens_texts.h"
#include "race/screens/rig_picture.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI {
namespace {

namespace Texts = RaceScreensTexts;
using ZK::Store::TovoInventory;

ZK::Store::TovoConsumableProduct* ShopBoxProduct() {
    const TovoInventory* const inventory = TovoInventory::Instance();
    return inventory ? inventory->GetConsumableProduct(ConsumableType::PickupBox) : nullptr;
}

// Only whole boxes count: a stock of 1.7 gives 1, and a missing product gives 0.
int ShopBoxStock() {
    const ZK::Store::TovoConsumableProduct* const box = ShopBoxProduct();
    return box ? static_cast<int>(std::trunc(box->stock())) : 0;
}

void PlayBuyComplete() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayBuyComplete();
}

}  // namespace

// A null holder or one without the prize child leaves the reference empty; SetPrize then does
// nothing, while the prize itself is still given by OpenBox.
GUIBuyPickups::Item::Item(engine::GameObject* const holder) {
    engine::Transform* const prize = holder ? holder->transform().Find(Texts::kPrizeChild) : nullptr;
    if (prize) m_imageToShow = engine::Ref<engine::SpriteRenderer>(prize->gameObject().GetComponent<engine::SpriteRenderer>());
}

void GUIBuyPickups::Item::SetPrize(const std::string& sprite) const {
    if (engine::SpriteRenderer* const image = m_imageToShow.Get()) image->sprite = sprite;
}

void GUIBuyPickups::Describe(engine::TypeBuilder<GUIBuyPickups>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_priceText", &GUIBuyPickups::m_priceText)
        .Field("m_uiAnimation", &GUIBuyPickups::m_uiAnimation)
        .Field("m_cameraPickupsBox", &GUIBuyPickups::m_cameraPickupsBox)
        .Field("m_boxView", &GUIBuyPickups::m_boxView)
        .Field("m_buttonOpenFree", &GUIBuyPickups::m_buttonOpenFree)
        .Field("m_infoPanelOpenFree", &GUIBuyPickups::m_infoPanelOpenFree)
        .Field("m_buttonBuy", &GUIBuyPickups::m_buttonBuy)
        .Field("m_infoPanelBuy", &GUIBuyPickups::m_infoPanelBuy)
        .Field("m_quantityOpenFreeText", &GUIBuyPickups::m_quantityOpenFreeText)
        .Field("m_prizeTable", &GUIBuyPickups::m_prizeTable)
        .Method("ButtonBuyOnClick", &GUIBuyPickups::ButtonBuyOnClick)
        .Method("ButtonOpenFreeOnClick", &GUIBuyPickups::ButtonOpenFreeOnClick)
        .Method("ButtonOkOnClick", &GUIBuyPickups::ButtonOkOnClick)
        .Method("AnimateOpenPickupsBox", &GUIBuyPickups::AnimateOpenPickupsBox)
        .Method("AnimateOpenInterfaces", &GUIBuyPickups::AnimateOpenInterfaces)
        .Method("CheckChangeButtons", &GUIBuyPickups::CheckChangeButtons)
        .Method("OnCancel", &GUIBuyPickups::OnCancel);
}

GUIBuyPickups::~GUIBuyPickups() = default;

void GUIBuyPickups::Start() {
    GUIBase::Start();
    if (const ZK::Store::TovoConsumableProduct* const box = ShopBoxProduct(); box && m_priceText) {
        m_priceText->text = std::to_string(static_cast<long long>(box->GetPrice(CurrencyType::virtualCoin)));
    }
    if (const engine::GameObject* const rig = m_cameraPickupsBox.Get()) {
        // The quaternion takes w first, so 1, 0, 0, 0 means no rotation.
        m_boxInstance = gameObject().world().Instantiate(*rig, {0.0f, Texts::kBoxRigHeight, 0.0f},
                                                         glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_pickupsBoxAnimation = engine::Ref<engine::Animation>(m_boxInstance->GetComponentInChildren<engine::Animation>(true));
        m_boxTexture = DrawRigInPicture(*m_boxInstance, m_boxView.Get());
    }
    m_items.clear();
    // The holders are searched in the spawned rig, so this has to follow the instantiation.
    // OpenBox draws once per item, which makes the length of this list the number of prizes in a
    // box.
    for (engine::GameObject* const holder : FindItemsToShowPickups()) m_items.emplace_back(holder);
    // The default is an empty action, so OnCancel has to test the callback before calling it.
    m_OnCloseCallback = GetObjectExtra<::UI::Action>(std::string(Texts::kOnCloseCallbackKey), ::UI::Action());
}

void GUIBuyPickups::OnDestroy() {
    // The rig was spawned into the world as an object of its own, so it is destroyed explicitly
    // along with the screen.
    if (engine::GameObject* const rig = m_boxInstance.Get()) gameObject().world().Destroy(rig);
    m_boxTexture.reset();
}

// The search starts at the animated object, or at the rig's root when there is no animation.
// Holders are numbered 0 to 2 and missing ones are skipped, so with number 1 absent the result
// holds 0 and 2, and a position in the list need not match the holder's number.
std::vector<engine::GameObject*> GUIBuyPickups::FindItemsToShowPickups() const {
    std::vector<engine::GameObject*> holders;
    const engine::GameObject* const rig = m_boxInstance.Get();
    const engine::Animation* const box = m_pickupsBoxAnimation.Get();
    const engine::Transform* const root = box ? &box->transform() : rig ? &rig->transform() : nullptr;
    const engine::Transform* const pivot = root ? root->Find(Texts::kPivotBox) : nullptr;
    for (int i = 0; pivot && i < 3; ++i) {
        if (engine::Transform* const holder = pivot->Find(std::string(Texts::kPrizeHolderPrefix) + std::to_string(i))) {
            holders.push_back(&holder->gameObject());
        }
    }
    return holders;
}

void GUIBuyPickups::OpenGUI() {
    GUIBase::OpenGUI();
    // The opening sequence runs on the first call only; later calls stop after the base class's
    // part.
    if (m_isFirstFocus) return;
    m_isFirstFocus = true;
    // The button handlers return early while input is off, so nothing can be bought or opened
    // until the callback below turns it on again.
    SetInputActive(false);
    // The callback can run after the screen is gone; the reference then yields null, where a
    // captured this would dangle.
    const engine::Ref<GUIBuyPickups> self(this);
    const auto inputOn = [self] {
        if (GUIBuyPickups* const shop = self.Get()) shop->SetInputActive(true);
    };
    if (engine::Animation* const box = m_pickupsBoxAnimation.Get(); box && box->GetState(Texts::kOpenInterfaceBox)) {
        StartCoroutine(AnimationExtensions::Play(m_pickupsBoxAnimation, std::string(Texts::kOpenInterfaceBox), false, inputOn));
    } else {
        // Without the clip no coroutine would ever call back, so input is turned on at once
        // instead of staying locked.
        inputOn();
    }
    Play(m_uiAnimation.Get(), Texts::kOpenInterfaceScreen);
    const int boxes = ShopBoxStock();
    ShowButtons(boxes <= 0);
    // The same string id is set again to put the new number into the text.
    if (boxes > 0 && m_quantityOpenFreeText) m_quantityOpenFreeText->SetIdString(m_quantityOpenFreeText->stringId(), {boxes});
}

// One flag drives both pairs in opposite directions, so the buying and the opening controls are
// not shown together.
void GUIBuyPickups::ShowButtons(const bool buy) const {
    for (const auto& object : {m_buttonBuy, m_infoPanelBuy}) {
        if (object) object->SetActive(buy);
    }
    for (const auto& object : {m_buttonOpenFree, m_infoPanelOpenFree}) {
        if (object) object->SetActive(!buy);
    }
}

engine::GameObject* GUIBuyPickups::DrawPrize() {
    if (engine::GameObject* const drawn = m_prizeTable.GetElement()) return drawn;
    // A global chance below 1 may draw nothing: a paid box still gives all its prizes.
    return m_prizeTable.GetElement(m_prizeTable.GetWeightedElementIndex());
}

// The product, the inventory and the prize table are checked before Consume, so a failure there
// does not cost the player a box. False means that no prize was given and no clip started.
bool GUIBuyPickups::OpenBox() {
    ZK::Store::TovoConsumableProduct* const box = ShopBoxProduct();
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!box || !inventory) return false;
    if (m_prizeTable.elements().empty()) {
        engine::Log::Error(Texts::kEmptyPrizeTable);
        return false;
    }
    if (!box->Consume(1)) return false;
    for (const Item& item : m_items) {
        const engine::GameObject* const drawn = DrawPrize();
        const PickupPrize* const prize = drawn ? drawn->GetComponent<PickupPrize>() : nullptr;
        // A draw without a prize component skips this holder only; the others still get theirs.
        if (!prize) continue;
        if (auto* const product = inventory->GetMultiplayerConsumableProduct(prize->type())) {
            product->Give(static_cast<float>(prize->quantity()));
        }
        item.SetPrize(prize->sprite());
    }
    // The clips start after the sprites are set, so the box opens on the new prizes.
    AnimateOpenPickupsBox();
    return true;
}

void GUIBuyPickups::ButtonOpenFreeOnClick() {
    if (!inputActive()) return;
    OpenBox();
    ScreenCalls::PlayButtonSound();
}

void GUIBuyPickups::ButtonBuyOnClick() {
    if (!inputActive()) return;
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    // OpenBox makes the same check, but only after the purchase; testing here keeps coins from
    // being spent on a box that could not be opened.
    if (m_prizeTable.elements().empty()) {
        engine::Log::Error(Texts::kEmptyPrizeTable);
        return;
    }
    const engine::Ref<GUIBuyPickups> self(this);
    // OpenBox consumes from the stock, so the purchase must have added the box by the time it
    // reports success. The screen is held by reference because it may be gone by then, in which
    // case the callback does nothing.
    inventory->BuyConsumable(ConsumableType::PickupBox, CurrencyType::virtualCoin,
                             [self](const KxLib::Store::TransactionVirtual&, const bool success) {
                                 GUIBuyPickups* const shop = self.Get();
                                 if (!shop) return;
                                 if (success) {
                                     shop->OpenBox();
                                     PlayBuyComplete();
                                     return;
                                 }
                                 if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
                                     manager->ShowPopup(::UI::ConstGUI::noCoins,
                                                        ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey),
                                                                         ::UI::ConstGUI::NoCoins::noAvailableCoins});
                                 }
                                 ScreenCalls::PlayButtonSound();
                             });
}

void GUIBuyPickups::ButtonOkOnClick() {
    if (!inputActive()) return;
    AnimateClosePickupsBox(nullptr);
    ScreenCalls::PlayButtonSound();
}

// A null animation or an unknown clip is passed over silently, so callers can hand in references
// that were never filled.
void GUIBuyPickups::Play(engine::Animation* const animation, const std::string_view clip) {
    if (animation && animation->GetState(clip)) animation->Play(clip);
}

void GUIBuyPickups::AnimateOpenPickupsBox() {
    Play(m_pickupsBoxAnimation.Get(), Texts::kOpenBoxBox);
    Play(m_uiAnimation.Get(), Texts::kOpenBoxScreen);
}

void GUIBuyPickups::AnimateClosePickupsBox(const ::UI::Action& /*callback*/) const {
    Play(m_pickupsBoxAnimation.Get(), Texts::kCloseBoxBox);
    Play(m_uiAnimation.Get(), Texts::kCloseBoxScreen);
}

// Starts the same two clips as the first opening, but leaves input and buttons alone.
void GUIBuyPickups::AnimateOpenInterfaces() {
    Play(m_pickupsBoxAnimation.Get(), Texts::kOpenInterfaceBox);
    Play(m_uiAnimation.Get(), Texts::kOpenInterfaceScreen);
}

// After one of three boxes is opened the text shows 2; when the last one is gone, the buying pair
// replaces the opening pair. Above zero just the number changes, not which pair is visible.
void GUIBuyPickups::CheckChangeButtons() {
    const int boxes = ShopBoxStock();
    if (boxes <= 0) {
        ShowButtons(true);
    } else if (m_quantityOpenFreeText) {
        m_quantityOpenFreeText->SetIdString(m_quantityOpenFreeText->stringId(), {boxes});
    }
}

void GUIBuyPickups::OnCancel() {
    // The opener's callback runs before the manager goes back, so it is called ahead of any change
    // of screen made there.
    if (m_OnCloseCallback) m_OnCloseCallback();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
    ScreenCalls::PlayButtonSound();
}

}  // namespace ZK::UI
