/*
 * Lays out a tree in four passes: sizes asked and then placing along x, then the same along y.
 * Sizes are gathered children first because a parent's can build on its children's, and placing
 * runs parents first so that a child is placed within a settled parent. A last walk has the groups
 * note their inputs, while marking only sets flags for the groups to act on later.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui::LayoutRebuilder {

namespace {

// The component count is read again each round, so one added during a call is visited in the same
// pass.
template <class Interface, class Call>
void ForEachLive(GameObject& object, Call&& call) {
    // By index: a layout call may add components (never remove them).
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (auto* typed = ComponentCast<Interface>(component); typed && component->isActiveAndEnabled()) call(*typed);
    }
}

template <class Visit>
void ChildrenFirst(GameObject& object, Visit&& visit) {
    if (!object.activeInHierarchy()) return;
    for (const Transform* child : object.transform().children()) ChildrenFirst(child->gameObject(), visit);
    visit(object);
}

template <class Visit>
void ParentsFirst(GameObject& object, Visit&& visit) {
    if (!object.activeInHierarchy()) return;
    visit(object);
    for (const Transform* child : object.transform().children()) ParentsFirst(child->gameObject(), visit);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject& root = rect.gameObject();
    ChildrenFirst(root, [](GameObject& object) {
        ForEachLive<ILayoutElement>(object, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    });
    ParentsFirst(root, [](GameObject& object) {
        ForEachLive<ILayoutController>(object, [](ILayoutController& controller) { controller.SetLayoutHorizontal(); });
    });
    // Heights wait until widths are set, since a height may depend on the width.
    ChildrenFirst(root, [](GameObject& object) {
        ForEachLive<ILayoutElement>(object, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    });
    ParentsFirst(root, [](GameObject& object) {
        ForEachLive<ILayoutController>(object, [](ILayoutController& controller) { controller.SetLayoutVertical(); });
    });
    // Comes last, as inputs noted before the final sizes are set could look changed at the next
    // check.
    ParentsFirst(root, [](GameObject& object) {
        ForEachLive<LayoutGroup>(object, [](LayoutGroup& group) { group.RememberInputs(); });
    });
}

// The walk up stops at the first ancestor without a group, so a group beyond such a gap is not
// marked.
void MarkLayoutForRebuild(RectTransform& rect) {
    if (auto* own = rect.gameObject().GetComponent<LayoutGroup>()) own->SetDirty();
    for (Transform* node = rect.transform().parent(); node; node = node->parent()) {
        auto* group = node->gameObject().GetComponent<LayoutGroup>();
        if (!group) break;
        group->SetDirty();
    }
}

}  // namespace engine::ui::LayoutRebuilder
