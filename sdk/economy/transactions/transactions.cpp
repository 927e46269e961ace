/*
 * Applies the elementary changes of player state and a composite that runs several transactions in
 * order. Each one answers with a result of what it was told to do, built from its own fields and
 * not read back from the player. Currency and resource changes can also report themselves to
 * analytics through a shared helper, while counters and flags send nothing.
 */
#include "sdk/economy/transactions/transactions.h"

#include "engine/core/fields.h"
#include "sdk/economy/costs/costs.h"
#include "sdk/economy/idle/idle_user_manager.h"
#include "sdk/economy/idle/resource_manager.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

using GameModeManager::CurrentGameMode;

// The sign picks the list and is kept: a change of -50 becomes a sink of -50, and so does 0 become
// a sink.
void TrackChange(std::string type, const std::string& origin, const TransactionEventParamenterModel& change) {
    TransactionEventModel event{.TransactionType = std::move(type), .Origin = origin};
    (change.Amount > 0 ? event.Sources : event.Sinks).push_back(change);
    AnalyticsManager::Instance()->TrackTransactionEvent(event);
}

TransactionResultModel CustomResultOf(const std::string& key, Json value) {
    TransactionResultModel result;
    result.CustomResult[key] = std::move(value);
    return result;
}

}  // namespace

TransactionResultModel CurrencyTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
    TransactionResultModel result;
    result.Currencies[CurrencyKey] = Amount;
    // Sent before the balance changes, whereas ResourceTransaction sends its event afterwards.
    if (sendTransactionEvent) SendTransactionEvent(result, origin);
    PlayerManager::Instance()->ChangeCurrency(CurrencyKey, Amount, CurrentGameMode());
    return result;
}

void CurrencyTransaction::SendTransactionEvent(const TransactionResultModel& /*result*/,
                                               const std::string& origin) {
    TrackChange("CurrencyTransaction", origin,
                {CurrencyKey, static_cast<double>(Amount), CostType::Currency});
}

void CurrencyTransaction::Describe(Fields& fields) {
    fields("CurrencyKey", CurrencyKey);
    fields("Amount", Amount);
}

TransactionResultModel ResourceTransaction::ApplyTransaction(const std::string& origin,
                                                             bool sendTransactionEvent) {
    TransactionResultModel result;
    result.Resources[ResourceKey] = Amount;
    ResourceManager::Instance()->ModifyResource(ResourceKey, Amount, true);
    if (sendTransactionEvent) SendTransactionEvent(result, origin);
    // Must follow ModifyResource, or the save would miss the change.
    IdleUserManager::Instance()->PersistUser(true);
    return result;
}

void ResourceTransaction::SendTransactionEvent(const TransactionResultModel& /*result*/,
                                               const std::string& origin) {
    TrackChange("ResourceTransaction", origin, {ResourceKey, Amount, CostType::Resource});
}

void ResourceTransaction::Describe(Fields& fields) {
    fields("ResourceKey", ResourceKey);
    fields("Amount", Amount);
}

TransactionResultModel SetCounterTransaction::ApplyTransaction(const std::string& /*origin*/,
                                                               bool /*sendTransactionEvent*/) {
    PlayerManager::Instance()->SetCounter(Key, Value, CurrentGameMode(), Increment);
    // Holds the Value passed in, so with Increment set it is not the counter's new total.
    return CustomResultOf(Key, Value);
}

void SetCounterTransaction::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Value", Value);
    fields("Increment", Increment);
}

TransactionResultModel SetFlagTransaction::ApplyTransaction(const std::string& /*origin*/,
                                                            bool /*sendTransactionEvent*/) {
    PlayerManager::Instance()->SetFlag(Key, Value, CurrentGameMode());
    return CustomResultOf(Key, Value);
}

void SetFlagTransaction::Describe(Fields& fields) {
    fields("Key", Key);
    fields("Value", Value);
}

// Keeps each member's result as a record of its own instead of uniting them, so their errors
// survive and equal keys do not clash. Three members give the keys "0", "1" and "2". A member that
// fails neither stops nor undoes the others, and the composite's own Error stays empty. Events are
// left to the members.
TransactionResultModel CompositeTransaction::ApplyTransaction(const std::string& origin,
                                                              bool sendTransactionEvent) {
    TransactionResultModel result;
    for (std::size_t index = 0; index < Transactions.size(); ++index) {
        result.CustomResult[std::to_string(index)] = std::make_shared<TransactionResultModel>(
            Transactions[index]->ApplyTransaction(origin, sendTransactionEvent));
    }
    return result;
}

void CompositeTransaction::Describe(Fields& fields) {
    fields("Transactions", Transactions);
    // ApplyTransaction dereferences each member unchecked, so nulls are removed after reading. The
    // members behind them move up, and the result keys count what remains.
    if (fields.IsReading()) std::erase(Transactions, nullptr);
}

}  // namespace TalwickSdk
