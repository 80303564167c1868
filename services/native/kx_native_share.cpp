#include "services/native/kx_native_share.h"

#include <filesystem>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "engine/rendering/screen_capture.h"
#include "platform/share/share_sheet.h"
#include "services/native/persistent_bridge.h"

namespace T = NativeBridgeTexts;
using ShareService = engine::SceneService<KxNativeShare>;

void KxNativeShare::Describe(engine::TypeBuilder<KxNativeShare>& type) {
    type.Field("shareClass", &KxNativeShare::shareClass);
}

KxNativeShare* KxNativeShare::GetInstance() { return ShareService::Current(); }

void KxNativeShare::Awake() { share = NativeBridges::ClaimPersistentBridge(*this, shareClass); }

void KxNativeShare::OnDestroy() { ShareService::Unregister(*this); }

void KxNativeShare::Share(const std::string_view subject, const std::string_view message) {
    NativeBridges::BoundClass(share, StaticTypeName()).CallStatic(T::kShare, {std::string(subject), std::string(message)});
}

void KxNativeShare::ShareText(const std::string_view text) { Share(T::kShareTestTitle, text); }

void KxNativeShare::ShareImage(const std::string_view name) { ShareScreenshot(T::kShareTestTitle, name); }

void KxNativeShare::ShareScreenshot(const std::string_view title, const std::string_view ScreenShotName) {
    const std::filesystem::path path = engine::Paths::PersistentDataPath() / std::string(ScreenShotName);
    if (engine::FileSystem::Exists(path)) engine::FileSystem::Delete(path);
    engine::ScreenCapture::CaptureScreenshot(ScreenShotName);
    StartCoroutine(ShareWhenWritten(std::string(title), path.string()));
}

engine::Routine KxNativeShare::ShareWhenWritten(const std::string title, const std::string path) {
    double waited = 0.0;
    while (!engine::FileSystem::Exists(path)) {
        if (waited >= T::kScreenshotGiveUpSeconds) {
            engine::Log::Warning(engine::FormatText(T::kScreenshotMissing,
                                                    {path, std::to_string(static_cast<int>(T::kScreenshotGiveUpSeconds))}));
            co_return;
        }
        co_await engine::WaitForSeconds(T::kScreenshotPollSeconds);
        waited += T::kScreenshotPollSeconds;
    }
    platform::ShareRequest request;
    request.text = title;
    request.filePath = path;
    request.mimeType = T::kImageMimeType;
    request.chooser = true;
    platform::ShareSheet::Current().Share(request);
}
