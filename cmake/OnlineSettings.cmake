# Which game service a build talks to. By default there is none, and the player may enter an address.

set(LUMORA_SERVICE_ENDPOINT "" CACHE STRING "The packaged address of the game service")
set(LUMORA_EXPECTED_ENDPOINT "" CACHE STRING "The address that --lumo-verify-online expects to find packaged")
set(LUMORA_EXPECTED_AUTHORITY "" CACHE STRING "The authority that --lumo-verify-online expects in the health answer")
option(LUMORA_DEVELOPMENT_BUILD "Also accept plain HTTP to a game service on a loopback or private address" OFF)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/assets/MultiplayerConfig.json
     CONTENT "{\"endpoint\": \"@LUMORA_SERVICE_ENDPOINT@\"}\n" @ONLY ESCAPE_QUOTES)

# Tells the entry point the rest.
function(lumora_online_settings target)
    target_compile_definitions(${target} PRIVATE
        LUMORA_EXPECTED_ENDPOINT="${LUMORA_EXPECTED_ENDPOINT}"
        LUMORA_EXPECTED_AUTHORITY="${LUMORA_EXPECTED_AUTHORITY}"
        LUMORA_DEVELOPMENT_BUILD=$<BOOL:${LUMORA_DEVELOPMENT_BUILD}>)
endfunction()
