# Run by cpack (CPACK_POST_BUILD_SCRIPTS) on the zip it made: the same files again, as a
# reproducible archive (cmake/sorted_zip.py). CPack writes the members in the order in which the
# file system lists each staged directory, which differs from one file system to another, with
# their owners, and with DOS times in the local time zone.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
find_program(MATRIX_PYTHON python3 REQUIRED)
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${MATRIX_PYTHON} ${CMAKE_CURRENT_LIST_DIR}/sorted_zip.py ${zip}
            ${staging} $ENV{SOURCE_DATE_EPOCH}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
