#pragma once
// The allowance rows of the payment-file tests, as the allowance job gives
// them: staff id, names, amount, account and BIC.

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"

#include <QList>

#include <memory>

namespace Onkostrijen {

struct TRij
{
    qint64 PsID;
    const char* Naam;
    const char* Voornaam;
    double Bedrag;
    const char* Iban;
    const char* Bic;
};

// The rows in this order; an empty account or BIC is null. Without
// `metBic` the rows have no BIC field.
inline std::unique_ptr<TQumoClientDataSet> Rijen(const QList<TRij>& rijen, bool metBic = true)
{
    auto ds = std::make_unique<TQumoClientDataSet>();
    ds->FieldDefs().Add(S("J_ID"), TFieldType::ftInteger, 0);
    ds->FieldDefs().Add(S("PS_ID"), TFieldType::ftInteger, 0);
    ds->FieldDefs().Add(S("J_LONGTEXT1"), TFieldType::ftString, 80);
    ds->FieldDefs().Add(S("J_LONGTEXT2"), TFieldType::ftString, 80);
    ds->FieldDefs().Add(S("J_CURRENCY1"), TFieldType::ftCurrency, 0);
    ds->FieldDefs().Add(S("PS_BANKREKENING"), TFieldType::ftString, 34);
    if (metBic)
        ds->FieldDefs().Add(S("PS_BANKREKENINGBIC"), TFieldType::ftString, 11);
    ds->CreateDataSet();
    int id = 0;
    for (const TRij& r : rijen) {
        ds->Append();
        ds->FieldByName(S("J_ID"))->SetAsInteger(++id);
        ds->FieldByName(S("PS_ID"))->SetAsLargeInt(r.PsID);
        ds->FieldByName(S("J_LONGTEXT1"))->SetAsString(S(r.Naam));
        ds->FieldByName(S("J_LONGTEXT2"))->SetAsString(S(r.Voornaam));
        ds->FieldByName(S("J_CURRENCY1"))->SetAsCurrency(Currency::FromDouble(r.Bedrag));
        if (*r.Iban)
            ds->FieldByName(S("PS_BANKREKENING"))->SetAsString(S(r.Iban));
        if (metBic && *r.Bic)
            ds->FieldByName(S("PS_BANKREKENINGBIC"))->SetAsString(S(r.Bic));
        ds->Post();
    }
    ds->First();
    return ds;
}

} // namespace Onkostrijen
