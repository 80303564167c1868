/*
 * Update counts frames and adds up their time, while the routine started in Awake periodically
 * turns both into text and resets them. Frames counted during a pause are dropped by that reset,
 * so they do not inflate the next rate.
 */
#include "foundation/util/fps_3d.h"

#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/rendering/text_mesh.h"

namespace {
constexpr double kUpdatePeriod = 1.0;
}  // namespace

void FPS3D::Awake() {
    count = 0;
    t = GetComponent<engine::TextMesh>();
    StartCoroutine(UpdateEverySecond());
}

void FPS3D::Update() {
    ++count;
    elapsed += engine::Time::deltaTime();
}

void FPS3D::UpdateText() {
    if (elapsed > 0.0f && t) t->text = FormatN2(static_cast<double>(count) / static_cast<double>(elapsed));
    count = 0;
    elapsed = 0.0f;
}

// Scheduled on the realtime clock, so it keeps its rhythm while the game is paused.
engine::Routine FPS3D::UpdateEverySecond() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kUpdatePeriod);
        UpdateText();
    }
}

std::string FPS3D::FormatN2(double value) {
    if (!std::isfinite(value)) return std::to_string(value);
    if (value < 0.0) return "-" + FormatN2(-value);
    // Round half away from zero on the (near) exact decimal expansion.
    char expansion[400];
    // The largest double has 309 digits before the point; with the point, 40 decimals and the
    // terminator that is 351 characters, which fits.
    std::snprintf(expansion, sizeof expansion, "%.40f", value);
    const std::string text(expansion);
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, 2);
    if (text[point + 3] >= '5') {
        // Carries through trailing nines: 999.999 gives the digits "99999", which turn into
        // "00000", and the inserted 1 makes "100000", shown as "1,000.00".
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    const std::string whole = digits.substr(0, digits.size() - 2);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains, but not before the first.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped + "." + digits.substr(digits.size() - 2);
}
