/*
 * Registers a prize's fields with the type registry under their member names; a field missing from
 * the list would be unknown there and keep the default from its declaration.
 */
#include "run/missions/tovo_prize.h"

void TovoPrize::Describe(engine::TypeBuilder<TovoPrize>& type) {
    type.Field("m_storeId", &TovoPrize::m_storeId)
        .Field("m_quantity", &TovoPrize::m_quantity)
        .Field("m_unique", &TovoPrize::m_unique)
        .Field("m_description", &TovoPrize::m_description)
        .Field("m_positionLocal", &TovoPrize::m_positionLocal)
        .Field("m_rotationLocal", &TovoPrize::m_rotationLocal)
        .Field("m_scaleLocal", &TovoPrize::m_scaleLocal)
        .Field("m_rotate", &TovoPrize::m_rotate)
        .Field("m_gObject", &TovoPrize::m_gObject);
}
