-- The follow-up views of Ella Vermeulen's file: before the college she
-- went to De Zonnebloem (an enrolment that ended, with its career and an
-- A certificate with a percentage and a comment), so her career tree
-- shows two enrolments in two institutions; her college career already
-- holds a B certificate with its clause, tasks and a remark. The rows
-- take ids far above what the generators hand out.
INSERT INTO INUIT (IU_ID, IU_LEERLING_FK, IU_SCHOOL_FK, IU_DATUMINSCHRIJVING, IU_DATUMUITSCHRIJVING, IU_STAMBOEKNUMMER)
VALUES (9166001, 13, 1, '2018-09-01', '2024-06-30', '1800042');
INSERT INTO LOOPBAAN (LB_ID, LB_INUIT_FK, LB_VAN, LB_TOT, LB_LAATST, LB_KLASGROEP_FK) VALUES
    (9166001, 9166001, '2023-09-01', '2024-06-30', '+', NULL);
INSERT INTO GETUIGSCHRIFT (GT_ID, GT_LOOPBAAN_FK, GT_ATTEST_FK, GT_DATUMUITGEREIKT, GT_REEKS, GT_TYPECLAUSULERING,
                           GT_CLAUSULERING, GT_COMMENTAAR, GT_BEHAALDPERCENTAGE, GT_FLAGS) VALUES
    (9166001, 9166001, 41701, '2024-06-28', 0, -1, 'niet getoond bij een A-attest', 'met onderscheiding', 750000, 0);

-- Louise Dubois was exempted from stock management, so her modules view
-- shows a passed, a followed and an exempt module.
INSERT INTO LOOPBAANMODULE (LD_ID, LD_LOOPBAAN_FK, LD_MODULE_FK, LD_BEGINDATUM, LD_EINDDATUM, LD_FLAGS) VALUES
    (9166001, 31, 7804, '2026-09-01', '2027-06-30', 2);
