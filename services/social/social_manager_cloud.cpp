// The cloud save and restore of SocialManager.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "engine/io/file_system.h"
#include "engine/io/paths.h"
#include "engine/time/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/serialization/dictionary_binary.h"
#include "platform/games/games_service.h"
#include "platform/native/device_platform.h"
#include "services/social/cloud_restore.h"
#include "services/social/cloud_save_dictionary.h"
#include "services/social/save_date_text.h"
#include "services/social/social_manager.h"

namespace ZK::GPGS {

namespace {

using platform::SavedGameRequestStatus;

// Every way out of a save goes through here once, so listeners waiting on the event get a single
// answer, true or false.
void SaveDone(const bool success) {
    engine::Log::Info(success ? GPGSTexts::kSaveSuccess : GPGSTexts::kSaveError);
    Messenger::Broadcast<bool>(TovoEvent::CloudEvents::SaveOnCloud, success);
}

void LoadDone(const bool success) {
    engine::Log::Info(success ? GPGSTexts::kLoadSuccess : GPGSTexts::kLoadError);
    Messenger::Broadcast<bool>(TovoEvent::CloudEvents::LoadFromCloud, success);
}

// Builds the line stored with the save, for example "Saved game at 07/04/... 09:05:03|" followed
// by the device model, so the player can tell saves from different devices apart.
std::string Description() {
    return std::string(GPGSTexts::kDescriptionPrefix) + SaveDateText::DateTime(engine::Clock::NowTicks()) +
           std::string(GPGSTexts::kDescriptionSeparator) + platform::DevicePlatform::Current().deviceModel();
}

// The inventory saves itself into the store first, so the snapshot and the store agree.
std::optional<std::vector<std::uint8_t>> SaveBytes() {
    // Without an inventory there is nothing to write; the empty optional makes the caller report
    // failure before any commit, leaving the cloud copy as it was.
    Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) {
        engine::Log::Error("SocialManager - no inventory to save");
        return std::nullopt;
    }
    inventory->Save();
    // The selected character and board are passed beside the serialized inventory, as plain ints
    // converted from their own types.
    return DictionaryBinary::Serialize(CloudSaveDictionary::Build(inventory->Serialize(),
                                                                  static_cast<int>(inventory->selectedCharacter()),
                                                                  static_cast<int>(inventory->selectedBoard())));
}

// Nothing local changes unless the whole save reads.
bool Restore(const std::vector<std::uint8_t>& bytes) {
    // A slot that was opened but holds no data reads as empty bytes; that counts as a failed load
    // and leaves local progress alone.
    if (bytes.empty()) return false;
    const std::variant<CloudRestore, std::string> decoded = CloudRestore::Decode(bytes);
    // The variant holds either the decoded save or an error text. Returning here keeps std::get
    // below from being reached with the wrong alternative, which would throw.
    if (const auto* const error = std::get_if<std::string>(&decoded)) {
        engine::Log::Error("SocialManager - cloud save refused: " + *error);
        return false;
    }
    Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) {
        engine::Log::Error("SocialManager - no inventory to restore into");
        return false;
    }
    // The first step that touches local state, reached only once decoding has succeeded and the
    // inventory exists. Any new check belongs above it.
    std::get<CloudRestore>(decoded).Apply(*inventory);
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> SocialManager::CoverImage() const {
    // No image configured means a save without a cover, not a failed save.
    if (savedImage.empty()) return std::nullopt;
    return engine::FileSystem::ReadAllBytes(engine::Paths::DataPath() / savedImage);
}

void SocialManager::SaveOnCloud() {
    // Goes to the service directly because OpenSaveState drops the request when signed out, which
    // would leave listeners without a broadcast. The cover is read now, while this object is
    // certain to exist, and moves along in the capture; the completion does not use `this`.
    platform::GamesService::Current().OpenSavedGame(
        m_saveName, [cover = CoverImage()](const SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
            if (status != SavedGameRequestStatus::Success) return SaveDone(false);
            // Collected only after the open succeeds, so progress made while waiting for the
            // service is included.
            const std::optional<std::vector<std::uint8_t>> bytes = SaveBytes();
            if (!bytes) return SaveDone(false);
            // The played time is handed back unchanged from the opened game; only the description
            // and the cover are new.
            const platform::SavedGameMetadataUpdate update{.totalTimePlayedMilliseconds = game.totalTimePlayedMilliseconds,
                                                           .description = Description(),
                                                           .coverImagePng = cover};
            platform::GamesService::Current().CommitSavedGame(
                game, update, *bytes, [](const SavedGameRequestStatus committed, const platform::SavedGameMetadata&) {
                    // Success is announced from the commit, not from the open, since only then has
                    // the service accepted the data.
                    SaveDone(committed == SavedGameRequestStatus::Success);
                });
        });
}

void SocialManager::LoadFromCloud() {
    platform::GamesService::Current().OpenSavedGame(
        m_saveName, [](const SavedGameRequestStatus status, const platform::SavedGameMetadata& game) {
            if (status != SavedGameRequestStatus::Success) return LoadDone(false);
            platform::GamesService::Current().ReadSavedGame(
                game, [](const SavedGameRequestStatus read, const std::vector<std::uint8_t>& bytes) {
                    // The && keeps Restore from running on the bytes of a failed read, and a
                    // refused restore is announced as a failed load too.
                    LoadDone(read == SavedGameRequestStatus::Success && Restore(bytes));
                });
        });
}

}  // namespace ZK::GPGS
