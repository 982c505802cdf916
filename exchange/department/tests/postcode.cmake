# Dutch postcodes of the identification record compared with python3-stdnum
# (stdnum.nl.postcode, a Debian package installed for the system's Python):
# check_postcode.py generates postcodes stdnum accepts, the PostcodeWire case
# writes what the identification filler makes of them and whether our
# postcode check accepts that, check_postcode.py compares.
set(QUMO_POSTCODE_PYTHON "")
foreach(candidate IN ITEMS /usr/bin/python3 "${Python3_EXECUTABLE}")
    if(NOT QUMO_POSTCODE_PYTHON AND EXISTS "${candidate}")
        execute_process(COMMAND "${candidate}" -c "import stdnum.nl.postcode"
                        RESULT_VARIABLE postcode_found OUTPUT_QUIET ERROR_QUIET)
        if(postcode_found EQUAL 0)
            set(QUMO_POSTCODE_PYTHON "${candidate}")
        endif()
    endif()
endforeach()
if(NOT QUMO_POSTCODE_PYTHON)
    # The comparison then fails with Python's own message: stdnum is part of
    # the set-up (scripts/setup-deps.sh), not optional.
    message(WARNING "python3-stdnum not found; the deptexchange.postcode tests will fail")
    set(QUMO_POSTCODE_PYTHON /usr/bin/python3)
endif()

set(QUMO_POSTCODE_DIR ${CMAKE_CURRENT_BINARY_DIR}/postcode)
add_test(NAME deptexchange.postcode.generate
    COMMAND ${QUMO_POSTCODE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_postcode.py generate ${QUMO_POSTCODE_DIR})
set_tests_properties(deptexchange.postcode.generate PROPERTIES FIXTURES_SETUP postcode_inputs)
add_test(NAME deptexchange.postcode.write
    COMMAND deptexchange_tests --gtest_filter=PostcodeWire.*)
set_tests_properties(deptexchange.postcode.write PROPERTIES
    FIXTURES_REQUIRED postcode_inputs FIXTURES_SETUP postcode_answers)
add_test(NAME deptexchange.postcode.python
    COMMAND ${QUMO_POSTCODE_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/check_postcode.py compare ${QUMO_POSTCODE_DIR})
set_tests_properties(deptexchange.postcode.python PROPERTIES FIXTURES_REQUIRED "postcode_inputs;postcode_answers")
