// The hangar (build index 4, "Tienda").
#pragma once

namespace content {

void BuildHangarScene();

}  // namespace content
