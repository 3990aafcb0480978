#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine {

class Picture;

/// Gathers the pictures that are being drawn onto a few pages, in the order they first show. So they share draw
/// calls whatever folder they come from, and a picture that is only held, such as a closed popup's, takes no memory.
class Atlas {
public:
    /// One page holds a menu, and three the busiest game. Smaller ones would cost draw calls.
    static constexpr glm::ivec2 PageSize{2048, 1024};
    /// A page that nothing was drawn from for this many frames is given up.
    static constexpr int IdleFrames = 90;

    /// Where a picture's pixels are. Of a backdrop the page may hold only what has been seen.
    struct Place {
        const Texture* Page;
        Rect Uv;
    };

    /// Places the picture if need be; `seen` is the part of it that shows, from 0 to 1. Its pixels are asked for only
    /// when the page is rendered.
    Place Find(const Picture& picture, const Rect& seen);
    /// Gives up the idle pages. Places found before this call no longer hold.
    void BeginFrame(int frame);
    void Clear() { m_Pages.clear(); }

private:
    friend class Picture;
    struct Page;

    void AddAlone(const Picture& picture, const Rect& part);
    void AddShared(const Picture& picture);

    std::vector<std::shared_ptr<Page>> m_Pages;
    int m_Frame = 0;
};

/// A texture that never changes and can be read again at any time, which lets it be drawn from an atlas.
class Picture final : public Texture {
public:
    /// Gives all the pixels, top row first.
    using Decoder = std::function<std::shared_ptr<const Pixel[]>()>;

    Picture(glm::ivec2 size, Decoder decoder);

    /// Whether it is so large that much of it may lie beyond the screen's edges for good.
    bool IsBackdrop() const { return m_Size.x * m_Size.y > 1024 * 1024; }

private:
    friend class Atlas;

    Decoder m_Decoder;
    mutable std::weak_ptr<Atlas::Page> m_Page;
    mutable Rect m_Uv;
    mutable Rect m_Held;  ///< The part of it that is on the page.
};

}  // namespace engine
