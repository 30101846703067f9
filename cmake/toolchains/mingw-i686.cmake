# 32-bit Windows (x86) with mingw-w64: cmake --toolchain cmake/toolchains/mingw-i686.cmake
set(mingw_arch i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
