#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/animation/timeline_asset.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {

class Animator;

// Plays one cut-scene timeline on game time. Each output stream of the timeline is bound by its
// name to an animator at run time; as the clock passes a clip, the bound animator plays the
// clip's state. Unbound streams play nothing. At the timeline's end the player stops and
// rewinds to 0, so it can play again.
class PlayableDirector : public Component {
    ENGINE_COMPONENT(PlayableDirector)
public:
    static void Describe(TypeBuilder<PlayableDirector>& type);

    const TimelineAsset* playableAsset() const { return m_asset.Get(); }
    // Drops the bindings and rewinds.
    void SetPlayableAsset(TimelineAsset* asset);
    // The timeline's output tracks; empty without a timeline.
    const std::vector<TimelineTrack>& outputs() const;

    // Binds a stream (null unbinds it); an unknown stream is logged and ignored.
    void SetGenericBinding(std::string_view stream, Animator* animator);
    Animator* GetGenericBinding(std::string_view stream) const;

    // Starts playing from the current time; clips at that time play at once. Without a timeline
    // it is logged and nothing plays.
    void Play();
    // Stops where it is; the time is kept.
    void Stop();
    bool isPlaying() const { return m_playing; }
    double time() const { return m_time; }
    // Moves the clock (clamped to the timeline); clips from that time on play as it passes them.
    void SetTime(double time);
    double duration() const;

    void Awake() override;
    void Update() override;

private:
    // Fresh per-track state when the timeline changed since it was made.
    void Sync();
    void Bind();
    // Plays the clips of every track up to the current time.
    void Evaluate();
    int TrackIndex(std::string_view stream) const;

    Ref<TimelineAsset> m_asset;
    const TimelineAsset* m_boundAsset = nullptr;  // the timeline the per-track state is for
    std::vector<Ref<Animator>> m_bindings;  // per track
    std::vector<std::size_t> m_nextClip;    // per track: first clip not yet played
    double m_time = 0.0;
    bool m_playing = false;
};

}  // namespace engine
