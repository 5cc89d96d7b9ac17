// Screen: the size of the game view in pixels. In a window that is the 9:16
// area inside the letterbox bars; headless it is whatever the run was given
// (1080 x 1920 unless set).
#pragma once

namespace engine {

class Screen {
public:
    static int width();
    static int height();

    // Set by the render backend when the view changes size (and by tests).
    static void SetResolution(int width, int height);
};

}  // namespace engine
