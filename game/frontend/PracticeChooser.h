// PracticeChooser: the window of level select that starts a won level in
// practice, at the wave the player picks or straight at its boss. It sits on
// the window itself, which is shown only while a level is being chosen for.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levelrun/RunStart.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class PracticeChooser : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    // The i-th starts at wave i + 1; there are as many as the longest level needs.
    std::vector<engine::Ref<engine::GameObject>> waveButtons;
    engine::Ref<engine::GameObject> bossButton;
    // The window fits what it offers: its grid of waves as tall as the rows it
    // fills, and room for the boss's button only when that shows.
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::GridLayoutGroup> waveGrid;
    float heightAroundWaves = 0;  // the window's height beyond the grid, without the boss's row
    float bossRowHeight = 0;

    // Opens the window for level index `level`, offering its first `waves`
    // waves, and its boss when it has one.
    void Open(int level, int waves, bool boss);
    void Close();
    bool IsOpen() const { return gameObject().activeSelf(); }
    int level() const { return level_; }

    // The buttons: the run starts in practice at once, without the hangar.
    void StartAtWave(int wave);
    void StartAtBoss();

private:
    void FitPanel();
    void Start(RunStart start);

    int level_ = -1;
    int waves_ = 0;
    bool boss_ = false;
};

}  // namespace game
