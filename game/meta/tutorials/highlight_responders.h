// Components that have their object lifted by a highlight stage, if it belongs to the station they name.
// Rows, slot overlays and machines come from templates that all stations share, so the name alone would not
// do.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

class ConveyorBeltMachine;
class PraloGeneratorGridItem;
class PraloGeneratorSlotGridItem;

/// As the stage starts, it also brings the station into view, since the player can then no longer pan to it.
/// The stage's HighlightDelay must outlast that.
class StationHighlightResponder : public Component {
public:
    static constexpr float CAMERA_MOVE_DURATION = 0.3F;

    std::string TutorialId;
    std::string StageName;
    bool TranslatePosition = false;
    std::string GeneratorName;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

    /// Whether the object is the one meant.
    virtual bool Matches() const = 0;
    virtual void Answer();

private:
    bool Answers(const std::string& tutorialId, const std::string& stageName) const;
    void BringStationIntoView() const;
};

class TutorialHighlightGeneratorGridItem : public StationHighlightResponder {
public:
    Ref<PraloGeneratorGridItem> GeneratorGridItem;

    void Describe(Fields& fields) override;

protected:
    bool Matches() const override;
};

/// Also lets taps through the darkening to the world, until the stage ends.
class TutorialHighlightMachine : public StationHighlightResponder {
public:
    Ref<ConveyorBeltMachine> Machine;

    void Describe(Fields& fields) override;

protected:
    bool Matches() const override;
    void Answer() override;
};

class TutorialHighlightSlot : public StationHighlightResponder {
public:
    Ref<PraloGeneratorSlotGridItem> SlotGridItem;
    int SlotIndex = 0;
    /// Every slot that holds a product answers, whatever its index.
    bool RequireProduct = false;

    void Describe(Fields& fields) override;

protected:
    bool Matches() const override;
};
