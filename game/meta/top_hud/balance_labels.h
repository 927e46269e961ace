// Labels that show one of the player's balances in the Text of their own object. A loss shows at once; a
// gain only while auto-update is on, so that a reward can fly in before it is counted.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace Engine {
class Image;
}

class ILabelAnimated {
public:
    virtual ~ILabelAnimated() = default;
    /// Counts from the number shown to the stored balance. Both are in seconds.
    virtual void UpdateLabelAnimated(float duration, float delay) = 0;
};

class BalanceLabel : public Component, public ILabelAnimated {
public:
    Ref<Image> Icon;
    std::string NumberFormatterName = "default";

    void Describe(Fields& fields) override;

    /// Shows the balance and switches auto-update on.
    void InitializeLabel();
    void UpdateLabelAnimated(float duration, float delay) override;
    void EnableAutoUpdate() { isAutoUpdateOn_ = true; }
    void DisableAutoUpdate() { isAutoUpdateOn_ = false; }

protected:
    virtual double Balance() const = 0;
    /// What is shown for a value on the way to the balance.
    virtual double Counted(double value) const { return value; }
    void BalanceChanged(double change);

private:
    void Show(double value);

    double currentValue_ = 0;
    bool isAutoUpdateOn_ = false;
};

class PraloCurrencyLabel : public BalanceLabel {
public:
    std::string CurrencyKey;

    void Describe(Fields& fields) override;

    /// `amount` is the change.
    virtual void UpdateLabel(const std::string& currencyKey, int amount);

protected:
    void OnEnable() override;
    double Balance() const override;
    double Counted(double value) const override;
};

class PraloResourceLabel : public BalanceLabel {
public:
    std::string ResourceKey;

    void Describe(Fields& fields) override;

    /// `amount` is the change.
    void UpdateLabel(const std::string& resourceName, double amount);
    /// Initializes the label if `id` is the start-up step of the resources.
    void CheckLoader(const std::string& id);

protected:
    void OnEnable() override;
    double Balance() const override;
};
