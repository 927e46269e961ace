/*
 * Joins three sets of data: the mails of the title data, the player's record of opened mails, and
 * a gift counter that names at most one individual mail. StartLoading reads them in that order. A
 * claim by id checks that the mail is meant for the player, records it as opened, clears the
 * counter if the mail is individual, and only then applies the reward. The player's side is stored
 * under MAIN_GAME whatever the current mode.
 */
#include "sdk/live/mail/mail_manager.h"

#include <algorithm>

#include "sdk/foundation/helpers/config_helper.h"
#include "sdk/foundation/helpers/time_helper.h"
#include "sdk/foundation/player/player_manager.h"

namespace TalwickSdk {
namespace {

using GameModeConstants::MAIN_GAME;

/// Of the title data, and of the player's data.
constexpr const char* MailsKey = "mails";

// Gives the first of several records with the same id. The pointer is into the vector, so one into
// playerMails_ may dangle after MailOpened adds to it.
template <class Record>
const Record* FindById(const std::vector<Record>& records, int id) {
    const auto found = std::ranges::find(records, id, &Record::Id);
    return found != records.end() ? &*found : nullptr;
}

}  // namespace

void MailModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Url", Url);
    fields("Reward", Reward);
    fields("Individual", Individual);
}

void PlayerMailModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Time", Time);
}

void MailManager::StartLoading() {
    PlayerManager& player = *PlayerManager::Instance();
    mails_ = ConfigHelper::LoadConfig<std::vector<MailModel>>(MailsKey).value_or(std::vector<MailModel>{});
    playerMails_ = JsonHelper::DesarializeObject<std::vector<PlayerMailModel>>(
                       player.GetFromPlayerData(MailsKey, MAIN_GAME))
                       .value_or(std::vector<PlayerMailModel>{});
    // Needs mails_ loaded first, or every record would look old. Only the list in memory shrinks
    // here; the stored one follows at the next MailOpened.
    ClearOldMails();
    giftId_ = player.GetCounter(GetGiftCounterKey(), MAIN_GAME, GetGiftCounterDefaultValue());
    FinishedLoading(true);
}

void MailManager::ClearOldMails() {
    std::erase_if(playerMails_,
                  [this](const PlayerMailModel& opened) { return GetMailModel(opened.Id) == nullptr; });
}

const MailModel* MailManager::GetMailModel(int id) const {
    return FindById(mails_, id);
}

const PlayerMailModel* MailManager::GetPlayerMailModel(int id) const {
    return FindById(playerMails_, id);
}

bool MailManager::IsForPlayer(const MailModel& mail) const {
    // The second test keeps a mail whose id equals the default counter value from matching a
    // player without a gift.
    return !mail.Individual || (mail.Id == giftId_ && giftId_ != GetGiftCounterDefaultValue());
}

std::vector<const MailModel*> MailManager::GetActiveMails() const {
    std::vector<const MailModel*> active;
    for (const MailModel& mail : mails_) {
        // Only a mail with a reward is held back from other players; one without is listed for
        // everybody, even if individual.
        if (!mail.Reward || IsForPlayer(mail)) active.push_back(&mail);
    }
    // False sorts before true, so individual mail 9, as (false, 9), comes before general mail 2,
    // as (true, 2).
    std::ranges::sort(active, {},
                      [](const MailModel* mail) { return std::pair(!mail->Individual, mail->Id); });
    return active;
}

bool MailManager::HasIndividualGift() const {
    return giftId_ != GetGiftCounterDefaultValue() && IsValidGift();
}

bool MailManager::IsValidGift() const {
    const MailModel* mail = GetMailModel(giftId_);
    return mail != nullptr && mail->Individual;
}

void MailManager::MailOpened(int id) {
    playerMails_.push_back({id, TimeHelper::GetTimeInServer()});
    PlayerManager::Instance()->SetPlayerData(MailsKey, {JsonHelper::SerializeObject(playerMails_), false},
                                             MAIN_GAME);
}

std::optional<TransactionResultModel> MailManager::ClaimGift(int id) {
    const MailModel* mail = GetMailModel(id);
    if (mail == nullptr || !mail->Reward || !IsForPlayer(*mail)) return std::nullopt;
    // Comes before the payment. For an individual mail it resets giftId_, so a second claim fails
    // in IsForPlayer.
    SetGiftClaimed(*mail);
    return ClaimGift(*mail->Reward);
}

TransactionResultModel MailManager::ClaimGift(ITransaction& reward) {
    return reward.ApplyTransaction("gift", true);
}

void MailManager::SetGiftClaimed(const MailModel& mail) {
    MailOpened(mail.Id);
    if (!mail.Individual) return;
    giftId_ = GetGiftCounterDefaultValue();
    PlayerManager::Instance()->SetCounter(GetGiftCounterKey(), giftId_, MAIN_GAME, false);
}

}  // namespace TalwickSdk
