/*
 * Looks up libpq's functions by name at run time and keeps them in one table of pointers, filled
 * at the first call of Pq() and shared by all later ones.
 */
#include "Pqapi.h"

#include "rtl/Lazylibrary.h"

namespace {

TPqApi Load()
{
    // Static, so that the library object outlives this call: the pointers bound from it are used
    // long afterwards.
    static TLazyLibrary library(QStringLiteral("pq"), 5);
    TPqApi api;
    library.Bind(api.clear, "PQclear");
    library.Bind(api.describePrepared, "PQdescribePrepared");
    library.Bind(api.encryptPasswordConn, "PQencryptPasswordConn");
    library.Bind(api.errorMessage, "PQerrorMessage");
    library.Bind(api.exec, "PQexec");
    library.Bind(api.execParams, "PQexecParams");
    library.Bind(api.fname, "PQfname");
    library.Bind(api.freemem, "PQfreemem");
    library.Bind(api.ftable, "PQftable");
    library.Bind(api.ftablecol, "PQftablecol");
    library.Bind(api.ftype, "PQftype");
    library.Bind(api.getisnull, "PQgetisnull");
    library.Bind(api.getlength, "PQgetlength");
    library.Bind(api.getvalue, "PQgetvalue");
    library.Bind(api.nfields, "PQnfields");
    library.Bind(api.ntuples, "PQntuples");
    library.Bind(api.prepare, "PQprepare");
    library.Bind(api.resultErrorField, "PQresultErrorField");
    library.Bind(api.resultStatus, "PQresultStatus");
    library.Bind(api.transactionStatus, "PQtransactionStatus");
    return api;
}

} // namespace

const TPqApi& Pq()
{
    // C++ runs this initialisation once, even with several threads calling; when Load throws, the
    // next call tries again.
    static const TPqApi api = Load();
    return api;
}
