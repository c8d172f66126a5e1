# Compiles the files of assets/shaders into `target`, for engine/render/gl/ShaderFiles.h.
function(lumora_embed_shaders target)
    file(GLOB shaders CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/shaders/*)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${shaders})
    set(lookups "")
    foreach(shader IN LISTS shaders)
        cmake_path(GET shader FILENAME name)
        file(READ ${shader} text)
        string(APPEND lookups "    if (name == \"${name}\") return R\"glsl(${text})glsl\";\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/ShaderFiles.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "engine/render/gl/ShaderFiles.h"

std::string_view lumora::engine::ShaderFile(std::string_view name) {
@lookups@    return {};
}
]])
    target_sources(${target} PRIVATE ${source})
endfunction()
