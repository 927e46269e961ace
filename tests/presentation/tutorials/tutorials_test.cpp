/*
 * Drives tutorials from their saved progress to what the player sees. The progress tests replace
 * the panels with a subscriber that answers at once and the analytics with a recorder, then start,
 * complete, skip and reset stages and compare the panels shown, the saved text and the events
 * sent. Triggers are tested on the same setup, as they only ask the manager to start a stage. The
 * stage tests load a full scene instead and check highlighted objects, the guide and its dialog,
 * where the timing of animations matters.
 */
#include "engine/core/clock.h"
#include "engine/input/collider.h"
#include "engine/ui/image.h"
#include "sdk/foundation/analytics/analytics_manager.h"
#include "sdk/foundation/player/player_manager.h"
#include "sdk/foundation/prerequisites/prerequisites.h"
#include "sdk/presentation/panels/panels_events.h"
#include "sdk/presentation/tutorials/tutorial_character_manager.h"
#include "sdk/presentation/tutorials/tutorial_stage.h"
#include "sdk/presentation/tutorials/tutorial_trigger.h"
#include "sdk/presentation/tutorials/tutorials_events.h"
#include "sdk/presentation/tutorials/tutorials_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/touch.h"

namespace TalwickSdk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

GameObject& Find(std::string_view path) {
    return *Ref(Scenes::Root().Find(path));
}

TutorialsManager& Tutorials() {
    return *TutorialsManager::Instance();
}

std::string SavedProgress() {
    return PlayerManager::Instance()->GetFromPlayerData("tutorial_progress", GameModeConstants::MAIN_GAME);
}

// Lasts a million seconds, so a routine found to have ended was stopped by something else.
Routine ForEver() {
    co_await Seconds(1e6);
}

// Takes the place of the analytics manager and keeps each event as text in order of arrival. A
// stage event becomes its name, index and result, as in "m2 4 STARTED"; the tutorial's id is left
// out.
class TutorialAnalytics : public AnalyticsManager {
public:
    Lines Events;

    void TrackTutorialEvent(const std::string& /*tutorialId*/, const std::string& stageName, int index,
                            const std::string& result) override {
        Events.push_back(fmt::format("{} {} {}", stageName, index, result));
    }
    void TrackTutorialStartedEvent() override { Events.emplace_back("started"); }
    void TrackTutorialEndedEvent() override { Events.emplace_back("ended"); }
    void TrackMilestoneEvent(int index) override { Events.push_back(fmt::format("checkpoint {}", index)); }
};

/// Two tutorials whose panels show at once and are bare, so that only the manager's own rules are at work.
class TutorialProgressTest : public EngineTest {
protected:
    TutorialProgressTest() {
        Build(R"({"Template": "trial_startup"})");
        Build(R"({"Components": {"TutorialsManager": {"Tutorials": [
            {"TutorialId": "Hint", "Stages": [{"Name": "h0"}, {"Name": "h1"}]},
            {"TutorialId": "Main", "Stages": [{"Name": "m0", "IsMilestone": true}, {"Name": "m1"},
                                              {"Name": "m2", "IsMilestone": true}, {"Name": "m3"}]}]}}})");
        Frames(5);
        analytics_ = &Make<TutorialAnalytics>();
        // Stands in for the panels: it notes the name and runs both actions at once, so a stage's
        // panel counts as shown before StartStage returns. The actions get a null panel, as there
        // is none. It has to be subscribed before the first stage starts.
        PanelsEvents::OnShowNewPanel.Subscribe(
            this, [this](const PanelConfigModel& panel, PanelBehavior, const PanelAction& before,
                         const PanelAction& after, int) {
                shown_.push_back(panel.PanelName);
                before(nullptr);
                after(nullptr);
            });
        // Loading comes last, once the recorder and the subscriber are in place; until it has run,
        // the manager refuses to start anything.
        Tutorials().StartLoading();
    }

    // The stages must be listed in order from the current one, because the manager ignores a stage
    // that is not next in line.
    static void Play(const std::string& tutorialId, const Lines& stages) {
        for (const std::string& stage : stages) {
            Tutorials().StartStage(tutorialId, stage);
            Tutorials().StageCompleted(tutorialId, stage);
        }
    }

    // Puts a saved text in the player data and loads it again, which is what a restart amounts to
    // for the manager.
    static void LoadFrom(const std::string& saved) {
        PlayerManager::Instance()->SetPlayerData("tutorial_progress", {saved, false},
                                                 GameModeConstants::MAIN_GAME);
        Tutorials().StartLoading();
    }

    static TutorialTrigger& Trigger(std::vector<TutorialTriggerModel> rules) {
        GameObject& object = GameObject::Create("Trigger");
        // The object stays inactive until its rules are set, since a rule without a trigger type
        // is tried when the object is enabled. Adding the component to an active object would
        // enable it with an empty list.
        object.SetActive(false);
        auto& trigger = object.Add<TutorialTrigger>();
        trigger.TriggerModels = std::move(rules);
        object.SetActive(true);
        return trigger;
    }

    Ref<TutorialAnalytics> analytics_;
    Lines shown_;
};

TEST_F(TutorialProgressTest, OnlyTheCurrentStageStartsAndOnlyOnce) {
    // Main stands at m0, so m1 is refused, and so is a stage of a tutorial that does not exist.
    // Completing m1 while m0 runs must not move anything either.
    Tutorials().StartStage("Main", "m1");
    Tutorials().StartStage("Unknown", "m0");
    EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
    Tutorials().StartStage("Main", "m0");
    Tutorials().StartStage("Main", "m0");
    Tutorials().StageCompleted("Main", "m1");
    EXPECT_THAT(shown_, ElementsAre("m0"));
    EXPECT_EQ(Tutorials().StageRunning(), "m0");
    EXPECT_FALSE(Tutorials().IsStageCompleted("Main", 1));
}

TEST_F(TutorialProgressTest, SavesAndReportsAtMilestones) {
    Play("Main", {"m0", "m1"});
    // m0 is a milestone and saves 1, the index of the stage after it. m1 is not one, so completing
    // it leaves the saved number alone. Hint has made no progress, and its entry is written
    // without a number.
    EXPECT_EQ(SavedProgress(), R"([{"TutorialId":"Hint"},{"TutorialId":"Main","CurrentStage":1}])");
    TutorialFinishedPrereq finished;
    finished.TutorialId = "Main";
    EXPECT_FALSE(finished.Check());

    analytics_->Events.clear();
    Play("Main", {"m2"});
    // No milestone follows m2, so finishing it counts as finishing Main: the number saved is 4,
    // the length of the list, and not 3 for m3.
    EXPECT_EQ(SavedProgress(), R"([{"TutorialId":"Hint"},{"TutorialId":"Main","CurrentStage":4}])");
    // The 4 in these events is another number than the saved one: it counts stages across the
    // tutorials in their order, so Hint's two stages come first and m2 at index 2 gives 2 + 2 = 4.
    EXPECT_THAT(analytics_->Events, ElementsAre("m2 4 STARTED", "m2 4 COMPLETED", "checkpoint 4", "ended"));
    EXPECT_TRUE(finished.Check());

    // What follows the last milestone is not shown again after a restart.
    Tutorials().StartLoading();
    Tutorials().StartStage("Main", "m3");
    EXPECT_EQ(shown_.back(), "m2");
}

// As if m1 and m3 were added to a list of m0 and m2: that list saved 2 once completed, and 3 once skipped.
TEST_F(TutorialProgressTest, ANumberSavedByAnEarlierListOfStagesReadsAsWhatItStoodFor) {
    // With four stages, completed is saved as 4 and skipped as 5. Read without this table, 2 and 3
    // would mean that m2 or m3 comes next.
    Tutorials().GetTutorial("Main")->EarlierSaves = {{2, 4}, {3, 5}};
    for (const char* saved : {"2", "3"}) {
        SCOPED_TRACE(saved);
        LoadFrom(fmt::format(R"([{{"TutorialId":"Main","CurrentStage":{}}}])", saved));
        EXPECT_TRUE(Tutorials().IsCompleted("Main"));
    }
    // A number that both lists save means what it means now.
    LoadFrom(R"([{"TutorialId":"Main","CurrentStage":1}])");
    // 1 is not in the table, so it is taken as the index of the current stage, m1.
    EXPECT_FALSE(Tutorials().IsCompleted("Main"));
    Tutorials().StartStage("Main", "m1");
    EXPECT_EQ(Tutorials().StageRunning(), "m1");
}

TEST_F(TutorialProgressTest, WithoutMilestonesItStartsOverAndIsNeverSaved) {
    Play("Hint", {"h0", "h1"});
    EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
    // After h1 the tutorial is back at its first stage, so h0 can be shown a second time within
    // the same session.
    Play("Hint", {"h0"});
    EXPECT_THAT(shown_, ElementsAre("h0", "h1", "h0"));
    EXPECT_EQ(analytics_->Events.front(), "started");
    EXPECT_EQ(SavedProgress(), "");
}

TEST_F(TutorialProgressTest, SkipsAndResetsKeepEntriesOfOtherTutorials) {
    // "Gone" belongs to no tutorial of this manager and must survive every save unchanged. The -3
    // lies below the first stage and is read as if Main stood at m0.
    LoadFrom(R"([{"TutorialId":"Gone","CurrentStage":7},{"TutorialId":"Main","CurrentStage":-3}])");
    Tutorials().SkipTutorial("Main");
    EXPECT_TRUE(Tutorials().IsCompleted("Main"));
    EXPECT_EQ(
        SavedProgress(),
        R"([{"TutorialId":"Gone","CurrentStage":7},{"TutorialId":"Main","CurrentStage":5},{"TutorialId":"Hint"}])");
    Tutorials().ResetTutorial("Main");
    Tutorials().StartStage("Main", "m0");
    // The skip is reported with the name of the stage it happened at but with the index after it:
    // 2 stages of Hint plus the saved 5 gives 7. After the reset Main is at 0 again, hence 2.
    EXPECT_THAT(analytics_->Events, ElementsAre("m0 7 SKIPPED", "m0 2 RESET", "m0 2 STARTED"));
}

TEST_F(TutorialProgressTest, RestsDuringAnEventUnlessMadeForIt) {
    Tutorials().StartStage("Main", "m0");
    // m0 is still running when the mode changes, so completing and skipping it are now requests
    // from within the event and are ignored like the start of Hint.
    GameModeManager::ChangeToLimitedTimeEvent("");
    Tutorials().StageCompleted("Main", "m0");
    Tutorials().SkipTutorial("Main");
    Tutorials().StartStage("Hint", "h0");
    EXPECT_FALSE(Tutorials().IsStageCompleted("Main", 1));
    EXPECT_THAT(shown_, ElementsAre("m0"));

    Tutorials().GetTutorial("Hint")->TutorialActiveInEventMode = true;
    Tutorials().StartStage("Hint", "h0");
    EXPECT_THAT(shown_, ElementsAre("m0", "h0"));
}

TEST_F(TutorialProgressTest, ATutorialThatEndsWhileBeingStartedIsNotLeftRunning) {
    Play("Hint", {"h0"});
    // The stage is completed from inside the event that announces its start, while StartStage is
    // still on the call stack. If StartStage marked the stage as running after that event, the
    // mark would outlive the tutorial.
    TutorialsEvents::OnStageStarted.Subscribe(this, [] { Tutorials().StageCompleted("Hint", "h1"); });
    Tutorials().StartStage("Hint", "h1");
    EXPECT_FALSE(Tutorials().IsAnyTutorialRunning());
}

TEST_F(TutorialProgressTest, TriggersTryAgainWhenAStageIsReadyOrATutorialEnds) {
    // Hint may not start before Main has ended, so the first try for h0 fails when its trigger is
    // enabled and only a later one can succeed.
    Tutorials().GetTutorial("Hint")->Dependencies = {"Main"};
    Trigger({{"Hint", "h0"}, {"Hint", "h1"}});
    // This rule is tried once, while Main is still at m0, and then gives up. That is why
    // completing m0 does not bring up m1, though it is next.
    Trigger({{.TutorialId = "Main", .StageName = "m1", .ListenForRetriggers = false}});
    Play("Main", {"m0"});
    EXPECT_THAT(shown_, ElementsAre("m0"));
    Tutorials().SkipTutorial("Main");
    Tutorials().StageCompleted("Hint", "h0");
    EXPECT_THAT(shown_, ElementsAre("m0", "h0", "h1"));
}

TEST_F(TutorialProgressTest, DelaysRunOnRealTimeAndEndWhenAnyStageStarts) {
    // Game time stands still from here on, so a delay measured in it would never run out.
    Time::SetScale(0);
    Trigger(
        {{.TutorialId = "Main", .StageName = "m0", .TriggerAfterSeconds = 0.5F, .TriggerAfterFrames = 1}});
    Trigger({{.TutorialId = "Hint", .StageName = "h0", .TriggerAfterSeconds = 1}});
    Wait(0.4);
    EXPECT_THAT(shown_, IsEmpty());
    // By now 1.4 s have passed, more than the 1 s that h0 was waiting for. It is missing all the
    // same, because the start of m0 after about half a second called off that delay.
    Wait(1);
    EXPECT_THAT(shown_, ElementsAre("m0"));

    Trigger({{.TutorialId = "Hint", .StageName = "h0", .TriggerAfterFrames = 3}});
    Frames(2);
    EXPECT_EQ(shown_.back(), "m0");
    Frames(1);
    EXPECT_EQ(shown_.back(), "h0");
}

TEST_F(TutorialProgressTest, AColliderIsClickedOnlyByAFingerThatEndsOnIt) {
    Trigger({{.TutorialId = "Main", .StageName = "m0", .TriggerType = TutorialTriggerType::OnClick},
             {.TutorialId = "Hint", .StageName = "h0", .TriggerType = TutorialTriggerType::OnEnter}})
        .Owner()
        .Add<BoxCollider>();
    const Vec2 on{270, 480};
    const Vec2 off{5, 5};
    // The finger enters the collider, which is enough for h0, but it is lifted elsewhere and so
    // does not click.
    Swipe(Game(), on, off);
    EXPECT_THAT(shown_, ElementsAre("h0"));

    // Leaving the collider on the way does no harm as long as the finger comes up on it. h0 is
    // already running, so entering again shows nothing new.
    Input::QueueTouchDown(on);
    Input::QueueTouchMove(off);
    Input::QueueTouchMove(on);
    Input::QueueTouchUp(on);
    DeliverInput(Game());
    EXPECT_THAT(shown_, ElementsAre("h0", "m0"));
}

TEST_F(TutorialProgressTest, ARuleForDisablingIgnoresItsDelay) {
    Trigger({{.TutorialId = "Main",
              .StageName = "m0",
              .TriggerType = TutorialTriggerType::OnDisable,
              .TriggerAfterSeconds = 5}})
        .Owner()
        .SetActive(false);
    // There is no wait before this check: the stage has to start within SetActive itself, without
    // the 5 s.
    EXPECT_THAT(shown_, ElementsAre("m0"));
}

TEST_F(TutorialProgressTest, NothingStartsOrIsSavedBeforeTheProgressHasLoaded) {
    Play("Main", {"m0", "m1", "m2"});
    const std::string saved = SavedProgress();
    shown_.clear();

    // This manager becomes the current one but is never told to load. If it saved in this state,
    // its blank progress would replace what the player had reached.
    Build(
        R"({"Components": {"TutorialsManager": {"Tutorials": [{"TutorialId": "Main", "Stages": [{"Name": "m0"}]}]}}})");
    Trigger({{.TutorialId = "Main", .StageName = "m0"}});
    Tutorials().SkipTutorial("Main");
    Tutorials().ResetTutorial("Main");
    EXPECT_THAT(shown_, IsEmpty());
    EXPECT_EQ(SavedProgress(), saved);
}

TEST_F(TutorialProgressTest, AStageOnAnotherPanelsManagerIsClosedWhereItWasShown) {
    TutorialStageModel& stage = Tutorials().GetTutorial("Main")->Stages[1];
    stage.OverridePanelManagerId = true;
    stage.OverridenPanelManagerId = 7;
    std::vector<int> closed;
    PanelsEvents::OnBack.Subscribe(this, [&](int pmId) { closed.push_back(pmId); });
    // m0 is closed on the default manager 0 and m1 on its own manager 7. Sending both to 0 would
    // leave the panel of m1 open on the other one.
    Play("Main", {"m0", "m1", "m2"});
    EXPECT_THAT(closed, ElementsAre(0, 7));
}

// A real panels manager is at work here under id 5, apart from the 0 that stages use by default.
// Showing a panel by name does not pass through the fixture's subscriber, so the list holds stages
// only. Both rules turn retriggers off, which leaves the panel's showing and hiding as their only
// causes.
TEST_F(TutorialProgressTest, APanelsTriggerHearsOfItsOwnShowingAndHiding) {
    Build(R"({"Template": "canvas", "Children": [
        {"Name": "Shop", "Template": "panel", "Components": {"TutorialTrigger": {"TriggerModels": [
            {"TutorialId": "Hint", "StageName": "h0", "TriggerType": "OnPanelShown", "ListenForRetriggers": false},
            {"TutorialId": "Main", "StageName": "m0", "TriggerType": "OnPanelHidden", "ListenForRetriggers": false}]}}},
        {"Name": "Pool", "Components": {"ObjectPool": {"ObjectPoolAssets": [{"TemplateReference": "Shop"}]}}},
        {"Components": {"PanelsManager": {"ID": 5, "UIPool": "Pool", "Panels": [{"PanelName": "Shop"}]}}}]})");
    Frames(3);
    PanelsEvents::ShowPanel("Shop", PanelBehavior::KeepInStack, {}, {}, 5);
    Wait(1);
    EXPECT_THAT(shown_, ElementsAre("h0"));
    PanelsEvents::Back(5);
    Wait(1);
    EXPECT_THAT(shown_, ElementsAre("h0", "m0"));
}

/// The scene that tests/play/presentation/tutorial.drive plays from end to end.
class TutorialStagesTest : public EngineTest {
protected:
    TutorialStagesTest() {
        Scenes::LoadNow("tutorial_trial");
        Wait(2);
    }

    // Tapping Next ends the opening line, and the wait gives the scene time to reach the TrialOven
    // stage with its highlighted objects.
    void ReachHighlight() {
        Tap(Game(), Find("Next"));
        Wait(2);
    }

    // Gives the names in child order, so one comparison covers both the parent and the place among
    // siblings.
    static Lines ChildrenOf(std::string_view parent) {
        Lines names;
        for (const GameObject* child : Find(parent).Children()) names.push_back(child->Name);
        return names;
    }
};

TEST_F(TutorialStagesTest, LiftedObjectsGoBackHoweverTheStageEnds) {
    const std::vector<std::function<void()>> endings = {
        [] { TutorialsEvents::CompleteStage("Baking", "TrialOven"); },
        [] { TutorialsEvents::SkipTutorial("Baking", "TrialOven"); },
        [] { Tutorials().SkipTutorial("Baking"); },
        [] { Find("TrialOven").SetActive(false); },
    };
    // Each ending changes the progress and the scene, so every round starts afresh.
    for (const auto& end : endings) {
        Restart();
        Scenes::LoadNow("tutorial_trial");
        Wait(2);
        // Measured before the highlight, because moving the button under the dimmer must not shift
        // it on screen.
        const Vec2 place = MiddleOf(Find("Bake"));
        ReachHighlight();
        ASSERT_THAT(ChildrenOf("Dimmer"), ElementsAre("Oven", "Bake"));
        EXPECT_EQ(MiddleOf(Find("Bake")), place);

        end();
        // The checks follow without a wait, as the objects must be back by the time the ending
        // returns. Bake belongs before Sell and Oven after Plant, so adding them at the end of
        // their parents would not do.
        EXPECT_THAT(ChildrenOf("Buttons"), ElementsAre("Bake", "Sell"));
        EXPECT_THAT(ChildrenOf("Workshop"), ElementsAre("Plant", "Oven"));
        EXPECT_EQ(MiddleOf(Find("Bake")), place);
        EXPECT_EQ(Find("Oven").GetTransform().Position(), Vec2(-1, 2));
        EXPECT_FALSE(Find("Dimmer").Get<Image>()->IsEnabled());
    }
}

TEST_F(TutorialStagesTest, SiblingsKeepTheirOrderAndRoutinesAndAreThenForgotten) {
    ReachHighlight();
    GameObject& row = Build(
        R"({"Name": "Row", "Children": [{"Name": "a"}, {"Name": "b"}, {"Name": "c"}, {"Name": "d"}, {"Name": "e"}]})");
    const RoutineHandle working = Find("d").Add<Component>().StartRoutine(ForEver());
    // The order of return matters with two siblings lifted. d left from index 3 and b then from
    // index 1; putting d back first into a, c, e would place it last, and b would follow to give
    // a, b, c, e, d. Returning b first gives the right row.
    TutorialsEvents::HighlightItem(&Find("d"), false);
    TutorialsEvents::HighlightItem(&Find("b"), false);
    TutorialsEvents::CompleteStage("Baking", "TrialOven");
    Wait(1);
    EXPECT_THAT(ChildrenOf("Row"), ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_TRUE(working.IsRunning());

    // Had the stage kept its list of lifted objects, switching it on and off would pull d back
    // into the row and make 5 children again.
    Find("d").SetParent(nullptr);
    Find("TrialOven").SetActive(true);
    Find("TrialOven").SetActive(false);
    EXPECT_EQ(row.ChildCount(), 4);
}

TEST_F(TutorialStagesTest, ACharacterStageWaitsForItsLeavingEveryTimeItRuns) {
    Time::SetScale(0);
    ReachHighlight();
    for (int run = 0; run < 2; ++run) {
        TutorialsEvents::CompleteStage("Baking", "TrialOven");
        Wait(2);
        Tap(Game(), Find("Next"));
        // The dialog takes 0.25 s and the guide 0.4 s.
        Wait(0.3);
        // After 0.3 s the dialog is gone but the guide is not, and the stage has to wait for the
        // later of the two.
        EXPECT_FALSE(Tutorials().IsCompleted("Baking")) << "run " << run;
        Wait(0.5);
        EXPECT_TRUE(Tutorials().IsCompleted("Baking"));
        EXPECT_FALSE(Find("trial_guide").ActiveSelf());

        // Puts the tutorial back at TrialOven, its second stage, so the same leaving is played
        // again. A stage that still remembered the first leaving would complete too early in the
        // second run.
        Tutorials().GetTutorial("Baking")->LoadTutorialProgress({"Baking", 1});
        Tutorials().StartStage("Baking", "TrialOven");
        Wait(1);
    }
}

TEST_F(TutorialStagesTest, AStageThatHasEndedLeavesTheNextLineAlone) {
    ReachHighlight();
    TutorialsEvents::CompleteStage("Baking", "TrialOven");
    Wait(2);
    // This stage ended long ago, and the dialog now shows another stage's line. A late completion
    // must not hide that line's button.
    Find("TrialHello").Get<TutorialStage>()->HandleStageCompletion();
    Wait(1);
    EXPECT_TRUE(Find("Next").ActiveInHierarchy());
}

TEST_F(TutorialStagesTest, ALineWithANegativeDelayNeverOffersItsButton) {
    const auto guides = TutorialCharacterManager::Instance();
    // Clears the line the scene opened with, so that a button seen later can only come from the
    // calls below.
    guides->HideDialog("trial_speech", {});
    Wait(1);
    guides->ShowDialog("trial_speech", "Line", -1);
    Wait(3);
    EXPECT_TRUE(Find("trial_speech").ActiveSelf());
    EXPECT_FALSE(Find("Next").ActiveSelf());

    guides->ShowDialog("trial_speech", "Line", 0);
    Wait(0.3);
    EXPECT_TRUE(Find("Next").ActiveSelf());
}

TEST_F(TutorialStagesTest, ASkipSendsTheGuideAwayFirst) {
    TutorialsEvents::SkipTutorial("Baking", "TrialHello");
    // The skip is only accepted at this point; the progress changes once the guide has left.
    EXPECT_FALSE(Tutorials().IsCompleted("Baking"));
    Wait(1);
    EXPECT_TRUE(Tutorials().IsCompleted("Baking"));
    for (const char* name : {"trial_guide", "trial_speech", "TrialHello"})
        EXPECT_FALSE(Find(name).ActiveSelf()) << name;
}

}  // namespace
}  // namespace TalwickSdk
