/*
 * Hands rewards to the reveal panel one at a time. A request stays at the front of the deque while
 * the panel is asked for, and is taken out only when the panel populates. Closing the panel starts
 * the next round a frame later.
 */
#include "game/meta/reveal/reveal_queue.h"

#include "game/factory/helpers/behaviour_extension.h"
#include "sdk/presentation/panels/panels_events.h"

void RevealQueue::OnEnable() {
    WhileEnabled(PraloRevealPanel::OnRevealClosed, [this] {
        // The panel leaves the stack only after this event, and takes no request until then.
        if (busy_) BehaviourExtension::DelayedCallInFrames(this, [this] { ShowNext(); }, 1);
    });
}

void RevealQueue::Add(RevealRequest request) {
    waiting_.push_back(std::move(request));
    if (!busy_) ShowNext();
}

void RevealQueue::ShowNext() {
    // With nothing waiting this clears the flag, so the next Add asks for the panel itself.
    busy_ = !waiting_.empty();
    if (!busy_) return;
    const auto populate = Guarded([this](PraloRevealPanel& panel) { Populate(panel); });
    PanelsEvents::ShowPanel(PraloRevealPanel::PanelName, waiting_.front().Behavior,
                            WithPanel<PraloRevealPanel>(populate), {}, PraloRevealPanel::PanelsManagerId);
}

void RevealQueue::Populate(PraloRevealPanel& panel) {
    RevealRequest request = std::move(waiting_.front());
    waiting_.pop_front();
    panel.OnComplete(std::move(request.OnClosed));
    panel.Populate(&request.Reward, {}, request.Animations);
}
