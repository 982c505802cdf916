-- The exchanges of the arts schools with the department's Zerozu system.

-- The pupils enrolled at a school in a period, with their register number
-- there, whose national register and bis numbers a return shipment fills
-- in. LL_WIJZIGING is the screen's own mark of a changed row.
-- provider: DSPQLeerlingRijksregisterNummers
-- params: SC_ID integer default -1, BEGINDATUM date, EINDDATUM date
-- table: LEERLING   key: LL_ID   rights: TLeerlingTerugzendingForm
-- scope: LL_ID IN (SELECT IU_LEERLING_FK FROM INUIT)
-- fields: LL_NAAM varchar(80) readonly, LL_VOORNAAM varchar(80) readonly, LL_GEBOORTEDATUM date readonly, LL_GESLACHT varchar(1) readonly, LL_NAAMSORT varchar(80) readonly, LL_VOORNAAMSORT varchar(80) readonly, IU_STAMBOEKNUMMER varchar(7) readonly, LL_WIJZIGING integer readonly
SELECT LL_ID, LL_NAAM, LL_VOORNAAM, LL_GEBOORTEDATUM, LL_GESLACHT, LL_NAAMSORT, LL_VOORNAAMSORT, LL_RIJKSREGISTERNR,
       LL_BISNUMMER,
       (SELECT MAX(I2.IU_STAMBOEKNUMMER) FROM INUIT I2
         WHERE I2.IU_LEERLING_FK = LL_ID AND I2.IU_SCHOOL_FK = :SC_ID
           AND I2.IU_DATUMINSCHRIJVING <= :EINDDATUM AND I2.IU_DATUMUITSCHRIJVING >= :BEGINDATUM) AS IU_STAMBOEKNUMMER,
       LL_VERANDERDDOOR, LL_VERANDERDOP, 0 AS LL_WIJZIGING
FROM LEERLING
WHERE EXISTS (SELECT 1 FROM INUIT I
               WHERE I.IU_LEERLING_FK = LL_ID AND I.IU_SCHOOL_FK = :SC_ID
                 AND I.IU_DATUMINSCHRIJVING <= :EINDDATUM AND I.IU_DATUMUITSCHRIJVING >= :BEGINDATUM)
ORDER BY LL_NAAMSORT, LL_VOORNAAMSORT, LL_ID
