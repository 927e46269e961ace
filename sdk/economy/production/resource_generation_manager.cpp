/*
 * Advances the owned generators by a span of seconds and pays out the cycles which that span
 * completes. Frames, the absence found at load and timewarps go through CalculateProduction, which
 * empties a shared table, lets each generator add to it and then hands the positive sums to
 * ResourceManager. A generator delivers its output at once or holds it until collected, and runs
 * on or goes idle after a cycle, as the flags of its entry say. Loading must come first, since it
 * sets the frame clock, the minimum absence and the generator list that the other steps read.
 */
#include "sdk/economy/production/resource_generation_manager.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "sdk/economy/ads/ad_bonus_manager.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/formatters/format_helper.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/helpers/wrapping.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

using GeneratorsStates::StatesCollection;
using GeneratorsStates::StatesGeneration;

void AddScaled(ResourceTable& total, const ResourceTable& part, double factor) {
    for (const auto& [key, amount] : part) total[key] += amount * factor;
}

}  // namespace

void ResourceGenerationManager::Describe(Fields& fields) {
    LoadableSingleton::Describe(fields);
    fields("StopResourceGeneration", StopResourceGeneration);
    fields("GeneratorsTag", GeneratorsTag);
}

void ResourceGenerationManager::OnEnable() {
    LoadableSingleton::OnEnable();
    WhileEnabled(PlayerManager::OnTimeTravelApplied, &ResourceGenerationManager::TimeTravelApplied);
}

void ResourceGenerationManager::StartLoading() {
    // The configuration comes first because the offline step reads the generator list and the
    // minimum absence from it.
    LoadConfig();
    ProcessOffline();
    FinishedLoading(true);
}

void ResourceGenerationManager::LoadConfig() {
    minOfflineTime_ = IdleGameModel::Load().MinOfflineTime;
    // Starts the frame clock. Left at 0, the first frame would be paid for all of Time::Real().
    previousFrameTime_ = Time::Real();
    const GeneratorManager& rules = *GeneratorManager::Instance();
    // The tag is read here, so changing it later has no effect until the configuration is loaded
    // again.
    generators_ = GeneratorsTag.empty() ? rules.GetGenerators() : rules.GetGeneratorsWithTag(GeneratorsTag);
}

void ResourceGenerationManager::OnUpdate() {
    if (!IsLoaded) return;
    const double elapsed = Time::Real() - previousFrameTime_;
    // Moves on even while generation is stopped; otherwise the first frame after the stop would
    // pay for the whole stretch.
    previousFrameTime_ = Time::Real();
    if (!StopResourceGeneration) CalculateProduction(static_cast<float>(elapsed));
}

ResourceTable ResourceGenerationManager::CalculateProduction(float deltaTime) {
    BeginComputation();
    for (const auto& generator : generators_) CalculateProductionForGenerator(*generator, deltaTime);
    // A copy, so a computation started from within ModifyResource cannot change the table being
    // walked.
    ResourceTable produced = EndComputation();

    for (const auto& [key, amount] : produced) {
        if (amount > 0) ResourceManager::Instance()->ModifyResource(key, amount, true);
    }
    return produced;
}

double ResourceGenerationManager::CalculateProductionForGenerator(const GeneratorItemModel& generatorModel,
                                                                  float deltaTime) {
    GeneratorManager& rules = *GeneratorManager::Instance();
    GeneratorUserModel* entry = IdleUserManager::Instance()->GetGeneratorFromUser(generatorModel.Name);
    if (entry == nullptr || entry->Amount < 1) return 0;

    const bool generating = entry->GenerationState == StatesGeneration::GENERATING;
    const bool collecting = entry->CollectingState == StatesCollection::COLLECTING;
    // Only a generating entry gains time. DeliverOutput and HoldOutput read ProductionTime from
    // the entry, so they count on this call having advanced it there too.
    const double time = generating ? rules.ModifyGeneratorProductionTime(generatorModel.Name, deltaTime)
                                   : entry->ProductionTime;
    const double interval = rules.GetProductionInterval(generatorModel, false);
    const double output = rules.GetGeneratorProductionPerInterval(generatorModel, entry->Amount, false);
    // Comes before the return below, or idle generators would be missing from the rate.
    AddToGenerationPerSecond(output, interval);
    if (entry->WaitForGeneration && !generating && !collecting) return 0;

    double delivered = 0;
    // Intervals below the threshold pay in batches: at an interval of 0.1 a time of 0.15 completes
    // nothing yet, while 0.25 pays two cycles together.
    if (interval > 0 && time >= MIN_TICK_THRESHOLD && time >= interval) {
        if (!entry->WaitForCollection) {
            delivered = DeliverOutput(generatorModel, *entry, interval, output);
        } else if (generating && !collecting) {
            HoldOutput(generatorModel, *entry, interval, output);
        }
    }
    if (entry->CollectingState != StatesCollection::COLLECTING) return delivered;

    // HoldOutput left this time in place for a generator that waits to be started. For the others
    // it has already taken off the whole cycles, and the remainder runs on into the next one.
    if (entry->WaitForGeneration) entry->ProductionTime -= time;
    // Emptied as it is read, so that one collection is not credited twice.
    const double held = std::exchange(entry->Generated, 0);
    entry->CollectingState = StatesCollection::EMPTY;
    Credit(generatorModel, held);
    return held;
}

// A generator that restarts by itself keeps adding while it waits for collection. With an interval
// of 2, an output of 5 and a time of 7 it holds 15 more and keeps 1 second.
void ResourceGenerationManager::HoldOutput(const GeneratorItemModel& config, GeneratorUserModel& entry,
                                           double interval, double output) {
    entry.CollectingState = StatesCollection::WAITING_COLLECTION;
    if (entry.WaitForGeneration) {
        // Its time stays, so that a bar shows it full until it is collected.
        entry.Generated += output;
        entry.GenerationState = StatesGeneration::IDLE;
        OnGeneratorIdling.Raise(config.Name);
    } else {
        const double cycles = std::floor(entry.ProductionTime / interval);
        entry.Generated += cycles * output;
        entry.ProductionTime -= cycles * interval;
    }
    OnResourcesReady.Raise(config.Name);
}

// With an interval of 2, an output of 5 and a time of 7, a generator that runs on delivers 3
// cycles, 15 in all, and keeps 1 second. One that waits to be started delivers a single cycle, 5,
// and uses up all 7 seconds.
double ResourceGenerationManager::DeliverOutput(const GeneratorItemModel& config, GeneratorUserModel& entry,
                                                double interval, double output) {
    const bool manual = entry.WaitForGeneration;
    const double cycles = manual ? 1 : std::floor(entry.ProductionTime / interval);
    const double timeUsed = manual ? entry.ProductionTime : cycles * interval;

    entry.GenerationState = manual ? StatesGeneration::IDLE : StatesGeneration::GENERATING;
    if (manual) OnGeneratorIdling.Raise(config.Name);
    Credit(config, cycles * output);
    entry.ProductionTime -= timeUsed;
    return cycles * output;
}

// Adds to the table only; ResourceManager is told after the last generator. Listeners therefore
// run before the balance changes, and hear an amount of 0 if nothing was held.
void ResourceGenerationManager::Credit(const GeneratorItemModel& config, double amount) {
    AddToResourcesCollected(config.ResourceGenerated, amount);
    OnGeneratorCollected.Raise(config.Name, amount);
}

// Computations must not nest: one started by a listener of the events raised in between would
// empty the table of the first.
void ResourceGenerationManager::BeginComputation() {
    produced_.clear();
    pendingPerSecond_ = 0;
}

void ResourceGenerationManager::AddToResourcesCollected(const std::string& resourceKey, double amount) {
    produced_[resourceKey] += amount;
}

void ResourceGenerationManager::AddToGenerationPerSecond(double output, double interval) {
    // An interval of 0 adds nothing instead of being divided by.
    pendingPerSecond_ += interval > 0 ? output / interval : interval * output;
}

ResourceTable ResourceGenerationManager::EndComputation() {
    // Published in one step, so a reader in mid-computation sees the previous rate and not a
    // partial sum.
    generationPerSecond_ = pendingPerSecond_;
    return produced_;
}

void ResourceGenerationManager::ProcessOffline() {
    const Absence absence = MeasureAbsence([this](float seconds) { return CalculateProduction(seconds); });
    OnProcessOfflineFinished.Raise(absence.Produced, absence.Seconds);
}

ResourceGenerationManager::Absence ResourceGenerationManager::MeasureAbsence(const Producer& produce) const {
    const std::int64_t last =
        PlayerManager::Instance()->GetTimer(TimersConstants::LAST_IDLE, GameModeManager::CurrentGameMode());
    Absence absence{.Seconds = WrappingSubtract(TimeHelper::GetTimeInServer(), last)};
    // A timer of 0 would make the whole server time look like an absence, so nothing is produced
    // for it. Seconds stays filled in on this return.
    if (last == 0 || absence.Seconds <= minOfflineTime_) return absence;

    std::int64_t boosted = 0;
    if (const auto bonus = AdBonusManager::Instance(); bonus && bonus->GetAmountStackedAds() > 0) {
        // The bonus covers the start of the absence. Away for 1000 seconds with an expiry 400
        // after leaving, 400 are boosted and 600 plain; an expiry before leaving gives 0, and one
        // still ahead gives all 1000.
        const std::int64_t untilExpiry = WrappingSubtract(bonus->GetBonusExpirationTime(), last);
        boosted = std::max<std::int64_t>(0, std::min(untilExpiry, absence.Seconds));
        if (boosted > 0)
            AddScaled(absence.Produced, produce(static_cast<float>(boosted)), bonus->GetAdBonusMultiplier());
    }
    // Runs second because the generators carry their state over: at an interval of 300, the 100
    // seconds left from a boosted 400 count towards the next cycle here.
    if (const std::int64_t plain = absence.Seconds - boosted; plain > 0) {
        AddScaled(absence.Produced, produce(static_cast<float>(plain)), 1);
    }
    return absence;
}

void ResourceGenerationManager::TimeTravelApplied(int delta) {
    // Before the load there is nothing to warp, and the offline step will count the same seconds.
    if (IsLoaded) ApplyTimewarp(delta, true);
}

void ResourceGenerationManager::ApplyTimewarp(int duration, bool displayPopup) {
    if (duration <= 0) return;

    const ResourceTable produced = CalculateProduction(static_cast<float>(duration));
    // Saved after the computation, so that the save comes once generators and balances have
    // changed.
    IdleUserManager::Instance()->PersistUser(true);
    if (displayPopup) {
        for (const auto& [key, amount] : produced) {
            LogHelper::LogSdk(fmt::format("Generated {} of {} with a timewarp",
                                          FormatHelper::Instance()->FormatNumber(amount), key));
        }
    }
    OnTimeWarpApplied.Raise(produced, duration);
}

}  // namespace TalwickSdk
