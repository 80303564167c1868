#pragma once

#include "engine/core/object.h"
#include "engine/core/record_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/rendering/sprite_renderer.h"
#include "engine/rendering/text_mesh.h"

// One slot of the open prize box: the sprite of its prize and its amount as a 3D label.
struct GUIPrizeObjects {
    engine::Ref<engine::SpriteRenderer> elemSprite;
    engine::Ref<engine::TextMesh> elemText;

    static void DescribeRecord(engine::RecordBuilder<GUIPrizeObjects>& record) {
        record.Field("elemSprite", &GUIPrizeObjects::elemSprite).Field("elemText", &GUIPrizeObjects::elemText);
    }
};
