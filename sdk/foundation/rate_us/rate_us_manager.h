// Whether the player has been asked to rate the game, and the way to ask. A start-up step, after the player.
#pragma once

#include <optional>

#include "sdk/foundation/constants.h"
#include "sdk/foundation/prerequisites/prerequisite.h"
#include "sdk/foundation/startup/singleton.h"
#include "sdk/presentation/widgets/store_dialogs.h"

namespace TalwickSdk {

/// The title data's "rate_us".
struct RateUsModel {
    PrerequisiteList ShowPrereqs;

    void Describe(Fields& fields);
};

class RateUsManager : public LoadableSingleton<RateUsManager>, public IRateStatusKeeper {
public:
    /// Only loaded while the player has not answered.
    std::optional<TalwickSdk::RateUsModel> RateUsModel;

    void StartLoading() override;
    void SetRateStatus(int newRateStatus) override;
    virtual void ShowRateUsPanel();

    bool NeedToRate() const { return rateStatus_ == RateUsConstants::NOT_ASKET_YET; }

private:
    int rateStatus_ = 0;
};

}  // namespace TalwickSdk
