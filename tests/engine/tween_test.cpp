#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return Target.LocalPosition().x; }

    Transform& Target = GameObject::Create("Target").GetTransform();
    std::string Calls;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        float last = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / 1000);
            ASSERT_NEAR(value, last, 0.02) << EnumName(ease) << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnInactiveObjects) {
    Tween::LocalMoveX(Target, 10, 1).Relative().Delay(1).Eased(Ease::Linear).OnComplete(this, [&] {
        Calls += "end";
    });
    Target.Owner().SetActive(false);
    Wait(0.5);
    Target.SetLocalPosition({100, 0});
    Wait(1);
    EXPECT_NEAR(X(), 105, 1e-3);
    Wait(0.5);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(Calls, "end");
}

TEST_F(TweenTest, YoyosAndPunchesEndWhereTheyShould) {
    Tween::LocalMoveX(Target, 5, 0.3F).Loops(2, LoopType::Yoyo);
    Tween::LocalMoveY(Target, 5, 0.3F).Loops(3, LoopType::Yoyo);
    Tween::PunchScale(Target, Vec2(0.5), 0.3F);
    Wait(0.1);
    EXPECT_NEAR(Target.LocalScale().x, 1.5, 1e-3);
    Wait(1);
    EXPECT_EQ(Target.LocalPosition(), Vec2(0, 5));
    EXPECT_EQ(Target.LocalScale(), Vec2(1));
}

TEST_F(TweenTest, KillIsSilentAndCompleteIsNot) {
    Time::SetScale(0);
    Tween::LocalMoveX(Target, 5, 1).Unscaled().Eased(Ease::Linear).OnComplete(this, [&] {
        Calls += "killed";
    });
    const Tween frozen = Tween::LocalMoveY(Target, 5, 1).OnComplete(this, [&] { Calls += "completed"; });
    Wait(0.5);
    EXPECT_EQ(Target.LocalPosition().y, 0);
    frozen.Complete();
    frozen.Complete();
    Tween::KillAll(&Target.Owner());
    Wait(1);
    EXPECT_NEAR(X(), 2.5, 1e-3);
    EXPECT_EQ(Target.LocalPosition().y, 5);
    EXPECT_EQ(Calls, "completed");
}

TEST_F(TweenTest, ASequenceStopsExactlyAtACallThatPausesIt) {
    Sequence sequence(this);
    sequence.Append(Tween::LocalMoveX(Target, 1, 0.25F))
        .AppendCallback([&] { sequence.Pause(); })
        .AppendCallback([&] { Calls += "a"; })
        .Append(Tween::LocalMoveX(Target, 2, 1))
        .AppendCallback([&] { Calls += "skipped"; })
        .OnComplete(this, [&] { Calls += "b"; });
    Wait(5);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Calls, "");

    sequence.Play();
    Frames();
    sequence.Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Calls, "ab");

    Sequence(this).Delay(0.5F).Delay(0.5F).OnComplete(this, [&] { Calls += "c"; });
    Wait(0.9);
    EXPECT_EQ(Calls, "ab");
    Wait(0.1);
    EXPECT_EQ(Calls, "abc");
}

}  // namespace
