// Sends a collected reward flying to its place in the top bar. It lives with its scene, on a canvas above
// the panels; each flight is an object of the interface's pool, which it borrows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/prelude.h"
#include "sdk/foundation/startup/singleton.h"

class FlyingResourceBehavior;
class ILabelAnimated;

struct FlyingResourceParticleTargetModel {
    Ref<RectTransform> Transform;
    /// Carries the ILabelAnimated that counts the reward in.
    Ref<GameObject> Label;
    /// Of a currency or resource.
    std::string Key;

    void Describe(Fields& fields);
};

class FlyingResourceHandler : public Singleton<FlyingResourceHandler> {
public:
    std::optional<std::vector<FlyingResourceParticleTargetModel>> Targets;

    void Describe(Fields& fields) override;

    /// Whether a flight has started.
    bool Run(const std::string& resourceKey, const RectTransform& originPosition);

    /// Empty, with a warning, when the key has no target.
    Ref<RectTransform> TryGetTargetRectTransform(const std::string& resourceKey) const;
    const std::map<std::string, Ref<ILabelAnimated>>& CachedAnimatedLabels() const {
        return cachedAnimatedLabels_;
    }

protected:
    void OnCreate() override;

private:
    Routine Fly(Ref<FlyingResourceBehavior> flight);

    std::map<std::string, Ref<RectTransform>> cachedTargetByName_;
    std::map<std::string, Ref<ILabelAnimated>> cachedAnimatedLabels_;
};
