-- The accounting exports to ProAcc, Venice and Remmicom: a pupil who pays
-- from a foreign IBAN (written whole with the BIC, without a Belgian
-- account number), and a pupil whose national number fails its check (left
-- out of the Remmicom customer record with a warning). The Belgian accounts
-- of Jacobs, Mertens, De Wilde and Smets and the invoices and credit notes
-- of D1 and C1 come from the earlier billing files; a Remmicom payment file
-- paying D1's December invoices is in the billing tests' data folder
-- (remmicom/pay.txt).
UPDATE LEERLING SET LL_BANKREKENING = 'FR7630006000011234567890189', LL_BANKREKENINGBIC = 'BNPAFRPP'
 WHERE LL_ID = 6 AND LL_BANKREKENING IS NULL;
UPDATE LEERLING SET LL_RIJKSREGISTERNR = '14021600199' WHERE LL_ID = 11 AND LL_RIJKSREGISTERNR IS NULL;
