# `cpack` in a build folder makes two Debian packages of what `cmake --install` puts in place:
# korvex (the program, its sound output, the menu entry, the metadata, the icons) and
# korvex-driver, which scripts the program without a screen. The driver is a package of its own
# because it links Qt's test library, which the calculator itself never needs.
include(GNUInstallDirs)

install(TARGETS korvex-driver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT driver)

# Each package carries its manual page, the copyright and the changelog, compressed as Debian
# wants them (gzip -9n: no name and no time stamp, so every build gives the same bytes).
set(korvex_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(korvex_packaging_out ${PROJECT_BINARY_DIR}/packaging)
set(korvex_gzipped)
foreach(page korvex.1 korvex-driver.1)
  configure_file(${korvex_packaging_dir}/${page} ${korvex_packaging_out}/${page} @ONLY)
endforeach()
foreach(file korvex.1 korvex-driver.1 changelog)
  if(file STREQUAL changelog)
    set(source ${korvex_packaging_dir}/${file})
  else()
    set(source ${korvex_packaging_out}/${file})
  endif()
  add_custom_command(
    OUTPUT ${korvex_packaging_out}/${file}.gz
    COMMAND gzip -9nc ${source} > ${korvex_packaging_out}/${file}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND korvex_gzipped ${korvex_packaging_out}/${file}.gz)
endforeach()
add_custom_target(korvex_package_docs ALL DEPENDS ${korvex_gzipped})

foreach(component korvex driver)
  if(component STREQUAL driver)
    set(package korvex-driver)
  else()
    set(package korvex)
  endif()
  install(FILES ${korvex_packaging_out}/${package}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  install(FILES ${korvex_packaging_dir}/copyright ${korvex_packaging_out}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Korvex developers <maintainers@korvex.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://weibo.example/korvex")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL korvex driver)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging symbols; the packages ship the programs without them.
set(CPACK_STRIP_FILES ON)
# Its licence forbids selling and publishing modified copies.
set(CPACK_DEBIAN_PACKAGE_SECTION non-free/utils)
# The Qt libraries come from the linked binaries (dpkg-shlibdeps); the packages no binary links
# are named: DejaVu Sans for the digits and Latin text, a font with simplified Han characters,
# and Qt's own translations, which give its buttons and menus their Chinese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(korvex_fonts "fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk")

set(CPACK_DEBIAN_KORVEX_PACKAGE_NAME korvex)
set(CPACK_DEBIAN_KORVEX_PACKAGE_DEPENDS "${korvex_fonts}, qt6-translations-l10n")
# The voice needs a sound server; without one the clips stay silent and nothing else changes.
set(CPACK_DEBIAN_KORVEX_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio, korvex-driver")
set(CPACK_DEBIAN_KORVEX_DESCRIPTION "desktop calculator with a Chinese user interface
Korvex 桌面计算器 offers three calculators, each in a window of its own:
a pocket-style standard calculator with exact decimal arithmetic, memory,
grand total, rounding, thousands separators, a history and spoken digits,
always on top and docking at the screen edges; an expression calculator
with parentheses, powers, sin, cos, tan and log; and a mortgage calculator
for equal installments, equal principal and housing provident fund loans.
It keeps no files and no settings and never uses the network.")

set(CPACK_DEBIAN_DRIVER_PACKAGE_NAME korvex-driver)
# The driver runs the same windows, Qt's Chinese texts included.
set(CPACK_DEBIAN_DRIVER_PACKAGE_DEPENDS "${korvex_fonts}, qt6-translations-l10n")
set(CPACK_DEBIAN_DRIVER_DESCRIPTION "run the Korvex desktop calculator from a script
korvex-driver runs the whole Korvex 桌面计算器, the same windows and widgets,
on Qt's offscreen platform, so it needs no display. It reads one command a
line from standard input (click a control, press a key, set a text, fire a
timer) and answers each query (a control's text, a variable, the message
boxes shown, the clips played) on one line, for tests and scripts.")
include(CPack)
