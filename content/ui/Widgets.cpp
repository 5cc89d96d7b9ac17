/*
 * Creates interface objects in code and sets up their rectangles, images, texts and buttons. Label
 * and AddButton place an object through Element and then put the graphics on it. Text made here
 * goes through AddText, which applies the current text scale. That scale is one value shared by
 * the whole file: a TextScale sets it and puts the old one back when it goes, so it affects texts
 * made in between and not those already there.
 */
#include "content/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/ui/TextSizeGroup.h"

namespace content::ui {

using engine::GameObject;

GameObject& CanvasRoot(const std::string& name, int sortingOrder) {
    GameObject& go = engine::CreateObject(name);
    go.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    go.AddComponent<engine::RectTransform>();
    return go;
}

GameObject& Element(GameObject& parent, const std::string& name, const Place& place) {
    GameObject& go = parent.AddChild(name);
    auto& rect = go.AddComponent<engine::RectTransform>();
    // With both anchors on one point, sizeDelta is the element's own size. In a stretched element,
    // as Fill makes, it is the difference from the parent's size instead.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.pivot = place.pivot;
    rect.sizeDelta = place.size;
    rect.SetAnchoredPosition(place.position);
    return go;
}

GameObject& Fill(GameObject& parent, const std::string& name, float inset) {
    GameObject& go = parent.AddChild(name);
    go.AddComponent<engine::RectTransform>().Stretch(inset);
    return go;
}

engine::Image& AddImage(GameObject& go, engine::SpriteRef sprite, engine::Color color) {
    auto& image = go.AddComponent<engine::Image>();
    image.sprite = std::move(sprite);
    image.SetColor(color);
    return image;
}

namespace {
float textScaleNow = 1;
}

// The new factor replaces the one in force and is not multiplied with it: 1.5 inside 1.2 gives
// 1.5, and 1.2 again afterwards. Scopes must therefore end in the reverse of the order they began,
// as local variables do.
TextScale::TextScale(float factor) : previous_(textScaleNow) { textScaleNow = factor; }
TextScale::~TextScale() { textScaleNow = previous_; }

engine::Text& AddText(GameObject& go, const std::string& text, int fontSize, engine::TextAnchor alignment,
                      engine::Color color, bool bold) {
    auto& t = go.AddComponent<engine::Text>();
    t.text = text;
    // Rounded to the nearest whole size, halves upward: 50 at a factor of 1.25 is 62.5 and becomes
    // 63.
    t.fontSize = static_cast<int>(std::lround(static_cast<float>(fontSize) * textScaleNow));
    t.alignment = alignment;
    t.bold = bold;
    t.SetColor(color);
    return t;
}

engine::Text& Label(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                    int fontSize, engine::TextAnchor alignment, engine::Color color, bool bold) {
    return AddText(Element(parent, name, place), text, fontSize, alignment, color, bold);
}

engine::Button& AddButton(GameObject& parent, const std::string& name, const Place& place, engine::SpriteRef background,
                          const std::string& label, std::function<void()> onClick, int fontSize) {
    GameObject& go = Element(parent, name, place);
    AddImage(go, std::move(background));
    auto& button = go.AddComponent<engine::Button>();
    if (onClick) button.onClick.AddListener(std::move(onClick));
    // An empty label makes no text object at all, as for a button that is only a picture.
    if (!label.empty()) AddButtonLabel(button, label, fontSize);
    return button;
}

engine::Text& AddButtonLabel(engine::Button& button, const std::string& label, int fontSize) {
    // Clear of the rounded ends, which grow with the button's height; a word
    // too long for them (large menu text, another language) is set smaller
    // rather than over the rim.
    const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
    // A button 140 high gets a margin of 35 on each side; one 50 high would get 12.5 and is given
    // the minimum of 18.
    const float margin = std::max(18.0f, 0.25f * (rect ? rect->sizeDelta.y : 0));
    GameObject& labelArea = Fill(button.gameObject(), "Label");
    // The label area is stretched over the button, so a negative width difference narrows it
    // evenly: with a margin of 35, a 600-wide button leaves 530 for the text.
    labelArea.GetComponent<engine::RectTransform>()->sizeDelta.x = -2 * margin;
    engine::Text& text =
        AddText(labelArea, label, fontSize, engine::TextAnchor::MiddleCentre, engine::Color::White(), true);
    text.shrinkToFit = true;
    button.labelGraphic = text;
    return text;
}

engine::Text& LabelOf(engine::Button& button) {
    // The result is dereferenced, so this is only for a button that has a label; one made with an
    // empty string has no text to return.
    return *button.gameObject().GetComponentInChildren<engine::Text>(true);
}

void ShareLabelSize(const std::vector<engine::Button*>& buttons) {
    std::vector<engine::Text*> labels;
    for (engine::Button* button : buttons)
        if (button) labels.push_back(button->gameObject().GetComponentInChildren<engine::Text>(true));
    engine::TextSizeGroup::Join(labels);
}

}  // namespace content::ui
