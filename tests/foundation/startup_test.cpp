/*
 * Covers the way from start to a playable scene: the dependency loader, scene changes, the loading
 * screen and the object pool. Loading advances by frames, so the tests step a few at a time and
 * look at the state in between. Loader and pool cases run on the bare engine, scene cases on a
 * started SDK.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "sdk/foundation/pool/object_pool.h"
#include "sdk/foundation/scenes/loading_screen_manager.h"
#include "sdk/foundation/scenes/talwick_scene_manager.h"
#include "sdk/foundation/startup/dependency_manager.h"
#include "tests/support/sdk_test.h"

using namespace TalwickSdk;
using testing::ElementsAre;

namespace {

class Step : public ILoadable {
public:
    // Empty means the step stays loading until the test calls FinishedLoading, which gives control
    // over the order of completion.
    std::optional<bool> ResultAtOnce;

    void StartLoading() override {
        if (ResultAtOnce) FinishedLoading(*ResultAtOnce);
    }
};

class LoaderTest : public EngineTest {
protected:
    LoaderTest() {
        // Progress is recorded at the moment of the event, so each entry shows both the order and
        // the share done by then.
        DependencyManager::OnSomethingFinished.Subscribe(this, [this](const std::string& id) {
            Heard.push_back(fmt::format("{} {}", id, Loader.PercentageLoaded()));
        });
        DependencyManager::OnSomethingFailed.Subscribe(
            this, [this](const std::string& id) { Heard.push_back(id + " failed"); });
        DependencyManager::OnEverythingLoaded.Subscribe(this, [this] { Heard.emplace_back("done"); });
    }

    static Step& MakeStep(std::string id, std::optional<bool> resultAtOnce = true) {
        Step& step = GameObject::Create(std::move(id)).Add<Step>();
        step.ResultAtOnce = resultAtOnce;
        return step;
    }

    DependencyManager& Loader = Make<DependencyManager>();
    std::vector<std::string> Heard;
};

TEST_F(LoaderTest, RunsRootsThenTriggersOnceEachInDependencyOrder) {
    Step &a = MakeStep("A"), &b = MakeStep("B"), &c = MakeStep("C"), &d = MakeStep("D");
    // C is listed first but waits for A. D is triggered twice and runs once, after the roots, and
    // the trigger from B back to A does not start A again. D counts in the total from the
    // beginning, so each of the four steps is worth 0.25.
    c.Dependencies = {"A"};
    a.Triggers = {&d, &b};
    b.Triggers = {&d, &a};
    Loader.ThingsToLoad = {&c, &a, &b};
    Frames(2);
    EXPECT_THAT(Heard, ElementsAre("A 0.25", "C 0.5", "B 0.75", "D 1", "done"));
}

TEST_F(LoaderTest, KeepsToTheLimitAndAFailedStepHoldsItsPlace) {
    Step &a = MakeStep("A", {}), &b = MakeStep("B", {}), &c = MakeStep("C"), &d = MakeStep("D");
    d.Dependencies = {"A"};
    Loader.ThingsToLoad = {&a, &b, &c, &d};
    Loader.ThingsToLoadAtTheSameTime = 2;
    Frames();
    EXPECT_TRUE(b.IsLoading);
    // A failed step keeps its slot, so C still waits under the limit of 2. B frees one and C runs
    // at once. Reporting B twice has no further effect, and D never runs because A failed.
    a.FinishedLoading(false);
    EXPECT_FALSE(c.IsLoading);
    b.FinishedLoading(true);
    b.FinishedLoading(true);
    EXPECT_THAT(Heard, ElementsAre("A failed", "B 0.25", "C 0.5"));
}

TEST_F(LoaderTest, AnEmptyGraphFinishesAndASingletonEndsWithItsComponent) {
    Frames();
    EXPECT_THAT(Heard, ElementsAre("done"));
    Loader.Owner().DestroyNow();
    EXPECT_FALSE(DependencyManager::Instance());
}

using SceneTest = SdkTest;

TEST_F(SceneTest, AChangeWaitsForCountedLoadsAndKeepsTheManagers) {
    StartSdk();
    TalwickSceneManager::LoadAssetByKey<Template>("pool_crate");
    // This load fails, and the scene change waits for it all the same. A failure has to count as
    // finished, or the change would never happen.
    TalwickSceneManager::LoadAssetByKey<Template>("no_such_template", 1);
    TalwickSceneManager::LoadScene("empty");
    Frames(2);
    EXPECT_EQ(Scenes::ActiveName(), "");
    EXPECT_EQ(TalwickSceneManager::PercentageLoaded(), 0.5F);
    Frames();
    ExpectError("no_such_template");
    EXPECT_EQ(Scenes::ActiveName(), "empty");
    EXPECT_EQ(TalwickSceneManager::PercentageLoaded(), 1);
    EXPECT_TRUE(Player().IsLoaded());
    ASSERT_EQ(Analytics().Named("SceneLoadTime").size(), 1U);
    EXPECT_FALSE(Analytics().Named("SceneLoadTime")[0].contains("PreviousScene"));

    // The reference turns false once its object is destroyed: the additive load spares the
    // bystander, the ordinary change removes it.
    const Ref<GameObject> bystander = &GameObject::Create("Bystander");
    TalwickSceneManager::LoadScene("empty", LoadSceneMode::Additive, true);
    Frames(2);
    EXPECT_TRUE(bystander);
    TalwickSceneManager::LoadScene("splash");
    // Requested with no frame after the splash request, and the scene that ends up active is
    // empty.
    TalwickSceneManager::LoadScene(TalwickSceneManager::LastScene());
    Frames(3);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(Scenes::ActiveName(), "empty");
    EXPECT_EQ(Analytics().Named("SceneLoadTime").size(), 3U);
}

TEST_F(SceneTest, TheSplashHoldsTheBarAndTheScreenCoversTheChange) {
    StartSdk();
    ASSERT_TRUE(Scenes::LoadNow("splash"));
    Wait(1.4);
    const auto screen = LoadingScreenManager::Instance();
    const Slider& bar = *Scenes::FindFirst<Slider>();
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_THAT(screen->EnvironmentLabel->GetText(), testing::EndsWith(" prod"));

    // At 2.0 seconds in total the bar has reached 0.35, still on the splash. The change follows
    // within the next second.
    Wait(0.6);
    EXPECT_EQ(Scenes::FindFirst<CanvasGroup>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(bar.Value(), 0.35F);
    EXPECT_EQ(bar.Owner().GetInChildren<Text>()->GetText(), "35.00%");
    EXPECT_EQ(Scenes::ActiveName(), "splash");

    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "empty");
    EXPECT_FALSE(screen->Background->ActiveSelf());
    TalwickSceneManager::LoadScene("empty");
    // Checked before any frame runs: the screen has to cover the old scene as soon as a change is
    // requested.
    EXPECT_TRUE(screen->Background->ActiveSelf());
    Frames(2);
    EXPECT_EQ(Analytics().Named("TimeUntilLoadingHidden").size(), 1U);
}

class PoolTest : public EngineTest {
protected:
    static ObjectPool& MakePool(std::string_view entries) {
        // Doubled braces are literal ones for fmt; the single pair takes the JSON array of
        // entries.
        return *Build(
                    fmt::format(R"({{"Components": {{"ObjectPool": {{"ObjectPoolAssets": {}}}}}}})", entries))
                    .Get<ObjectPool>();
    }
};

TEST_F(PoolTest, HandsOutTheOldestFirstAndTakesBackOnce) {
    ObjectPool& pool =
        MakePool(R"([{"AssetKey": "pool_crate", "AmountToSpawn": 2}, {"AssetReference": "canvas"}])");
    GameObject& user = GameObject::Create("User");
    // Asking before loading has finished gives null and a log line, not a late spawn.
    EXPECT_EQ(pool.GetObjectForType("pool_crate", &user), nullptr);
    EXPECT_TRUE(Logged("Calling pool before it is inited"));
    Frames(2);
    const auto parked = pool.Owner().Children();
    ASSERT_EQ(parked.size(), 2U);
    EXPECT_FALSE(parked[0]->ActiveSelf());

    EXPECT_EQ(pool.GetObjectForType("pool_crate", &user), parked[0]);
    EXPECT_EQ(pool.GetObjectForType("pool_crate", &user), parked[1]);
    // Both parked crates are out, so a third is made on demand. A type that was never configured,
    // such as barrel, gives null.
    GameObject* third = pool.GetObjectForType("pool_crate", &user);
    EXPECT_EQ(user.ChildCount(), 3);
    EXPECT_EQ(pool.GetObjectForType("barrel", &user), nullptr);

    EXPECT_TRUE(pool.PoolObject(third, false));
    // A second return is refused, otherwise one object could be handed out to two users.
    EXPECT_FALSE(pool.PoolObject(third, false));
    EXPECT_FALSE(pool.PoolObject(&user));
    EXPECT_FALSE(third->ActiveSelf());
    // Destroyed while parked, so the pool has to pass over the dead entry and still deliver a
    // crate.
    third->DestroyNow();
    EXPECT_NE(pool.GetObjectForType("pool_crate", &user), nullptr);

    GameObject* canvas = pool.GetObjectForType("canvas", &user);
    EXPECT_TRUE(pool.PoolObject(canvas));
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(canvas->Parent(), &pool.Owner());
}

TEST_F(PoolTest, TellsALateLoaderHowItEnded) {
    ObjectPool& good = MakePool(R"([{"AssetKey": "pool_crate"}])");
    ObjectPool& bad = MakePool(R"([{"AssetKey": "no_such_template"}])");
    Frames(3);
    ExpectError("no_such_template");
    int reports = 0;
    for (ObjectPool* pool : {&good, &bad}) {
        pool->OnFinishedLoading.Subscribe(this, [&] { ++reports; });
        // Loading has already ended for both pools, so the event must be raised again for a late
        // subscriber. It comes after failure too, and IsLoaded tells the two apart.
        pool->StartLoading();
    }
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(good.IsLoaded);
    EXPECT_FALSE(bad.IsLoaded);
}

}  // namespace
