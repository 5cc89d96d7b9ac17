/*
 * Builds the settings screen inside an existing canvas: a shade, a panel whose height follows the
 * number of settings, a row for each and a Close button. The SettingsPanel component sits on the
 * shade; SettingRow registers each value text with it, and the arrows call its Step with -1 or +1.
 * The shade is switched off at the end, and the caller gets the panel component.
 */
#include "content/ui/SettingsScreen.h"

#include "content/art/Art.h"
#include "content/lang/Tr.h"
#include "content/ui/MenuButton.h"
#include "content/ui/Widgets.h"
#include "game/frontend/SettingsPanel.h"

namespace content::ui {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using game::Setting;

namespace {

constexpr float kRowHeight = 170;

void SettingRow(GameObject& panel, game::SettingsPanel& settings, const game::PlayerSettings::Entry& entry, float y) {
    GameObject& row = Element(panel, entry.key, {kTop, {940, kRowHeight}, {0, y}});
    // Clear of the left arrow, which stands from 465.
    Label(row, "Name", {{0, 0.5f}, {410, kRowHeight}, {40, 0}, {0, 0.5f}}, Tr(entry.label), 40, TextAnchor::MiddleLeft);
    // Measured from the row's centre, the value spans 100 to 370 and the arrows -5 to 95 and 375
    // to 475, which leaves 5 units on each side of the value.
    engine::Text& value =
        Display(Label(row, "Value", {kCentre, {270, kRowHeight}, {235, 0}},
                      game::PlayerSettings::Describe(entry.setting), 40, TextAnchor::MiddleCentre, kGold, true));
    value.wrap = false;
    engine::Ref<game::SettingsPanel> panelRef(settings);
    // Copied out of the entry, so the handlers keep a value of their own and no reference to the
    // entry.
    const Setting setting = entry.setting;
    const auto step = [panelRef, setting](int direction) {
        return Clicking([panelRef, setting, direction] {
            if (panelRef) panelRef->Step(setting, direction);
        });
    };
    AddMenuButton(row, "Less", {kCentre, {100, 100}, {45, 0}}, ArtSprite("ArrowLeft"), "", step(-1));
    AddMenuButton(row, "More", {kCentre, {100, 100}, {425, 0}}, ArtSprite("ArrowRight"), "", step(+1));
    settings.rows.push_back({setting, value});
}

}  // namespace

game::SettingsPanel& AddSettingsScreen(GameObject& canvas) {
    GameObject& shade = Fill(canvas, "SettingsScreen");
    AddImage(shade, nullptr, {0, 0, 0.05f, 0.92f});  // catches every touch below
    const auto& entries = game::PlayerSettings::All();
    // 330 covers the title and the space above the rows, 200 the Close button: five settings give
    // 330 + 850 + 200 = 1380. The first row is centred at -290, so the last one ends 125 units
    // above the button whatever the count.
    const float height = 330 + kRowHeight * static_cast<float>(entries.size()) + 200;
    GameObject& panel = Element(shade, "Panel", {kCentre, {1000, height}, {0, 0}});
    AddImage(panel, ArtSprite("Panel"));
    Display(Label(panel, "Title", {kTop, {900, 140}, {0, -100}}, Tr("options"), 80, TextAnchor::MiddleCentre,
                  Color::White(), true));
    auto& settings = shade.AddComponent<game::SettingsPanel>();
    float y = -290;
    for (const auto& entry : entries) {
        SettingRow(panel, settings, entry, y);
        y -= kRowHeight;
    }
    engine::Ref<game::SettingsPanel> self(settings);
    AddMenuButton(panel, "Close", {kBottom, {520, 140}, {0, 130}}, ArtSprite("Button"), Tr("close"), Clicking([self] {
                      if (self) self->Close();
                  }));
    shade.SetActive(false);
    return settings;
}

}  // namespace content::ui
