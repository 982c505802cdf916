# SoundEx numbers of names compared with an independent implementation
# (python3-jellyfish, a Debian package installed for the system's Python):
# the SoundExWire case writes "name<TAB>number" lines, check_soundex.py packs
# jellyfish's four-character codes the same way and compares.
find_program(QUMO_SYSTEM_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT QUMO_SYSTEM_PYTHON3)
    set(QUMO_SYSTEM_PYTHON3 ${Python3_EXECUTABLE})
endif()
add_test(NAME schoolcore.soundex.write
    COMMAND schoolcore_tests --gtest_filter=SoundExWire.*)
set_tests_properties(schoolcore.soundex.write PROPERTIES FIXTURES_SETUP soundex_names)
add_test(NAME schoolcore.soundex.python
    COMMAND ${QUMO_SYSTEM_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/check_soundex.py
            ${CMAKE_CURRENT_BINARY_DIR}/soundex/soundex.txt)
set_tests_properties(schoolcore.soundex.python PROPERTIES FIXTURES_REQUIRED soundex_names)
