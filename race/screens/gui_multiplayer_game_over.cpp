/*
 * Runs the results screen after a multiplayer race: it fills in finishers as they come in, pays
 * the local player's prize and leads out to another screen. Start blanks the names and flags and
 * begins a coroutine that polls the session's players each frame and passes finished ones to
 * ShowPlayer. OpenGUI separately reads the local player's place, credits the inventory and reveals
 * the matching panels. Names, flags and prizes all go through PlaceIndex, so a place outside the
 * lists still lands on a valid slot. Play and Exit share one leaving flag, and both close the
 * session before the loading screen opens.
 */
#include "race/screens/gui_multiplayer_game_over.h"

#include <algorithm>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "foundation/config/configuration.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/screens_texts.h"
#include "gui/widgets/gui_gradient.h"
#include "gui/widgets/lists/item_list.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "race/screens/race_screens_texts.h"
#include "screens/common/screen_calls.h"

namespace ZK::UI::Multiplayer {
namespace {

namespace Texts = RaceScreensTexts;
using ::UI::ConstGUI;

// Places count from zero, so 2 is third place and anyone further back shares that slot.
constexpr int kLastPlace = 2;

// The loading screen takes the player home to screen `gui`; the results go once it is shown.
void LeaveTo(const int gui) {
    ScreenCalls::OpenLoading(gui, std::string(Texts::kHomeScene), true, {ConstGUI::gameoverMultiplayer});
}

}  // namespace

void GUIMultiplayerGameOver::Describe(engine::TypeBuilder<GUIMultiplayerGameOver>& type) {
    // Only the fields and methods listed here are known by name to the type registry. The run-time
    // state (m_podiumInstance, m_prizesGiven, m_leaving) is left out.
    type.Base<::UI::GUIBase>()
        .Field("m_FlagList", &GUIMultiplayerGameOver::m_FlagList)
        .Field("m_podiumPrefab", &GUIMultiplayerGameOver::m_podiumPrefab)
        .Field("m_randomPickupsGameOver", &GUIMultiplayerGameOver::m_randomPickupsGameOver)
        .Field("m_playerNames", &GUIMultiplayerGameOver::m_playerNames)
        .Field("m_flagIcon", &GUIMultiplayerGameOver::m_flagIcon)
        .Field("m_animationShowAll", &GUIMultiplayerGameOver::m_animationShowAll)
        .Field("m_animationShowCoinsPrize", &GUIMultiplayerGameOver::m_animationShowCoinsPrize)
        .Field("m_animationShowPickupBoxPrize", &GUIMultiplayerGameOver::m_animationShowPickupBoxPrize)
        .Field("m_coinsQuantityText", &GUIMultiplayerGameOver::m_coinsQuantityText)
        .Field("m_pickupsBoxQuantityText", &GUIMultiplayerGameOver::m_pickupsBoxQuantityText)
        .Method("Play", &GUIMultiplayerGameOver::Play)
        .Method("Exit", &GUIMultiplayerGameOver::Exit)
        .Method("ShareScreen", &GUIMultiplayerGameOver::ShareScreen);
}

void GUIMultiplayerGameOver::Start() {
    // 1. The race is counted, even when the player leaves at once.
    GUIBase::Start();
    Configuration::SetMultiplayerEndCount(Configuration::multiplayerEndCount() + 1);
    // 2. Both prize panels wait for the reveal.
    for (const auto* const panel : {&m_animationShowPickupBoxPrize, &m_animationShowCoinsPrize}) {
        if (engine::Animation* const animation = panel->Get()) animation->gameObject().SetActive(false);
    }
    // 3. No names or flags until the runners finish.
    for (const auto& name : m_playerNames) {
        if (engine::ui::MeshText* const text = name.Get()) text->text.clear();
    }
    for (const auto& flag : m_flagIcon) {
        if (engine::ui::Image* const image = flag.Get()) image->gameObject().SetActive(false);
    }
    // 4. Names fill in as the runners finish.
    StartCoroutine(WaitForOtherCharacters());
    // 5. The podium, away from the race.
    if (const engine::GameObject* const podium = m_podiumPrefab.Get()) {
        // The quaternion takes w first, so 1, 0, 0, 0 is the identity and the podium stands
        // unrotated.
        m_podiumInstance = gameObject().world().Instantiate(*podium, {0.0f, Texts::kPodiumHeight, 0.0f},
                                                            glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
}

void GUIMultiplayerGameOver::OnDestroy() {
    // The podium is instantiated in the world with no parent given, so this screen has to remove
    // it. CloseGUI does the same; this covers a screen destroyed without being closed.
    if (engine::GameObject* const podium = m_podiumInstance.Get()) gameObject().world().Destroy(podium);
}

engine::Routine GUIMultiplayerGameOver::WaitForOtherCharacters() {
    const MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    if (!session) co_return;
    // Works on its own copy of the list, so erasing finished players leaves the session's list
    // intact and the session pointer isn't touched again after the first wait.
    std::vector<MultiplayerSession::PlayerInfo> waiting = session->playerList();
    while (true) {
        // Goes from the back because erase shifts later entries down: removing index 1 of 3 moves
        // only index 2, which has already been visited.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            const MultiplayerSession::PlayerInfo& record = waiting[i];
            if (!record || record->status() != NetworkPlayerStatus::GameOver) continue;
            ShowPlayer(record->playerPosition(), record->playerName(), record->country());
            // The reference `record` points into this vector, so it must not be used after the
            // erase.
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (waiting.empty()) co_return;
        // Statuses are read again on the next frame, until the last waiting player has finished.
        co_await engine::WaitForNextFrame();
    }
}

// Turns a place into a valid list index, or -1 for an empty list. With three entries, place 5
// gives 2 and place -1 gives 0; with two entries, place 2 gives 1. The empty case returns first
// because std::clamp needs an upper bound no lower than 0.
int GUIMultiplayerGameOver::PlaceIndex(const int place, const std::size_t size) {
    if (size == 0) return -1;
    return std::clamp(place, 0, std::min(kLastPlace, static_cast<int>(size) - 1));
}

void GUIMultiplayerGameOver::ShowPlayer(const int place, const std::string& name, const std::string& country) const {
    const int nameIndex = PlaceIndex(place, m_playerNames.size());
    if (nameIndex >= 0) {
        if (engine::ui::MeshText* const text = m_playerNames[static_cast<std::size_t>(nameIndex)].Get()) text->text = name;
    }
    // Worked out separately from the name index as the two lists may differ in length: with three
    // names and two flags, place 2 writes name 2 and flag 1.
    const int flagIndex = PlaceIndex(place, m_flagIcon.size());
    if (flagIndex < 0) return;
    if (engine::ui::Image* const flag = m_flagIcon[static_cast<std::size_t>(flagIndex)].Get()) {
        flag->sprite = FlagSprite(country);
        flag->gameObject().SetActive(true);
    }
}

// Looks the country up first, then falls back to the default flag when the country is empty or has
// no entry. The result is an empty string if there is no list or no default either.
std::string GUIMultiplayerGameOver::FlagSprite(const std::string& country) const {
    const ItemList* const flags = m_FlagList.Get();
    if (!flags) return {};
    const engine::ui::Image* image = country.empty() ? nullptr : flags->GetObject<engine::ui::Image>(country);
    if (!image) image = flags->GetObject<engine::ui::Image>(Texts::kDefaultFlag);
    return image ? image->sprite : std::string();
}

void GUIMultiplayerGameOver::OpenGUI() {
    GUIBase::OpenGUI();
    InitGivePrizes();
}

void GUIMultiplayerGameOver::InitGivePrizes() {
    // Reopening the screen must not pay twice.
    if (m_prizesGiven) return;
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    const UNetwork* const network = UNetwork::current();
    const RandomPickupsGameOver* const table = m_randomPickupsGameOver.Get();
    // Returning here leaves m_prizesGiven unset, so a later OpenGUI can try again.
    if (!session || !network || !table) return;
    const MultiplayerSession::PlayerInfo record = session->GetPlayerInfo(network->localClientId());
    if (!record) return;
    const int place = PlaceIndex(record->playerPosition(), table->prizes().size());
    const RandomPickupsGameOver::Prize* const prize = place < 0 ? nullptr : table->GetPrize(place);
    if (!prize) return;
    // Set only once a prize has been found, and before anything is credited.
    m_prizesGiven = true;
    GivePrizes(*prize);
    RevealPrizes(*prize);
}

void GUIMultiplayerGameOver::GivePrizes(const RandomPickupsGameOver::Prize& prize) {
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) return;
    // Coins and boxes are independent: a zero amount skips its own credit and not the other.
    if (prize.coinsQuantity() != 0.0f) inventory->AddCurrencyStock(CurrencyType::virtualCoin, prize.coinsQuantity());
    if (prize.pickupsBoxQuantity() == 0.0f) return;
    if (ZK::Store::TovoConsumableProduct* const boxes = inventory->GetConsumableProduct(ConsumableType::PickupBox)) {
        boxes->Give(prize.pickupsBoxQuantity());
    }
}

void GUIMultiplayerGameOver::RevealPrizes(const RandomPickupsGameOver::Prize& prize) const {
    const bool coins = prize.coinsQuantity() != 0.0f;
    const bool boxes = prize.pickupsBoxQuantity() != 0.0f;
    // A single prize plays its own panel's animation. With 100 coins and 2 boxes, both panels are
    // only switched on and m_animationShowAll plays for the pair.
    if (coins && !boxes) {
        ShowPanel(m_animationShowCoinsPrize, true);
    } else if (boxes && !coins) {
        ShowPanel(m_animationShowPickupBoxPrize, true);
    } else {
        ShowPanel(m_animationShowCoinsPrize, false);
        ShowPanel(m_animationShowPickupBoxPrize, false);
        if (engine::Animation* const all = m_animationShowAll.Get()) all->Play();
    }
    if (engine::ui::MeshText* const text = m_coinsQuantityText.Get()) {
        // The cast drops the fraction; std::to_string on the float itself would print 100 as
        // 100.000000.
        text->text = std::to_string(static_cast<int>(prize.coinsQuantity()));
    }
    if (engine::ui::MeshText* const text = m_pickupsBoxQuantityText.Get()) {
        text->text = std::to_string(static_cast<int>(prize.pickupsBoxQuantity()));
    }
}

void GUIMultiplayerGameOver::ShowPanel(const engine::Ref<engine::Animation>& panel, const bool play) {
    engine::Animation* const animation = panel.Get();
    if (!animation) return;
    // Start switched the panel's object off, so it is made active before its animation plays.
    animation->gameObject().SetActive(true);
    if (play) animation->Play();
}

void GUIMultiplayerGameOver::CloseGUI() {
    GUIBase::CloseGUI();
    if (engine::GameObject* const podium = m_podiumInstance.Get()) gameObject().world().Destroy(podium);
}

void GUIMultiplayerGameOver::OnCancel() {
    // Cancel takes the same way out as Play, to the multiplayer home and not the main menu.
    if (inputActive()) Play();
}

void GUIMultiplayerGameOver::Play() {
    if (!inputActive() || m_leaving) return;
    // Blocks a second press of either button while the ad step is pending; nothing in this class
    // clears it.
    m_leaving = true;
    ScreenCalls::ExitIngame();
    // The callback captures nothing, so it does not depend on this screen still existing when it
    // runs. The session stays open until then, whereas Exit closes it at once.
    ScreenCalls::AfterRunAd(false, [] {
        ScreenCalls::PlayButtonSound();
        MultiplayerSessionManager::CloseCurrentSession();
        LeaveTo(ConstGUI::multiplayerHome);
    });
}

void GUIMultiplayerGameOver::Exit() {
    if (!inputActive() || m_leaving) return;
    m_leaving = true;
    ScreenCalls::PlayButtonSound();
    MultiplayerSessionManager::CloseCurrentSession();
    ScreenCalls::ExitIngame();
    ScreenCalls::AfterRunAd(false, [] { LeaveTo(ConstGUI::mainMenu); });
}

void GUIMultiplayerGameOver::ShareScreen() {
    ScreenCalls::PlayButtonSound();
    GUIGradient::ShowGradient(Texts::kShareFadeIn, Texts::kShareFadeSolid, Texts::kShareFadeOut, false, true, nullptr, [] {
        if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) {
            manager->ShowPopup(ConstGUI::shareScreenshot,
                               ::UI::ExtraPairs{std::string(ScreensTexts::kIndexKey), ConstGUI::shareScreen::shareMultiplayer});
        }
        // Outside the check on the manager, so the gradient continues even when no popup could be
        // shown.
        GUIGradient::ContinueGradient();
    });
}

}  // namespace ZK::UI::Multiplayer
