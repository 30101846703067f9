# matrix.exe as a Windows program, included by app/CMakeLists.txt on Windows: the GUI subsystem
# (no console window), an icon made at build time from the program's SVG icon, a version resource,
# and an install folder that runs as it is: the program beside Velmora.dll, the Qt plugins it
# loads and every DLL that these import, bar Windows' own, and Qt's Russian (the README and
# licences: cmake/WindowsPackaging.cmake).
find_package(Qt6 REQUIRED COMPONENTS Widgets)
set_property(GLOBAL APPEND PROPERTY MATRIX_WINDOWS_DLL_DIRS
    ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
set_target_properties(matrix PROPERTIES WIN32_EXECUTABLE ON)

# The icon: the SVG rendered at the sizes Windows shows a program at, up to 200 %; the largest is
# kept as PNG, as Windows reads it.
find_program(MATRIX_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(MATRIX_ICOTOOL icotool REQUIRED)
set(matrix_icon_source ${CMAKE_CURRENT_SOURCE_DIR}/desktop/io.github.velmora.Matrix.svg)
set(matrix_icon ${CMAKE_CURRENT_BINARY_DIR}/matrix.ico)
set(icon_render)
set(icon_images)
foreach(size 16 20 24 32 40 48 64 256)
    set(image ${CMAKE_CURRENT_BINARY_DIR}/icon-${size}.png)
    list(APPEND icon_render COMMAND ${MATRIX_RSVG_CONVERT} --width ${size} --height ${size}
        --output ${image} ${matrix_icon_source})
    if(size EQUAL 256)
        list(APPEND icon_images --raw=${image})
    else()
        list(APPEND icon_images ${image})
    endif()
endforeach()
add_custom_command(OUTPUT ${matrix_icon} ${icon_render}
    COMMAND ${MATRIX_ICOTOOL} --create --output ${matrix_icon} ${icon_images}
    DEPENDS ${matrix_icon_source}
    VERBATIM)
# The maker and the copyright line, as the LICENSE states them: "Copyright (c) <years> <maker>".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE matrix_legal_copyright REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9, -]+ " "" matrix_company "${matrix_legal_copyright}")
set(matrix_resource ${CMAKE_CURRENT_BINARY_DIR}/matrix.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/matrix.rc.in ${matrix_resource} @ONLY)
set_source_files_properties(${matrix_resource} PROPERTIES OBJECT_DEPENDS ${matrix_icon})
target_sources(matrix PRIVATE ${matrix_resource})

# Qt's Russian, in translations\ as windeployqt lays it out, where the toolkit reads it.
install(FILES ${MATRIX_QT_RUSSIAN} DESTINATION translations COMPONENT Program)

# The font the window is laid out for, for a Windows without Arial, with its licence.
include(${PROJECT_SOURCE_DIR}/cmake/WindowFont.cmake)
install(FILES ${MATRIX_WINDOW_FONT} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Program)
install(FILES /usr/share/doc/fonts-liberation2/copyright
    DESTINATION licenses/fonts-liberation2 RENAME copyright.txt COMPONENT Program)

get_property(matrix_dll_dirs GLOBAL PROPERTY MATRIX_WINDOWS_DLL_DIRS)
install(CODE "block()
    set(matrix_deploy_folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(matrix_deploy_plugins [[$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>]]
                              [[$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>]])
    set(matrix_deploy_dll_dirs [[$<TARGET_FILE_DIR:Velmora>;${matrix_dll_dirs}]])
    set(MATRIX_OBJDUMP [[${CMAKE_OBJDUMP}]])
    set(MATRIX_STRIP [[${CMAKE_STRIP}]])
    include([[${CMAKE_CURRENT_LIST_DIR}/deploy_dlls.cmake]])
endblock()" COMPONENT Program)
