-- Group-wise work on a book's documents: the documents of a range of
-- numbers in one period of a book.

-- The documents of a book in a year and month whose numbers lie in a range.
-- provider: DSPSelDoc
-- params: CD_DETAILBOOK_FK integer default -1, CD_YEAR integer default 0, CD_MONTH integer default 0, DOCVANAF integer default 0, DOCTOT integer default 0
-- rights: *
SELECT CD_ID
FROM COMMDOC
WHERE CD_DETAILBOOK_FK = :CD_DETAILBOOK_FK AND CD_YEAR = :CD_YEAR AND CD_MONTH = :CD_MONTH
  AND CD_DOCUMENT BETWEEN :DOCVANAF AND :DOCTOT
ORDER BY CD_DOCUMENT, CD_ID
