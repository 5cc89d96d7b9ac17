/*
 * Splits text into lines that fit a width and works out where a block of text sits in a box. Wrap
 * cuts at line breaks, WrapParagraph fills lines word by word, and BreakLongWord splits a word too
 * wide for a line of its own. Widths come from the caller's measure function, so no font is needed
 * here.
 */
#include "engine/render/text/TextLayout.h"

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Adds `word` to the lines, breaking it between characters where it is too wide.
void BreakLongWord(std::string_view word, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& lines) {
    std::string piece;
    for (std::size_t i = 0; i < word.size();) {
        std::size_t j = i + 1;
        while (j < word.size() && IsContinuation(word[j])) ++j;
        std::string candidate = piece + std::string(word.substr(i, j - i));
        // A piece takes its first character even when that is too wide; otherwise a very narrow
        // width would give empty lines.
        if (!piece.empty() && measure(candidate) > maxWidth) {
            lines.push_back(std::move(piece));
            piece = std::string(word.substr(i, j - i));
        } else {
            piece = std::move(candidate);
        }
        i = j;
    }
    lines.push_back(std::move(piece));
}

void WrapParagraph(std::string_view para, float maxWidth, const TextLayout::Measure& measure,
                   std::vector<std::string>& lines) {
    if (maxWidth <= 0 || measure(para) <= maxWidth) {
        lines.emplace_back(para);
        return;
    }
    std::string line;
    std::size_t i = 0;
    // i may equal the size, which substr allows: that pass handles the empty word after a trailing
    // space.
    while (i <= para.size()) {
        std::size_t end = para.find(' ', i);
        if (end == std::string_view::npos) end = para.size();
        const std::string_view word = para.substr(i, end - i);
        i = end + 1;
        if (word.empty() && line.empty()) continue;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (measure(candidate) <= maxWidth) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        if (measure(word) <= maxWidth) {
            line = std::string(word);
        } else {
            BreakLongWord(word, maxWidth, measure, lines);
            // Takes the last piece back as the open line, so that following words can join it;
            // BreakLongWord pushes at least one piece.
            line = std::move(lines.back());
            lines.pop_back();
        }
    }
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> TextLayout::Wrap(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass adds at least one line, so "a\n" gives "a" and an empty line, and empty text gives
    // one empty line.
    while (true) {
        const std::size_t nl = text.find('\n', start);
        std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        WrapParagraph(para, maxWidth, measure, lines);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

HorizontalAlign TextLayout::Horizontal(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
        case 0:
            return HorizontalAlign::Left;
        case 1:
            return HorizontalAlign::Centre;
        default:
            return HorizontalAlign::Right;
    }
}

// Anchor 5 is column 2, row 1, hence (1, 0.5): right edge, middle height.
Vector2 TextLayout::AnchorPoint(TextAnchor anchor) {
    // Three anchors a row, from the upper left.
    const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

Rect TextLayout::Place(Vector2 size, const Rect& box, TextAnchor anchor) {
    const Vector2 a = AnchorPoint(anchor);
    // Text wider than the box gives a negative offset: 10 in a box of 4, centred, starts at -3 and
    // sticks out evenly.
    return Rect::FromCorner(box.min + Vector2{(box.width() - size.x) * a.x, (box.height() - size.y) * a.y}, size);
}

}  // namespace engine
