# Third-party libraries, all from Debian's archive (see scripts/setup).
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(SDL2_EXTRA REQUIRED IMPORTED_TARGET SDL2_ttf)
# SDL_image's header only: the texture cache loads the library when it first
# decodes a sprite (Engine/RenderBackend/ImageLibrary), off the way to the
# first frame.
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
# SDL_mixer's header only: the audio device loads the library at run time
# (Engine/Audio/MixerLibrary), off the way to the first frame.
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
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

# Dear ImGui for the debug panel. Debian's library carries the SDL platform
# backend; its SDL renderer backend ships as a source file beside the
# package's examples, built here as it stands.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
set(LG_IMGUI_SDLRENDERER_SOURCE "/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp"
  CACHE FILEPATH "Dear ImGui's SDL renderer backend (libimgui-dev)")
if(NOT EXISTS "${LG_IMGUI_SDLRENDERER_SOURCE}")
  message(FATAL_ERROR "No ${LG_IMGUI_SDLRENDERER_SOURCE}: install libimgui-dev (scripts/setup)")
endif()
add_library(lg_imgui_sdlrenderer STATIC "${LG_IMGUI_SDLRENDERER_SOURCE}")
target_include_directories(lg_imgui_sdlrenderer PRIVATE "${IMGUI_INCLUDEDIR}/backends")
target_compile_options(lg_imgui_sdlrenderer PRIVATE -w)
target_link_libraries(lg_imgui_sdlrenderer PUBLIC PkgConfig::IMGUI SDL2::SDL2)

add_library(lg_thirdparty INTERFACE)
target_link_libraries(lg_thirdparty INTERFACE
  SDL2::SDL2 PkgConfig::SDL2_EXTRA box2d::box2d nlohmann_json::nlohmann_json
  fmt::fmt Threads::Threads ${CMAKE_DL_LIBS}
  lg_imgui_sdlrenderer PkgConfig::IMGUI)
# libcurl's and libcrypto's headers only: the game loads each library when
# first needed (Engine/Net/CurlLibrary, Engine/Crypto/CryptoLibrary), so runs
# that never speak HTTP or encrypt never map them.
target_include_directories(lg_thirdparty INTERFACE ${CURL_INCLUDE_DIRS} ${OPENSSL_INCLUDE_DIR} ${SDL2_MIXER_INCLUDE_DIRS}
  ${SDL2_IMAGE_INCLUDE_DIRS})
