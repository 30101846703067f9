# At install time: puts the Qt plugins that the program loads into their folders beside
# matrix.exe, then every DLL that matrix.exe, those plugins and the DLLs so added import, found by
# their import tables in the directories given; what none of them holds is Windows' own. Strips
# what it copies when the install strips. Set by the caller:
#   matrix_deploy_folder     the installed program's folder
#   matrix_deploy_plugins    the plugin DLLs; each goes into a folder named as the one it is in
#   matrix_deploy_dll_dirs   where the DLLs come from
#   MATRIX_OBJDUMP, MATRIX_STRIP
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/imported_dlls.cmake)

# Copies FILE into DIR and strips the copy when the install strips.
function(deploy file dir)
    file(INSTALL ${file} DESTINATION ${dir})
    get_filename_component(name ${file} NAME)
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${MATRIX_STRIP} --strip-unneeded ${dir}/${name}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endfunction()

set(queue ${matrix_deploy_folder}/matrix.exe)
foreach(plugin IN LISTS matrix_deploy_plugins)
    get_filename_component(kind ${plugin} DIRECTORY)
    get_filename_component(kind ${kind} NAME)
    get_filename_component(name ${plugin} NAME)
    deploy(${plugin} ${matrix_deploy_folder}/${kind})
    list(APPEND queue ${matrix_deploy_folder}/${kind}/${name})
endforeach()

# Each DLL once: what the folder has already (Velmora.dll) is looked into, what it lacks copied.
matrix_dlls_in(present ${matrix_deploy_folder})
matrix_dlls_in(available ${matrix_deploy_dll_dirs})
set(seen)
while(queue)
    list(POP_FRONT queue file)
    matrix_imported_dlls(${file} imports)
    foreach(import IN LISTS imports)
        string(TOLOWER ${import} name)
        if(name IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${name})
        if(name IN_LIST present)
            list(APPEND queue ${present_${name}})
        elseif(name IN_LIST available)
            deploy(${available_${name}} ${matrix_deploy_folder})
            get_filename_component(copied ${available_${name}} NAME)
            list(APPEND queue ${matrix_deploy_folder}/${copied})
        endif()
    endforeach()
endwhile()
