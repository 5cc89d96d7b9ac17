#include "content/art/Art.h"

#include "engine/render/SpriteFactory.h"

namespace content {

engine::SpriteRef ArtSprite(const std::string& name) {
    return engine::SpriteFactory::Get("standin." + name, {{0.6f, 0.6f}, 64}, [](engine::SpritePainter& p) {
        p.Fill(engine::Shape::Circle({0, 0}, 0.28f), engine::Color::White());
    });
}

void PaintAllArt() {}

}  // namespace content
