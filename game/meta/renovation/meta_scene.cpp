/*
 * Reveals the decorations of the house and places its characters, finding both by string id in the
 * lists bound in Describe. Initialize prepares the groups and empties the record of who stands in
 * the house before the first characters are placed. TrySetPibblePosition keeps that record in step
 * with each skeleton's visibility, and GetButtonPosition reads it to choose an anchor.
 */
#include "game/meta/renovation/meta_scene.h"

#include <algorithm>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/fields.h"
#include "game/factory/helpers/helpers.h"
#include "sdk/foundation/helpers/log_helper.h"
#include "sdk/presentation/audio/audio_manager.h"

namespace {

constexpr const char* Nowhere = "-1";

// The result points into the vector itself, so it holds only until that vector changes. An empty
// id finds nothing, even if a row has an empty Id, and the first of several equal ids wins.
template <class Model>
const Model* FindById(const std::vector<Model>& models, const std::string& id) {
    const auto model = std::ranges::find(models, id, &Model::Id);
    return model != models.end() && !id.empty() ? &*model : nullptr;
}

// The callback is taken by value, since the coroutine outlives the caller's reference. Even with
// no seconds to wait, one frame passes before the call.
Routine CallAFrameAfter(float seconds, std::function<void()> call) {
    if (seconds > 0) co_await Seconds(seconds);
    co_await NextFrame();
    if (call) call();
}

}  // namespace

void PibbleMetaPositionModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Position", Position);
}

void PibbleMetaSkeletonModel::Describe(Fields& fields) {
    fields("Id", Id);
    fields("Skeleton", Skeleton);
}

void MetaScene::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("AssetsPacks", AssetsPacks);
    fields("PibblesPosition", PibblesPosition);
    fields("PibblesAnimations", PibblesAnimations);
}

void MetaScene::Initialize() {
    activeSkeletons_.clear();
    for (const RevealMetaAssetsModel& group : AssetsPacks) group.CreateWhiteCopies();
    TrySetPibblePosition("Drubbelo", "3");
    TrySetPibblePosition("Fumbo", "4");
}

void MetaScene::RevealAssets(const std::string& id, const std::function<void()>& onComplete,
                             bool ignoreAnimation) {
    const RevealMetaAssetsModel* group = FindById(AssetsPacks, id);
    // An unknown id is only logged and then falls through to the callback, so whoever waits for
    // the reveal still goes on.
    if (group == nullptr) {
        const std::string problem = id.empty() ? "Id is empty!" : "Id '" + id + "' not found!";
        LogHelper::Log(StringExtension::Color("MetaScene :: RevealAssets :: " + problem, Color{1, 0, 0, 1}));
    } else if (ignoreAnimation) {
        group->RevealInstantly();
    } else {
        AudioManager::Play("renovate");
        // A task, since the sequence that waits for it must go on even if the house is hidden meanwhile.
        StartTask(CallAFrameAfter(group->Reveal(), onComplete));
        // Leaves here because the task now owns the callback; going on would run it a second time,
        // before the animation ends.
        return;
    }
    if (onComplete) onComplete();
}

void MetaScene::Preload(const std::vector<std::string>& ids, const std::function<void()>& onComplete) {
    for (const std::string& id : ids) RevealAssets(id, onComplete, true);
}

bool MetaScene::TrySetPibblePosition(const std::string& characterId, const std::string& positionId) {
    SkeletonAnimation* skeleton = TryGetPibbleSkeleton(characterId);
    const PibbleMetaPositionModel* spot = FindById(PibblesPosition, positionId);
    // Both ids are checked before anything changes, so a refusal leaves the character as it was.
    // "-1" passes without a matching spot.
    if (skeleton == nullptr || (spot == nullptr && positionId != Nowhere)) return false;

    skeleton->Visible = positionId != Nowhere;
    if (!skeleton->Visible) {
        std::erase(activeSkeletons_, characterId);
        return true;
    }
    // A character that only moves is already listed, and must not be added twice.
    if (!IsPlaced(characterId)) activeSkeletons_.push_back(characterId);
    // Local coordinates are copied, so the spot and the skeleton need parents that share the same
    // space.
    skeleton->GetTransform().SetLocalPosition(spot->Position->LocalPosition());
    return true;
}

SkeletonAnimation* MetaScene::TryGetPibbleSkeleton(const std::string& characterId) const {
    const PibbleMetaSkeletonModel* character = FindById(PibblesAnimations, characterId);
    return character != nullptr ? character->Skeleton.Get() : nullptr;
}

Transform* MetaScene::GetPibbleSkeletonTransform(const std::string& characterId) const {
    const SkeletonAnimation* skeleton = TryGetPibbleSkeleton(characterId);
    return skeleton != nullptr ? &skeleton->GetTransform() : nullptr;
}

Transform* MetaScene::GetButtonPosition() const {
    for (const char* characterId : {"Drubbelo", "Fumbo"}) {
        if (IsPlaced(characterId)) return GetPibbleSkeletonTransform(characterId);
    }
    return nullptr;
}

bool MetaScene::IsPlaced(const std::string& characterId) const {
    return std::ranges::count(activeSkeletons_, characterId) != 0;
}
