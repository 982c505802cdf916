-- What the extended pupil import compares each CSV line with: the pupil's
-- official address by house number, box and municipality record, and the
-- subject package of a class group with its administrative group.

-- An address whose municipality name matches no municipality record of its
-- postal code gets the record of that postal code when only one
-- municipality has it (the number, box and municipality record columns
-- came with migration 135).
UPDATE LEERLINGADRES
   SET LA_GEMEENTE_FK = (SELECT MIN(GM_ID) FROM GEMEENTE WHERE GM_POSTNUMMER = LA_POSTNUMMER)
 WHERE LA_GEMEENTE_FK IS NULL AND LA_POSTNUMMER IS NOT NULL
   AND (SELECT COUNT(*) FROM GEMEENTE WHERE GM_POSTNUMMER = LA_POSTNUMMER) = 1;
CREATE INDEX LEERLINGADRES_TYPE ON LEERLINGADRES (LA_TYPEADRES_FKP, LA_LEERLING_FK);

-- Subject packages of an institution in a school year; a class group
-- follows one (KG_VAKKENPAKKET_FK), and the package belongs to an
-- administrative group.
CREATE TABLE VAKKENPAKKET (
    VK_ID INTEGER PRIMARY KEY,
    VK_INSTELLING_FK INTEGER NOT NULL REFERENCES INSTELLING (IS_ID),
    VK_SCHOOLJAAR_FK INTEGER NOT NULL REFERENCES SCHOOLJAAR (SJ_ID),
    VK_CODE VARCHAR(10) NOT NULL,
    VK_OMSCHRIJVING VARCHAR(80),
    VK_ADMGROEP_FK INTEGER REFERENCES ADMGROEP (AG_ID),
    VK_VERANDERDDOOR VARCHAR(30),
    VK_VERANDERDOP TIMESTAMP
);
CREATE INDEX VAKKENPAKKET_SCHOOLJAAR ON VAKKENPAKKET (VK_SCHOOLJAAR_FK, VK_INSTELLING_FK);
CREATE INDEX KLASGROEP_VAKKENPAKKET ON KLASGROEP (KG_VAKKENPAKKET_FK);

INSERT INTO GENERATORS (GEN_NAAM, GEN_WAARDE) VALUES ('GEN_VAKKENPAKKET', 0);
