// The button over a station's Pibble. It opens the station's dialog, and asks for attention while something
// there would bring automation nearer. It is part of the station's row.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

class StationOpenButton : public Component {
public:
    Ref<GameObject> Indicator;
    /// Stands in for the Pibble until the station is automated.
    Ref<GameObject> Silhouette;

    void Describe(Fields& fields) override;

    void Initialize(const std::string& generatorName);
    const std::string& GeneratorName() const { return generatorName_; }
    void UpdateContent();
    void EnableIndicator(bool value);
    /// Only for an owned station, and once no other dialog shows.
    void OpenStationDialog();

protected:
    void OnEnable() override;

private:
    bool HasSomethingToDo() const;

    /// Empty until initialized.
    std::string generatorName_;
    bool indicatorShown_ = false;
};
