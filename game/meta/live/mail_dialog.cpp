/*
 * Lists the active mails and lets the player claim the gift in each. MailDialog rebuilds its rows
 * on opening and gives each one a mail's id; the row keeps only that id and reads the mail's state
 * from the mailbox whenever it is shown or claimed.
 */
#include "game/meta/live/mail_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/text.h"
#include "game/meta/live/reward_tile.h"
#include "game/meta/reveal/reward_utils.h"
#include "sdk/live/mail/mail_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace {

/// Mails come with the title data, and may be newer than the texts.
std::string TextOf(const std::string& key, int mailId) {
    // For mail 12, "Mail_Title" becomes "Mail_Title_12" if that text exists; otherwise the general
    // "Mail_Title" is shown.
    const std::string own = key + "_" + std::to_string(mailId);
    return Localization::Get(Localization::Exists(own) ? own : key);
}

}  // namespace

void MailRow::Describe(Fields& fields) {
    fields("TitleLabel", TitleLabel);
    fields("BodyLabel", BodyLabel);
    fields("Reward", Reward);
    fields("ClaimButton", ClaimButton);
    fields("ClaimedLabel", ClaimedLabel);
    fields.Operation("Claim", this, &MailRow::Claim);
}

void MailRow::Show(int mailId) {
    mailId_ = mailId;
    const MailManager& mailbox = *MailManager::Instance();
    // The model is dereferenced unchecked, so the id must be of a mail that the mailbox knows.
    const ITransaction* reward = mailbox.GetMailModel(mailId)->Reward.get();
    const bool opened = mailbox.GetPlayerMailModel(mailId) != nullptr;
    TitleLabel->SetText(TextOf("Mail_Title", mailId));
    BodyLabel->SetText(TextOf("Mail_Body", mailId));
    Reward->Show(reward, opened);
    // A mail without a reward shows neither the button nor the claimed label.
    ClaimButton->SetActive(reward != nullptr && !opened);
    ClaimedLabel->SetActive(reward != nullptr && opened);
}

void MailRow::Claim() {
    MailManager& mailbox = *MailManager::Instance();
    if (mailbox.GetPlayerMailModel(mailId_) != nullptr) return;
    if (const auto gift = mailbox.ClaimGift(mailId_))
        RewardUtils::ShowRevealPanel(*gift, {}, PanelBehavior::ClearStack);
    // Drawn again from the mailbox whether or not a gift came, so the row matches what is
    // recorded.
    Show(mailId_);
}

void MailDialog::Describe(Fields& fields) {
    fields("Rows", Rows);
    fields("RowTemplate", RowTemplate);
}

void MailDialog::OnEnable() {
    for (GameObject* row : Rows->Children()) row->DestroyNow();
    for (const MailModel* mail : MailManager::Instance()->GetActiveMails()) {
        const Ref<GameObject> row = Instantiate(RowTemplate, Rows);
        Ref(row->Get<MailRow>())->Show(mail->Id);
    }
}
