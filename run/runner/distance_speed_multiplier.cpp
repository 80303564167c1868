/*
 * Puts a speed entry into the runner's chain that follows a curve over distance. Initialize
 * prepares the curve, the factor and the runner before it registers the entry, because
 * GetSpeedMultiplier reads all three.
 */
#include "run/runner/distance_speed_multiplier.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "run/rules/rules_texts.h"
#include "run/runner/zorvik_character.h"
#include "services/remote_config/kx_remote_config.h"

std::optional<float> DistanceSpeedMultiplier::ParseFactor(const std::string_view text) {
    float value = 0.0f;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so "1.5x" and "1,5" fail the end test;
    // it also accepts "inf" and "nan", which the last test rejects.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void DistanceSpeedMultiplier::Initialize(const engine::AnimationCurve& curve) {
    m_curve = curve;
    const std::string remote = KxRemoteConfig::GetStringProperty(RulesTexts::kSpeedFactorKey);
    // An unusable text leaves the factor as it was.
    if (const std::optional<float> factor = ParseFactor(remote)) m_multiplierFactor = *factor;
    m_character = GetComponent<ZorvikCharacter>();
    if (ZorvikCharacter* runner = m_character.Get()) {
        runner->AddSpeedGetter(SpeedMultiplierEntry::Bind<&DistanceSpeedMultiplier::GetSpeedMultiplier>(this));
    }
}

void DistanceSpeedMultiplier::GetSpeedMultiplier(float& speed) const {
    const ZorvikCharacter* runner = m_character.Get();
    const float distance = runner ? runner->currentDistance() : 0.0f;
    // A curve value of 8 with a factor of 1.25 gives 10.
    speed = m_curve.Evaluate(distance) * m_multiplierFactor;
}
