/*
 * Runs queued animation steps on a host component's coroutines. The Add methods build steps into
 * two lists, one played in order and one of parallel steps tied to an index of the first, so the
 * list step must be added before its parallel step. StartSequence stores the host and starts
 * Sequence, which for each index launches the parallel step through RunStep, then waits for the
 * list step itself; both go through BeginStep and EndStep. Methods are found by name through
 * InvokeMethod, and what a method returns decides how long its step lasts.
 */
#include "gui/widgets/animator_sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/call_by_name.h"
#include "engine/core/log.h"
#include "gui/widgets/animation_extensions.h"
#include "gui/widgets/widget_texts.h"

namespace {

using ObjectSequence = AnimatorSequence::ObjectSequence;

// Calls the parameterless method `name` of `target`; no value (logged) when it has none.
std::optional<std::any> CallParameterless(engine::Component& target, const std::string& name) {
    // Empty type and argument lists select the overload without parameters, looked up on the
    // target's own type and its bases.
    std::optional<std::any> result = AnimatorSequence::InvokeMethod(target.typeInfo(), name, {}, target, {});
    // A method without a return value gives an empty any, which still counts as a result; just a
    // missing value is logged.
    if (!result) {
        engine::Log::Error(std::string(WidgetTexts::kMissingMethodStart) + name + std::string(WidgetTexts::kMissingMethodOn) +
                           std::string(target.TypeName()));
    }
    return result;
}

// The wait for a routine; a routine that did not start is a frame.
engine::Wait WaitFor(const engine::Coroutine& routine) {
    if (!routine) return engine::WaitForNextFrame();
    engine::Wait wait;
    wait.kind = engine::WaitKind::Routine;
    wait.routine = routine.state();
    return wait;
}

// Starts the step on the host and gives what to wait for: the real-time clip, or what the
// method returned (a routine it started or a wait); anything else, and a missing method or
// target, costs one frame.
engine::Wait BeginStep(const ObjectSequence& step, engine::Component& host) {
    if (step.typeAnimation() == AnimatorSequence::TypeAnimation::animation) {
        // useTimeScale is false, so the clip runs on the real clock, and the callback is null
        // because EndStep does that job after the wait. A looping clip never ends here and holds
        // the sequence at this step.
        return WaitFor(host.StartCoroutine(AnimationExtensions::Play(step.animation(), step.methodToCallName(), false, nullptr)));
    }
    engine::Component* const target = step.targetComponent();
    // A step without a live target is passed over quietly, with no log line, and falls through to
    // the one-frame wait.
    const std::optional<std::any> result = target ? CallParameterless(*target, step.methodToCallName()) : std::nullopt;
    if (result) {
        // The pointer form of any_cast gives null instead of throwing when the method returned
        // some other type, so each type can be tried in turn.
        if (const auto* routine = std::any_cast<engine::Coroutine>(&*result)) return WaitFor(*routine);
        if (const auto* wait = std::any_cast<engine::Wait>(&*result)) return *wait;
    }
    return engine::WaitForNextFrame();
}

// The step's callback, when it has one.
void EndStep(const ObjectSequence& step) {
    if (engine::Component* callback = step.callbackComponent()) CallParameterless(*callback, step.methodCallback());
}

// A parallel step.
engine::Routine RunStep(ObjectSequence step, engine::Ref<engine::Component> host) {
    // step and host are held by value: a parallel step may still run after the lists are cleared
    // or the AnimatorSequence is gone.
    co_await BeginStep(step, *host);
    EndStep(step);
}

}  // namespace

// A clip step stores the clip name in the method-name field, which BeginStep reads for both kinds.
ObjectSequence AnimatorSequence::CreateAnimation(engine::Animation* animation, std::string nameAnimation,
                                                 engine::Component* classComponentCallBack,
                                                 std::string nameMethodCallBack) {
    ObjectSequence step;
    step.SetTypeAnimation(TypeAnimation::animation);
    step.SetAnimation(animation);
    step.SetMethodToCallName(std::move(nameAnimation));
    step.SetCallbackComponent(classComponentCallBack);
    step.SetMethodCallback(std::move(nameMethodCallBack));
    return step;
}

ObjectSequence AnimatorSequence::CreateAnimationReflection(engine::Component* classComponent, std::string nameMethod,
                                                           engine::Component* classComponentCallBack,
                                                           std::string nameMethodCallBack) {
    ObjectSequence step;
    step.SetTypeAnimation(TypeAnimation::method);
    step.SetTargetComponent(classComponent);
    step.SetMethodToCallName(std::move(nameMethod));
    step.SetCallbackComponent(classComponentCallBack);
    step.SetMethodCallback(std::move(nameMethodCallBack));
    return step;
}

void AnimatorSequence::AddAnimation(engine::Animation* animation, std::string nameAnimation) {
    AddAnimation(animation, std::move(nameAnimation), nullptr, {});
}

void AnimatorSequence::AddAnimation(engine::Animation* animation, std::string nameAnimation,
                                    engine::Component* classComponentCallBack, std::string nameMethodCallBack) {
    m_listObjectSequence.push_back(
        CreateAnimation(animation, std::move(nameAnimation), classComponentCallBack, std::move(nameMethodCallBack)));
}

void AnimatorSequence::AddAnimReflection(engine::Component* classComponent, std::string nameMethod) {
    AddAnimReflection(classComponent, std::move(nameMethod), nullptr, {});
}

void AnimatorSequence::AddAnimReflection(engine::Component* classComponent, std::string nameMethod,
                                         engine::Component* classComponentCallBack, std::string nameMethodCallBack) {
    m_listObjectSequence.push_back(
        CreateAnimationReflection(classComponent, std::move(nameMethod), classComponentCallBack, std::move(nameMethodCallBack)));
}

void AnimatorSequence::AddAnimationAsychronous(engine::Animation* animation, std::string nameAnimation, int index) {
    AddAnimationAsychronous(animation, std::move(nameAnimation), nullptr, {}, index);
}

void AnimatorSequence::AddAnimationAsychronous(engine::Animation* animation, std::string nameAnimation,
                                               engine::Component* classComponentCallBack,
                                               std::string nameMethodCallBack, int index) {
    // Copied because nameAnimation is moved away before the error line may need it.
    const std::string name = nameAnimation;
    if (!AddAsynchronous(CreateAnimation(animation, std::move(nameAnimation), classComponentCallBack,
                                         std::move(nameMethodCallBack)),
                         index)) {
        engine::Log::Error(std::string(WidgetTexts::kAsyncClipErrorStart) + name + std::string(WidgetTexts::kAsyncClipErrorEnd));
    }
}

void AnimatorSequence::AddAnimReflectionAsychronous(engine::Component* classComponent, std::string nameMethod, int index) {
    AddAnimReflectionAsychronous(classComponent, std::move(nameMethod), nullptr, {}, index);
}

void AnimatorSequence::AddAnimReflectionAsychronous(engine::Component* classComponent, std::string nameMethod,
                                                    engine::Component* classComponentCallBack,
                                                    std::string nameMethodCallBack, int index) {
    const std::string name = nameMethod;
    if (!AddAsynchronous(CreateAnimationReflection(classComponent, std::move(nameMethod), classComponentCallBack,
                                                   std::move(nameMethodCallBack)),
                         index)) {
        engine::Log::Error(std::string(WidgetTexts::kAsyncMethodErrorStart) + name +
                           std::string(WidgetTexts::kAsyncMethodErrorEnd));
    }
}

bool AnimatorSequence::AddAsynchronous(ObjectSequence step, int index) {
    // With two list steps, index 1 passes and 2 is refused, so the list step has to be added
    // first. The check comes before the erase, so a refused call leaves the existing binding
    // alone.
    if (index >= static_cast<int>(m_listObjectSequence.size())) return false;
    std::erase_if(m_listObjectSequenceAsynchronous,
                  [index](const ObjectSequence& bound) { return bound.ordenAnimation() == index; });
    step.SetOrdenAnimation(index);
    m_listObjectSequenceAsynchronous.push_back(std::move(step));
    return true;
}

void AnimatorSequence::ClearObjects() {
    m_listObjectSequence.clear();
    m_listObjectSequenceAsynchronous.clear();
}

void AnimatorSequence::StartSequence(engine::Component& gui) {
    // Set before the start, because Sequence reads m_host on each pass and ends when it is empty.
    m_host = &gui;
    m_sequence = gui.StartCoroutine(Sequence());
}

void AnimatorSequence::StopSequence() {
    // The routine lives on the host, so without a host there is nothing left to stop.
    if (engine::Component* host = m_host.Get()) host->StopCoroutine(m_sequence);
    m_sequence = {};
}

std::optional<std::any> AnimatorSequence::InvokeMethod(const engine::TypeInfo* classComponent, std::string_view nameMethod,
                                                       std::span<const std::string> arg,
                                                       engine::Component& targetComponent,
                                                       std::span<const std::any> parameter) {
    const engine::MethodInfo* method =
        engine::FindMethodByName(classComponent, nameMethod, arg, engine::MethodSearch::TypeAndBases);
    return method ? method->call(targetComponent, parameter) : std::nullopt;
}

// Works through the list by index and copies each step before waiting, so a list that grows or is
// cleared meanwhile does not leave it with a dangling reference.
engine::Routine AnimatorSequence::Sequence() {
    for (std::size_t i = 0; i < m_listObjectSequence.size(); ++i) {
        // Fetched anew on every pass, since the host may have been destroyed while the previous
        // step was awaited.
        engine::Component* const host = m_host.Get();
        if (!host) co_return;
        // Parallel steps are launched first, so they begin alongside the list step, and nothing
        // here waits for them to end.
        for (const ObjectSequence& parallel : m_listObjectSequenceAsynchronous) {
            if (parallel.ordenAnimation() == static_cast<int>(i)) host->StartCoroutine(RunStep(parallel, host));
        }
        // The step is run here rather than as a routine of its own, so that its end is seen at once.
        const ObjectSequence step = m_listObjectSequence[i];
        co_await BeginStep(step, *host);
        EndStep(step);
    }
}
