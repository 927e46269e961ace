// The root of a consent popup, which lives from its question to the player's answer. The template binds
// each button to Close with a choice.
#pragma once

#include "analytics/modules/prelude.h"
#include "engine/scene/component.h"

namespace QModules::UserConsent {

enum class EConsent { DENY, ACCEPT, CANCEL };

class AUserConsentPopup : public Component {
public:
    EConsent consent = EConsent::CANCEL;

    void Describe(Fields& fields) override;

    void Close(EConsent choice);
    Completion<EConsent> WaitUntilClosed() const { return closed_; }

protected:
    AUserConsentPopup() = default;

private:
    Completion<EConsent> closed_;
};

/// A popup that needs nothing but its template.
class UserConsentPopup final : public AUserConsentPopup {};

}  // namespace QModules::UserConsent
