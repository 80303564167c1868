/*
 * Keeps two tables of handlers, for tokens and for messages, and calls them on the thread that
 * delivers. One mutex guards both tables and the id counter they share.
 */
#include "platform/remote_config/cloud_messaging_service.h"

#include <vector>

namespace platform {

CloudMessagingService& CloudMessagingService::Default() {
    static CloudMessagingService service;
    return service;
}

int CloudMessagingService::AddTokenReceived(TokenHandler handler) {
    const std::lock_guard lock(m_mutex);
    m_tokenHandlers.emplace(m_nextId, std::move(handler));
    // The counter serves both tables, so an id is never valid in both; passing it to the wrong
    // Remove erases nothing.
    return m_nextId++;
}

void CloudMessagingService::RemoveTokenReceived(const int id) {
    const std::lock_guard lock(m_mutex);
    m_tokenHandlers.erase(id);
}

int CloudMessagingService::AddMessageReceived(MessageHandler handler) {
    const std::lock_guard lock(m_mutex);
    m_messageHandlers.emplace(m_nextId, std::move(handler));
    return m_nextId++;
}

void CloudMessagingService::RemoveMessageReceived(const int id) {
    const std::lock_guard lock(m_mutex);
    m_messageHandlers.erase(id);
}

// Handlers run in id order, which is the order of subscription. Because copies are called, one
// removed during a delivery can still run in it, and one added after the copying waits for the
// next.
template <class Handler, class... Args>
void CloudMessagingService::Deliver(const std::map<int, Handler>& handlers, const Args&... args) const {
    // Handlers run unlocked, so they may subscribe or unsubscribe.
    std::vector<Handler> copies;
    {
        const std::lock_guard lock(m_mutex);
        for (const auto& [id, handler] : handlers) copies.push_back(handler);
    }
    for (const Handler& handler : copies) handler(*this, args...);
}

void CloudMessagingService::DeliverToken(const std::string& token) const { Deliver(m_tokenHandlers, token); }

void CloudMessagingService::DeliverMessage(const CloudMessage& message) const { Deliver(m_messageHandlers, message); }

}  // namespace platform
