/*
 * Checks the id registries against hand-written tables that give each id's number, dotted name and
 * place in declaration order. ExpectRegistryMatches takes a registry type and its rows and
 * compares all three, so a changed number, a renamed field or a moved entry makes a check fail.
 * The other tests cover what the tables do not: ids from outside a registry, equal member names in
 * two groups, and, through the small Sample registry, which name wins when values repeat.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "foundation/events/id_extensions.h"
#include "foundation/events/multiplayer_events.h"
#include "foundation/events/tovo_event.h"

namespace {

// One expected entry. The field comes from the registry, while the value and the name are written
// out by hand, so the two sides can disagree. In both tables a child's value is its parent's value
// shifted left by 8 bits with the child's index or'ed in: GameStateEvent is 0x0001 and Lose has
// index 7, which gives 0x0107. Race ids go one level deeper, from 0x0A through 0x0A01 to 0x0A0100.
struct RegistryRow {
    // Used twice for each row: its number is compared with value, and its looked-up name with
    // name.
    ID field;
    // In hex each pair of digits is one level: 0x0A0302 is root 0x0A, group 3, entry 2. The values
    // are neither sorted nor without gaps. BoardCollision, 0x0604, stands before JetpackEquipped,
    // 0x0602, and 0x0F01 does not occur. The place of a row therefore follows the declaration and
    // cannot be worked out from its number.
    std::uint32_t value;
    // The full dotted path, beginning with the registry. Members stand under the name of their
    // nested struct, which can be spelled differently from the group field: the field is
    // PowerupEvent, but its members are under PowerUpEvents. The view points at a string literal,
    // so it stays valid for the whole run.
    std::string_view name;
};

// Every id of the game registry in declaration order: the group fields, then each group's members.
const RegistryRow kTovoEvents[] = {
    {TovoEvent::GameStateEvent, 0x0001, "TovoEvent.GameStateEvent"},
    {TovoEvent::GameDataEvent, 0x0002, "TovoEvent.GameDataEvent"},
    {TovoEvent::CharacterEvent, 0x0003, "TovoEvent.CharacterEvent"},
    {TovoEvent::CollisionEvent, 0x0004, "TovoEvent.CollisionEvent"},
    {TovoEvent::CollectableEvent, 0x0005, "TovoEvent.CollectableEvent"},
    {TovoEvent::PowerupEvent, 0x0006, "TovoEvent.PowerupEvent"},
    {TovoEvent::SpawnerEvent, 0x0007, "TovoEvent.SpawnerEvent"},
    {TovoEvent::InventoryEvent, 0x0008, "TovoEvent.InventoryEvent"},
    {TovoEvent::TutorialEvent, 0x0009, "TovoEvent.TutorialEvent"},
    {TovoEvent::MultiplayerEvent, 0x000A, "TovoEvent.MultiplayerEvent"},
    {TovoEvent::PlayerEvent, 0x000C, "TovoEvent.PlayerEvent"},
    {TovoEvent::EndlessGameModeEvent, 0x000D, "TovoEvent.EndlessGameModeEvent"},
    {TovoEvent::InputEvent, 0x000E, "TovoEvent.InputEvent"},
    {TovoEvent::AdsEvent, 0x000F, "TovoEvent.AdsEvent"},
    {TovoEvent::ConfigurationEvent, 0x0010, "TovoEvent.ConfigurationEvent"},
    {TovoEvent::MissionModeEvent, 0x0011, "TovoEvent.MissionModeEvent"},
    {TovoEvent::BalanceSectionEvent, 0x0012, "TovoEvent.BalanceSectionEvent"},
    {TovoEvent::CustomizationEvent, 0x0013, "TovoEvent.CustomizationEvent"},
    {TovoEvent::GUIManagerEvent, 0x0014, "TovoEvent.GUIManagerEvent"},
    {TovoEvent::NotificationEvent, 0x0015, "TovoEvent.NotificationEvent"},
    {TovoEvent::PushEvent, 0x0016, "TovoEvent.PushEvent"},
    {TovoEvent::OfferEvent, 0x0017, "TovoEvent.OfferEvent"},
    {TovoEvent::DailyGift, 0x0018, "TovoEvent.DailyGift"},
    {TovoEvent::CloudEvent, 0x0019, "TovoEvent.CloudEvent"},
    {TovoEvent::FacebookEvent, 0x001A, "TovoEvent.FacebookEvent"},
    {TovoEvent::SocialEvent, 0x001B, "TovoEvent.SocialEvent"},
    {TovoEvent::BonusEvent, 0x001C, "TovoEvent.BonusEvent"},
    {TovoEvent::GameStateEvents::MainInitializing, 0x0100, "TovoEvent.GameStateEvents.MainInitializing"},
    {TovoEvent::GameStateEvents::MainInitialized, 0x0101, "TovoEvent.GameStateEvents.MainInitialized"},
    {TovoEvent::GameStateEvents::CharacterInstanceChanged, 0x0102, "TovoEvent.GameStateEvents.CharacterInstanceChanged"},
    {TovoEvent::GameStateEvents::GameStart, 0x0103, "TovoEvent.GameStateEvents.GameStart"},
    {TovoEvent::GameStateEvents::InGame, 0x0104, "TovoEvent.GameStateEvents.InGame"},
    {TovoEvent::GameStateEvents::GamePaused, 0x0105, "TovoEvent.GameStateEvents.GamePaused"},
    {TovoEvent::GameStateEvents::GameResumed, 0x0106, "TovoEvent.GameStateEvents.GameResumed"},
    {TovoEvent::GameStateEvents::Lose, 0x0107, "TovoEvent.GameStateEvents.Lose"},
    {TovoEvent::GameStateEvents::Revive, 0x0108, "TovoEvent.GameStateEvents.Revive"},
    {TovoEvent::GameStateEvents::GameOver, 0x0109, "TovoEvent.GameStateEvents.GameOver"},
    {TovoEvent::GameStateEvents::Reset, 0x010A, "TovoEvent.GameStateEvents.Reset"},
    {TovoEvent::GameStateEvents::GameAborted, 0x010B, "TovoEvent.GameStateEvents.GameAborted"},
    {TovoEvent::GameDataEvents::CoinValueUpdated, 0x0203, "TovoEvent.GameDataEvents.CoinValueUpdated"},
    {TovoEvent::GameDataEvents::DistanceValueUpdated, 0x0204, "TovoEvent.GameDataEvents.DistanceValueUpdated"},
    {TovoEvent::CharacterEvents::DistanceUpdated, 0x0300, "TovoEvent.CharacterEvents.DistanceUpdated"},
    {TovoEvent::CharacterEvents::SwitchLane, 0x0301, "TovoEvent.CharacterEvents.SwitchLane"},
    {TovoEvent::CharacterEvents::FrontCrash, 0x0302, "TovoEvent.CharacterEvents.FrontCrash"},
    {TovoEvent::CharacterEvents::SideCrash, 0x0304, "TovoEvent.CharacterEvents.SideCrash"},
    {TovoEvent::CharacterEvents::Crouched, 0x0309, "TovoEvent.CharacterEvents.Crouched"},
    {TovoEvent::CharacterEvents::Jumped, 0x030A, "TovoEvent.CharacterEvents.Jumped"},
    {TovoEvent::CharacterEvents::MovedLeft, 0x030B, "TovoEvent.CharacterEvents.MovedLeft"},
    {TovoEvent::CharacterEvents::MovedRight, 0x030C, "TovoEvent.CharacterEvents.MovedRight"},
    {TovoEvent::CharacterEvents::Died, 0x030D, "TovoEvent.CharacterEvents.Died"},
    {TovoEvent::CharacterEvents::Grounded, 0x030E, "TovoEvent.CharacterEvents.Grounded"},
    {TovoEvent::CharacterEvents::JumpOver, 0x030F, "TovoEvent.CharacterEvents.JumpOver"},
    {TovoEvent::CharacterEvents::CrouchedUnder, 0x0310, "TovoEvent.CharacterEvents.CrouchedUnder"},
    {TovoEvent::CharacterEvents::Fall, 0x0311, "TovoEvent.CharacterEvents.Fall"},
    {TovoEvent::CharacterEvents::ChangedPlatform, 0x0312, "TovoEvent.CharacterEvents.ChangedPlatform"},
    {TovoEvent::CharacterEvents::AttemptToJump, 0x0313, "TovoEvent.CharacterEvents.AttemptToJump"},
    {TovoEvent::CollisionEvents::Front, 0x0400, "TovoEvent.CollisionEvents.Front"},
    {TovoEvent::CollisionEvents::Side, 0x0401, "TovoEvent.CollisionEvents.Side"},
    {TovoEvent::CollectableEvents::Coin, 0x0500, "TovoEvent.CollectableEvents.Coin"},
    {TovoEvent::CollectableEvents::Board, 0x0501, "TovoEvent.CollectableEvents.Board"},
    {TovoEvent::CollectableEvents::Magnet, 0x0502, "TovoEvent.CollectableEvents.Magnet"},
    {TovoEvent::CollectableEvents::Boots, 0x0503, "TovoEvent.CollectableEvents.Boots"},
    {TovoEvent::CollectableEvents::Jetpack, 0x0504, "TovoEvent.CollectableEvents.Jetpack"},
    {TovoEvent::CollectableEvents::Spring, 0x0505, "TovoEvent.CollectableEvents.Spring"},
    {TovoEvent::CollectableEvents::CoinMultiplier, 0x0506, "TovoEvent.CollectableEvents.CoinMultiplier"},
    {TovoEvent::CollectableEvents::DistanceMultiplier, 0x0507, "TovoEvent.CollectableEvents.DistanceMultiplier"},
    {TovoEvent::CollectableEvents::CollectableTimerSet, 0x0508, "TovoEvent.CollectableEvents.CollectableTimerSet"},
    {TovoEvent::CollectableEvents::Ticket, 0x0509, "TovoEvent.CollectableEvents.Ticket"},
    {TovoEvent::CollectableEvents::SuperBoard, 0x050A, "TovoEvent.CollectableEvents.SuperBoard"},
    {TovoEvent::CollectableEvents::PowerPunch, 0x050B, "TovoEvent.CollectableEvents.PowerPunch"},
    {TovoEvent::PowerUpEvents::BoardEquipped, 0x0600, "TovoEvent.PowerUpEvents.BoardEquipped"},
    {TovoEvent::PowerUpEvents::BoardOver, 0x0601, "TovoEvent.PowerUpEvents.BoardOver"},
    {TovoEvent::PowerUpEvents::BoardCollision, 0x0604, "TovoEvent.PowerUpEvents.BoardCollision"},
    {TovoEvent::PowerUpEvents::JetpackEquipped, 0x0602, "TovoEvent.PowerUpEvents.JetpackEquipped"},
    {TovoEvent::PowerUpEvents::JetpackOver, 0x0603, "TovoEvent.PowerUpEvents.JetpackOver"},
    {TovoEvent::PowerUpEvents::MagnetEquipped, 0x0605, "TovoEvent.PowerUpEvents.MagnetEquipped"},
    {TovoEvent::PowerUpEvents::MagnetOver, 0x0606, "TovoEvent.PowerUpEvents.MagnetOver"},
    {TovoEvent::PowerUpEvents::BootsEquipped, 0x0607, "TovoEvent.PowerUpEvents.BootsEquipped"},
    {TovoEvent::PowerUpEvents::BootsOver, 0x0608, "TovoEvent.PowerUpEvents.BootsOver"},
    {TovoEvent::PowerUpEvents::SuperBoardEquipped, 0x0609, "TovoEvent.PowerUpEvents.SuperBoardEquipped"},
    {TovoEvent::SpawnerEvents::SetRandomSpawner, 0x0700, "TovoEvent.SpawnerEvents.SetRandomSpawner"},
    {TovoEvent::SpawnerEvents::SetSpawner, 0x0701, "TovoEvent.SpawnerEvents.SetSpawner"},
    {TovoEvent::SpawnerEvents::RestorePreviousSpawner, 0x0702, "TovoEvent.SpawnerEvents.RestorePreviousSpawner"},
    {TovoEvent::SpawnerEvents::ObstacleSpawned, 0x0703, "TovoEvent.SpawnerEvents.ObstacleSpawned"},
    {TovoEvent::SpawnerEvents::StreetSpawned, 0x0704, "TovoEvent.SpawnerEvents.StreetSpawned"},
    {TovoEvent::InventoryEvents::SelectedCharacterChanged, 0x0800, "TovoEvent.InventoryEvents.SelectedCharacterChanged"},
    {TovoEvent::InventoryEvents::SelectedBoardChanged, 0x0801, "TovoEvent.InventoryEvents.SelectedBoardChanged"},
    {TovoEvent::InventoryEvents::CurrencyStockChanged, 0x0802, "TovoEvent.InventoryEvents.CurrencyStockChanged"},
    {TovoEvent::InventoryEvents::ConsumableUsed, 0x0803, "TovoEvent.InventoryEvents.ConsumableUsed"},
    {TovoEvent::InventoryEvents::MultiplayerConsumableUsed, 0x0804, "TovoEvent.InventoryEvents.MultiplayerConsumableUsed"},
    {TovoEvent::InventoryEvents::ProductStockChanged, 0x0805, "TovoEvent.InventoryEvents.ProductStockChanged"},
    {TovoEvent::InventoryEvents::ProductPurchased, 0x0806, "TovoEvent.InventoryEvents.ProductPurchased"},
    {TovoEvent::InventoryEvents::IapPriceProductUpdated, 0x0807, "TovoEvent.InventoryEvents.IapPriceProductUpdated"},
    {TovoEvent::InventoryEvents::ProductGifted, 0x0808, "TovoEvent.InventoryEvents.ProductGifted"},
    {TovoEvent::InventoryEvents::IapTryBuyProduct, 0x0809, "TovoEvent.InventoryEvents.IapTryBuyProduct"},
    {TovoEvent::InventoryEvents::CurrencyGifted, 0x080A, "TovoEvent.InventoryEvents.CurrencyGifted"},
    {TovoEvent::InventoryEvents::ProductRestored, 0x080B, "TovoEvent.InventoryEvents.ProductRestored"},
    {TovoEvent::TutorialEvents::BasicPhaseStarted, 0x0900, "TovoEvent.TutorialEvents.BasicPhaseStarted"},
    {TovoEvent::TutorialEvents::BasicPhaseCompleted, 0x0901, "TovoEvent.TutorialEvents.BasicPhaseCompleted"},
    {TovoEvent::TutorialEvents::SkateParkPhaseStarted, 0x0902, "TovoEvent.TutorialEvents.SkateParkPhaseStarted"},
    {TovoEvent::TutorialEvents::SkateParkPhaseCompleted, 0x0903, "TovoEvent.TutorialEvents.SkateParkPhaseCompleted"},
    {TovoEvent::EndlessGameModeEvents::HighScoreUpdated, 0x0D00, "TovoEvent.EndlessGameModeEvents.HighScoreUpdated"},
    {TovoEvent::EndlessGameModeEvents::RestartEndless, 0x0D01, "TovoEvent.EndlessGameModeEvents.RestartEndless"},
    {TovoEvent::InputEvents::UseBoard, 0x0E00, "TovoEvent.InputEvents.UseBoard"},
    {TovoEvent::InputEvents::MoveLeft, 0x0E01, "TovoEvent.InputEvents.MoveLeft"},
    {TovoEvent::InputEvents::MoveRight, 0x0E02, "TovoEvent.InputEvents.MoveRight"},
    {TovoEvent::InputEvents::Jump, 0x0E03, "TovoEvent.InputEvents.Jump"},
    {TovoEvent::InputEvents::Crouch, 0x0E04, "TovoEvent.InputEvents.Crouch"},
    {TovoEvent::AdsEvents::AdStateChanged, 0x0F00, "TovoEvent.AdsEvents.AdStateChanged"},
    {TovoEvent::AdsEvents::BannerStateChanged, 0x0F02, "TovoEvent.AdsEvents.BannerStateChanged"},
    {TovoEvent::AdsEvents::RewardedAd, 0x0F03, "TovoEvent.AdsEvents.RewardedAd"},
    {TovoEvent::ConfigurationEvents::GameModeChanged, 0x1000, "TovoEvent.ConfigurationEvents.GameModeChanged"},
    {TovoEvent::ConfigurationEvents::CurrentMissionUpdated, 0x1001, "TovoEvent.ConfigurationEvents.CurrentMissionUpdated"},
    {TovoEvent::ConfigurationEvents::PlayCountUpdated, 0x1002, "TovoEvent.ConfigurationEvents.PlayCountUpdated"},
    {TovoEvent::MissionModeEvents::MissionProgressUpdated, 0x1100, "TovoEvent.MissionModeEvents.MissionProgressUpdated"},
    {TovoEvent::MissionModeEvents::MissionCompleted, 0x1101, "TovoEvent.MissionModeEvents.MissionCompleted"},
    {TovoEvent::MissionModeEvents::MissionStarsUpdated, 0x1102, "TovoEvent.MissionModeEvents.MissionStarsUpdated"},
    {TovoEvent::MissionModeEvents::MissionUnlocked, 0x1103, "TovoEvent.MissionModeEvents.MissionUnlocked"},
    {TovoEvent::BalanceSectionEvents::BalanceStart, 0x1200, "TovoEvent.BalanceSectionEvents.BalanceStart"},
    {TovoEvent::BalanceSectionEvents::BalanceEnd, 0x1201, "TovoEvent.BalanceSectionEvents.BalanceEnd"},
    {TovoEvent::CustomizationEvents::SavedCustomizationChanged, 0x1300, "TovoEvent.CustomizationEvents.SavedCustomizationChanged"},
    {TovoEvent::CustomizationEvents::ChangePart, 0x1301, "TovoEvent.CustomizationEvents.ChangePart"},
    {TovoEvent::CustomizationEvents::ChangeEquippedSet, 0x1302, "TovoEvent.CustomizationEvents.ChangeEquippedSet"},
    {TovoEvent::CustomizationEvents::RemoveEquippedSet, 0x1303, "TovoEvent.CustomizationEvents.RemoveEquippedSet"},
    {TovoEvent::GUIManagerEvents::ReplaceUI, 0x1400, "TovoEvent.GUIManagerEvents.ReplaceUI"},
    {TovoEvent::GUIManagerEvents::PopUI, 0x1401, "TovoEvent.GUIManagerEvents.PopUI"},
    {TovoEvent::GUIManagerEvents::PushUI, 0x1402, "TovoEvent.GUIManagerEvents.PushUI"},
    {TovoEvent::GUIManagerEvents::InsertUI, 0x1403, "TovoEvent.GUIManagerEvents.InsertUI"},
    {TovoEvent::GUIManagerEvents::BackUI, 0x1404, "TovoEvent.GUIManagerEvents.BackUI"},
    {TovoEvent::GUIManagerEvents::FocusUI, 0x1405, "TovoEvent.GUIManagerEvents.FocusUI"},
    {TovoEvent::NotificationEvents::StarterPack, 0x1500, "TovoEvent.NotificationEvents.StarterPack"},
    {TovoEvent::NotificationEvents::DailyGift, 0x1501, "TovoEvent.NotificationEvents.DailyGift"},
    {TovoEvent::NotificationEvents::AccessByNotification, 0x1502, "TovoEvent.NotificationEvents.AccessByNotification"},
    {TovoEvent::PushEvents::StarterPack, 0x1600, "TovoEvent.PushEvents.StarterPack"},
    {TovoEvent::PushEvents::IAPOffer, 0x1601, "TovoEvent.PushEvents.IAPOffer"},
    {TovoEvent::PushEvents::Rate, 0x1602, "TovoEvent.PushEvents.Rate"},
    {TovoEvent::OfferEvents::OfferStarts, 0x1700, "TovoEvent.OfferEvents.OfferStarts"},
    {TovoEvent::OfferEvents::OfferEnds, 0x1701, "TovoEvent.OfferEvents.OfferEnds"},
    {TovoEvent::DailyGifts::DailyGiftClaimed, 0x1800, "TovoEvent.DailyGifts.DailyGiftClaimed"},
    {TovoEvent::CloudEvents::SaveOnCloud, 0x1900, "TovoEvent.CloudEvents.SaveOnCloud"},
    {TovoEvent::CloudEvents::LoadFromCloud, 0x1901, "TovoEvent.CloudEvents.LoadFromCloud"},
    {TovoEvent::CloudEvents::DeleteSavedCloud, 0x1902, "TovoEvent.CloudEvents.DeleteSavedCloud"},
    {TovoEvent::FacebookEvents::Share, 0x1A00, "TovoEvent.FacebookEvents.Share"},
    {TovoEvent::SocialEvents::logged, 0x1B00, "TovoEvent.SocialEvents.logged"},
    {TovoEvent::SocialEvents::initialize, 0x1B01, "TovoEvent.SocialEvents.initialize"},
    {TovoEvent::SocialEvents::signout, 0x1B02, "TovoEvent.SocialEvents.signout"},
    {TovoEvent::SocialEvents::achievementUnlock, 0x1B03, "TovoEvent.SocialEvents.achievementUnlock"},
    {TovoEvent::BonusEvents::EnterBonus, 0x1C00, "TovoEvent.BonusEvents.EnterBonus"},
    {TovoEvent::BonusEvents::ExitBonus, 0x1C01, "TovoEvent.BonusEvents.ExitBonus"},
    {TovoEvent::BonusEvents::BonusChest, 0x1C02, "TovoEvent.BonusEvents.BonusChest"},
    {TovoEvent::BonusEvents::PrepareEnter, 0x1C03, "TovoEvent.BonusEvents.PrepareEnter"},
    {TovoEvent::BonusEvents::PrepareExit, 0x1C04, "TovoEvent.BonusEvents.PrepareExit"},
};

// Every race id in declaration order.
const RegistryRow kMultiplayerEvents[] = {
    {MultiplayerEvents::Root, 0x000A, "MultiplayerEvents.Root"},
    {MultiplayerEvents::NetworkEvent, 0x0A00, "MultiplayerEvents.NetworkEvent"},
    {MultiplayerEvents::GameRules, 0x0A01, "MultiplayerEvents.GameRules"},
    {MultiplayerEvents::CharacterEvent, 0x0A02, "MultiplayerEvents.CharacterEvent"},
    {MultiplayerEvents::PickupEvent, 0x0A03, "MultiplayerEvents.PickupEvent"},
    {MultiplayerEvents::InputEvent, 0x0A04, "MultiplayerEvents.InputEvent"},
    {MultiplayerEvents::GUIEvent, 0x0A05, "MultiplayerEvents.GUIEvent"},
    {MultiplayerEvents::GameRulesEvents::RemoteCharacterSpawned, 0x0A0100, "MultiplayerEvents.GameRulesEvents.RemoteCharacterSpawned"},
    {MultiplayerEvents::GameRulesEvents::CharacterReachedFinishLine, 0x0A0101, "MultiplayerEvents.GameRulesEvents.CharacterReachedFinishLine"},
    {MultiplayerEvents::GameRulesEvents::GameStart, 0x0A0102, "MultiplayerEvents.GameRulesEvents.GameStart"},
    {MultiplayerEvents::GameRulesEvents::PlayerDisconnected, 0x0A0103, "MultiplayerEvents.GameRulesEvents.PlayerDisconnected"},
    {MultiplayerEvents::CharacterEvents::Stunned, 0x0A0200, "MultiplayerEvents.CharacterEvents.Stunned"},
    {MultiplayerEvents::CharacterEvents::SpeedChange, 0x0A0201, "MultiplayerEvents.CharacterEvents.SpeedChange"},
    {MultiplayerEvents::CharacterEvents::SpeedBoostStart, 0x0A0202, "MultiplayerEvents.CharacterEvents.SpeedBoostStart"},
    {MultiplayerEvents::CharacterEvents::SpeedBoostEnd, 0x0A0203, "MultiplayerEvents.CharacterEvents.SpeedBoostEnd"},
    {MultiplayerEvents::PickupEvents::PickupGrabbed, 0x0A0300, "MultiplayerEvents.PickupEvents.PickupGrabbed"},
    {MultiplayerEvents::PickupEvents::PickupUsed, 0x0A0301, "MultiplayerEvents.PickupEvents.PickupUsed"},
    {MultiplayerEvents::PickupEvents::PickupTimerStarted, 0x0A0302, "MultiplayerEvents.PickupEvents.PickupTimerStarted"},
    {MultiplayerEvents::PickupEvents::PickupEquipped, 0x0A0303, "MultiplayerEvents.PickupEvents.PickupEquipped"},
    {MultiplayerEvents::InputEvents::MovedRight, 0x0A0400, "MultiplayerEvents.InputEvents.MovedRight"},
    {MultiplayerEvents::InputEvents::MovedLeft, 0x0A0401, "MultiplayerEvents.InputEvents.MovedLeft"},
    {MultiplayerEvents::InputEvents::Jumped, 0x0A0402, "MultiplayerEvents.InputEvents.Jumped"},
    {MultiplayerEvents::InputEvents::Crouched, 0x0A0403, "MultiplayerEvents.InputEvents.Crouched"},
    {MultiplayerEvents::GUIEvents::ShowWarningIndicator, 0x0A0500, "MultiplayerEvents.GUIEvents.ShowWarningIndicator"},
    {MultiplayerEvents::GUIEvents::ShowTargetIndicator, 0x0A0501, "MultiplayerEvents.GUIEvents.ShowTargetIndicator"},
};

// Registry appears in no parameter, so the caller has to name it, and nothing in the types ties it
// to the rows: passing the wrong table compiles and then fails. The span lets tables of different
// lengths use the same code. All checks are EXPECT checks, which do not stop the test, so one run
// reports every row that differs.
template <IDRegistry Registry>
void ExpectRegistryMatches(std::span<const RegistryRow> rows) {
    // Filled from the literal values and not from the fields. The order check below then rests on
    // the table alone, and a field with a wrong number shows up there as well as in its own row.
    std::vector<ID> expectedOrder;
    for (const RegistryRow& row : rows) {
        // The message adds the row's name, because two bare numbers would not tell which of the
        // many rows failed.
        EXPECT_EQ(row.field.mID(), row.value) << row.name;
        // ToString gives an optional, and an empty one never equals a name, so an id that the
        // registry does not know fails here without being dereferenced. This check also rules out
        // two rows with the same value. Both would be given the same name, and since the names in
        // the tables differ, one of the rows would fail.
        EXPECT_EQ(IDExtensions::ToString<Registry>(row.field), row.name);
        // Done for each row, whether or not the checks above passed, so one bad row does not shift
        // the later ones in the order check.
        expectedOrder.push_back(ID(row.value));
    }
    // The loop only visits rows, so an id that is in the registry but has no row is noticed only
    // here, as a difference in length. The same goes for two rows that are swapped: each still has
    // the right number and name, but the sequences differ. Adding an event therefore means adding
    // a row at the matching position, not just at the end of the table.
    EXPECT_EQ(IDExtensions::GetAllIDs<Registry>(), expectedOrder);
}

// The rows begin with the group fields and go on with the members of one group after another. A
// new group needs its own row among the group fields, and its members need theirs at the place
// where the nested struct comes in the registry. Not each group field has members here:
// PlayerEvent, 0x000C, stands alone, and so does MultiplayerEvent, 0x000A.
TEST(EventRegistry, GameEventsHaveTheirIdsNamesAndDeclarationOrder) {
    ExpectRegistryMatches<TovoEvent>(kTovoEvents);
}

// The race ids are a registry of their own that starts at 0x000A, the number that the game
// registry calls TovoEvent.MultiplayerEvent. The same id thus has two names, and the type given to
// ToString decides which one comes back: here it is MultiplayerEvents.Root.
TEST(EventRegistry, RaceEventsHaveTheirIdsNamesAndDeclarationOrder) {
    ExpectRegistryMatches<MultiplayerEvents>(kMultiplayerEvents);
}

// A lookup matches the whole number within one registry. It does not fall back to the name of a
// parent id, and it does not search the other registry, so a caller must be ready for an empty
// result.
TEST(EventRegistry, IdsOutsideTheRegistryHaveNoName) {
    // This id is 0x0A0100. Its topmost ancestor 0x0A is in the game registry, but that does not
    // give the id a name there.
    EXPECT_EQ(IDExtensions::ToString<TovoEvent>(MultiplayerEvents::GameRulesEvents::RemoteCharacterSpawned),
              std::nullopt);
    EXPECT_EQ(IDExtensions::ToString<TovoEvent>(ID(11U)), std::nullopt);  // there is no group 11
    // The same one level up: 0x0A00 is the first child of 0x0A and has a name in the race registry
    // only.
    EXPECT_EQ(IDExtensions::ToString<TovoEvent>(ID(0x0A00U)), std::nullopt);
    // The opposite direction: Lose, 0x0107, is a game event, and the race registry has no entry
    // for it.
    EXPECT_EQ(IDExtensions::ToString<MultiplayerEvents>(TovoEvent::GameStateEvents::Lose), std::nullopt);
}

// Events are told apart by number, and the number contains the group. StarterPack has index 0 in
// both groups, so the ids differ only in the upper byte, 0x15 against 0x16. Code that keeps just
// the last part of a name would confuse the two events.
TEST(EventRegistry, SameMemberNameInTwoGroupsIsTwoEvents) {
    EXPECT_NE(TovoEvent::NotificationEvents::StarterPack, TovoEvent::PushEvents::StarterPack);
    // The ids are built from plain numbers here, which shows that a lookup needs only the value
    // and not the field it was declared as.
    EXPECT_EQ(IDExtensions::ToString<TovoEvent>(ID(0x1500U)), "TovoEvent.NotificationEvents.StarterPack");
    EXPECT_EQ(IDExtensions::ToString<TovoEvent>(ID(0x1600U)), "TovoEvent.PushEvents.StarterPack");
}

// A registry whose values repeat, to show which field names a shared value.
struct Sample {
    // Has the same value as First::Alias below. It comes first in the table of Sample, so its name
    // is the one found for 1.
    static constexpr ID Group{1U};
    struct First {
        // Repeats the value of Group on purpose. Its name is hidden in a lookup by value, yet the
        // entry still appears in the list of all ids.
        static constexpr ID Alias{1U};
        // Second declares the same name with the same value, so only the order of the groups
        // decides which of the two is found.
        static constexpr ID Shared{0x0100U};
        // A second level of nesting. It has to be declared before the kIDs of First, because the
        // initializer of a static constexpr member is evaluated where it stands and can use only
        // what is already complete.
        struct Inner {
            static constexpr ID Deep{0x0101U};
            // The prefix is typed by hand and must repeat the nesting of the structs, since
            // nothing derives it from them. Joined to the field name with a dot it gives
            // Sample.First.Inner.Deep.
            static constexpr auto kIDs = IDTable("Sample.First.Inner", {{"Deep", Deep}});
        };
        // The order of the arguments sets the order of the entries, not the order of the
        // declarations: the own fields go first although Inner is declared between them and this
        // table. Swapping the arguments would put Deep, 0x0101, ahead of Alias and Shared and
        // change the list that GetAllIDs returns.
        static constexpr auto kIDs =
            ConcatIDTables(IDTable("Sample.First", {{"Alias", Alias}, {"Shared", Shared}}), Inner::kIDs);
    };
    // Both of its values already occur under First, so within Sample neither of its names is found
    // by value.
    struct Second {
        static constexpr ID Shared{0x0100U};
        static constexpr ID Deep{0x0101U};
        // Kept as a table of its own, which allows Second to be used as a registry by itself as
        // well as being part of Sample.
        static constexpr auto kIDs = IDTable("Sample.Second", {{"Shared", Shared}, {"Deep", Deep}});
    };
    // First has already merged in the entries of Inner, so naming the direct children is enough
    // here. A nested struct that is left out of such a list would be missing from both lookup and
    // listing, with no error from the compiler.
    static constexpr auto kIDs =
        ConcatIDTables(IDTable("Sample", {{"Group", Group}}), First::kIDs, Second::kIDs);
};

// The joined table of Sample holds Group 1, Alias 1, Shared 0x0100, Deep 0x0101 and then, from
// Second, Shared 0x0100 and Deep 0x0101. ToString returns the first entry with the wanted value,
// and GetAllIDs returns the values as they stand, so both results follow from this one sequence.
TEST(IDExtensions, OwnFieldsComeFirstThenNestedClassesDepthFirst) {
    EXPECT_EQ(IDExtensions::ToString<Sample>(ID(1U)), "Sample.Group");
    EXPECT_EQ(IDExtensions::ToString<Sample>(ID(0x0100U)), "Sample.First.Shared");
    // Second also has a field for 0x0101, and it is nested less deeply. Depth does not count,
    // though: all of First, including Inner, comes before Second.
    EXPECT_EQ(IDExtensions::ToString<Sample>(ID(0x0101U)), "Sample.First.Inner.Deep");
    // Asked through Second alone, the same number gets the other name, because the entries of
    // First are not part of that table.
    EXPECT_EQ(IDExtensions::ToString<Sample::Second>(ID(0x0101U)), "Sample.Second.Deep");
    // Repeated values are kept: six entries for three different ids. A caller that needs each id
    // once has to remove the duplicates itself.
    const std::vector<ID> walk{ID(1U), ID(1U), ID(0x0100U), ID(0x0101U), ID(0x0100U), ID(0x0101U)};
    EXPECT_EQ(IDExtensions::GetAllIDs<Sample>(), walk);
}

}  // namespace
