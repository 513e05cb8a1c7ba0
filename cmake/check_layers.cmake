# Which folder may include which: the layers of the source tree, from the bottom up. A file may
# include headers of its own layer and of the layers below it, never of one above; the headless
# layers include no Qt Widgets (or Print Support) header at all. A file belongs to the layer of
# the longest entry that starts its path, so runhost/runthread.* and runhost/evalcontext.* are the
# run thread and the evaluations done on it, and the rest of runhost/ the RUN window. The libraries (CMakeLists.txt) link in the same order.
#
# Included by CMakeLists.txt for the list of layers; run as a script it checks the sources:
#   cmake -DSOURCE_DIR=... -DWIDGETS_DIRS="dir|dir" [-DSTAMP=file] -P check_layers.cmake
set(SX_LAYERS
    "core"
    "lang"
    "platform"
    "engine builtins"
    "docs"
    "runhost/runthread runhost/evalcontext"
    "tools"
    "runhost"
    "editor"
    "app"
    "tests bench fuzz")
# The layers that run without a window, by their place in SX_LAYERS (counted from 0).
set(SX_HEADLESS_LAYERS 0 1 2 3 4 5 6)

if(NOT CMAKE_SCRIPT_MODE_FILE)
    return()
endif()

# Folder or file-name prefix -> index of its layer.
set(prefixes)
set(index 0)
foreach(layer IN LISTS SX_LAYERS)
    string(REPLACE " " ";" entries "${layer}")
    foreach(entry IN LISTS entries)
        list(APPEND prefixes ${entry})
        set(layer_of_${entry} ${index})
    endforeach()
    math(EXPR index "${index} + 1")
endforeach()
# Longest first, so the first match is the most specific.
list(SORT prefixes ORDER DESCENDING)

# Sets [out] to the layer index of the source-relative [path], or to "" outside every layer.
function(layer_of path out)
    foreach(prefix IN LISTS prefixes)
        string(LENGTH "${prefix}" length)
        string(SUBSTRING "${path}" 0 ${length} start)
        if(start STREQUAL prefix)
            string(SUBSTRING "${path}" ${length} 1 next)
            if(next MATCHES "^[/._]$")
                set(${out} ${layer_of_${prefix}} PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

# The names a widget header can be included by: <QWidget>, <qwidget.h>, <QtWidgets/QWidget>.
string(REPLACE "|" ";" widgets_dirs "${WIDGETS_DIRS}")
foreach(dir IN LISTS widgets_dirs)
    get_filename_component(module ${dir} NAME)
    set(widget_module_${module} TRUE)
    file(GLOB headers RELATIVE ${dir} ${dir}/*)
    foreach(header IN LISTS headers)
        set(widget_header_${header} TRUE)
    endforeach()
endforeach()
if(NOT widgets_dirs)
    message(FATAL_ERROR "check_layers: WIDGETS_DIRS names no Qt header folder")
endif()

set(faults)
set(sources)
foreach(prefix IN LISTS prefixes)
    if(IS_DIRECTORY ${SOURCE_DIR}/${prefix})
        file(GLOB_RECURSE found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${prefix}/*.h ${SOURCE_DIR}/${prefix}/*.cpp)
        list(APPEND sources ${found})
    endif()
endforeach()
list(REMOVE_DUPLICATES sources)
list(SORT sources)

foreach(source IN LISTS sources)
    layer_of(${source} own)
    list(GET SX_LAYERS ${own} own_name)
    list(FIND SX_HEADLESS_LAYERS ${own} headless)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
            set(included ${CMAKE_MATCH_1})
            layer_of(${included} theirs)
            if(included MATCHES "^help/" AND NOT source MATCHES "^(tools|tests|fuzz)/")
                list(APPEND faults "${source}: includes ${included}: only the help compiler and the tests share the help viewer's code")
            elseif(NOT theirs STREQUAL "" AND theirs GREATER own)
                list(GET SX_LAYERS ${theirs} their_name)
                list(APPEND faults "${source}: includes ${included}, from the layer [${their_name}] above its own [${own_name}]")
            endif()
        elseif(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>" AND headless GREATER -1)
            set(included ${CMAKE_MATCH_1})
            string(REGEX REPLACE "/.*" "" module "${included}")
            get_filename_component(name "${included}" NAME)
            if(widget_module_${module} OR (included STREQUAL name AND widget_header_${name}))
                list(APPEND faults "${source}: includes <${included}>, a Qt Widgets header, in the headless layer [${own_name}]")
            endif()
        endif()
    endforeach()
endforeach()

# The help viewer is a program of its own: it includes nothing of the environment.
file(GLOB_RECURSE help_sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/help/*.h ${SOURCE_DIR}/help/*.cpp)
foreach(source IN LISTS help_sources)
    file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE ".*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT included MATCHES "^help/|[.]moc$")
            list(APPEND faults "${source}: includes ${included}: the help viewer shares no code with SX")
        endif()
    endforeach()
endforeach()
list(APPEND sources ${help_sources})

list(LENGTH sources checked)
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the layering (cmake/check_layers.cmake):\n  ${text}\n")
endif()
message(STATUS "check_layers: ${checked} sources keep to the layers")
if(STAMP)
    file(TOUCH ${STAMP})
endif()
