// How the SDK's models look and read: their sprite keys and their texts. Everything here takes null, and
// answers an empty text for what it does not know. During an event the currency "upgrade" stands for the
// event's own, and gets its keys.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/assets/assets.h"
#include "game/prelude.h"

namespace Engine {
struct Sprite;
}

namespace TalwickSdk {
class DropableModel;
class ICost;
class ITransaction;
class ResourceCost;
class TransactionResultModel;
}  // namespace TalwickSdk

namespace Currencies {
constexpr const char* Hard = "hard";
constexpr const char* Upgrade = "upgrade";
constexpr const char* Renovation = "renovation";

/// The name of the running event, if `currency` stands for that event's own.
std::optional<std::string> EventThatReplaces(const std::string& currency);
}  // namespace Currencies

namespace SpriteManagerExtension {

using SpriteCallback = std::function<void(Asset<Sprite>)>;

std::string GetCurrencyIconName(const std::string& currency);
std::string GetItemIconMappedName(const std::string& name);
std::string GetPlayerItemIconName(const std::string& itemName);
std::string GetDropableIconName(const DropableModel* drop);
std::string GetMilestoneRewardIcon(const ITransaction* transaction);
void GetUiGeneratorSprite(const std::string& station, const SpriteCallback& callback);
/// Rarities have no card of their own yet: the callback is never called.
void GetPibbleRarityCardSprite(const std::string& id, const SpriteCallback& callback);

}  // namespace SpriteManagerExtension

namespace LocalizationExtension {

/// Stations whose ids begin with the same 11 characters share a name.
std::string GetStationName(const std::string& station);
std::string GetLocalizedPibbleName(const std::string& id);
std::string GetNameForDropable(const DropableModel* drop);
std::string GetAmountForDropable(const DropableModel* drop);
std::string GetNameForTransaction(const ITransaction* transaction);
int GetAmountForTransaction(const ITransaction* transaction);
std::string GetFormattedAmountForTransaction(const ITransaction* transaction);
std::string GetMilestoneLocalization(const ITransaction* transaction);

}  // namespace LocalizationExtension

namespace TransactionExtension {

/// None when it has no icon.
std::optional<std::string> GetTransactionIconName(const ITransaction* transaction, bool isSmall,
                                                  bool ignoreEvent);
std::string GetTransactionIconNameForMilestone(const ITransaction* transaction);
std::string GetLocalizationForMilestone(const ITransaction* transaction);

}  // namespace TransactionExtension

/// A missing result or currency costs an error line.
namespace TransactionResultModelExtension {

std::optional<int> GetCurrencyAmount(const TransactionResultModel* result, const std::string& key);
/// "x1.2k"; empty for an amount below 2.
std::optional<std::string> GetCurrencyLocalizationForLootbox(const TransactionResultModel* result,
                                                             const std::string& key);
bool HasAnyContent(const TransactionResultModel* result);

}  // namespace TransactionResultModelExtension

namespace ResourceCostExtension {
std::string GetCostIconString(const ResourceCost* cost);
}

namespace CostExtension {

bool IsNull(const ICost* cost, bool debug = false);
/// Rich text: each price after its inline sprite, whose size is `iconScale` percent. `spaced` puts a blank
/// after a name that stands in for a sprite, and takes away the one after a sprite.
std::string Localized(const ICost* cost, bool spaced = false, int iconScale = 100, bool debug = false);

}  // namespace CostExtension
