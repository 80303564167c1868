#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/subscription.h"

// Posts a new endless best to the games service's top-runners leaderboard when the endless run
// that made it ends. Fire and forget: a refused post is not retried.
class LeaderboardManager : public engine::Component {
    ENGINE_COMPONENT(LeaderboardManager)
public:
    static void Describe(engine::TypeBuilder<LeaderboardManager>&) {}

    void Awake() override { m_gameOver.Add(); }
    void OnDestroy() override { m_gameOver.Remove(); }

    void OnGameOver();

private:
    Subscription<> m_gameOver{TovoEvent::GameStateEvents::GameOver, Callback<>::Bind<&LeaderboardManager::OnGameOver>(this)};
};
