/*
 * Passes the message to the log manager at debug level; while no log manager instance exists the
 * message is dropped.
 */
#include "run/achievements/achievement_log.h"

#include "run/achievements/achievement_texts.h"
#include "services/log/log_manager.h"

namespace Tovo::Achievement {

void AchievementLog(const std::string_view message) {
    if (const LogManager* const log = LogManager::Instance()) {
        log->LogMessage(AchievementTexts::kLogClass, message, logType::debug);
    }
}

}  // namespace Tovo::Achievement
