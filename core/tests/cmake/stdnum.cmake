# Our IBAN (and the IBAN registry table the library ships), Belgian
# bank-table, national-number, creditor-identifier and BIC rules compared
# with python3-stdnum over generated inputs:
# check_stdnum.py generates the inputs, the StdnumWire case writes our
# answers, check_stdnum.py compares them.
#
# The interpreter must be one that has stdnum: the Debian package installs
# it for the system Python, which need not be the first python3 on the path.
set(QUMO_STDNUM_PYTHON "")
foreach(candidate IN ITEMS "${Python3_EXECUTABLE}" /usr/bin/python3)
    if(NOT QUMO_STDNUM_PYTHON AND EXISTS "${candidate}")
        execute_process(COMMAND "${candidate}" -c "import stdnum.be.iban, stdnum.be.nn, stdnum.eu.at_02"
                        RESULT_VARIABLE stdnum_found OUTPUT_QUIET ERROR_QUIET)
        if(stdnum_found EQUAL 0)
            set(QUMO_STDNUM_PYTHON "${candidate}")
        endif()
    endif()
endforeach()
if(NOT QUMO_STDNUM_PYTHON)
    # The comparison then fails with Python's own message: stdnum is part of
    # the set-up (scripts/setup-deps.sh), not optional.
    message(WARNING "python3-stdnum not found; the schoolcore.stdnum tests will fail")
    set(QUMO_STDNUM_PYTHON "${Python3_EXECUTABLE}")
endif()

set(QUMO_STDNUM_DIR ${CMAKE_CURRENT_BINARY_DIR}/stdnum)
add_test(NAME schoolcore.stdnum.generate
    COMMAND ${QUMO_STDNUM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_stdnum.py generate ${QUMO_STDNUM_DIR})
set_tests_properties(schoolcore.stdnum.generate PROPERTIES FIXTURES_SETUP stdnum_inputs)
add_test(NAME schoolcore.stdnum.write
    COMMAND schoolcore_tests --gtest_filter=StdnumWire.*)
set_tests_properties(schoolcore.stdnum.write PROPERTIES
    FIXTURES_REQUIRED stdnum_inputs FIXTURES_SETUP stdnum_answers)
add_test(NAME schoolcore.stdnum.python
    COMMAND ${QUMO_STDNUM_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_stdnum.py compare ${QUMO_STDNUM_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/../checks/data/ibanregistry.txt)
set_tests_properties(schoolcore.stdnum.python PROPERTIES FIXTURES_REQUIRED "stdnum_inputs;stdnum_answers")
