// Text: a UI text in the element's rectangle. fontSize is in canvas units;
// the text is drawn into a picture at its size on screen (sharp at any window
// size) and only again when the text, its style or that size changes. Lines
// break at "\n" and, with wrap on, at the rectangle's width (a word wider than
// that between its characters); with shrinkToFit, a text that does not fit its
// rectangle (a word, or, not wrapped, a line, wider than it; its lines taller)
// takes the largest smaller size at which it does; in a TextSizeGroup, no larger
// than the group's. A text lets touches through to what is below it unless
// raycastTarget is set.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/text/TextRasterizer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class TextSizeGroup;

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
    friend class TextSizeGroup;

    // The size, in canvas units, at which it fits where it is now (its own
    // fontSize unless it shrinks to fit); none without a rectangle of its own.
    std::optional<float> FittingUnits();
    // The style it fits its box in at this frame and scale, on its own.
    const TextStyle& OwnFit(const RectFrame& frame, float scale);

    std::shared_ptr<const TextSizeGroup> sizeGroup_;
    std::shared_ptr<const TextBlock> block_;
    std::string blockText_;
    TextStyle blockStyle_;
    // The last fit: for this text, style asked for and box.
    std::string fitText_;
    TextStyle fitAsked_, fit_;
    Vector2 fitBox_;
    bool fitShrunk_ = false;
};

}  // namespace engine
