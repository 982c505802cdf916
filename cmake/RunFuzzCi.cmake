# Builds a fuzz target with clang and runs it for a bounded time. Called by
# CTest with SOURCE (the small clang project that builds it), BINARY, CXX and
# SECONDS set; TARGET (the target's short name: the program is
# fuzz_<TARGET>_ci; default scriptcompiler), SEEDS (a folder of starting
# inputs), FLAGS (more libFuzzer flags, separated by ";"), ENVIRONMENT
# (NAME=value settings for the run, such as ASAN_OPTIONS), CCACHE (the
# compiler cache, when there is one) and ROOT (the checkout) are optional.
# The build folder stays between runs and the objects go through the same
# compiler cache as the rest of the build, so only a changed unit is
# compiled again, in a fresh clone too.
if(NOT TARGET)
    set(TARGET scriptcompiler)
endif()
set(launcher "")
if(CCACHE)
    set(ENV{CCACHE_BASEDIR} ${ROOT})
    set(ENV{CCACHE_SLOPPINESS} "pch_defines,time_macros,include_file_mtime,include_file_ctime")
    set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()
if(NOT EXISTS ${BINARY}/build.ninja)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                -DCMAKE_BUILD_TYPE=Release -DQUMO_FUZZ_CI_TARGET=${TARGET} ${launcher}
        RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "configuring the fuzz build failed:\n${out}\n${err}")
    endif()
endif()
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
if(DEFINED ENV{QUMO_JOBS})
    set(cores $ENV{QUMO_JOBS})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BINARY} --parallel ${cores}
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
