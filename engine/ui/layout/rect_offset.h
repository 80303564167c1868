#pragma once

#include "engine/core/field_codec.h"

namespace engine::ui {

// Insets from the four edges of a rectangle, in canvas units.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void DescribeRecord(RecordBuilder<RectOffset>& record) {
        record.Field("left", &RectOffset::left)
            .Field("right", &RectOffset::right)
            .Field("top", &RectOffset::top)
            .Field("bottom", &RectOffset::bottom);
    }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace engine::ui
