include(GenerateExportHeader)

# Splits a target's link list into our own libraries (checked against the
# deliverable list) and outside ones.
function(_qumo_register_target target kind)
    set(own "")
    foreach(link IN LISTS ARGN)
        if(TARGET ${link})
            get_property(is_own GLOBAL PROPERTY QUMO_KIND_${link} SET)
            if(is_own)
                list(APPEND own ${link})
            endif()
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY QUMO_OWN_TARGETS ${target})
    set_property(GLOBAL PROPERTY QUMO_KIND_${target} ${kind})
    set_property(GLOBAL PROPERTY QUMO_LINKS_${target} ${own})
endfunction()

function(_qumo_common_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# qumo_add_library(name SOURCES ... [PUBLIC_LINKS ...] [PRIVATE_LINKS ...])
# A shared library with hidden visibility and an export header
# <name>_export.h defining <NAME>_EXPORT.
function(qumo_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    generate_export_header(${name} EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${name}_export.h)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    _qumo_common_options(${name})
    _qumo_register_target(${name} library ${ARG_PUBLIC_LINKS} ${ARG_PRIVATE_LINKS})
endfunction()

# qumo_add_plugin(name SOURCES ... [LINKS ...])
# A feature module: a shared library in the plug-in folder of the build tree,
# loaded at run time by its base name.
function(qumo_add_plugin name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} MODULE ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${QUMO_PLUGIN_OUTPUT_DIRECTORY} PREFIX "")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    _qumo_common_options(${name})
    _qumo_register_target(${name} plugin ${ARG_LINKS})
endfunction()

# qumo_add_executable(name SOURCES ... [LINKS ...])
function(qumo_add_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    _qumo_common_options(${name})
    _qumo_register_target(${name} program ${ARG_LINKS})
endfunction()

# qumo_add_test(name SOURCES ... [LINKS ...] [PROPERTIES ...])
# One GoogleTest executable, run by CTest as one test (QUMO_TEST_PER_CASE=ON
# registers every case on its own instead, for finer selection while
# developing). Cases named ...Wire.* write files for checks against outside
# tools and run only as those checks' set-up steps.
# QUMO_TEST_DATA_DIR points at the tests/data folder beside the sources.
# Test code is compiled without optimisation: it runs briefly, and the
# libraries it tests keep the build's optimisation.
function(qumo_add_test name)
    if(NOT QUMO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "NO_GTEST_MAIN" "" "SOURCES;LINKS;PROPERTIES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest)
    if(NOT ARG_NO_GTEST_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    target_compile_definitions(${name} PRIVATE
        QUMO_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
        QUMO_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
    _qumo_common_options(${name})
    if(NOT QUMO_ASAN)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    if(QUMO_TEST_PER_CASE)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            TEST_PREFIX "${name}."
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_filter=-*Wire.*)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
    endif()
endfunction()

# qumo_add_benchmark(name SOURCES ... [LINKS ...])
# Google Benchmark programs are built with the tests but not run by CTest.
function(qumo_add_benchmark name)
    if(NOT QUMO_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark benchmark::benchmark_main)
    _qumo_common_options(${name})
endfunction()

# qumo_add_fpc_oracle(name SOURCE file.pas FIXTURE fixture)
# Compiles a Free Pascal program and runs it as a CTest setup step; its
# output (test vectors) is written to <build>/oracle/<name>.txt, where the
# tests that require FIXTURE read it.
function(qumo_add_fpc_oracle name)
    if(NOT QUMO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "SOURCE;FIXTURE" "" ${ARGN})
    if(NOT QUMO_FPC)
        message(FATAL_ERROR "Free Pascal (fpc) is needed for the runtime-library comparison tests")
    endif()
    set(workdir ${CMAKE_BINARY_DIR}/oracle/${name})
    add_test(NAME oracle.${name}
        COMMAND ${CMAKE_COMMAND}
            -DFPC=${QUMO_FPC}
            -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE}
            -DWORKDIR=${workdir}
            -DOUTPUT=${CMAKE_BINARY_DIR}/oracle/${name}.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/RunFpcOracle.cmake)
    set_tests_properties(oracle.${name} PROPERTIES FIXTURES_SETUP ${ARG_FIXTURE})
endfunction()
