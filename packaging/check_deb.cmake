# Builds the Debian package of the build tree BUILD in the folder WORK, unpacks it there and
# checks it: its control fields, that every file lands where Debian and the desktop look for it,
# and that the unpacked sxrun runs an unpacked example. lintian, where installed, must find
# nothing, its notes included, but what the package overrides. Run by CTest:
#   cmake -DBUILD=... -DWORK=... -DAPPSTREAM_ID=... -DVERSION=... -P check_deb.cmake
cmake_policy(VERSION 3.22)
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed (${failed}):\n${out}\n${err}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK})
file(GLOB debs ${WORK}/scribbix_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one scribbix_*.deb in ${WORK}, found: ${debs}")
endif()

# The control fields: dependencies come from the binaries (dpkg-shlibdeps), the rest is ours.
foreach(field Package Version Maintainer Section Priority Depends Description Installed-Size)
    run(dpkg-deb -f ${debs} ${field})
    string(STRIP "${out}" value)
    if(value STREQUAL "")
        message(FATAL_ERROR "the package has no ${field} field")
    endif()
    set(control_${field} "${value}")
endforeach()
if(NOT control_Version STREQUAL VERSION)
    message(FATAL_ERROR "package version ${control_Version}, project version ${VERSION}")
endif()
foreach(library libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc\\+\\+6)
    if(NOT control_Depends MATCHES "(^|, )${library} \\(>= ")
        message(FATAL_ERROR "Depends lacks ${library} with a version: ${control_Depends}")
    endif()
endforeach()

set(root ${WORK}/root)
run(dpkg-deb -x ${debs} ${root})
foreach(file usr/bin/SX usr/bin/sxrun usr/bin/sxdoc
             usr/share/man/man1/SX.1.gz usr/share/man/man1/sxrun.1.gz usr/share/man/man1/sxdoc.1.gz
             usr/share/applications/scribbix.desktop usr/share/mime/packages/scribbix.xml
             usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/scribbix.svg usr/share/icons/hicolor/48x48/apps/scribbix.png
             usr/share/icons/hicolor/256x256/apps/scribbix.png
             usr/share/icons/hicolor/scalable/mimetypes/text-x-scribbix.svg
             usr/share/scribbix/examples/hello.SX usr/share/scribbix/examples/spiral.SX
             usr/share/doc/scribbix/copyright usr/share/doc/scribbix/changelog.gz)
    if(NOT EXISTS ${root}/${file})
        message(FATAL_ERROR "not in the package: /${file}")
    endif()
endforeach()
# Every program has its manual page.
file(GLOB programs RELATIVE ${root}/usr/bin ${root}/usr/bin/*)
foreach(program ${programs})
    if(NOT EXISTS ${root}/usr/share/man/man1/${program}.1.gz)
        message(FATAL_ERROR "/usr/bin/${program} has no manual page in the package")
    endif()
endforeach()
# The licence: a machine-readable copyright file, and the same licence in the AppStream data,
# which lists every installed program.
file(READ ${root}/usr/share/doc/scribbix/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT copyright MATCHES "\nFiles: \\*\n[^\n]*\nLicense: GPL-3\\+\n")
    message(FATAL_ERROR "the copyright file is not machine-readable with the GPL-3+ for its files")
endif()
file(READ ${root}/usr/share/metainfo/${APPSTREAM_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<project_license>GPL-3.0-or-later</project_license>")
    message(FATAL_ERROR "the AppStream data states no GPL-3.0-or-later project licence")
endif()
foreach(program ${programs})
    if(NOT metainfo MATCHES "<binary>${program}</binary>")
        message(FATAL_ERROR "the AppStream data does not provide /usr/bin/${program}")
    endif()
endforeach()
# The desktop matches SX's windows to the entry by their class, which Qt takes from the
# application name: the program's own.
file(READ ${root}/usr/share/applications/scribbix.desktop desktop)
if(NOT desktop MATCHES "\nStartupWMClass=SX\n" OR NOT desktop MATCHES "\nExec=SX ")
    message(FATAL_ERROR "the desktop entry does not start SX with the window class SX")
endif()

# Nothing outside /usr.
file(GLOB top RELATIVE ${root} ${root}/*)
if(NOT top STREQUAL "usr")
    message(FATAL_ERROR "the package puts files outside /usr: ${top}")
endif()

# The unpacked programs run from where they are, with the unpacked examples.
set(png ${WORK}/spiral.png)
run(${root}/usr/bin/sxrun --png ${png} ${root}/usr/share/scribbix/examples/spiral.SX)
if(NOT out MATCHES "^outcome: finished\n" OR NOT EXISTS ${png})
    message(FATAL_ERROR "the unpacked sxrun did not draw the example:\n${out}")
endif()
execute_process(COMMAND ${root}/usr/bin/sxrun ERROR_VARIABLE usage OUTPUT_QUIET)
if(usage MATCHES "--version")
    run(${root}/usr/bin/sxrun --version)
    if(NOT out MATCHES "${VERSION}")
        message(FATAL_ERROR "sxrun --version does not tell ${VERSION}: ${out}")
    endif()
endif()
run(${root}/usr/bin/sxdoc list ${root}/usr/share/scribbix/examples/hello.SX)

# The manual pages are roff that man reads without a warning.
find_program(man man)
if(man)
    file(GLOB pages ${root}/usr/share/man/man1/*.1.gz)
    foreach(page ${pages})
        execute_process(COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 ${man} --warnings -E UTF-8 -l ${page}
                        OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE failed)
        if(failed OR NOT warnings STREQUAL "" OR NOT text MATCHES "SEE ALSO")
            message(FATAL_ERROR "man ${page}: ${failed}\n${warnings}")
        endif()
    endforeach()
endif()

# lintian, with its notes too: nothing but what the package overrides, so the programs are
# hardened (fortify, relro, bindnow) and stripped as Debian's own. An override that a program
# has outgrown (unused-override) is no fault in the package. A debugging or sanitizer build is
# never shipped and has no fortify (it would hide what the sanitizers look for).
set(suppressed unused-override)
if(NOT FORTIFIED)
    string(APPEND suppressed ",hardening-no-fortify-functions")
endif()
find_program(lintian lintian)
if(lintian)
    execute_process(COMMAND ${lintian} --display-info --fail-on error,warning,info
                            --suppress-tags ${suppressed} ${debs}
                    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
    message(STATUS "lintian:\n${report}")
    if(failed)
        message(FATAL_ERROR "lintian finds faults in the package")
    endif()
endif()
