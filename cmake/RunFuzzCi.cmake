# Builds a fuzz target of framework/fuzz/ci with clang and runs it for a
# bounded time. Called by CTest with SOURCE, BINARY, CXX and SECONDS set;
# TARGET (the target's short name, default scriptcompiler), SEEDS (a
# folder of starting inputs), FLAGS (more libFuzzer flags, separated by
# ";") and ENVIRONMENT (NAME=value settings for the run, such as
# ASAN_OPTIONS) are optional.
if(NOT TARGET)
    set(TARGET scriptcompiler)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
            -DCMAKE_BUILD_TYPE=Release -DQUMO_FUZZ_CI_TARGET=${TARGET}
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
set(corpora ${BINARY}/corpus)
if(SEEDS)
    list(APPEND corpora ${SEEDS})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ENVIRONMENT} ${BINARY}/fuzz_${TARGET}_ci -max_total_time=${SECONDS}
            -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 ${FLAGS} ${corpora}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the fuzzer found a problem (exit ${rc}):\n${err}")
endif()
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${err}")
message(STATUS "fuzz.${TARGET}: no findings (${runs})")
