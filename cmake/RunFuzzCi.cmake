# Builds a fuzz target with clang and runs it for a bounded time. Called by
# CTest with SOURCE, BINARY, CXX and SECONDS set, and FUZZ_TARGET (default: the
# script engine's target of framework/base/fuzz/ci).
if(NOT FUZZ_TARGET)
    set(FUZZ_TARGET fuzz_scriptcompiler_ci)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
            -DCMAKE_BUILD_TYPE=Release
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the fuzz build failed:\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --parallel 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the fuzz target failed:\n${out}\n${err}")
endif()
file(MAKE_DIRECTORY ${BINARY}/corpus)
execute_process(
    COMMAND ${BINARY}/${FUZZ_TARGET} -max_total_time=${SECONDS} -rss_limit_mb=2048 -timeout=10
            -print_final_stats=1 ${BINARY}/corpus
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fuzzer found a problem (exit ${rc}):\n${err}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${err}")
message(STATUS "${FUZZ_TARGET}: no findings (${runs})")
