/*
 * Lays a text out with a font and hands the block to callers that ask for the same text and style.
 * Render looks in a cache of weak pointers first; on a miss it prunes the cache, has Draw build a
 * new block, and stores it. Draw settles lines and size at once but leaves the pixels to a closure
 * given to the texture. The cache and the counter are static, shared by the whole process.
 */
#include "engine/render/text/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/text/Font.h"

namespace engine {

namespace {

using Key = std::pair<std::string, TextStyle>;

// Weak pointers: the cache does not keep a block alive. Once its last holder lets go, the entry
// expires and the same text is drawn anew.
std::map<Key, std::weak_ptr<const TextBlock>>& Cache() {
    static std::map<Key, std::weak_ptr<const TextBlock>> cache;
    return cache;
}

uint64_t drawn = 0;

// Expired entries still hold their key strings, so they are swept out when the map reaches a
// threshold. The threshold then follows the survivors: 300 left gives 600, 10 left gives 256, so a
// sweep does not run on each miss.
void DropExpired() {
    static std::size_t pruneAt = 256;
    auto& cache = Cache();
    if (cache.size() < pruneAt) return;
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    pruneAt = std::max<std::size_t>(256, cache.size() * 2);
}

std::shared_ptr<const TextBlock> Draw(const std::string& text, const TextStyle& style) {
    ++drawn;
    const Font& font = Font::Get(style.pixelSize, style.bold, style.face);
    auto block = std::make_shared<TextBlock>();
    block->lines = TextLayout::Wrap(text, style.wrapWidth, [&](std::string_view s) { return font.MeasureWidth(s); });
    const int lineHeight = font.lineHeight();
    float widest = 0;
    for (const std::string& line : block->lines) widest = std::max(widest, font.MeasureWidth(line));
    // Rounded up so that a last, partly covered column fits: 41.2 becomes 42.
    const int w = static_cast<int>(std::ceil(widest));
    const int h = lineHeight * static_cast<int>(block->lines.size());
    block->size = {static_cast<float>(w), static_cast<float>(h)};
    // The block still carries lines and size without a texture, so users must test `texture`
    // before drawing.
    if (w <= 0 || h <= 0 || !font.available()) return block;

    // Rasterised when first drawn: a headless run lays texts out and draws none.
    auto paint = [font = &font, lines = block->lines, w, h, lineHeight, align = style.align] {
        // The closure owns a copy of the lines but holds a bare pointer to the font, which must
        // outlive the painting.
        std::vector<uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        // Clear pixels stay white so that smooth scaling keeps the glyph edges clean.
        for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        std::vector<uint8_t> line;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            int lw = 0, lh = 0;
            // A skipped line keeps its row, since y0 comes from n.
            if (!font->RenderLine(lines[n], line, lw, lh)) continue;
            // With w 100 and lw 61 the slack is 39: centred starts at 19, right at 39. A line
            // rendered wider than measured gives a negative start, and the x test below cuts it.
            const float slack = static_cast<float>(w - lw);
            const int x0 = align == HorizontalAlign::Left     ? 0
                           : align == HorizontalAlign::Centre ? static_cast<int>(slack / 2)
                                                              : static_cast<int>(slack);
            const int y0 = static_cast<int>(n) * lineHeight;
            for (int y = 0; y < lh && y0 + y < h; ++y)
                for (int x = 0; x < lw && x0 + x < w; ++x) {
                    if (x0 + x < 0) continue;
                    const std::size_t src =
                        (static_cast<std::size_t>(y) * static_cast<std::size_t>(lw) + static_cast<std::size_t>(x)) * 4;
                    const std::size_t dst = (static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(w) +
                                             static_cast<std::size_t>(x0 + x)) *
                                            4;
                    // A rendered line may be taller than lineHeight and reach into the next row;
                    // the larger alpha wins, so neither line erases the other.
                    pixels[dst + 3] = std::max(pixels[dst + 3], line[src + 3]);
                }
        }
        return pixels;
    };
    block->texture =
        std::make_shared<const Texture>(w, h, std::move(paint), "text:" + text.substr(0, 24), TextureUse::Passing);
    return block;
}

}  // namespace

std::shared_ptr<const TextBlock> TextRasterizer::Render(const std::string& text, const TextStyle& style) {
    auto& cache = Cache();
    Key key{text, style};
    // An expired entry fails lock() and falls through; the new block then replaces it under the
    // same key.
    if (auto it = cache.find(key); it != cache.end())
        if (auto live = it->second.lock()) return live;
    DropExpired();
    auto block = Draw(text, style);
    cache[std::move(key)] = block;
    return block;
}

uint64_t TextRasterizer::drawnCount() { return drawn; }

}  // namespace engine
