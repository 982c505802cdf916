-- The lesson allocation of CVO Zonnedal on the work date: Spanish 1 of
-- 2026-2027 is split over two Document 3B lines, Sofie Martens's and one
-- of Ann Smets's with Martens as titular (Smets is a titular herself at
-- Heuvelland), which leaves 10 of its 80 lesson periods unassigned; the
-- Dutch variant keeps its one line and the bookkeeping variant has none.
--
-- Spanish 1 counts 76 of its lesson periods as workplace learning, so its
-- 5 planned hours are more than the 4 of contact teaching it requires,
-- while Dutch A1 has planned far too few.

INSERT INTO VWOINGMODULEVARDOC3B (VD3_ID, VD3_VWOINGMODULEVARIANT_FK, VD3_UREN, VD3_LESGEVER_FK, VD3_TITULARIS_FK) VALUES
    (98611, 97404, 500000, 3, 3),
    (98612, 97404, 200000, 5, 3);
UPDATE GENERATORS SET GEN_WAARDE = (SELECT MAX(VD3_ID) FROM VWOINGMODULEVARDOC3B)
 WHERE GEN_NAAM = 'GEN_VWOINGMODULEVARDOC3B' AND GEN_WAARDE < (SELECT MAX(VD3_ID) FROM VWOINGMODULEVARDOC3B);

UPDATE VWOINGMODULEVARIANT SET IMV_LESTIJDENWERKPLEKLEREN = 76 WHERE IMV_ID = 97404;
