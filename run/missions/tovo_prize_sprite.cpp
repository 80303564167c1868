/*
 * Puts the prize's sprite on its display object each time that object is asked for, so the caller
 * receives it with the picture already set.
 */
#include "run/missions/tovo_prize_sprite.h"

#include "engine/core/game_object.h"
#include "engine/rendering/sprite_renderer.h"

void TovoPrizeSprite::Describe(engine::TypeBuilder<TovoPrizeSprite>& type) {
    type.Base<TovoPrize>().Field("m_sprite", &TovoPrizeSprite::m_sprite);
}

engine::GameObject* TovoPrizeSprite::gObject() {
    engine::GameObject* const display = TovoPrize::gObject();
    if (!display) return nullptr;
    if (auto* const renderer = display->GetComponent<engine::SpriteRenderer>()) renderer->sprite = m_sprite;
    return display;
}
