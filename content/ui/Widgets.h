// Small helpers that lay out the game's screens: elements placed by anchor,
// size and position in canvas units (1080 x 1920), with an image, a label or a
// button on them. What an editor's UI tools would do by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/sprite/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ui {

struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};  // point of the parent, 0..1
    engine::Vector2 size{100, 100};      // canvas units
    engine::Vector2 position{0, 0};      // of the pivot from the anchor
    engine::Vector2 pivot{0.5f, 0.5f};
};

// Common anchors.
inline constexpr engine::Vector2 kCentre{0.5f, 0.5f}, kTop{0.5f, 1}, kBottom{0.5f, 0}, kTopLeft{0, 1}, kTopRight{1, 1},
    kBottomLeft{0, 0}, kBottomRight{1, 0};

// The gold of scores, stars and prices on every screen.
inline const engine::Color kGold = engine::Color::FromBytes(255, 214, 90);
// The pale blue of hints and secondary lines.
inline const engine::Color kSky = engine::Color::FromBytes(150, 210, 255);
// The teal of practice: its mark in a level, and its switch on level select.
inline const engine::Color kPracticeTint = engine::Color::FromBytes(60, 190, 175);

// While one lives, every text made is `factor` times the size asked for: a menu
// screen is built with the player's text size.
class TextScale {
public:
    explicit TextScale(float factor);
    ~TextScale();
    TextScale(const TextScale&) = delete;
    TextScale& operator=(const TextScale&) = delete;

private:
    float previous_;
};

engine::GameObject& CanvasRoot(const std::string& name, int sortingOrder);
engine::GameObject& Element(engine::GameObject& parent, const std::string& name, const Place& place);
// An element stretched over its whole parent, `inset` in from each side.
engine::GameObject& Fill(engine::GameObject& parent, const std::string& name, float inset = 0);

engine::Image& AddImage(engine::GameObject& go, engine::SpriteRef sprite, engine::Color color = engine::Color::White());
engine::Text& AddText(engine::GameObject& go, const std::string& text, int fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCentre,
                      engine::Color color = engine::Color::White(), bool bold = false);

engine::Text& Label(engine::GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    int fontSize, engine::TextAnchor alignment = engine::TextAnchor::MiddleCentre,
                    engine::Color color = engine::Color::White(), bool bold = false);

// A text kept to one line, set smaller when it must be to fit its box; returns it.
inline engine::Text& OneLine(engine::Text& text) {
    text.wrap = false;
    text.shrinkToFit = true;
    return text;
}

// Sets the text in the display face (titles and numbers); returns it.
inline engine::Text& Display(engine::Text& text) {
    text.face = engine::FontFace::Display;
    return text;
}

// A button with a background picture and, if given, a label over it.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const Place& place,
                          engine::SpriteRef background, const std::string& label, std::function<void()> onClick,
                          int fontSize = 56);
// A button's label, over what its object shows: clear of the rounded ends, set
// smaller when it must be to fit.
engine::Text& AddButtonLabel(engine::Button& button, const std::string& label, int fontSize);
// The label of a button made with one.
engine::Text& LabelOf(engine::Button& button);
// Buttons that stand together (a row, a panel's set): their labels share the
// size of the smallest that any of them needs to fit, so that the set looks
// steady. A null button is left out.
void ShareLabelSize(const std::vector<engine::Button*>& buttons);

}  // namespace content::ui
