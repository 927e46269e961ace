/*
 * Registers the economy's record and component types, through the single entry point
 * RegisterEconomyTypes. Records go first, in groups that differ in the prefix passed with them;
 * components follow, grouped by area and without a prefix. Nothing here discovers classes, so a
 * new economy record or component has to be added to one of these lists by hand.
 */
#include "sdk/types.h"

#include "engine/core/types.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/ads/ads_manager.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/items/items_manager.h"
#include "sdk/economy/levels/level_manager.h"
#include "sdk/economy/levels/soft_reset_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/economy/transactions/item_transaction.h"
#include "sdk/economy/upgrades/upgrades_manager.h"
#include "sdk/economy/views/action_buttons.h"
#include "sdk/economy/views/generator_dialog.h"
#include "sdk/economy/views/generator_grid_item.h"
#include "sdk/economy/views/level_goal_dialog.h"
#include "sdk/economy/views/resource_label.h"
#include "sdk/economy/views/upgrades_dialog.h"
#include "sdk/economy/views/watch_ad_button.h"

namespace TalwickSdk {
namespace {

void RegisterRecords() {
    constexpr std::string_view Module = "TalwickSdk";
    constexpr std::string_view Backend = "TalwickSdk.Backend.";

    // The prefix belongs to the call, so moving a type to another group changes the prefix it is
    // registered with. These multipliers use the shortest one.
    Types::RegisterRecords<AllGeneratorBonusMultiplier, AllGeneratorTimeMultiplier,
                           AllGeneratorCostMultiplier, SpecificGeneratorBonusMultiplier,
                           SpecificGeneratorTimeMultiplier, SpecificGeneratorCostMultiplier>("TalwickSdk.",
                                                                                             Module);
    Types::RegisterRecords<BaseItemModel, BundleItemModel, DroptableItemModel, GachaItemModel,
                           GameplayModifierItemModel, SubscriptionItemModel>(Backend, Module);
    Types::RegisterRecords<DropableCurrencyModel, DropableItemModel, GachableItemModel>(Backend, Module);
    Types::RegisterRecords<CurrencyCost, ItemCost, RealMoneyCost, CompositeCost>(Backend, Module);
    // CompositeTransaction holds its members as ITransaction pointers. The concrete classes are
    // listed here, not that abstract base.
    Types::RegisterRecords<CurrencyTransaction, ItemTransaction, SetCounterTransaction, SetFlagTransaction,
                           CompositeTransaction, TransactionResultModel>(Backend, Module);
    // The idle pair has a prefix of its own, apart from the other costs and transactions above.
    Types::RegisterRecords<ResourceCost, ResourceTransaction>("TalwickSdk.Core.Idle.", Module);
}

}  // namespace

void RegisterEconomyTypes() {
    // Calls the local function above, not the template of the same name in Types.
    RegisterRecords();
    Types::RegisterComponents<GeneratorModifiersModel, GameplayModifiersManager, ItemsManager>();
    Types::RegisterComponents<IdleUserManager, ResourceManager, GeneratorManager,
                              ResourceGenerationManager>();
    Types::RegisterComponents<LevelManager, SoftResetManager, UpgradesManager>();
    Types::RegisterComponents<AdsManager, AdBonusManager>();
    Types::RegisterComponents<GeneratorDialog, GeneratorGridItem, PurchaseAmountLabel, ResourceLabel>();
    Types::RegisterComponents<LevelGoalDialog, SoftResetButton, TimewarpButton, WatchAdButton>();
    Types::RegisterComponents<UpgradesDialog, UpgradeGridItem>();
}

}  // namespace TalwickSdk
