// The mailbox: a start-up step that owns the title data's mails and the list of those that were opened,
// which belongs to the main game in every mode. The mails it hands out are good until it loads again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/startup/singleton.h"

namespace TalwickSdk {

struct MailModel {
    int Id = 0;
    std::string Url;
    /// May be null.
    std::shared_ptr<ITransaction> Reward;
    /// Only for a player whose gift counter holds this id.
    bool Individual = false;

    void Describe(Fields& fields);
};

struct PlayerMailModel {
    int Id = 0;
    /// When it was opened, in server seconds.
    std::int64_t Time = 0;

    void Describe(Fields& fields);
};

class MailManager : public LoadableSingleton<MailManager> {
public:
    void StartLoading() override;

    const std::vector<MailModel>& Mails() const { return mails_; }
    const std::vector<PlayerMailModel>& PlayerMails() const { return playerMails_; }
    int GiftId() const { return giftId_; }

    const MailModel* GetMailModel(int id) const;
    /// Null while the mail is unopened.
    const PlayerMailModel* GetPlayerMailModel(int id) const;
    /// Opened or not: the individual ones first, then by id.
    virtual std::vector<const MailModel*> GetActiveMails() const;
    virtual bool HasIndividualGift() const;
    bool IsValidGift() const;

    void MailOpened(int id);
    /// None when the mail has nothing for this player. A mail for everybody pays whenever it is claimed, so
    /// offer the claim only while it is unopened.
    virtual std::optional<TransactionResultModel> ClaimGift(int id);
    virtual TransactionResultModel ClaimGift(ITransaction& reward);
    virtual void SetGiftClaimed(const MailModel& mail);

protected:
    virtual std::string GetGiftCounterKey() const { return "gift"; }
    virtual int GetGiftCounterDefaultValue() const { return -1; }

private:
    void ClearOldMails();
    bool IsForPlayer(const MailModel& mail) const;

    std::vector<MailModel> mails_;
    std::vector<PlayerMailModel> playerMails_;
    int giftId_ = -1;
};

}  // namespace TalwickSdk
