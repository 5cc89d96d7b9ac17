// The engine's demo scene (--scene demo).
#pragma once

namespace content {

void BuildDemoScene();

}  // namespace content
