/*
 * Finds objects of the live scene by name or by shown text, and works out where a tap on them
 * would land. Names are matched by a walk over the scene tree, while bounds, texts and tap
 * receivers come from Engine::Inspection. Everything inside works in the engine's coordinates, and
 * Flipped is applied only where a point is returned or printed. Nothing is kept between calls, so
 * each answer holds for the current frame.
 */
#include "tools/drive/sight.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/ui/control.h"
#include "engine/ui/inspection.h"

namespace Drive {
namespace {

namespace Inspection = Engine::Inspection;
using Engine::GameObject;
using Objects = std::vector<GameObject*>;

// Compares from the last part upwards, and ancestors that match nothing are passed over. For
// "Shop/Buy", a Buy in a Row in a Shop starts with one part missing; Row changes nothing, Shop
// brings it to 0. The path must not be empty, because back() is read at once.
bool HasPath(const GameObject& object, std::span<const std::string> path) {
    if (object.Name != path.back()) return false;
    std::size_t missing = path.size() - 1;
    for (const GameObject* above = object.Parent(); above != nullptr && missing > 0;
         above = above->Parent()) {
        if (above->Name == path[missing - 1]) --missing;
    }
    return missing == 0;
}

void CollectVisible(const GameObject& parent, std::span<const std::string> path, Objects& found) {
    for (int index = 0; index < parent.ChildCount(); ++index) {
        GameObject& child = parent.Child(index);
        if (!child.ActiveInHierarchy()) continue;
        // An inactive child ends its branch, but one that is merely not visible does not, since
        // its children may still be seen. A parent is added before its children, and this order is
        // what "#2" counts in.
        if (HasPath(child, path) && Inspection::VisibleBounds(child)) found.push_back(&child);
        CollectVisible(child, path, found);
    }
}

std::string OneLine(const Inspection::Item& item) {
    return Engine::ReplaceAll(item.Text, "\n", " ");
}

// Texts are tried only if no visible object has the name. Unlike in SeesText the whole text must
// match, with line breaks read as blanks.
Objects FindTargets(std::string_view name) {
    Objects targets = FindNamed(name);
    if (!targets.empty()) return targets;
    for (const Inspection::Item& item : Inspection::VisibleTexts()) {
        if (OneLine(item) == name) targets.push_back(item.Object);
    }
    return targets;
}

Vec2 MiddleOf(const GameObject& object) {
    return Inspection::VisibleBounds(object).value_or(Engine::Rect()).Center();
}

GameObject* ReceiverFor(const GameObject& object) {
    return Inspection::TapReceiver(MiddleOf(object));
}

// A tap also reaches an object through a part of it, and a label through the button that it is on.
bool IsUncovered(const GameObject* object) {
    const GameObject* receiver = ReceiverFor(*object);
    if (receiver == nullptr) return false;
    // A receiver inside the object is enough as it is. One around the object must also handle
    // pointers; otherwise a plain panel that swallows the tap would make everything on it count as
    // uncovered.
    return receiver->IsWithin(*object) ||
           (object->IsWithin(*receiver) && receiver->Get<Engine::IPointerHandler>() != nullptr);
}

std::string Where(const Engine::Rect& bounds) {
    // Printed in the screenshot's coordinates, so the numbers can go straight into a tap command.
    const Vec2 middle = Flipped(bounds.Center());
    const Vec2 size = bounds.Size();
    return fmt::format("(at {:.0f} {:.0f}, size {:.0f} {:.0f})", middle.x, middle.y, size.x, size.y);
}

std::string TreeLine(std::string_view kind, const Inspection::Item& item) {
    const Vec2 middle = Flipped(item.Bounds.Center());
    const Vec2 size = item.Bounds.Size();
    return fmt::format("{:<4} at {:4.0f} {:4.0f}  size {:4.0f} {:4.0f}  {}", kind, middle.x, middle.y, size.x,
                       size.y, item.Object->Path());
}

}  // namespace

Objects FindNamed(std::string_view name) {
    const std::size_t hash = name.rfind('#');
    // Only a number after the last # is an ordinal; otherwise the # belongs to the name.
    // "Shop/Buy#2" gives the path Shop, Buy and the ordinal 2, which picks found[1].
    const auto ordinal = hash == std::string_view::npos
                             ? std::nullopt
                             : Engine::ParseNumber<std::size_t>(name.substr(hash + 1));
    const auto path = Engine::Split(ordinal ? name.substr(0, hash) : name, '/');
    Objects found;
    if (!path.empty()) CollectVisible(Engine::Scenes::Root(), path, found);
    if (!ordinal) return found;
    // Ordinals count from 1. Zero, or one past the end, gives an empty list, the same as a name
    // that is not on the screen.
    return *ordinal >= 1 && *ordinal <= found.size() ? Objects{found[*ordinal - 1]} : Objects{};
}

bool SeesText(std::string_view text) {
    return std::ranges::any_of(Inspection::VisibleTexts(), [&](const Inspection::Item& item) {
        return OneLine(item).find(text) != std::string::npos;
    });
}

Vec2 TapPoint(std::string_view name) {
    const Objects targets = FindTargets(name);
    if (targets.empty()) throw DriveError("nothing of that name is on the screen");
    // All the targets are tried, so a covered first Buy does not hide a second one that can be
    // reached. If none can, the error speaks of the first.
    if (const auto target = std::ranges::find_if(targets, IsUncovered); target != targets.end()) {
        return Flipped(MiddleOf(**target));
    }
    const GameObject* receiver = ReceiverFor(*targets[0]);
    throw DriveError(fmt::format("a tap on {} would go to {}", targets[0]->Path(),
                                 receiver != nullptr ? receiver->Path() : "nothing"));
}

bool CanTap(std::string_view name) {
    const Objects targets = FindTargets(name);
    const auto target = std::ranges::find_if(targets, IsUncovered);
    if (target == targets.end()) return false;
    // The receiver cannot be null here, because IsUncovered has just found one for this target.
    // Only the first uncovered target is judged, the one that TapPoint would choose, even if a
    // later one is enabled.
    const auto* control = ReceiverFor(**target)->Get<Engine::Control>();
    return control == nullptr || control->IsUsable();
}

std::string Overlap(std::string_view name, std::string_view other) {
    const Objects ones = FindTargets(name);
    const Objects others = FindTargets(other);
    if (ones.empty() || others.empty()) throw DriveError("one of the two is not on the screen");
    for (const GameObject* one : ones) {
        for (const GameObject* another : others) {
            // The same object can be in both lists, for instance when both names are equal, and
            // would always meet itself. A parent and its child are still compared.
            if (one == another) continue;
            const auto a = Inspection::VisibleBounds(*one);
            const auto b = Inspection::VisibleBounds(*another);
            if (a && b && !a->Intersection(*b).IsEmpty()) {
                return fmt::format("{} {} over {} {}", one->Path(), Where(*a), another->Path(), Where(*b));
            }
        }
    }
    return {};
}

std::string Tree() {
    std::string tree;
    for (const Inspection::Item& item : Inspection::VisibleTexts()) {
        tree += fmt::format("{}  \"{}\"{}\n", TreeLine("text", item), OneLine(item),
                            item.Overflows ? "  OVERFLOWS" : "");
    }
    for (const Inspection::Item& item : Inspection::Tappables()) {
        tree += fmt::format("{}{}\n", TreeLine("tap", item), item.Usable ? "" : "  (disabled)");
    }
    return tree;
}

// Its own inverse, which is why one function serves both directions: on a screen 960 high, 100
// becomes 860 and 860 becomes 100.
Vec2 Flipped(Vec2 point) {
    return {point.x, Engine::Screen::Size().y - point.y};
}

}  // namespace Drive
