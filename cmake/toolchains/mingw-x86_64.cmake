# 64-bit Windows (x64) with mingw-w64: cmake --toolchain cmake/toolchains/mingw-x86_64.cmake
set(mingw_arch x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
