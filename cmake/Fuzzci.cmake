# What the clang build of the test run's fuzz targets (cmake/fuzzci) stands
# on: the language settings, the build rules of the main build, and the real
# qumobase and qumodata libraries from their own CMakeLists.txt, each built
# once, instrumented for libFuzzer and AddressSanitizer so coverage guides
# every fuzzer through them. The including project sets QUMO_ROOT to the
# checkout first. cmake/RunFuzzCi.cmake configures and builds it (with the
# compiler cache as launcher) and runs its programs.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_BUILD_RPATH "${CMAKE_BINARY_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network WebSockets)
include(${QUMO_ROOT}/cmake/Datalibraries.cmake)

set(QUMO_BUILD_TESTS OFF)
set(QUMO_BUILD_BENCHMARKS OFF)
set(QUMO_FUZZ_CI ON)
set(QUMO_PCH OFF)
set(PROJECT_SOURCE_DIR ${QUMO_ROOT})
include(${QUMO_ROOT}/cmake/Qumo.cmake)

add_compile_options(-O1 -fno-omit-frame-pointer)
add_subdirectory(${QUMO_ROOT}/framework/base ${CMAKE_BINARY_DIR}/qumobase)
target_compile_options(qumobase PRIVATE -fsanitize=fuzzer-no-link,address)
target_link_options(qumobase PRIVATE -fsanitize=address)
add_subdirectory(${QUMO_ROOT}/framework/data ${CMAKE_BINARY_DIR}/qumodata)
target_compile_options(qumodata PRIVATE -fsanitize=fuzzer-no-link,address)
target_link_options(qumodata PRIVATE -fsanitize=address)

# qumo_add_fuzz_ci_target(name SOURCES ... LINKS ...)
# The fuzz program itself, instrumented and linked with libFuzzer.
function(qumo_add_fuzz_ci_target name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()
