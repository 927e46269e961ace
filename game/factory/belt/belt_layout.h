// Lays a level's belt from the corners that its file names: the cells and their pieces, the stations'
// places and the store's stops. It fills in the ConveyorBelt on its object once, when the level is created.
// docs/floor-layout.md has the rules that a path must keep.
#pragma once

#include "engine/scene/scene.h"
#include "game/factory/belt/conveyor_belt.h"

/// Marks a point of the belt's path, which need not be placed exactly.
class SnapToGrid : public Component {
public:
    /// To the nearest point of the belt's grid; from halfway, to the even one.
    void Snap() const;
};

/// On a corner of the path: a station works on the run that ends there. Its markers are the object's
/// children, placed for a run that climbs to the right, and its slots' cells count from the corner.
class StationPlace : public Component {
public:
    ConveyorBelt::ConveyorBeltMachineData Place;

    void Describe(Fields& fields) override;
};

class BeltLayout : public Component {
public:
    /// Its children are the belt's first cell, each corner, and the last cell.
    Ref<GameObject> Path;
    /// Each of its children appears once the room has grown past it.
    Ref<GameObject> Props;
    /// Drawn for a belt that climbs to the right. The straight one has a child "Tread".
    Asset<Template> StraightPiece;
    Asset<Template> TurnPiece;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void LayRun(Vec2 from, Vec2 to, bool endsInTurn);
    void AddCell(Vec2 position, bool climbsLeft, bool isTurn);
    void AddStation(const StationPlace& station, bool climbsLeft);
    void FindStoreStops();
    void HandPropsToStops();

    Ref<ConveyorBelt> belt_;
    Ref<GameObject> cells_;
};
