// TextMesh: text in the world (floating scores). Glyphs are `fontSize` pixels
// high at 100 pixels per world unit, times `characterSize`: fontSize 48 and
// characterSize 1 make lines about half a unit high. The text is drawn into a
// picture at the size it has on screen, so it stays sharp.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Tintable.h"
#include "engine/render/Renderer.h"
#include "engine/render/text/TextRasterizer.h"

namespace engine {

class TextMesh : public Renderer, public Tintable {
public:
    std::string text;
    int fontSize = 48;
    float characterSize = 1;
    TextAnchor anchor = TextAnchor::MiddleCentre;         // which point of the text sits at the object
    HorizontalAlign alignment = HorizontalAlign::Centre;  // of the lines among themselves
    bool bold = false;

    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }

    void Draw(DrawList& out, const WorldView& view) const override;

private:
    Color color_ = Color::White();
    mutable std::shared_ptr<const TextBlock> block_;
    mutable std::string blockText_;
    mutable TextStyle blockStyle_;
};

}  // namespace engine
