# The account-number warning of the staff IBAN record compared with
# python3-stdnum's Belgian IBAN check: iban_check.py generates IBANs, the
# RLIbanWire case writes whether our record warns on each, iban_check.py
# compares. stdnum is installed for the system Python by the set-up.
set(QUMO_RLIBAN_PYTHON /usr/bin/python3)
set(QUMO_RLIBAN_DIR ${CMAKE_CURRENT_BINARY_DIR}/rliban)
add_test(NAME deptexchange.iban.generate
    COMMAND ${QUMO_RLIBAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/iban_check.py generate ${QUMO_RLIBAN_DIR})
set_tests_properties(deptexchange.iban.generate PROPERTIES FIXTURES_SETUP rliban_inputs)
add_test(NAME deptexchange.iban.write
    COMMAND deptexchange_tests --gtest_filter=RLIbanWire.*)
set_tests_properties(deptexchange.iban.write PROPERTIES
    FIXTURES_REQUIRED rliban_inputs FIXTURES_SETUP rliban_answers)
add_test(NAME deptexchange.iban.python
    COMMAND ${QUMO_RLIBAN_PYTHON} ${CMAKE_CURRENT_SOURCE_DIR}/iban_check.py compare ${QUMO_RLIBAN_DIR})
set_tests_properties(deptexchange.iban.python PROPERTIES FIXTURES_REQUIRED "rliban_inputs;rliban_answers")
