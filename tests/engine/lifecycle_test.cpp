/*
 * Checks when component hooks, events, routines, tasks and delayed calls run, and when they stop
 * as objects are disabled, deactivated or destroyed. Helper components leave traces in a shared
 * journal or in a step counter, and the tests drive time with Frames and Wait before comparing
 * them. Much of it concerns code that destroys its own object while it is still running. The
 * expected counts include the step a routine takes at once when it is started.
 */
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"
#include "engine/core/types.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Lives as long as the process, so the fixture empties it before each test.
std::vector<std::string> journal;

class Witness final : public Component {
public:
    std::function<void()> Updating;

private:
    void Note(const char* hook) const { journal.push_back(Owner().Name + " " + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (Updating) Updating();
    }
};

class Worker final : public Component {
public:
    int Steps = 0;

    // Counts before it waits: n waits completed leave Steps at n + 1. It has no end of its own, so
    // something else has to stop it.
    Routine Count(double seconds) {
        for (;;) {
            ++Steps;
            co_await Seconds(seconds);
        }
    }

    // Touches its own component after destroying it, so the component's memory has to last until
    // the routine next suspends. The string is long enough to be held on the heap, where a
    // coroutine frame that was dropped without being destroyed would show as a leak.
    Routine DestroySelfThenGoOn() {
        const std::string note = "ran after death, with a local that must be freed";
        co_await NextFrame();
        Owner().DestroyNow();
        ++Steps;
        co_await NextFrame();
        journal.push_back(note);
    }

    Routine AwaitOther(Worker* other) {
        co_await other->Count(1);
        ++Steps;
    }

    Routine AwaitResult(Completion<int> result) { Steps = co_await result; }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("the oven is cold");
    }
};

/// Starts one routine in its first update, and notes when it begins, resumes and late-updates.
class Sleeper final : public Component {
public:
    Wait Nap = Seconds(0);

private:
    void Note(const char* what) const {
        journal.push_back(fmt::format("{} {}", what, Time::FrameCount() - firstFrame_));
    }
    void OnUpdate() override {
        if (firstFrame_ >= 0) return;
        firstFrame_ = Time::FrameCount();
        StartRoutine(Doze());
    }
    void OnLateUpdate() override { Note("late"); }
    Routine Doze() {
        Note("begin");
        co_await Nap;
        Note("resume");
    }

    // Negative until the first update; from then on, frames are noted relative to it, so the
    // journal does not depend on how many frames ran before.
    std::int64_t firstFrame_ = -1;
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() {
        Types::RegisterComponents<Witness>();
        journal.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInPhasesAndInSceneOrder) {
    GameObject& root = Build(R"({"Name": "A", "Components": {"Witness": {}}, "Children": [
        {"Name": "B", "Components": {"Witness": {}}},
        {"Name": "C", "Active": false, "Components": {"Witness": {}}}]})");
    Frames(2);
    // Each phase passes through the whole tree before the next begins, parent before child. C is
    // inactive and gets no hook at all, not even a destroy later.
    EXPECT_THAT(std::exchange(journal, {}),
                ElementsAre("A create", "B create", "A enable", "B enable", "A start", "B start"));

    root.SetActive(false);
    root.SetActive(true);
    const Ref<GameObject> child = root.Find("B");
    // Destroy takes effect with the next frame, so the child can still be found on the following
    // line; DestroyNow, used elsewhere, does not wait.
    root.Destroy();
    EXPECT_TRUE(child);
    Frames();
    EXPECT_FALSE(child);
    EXPECT_THAT(journal, ElementsAre("A disable", "B disable", "A enable", "B enable", "A disable",
                                     "B disable", "A destroy", "B destroy"));
}

TEST_F(LifecycleTest, ARefNeverFindsTheObjectThatTookItsTargetsPlace) {
    const Ref<Worker> gone = &Make<Worker>();
    gone->Owner().DestroyNow();
    Frames();
    // Gives the freed place ten chances to be taken by another Worker, which the old reference
    // must not mistake for its target.
    for (int i = 0; i < 10; ++i) Make<Worker>();
    EXPECT_FALSE(gone);

    Make<Witness>().Updating = [&] { ++gone->Steps; };
    Frames();
    ExpectError("Witness on Witness: used an empty reference to a Worker");
}

TEST_F(LifecycleTest, AnEventMayBeChangedWhileItIsRaised) {
    auto event = std::make_unique<Event<int>>();
    Subscription second;
    // In the first raise, this handler cancels "second" before its turn and adds a handler that is
    // not yet called. In the second raise that new handler runs last and destroys the event while
    // it is still being raised.
    event->Subscribe(this, [&](int value) {
        journal.push_back("first " + std::to_string(value));
        second.Cancel();
        if (value == 1) event->Subscribe(this, [&] { event.reset(); });
    });
    second = event->Subscribe(this, [] { journal.emplace_back("second"); });
    event->Subscribe(this, [] { journal.emplace_back("third"); });

    event->Raise(1);
    ASSERT_TRUE(event);
    event->Raise(2);
    EXPECT_FALSE(event);
    EXPECT_THAT(journal, ElementsAre("first 1", "third", "first 2", "third"));
}

TEST_F(LifecycleTest, SubscriptionsEndByThemselves) {
    Event<> event;
    Worker& worker = Make<Worker>();
    int heard = 0;
    worker.WhileEnabled(event, [&] { heard += 1; });
    worker.WhileAlive(event, [&] { heard += 10; });
    event.Raise();
    worker.SetEnabled(false);
    event.Raise();
    worker.Owner().DestroyNow();
    event.Raise();
    // Both handlers hear the first raise, 1 + 10; the disabled worker hears the second only
    // through WhileAlive, another 10; the dead one hears nothing.
    EXPECT_EQ(heard, 21);
}

TEST_F(LifecycleTest, AnObjectMayDieInsideItsOwnWork) {
    const auto afterDeath = [] { journal.emplace_back("ran after death"); };
    Event<> event;
    // Each entry destroys the worker from within one mechanism and then leaves something that
    // would run next on the same one. The tween's OnComplete is tied to the test and not to the
    // worker, so it stays silent only if the tween ends with its target.
    const std::vector<std::function<void(Worker&)>> ways{
        [&](Worker& w) {
            w.WhileAlive(event, [&w] { w.Owner().DestroyNow(); });
            w.WhileAlive(event, afterDeath);
        },
        [](Worker& w) { w.StartRoutine(w.DestroySelfThenGoOn()); },
        [&](Worker& w) {
            Tween::Scale(w, 2, 1).OnUpdate(&w, [&w] { w.Owner().DestroyNow(); }).OnComplete(this, afterDeath);
        },
        [&](Worker& w) {
            Sequence(&w).AppendCallback([&w] { w.Owner().DestroyNow(); }).AppendCallback(afterDeath);
        },
        [&](Worker& w) {
            Assets::Load<TextAsset>(&w, "Sprites", [&w](const auto&) { w.Owner().DestroyNow(); });
            Assets::Load<TextAsset>(&w, "Sprites", [=](const auto&) { afterDeath(); });
        },
    };
    for (const auto& way : ways) {
        const Ref<Worker> worker = &Make<Worker>();
        worker->CallAfter(Seconds(0.5), afterDeath);
        way(*worker);
        event.Raise();
        Wait(2);
        EXPECT_FALSE(worker);
        EXPECT_THAT(journal, ElementsAre());
    }
}

TEST_F(LifecycleTest, DeactivationEndsRoutinesButNotTasksOrCalls) {
    Worker& routine = Make<Worker>();
    Worker& task = Make<Worker>();
    routine.StartRoutine(routine.Count(1));
    task.StartTask(task.Count(1));
    task.CallAfter(Seconds(2), [&] { task.Steps += 100; });
    routine.CallAfter(Seconds(0.5), [&] { routine.Steps += 1000; });
    routine.CancelCalls();
    // Disabling the component does not stop its routine: it steps at 0 s and at 1 s, which makes
    // 2. The 1000 is missing because CancelCalls dropped the call.
    routine.SetEnabled(false);
    Wait(1);
    EXPECT_EQ(routine.Steps, 2);

    // Going inactive ends the routine for good, even when the object is active again before the
    // next frame.
    routine.Owner().SetActive(false);
    routine.Owner().SetActive(true);
    task.Owner().SetActive(false);
    Wait(2);
    EXPECT_EQ(routine.Steps, 2);
    // The task steps at 0, 1, 2 and 3 s although its object is inactive from 1 s on, and the call
    // due at 2 s adds 100.
    EXPECT_EQ(task.Steps, 104);
}

TEST_F(LifecycleTest, RoutinesStopOneByOneOrAllTogetherAndTasksAreSpared) {
    Worker& worker = Make<Worker>();
    const RoutineHandle first = worker.StartRoutine(worker.Count(1));
    worker.StartRoutine(worker.Count(1));
    worker.StartTask(worker.Count(1));
    first.Stop();
    EXPECT_FALSE(first.IsRunning());
    Wait(1);
    // Three first steps, then one more from each of the two still running; after StopRoutines only
    // the task goes on, which gives 6.
    EXPECT_EQ(worker.Steps, 5);

    worker.StopRoutines();
    Wait(1);
    EXPECT_EQ(worker.Steps, 6);
}

TEST_F(LifecycleTest, ARoutineStartedOnAnInactiveObjectRunsUntilTheObjectIsNextDeactivated) {
    GameObject& panel = Build(R"({"Active": false})");
    Worker& worker = panel.Add<Worker>();
    // Being inactive does not prevent the start, and activating the object later does not disturb
    // the routine. It ends on the change from active to inactive.
    worker.StartRoutine(worker.Count(1));
    EXPECT_EQ(worker.Steps, 1);
    Wait(1);
    EXPECT_EQ(worker.Steps, 2);

    panel.SetActive(true);
    Wait(1);
    EXPECT_EQ(worker.Steps, 3);
    panel.SetActive(false);
    Wait(2);
    EXPECT_EQ(worker.Steps, 3);
}

TEST_F(LifecycleTest, AWaitOfNoTimeEndsInTheNextFrameAndTheEndOfTheFrameAfterTheLateUpdate) {
    // The type is written as Engine::Wait because plain Wait names the fixture's function here.
    // Zero and negative times still give up the current frame, and resume in the next one before
    // its late update; EndOfFrame resumes in the same frame, after "late 0".
    const std::pair<Engine::Wait, std::vector<std::string>> cases[] = {
        {Seconds(0), {"begin 0", "late 0", "resume 1", "late 1"}},
        {RealSeconds(0), {"begin 0", "late 0", "resume 1", "late 1"}},
        {Seconds(-1), {"begin 0", "late 0", "resume 1", "late 1"}},
        {EndOfFrame(), {"begin 0", "late 0", "resume 0", "late 1"}},
    };
    for (const auto& [nap, expected] : cases) {
        Sleeper& sleeper = Make<Sleeper>();
        sleeper.Nap = nap;
        Frames(2);
        sleeper.Owner().DestroyNow();
        EXPECT_EQ(std::exchange(journal, {}), expected);
    }
}

TEST_F(LifecycleTest, AwaitingGoesOnWhenTheAwaitedEndsOrDies) {
    Worker& caller = Make<Worker>();
    Worker& callee = Make<Worker>();
    caller.StartRoutine(caller.AwaitOther(&callee));
    Wait(1.5);
    EXPECT_EQ(caller.Steps, 0);
    // The awaited routine runs without end, so only its owner's death can let the caller go on.
    callee.Owner().DestroyNow();
    Wait(2);
    EXPECT_EQ(caller.Steps, 1);

    const Completion<int> result;
    caller.StartRoutine(caller.AwaitResult(result));
    // The first answer resumes the routine at once, without a frame in between, and the second is
    // ignored.
    result(7);
    result(8);
    EXPECT_EQ(caller.Steps, 7);

    const RoutineHandle failing = caller.StartRoutine(caller.Fail());
    Frames();
    EXPECT_FALSE(failing.IsRunning());
    ExpectError("the oven is cold");
}

TEST_F(LifecycleTest, TimeAwayCountsOnTheRealClocksOnly) {
    Worker& worker = Make<Worker>();
    worker.CallAfter(Seconds(60), [&] { worker.Steps += 1; });
    worker.CallAfter(RealSeconds(60), [&] { worker.Steps += 10; });
    const double utc = Time::Utc();
    Game().Pause();
    Game().Resume(3600);
    EXPECT_EQ(Time::Utc(), utc + 3600);
    // Only the call on the real clock has come due, after 3600 s away. The other still lacks its
    // full 60 s of game time, which 2 s at thirty times the speed then provide.
    Frames();
    EXPECT_EQ(worker.Steps, 10);
    Time::SetScale(30);
    Wait(2);
    EXPECT_EQ(worker.Steps, 11);
}

}  // namespace
