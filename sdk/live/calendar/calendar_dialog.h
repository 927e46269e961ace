// The calendar's dialog, which owns a row for each course, and the button that opens it. The calendar's
// texts are their own localization keys, so a game without a table reads them in English.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "sdk/prelude.h"

namespace Engine {
class Button;
class Layout;
class Text;
}  // namespace Engine

namespace TalwickSdk {

class CalendarDialog : public Component {
public:
    Ref<Layout> LayoutGroup;
    Ref<Text> NextClaimLabel;
    Asset<Template> CalendarCourseGridItemPrefab;

    void Describe(Fields& fields) override;

    /// For every opening, once the dialog is active.
    void Initialize();

protected:
    void OnEnable() override;
    void OnDisable() override { countdown_.Stop(); }

    virtual void PopulateCalendarCourses();

private:
    Routine CountDown();
    void ShowNextClaim();
    void CalendarCompleted();

    std::vector<Ref<GameObject>> rows_;
    RoutineHandle countdown_;
    /// The rows are those of a calendar that is over.
    bool completed_ = false;
};

class CalendarButton : public Component {
public:
    Ref<Button> CalendarDialogButton;
    /// The dialog is either an object of the scene, or the panel of that name.
    Ref<TalwickSdk::CalendarDialog> CalendarDialog;
    std::string PanelName;

    void Describe(Fields& fields) override;

    void OpenCalendar();

protected:
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace TalwickSdk
