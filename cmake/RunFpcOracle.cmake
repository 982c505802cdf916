# Builds one Free Pascal oracle program and writes its test vectors.
# Called by CTest with FPC, SOURCE, WORKDIR and OUTPUT set.
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(srcdir ${SOURCE} DIRECTORY)
get_filename_component(base ${SOURCE} NAME_WE)
execute_process(
    COMMAND ${FPC} -Mobjfpc -Sh -O1 -v0 -Fi${srcdir} -Fu${srcdir} -FU${WORKDIR} -o${WORKDIR}/${base} ${SOURCE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "fpc failed on ${SOURCE}:\n${out}\n${err}")
endif()
execute_process(
    COMMAND ${WORKDIR}/${base}
    RESULT_VARIABLE rc OUTPUT_FILE ${OUTPUT}.part ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${base} failed (${rc}): ${err}")
endif()
file(RENAME ${OUTPUT}.part ${OUTPUT})
file(STRINGS ${OUTPUT} lines)
list(LENGTH lines count)
message(STATUS "${base}: ${count} vectors")
