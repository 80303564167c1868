/*
 * Forwards both reads unchanged to static functions of KxRemoteConfig, so no facade instance is
 * needed for the call.
 */
#include "services/remote_config/remote_values_reader.h"

#include "services/remote_config/kx_remote_config.h"

int RemoteValuesReader::GetIntProperty(const std::string_view key) { return KxRemoteConfig::GetIntProperty(key); }

std::string RemoteValuesReader::GetStringProperty(const std::string_view key) {
    return KxRemoteConfig::GetStringProperty(key);
}
