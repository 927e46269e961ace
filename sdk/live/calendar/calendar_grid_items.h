// The calendar's rows and cells. They grant the rewards, and then tell the manager. VIP rewards go to a
// player with the flag "VIP_CALENDAR". Only currencies get a label.
#pragma once

#include <memory>

#include "engine/scene/scene.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/live/calendar/calendar_models.h"

namespace Engine {
class Button;
class Layout;
class Text;
}  // namespace Engine

namespace TalwickSdk {

namespace CalendarEvents {
/// All that one claim gave, for a game that celebrates it.
inline Event<TransactionResultModel> OnRewardsGranted;
}  // namespace CalendarEvents

/// One day.
class CalendarRewardGridItem : public Component {
public:
    Ref<Button> ClaimRewardButton;
    /// Optional: shown while the day can be claimed.
    Ref<GameObject> ClaimPrompt;
    /// Optional.
    Ref<Text> DayLabel;
    Ref<Text> BaseRewardLabel;
    /// Optional.
    Ref<Text> VipRewardLabel;
    Ref<GameObject> ClaimedOverlay;
    Ref<GameObject> MissedOverlay;

    void Describe(Fields& fields) override;

    virtual void PopulateCalendarGridItem(std::shared_ptr<ITransaction> baseReward,
                                          std::shared_ptr<ITransaction> vipReward, int day);
    virtual void ClaimReward();

protected:
    void OnEnable() override;

    virtual void PopulateRewardsFields();

private:
    bool IsClaimable() const;
    void ShowClaimable(bool claimable) const;
    void DayClaimed(int day);

    std::shared_ptr<ITransaction> baseReward_;
    std::shared_ptr<ITransaction> vipReward_;
    int calendarDay_ = 0;
};

/// One course: its days, and its completion reward.
class CalendarCourseGridItem : public Component {
public:
    Ref<Layout> LayoutGroup;
    Asset<Template> CalendarRewardGridItemPrefab;
    Ref<GameObject> CompletionRewardParent;
    Ref<Text> BaseCompletionRewardLabel;
    /// Optional.
    Ref<Text> VipCompletionRewardLabel;
    Ref<Button> ClaimCompletionRewardBtn;
    Ref<Text> ClaimCompletionRewardLabel;

    void Describe(Fields& fields) override;

    /// `courseNumber` is its position in the calendar, from 0.
    virtual void PopulateCourse(CalendarCoursePtr course, int courseNumber);
    void ClaimCompletionReward();

protected:
    void OnEnable() override;

private:
    void PopulateCompletionReward();
    void RefreshCompletionButton();

    CalendarCoursePtr model_;
};

}  // namespace TalwickSdk
