-- The heading of a pupil's absence prints: the pupil of the enrolment, his
-- address (the official one, else the first) and the institution printing.
-- provider: DSPAfwezigLeerling
-- params: IU_ID integer default -1, IS_ID integer default -1
-- rights: TLeerlingAfwezigForm
-- fields: IS_NAAM varchar(80)
SELECT IU_ID, LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, IU_STAMBOEKNUMMER,
       LA_STRAAT, LA_STRAATNR, LA_POSTNUMMER, LA_GEMEENTE,
       (SELECT COALESCE(IS_NAAMGEBRUIKER, SC_NAAM) FROM INSTELLING LEFT JOIN SCHOOL ON SC_ID = IS_SCHOOL_FK
        WHERE IS_ID = :IS_ID) AS IS_NAAM
FROM INUIT
JOIN LEERLING ON LL_ID = IU_LEERLING_FK
LEFT JOIN LEERLINGADRES ON LA_ID = (SELECT MIN(A.LA_ID) FROM LEERLINGADRES A
                                    LEFT JOIN PARMTAB T ON T.P_ID = A.LA_TYPEADRES_FKP
                                    WHERE A.LA_LEERLING_FK = LL_ID
                                      AND (T.P_CODE = 'O' OR NOT EXISTS (
                                          SELECT 1 FROM LEERLINGADRES B JOIN PARMTAB U ON U.P_ID = B.LA_TYPEADRES_FKP
                                          WHERE B.LA_LEERLING_FK = LL_ID AND U.P_CODE = 'O')))
WHERE IU_ID = :IU_ID
