# Where the DLLs that the programs built here need, other than Windows' own, come from: the
# compiler's run-time DLLs, which every C++ program and Qt's DLLs import, and (added by
# app/windows) Qt's. The deployment copies from there; the tests find them there under Wine, through
# windows-dll-path.txt in the build tree, the value for WINEPATH.
foreach(runtime_dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime_dll}
        OUTPUT_VARIABLE runtime_dll_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${runtime_dll_path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} has no ${runtime_dll}")
    endif()
    get_filename_component(runtime_dll_dir ${runtime_dll_path} DIRECTORY)
    get_filename_component(runtime_dll_dir ${runtime_dll_dir} REALPATH)
    set_property(GLOBAL APPEND PROPERTY MATRIX_WINDOWS_DLL_DIRS ${runtime_dll_dir})
endforeach()

# Called once every directory is known. Wine sees the host's / as drive Z:.
function(matrix_write_windows_dll_path)
    get_property(dirs GLOBAL PROPERTY MATRIX_WINDOWS_DLL_DIRS)
    list(TRANSFORM dirs PREPEND Z:)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/windows-dll-path.txt CONTENT "${dirs}\n")
endfunction()
