#pragma once

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref_codec.h"
#include "engine/core/type_registry.h"
#include "engine/ui/text.h"

namespace Zorvik::MiniGame {

// What the in-game counters share: the shown value, its text and the animation played on a
// change once the first value has been shown.
class CounterLabel : public engine::Component {
public:
    int quantity() const { return m_quantity; }

protected:
    template <class T>
    static void DescribeLabel(engine::TypeBuilder<T>& type) {
        type.template Field<engine::Ref<engine::ui::Text>>("m_text", &T::m_text);
        type.template Field<engine::Ref<engine::Animation>>("m_anim", &T::m_anim);
    }
    // Shows the start value without animation; later values animate.
    void ShowFirst(int value);
    void ShowUpdate(int value);

    engine::Ref<engine::ui::Text> m_text;
    engine::Ref<engine::Animation> m_anim;
    int m_quantity = 0;
    bool m_startAnim = false;

private:
    void Store(int value);
};

}  // namespace Zorvik::MiniGame
