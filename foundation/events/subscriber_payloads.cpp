/*
 * Keeps the process-wide lookup from payload type names to the adaptors that subscribe a handler
 * for that type. Add fills two maps, and Find and ReflectedName read them, so a type has to be
 * registered before it is looked up.
 */
#include "foundation/events/subscriber_payloads.h"

#include <unordered_map>

namespace {

struct Tables {
    std::unordered_map<std::string, SubscriberPayloads::Subscribe> adaptors;  // by full or reflection name
    std::unordered_map<std::string, std::string> reflectedNames;              // by full type name
};

// Built on first use, so registration also works during static initialization of another source
// file.
Tables& PayloadTables() {
    static Tables tables;
    return tables;
}

}  // namespace

void SubscriberPayloads::Add(std::string reflectionName, const std::string_view fullTypeName, const Subscribe subscribe) {
    Tables& tables = PayloadTables();
    // Without a full name the type is reachable by its reflection name only.
    if (!fullTypeName.empty()) {
        tables.reflectedNames.emplace(std::string(fullTypeName), reflectionName);
        tables.adaptors.emplace(std::string(fullTypeName), subscribe);
    }
    // The move comes last because the reflection name is still copied above.
    tables.adaptors.emplace(std::move(reflectionName), subscribe);
}

SubscriberPayloads::Subscribe SubscriberPayloads::Find(const std::string_view typeName) {
    const Tables& tables = PayloadTables();
    const auto found = tables.adaptors.find(std::string(typeName));
    return found == tables.adaptors.end() ? nullptr : found->second;
}

std::string SubscriberPayloads::ReflectedName(const std::string& fullTypeName) {
    const Tables& tables = PayloadTables();
    const auto found = tables.reflectedNames.find(fullTypeName);
    return found == tables.reflectedNames.end() ? fullTypeName : found->second;
}

// The empty argument pack makes the handler run with a span of zero arguments.
SubscriberSubscription SubscriberPayloads::SubscribeWithout(const std::uint32_t eventId, engine::Component& target,
                                                            const engine::MethodInfo& method) {
    return SubscribeWith<>(eventId, target, method);
}
