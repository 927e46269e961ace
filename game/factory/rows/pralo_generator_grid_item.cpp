/*
 * Binds one station's model to its panels and keeps them current through events. Populating stores
 * the model, links it to the belt's machine data, takes one overlay per slot from the pool and
 * refreshes; before that, refreshes and late updates return at once. A full refresh renews the
 * offer (levels, costs, button states) and then decides which panels are active, while balance and
 * purchase events renew the offer alone. A purchase uses the level count and unlock cost that the
 * offer stored, and ends with another full refresh.
 */
#include "game/factory/rows/pralo_generator_grid_item.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/extensions/model_extensions.h"
#include "game/factory/formatters/pralo_format_helper.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "game/factory/machines/conveyor_belt_machine_slot.h"
#include "game/factory/pools/pools.h"
#include "game/factory/rows/generator_purchase_amount_handler.h"
#include "game/factory/rows/pralo_generator_slot_grid_item.h"
#include "game/factory/station_dialog/station_open_button.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/audio/audio_manager.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace {

// In world units from the station's origin, for a machine on the right.
constexpr Vec2 MainOffset{1.3F, 0};
constexpr Vec2 BaseMainOffset{1.3F, 1};
constexpr Vec2 ProductionOffset{1.3F, 2.1F};
constexpr Vec2 UnlockOffset{1.3F, -0.5F};
/// Above the base station's first slot.
constexpr float BaseProductionHeight = 1.4F;
/// In units of the interface.
constexpr float SubPanelShift = 71;

constexpr double MillisecondsPerSecond = 1000;

/// -1 for a machine on the left.
float SideOf(const ConveyorBelt::ConveyorBeltMachineData& place) {
    return place.FlipSpriteRenderer ? -1 : 1;
}

// With no station left to unlock, the manager's result is empty and the answer is false for any
// name.
bool IsNextToUnlock(const std::string& station) {
    const auto next = PraloGeneratorManager::Instance()->GetNextGeneratorToUnlock();
    return next && next->Name == station;
}

/// The top rank has no end to measure against, and shows full.
void ShowRankProgress(ProgressBar& bar, const std::string& station, int moreLevels) {
    const auto stations = PraloGeneratorManager::Instance();
    const int inRank = stations->GetAmountOfGeneratorsInThisRank(station);
    const int untilNext = stations->GetAmountOfGeneratorsUntilNextRank(station);
    if (untilNext <= 0) return bar.UpdateValues(1, 1);
    // Both numbers count from the start of the current rank. With 7 levels in it and 3 to go, the
    // bar reads 7 of 10; with 2 more on offer, the projection reads 9 of 10.
    bar.UpdateValues(inRank + moreLevels, inRank + untilNext);
}

}  // namespace

void PraloGeneratorGridItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("MainPanel", MainPanel);
    fields("MainSubPanel", MainSubPanel);
    fields("ProductionPanel", ProductionPanel);
    fields("ProductionSubPanel", ProductionSubPanel);
    fields("UnlockPanel", UnlockPanel);
    fields("UnlockSubPanel", UnlockSubPanel);
    fields("StationButton", StationButton);
    fields("BaseProductionShift", BaseProductionShift);
    fields("NameLabel", NameLabel);
    fields("UnlockNameLabel", UnlockNameLabel);
    fields("CostAmountLabel", CostAmountLabel);
    fields("UnlockCostAmountLabel", UnlockCostAmountLabel);
    fields("ProductionIntervalLabel", ProductionIntervalLabel);
    fields("ProductionLabel", ProductionLabel);
    fields("MaxAmountLabel", MaxAmountLabel);
    fields("PurchaseCountBadge", PurchaseCountBadge);
    fields("PurchaseCountLabel", PurchaseCountLabel);
    fields("BuyButton", BuyButton);
    fields("UnlockButton", UnlockButton);
    fields("CostFormatterName", CostFormatterName);
    fields("ProductionTimerFormatterName", ProductionTimerFormatterName);
    fields("RankUpProgressBar", RankUpProgressBar);
    fields("RankUpProjectionProgressBar", RankUpProjectionProgressBar);
    fields.Operation("DoPurchaseGenerator", this, &PraloGeneratorGridItem::DoPurchaseGenerator);
}

void PraloGeneratorGridItem::OnEnable() {
    using Row = PraloGeneratorGridItem;
    WhileEnabled(ResourceManager::OnResourceBalanceChanged, [this](const std::string& resource, double) {
        // Only the currency of the upgrade price can change whether the upgrade is affordable, so
        // other balances are ignored, as is every balance while there is no upgrade cost.
        if (upgradeCost_ && upgradeCost_->ResourceKey == resource) RefreshPurchase();
    });
    // These change what is on offer, not whether the station is owned or how it produces, so the
    // lighter refresh is enough.
    WhileEnabled(GeneratorPurchaseAmountHandler::OnToggle, &Row::RefreshPurchase);
    WhileEnabled(GeneratorManager::OnPurchasedGenerator, &Row::RefreshPurchase);
    WhileEnabled(GeneratorDialog::OnPurchaseQuantityChanged, &Row::PurchaseQuantityChanged);

    // Modifiers and stacked ads can change interval and output as well as price, hence the full
    // refresh.
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersApplied, &Row::Refresh);
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersRemoved, &Row::Refresh);
    WhileEnabled(AdBonusManager::OnAdStacked, &Row::Refresh);
    WhileEnabled(AdBonusManager::OnAdUnstacked, &Row::Refresh);
    WhileEnabled(OnRefreshGeneratorGridItem, [this](const std::string& generator) {
        if (generator.empty() || generator == GeneratorName()) Refresh();
    });

    // The last three can change which slots exist or are on offer, so they fill the overlays again
    // instead of only refreshing the labels.
    WhileEnabled(PraloGeneratorManager::OnConveyorBeltGeneratorSlotUnlocked, &Row::SlotUnlocked);
    WhileEnabled(GeneratorManager::OnGeneratorFirstPurchase, &Row::FirstPurchase);
    WhileEnabled(GeneratorManager::OnAutomateGeneration, &Row::PopulateAgain);
}

std::string PraloGeneratorGridItem::GeneratorName() const {
    return generatorModel_ ? generatorModel_->Name : "";
}

std::string PraloGeneratorGridItem::GetGeneratorName() const {
    if (!generatorModel_)
        LogHelper::LogWarning("Unable to get generator name. Null generator model instance");
    return GeneratorName();
}

int PraloGeneratorGridItem::Owned() const {
    return PraloGeneratorManager::Instance()->GetGeneratorAmount(GeneratorName());
}

// Populating.

void PraloGeneratorGridItem::PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> model,
                                                       int generatorIndex) {
    generatorModel_ = std::move(model);
    GeneratorIndex = generatorIndex;
    NameLabel->SetText(std::to_string(generatorIndex));
    UnlockNameLabel->SetText(std::to_string(generatorIndex));

    // A station that waits for collection but not for generation has its user record put back to
    // GENERATING on every population. A station without a record is left alone.
    if (generatorModel_->WaitForCollection && !generatorModel_->WaitForGeneration) {
        GeneratorUserModel* record = IdleUserManager::Instance()->GetGeneratorFromUser(GeneratorName());
        if (record != nullptr) record->GenerationState = GeneratorsStates::StatesGeneration::GENERATING;
    }
    // Raised before the machine data and the overlays are renewed. A listener can rely on the name
    // and index here, but not on SlotGridItems, which still holds the overlays of the previous
    // population, or none.
    OnGridItemPopulated.Raise(GeneratorName());

    // The row keeps a raw pointer into the belt's MachinesData, so that element must stay in place
    // while the row is in use. An index outside the container throws here, before any overlay is
    // taken. The name is written into the belt's own entry, not into a copy.
    conveyorBeltMachineData_ = &ConveyorBelt::Instance()->MachinesData.at(generatorIndex);
    conveyorBeltMachineData_->GeneratorName = GeneratorName();
    TakeSlotGridItems();
    // A machine on the right shifts its sub-panels by 71, one on the left by -71.
    for (const auto& subPanel : {MainSubPanel, ProductionSubPanel, UnlockSubPanel}) {
        subPanel->SetAnchoredPosition({SideOf(*conveyorBeltMachineData_) * SubPanelShift, 0});
    }

    // Must come before Refresh, which returns at once while this is false.
    initialized_ = true;
    StationButton->Initialize(GeneratorName());
    StationButton->UpdateContent();
    Refresh();
}

void PraloGeneratorGridItem::TakeSlotGridItems() {
    // The row may be populated again with overlays still in hand; without this they would stay on
    // screen under the new ones.
    ReturnSlotGridItems();
    const int slotsCount = ConveyorBelt::GetMachineMaxSlots(GeneratorName());
    for (int slot = 0; slot < slotsCount; ++slot) {
        const Ref object = PoolUI::Pool()->GetObjectForType("PraloSlotGridItem", Owner().Parent());
        // Appended before PopulateSlot, which finds the overlay by its index in slotGridItems_.
        // The overlay then has its station and slot before it is switched on.
        slotGridItems_.emplace_back(object->Get<PraloGeneratorSlotGridItem>());
        PopulateSlot(slot);
        object->SetActive(true);
    }
}

void PraloGeneratorGridItem::ReturnSlotGridItems() {
    // The member is emptied before the first overlay goes back, so a second call finds nothing to
    // return. References that have become empty are skipped.
    for (const auto& overlay : std::exchange(slotGridItems_, {})) {
        if (overlay) PoolUI::Pool()->PoolObject(&overlay->Owner());
    }
}

void PraloGeneratorGridItem::PopulateSlot(int slot) {
    // SlotUnlocked also asks for the slot after the one unlocked, which does not exist when that
    // was the last.
    if (slot >= std::ssize(slotGridItems_)) return;
    slotGridItems_[slot]->Populate(generatorModel_, GeneratorIndex, slot,
                                   conveyorBeltMachineData_->Slots.at(slot));
}

void PraloGeneratorGridItem::SlotUnlocked(const std::string& generator, int slot) {
    // Slot 0 is left out because the station's first purchase fills the whole row again through
    // FirstPurchase.
    if (generator != GeneratorName() || slot <= 0) return;
    PopulateSlot(slot);
    // An overlay offers its slot only when its index equals the number of unlocked slots. Once
    // slot 1 is unlocked the count is 2, so the overlay of slot 2 has to be filled again to show
    // its offer.
    PopulateSlot(slot + 1);
}

void PraloGeneratorGridItem::FirstPurchase(const std::string& generator) {
    PopulateAgain(generator);
    // Another station's first purchase can make this one next in line. Its model and slots are
    // unchanged, so a refresh is enough to bring up its unlock panel.
    if (IsNextToUnlock(GeneratorName())) Refresh();
}

void PraloGeneratorGridItem::PopulateAgain(const std::string& generator) {
    // The model is passed by value, so the function moves from a copy of the pointer and
    // generatorModel_ is never emptied on the way.
    if (initialized_ && generator == GeneratorName())
        PopulateGeneratorGridItem(generatorModel_, GeneratorIndex);
}

// Showing.

void PraloGeneratorGridItem::Refresh() {
    if (!initialized_) return;
    // Runs for an unowned station too, since it also fills the unlock price and sets the unlock
    // button.
    RefreshPurchase();
    const bool owned = Owned() > 0;
    MainPanel->Owner().SetActive(owned);
    StationButton->Owner().SetActive(owned);
    ProductionPanel->Owner().SetActive(owned);
    // Owned, the row shows its main, station and production parts; unowned, the unlock panel
    // alone, and only if it is next in line. Stations further on show none of these.
    UnlockPanel->Owner().SetActive(!owned && IsNextToUnlock(GeneratorName()));
    if (!owned) return;

    RankUpProgressBar->SetLabelValue(fmt::format("LV. {}", Owned()));
    ShowRankProgress(*RankUpProgressBar, GeneratorName(), 0);
    RefreshProduction();
}

void PraloGeneratorGridItem::RefreshProduction() const {
    const auto stations = PraloGeneratorManager::Instance();
    const auto format = PraloFormatHelper::Instance();
    // The interval comes in seconds and the formatter takes whole milliseconds: 1.25 becomes 1250.
    const int interval =
        Truncate(stations->GetProductionInterval(*generatorModel_, false) * MillisecondsPerSecond);
    const double output = stations->GetGeneratorProductionPerInterval(*generatorModel_, Owned(), false);
    ProductionIntervalLabel->SetText("<sprite name=clock> " + format->FormatTimerMillisecondsInput(
                                                                  interval, ProductionTimerFormatterName));
    ProductionLabel->SetText("<sprite name=points1> " + format->FormatNumber(output));
}

void PraloGeneratorGridItem::RefreshPurchase() {
    if (!initialized_) return;
    RefreshBuyButton();
    RefreshGenerationProjection();
}

void PraloGeneratorGridItem::RefreshBuyButton() {
    const bool atMax = PraloGeneratorManager::Instance()->IsGeneratorAtMax(GeneratorName());
    // Settled first, because the badge, the price and the button's state below all follow from
    // this number.
    if (!BuyButton->IsPressed()) levelsOnOffer_ = GetAmountToPurchase();
    CostAmountLabel->Owner().SetActive(!atMax);
    MaxAmountLabel->Owner().SetActive(atMax);
    RefreshPurchaseCount(atMax);
    // UpdateBuyButton is not reached on this path, so the button is switched off here.
    if (atMax) return BuyButton->SetInteractable(false);

    FetchCosts();
    CostAmountLabel->SetText(PriceText(upgradeCost_.get()));
    UnlockCostAmountLabel->SetText(PriceText(unlockCost_.get()));
    UpdateBuyButton();
}

// One level at a time goes without saying; Max buys what the points allow, which the price alone hides.
void PraloGeneratorGridItem::RefreshPurchaseCount(bool atMax) const {
    if (!PurchaseCountBadge || !PurchaseCountLabel) return;
    // A positive amount on the switch is a plain count and needs no badge. Zero or less is a code,
    // and the badge shows the levels it was resolved to.
    const bool counted = !atMax && GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmount() <= 0;
    PurchaseCountBadge->SetActive(counted);
    if (counted) PurchaseCountLabel->SetText(fmt::format("x{}", levelsOnOffer_));
}

void PraloGeneratorGridItem::UpdateBuyButton() {
    const bool atMax = PraloGeneratorManager::Instance()->IsGeneratorAtMax(GeneratorName());
    // upgradeCost_ is tested before it is used because it can be null. An offer of zero levels
    // also switches the button off, whatever it costs.
    BuyButton->SetInteractable(!atMax && levelsOnOffer_ > 0 && upgradeCost_ && upgradeCost_->HasEnough());
    UnlockButton->SetInteractable(Owned() == 0 && CanPayUnlock());
}

void PraloGeneratorGridItem::RefreshGenerationProjection() const {
    if (!RankUpProjectionProgressBar) return;
    // An upgrade that cannot be paid for projects nothing, so the bar is emptied with 0 of 1.
    if (!upgradeCost_ || !upgradeCost_->HasEnough()) return RankUpProjectionProgressBar->UpdateValues(0, 1);
    ShowRankProgress(*RankUpProjectionProgressBar, GeneratorName(), levelsOnOffer_);
}

std::string PraloGeneratorGridItem::PriceText(const ICost* cost) const {
    // Stands in for a null cost, which thus reads as 0 points with the points icon. It is a named
    // local because price may point to it until the end of the function.
    const ResourceCost free(ResourceManager::POINTS, 0);
    const auto* price = cost != nullptr ? dynamic_cast<const ResourceCost*>(cost) : &free;
    // The cast gives null for a cost that is not a ResourceCost; such a cost has no single amount
    // to format and brings its own text.
    if (price == nullptr) return CostExtension::Localized(cost);
    return ResourceCostExtension::GetCostIconString(price) + " " +
           FormatHelper::Instance()->FormatNumber(price->Amount, CostFormatterName);
}

void PraloGeneratorGridItem::OnLateUpdate() {
    // Also guards the pointer below, which is null until the row is populated.
    if (!initialized_) return;
    const ConveyorBelt::ConveyorBeltMachineData& place = *conveyorBeltMachineData_;
    const Affine view = MainCamera::Instance()->Camera->View();
    const Vec2 origin = place.OriginReferencePosition->Position();
    // Only x is mirrored: on the left, ProductionOffset {1.3, 2.1} becomes {-1.3, 2.1}. Offsets
    // are added in world units before the view is applied, so the gaps scale with the machine when
    // the view zooms.
    const Vec2 mirror{SideOf(place), 1};
    const bool isBase = place.Index == 0;

    MainPanel->SetPosition(view.Apply(origin + mirror * (isBase ? BaseMainOffset : MainOffset)));
    UnlockPanel->SetPosition(view.Apply(origin + mirror * UnlockOffset));
    StationButton->GetTransform().SetPosition(view.Apply(place.PibblePosition->Position()));
    if (!isBase) {
        ProductionPanel->SetPosition(view.Apply(origin + mirror * ProductionOffset));
    } else if (const auto slot = place.Slots.at(0).Slot) {
        // The base station's production panel hangs on its first slot instead of the station's
        // origin. While that slot has no object, the panel keeps its last position.
        const Vec2 offset{BaseProductionShift, BaseProductionHeight};
        ProductionPanel->SetPosition(view.Apply(slot->GetTransform().Position() + mirror * offset));
    }
}

std::optional<Rect> PraloGeneratorGridItem::SiteOnScreen() const {
    if (!initialized_) return std::nullopt;
    return ShownBounds(UnlockSubPanel->Owner());
}

// Buying.

int PraloGeneratorGridItem::GetAmountToPurchase() const {
    return GeneratorPurchaseAmountHandler::Instance()->GetPurchaseAmountForGenerator(GeneratorName());
}

void PraloGeneratorGridItem::FetchCosts() {
    const auto stations = PraloGeneratorManager::Instance();
    // The price covers the whole lot, so levelsOnOffer_ must be settled before this call. With 5
    // levels on offer, this is the cost of all 5.
    upgradeCost_ = stations->GetGeneratorUpgradeCost(GeneratorName(), levelsOnOffer_);
    unlockCost_ = stations->GetGeneratorUnlockCost(GeneratorName());
}

bool PraloGeneratorGridItem::CanPayUnlock() const {
    // No unlock cost means free to build, not impossible to build.
    return !unlockCost_ || unlockCost_->HasEnough();
}

void PraloGeneratorGridItem::PurchaseQuantityChanged(int /*quantity*/) {
    Refresh();
}

void PraloGeneratorGridItem::DoPurchaseGenerator() {
    // An unowned station goes on only if its unlock cost is absent or can be paid at the moment of
    // the tap, whatever state the button was last given.
    if (Owned() > 0 || CanPayUnlock()) PurchaseGenerator();
}

bool PraloGeneratorGridItem::PurchaseGenerator() {
    const auto stations = PraloGeneratorManager::Instance();
    const std::string station = GeneratorName();
    bool bought = false;
    if (Owned() == 0) {
        // Also without an unlock cost: bought as an upgrade, the station would have no slot.
        AudioManager::Play("sp_field");
        bought = stations->UnlockGenerator(station, !unlockCost_);
    } else {
        // One copy serves both the rank test and the purchase, so the two cannot differ if a
        // refresh changes levelsOnOffer_ meanwhile.
        const int amount = levelsOnOffer_;
        // Worked out before the upgrade, which changes the distance to the next rank. With 3
        // levels to go, buying 2 plays the plain sound and buying 3 the rank sound.
        const bool ranksUp = amount >= stations->GetAmountOfGeneratorsUntilNextRank(station);
        AudioManager::Play(ranksUp ? "upgrade_generator_02" : "upgrade");
        bought = stations->UpgradeGenerator(station, amount, false);
    }
    // Runs whether or not the purchase went through, so the row shows the state the manager ended
    // up in.
    Refresh();
    return bought;
}
