# Configures the fixture project for one CASE and checks the outcome: the
# good case configures, each wrong one fails with the message it must give.
set(expect_good "")
set(expect_widgets_in_model "schoolcore may not link widgets, but links Qt6::Widgets")
set(expect_gui_in_model "schoolcore may not link qumogui")
set(expect_printing_in_server "qumoserver may not link widgets, but links Qt6::PrintSupport")
set(expect_data_links_gui "qumodata may not link qumogui")
set(expect_transitive_widgets "reportbase may not link widgets, but links Qt6::Widgets through utilkit")
set(expect_gui_in_base "qumobase may use only Qt6::Core of Qt, but links Qt6::Gui")
set(expect_network_in_base "qumobase may use only Qt6::Core of Qt, but links Qt6::Network")
set(expect_plain_widgets_link "schoolcore may not link widgets, but links Qt6::Widgets")
set(expect_plain_gui_link "qumoserver may not link qumogui")
set(expect_plugin_links_unlisted_plugin "attendance may not link pupiladmin")
set(expect_static_helper_widgets "schoolcore may not link widgets, but links Qt6::Widgets through modelhelpers")
set(expect_interface_helper_gui
    "qumoserver may not link qumogui through serverhelpers"
    "qumoserver may not link widgets, but links qumogui through serverhelpers")
set(expect_object_helper_printing "qumoserver may not link widgets, but links Qt6::PrintSupport through serverobjects")
set(expect_objects_in_sources "qumoserver may not link qumogui through guiobjects")
set(expect_imported_helper_widgets "schoolcore may not link widgets, but links Qt6::Widgets through widgetstandin")
set(expect_condition_genex
    "schoolcore may not link widgets, but links Qt6::Widgets: schoolcore > Qt6::Widgets (as $<$<BOOL:ON>:Qt6::Widgets>)")
set(expect_target_file_genex "qumoserver may not link qumogui (allowed: qumobase qumodata)")
set(expect_l_flag "schoolcore may not link widgets, but links Qt6::Widgets: schoolcore > Qt6::Widgets (as -lQt6Widgets)")
set(expect_l_flag_option "qumoserver may not link qumogui (allowed: qumobase qumodata)")
set(expect_file_path "qumoserver may not link qumogui (allowed: qumobase qumodata)")
set(expect_qt_file_path "schoolcore may not link widgets, but links Qt6::Widgets")
set(expect_plugin_file_path "attendance may not link pupiladmin")
set(expect_helper_brings_unlisted_plugin "attendance may not link pupiladmin through attendancehelpers")
# The library named is the one whose own link brings the widgets, and the
# chain shows the way.
set(expect_widgets_two_deep
    "qumoserver may not link widgets, but links Qt6::Widgets through qumobase: qumoserver > qumodata > qumobase > Qt6::Widgets"
    "qumodata may not link widgets, but links Qt6::Widgets through qumobase")
# Every violation is reported in the one run.
set(expect_every_violation
    "schoolcore may not link widgets, but links Qt6::Widgets"
    "qumoserver may not link qumogui"
    "attendance may not link pupiladmin")

file(REMOVE_RECURSE ${BINARY})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCASE=${CASE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${BINARY})
if(NOT DEFINED expect_${CASE})
    message(FATAL_ERROR "unknown case ${CASE}")
endif()
if(expect_${CASE} STREQUAL "")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the right layering was refused:\n${err}")
    endif()
else()
    if(rc EQUAL 0)
        message(FATAL_ERROR "case ${CASE} configured although it breaks the layering")
    endif()
    string(REGEX REPLACE "[ \n]+" " " flat "${err}")
    foreach(expected IN LISTS expect_${CASE})
        string(FIND "${flat}" "${expected}" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "case ${CASE} failed without the expected message '${expected}':\n${err}")
        endif()
    endforeach()
endif()
