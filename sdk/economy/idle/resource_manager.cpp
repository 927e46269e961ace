/*
 * Works on the balances inside the idle record, fetching the table anew at each access, so
 * IdleUserManager must exist before a balance is touched.
 */
#include "sdk/economy/idle/resource_manager.h"

#include "sdk/economy/idle/idle_user_manager.h"

namespace TalwickSdk {
namespace {

ResourceTable& Balances() {
    return IdleUserManager::Instance()->GetUser().Resources;
}

}  // namespace

void ResourceManager::StartLoading() {
    FinishedLoading(true);
}

void ResourceManager::SoftResetResources() {
    // Assigned directly, so no balance event is raised.
    Balances()[POINTS] = IdleGameModel::Load().StartingBalance;
}

double ResourceManager::GetResourceAmount(const std::string& resourceName) const {
    return ValueOr(Balances(), resourceName);
}

bool ResourceManager::HasEnough(const std::string& resourceName, double amount) const {
    return amount <= GetResourceAmount(resourceName);
}

bool ResourceManager::IsValidResource(const std::string& resourceName) const {
    // Having an entry is what counts, even one of 0.
    return Balances().contains(resourceName);
}

void ResourceManager::ModifyResource(const std::string& resourceName, double amount, bool triggerEvent) {
    // An unknown key starts at 0 and is valid from then on.
    Balances()[resourceName] += amount;
    if (triggerEvent) OnResourceBalanceChanged.Raise(resourceName, amount);
}

}  // namespace TalwickSdk
