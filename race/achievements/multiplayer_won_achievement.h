#pragma once

#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement.h"
#include "run/rules/subscription.h"

namespace Tovo::Achievement {

// Winning a race: at a game over under race rules, with the player signed in, the local
// player's record in the current match session holds place 0.
class MultiplayerWonAchievement : public Achievement {
    ENGINE_COMPONENT_NAMED(MultiplayerWonAchievement, "Tovo.Achievement.MultiplayerWonAchievement")
public:
    static void Describe(engine::TypeBuilder<MultiplayerWonAchievement>& type) { type.Base<Achievement>(); }

    void OnGameOver();

private:
    void Listen(bool add) override { m_gameOver.Set(add); }

    Subscription<> m_gameOver{TovoEvent::GameStateEvents::GameOver,
                              Callback<>::Bind<&MultiplayerWonAchievement::OnGameOver>(this)};
};

}  // namespace Tovo::Achievement
