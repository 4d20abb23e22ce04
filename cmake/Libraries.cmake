find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet openal freetype2 pugixml libcurl libcrypto)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)

# What only the platform may see.
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::SYSTEM ${RECAST} ${DETOUR} ${DETOUR_CROWD})
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE})

# What every floor sees, with the library headers that nearly every source needs compiled once.
file(CONFIGURE OUTPUT common.cpp CONTENT "")
add_library(common STATIC ${CMAKE_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm nlohmann_json::nlohmann_json)
set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common PRIVATE ${COMMON_HEADERS})

function(use_common_headers target)
    target_precompile_headers(${target} REUSE_FROM common)
endfunction()
