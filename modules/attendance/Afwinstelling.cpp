#include "Afwinstelling.h"

#include "Afwingaverijen.h"
#include "widgets/Lookupedit.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Qumodbform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QLabel>

namespace Afwinstelling {

TQumoClientDataSet* Instellingen(TQumoDBForm& form)
{
    auto* instellingen = form.CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    instellingen->SetReadOnly(true);
    return instellingen;
}

TQumoClientDataSet* Codes(TQumoDBForm& form)
{
    auto* codes = form.CreateClientDataSet(S(Afwingaverijen::cCodesProvider), S("CDSCodes"));
    codes->SetReadOnly(true);
    codes->Sort(S("AC_CODE"));
    return codes;
}

TQumoLookupEdit* Lookup(QWidget* parent, TDataSet* instellingen)
{
    auto* lookup = Named<TQumoLookupEdit>(S("LEInstelling"), parent);
    lookup->SetLookupDataSet(instellingen, S("IS_ID"), S("IS_CODE"));
    lookup->SetSearchTitle(S("Selecteer een instelling"));
    return lookup;
}

QLabel* NaamLabel(QWidget* parent)
{
    auto* naam = Named<QLabel>(S("LInstellingNaam"), parent);
    return naam;
}

QString Naam(const TQumoLookupEdit& lookup)
{
    TDataSet* lijst = lookup.LookupDataSet();
    const qint64 id = lookup.GetLookupID();
    if (id == -1 || !lijst || !lijst->Active() || !lijst->FindField(S("IS_NAAMGEBRUIKER")))
        return QString();
    return lijst->Lookup(S("IS_ID"), id, S("IS_NAAMGEBRUIKER")).toString();
}

} // namespace Afwinstelling
