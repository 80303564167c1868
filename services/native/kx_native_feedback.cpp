#include "services/native/kx_native_feedback.h"

#include "services/native/persistent_bridge.h"

namespace T = NativeBridgeTexts;
using FeedbackService = engine::SceneService<KxNativeFeedback>;

void KxNativeFeedback::Describe(engine::TypeBuilder<KxNativeFeedback>& type) {
    type.Field("feedbackClass", &KxNativeFeedback::feedbackClass);
}

KxNativeFeedback* KxNativeFeedback::GetInstance() { return FeedbackService::Current(); }

void KxNativeFeedback::Awake() { feedback = NativeBridges::ClaimPersistentBridge(*this, feedbackClass); }

void KxNativeFeedback::OnDestroy() { FeedbackService::Unregister(*this); }

void KxNativeFeedback::SendFeedback(const std::string_view email, const std::string_view subject) {
    NativeBridges::BoundClass(feedback, StaticTypeName())
        .CallStatic(T::kSendFeedback, {std::string(email), std::string(subject)});
}
