# The Windows program, cross-built with MinGW-w64: the window back-end and the tone player (no
# terminal back-end), SDL2 linked statically so that yagoplan.exe is one file.
set(YAGOPLAN_TERMINAL OFF)
# Under Wine the build machine's root is drive Z:.
if(CMAKE_CROSSCOMPILING)
  set(YAGOPLAN_FIXTURE_DIR_PREFIX "Z:")
endif()

file(GLOB WINDOW_SOURCES CONFIGURE_DEPENDS src/platform/window*.cpp)
if(WINDOW_SOURCES)
  file(GLOB TONE_SOURCES CONFIGURE_DEPENDS src/platform/tone*.cpp)
  find_package(SDL2 REQUIRED CONFIG)
  add_executable(yagoplan WIN32 src/app/main.cpp ${WINDOW_SOURCES} ${TONE_SOURCES} packaging/windows/yagoplan.rc)
  target_compile_definitions(yagoplan PRIVATE SDL_MAIN_HANDLED)
  target_link_libraries(yagoplan PRIVATE yagoplan_core SDL2::SDL2-static)
endif()
