// Picture: a shot read back from its PNG, to measure, recolour and lay out
// on a larger sheet.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace gallery {

class Picture {
public:
    Picture(int width, int height, engine::Color fill = engine::Color::Black());
    // Empty (0 x 0), with a log line, when the file cannot be read.
    static Picture Load(const std::string& path);

    int width() const { return w_; }
    int height() const { return h_; }
    engine::Color At(int x, int y) const;
    void Set(int x, int y, engine::Color c);

    // `other` with its top-left corner at (x, y); what falls outside is cut.
    void Paste(const Picture& other, int x, int y);
    // Every pixel through `f`.
    Picture Mapped(const std::function<engine::Color(engine::Color)>& f) const;
    bool Save(const std::string& path) const;

private:
    int w_, h_;
    std::vector<uint8_t> rgba_;
};

}  // namespace gallery
