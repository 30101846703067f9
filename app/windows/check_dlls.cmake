# cmake -DFOLDER=dir -DSYSTEM=dir -DMATRIX_OBJDUMP=objdump -P check_dlls.cmake
# Whether the program's folder runs as it is: every DLL that any executable or DLL in FOLDER (and
# its subfolders) imports is in FOLDER or one of Windows' own, here those of SYSTEM (Wine's system
# folder of the architecture) or an API set (api-ms-*, ext-ms-*), which Windows resolves itself.
# Lists what each file lacks and fails if anything is missing.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/imported_dlls.cmake)

matrix_dlls_in(present ${FOLDER})
matrix_dlls_in(system ${SYSTEM})
file(GLOB_RECURSE files LIST_DIRECTORIES false "${FOLDER}/*.exe" "${FOLDER}/*.dll")
set(missing)
foreach(file IN LISTS files)
    matrix_imported_dlls(${file} imports)
    foreach(import IN LISTS imports)
        string(TOLOWER ${import} name)
        if(NOT name IN_LIST present AND NOT name IN_LIST system AND NOT name MATCHES "^(api|ext)-ms-")
            file(RELATIVE_PATH shown ${FOLDER} ${file})
            list(APPEND missing "${shown} imports ${import}")
        endif()
    endforeach()
endforeach()
list(LENGTH files checked)
if(missing)
    list(JOIN missing "\n  " missing)
    message(FATAL_ERROR "Missing from ${FOLDER}:\n  ${missing}")
endif()
message(STATUS "Every import of the ${checked} executables and DLLs in ${FOLDER} is there or Windows' own")
