# matrix_font_file(VAR FILE FOLDER PACKAGE PURPOSE): the path of the font file FILE that Debian's
# PACKAGE puts in FOLDER, as the cache entry VAR; without it configuring fails, naming the package.
function(matrix_font_file var file folder package purpose)
    find_file(${var} ${file} PATHS ${folder} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "${purpose} (Debian's ${package})")
    if(NOT ${var})
        message(FATAL_ERROR "No ${file} for ${purpose}: install Debian's ${package}, or give the "
                            "file as -D${var}")
    endif()
endfunction()

# Liberation Sans, the face of the metrics the window is laid out for, as a file a program can
# carry in its folder; the program adds it from there where the system has neither Arial nor
# Liberation Sans (toolkit/windowfonts.h).
matrix_font_file(MATRIX_WINDOW_FONT LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2 fonts-liberation2 "the window's font")
