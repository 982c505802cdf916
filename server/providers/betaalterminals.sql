-- The card terminals of the desks and their bridges. Every signed-in user
-- reads them (a card payment needs its terminal); only the holders of the
-- terminal table's rights (TVWOBetaalterminalsForm) change the rows, since
-- the host and port tell the program where to send a sale over plain HTTP.

-- provider: DSPPaymentTerminalFW
-- table: PAYMENTTERMINAL   key: PT_ID   generator: GEN_PAYMENTTERMINAL   rights: *   owner: TVWOBetaalterminalsForm
-- fields: P_CODE varchar(10) readonly, P_OMSCHRIJVING varchar(1024) readonly
SELECT PT_ID, PT_CODE, PT_DESCRIPTION, PT_IDENTIFIER, PT_TERMINALTYPE_FKP, PT_PRINTTICKET, PT_IP, PT_PORT,
       PT_CHANGEDBY, PT_CHANGEDON, P_CODE, P_OMSCHRIJVING
FROM PAYMENTTERMINAL
LEFT JOIN PARMTAB ON P_ID = PT_TERMINALTYPE_FKP
ORDER BY PT_CODE, PT_ID
