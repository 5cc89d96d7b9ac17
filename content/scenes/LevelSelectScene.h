// Level select (build index 3, "MenuScene").
#pragma once

namespace content {

void BuildLevelSelectScene();

}  // namespace content
