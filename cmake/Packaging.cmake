# Installation and the Debian package (make package).
include(GNUInstallDirs)
install(TARGETS tavorine RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Whoever builds the package names themselves as its maintainer:
#   cmake -DTAVORINE_MAINTAINER="Name <address>" ...
set(TAVORINE_MAINTAINER "Tavorine packaging <packaging@tavorine.invalid>"
    CACHE STRING "The package maintainer, as \"Name <address>\"")

# What Debian expects beside any program: the copyright file, the changelog and the manual
# page, the last two compressed reproducibly.
set(debian_docs ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(MAINTAINER ${TAVORINE_MAINTAINER})
configure_file(resources/debian/copyright ${debian_docs}/copyright @ONLY)
configure_file(resources/debian/changelog ${debian_docs}/changelog @ONLY)
foreach(source ${debian_docs}/changelog ${CMAKE_CURRENT_SOURCE_DIR}/resources/debian/tavorine.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${debian_docs}/${name}.gz
                     COMMAND gzip -9nc ${source} > ${debian_docs}/${name}.gz
                     DEPENDS ${source} VERBATIM)
endforeach()
add_custom_target(debian_docs ALL DEPENDS ${debian_docs}/changelog.gz ${debian_docs}/tavorine.1.gz)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tavorine)
install(FILES ${debian_docs}/copyright ${debian_docs}/changelog.gz DESTINATION ${doc_dir})
install(FILES ${debian_docs}/tavorine.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME "tavorine")
set(CPACK_PACKAGE_VENDOR "Tavorine")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chemistry calculations for the teaching laboratory")
set(CPACK_PACKAGE_DESCRIPTION
    "Molar masses, solutions, dilutions, quantities of matter and concentrations,\nwritten with the chosen number of significant digits and a step-by-step\naccount, for chemistry teaching laboratories (in French).")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-liberation, fonts-dejavu-core, libqt6svg6, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TAVORINE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
include(CPack)
