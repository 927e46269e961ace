// The house of one world: its decorations and its characters. It is the root of the pooled object "Meta_"
// and the world, which the MetaTasksManager takes at the first visit and keeps for the scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"
#include "game/meta/renovation/reveal_meta_assets_model.h"
#include "sdk/foundation/startup/singleton.h"

namespace Engine {
class SkeletonAnimation;
}

/// A spot where a character may stand.
struct PibbleMetaPositionModel {
    std::string Id;
    Ref<Transform> Position;

    void Describe(Fields& fields);
};

struct PibbleMetaSkeletonModel {
    std::string Id;
    Ref<SkeletonAnimation> Skeleton;

    void Describe(Fields& fields);
};

class MetaScene : public Singleton<MetaScene> {
public:
    std::vector<RevealMetaAssetsModel> AssetsPacks;
    std::vector<PibbleMetaPositionModel> PibblesPosition;
    std::vector<PibbleMetaSkeletonModel> PibblesAnimations;

    void Describe(Fields& fields) override;

    /// Once, before the house is first shown.
    void Initialize();

    /// `onComplete` may be empty, and also runs for an id that names no group.
    void RevealAssets(const std::string& id, const std::function<void()>& onComplete, bool ignoreAnimation);
    /// Reveals each group at once, and calls `onComplete` after each.
    void Preload(const std::vector<std::string>& ids, const std::function<void()>& onComplete);

    /// The position "-1" takes the character out of the house.
    bool TrySetPibblePosition(const std::string& characterId, const std::string& positionId);
    /// These three are null when there is none.
    SkeletonAnimation* TryGetPibbleSkeleton(const std::string& characterId) const;
    Transform* GetPibbleSkeletonTransform(const std::string& characterId) const;
    /// The character that the button of the task list floats over.
    Transform* GetButtonPosition() const;

private:
    bool IsPlaced(const std::string& characterId) const;

    std::vector<std::string> activeSkeletons_;
};
