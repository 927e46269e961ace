/*
 * Builds sprite and text keys by joining a fixed prefix or suffix to an item, currency or station
 * id, and reads amounts out of transactions and their results. Most functions first find the
 * runtime class of the model with a cast that lets null through, then fall to an empty answer when
 * no class fits. EventThatReplaces decides whether a currency takes the running event's key, and
 * KeyForCurrency applies that choice; the functions that bypass both keep the ordinary key during
 * an event. Sprite and item lookups go through the SDK's singletons, while missing results are
 * reported in GrantedAmount.
 */
#include "game/factory/extensions/model_extensions.h"

#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/live/events/limited_time_events_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/sprites/sprite_manager.h"

namespace {
/// How much of a station's id its name depends on.
constexpr std::size_t StationNameLength = 11;

/// The running event's name with `suffix`, if `currency` stands for that event's own; else `ordinaryKey`.
std::string KeyForCurrency(const std::string& currency, std::string_view suffix, std::string ordinaryKey) {
    // With an event named "beach", "upgrade" and the suffix "_event_reward" give
    // "beach_event_reward". Any other currency, or no event, gives back the ordinary key, which
    // the caller has already built.
    const auto event = Currencies::EventThatReplaces(currency);
    return event ? *event + std::string(suffix) : std::move(ordinaryKey);
}

const ItemTransaction* AsItem(const ITransaction* transaction) {
    return dynamic_cast<const ItemTransaction*>(transaction);
}

const CurrencyTransaction* AsCurrency(const ITransaction* transaction) {
    return dynamic_cast<const CurrencyTransaction*>(transaction);
}

/// Null unless it grants one of the two currencies that milestones know.
const CurrencyTransaction* AsMilestoneCurrency(const ITransaction* transaction) {
    const CurrencyTransaction* currency = AsCurrency(transaction);
    if (currency == nullptr) return nullptr;
    const std::string& key = currency->CurrencyKey;
    // Other currencies, "renovation" among them, become null here, so milestones show neither an
    // icon nor a text for them.
    return key == Currencies::Hard || key == Currencies::Upgrade ? currency : nullptr;
}

std::string SpriteKeyOf(const ItemTransaction& transaction) {
    const auto item = ItemsManager::Instance()->GetItem(transaction.ItemName);
    // An unknown item gives an empty key, which GetTransactionIconName turns into none.
    return item ? item->SpriteKey : "";
}

/// The caller's class heads the error line, as if it had logged the line itself.
std::optional<int> GrantedAmount(const TransactionResultModel* result, const std::string& key,
                                 std::string_view wanted,
                                 LogHelper::Caller caller = LogHelper::Caller::current()) {
    // A stored amount of 0 is returned as 0; none is kept for a null result or an absent key.
    // Looking for the key first lets an absent one end in the error line below.
    if (result != nullptr && result->Currencies.contains(key)) return result->Currencies.at(key);
    const std::string reason = result == nullptr ? "Null transaction result model instance."
                                                 : fmt::format("Currency '{}' key not found.", key);
    LogHelper::LogError(
        fmt::format("Unable to get currency {} from the transaction result model. {}", wanted, reason),
        caller);
    return std::nullopt;
}
}  // namespace

std::optional<std::string> Currencies::EventThatReplaces(const std::string& currency) {
    const auto events = LimitedTimeEventsManager::Instance();
    // An active event is not enough: while the player is in the main game the ordinary keys stay.
    // The manager is checked before it is asked for its event, and the event before its name is
    // read below.
    const bool inEvent = GameModeManager::CurrentGameMode() != GameModeConstants::MAIN_GAME && events &&
                         events->ActiveEvent() != nullptr;
    if (!inEvent || currency != Upgrade) return std::nullopt;
    return events->ActiveEvent()->Name;
}

namespace SpriteManagerExtension {

std::string GetCurrencyIconName(const std::string& currency) {
    // Rewards and drops use different sprites: this prefix is "icon_currency_" and the event
    // suffix "_event_reward", where GetDropableIconName has "currency_icon_" and
    // "_event_currency".
    return KeyForCurrency(currency, "_event_reward", "icon_currency_" + currency);
}

std::string GetItemIconMappedName(const std::string& name) {
    return "item_icon_" + name;
}

std::string GetPlayerItemIconName(const std::string& itemName) {
    return GetItemIconMappedName(itemName);
}

std::string GetDropableIconName(const DropableModel* drop) {
    if (const auto* item = dynamic_cast<const DropableItemModel*>(drop))
        return GetItemIconMappedName(item->ItemName);
    const auto* currency = dynamic_cast<const DropableCurrencyModel*>(drop);
    if (currency == nullptr) return {};
    return KeyForCurrency(currency->CurrencyKey, "_event_currency", "currency_icon_" + currency->CurrencyKey);
}

std::string GetMilestoneRewardIcon(const ITransaction* transaction) {
    if (const auto* item = AsItem(transaction)) return GetItemIconMappedName(item->ItemName);
    const auto* currency = AsMilestoneCurrency(transaction);
    // The event is not consulted, so "upgrade" gives "milestone_upgrade_reward_icon" during one as
    // well.
    return currency != nullptr ? fmt::format("milestone_{}_reward_icon", currency->CurrencyKey) : "";
}

void GetUiGeneratorSprite(const std::string& station, const SpriteCallback& callback) {
    // Either warning ends the call without running the callback, so a caller must not wait for it.
    if (!SpriteManager::Instance()) {
        LogHelper::LogWarning("Unable to get generator ui sprite. Null SpriteManager instance reference");
    } else if (station.empty()) {
        LogHelper::LogWarning("Unable to get generator ui sprite. Null or empty generator name parameter");
    } else {
        SpriteManager::Instance()->GetMappedSprite("UI_" + station, callback);
    }
}

void GetPibbleRarityCardSprite(const std::string& /*id*/, const SpriteCallback& /*callback*/) {
    if (!SpriteManager::Instance()) {
        LogHelper::LogWarning(
            "Unable to get pibble rarity card sprite. Null SpriteManager instance reference");
    }
}

}  // namespace SpriteManagerExtension

namespace LocalizationExtension {

std::string GetStationName(const std::string& station) {
    // An id shorter than the limit is used whole. The empty id is answered first, since it would
    // otherwise look up the bare prefix.
    return station.empty() ? "" : Localization::Get("StationName_" + station.substr(0, StationNameLength));
}

std::string GetLocalizedPibbleName(const std::string& id) {
    return Localization::Get(id);
}

std::string GetNameForDropable(const DropableModel* drop) {
    if (const auto* item = dynamic_cast<const DropableItemModel*>(drop)) {
        return Localization::Get("ItemName_" + item->ItemName);
    }
    const auto* currency = dynamic_cast<const DropableCurrencyModel*>(drop);
    if (currency == nullptr) return {};
    // With an event named "beach" the text key for "upgrade" is "beach_Currency_Name".
    return Localization::Get(
        KeyForCurrency(currency->CurrencyKey, "_Currency_Name", "CurrencyName_" + currency->CurrencyKey));
}

std::string GetAmountForDropable(const DropableModel* drop) {
    // Only currencies show an amount; an item drop gives an empty text whatever its Amount.
    return dynamic_cast<const DropableCurrencyModel*>(drop) != nullptr ? fmt::format("x{}", drop->Amount)
                                                                       : "";
}

std::string GetNameForTransaction(const ITransaction* transaction) {
    if (const auto* item = AsItem(transaction)) return Localization::Get("ItemName_" + item->ItemName);
    const auto* currency = AsCurrency(transaction);
    // Unlike GetNameForDropable, this keeps the currency's ordinary name during an event.
    return currency != nullptr ? Localization::Get("CurrencyName_" + currency->CurrencyKey) : "";
}

int GetAmountForTransaction(const ITransaction* transaction) {
    if (const auto* item = AsItem(transaction)) return item->Amount;
    const auto* currency = AsCurrency(transaction);
    return currency != nullptr ? currency->Amount : 0;
}

std::string GetFormattedAmountForTransaction(const ITransaction* transaction) {
    const int amount = GetAmountForTransaction(transaction);
    // Zero also stands for a null or unknown transaction, so these show nothing rather than "0".
    return amount != 0 ? FormatHelper::Instance()->FormatNumber(amount) : "";
}

std::string GetMilestoneLocalization(const ITransaction* transaction) {
    // Items have a title of their own without an amount, while 50 of a currency reads as its name
    // followed by "x50".
    if (const auto* item = AsItem(transaction)) return Localization::Get("ShopItemTitle_" + item->ItemName);
    const auto* currency = AsMilestoneCurrency(transaction);
    return currency != nullptr ? fmt::format("{} x{}", GetNameForTransaction(currency), currency->Amount)
                               : "";
}

}  // namespace LocalizationExtension

namespace TransactionExtension {

std::optional<std::string> GetTransactionIconName(const ITransaction* transaction, bool isSmall,
                                                  bool ignoreEvent) {
    std::string icon;
    if (const auto* item = AsItem(transaction)) {
        icon = SpriteKeyOf(*item);
    } else if (const auto* currency = AsCurrency(transaction)) {
        icon = "currency_icon_" + currency->CurrencyKey + (isSmall ? "_small" : "");
        // The event's key replaces the whole icon name, including "_small":
        // "currency_icon_upgrade_small" becomes "beach_event_currency" for an event named "beach".
        if (!ignoreEvent) icon = KeyForCurrency(currency->CurrencyKey, "_event_currency", icon);
    }
    if (icon.empty()) return std::nullopt;
    return icon;
}

std::string GetTransactionIconNameForMilestone(const ITransaction* transaction) {
    const auto* item = AsItem(transaction);
    // Items take the sprite key from their model here, not the "item_icon_" name that
    // GetMilestoneRewardIcon would give them.
    return item != nullptr ? SpriteKeyOf(*item) : SpriteManagerExtension::GetMilestoneRewardIcon(transaction);
}

std::string GetLocalizationForMilestone(const ITransaction* transaction) {
    return LocalizationExtension::GetMilestoneLocalization(transaction);
}

}  // namespace TransactionExtension

namespace TransactionResultModelExtension {

std::optional<int> GetCurrencyAmount(const TransactionResultModel* result, const std::string& key) {
    return GrantedAmount(result, key, "amount");
}

std::optional<std::string> GetCurrencyLocalizationForLootbox(const TransactionResultModel* result,
                                                             const std::string& key) {
    const std::optional<int> amount = GrantedAmount(result, key, "localization");
    if (!amount) return std::nullopt;
    // None means that the amount is missing, and an empty text that it is there but too small to
    // show: 1 gives "", 2 gives "x" and the formatted number.
    return *amount < 2 ? "" : "x" + FormatHelper::Instance()->FormatNumber(*amount);
}

bool HasAnyContent(const TransactionResultModel* result) {
    if (result == nullptr) {
        LogHelper::LogError(
            "Unable to check the content of this transaction result instance. Null transaction "
            "result model instance.");
        return false;
    }
    // Only the presence of entries counts, so a currency listed with amount 0 is still content.
    return !result->Currencies.empty() || !result->Resources.empty() || !result->Items.empty() ||
           !result->CustomResult.empty();
}

}  // namespace TransactionResultModelExtension
