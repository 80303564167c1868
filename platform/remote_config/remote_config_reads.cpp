#include "platform/remote_config/remote_config_reads.h"

#include "engine/core/log.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/remote_config/remote_config_texts.h"
#include "platform/remote_config/remote_value.h"

namespace platform {

namespace {

void LogRead(std::string_view start, std::string_view key, std::string_view value) {
    std::string line;
    line.reserve(start.size() + key.size() + RemoteConfigTexts::kValueSeparator.size() + value.size());
    line.append(start).append(key).append(RemoteConfigTexts::kValueSeparator).append(value);
    engine::Log::Info(line);
}

}  // namespace

std::string RemoteConfigReads::GetValueString(const std::string_view key) {
    std::string value = RemoteConfigService::Current().GetString(key);
    LogRead(RemoteConfigTexts::kGetStringStart, key, value);
    return value;
}

std::int64_t RemoteConfigReads::GetValueLong(const std::string_view key) {
    const std::int64_t value = RemoteConfigService::Current().GetLong(key);
    LogRead(RemoteConfigTexts::kGetLongStart, key, std::to_string(value));
    return value;
}

double RemoteConfigReads::GetValueDouble(const std::string_view key) {
    return RemoteConfigService::Current().GetDouble(key);
}

bool RemoteConfigReads::GetValueBool(const std::string_view key) {
    const bool value = RemoteConfigService::Current().GetBool(key);
    LogRead(RemoteConfigTexts::kGetBoolStart, key, value ? RemoteConfigTexts::kTrue : RemoteConfigTexts::kFalse);
    return value;
}

std::vector<std::uint8_t> RemoteConfigReads::GetValueBytes(const std::string_view key) {
    std::vector<std::uint8_t> value = RemoteConfigService::Current().GetBytes(key);
    LogRead(RemoteConfigTexts::kGetArrayStart, key, "byte[" + std::to_string(value.size()) + "]");
    return value;
}

int RemoteConfigReads::GetIntProperty(const std::string_view key) {
    return TruncateSaturated<std::int32_t>(GetValueDouble(key));
}

}  // namespace platform
