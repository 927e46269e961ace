// Shows rewards on the reveal panel one after another, in the order they were asked for. It lives with the
// game's scene; a reward that is still waiting when that ends has been granted, and is only not seen.
#pragma once

#include <deque>
#include <functional>

#include "engine/scene/component.h"
#include "game/meta/reveal/pralo_reveal_panel.h"
#include "game/prelude.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/presentation/panels/panel_model.h"

struct RevealRequest {
    TransactionResultModel Reward;
    PanelBehavior Behavior = PanelBehavior::ClearStack;
    PraloRevealPanel::Replacements Animations;
    /// Runs when the player has seen it all: guard what it captures. May be empty.
    std::function<void()> OnClosed;
};

class RevealQueue : public Singleton<RevealQueue> {
public:
    /// At once, unless another reveal is open or on its way.
    void Add(RevealRequest request);
    /// Whether a reveal is open or on its way.
    bool IsBusy() const { return busy_ || !waiting_.empty(); }

protected:
    void OnEnable() override;

private:
    void ShowNext();
    void Populate(PraloRevealPanel& panel);

    std::deque<RevealRequest> waiting_;
    /// From asking for the panel until it has closed again.
    bool busy_ = false;
};
