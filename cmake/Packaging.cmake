# The Debian package: `cpack` in the build directory makes matrix_<version>_<arch>.deb with every
# installed component, the program and the library's development files alike. Its dependencies come
# from the shared libraries the binaries really load (dpkg-shlibdeps, from dpkg-dev).
set(MATRIX_PACKAGE_MAINTAINER "Matrix developers <matrix@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME matrix)
set(CPACK_PACKAGE_CONTACT ${MATRIX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "integer matrix with two array tasks (Qt 6)")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A Qt 6 window that shows an integer matrix, filled at random or by hand,\n"
    "and runs two tasks of the separate shared library Velmora: counting the\n"
    "even elements of column 1, and inserting the column sums of the rows above\n"
    "row k as a new row k. The interface is in Russian.\n"
    "The package also holds libVelmora.so.1 with its C header, a CMake package\n"
    "(Velmora::Velmora) and a pkg-config file (velmora), for programs built\n"
    "against the library.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A shlibs entry for libVelmora.so.1, so that packages built against it depend on this one.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Debian packages ship stripped binaries; the debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)

include(CPack)
