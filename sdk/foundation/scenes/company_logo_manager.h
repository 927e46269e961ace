// The start-up step that shows the company's logos and fades them out, holding the loading bar meanwhile.
#pragma once

#include "sdk/foundation/startup/loadable.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace TalwickSdk {

class CompanyLogoManager : public ILoadable {
public:
    Ref<CanvasGroup> Logos;
    /// All in seconds. The last two count from the end of the fade.
    float StayTime = 0;
    float FadeoutTime = 0;
    float DelayLoadingBar = 0;
    float MinDelayToLoadNextScene = 0;

    void Describe(Fields& fields) override;
    void StartLoading() override;

private:
    Routine ShowLogos();
};

}  // namespace TalwickSdk
