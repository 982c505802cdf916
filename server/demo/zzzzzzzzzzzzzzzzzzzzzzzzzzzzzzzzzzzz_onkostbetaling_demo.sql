-- The staff accounts the payment files of the expense allowances check: a
-- Belgian account without BIC beside the accounts with their BIC, so the
-- European file shows whom it misses.

UPDATE PERSONEEL SET PS_BANKREKENING = 'BE66363000000343'
 WHERE PS_ID = 3 AND PS_BANKREKENING IS NULL;
