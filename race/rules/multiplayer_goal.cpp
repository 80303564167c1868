/*
 * Turns the game start event into a watch on the runners: the handler copies the rules' runner
 * list and works out the goal distance, and from then on Update searches that list for arrivals.
 * The list is empty until the event comes, so earlier frames report nothing. A runner leaves the
 * list just before its arrival is broadcast.
 */
#include "race/rules/multiplayer_goal.h"

#include <algorithm>

#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"
#include "race/rules/multiplayer_game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/path/path_controller.h"

namespace {

Callback<> GameStartHandler(MultiplayerGoal* goal) { return Callback<>::Bind<&MultiplayerGoal::OnGameStart>(goal); }

}  // namespace

void MultiplayerGoal::Describe(engine::TypeBuilder<MultiplayerGoal>& type) {
    type.Base<NetworkEntityComponent>().Field("m_offSet", &MultiplayerGoal::m_offSet);
}

void MultiplayerGoal::Start() {
    Messenger::AddListener(TovoEvent::GameStateEvents::GameStart, GameStartHandler(this));
    m_subscribed = true;
}

void MultiplayerGoal::OnDestroy() {
    if (m_subscribed) Messenger::RemoveListener(TovoEvent::GameStateEvents::GameStart, GameStartHandler(this));
    m_subscribed = false;
}

void MultiplayerGoal::OnGameStart() {
    m_characters.clear();
    if (const MultiplayerGameRules* const rules = MultiplayerGameRules::current()) {
        for (const MultiplayerGameRules::RaceRunner& entry : rules->runners()) m_characters.push_back(entry.runner);
    }
    const PathController* const path = PathController::Instance();
    // A path 1000 long with the default offset of 5 gives 995, and Update wants a distance
    // strictly greater than that.
    m_distanceToFinish = (path ? path->maxLength() : 0.0f) - m_offSet;
}

void MultiplayerGoal::Update() {
    const auto arrived = std::find_if(m_characters.begin(), m_characters.end(), [this](const auto& runner) {
        return runner && runner->currentDistance() > m_distanceToFinish;
    });
    if (arrived == m_characters.end()) return;
    ZorvikCharacter* const runner = arrived->Get();
    // The pointer is taken first because erasing invalidates the iterator. The broadcast comes
    // last, so a listener finds the runner already gone from the list.
    m_characters.erase(arrived);
    Messenger::Broadcast<ZorvikCharacter*>(MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, runner);
}
