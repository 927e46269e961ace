/*
 * Shows one generator and passes the player's actions on to the generator manager.
 * PopulateGeneratorGridItem supplies the model, after which events and the frame update keep the
 * row current. The selection is kept twice: quantityCode_ is what was chosen, possibly a negative
 * code, and quantity_ is the number it currently stands for. ResolveQuantity derives the second
 * from the first and has to run before prices and labels are drawn from it.
 */
#include "sdk/economy/views/generator_grid_item.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/economy/modifiers/gameplay_modifiers_manager.h"
#include "sdk/economy/views/generator_dialog.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/widgets/progress_bar.h"

namespace TalwickSdk {
namespace {

GeneratorManager& Rules() {
    return *GeneratorManager::Instance();
}

// Accepts null, so callers can pass optional views without checking each one.
void Show(const Component* view, bool shown) {
    if (view != nullptr) view->Owner().SetActive(shown);
}

void Write(Text* label, std::string text) {
    if (label != nullptr) label->SetText(std::move(text));
}

/// Empty for a price that is neither a resource nor a currency.
std::string KeyOf(const ICost& cost) {
    if (const auto* resource = dynamic_cast<const ResourceCost*>(&cost)) return resource->ResourceKey;
    const auto* currency = dynamic_cast<const CurrencyCost*>(&cost);
    return currency != nullptr ? currency->CurrencyKey : std::string();
}

}  // namespace

void GeneratorGridItem::Describe(Fields& fields) {
    fields("NameLabel", NameLabel);
    fields("BuyQuantityLabel", BuyQuantityLabel);
    fields("CostAmountLabel", CostAmountLabel);
    fields("CostKeyLabel", CostKeyLabel);
    fields("ProductionIntervalLabel", ProductionIntervalLabel);
    fields("MaxAmountLabel", MaxAmountLabel);
    fields("CostIcon", CostIcon);
    fields("BuyButton", BuyButton);
    fields("RankUpProgressBar", RankUpProgressBar);
    fields("RankUpProjectionProgressBar", RankUpProjectionProgressBar);
    fields("ProductionProgressBar", ProductionProgressBar);
    fields("CostFormatterName", CostFormatterName);
    fields("ProductionTimerFormatterName", ProductionTimerFormatterName);
    // Exposes the void wrapper, since PurchaseGenerator itself returns whether it succeeded.
    fields.Operation("DoPurchaseGenerator", this, &GeneratorGridItem::DoPurchaseGenerator);
    fields.Operation("GenerateResources", this, &GeneratorGridItem::GenerateResources);
    fields.Operation("CollectResources", this, &GeneratorGridItem::CollectResources);
    fields.Operation("AutomateGeneration", this, &GeneratorGridItem::AutomateGeneration);
    fields.Operation("AutomateCollection", this, &GeneratorGridItem::AutomateCollection);
    fields.Operation("DeautomateGeneration", this, &GeneratorGridItem::DeautomateGeneration);
    fields.Operation("DeautomateCollection", this, &GeneratorGridItem::DeautomateCollection);
}

void GeneratorGridItem::OnEnable() {
    // A balance change takes a lighter path than the events below: it affects what can be paid
    // for, while modifiers and ad bonuses can also alter the figures drawn by Refresh.
    WhileEnabled(ResourceManager::OnResourceBalanceChanged, &GeneratorGridItem::CheckIfCanBuy);
    WhileEnabled(GeneratorDialog::OnPurchaseQuantityChanged, &GeneratorGridItem::PurchaseQuantityChanged);
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersApplied, &GeneratorGridItem::Refresh);
    WhileEnabled(GameplayModifiersManager::OnGameplayModifiersRemoved, &GeneratorGridItem::Refresh);
    WhileEnabled(AdBonusManager::OnAdStacked, &GeneratorGridItem::Refresh);
    WhileEnabled(AdBonusManager::OnAdUnstacked, &GeneratorGridItem::Refresh);
    WhileEnabled(OnRefreshGeneratorGridItem, &GeneratorGridItem::SeeIfShouldRefresh);
}

// The model must not be null, as its name is read at once. The row starts with a quantity of 1,
// whatever was selected before.
void GeneratorGridItem::PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel) {
    config_ = std::move(generatorModel);
    Write(NameLabel, config_->Name);

    GeneratorUserModel* entry = IdleUserManager::Instance()->GetGeneratorFromUser(config_->Name);
    // Such a generator waits for its output to be collected but not for a command to produce, so
    // it is set producing here. Without a player entry there is no state to set.
    if (entry != nullptr && config_->WaitForCollection && !config_->WaitForGeneration) {
        entry->GenerationState = GeneratorsStates::StatesGeneration::GENERATING;
    }
    // Needs config_ to be set already, or it would return before resolving the quantity and
    // drawing the row.
    PurchaseQuantityChanged(1);
    // Raised last, so that listeners find the row filled and drawn.
    OnGridItemPopulated.Raise(config_->Name);
}

std::string GeneratorGridItem::GetGeneratorName() const {
    if (!config_) LogHelper::LogWarning("Unable to get generator name. Null generator model instance");
    return GeneratorName();
}

void GeneratorGridItem::OnUpdate() {
    if (!config_) return;

    UpdateProductionProgressBar();
    // What the player can afford shifts with the balance, so these two codes are resolved again
    // every frame. Fixed quantities and NEXT_RANK do not depend on the balance and can wait for an
    // event or a purchase.
    if (quantityCode_ == GeneratorDialog::MAX_RANK || quantityCode_ == GeneratorDialog::MAX_POSSIBLE) {
        ResolveQuantity();
        RefreshBuyButton();
    }
}

bool GeneratorGridItem::PurchaseGenerator() {
    const bool purchased = Rules().PurchaseGenerator(GeneratorName(), quantity_, false);
    // Runs whether or not the purchase succeeded, and passes the code, not the number. With
    // NEXT_RANK and 5 to go, buying 5 starts another rank, so the code has to be resolved to the
    // new distance; passing quantity_ would freeze the selection at 5.
    PurchaseQuantityChanged(quantityCode_);
    return purchased;
}

void GeneratorGridItem::GenerateResources() {
    Rules().Generate(GeneratorName());
}

void GeneratorGridItem::CollectResources() {
    Rules().Collect(GeneratorName());
}

void GeneratorGridItem::AutomateGeneration() {
    Rules().AutomateGeneration(GeneratorName());
}

void GeneratorGridItem::AutomateCollection() {
    Rules().AutomateCollection(GeneratorName());
}

void GeneratorGridItem::DeautomateGeneration() {
    Rules().DeautomateGeneration(GeneratorName());
}

void GeneratorGridItem::DeautomateCollection() {
    Rules().DeautomateCollection(GeneratorName());
}

void GeneratorGridItem::PurchaseQuantityChanged(int newPurchaseQuantity) {
    quantityCode_ = newPurchaseQuantity;
    if (!config_) return;
    // Comes before Refresh, which draws the price and the buy text from quantity_.
    ResolveQuantity();
    Refresh();
}

void GeneratorGridItem::CheckIfCanBuy(const std::string& resourceName, double /*delta*/) {
    if (!config_ || !config_->UpgradeCost || resourceName != config_->UpgradeCost->ResourceKey) return;
    // The texts are left alone here, because for a fixed quantity they do not depend on the
    // balance; OnUpdate redraws them for the affordable codes.
    UpdateBuyButton();
    UpdateProjection();
}

void GeneratorGridItem::SeeIfShouldRefresh(const std::string& generatorName) {
    // An empty name addresses every row.
    if (generatorName.empty() || generatorName == GeneratorName()) Refresh();
}

// Turns the selected code into a number, before the overall maximum is applied. Needs a filled
// row.
int GeneratorGridItem::QuantityOfCode() const {
    const std::string& name = config_->Name;
    switch (quantityCode_) {
        case GeneratorDialog::MAX_POSSIBLE:
            // The 0 stands for no limit, while the next case passes the distance to the next rank
            // as its limit.
            return Rules().GetMaxGeneratorsPurchasable(name, 0);
        case GeneratorDialog::MAX_RANK:
            return Rules().GetMaxGeneratorsPurchasable(name,
                                                       Rules().GetAmountOfGeneratorsUntilNextRank(name));
        case GeneratorDialog::NEXT_RANK:
            // With none owned the answer is 1, the first generator, in place of a whole rank.
            return Rules().GetGeneratorAmount(name) != 0 ? Rules().GetAmountOfGeneratorsUntilNextRank(name)
                                                         : 1;
        default:
            return quantityCode_;
    }
}

void GeneratorGridItem::ResolveQuantity() {
    const int room = Rules().GetMaxAmountOfGenerators() - Rules().GetGeneratorAmount(config_->Name);
    // Caps the quantity at the room left: with a maximum of 1000 and 995 owned, a selection of 100
    // becomes 5. At the maximum it becomes 0.
    quantity_ = std::min(QuantityOfCode(), room);
    UpdateProjection();
}

void GeneratorGridItem::UpdateProjection() {
    if (!RankUpProjectionProgressBar) return;

    const auto price = Rules().GetGeneratorUpgradeCost(config_->Name, quantity_);
    // A purchase that cannot be paid for has no projection, so the bar is emptied; the 1 is merely
    // a nonzero maximum.
    if (!price || !price->HasEnough()) return RankUpProjectionProgressBar->UpdateValues(0, 1);

    const double inRank = Rules().GetAmountOfGeneratorsInThisRank(config_->Name);
    // Both values count from the start of the current rank. With 10 in the rank, 15 to go and 5
    // selected, the bar shows 15 of 25.
    RankUpProjectionProgressBar->UpdateValues(
        inRank + quantity_, inRank + Rules().GetAmountOfGeneratorsUntilNextRank(config_->Name));
}

// Both conditions are needed: a generator without an unlock cost is never locked, and owning one
// ends the lock.
bool GeneratorGridItem::IsLocked() const {
    return config_->UnlockCost && Rules().GetGeneratorAmount(config_->Name) == 0;
}

std::shared_ptr<ICost> GeneratorGridItem::Price() const {
    if (IsLocked()) return Rules().GetGeneratorUnlockCost(config_->Name);
    return Rules().GetGeneratorUpgradeCost(config_->Name, quantity_);
}

void GeneratorGridItem::UpdateBuyButton() {
    if (!BuyButton) return;
    const auto price = Price();
    // A missing price disables the button just as an unaffordable one does.
    BuyButton->SetInteractable(price && price->HasEnough() && !Rules().IsGeneratorAtMax(config_->Name));
}

// Swaps between two sets of views: at the maximum only MaxAmountLabel is shown, otherwise the
// quantity and the price are. The switch runs both ways on each call, so a row that leaves the
// maximum recovers.
void GeneratorGridItem::RefreshBuyButton() {
    const bool atMax = Rules().IsGeneratorAtMax(config_->Name);
    Show(BuyQuantityLabel, !atMax);
    Show(CostAmountLabel, !atMax);
    Show(CostKeyLabel, !atMax);
    Show(CostIcon, !atMax);
    Show(MaxAmountLabel, atMax);
    UpdateBuyButton();
    // The remaining texts are hidden at the maximum, so there is no need to fill them.
    if (atMax) return Write(MaxAmountLabel, Localization::Get("GeneratorsDialog_MaxRank"));

    // Only an exact match counts. With 5 to go, a quantity of 5 reads as a rank up, while 10
    // passes the rank and reads as buying 10.
    const bool ranksUp =
        !IsLocked() && quantity_ == Rules().GetAmountOfGeneratorsUntilNextRank(config_->Name);
    // A locked row reads 1 whatever is selected, because Price then gives the unlock cost, which
    // does not depend on quantity_.
    Write(BuyQuantityLabel, ranksUp
                                ? Localization::Get("GeneratorsDialog_RankUp")
                                : Localization::Format("GeneratorsDialog_Buy", IsLocked() ? 1 : quantity_));

    const auto price = Price();
    if (!price) return;
    const Json amount = price->GetCost();
    // CostFormatterName applies only to a cost that is a single number; any other is handed over
    // whole to FormatCost.
    Write(CostAmountLabel, amount.IsNumber()
                               ? FormatHelper::Instance()->FormatNumber(amount.AsNumber(), CostFormatterName)
                               : FormatHelper::Instance()->FormatCost(price.get()));
    Write(CostKeyLabel, Localization::Get(KeyOf(*price)));
}

// Redraws everything except the production bar's fill, which OnUpdate moves. It uses quantity_ as
// it stands, so a caller that changes the selection must resolve it first.
void GeneratorGridItem::Refresh() {
    if (!config_) return;
    RefreshBuyButton();

    const int amount = Rules().GetGeneratorAmount(config_->Name);
    if (RankUpProgressBar) {
        const double inRank = Rules().GetAmountOfGeneratorsInThisRank(config_->Name);
        // The label gives the total owned and the bar the progress within the rank: with 35 owned,
        // 10 of them in this rank and 15 to go, it reads 35 over a bar at 10 of 25.
        RankUpProgressBar->SetLabelValue(TextFormat::Format("{0:n0}", amount));
        RankUpProgressBar->UpdateValues(inRank,
                                        inRank + Rules().GetAmountOfGeneratorsUntilNextRank(config_->Name));
    }

    const double interval = Rules().GetProductionInterval(*config_, false);
    Write(ProductionIntervalLabel,
          FormatHelper::Instance()->FormatTimer(interval, ProductionTimerFormatterName));
    if (ProductionProgressBar) {
        const double output = Rules().GetGeneratorProductionPerInterval(*config_, amount, false);
        ProductionProgressBar->SetLabelValue(FormatGeneratedAmount(interval, output));
    }
}

void GeneratorGridItem::UpdateProductionProgressBar() {
    if (!ProductionProgressBar) return;
    ProductionProgressBar->UpdateValues(Rules().GetGeneratorProductionTime(config_->Name),
                                        Rules().GetProductionInterval(*config_, false));
}

std::string GeneratorGridItem::FormatGeneratedAmount(double productionInterval,
                                                     double productionPerInterval) const {
    FormatHelper& format = *FormatHelper::Instance();
    // Gives the output per interval, then per unit of time: 30 every 2 becomes 30 and 15.
    return Localization::Format("GeneratorsDialog_ProductionRate", format.FormatNumber(productionPerInterval),
                                format.FormatNumber(productionPerInterval / productionInterval));
}

}  // namespace TalwickSdk
