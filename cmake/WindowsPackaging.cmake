# The program as Windows users get it, from a Windows build with the window: `cpack -G ZIP` makes
# the portable zip matrix-<version>-windows-<arch>.zip, `cpack -G NSIS` the installer
# matrix-<version>-windows-<arch>-setup.exe (with Debian's nsis); both hold the folder that
# `cmake --install` makes of the program (component Program) and its library (Runtime), stripped,
# with a README.txt and the licences. scripts/build-windows.sh makes both.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(matrix_windows_name "32-bit Windows (x86)")
    set(matrix_program_files "$PROGRAMFILES")
    set(matrix_registry_view 32)
else()
    set(matrix_windows_name "64-bit Windows (x64)")
    set(matrix_program_files "$PROGRAMFILES64")
    set(matrix_registry_view 64)
endif()
set(matrix_package_name matrix-${PROJECT_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
set(matrix_installer ${matrix_package_name}-setup.exe)
set(matrix_start_menu_entry "Матрица")

# Texts in Windows' line ends, for any editor there.
set(matrix_readme ${PROJECT_BINARY_DIR}/packaging/README.txt)
configure_file(packaging/windows/README.txt.in ${matrix_readme} @ONLY NEWLINE_STYLE CRLF)
configure_file(LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE NEWLINE_STYLE CRLF)
install(FILES ${matrix_readme} ${PROJECT_BINARY_DIR}/packaging/LICENSE DESTINATION .
    COMPONENT Program)
# Qt's licences and the exact source of the Qt the DLLs are built from (scripts/build-qt-windows.sh
# puts them in its prefix); the licences of the compiler's run-time DLLs, from Debian.
cmake_path(GET Qt6_DIR PARENT_PATH qt_prefix)
cmake_path(GET qt_prefix PARENT_PATH qt_prefix)
cmake_path(GET qt_prefix PARENT_PATH qt_prefix)
if(NOT EXISTS ${qt_prefix}/licenses/SOURCE.txt)
    message(FATAL_ERROR "The Qt in ${qt_prefix} has no licenses/SOURCE.txt: build it with "
                        "scripts/build-qt-windows.sh")
endif()
install(DIRECTORY ${qt_prefix}/licenses/ DESTINATION licenses/Qt COMPONENT Program)
string(REPLACE _ - debian_arch ${CMAKE_SYSTEM_PROCESSOR})
install(FILES /usr/share/doc/gcc-mingw-w64-${debian_arch}-posix-runtime/copyright
    DESTINATION licenses/mingw-w64 RENAME gcc-runtime.txt COMPONENT Program)
install(FILES /usr/share/doc/mingw-w64-${debian_arch}-dev/copyright
    DESTINATION licenses/mingw-w64 RENAME mingw-w64-runtime.txt COMPONENT Program)

set(CPACK_PACKAGE_NAME matrix)
set(CPACK_PACKAGE_VENDOR "Matrix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_FILE_NAME ${matrix_package_name})
set(CPACK_INSTALL_CMAKE_PROJECTS
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} Program /
    ${PROJECT_BINARY_DIR} ${PROJECT_NAME} Runtime /)
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaging/CPackWindows.cmake)
file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT [[
# The installer's file name says what it is.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
]] @ONLY)

# The installer (packaging/windows/NSIS.template.in, in Russian): Program Files\Matrix, a
# Start-menu folder «Матрица», an uninstaller registered with Windows in the registry view of the
# program's architecture; /S runs either silently.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Matrix)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Matrix)
set(CPACK_NSIS_INSTALL_ROOT ${matrix_program_files})
set(CPACK_NSIS_PACKAGE_NAME ${matrix_start_menu_entry})
set(CPACK_NSIS_DISPLAY_NAME "${matrix_start_menu_entry} ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/matrix.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/matrix.ico)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE)
set(CPACK_MATRIX_PROGRAM matrix.exe)
set(CPACK_MATRIX_START_MENU_FOLDER ${matrix_start_menu_entry})
set(CPACK_MATRIX_START_MENU_ENTRY ${matrix_start_menu_entry})
set(CPACK_MATRIX_UNINSTALL_ENTRY "Удалить Матрицу")
set(CPACK_MATRIX_REGISTRY_VIEW ${matrix_registry_view})
# The same files give the same zip and installer on any file system: both list them sorted.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/NsisFileLists.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/SortedZip.cmake)
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
