# The tax-fiche files must be well-formed XML as libxml2 reads them: the
# BelcotaxWire case writes them (among them zones with accents, ampersands
# and emoji on the cut positions, and characters XML cannot carry), xmllint
# --noout reads each one.
find_program(QUMO_XMLLINT NAMES xmllint)
if(QUMO_XMLLINT)
    add_test(NAME schoolcore.belcotax.write
        COMMAND schoolcore_tests --gtest_filter=BelcotaxWire.*)
    set_tests_properties(schoolcore.belcotax.write PROPERTIES FIXTURES_SETUP belcotax_files)
    foreach(bestand kinderopvang_drie kinderopvang_twee loonfiche leeg snede_emoji snede_ampersand vreemde_tekens)
        add_test(NAME schoolcore.belcotax.xmllint.${bestand}
            COMMAND ${QUMO_XMLLINT} --noout ${CMAKE_CURRENT_BINARY_DIR}/belcotax/${bestand}.xml)
        set_tests_properties(schoolcore.belcotax.xmllint.${bestand} PROPERTIES FIXTURES_REQUIRED belcotax_files)
    endforeach()
endif()
