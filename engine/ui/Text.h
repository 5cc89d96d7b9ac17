// Text: a UI text in the element's rectangle. fontSize is in canvas units;
// the text is drawn into a picture at its size on screen (sharp at any window
// size) and only again when the text, its style or that size changes. Lines
// break at "\n" and, with wrap on, at the rectangle's width (a word wider than
// that between its characters); with shrinkToFit, a text that does not fit its
// rectangle (a word, or, not wrapped, a line, wider than it; its lines taller)
// takes the largest smaller size at which it does. A text lets touches through to what
// is below it unless raycastTarget is set.
#pragma once

#include <memory>
#include <string>

#include "engine/render/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 48;
    bool bold = false;
    FontFace face = FontFace::Text;  // Display for titles and numbers
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool shrinkToFit = false;

    // The lines as last laid out, and their size in pixels (widest line x lines' height).
    const std::vector<std::string>& lines() const;
    Vector2 laidOutSize() const;

    void DrawWidget(DrawList& out, const RectFrame& frame, float scale, const std::optional<Rect>& clip) override;

private:
    std::shared_ptr<const TextBlock> block_;
    std::string blockText_;
    TextStyle blockStyle_;  // as asked for, before any shrinking
    bool blockShrunk_ = false;
};

}  // namespace engine
