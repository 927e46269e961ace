/*
 * Supplies the progress rules and texts of the tasks about sales, currency and production. Some
 * leave the counting to their base class; the others work out the amount afresh from the player's
 * balance or the stations' rate. InitializeTaskModel fixes what later progress is measured
 * against, such as the baseline of a currency task or the scaled objective of a timed one.
 */
#include "game/meta/tasks/earning_tasks.h"

#include "engine/core/fields.h"
#include "engine/core/strings.h"
#include "game/factory/generators/pralo_generator_manager.h"
#include "sdk/economy/generators/generator_manager.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/production/resource_generation_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace {
constexpr const char* BaselineKey = "InitialAmount";
}

std::string SellPraloTaskModel::GetLocalizedDescription() const {
    return Localization::Get("TaskDescription_SellPraloTask");
}

// Only what leaves the level's last station counts, which may not be built yet: the card shows which it is.
std::string SellFinishedPraloTaskModel::GetLocalizedDescription() const {
    const auto manager = PraloGeneratorManager::Instance();
    const GeneratorList stations = manager ? manager->GetCurrentLevelGenerators() : GeneratorList{};
    // Without a manager, without stations or with a null last entry the name is empty, and the
    // text is formatted without a sprite.
    const std::string last = !stations.empty() && stations.back() ? stations.back()->Name : "";
    return Localization::Format("TaskDescription_SellFinishedPraloTask",
                                last.empty() ? std::string() : InlineStationSprite(last));
}

void GetCurrencyTaskModel::Describe(Fields& fields) {
    ITaskDescription::Describe(fields);
    fields("CurrencyKey", CurrencyKey);
}

void GetCurrencyTaskModel::InitializeTaskModel() {
    // The key has to be settled before the baseline, because Balance reads the currency it names.
    if (Data.contains("CurrencyKey")) CurrencyKey = DataText("CurrencyKey");
    // Progress the task already has is kept: with a balance of 100 and an amount of 30 the
    // baseline is 70, and the next update gives 30 again.
    SetBaseline(Balance() - Truncate(Amount));
}

// Only a negative delta is used itself. With a baseline of 70 and a balance of 150 the amount is
// 80; spending 40 moves the baseline to 30 and the balance to 110, which is still 80. The balance
// must already include the change when this is called.
void GetCurrencyTaskModel::UpdateProgress(double delta) {
    if (delta < 0) SetBaseline(Baseline() + Truncate(delta));
    SetAmount(static_cast<double>(Balance()) - Baseline());
}

std::string GetCurrencyTaskModel::GetLocalizedDescription() const {
    return Localization::Get("TaskDescription_GetCurrency");
}

int GetCurrencyTaskModel::Balance() const {
    return PlayerManager::Instance()->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
}

int GetCurrencyTaskModel::Baseline() const {
    // A baseline that cannot be parsed counts as 0, and then the whole balance is progress.
    return ParseNumber<int>(DataText(BaselineKey)).value_or(0);
}

void GetCurrencyTaskModel::SetBaseline(int baseline) {
    Data[BaselineKey] = baseline;
}

void GetResourceTaskModel::Describe(Fields& fields) {
    ITaskDescription::Describe(fields);
    fields("ResourceKey", ResourceKey);
}

void GetResourceTaskModel::InitializeTaskModel() {
    if (Data.contains("ResourceKey")) ResourceKey = DataText("ResourceKey");
    Amount = 0;
}

std::string GetResourceTaskModel::GetLocalizedDescription() const {
    return Localization::Get("TaskDescription_GetResource");
}

// Turns seconds into an amount: an objective of 60 with a multiplier of 1.5 and a rate of 4
// becomes 360. The objective is overwritten, so this may run only once for a task. A multiplier
// that cannot be parsed counts as 1.
void GetResourceTimeTaskModel::InitializeTaskModel() {
    GetResourceTaskModel::InitializeTaskModel();
    const float multiplier =
        ParseNumber<float>(TitleManager::Instance()->GetFromTitleData("dynamicTaskMultiplier")).value_or(1);
    const double rate = ResourceGenerationManager::Instance()->GetGenerationPerSecond();
    // A floor that makes nothing yet counts as making one a second, or the task would be "0/0".
    Objective *= multiplier * (rate > 0 ? rate : 1);
}

// Adds up the rates from scratch and ignores the delta: a station that makes 10 in an interval of
// 4 and one that makes 6 in 3 give 2.5 + 2 = 4.5.
void GetResourcePerSecondTaskModel::UpdateProgress(double /*delta*/) {
    const auto generators = GeneratorManager::Instance();
    double rate = 0;
    for (const auto& [name, owned] : IdleUserManager::Instance()->GetAllGeneratorsFromUser()) {
        const auto config = generators->GetGeneratorByName(name);
        const double interval = config ? generators->GetProductionInterval(*config, false) : 0;
        // A station without a config has interval 0 too, so this guards both the division and the
        // use of config below.
        if (interval <= 0) continue;
        rate += generators->GetGeneratorProductionPerInterval(*config, owned->Amount, false) / interval;
    }
    SetAmount(rate);
}

std::string GetResourcePerSecondTaskModel::GetLocalizedDescription() const {
    return Localization::Get("TaskDescription_GetResourcePerSecond");
}
