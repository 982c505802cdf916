// The demo school's delivery overviews and totals add school year
// 2026-2027's account period SJ2627, the staff delivery book L2 and the
// December deliveries, invoices and payments of D1, L1 and F1. Tests that
// count the books, periods and documents of the demo school without them
// take exactly those rows out again in their SetUp.

#pragma once

#include "rtl/Literal.h"

#include <QStringList>

inline QStringList ZonderLeveringenDemo()
{
    return {
        S("DELETE FROM PAYMDET WHERE PDD_ID IN (1891, 1892)"),
        S("DELETE FROM PAYMDOC WHERE PD_ID = 1891"),
        S("DELETE FROM COMMDET WHERE CDD_ID BETWEEN 1891 AND 1902"),
        S("DELETE FROM COMMDOC WHERE CD_ID BETWEEN 1891 AND 1898"),
        S("DELETE FROM DETAILBOEK WHERE DB_ID = 1891"),
        S("DELETE FROM REKENINGPERIODE WHERE AC_ID = 1891"),
    };
}
