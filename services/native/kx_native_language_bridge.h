#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "gui/language/kx_native_language.h"
#include "platform/native/native_class.h"
#include "services/native/native_bridge_texts.h"

// The app's language bridge over its Java class (default "com.kelvo.KxLanguage"): the device
// build's KxNativeLanguage. The first of a world wins, becomes a root object and survives scene
// loads; a later one destroys its object. Failed Java calls raise the bridge's error.
class KxNativeLanguageBridge : public engine::Component, public KxNativeLanguage {
    ENGINE_COMPONENT_NAMED(KxNativeLanguageBridge, "KxNativeLanguage")

public:
    // The world's bridge, or null when none was created.
    static KxNativeLanguageBridge* instance();

    // The text of `property` in the app's language.
    std::string GetLanguageValue(std::string_view property);
    std::string GetApplicationLanguage() override;
    void SetApplicationLanguage(std::string_view aLanguage);

    const std::string& languagesClassName() const { return languagesClass; }
    void SetLanguagesClassName(std::string_view className) { languagesClass = className; }
    // The bound class; empty until the bridge has started.
    const std::optional<platform::NativeClass>& boundClass() const { return languages; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<KxNativeLanguageBridge>& type);

private:
    const platform::NativeClass& Bound() const;

    std::string languagesClass{NativeBridgeTexts::kLanguageClass};
    std::optional<platform::NativeClass> languages;
};
