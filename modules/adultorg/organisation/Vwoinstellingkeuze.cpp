/*
 * Builds the institution look-up of a screen, fills it from a master source and translates its
 * choice into plain ids. Maak comes first and leaves the look-up without a list until Bind
 * supplies one. GekozenIS and SchoolVan both answer -1 when there is nothing to give.
 */
#include "Vwoinstellingkeuze.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScopedValueRollback>

namespace Vwoinstellingkeuze {

TQumoLookupEdit* Maak(QWidget* parent, const char* naam, std::function<void()> onChange)
{
    auto* lookup = Named<TQumoLookupEdit>(S(naam), parent);
    lookup->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    lookup->SetSearchTitle(S("Selecteer een instelling"));
    lookup->OnChange = std::move(onChange);
    return lookup;
}

void Bind(TQumoLookupEdit* lookup, TDataSource* master, bool& bezig)
{
    // The earlier value returns on every way out, exceptions included, so a Bind inside a busy
    // stretch does not clear the flag too soon.
    const QScopedValueRollback<bool> pas(bezig, true);
    Adminprefs::InitInstellingLookup(lookup, master);
}

int GekozenIS(const TQumoLookupEdit* lookup)
{
    const qint64 id = lookup->GetLookupID();
    return id > 0 ? int(id) : -1;
}

int SchoolVan(const TQumoLookupEdit* lookup, int is)
{
    TDataSet* lijst = lookup->LookupDataSet();
    // The list may be unbound, closed or without a school column; each case counts as unknown.
    if (is <= 0 || !lijst || !lijst->Active() || !lijst->FindField(S("SC_ID")))
        return -1;
    const QVariant sc = lijst->Lookup(S("IS_ID"), is, S("SC_ID"));
    return sc.isNull() || !sc.isValid() ? -1 : sc.toInt();
}

QPushButton* Knop(QWidget* parent, QBoxLayout* rij, const char* tekst, const char* naam, std::function<void()> actie)
{
    auto* knop = Named<QPushButton>(S(naam), S(tekst), parent);
    QObject::connect(knop, &QPushButton::clicked, parent, TQumoForm::Guarded(std::move(actie)));
    rij->addWidget(knop);
    return knop;
}

} // namespace Vwoinstellingkeuze
