/*
 * Stores and prints each value, and lets updates animate only once ShowFirst has armed them.
 */
#include "minigame/ui/counter_label.h"

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace Zorvik::MiniGame {

void CounterLabel::Store(const int value) {
    m_quantity = value;
    // The number above is kept even when this text write is skipped.
    if (m_text && gameObject().activeInHierarchy()) m_text->text = std::to_string(value);
}

void CounterLabel::ShowFirst(const int value) {
    Store(value);
    m_startAnim = true;
}

void CounterLabel::ShowUpdate(const int value) {
    Store(value);
    // An update that arrives before ShowFirst changes the value silently.
    if (m_anim && m_startAnim) m_anim->Play();
}

}  // namespace Zorvik::MiniGame
