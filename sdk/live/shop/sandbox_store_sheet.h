// The sandbox store's own question, in place of the sheet that a real store would lay over the game.
#pragma once

#include "engine/scene/component.h"
#include "sdk/prelude.h"

namespace Engine {
class Text;
}

namespace TalwickSdk {

class SandboxStoreSheet final : public Component {
public:
    /// Active while a purchase waits for an answer.
    Ref<GameObject> Sheet;
    Ref<Text> ProductLabel;
    Ref<Text> PriceLabel;

    void Describe(Fields& fields) override;

    void Approve();
    void Cancel();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// After every panel manager has let the back key be, so that it cancels the purchase and nothing else.
    void OnLateUpdate() override;
    void Refresh();
    void SetShown(bool shown);

    bool shown_ = false;
};

}  // namespace TalwickSdk
