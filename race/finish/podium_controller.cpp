/*
 * Fills the podium as players finish. Start launches PodiumRoutine, which checks the session's
 * players every frame and hands each one whose status is GameOver to Show, once. Show uses the
 * place from PlaceOf as the index into the pivots, names and flags, so these lists must share one
 * order.
 */
#include "race/finish/podium_controller.h"

#include <algorithm>

#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gui/widgets/lists/item_list.h"
#include "net/records/network_player_info.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "race/finish/flag_sprites.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "screens/sets/set_preview.h"
#include "track/registry/prefab_manager.h"

namespace {

// The entry of a per-place list, or null when the list is shorter.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, const int index) {
    // The sign is tested before the cast, as a negative index would become a huge unsigned one. An
    // unset reference in the list also gives null.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

}  // namespace

void PodiumController::Describe(engine::TypeBuilder<PodiumController>& type) {
    type.Field("m_characterPivots", &PodiumController::m_characterPivots)
        .Field("m_playerNames", &PodiumController::m_playerNames)
        .Field("m_flagIcon", &PodiumController::m_flagIcon)
        .Field("m_FlagList", &PodiumController::m_FlagList);
}

void PodiumController::Start() { StartCoroutine(PodiumRoutine()); }

int PodiumController::PlaceOf(const NetworkPlayerInfo& record) const {
    // The lower bound of 0 keeps the clamp's range valid when there are no pivots. With three
    // pivots last is 2, so a record at place 5 is shown at 2.
    const int last = std::max(static_cast<int>(m_characterPivots.size()) - 1, 0);
    return std::clamp(static_cast<int>(record.playerPosition()), 0, last);
}

engine::Routine PodiumController::PodiumRoutine() {
    const MultiplayerSession* const match = MultiplayerSessionManager::currentSession();
    if (!match) co_return;
    // A copy of the list, so entries can be struck off without touching the session's own.
    std::vector<MultiplayerSession::PlayerInfo> pending = match->playerList();
    while (!pending.empty()) {
        for (auto entry = pending.rbegin(); entry != pending.rend();) {
            if ((*entry)->status() != NetworkPlayerStatus::GameOver) {
                ++entry;
                continue;
            }
            Show(**entry);
            // Erasing through a reverse iterator: in A, B, C with entry at B, next(entry).base()
            // points at B, the erase returns C's position, and the reverse iterator made from it
            // reads A, the next one to visit.
            entry = decltype(entry)(pending.erase(std::next(entry).base()));
        }
        if (pending.empty()) break;
        co_await engine::WaitForNextFrame();
    }
}

void PodiumController::Show(const NetworkPlayerInfo& record) {
    const int place = PlaceOf(record);
    engine::GameObject* const pivot = At(m_characterPivots, place);
    const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
    const PrefabManager* const registry = rules ? rules->prefabList() : nullptr;
    // Without race rules or a registry this is null: the runner is skipped with a warning, but the
    // name and flag are still filled in.
    const ZorvikCharacter* const source = registry ? registry->GetCharacter(record.characterType()) : nullptr;
    if (pivot && source) {
        ZorvikCharacter* const runner = ZK::UI::SetPreview::InstantiateRunner(gameObject().world(), pivot->transform(), *source);
        if (ZK::CharacterCustomization* const customization = runner->customization();
            customization && !record.playerCustomizationSettings().empty()) {
            customization->ChangeByCustomizationString(record.playerCustomizationSettings());
        }
        // Places count from 0 and the animation numbers from 1, so the winner plays number 1.
        if (ZK::CharacterArmature* const rig = runner->armature()) rig->PlayMultiplayerPositionAnimation(place + 1);
    } else {
        engine::Log::Warning("PodiumController: no pivot or runner template for " + record.id());
    }
    if (engine::ui::Text* const name = At(m_playerNames, place)) {
        name->text = record.playerName();
        name->gameObject().SetActive(true);
    }
    if (engine::ui::Image* const flag = At(m_flagIcon, place)) {
        // For the flag it is the parent object that is switched on, unlike the name, which
        // switches on its own.
        if (engine::Transform* const parent = flag->transform().parent()) parent->gameObject().SetActive(true);
        flag->sprite = RaceFlags::FlagSprite(m_FlagList.Get(), record.country());
    }
}
