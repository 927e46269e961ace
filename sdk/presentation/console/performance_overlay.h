// Frame rate, memory and device, written on a label over the game.
#pragma once

#include "engine/ui/text.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class PerformanceOverlay final : public Component {
public:
    enum class OperationMode {
        Off,
        /// Measures without showing.
        Background,
        Normal,
    };

    Ref<Text> Label;
    OperationMode Mode = OperationMode::Off;
    bool ShowMemory = false;
    bool ShowDevice = false;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    std::string Report() const;

    double sampleSeconds_ = 0;
    int sampleFrames_ = 0;
    double framesPerSecond_ = 0;
};

}  // namespace TalwickSdk
