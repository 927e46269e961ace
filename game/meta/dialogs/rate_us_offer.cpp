/*
 * Shows its content only while a rating is still wanted. It looks again whenever a panel starts to
 * hide, because the answer may have been given in a panel above it.
 */
#include "game/meta/dialogs/rate_us_offer.h"

#include "engine/core/fields.h"
#include "sdk/foundation/rate_us/rate_us_manager.h"
#include "sdk/presentation/panels/panels_events.h"

void RateUsOffer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Content", Content);
    fields.Operation("Open", this, &RateUsOffer::Open);
}

void RateUsOffer::OnEnable() {
    WhileEnabled(PanelsEvents::OnPanelStartHiding, &RateUsOffer::Refresh);
    Refresh();
}

void RateUsOffer::Open() {
    RateUsManager::Instance()->ShowRateUsPanel();
}

void RateUsOffer::Refresh() {
    const auto manager = RateUsManager::Instance();
    // Tested from left to right: without a manager or a model the content is hidden and no
    // prerequisites are read.
    Content->SetActive(manager && manager->NeedToRate() && manager->RateUsModel &&
                       PrerequisiteHelper::CheckPrerequisites(manager->RateUsModel->ShowPrereqs));
}
