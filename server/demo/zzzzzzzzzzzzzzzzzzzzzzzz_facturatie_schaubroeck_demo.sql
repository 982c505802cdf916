-- The budget keys of the rubrics of Basisschool De Zonnebloem, which the
-- claims export to Schaubroeck hands over with every invoice line when the
-- option "ANCORUB" is on; the cost centre holds a character outside the
-- Windows code page.
UPDATE RUBRIEK SET AG_ACTIE = 'ACT-UITST', AG_BELEIDSITEM = '0800-00', AG_BUDGETTAIREENTITEIT = 'BE1',
       AG_BUDGETHOUDER = 'Directie', AG_INVESTERINGSENVELOPPE = 'IE2025', AG_KOSTENPLAATS = 'KP–Uitstappen ✓'
 WHERE AG_ID = 1;
UPDATE RUBRIEK SET AG_ACTIE = 'ACT-MAALT', AG_BELEIDSITEM = '0800-01', AG_BUDGETTAIREENTITEIT = 'BE1',
       AG_BUDGETHOUDER = 'Keuken', AG_INVESTERINGSENVELOPPE = '', AG_KOSTENPLAATS = 'KP-Maaltijden'
 WHERE AG_ID = 2;
