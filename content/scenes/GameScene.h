// The game scene (build index 5): one level run of the current level.
#pragma once

namespace content {

void BuildGameScene();

}  // namespace content
