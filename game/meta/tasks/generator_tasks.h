// The tasks about stations. Their Data holds a "Type", "Any" or "Specific", and for the latter the name of
// a "Generator". They begin with what the player already has, and so may be complete from the start.
#pragma once

#include <string>

#include "game/meta/tasks/task_description.h"

class GeneratorTaskModel : public ITaskDescription {
public:
    void InitializeTaskModel() final;
    std::string GetLocalizedDescription() const final;
    std::string GetIconName() const override;
    std::string GetInfoName() const final;

    /// Whether what happens to this station counts.
    bool FillsRequirement(const std::string& generatorName) const;

protected:
    bool IsSpecific() const;
    std::string SpecificGenerator() const;

    /// What the keys of the kind's texts and icon end in.
    virtual std::string Kind() const = 0;
    /// How much of the task one station has already done.
    virtual int Count(const std::string& generatorName) const = 0;
    /// By default, as many as there are stations in the whole catalogue.
    virtual void StartForAny(int total);
    /// By default, a thing that is done once.
    virtual void StartForSpecific(int count);
};

class AutomateGeneratorTaskModel : public GeneratorTaskModel {
protected:
    std::string Kind() const override { return "AutomateGenerator"; }
    int Count(const std::string& generatorName) const override;
};

class UnlockGeneratorTaskModel : public GeneratorTaskModel {
protected:
    std::string Kind() const override { return "UnlockGenerator"; }
    int Count(const std::string& generatorName) const override;
};

/// The objective is a level, or a sum of levels.
class UpgradeGeneratorTaskModel : public GeneratorTaskModel {
public:
    std::string GetIconName() const override;

protected:
    std::string Kind() const override { return "UpgradeGenerator"; }
    int Count(const std::string& generatorName) const override;
    void StartForAny(int total) override { Amount = total; }
    void StartForSpecific(int count) override { Amount = count; }
};

/// The slot that comes with a station counts.
class UnlockGeneratorSlotTaskModel : public GeneratorTaskModel {
protected:
    std::string Kind() const override { return "UnlockGeneratorSlot"; }
    int Count(const std::string& generatorName) const override;
    void StartForSpecific(int count) override { Amount = count; }
};
