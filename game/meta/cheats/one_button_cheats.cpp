/*
 * Small components that each offer one or two cheats as named operations, with their amounts and
 * keys set as fields. Most build a transaction and apply it at once; TestLootbox can also merge
 * the results and pass them to the reveal panel. The time cheats work in two ways: one moves the
 * player's clock, while the other only credits production. They share no state with one another.
 */
#include "game/meta/cheats/one_button_cheats.h"

#include <array>

#include "engine/core/fields.h"
#include "game/factory/generators/pralo_resource_generator_manager.h"
#include "game/factory/player/pralo_player_manager.h"
#include "game/meta/cheats/cheat_grants.h"
#include "game/meta/reveal/reward_utils.h"
#include "platform/device/device.h"
#include "platform/storage/preferences.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/helpers/time_helper.h"

namespace {

constexpr std::array TestPibbles{"pibble_1", "pibble_2", "pibble_3", "pibble_4"};

}  // namespace

void TestLootbox::Describe(Fields& fields) {
    fields("Amount", Amount);
    fields.Operation("Test", this, &TestLootbox::Test);
    fields.Operation("AddItems", this, &TestLootbox::AddItems);
    fields.Operation("AddItemsWithReveak", this, &TestLootbox::AddItemsWithReveak);
}

void TestLootbox::Test() {
    TransactionResultModel result;
    for (const char* id : TestPibbles) {
        // These items are made up for the panel and no transaction is applied, so the reveal can
        // be tried again and again without changing what the player owns.
        result.Items.push_back(
            std::make_shared<PlayerItemModel>(PlayerItemModel{id, id, "Pibble", "Pibble", 2}));
    }
    RewardUtils::ShowRevealPanel(result, {}, PanelBehavior::ClearStack);
}

void TestLootbox::AddItems() {
    // Grants one of each, whatever Amount says; only AddItemsWithReveak uses that field.
    for (const char* id : TestPibbles) CheatGrants::Item(id, 1);
    // Done after the grants, so that the flag is set on Pibbles the player already has. Two of the
    // four are left as granted, which gives a mix to look at.
    for (const char* id : {"pibble_1", "pibble_3"})
        PraloPlayerManager::Instance()->SetPibbleRevealValue(id, false);
}

void TestLootbox::AddItemsWithReveak() {
    TransactionResultModel result;
    // Merges the separate grants into one result, so that a single panel shows them all together
    // with the currency added below.
    for (const char* id : TestPibbles) result.Union(CheatGrants::Item(id, Amount));
    result.Union(CurrencyTransaction("renovation", 200).ApplyTransaction("", true));
    RewardUtils::ShowRevealPanel(result, {}, PanelBehavior::ClearStack);
}

void DeletePlayer::Describe(Fields& fields) {
    fields.Operation("Delete", this, &DeletePlayer::Delete);
}

void DeletePlayer::Delete() {
    Platform::Preferences::DeleteAll();
    // Quit is handed over as a callback and not called here, so the deletion can finish before the
    // game closes. The preferences are cleared first, while the game is sure to be running.
    PlayerManager::Instance()->DeletePlayerData(Platform::Device::Quit);
}

void GetCurrency::Describe(Fields& fields) {
    fields("Amount", Amount);
    fields("CurrencyKey", CurrencyKey);
    fields.Operation("Get", this, &GetCurrency::Get);
}

void GetCurrency::Get() {
    // The result is dropped, so the balance changes without a reveal.
    CurrencyTransaction(CurrencyKey, Amount).ApplyTransaction("", true);
}

void GetResources::Describe(Fields& fields) {
    fields("Amount", Amount);
    fields("ResourceKey", ResourceKey);
    fields.Operation("Get", this, &GetResources::Get);
}

void GetResources::Get() {
    ResourceTransaction(ResourceKey, Amount).ApplyTransaction("", true);
}

void TimeTravelBeforeEnds::Describe(Fields& fields) {
    fields("SubstractedSeconds", SubstractedSeconds);
    fields.Operation("ApplyTimeTravel", this, &TimeTravelBeforeEnds::ApplyTimeTravel);
}

void TimeTravelBeforeEnds::ApplyTimeTravel() {
    const DateTime now = TimeHelper::GetTimeInServerDateTime();
    const DateTime tomorrow = now + std::chrono::days(1);
    // Rounding down the same time tomorrow gives the coming midnight. At 22:00:00 that is 7200
    // seconds away; at exactly midnight it is a whole day, 86400, and not 0.
    const DateTime midnight = std::chrono::floor<std::chrono::days>(tomorrow);
    const int seconds = Truncate((midnight - now).count());
    for (const DateTime moment : {now, tomorrow, midnight}) {
        LogHelper::Log(TimeHelper::FormatDate(moment, "yyyy-MM-dd HH:mm:ss"));
    }
    LogHelper::Log(std::to_string(seconds));
    // Stops short of midnight by the chosen margin. With 7200 seconds left and a margin of 60, the
    // clock moves by 7140 and shows 23:59:00, which leaves a minute to watch the day change. A
    // margin longer than the time left makes the value negative.
    PlayerManager::Instance()->AddTimeTravel(seconds - SubstractedSeconds);
}

void Timewarp::Describe(Fields& fields) {
    fields("TimewarpTime", TimewarpTime);
    fields.Operation("ApplyTimewarp", this, &Timewarp::ApplyTimewarp);
}

void Timewarp::ApplyTimewarp() {
    // Credits the production of an absence of this length. The clock stays where it is, so timers
    // do not move as they do with a time travel.
    PraloResourceGeneratorManager::Instance()->CalculateProductionOffline(static_cast<float>(TimewarpTime));
}
