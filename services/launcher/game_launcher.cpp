#include "services/launcher/game_launcher.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/scene_service.h"
#include "foundation/events/callback.h"
#include "platform/native/device_platform.h"
#include "services/ads/kx_ads.h"
#include "services/consent/privacy_manager.h"
#include "services/firebase/firebase_manager.h"
#include "services/launcher/app_tracking_manager.h"
#include "services/launcher/launcher_texts.h"
#include "services/log/log_manager.h"
#include "services/remote_config/firebase_remote_config_manager.h"

namespace Texts = LauncherTexts;

namespace {

std::string_view TruthText(const bool value) { return value ? Texts::kTrue : Texts::kFalse; }

std::string Joined(const std::string_view text, const bool value) {
    std::string line(text);
    line.append(TruthText(value));
    return line;
}

Callback<> FetchHandler(GameLauncher* launcher) { return Callback<>::Bind<&GameLauncher::OnFetchCompleted>(launcher); }

}  // namespace

void GameLauncher::Log(const std::string_view message) const {
    if (const LogManager* log = LogManager::Instance()) log->LogMessage(Texts::kClass, message, logType::debug);
}

// ---- Lifecycle ------------------------------------------------------------------------------

void GameLauncher::Awake() {
    if (AppTrackingManager* tracking = AppTrackingManager::Instance()) tracking->AddListener(this);
}

void GameLauncher::OnDestroy() {
    // No find-or-create while the world ends.
    if (AppTrackingManager* tracking = engine::SceneService<AppTrackingManager>::Current(gameObject().world())) {
        tracking->RemoveListener(this);
    }
}

void GameLauncher::Start() {
    Log(Texts::kStart);
    PrivacyManager* const privacy = PrivacyManager::Instance();
    if (!privacy) {
        engine::Log::Error(Texts::kNoPrivacyManager);
        return;
    }
    const engine::Ref<GameLauncher> self(this);
    privacy->Initialize([self](const bool success) {
        if (GameLauncher* launcher = self.Get()) launcher->OnPrivacyComplete(success);
    });
}

void GameLauncher::Update() { _callbacks.RunOne(); }

void GameLauncher::EnqueueCallback(engine::MainThreadQueue::Job job) { _callbacks.Post(std::move(job)); }

// ---- The chain ------------------------------------------------------------------------------

void GameLauncher::OnPrivacyComplete(const bool success) {
    Log(Joined(Texts::kPrivacyComplete, success));
    StartCoroutine(WaitForConsent());
}

engine::Routine GameLauncher::WaitForConsent() {
    Log(Texts::kCheckConsent);
    if (KxLib::KxAds* ads = KxLib::KxAds::instance()) ads->UpdateConsentInformation();
    bool consented = false;
    while (!consented) {
        KxLib::KxAds* const ads = KxLib::KxAds::instance();
        consented = ads && ads->IsConsentAccepted();
        Log(Joined(Texts::kWaitingForConsent, consented));
        co_await engine::WaitForSeconds(kConsentPollSeconds);
    }
    if (platform::DevicePlatform::Current().platform() == platform::RuntimePlatform::IPhonePlayer) {
        if (AppTrackingManager* tracking = AppTrackingManager::Instance()) tracking->RequestAppTrackingTransparency();
    } else {
        onAppTrackingTransparencyRequestComplete(true);
    }
    Log(Texts::kConsentAccepted);
}

void GameLauncher::onAppTrackingTransparencyRequestComplete(const bool status) {
    Log(Joined(Texts::kTrackingComplete, status));
    FirebaseManager* const firebase = FirebaseManager::Instance();
    if (!firebase) return;
    const engine::Ref<GameLauncher> self(this);
    firebase->Initialize([self] {
        if (GameLauncher* launcher = self.Get()) launcher->OnRemoteConfigReady();
    });
}

void GameLauncher::OnRemoteConfigReady() {
    FirebaseRemoteConfigManager* const remote = FirebaseRemoteConfigManager::Instance();
    if (!remote) return;
    remote->onFetchCompleted().Add(FetchHandler(this));
    remote->FetchServerValues();
}

void GameLauncher::OnFetchCompleted() {
    Log(Texts::kOnFetchCompleted);
    // The queue is the launcher's own: its jobs never outlive it.
    EnqueueCallback([this] { InitializeAdsAndLoadMain(); });
}

void GameLauncher::InitializeAdsAndLoadMain() {
    if (KxLib::KxAds* ads = KxLib::KxAds::instance()) {
        ads->Initialize();
    } else {
        engine::Log::Error(Texts::kNoAdFrontEnd);
    }
    LoadMain();
}

void GameLauncher::LoadMain() {
    Log(Texts::kLoadMain);
    engine::SceneManager::LoadScene(Texts::kMainScene);
    if (FirebaseRemoteConfigManager* remote = FirebaseRemoteConfigManager::Instance()) {
        remote->onFetchCompleted().Remove(FetchHandler(this));
    }
}
