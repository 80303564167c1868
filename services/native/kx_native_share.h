#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "platform/native/native_class.h"
#include "services/native/native_bridge_texts.h"

// The app's share bridge over its Java class (default "com.kelvo.KxShare"), and the sharing of
// screenshots through the platform's share sheet. The first of a world wins, becomes a root
// object and survives scene loads; a later one destroys its object. Failed Java calls raise the
// bridge's error.
class KxNativeShare : public engine::Component {
    ENGINE_COMPONENT(KxNativeShare)

public:
    // The world's bridge, or null when none was created.
    static KxNativeShare* GetInstance();

    void Share(std::string_view subject, std::string_view message);
    void ShareText(std::string_view text);
    void ShareImage(std::string_view name);
    // Captures the screen into `ScreenShotName` in the private data folder (an old file of that
    // name is deleted first) and, once the file is there, shares it with the text `title`.
    // Gives up with a log line when the file has not appeared after ten seconds of game time.
    void ShareScreenshot(std::string_view title, std::string_view ScreenShotName);

    const std::string& shareClassName() const { return shareClass; }
    void SetShareClassName(std::string_view className) { shareClass = className; }
    const std::optional<platform::NativeClass>& boundClass() const { return share; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<KxNativeShare>& type);

private:
    engine::Routine ShareWhenWritten(std::string title, std::string path);

    std::string shareClass{NativeBridgeTexts::kShareClass};
    std::optional<platform::NativeClass> share;
};
