# Installs the build tree BUILD into the folder PREFIX and checks what a desktop needs is there.
# Run by CTest: cmake -DBUILD=... -DPREFIX=... -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "cmake --install failed")
endif()

foreach(file bin/SX bin/SX_Help bin/sxrun share/scribbix/help/0.SXH share/scribbix/help/CForward.SXH
             share/applications/scribbix.desktop share/mime/packages/scribbix.xml
             share/icons/hicolor/scalable/apps/scribbix.svg
             share/icons/hicolor/scalable/mimetypes/text-x-scribbix.svg
             share/icons/hicolor/32x32/apps/scribbix.png share/icons/hicolor/32x32/mimetypes/text-x-scribbix.png
             share/man/man1/SX.1.gz share/man/man1/sxrun.1.gz share/scribbix/examples/hello.SX)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# The desktop's own tools judge the entry and the MIME type, where they are installed.
find_program(validate desktop-file-validate)
if(validate)
    execute_process(COMMAND ${validate} ${PREFIX}/share/applications/scribbix.desktop RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the desktop entry is not valid")
    endif()
endif()
find_program(update_mime update-mime-database)
if(update_mime)
    execute_process(COMMAND ${update_mime} ${PREFIX}/share/mime OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE failed)
    file(STRINGS ${PREFIX}/share/mime/globs2 globs REGEX "text/x-scribbix:\\*\\.sx")
    if(failed OR NOT globs)
        message(FATAL_ERROR "the MIME type does not register *.sx")
    endif()
endif()
