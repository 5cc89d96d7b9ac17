/*
 * Gives the display and text faces their regular and bold font files, leaving a face unchanged
 * when either file is missing.
 */
#include "content/ui/Fonts.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/text/Font.h"

namespace content::ui {

namespace {

void Use(engine::FontFace face, const std::string& regular, const std::string& bold) {
    // Both files are checked before the face is set, so a face with only one of them present does
    // not end up half replaced.
    for (const std::string& file : {regular, bold}) {
        if (!std::filesystem::exists(file)) {
            engine::log::Warn("text: font {} missing; that face stays DejaVu Sans", file);
            return;
        }
    }
    engine::Font::SetFaceFiles(face, regular, bold);
}

}  // namespace

void UseGameFonts() {
    Use(engine::FontFace::Display, "/usr/share/fonts/truetype/play/Play-Regular.ttf",
        "/usr/share/fonts/truetype/play/Play-Bold.ttf");
    Use(engine::FontFace::Text, "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf",
        "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
}

}  // namespace content::ui
