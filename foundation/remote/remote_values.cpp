/*
 * Keeps one unowned reader pointer and forwards property reads to it; the fallback is used only
 * while that pointer is null, not for an unknown key.
 */
#include "foundation/remote/remote_values.h"

namespace {
IRemoteValues* g_reader = nullptr;
}  // namespace

void RemoteValues::Install(IRemoteValues* reader) { g_reader = reader; }

IRemoteValues* RemoteValues::Current() { return g_reader; }

int RemoteValues::GetIntProperty(std::string_view key, int fallback) {
    return g_reader ? g_reader->GetIntProperty(key) : fallback;
}

std::string RemoteValues::GetStringProperty(std::string_view key, std::string_view fallback) {
    return g_reader ? g_reader->GetStringProperty(key) : std::string(fallback);
}
