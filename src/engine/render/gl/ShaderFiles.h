#pragma once

#include <string_view>

namespace lumora::engine {

/// The text of a file in `assets/shaders`, which the build embeds; empty for an unknown name.
std::string_view ShaderFile(std::string_view name);

}  // namespace lumora::engine
