#include "services/native/kx_social_utils.h"

#include "engine/core/scene_service.h"
#include "platform/links/link_opener.h"
#include "services/native/native_bridge_texts.h"

namespace T = NativeBridgeTexts;

void KxSocialUtils::Describe(engine::TypeBuilder<KxSocialUtils>& type) { type.Field("m_debug", &KxSocialUtils::m_debug); }

KxSocialUtils* KxSocialUtils::instance() { return engine::SceneService<KxSocialUtils>::Find(); }

void KxSocialUtils::OnShare(const std::string_view sbj, const std::string_view msg) {
    m_ads.Get().CallStatic(T::kShare, {std::string(sbj), std::string(msg)});
}

void KxSocialUtils::OnRate(const std::string_view url) { platform::LinkOpener::Current().OpenURL(url); }

void KxSocialUtils::HasRated() { m_ads.Get().CallStatic(T::kHasRated); }

void KxSocialUtils::SendUserFeedback(const std::string_view message, const std::int32_t stars) {
    m_ads.Get().CallStatic(T::kSendUserFeedback, {std::string(message), stars});
}
