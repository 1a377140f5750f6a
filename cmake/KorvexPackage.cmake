# `cpack` in a build folder makes the Debian package korvex_VERSION_ARCH.deb of what
# `cmake --install` puts in place: the program, the driver, the menu entry, the metadata, the icons.
include(GNUInstallDirs)

# The driver belongs with the program: it lets anyone script the calculator without a screen.
install(TARGETS korvex-driver RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korvex 桌面计算器: standard, expression and mortgage calculator")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop calculator with a Chinese user interface: a pocket-style standard calculator with
exact decimal arithmetic, an expression calculator and a mortgage calculator, each in a window
of its own. It keeps no files and no settings and never uses the network.")
set(CPACK_PACKAGE_CONTACT "Korvex developers <korvex@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging symbols; the package ships the program without them.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries come from the linked binaries (dpkg-shlibdeps); the packages no binary links
# are named: DejaVu Sans for the digits and Latin text, a font with simplified Han characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk")
# The voice needs a sound server; without one the clips stay silent and nothing else changes.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pipewire-pulse | pulseaudio")
include(CPack)
