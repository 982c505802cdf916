-- The listing overviews per year and month, over all schools or per
-- school, and the pay lines of one listing.

-- The listings read in since a date, of one payment type
-- (-1 every type), newest month first.
-- provider: DSPBrowseSchoolListings
-- params: BeginDatum date, P_ID integer default -1, IS_ID integer default -1
-- rights: TBrowseSchoolListingForm|TSchoolListingperInstellingForm|TSchoolListingDetailsForm
-- fields: SL_TYPELISTING varchar(10) readonly, SL_TYPEOMSCHRIJVING varchar(1024) readonly, SL_TYPE varchar(2) readonly
SELECT SL_ID, SL_DATUM, SL_JAAR, SL_MAAND, SL_OPMERKING, SL_SOORT AS SL_TYPE, P_CODE AS SL_TYPELISTING,
       P_OMSCHRIJVING AS SL_TYPEOMSCHRIJVING, SL_VERANDERDDOOR, SL_VERANDERDOP
FROM SCHOOLLISTING
LEFT JOIN PARMTAB ON P_ID = SL_TYPE_FKP
WHERE SL_DATUM >= :BeginDatum
  AND (:P_ID = -1 OR SL_TYPE_FKP = :P_ID)
ORDER BY SL_JAAR DESC, SL_MAAND DESC, SL_ID

-- The same for the listings of one school.
-- provider: DSPBrowseSchoollistingPerInstelling
-- params: BeginDatum date, P_ID integer default -1, SC_ID integer default -1
-- rights: TSchoolListingperInstellingForm
-- fields: SL_TYPELISTING varchar(10) readonly, SL_TYPEOMSCHRIJVING varchar(1024) readonly, SL_TYPE varchar(2) readonly
SELECT SL_ID, SL_DATUM, SL_JAAR, SL_MAAND, SL_OPMERKING, SL_SOORT AS SL_TYPE, P_CODE AS SL_TYPELISTING,
       P_OMSCHRIJVING AS SL_TYPEOMSCHRIJVING, SL_VERANDERDDOOR, SL_VERANDERDOP
FROM SCHOOLLISTING
LEFT JOIN PARMTAB ON P_ID = SL_TYPE_FKP
LEFT JOIN INSTELLING ON IS_ID = SL_INSTELLING_FK
WHERE SL_DATUM >= :BeginDatum
  AND (:P_ID = -1 OR SL_TYPE_FKP = :P_ID)
  AND (IS_SCHOOL_FK = :SC_ID OR EXISTS (SELECT 1 FROM SCHOOLLISTINGDETAIL JOIN INSTELLING D ON D.IS_ID = SLD_SCHOOL_FK
                                        WHERE SLD_SCHOOLLISTING_FK = SL_ID AND D.IS_SCHOOL_FK = :SC_ID))
ORDER BY SL_JAAR DESC, SL_MAAND DESC, SL_ID

-- The pay lines of one listing with their staff member and school; kind
-- "SO" for a salary overview, "SL" for a payment tape.
-- provider: DSPSchoolListingDetails
-- params: SL_ID integer default -1, SL_TYPE varchar(2)
-- rights: TSchoolListingDetailsForm|TImportSchoolListingForm
-- fields: SLD_SCHOOLLISTING_FK integer readonly, SLD_PERSONEEL_FK integer readonly, SLD_SCHOOL_FK integer readonly, SLD_BETALINGNUMMER integer readonly, SLD_SO varchar(1) readonly, SLD_DA varchar(1) readonly, SLD_KANTLO varchar(2) readonly, SLD_TEKBEG varchar(1) readonly, SLD_CODE varchar(2) readonly, SLD_CODESTOCKBER varchar(2) readonly, SLD_ERROR varchar(2) readonly, SLD_PERIODEVAN date readonly, SLD_PERIODETOT date readonly, SLD_PERIODETR varchar(1) readonly, SLD_SOC integer readonly, SLD_FU integer readonly, SLD_INDEX integer readonly, SLD_PTLCODE integer readonly, SLD_PTLKINDEREN integer readonly, SLD_BS integer readonly, SLD_BAREMA varchar(3) readonly, SLD_CATPERS varchar(2) readonly, SLD_PERCENTAGE currency readonly, SLD_CAR varchar(1) readonly, SLD_ANCIENMAAND integer readonly, SLD_ANCIENJAAR integer readonly, SLD_ANCIENBEP varchar(1) readonly, SLD_OPDRACHTTELLER currency readonly, SLD_OPDRACHTNOEMER integer readonly, SLD_NRAGENT varchar(3) readonly, SLD_C5565 varchar(1) readonly, SLD_TEKBER varchar(1) readonly, SLD_JAARWEDDE currency readonly, SLD_BRUTOMAANDWEDDE currency readonly, SLD_NATURA currency readonly, SLD_HAARDSTANDTOELAGE currency readonly, SLD_FOP currency readonly, SLD_RSZ currency readonly, SLD_TAKS currency readonly, SLD_NBVKIND currency readonly, SLD_TOTAALNETTO currency readonly, SLD_BELASTBAAR currency readonly, SLD_VAREJTVAKG currency readonly, SLD_PERCENTTAKS currency readonly, SLD_IND integer readonly, SLD_EINDDATUM date readonly, SLD_DATUMMUTATIE date readonly, SLD_SOORTMUTATIE integer readonly, SLD_ALLERLEI varchar(5) readonly, SLD_V105 varchar(1) readonly, SLD_V106 varchar(1) readonly, SLD_OA varchar(1) readonly, SLD_V0 varchar(1) readonly, SLD_SCHOOLNR varchar(6) readonly, SLD_HOOFDSTRUCTUUR varchar(3) readonly, SLD_OUDNUMMERMAAND integer readonly, SLD_OUDNUMMERJAAR integer readonly, SLD_BETALINGSJAAR integer readonly, SLD_BETALINGSMAAND integer readonly, SLD_TITULARIS varchar(45) readonly, SLD_REKENINGNUMMER varchar(34) readonly, SLD_JAARWEDDE100 currency readonly, SLD_CAO varchar(2) readonly, SLD_REST varchar(1) readonly, SLD_OUDNUMMERNR integer readonly, SLD_GESCHIL varchar(1) readonly, SLD_WSHOOFDDOSSIER varchar(2) readonly, SLD_WSDET varchar(2) readonly, SLD_STRWS varchar(1) readonly, SLD_STATUTAIR varchar(2) readonly, SLD_SCHOOLGEO varchar(5) readonly, SLD_HERKOMST varchar(7) readonly, SLD_SALARISCOMPONENT varchar(50) readonly, SLD_GHA varchar(1) readonly, SLD_NINW varchar(1) readonly, SLD_PINK varchar(1) readonly, SLD_PGHA varchar(1) readonly, SLD_APTL integer readonly, SLD_ASC integer readonly, SLD_GEHKTL integer readonly, SLD_GEHASC integer readonly, SLD_GEHAPTL integer readonly, SLD_ATO integer readonly, SLD_HBO varchar(1) readonly, SLD_LOONRECHT varchar(40) readonly, SLD_AARDWACHTGELD varchar(50) readonly, SLD_STAKING varchar(30) readonly, SLD_DO integer readonly, SLD_REGULARISATIE varchar(50) readonly, SLD_HERKENNING varchar(50) readonly, SLD_SOCAFH currency readonly, SLD_WB currency readonly, SLD_BEDRAG currency readonly, SOD_IND varchar(1) readonly, SLD_BBSZ currency readonly, SLD_INSTELLINGNAAM varchar(125) readonly, SLD_STRAAT varchar(80) readonly, SLD_POSTCODE varchar(10) readonly, SLD_GEMEENTE varchar(80) readonly, SLD_BIC varchar(11) readonly, SLD_BSOMSCHRIJVING varchar(80) readonly, SLD_KTL integer readonly, SLD_ATOOMSCHRIJVING varchar(80) readonly, SLD_PC varchar(10) readonly, SLD_PCOMSCHRIJVING varchar(80) readonly, SLD_ANCIEN varchar(10) readonly, SLD_DOOMSCHRIJVING varchar(80) readonly, SLD_TYPEVAA varchar(50) readonly, SLD_PRIVEGEBRUIK varchar(50) readonly, SLD_GEBRUIKWAGEN varchar(50) readonly, SLD_JBVAA currency readonly, SLD_JBEIGENBIJDRAGE currency readonly, SLD_JBSOLIDARITEIT currency readonly, SLD_NUMMERPLAAT varchar(10) readonly, SLD_HS varchar(1) readonly, SLD_NBV currency readonly, SLD_RSZWG currency readonly, IS_CODE varchar(5) readonly, IS_NAAMGEBRUIKER varchar(80) readonly, SC_INSTELLINGSNUMMER varchar(6) readonly, SC_NAAM varchar(125) readonly, PS_NAAM varchar(50) readonly, PS_STAMBOEKNUMMER varchar(11) readonly, PS_VOORNAAM varchar(50) readonly, PS_USER_FK integer readonly, SOORTLISTING varchar(2) readonly
SELECT SLD_ID, SLD_SCHOOLLISTING_FK, SLD_PERSONEEL_FK, SLD_SCHOOL_FK, SLD_BETALINGNUMMER, SLD_SO, SLD_DA, SLD_KANTLO, SLD_TEKBEG, SLD_CODE, SLD_CODESTOCKBER, SLD_ERROR, SLD_PERIODEVAN, SLD_PERIODETOT, SLD_PERIODETR, SLD_SOC, SLD_FU, SLD_INDEX, SLD_PTLCODE, SLD_PTLKINDEREN, SLD_BS, SLD_BAREMA, SLD_CATPERS, SLD_PERCENTAGE, SLD_CAR, SLD_ANCIENMAAND, SLD_ANCIENJAAR, SLD_ANCIENBEP, SLD_OPDRACHTTELLER, SLD_OPDRACHTNOEMER, SLD_NRAGENT, SLD_C5565, SLD_TEKBER, SLD_JAARWEDDE, SLD_BRUTOMAANDWEDDE, SLD_NATURA, SLD_HAARDSTANDTOELAGE, SLD_FOP, SLD_RSZ, SLD_TAKS, SLD_NBVKIND, SLD_TOTAALNETTO, SLD_BELASTBAAR, SLD_VAREJTVAKG, SLD_PERCENTTAKS, SLD_IND, SLD_EINDDATUM, SLD_DATUMMUTATIE, SLD_SOORTMUTATIE, SLD_ALLERLEI, SLD_V105, SLD_V106, SLD_OA, SLD_V0, SLD_SCHOOLNR, SLD_HOOFDSTRUCTUUR, SLD_OUDNUMMERMAAND, SLD_OUDNUMMERJAAR, SLD_BETALINGSJAAR, SLD_BETALINGSMAAND, SLD_TITULARIS, SLD_REKENINGNUMMER, SLD_JAARWEDDE100, SLD_CAO, SLD_REST, SLD_OUDNUMMERNR, SLD_GESCHIL, SLD_WSHOOFDDOSSIER, SLD_WSDET, SLD_STRWS, SLD_STATUTAIR, SLD_SCHOOLGEO, SLD_FLAGS, SLD_HERKOMST, SLD_SALARISCOMPONENT, SLD_GHA, SLD_NINW, SLD_PINK, SLD_PGHA, SLD_APTL, SLD_ASC, SLD_GEHKTL, SLD_GEHASC, SLD_GEHAPTL, SLD_ATO, SLD_HBO, SLD_LOONRECHT, SLD_AARDWACHTGELD, SLD_STAKING, SLD_DO, SLD_REGULARISATIE, SLD_HERKENNING, SLD_SOCAFH, SLD_WB, SLD_BEDRAG, SOD_IND, SLD_BBSZ,
       SLD_INSTELLINGNAAM, SLD_STRAAT, SLD_POSTCODE, SLD_GEMEENTE, SLD_BIC, SLD_BSOMSCHRIJVING, SLD_KTL, SLD_ATOOMSCHRIJVING, SLD_PC, SLD_PCOMSCHRIJVING, SLD_ANCIEN, SLD_DOOMSCHRIJVING, SLD_TYPEVAA, SLD_PRIVEGEBRUIK, SLD_GEBRUIKWAGEN, SLD_JBVAA, SLD_JBEIGENBIJDRAGE, SLD_JBSOLIDARITEIT, SLD_NUMMERPLAAT, SLD_HS, SLD_NBV, SLD_RSZWG,
       SLD_VERANDERDDOOR, SLD_VERANDERDOP,
       I.IS_CODE, I.IS_NAAMGEBRUIKER, SC.SC_INSTELLINGSNUMMER, SC.SC_NAAM, P.PS_NAAM, P.PS_STAMBOEKNUMMER,
       P.PS_VOORNAAM, P.PS_USER_FK, L.SL_SOORT AS SOORTLISTING
FROM SCHOOLLISTINGDETAIL
JOIN SCHOOLLISTING L ON L.SL_ID = SLD_SCHOOLLISTING_FK
JOIN PERSONEEL P ON P.PS_ID = SLD_PERSONEEL_FK
LEFT JOIN INSTELLING I ON I.IS_ID = SLD_SCHOOL_FK
LEFT JOIN SCHOOL SC ON SC.SC_ID = I.IS_SCHOOL_FK
WHERE SLD_SCHOOLLISTING_FK = :SL_ID
ORDER BY P.PS_STAMBOEKNUMMER, SLD_BETALINGSJAAR, SLD_BETALINGSMAAND, SLD_BETALINGNUMMER, SLD_ID
