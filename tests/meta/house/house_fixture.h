// The whole game in a level that has a renovation, with its tutorials behind it.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "game/factory/camera/main_camera.h"
#include "game/factory/progression/progression_manager.h"
#include "game/meta/navigation/navigation_hud.h"
#include "game/meta/renovation/meta_animation_sequence_manager.h"
#include "game/meta/renovation/meta_scene.h"
#include "game/meta/renovation/meta_tasks_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "tests/support/game_test.h"
#include "tools/drive/autoplay/autoplay.h"

// Enter brings the game to a level, and the helpers then read and change the renovation through
// the managers' instances, so they need Enter first. The class is an Object itself so that it can
// be the listener for finished sequences.
class HouseTest : public GameTest, public Engine::Object {
protected:
    using Tab = NavigationHud::NavigationButtonState;

    HouseTest() {
        MetaAnimationSequenceManager::OnSequenceFinished.Subscribe(
            static_cast<Engine::Object*>(this), [this](const std::string& id) { finished_.push_back(id); });
    }

    /// Counted from 1. The start sequence has been heard.
    void Enter(int level) {
        Drive::SkipTo(game_, level);
        Drive::HearStory(game_);
        // Done last, so that a test finds only the sequences that finish after its own steps.
        finished_.clear();
    }

    static MetaTasksManager& Renovation() { return *MetaTasksManager::Instance(); }
    static MetaAnimationSequenceManager& Story() { return *MetaAnimationSequenceManager::Instance(); }
    static Tab CurrentTab() { return NavigationHud::Instance()->CurrentState(); }
    static bool Complete(int id) { return Renovation().CompleteTask(Renovation().GetTask(id)); }
    // Goes straight into the main game's balance, without any play.
    static void Earn(int paint) {
        PlayerManager::Instance()->ChangeCurrency("renovation", paint, GameModeConstants::MAIN_GAME);
    }

    /// Whether all that the group brings shows, and nothing that it takes away.
    static bool IsRevealed(const std::string& id) {
        const auto& groups = MetaScene::Instance()->AssetsPacks;
        // An unknown id gives end() and so false. Alpha is compared exactly, so a group in the
        // middle of a fade does not count as revealed, and hidden sprites need a scale of 1 as
        // well. An empty list passes.
        const auto group = std::ranges::find(groups, id, &RevealMetaAssetsModel::Id);
        const auto all = [](const std::vector<Ref<SpriteRenderer>>& sprites, float alpha) {
            return std::ranges::all_of(sprites, [alpha](const Ref<SpriteRenderer>& sprite) {
                return sprite->Alpha() == alpha && sprite->GetTransform().LocalScale() == Vec2(1, 1);
            });
        };
        return group != groups.end() && all(group->RevealedAssets, 1) && all(group->UnrevealedAssets, 0) &&
               all(group->OtherFadeOutElements, 0);
    }

    bool CanPan() {
        const Transform& view = MainCamera::Instance()->Camera->GetTransform();
        const float before = view.Position().x;
        // The drag goes 100 to the left, or to the right where the view stands beyond 500, so that
        // a limit on one side does not pass for a locked camera. The view stays where it was
        // dragged.
        game_.Drag({270, 200}, {before > 500 ? 370 : 170, 200});
        return std::abs(view.Position().x - before) > 0.5F;
    }

    void ExpectCameraAndTabsFree() {
        // Panning comes first, since the tap leaves the house for the workshop.
        EXPECT_TRUE(CanPan());
        game_.Tap("WorkshopTab");
        EXPECT_EQ(CurrentTab(), Tab::WORKSHOP);
    }

    // Ids of the finished sequences in the order in which they ended.
    std::vector<std::string> finished_;
};
