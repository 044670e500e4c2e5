# `make package`: a Debian package of the program built with CPack (yagoplan_<version>_amd64.deb).

# Debian wants manual pages and changelogs compressed, without a time stamp.
set(PACKAGE_STAGING ${CMAKE_BINARY_DIR}/packaging)
# The manual page in English, man's default, and in French, found under fr/ in French locales.
set(MANUAL_PAGES ${PACKAGE_STAGING}/yagoplan.1.gz ${PACKAGE_STAGING}/yagoplan.fr.1.gz)
foreach(page yagoplan.1 yagoplan.fr.1)
  add_custom_command(OUTPUT ${PACKAGE_STAGING}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_STAGING}
    COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/doc/${page} > ${PACKAGE_STAGING}/${page}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/doc/${page})
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${PACKAGE_STAGING}/changelog @ONLY)
add_custom_command(OUTPUT ${PACKAGE_STAGING}/changelog.gz
  COMMAND gzip -9nc ${PACKAGE_STAGING}/changelog > ${PACKAGE_STAGING}/changelog.gz
  DEPENDS ${PACKAGE_STAGING}/changelog)
add_custom_target(yagoplan_package_files ALL
  DEPENDS ${MANUAL_PAGES} ${PACKAGE_STAGING}/changelog.gz)

# The copyright file: the program's licence, and Unifont's when the window embeds its glyphs.
file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright PACKAGE_COPYRIGHT)
file(GLOB PACKAGE_WINDOW_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/window*.cpp)
if(PACKAGE_WINDOW_SOURCES)
  file(READ ${CMAKE_SOURCE_DIR}/packaging/copyright-unifont PACKAGE_UNIFONT_COPYRIGHT)
  string(REPLACE "\n\nLicense: GPL-3+" "\n\n${PACKAGE_UNIFONT_COPYRIGHT}\nLicense: GPL-3+"
         PACKAGE_COPYRIGHT "${PACKAGE_COPYRIGHT}")
endif()
file(WRITE ${PACKAGE_STAGING}/copyright "${PACKAGE_COPYRIGHT}")

install(FILES ${PACKAGE_STAGING}/yagoplan.1.gz DESTINATION share/man/man1)
install(FILES ${PACKAGE_STAGING}/yagoplan.fr.1.gz DESTINATION share/man/fr/man1 RENAME yagoplan.1.gz)
install(FILES ${PACKAGE_STAGING}/copyright ${PACKAGE_STAGING}/changelog.gz DESTINATION share/doc/yagoplan)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME yagoplan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "YAGOPLAN")
set(CPACK_PACKAGE_CONTACT "YAGOPLAN developers <yagoplan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "long-boom Yagi antenna designer (DL6WU)")
# The synopsis is the summary above; CPack indents these lines and marks the empty one.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "YAGOPLAN designs long-boom Yagi antennas for the VHF, UHF and microwave
amateur bands by the DL6WU method: element lengths and spacings, boom
correction, gain, beam widths and stacking distances. It also computes
folded dipoles, T-matches and coaxial 4:1 baluns.

The interactive program runs in French in a terminal of 80 by 25
characters. Its command line, in English or French after the locale,
designs without a screen and writes text, JSON, CSV, a NEC-2 model for
an electromagnetic solver or a workshop drawing (PDF or SVG) with the
radiation pattern and the sweep across the band computed by nec2c.")
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries loaded at run time, which dpkg-shlibdeps cannot see: ncursesw by the terminal, SDL2
# by the window and the tones, cairo by the PDF drawing (yagi --format pdf). init_extended_pair
# came with ncurses 6.1, SDL_GetTicks64 with SDL 2.0.18.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6 (>= 6.1), libsdl2-2.0-0 (>= 2.0.18), libcairo2")
# The drawing's radiation pattern (yagi --format svg --pattern) runs the NEC-2 solver.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS nec2c)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME "yagoplan_${PROJECT_VERSION}_amd64")
include(CPack)
