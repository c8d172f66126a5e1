#pragma once

#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Json.h"

namespace lumora::engine {

/// Throws `std::runtime_error` with the complaint unless the condition holds.
inline void Require(bool condition, const char* complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

/// The entry that an index from the file names.
template <class T>
const T& Entry(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "an index is out of range");
    return list[index];
}

/// A parsed .glb file, whose every index and length is checked as it is used. Whatever is wrong with it throws.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model& Content() const { return content_; }
    /// Null for a node without any.
    const Json* NodeExtras(int node) const;
    std::string_view ViewBytes(int bufferView) const;

    /// An accessor's elements, one after the other, each of `width` finite numbers.
    std::vector<double> Numbers(int accessor, int width) const;

    /// An accessor's elements as a glm type or a number.
    template <class T>
    std::vector<T> Read(int accessor) const {
        constexpr int Width = sizeof(T) / sizeof(float);
        const std::vector<double> numbers = Numbers(accessor, Width);
        const std::vector<float> floats(numbers.begin(), numbers.end());
        std::vector<T> elements(floats.size() / Width);
        std::memcpy(static_cast<void*>(elements.data()), floats.data(), elements.size() * sizeof(T));
        return elements;
    }

private:
    Json document_;
    tinygltf::Model content_;
};

}  // namespace lumora::engine
