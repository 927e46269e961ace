/*
 * Builds a belt from the points of a path and writes it into the ConveyorBelt on the same object.
 * OnCreate snaps the points, lays a cell for each grid step between them, and adds a station at
 * the corners that have one. Only then can it look for the store's stops, since that search runs
 * over the finished cells and stations. The props come last because they hang on those stops.
 */
#include "game/factory/belt/belt_layout.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "game/factory/belt/scenery.h"

namespace {
/// How far below the store a prop must stand to be clear of the walls and their furniture.
constexpr float RoomClearance = 1.5F;
}  // namespace

void SnapToGrid::Snap() const {
    const Vec2 cells = GetTransform().Position() / ConveyorBelt::GridSize;
    GetTransform().SetPosition(Vec2{std::nearbyint(cells.x), std::nearbyint(cells.y)} *
                               ConveyorBelt::GridSize);
}

void StationPlace::Describe(Fields& fields) {
    Component::Describe(fields);
    Place.Describe(fields);
}

void BeltLayout::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("Path", Path);
    fields("Props", Props);
    fields("StraightPiece", StraightPiece);
    fields("TurnPiece", TurnPiece);
}

void BeltLayout::OnCreate() {
    belt_ = Owner().Get<ConveyorBelt>();
    cells_ = &GameObject::Create("Cells", &Owner());
    for (const SnapToGrid* point : Path->GetAllInChildren<SnapToGrid>()) point->Snap();

    Vec2 from = Path->Child(0).GetTransform().Position();
    AddCell(from, false, true);
    for (int index = 1; index < Path->ChildCount(); ++index) {
        const GameObject& corner = Path->Child(index);
        const Vec2 to = corner.GetTransform().Position();
        LayRun(from, to, index + 1 < Path->ChildCount());
        // Right after the run, because AddStation takes the last cell laid as the station's
        // corner.
        if (const auto* station = corner.Get<StationPlace>()) AddStation(*station, to.x < from.x);
        from = to;
    }
    FindStoreStops();
    HandPropsToStops();
}

void BeltLayout::LayRun(Vec2 from, Vec2 to, bool endsInTurn) {
    const Vec2 cells = (to - from) / ConveyorBelt::GridSize;
    // The comparison is exact and the step count a whole number, so both ends must have been
    // snapped to the grid. Flat, falling and empty runs fail too, as cells.y is then below 1.
    if (cells.y < 1 || std::abs(cells.x) != cells.y) {
        throw ContentError(fmt::format("{}: the run to [{}, {}] does not climb along a diagonal of the grid",
                                       Owner().Name, to.x, to.y));
    }
    const int steps = Truncate(cells.y);
    const Vec2 stride = (to - from) / cells.y;
    // Starts at 1, as the cell at the start of the run has been laid already. Going 3 cells left
    // and 3 up adds three cells, the last of them on the corner.
    for (int step = 1; step <= steps; ++step) {
        AddCell(from + stride * static_cast<float>(step), cells.x < 0, endsInTurn && step == steps);
    }
}

void BeltLayout::AddCell(Vec2 position, bool climbsLeft, bool isTurn) {
    const int index = static_cast<int>(belt_->BeltCells.size());
    GameObject& cell = GameObject::Create(fmt::format("Cell{}", index), cells_);
    cell.GetTransform().SetPosition(position);
    belt_->BeltCells.push_back({.CellTransform = &cell.GetTransform(), .Orientation = climbsLeft});

    GameObject& piece = (isTurn ? TurnPiece : StraightPiece)->Build(&cell);
    piece.GetTransform().SetLocalDepth(DepthAtHeight(position.y));
    // Turns are not mirrored and get no entry in BeltRenderers, so each entry there carries its
    // own cell number.
    if (isTurn) return;
    piece.GetTransform().SetLocalScale({climbsLeft ? -1 : 1, 1});
    belt_->BeltRenderers.push_back({.Index = index,
                                    .Renderer = piece.Find("Tread")->Get<SpriteRenderer>(),
                                    .Type = ConveyorBelt::BeltRendererType::SHORT});
}

void BeltLayout::AddStation(const StationPlace& station, bool climbsLeft) {
    for (const GameObject* marker : station.Owner().Children()) {
        Transform& transform = marker->GetTransform();
        if (climbsLeft) transform.SetLocalPosition(transform.LocalPosition() * Vec2{-1, 1});
        transform.SetLocalDepth(DepthAtHeight(transform.Position().y));
    }
    ConveyorBelt::ConveyorBeltMachineData place = station.Place;
    place.Index = static_cast<int>(belt_->MachinesData.size());
    place.FlipSpriteRenderer = !climbsLeft;
    const int corner = static_cast<int>(belt_->BeltCells.size()) - 1;
    // With the corner at cell 8, a slot written as -3 lands on cell 5.
    for (auto& slot : place.Slots) slot.BeltIndex += corner;
    belt_->MachinesData.push_back(std::move(place));
}

// The store stands in the middle of the floor, at the first chance after each station's scanner cell.
void BeltLayout::FindStoreStops() {
    const auto& cells = belt_->BeltCells;
    const float middle = GetTransform().Position().x;
    for (const auto& place : belt_->MachinesData) {
        // One past the scanner's cell, so that the scanner comes before the store.
        int stop = place.Slots.back().BeltIndex + ConveyorBelt::SCANNER_BELT_OFFSET + 1;
        while (stop < std::ssize(cells) && cells[stop].CellTransform->Position().x != middle) ++stop;
        if (stop >= std::ssize(cells)) {
            throw ContentError(fmt::format("{}: the belt does not reach the middle after station {}",
                                           Owner().Name, place.Index));
        }
        belt_->ShopConnectionIndexes.push_back(stop);
    }
}

void BeltLayout::HandPropsToStops() {
    for (GameObject* prop : Props->Children()) {
        const Vec2 position = prop->GetTransform().Position();
        Transform* stop = nullptr;
        for (const int cell : belt_->ShopConnectionIndexes) {
            stop = belt_->BeltCells[cell].CellTransform;
            // Stops get higher along the belt, so the first that fits is the earliest; a prop at
            // height 4 needs a stop at 5.5 or more. If none fits, the last stop is kept.
            if (stop->Position().y >= position.y + RoomClearance) break;
        }
        // The belt switches its cells on as it grows, and the prop appears with its cell. The new
        // parent must not shift it, so its place is set again afterwards.
        if (stop != nullptr) prop->SetParent(&stop->Owner());
        StandAt(prop->GetTransform(), position);
    }
}
