/*
 * Turns a compile-time list of method names into registered message handlers. Describe expands one
 * index per name, each index binds its name to its own instantiation of Note, and the handlers all
 * append to `messages`, so arrival order is kept across methods.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "platform/native/kx_ads_native_texts.h"

namespace test {

// Stands for the ad front-end: records every message of the native ad layer it receives as
// "method(text)" together with the frame it arrived in.
class NativeMessageRecorder : public engine::Component {
    ENGINE_COMPONENT(NativeMessageRecorder)
public:
    struct Message {
        std::string text;
        long long frame;
        // Equality covers the frame too; compare texts() when timing does not matter.
        bool operator==(const Message&) const = default;
    };

    // A name's position is the template argument of its handler. The size is written out, so a new
    // name needs a larger one: too small does not compile, too large registers an empty name.
    static constexpr std::array<std::string_view, 13> kMethods = {
        KxAdsNativeTexts::kOnAdLoadClosedResult,   KxAdsNativeTexts::kOnAdWinClosedResult,
        KxAdsNativeTexts::kOnAdLoseClosedResult,   KxAdsNativeTexts::kOnAdExitClosedResult,
        KxAdsNativeTexts::kOnAdRewardedClosedResult, KxAdsNativeTexts::kOnAdRewardedSuccess,
        KxAdsNativeTexts::kOnNativeAdEvent,        KxAdsNativeTexts::kOnRewardedOpened,
        KxAdsNativeTexts::kOnInterstitialOpened,   KxAdsNativeTexts::kOnInterstitialClosed,
        KxAdsNativeTexts::kOnBannerOpened,         KxAdsNativeTexts::kOnBannerClosed,
        KxAdsNativeTexts::kOnAdShowRequested,
    };

    static void Describe(engine::TypeBuilder<NativeMessageRecorder>& type) {
        DescribeAll(type, std::make_index_sequence<kMethods.size()>{});
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Message& message : messages) result.push_back(message.text);
        return result;
    }

    std::vector<Message> messages;

private:
    template <std::size_t... I>
    static void DescribeAll(engine::TypeBuilder<NativeMessageRecorder>& type, std::index_sequence<I...>) {
        (type.Method(std::string(kMethods[I]), &NativeMessageRecorder::Note<I>), ...);
    }

    // A handler receives only the text, so the method name has to come from `I`. Handler 7, for
    // example, records under `kOnRewardedOpened`.
    template <std::size_t I>
    void Note(const std::string& text) {
        messages.push_back({std::string(kMethods[I]) + "(" + text + ")", gameObject().world().time().frameCount});
    }
};

}  // namespace test
