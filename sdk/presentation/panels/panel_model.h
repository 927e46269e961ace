// What a PanelsManager knows about a panel.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "sdk/prelude.h"

namespace TalwickSdk {

class PanelGameObject;

/// What a show request does to the panel on top of the stack.
enum class PanelBehavior {
    /// Hides it and leaves it on the stack.
    KeepInStack,
    KeepActive,
    RemoveFromStack,
    ClearStack,
    /// Leaves it alone. A panel that was never shown before waits until the stack is empty.
    Queue,
};

/// The object is null when the panel's template lacks one.
using PanelAction = std::function<void(PanelGameObject*)>;

struct PanelConfigModel {
    /// The name of the template, and of the panel everywhere.
    std::string PanelName;
    bool UseOverlay = true;
    bool SendAnalyticsEvent = false;
    bool AcceptHardwareBack = true;
    Vec2 Position;
    bool WaitForPanelAnimations = true;

    void Describe(Fields& fields);
};

/// One instantiated panel. Its manager keeps it, at one address, for as long as the manager lives.
struct PanelModel {
    PanelConfigModel Config;
    Ref<PanelGameObject> PanelGO;
    /// The latest hide.
    std::optional<Completion<>> Hidden;
};

struct QueuedPanel {
    std::string PanelName;
    PanelAction PreAction;
    PanelAction PostAction;
};

}  // namespace TalwickSdk
