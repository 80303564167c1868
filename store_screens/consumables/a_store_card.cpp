/*
 * Opens and closes a card's information panel according to the card's distance from a centre
 * marker. Update checks the distance every frame, while a click toggles the panel near the centre.
 * Both go through PlayAnimation, and m_isPlayAnimation keeps either from starting a clip while
 * another runs.
 */
#include "store_screens/consumables/a_store_card.h"

#include <string>
#include <utility>

#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/widgets/animation_extensions.h"
#include "store_screens/consumables/consumables_texts.h"
#include "store_screens/store_button_actions.h"

namespace {

namespace T = ConsumablesTexts;

// Strictly inside the distance on either side.
bool Within(const float offset, const float distance) { return offset > -distance && offset < distance; }

}  // namespace

void AStoreCard::Describe(engine::TypeBuilder<AStoreCard>& type) {
    type.Field("m_ScreenOfCenter", &AStoreCard::m_ScreenOfCenter)
        .Field("m_buttonInformation", &AStoreCard::m_buttonInformation)
        .Field("m_animation", &AStoreCard::m_animation)
        .Method("ButtonInformationOnClick", &AStoreCard::ButtonInformationOnClick);
}

void AStoreCard::Start() {
    // An animation player that is already referenced is kept; the card's own component is only the
    // fallback.
    if (!m_animation) m_animation = GetComponent<engine::Animation>();
}

// Leaves offset untouched when it returns false. Callers start it at 0, which would read as
// exactly centred, so they must check the result. A card at x 70 with the marker at 100 gives -30.
bool AStoreCard::OffsetFromCenter(float& offset) const {
    const engine::GameObject* const center = m_ScreenOfCenter.Get();
    if (!center) return false;
    offset = transform().position().x - center->transform().position().x;
    return true;
}

void AStoreCard::Update() {
    engine::GameObject* const button = m_buttonInformation.Get();
    float offset = 0.0F;
    if (!button || !OffsetFromCenter(offset)) return;
    if (!button->activeSelf()) {
        if (Within(offset, T::kShowInformationDistance)) button->SetActive(true);
        return;
    }
    // Showing and hiding use separate distances, and a card exactly at the hide distance keeps its
    // button.
    if (offset <= T::kHideInformationDistance && offset >= -T::kHideInformationDistance) return;
    if (!m_isShowInformation) {
        button->SetActive(false);
    } else if (!m_isPlayAnimation) {
        // The flag and the button change only when the clip completes, so the panel can be seen
        // closing before its button goes.
        PlayAnimation(T::kHideInformation, [this] {
            m_isShowInformation = false;
            StoreButtonActions::SetActive(m_buttonInformation, false);
        });
    }
}

void AStoreCard::ButtonInformationOnClick() {
    float offset = 0.0F;
    if (m_isPlayAnimation || !OffsetFromCenter(offset) || !Within(offset, T::kShowInformationDistance)) return;
    StoreButtonActions::PlayClickSound();
    m_isShowInformation = !m_isShowInformation;
    PlayAnimation(m_isShowInformation ? T::kShowInformation : T::kHideInformation, nullptr);
}

void AStoreCard::PlayAnimation(const std::string_view clip, UI::Action onComplete) {
    StartCoroutine(PlayClip(std::string(clip), std::move(onComplete)));
}

// Takes the clip name as an owned string, because the coroutine outlives the call and a view could
// dangle after the first suspension.
engine::Routine AStoreCard::PlayClip(std::string clip, UI::Action onComplete) {
    m_isPlayAnimation = true;
    co_await AnimationExtensions::Play(m_animation, std::move(clip), false, std::move(onComplete));
    m_isPlayAnimation = false;
}

void AStoreCard::ShowNoCoins() {
    StoreButtonActions::ShowPage(UI::ConstGUI::noCoins, UI::ConstGUI::NoCoins::noAvailableCoins);
}

void AStoreCard::PlayBuyComplete() {
    if (ZK::SoundManager* const sound = ZK::SoundManager::Instance()) sound->PlayBuyComplete();
}
