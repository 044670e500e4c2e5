# The message catalogs: each po/<language>.po checked and compiled by msgfmt, then held in the
# program as bytes (generated/embedded_catalogs.cpp), so that the Linux program, the Windows exe and
# the web pages carry the same catalogs with nothing to install. A new language is a new .po file.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB YAGOPLAN_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(catalog_mo_files)
foreach(po ${YAGOPLAN_PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  set(mo ${CMAKE_BINARY_DIR}/generated/po/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/po
    COMMAND ${MSGFMT} --check --output-file=${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} messages"
    VERBATIM)
  list(APPEND catalog_mo_files ${mo})
endforeach()
string(REPLACE ";" "|" catalog_mo_list "${catalog_mo_files}")
set(YAGOPLAN_CATALOGS_CPP ${CMAKE_BINARY_DIR}/generated/embedded_catalogs.cpp)
add_custom_command(OUTPUT ${YAGOPLAN_CATALOGS_CPP}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${YAGOPLAN_CATALOGS_CPP} -DMO_FILES=${catalog_mo_list}
    -P ${CMAKE_SOURCE_DIR}/cmake/embed_catalogs.cmake
  DEPENDS ${catalog_mo_files} ${CMAKE_SOURCE_DIR}/cmake/embed_catalogs.cmake
  COMMENT "Holding the message catalogs in the program"
  VERBATIM)

# The text layer of a build carries the catalogs.
function(add_message_catalogs target)
  target_sources(${target} PRIVATE ${YAGOPLAN_CATALOGS_CPP})
endfunction()
