# The Windows program, cross-built with MinGW-w64: the window back-end and the tone player (no
# terminal back-end), SDL2 linked statically so that yagoplan.exe is one file.
set(YAGOPLAN_TERMINAL OFF)
set(YAGOPLAN_VERSION 1.0.0 CACHE STRING "Version of the Windows program and installer")
# Under Wine the build machine's root is drive Z:.
if(CMAKE_CROSSCOMPILING)
  set(YAGOPLAN_FIXTURE_DIR_PREFIX "Z:")
endif()

find_package(SDL2 REQUIRED CONFIG)
add_compile_definitions(SDL_MAIN_HANDLED)
# The static SDL2 stands for the one pkg-config gives elsewhere.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)

enable_language(RC)
string(REPLACE "." ";" version_parts ${YAGOPLAN_VERSION})
list(GET version_parts 0 version_major)
list(GET version_parts 1 version_minor)
list(GET version_parts 2 version_patch)
configure_file(packaging/windows/yagoplan.rc.in yagoplan.rc @ONLY)

add_executable(yagoplan WIN32 src/app/main.cpp src/app/back_end_choice.cpp src/platform/window.cpp
  src/platform/window_x11.cpp src/platform/tone_player.cpp
  ${CMAKE_BINARY_DIR}/yagoplan.rc)
target_link_libraries(yagoplan PRIVATE yagoplan_window_renderer)
