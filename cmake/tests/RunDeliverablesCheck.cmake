# Configures the fixture project for one CASE and checks the outcome: the
# good case configures, each wrong one fails with the message it must give.
set(expect_good "")
set(expect_widgets_in_model "schoolcore may not link widgets, but links Qt6::Widgets")
set(expect_gui_in_model "schoolcore may not link qumogui")
set(expect_printing_in_server "qumoserver may not link widgets, but links Qt6::PrintSupport")
set(expect_data_links_gui "qumodata may not link qumogui")
set(expect_transitive_widgets "reportbase may not link widgets")

file(REMOVE_RECURSE ${BINARY})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BINARY} -G ${GENERATOR} -DCASE=${CASE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${BINARY})
if(expect_${CASE} STREQUAL "")
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "the right layering was refused:\n${err}")
    endif()
else()
    if(rc EQUAL 0)
        message(FATAL_ERROR "case ${CASE} configured although it breaks the layering")
    endif()
    string(REGEX REPLACE "[ \n]+" " " flat "${err}")
    string(FIND "${flat}" "${expect_${CASE}}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "case ${CASE} failed without the expected message '${expect_${CASE}}':\n${err}")
    endif()
endif()
