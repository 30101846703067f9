# Read by cpack as it starts (CPACK_PROJECT_CONFIG_FILE), with the variables of cmake/Packaging.cmake.
# Checks that the build suits Debian packages and that the library's symbols file lists exactly its
# exports, and gives the library's package the Depends that dpkg-shlibdeps finds for the library, as
# CPack does for the program.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

# The library directory (multiarch or not) is fixed when configuring, for the prefix given then.
if(NOT CPACK_MATRIX_CONFIGURED_PREFIX STREQUAL CPACK_PACKAGING_INSTALL_PREFIX)
    message(FATAL_ERROR "This build is configured for the prefix '${CPACK_MATRIX_CONFIGURED_PREFIX}'; "
        "Debian packages install under '${CPACK_PACKAGING_INSTALL_PREFIX}'. Configure a build for "
        "them with -DCMAKE_INSTALL_PREFIX=${CPACK_PACKAGING_INSTALL_PREFIX}.")
endif()

find_program(MATRIX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT MATRIX_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps is missing; the Debian package dpkg-dev provides it")
endif()
# dpkg-gensymbols -c4 fails on any symbol the library exports beyond the file, or lacks.
find_program(MATRIX_DPKG_GENSYMBOLS dpkg-gensymbols REQUIRED)
execute_process(COMMAND ${MATRIX_DPKG_GENSYMBOLS} -p${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME}
        -v${CPACK_PACKAGE_VERSION} -e${CPACK_MATRIX_LIBRARY} -I${CPACK_MATRIX_SYMBOLS}
        -O${CPACK_MATRIX_SHLIBS_TREE}/symbols.found -c4
    WORKING_DIRECTORY ${CPACK_MATRIX_SHLIBS_TREE}
    RESULT_VARIABLE symbols_differ)
if(symbols_differ)
    message(FATAL_ERROR "The exports of ${CPACK_MATRIX_LIBRARY} differ from packaging/deb/symbols.in "
        "(see the diff above): add a new export there with the version that brings it.")
endif()

execute_process(COMMAND ${MATRIX_DPKG_SHLIBDEPS} -O ${CPACK_MATRIX_LIBRARY}
    WORKING_DIRECTORY ${CPACK_MATRIX_SHLIBS_TREE}
    OUTPUT_VARIABLE substvars
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^shlibs:Depends=" "" CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "${substvars}")
