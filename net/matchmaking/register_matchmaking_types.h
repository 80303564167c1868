#pragma once

namespace net {

void RegisterMatchmakingTypes();

}  // namespace net
