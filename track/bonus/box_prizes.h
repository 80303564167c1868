#pragma once

#include <string>

#include "engine/core/record_codec.h"
#include "track/bonus/prize_type.h"

// One prize of a prize table: the sprite shown in its slot (a resource path), what it pays and
// how much.
struct BoxPrizes {
    std::string m_sprite;
    PrizeType m_type = PrizeType::VirtualCoin;
    int m_amount = 0;

    static void DescribeRecord(engine::RecordBuilder<BoxPrizes>& record) {
        record.Field("m_sprite", &BoxPrizes::m_sprite).Field("m_type", &BoxPrizes::m_type).Field("m_amount", &BoxPrizes::m_amount);
    }
};
