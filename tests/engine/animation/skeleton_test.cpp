/*
 * Checks how a skeleton plays, queues and replaces animations, how its data is read and which pose
 * a follower sees. The fixture makes one skeleton and writes its events and completions into a
 * list in the order they are heard, which many tests then compare. A frame lasts 1/60 s; in the
 * test data "swing" takes 0.5 s and "idle" loops every second.
 */
#include "engine/animation/skeleton_animation.h"
#include "engine/core/strings.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        arm_->SetData(Assets::Require<SkeletonData>("test_arm"));
        arm_->OnEvent.Subscribe(this, [this](const std::string& name) { heard_.push_back(name); });
        arm_->OnComplete.Subscribe(this,
                                   [this](const std::string& name) { heard_.push_back(name + " done"); });
    }

    Ref<SkeletonAnimation> arm_ = &Make<SkeletonAnimation>();
    std::vector<std::string> heard_;
};

TEST_F(SkeletonTest, AOneShotCompletesOnceAndOnTime) {
    arm_->SetAnimation("swing", false);
    Frames(29);
    EXPECT_THAT(heard_, ElementsAre());
    // The thirtieth frame reaches 0.5 s, where "hit" lies at the very end and is heard before the
    // completion.
    Frames(1);
    EXPECT_THAT(heard_, ElementsAre("hit", "swing done"));
    Wait(2);
    EXPECT_EQ(heard_.size(), 2U);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfTheCurrentLoop) {
    arm_->SetAnimation("idle", true);
    Wait(1.2);
    arm_->AddAnimation("swing", false);
    // 1.9 s are still within the second loop. The swing begins at 2 s and is done at 2.5 s, just
    // before the next wait ends at 2.6 s.
    Wait(0.7);
    EXPECT_EQ(arm_->AnimationName(), "idle");
    Wait(0.7);
    EXPECT_THAT(heard_, ElementsAre("begin", "middle", "idle done", "begin", "middle", "idle done", "hit",
                                    "swing done"));
}

TEST_F(SkeletonTest, ALongFrameSkipsNothingAndCarriesItsRest) {
    // One frame becomes 105 / 60 = 1.75 s: 0.5 s finish the swing, 1 s makes a full idle loop, and
    // 0.25 s go into the next loop, whose "begin" is heard too.
    arm_->TimeScale = 105;
    arm_->SetAnimation("swing", false);
    arm_->AddAnimation("idle", true);
    Frames(1);
    EXPECT_THAT(heard_, ElementsAre("hit", "swing done", "begin", "middle", "idle done", "begin"));
    EXPECT_NEAR(arm_->AnimationTime(), 0.25, 0.001);
}

TEST_F(SkeletonTest, AReplacedAnimationNeverCompletesAndItsQueueIsDropped) {
    // The fixture subscribed earlier, so "hit" is in the list before this handler replaces the
    // swing. Neither "swing done" nor the "begin" of the queued idle follows.
    arm_->OnEvent.Subscribe(this, [this] { arm_->SetAnimation("drop", false); });
    arm_->SetAnimation("swing", false);
    arm_->AddAnimation("idle", true);
    Wait(3);
    EXPECT_THAT(heard_, ElementsAre("hit", "drop done"));
}

TEST_F(SkeletonTest, AHandlerMayDropTheDataOrDestroyTheObject) {
    const Subscription dropping = arm_->OnComplete.Subscribe(this, [this] {
        // The data is dropped and unloaded while the skeleton is still reporting a completion of
        // it. Although the animation loops, "drop done" is heard once, so playing ends with the
        // data.
        arm_->SetData({});
        Assets::UnloadUnused();
    });
    arm_->SetAnimation("drop", true);
    Wait(2);
    Subscription(dropping).Cancel();

    arm_->SetData(Assets::Require<SkeletonData>("test_arm"));
    arm_->OnEvent.Subscribe(this, [this] { arm_->Owner().DestroyNow(); });
    arm_->SetAnimation("swing", true);
    Wait(2);
    EXPECT_THAT(heard_, ElementsAre("drop done", "hit"));
}

TEST_F(SkeletonTest, AFollowerTakesThePoseOfTheSameFrame) {
    auto& follower = Make<BoneFollower>();
    follower.Skeleton = arm_;
    follower.BoneName = "hand";
    arm_->GetTransform().SetPosition({10, 0});
    arm_->FlipX = true;
    Frames(1);
    // Unmirrored, the hand would lie 0.5 to the right of the object; FlipX puts it at 10 - 0.5.
    // One frame is enough, so the follower does not lag behind the skeleton.
    EXPECT_EQ(follower.GetTransform().Position(), Vec2(9.5F, 0.5F));

    // A quarter turn clockwise at twice the size puts the hand one unit below the arm.
    arm_->SetAnimation("swing", false);
    // A single frame now covers the whole 0.5 s, and the finished one-shot holds its last pose.
    arm_->TimeScale = 30;
    Frames(1);
    EXPECT_NEAR(glm::distance(follower.GetTransform().Position(), Vec2(10, -0.5F)), 0, 0.001);
    EXPECT_EQ(follower.GetTransform().LocalScale(), Vec2(2, 2));
    EXPECT_FALSE(arm_->FindBone("foot"));
}

TEST_F(SkeletonTest, AnUnknownNameIsReportedAndChangesNothing) {
    arm_->SetAnimation("idle", true);
    arm_->SetAnimation("dance", false);
    ExpectError(R"("test_arm" has no animation "dance")");
    EXPECT_EQ(arm_->AnimationName(), "idle");
    // A wrong name passed in a call is logged and the old animation goes on, but a wrong one in
    // content stops the build.
    EXPECT_THROW(Build(R"({"Components": {"SkeletonAnimation": {"Data": "test_arm", "Skin": "warm"}}})"),
                 ContentError);
}

TEST_F(SkeletonTest, ACloneKeepsItsSkinAndAnimation) {
    arm_->SetSkin("cold");
    arm_->SetAnimation("idle", true);
    const auto* copy = arm_->Owner().Clone(nullptr).Get<SkeletonAnimation>();
    EXPECT_EQ(copy->SkinName(), "cold");
    EXPECT_EQ(copy->AnimationName(), "idle");
}

TEST_F(SkeletonTest, MistakesAreReportedWithFileAndPath) {
    const std::string sound = Assets::Locate("skeletons", "test_arm").ReadText();
    // Each case replaces one snippet of the sound file and gives the path that the error must
    // name. The snippets have to stay in the test data word for word: a replacement that finds
    // nothing leaves a sound skeleton, and the expected error does not come.
    const std::array<std::string, 3> cases[] = {
        {R"("Parent": "arm")", R"("Parent": "leg")", "Bones[1].Parent"},
        {R"("cloth": "blue")", R"("cloth": "green")", "Skins.cold.cloth"},
        {R"("Linear")", R"("Wobbly")", "Animations.drop.Bones.root.Move[1]"},
        {"[0.5, 90]", "[0.5, 90, 1]", "Animations.swing.Bones.arm.Rotate[1]"},
        {"[0.5, 90]", "[-1, 90]", "Animations.swing.Bones.arm.Rotate"},
        {R"("Duration": 1)", R"("Duration": 0)", "Animations.idle.Duration"},
        {R"("Duration": 1)", R"("Length": 1)", "Animations.idle"},
    };
    for (const auto& [right, wrong, path] : cases) {
        const Json faulty = Json::Parse(ReplaceAll(sound, right, wrong));
        EXPECT_THAT([&faulty] { SkeletonData::Parse(faulty, "arm.json"); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("arm.json"), HasSubstr(path))));
    }
}

TEST_F(SkeletonTest, EverySkeletonAndMaterialOfTheGameLoads) {
    // The keys are listed at run time, so new content is covered without a change here.
    for (const std::string& key : Assets::Keys("skeletons")) EXPECT_TRUE(Assets::Get<SkeletonData>(key));
    for (const std::string& key : Assets::Keys("materials")) EXPECT_TRUE(Assets::Get<Material>(key));
}

}  // namespace
}  // namespace Engine
