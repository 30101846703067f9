# Run by cpack (CPACK_POST_BUILD_SCRIPTS) on the packages it made: their Installed-Size as their
# files take it (cmake/deb_installed_size.py), not as the build folder's file system sizes
# directories, so that the same files give the same packages on any file system.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
find_program(MATRIX_PYTHON python3 REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${MATRIX_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/deb_installed_size.py
            ${package}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
