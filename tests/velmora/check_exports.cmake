# Fails unless the library exports exactly the names EXPECTED, plain, and, for a Windows DLL,
# imports from exactly the DLLs IMPORTS.
#   cmake -DNM=<nm> -DLIBRARY=<libVelmora.so> -DEXPECTED=<names> -P check_exports.cmake
#   cmake -DOBJDUMP=<objdump> -DLIBRARY=<Velmora.dll> -DEXPECTED=<names> -DIMPORTS=<dlls>
#         -P check_exports.cmake
function(fail_unless_equal what actual expected table)
    list(SORT actual)
    list(SORT expected)
    if(NOT actual STREQUAL expected)
        message(FATAL_ERROR "${what}: ${actual}\nexpected: ${expected}\n${table}")
    endif()
endfunction()

function(read_table)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE table RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "${ARGN} could not read ${LIBRARY}")
    endif()
    string(REGEX MATCHALL "[^\n]+" lines "${table}")
    set(table "${table}" PARENT_SCOPE)
    set(lines "${lines}" PARENT_SCOPE)
endfunction()

set(names)
if(DEFINED OBJDUMP)
    read_table(${OBJDUMP} -p ${LIBRARY})
    set(dlls)
    foreach(line IN LISTS lines)
        # The export name table has lines "\t[   0] Name"; the import table "\tDLL Name: X.dll".
        if(line MATCHES "^\t\\[ *[0-9]+\\] ([^ ]+)$")
            list(APPEND names ${CMAKE_MATCH_1})
        elseif(line MATCHES "DLL Name: (.+)$")
            string(TOUPPER ${CMAKE_MATCH_1} dll)
            list(APPEND dlls ${dll})
        endif()
    endforeach()
    string(TOUPPER "${IMPORTS}" IMPORTS)
    fail_unless_equal("imported from" "${dlls}" "${IMPORTS}" "${table}")
else()
    read_table(${NM} -D --defined-only ${LIBRARY})
    foreach(line IN LISTS lines)
        # A line is "address type name"; the name is the last field.
        string(REGEX REPLACE "^.* " "" name "${line}")
        list(APPEND names ${name})
    endforeach()
endif()
fail_unless_equal("exported" "${names}" "${EXPECTED}" "${table}")
