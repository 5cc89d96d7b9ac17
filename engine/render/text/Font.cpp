/*
 * Measures and renders single lines of text through SDL_ttf, and estimates sizes when that library
 * or a font file can't be opened. Font::Get keeps one Font per clamped size, weight and face;
 * making the first one loads the library through LoadedTtf, whose result, good or bad, stays for
 * the whole run. The other methods test font_ before using the library, because a non-null font_
 * implies that LoadedTtf succeeded. File names must be set before a face's first Get, since a Font
 * reads them when it is made.
 */
#include "engine/render/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/platform/SharedLibrary.h"

namespace engine {

namespace {

struct FaceFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

FaceFiles& Files(FontFace face) {
    static FaceFiles text, display;
    return face == FontFace::Display ? display : text;
}

// SDL_ttf, loaded with the first font rather than linked: the window opens
// (and its driver binds its symbols) before any text is needed. Kept to the
// process end once loaded.
struct Ttf {
    std::unique_ptr<SharedLibrary> library;
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
    decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;

    // Whether fonts can be opened; the log says why not, once.
    bool Start() {
        std::string error;
        library = SharedLibrary::OpenSdlCompanion("SDL2_ttf", error);
        // The chain stops at the first function not found, so bound means that the whole table can
        // be called.
        const bool bound = library && library->Bind(Init, "TTF_Init") && library->Bind(WasInit, "TTF_WasInit") &&
                           library->Bind(OpenFont, "TTF_OpenFont") && library->Bind(CloseFont, "TTF_CloseFont") &&
                           library->Bind(FontLineSkip, "TTF_FontLineSkip") &&
                           library->Bind(GlyphIsProvided32, "TTF_GlyphIsProvided32") &&
                           library->Bind(SizeUTF8, "TTF_SizeUTF8") &&
                           library->Bind(RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
        if (library && !bound) error = "SDL2_ttf lacks a function the text is drawn with";
        if (bound && Init() == 0) return true;
        log::Error("text: cannot start the font library: {}; texts will not be drawn", bound ? SDL_GetError() : error);
        return false;
    }
};

// Null when fonts cannot be opened.
const Ttf* LoadedTtf() {
    // The static's initialiser runs once, so a failed start is neither tried nor logged again.
    static const Ttf* const ttf = []() -> const Ttf* {
        auto loading = std::make_unique<Ttf>();
        return loading->Start() ? loading.release() : nullptr;
    }();
    return ttf;
}

TTF_Font* Native(void* f) { return static_cast<TTF_Font*>(f); }

}  // namespace

Font& Font::Get(int pixelSize, bool bold, FontFace face) {
    static std::map<std::tuple<int, bool, FontFace>, std::unique_ptr<Font>> fonts;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& slot = fonts[{pixelSize, bold, face}];
    // Keyed by face, not by path: a font already made keeps its file when SetFaceFiles changes the
    // names.
    if (!slot) slot.reset(new Font(pixelSize, bold ? Files(face).bold : Files(face).regular));
    return *slot;
}

void Font::SetFaceFiles(FontFace face, std::string regular, std::string bold) {
    Files(face) = {std::move(regular), std::move(bold)};
}

bool Font::Covers(std::string_view utf8) const {
    if (!font_) return false;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves the lead byte's payload bits: 0xC3 0xA9 gives 0xC3 & 0x1F = 3, then 3
        // << 6 | 0x29 = 0xE9. The loop below stops at the end of the text if a sequence is cut
        // short.
        uint32_t code = n == 1 ? lead : lead & (0x7Fu >> n);
        for (std::size_t i = 1; i < n && at + i < utf8.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3Fu);
        at += n;
        if (code >= 0x20 && !LoadedTtf()->GlyphIsProvided32(Native(font_), code)) return false;
    }
    return true;
}

Font::Font(int pixelSize, const std::string& path) : size_(pixelSize) {
    if (!LoadedTtf()) return;
    font_ = LoadedTtf()->OpenFont(path.c_str(), pixelSize);
    if (!font_) {
        // Shared by all fonts, so ten sizes of a missing file make one log line.
        static bool told = false;
        if (!told) log::Error("text: font {} missing ({}); texts are laid out but not drawn", path, TTF_GetError());
        told = true;
    }
}

Font::~Font() {
    // Closing a font after SDL_ttf has shut down is invalid, hence the check.
    if (font_ && LoadedTtf()->WasInit()) LoadedTtf()->CloseFont(Native(font_));
}

// At 20 pixels the estimate is 20 * 1.17 + 0.5 = 23.9, cut to 23.
int Font::lineHeight() const {
    // Without the font, DejaVu's own proportions.
    return font_ ? LoadedTtf()->FontLineSkip(Native(font_)) : static_cast<int>(size_ * 1.17f + 0.5f);
}

float Font::MeasureWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    if (!font_) {
        std::size_t glyphs = 0;
        // Counts the bytes that start a character, so a two-byte letter is one glyph; five glyphs
        // at 20 pixels come to 60.
        for (char c : utf8) glyphs += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        return 0.6f * static_cast<float>(size_) * static_cast<float>(glyphs);
    }
    // A string_view need not end in a zero byte, which the C function relies on.
    const std::string s(utf8);
    int w = 0, h = 0;
    LoadedTtf()->SizeUTF8(Native(font_), s.c_str(), &w, &h);
    return static_cast<float>(w);
}

bool Font::RenderLine(std::string_view utf8, std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!font_ || utf8.empty()) return false;
    const std::string s(utf8);
    SDL_Surface* rendered = LoadedTtf()->RenderUTF8_Blended(Native(font_), s.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        log::Error("text: cannot draw '{}': {}", s, TTF_GetError());
        return false;
    }
    // RGBA32 is R, G, B, A in memory on either endianness, the order promised for rgba.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return false;
    width = surface->w;
    height = surface->h;
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    SDL_LockSurface(surface);
    // Copied row by row, because a surface's pitch may be wider than width * 4 bytes.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4,
                    static_cast<const uint8_t*>(surface->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return true;
}

}  // namespace engine
