/*
 * Keeps a five-day prize cycle in the preference store and pays out the current day. Awake settles
 * the day, then fills the template's prize sets from the stored text, or from remote configuration
 * when nothing is stored; it stores remote values at once so the cycle keeps its numbers.
 * Serialize and Deserialize must agree on the field order. For an active board prize Init has to
 * run before Give, which pays according to the board id that Init left.
 */
#include "screens/daily_gift/daily_gift_prize.h"

#include <optional>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/entry_text.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/util/string_extensions.h"
#include "screens/daily_gift/daily_gift_texts.h"
#include "services/remote_config/kx_remote_config.h"

namespace ZK::UI {

namespace T = DailyGiftTexts;
using KxLib::Store::EntryText::FormatFloat;

namespace {

// Must equal the number of fields Serialize writes, or stored texts would be rejected on reading.
constexpr std::size_t kFieldCount = 6;

// Sets `quantity` from a non-empty field; a field that is not a number is logged and kept.
void ReadQuantity(const std::string& field, float& quantity) {
    if (field.empty()) return;
    if (const std::optional<float> value = KxLib::Store::EntryText::ParseFloat(field)) {
        quantity = *value;
        return;
    }
    engine::Log::Warning(engine::FormatText(T::kUnreadableField, {field, FormatFloat(quantity)}));
}

// Reads 0 past the end, so a template with one product still serializes to six fields.
float QuantityAt(const auto& prizes, const std::size_t index) {
    return index < prizes.size() ? prizes[index].quantity : 0.0f;
}

}  // namespace

void DailyGiftPrize::Describe(engine::TypeBuilder<DailyGiftPrize>& type) { type.Field("m_prize", &DailyGiftPrize::m_prize); }

std::string DailyGiftPrize::Prize::Serialize() const {
    const std::string separator(T::kFieldSeparator);
    return FormatFloat(QuantityAt(currencyPrize, 0)) + separator + FormatFloat(QuantityAt(products, 0)) + separator +
           FormatFloat(QuantityAt(products, 1)) + separator + FormatFloat(QuantityAt(products, 2)) + separator +
           std::string(boardRandom.active ? T::kBoardActive : T::kBoardInactive) + separator +
           FormatFloat(boardRandom.prizeAlternative.quantity);
}

void DailyGiftPrize::Prize::Deserialize(const std::string_view data) {
    const std::vector<std::string> fields = StringExtensions::Split(data, T::kFieldSeparator);
    if (fields.size() != kFieldCount) return;
    // Reading "100;1;0;2;1;50" sets the first currency to 100 and the products to 1, 0 and 2,
    // turns the board prize on and sets its alternative to 50. Fields for entries the template
    // lacks are ignored.
    if (!currencyPrize.empty()) ReadQuantity(fields[0], currencyPrize[0].quantity);
    for (std::size_t i = 0; i < 3 && i < products.size(); ++i) ReadQuantity(fields[1 + i], products[i].quantity);
    if (fields[4].empty()) return;
    const std::optional<std::int64_t> flag = KxLib::Store::EntryText::ParseInt64(fields[4]);
    if (!flag) {
        engine::Log::Warning(engine::FormatText(T::kUnreadableField, {fields[4], boardRandom.active ? "1" : "0"}));
        return;
    }
    // A number other than 1 turns the board prize off. The alternative then keeps its quantity,
    // which Give reads only for an active board prize.
    boardRandom.active = *flag == 1;
    if (boardRandom.active) ReadQuantity(fields[5], boardRandom.prizeAlternative.quantity);
}

void DailyGiftPrize::Prize::Init(engine::RandomGenerator& random) {
    if (!boardRandom.active) return;
    // A remembered board wins over a new draw, so opening the gift again before claiming it shows
    // the same board.
    const std::string remembered = FilePlayerPrefs::GetString(T::kBoardIdKey, "");
    if (!remembered.empty()) {
        boardRandom.boardId = remembered;
        return;
    }
    std::vector<std::string> unowned;
    if (const Store::TovoInventory* const inventory = Store::TovoInventory::Instance()) {
        for (const Store::TovoBoardProduct* const board : inventory->GetBoards()) {
            if (board->stock() == 0.0f) unowned.push_back(board->id());
        }
    }
    // The list is also empty without an inventory. The cleared id is what makes Give pay the
    // alternative.
    if (unowned.empty()) {
        boardRandom.boardId.clear();
        return;
    }
    // With three unowned boards the call is Range(0, 3), whose upper bound has to be excluded for
    // the index to stay within 0 to 2.
    boardRandom.boardId = unowned[static_cast<std::size_t>(random.Range(0, static_cast<int>(unowned.size())))];
    FilePlayerPrefs::SetString(T::kBoardIdKey, boardRandom.boardId);
}

bool DailyGiftPrize::Prize::IsBoardAvailable() {
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) return false;
    for (const Store::TovoBoardProduct* const board : inventory->GetBoards()) {
        if (board->stock() == 0.0f) return true;
    }
    return false;
}

void DailyGiftPrize::Prize::Claimed() {
    if (FilePlayerPrefs::HasKey(T::kBoardIdKey)) FilePlayerPrefs::DeleteKey(T::kBoardIdKey);
}

void DailyGiftPrize::Awake() {
    // Every day has a prize set, also with a short template.
    if (m_prize.size() < kDays) m_prize.resize(kDays);
    const int stored = FilePlayerPrefs::GetInt(T::kCurrentDayId, 0);
    // A stored 5 or -1 becomes 0, so the unchecked index in GetPrize() stays inside the list
    // resized above.
    m_currentDay = stored >= 0 && stored < kDays ? stored : 0;
    if (IsPrizesSaving()) {
        LoadDayPrizeInDisk();
        return;
    }
    LoadFromCloud();
    SaveDayPrizeInDisk();
}

DailyGiftPrize::Prize* DailyGiftPrize::GetPrize(const int day) {
    if (day < 0 || static_cast<std::size_t>(day) >= m_prize.size()) return nullptr;
    return &m_prize[static_cast<std::size_t>(day)];
}

bool DailyGiftPrize::IsPrizesSaving() { return FilePlayerPrefs::HasKey(T::kPrizesDaysSaving); }

void DailyGiftPrize::LoadDayPrizeInDisk() {
    ApplyDayTexts(StringExtensions::Split(FilePlayerPrefs::GetString(T::kPrizesDaysSaving, ""), T::kDaySeparator));
}

void DailyGiftPrize::LoadFromCloud() {
    std::vector<std::string> texts;
    for (const std::string_view key : T::kRemoteDayKeys) texts.push_back(KxRemoteConfig::GetStringProperty(key));
    ApplyDayTexts(texts);
}

void DailyGiftPrize::ApplyDayTexts(const std::vector<std::string>& texts) {
    // Stops at the shorter list, so surplus texts are ignored.
    for (std::size_t day = 0; day < texts.size() && day < m_prize.size(); ++day) m_prize[day].Deserialize(texts[day]);
}

void DailyGiftPrize::SaveDayPrizeInDisk() const {
    std::string joined;
    // Indexes m_prize unchecked and relies on Awake having resized it to at least kDays. Entries
    // past the fifth are not stored.
    for (std::size_t day = 0; day < kDays; ++day) {
        if (day > 0) joined += T::kDaySeparator;
        joined += m_prize[day].Serialize();
    }
    FilePlayerPrefs::SetString(T::kPrizesDaysSaving, joined);
    FilePlayerPrefs::Save();
}

void DailyGiftPrize::SetNextDay() const {
    int next = m_currentDay + 1;
    // From index 3 the stored day becomes 4. From index 4 the stored prize sets are dropped too,
    // which makes the next Awake load a new cycle from remote configuration.
    if (m_currentDay >= kDays - 1) {
        FilePlayerPrefs::DeleteKey(T::kPrizesDaysSaving);
        engine::Log::Info(T::kResetPrizes);
        next = 0;
    }
    FilePlayerPrefs::SetInt(T::kCurrentDayId, next);
    FilePlayerPrefs::Save();
}

void DailyGiftPrize::Claimed() {
    // The next day is saved before anything is given, so an interruption in between cannot pay the
    // same day twice. SetNextDay leaves m_currentDay alone, so Give still pays the claimed day.
    SetNextDay();
    Give();
    GetPrize().Claimed();
}

void DailyGiftPrize::Give() {
    Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    if (!inventory) return;
    const Prize& prize = GetPrize();
    for (const CurrencyPrize& currency : prize.currencyPrize) inventory->AddCurrencyStock(currency.currency, currency.quantity);
    for (const ProductPrize& product : prize.products) {
        KxLib::Store::Product* const found = inventory->FindProduct(product.productId);
        if (found) found->Give(product.quantity);
        else engine::Log::Warning(engine::FormatText(T::kNoProduct, {product.productId}));
    }
    if (prize.boardRandom.active) {
        const BoardRandomPrize& board = prize.boardRandom;
        // An empty id skips the lookup and leads to the alternative; a board that is found is
        // given as one unit.
        KxLib::Store::Product* const found = board.boardId.empty() ? nullptr : inventory->FindProduct(board.boardId);
        if (board.boardId.empty()) inventory->AddCurrencyStock(board.prizeAlternative.currency, board.prizeAlternative.quantity);
        else if (found) found->Give(1.0f);
        else engine::Log::Warning(engine::FormatText(T::kNoProduct, {board.boardId}));
    }
    // Saved at once: the day index is already saved, so a kill before the next save point would
    // lose the gift.
    inventory->Save();
}

}  // namespace ZK::UI
