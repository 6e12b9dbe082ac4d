# The Debian packages that the game stands on; scripts/setup installs them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 fontconfig libpng openal sndfile sqlite3 libcurl libcrypto libsecret-1 zlib)

# Only the engine's source files see these.
add_library(engine_backends INTERFACE)
target_link_libraries(engine_backends INTERFACE PkgConfig::PLATFORM box2d::box2d spdlog::spdlog Threads::Threads)
