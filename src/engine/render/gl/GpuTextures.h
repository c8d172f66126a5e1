#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

namespace lumora::engine {

/// Keeps a copy of every drawn texture on the graphics device, for as long as the texture lives.
class GpuTextures {
public:
    /// Uploads what has changed since the last call. Without a texture it gives a white one.
    unsigned Name(const std::shared_ptr<const Texture>& texture);
    /// The mean of each channel as stored, 0 to 1; white without a texture.
    Vec4 Mean(const std::shared_ptr<const Texture>& texture);

    /// Releases the copies of textures that have died.
    void Sweep();

private:
    struct Copy {
        std::weak_ptr<const Texture> source;
        GlName name{GlKind::Texture};
        Vec2i size{0};
        std::uint64_t version = 0;
        TextureWrap wrap{};
        TextureFilter filter{};
        Vec4 mean{1};
        std::uint64_t meanVersion = 0;
    };

    Copy& CopyOf(const std::shared_ptr<const Texture>& texture);
    static void Upload(const Texture& texture, Copy& copy);

    std::unordered_map<const Texture*, Copy> copies_;
    std::shared_ptr<const Texture> white_ = std::make_shared<Texture>("White", Bitmap(1, 1, ToPixel(Colors::White)));
};

/// Sets how the bound texture is read.
void SetSampling(TextureFilter filter, TextureWrap wrap);

}  // namespace lumora::engine
