#pragma once

#include <cstdint>
#include <utility>

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"

// One handler of one event that its owner adds and removes: adding while added and removing
// while removed do nothing, so an owner that reaches the same state by two paths never
// subscribes a handler twice.
template <class... Args>
class Subscription {
public:
    Subscription(std::uint32_t eventId, Callback<Args...> handler) : m_eventId(eventId), m_handler(std::move(handler)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    bool added() const { return m_added; }

    void Add() {
        if (m_added) return;
        Messenger::AddListener(m_eventId, m_handler);
        m_added = true;
    }
    void Remove() {
        if (!m_added) return;
        Messenger::RemoveListener(m_eventId, m_handler);
        m_added = false;
    }
    void Set(bool add) { add ? Add() : Remove(); }
    // Only while `old` is added: takes it out and joins the end of the chain in its place.
    void Replace(Subscription& old) {
        if (!old.m_added) return;
        if (m_added) {
            old.Remove();
            return;
        }
        Messenger::ReplaceListener(m_eventId, old.m_handler, m_handler);
        old.m_added = false;
        m_added = true;
    }

private:
    std::uint32_t m_eventId;
    Callback<Args...> m_handler;
    bool m_added = false;
};
