#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "services/launcher/i_app_tacking_transparency_listener.h"

// The start-up chain of the first scene, from its start until scene "Main" replaces it: the
// privacy manager's consent step, a wait until the native ad layer reports consent (polled
// every scaled second, without limit), the tracking permission (iOS only), the remote
// configuration (dependency check, defaults, fetch), then, from a job taken from its queue,
// the ad front-end's start and the scene change. Each stage is entered once.
//
// The fetch completion may arrive on any thread: it only logs and queues the job; the queue is
// drained one job per frame on the main thread.
class GameLauncher : public engine::Component, public IAppTackingTransparencyListener {
    ENGINE_COMPONENT(GameLauncher)

public:
    static constexpr double kConsentPollSeconds = 1.0;

    // Any thread.
    void EnqueueCallback(engine::MainThreadQueue::Job job);
    void onAppTrackingTransparencyRequestComplete(bool status) override;
    // Any thread.
    void OnFetchCompleted();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<GameLauncher>&) {}

private:
    void Log(std::string_view message) const;
    void OnPrivacyComplete(bool success);
    engine::Routine WaitForConsent();
    void OnRemoteConfigReady();
    void InitializeAdsAndLoadMain();
    void LoadMain();

    engine::MainThreadQueue _callbacks;
};
