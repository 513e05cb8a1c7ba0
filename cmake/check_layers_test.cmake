# The layer check on trees of its own: a file of the language layer includes a header of the
# editor, or a Qt Widgets header, in every spelling that reaches it; a file of the engine includes
# a Qt header or the desktop back end. Each must be refused by the check of the sources and, once
# compiled, by the check of what was compiled; with the include folders a headless target gets,
# most do not compile at all. What a layer may include (a test of the engine the back end, the
# back end Qt) nothing refuses. Run by CTest:
#   cmake -DWORK=... -DCXX=... -DWIDGETS_DIRS=... -DQT_ROOT=... -DQT_HEADLESS_ROOT=... -P check_layers_test.cmake
cmake_minimum_required(VERSION 3.22)
include(${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)
set(check ${CMAKE_CURRENT_LIST_DIR}/check_layers.cmake)

# Rows: the spelling | what the headless include folders make of it: "unfound" (the compiler does
# not find it), "compiles" (it compiles, and only the check refuses it) or "allowed" (a header
# the file may include: nothing refuses it) | the file that includes it.
set(rows
    [["../editor/above.h"|compiles|lang/probe.cpp]]
    [["lang/../editor/above.h"|unfound|lang/probe.cpp]]
    [[<editor/above.h>|unfound|lang/probe.cpp]]
    [["QtWidgets/QSizePolicy"|unfound|lang/probe.cpp]]
    [[<QtWidgets/QSizePolicy>|unfound|lang/probe.cpp]]
    [["../core/below.h"|allowed|lang/probe.cpp]]
    [[<QtCore/QString>|unfound|lang/probe.cpp]]
    [[<QtGui/QImage>|unfound|engine/probe.cpp]]
    [[<QImage>|unfound|engine/probe.cpp]]
    [["platform/desktop/back.h"|unfound|engine/probe.cpp]]
    [["platform/desktop/back.h"|allowed|engine/probe_test.cpp]]
    [[<QtGui/QImage>|allowed|platform/desktop/probe.cpp]])

set(failures)
function(fail text)
    set(failures ${failures} "${text}" PARENT_SCOPE)
endfunction()

# Runs the check on [tree] with the extra arguments; sets [out] to its messages and [refused].
function(run_check out refused tree)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} "-DWIDGETS_DIRS=${WIDGETS_DIRS}" ${ARGN} -P ${check}
                    OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE failed)
    set(${out} "${text}" PARENT_SCOPE)
    set(${refused} ${failed} PARENT_SCOPE)
endfunction()

# Preprocesses [tree]/[probe] with the include [flags] as a build would compile it, and writes
# what Ninja would record of it: the listing of its headers and its compile command. Sets [out]
# to the compiler's messages and [refused] when it fails.
function(compile out refused tree probe flags)
    set(build ${tree}/build)
    set(source ${tree}/${probe})
    execute_process(COMMAND ${CXX} -std=c++20 -fPIC ${flags} -M -MF ${build}/probe.d ${source}
                    OUTPUT_VARIABLE text ERROR_VARIABLE text RESULT_VARIABLE failed)
    set(${out} "${text}" PARENT_SCOPE)
    set(${refused} ${failed} PARENT_SCOPE)
    if(failed)
        return()
    endif()
    file(READ ${build}/probe.d rule)
    string(REGEX REPLACE "^[^:]*:" "" rule "${rule}")
    string(REGEX REPLACE "[ \t\r\n\\\\]+" ";" headers "${rule}")
    list(REMOVE_ITEM headers "")
    set(listing "${probe}.o: #deps 0, deps mtime 0 (VALID)\n")
    foreach(header IN LISTS headers)
        string(APPEND listing "    ${header}\n")
    endforeach()
    file(WRITE ${build}/deps.txt "${listing}\n")
    list(JOIN flags " " flags)
    file(WRITE ${build}/compile_commands.json
         "[\n{\n  \"directory\": \"${build}\",\n  \"command\": \"${CXX} ${flags} -o ${probe}.o -c ${source}\",\n  \"file\": \"${source}\"\n}\n]\n")
endfunction()

set(row_number 0)
foreach(row IN LISTS rows)
    math(EXPR row_number "${row_number} + 1")
    string(REGEX MATCH "^(.*)\\|([a-z]+)\\|([^|]+)$" row "${row}")
    set(spelling ${CMAKE_MATCH_1})
    set(headless ${CMAKE_MATCH_2})
    set(probe ${CMAKE_MATCH_3})
    sx_regex_escape(${probe} probe_regex)
    set(tree ${WORK}/${row_number})
    file(REMOVE_RECURSE ${tree})
    # Different texts: GCC takes two #pragma once files of the same text and time for one.
    file(WRITE ${tree}/editor/above.h "#pragma once\n// the editor\n")
    file(WRITE ${tree}/core/below.h "#pragma once\n// the core\n")
    file(WRITE ${tree}/platform/desktop/back.h "#pragma once\n// the desktop back end\n")
    file(WRITE ${tree}/${probe} "#include \"core/below.h\"\n#include ${spelling}\n")
    # The folders a target of the probe's layer is compiled with: a layer without Qt gets no Qt
    # folder, but its tests get Qt's with the back end they may include.
    sx_layer_of(${probe} layer)
    set(folder ${tree}/build/layer-include/${layer})
    set(tests "")
    set(qt -isystem ${QT_HEADLESS_ROOT})
    if(probe MATCHES "${SX_TEST_FILE_REGEX}")
        set(folder ${folder}-tests)
        set(tests TESTS)
    elseif(layer IN_LIST SX_QT_FREE_LAYERS)
        set(qt)
    endif()
    sx_make_layer_folder(${tree} ${folder} ${layer} ${tests})
    set(open_flags -I${tree} -isystem ${QT_ROOT} -isystem ${QT_ROOT}/QtGui)
    set(headless_flags -I${folder} ${qt})
    set(compiled_check -DBUILD_DIR=${tree}/build -DQT_ROOT=${QT_ROOT} -DDEPS=${tree}/build/deps.txt
                       -DCOMMANDS=${tree}/build/compile_commands.json)

    # The sources, as spelled.
    run_check(text refused ${tree})
    string(FIND "${text}" "${probe}: includes ${spelling}," at)
    if(headless STREQUAL "allowed" AND refused)
        fail("${spelling}: the check of the sources refuses an allowed include:\n${text}")
    elseif(NOT headless STREQUAL "allowed" AND (NOT refused OR at EQUAL -1))
        fail("${spelling}: the check of the sources lets it through:\n${text}")
    endif()

    # Compiled with the folders every target had before, a wrong include compiles, and the check
    # of what was compiled refuses both the header and the folders.
    if(NOT headless STREQUAL "allowed")
        compile(text refused ${tree} ${probe} "${open_flags}")
        if(refused)
            fail("${spelling}: does not compile even with the source root and Qt's root:\n${text}")
        else()
            run_check(text refused ${tree} ${compiled_check})
            string(FIND "${text}" "${probe}: compiled only with ${tree} and ${QT_ROOT} among" at)
            if(NOT refused OR at EQUAL -1 OR NOT text MATCHES "${probe_regex}: includes [^ ,]+,[^\n]* \\(as compiled\\)")
                fail("${spelling}: the check of what was compiled lets it through, or the open include folders:\n${text}")
            endif()
        endif()
    endif()

    # With the headless folders.
    compile(text refused ${tree} ${probe} "${headless_flags}")
    if(headless STREQUAL "unfound")
        if(NOT refused OR NOT text MATCHES "No such file")
            fail("${spelling}: compiles with the headless include folders:\n${text}")
        endif()
        continue()
    elseif(refused)
        fail("${spelling}: does not compile with the headless include folders:\n${text}")
        continue()
    endif()
    run_check(text refused ${tree} ${compiled_check})
    if(headless STREQUAL "allowed" AND refused)
        fail("${spelling}: the check of what was compiled refuses an allowed include:\n${text}")
    elseif(headless STREQUAL "compiles" AND (NOT refused OR text MATCHES "compiled only with"
           OR NOT text MATCHES "${probe_regex}: includes editor/above.h,[^\n]* \\(as compiled\\)"))
        fail("${spelling}: the check of what was compiled with the headless folders:\n${text}")
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n\n" text)
    message(FATAL_ERROR "${text}")
endif()
message(STATUS "check_layers: ${row_number} spellings judged as they should be")
