# Installation and the Debian package (make package).
include(GNUInstallDirs)
install(TARGETS tavorine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CPACK_PACKAGE_NAME "tavorine")
set(CPACK_PACKAGE_VENDOR "Tavorine")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Chemistry calculations for the teaching laboratory")
set(CPACK_PACKAGE_DESCRIPTION
    "Molar masses, solutions, dilutions, quantities of matter and concentrations, written with the chosen number of significant digits and a step-by-step account, for chemistry teaching laboratories (in French).")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tavorine team")
include(CPack)
