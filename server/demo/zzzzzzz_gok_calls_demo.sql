-- Sint-Michiels in 2026-2027: the indicators of pupils of its two classes
-- (1A and 2A) and the department calls of the school, of the three groups
-- of types in several states with their attempts, and one call of a type
-- the call details cannot show.

-- Arthur Goossens (1A) belongs to the travelling population, Warre Van den
-- Broeck (2A) has a home situation that counts.
UPDATE LOOPBAAN SET LB_FLAGS = LB_FLAGS | 1024 WHERE LB_ID = 28;
UPDATE LOOPBAAN SET LB_FLAGS = LB_FLAGS | 2048 WHERE LB_ID = 34;

-- Their forms: Arthur's came from Discimus (French with mother and
-- father, the mother finished lower secondary); Warre's was filled in at
-- school (Dutch with everyone, the mother did not finish primary school).
INSERT INTO LEERLINGKENMERK (LLK_ID, LLK_LEERLING_FK, LLK_SCHOOL_FK, LLK_FORMULIERDATUM, LLK_LEERLINGKENMERKEN,
                             LLK_DISCIMUSID, LLK_VERANDERDDOOR, LLK_VERANDERDOP) VALUES
    (60, 8, 2, '2026-09-15', 2359330, 880100, 'demo', '2026-09-15T10:00:00.000'),
    (61, 14, 2, '2026-09-20', 69905, NULL, 'demo', '2026-09-20T10:00:00.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(LLK_ID) FROM LEERLINGKENMERK) WHERE GEN_NAAM = 'GEN_LEERLINGKENMERK';

-- The department ids of Warre, his enrolment and his career line.
INSERT INTO DISCIMUSID (ID_ID, ID_SCHOOL_FK, ID_TYPE, ID_DATA_FK, ID_LEERLING_FK, ID_ID2, ID_ID3, ID_STATUSOBJECT) VALUES
    (9501, 2, 1, 14, 14, 500014, NULL, 1),
    (9502, 2, 2, 14, 14, 500014, 700014, 1),
    (9503, 2, 3, 34, 14, 500014, 700014, 1);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(ID_ID) FROM DISCIMUSID) WHERE GEN_NAAM = 'GEN_DISCIMUSID';

INSERT INTO WEBSERVICECALL (WC_ID, WC_CALLTYPE, WC_CALLSTATUS, WC_CALLFOUTCODE, WC_DISCIMUSID_FK, WC_PERSONEEL_FK,
                            WC_SCHOOL_FK, WC_AANMAAKDOOR, WC_AANMAAKOP, WC_EERSTECALL, WC_LAATSTECALL, WC_FLAGS,
                            WC_VERANDERDDOOR, WC_VERANDERDOP) VALUES
    (9501, 1, 'V', 'O', 9501, 3, 2, 0, '2026-09-01T00:00:00.000', '2026-09-01T09:10:00.000',
     '2026-09-01T09:10:00.000', 0, 'demo', '2026-09-01T09:10:00.000'),
    (9502, 6, 'R', 'C', 9502, 3, 2, 0, '2026-09-01T00:00:00.000', '2026-09-01T09:12:00.000',
     '2026-09-02T08:00:00.000', 0, 'demo', '2026-09-02T08:00:00.000'),
    (9503, 10, 'F', 'F', 9503, 3, 2, 0, '2026-09-02T00:00:00.000', '2026-09-02T09:00:00.000',
     '2026-09-02T09:00:00.000', 0, 'demo', '2026-09-02T09:00:00.000'),
    (9504, 11, 'X', 'X', 9503, 3, 2, 0, '2026-10-05T00:00:00.000', NULL, NULL, 0, 'demo',
     '2026-10-05T00:00:00.000'),
    (9505, 15, 'V', 'O', NULL, 3, 2, 0, '2026-10-06T00:00:00.000', '2026-10-06T07:00:00.000',
     '2026-10-06T07:00:00.000', 0, 'demo', '2026-10-06T07:00:00.000');

INSERT INTO WEBSERVICECALLDETAIL (WCD_ID, WCD_WEBSERVICECALL_FK, WCD_FOUTCODE, WCD_FOUTBOODSCHAP, WCD_DETAILS, WCD_COUNT,
                                  WCD_VERANDERDOP) VALUES
    (9501, 9501, 0, 'OK', '', 1, '2026-09-01T09:10:02.000'),
    (9502, 9502, 503, 'Communicatiefout', 'De dienst van het departement antwoordde niet (503).', 3,
     '2026-09-01T09:12:05.000'),
    (9503, 9502, 504, 'Time-out', 'Geen antwoord binnen de tijd (504).', 1, '2026-09-02T08:00:31.000'),
    (9504, 9503, 1110, 'Inschrijving geweigerd', 'De administratieve groep is onbekend bij het departement.', 1,
     '2026-09-02T09:00:03.000'),
    (9505, 9505, 0, 'OK', '', 1, '2026-10-06T07:00:04.000');
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WC_ID) FROM WEBSERVICECALL) WHERE GEN_NAAM = 'GEN_WEBSERVICECALL';
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(WCD_ID) FROM WEBSERVICECALLDETAIL) WHERE GEN_NAAM = 'GEN_WEBSERVICECALLDETAIL';
