// The prices that rise over the scanner. An interface object of the game's scene, which keeps itself on the
// scanner's screen point; the texts come from the interface pool and go back by themselves.
#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class ScannerFloatingTextManager : public Singleton<ScannerFloatingTextManager> {
public:
    static constexpr int NoCap = -1;

    /// At most MaxAmount texts appear in any Per seconds.
    float Per = 0;
    int MaxAmount = NoCap;

    void Describe(Fields& fields) override;
    void Initialize();
    /// A multiplied price looks like any other.
    void ShowFloatingText(double price, bool hasMultiplier);
    void SubstractCurrent() { --currentAmount_; }

protected:
    void OnLateUpdate() override;

private:
    int currentAmount_ = 0;
    bool initialized_ = false;
};
