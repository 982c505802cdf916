/*
 * Builds the look-up and name label for choosing an institution, and finds the name that belongs
 * to the chosen id by searching the look-up's own list.
 */
#include "Instellingkeuze.h"

#include "db/Db.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QLabel>

namespace Instellingkeuze {

TQumoLookupEdit* Lookup(QWidget* parent, TDataSet* instellingen, const QString& objectName, const QString& idField)
{
    auto* lookup = Named<TQumoLookupEdit>(objectName, parent);
    lookup->SetLookupDataSet(instellingen, idField, S("IS_CODE"));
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
    // The id -1 means nothing is chosen. The list is tested for null before it is used, and the
    // name field is sought only once the list is open.
    if (id == -1 || !lijst || !lijst->Active() || !lijst->FindField(S("IS_NAAMGEBRUIKER")))
        return QString();
    return lijst->Lookup(S("IS_ID"), id, S("IS_NAAMGEBRUIKER")).toString();
}

} // namespace Instellingkeuze
