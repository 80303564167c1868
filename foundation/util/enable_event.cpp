/*
 * Invokes one callback list on enable and another on disable. The skip flag is used up by the
 * first enable, and a disable is not skipped.
 */
#include "foundation/util/enable_event.h"

void EnableEvent::Describe(engine::TypeBuilder<EnableEvent>& type) {
    type.Field("m_EnableCallback", &EnableEvent::m_EnableCallback)
        .Field("m_DisableCallback", &EnableEvent::m_DisableCallback)
        .Field("m_IgnoreFirstEnable", &EnableEvent::m_IgnoreFirstEnable);
}

void EnableEvent::OnEnable() {
    if (m_IgnoreFirstEnable) {
        m_IgnoreFirstEnable = false;
        return;
    }
    m_EnableCallback.Invoke();
}

void EnableEvent::OnDisable() { m_DisableCallback.Invoke(); }
