#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_options.h"

namespace engine::ui {

// A UI text. Headless it keeps the string and its style; there are no glyph metrics, so
// nothing is measured or wrapped.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)
public:
    static void Describe(TypeBuilder<Text>& type);

    std::string text;
    // The font's name.
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    // Best fit: the size shrinks or grows within minSize..maxSize to fill the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;
};

}  // namespace engine::ui
