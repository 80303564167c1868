#pragma once

#include <string>
#include <utility>

#include "engine/core/field_codec.h"
#include "engine/core/record_codec.h"

// An icon of a carousel item set in the editor: an id and a sprite's resource path.
struct ScrollIcon {
    ScrollIcon() = default;
    ScrollIcon(int id, std::string sprite) : id(id), sprite(std::move(sprite)) {}

    static void DescribeRecord(engine::RecordBuilder<ScrollIcon>& record) {
        record.Field("id", &ScrollIcon::id).Field("sprite", &ScrollIcon::sprite);
    }

    int id = 0;
    std::string sprite;
};
