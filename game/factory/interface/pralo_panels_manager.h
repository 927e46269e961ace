// A stack of panels that takes them from the scene's pools, and whose back key a tutorial can lock.
#pragma once

#include "game/prelude.h"
#include "sdk/presentation/panels/panels_manager.h"

class PraloPanelsManager : public PanelsManager {
public:
    /// The content key that locks the back key.
    static constexpr const char* BackContentKey = "Back";

    /// Its panels are in the tutorials' pool instead of the interface's.
    bool IsTutorialPanel = false;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    /// In the dark of the palette instead of black.
    void CreateOverlay() override;
};
