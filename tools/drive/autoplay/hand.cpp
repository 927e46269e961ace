#include "tools/drive/autoplay/hand.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"
#include "game/factory/interface/tutorial_ui_content_manager.h"
#include "game/meta/tutorials/content_locks.h"
#include "tools/drive/driver.h"

namespace Drive {
namespace {

namespace Inspection = Engine::Inspection;
using Engine::GameObject;

/// Shares of the screen's height: where the floor shows between the bars, and how near its middle is near
/// enough that no bar can be what hides a thing.
constexpr float FloorMiddle = 0.45F;
constexpr float CloseEnough = 0.15F;
constexpr float LongestDrag = 0.4F;

/// A point of the object where a tap would work: its middle if that is free, else a part that peeks out.
std::optional<Vec2> FreePointOf(const GameObject& object) {
    const auto bounds = Inspection::VisibleBounds(object);
    if (!bounds) return std::nullopt;
    for (const float y : {0.5F, 0.25F, 0.75F}) {
        for (const float x : {0.5F, 0.25F, 0.75F}) {
            const Vec2 point = bounds->Min + bounds->Size() * Vec2(x, y);
            const GameObject* receiver = Inspection::TapReceiver(point);
            if (receiver == nullptr || !receiver->IsWithin(object)) continue;
            const auto* control = receiver->Get<Engine::Control>();
            return control == nullptr || control->IsUsable() ? std::optional(point) : std::nullopt;
        }
    }
    return std::nullopt;
}

/// A point at that height where a finger would hold the floor, and not the interface.
std::optional<Vec2> GripAt(float y) {
    for (const float x : {0.5F, 0.4F, 0.6F, 0.3F, 0.7F, 0.02F, 0.98F}) {
        const Vec2 point(Engine::Screen::Size().x * x, y);
        const GameObject* receiver = Inspection::TapReceiver(point);
        if (receiver == nullptr || receiver->GetRect() == nullptr) return point;
    }
    return std::nullopt;
}

bool IsLocked(const GameObject& object) {
    const auto* lock = object.Get<TutorialUIContentButton>();
    return lock != nullptr && TutorialUIContentManager::Instance()->IsContentDisabled(lock->UIKey);
}

}  // namespace

bool Hand::Tap(const GameObject* object) {
    const auto point = object != nullptr ? FreePointOf(*object) : std::nullopt;
    if (point) game_.Tap(Flipped(*point));
    return point.has_value();
}

bool Hand::Tap(std::string_view name) {
    if (!CanTap(name)) return false;
    game_.Tap(name);
    return true;
}

bool Hand::TapAt(Vec2 point) {
    game_.Tap(Flipped(point));
    return true;
}

bool Hand::TapAnywhere() {
    return TapAt(Engine::Screen::Size() / 2.0F);
}

bool Hand::Reach(const GameObject& object) {
    if (IsLocked(object)) return false;
    if (Tap(&object)) return true;
    if (!object.ActiveInHierarchy()) return false;

    const float height = Engine::Screen::Size().y;
    const float away = FloorMiddle - object.GetRect()->WorldBounds().Center().y / height;
    if (std::abs(away) < CloseEnough) return false;
    const float travel = std::clamp(away, -LongestDrag, LongestDrag) * height;
    const auto grip = GripAt(FloorMiddle * height - travel / 2);
    if (grip) game_.Drag(Flipped(*grip), Flipped(*grip + Vec2(0, travel)));
    return grip.has_value();
}

}  // namespace Drive
