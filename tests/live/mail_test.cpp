/*
 * Runs the mailbox against a catalogue of five mails and reloads it after SDK restarts to see what
 * was kept.
 */
#include "sdk/live/mail/mail_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using testing::ElementsAre;

namespace {

class MailTest : public SdkTest {
protected:
    void SetUp() override {
        // Mails 7 and 8 differ only in id and amount, so a gift paid to the wrong player would
        // show in the balance.
        StartSdk(R"({"mails": [
          {"Id": 3, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 1}},
          {"Id": 9, "Individual": true},
          {"Id": 1},
          {"Id": 7, "Individual": true, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 10}},
          {"Id": 8, "Individual": true, "Reward": {"$type": "CurrencyTransaction", "CurrencyKey": "hard", "Amount": 100}}
        ]})");
    }

    static std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const MailModel* mail : MailManager::Instance()->GetActiveMails()) ids.push_back(mail->Id);
        return ids;
    }
};

TEST_F(MailTest, AnIndividualGiftIsListedFirstAndPaidOnceToItsPlayerAlone) {
    // The counter names mail 7 as this player's gift. Mail 8 has no such counter, so it is neither
    // listed nor paid.
    Player().SetCounter("gift", 7, "MainGame", false);
    auto& mailbox = Load<MailManager>();
    EXPECT_THAT(ActiveIds(), ElementsAre(7, 9, 1, 3));
    // Refused in turn: a gift for someone else, a mail without a reward, and an id that is not in
    // the catalogue.
    for (const int id : {8, 1, 99}) EXPECT_FALSE(mailbox.ClaimGift(id)) << id;
    EXPECT_TRUE(mailbox.HasIndividualGift());

    EXPECT_TRUE(mailbox.ClaimGift(7));
    EXPECT_FALSE(mailbox.ClaimGift(7));
    // The claim has to hold in the saved player too, or the balance would reach 20.
    RestartSdk();
    EXPECT_FALSE(Load<MailManager>().ClaimGift(7));
    EXPECT_THAT(ActiveIds(), ElementsAre(9, 1, 3));
    EXPECT_EQ(Player().GetCurrencyBalance("hard", "MainGame"), 10);
}

TEST_F(MailTest, OpenedMailsAreRememberedWhileTheyExist) {
    auto& mailbox = Load<MailManager>();
    mailbox.MailOpened(1);
    // No mail has the id 42, so it is gone after the restart.
    mailbox.MailOpened(42);
    RestartSdk();
    EXPECT_THAT(Load<MailManager>().PlayerMails(), ElementsAre(testing::Field(&PlayerMailModel::Id, 1)));
}

}  // namespace
