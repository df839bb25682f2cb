# The Debian package of the installed tree: `make package` (or `cmake --build build --target
# package`) writes build/plotvane_<version>_<arch>.deb, which `apt install ./plotvane_*.deb`
# installs with everything it needs.

# Debian wants the change log compressed beside the copyright.
if(PLOTVANE_GZIP)
    execute_process(COMMAND ${PLOTVANE_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/changelog
                    OUTPUT_FILE ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${PLOTVANE_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plotvane)
set(CPACK_PACKAGE_VERSION ${PLOTVANE_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR "The Plotvane developers")
set(CPACK_PACKAGE_CONTACT "${PLOTVANE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive 3D charts from tables of numbers in text files")
set(CPACK_PACKAGE_DESCRIPTION
    "Plotvane reads tabular numeric data from plain text files, delimited or
fixed-width, and turns it into an interactive three-dimensional chart written
as a VRML 2.0 world: Area, Column, Pie, Ribbon, Surface, Scatter, Fog City,
Lobster Buoy, Tank Farm and Dual Surface charts. A wizard reads the data file
and writes the world with a chart definition file from which the chart can be
made again; chart windows show worlds with predefined views, a legend and a
series selector. plotvane-cli makes and regenerates charts without a window.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(PLOTVANE_WEB_SITE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLOTVANE_WEB_SITE}")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The libraries the programs link come from dpkg-shlibdeps; the private ones are in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# dpkg-shlibdeps runs in the packed tree: the folder is relative to its top.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS usr/${PLOTVANE_PRIVATE_LIBDIR})
# What is loaded at run time rather than linked, which dpkg-shlibdeps cannot see: Mesa's GL
# drivers, and the libraries the 3D toolkit opens by name for text and tessellation (see
# viewer/CoinRuntime.cpp), and fonts for the chart text and the windows: a font with Chinese,
# Japanese and Korean characters for titles and series names in those scripts (the small one
# first; any other that fontconfig finds serves as well).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1-mesa-dri, libglu1-mesa, libfreetype6, libfontconfig1, fonts-dejavu-core, fonts-wqy-microhei | fonts-noto-cjk")
# Wayland desktops run the program natively with the Wayland platform plugin, otherwise
# through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
