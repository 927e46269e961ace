/*
 * Runs easing functions and curves directly, and runs tweens and sequences on one object while
 * Wait moves time on. A test starts its tweens, waits for part of their length and compares the
 * transform with a value worked out by hand, often under Linear easing, where that value is simply
 * the share of time gone by. Callbacks add words to one string, so its text shows which of them
 * ran and in what order.
 */
#include "engine/animation/tween.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return Target.LocalPosition().x; }

    Transform& Target = GameObject::Create("Target").GetTransform();
    std::string Calls;
};

// Neighbouring steps may differ by 0.02 at most. Since last begins at 0, step 0 also proves that
// the ease starts there. The loop relies on the enum running without gaps up to InOutBounce; an
// ease placed after that one would go unchecked.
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

TEST(EaseTest, ACurvePassesThroughItsKeysAndHoldsItsEnds) {
    // A key's ease shapes the stretch that leads to it: 0.75 is halfway from 0.5 to 1, and the
    // Linear of the second key makes that 3, halfway from 2 to 4. Outside the keys the first or
    // last value holds, and a curve without keys gives 0.
    const Curve curve{{{0.5F, 2}, {1, 4, Ease::Linear}, {3, -1}}};
    const std::pair<float, float> cases[] = {{-1, 2}, {0.5F, 2},    {0.75F, 3}, {1, 4},
                                             {3, -1}, {3.001F, -1}, {50, -1}};
    for (const auto& [time, value] : cases) EXPECT_EQ(curve.Evaluate(time), value) << time;
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndRunsOnInactiveObjects) {
    Tween::LocalMoveX(Target, 10, 1).Relative().Delay(1).Eased(Ease::Linear).OnComplete(this, [&] {
        Calls += "end";
    });
    Target.Owner().SetActive(false);
    Wait(0.5);
    // Moved during the delay, so a start read at creation would show: 1.5 seconds in, the move is
    // half done and must stand at 100 + 5, not at 5.
    Target.SetLocalPosition({100, 0});
    Wait(1);
    EXPECT_NEAR(X(), 105, 1e-3);
    Wait(0.5);
    EXPECT_EQ(X(), 110);
    EXPECT_EQ(Calls, "end");
}

TEST_F(TweenTest, YoyosAndPunchesEndWhereTheyShould) {
    // An even number of yoyo loops ends at the start and an odd number at the target, hence (0, 5)
    // once all have ended.
    Tween::LocalMoveX(Target, 5, 0.3F).Loops(2, LoopType::Yoyo);
    Tween::LocalMoveY(Target, 5, 0.3F).Loops(3, LoopType::Yoyo);
    Tween::PunchScale(Target, Vec2(0.5), 0.3F);
    Wait(0.1);
    EXPECT_NEAR(Target.LocalScale().x, 1.5, 1e-3);
    Wait(1);
    EXPECT_EQ(Target.LocalPosition(), Vec2(0, 5));
    EXPECT_EQ(Target.LocalScale(), Vec2(1));

    // Out, back and out again is, for a punch, rest; so is a punch cut short.
    Tween::PunchScale(Target, Vec2(0.2F), 0.1F).Loops(3, LoopType::Yoyo);
    const Tween swinging = Tween::PunchRotation(Target, 30, 1, 10, 1);
    // The scale punch lasts 3 x 0.1 seconds, so at 0.25 it is within its last loop and at 0.35 it
    // is over.
    Wait(0.25);
    EXPECT_NE(Target.LocalRotation(), 0);
    EXPECT_NE(Target.LocalScale(), Vec2(1));
    swinging.Complete();
    EXPECT_EQ(Target.LocalRotation(), 0);
    Wait(0.1);
    EXPECT_EQ(Target.LocalScale(), Vec2(1));
}

TEST_F(TweenTest, TweensOnOnePropertyRunSideBySideAndTheLaterWins) {
    Tween::LocalMoveX(Target, 10, 1).Eased(Ease::Linear).OnComplete(this, [&] { Calls += "first "; });
    Tween::LocalMoveX(Target, -10, 2).Eased(Ease::Linear).OnComplete(this, [&] { Calls += "second "; });
    Wait(0.5);
    // At 0.5 seconds the first tween is at 5 and the second at -2.5; the one started later has the
    // last word.
    EXPECT_LT(X(), -2);

    Tween::Fade(GameObject::Create("Other").Add<CanvasGroup>(), 0, 1);
    // Limited to Target's object: the fade on the other one must stay at its start, or Alpha would
    // be 0.
    Tween::CompleteAll(&Target.Owner());
    EXPECT_EQ(X(), -10);
    EXPECT_EQ(Calls, "first second ");
    EXPECT_EQ(Scenes::FindFirst<CanvasGroup>()->Alpha(), 1);
}

TEST_F(TweenTest, AnEndlessTweenPausesResumesAndRewindsButCannotBeCompleted) {
    const Tween bounce =
        Tween::LocalMoveX(Target, 10, 1).Eased(Ease::Linear).Loops(Tween::Forever, LoopType::Yoyo);
    Wait(0.5);
    bounce.Pause();
    Wait(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_FALSE(bounce.IsPlaying());

    bounce.Play();
    Wait(0.75);
    // The pause does not count, so 1.25 seconds have run: one loop out to 10 and a quarter of the
    // way back.
    EXPECT_NEAR(X(), 7.5, 1e-3);
    bounce.Complete();
    // An endless tween has no end to jump to, so Complete leaves it alive. Rewind then puts it
    // back to 0 and leaves it paused.
    EXPECT_TRUE(bounce.IsAlive());
    bounce.Rewind();
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(bounce.IsPlaying());
}

TEST_F(TweenTest, KillIsSilentAndCompleteIsNot) {
    Time::SetScale(0);
    Tween::LocalMoveX(Target, 5, 1).Unscaled().Eased(Ease::Linear).OnComplete(this, [&] {
        Calls += "killed";
    });
    // Follows scaled time, which stands still, so that only Complete can move it. The second
    // Complete must not call back again.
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
    // Far longer than the 1.25 seconds of the whole sequence, yet nothing after the pausing call
    // may happen, not even the next callback at the same moment.
    Wait(5);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(Calls, "");

    sequence.Play();
    Frames();
    // Completing moves X to its end and calls OnComplete, but passes over the callback still
    // ahead, so "skipped" stays out of Calls.
    sequence.Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(Calls, "ab");

    // Delays add up to 1 second instead of replacing one another.
    Sequence(this).Delay(0.5F).Delay(0.5F).OnComplete(this, [&] { Calls += "c"; });
    Wait(0.9);
    EXPECT_EQ(Calls, "ab");
    Wait(0.1);
    EXPECT_EQ(Calls, "abc");
}

}  // namespace
