#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_state.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

// The legacy clip player of an object: named clips, each with a state that plays on game time.
// Every frame the playing states advance by the scaled delta and their pose is written into the
// object tree. Code may also set a state's time and call Sample() to show any moment of a clip,
// on whatever clock it keeps itself (real time, backwards, ...).
class Animation : public Component {
    ENGINE_COMPONENT(Animation)
public:
    static void Describe(TypeBuilder<Animation>& type);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Adds a clip under a name (its own name when empty); a name in use is replaced.
    void AddClip(const AnimationClip* clip, std::string_view name = {});
    const AnimationClip* GetClip(std::string_view name) const;
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    // The state of a named clip, or null; it lives as long as the component.
    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Plays the named clip from its start (the default clip when no name is given), stopping the
    // others. False when there is no such clip.
    bool Play(std::string_view name);
    bool Play();
    // Stops and rewinds one clip, or all.
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Writes the pose of every playing state at its current time, at once.
    void Sample();
    // Writes the pose of one state at its current time, playing or not.
    void Sample(const AnimationState& state);

    const AnimationClip* clip() const { return m_clip.Get(); }
    // Makes the clip of the named state the default clip; false and no change when there is none.
    bool SetClip(std::string_view name);
    bool playAutomatically = true;
    AnimationWrapMode wrapMode = AnimationWrapMode::Default;

private:
    AnimationState* FindState(std::string_view name) const;

    Ref<AnimationClip> m_clip;
    std::vector<Ref<AnimationClip>> m_clips;
    std::vector<std::unique_ptr<AnimationState>> m_states;
};

}  // namespace engine
