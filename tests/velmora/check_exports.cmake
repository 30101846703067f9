# Fails unless the library's dynamic symbol table defines exactly the two entry points.
# cmake -DNM=<nm> -DLIBRARY=<libVelmora.so> -P check_exports.cmake
set(expected Count_Chet Sum_Col)

execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
    OUTPUT_VARIABLE table RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} could not read ${LIBRARY}")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(names)
foreach(line IN LISTS lines)
    # A line is "address type name"; the name is the last field.
    string(REGEX REPLACE "^.* " "" name "${line}")
    list(APPEND names ${name})
endforeach()
list(SORT names)

if(NOT names STREQUAL expected)
    message(FATAL_ERROR "exported: ${names}\nexpected: ${expected}\n${table}")
endif()
