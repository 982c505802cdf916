#pragma once
// The functions of libpq the server calls beside Qt's PostgreSQL driver,
// from the library opened at the first of those calls (rtl/Lazylibrary.h):
// a server on SQLite never loads it.

#include <libpq-fe.h>

struct TPqApi
{
    decltype(&::PQclear) clear = nullptr;
    decltype(&::PQdescribePrepared) describePrepared = nullptr;
    decltype(&::PQencryptPasswordConn) encryptPasswordConn = nullptr;
    decltype(&::PQerrorMessage) errorMessage = nullptr;
    decltype(&::PQexec) exec = nullptr;
    decltype(&::PQexecParams) execParams = nullptr;
    decltype(&::PQfname) fname = nullptr;
    decltype(&::PQfreemem) freemem = nullptr;
    decltype(&::PQftable) ftable = nullptr;
    decltype(&::PQftablecol) ftablecol = nullptr;
    decltype(&::PQftype) ftype = nullptr;
    decltype(&::PQgetisnull) getisnull = nullptr;
    decltype(&::PQgetlength) getlength = nullptr;
    decltype(&::PQgetvalue) getvalue = nullptr;
    decltype(&::PQnfields) nfields = nullptr;
    decltype(&::PQntuples) ntuples = nullptr;
    decltype(&::PQprepare) prepare = nullptr;
    decltype(&::PQresultErrorField) resultErrorField = nullptr;
    decltype(&::PQresultStatus) resultStatus = nullptr;
    decltype(&::PQtransactionStatus) transactionStatus = nullptr;
};

// libpq; an ELibraryError when it cannot be loaded.
const TPqApi& Pq();
