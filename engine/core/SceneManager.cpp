/*
 * Records requests for a scene change and gives them out one at a time. Load keeps a single index,
 * so the latest valid call wins; LoadAsync queues an operation that its caller can watch. No scene
 * is built here: TakeDueLoad yields the index to switch to, and MarkLoaded sets what
 * GetActiveScene reports. The static functions forward to the running game's manager.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/core/Log.h"

namespace engine {

// Pointers returned by Find point into this list, so they must not be kept across its replacement.
void SceneManager::SetBuildList(std::vector<SceneDef> scenes) { scenes_ = std::move(scenes); }

const SceneDef* SceneManager::Find(int buildIndex) const {
    for (const auto& s : scenes_)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

const SceneDef* SceneManager::Find(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.name == name) return &s;
    return nullptr;
}

void SceneManager::Load(int buildIndex) {
    if (!Find(buildIndex)) {
        log::Error("no scene with build index {} in the build list", buildIndex);
        return;
    }
    pending_ = buildIndex;
}

void SceneManager::Load(const std::string& name) {
    const SceneDef* def = Find(name);
    if (!def) {
        log::Error("no scene named '{}' in the build list", name);
        return;
    }
    pending_ = def->buildIndex;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    if (!Find(buildIndex)) {
        log::Error("no scene with build index {} in the build list", buildIndex);
        // Done at once and never queued, so a routine waiting for this operation resumes instead
        // of waiting for ever.
        op->done_ = true;
        return op;
    }
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadAsync(const std::string& name) {
    const SceneDef* def = Find(name);
    return LoadAsync(def ? def->buildIndex : -1);
}

std::optional<int> SceneManager::TakeDueLoad() {
    // A plain load goes before the asynchronous ones, which stay queued for a later call.
    std::optional<int> due = std::exchange(pending_, std::nullopt);
    for (auto& op : async_) {
        // Our scenes are built by code at activation: the "loading" is done
        // after one frame, then the load waits to be allowed.
        if (op->progress_ < AsyncOperation::kReadyProgress) {
            op->progress_ = AsyncOperation::kReadyProgress;
        } else if (op->allowSceneActivation && !due) {
            // At most one operation activates per call: of two resting at 0.9, the first queued
            // gives its index now and the second waits for a later call.
            due = op->buildIndex_;
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    std::erase_if(async_, [](const auto& op) { return op->done_; });
    return due;
}

void SceneManager::MarkLoaded(const SceneDef& def) { active_ = {def.buildIndex, def.name}; }

void SceneManager::LoadScene(int buildIndex) { Core::Get().scenes().Load(buildIndex); }
void SceneManager::LoadScene(const std::string& name) { Core::Get().scenes().Load(name); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Core::Get().scenes().LoadAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    return Core::Get().scenes().LoadAsync(name);
}
const ActiveScene& SceneManager::GetActiveScene() { return Core::Get().scenes().active(); }
bool SceneManager::HasScene(int buildIndex) { return Core::Get().scenes().Find(buildIndex) != nullptr; }

}  // namespace engine
