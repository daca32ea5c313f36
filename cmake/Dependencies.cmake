# Third-party libraries, all from Debian's archive (see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_EXTRA REQUIRED IMPORTED_TARGET SDL2_ttf SDL2_image SDL2_mixer)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Threads REQUIRED)
# The local reward service and the tests' loopback servers only; the game
# itself speaks HTTP through libcurl.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(SQLite3 REQUIRED)

add_library(lg_thirdparty INTERFACE)
target_link_libraries(lg_thirdparty INTERFACE
  SDL2::SDL2 PkgConfig::SDL2_EXTRA box2d::box2d nlohmann_json::nlohmann_json
  fmt::fmt CURL::libcurl OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
