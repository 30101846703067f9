# One warning set for every target of the project. CI builds with
# CMAKE_COMPILE_WARNING_AS_ERROR, so any warning fails it.
#   matrix_warnings(TARGET [CONVERSION])   CONVERSION adds the implicit-conversion checks
function(matrix_warnings target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "CONVERSION" "" "")
    set(gnu_like $<OR:$<COMPILE_LANG_AND_ID:C,GNU,Clang>,$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>>)
    target_compile_options(${target} PRIVATE $<${gnu_like}:-Wall -Wextra -Wpedantic>)
    if(arg_CONVERSION)
        target_compile_options(${target} PRIVATE $<${gnu_like}:-Wconversion -Wsign-conversion>)
    endif()
endfunction()
