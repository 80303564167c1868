/*
 * Runs one scratch ticket from draw to reveal. PrepareGift settles the prize index, from the saved
 * value or a new draw, and builds the rig whose picture lies under the brush. Update then polls
 * the brush and hands over to CompleteTicket, which gives the prize at once but leaves the texts
 * to RevealPrize at the end of the ticket's clip. m_prizeIndex ties these steps together, with -1
 * for no prize, and m_ticketSelected decides whether scraping counts. ReopenTicket puts the same
 * screen back to its first state and goes through PrepareGift again.
 */
#include "screens/station/gui_ticket_prize_random.h"

#include <cmath>
#include <string>
#include <utility>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/product_texts.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_currency.h"
#include "economy/products/tovo_product.h"
#include "engine/core/application.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/keys/consumable_type.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/counter_text.h"
#include "platform/remote_config/remote_config_reads.h"
#include "screens/common/prize_display.h"
#include "screens/station/station_texts.h"

namespace ZK::UI {

namespace T = StationTexts;
using Store::TovoInventory;

// The registered strings are separate from the C++ names, so renaming a member here leaves the
// name it is registered under, odd spelling included, as it was.
void GUITicketPrizeRandom::Describe(engine::TypeBuilder<GUITicketPrizeRandom>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_titleText", &GUITicketPrizeRandom::m_titleText)
        .Field("m_descriptionText", &GUITicketPrizeRandom::m_descriptionText)
        .Field("m_animationTicket", &GUITicketPrizeRandom::m_animationTicket)
        .Field("m_brushTicket", &GUITicketPrizeRandom::m_brushTicket)
        .Field("m_pencentageScraping", &GUITicketPrizeRandom::m_pencentageScraping)
        .Field("m_randomPrize", &GUITicketPrizeRandom::m_randomPrize)
        .Field("m_cameraRender", &GUITicketPrizeRandom::m_cameraRender)
        .Field("m_imagePrize", &GUITicketPrizeRandom::m_imagePrize)
        .Method("SelectTicketOnClick", &GUITicketPrizeRandom::SelectTicketOnClick)
        .Method("ButtonCloseOnClick", &GUITicketPrizeRandom::ButtonCloseOnClick)
        .Method("ReopenTicket", &GUITicketPrizeRandom::ReopenTicket)
        .Method("OnCancel", &GUITicketPrizeRandom::OnCancel);
}

void GUITicketPrizeRandom::Start() {
    ::UI::GUIBase::Start();
    // Read once here and used only in RevealPrize, where it chooses between the two closing clips.
    m_ReopenAvailable = GetBoolExtra(std::string(T::kReopenAvailable), false);
    PrepareGift();
    // With a prize in place the ticket counts as picked at once, so scraping can begin without a
    // click.
    if (m_prizeIndex != -1) SelectTicketOnClick();
}

engine::Animation* GUITicketPrizeRandom::animation() {
    if (!m_Animation) m_Animation = GetComponent<engine::Animation>();
    return m_Animation.Get();
}

// Any link may be absent: the list, the element or its TovoPrize component. Callers take null as
// "no prize at this index".
TovoPrize* GUITicketPrizeRandom::PrizeAt(const int index) const {
    const Utils::RandomGameObjectGetter* const prizes = m_randomPrize.Get();
    const engine::GameObject* const element = prizes ? prizes->GetElement(index) : nullptr;
    return element ? element->GetComponent<TovoPrize>() : nullptr;
}

// Only prizes marked unique can be ruled out. One whose store id matches no product, such as a
// currency, counts as not owned and stays in the draw.
bool GUITicketPrizeRandom::IsOwnedUnique(const TovoPrize& prize) {
    if (!prize.unique()) return false;
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::Store::Product* const product = inventory ? inventory->FindProduct(prize.storeId()) : nullptr;
    return product && product->IsBought();
}

int GUITicketPrizeRandom::DrawPrize() {
    Utils::RandomGameObjectGetter* const prizes = m_randomPrize.Get();
    if (!prizes) return -1;
    // Testers see the prizes in turn, owned or not.
    if (engine::Application::isDebugBuild()) {
        const int index = prizes->GetElementIndexIncremental();
        // A turn that lands on an element without a TovoPrize gives -1 straight away; the next
        // element is not tried.
        return PrizeAt(index) ? index : -1;
    }
    // Bounded: a list whose every prize is unique and owned, or a draw that picks nothing,
    // must not spin for ever.
    const std::size_t tries = prizes->elements().size();
    // Four elements allow four draws and an empty list none. Each draw is independent of the one
    // before, so the same owned prize can use up several tries, and -1 means that nothing suitable
    // came up, not that nothing is left.
    for (std::size_t i = 0; i < tries; ++i) {
        const int index = prizes->GetElementIndex();
        const TovoPrize* const prize = PrizeAt(index);
        if (prize && !IsOwnedUnique(*prize)) return index;
    }
    return -1;
}

// Leaves m_prizeIndex either at an index that PrizeAt resolves or at -1 with m_closeWhenShown set.
void GUITicketPrizeRandom::PrepareGift() {
    m_prizeIndex = FilePlayerPrefs::GetInt(T::kTicketPrizeRandomKey, -1);
    // A saved index can outlive a change to the prize list. With 7 saved and no prize there, it is
    // logged and dropped to -1, which leads into a new draw below.
    if (m_prizeIndex != -1 && !PrizeAt(m_prizeIndex)) {
        engine::Log::Warning(engine::FormatText(T::kBadPrizeIndexLog, {std::to_string(m_prizeIndex)}));
        m_prizeIndex = -1;
    }
    if (m_prizeIndex == -1) {
        m_prizeIndex = DrawPrize();
        if (m_prizeIndex == -1) {
            engine::Log::Warning(T::kNoPrizeLog);
            m_closeWhenShown = true;
            return;
        }
        // Stored before the player sees anything, so closing the screen and opening it again
        // cannot change the draw. GiveGift removes the key.
        FilePlayerPrefs::SetInt(T::kTicketPrizeRandomKey, m_prizeIndex);
    }
    // Not null here: a saved index was checked above, and DrawPrize returns only indices that
    // PrizeAt resolves.
    TovoPrize* const prize = PrizeAt(m_prizeIndex);
    if (engine::GameObject* const display = prize->gObject()) {
        InstantiateGift(*display, prize->rotate(), prize->positionLocal(), prize->rotationLocal(), prize->scaleLocal());
    }
}

// Overwrites the references to the rig, so an earlier rig has to go through DestroyRig first, as
// ReopenTicket does.
void GUITicketPrizeRandom::InstantiateGift(const engine::GameObject& obj, const bool rotate,
                                           const glm::vec3& localPosition, const glm::vec3& localRotation,
                                           const glm::vec3& localScale) {
    const engine::GameObject* const rig = m_cameraRender.Get();
    if (!rig) return;
    const PrizeDisplay::Rig made =
        PrizeDisplay::Instantiate(gameObject().world(), *rig, obj, rotate, localPosition, localRotation, localScale);
    m_instanceCamera = made.rig;
    // Null for a prize that does not rotate, which turns PlayAnimationRotationGift into a no-op.
    m_animationGive = rotate ? made.pivotAnimation : nullptr;
    engine::ui::RawImage* const image = m_imagePrize.Get();
    if (image && made.rig) m_prizePicture = PrizeDisplay::RenderInto(*made.rig.Get(), *image);
}

// Setting the flag is what lets Update look at the brush; the clip is only for show and may be
// missing.
void GUITicketPrizeRandom::SelectTicketOnClick() {
    m_ticketSelected = true;
    if (engine::Animation* const ticket = m_animationTicket.Get()) {
        StartCoroutine(AnimationExtensions::Play(ticket, std::string(T::kTicketSelected), false, nullptr));
    }
}

void GUITicketPrizeRandom::Update() {
    // Without a prize the screen closes once it is shown: the manager refuses a back while an
    // operation runs, so it is asked again each frame until the screen loses its input.
    if (m_closeWhenShown) {
        ::UI::GUIManager* const manager = ::UI::GUIManager::instance();
        if (manager && inputActive()) manager->BackUI();
        return;
    }
    const UIBrush* const brush = m_brushTicket.Get();
    // The threshold itself is not enough: at 0.35 a scraped share of 0.35 still waits, and
    // anything above it completes the ticket.
    if (!m_ticketSelected || !brush || brush->GetScrapingPercentage() <= m_pencentageScraping) return;
    CompleteTicket();
}

// Update calls this in the frame the threshold is passed. Clearing m_ticketSelected before
// returning stops the next frame from giving the prize again, while the clip is still playing.
void GUITicketPrizeRandom::CompleteTicket() {
    if (engine::Animation* const ticket = m_animationTicket.Get()) {
        // The clip can outlast the screen, so the callback holds a Ref and reveals nothing once
        // the screen is gone.
        const engine::Ref<GUITicketPrizeRandom> self(this);
        StartCoroutine(AnimationExtensions::Play(ticket, std::string(T::kTicketComplete), false, [self] {
            if (GUITicketPrizeRandom* const screen = self.Get()) screen->RevealPrize();
        }));
    }
    if (UIBrush* const brush = m_brushTicket.Get()) brush->SetEnabled(false);
    GiveGift();
    PlayAnimationRotationGift();
    m_ticketSelected = false;
}

// Hands out the prize, then takes the ticket and the saved index, and writes inventory and
// preferences last so that both hold the finished exchange. Without a prize or an inventory it
// returns before touching any of them.
void GUITicketPrizeRandom::GiveGift() {
    const TovoPrize* const prize = PrizeAt(m_prizeIndex);
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!prize || !inventory) return;
    m_shownQuantity = prize->quantity();
    // A store id is looked up as a product first and as a currency only when no product has it.
    // The price multiplier applies to currencies alone.
    if (KxLib::Store::Product* const product = inventory->FindProduct(prize->storeId())) {
        inventory->GiveProduct(product, static_cast<float>(prize->quantity()),
                               Store::TovoProduct::MaxStockOf(*product) == 1, nullptr);
    } else if (auto* const currency = dynamic_cast<Store::TovoCurrency*>(inventory->FindCurrency(prize->storeId()))) {
        const double multiplier = platform::RemoteConfigReads::GetValueDouble(Store::ProductTexts::kProductPriceMultiplier);
        // Rounded half to even, as the default floating-point environment does.
        m_shownQuantity = static_cast<int>(std::nearbyint(static_cast<double>(prize->quantity()) * multiplier));
        inventory->GiveCurrency(currency, static_cast<float>(m_shownQuantity));
    }
    if (Store::TovoConsumableProduct* const tickets = inventory->GetConsumableProduct(ConsumableType::PrizeTicket)) {
        tickets->Consume(1);
    }
    FilePlayerPrefs::DeleteKey(T::kTicketPrizeRandomKey);
    inventory->Save();
    FilePlayerPrefs::Save();
}

void GUITicketPrizeRandom::PlayAnimationRotationGift() {
    if (engine::Animation* const pivot = m_animationGive.Get()) pivot->Play(T::kRotatePivot);
}

// Runs when the TicketComplete clip ends, after GiveGift has set m_shownQuantity.
void GUITicketPrizeRandom::RevealPrize() {
    const TovoPrize* const prize = PrizeAt(m_prizeIndex);
    if (StringTMSettings* const description = m_descriptionText.Get(); description && prize) {
        description->SetIdString(prize->description(), {CounterText::Whole(m_shownQuantity)});
    }
    if (StringTMSettings* const title = m_titleText.Get()) title->SetIdString(T::kTicketTitleRevealed);
    const TovoInventory* const inventory = TovoInventory::Instance();
    const KxLib::Store::Product* const tickets = inventory ? inventory->FindProduct(T::kPrizeTicketProduct) : nullptr;
    // GiveGift has already consumed a ticket, so this asks for another one: a player who came with
    // two is offered a second scratch, one who came with a single ticket is not.
    const bool reopen = m_ReopenAvailable && tickets && tickets->IsBought();
    if (engine::Animation* const screen = animation()) {
        StartCoroutine(AnimationExtensions::Play(screen, std::string(reopen ? T::kShowGiftReopen : T::kShowGift), false,
                                                 nullptr));
    }
}

// Undoes what CompleteTicket and RevealPrize changed, then prepares the next prize. GiveGift has
// deleted the saved index, so PrepareGift draws afresh.
void GUITicketPrizeRandom::ReopenTicket() {
    if (engine::Animation* const screen = animation()) {
        StartCoroutine(AnimationExtensions::Play(screen, std::string(T::kReset), false, nullptr));
    }
    if (engine::Animation* const ticket = m_animationTicket.Get()) {
        StartCoroutine(AnimationExtensions::Play(ticket, std::string(T::kTicketReset), false, nullptr));
    }
    if (UIBrush* const brush = m_brushTicket.Get()) {
        brush->SetEnabled(true);
        brush->Reset();
    }
    // Has to come before PrepareGift, which would otherwise overwrite the only references to the
    // old rig.
    DestroyRig();
    if (StringTMSettings* const description = m_descriptionText.Get()) description->SetIdString("", {});
    if (StringTMSettings* const title = m_titleText.Get()) title->SetIdString(T::kTicketTitle);
    PrepareGift();
    // Sets the flag directly instead of calling SelectTicketOnClick, which would start the
    // TicketSelected clip on top of TicketReset.
    m_ticketSelected = m_prizeIndex != -1;
}

void GUITicketPrizeRandom::OnCancel() { ButtonCloseOnClick(); }

void GUITicketPrizeRandom::ButtonCloseOnClick() {
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

// Can be called repeatedly: the cleared reference makes a second call return early. The texture is
// released last, once the camera drawing into it is switched off.
void GUITicketPrizeRandom::DestroyRig() {
    engine::GameObject* const rig = m_instanceCamera.Get();
    if (!rig) return;
    rig->SetActive(false);
    gameObject().world().Destroy(rig);
    m_instanceCamera = nullptr;
    m_animationGive = nullptr;
    m_prizePicture.reset();
}

void GUITicketPrizeRandom::OnDestroy() { DestroyRig(); }

}  // namespace ZK::UI
