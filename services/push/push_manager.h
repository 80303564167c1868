#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "gui/screens/extras.h"
#include "services/push/push_type.h"

// Decides when a sales pop-up interrupts the player and which: the starter-pack offers and the
// current coin-pack offer take turns in a remote order, at most once per `push_frequency`
// minutes and only once the player has played enough. The rotation position and the time of
// the last pop-up live in preference keys. Main thread only.
class PushManager : public engine::Component {
    ENGINE_COMPONENT(PushManager)

public:
    // The world's manager, found by type on first use; null when there is none.
    static PushManager* Instance();

    static void Describe(engine::TypeBuilder<PushManager>& type);

    void Start() override;

    bool IsTimeToPush() const;
    void ShowPush();
    // The callback is not called when no pop-up may be shown now.
    void ShowPush(UI::Action callbackOnClose);
    // Opens the next showable pop-up of the rotation; without one the callback runs once.
    void PushLogic(UI::Action callbackOnClose);
    bool StartPushConditions() const;
    void CheckPushOrderChange() const;
    std::vector<PushType> GetPushOrderList() const;
    void DebugIgnorePushServer();

    std::int32_t pushFrequency() const { return m_pushFrequency; }
    const std::string& pushOrder() const { return m_pushOrder; }
    const std::vector<PushType>& pushOrderList() const { return m_pushOrderList; }

private:
    // Opens the pop-up of `type` when it can be shown; false when the entry is skipped.
    bool TryShow(PushType type, const UI::Action& callbackOnClose) const;

    std::int32_t m_pushFrequency = 120;
    std::int32_t m_pushStartEndlessCondition = 480;
    std::int32_t m_pushStartMissionsWinCondition = 6;
    std::int32_t m_pushStartMissionsLoseCondition = 7;
    std::string m_pushOrder{"starterpack1;coinspack;coinspack"};
    std::vector<PushType> m_pushOrderList;
};
