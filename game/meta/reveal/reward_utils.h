// The way to show what a grant gave.
#pragma once

#include <functional>
#include <string>

#include "game/prelude.h"
#include "sdk/economy/transactions/transaction_result_model.h"
#include "sdk/presentation/panels/panel_model.h"

namespace RewardUtils {

/// Waits for any reveal that was asked for earlier.
/// The callback, which may be empty, runs when the player has seen it all: guard what it captures.
/// Creatures come out of the box that looks like the mapped sprite `boxIcon`, if one does.
void ShowRevealPanel(const TransactionResultModel& reward, std::function<void()> onPanelClosedCallback,
                     PanelBehavior panelBehaviour, const std::string& boxIcon = {});

}  // namespace RewardUtils
