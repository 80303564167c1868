/*
 * Steps a clock through a timeline and has the bound animators play each clip's state when the
 * clock reaches it. m_bindings and m_nextClip run parallel to the timeline's tracks, so the code
 * that indexes them by track calls Sync beforehand, or checks the bound. Update moves the clock,
 * then Evaluate pushes each track's cursor past the clips now due. SetTime repositions the cursors
 * and plays nothing itself.
 */
#include "engine/animation/playable_director.h"

#include <algorithm>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
    type.Field("playableAsset", &PlayableDirector::m_asset);
}

void PlayableDirector::Awake() { Bind(); }

void PlayableDirector::SetPlayableAsset(TimelineAsset* asset) {
    m_asset = asset;
    m_playing = false;
    Bind();
}

void PlayableDirector::Sync() {
    // Covers an asset that reached m_asset without SetPlayableAsset; the rebind also drops
    // bindings and sets the time to 0.
    if (m_boundAsset != m_asset.Get()) Bind();
}

void PlayableDirector::Bind() {
    m_boundAsset = m_asset.Get();
    const std::size_t count = outputs().size();
    m_bindings.assign(count, Ref<Animator>());
    m_nextClip.assign(count, 0);
    m_time = 0.0;
}

const std::vector<TimelineTrack>& PlayableDirector::outputs() const {
    static const std::vector<TimelineTrack> kNone;
    return m_asset ? m_asset->tracks() : kNone;
}

int PlayableDirector::TrackIndex(std::string_view stream) const {
    const std::vector<TimelineTrack>& tracks = outputs();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].stream == stream) return static_cast<int>(i);
    }
    return -1;
}

void PlayableDirector::SetGenericBinding(std::string_view stream, Animator* animator) {
    Sync();
    const int index = TrackIndex(stream);
    if (index < 0) {
        Log::Warning("PlayableDirector on '" + gameObject().name() + "' has no stream " + std::string(stream));
        return;
    }
    m_bindings[static_cast<std::size_t>(index)] = animator;
}

Animator* PlayableDirector::GetGenericBinding(std::string_view stream) const {
    // The -1 of an unknown stream turns into the largest size_t, so the one bounds check below
    // rejects it too.
    const auto index = static_cast<std::size_t>(TrackIndex(stream));
    return index < m_bindings.size() ? m_bindings[index].Get() : nullptr;
}

double PlayableDirector::duration() const { return m_asset ? m_asset->duration() : 0.0; }

void PlayableDirector::Play() {
    if (!m_asset) {
        Log::Warning("PlayableDirector on '" + gameObject().name() + "' has no timeline to play");
        return;
    }
    Sync();
    m_playing = true;
    Evaluate();
}

void PlayableDirector::Stop() { m_playing = false; }

void PlayableDirector::SetTime(double time) {
    Sync();
    m_time = std::clamp(time, 0.0, duration());
    const std::vector<TimelineTrack>& tracks = outputs();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<TimelineClip>& clips = tracks[i].clips;
        // Finds the first clip at or after the time: with clips at 0, 1.5, 1.5 and 2, SetTime(1.5)
        // gives index 1, so both clips at 1.5 are still to play.
        const auto first = std::lower_bound(clips.begin(), clips.end(), m_time,
                                            [](const TimelineClip& clip, double t) { return clip.time < t; });
        m_nextClip[i] = static_cast<std::size_t>(first - clips.begin());
    }
}

void PlayableDirector::Update() {
    if (!m_playing) return;
    Sync();
    m_time = std::min(m_time + static_cast<double>(Time::deltaTime()), duration());
    // Runs before the end test so that clips placed exactly at the duration still play.
    Evaluate();
    if (m_time < duration()) return;
    m_playing = false;
    SetTime(0.0);
}

void PlayableDirector::Evaluate() {
    const std::vector<TimelineTrack>& tracks = outputs();
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const std::vector<TimelineClip>& clips = tracks[i].clips;
        std::size_t& next = m_nextClip[i];
        // The cursor moves on even when no animator is bound, so a stream bound late does not
        // catch up on clips already passed. A long frame plays its due clips in time order.
        for (; next < clips.size() && clips[next].time <= m_time; ++next) {
            if (Animator* animator = m_bindings[i].Get()) animator->Play(clips[next].state, clips[next].layer);
        }
    }
}

}  // namespace engine
