# Checks that the manual page PAGE documents every option the program SXRUN accepts, and no
# option it does not. The options are taken from the usage text the program prints and from
# the option names in its SOURCE, so one added to either shows up here.
# Run by CTest: cmake -DSXRUN=... -DSOURCE=... -DPAGE=... -P check_manpage_options.cmake
cmake_minimum_required(VERSION 3.22)
set(option_regex "--[a-z][a-z0-9-]*[a-z0-9]")

execute_process(COMMAND ${SXRUN} --help OUTPUT_VARIABLE usage ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT usage MATCHES "usage:")
    message(FATAL_ERROR "sxrun --help printed no usage text (status ${status})")
endif()
string(REGEX MATCHALL "${option_regex}" accepted "${usage}")
file(STRINGS ${SOURCE} literals REGEX "\"${option_regex}\"")
foreach(line ${literals})
    string(REGEX MATCHALL "\"${option_regex}\"" quoted "${line}")
    foreach(q ${quoted})
        string(REPLACE "\"" "" q "${q}")
        list(APPEND accepted ${q})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES accepted)
list(LENGTH accepted count)
if(count LESS 5)
    message(FATAL_ERROR "found only ${count} options of sxrun (${accepted}): the check reads them wrongly")
endif()

# An option's entry in the page's OPTIONS section: ".B \-\-name" or ".BI \-\-name", roff
# escaping each hyphen.
file(READ ${PAGE} page)
string(FIND "${page}" "\n.SH OPTIONS" start)
if(start LESS 0)
    message(FATAL_ERROR "${PAGE} has no OPTIONS section")
endif()
# From the section's heading (without its leading line break) to the next heading.
math(EXPR start "${start} + 1")
string(SUBSTRING "${page}" ${start} -1 rest)
string(FIND "${rest}" "\n.SH " end)
if(end GREATER_EQUAL 0)
    string(SUBSTRING "${rest}" 0 ${end} rest)
endif()
set(page "\n${rest}")
string(REGEX MATCHALL "\n\\.BI? \\\\-\\\\-[a-z0-9\\\\-]+" entries "${page}")
set(documented)
foreach(entry ${entries})
    string(REGEX REPLACE "^\n\\.BI? " "" name "${entry}")
    string(REPLACE "\\-" "-" name "${name}")
    list(APPEND documented ${name})
endforeach()

set(missing ${accepted})
list(REMOVE_ITEM missing ${documented})
set(stale ${documented})
list(REMOVE_ITEM stale ${accepted})
if(missing OR stale)
    message(FATAL_ERROR "sxrun(1) is out of date. Options without an entry: ${missing}. "
                        "Entries for options sxrun does not take: ${stale}.")
endif()
message(STATUS "sxrun(1) documents all ${count} options: ${accepted}")
