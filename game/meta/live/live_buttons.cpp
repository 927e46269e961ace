/*
 * Works out twice a second, from the managers' current state, which buttons show and which wear a
 * dot. The loop starts on the signal that everything has loaded, since Refresh dereferences the
 * shop, calendar and mail managers. Refresh first hides all four buttons while the player is being
 * led or, in the main game, until the unlock prerequisites hold; otherwise each button follows its
 * own rule.
 */
#include "game/meta/live/live_buttons.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "game/meta/live/event_dialog.h"
#include "game/meta/live/live_rewards.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/foundation/startup/game_mode_manager.h"
#include "sdk/live/calendar/calendar_manager.h"
#include "sdk/live/mail/mail_manager.h"
#include "sdk/live/shop/shop_manager.h"

namespace {

constexpr double RefreshSeconds = 0.5;

void Show(GameObject& button, bool shown, bool withDot) {
    Ref(button.Find("Dot"))->SetActive(withDot);
    button.SetActive(shown);
}

bool HasFreeOffer(const ShopManager& shop) {
    return std::ranges::any_of(shop.GetAllShopItems(), [&](const ShopItemPtr& item) {
        const auto stock = shop.GetPlayerShopItemModel(item->Id);
        // An item without a player record counts as in stock, while a record whose amount is 0
        // does not.
        return !item->Cost && (!stock || stock->Amount > 0) &&
               PrerequisiteHelper::CheckPrerequisites(item->Prereqs);
    });
}

bool HasUnclaimedMail(const MailManager& mailbox) {
    return std::ranges::any_of(mailbox.GetActiveMails(), [&](const MailModel* mail) {
        // A mail without a reward earns no dot. A player record means that the mail was opened,
        // the same test that MailRow uses.
        return mail->Reward && mailbox.GetPlayerMailModel(mail->Id) == nullptr;
    });
}

}  // namespace

void LiveButtons::Describe(Fields& fields) {
    fields("Shop", Shop);
    fields("Calendar", Calendar);
    fields("Mail", Mail);
    fields("EventButton", EventButton);
    fields("UnlockPrerequisites", UnlockPrerequisites);
}

void LiveButtons::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, [this] { StartTask(RefreshRegularly()); });
}

Routine LiveButtons::RefreshRegularly() {
    while (true) {
        Refresh();
        co_await RealSeconds(RefreshSeconds);
    }
}

void LiveButtons::Refresh() {
    const bool atHome = GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME;
    // The prerequisites are asked only at home, so they cannot hide the way out of an event.
    if (IsPlayerBeingLed() || (atHome && !PrerequisiteHelper::CheckPrerequisites(UnlockPrerequisites))) {
        for (const auto& button : {Shop, Calendar, Mail, EventButton}) button->SetActive(false);
        return;
    }

    const ShopManager& shop = *ShopManager::Instance();
    Show(*Shop, !shop.GetAllShopItems().empty(), HasFreeOffer(shop));

    const CalendarManager& calendar = *CalendarManager::Instance();
    Show(*Calendar, atHome && calendar.IsCalendarAvailable() && calendar.IsCalendarUnlocked(),
         calendar.IsRewardWaiting() || calendar.GetActiveDay() != calendar.ActiveDay);

    const MailManager& mailbox = *MailManager::Instance();
    Show(*Mail, atHome && !mailbox.GetActiveMails().empty(), HasUnclaimedMail(mailbox));

    const LimitedTimeEventModel* event = EventDialog::EventToShow();
    // In an event the button shows even when no event is found, because the dialog behind it is
    // where the player leaves. In the dot's condition, the null test must come before the
    // dereference.
    Show(*EventButton, event != nullptr || !atHome,
         atHome && event != nullptr && EventDialog::WantsAttention(*event));
}
