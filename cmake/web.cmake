# The web pages, compiled to WebAssembly with Debian's Emscripten (make web runs
# scripts/web/build.sh, which configures this with emcmake and hands in the glyph table made on
# the build machine). Only the libraries a page needs are built; C++ exceptions are turned on
# (Emscripten ignores them by default) and the program's waits resume through Asyncify.
if(NOT YAGOPLAN_WINDOW_GLYPHS)
  message(FATAL_ERROR "The web build needs YAGOPLAN_WINDOW_GLYPHS, the glyph table made on the build machine.")
endif()
# Bulk memory: memset and memcpy as single WebAssembly instructions, not byte loops.
add_compile_options(-mbulk-memory)
add_link_options(-mbulk-memory)

# The layers both pages stand on (text and the model), built once for each, with its way of
# handling C++ exceptions (set on the text layer, the bottom one, and passed up to every target
# above it). The program's
# page takes Emscripten's JavaScript exceptions, which Asyncify can unwind across a wait; the form
# has no wait and takes WebAssembly's own, where a call that may throw past a destructor does not
# go out to JavaScript and back: its drawing is computed in a third of the time.
set(PAGE_PLATFORM_SOURCES platform.cpp clock/local_clock_posix.cpp key_table.cpp paste_keys.cpp yes_no_box.cpp square_wave.cpp
  web/web.cpp web/web_keys.cpp window/window_renderer.cpp)
list(TRANSFORM PAGE_PLATFORM_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/platform/)
function(model_layers suffix exceptions)
  layer(yagoplan_text${suffix} FOLDERS text)
  add_message_catalogs(yagoplan_text${suffix})
  target_compile_options(yagoplan_text${suffix} PUBLIC ${exceptions})
  target_link_options(yagoplan_text${suffix} PUBLIC ${exceptions})
  layer(yagoplan_model${suffix} FOLDERS model model/yagi model/feed model/touchstone DEPENDS yagoplan_text${suffix})
endfunction()

# ---- The program's page (index.html): the interactive program on the page's back-end ----
model_layers("" -fexceptions)
add_library(yagoplan_page_platform STATIC ${PAGE_PLATFORM_SOURCES} ${YAGOPLAN_WINDOW_GLYPHS})
target_include_directories(yagoplan_page_platform PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(yagoplan_page_platform PUBLIC yagoplan_text)
layer(yagoplan_console FOLDERS console DEPENDS yagoplan_page_platform yagoplan_model)
layer(yagoplan_shell FOLDERS shell DEPENDS yagoplan_console)
layer(yagoplan_sections FOLDERS yagi feed reference DEPENDS yagoplan_shell)
layer(yagoplan_menu FOLDERS app EXCLUDE app/main.cpp app/back_end_choice.cpp app/back_end_choice_posix.cpp
  app/back_end_choice_windows.cpp app/web_main.cpp app/web_form_main.cpp
  DEPENDS yagoplan_sections)

add_executable(yagoplan_page src/app/web_main.cpp)
set_target_properties(yagoplan_page PROPERTIES OUTPUT_NAME yagoplan SUFFIX .js)
target_link_libraries(yagoplan_page PRIVATE yagoplan_menu)
# The browser only; no eval (the page's Content-Security-Policy allows WebAssembly alone); no
# Emscripten file system (results files have the page's own, console/web_files). The Asyncify
# stack holds the program's calls down to a wait. The standard library's functions stay out of
# Asyncify's instrumentation (a fifth less code to load): none of them is on the stack during a
# wait, as long as no wait is called through a wrapper such as std::function.
target_link_options(yagoplan_page PRIVATE -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0 -sFILESYSTEM=0
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_REMOVE=[\"std::*\"]" -sALLOW_MEMORY_GROWTH=1)

# ---- The design form (calcul.html): the command line's own code, run in memory ----
# No solver process and no cairo in a page: --format pdf is refused there, and --pattern ends
# with its decks, which the page runs (nec2c in Web Workers, scripts/web/nec2c.sh) and hands back.
# The model and the layers above it that a command needs; no console, no platform. Optimised
# across files at the link (a twentieth smaller).
model_layers(_form "-fwasm-exceptions;-flto")
layer(yagoplan_export FOLDERS export export/format export/solver export/drawing EXCLUDE export/drawing/cairo_library.cpp
  export/drawing/pdf_writer.cpp export/solver/solver_process.cpp export/solver/solver_process_posix.cpp
  DEPENDS yagoplan_model_form)
layer(yagoplan_cli FOLDERS cli DEPENDS yagoplan_export)
add_executable(yagoplan_form src/app/web_form_main.cpp src/platform/locale/user_locale.cpp
  src/platform/locale/user_locale_utf8.cpp src/platform/clock/local_clock_posix.cpp)
set_target_properties(yagoplan_form PROPERTIES OUTPUT_NAME yagoplan-calcul SUFFIX .js)
target_link_libraries(yagoplan_form PRIVATE yagoplan_cli)
# No main, no wait: the page calls the exported functions (web/form/bridge.js). The file system is
# the memory one, where the page writes the analyser's file it read (--measured).
target_link_options(yagoplan_form PRIVATE --no-entry -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0 -sFORCE_FILESYSTEM=1
  -sALLOW_MEMORY_GROWTH=1 "-sEXPORTED_FUNCTIONS=[\"_malloc\",\"_free\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"UTF8ToString\",\"FS\"]")
