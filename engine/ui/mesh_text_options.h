/*
 * Holds the option types of mesh text: combinable style bits, three enums that each name one
 * choice, and a gradient record that describes its own fields for reading.
 */
#pragma once

#include "engine/core/color_codec.h"
#include "engine/core/field_codec.h"
#include "engine/math/color.h"

namespace engine::ui {

// Style bits of a mesh text; they combine.
enum class FontStyles : int {
    // Each style has its own bit, so Bold with Italic is 1 + 2 = 3. Normal is the absence of bits
    // and cannot be tested with a mask.
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    LowerCase = 8,
    UpperCase = 16,
    SmallCaps = 32,
    Strikethrough = 64,
};

// These values are not bits: 3 is Truncate, not Ellipsis with Masking.
enum class TextOverflowMode { Overflow = 0, Ellipsis = 1, Masking = 2, Truncate = 3, ScrollRect = 4, Page = 5, Linked = 6 };
enum class TextureMappingMode { Character = 0, Line = 1, Paragraph = 2, MatchAspect = 3 };
enum class VertexSortingOrder { Normal = 0, Reverse = 1 };

// The four corner colours of a mesh text's gradient.
struct VertexGradient {
    Color topLeft = Color::white();
    Color topRight = Color::white();
    Color bottomLeft = Color::white();
    Color bottomRight = Color::white();

    static void DescribeRecord(RecordBuilder<VertexGradient>& record) {
        record.Field("topLeft", &VertexGradient::topLeft)
            .Field("topRight", &VertexGradient::topRight)
            .Field("bottomLeft", &VertexGradient::bottomLeft)
            .Field("bottomRight", &VertexGradient::bottomRight);
    }
    friend bool operator==(const VertexGradient&, const VertexGradient&) = default;
};

}  // namespace engine::ui
