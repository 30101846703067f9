# The program as Windows users get it, from a Windows build with the window: `cpack -G ZIP` makes
# the portable zip matrix-<version>-windows-<arch>.zip, `cpack -G NSIS` the installer
# matrix-<version>-windows-<arch>-setup.exe (with Debian's nsis); both hold the folder that
# `cmake --install` makes of the program (component Program) and its library (Runtime), stripped,
# with a README.txt and the licences. scripts/build-windows.sh makes both.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(matrix_windows_name "32-bit Windows (x86)")
    set(matrix_program_files "$PROGRAMFILES")
else()
    set(matrix_windows_name "64-bit Windows (x64)")
    set(matrix_program_files "$PROGRAMFILES64")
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

# The installer: Program Files\Matrix, a Start-menu entry, an uninstaller registered with
# Windows; /S runs either silently. Unicode, for the Start-menu entry's name.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Matrix)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Matrix)
set(CPACK_NSIS_INSTALL_ROOT ${matrix_program_files})
set(CPACK_NSIS_PACKAGE_NAME Matrix)
set(CPACK_NSIS_DISPLAY_NAME "Matrix ${PROJECT_VERSION}")
set(CPACK_NSIS_DEFINES "Unicode true")
set(CPACK_PACKAGE_EXECUTABLES matrix ${matrix_start_menu_entry})
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME matrix.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/app/matrix.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/app/matrix.ico)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_BINARY_DIR}/packaging/LICENSE)
# CPack's uninstaller removes the program's key under the vendor's, not the vendor's own.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
    DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
