// Reveals what the shop and the calendar have granted, and pays the subscriptions as they fall due. What
// arrives unasked, such as a purchase that the store delivers at start-up, waits until the screen is free.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace TalwickSdk {
class TransactionResultModel;
}

/// By a tutorial or by the house's story, neither of which may be interrupted.
bool IsPlayerBeingLed();

class LiveRewards : public Component {
protected:
    void OnEnable() override;

private:
    void Purchased(const std::string& shopItemId, const TransactionResultModel& result);
    Routine PaySubscriptions();
    Routine RevealWhenFree(TransactionResultModel result);

    Completion<> loaded_;
};
