/*
 * Mirrors textures on the device and brings a copy up to date when its name is asked for. Copies
 * are found by the texture's address, with a weak pointer to tell whether that texture still
 * lives. Name and mean keep separate versions, so either can be asked for without the other being
 * worked out.
 */
#include "engine/render/gl/GpuTextures.h"

#include <GLES3/gl3.h>

namespace lumora::engine {
namespace {

/// No shader reads this unit, so an upload in the middle of a draw's set-up disturbs nothing.
constexpr GLenum UploadUnit = GL_TEXTURE15;

// Averages the pixels at the centres of a 31 x 31 grid, whatever the texture's size. At a width of
// 62 the columns are 1, 3, 5 up to 61; at a width of 1 all are 0, so the index stays in range.
Vec4 MeanOf(const Texture& texture) {
    constexpr int Samples = 31;  // A side; prime, so that it falls in step with no pattern.
    Vec4 sum{0};
    for (int y = 0; y < Samples; ++y) {
        for (int x = 0; x < Samples; ++x) {
            const Pixel pixel = texture.At((2 * x + 1) * texture.Width() / (2 * Samples),
                                           (2 * y + 1) * texture.Height() / (2 * Samples));
            sum += Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
        }
    }
    return sum / (255.f * Samples * Samples);
}

}  // namespace

unsigned GpuTextures::Name(const std::shared_ptr<const Texture>& texture) {
    // Goes one level deep, as `white_` is never null.
    if (!texture) return Name(white_);
    Copy& copy = CopyOf(texture);
    // Wrap and filter are compared on their own, so that a change of either reaches the device
    // even with the pixels unchanged.
    if (copy.version != texture->Version() || copy.wrap != texture->wrap || copy.filter != texture->filter) {
        Upload(*texture, copy);
    }
    return copy.name;
}

Vec4 GpuTextures::Mean(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return Vec4(1);
    Copy& copy = CopyOf(texture);
    // Stores the new version while comparing the old one, so the pixels are sampled once per
    // version.
    if (std::exchange(copy.meanVersion, texture->Version()) != texture->Version()) copy.mean = MeanOf(*texture);
    return copy.mean;
}

void GpuTextures::Sweep() {
    // Erasing an entry also deletes its device texture. The white one stays, since `white_` keeps
    // its source alive.
    std::erase_if(copies_, [](const auto& entry) { return entry.second.source.expired(); });
}

GpuTextures::Copy& GpuTextures::CopyOf(const std::shared_ptr<const Texture>& texture) {
    Copy& copy = copies_[texture.get()];
    // The fresh record has a new device texture and size 0, so the next upload allocates storage.
    if (copy.source.expired()) copy = {texture};  // New, or a dead texture had this address.
    return copy;
}

void GpuTextures::Upload(const Texture& texture, Copy& copy) {
    const bool alphaOnly = texture.Format() == TextureFormat::Alpha;
    const GLenum format = alphaOnly ? GL_RED : GL_RGBA;
    const Vec2i size{texture.Width(), texture.Height()};
    glActiveTexture(UploadUnit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Rows are packed without padding; the default alignment of 4 would misread a one-byte format
    // 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Lets a partial upload step by whole rows of the source, though it sends only part of each.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, size.x);

    if (copy.size != size) {
        glTexImage2D(GL_TEXTURE_2D, 0, alphaOnly ? GL_R8 : GL_RGBA8, size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
                     texture.Bytes().data());
    } else if (const PixelRect area = texture.ChangedSince(copy.version); !area.Empty()) {
        // Offset of the area's top left pixel: at x 3, y 2, width 10 and 4 bytes a pixel it is (20
        // + 3) * 4 = 92.
        const std::size_t first = (static_cast<std::size_t>(area.y) * size.x + area.x) * texture.BytesPerPixel();
        glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, format, GL_UNSIGNED_BYTE,
                        &texture.Bytes()[first]);
    }
    // Shaders then read white with the stored byte as alpha, and need no variant for this format.
    if (alphaOnly) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    SetSampling(texture.filter, texture.wrap);
    // After the upload, because the smaller levels are computed from the largest.
    if (texture.filter == TextureFilter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);

    // Only now, as the changed area was still needed above.
    texture.ForgetChanges();
    copy.size = size;
    copy.version = texture.Version();
    copy.wrap = texture.wrap;
    copy.filter = texture.filter;
}

void SetSampling(TextureFilter filter, TextureWrap wrap) {
    // Enlarging knows no mip levels, so `Mipmapped` is plain linear here.
    const GLint enlarging = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    // Blending two mip levels would double what a software renderer pays for every sample.
    const GLint shrinking = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarging;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

}  // namespace lumora::engine
