// TextRasterizer: turns a text into a white picture (tinted when drawn), line
// by line. Pictures are shared by everything that shows the same text in the
// same style, and kept while any of them shows it: a text is drawn into a
// picture once, not every frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

namespace engine {

struct TextStyle {
    int pixelSize = 32;
    bool bold = false;
    FontFace face = FontFace::Text;
    float wrapWidth = 0;  // pixels; 0: only explicit line breaks
    HorizontalAlign align = HorizontalAlign::Left;
    auto operator<=>(const TextStyle&) const = default;
};

struct TextBlock {
    std::shared_ptr<const Texture> texture;  // null when there is nothing to draw
    std::vector<std::string> lines;
    Vector2 size;  // pixels: widest line x lines' height
};

class TextRasterizer {
public:
    static std::shared_ptr<const TextBlock> Render(const std::string& text, const TextStyle& style);
    // How many texts have been laid out so far (not served from the cache). Their
    // pictures are rasterised when first drawn.
    static uint64_t drawnCount();
};

}  // namespace engine
