-- The empty attendance tick lists per class: the classes of an institution
-- that run in the class period, with their organised module variants
-- ("eenheden") and the lesson moments in the counting period (BEGINTEL to
-- EINDTEL, "yyyy-MM-dd"); for the print the lesson moments of one page and
-- the participants of the class. The tick VWK_SELECTED is the client's.

-- provider: DSPVWOAanstiplijstenKlassen
-- params: IS_ID integer default -1, BEGINDATUM date, EINDDATUM date, BEGINTEL varchar(10), EINDTEL varchar(10)
-- rights: TVWOKlasAanstiplijstForm
-- fields: VWK_SELECTED char(1) readonly, IMV_LESVAN date, IMV_LESTOT date, VWK_EENHEDEN integer, KL_LESMOMENTEN integer
SELECT '-' AS VWK_SELECTED, VWK_ID, VWK_CODE, VWK_OMSCHRIJVING,
       (SELECT MIN(IMV_LESVAN) FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VWK_ID) AS IMV_LESVAN,
       (SELECT MAX(IMV_LESTOT) FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VWK_ID) AS IMV_LESTOT,
       (SELECT COUNT(*) FROM VWOINGMODULEVARIANT WHERE IMV_VWOKLAS_FK = VWK_ID) AS VWK_EENHEDEN,
       (SELECT COUNT(*) FROM VWOLESMOMENT
         WHERE VWL_KLAS_FK = VWK_ID
           AND SUBSTR(CAST(VWL_DATUM AS VARCHAR(30)), 1, 10) BETWEEN :BEGINTEL AND :EINDTEL) AS KL_LESMOMENTEN
FROM VWOKLAS
WHERE VWK_INSTELLING_FK = :IS_ID AND VWK_VAN <= :EINDDATUM AND VWK_TOT >= :BEGINDATUM
ORDER BY VWK_CODE, VWK_ID

-- The lesson moments of the class in the counting period, in date order,
-- numbered from 1: those after the first SKIP, at most AANTAL.
-- provider: DSPVWOAanstiplijstLesmomenten
-- params: VWK_ID integer default -1, BEGINTEL varchar(10), EINDTEL varchar(10), SKIP integer default 0, AANTAL integer default 0
-- rights: TVWOKlasAanstiplijstForm
-- fields: VOLGNR integer
SELECT VWL_ID, VWL_DATUM, VWL_VANUUR, VWL_TOTUUR, VOLGNR
FROM (SELECT L.VWL_ID, L.VWL_DATUM, L.VWL_VANUUR, L.VWL_TOTUUR,
             (SELECT COUNT(*) FROM VWOLESMOMENT P
               WHERE P.VWL_KLAS_FK = L.VWL_KLAS_FK
                 AND SUBSTR(CAST(P.VWL_DATUM AS VARCHAR(30)), 1, 10) BETWEEN :BEGINTEL AND :EINDTEL
                 AND (P.VWL_DATUM < L.VWL_DATUM OR (P.VWL_DATUM = L.VWL_DATUM AND P.VWL_ID < L.VWL_ID))) + 1 AS VOLGNR
        FROM VWOLESMOMENT L
       WHERE L.VWL_KLAS_FK = :VWK_ID
         AND SUBSTR(CAST(L.VWL_DATUM AS VARCHAR(30)), 1, 10) BETWEEN :BEGINTEL AND :EINDTEL) M
WHERE VOLGNR > :SKIP AND VOLGNR <= :SKIP + :AANTAL
ORDER BY VOLGNR

-- The participants with a career line in one of the class's organised
-- module variants, each once, in name order.
-- provider: DSPVWOAanstiplijstCursisten
-- params: VWK_ID integer default -1
-- rights: TVWOKlasAanstiplijstForm
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_NAAMSORT, LL_VOORNAAMSORT
FROM LEERLING
WHERE EXISTS (SELECT 1
                FROM VWOINSCHRIJVING
                JOIN VWOLOOPBAAN ON VL_VWOINSCHRIJVING_FK = VWI_ID
                JOIN VWOINGMODULEVARIANT ON IMV_ID = VL_INGMODULEVARIANT_FK
               WHERE VWI_LEERLING_FK = LL_ID AND IMV_VWOKLAS_FK = :VWK_ID)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID
