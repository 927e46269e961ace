// Layouts that never notice a change. They act one frame after being enabled and when Rebuild() is called,
// and in between their children are free to be moved. Their settings are plain fields.
#pragma once

#include "engine/ui/layouts.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

template <class Arrangement>
class LayoutGroup : public Arrangement {
public:
    bool MaintainsItself() const final { return false; }

protected:
    void OnEnable() override { delayedRebuild_ = this->StartRoutine(DelayedRebuild()); }
    void OnDisable() override { delayedRebuild_.Stop(); }

private:
    Routine DelayedRebuild() {
        co_await NextFrame();
        this->Rebuild();
    }

    RoutineHandle delayedRebuild_;
};

class HorizontalLayoutGroup final : public LayoutGroup<HorizontalLayout> {};
class VerticalLayoutGroup final : public LayoutGroup<VerticalLayout> {};
class GridLayoutGroup final : public LayoutGroup<GridLayout> {};

}  // namespace TalwickSdk
