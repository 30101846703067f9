# matrix_imported_dlls(FILE OUT): the names of the DLLs in the import tables (plain and delay-load)
# of the PE file FILE, as written there, read with the objdump in MATRIX_OBJDUMP.
function(matrix_imported_dlls file out)
    # objdump's words in English, which a translated objdump would not write.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${MATRIX_OBJDUMP} -p ${file}
        OUTPUT_VARIABLE dump RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "${MATRIX_OBJDUMP} cannot read ${file}: ${error}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
    list(TRANSFORM lines REPLACE "^DLL Name: " "")
    list(REMOVE_DUPLICATES lines)
    set(${out} ${lines} PARENT_SCOPE)
endfunction()

# matrix_dlls_in(DIRS... OUT): a map, as variables OUT_<lowercase name> in the caller, of the
# DLLs in DIRS, the first directory holding a name winning, as Windows matches them: ignoring
# case. OUT itself lists the names.
function(matrix_dlls_in out)
    set(names)
    foreach(dir IN LISTS ARGN)
        file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll" "${dir}/*.DLL")
        foreach(dll IN LISTS dlls)
            get_filename_component(name ${dll} NAME)
            string(TOLOWER ${name} name)
            if(NOT name IN_LIST names)
                list(APPEND names ${name})
                set(${out}_${name} ${dll} PARENT_SCOPE)
            endif()
        endforeach()
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()
