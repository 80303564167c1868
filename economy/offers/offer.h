#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One timed offer of a product: known with a duration in minutes, then started, which fixes its
// start and finish moments (local tick counts). Its time left is a signed span in ticks.
class Offer {
public:
    Offer() = default;
    explicit Offer(std::string id) : m_id(std::move(id)) {}
    Offer(std::string id, double duration) : m_id(std::move(id)), m_duration(duration) {}

    const std::string& id() const { return m_id; }
    double duration() const { return m_duration; }
    std::int64_t dateStart() const { return m_dateStart; }
    std::int64_t dateFinish() const { return m_dateFinish; }
    bool isInializated() const { return m_isInitialized; }
    // The finish moment minus now, in ticks; negative once it has passed.
    std::int64_t timeAvailable() const;

    // Fixes start = now and finish = now + duration; nothing for a started offer.
    void Start();
    void Reset() { Start(); }
    // Started and the finish moment not yet passed.
    bool IsAvailable() const;

    // duration;startTicks;finishTicks;started ("4320;0;0;0").
    std::string Serialize() const;
    // An empty text leaves the record as it is. False (record unchanged) unless the text holds
    // four readable ";"-separated parts.
    bool Deserialize(std::string_view text);

private:
    std::string m_id;
    double m_duration = 0.0;
    std::int64_t m_dateStart = 0;
    std::int64_t m_dateFinish = 0;
    bool m_isInitialized = false;
};
