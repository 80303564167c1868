#pragma once

#include <string>

#include "engine/core/type_registry.h"
#include "run/missions/tovo_prize.h"

// A prize shown as a picture: its display object's sprite renderer takes the prize's sprite.
class TovoPrizeSprite : public TovoPrize {
    ENGINE_COMPONENT(TovoPrizeSprite)
public:
    static void Describe(engine::TypeBuilder<TovoPrizeSprite>& type);

    // The sprite's resource path.
    const std::string& sprite() const { return m_sprite; }
    // Sets the sprite on the display object's sprite renderer (when it has one), then returns the
    // object.
    engine::GameObject* gObject() override;

private:
    std::string m_sprite;
};
