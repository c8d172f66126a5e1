/*
 * Opens a binary glTF file held in memory and gives out its views and numbers, checked against the
 * real sizes. The constructor checks the container's lengths, then parses the JSON twice: into
 * `document_`, which serves the extras, and through tinygltf into `content_`. After that nothing
 * changes. `Numbers` goes from an accessor through `ViewBytes` to a loader for the stored type,
 * and `Read` in the header packs its result into floats.
 */
#include "engine/assets/GltfFile.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace lumora::engine {
namespace {

// Byte offsets in a .glb: the header ends with the file's length at 8, and the JSON chunk follows
// with its length at 12, its type at 16 and its text at 20.
constexpr std::size_t FileLengthAt = 8;
constexpr std::size_t JsonLengthAt = 12;
constexpr std::size_t JsonAt = 20;
constexpr std::size_t ChunkHeaderSize = 8;

template <class T>
T Load(std::string_view bytes, std::size_t offset) {
    // Subtracting from the size, instead of adding to the offset, cannot overflow.
    Require(offset <= bytes.size() && sizeof(T) <= bytes.size() - offset, "the data is cut short");
    T value;
    // Copied, because the offset need not be aligned for `T`.
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

/// The JSON chunk, once the lengths that tinygltf takes on trust have been checked.
std::string_view JsonChunk(std::string_view bytes) {
    Require(bytes.starts_with("glTF"), "not a binary glTF file");
    Require(Load<std::uint32_t>(bytes, FileLengthAt) == bytes.size(), "its length is wrong");
    const std::size_t jsonEnd = JsonAt + Load<std::uint32_t>(bytes, JsonLengthAt);
    // Either the file ends with the JSON, or another chunk follows whose length must fit into the
    // rest. `Load` throws when not even that length is there.
    const bool complete =
        jsonEnd == bytes.size() || jsonEnd + ChunkHeaderSize + Load<std::uint32_t>(bytes, jsonEnd) <= bytes.size();
    Require(complete, "the data is cut short");
    return bytes.substr(JsonAt, jsonEnd - JsonAt);
}

template <class T>
double LoadNumber(std::string_view bytes, std::size_t offset, bool normalized) {
    const double value = Load<T>(bytes, offset);
    Require(std::isfinite(value), "a number is not finite");
    // A normalized unsigned byte of 255 becomes 1. A signed -127 becomes -1, and -128, which would
    // give -1.008, is held at -1. Floats ignore the flag.
    return normalized && std::is_integral_v<T> ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
}

auto NumberLoader(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return &LoadNumber<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &LoadNumber<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return &LoadNumber<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &LoadNumber<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &LoadNumber<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return &LoadNumber<float>;
        default: throw std::runtime_error("a number type is unknown");
    }
}

/// Pictures are decoded when a material needs them, and only the pack's own loader opens files.
void KeepToMemory(tinygltf::TinyGLTF& parser) {
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr);
    parser.SetFsCallbacks({
        .FileExists = [](const std::string&, void*) { return false; },
        .ExpandFilePath = [](const std::string& path, void*) { return path; },
        .ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) { return false; },
    });
}

}  // namespace

// This initializer runs `JsonChunk`, so the lengths are checked before tinygltf sees the bytes.
GltfFile::GltfFile(std::string_view bytes) : document_(Json::Parse(JsonChunk(bytes))) {
    tinygltf::TinyGLTF parser;
    KeepToMemory(parser);
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The cast loses nothing, since `JsonChunk` found the size equal to a 32-bit field.
    if (!parser.LoadBinaryFromMemory(&content_, &error, &warning, data, static_cast<unsigned>(bytes.size()))) {
        throw std::runtime_error(error.substr(0, error.find('\n')));
    }
}

const Json* GltfFile::NodeExtras(int node) const {
    const Json* nodes = document_.Find("nodes");
    return nodes ? Entry(nodes->AsArray(), node).Find("extras") : nullptr;
}

// The result points into `content_` and is valid no longer than this object.
std::string_view GltfFile::ViewBytes(int bufferView) const {
    const tinygltf::BufferView& view = Entry(content_.bufferViews, bufferView);
    const std::vector<unsigned char>& buffer = Entry(content_.buffers, view.buffer).data;
    Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "a view reaches beyond its buffer");
    return {reinterpret_cast<const char*>(buffer.data()) + view.byteOffset, view.byteLength};
}

std::vector<double> GltfFile::Numbers(int accessor, int width) const {
    const tinygltf::Accessor& layout = Entry(content_.accessors, accessor);
    Require(!layout.sparse.isSparse, "sparse data is not supported");
    Require(tinygltf::GetNumComponentsInType(layout.type) == width, "data has the wrong shape");
    const std::string_view bytes = ViewBytes(layout.bufferView);
    // An element takes at least one byte, so a count above the view's size is refused before it
    // reaches `reserve`. Callers rely on the result not being empty.
    Require(layout.count > 0 && layout.count <= bytes.size() && layout.byteOffset <= bytes.size(),
            "data reaches beyond its view");

    const auto load = NumberLoader(layout.componentType);
    const std::size_t size = tinygltf::GetComponentSizeInBytes(layout.componentType);
    // A `byteStride` of 0 means tightly packed: three floats give 4 * 3 = 12 bytes. Interleaved at
    // 32, element 2 starts 64 bytes after the accessor's offset.
    const std::size_t stride = std::max(content_.bufferViews[layout.bufferView].byteStride, size * width);
    std::vector<double> numbers;
    numbers.reserve(layout.count * width);
    for (std::size_t element = 0; element < layout.count; ++element) {
        const std::size_t start = layout.byteOffset + element * stride;
        for (int i = 0; i < width; ++i) numbers.push_back(load(bytes, start + i * size, layout.normalized));
    }
    return numbers;
}

}  // namespace lumora::engine
