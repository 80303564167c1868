/*
 * Catches coins in a sphere around the runner and draws them to the magnet point. A trigger
 * contact passes the base's Catches test and the floor test, then StartPull runs Pull as a
 * coroutine that ends in EndPull. While this magnet works the boots magnet on the same object is
 * disabled, and OnStopped hands the catching back to it.
 */
#include "run/pickups/coin_magnet.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "run/pickups/coin_magnet_boots.h"
#include "run/pickups/pickups_texts.h"

void CoinMagnet::Awake() { m_floorMask = engine::Layers::GetMask(PickupsTexts::kFloorLayer); }

void CoinMagnet::StartMagnet(const float radius, const float coinGrabTime, engine::GameObject* target) {
    // Begin comes first: it makes the child that the sphere is added to and clears the state of
    // earlier pulls.
    engine::GameObject& child = Begin(target, coinGrabTime);
    auto* const sphere = child.AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(radius);
    m_sphereTrigger = sphere;
    if (auto* const boots = GetComponent<CoinMagnetBoots>()) boots->SetEnabled(false);
}

void CoinMagnet::OnTriggerEnter(engine::Collider& other) {
    if (!Catches(other) || BehindFloor(other)) return;
    StartPull(other);
}

bool CoinMagnet::BehindFloor(const engine::Collider& coin) const {
    const engine::Vector3 origin = MagnetPoint();
    const engine::Vector3 toward = coin.bounds().center - origin;
    const float length = engine::Magnitude(toward);
    // A coin centred exactly on the magnet point gives no direction to cast along, so it counts as
    // not behind the floor. This also keeps the division below from dividing by zero.
    if (length <= 0.0f) return false;
    engine::RaycastHit hit;
    const float distance = engine::Distance(origin, coin.transform().position());
    return gameObject().world().physics().Raycast(origin, toward / length, hit, distance, m_floorMask);
}

engine::Routine CoinMagnet::Pull(const engine::Ref<engine::GameObject> coin) {
    float percent = 0.0f;
    float elapsed = 0.0f;
    // The offset is kept relative to the magnet, so the coin follows the runner while the gap
    // shrinks. With an offset of 10 along z and a grab time of 0.5, the coin is 5 ahead of the
    // magnet's current place after 0.25 seconds.
    const engine::Vector3 offset = coin->transform().position() - MagnetPoint();
    coin->transform().SetParent(nullptr);
    while (percent < 1.0f) {
        percent = m_forceFinish ? 1.0f : elapsed / m_coinGrabTime;
        engine::GameObject* const moved = coin.Get();
        // A coin destroyed on the way ends the loop, but EndPull still runs so that the pull is
        // uncounted.
        if (!moved) break;
        // The magnet moves with the runner: the coin homes in on where it is now.
        moved->transform().SetPosition(MagnetPoint() + offset * (1.0f - std::clamp(percent, 0.0f, 1.0f)));
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
    }
    EndPull(coin);
}

void CoinMagnet::OnStopped() {
    std::vector<CoinMagnet*> magnets;
    gameObject().GetComponents(magnets);
    // This magnet is in the list too and is left out by address; the boots stay off while another
    // one is active.
    const bool othersCatch = std::any_of(magnets.begin(), magnets.end(),
                                         [this](const CoinMagnet* magnet) { return magnet != this && magnet->active(); });
    if (othersCatch) return;
    if (auto* const boots = GetComponent<CoinMagnetBoots>()) boots->SetEnabled(true);
}
