// Scenes: a build list of (index, name, builder). A load, by index or by name,
// takes effect at the end of the frame and destroys every object not marked to
// survive. An asynchronous load can hold back its activation: its progress then
// rests at exactly 0.9 until activation is allowed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SceneDef {
    int buildIndex;
    std::string name;
    std::function<void()> build;  // creates the scene's objects
};

class AsyncOperation {
public:
    static constexpr float kReadyProgress = 0.9f;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    int buildIndex_ = -1;
    float progress_ = 0;
    bool done_ = false;
};

struct ActiveScene {
    int buildIndex = -1;
    std::string name;
};

class SceneManager {
public:
    void SetBuildList(std::vector<SceneDef> scenes);
    const SceneDef* Find(int buildIndex) const;
    const SceneDef* Find(const std::string& name) const;

    // Requests; they take effect in ApplyPending at the end of the frame.
    void Load(int buildIndex);
    void Load(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name);

    // The scene to switch to now, if any; advances asynchronous loads.
    std::optional<int> TakeDueLoad();
    void MarkLoaded(const SceneDef& def);

    const ActiveScene& active() const { return active_; }

    // What components call.
    static void LoadScene(int buildIndex);
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static const ActiveScene& GetActiveScene();
    static bool HasScene(int buildIndex);

private:
    std::vector<SceneDef> scenes_;
    ActiveScene active_;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<AsyncOperation>> async_;
};

}  // namespace engine
