# Draws the picture of every example of the help folder: what the RUN window shows at the end of
# its run (an animation's last frame), as sxrun writes it. Run as a script after the help compiler:
#   cmake -DSXRUN=sxrun -DHELP_DIR=... -DSIZE=WxH -DCOMPILE_ERROR=status -DSTAMP=file -P help_pictures.cmake
# The runs are sandboxed and on virtual time, their dialogs answered with Cancel, so a build draws
# the same pictures on every machine and no example touches the files of the build. A program
# that ends with a run-time error is drawn as far as it got; one the compiler refuses never opens
# the RUN window, so it has no picture (the viewer leaves it out). Any other program without its
# picture fails the build.
cmake_policy(VERSION 3.22)
set(pictures ${HELP_DIR}/pictures)
file(REMOVE_RECURSE ${pictures})
file(MAKE_DIRECTORY ${pictures})
file(GLOB programs ${HELP_DIR}/examples/*.SX)
list(SORT programs)
foreach(program IN LISTS programs)
    get_filename_component(name ${program} NAME_WE)
    set(picture ${pictures}/${name}.png)
    execute_process(COMMAND ${SXRUN} --sandbox --virtual-time --timeout 30 --form CANCEL --file-dialog ""
                            --size ${SIZE} --png ${picture} ${program}
                    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
    # A program the compiler refuses never opens the RUN window: it has no picture.
    if(NOT EXISTS ${picture} AND NOT status EQUAL ${COMPILE_ERROR})
        message(FATAL_ERROR "sxrun drew no picture of ${program} (status ${status}):\n${report}")
    endif()
endforeach()
file(WRITE ${STAMP} "")
