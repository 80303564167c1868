#pragma once

namespace engine::ui {

class RectTransform;

// Runs the layout of a tree of UI elements now.
namespace LayoutRebuilder {

// Below `rect` (itself included, inactive subtrees skipped): the horizontal layout inputs
// children first, the horizontal controllers parents first, then the same vertically.
void ForceRebuildLayoutImmediate(RectTransform& rect);
// Makes the layout groups at and above `rect` rebuild at their next chance (LateUpdate).
void MarkLayoutForRebuild(RectTransform& rect);

}  // namespace LayoutRebuilder
}  // namespace engine::ui
