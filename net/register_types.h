#pragma once

namespace net {

// Registers the component types of the networking module.
void RegisterTypes();

}  // namespace net
