// The prices that rise over the scanner. An interface object of the game's scene, which keeps itself on the
// scanner's screen point; the texts come from the interface pool and go back by themselves.
#pragma once

#include <vector>

#include "engine/core/math.h"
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
    /// In screen pixels.
    struct Room {
        Rect Free;
        std::vector<Rect> Taken;
        /// The pralos on their way to the scanner, which a price had better leave in sight too.
        std::vector<Rect> Coming;
    };

    /// Where a price may show: on the screen between the task cards and the navigation bar, and off the
    /// scanner, the sold pralos on their way to the store, and the station cards and building signs.
    static Room LookAround();
    /// Where the middle of a label of that size first shows, for one that rises by `rise` pixels: beside the
    /// scanner, at the first place around it where nothing that matters is in the way all along, nearest
    /// first.
    static Vec2 ClearSpot(const Room& room, Rect scanner, Vec2 label, float rise);

    int currentAmount_ = 0;
    bool initialized_ = false;
};
