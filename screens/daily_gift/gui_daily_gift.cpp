/*
 * Runs the daily gift screen: whether a gift is due, what is shown and what a claim does. Start
 * makes its own instance of the prize model, lets it choose the board, then fills the day tiles
 * and prize slots; a filled slot gets a camera rig whose picture goes into the slot's image.
 * m_numberPrizes counts the slots used, so the show animation is chosen after filling them.
 * Accepting or cancelling claims the day through the model, stores the claim time and goes back.
 * OnDestroy removes the rigs and the model.
 */
#include "screens/daily_gift/gui_daily_gift.h"

#include <optional>

#include "economy/store/entry_text.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/time/clock.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/currency_type.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/sound/sound_manager.h"
#include "gui/screens/gui_manager.h"
#include "screens/common/prize_display.h"
#include "screens/daily_gift/daily_gift_texts.h"
#include "services/analytics/analytics_event_sender.h"

namespace ZK::UI {

namespace T = DailyGiftTexts;
using KxLib::Store::EntryText::FormatFloat;

namespace {

// Distance along x between neighbouring rigs. It has to exceed what one rig's camera sees, or a
// neighbour's prize could appear in the picture.
constexpr float kRigSpacing = 200.0f;
constexpr float kRigHeight = 500.0f;
constexpr int kTextureSize = 512;
constexpr float kPastDayAlpha = 0.5f;

std::string_view AnalyticsDay(const int day) {
    return day >= 0 && day < static_cast<int>(T::kAnalyticsDays.size()) ? T::kAnalyticsDays[static_cast<std::size_t>(day)]
                                                                         : std::string_view();
}

void SetQuantity(const GUIDailyGift::PrizeInfo& slot, const float quantity) {
    if (engine::ui::MeshText* const text = slot.quantityText.Get()) text->text = FormatFloat(quantity);
}

}  // namespace

void GUIDailyGift::Describe(engine::TypeBuilder<GUIDailyGift>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_animatorShowPrizes", &GUIDailyGift::m_animatorShowPrizes)
        .Field("m_skipSpeed", &GUIDailyGift::m_skipSpeed)
        .Field("m_skipButton", &GUIDailyGift::m_skipButton)
        .Field("m_dailyGiftPrize", &GUIDailyGift::m_dailyGiftPrize)
        .Field("m_objectDay", &GUIDailyGift::m_objectDay)
        .Field("m_dailyGiftObjectsPrizes", &GUIDailyGift::m_dailyGiftObjectsPrizes)
        .Field("m_prizesInfo", &GUIDailyGift::m_prizesInfo)
        .Field("m_cameraBaseDailyGift", &GUIDailyGift::m_cameraBaseDailyGift)
        .Method("AcceptButtonOnClick", &GUIDailyGift::AcceptButtonOnClick)
        .Method("SkipButtonOnClick", &GUIDailyGift::SkipButtonOnClick)
        .Method("OnCancel", &GUIDailyGift::OnCancel);
}

bool GUIDailyGift::isDailyGiftAvailable() {
    if (Configuration::playCount() <= 0) return false;
    const std::string stored = FilePlayerPrefs::GetString(T::kGiveNextDailyGift, T::kNeverClaimed);
    const std::optional<std::int64_t> claimed = KxLib::Store::EntryText::ParseInt64(stored);
    // Unreadable text counts as never claimed, so a damaged value cannot lock the player out of
    // the gift.
    if (!claimed) {
        engine::Log::Warning(engine::FormatText(T::kUnreadableClaimTime, {stored}));
        return true;
    }
    if (*claimed == -1) return true;
    // The tick difference is divided as doubles, so part hours count: 90 minutes give 1.5, where
    // integer division would give 1.
    const double hours = static_cast<double>(engine::Clock::NowTicks() - *claimed) /
                         static_cast<double>(engine::Clock::kTicksPerHour);
    return hours >= static_cast<double>(hoursNextDailyGift);
}

void GUIDailyGift::SetNextDayDailyGift() {
    // Stores the moment of the claim, not the moment the next gift is due; isDailyGiftAvailable
    // compares the time passed since then.
    FilePlayerPrefs::SetString(T::kGiveNextDailyGift, std::to_string(engine::Clock::NowTicks()));
}

void GUIDailyGift::Start() {
    ::UI::GUIBase::Start();
    engine::World& world = gameObject().world();
    const DailyGiftPrize* const source = m_dailyGiftPrize.Get();
    // The screen works on an instance, not on the template. A missing template or component leaves
    // the reference null, which the other methods check for.
    engine::GameObject* const made = source ? world.Instantiate(source->gameObject()) : nullptr;
    m_instanceDailyGiftPrize = made ? made->GetComponent<DailyGiftPrize>() : nullptr;
    // Read before the early return below, so the caller's action can still run on closing when
    // there is no prize model.
    m_callback = GetObjectExtra<::UI::Action>(std::string(T::kCallback), nullptr);
    DailyGiftPrize* const prizes = m_instanceDailyGiftPrize.Get();
    if (!prizes) return;
    const int day = prizes->currentDay();
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
        analytics->LogEvent(T::kAnalyticsEvent, T::kAnalyticsParameter, AnalyticsDay(day));
    }
    // Has to come before SetIconPrizes, which shows the board id picked here.
    prizes->GetPrize().Init(world.random());
    SetDayTiles(*prizes);
    SetIconPrizes(prizes->GetPrize());
    if (engine::Animator* const animator = m_animatorShowPrizes.Get()) {
        // Uses the count that SetIconPrizes left: three filled slots play "Show3Prize".
        animator->Play(engine::FormatText(T::kShowPrizesState, {std::to_string(m_numberPrizes)}));
    }
}

void GUIDailyGift::SetDayTiles(DailyGiftPrize& prizes) {
    const int day = prizes.currentDay();
    const bool boardAvailable = DailyGiftPrize::Prize::IsBoardAvailable();
    for (int i = 0; i < static_cast<int>(m_objectDay.size()); ++i) {
        const ObjectDay& tile = m_objectDay[static_cast<std::size_t>(i)];
        // With day 2, tiles 0 and 1 get the tick and, further down, the faded picture. Labels
        // count from one, so tile 2 is given the number 3.
        if (engine::GameObject* const tick = tile.m_iconComplete.Get()) tick->SetActive(i < day);
        if (StringTMSettings* const text = tile.m_dayText.Get()) text->SetIdString(T::kDayLabelId, {i + 1});
        engine::ui::Image* const image = tile.iconImage.Get();
        if (!image) continue;
        const DailyGiftPrize::Prize* const prize = prizes.GetPrize(i);
        // The picture changes only for days with an active board prize, and only when no unowned
        // board is found, which includes having no inventory.
        if (prize && prize->boardRandom.active && !boardAvailable) image->sprite = tile.iconAlternative;
        if (i < day) image->color = engine::Color{1.0f, 1.0f, 1.0f, kPastDayAlpha};
    }
}

void GUIDailyGift::SetIconPrizes(const DailyGiftPrize::Prize& prize) {
    // FillSlot sets this pointer only when it returns true, so each use must stay behind its
    // result.
    const PrizeInfo* slot = nullptr;
    // The currency's name serves as the display record's id. A zero quantity takes no slot, so the
    // filled slots have no gaps.
    if (!prize.currencyPrize.empty() && prize.currencyPrize[0].quantity != 0.0f &&
        FillSlot(CurrencyTypeName(prize.currencyPrize[0].currency), slot)) {
        SetQuantity(*slot, prize.currencyPrize[0].quantity);
    }
    for (const DailyGiftPrize::ProductPrize& product : prize.products) {
        if (product.quantity != 0.0f && FillSlot(product.productId, slot)) SetQuantity(*slot, product.quantity);
    }
    if (!prize.boardRandom.active) return;
    const DailyGiftPrize::BoardRandomPrize& board = prize.boardRandom;
    // A board is given once, so its slot hides the number. Without a board id the alternative is
    // shown with its quantity.
    if (!board.boardId.empty()) {
        if (FillSlot(board.boardId, slot)) slot->DisableQuantityContent();
    } else if (board.prizeAlternative.quantity != 0.0f && FillSlot(T::kAlternativeDisplayId, slot)) {
        // The coin display, whatever the alternative's currency.
        SetQuantity(*slot, board.prizeAlternative.quantity);
    }
}

bool GUIDailyGift::FillSlot(const std::string_view id, const PrizeInfo*& slot) {
    const DailyGiftObjectPrize* const records = m_dailyGiftObjectsPrizes.Get();
    TovoPrize* const record = records ? records->GetPrize(id) : nullptr;
    engine::GameObject* const display = record ? record->gObject() : nullptr;
    // Checked before a slot is taken, so a prize without a display leaves m_numberPrizes unchanged
    // and the next prize can use that slot.
    if (!display) return false;
    if (m_numberPrizes >= static_cast<int>(m_prizesInfo.size())) {
        engine::Log::Warning(engine::FormatText(T::kNoSlot, {id}));
        return false;
    }
    slot = &m_prizesInfo[static_cast<std::size_t>(m_numberPrizes++)];
    InstantiateGift(slot->icon.Get(), *display, record->positionLocal(), record->rotationLocal(), record->scaleLocal());
    return true;
}

void GUIDailyGift::InstantiateGift(engine::ui::RawImage* const renderUI, const engine::GameObject& obj,
                                   const glm::vec3& localPosition, const glm::vec3& localRotation,
                                   const glm::vec3& localScale) {
    const engine::GameObject* const base = m_cameraBaseDailyGift.Get();
    if (!base) return;
    engine::World& world = gameObject().world();
    // The number of rigs made so far gives the position: x is 0, 200 and 400 for the first three.
    const glm::vec3 at{kRigSpacing * static_cast<float>(m_instancesCamerasDailyGift.size()), kRigHeight, 0.0f};
    engine::GameObject* const rig = world.Instantiate(*base, at, engine::Quat::identity);
    world.DontDestroyOnLoad(*rig);
    m_instancesCamerasDailyGift.emplace_back(rig);
    engine::Transform* pivot = rig->transform().Find(T::kPivot);
    if (!pivot) {
        engine::Log::Warning(T::kNoPivot);
        // The rig's own transform stands in for a missing pivot, so the prize is still placed.
        pivot = &rig->transform();
    }
    PrizeDisplay::Place(world, obj, *pivot, localPosition, localRotation, localScale);

    if (auto texture = PrizeDisplay::RenderInto(*rig, renderUI, {kTextureSize, kTextureSize})) {
        m_renderTextures.push_back(std::move(texture));
    }
}

void GUIDailyGift::PrizeInfo::DisableQuantityContent() const {
    const engine::GameObject* const content = quantityTextContent.Get();
    if (!content) return;
    std::vector<engine::ui::Graphic*> graphics;
    content->GetComponentsInChildren(graphics, true);
    // Hides by zero alpha and leaves the objects' active state alone.
    for (engine::ui::Graphic* const graphic : graphics) graphic->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
}

void GUIDailyGift::OpenGUI() {
    ::UI::GUIBase::OpenGUI();
    const DailyGiftPrize* const prizes = m_instanceDailyGiftPrize.Get();
    if (!prizes) return;
    const auto day = static_cast<std::size_t>(prizes->currentDay());
    if (day >= m_objectDay.size()) return;
    if (engine::Animator* const animator = m_objectDay[day].objDayAnimation.Get()) animator->Play(T::kShowCurrentDayState);
}

// Backing out claims the gift too, just as accepting does.
void GUIDailyGift::OnCancel() { AcceptButtonOnClick(); }

void GUIDailyGift::AcceptButtonOnClick() {
    if (!inputActive()) return;
    // Input goes off before the claim, so a second press returns at the check above and cannot
    // claim the same day again.
    SetInputActive(false);
    if (SoundManager* const sound = SoundManager::Instance()) sound->PlayButtonGeneric();
    DailyGiftPrize* const prizes = m_instanceDailyGiftPrize.Get();
    const int day = prizes ? prizes->currentDay() : 0;
    if (prizes) prizes->Claimed();
    Messenger::Broadcast<>(TovoEvent::NotificationEvents::DailyGift);
    SetNextDayDailyGift();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
        // The callback is captured by value, so running it needs nothing from this screen, which
        // may be gone by then.
        manager->BackUI([callback = m_callback] {
            if (callback) callback();
        });
    }
    // Listeners get the day counted from one: index 0 is sent as 1 and index 4 as 5.
    Messenger::Broadcast<int>(TovoEvent::DailyGifts::DailyGiftClaimed, day + 1);
}

void GUIDailyGift::SkipButtonOnClick() {
    // Skipping only sets the animator's speed parameter; it does not switch to another state.
    if (engine::Animator* const animator = m_animatorShowPrizes.Get()) animator->SetFloat(T::kSpeedParameter, m_skipSpeed);
}

void GUIDailyGift::OnDestroy() {
    engine::World& world = gameObject().world();
    for (const engine::Ref<engine::GameObject>& rig : m_instancesCamerasDailyGift) {
        engine::GameObject* const live = rig.Get();
        if (!live) continue;
        // Off at once: its camera must not draw to the screen once its texture is released.
        live->SetActive(false);
        world.Destroy(live);
    }
    m_instancesCamerasDailyGift.clear();
    // The model is the instance Start made for this screen, so it is destroyed with the screen.
    if (DailyGiftPrize* const prizes = m_instanceDailyGiftPrize.Get()) world.Destroy(&prizes->gameObject());
}

}  // namespace ZK::UI
