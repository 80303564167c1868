#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"

// Plays a list of screen animation steps one after another; parallel steps start when the list
// step they are bound to starts. A step plays a clip in real time or calls a registered method
// by name; an optional callback method runs after it. The routines run on a host component and
// stop with it.
class AnimatorSequence {
public:
    enum class TypeAnimation { animation = 0, method = 1 };

    // One step.
    class ObjectSequence {
    public:
        int ordenAnimation() const { return m_ordenAnimation; }
        void SetOrdenAnimation(int value) { m_ordenAnimation = value; }
        TypeAnimation typeAnimation() const { return m_typeAnimation; }
        void SetTypeAnimation(TypeAnimation value) { m_typeAnimation = value; }
        engine::Component* targetComponent() const { return m_targetComponent.Get(); }
        void SetTargetComponent(engine::Component* value) { m_targetComponent = value; }
        // The clip name of a clip step, the method name of a method step.
        const std::string& methodToCallName() const { return m_methodToCallName; }
        void SetMethodToCallName(std::string value) { m_methodToCallName = std::move(value); }
        engine::Animation* animation() const { return m_animation.Get(); }
        void SetAnimation(engine::Animation* value) { m_animation = value; }
        engine::Component* callbackComponent() const { return m_callbackComponent.Get(); }
        void SetCallbackComponent(engine::Component* value) { m_callbackComponent = value; }
        const std::string& methodCallback() const { return m_methodCallback; }
        void SetMethodCallback(std::string value) { m_methodCallback = std::move(value); }

    private:
        int m_ordenAnimation = 0;
        TypeAnimation m_typeAnimation = TypeAnimation::animation;
        engine::Ref<engine::Component> m_targetComponent;
        std::string m_methodToCallName;
        engine::Ref<engine::Animation> m_animation;
        engine::Ref<engine::Component> m_callbackComponent;
        std::string m_methodCallback;
    };

    AnimatorSequence() = default;
    AnimatorSequence(const AnimatorSequence&) = delete;
    AnimatorSequence& operator=(const AnimatorSequence&) = delete;
    // The running sequence routine refers to this object, so it stops with it.
    ~AnimatorSequence() { StopSequence(); }

    void AddAnimation(engine::Animation* animation, std::string nameAnimation);
    void AddAnimation(engine::Animation* animation, std::string nameAnimation, engine::Component* classComponentCallBack,
                      std::string nameMethodCallBack);
    void AddAnimReflection(engine::Component* classComponent, std::string nameMethod);
    void AddAnimReflection(engine::Component* classComponent, std::string nameMethod,
                           engine::Component* classComponentCallBack, std::string nameMethodCallBack);

    // Bind a parallel step to list step `index`, replacing one bound there before. An index not
    // below the number of list steps is logged and nothing is added.
    void AddAnimationAsychronous(engine::Animation* animation, std::string nameAnimation, int index);
    void AddAnimationAsychronous(engine::Animation* animation, std::string nameAnimation,
                                 engine::Component* classComponentCallBack, std::string nameMethodCallBack, int index);
    void AddAnimReflectionAsychronous(engine::Component* classComponent, std::string nameMethod, int index);
    void AddAnimReflectionAsychronous(engine::Component* classComponent, std::string nameMethod,
                                      engine::Component* classComponentCallBack, std::string nameMethodCallBack,
                                      int index);

    static ObjectSequence CreateAnimation(engine::Animation* animation, std::string nameAnimation,
                                          engine::Component* classComponentCallBack, std::string nameMethodCallBack);
    static ObjectSequence CreateAnimationReflection(engine::Component* classComponent, std::string nameMethod,
                                                    engine::Component* classComponentCallBack,
                                                    std::string nameMethodCallBack);

    void ClearObjects();
    // Runs the sequence as a routine on `gui`.
    void StartSequence(engine::Component& gui);
    // Stops the sequence routine; parallel steps already started run on.
    void StopSequence();

    // Looks up, on `classComponent` and its bases, the method `nameMethod` with parameter types
    // `arg`, calls it on `targetComponent` with `parameter` and returns its result (an empty any
    // for none); no value when there is no such method or the call does not fit.
    static std::optional<std::any> InvokeMethod(const engine::TypeInfo* classComponent, std::string_view nameMethod,
                                                std::span<const std::string> arg, engine::Component& targetComponent,
                                                std::span<const std::any> parameter);

    const std::vector<ObjectSequence>& listObjectSequence() const { return m_listObjectSequence; }
    const std::vector<ObjectSequence>& listObjectSequenceAsynchronous() const { return m_listObjectSequenceAsynchronous; }

private:
    bool AddAsynchronous(ObjectSequence step, int index);
    engine::Routine Sequence();

    std::vector<ObjectSequence> m_listObjectSequence;
    std::vector<ObjectSequence> m_listObjectSequenceAsynchronous;
    engine::Ref<engine::Component> m_host;
    engine::Coroutine m_sequence;
};
