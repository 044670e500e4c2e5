# The Windows program, cross-built with MinGW-w64: the window back-end and the tone player (no
# terminal back-end), SDL2 linked statically so that yagoplan.exe is one file.
# Under Wine the build machine's root is drive Z:.
if(CMAKE_CROSSCOMPILING)
  set(YAGOPLAN_FIXTURE_DIR_PREFIX "Z:")
endif()

find_package(SDL2 REQUIRED CONFIG)
add_compile_definitions(SDL_MAIN_HANDLED)
# The static SDL2 stands for the one pkg-config gives elsewhere.
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2::SDL2-static)

# The version resource of the executable.
enable_language(RC)
configure_file(packaging/windows/yagoplan.rc.in yagoplan.rc @ONLY)
