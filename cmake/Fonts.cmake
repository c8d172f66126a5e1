# Puts the three fonts and their licences into the asset pack. Lato stands in for any that is missing.

function(lumora_ship source destination)
    if(EXISTS "${source}")
        configure_file("${source}" ${CMAKE_BINARY_DIR}/assets/${destination} COPYONLY)
    endif()
endfunction()

# The glob only makes the build notice fonts that are fetched later.
set(fetched ${PROJECT_SOURCE_DIR}/.deps/node_modules/@expo-google-fonts)
file(GLOB fetchedFonts CONFIGURE_DEPENDS ${fetched}/*/LICENSE_FONT)
lumora_ship(${fetched}/nunito/600SemiBold/Nunito_600SemiBold.ttf Typography/Nunito-SemiBold.ttf)
lumora_ship(${fetched}/nunito/LICENSE_FONT Licenses/Nunito.txt)
lumora_ship(${fetched}/lilita-one/400Regular/LilitaOne_400Regular.ttf Typography/LilitaOne-Regular.ttf)
lumora_ship(${fetched}/lilita-one/LICENSE_FONT Licenses/LilitaOne.txt)

find_file(LUMORA_LATO Lato-Semibold.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/lato lato lato-fonts TTF)
lumora_ship(${LUMORA_LATO} LumoFont.ttf)
lumora_ship(/usr/share/doc/fonts-lato/copyright Licenses/Lato.txt)

# The credits promise the licences of the libraries too.
foreach(package libsdl2-dev libbullet-dev libfreetype-dev libopenal-dev libcurl4-openssl-dev libsecret-1-dev
                libtinygltf-dev libmeshoptimizer-dev libstb-dev libglm-dev libfmt-dev nlohmann-json3-dev libutfcpp-dev)
    string(REGEX REPLACE "-dev$" "" library ${package})
    lumora_ship(/usr/share/doc/${package}/copyright Licenses/${library}.txt)
endforeach()
