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

# The resources of the executable: its version, its manifest and its icon (16 to 256 pixels,
# made from share/yagoplan.svg by scripts/windows/build.sh, which hands its path in).
enable_language(RC)
if(NOT YAGOPLAN_WINDOWS_ICON)
  message(FATAL_ERROR "YAGOPLAN_WINDOWS_ICON: the program's .ico (scripts/windows/build.sh makes it)")
endif()
configure_file(packaging/windows/yagoplan.manifest yagoplan.manifest @ONLY)
configure_file(packaging/windows/yagoplan.rc.in yagoplan.rc @ONLY)
