/*
 * Clips the brush rectangle to the mask, then copies alpha pixel by pixel and counts the pixels
 * that reach 0.
 */
#include "screens/scratch/brush_stroke.h"

#include <algorithm>
#include <cstddef>

int BrushStroke(const std::span<engine::Color> mask, const int maskWidth, const int maskHeight,
                const std::span<const engine::Color> brush, const int brushWidth, const int brushHeight, const int c0,
                const int r0) {
    int scraped = 0;
    const int rowEnd = std::min(brushHeight, maskHeight - r0);
    const int columnEnd = std::min(brushWidth, maskWidth - c0);
    // Starting at -r0 skips brush rows below the mask: with r0 = -2, row 2 of the brush lands on
    // mask row 0.
    for (int r = std::max(0, -r0); r < rowEnd; ++r) {
        const std::size_t maskRow = static_cast<std::size_t>(r0 + r) * static_cast<std::size_t>(maskWidth);
        const std::size_t brushRow = static_cast<std::size_t>(r) * static_cast<std::size_t>(brushWidth);
        for (int c = std::max(0, -c0); c < columnEnd; ++c) {
            engine::Color& m = mask[maskRow + static_cast<std::size_t>(c0 + c)];
            // Skipping cleared pixels also keeps a caller's running total from counting one twice.
            if (m.a == 0.0f) continue;
            m.a = brush[brushRow + static_cast<std::size_t>(c)].a;
            if (m.a == 0.0f) ++scraped;
        }
    }
    return scraped;
}
