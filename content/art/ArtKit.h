// ArtKit: the brushes the game's art shares: colours by hex, the one light
// that falls on every surface (from the upper left), hulls, glass and glows.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprite/SpriteFactory.h"
#include "engine/render/sprite/SpritePainter.h"

namespace content::art {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::SpritePainter;
using engine::Vector2;

constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// 0 below `lo`, 1 above `hi`, smooth in between.
float SmoothStep(float lo, float hi, float v);

// Brighter (k > 1) or darker (k < 1); alpha kept.
constexpr Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// A shape symmetric about the middle line x = 0, from the corners of its
// right half in order, the first and the last on the middle line.
Shape Symmetric(std::vector<Vector2> rightHalf);
// A polygon and its mirror image across the middle line (a pair of wings).
Shape Mirrored(std::vector<Vector2> corners);

// `base` lit as a raised surface: its edges rounded over `bevel`, bright
// where they face the light and dark on the far side.
Paint Lit(const Shape& shape, Paint base, float bevel);

// Fills `shape` with `base` lit as a raised surface (see Lit), the shape
// baked on the surface first.
void PaintLit(SpritePainter& p, const Shape& shape, Paint base, float bevel);

// A top-to-bottom gradient through three colours.
Paint Vertical(float top, float bottom, Color high, Color mid, Color low);

struct HullStyle {
    Paint body = Color::White();
    float bevel = 0.06f;
    Color rim = Hex(0x0a0f1e, 0.85f);  // the dark outline that keeps a shape readable
    float rimWidth = 0.014f;
    Color glow = Color::Clear();
    float glowRadius = 0.08f;
};
// Glow, lit body and rim. Gives back the hull baked on this surface, for the
// layers that follow it.
Shape PaintHull(SpritePainter& p, const Shape& hull, const HullStyle& style);

// Cockpit glass: dark, tinted, with a highlight near the top.
void PaintGlass(SpritePainter& p, const Shape& glass, Color tint);

// The interface's accent: the cyan of its rings, frames and glows.
constexpr Color kUiAccent = Hex(0x5fd8ff);
// The near-black ink of the interface's glyphs on bright fills.
constexpr Color kUiInk = Hex(0x0a1226);
// The interface paints at one pixel per canvas unit: a hundred to the unit.
constexpr float kUiPixels = 100;
// The format of an interface picture of `width` x `height` canvas units.
inline engine::SpriteFormat UiFormat(float width, float height, float ppu = kUiPixels) {
    return {{width / kUiPixels, height / kUiPixels}, ppu};
}
// A round glass button: a dark disc in a bright ring, with a sheen on top.
void RoundButton(SpritePainter& p, float radius, Color ring);
// A white glyph with a soft coloured glow, for the round buttons.
void Glyph(SpritePainter& p, const Shape& glyph, Color glow = kUiAccent);

// A round light: a white-hot core within a halo of `color`.
void PaintLight(SpritePainter& p, Vector2 at, float radius, Color color);

// A menacing lamp of an enemy: a hot core in a coloured halo, in a dark socket.
void PaintEye(SpritePainter& p, Vector2 at, float radius, Color color);

}  // namespace content::art
