# Installation and packages: `cmake --install` puts the program and its
# README in place, `cpack -G DEB` (Linux) and `cpack -G ZIP` (the MinGW
# build) make the packages.

include(GNUInstallDirs)
if(WIN32)
  # A Windows user unpacks the zip and finds the program beside its README.
  set(matcalc_bin_dir .)
  set(matcalc_doc_dir .)
else()
  set(matcalc_bin_dir ${CMAKE_INSTALL_BINDIR})
  set(matcalc_doc_dir ${CMAKE_INSTALL_DOCDIR})
endif()
install(TARGETS matcalc RUNTIME DESTINATION ${matcalc_bin_dir})
install(FILES README.md DESTINATION ${matcalc_doc_dir})

set(CPACK_PACKAGE_NAME matcalc)
set(CPACK_PACKAGE_VENDOR "matcalc")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "exact linear algebra over the rationals, every row operation shown")
set(CPACK_PACKAGE_DESCRIPTION
    "An interactive console calculator for students: Gauss and Gauss-Jordan
elimination, inversion, products and change of basis over the rational
numbers, exact at any size, printing every row operation with the whole
matrix after it. The dialogue is in Hungarian.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR "")

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "matcalc developers")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The run-time libraries (libgmp10, libstdc++6, libc6) are read off the
# binary by dpkg-shlibdeps, from Debian's dpkg-dev.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

if(WIN32)
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
endif()

include(CPack)
