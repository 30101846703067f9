# Cross builds for Windows with Debian's mingw-w64, included by mingw-<arch>.cmake once it has set
# mingw_arch (i686 or x86_64). The window needs a Qt for Windows: give the prefix that
# scripts/build-qt-windows.sh prints as -DMATRIX_WINDOWS_QT=...; without one, configure the library
# alone with -DMATRIX_BUILD_WINDOW=OFF.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${mingw_arch})
set(mingw_triplet ${mingw_arch}-w64-mingw32)

# The -posix compilers: GoogleTest needs std::mutex, which the win32 thread model lacks.
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)

# Headers, libraries and packages come from the target's own trees only, never the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet} ${MATRIX_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs link the compiler's run-time DLLs, as Qt's DLLs do: one C++ run-time in a process.
# Tests run under Wine, with those DLLs on WINEPATH (scripts/build-windows.sh sets it).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# No path of the folders a build is made in goes into its DLLs and programs (as the source file
# names of Qt's warnings), so that the same sources give the same bytes wherever they are built.
# The build folder comes last, to apply where it lies inside the sources.
set(CMAKE_C_FLAGS_INIT "-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=.")
set(CMAKE_CXX_FLAGS_INIT ${CMAKE_C_FLAGS_INIT})
