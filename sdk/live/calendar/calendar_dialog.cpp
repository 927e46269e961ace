/*
 * Builds the rows of the running calendar and keeps a label counting down to the next reward.
 * Building has side effects: the cells record missed days in CalendarManager, which can end the
 * calendar and raise its completion event while the rows are still being made. The flag completed_
 * carries that news back to Initialize and also ends the countdown. The dialog must therefore be
 * active, and so subscribed, before Initialize runs.
 */
#include "sdk/live/calendar/calendar_dialog.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "sdk/live/calendar/calendar_grid_items.h"
#include "sdk/live/calendar/calendar_manager.h"
#include "sdk/presentation/localization/localization.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

void CalendarDialog::Describe(Fields& fields) {
    fields("LayoutGroup", LayoutGroup);
    fields("NextClaimLabel", NextClaimLabel);
    fields("CalendarCourseGridItemPrefab", CalendarCourseGridItemPrefab);
}

void CalendarDialog::OnEnable() {
    WhileEnabled(CalendarManager::OnCalendarDayClaimed, &CalendarDialog::ShowNextClaim);
    WhileEnabled(CalendarManager::OnCalendarCompletedEvent, &CalendarDialog::CalendarCompleted);
}

void CalendarDialog::Initialize() {
    CalendarManager& calendar = *CalendarManager::Instance();
    calendar.RefreshActiveDay();
    // Reset before the rows are built, since building them may set it again through
    // CalendarCompleted.
    completed_ = false;
    PopulateCalendarCourses();
    // The cells have recorded the missed days, and with them the calendar may have ended.
    if (completed_ && calendar.IsCalendarAvailable()) return Initialize();
    // Initialize also runs for a new day and for a following calendar, so the earlier countdown
    // has to end before another starts.
    countdown_.Stop();
    countdown_ = StartRoutine(CountDown());
}

void CalendarDialog::PopulateCalendarCourses() {
    if (!LayoutGroup || !CalendarCourseGridItemPrefab) return;
    for (const Ref<GameObject>& row : std::exchange(rows_, {})) row->DestroyNow();
    // A local copy, because a cell that records the last missed day makes the manager replace its
    // own list during this loop.
    const std::vector<CalendarCoursePtr> courses = CalendarManager::Instance()->GetActiveCalendarCourses();
    for (int position = 0; position < std::ssize(courses); ++position) {
        const Ref<GameObject> row = Instantiate(CalendarCourseGridItemPrefab, &LayoutGroup->Owner());
        Ref(row->Get<CalendarCourseGridItem>())->PopulateCourse(courses[position], position);
        rows_.push_back(row);
    }
    LayoutGroup->Rebuild();
}

Routine CalendarDialog::CountDown() {
    while (!completed_) {
        ShowNextClaim();
        co_await Seconds(1);
        const CalendarManager& calendar = *CalendarManager::Instance();
        // The stored ActiveDay is the one the rows were built for. When the clock gives another,
        // the rows are out of date and are built anew, along with a new countdown. The flag is
        // read again because the calendar may have ended during the wait.
        if (!completed_ && calendar.GetActiveDay() != calendar.ActiveDay) co_return Initialize();
    }
}

void CalendarDialog::ShowNextClaim() {
    // Claiming the last day raises the completion event before the claim event, so without this
    // check the claim would overwrite the completion text.
    if (completed_) return;
    const CalendarManager& calendar = *CalendarManager::Instance();
    if (calendar.IsRewardWaiting()) return NextClaimLabel->SetText(Localization::Get("Reward Available"));
    // Rounded down to whole seconds: 3723.9 seconds become 3723, which splits into 1, 2 and 3.
    const std::chrono::hh_mm_ss left(
        std::chrono::floor<std::chrono::seconds>(calendar.GetTimeUntilNextReward()));
    NextClaimLabel->SetText(Localization::Format("Next Claim In {0}:{1}:{2}", left.hours().count() % 24,
                                                 left.minutes().count(), left.seconds().count()));
}

void CalendarDialog::CalendarCompleted() {
    completed_ = true;
    NextClaimLabel->SetText(Localization::Get("Calendar Completed"));
}

void CalendarButton::Describe(Fields& fields) {
    fields("CalendarDialogButton", CalendarDialogButton);
    fields("CalendarDialog", CalendarDialog);
    fields("PanelName", PanelName);
    fields.Operation("OpenCalendar", this, &CalendarButton::OpenCalendar);
}

void CalendarButton::OnEnable() {
    WhileEnabled(DependencyManager::OnEverythingLoaded, &CalendarButton::Refresh);
    // Covers a button that is enabled when the manager already exists and the loading event may
    // have passed.
    if (CalendarManager::Instance()) Refresh();
}

void CalendarButton::Refresh() {
    const auto calendar = CalendarManager::Instance();
    CalendarDialogButton->SetInteractable(calendar && calendar->IsCalendarAvailable());
}

void CalendarButton::OpenCalendar() {
    // Activation comes first so that OnEnable has subscribed before Initialize builds the rows.
    // The type is qualified because the member of the same name hides it here.
    const auto open = [](TalwickSdk::CalendarDialog& dialog) {
        dialog.Owner().SetActive(true);
        dialog.Initialize();
    };
    if (CalendarDialog) return open(*CalendarDialog);
    PanelsEvents::ShowPanel(PanelName, PanelBehavior::KeepInStack,
                            WithPanel<TalwickSdk::CalendarDialog>(open));
}

}  // namespace TalwickSdk
