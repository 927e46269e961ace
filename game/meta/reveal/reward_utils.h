// The way to show what a grant gave.
#pragma once

#include <functional>

#include "game/prelude.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/presentation/panels/panel_model.h"

namespace RewardUtils {

/// The callback, which may be empty, runs when the player has seen it all: guard what it captures.
void ShowRevealPanel(const TransactionResultModel& reward, std::function<void()> onPanelClosedCallback,
                     PanelBehavior panelBehaviour);

}  // namespace RewardUtils
