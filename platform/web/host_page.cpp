/*
 * Resolves the host page of the current world through its services.
 */
#include "platform/web/host_page.h"

#include "engine/core/world.h"
#include "platform/web/recording_host_page.h"

namespace platform {

HostPage& HostPage::Current() { return engine::Services().Get<HostPage>(); }

}  // namespace platform
