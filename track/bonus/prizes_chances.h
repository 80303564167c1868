#pragma once

#include <vector>

#include "engine/core/record_codec.h"
#include "track/bonus/box_prizes.h"

// A prize table of the skate park's box: its chance as a fraction of 1 and its prizes, one per
// slot.
struct PrizesChances {
    float m_percentage = 0.0f;
    std::vector<BoxPrizes> m_prizes;

    static void DescribeRecord(engine::RecordBuilder<PrizesChances>& record) {
        record.Field("m_percentage", &PrizesChances::m_percentage).Field("m_prizes", &PrizesChances::m_prizes);
    }
};
