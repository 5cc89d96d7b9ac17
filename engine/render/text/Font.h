// Font: a face (regular or bold) at one pixel size, on SDL_ttf. Opened on
// first use and kept. There are two faces, each its own pair of font files: the
// text face and a display face for titles and numbers; both are DejaVu Sans
// until the program names others. Without the font files every text is still
// measured (by an estimate) so layouts hold, but nothing is drawn; the log says
// so once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontFace { Text, Display };

class Font {
public:
    // The shared font of this size and weight.
    static Font& Get(int pixelSize, bool bold, FontFace face = FontFace::Text);
    // The files of a face, regular and bold; before any text of that face is drawn.
    static void SetFaceFiles(FontFace face, std::string regular, std::string bold);
    // Whether the font has a glyph for every character of the UTF-8 text.
    bool Covers(std::string_view utf8) const;

    bool available() const { return font_ != nullptr; }
    int lineHeight() const;
    float MeasureWidth(std::string_view utf8) const;
    // One line in white, coverage in alpha (straight RGBA, top row first).
    // False when nothing can be drawn.
    bool RenderLine(std::string_view utf8, std::vector<uint8_t>& rgba, int& width, int& height) const;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    Font(int pixelSize, const std::string& path);

    void* font_ = nullptr;  // TTF_Font
    int size_;
};

}  // namespace engine
