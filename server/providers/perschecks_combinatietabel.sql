-- Combination table A of the staff assignment checks, in the department's
-- row order. The staff screens hand it to their checks module; the import of
-- the department's tables writes it.

-- provider: DSPCombinatieTabelA
-- rights: *
-- table: COMBINATIETABELA   key: CA_ID   generator: GEN_COMBINATIETABELA   owner: TImportOffTabellenForm
SELECT CA_ID, CA_VOLGNR, CA_ATO, CA_TAO, CA_RW, CA_TADD, CA_OOM, CA_POOL, CA_HOOFDSTRUCTUREN, CA_VERANDERDDOOR,
       CA_VERANDERDOP
FROM COMBINATIETABELA
ORDER BY CA_VOLGNR, CA_ID
