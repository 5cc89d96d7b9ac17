/*
 * Steps a Runtime by hand over a two-scene build list to check what a scene load destroys, when it
 * takes effect and what a coroutine or an awaited operation sees of it. Each test loads scene 0
 * first, asks SceneManager for another, and then runs frames, because the requests are carried out
 * as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"

using namespace engine;

namespace {

std::vector<SceneDef> TwoScenes() {
    return {
        {0, "Boot", [] { CreateObject("boot-thing"); }},
        {1, "Menu", [] { CreateObject("menu-thing"); }},
    };
}

TEST(Scenes, LoadKeepsSurvivorsAndDestroysTheRest) {
    Runtime rt;
    rt.SetBuildList(TwoScenes());
    rt.LoadScene(0);
    GameObject& keeper = CreateObject("keeper");
    keeper.MarkSurviveSceneLoad();
    // The child is not marked itself; it has to survive through its parent.
    keeper.AddChild("keeper-child");
    // A Ref turns false once its object is destroyed, so it can still be asked after the load,
    // when a plain pointer would dangle.
    Ref<GameObject> boot(Find("boot-thing"));
    ASSERT_TRUE(boot);

    SceneManager::LoadScene("Menu");
    EXPECT_TRUE(boot) << "a load takes effect at the end of the frame";
    rt.Step();
    EXPECT_FALSE(boot);
    EXPECT_NE(Find("keeper"), nullptr);
    EXPECT_NE(Find("keeper-child"), nullptr);
    EXPECT_NE(Find("menu-thing"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Scenes, AsyncProgressRestsAtNineTenthsUntilAllowed) {
    Runtime rt;
    rt.SetBuildList(TwoScenes());
    rt.LoadScene(0);
    auto op = SceneManager::LoadSceneAsync(1);
    // With activation held back the old scene stays active, however many frames run.
    op->allowSceneActivation = false;
    for (int i = 0; i < 30; ++i) rt.Step();
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    op->allowSceneActivation = true;
    rt.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Scenes, RoutineCanAwaitALoad) {
    Runtime rt;
    rt.SetBuildList(TwoScenes());
    rt.LoadScene(0);
    struct Loader : Component {
        bool resumed = false;
        Routine Go() {
            co_await WaitForLoad(SceneManager::LoadSceneAsync(1));
            resumed = true;
        }
    };
    GameObject& go = CreateObject("loader");
    // Without this the load would destroy the loader along with its waiting routine, and nothing
    // would be left to resume.
    go.MarkSurviveSceneLoad();
    auto& loader = go.AddComponent<Loader>();
    loader.StartRoutine(loader.Go());
    rt.RunFor(0.1);
    EXPECT_TRUE(loader.resumed);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST(Scenes, UnknownSceneIsRefusedWithAMessage) {
    Runtime rt;
    rt.SetBuildList(TwoScenes());
    rt.LoadScene(0);
    SceneManager::LoadScene("Nowhere");
    rt.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Boot");
}

}  // namespace
