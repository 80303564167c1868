#pragma once

#include <string>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

// A list of calls wired as data (editor-bound callbacks). Invoke runs, in order, the
// parameterless registered method `method` of the component of type `component` on each
// target object. In template JSON:
//   {"calls": [{"target": {"ref": "path"}, "component": "Type", "method": "Name"}]}
struct BoundEvent {
    struct Call {
        Ref<GameObject> target;
        std::string component;
        std::string method;

        static void DescribeRecord(RecordBuilder<Call>& record) {
            record.Field("target", &Call::target).Field("component", &Call::component).Field("method", &Call::method);
        }
    };

    std::vector<Call> calls;

    static void DescribeRecord(RecordBuilder<BoundEvent>& record) { record.Field("calls", &BoundEvent::calls); }

    // A destroyed target is skipped; a missing component or method is logged and skipped.
    void Invoke() const;
};

}  // namespace engine
