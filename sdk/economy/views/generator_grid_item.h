// One row of the default generator list. It holds no rules: every number is the generator manager's. Each
// of its labels, bars and buttons may be left out, and it does nothing until it has been filled.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/economy/generators/generator_models.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace TalwickSdk {

class ProgressBar;

class GeneratorGridItem : public Component {
public:
    /// Anyone may raise it, with a generator's name, or with none for every row.
    static inline Event<std::string> OnRefreshGeneratorGridItem;
    static inline Event<std::string> OnGridItemPopulated;

    Ref<Text> NameLabel;
    Ref<Text> BuyQuantityLabel;
    Ref<Text> CostAmountLabel;
    Ref<Text> CostKeyLabel;
    Ref<Text> ProductionIntervalLabel;
    Ref<Text> MaxAmountLabel;
    Ref<Image> CostIcon;
    Ref<Button> BuyButton;
    Ref<ProgressBar> RankUpProgressBar;
    /// Where the rank bar would stand after the selected purchase.
    Ref<ProgressBar> RankUpProjectionProgressBar;
    Ref<ProgressBar> ProductionProgressBar;
    std::string CostFormatterName = "default";
    std::string ProductionTimerFormatterName = "default";

    void Describe(Fields& fields) override;

    virtual void PopulateGeneratorGridItem(std::shared_ptr<GeneratorItemModel> generatorModel);
    /// Both are empty before the row is filled; the second then warns.
    std::string GeneratorName() const { return config_ ? config_->Name : std::string(); }
    std::string GetGeneratorName() const;

    virtual bool PurchaseGenerator();
    void DoPurchaseGenerator() { PurchaseGenerator(); }
    virtual void GenerateResources();
    virtual void CollectResources();
    virtual void AutomateGeneration();
    virtual void AutomateCollection();
    virtual void DeautomateGeneration();
    virtual void DeautomateCollection();

protected:
    void OnEnable() override;
    void OnUpdate() override;

    /// With a quantity, or one of GeneratorDialog's codes.
    virtual void PurchaseQuantityChanged(int newPurchaseQuantity);
    virtual void Refresh();
    virtual void RefreshBuyButton();
    virtual void UpdateBuyButton();
    virtual void UpdateProductionProgressBar();
    virtual std::string FormatGeneratedAmount(double productionInterval, double productionPerInterval) const;

private:
    void CheckIfCanBuy(const std::string& resourceName, double delta);
    void SeeIfShouldRefresh(const std::string& generatorName);
    int QuantityOfCode() const;
    void ResolveQuantity();
    void UpdateProjection();
    bool IsLocked() const;
    /// Of the unlock while the generator is locked, and then of the selected quantity.
    std::shared_ptr<ICost> Price() const;

    std::shared_ptr<GeneratorItemModel> config_;
    int quantityCode_ = 1;
    int quantity_ = 1;
};

}  // namespace TalwickSdk
