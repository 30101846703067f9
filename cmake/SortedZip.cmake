# Run by cpack (CPACK_POST_BUILD_SCRIPTS) on the zip it made: its files again, sorted by name. CPack
# writes them in the order in which the file system lists each staged directory, which differs
# from one file system to another; the time stamps stay SOURCE_DATE_EPOCH's, as CPack's are, and
# the DOS times of the members, which zip gives in local time, are UTC's whatever TZ says.
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
    return()
endif()
cmake_path(GET CPACK_TEMPORARY_DIRECTORY PARENT_PATH staging)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${zip}
        OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "[^\n]*/\n" "" files "${members}")
    string(REPLACE "\n" ";" files "${files}")
    list(SORT files)
    list(JOIN files "\n" files)
    file(WRITE ${staging}/sorted-members.txt "${files}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC
            ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --files-from=${staging}/sorted-members.txt
        WORKING_DIRECTORY ${staging} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
