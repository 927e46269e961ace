/*
 * Shows the price of a sale near the scanner, where it hides as little as possible. The object
 * follows the scanner's screen point; ShowFloatingText takes a label from the pool, measures it,
 * has LookAround collect the rectangles to keep clear of and ClearSpot choose among the places
 * around the scanner. The label then gets its place as an offset from this object. Nothing shows
 * until Initialize has found both the interface pool and the camera.
 */
#include "game/factory/belt/scanner_floating_text_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/fields.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/text.h"
#include "game/factory/belt/conveyor_belt.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/helpers/pralo_floating_text.h"
#include "game/factory/pools/pools.h"
#include "game/factory/rows/pralo_generator_grid_item.h"
#include "game/factory/rows/pralo_generators_dialog.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/task_bar/task_bar.h"
#include "sdk/foundation/formatters/format_helper.h"

namespace {

/// In world units around the pivot, from the art: the arch, with the coin on its top, and a sold pralo.
constexpr Rect ScannerArt{{-0.74F, -0.61F}, {0.74F, 1.49F}};
constexpr Rect PackageArt{{-0.41F, -0.26F}, {0.44F, 0.49F}};
/// In pixels between a price and what it keeps clear of.
constexpr float Gap = 6;
/// How far back along the belt the pralos to come are looked out for.
constexpr int ComingCells = 4;
/// How many half labels a price may stray from just above the scanner.
constexpr int SpotsAcross = 4;
constexpr int SpotsUp = 4;
constexpr int SpotsDown = 8;

// The corners are sorted again after the projection, so the result is a proper rectangle whichever
// way the axes run on screen.
Rect OnScreen(Vec2 world, const Rect& around) {
    const auto& camera = *MainCamera::Instance()->Camera;
    const Vec2 low = camera.WorldToScreen(world + around.Min);
    const Vec2 high = camera.WorldToScreen(world + around.Max);
    return {glm::min(low, high), glm::max(low, high)};
}

Rect Grown(const Rect& rect, float by) {
    return {rect.Min - by, rect.Max + by};
}

// In square pixels, and 0 when the two do not meet, so that overlaps can simply be added up.
float Overlap(const Rect& one, const Rect& other) {
    const Rect both = one.Intersection(other);
    return both.IsEmpty() ? 0 : both.Size().x * both.Size().y;
}

}  // namespace

void ScannerFloatingTextManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Per", Per);
    fields("MaxAmount", MaxAmount);
}

void ScannerFloatingTextManager::Initialize() {
    initialized_ = PoolUI::Pool() && MainCamera::Instance();
}

void ScannerFloatingTextManager::OnLateUpdate() {
    const auto belt = ConveyorBelt::Instance();
    if (!initialized_ || !belt) return;
    GetTransform().SetPosition(MainCamera::Instance()->Camera->WorldToScreen(belt->Scanner->Position()));
}

void ScannerFloatingTextManager::ShowFloatingText(double price, bool /*hasMultiplier*/) {
    // A price of 0 still shows; a negative one does not. Beyond the cap a price is dropped, not
    // queued.
    if (!initialized_ || price < 0 || (MaxAmount != NoCap && currentAmount_ >= MaxAmount)) return;
    const Ref<ObjectPool> pool = PoolUI::Pool();
    const GameObject* object = pool->GetObjectForType("FloatingText", &Owner());
    if (object == nullptr) return;

    // Counted only once the pool has delivered, so a failed take uses up no place. Each text holds
    // its place for Per seconds: with MaxAmount 3 and Per 1, a fourth price within the same second
    // is left out.
    ++currentAmount_;
    CallAfter(Seconds(Per), &ScannerFloatingTextManager::SubstractCurrent);
    object->GetTransform().SetLocalPosition({});
    object->GetTransform().SetLocalScale(1);
    const std::string text = "<sprite name=points1> " + FormatHelper::Instance()->FormatNumber(price);
    auto& floating = *Ref(object->Get<PraloFloatingText>());
    floating.Text->SetText(text);

    // Canvas units to pixels, and the label at its full size.
    const Canvas* canvas = Canvas::Of(Owner());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1;
    const Vec2 label = Vec2{floating.Text->Measure(AxisX).Preferred, floating.Text->GetRect()->Size().y} *
                       floating.EndSize * scale;
    const auto belt = ConveyorBelt::Instance();
    const Vec2 scanner = GetTransform().Position();
    // Without a belt or its scanner the spot is this object's own position, which makes the offset
    // below zero.
    const Vec2 spot = belt && belt->Scanner
                          ? ClearSpot(LookAround(), OnScreen(belt->Scanner->Position(), ScannerArt), label,
                                      floating.MaxValue.y * scale)
                          : scanner;
    // Back from pixels to canvas units: a spot 60 pixels to the right at a scale of 2 becomes an
    // offset of 30.
    floating.InitializeFloatingText(text, pool, 0, (spot - scanner) / scale);
}

ScannerFloatingTextManager::Room ScannerFloatingTextManager::LookAround() {
    // Free starts as the whole screen, and each bar that is showing cuts its own edge off it.
    Room room{{{0, 0}, Screen::Size()}, {}};
    if (const auto bar = TaskBar::Instance(); bar && bar->Owner().ActiveInHierarchy())
        room.Free.Max.y = std::min(room.Free.Max.y, bar->GetRect()->WorldBounds().Min.y);
    if (const auto tabs = NavigationHud::Instance(); tabs && tabs->Owner().ActiveInHierarchy())
        room.Free.Min.y = std::max(room.Free.Min.y, tabs->GetRect()->WorldBounds().Max.y);

    const ConveyorBelt& belt = *ConveyorBelt::Instance();
    const Vec2 scanner = belt.Scanner->Position();
    room.Taken.push_back(OnScreen(scanner, ScannerArt));
    // Sold pralos pass every point between the scanner and the store.
    Vec2 from = scanner;
    for (int cell = belt.ScannerIndex + 1; cell <= belt.LastActiveCell(); ++cell) {
        const Vec2 to = belt.BeltCells.at(cell).CellTransform->Position();
        // The start of each stretch is left out because it is the end of the one before. With the
        // scanner on cell 10 and the belt ending at 12, this gives eight rectangles.
        for (const float along : {0.25F, 0.5F, 0.75F, 1.0F})
            room.Taken.push_back(OnScreen(glm::mix(from, to, along), PackageArt));
        from = to;
    }
    // Clamped at the belt's start: a scanner on cell 2 has only cells 0 and 1 before it.
    for (int cell = std::max(0, belt.ScannerIndex - ComingCells); cell < belt.ScannerIndex; ++cell)
        room.Coming.push_back(OnScreen(belt.BeltCells.at(cell).CellTransform->Position(), PackageArt));
    if (const auto rows = PraloGeneratorsDialog::Instance()) {
        for (int index = 0; index < rows->GeneratorsAmount(); ++index) {
            const PraloGeneratorGridItem* row = rows->GetGeneratorGridItemByIndex(index);
            if (row == nullptr || !row->Owner().ActiveInHierarchy()) continue;
            for (const auto& panel : {row->MainSubPanel, row->ProductionSubPanel, row->UnlockSubPanel}) {
                if (panel) std::ranges::copy(ShownRects(panel->Owner()), std::back_inserter(room.Taken));
            }
        }
    }
    return room;
}

Vec2 ScannerFloatingTextManager::ClearSpot(const Room& room, Rect scanner, Vec2 label, float rise) {
    const Vec2 half = label / 2.0F;
    // Just above the scanner is where a price belongs; failing that, the nearest place on a grid of half
    // labels around it.
    const Vec2 first{scanner.Center().x, scanner.Max.y + Gap + half.y};
    std::vector<Vec2> spots;
    // Nine columns by thirteen rows make 117 spots, reaching further down than up. A label 80
    // pixels wide gives columns 40 + 6 = 46 pixels apart.
    for (int across = -SpotsAcross; across <= SpotsAcross; ++across) {
        for (int up = -SpotsDown; up <= SpotsUp; ++up)
            spots.push_back(first + Vec2{across, up} * (half + Gap));
    }
    // The preferred spot has distance 0 and comes first. Being stable, the sort leaves equally
    // distant spots in the order they were made, left before right, so the same surroundings give
    // the same choice.
    std::ranges::stable_sort(spots, {}, [&first](const Vec2& spot) { return glm::length(spot - first); });

    // How much of the label's whole way, from its lower edge at the start to its upper edge after
    // the rise, is off the free area or over something. A path of 100 by 80 pixels with 6000 of
    // its 8000 inside Free starts at 2000. Where two taken rectangles overlap, the shared part
    // counts twice, so this is a score rather than an exact area; 0 still means nothing is in the
    // way.
    const auto covered = [&](const Vec2& spot, bool withComing) {
        const Rect path{spot - half, spot + Vec2{half.x, half.y + rise}};
        float area = path.Size().x * path.Size().y - Overlap(path, room.Free);
        for (const Rect& taken : room.Taken) area += Overlap(path, Grown(taken, Gap));
        if (withComing) {
            for (const Rect& coming : room.Coming) area += Overlap(path, coming);
        }
        return area;
    };
    // The first round also spares the pralos still to come; only if no spot manages that does the
    // second round ignore them.
    for (const bool withComing : {true, false}) {
        const auto clear =
            std::ranges::find_if(spots, [&](const Vec2& spot) { return covered(spot, withComing) <= 0; });
        if (clear != spots.end()) return *clear;
    }
    // With no clear spot left, the least covered one wins, and the nearest among equals because
    // the list is sorted. The list is never empty, so there is always a result.
    return *std::ranges::min_element(spots, {}, [&](const Vec2& spot) { return covered(spot, false); });
}
