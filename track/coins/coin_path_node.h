#pragma once

#include "engine/core/field_codec.h"

// One segment of a flat or jetpack coin line.
struct CoinPathNode {
    float distance = 0.0f;  // length along the path
    float lanePos = 0.0f;   // lateral offset in world units the line moves to during the segment
    float startHeight = 0.0f;
    float endHeight = 0.0f;
    bool arc = false;    // carried, not read
    bool hardX = false;  // jump to lanePos at once instead of drifting

    // The height n units into the segment, interpolated between its two heights.
    float HeightAt(float n) const;

    static void DescribeRecord(engine::RecordBuilder<CoinPathNode>& record) {
        record.Field("distance", &CoinPathNode::distance)
            .Field("lanePos", &CoinPathNode::lanePos)
            .Field("startHeight", &CoinPathNode::startHeight)
            .Field("endHeight", &CoinPathNode::endHeight)
            .Field("arc", &CoinPathNode::arc)
            .Field("hardX", &CoinPathNode::hardX);
    }
};
