# The test run's fuzz targets, in two steps. With BUILD set: configures and
# builds the one clang build of them all (SOURCE, the project in
# cmake/fuzzci; BINARY, its folder; CXX, the compiler; CCACHE, the compiler
# cache, when there is one; ROOT, the checkout), the set-up step every fuzz
# run requires. Without: runs one target of that build for a bounded time:
# TARGET (the short name, the program is fuzz_<TARGET>_ci), SECONDS, and
# optional SEEDS (a folder of starting inputs), FLAGS (more libFuzzer flags,
# separated by ";") and ENVIRONMENT (NAME=value settings for the run, such as
# ASAN_OPTIONS). The build folder stays between runs and the objects go
# through the same compiler cache as the rest of the build, so only a
# changed unit is compiled again, in a fresh clone too.
if(BUILD)
    set(launcher "")
    if(CCACHE)
        set(ENV{CCACHE_BASEDIR} ${ROOT})
        set(ENV{CCACHE_SLOPPINESS} "pch_defines,time_macros,include_file_mtime,include_file_ctime")
        set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
    endif()
    if(NOT EXISTS ${BINARY}/build.ninja)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G Ninja -DCMAKE_CXX_COMPILER=${CXX}
                    -DCMAKE_BUILD_TYPE=Release ${launcher}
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
        message(FATAL_ERROR "building the fuzz targets failed:\n${out}\n${err}")
    endif()
    return()
endif()

if(NOT EXISTS ${BINARY}/fuzz_${TARGET}_ci)
    message(FATAL_ERROR "the fuzz build has no fuzz_${TARGET}_ci (fuzz.build makes it)")
endif()
# Each target keeps its own corpus beside the shared build.
set(corpus ${BINARY}/corpus-${TARGET})
file(MAKE_DIRECTORY ${corpus})
set(corpora ${corpus})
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
