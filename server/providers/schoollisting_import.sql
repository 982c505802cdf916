-- The listing header an import makes before its job stores the pay lines:
-- a payment tape (kind "SL") or a salary overview (kind "SO"). Both are
-- rows of SCHOOLLISTING; the salary overview's names (SO_) stand for the
-- same columns, so the pay tab and the overviews read one table.

-- provider: DSPSchoolListingFiche
-- params: SL_ID integer default -1
-- table: SCHOOLLISTING   key: SL_ID   generator: GEN_SCHOOLLISTING   rights: TImportSchoolListingForm
-- scope: SL_SOORT = 'SL'
SELECT SL_ID, SL_SOORT, SL_DATUM, SL_JAAR, SL_MAAND, SL_OPMERKING, SL_TYPE_FKP, SL_VERANDERDDOOR, SL_VERANDERDOP
FROM SCHOOLLISTING
WHERE SL_ID = :SL_ID

-- provider: DSPSalarisOverzichtFiche
-- params: SO_ID integer default -1
-- table: SCHOOLLISTING   key: SO_ID   generator: GEN_SCHOOLLISTING   rights: TImportSchoolListingForm
-- scope: SL_SOORT = 'SO'
-- fields: SO_ID integer column SL_ID, SO_SOORT char(2) column SL_SOORT, SO_DATUM datetime column SL_DATUM, SO_JAAR integer column SL_JAAR, SO_MAAND integer column SL_MAAND, SO_OPMERKING varchar(80) column SL_OPMERKING, SO_TYPE_FKP integer column SL_TYPE_FKP, SO_VERANDERDDOOR varchar(30) column SL_VERANDERDDOOR, SO_VERANDERDOP datetime column SL_VERANDERDOP
SELECT SL_ID AS SO_ID, SL_SOORT AS SO_SOORT, SL_DATUM AS SO_DATUM, SL_JAAR AS SO_JAAR, SL_MAAND AS SO_MAAND,
       SL_OPMERKING AS SO_OPMERKING, SL_TYPE_FKP AS SO_TYPE_FKP, SL_VERANDERDDOOR AS SO_VERANDERDDOOR,
       SL_VERANDERDOP AS SO_VERANDERDOP
FROM SCHOOLLISTING
WHERE SL_ID = :SO_ID
