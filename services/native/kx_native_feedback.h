#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/native_class.h"
#include "services/native/native_bridge_texts.h"

// The app's feedback bridge over its Java class (default "com.kelvo.KxFeedback"). The first of a
// world wins, becomes a root object and survives scene loads; a later one destroys its object.
// Failed Java calls raise the bridge's error.
class KxNativeFeedback : public engine::Component {
    ENGINE_COMPONENT(KxNativeFeedback)

public:
    // The world's bridge, or null when none was created.
    static KxNativeFeedback* GetInstance();

    void SendFeedback(std::string_view email, std::string_view subject);

    const std::string& feedbackClassName() const { return feedbackClass; }
    void SetFeedbackClassName(std::string_view className) { feedbackClass = className; }
    const std::optional<platform::NativeClass>& boundClass() const { return feedback; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<KxNativeFeedback>& type);

private:
    std::string feedbackClass{NativeBridgeTexts::kFeedbackClass};
    std::optional<platform::NativeClass> feedback;
};
