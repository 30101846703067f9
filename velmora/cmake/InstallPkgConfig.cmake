# Runs at install time, inside a block() of the install(CODE) in velmora/CMakeLists.txt, which sets
# velmora_pc_template, velmora_pc_libdir, velmora_pc_includedir (each relative to the prefix, or
# absolute) and velmora_version. Writes velmora.pc for the prefix this install goes to.
set(prefix "${CMAKE_INSTALL_PREFIX}")
# A relative directory is written through ${prefix}, as pkg-config files usually are; an absolute
# one stays as given.
set(libdir [[${prefix}]])
cmake_path(APPEND libdir "${velmora_pc_libdir}")
set(includedir [[${prefix}]])
cmake_path(APPEND includedir "${velmora_pc_includedir}")

cmake_path(APPEND CMAKE_INSTALL_PREFIX "${velmora_pc_libdir}" pkgconfig velmora.pc
    OUTPUT_VARIABLE destination)
message(STATUS "Installing: $ENV{DESTDIR}${destination}")
# Readable by all, as installed files are, whatever the modes of the checkout's files.
configure_file("${velmora_pc_template}" "$ENV{DESTDIR}${destination}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destination}")
