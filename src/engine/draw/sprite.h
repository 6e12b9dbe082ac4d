#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/draw/texture.h"

namespace Engine {

/// The rim of a sprite that keeps its size when the sprite is stretched, in pixels.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A cheap handle to one picture of the baked art (see docs/art.md). Empty by default. Only drawing needs a window.
class Sprite {
public:
    struct Description {
        std::string name;
        Texture page;
        /// Where it lies on the page.
        Rect uv{{0, 0}, {1, 1}};
        Vec2 size;
        Vec2 pivot{0.5f};
        SpriteBorder border;
        float pixelsPerUnit = 128;
        /// No pixel lets anything through, so it can be drawn without blending.
        bool opaque = false;
    };

    Sprite() = default;
    explicit Sprite(Description description);
    /// The whole of a texture, such as one that a camera draws into.
    explicit Sprite(const Texture& texture, float pixelsPerUnit = 128);

    /// By its path under content/art, as in "ui/icons/coin". A missing one is logged as an error and comes back empty;
    /// so does an empty name, without the error.
    static Sprite Find(std::string_view name);
    static bool Exists(std::string_view name);
    /// Starts reading the pages of a top folder of the baked art, such as "ui", ahead of their first drawing; only
    /// while a window is open.
    static void Prefetch(std::string_view folder);

    explicit operator bool() const { return _description != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Get().name; }
    /// In pixels; zero when empty.
    Vec2 Size() const { return Get().size; }
    /// As fractions of the size, from the lower left corner.
    Vec2 Pivot() const { return Get().pivot; }
    const SpriteBorder& Border() const { return Get().border; }
    bool HasBorder() const { return Border() != SpriteBorder{}; }
    float PixelsPerUnit() const { return Get().pixelsPerUnit; }
    /// What it covers in world units, with its pivot at the origin.
    Rect Bounds() const;

    const Texture& Page() const { return Get().page; }
    const Rect& Uv() const { return Get().uv; }
    /// The place on the page of a point given as fractions of the sprite.
    Vec2 UvAt(Vec2 fraction) const { return Uv().min + Uv().Size() * fraction; }
    bool IsOpaque() const { return Get().opaque; }

private:
    const Description& Get() const { return _description ? *_description : Nothing(); }
    static const Description& Nothing();

    std::shared_ptr<const Description> _description;
};

}  // namespace Engine
