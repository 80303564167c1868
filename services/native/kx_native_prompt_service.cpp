#include "services/native/kx_native_prompt_service.h"

#include "engine/core/scene_service.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;

void KxNativePromptService::Describe(engine::TypeBuilder<KxNativePromptService>& type) {
    type.Method("OnPromptResult", &KxNativePromptService::OnPromptResult);
}

KxNativePromptService* KxNativePromptService::instance() { return engine::SceneService<KxNativePromptService>::Find(); }

void KxNativePromptService::Prompt(const std::string_view title, const std::string_view msg,
                                   NativeBridges::PromptCallback callback) {
    m_promptCallback = std::move(callback);
    m_ads.Get().CallStatic(T::kShowMsgWithCB, {std::string(title), std::string(msg), std::string(T::kPromptReceiver),
                                                std::string(T::kPromptHandler)});
}

void KxNativePromptService::OnPromptResult(const std::string& param) {
    NativeBridges::AnswerPrompt(m_promptCallback, param, StaticTypeName());
}
