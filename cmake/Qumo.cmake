include(GenerateExportHeader)

# Records a target as ours, with its kind. Its links are read from the
# target itself once every target exists (qumo_check_deliverable_links), so
# a link made later, or to a target declared later, is checked too.
function(_qumo_register_target target kind)
    set_property(GLOBAL APPEND PROPERTY QUMO_OWN_TARGETS ${target})
    set_property(GLOBAL PROPERTY QUMO_KIND_${target} ${kind})
endfunction()

function(_qumo_common_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A shared library's references to its own functions are bound inside it
# when it is linked, as Qt's own libraries are: the loader then looks up only
# what the library takes from others, which shortens the program's start.
# Our libraries (hidden visibility, used by programs compiled as
# position-independent code, as Qt demands, so no program holds a copy of
# their data) bind their own data too: the class descriptions' type
# information and tables of virtual functions, thousands of look-ups at
# each start otherwise. The feature modules keep every symbol visible for
# their tests and each other, and bind only their functions.
function(_qumo_shared_options target)
    cmake_parse_arguments(ARG "ALL_SYMBOLS" "" "" ${ARGN})
    if(ARG_ALL_SYMBOLS)
        target_link_options(${target} PRIVATE -Wl,-Bsymbolic)
    else()
        target_link_options(${target} PRIVATE -Wl,-Bsymbolic-functions)
    endif()
endfunction()

# The precompiled header of a library: the Qt and standard headers nearly
# every unit of it includes (cmake/pch/<name>.h). A precompiled header is only
# used where its compile options match, so each target gets its own.
function(_qumo_precompile target pch)
    if(pch AND QUMO_PCH)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${pch}.h)
    endif()
endfunction()

# A library compiles its sources in batches too: one unit includes
# QUMO_UNITY_BATCH of them, so the Qt, framework and server headers they
# share are read once a batch instead of once a file (of a cold build's
# processor time, the libraries' units took three quarters, mostly reading
# headers). The sources keep their symbols (no namespace around them), so
# two sources that define a free function, a file-level name or a macro of
# one name never share a batch: where overloads of two files' helpers met,
# a call could quietly take the other file's. A source whose first lines say
# "// Compiled on its own" stays alone. The batch units name their sources
# relative to the source folder, so a second checkout takes them from the
# compiler cache. 0 (or 1) compiles each source on its own.
set(QUMO_UNITY_BATCH 8 CACHE STRING "Sources of a library compiled together in one unit (0: each alone)")
function(_qumo_unity_write name index body out_var)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_unity${index}.cpp)
    file(GENERATE OUTPUT ${unit} CONTENT "// Written by the build: a batch of this library's sources.\n${body}")
    set(${out_var} ${unit} PARENT_SCOPE)
endfunction()
# The libraries whose headers cannot all meet in one unit: reportcards'
# grade sheet and its entry screens each declare an unscoped enumeration with
# the same enumerators.
set(QUMO_UNITY_APART reportcards)
# Sources compiled on their own, whose file-local names meet a name of
# another library's headers that the batch reads (a namespace of the same
# name, for instance).
set(QUMO_UNITY_ALONE
    core/exchange/offtables/Offtabelregister.cpp
    modules/adultcourses/attendance/Frmvwooverzichtparticipatiesopenklas.cpp)
set(QUMO_UNITY_X11_NAMES Display Window Screen Visual Colormap Cursor Font Pixmap Drawable Atom Time Status Bool
    KeySym KeyCode GC XID Region None)
# The names a file defines at file level (read once a file): free functions
# (not a class's members, whose names follow `::`), variables, types,
# aliases, logging categories and macros.
function(_qumo_unity_names file out_var)
    get_property(known GLOBAL PROPERTY QUMO_UNITY_NAMES_${file} SET)
    if(known)
        get_property(own GLOBAL PROPERTY QUMO_UNITY_NAMES_${file})
        set(${out_var} "${own}" PARENT_SCOPE)
        return()
    endif()
    file(STRINGS ${file} lines REGEX "^((\\[\\[[a-z_]+\\]\\][ \t]*)?[A-Za-z_][A-Za-z0-9_:<>,*& \t]*[ \t*&][A-Za-z_][A-Za-z0-9_]*[ \t]*[-=({[;]|(struct|class|enum|union|using|typedef)[ \t]|Q_[A-Z_]+\\(|[ \t]*#[ \t]*define[ \t])")
    # An array's bounds go ("cLinks[][2] =" defines cLinks); other square
    # brackets would join a list's items.
    string(REGEX REPLACE "\\[[0-9A-Za-z_ ]*\\]" " " lines "${lines}")
    string(REPLACE "[" " " lines "${lines}")
    string(REPLACE "]" " " lines "${lines}")
    set(own "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
            list(APPEND own "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^(struct|class|union|enum|enum[ \t]+class|enum[ \t]+struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*[^; \t]")
            list(APPEND own "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^(struct|class|union|enum|enum[ \t]+class|enum[ \t]+struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
            list(APPEND own "${CMAKE_MATCH_2}")
        elseif(line MATCHES "^using[ \t]+namespace[ \t]+(std|Qt)[:; \t]")
        elseif(line MATCHES "^using[ \t]+namespace[ \t]")
            # The names a using directive brings in are not read here:
            # one such source a batch, the last one.
            list(APPEND own "using namespace")
        elseif(line MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
            list(APPEND own "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^typedef[ \t].*[ \t*&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*;")
            list(APPEND own "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^Q_[A-Z_]+\\([ \t]*([A-Za-z_][A-Za-z0-9_]*)")
            list(APPEND own "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^(struct|class|union|enum|using|typedef)[ \t]")
        elseif(line MATCHES "^[^=({[;]*[ \t*&]([A-Za-z_][A-Za-z0-9_]*)[ \t]*[-=({[;]")
            list(APPEND own "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    list(REMOVE_DUPLICATES own)
    set_property(GLOBAL PROPERTY QUMO_UNITY_NAMES_${file} "${own}")
    set(${out_var} "${own}" PARENT_SCOPE)
endfunction()

function(_qumo_unity name)
    set(batch "${QUMO_UNITY_BATCH}")
    get_target_property(sources ${name} SOURCES)
    if(NOT batch OR batch LESS 2 OR name IN_LIST QUMO_UNITY_APART)
        return()
    endif()
    # Open batches 0 .. count-1: a source joins the first one that has room
    # and none of its names.
    set(count 0)
    foreach(source IN LISTS sources)
        get_filename_component(absolute ${source} ABSOLUTE)
        if(NOT absolute MATCHES "\\.cpp$" OR NOT EXISTS ${absolute})
            continue()
        endif()
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${absolute})
        if(relative MATCHES "^\\.\\./")
            continue()
        endif()
        file(STRINGS ${absolute} alone REGEX "^// Compiled on its own")
        file(RELATIVE_PATH from_root ${PROJECT_SOURCE_DIR} ${absolute})
        if(alone OR from_root IN_LIST QUMO_UNITY_ALONE)
            continue()
        endif()
        _qumo_unity_names(${absolute} own)
        # And the names of the headers it includes from its library, which
        # another source of its batch must not define.
        file(STRINGS ${absolute} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        get_filename_component(folder ${absolute} DIRECTORY)
        set(seen "")
        foreach(line IN LISTS includes)
            if(line MATCHES "\"([^\"]+)\"")
                set(header "")
                if(EXISTS ${folder}/${CMAKE_MATCH_1})
                    set(header ${folder}/${CMAKE_MATCH_1})
                elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1})
                    set(header ${CMAKE_CURRENT_SOURCE_DIR}/${CMAKE_MATCH_1})
                endif()
                if(header)
                    get_filename_component(header ${header} ABSOLUTE)
                    _qumo_unity_names(${header} names)
                    list(APPEND seen ${names})
                endif()
            endif()
        endforeach()
        list(REMOVE_ITEM seen "using namespace")
        # A using directive may bring in any name of the library's headers,
        # through whichever header.
        if("using namespace" IN_LIST own)
            get_property(library_names DIRECTORY PROPERTY QUMO_UNITY_HEADER_NAMES)
            get_property(library_read DIRECTORY PROPERTY QUMO_UNITY_HEADER_NAMES SET)
            if(NOT library_read)
                file(GLOB_RECURSE library_headers ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
                set(library_names "")
                foreach(header IN LISTS library_headers)
                    _qumo_unity_names(${header} names)
                    list(APPEND library_names ${names})
                endforeach()
                list(REMOVE_DUPLICATES library_names)
                list(REMOVE_ITEM library_names "using namespace")
                set_property(DIRECTORY PROPERTY QUMO_UNITY_HEADER_NAMES "${library_names}")
            endif()
            list(APPEND seen ${library_names})
        endif()
        # Qt's application headers bring X11's type names along.
        file(STRINGS ${absolute} application REGEX "^[ \t]*#[ \t]*include[ \t]*<(QApplication|QGuiApplication|qguiapplication)")
        if(application)
            list(APPEND seen ${QUMO_UNITY_X11_NAMES})
        endif()
        # The headers of a batch's sources come first, so a file-local name
        # of one source cannot meet a header that a later one includes (X11
        # declares `Display`, for instance); their include guards keep the
        # sources' own includes from reading them again.
        file(STRINGS ${absolute} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        set(head "")
        foreach(line IN LISTS includes)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
                if(EXISTS ${folder}/${CMAKE_MATCH_1})
                    file(RELATIVE_PATH header ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/${CMAKE_MATCH_1})
                    set(line "#include \"${header}\"")
                endif()
            endif()
            string(APPEND head "${line}\n")
        endforeach()
        set(chosen -1)
        set(index 0)
        while(index LESS count AND chosen EQUAL -1)
            set(fits ON)
            list(LENGTH batch_${index}_sources filled)
            if(filled GREATER_EQUAL batch)
                set(fits OFF)
            else()
                foreach(word IN LISTS own)
                    if(word IN_LIST batch_${index}_names OR word IN_LIST batch_${index}_seen)
                        set(fits OFF)
                        break()
                    endif()
                endforeach()
                if(fits)
                    foreach(word IN LISTS seen)
                        if(word IN_LIST batch_${index}_names)
                            set(fits OFF)
                            break()
                        endif()
                    endforeach()
                endif()
            endif()
            if(fits)
                set(chosen ${index})
            endif()
            math(EXPR index "${index} + 1")
        endwhile()
        if(chosen EQUAL -1)
            set(chosen ${count})
            set(batch_${chosen}_sources "")
            set(batch_${chosen}_names "")
            set(batch_${chosen}_seen "")
            set(batch_${chosen}_body "")
            set(batch_${chosen}_head "")
            set(batch_${chosen}_tail "")
            math(EXPR count "${count} + 1")
        endif()
        list(APPEND batch_${chosen}_sources ${source})
        list(APPEND batch_${chosen}_names ${own})
        list(APPEND batch_${chosen}_seen ${seen})
        # A source's using directive holds to the end of the unit: that
        # source comes last.
        if("using namespace" IN_LIST own)
            set(batch_${chosen}_tail "#include \"${relative}\"\n")
        else()
            string(APPEND batch_${chosen}_body "#include \"${relative}\"\n")
        endif()
        string(APPEND batch_${chosen}_head "${head}")
    endforeach()
    set(unit_sources "")
    set(written 0)
    set(index 0)
    while(index LESS count)
        list(LENGTH batch_${index}_sources filled)
        if(filled GREATER 1)
            _qumo_unity_write(${name} ${written} "${batch_${index}_head}\n${batch_${index}_body}${batch_${index}_tail}" unit)
            list(APPEND unit_sources ${unit})
            # The sources stay in the target for the IDE, compiled through their batch.
            set_source_files_properties(${batch_${index}_sources} PROPERTIES HEADER_FILE_ONLY ON)
            math(EXPR written "${written} + 1")
        endif()
        math(EXPR index "${index} + 1")
    endwhile()
    if(unit_sources)
        target_sources(${name} PRIVATE ${unit_sources})
        # A class of a source that holds a type of its anonymous namespace
        # is one GCC notes for included files (as if in a header).
        set_source_files_properties(${unit_sources} PROPERTIES GENERATED ON COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
endfunction()

# qumo_add_library(name SOURCES ... [PUBLIC_LINKS ...] [PRIVATE_LINKS ...] [PCH set])
# A shared library with hidden visibility and an export header
# <name>_export.h defining <NAME>_EXPORT; the folder of the CMakeLists.txt
# is its include root.
function(qumo_add_library name)
    cmake_parse_arguments(ARG "" "PCH" "SOURCES;PUBLIC_LINKS;PRIVATE_LINKS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    generate_export_header(${name} EXPORT_FILE_NAME ${CMAKE_CURRENT_BINARY_DIR}/${name}_export.h)
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
    _qumo_common_options(${name})
    _qumo_shared_options(${name} ALL_SYMBOLS)
    _qumo_precompile(${name} "${ARG_PCH}")
    _qumo_unity(${name})
    _qumo_register_target(${name} library)
endfunction()

# qumo_add_test_support(name SOURCES ... [LINKS ...])
# A static helper library for test and benchmark programs only.
function(qumo_add_test_support name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    _qumo_common_options(${name})
    _qumo_register_target(${name} testsupport)
endfunction()

# A small library that only makes a precompiled header for the targets that
# share it (target_precompile_headers REUSE_FROM). A precompiled header is
# large, and one per target held the same Qt headers dozens of times over.
# It is only used where the options and defines match, so the donor has
# those of its users: TYPE, the Qt modules they link, and their extra
# compile options.
function(_qumo_pch_donor donor pch)
    if(TARGET ${donor})
        return()
    endif()
    cmake_parse_arguments(ARG "" "TYPE" "QT;OPTIONS" ${ARGN})
    set(unit ${CMAKE_BINARY_DIR}/${donor}.cpp)
    file(GENERATE OUTPUT ${unit} CONTENT "// Written by the build: the unit of a shared precompiled header.\n")
    add_library(${donor} ${ARG_TYPE} EXCLUDE_FROM_ALL ${unit})
    set_target_properties(${donor} PROPERTIES CXX_VISIBILITY_PRESET default DEFINE_SYMBOL "")
    target_link_libraries(${donor} PRIVATE ${ARG_QT})
    _qumo_common_options(${donor})
    if(ARG_OPTIONS)
        target_compile_options(${donor} PRIVATE ${ARG_OPTIONS})
    endif()
    target_precompile_headers(${donor} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${pch}.h)
    _qumo_register_target(${donor} testsupport)
endfunction()

# The feature modules share one precompiled header of the widget headers.
function(_qumo_plugin_precompile target)
    if(QUMO_PCH)
        _qumo_pch_donor(qumo_plugin_pch gui TYPE SHARED QT Qt6::Core Qt6::Gui Qt6::Widgets)
        target_precompile_headers(${target} REUSE_FROM qumo_plugin_pch)
    endif()
endfunction()

# qumo_add_plugin(name ENTRY unit.cpp SOURCES ... [LINKS ...] [OUTPUT_DIRECTORY dir])
# A feature module in two parts. The shared library <name> (lib/libqumo<name>.so)
# holds all of its code: the module's tests link it, and so may another
# module's library where cmake/Deliverables.cmake allows it. The loadable
# plug-in <name>_plugin (plugins/<name>.so, loaded at run time by its base
# name) is the one ENTRY unit that hands the library's registration to the
# loader. A module library keeps its symbols visible, so its screens need
# no export macros to be used by its tests and by other modules.
# OUTPUT_DIRECTORY: another folder for the plug-in (the loader's tests).
function(qumo_add_plugin name)
    cmake_parse_arguments(ARG "" "ENTRY;OUTPUT_DIRECTORY" "SOURCES;LINKS" ${ARGN})
    if(NOT ARG_OUTPUT_DIRECTORY)
        set(ARG_OUTPUT_DIRECTORY ${QUMO_PLUGIN_OUTPUT_DIRECTORY})
    endif()
    if(NOT ARG_ENTRY)
        message(FATAL_ERROR "qumo_add_plugin(${name}) needs its ENTRY unit")
    endif()
    add_library(${name} SHARED ${ARG_SOURCES})
    # No <name>_EXPORTS define: nothing exports by macro, and the shared
    # precompiled header is only used where the defines match.
    set_target_properties(${name} PROPERTIES OUTPUT_NAME qumo${name} CXX_VISIBILITY_PRESET default DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    _qumo_common_options(${name})
    _qumo_shared_options(${name})
    _qumo_plugin_precompile(${name})
    _qumo_unity(${name})
    _qumo_register_target(${name} plugin)

    add_library(${name}_plugin MODULE ${ARG_ENTRY})
    set_target_properties(${name}_plugin PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIRECTORY} PREFIX "" OUTPUT_NAME ${name})
    target_link_libraries(${name}_plugin PRIVATE ${name})
    _qumo_common_options(${name}_plugin)
    _qumo_register_target(${name}_plugin pluginentry)
    set_property(GLOBAL PROPERTY QUMO_PLUGIN_OF_${name}_plugin ${name})
endfunction()

# qumo_add_executable(name SOURCES ... [LINKS ...] [EXCLUDE_FROM_ALL])
function(qumo_add_executable name)
    cmake_parse_arguments(ARG "EXCLUDE_FROM_ALL" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_EXCLUDE_FROM_ALL)
        set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    _qumo_common_options(${name})
    _qumo_register_target(${name} program)
endfunction()

# The precompiled header of a test program, where it pays: a program of a
# few units spends more on the header than it saves. Screen tests (those
# linking a widget library or a feature module) get the widget headers.
# All test programs of a kind share one (qumo_test_pch_<kind>).
set(QUMO_TEST_PCH_MIN_SOURCES 4)
set(QUMO_WIDGET_LEVEL_LINKS qumogui uicontrols serverlink basescreens qumoadminapp qumotestmain_widgets Qt6::Widgets)
function(_qumo_test_precompile target sources links)
    list(LENGTH sources count)
    if(NOT QUMO_PCH OR count LESS QUMO_TEST_PCH_MIN_SOURCES)
        return()
    endif()
    set(pch test)
    foreach(link IN LISTS links)
        get_property(kind GLOBAL PROPERTY QUMO_KIND_${link})
        if(link IN_LIST QUMO_WIDGET_LEVEL_LINKS OR kind STREQUAL "plugin")
            set(pch testgui)
        endif()
    endforeach()
    set(qt Qt6::Core)
    if(pch STREQUAL "testgui")
        list(APPEND qt Qt6::Gui Qt6::Widgets)
    endif()
    set(options "")
    if(NOT QUMO_ASAN)
        set(options -O0)
    endif()
    _qumo_pch_donor(qumo_test_pch_${pch} ${pch} TYPE STATIC QT ${qt} GTest::gtest OPTIONS ${options})
    target_precompile_headers(${target} REUSE_FROM qumo_test_pch_${pch})
endfunction()

# The folders a test program may read at run time (testsupport/Testpaths.h).
set(QUMO_TEST_PATH_KEYS DataDir BinaryDir PluginDir OracleDir NetPeers DemoImportDir DeviceDataDir
    ScriptProgramsDir TestModuleDir RekenbladStub GenrapportStub FtpPeer SmtpPeer SchemaDir)

# qumo_test_paths(target KEY folder [KEY folder ...])
# Gives a test program made by qumo_add_test more of those folders.
function(qumo_test_paths target)
    set(args ${ARGN})
    while(args)
        list(POP_FRONT args key value)
        if(NOT key IN_LIST QUMO_TEST_PATH_KEYS)
            message(FATAL_ERROR "qumo_test_paths: unknown folder ${key} for ${target}")
        endif()
        set_property(TARGET ${target} PROPERTY QUMO_TEST_PATH_${key} "${value}")
    endwhile()
endfunction()

# The one unit of a test program that names its folders; written when the
# build is generated, so generator expressions may name a folder.
function(_qumo_test_paths_unit name)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_testpaths.cpp)
    set(content "// Written by the build: the folders this test program reads (Testpaths.h).\nnamespace Testpaths {\n")
    foreach(key IN LISTS QUMO_TEST_PATH_KEYS)
        string(APPEND content "extern const char* const ${key} = \"$<TARGET_GENEX_EVAL:${name},$<TARGET_PROPERTY:${name},QUMO_TEST_PATH_${key}>>\";\n")
    endforeach()
    string(APPEND content "} // namespace Testpaths\n")
    file(GENERATE OUTPUT ${unit} CONTENT "${content}")
    target_sources(${name} PRIVATE ${unit})
    set_source_files_properties(${unit} PROPERTIES SKIP_PRECOMPILE_HEADERS ON GENERATED ON)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/testsupport)
    qumo_test_paths(${name} DataDir "${CMAKE_CURRENT_SOURCE_DIR}/data" BinaryDir "${CMAKE_CURRENT_BINARY_DIR}"
                    SchemaDir "${PROJECT_SOURCE_DIR}/testsupport/schemas")
endfunction()

# A test program compiles its sources in batches: one unit includes
# QUMO_TEST_UNITY_BATCH of them, so the headers they share (the test server,
# the screens, GoogleTest) are read once a batch instead of once a file; a
# test unit spends most of its time on those (eight screen tests: 72 s one
# by one, 20 s as one unit). Each test source goes into a namespace of its
# own, so two files' file-local helpers of one name (their anonymous
# namespaces, `static` functions, fixtures) stay apart; the headers the batch's sources
# include come first, outside those namespaces, and their include guards
# keep the sources' own includes from reading them again. A source with its
# own main() is compiled alone (see below). The batch units are written into the build
# folder and name their sources relative to the source folder, so a second
# checkout still takes them from the compiler cache. 0 (or 1) compiles each
# source on its own.
set(QUMO_TEST_UNITY_BATCH 8 CACHE STRING "Sources of a test program compiled together in one unit (0: each alone)")
function(_qumo_test_unity_write name index head body out_var)
    set(unit ${CMAKE_CURRENT_BINARY_DIR}/${name}_batch${index}.cpp)
    file(GENERATE OUTPUT ${unit} CONTENT
         "// Written by the build: a batch of this test program's sources.\n${head}\n${body}")
    set(${out_var} ${unit} PARENT_SCOPE)
endfunction()
function(_qumo_test_unity name)
    set(sources ${ARGN})
    set(batch "${QUMO_TEST_UNITY_BATCH}")
    list(LENGTH sources count)
    if(NOT batch OR batch LESS 2 OR count LESS 2)
        target_sources(${name} PRIVATE ${sources})
        return()
    endif()
    set(index 0)
    set(number 0)
    set(unit_sources "")
    set(head "")
    set(body "")
    set(in_batch 0)
    foreach(source IN LISTS sources)
        get_filename_component(absolute ${source} ABSOLUTE)
        target_sources(${name} PRIVATE ${source})
        if(NOT absolute MATCHES "\\.cpp$" OR NOT EXISTS ${absolute})
            continue()
        endif()
        # A source with a main(), or one that says so (two headers it needs
        # cannot meet another source's in one unit), is compiled alone.
        file(STRINGS ${absolute} alone REGEX "^(int[ \t]+main[ \t]*\\(|// Compiled on its own)")
        if(alone)
            continue()
        endif()
        file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${absolute})
        get_filename_component(folder ${absolute} DIRECTORY)
        # The batch names the source's headers: a source that changes them
        # writes its batch again.
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${absolute})
        file(STRINGS ${absolute} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
        foreach(line IN LISTS includes)
            if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
                set(header ${CMAKE_MATCH_1})
                if(EXISTS ${folder}/${header})
                    file(RELATIVE_PATH header ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/${header})
                    set(line "#include \"${header}\"")
                endif()
            endif()
            string(APPEND head "${line}\n")
        endforeach()
        # A test's own file gets a namespace; a helper beside the tests (it
        # defines what a header declares) and a test that reopens a
        # namespace of the code it tests stay at the top level.
        get_filename_component(file_name ${absolute} NAME)
        file(STRINGS ${absolute} reopened REGEX "^namespace[ \t]+[A-Za-z_]")
        if(file_name MATCHES "^(test|oracle)_" AND NOT reopened)
            string(APPEND body "namespace QumoBatchSource${number} {\n#include \"${relative}\"\n}\n")
        else()
            string(APPEND body "#include \"${relative}\"\n")
        endif()
        math(EXPR number "${number} + 1")
        math(EXPR in_batch "${in_batch} + 1")
        # The sources stay in the target for the IDE, compiled through their batch.
        set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
        if(in_batch EQUAL batch)
            _qumo_test_unity_write(${name} ${index} "${head}" "${body}" unit)
            list(APPEND unit_sources ${unit})
            math(EXPR index "${index} + 1")
            set(head "")
            set(body "")
            set(in_batch 0)
        endif()
    endforeach()
    if(in_batch GREATER 0)
        _qumo_test_unity_write(${name} ${index} "${head}" "${body}" unit)
        list(APPEND unit_sources ${unit})
    endif()
    target_sources(${name} PRIVATE ${unit_sources})
    # A fixture of a test's anonymous namespace is the base of its cases'
    # classes in the source's namespace, which GCC notes for included files.
    set_source_files_properties(${unit_sources} PROPERTIES GENERATED ON COMPILE_OPTIONS -Wno-subobject-linkage)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# The test programs keep the database the migrations make in the build
# folder, so only the first program after a change of the migrations runs
# them (server/Embeddedserver.cpp, QUMO_SCHEMA_CACHE).
set(QUMO_TEST_SCHEMA_CACHE "QUMO_SCHEMA_CACHE=${CMAKE_BINARY_DIR}/schema-cache")
# qumo_add_test(name SOURCES ... [LINKS ...] [PROPERTIES ...] [ALONE])
# One GoogleTest executable, run by CTest as one test (QUMO_TEST_PER_CASE=ON
# registers every case on its own instead, for finer selection while
# developing). Cases named ...Wire.* write files for checks against outside
# tools and run only as those checks' set-up steps. Its sources are compiled
# in batches (above); ALONE compiles each on its own.
# Testpaths::DataDir is the tests/data folder beside the sources, more
# folders come with qumo_test_paths; no compile command names a folder.
# Test code is compiled without optimisation: it runs briefly, and the
# libraries it tests keep the build's optimisation.
function(qumo_add_test name)
    if(NOT QUMO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "NO_GTEST_MAIN;ALONE" "" "SOURCES;LINKS;PROPERTIES" ${ARGN})
    add_executable(${name})
    if(NOT ARG_ALONE)
        _qumo_test_unity(${name} ${ARG_SOURCES})
    else()
        target_sources(${name} PRIVATE ${ARG_SOURCES})
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest)
    if(NOT ARG_NO_GTEST_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    _qumo_test_paths_unit(${name})
    _qumo_common_options(${name})
    if(NOT QUMO_ASAN)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    _qumo_test_precompile(${name} "${ARG_SOURCES}" "${ARG_LINKS}")
    if(QUMO_TEST_PER_CASE)
        gtest_discover_tests(${name}
            DISCOVERY_MODE PRE_TEST
            TEST_PREFIX "${name}."
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUMO_TEST_SCHEMA_CACHE}" ${ARG_PROPERTIES})
    else()
        add_test(NAME ${name} COMMAND ${name} --gtest_filter=-*Wire.*)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${QUMO_TEST_SCHEMA_CACHE}" ${ARG_PROPERTIES})
    endif()
endfunction()

# qumo_add_benchmark(name SOURCES ... [LINKS ...] [NO_BENCHMARK_MAIN])
# Google Benchmark programs are built with the tests but not run by CTest.
# NO_BENCHMARK_MAIN: the program has its own main (a Qt application first).
function(qumo_add_benchmark name)
    if(NOT QUMO_BUILD_BENCHMARKS)
        return()
    endif()
    cmake_parse_arguments(ARG "NO_BENCHMARK_MAIN" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
    if(NOT ARG_NO_BENCHMARK_MAIN)
        target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
    endif()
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
