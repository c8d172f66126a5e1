# Targets are made of whole folders and share one precompiled header.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(lumora-pch OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_link_libraries(lumora-pch PUBLIC fmt::fmt glm::glm)
target_precompile_headers(lumora-pch PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set>
    <span> <string> <unordered_map> <unordered_set> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` the sources directly inside FOLDERS and anywhere below TREES, and links it to USES and PRIVATE.
function(lumora_fill target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;TREES;USES;PRIVATE")
    foreach(folder IN LISTS arg_FOLDERS)
        file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    foreach(folder IN LISTS arg_TREES)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM lumora-pch)
endfunction()

function(lumora_library target)
    add_library(${target} STATIC ${CMAKE_BINARY_DIR}/Empty.cpp)
    lumora_fill(${target} ${ARGN})
endfunction()

function(lumora_executable target)
    add_executable(${target})
    lumora_fill(${target} ${ARGN})
endfunction()
