# The Debian packages, following Debian's library packaging: `cpack -G DEB` in a Release build
# configured with -DCMAKE_INSTALL_PREFIX=/usr (so that GNUInstallDirs gives the multiarch library
# directory) makes one package per install component:
#   Runtime      libvelmora1      the shared library and its SONAME link
#   Development  libvelmora-dev   everything for building against it
#   Program      matrix           the program, its desktop files and manual pages
# Each package also gets a DEP-5 copyright file and a changelog under share/doc/<package>, installed
# only for packaging (EXCLUDE_FROM_ALL), so that `cmake --install` leaves them out.
set(MATRIX_PACKAGE_MAINTAINER "Matrix developers <matrix@example.org>"
    CACHE STRING "Maintainer field of the Debian packages")

# The library package is named after the SONAME, as Debian requires: libVelmora.so.1 gives
# libvelmora1.
get_target_property(velmora_soversion Velmora SOVERSION)
get_target_property(velmora_output_name Velmora OUTPUT_NAME)
if(NOT velmora_output_name)
    set(velmora_output_name Velmora)
endif()
set(velmora_shlibs_name lib${velmora_output_name})
string(TOLOWER "${velmora_shlibs_name}${velmora_soversion}" velmora_package)
string(TOLOWER "${velmora_shlibs_name}-dev" velmora_dev_package)
set(program_package matrix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${program_package})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${MATRIX_PACKAGE_MAINTAINER})
# Each package's synopsis is the first line of its own description; an empty summary keeps CPack
# from putting one common line in front of all three.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Runtime Development Program)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE ${program_package})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian packages ship stripped binaries; the debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)

# What both library packages say of the library, after their synopses.
string(CONCAT velmora_about
    "Velmora works in place on reference-counted integer arrays that belong to\n"
    "the calling program, through a C interface: Count_Chet counts the even\n"
    "elements of a vector, and Sum_Col inserts the column sums of the rows above\n"
    "row k of a matrix as a new row k.\n"
    ".\n")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${velmora_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
string(CONCAT CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "in-place integer array routines (Velmora), shared library\n"
    "${velmora_about}"
    "This package holds the shared library ${velmora_shlibs_name}.so.${velmora_soversion}.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${velmora_dev_package})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
string(CONCAT CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "in-place integer array routines (Velmora), development files\n"
    "${velmora_about}"
    "This package holds what programs in C or C++ need to build against it: the\n"
    "header velmora.h, which is also the library's manual, the link-time name\n"
    "${velmora_shlibs_name}.so, the CMake package Velmora (imported target\n"
    "Velmora::Velmora) and the pkg-config file velmora.")
# The development files fit exactly the library of the same version.
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ${program_package})
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION math)
string(CONCAT CPACK_DEBIAN_PROGRAM_DESCRIPTION
    "integer matrix with two array tasks (Qt 6)\n"
    "A Qt 6 window that shows an integer matrix, filled at random or by hand,\n"
    "and runs two tasks of the separate shared library Velmora: counting the\n"
    "even elements of column 1, and inserting the column sums of the rows above\n"
    "row k as a new row k. The interface is in Russian.")

# The program's Depends come from dpkg-shlibdeps (dpkg-dev), from the libraries its binary really
# loads. For libVelmora.so.1 dpkg-shlibdeps finds the library's shlibs file the way it does in a
# Debian build: in a package build tree debian/<package>/ with DEBIAN/shlibs, made here beside the
# built library.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
# Qt's Wayland platform plugin, which Qt loads at run time where dpkg-shlibdeps cannot see it: without
# it the program runs on a Wayland desktop through Xwayland.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS qt6-wayland)
# What the program reads at run time where dpkg-shlibdeps cannot see it: Qt's Russian translation,
# and Liberation Sans, whose metrics the window is laid out for (a system with only DejaVu fonts
# lacks it). CPack puts dpkg-shlibdeps' findings after this.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")
set(velmora_shlibs_tree ${PROJECT_BINARY_DIR}/deb-shlibs)
set(velmora_package_tree ${velmora_shlibs_tree}/debian/${velmora_package})
set(velmora_shlibs ${velmora_package_tree}/DEBIAN/shlibs)
file(WRITE ${velmora_shlibs_tree}/debian/control "")
file(CONFIGURE OUTPUT ${velmora_shlibs} CONTENT
    "${velmora_shlibs_name} ${velmora_soversion} ${velmora_package} (>= ${CPACK_PACKAGE_VERSION})\n")
# The symbols file: each export with the version that brought it, so that a program depends on the
# oldest library that has what it calls. cmake/DebLibraryDepends.cmake checks it against the
# library's exports.
set(velmora_symbols ${velmora_package_tree}/DEBIAN/symbols)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/symbols.in ${velmora_symbols} @ONLY)
set(velmora_package_libdir ${velmora_package_tree}/usr/${CMAKE_INSTALL_LIBDIR})
# The link is made once, as a file the build knows, so that a build with nothing to do does nothing.
set(velmora_package_link ${velmora_package_libdir}/${velmora_shlibs_name}.so.${velmora_soversion})
add_custom_command(OUTPUT ${velmora_package_link}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${velmora_package_libdir}
    COMMAND ${CMAKE_COMMAND} -E create_symlink $<TARGET_SONAME_FILE:Velmora> ${velmora_package_link}
    DEPENDS Velmora
    VERBATIM)
add_custom_target(velmora_shlibs_tree ALL DEPENDS ${velmora_package_link})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${velmora_package_libdir})

# The library package carries the shlibs and symbols files, so that packages built against it depend
# on it, and
# has the loader cache updated through libc's ldconfig trigger. CPack would add maintainer scripts
# calling ldconfig to any package in which it runs dpkg-shlibdeps over a library, so this one's
# Depends are worked out by cmake/DebLibraryDepends.cmake when cpack starts.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${velmora_shlibs} ${velmora_symbols}
    ${PROJECT_SOURCE_DIR}/packaging/deb/triggers)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/DebLibraryDepends.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebInstalledSize.cmake)
set(CPACK_MATRIX_CONFIGURED_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_MATRIX_SHLIBS_TREE ${velmora_shlibs_tree})
set(CPACK_MATRIX_LIBRARY ${velmora_package_link})
set(CPACK_MATRIX_SYMBOLS ${velmora_symbols})

# share/doc/<package>: the copyright file in the machine-readable format, with the licence from
# LICENSE, and the changelog, in Debian's format and compressed as Debian wants (gzip -9n). The
# changelog's entry carries the release's own date, which builds of sources without git take as
# their time (scripts/source-date-epoch.sh).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${license}")
set(matrix_copyright ${CMAKE_MATCH_1})
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" license_terms "${license}")
string(STRIP "${license_terms}" license_terms)
# In the copyright format every line of the licence text is indented, and an empty one is " .".
string(REGEX REPLACE "\n\n" "\n.\n" license_terms "${license_terms}")
string(REPLACE "\n" "\n " matrix_license_text " ${license_terms}")
set(package_docs ${PROJECT_BINARY_DIR}/packaging)
configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/copyright.in ${package_docs}/copyright @ONLY)

configure_file(${PROJECT_SOURCE_DIR}/packaging/deb/changelog.in ${package_docs}/changelog @ONLY)
find_program(MATRIX_GZIP gzip REQUIRED)
execute_process(COMMAND ${MATRIX_GZIP} -9nc ${package_docs}/changelog
    OUTPUT_FILE ${package_docs}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)

foreach(component IN LISTS CPACK_COMPONENTS_ALL)
    string(TOUPPER ${component} component_var)
    install(FILES ${package_docs}/copyright ${package_docs}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_DEBIAN_${component_var}_PACKAGE_NAME}
        COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()

include(CPack)
