#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "screens/pause/gui_pause.h"
#include "services/analytics/analytics_event_sender.h"

namespace ZK {
class EndlessGameRules;
}

// The pause screen of endless runs; leaving the run after the basic tutorial reports it in the
// "endless" analytics event.
class GUIPauseEndless : public GUIPause {
    ENGINE_COMPONENT(GUIPauseEndless)
public:
    GUIPauseEndless();
    static void Describe(engine::TypeBuilder<GUIPauseEndless>& type);

protected:
    void BeforeLeaving(bool restart) override;

private:
    // Adds the play time once 0.1 s of game time has passed, then sends the event.
    engine::Routine SendEndlessEvent(engine::Ref<ZK::EndlessGameRules> run,
                                     AnalyticsEventSender::ParameterDictionary parameters);
};
