/*
 * Shows the days and completion rewards of a calendar's courses and carries out the claims. A
 * claim grants the transactions, then reports to CalendarManager, and last raises OnRewardsGranted
 * with the combined result. The look after a claim is not set by the claiming method but by the
 * manager's events, which each enabled cell and row hears. Days are numbered from 0 across the
 * whole calendar, so cells and manager must derive the number in the same way.
 */
#include "sdk/live/calendar/calendar_grid_items.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "sdk/economy/transactions/transactions.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/live/calendar/calendar_manager.h"
#include "sdk/presentation/localization/localization.h"

namespace TalwickSdk {
namespace {

/// Of a composite, the last currency shows.
void WriteReward(Text& label, const ITransaction* reward) {
    // A cast of a null pointer gives null, so a missing reward falls through both branches and
    // writes nothing.
    if (const auto* currency = dynamic_cast<const CurrencyTransaction*>(reward)) {
        label.SetText(fmt::format("<sprite name=\"{}\">{}", currency->CurrencyKey, currency->Amount));
    } else if (const auto* composite = dynamic_cast<const CompositeTransaction*>(reward)) {
        // Each currency overwrites the text of the one before. A composite of 100 Coins and then 5
        // Gems ends as the Gems sprite followed by 5.
        for (const auto& member : composite->Transactions) WriteReward(label, member.get());
    }
}

void ShowReward(Text* label, const ITransaction* reward) {
    // Optional labels arrive here as null.
    if (label == nullptr) return;
    label->Owner().SetActive(reward != nullptr);
    WriteReward(*label, reward);
}

// Applies the base reward, then the VIP one if the player has the flag for the current game mode,
// and merges both results. The flag counts at the moment of the claim: a player who gains it later
// gets nothing more for a day already claimed. Either reward may be null. For the origin
// "CalendarReward_3" the VIP part is booked under "VIP_CalendarReward_3".
TransactionResultModel Grant(ITransaction* baseReward, ITransaction* vipReward, const std::string& origin) {
    TransactionResultModel result;
    if (baseReward != nullptr) result = baseReward->ApplyTransaction(origin, true);
    if (vipReward != nullptr &&
        PlayerManager::Instance()->GetFlag("VIP_CALENDAR", GameModeManager::CurrentGameMode())) {
        result.Union(vipReward->ApplyTransaction("VIP_" + origin, true));
    }
    return result;
}

}  // namespace

void CalendarRewardGridItem::Describe(Fields& fields) {
    fields("ClaimRewardButton", ClaimRewardButton);
    fields("ClaimPrompt", ClaimPrompt);
    fields("DayLabel", DayLabel);
    fields("BaseRewardLabel", BaseRewardLabel);
    fields("VipRewardLabel", VipRewardLabel);
    fields("ClaimedOverlay", ClaimedOverlay);
    fields("MissedOverlay", MissedOverlay);
}

void CalendarRewardGridItem::OnEnable() {
    WhileEnabled(ClaimRewardButton->OnClick, &CalendarRewardGridItem::ClaimReward);
    WhileEnabled(CalendarManager::OnCalendarDayClaimed, &CalendarRewardGridItem::DayClaimed);
}

void CalendarRewardGridItem::PopulateCalendarGridItem(std::shared_ptr<ITransaction> baseReward,
                                                      std::shared_ptr<ITransaction> vipReward, int day) {
    baseReward_ = std::move(baseReward);
    vipReward_ = std::move(vipReward);
    calendarDay_ = day;
    PopulateRewardsFields();
}

void CalendarRewardGridItem::PopulateRewardsFields() {
    CalendarManager& calendar = *CalendarManager::Instance();
    ClaimedOverlay->SetActive(calendar.IsDayClaimed(calendarDay_));
    // More than a question: it records a missed day, and the last one recorded ends the calendar
    // and starts the next. The manager may thus have moved on by the following line, in which case
    // the dialog builds its rows again.
    MissedOverlay->SetActive(calendar.IsDayMissed(calendarDay_));
    ShowClaimable(IsClaimable());
    // Day 0 is shown as "Day 1".
    if (DayLabel) DayLabel->SetText(Localization::Format("Day {0}", calendarDay_ + 1));
    ShowReward(BaseRewardLabel, baseReward_.get());
    ShowReward(VipRewardLabel, vipReward_.get());
}

bool CalendarRewardGridItem::IsClaimable() const {
    const CalendarManager& calendar = *CalendarManager::Instance();
    // Compares with the stored ActiveDay, not a freshly computed one, so what can be claimed
    // changes only when the manager refreshes that day.
    return calendarDay_ == calendar.ActiveDay && calendar.IsRewardWaiting();
}

void CalendarRewardGridItem::ClaimReward() {
    // Checked again here, since the button's state dates from the last refresh. It also stops a
    // second claim, as RewardClaimed has marked the day by then.
    if (!IsClaimable()) return;
    const TransactionResultModel result =
        Grant(baseReward_.get(), vipReward_.get(), fmt::format("CalendarReward_{}", calendarDay_));
    // This marks and saves the day and raises the event that brings DayClaimed to this cell. If it
    // was the last open day, the next calendar has begun when the call returns.
    CalendarManager::Instance()->RewardClaimed(calendarDay_);
    CalendarEvents::OnRewardsGranted.Raise(result);
}

void CalendarRewardGridItem::DayClaimed(int day) {
    // Each enabled cell hears each claim, and only the one with that day changes.
    if (day != calendarDay_) return;
    ClaimedOverlay->SetActive(true);
    ShowClaimable(false);
}

void CalendarRewardGridItem::ShowClaimable(bool claimable) const {
    ClaimRewardButton->SetInteractable(claimable);
    if (ClaimPrompt) ClaimPrompt->SetActive(claimable);
}

void CalendarCourseGridItem::Describe(Fields& fields) {
    fields("LayoutGroup", LayoutGroup);
    fields("CalendarRewardGridItemPrefab", CalendarRewardGridItemPrefab);
    fields("CompletionRewardParent", CompletionRewardParent);
    fields("BaseCompletionRewardLabel", BaseCompletionRewardLabel);
    fields("VipCompletionRewardLabel", VipCompletionRewardLabel);
    fields("ClaimCompletionRewardBtn", ClaimCompletionRewardBtn);
    fields("ClaimCompletionRewardLabel", ClaimCompletionRewardLabel);
    fields.Operation("ClaimCompletionReward", this, &CalendarCourseGridItem::ClaimCompletionReward);
}

void CalendarCourseGridItem::OnEnable() {
    // A claimed day can bring the course up to the number its bonus asks for, and a claimed bonus
    // settles the course, so both events lead to the same refresh.
    WhileEnabled(CalendarManager::OnCalendarDayClaimed, &CalendarCourseGridItem::RefreshCompletionButton);
    WhileEnabled(CalendarManager::OnCourseRewardClaimed, &CalendarCourseGridItem::RefreshCompletionButton);
}

// Call it once for a row: cells are added and none are removed, so a second call would double
// them.
void CalendarCourseGridItem::PopulateCourse(CalendarCoursePtr course, int courseNumber) {
    model_ = std::move(course);
    if (!LayoutGroup || !CalendarRewardGridItemPrefab) return;
    const auto& vipRewards = model_->VipRewards;
    // VIP rewards are either absent or one for each base reward, because both lists are read with
    // the same index. Otherwise the row gets no cells.
    if (!vipRewards.empty() && vipRewards.size() != model_->BaseRewards.size()) {
        return LogHelper::LogWarning("Calendar Rewards are not even");
    }
    const int length = model_->CourseLenght();
    // The second course has courseNumber 1, so with seven days its third cell gets 1 * 7 + 2 = 9.
    // FirstDayOf in the manager counts alike, and both rely on courses of equal length. With 7 and
    // then 5 days, the second would start at 5, inside the first.
    for (int day = 0; day < length; ++day) {
        const Ref<GameObject> cell = Instantiate(CalendarRewardGridItemPrefab, &LayoutGroup->Owner());
        Ref(cell->Get<CalendarRewardGridItem>())
            ->PopulateCalendarGridItem(model_->BaseRewards[day],
                                       vipRewards.empty() ? nullptr : vipRewards[day],
                                       courseNumber * length + day);
    }
    PopulateCompletionReward();
    LayoutGroup->Rebuild();
}

void CalendarCourseGridItem::PopulateCompletionReward() {
    CompletionRewardParent->SetActive(model_->HasCompletionRewards());
    ShowReward(BaseCompletionRewardLabel, model_->CompletionBaseRewards.get());
    ShowReward(VipCompletionRewardLabel, model_->CompletionVipRewards.get());
    RefreshCompletionButton();
}

void CalendarCourseGridItem::RefreshCompletionButton() {
    const CalendarManager& calendar = *CalendarManager::Instance();
    // The row of a calendar that has just been completed keeps its look, and takes no claim.
    if (std::ranges::count(calendar.GetActiveCalendarCourses(), model_) == 0) {
        return ClaimCompletionRewardBtn->SetInteractable(false);
    }
    // Three states follow. A settled course shows its outcome on a disabled button, a claimable
    // one shows an enabled button, and one still short of claimed days hides the button
    // altogether.
    const bool settled = calendar.IsCourseCompleted(*model_);
    const bool claimable = !settled && calendar.IsCourseClaimeable(*model_);
    ClaimCompletionRewardBtn->Owner().SetActive(settled || claimable);
    ClaimCompletionRewardBtn->SetInteractable(claimable);
    const char* outcome = calendar.IsCourseClaimed(model_->Id) ? "Reward Claimed" : "Reward Missed";
    ClaimCompletionRewardLabel->SetText(Localization::Get(settled ? outcome : "Claim Reward"));
}

void CalendarCourseGridItem::ClaimCompletionReward() {
    // The button's state is the guard, as RefreshCompletionButton has worked it out.
    // CourseRewardClaimed below raises the event that disables the button, so a repeated call ends
    // here.
    if (!ClaimCompletionRewardBtn->IsInteractable()) return;
    const TransactionResultModel result =
        Grant(model_->CompletionBaseRewards.get(), model_->CompletionVipRewards.get(),
              fmt::format("CalendarCourseReward_{}", model_->Id));
    CalendarManager::Instance()->CourseRewardClaimed(model_->Id);
    CalendarEvents::OnRewardsGranted.Raise(result);
}

}  // namespace TalwickSdk
