#pragma once
// The scenes the executable starts with: "Boot" (build index 0) and "MainScene" (1).

namespace Sewing {

void RegisterDemoScenes();

}  // namespace Sewing
