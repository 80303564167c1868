/*
 * Turns the remote configuration text into a set of on/off switches that start from their
 * defaults. FromJson parses without exceptions, and ReadSwitch overwrites a default only when its
 * member holds a real boolean, so one bad member never spoils the others.
 */
#include "services/ads/ads_remote_controller.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "services/ads/kx_ads_texts.h"

namespace {

void Warn(const std::string_view problem) {
    engine::Log::Warning(engine::FormatText(KxAdsTexts::kBadRemoteController, {problem}));
}

// A number or a string is refused too: with "banner_enabled": 1 the target keeps its value and one
// warning names the member.
void ReadSwitch(const engine::Json& root, const char* member, bool& target) {
    const auto found = root.find(member);
    if (found == root.end() || !found->is_boolean()) {
        Warn(std::string("no truth value \"") + member + "\"");
        return;
    }
    target = found->get<bool>();
}

}  // namespace

AdsRemoteController AdsRemoteController::FromJson(const std::string_view text) {
    AdsRemoteController switches;
    // With exceptions off, malformed or empty text yields a discarded value, which is no object
    // and so takes the warning path below.
    const engine::Json root = engine::Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        Warn("not a JSON object");
        return switches;
    }
    ReadSwitch(root, "banner_enabled", switches.banner_enabled);
    ReadSwitch(root, "interstitial_enabled", switches.interstitial_enabled);
    ReadSwitch(root, "reward_enabled", switches.reward_enabled);
    return switches;
}
