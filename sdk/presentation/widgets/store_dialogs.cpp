/*
 * Both dialogs reach the store through OpenStorePage. The forced update leaves its panel open,
 * while each of the three rate-us answers closes it.
 */
#include "sdk/presentation/widgets/store_dialogs.h"

#include "engine/core/fields.h"
#include "platform/device/device.h"
#include "sdk/foundation/constants.h"
#include "sdk/foundation/title/title_manager.h"
#include "sdk/presentation/panels/panels_events.h"

namespace TalwickSdk {

namespace {

void OpenStorePage(Platform::UrlOpened done = {}) {
    const std::string url = TitleManager::Instance()->GetFromTitleData("android_url");
    // Without an address nothing opens and `done` is not called.
    if (!url.empty()) Platform::Device::OpenUrl(url, std::move(done));
}

}  // namespace

void ForceUpdateDialog::Describe(Fields& fields) {
    fields.Operation("GoToStore", this, &ForceUpdateDialog::GoToStore);
}

void ForceUpdateDialog::GoToStore() {
    OpenStorePage();
}

void RateUsDialog::Describe(Fields& fields) {
    fields.Operation("RateAction", this, &RateUsDialog::RateAction);
    fields.Operation("RemindLaterAction", this, &RateUsDialog::RemindLaterAction);
    fields.Operation("IgnoreAction", this, &RateUsDialog::IgnoreAction);
}

void RateUsDialog::InitializeRateUs(IRateStatusKeeper* rateUsManager) {
    rateUsManager_ = rateUsManager;
}

void RateUsDialog::RateAction() {
    // The answer is stored and the panel closed before the store takes over the screen.
    Answer(RateUsConstants::RATED);
    // The lambda captures nothing and raises a static event, so its result doesn't depend on this
    // dialog still being there.
    OpenStorePage(Guarded([](bool opened) {
        if (!opened) OnStorePageNotOpened.Raise(TitleManager::Instance()->GetFromTitleData("android_url"));
    }));
}

void RateUsDialog::RemindLaterAction() {
    // No status is set, so the keeper's earlier one stands.
    PanelsEvents::Back(0);
}

void RateUsDialog::IgnoreAction() {
    Answer(RateUsConstants::DONT_ASK_AGAIN);
}

void RateUsDialog::Answer(int status) {
    // Without a keeper the panel still closes.
    if (rateUsManager_) rateUsManager_->SetRateStatus(status);
    PanelsEvents::Back(0);
}

}  // namespace TalwickSdk
