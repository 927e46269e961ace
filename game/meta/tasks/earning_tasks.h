// The tasks about what the factory makes and the player earns.
#pragma once

#include <string>

#include "game/meta/tasks/task_description.h"

/// Every sale counts 1, whatever it brings.
class SellPraloTaskModel : public ITaskDescription {
public:
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "task_icon_SellPralo"; }
    std::string GetInfoName() const override { return "task_info_SellPralo"; }
};

/// A pralo is finished by the last station of the level.
class SellFinishedPraloTaskModel : public ITaskDescription {
public:
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "task_icon_SellFinishedPralo"; }
    std::string GetInfoName() const override { return "task_info_SellFinishedPralo"; }
};

/// Counts what was earned since it started, as the balance above a baseline that spending lowers.
class GetCurrencyTaskModel : public ITaskDescription {
public:
    /// Data may name it instead.
    std::string CurrencyKey;

    void Describe(Fields& fields) override;
    void InitializeTaskModel() override;
    void UpdateProgress(double delta) override;
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "icon_currency_" + CurrencyKey; }
    std::string GetInfoName() const override { return "task_info_GetCurrency"; }

private:
    int Balance() const;
    int Baseline() const;
    void SetBaseline(int baseline);
};

class GetResourceTaskModel : public ITaskDescription {
public:
    /// Data may name it instead.
    std::string ResourceKey;

    void Describe(Fields& fields) override;
    void InitializeTaskModel() override;
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "task_icon_GetResource"; }
    std::string GetInfoName() const override { return "task_info_GetResource"; }
};

/// Its row's objective is in seconds of production, at the rate of the moment it starts.
class GetResourceTimeTaskModel : public GetResourceTaskModel {
public:
    void InitializeTaskModel() override;
};

/// Its progress is the rate of all stations together, with one slot each, and may fall again.
class GetResourcePerSecondTaskModel : public ITaskDescription {
public:
    void InitializeTaskModel() override { UpdateProgress(0); }
    void UpdateProgress(double delta) override;
    std::string GetLocalizedDescription() const override;
    std::string GetIconName() const override { return "task_icon_GetResource"; }
    std::string GetInfoName() const override { return "task_info_GetResourcePerSecond"; }
};
