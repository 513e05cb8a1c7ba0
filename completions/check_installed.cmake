# Installs the completions of the build tree BUILD into the folder PREFIX and checks that each
# program's name there gives the script SCRIPT.
# Run by CTest: cmake -DBUILD=... -DPREFIX=... -DSCRIPT=... -P check_installed.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component completions
                OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install --component completions failed")
endif()
file(READ ${SCRIPT} expected)
foreach(program SX SX_Help sxrun sxdoc sxgrade)
    set(file ${PREFIX}/share/bash-completion/completions/${program})
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: share/bash-completion/completions/${program}")
    endif()
    file(READ ${file} installed)
    if(NOT installed STREQUAL expected)
        message(FATAL_ERROR "share/bash-completion/completions/${program} is not the completion script")
    endif()
endforeach()
file(GLOB extra RELATIVE ${PREFIX} ${PREFIX}/*)
if(NOT extra STREQUAL "share")
    message(FATAL_ERROR "the completions component installs more than the completions: ${extra}")
endif()
