/*
 * Turns a failure caught by a guarded call into one error line in the log, and builds the
 * component and object names that identify a failed hook.
 */
#include "engine/core/guarded_call.h"

#include "engine/core/component.h"
#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void LogGuardedFailure(const std::string_view context, const std::string_view what) {
    Log::Error(FormatText("{0} failed: {1}", {context, what}));
}

std::string HookContext(const Component& component) {
    return FormatText("{0} on '{1}'", {component.TypeName(), component.gameObject().name()});
}

}  // namespace engine
