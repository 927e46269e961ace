/*
 * Turns requests raised on PanelsEvents into coroutines that load, show, hide and stack panels. A
 * show takes its panel from panels_ or loads it from UIPool, moves the top aside through
 * MakeWayFor, and joins panelStack_ once Show has finished. Back pops the top, hides it, and then
 * turns to the panel below or the next queued one. These coroutines overlap across frames and
 * coordinate through shared members: arriving_, closeOnArrival_, panelHiding_, showsBegun_ and the
 * Hidden completion of a panel.
 */
#include "sdk/presentation/panels/panels_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/ui/layout.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/presentation/panels/overlay.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

namespace {

/// In whole milliseconds, and not at all when that makes none. Counted as the animations count, which pass
/// over a long stall instead of leaping it, so that a panel that was away meanwhile is not called shown while
/// it is still on its way in.
Routine WaitForAnimation(const PanelModel* panel, float duration) {
    // A duration of 0.25 gives 250, and frames pass until their unscaled deltas add up to 0.25 s.
    // A duration of 0.0004 gives 0 and returns at once.
    const int milliseconds = Truncate(duration * 1000);
    if (!panel->Config.WaitForPanelAnimations || milliseconds <= 0) co_return;
    for (double waited = 0; waited < milliseconds / 1000.0; waited += Time::UnscaledDelta())
        co_await NextFrame();
}

void Report(const PanelModel& panel, const std::string& action) {
    if (!panel.Config.SendAnalyticsEvent || !AnalyticsManager::Instance()) return;
    AnalyticsManager::Instance()->TrackUIInteractionEvent(action, TalwickSceneManager::GetActiveScene(),
                                                          panel.Config.PanelName, "Panel");
}

/// The caller's class heads the error line, as if it had logged the line itself.
bool HasObject(const PanelModel& panel, LogHelper::Caller caller = LogHelper::Caller::current()) {
    if (panel.PanelGO) return true;
    LogHelper::LogError(
        fmt::format("PanelsManager :: PanelGameObject is missing in panel: {}", panel.Config.PanelName),
        caller);
    return false;
}

template <class T>
T& GetOrAdd(GameObject& object) {
    T* component = object.Get<T>();
    return component != nullptr ? *component : object.Add<T>();
}

}  // namespace

void PanelsManager::Describe(Fields& fields) {
    fields("ID", ID);
    fields("UseOverlay", UseOverlay);
    fields("OverlayAlpha", OverlayAlpha);
    fields("OverlayWithAnimation", OverlayWithAnimation);
    fields("Panels", Panels);
    fields("UIPool", UIPool);
    fields("UseExitPanel", UseExitPanel);
    fields("UseBackButton", UseBackButton);
}

// These two last as long as the component, not just while it is enabled: HidePanelController
// deactivates the owner, and a subscription that ended with that could not hear the request to
// show it again.
void PanelsManager::OnCreate() {
    WhileAlive(PanelsEvents::OnShowPanelSystemManager, &PanelsManager::ShowPanelController);
    WhileAlive(PanelsEvents::OnHidePanelSystemManager, &PanelsManager::HidePanelController);
}

void PanelsManager::OnEnable() {
    // ShowOrInstantiate is overloaded, so a lambda picks the version that starts the task.
    WhileEnabled(
        PanelsEvents::OnShowPanel,
        [this](const std::string& name, PanelBehavior behavior, const PanelAction& pre,
               const PanelAction& post, int pmId) { ShowOrInstantiate(name, behavior, pre, post, pmId); });
    WhileEnabled(PanelsEvents::OnShowNewPanel, &PanelsManager::ShowNewPanel);
    WhileEnabled(PanelsEvents::OnBack, &PanelsManager::Back);
    WhileEnabled(PanelsEvents::OnShowOverlay, &PanelsManager::ShowOverlay);
    WhileEnabled(PanelsEvents::OnHideOverlay, &PanelsManager::HideOverlay);
}

void PanelsManager::OnStart() {
    if (UseOverlay && !overlay_) CreateOverlay();
}

// The back key is read by the manager with ID 0, and not while SheetsAbove is positive. A top
// panel with AcceptHardwareBack off swallows the key: it stays open, and since the stack is not
// empty no exit attempt is raised.
void PanelsManager::OnUpdate() {
    if (ID != 0 || !UseBackButton || SheetsAbove > 0 || !Input::WasKeyPressed(Key::Back)) return;
    if (Top() != nullptr && Top()->Config.AcceptHardwareBack) Back(0);
    if (UseExitPanel && panelStack_.empty()) OnAttemptToExit.Raise();
}

void PanelsManager::ShowPanelController(int pmId) {
    if (pmId == ID) Owner().SetActive(true);
}

void PanelsManager::HidePanelController(int pmId) {
    if (pmId == ID) Owner().SetActive(false);
}

const PanelModel* PanelsManager::GetActivePanel() const {
    return Top();
}

bool PanelsManager::IsSamePanel(const std::string& panelName) const {
    return Top() != nullptr && Top()->Config.PanelName == panelName;
}

// The pointer goes into panelStack_ and arriving_ and is held across frames, so panels_ must not
// move or drop its elements.
PanelModel* PanelsManager::FindCached(const std::string& panelName) {
    const auto found =
        std::ranges::find(panels_, panelName, [](const auto& panel) { return panel.Config.PanelName; });
    return found == panels_.end() ? nullptr : &*found;
}

const PanelConfigModel* PanelsManager::FindConfig(const std::string& panelName) const {
    const auto found = std::ranges::find(Panels, panelName, &PanelConfigModel::PanelName);
    return found == Panels.end() ? nullptr : &*found;
}

// The first configuration under a name wins. A later one with the same PanelName is ignored, and
// the panel opens with the settings already in Panels.
void PanelsManager::ShowNewPanel(const PanelConfigModel& panel, PanelBehavior previousPanelBehavior,
                                 const PanelAction& preAction, const PanelAction& postAction, int pmId) {
    if (pmId != ID) return;
    if (FindConfig(panel.PanelName) == nullptr) Panels.push_back(panel);
    ShowOrInstantiate(panel.PanelName, previousPanelBehavior, preAction, postAction, pmId);
}

// A request for the panel already on top ends here, and neither of its actions runs. A closing
// panel has left the stack by then, so it can be asked for again during its hide.
void PanelsManager::ShowOrInstantiate(const std::string& panelName, PanelBehavior previousPanelBehavior,
                                      const PanelAction& preAction, const PanelAction& postAction, int pmId) {
    if (pmId != ID || IsSamePanel(panelName)) return;
    StartTask(ShowOrInstantiate(panelName, pmId, previousPanelBehavior, preAction, postAction));
}

// The parameters are taken by value because the coroutine outlives the call, and references to the
// event's arguments could dangle after the first wait.
Routine PanelsManager::ShowOrInstantiate(std::string panelName, int pmId, PanelBehavior previousPanelBehavior,
                                         PanelAction preAction, PanelAction postAction) {
    const bool queued = previousPanelBehavior == PanelBehavior::Queue;
    if (FindCached(panelName) == nullptr) {
        // The flag covers the time before the first queued panel reaches the stack. Two Queue
        // requests on an empty stack thus do not both load: the first sets the flag, the second
        // goes into panelsQueued_.
        if (queued && (!panelStack_.empty() || isQueueAsyncLoading_)) {
            panelsQueued_.push_back({panelName, preAction, postAction});
            co_return;
        }
        isQueueAsyncLoading_ |= queued;
        LogHelper::LogSdk("PanelSystemManager :: calling : " + panelName, LogHelper::PANELS_MANAGER_TAG);
        if (const PanelConfigModel* config = FindConfig(panelName)) {
            auto instantiated = Instantiate(*config);
            co_await instantiated;
        }
    }

    // Looked up again because loading may have just added it. It is still null when the name has
    // no configuration or the pool returned nothing.
    PanelModel* panel = FindCached(panelName);
    // Lets a running BackCoroutine see that another show has begun, before this panel is on the
    // stack.
    if (panel != nullptr) ++showsBegun_;
    if (FindConfig(panelName) != nullptr) co_await MakeWayFor(panel, previousPanelBehavior, pmId);
    if (panel == nullptr) {
        if (queued) isQueueAsyncLoading_ = false;
        LogHelper::LogError(
            fmt::format("PanelsManager :: The panel you want to instanciate ({}) couldn't be instantiated or "
                        "doesn't exist",
                        panelName));
        co_return;
    }

    // The end of a hide that is still running would switch the panel off again.
    if (const auto hidden = panel->Hidden) co_await *hidden;
    if (Top() == panel && panel->PanelGO && panel->PanelGO->Owner().ActiveInHierarchy()) {
        // The panel that was above it may have left the overlay in front of it.
        if (panel->Config.UseOverlay) {
            OverlayIn(*panel->PanelGO);
            panel->PanelGO->Owner().SetAsLastSibling();
        }
        co_return;
    }

    if (preAction) preAction(panel->PanelGO);
    // From here until the push below the panel may be visible without being on the stack, and
    // Close finds it through this list.
    arriving_.push_back(panel);
    co_await Show(panel, pmId, true);
    // Removes one entry, not all: overlapping requests for the same panel each add their own.
    arriving_.erase(std::ranges::find(arriving_, panel));
    // Only the top is compared, so a panel can be on the stack twice: with A below B, showing A
    // and keeping B gives A, B, A.
    if (Top() != panel) {
        panelStack_.push_back(panel);
        if (queued) isQueueAsyncLoading_ = false;
    }
    if (postAction) postAction(panel->PanelGO);

    // A showing that is still on its way would put the panel back on the stack once it had gone.
    if (std::ranges::find(arriving_, panel) != arriving_.end() || std::erase(closeOnArrival_, panel) == 0)
        co_return;
    // A Back is dropped while a hide runs.
    while (panelHiding_) co_await NextFrame();
    if (Top() == panel) Back(ID);
}

// The configuration is a copy, since ShowNewPanel can add to Panels during the wait. If the pool
// returns nothing, panels_ stays as it was and the caller finds no panel.
Routine PanelsManager::Instantiate(PanelConfigModel config) {
    const auto arrival = UIPool->GetObjectForTypeAsync(config.PanelName, &Owner());
    const Ref<GameObject> instance = co_await arrival;
    if (!instance) co_return;

    // It is filled in first, and shown when the previous panel has gone.
    instance->SetActive(false);
    instance->GetTransform().SetLocalScale(1);
    instance->GetTransform().SetLocalPosition(config.Position);
    panels_.push_back({config, instance->Get<PanelGameObject>()});
    SeeSizeConstraints(*instance, panels_.back());
}

// Runs once, on the size at instantiation, and treats each axis separately. With MaxWidth 600, a
// panel 800 wide gets a preferred width of 600 and a fitter that applies it; one 500 wide is left
// alone.
void PanelsManager::SeeSizeConstraints(GameObject& instance, const PanelModel& panelToShow) {
    const PanelGameObject* panel = panelToShow.PanelGO;
    if (panel == nullptr || instance.GetRect() == nullptr) return;
    const Vec2 size = instance.GetRect()->Size();
    if (panel->MaxWidth != 0 && size.x > panel->MaxWidth) {
        GetOrAdd<LayoutElement>(instance).PreferredWidth = panel->MaxWidth;
        GetOrAdd<ContentSizeFitter>(instance).Horizontal = Fit::Preferred;
    }
    if (panel->MaxHeight != 0 && size.y > panel->MaxHeight) {
        GetOrAdd<LayoutElement>(instance).PreferredHeight = panel->MaxHeight;
        GetOrAdd<ContentSizeFitter>(instance).Vertical = Fit::Preferred;
    }
}

// KeepInStack takes neither branch below, so the top is hidden but keeps its place and Back can
// return to it. The top is hidden last and is told of the next panel, so the overlay need not fade
// out when that panel uses it too.
Routine PanelsManager::MakeWayFor(const PanelModel* nextPanel, PanelBehavior behavior, int pmId) {
    PanelModel* top = Top();
    if (top == nullptr || behavior == PanelBehavior::KeepActive || behavior == PanelBehavior::Queue)
        co_return;

    if (behavior == PanelBehavior::RemoveFromStack) panelStack_.pop_back();
    if (behavior == PanelBehavior::ClearStack) {
        // A copy, because panelStack_ can change while a hide is awaited.
        const std::vector<PanelModel*> stacked = panelStack_;
        for (PanelModel* below : stacked) {
            if (below != top) co_await BeginHide(below, pmId, nullptr);
        }
        panelStack_.clear();
    }
    co_await BeginHide(top, pmId, nextPanel);
}

// The hide is a task of its own, so it goes on even when the caller does not wait for it.
Routine PanelsManager::BeginHide(PanelModel* panel, int pmId, const PanelModel* nextPanel) {
    const RoutineHandle hiding = StartTask(Hide(panel, pmId, nextPanel));
    if (panel->Config.WaitForPanelAnimations) co_await hiding;
}

// The order sets the layering: OverlayIn moves the overlay to the front, then SetAsLastSibling
// puts the panel before it. Without playAnimation the started event is still raised, but
// StartShowing is skipped, so no Animator state plays and nothing is waited for.
Routine PanelsManager::Show(PanelModel* panel, int pmId, bool playAnimation) {
    if (!HasObject(*panel)) co_return;
    const Ref<PanelGameObject> view = panel->PanelGO;
    if (panel->Config.UseOverlay) OverlayIn(*view);
    PanelsEvents::PanelStartShowing(*panel, pmId);
    view->Owner().SetAsLastSibling();
    view->Owner().SetActive(true);

    if (playAnimation) {
        co_await WaitForAnimation(panel, view->StartShowing());
    } else {
        view->PanelStartedShowing();
    }
    Report(*panel, "Show");
    view->CompleteShowing();
    PanelsEvents::PanelShown(*panel, pmId);
}

Routine PanelsManager::Hide(PanelModel* panel, int pmId, const PanelModel* nextPanel) {
    if (!HasObject(*panel)) co_return;
    const Ref<PanelGameObject> view = panel->PanelGO;
    // A local copy, so that this hide signals its own completion even if a later one has replaced
    // panel->Hidden.
    const Completion<> hidden = panel->Hidden.emplace();
    panelHiding_ = view;
    PanelsEvents::PanelStartHiding(*panel, pmId);
    const float duration = view->StartHiding();
    if (panel->Config.UseOverlay && (nextPanel == nullptr || !nextPanel->Config.UseOverlay))
        OverlayOut(*view);
    Report(*panel, "Hide");

    co_await WaitForAnimation(panel, duration);
    // Listeners are told while the object is still active. The completion comes last, so a show
    // waiting on it resumes after the deactivation and cannot be undone by it.
    view->CompleteHiding();
    view->Owner().SetActive(false);
    PanelsEvents::PanelHidden(*panel, pmId);
    panelHiding_ = nullptr;
    hidden();
}

// A panel still on its way in is only noted, and its show closes it after the push. A panel that
// is neither on top nor arriving is left as it is.
void PanelsManager::Close(const PanelGameObject& panel) {
    const auto is = [&panel](const PanelModel* model) { return model->PanelGO == &panel; };
    if (Top() != nullptr && is(Top())) {
        PanelsEvents::Back(ID);
    } else if (const auto found = std::ranges::find_if(arriving_, is); found != arriving_.end()) {
        if (std::ranges::find(closeOnArrival_, *found) == closeOnArrival_.end())
            closeOnArrival_.push_back(*found);
    }
}

void PanelsManager::Back(int pm) {
    if (pm == ID) StartTask(BackCoroutine());
}

Routine PanelsManager::BackCoroutine() {
    if (panelHiding_ || panelStack_.empty()) co_return;
    PanelModel* closing = Top();
    // Popped before the hide, so OverlaysActive counts just the panels that remain, and next is
    // the one to be uncovered.
    panelStack_.pop_back();
    PanelModel* next = Top();
    std::optional<QueuedPanel> queued;
    // The queue is served when nothing lies below the closing panel, one entry per Back.
    if (next == nullptr && !panelsQueued_.empty()) {
        queued = std::move(panelsQueued_.front());
        panelsQueued_.pop_front();
    }

    const unsigned showsBefore = showsBegun_;
    co_await Hide(closing, ID, next);
    if (next != nullptr) {
        // A panel asked for meanwhile belongs in front, though it may not be on the stack yet.
        if (showsBegun_ != showsBefore || Top() != next) co_return;
        // A panel left active under KeepActive is brought to the front without replaying its
        // animation; one hidden under KeepInStack animates in again.
        co_await Show(next, ID, next->PanelGO && !next->PanelGO->Owner().ActiveSelf());
    } else if (queued) {
        // KeepInStack instead of Queue, so the request is carried out now and not put back in the
        // queue.
        auto shown = ShowOrInstantiate(queued->PanelName, ID, PanelBehavior::KeepInStack, queued->PreAction,
                                       queued->PostAction);
        co_await shown;
    } else {
        PanelsEvents::PanelStackIsEmpty();
    }
}

void PanelsManager::CreateOverlay() {
    overlay_ = &GameObject::CreateRect("OVERLAY", &Owner()).Add<Overlay>();
    overlay_->Setup(OverlayAlpha, OverlayWithAnimation);
}

void PanelsManager::OverlayIn(const PanelGameObject& panel) {
    if (!UseOverlay) return;
    // A start-up that ends in its first frame can show a panel before this manager has started.
    if (!overlay_) CreateOverlay();
    overlay_->OverlayIn(panel.InDuration, true);
    overlay_->Owner().SetAsLastSibling();
}

// Counts panels on the stack, whether visible or not. With fewer than two using the overlay it
// fades out; with two or more it stays and moves one sibling back.
void PanelsManager::OverlayOut(const PanelGameObject& panel) {
    if (!UseOverlay || !overlay_) return;
    if (OverlaysActive() < 2) {
        overlay_->OverlayOut(panel.OutDuration, true);
    } else {
        overlay_->Owner().SetSiblingIndex(overlay_->Owner().SiblingIndex() - 1);
    }
}

int PanelsManager::OverlaysActive() const {
    return static_cast<int>(std::ranges::count_if(
        panelStack_, [](const PanelModel* panel) { return panel->PanelGO && panel->Config.UseOverlay; }));
}

// Works on the overlay alone, with the caller's duration and no change to the stack. Before the
// overlay exists the request is ignored.
void PanelsManager::ShowOverlay(int pmId, float duration) {
    if (pmId == ID && overlay_) overlay_->OverlayIn(duration, true);
}

void PanelsManager::HideOverlay(int pmId, float duration) {
    if (pmId == ID && overlay_) overlay_->OverlayOut(duration, true);
}

}  // namespace TalwickSdk
