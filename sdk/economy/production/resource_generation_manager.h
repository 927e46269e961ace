// Turns owned generators into resources: every frame, and in one step for the time away or a timewarp,
// at a cost that does not grow with the span. It owns the list of producing generators and the table of
// the computation in progress, for as long as its scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "sdk/economy/idle/idle_models.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

class ResourceGenerationManager : public LoadableSingleton<ResourceGenerationManager> {
public:
    /// A production time below this never completes a cycle.
    static constexpr float MIN_TICK_THRESHOLD = 0.2F;

    static inline Event<std::string> OnResourcesReady;
    static inline Event<std::string> OnGeneratorIdling;
    static inline Event<std::string, double> OnGeneratorCollected;
    /// What was produced, and the seconds it covers. The first is also raised when nothing was.
    static inline Event<ResourceTable, std::int64_t> OnProcessOfflineFinished;
    static inline Event<ResourceTable, std::int64_t> OnTimeWarpApplied;

    /// While set, the time of the frames is dropped.
    bool StopResourceGeneration = false;
    /// When set, only generators with this tag produce.
    std::string GeneratorsTag;

    void StartLoading() override;
    void Describe(Fields& fields) override;

    virtual void ApplyTimewarp(int duration, bool displayPopup);
    /// Advances every generator, credits what they produced and answers it.
    virtual ResourceTable CalculateProduction(float deltaTime);
    /// Of every owned generator, idle ones too, as of the last computation.
    double GetGenerationPerSecond() const { return generationPerSecond_; }
    void AddToResourcesCollected(const std::string& resourceKey, double amount);

protected:
    /// Computes the production of so many seconds.
    using Producer = std::function<ResourceTable(float)>;

    struct Absence {
        std::int64_t Seconds = 0;
        ResourceTable Produced;
    };

    void OnEnable() override;
    void OnUpdate() override;

    virtual void LoadConfig();
    /// Answers what this generator added to the produced table.
    virtual double CalculateProductionForGenerator(const GeneratorItemModel& generatorModel, float deltaTime);
    virtual void ProcessOffline();

    /// The time since "LastIdle" and, if that exceeds the minimum, what `produce` makes of it. The part
    /// that an ad bonus covered is multiplied in the answer.
    Absence MeasureAbsence(const Producer& produce) const;

    /// A computation empties the produced table and the rate, adds to both, and ends by publishing the
    /// rate and answering a copy of the table.
    void BeginComputation();
    void AddToGenerationPerSecond(double output, double interval);
    ResourceTable EndComputation();

    GeneratorList generators_;
    std::int64_t minOfflineTime_ = 60;

private:
    void TimeTravelApplied(int delta);
    void HoldOutput(const GeneratorItemModel& config, GeneratorUserModel& entry, double interval,
                    double output);
    double DeliverOutput(const GeneratorItemModel& config, GeneratorUserModel& entry, double interval,
                         double output);
    void Credit(const GeneratorItemModel& config, double amount);

    ResourceTable produced_;
    double previousFrameTime_ = 0;
    double generationPerSecond_ = 0;
    double pendingPerSecond_ = 0;
};

}  // namespace TalwickSdk
