/*
 * Sets up the choice of an institution on a screen in separate steps: Keuze makes the control
 * without a list, ControleerSchool raises a client error when the master can't lead to an
 * institution, and Koppel opens the list and binds it. The functions share no state; the calling
 * screen passes in the control and the data.
 */
#include "Vwoinstellingkeuze.h"

#include "Adminprefs.h"
#include "Instellingkeuze.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"

namespace Vwoinstellingkeuze {

TQumoLookupEdit* Keuze(QWidget* parent, const QString& idField, std::function<void()> onChange)
{
    auto* keuze = Instellingkeuze::Lookup(parent, nullptr, S("LEInstelling"), idField);
    keuze->OnChange = std::move(onChange);
    return keuze;
}

void ControleerSchool(const TQumoDBForm& form, TDataSource* master)
{
    if (!master)
        return;
    TDataSource* school = form.FindDataSourceWithField(master, S("SC_ID"));
    if (!school || !school->DataSet())
        Qumoutils::RaiseClientError(S("Veld school ID niet gevonden"));
    if (!school->DataSet()->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Veld instelling ID niet gevonden"));
}

void Koppel(TQumoLookupEdit* keuze, TDataSet& instellingen, TDataSource* master)
{
    if (!master)
        return;
    // Opened before the binding, and just when closed, so an open list is not opened a second
    // time.
    if (!instellingen.Active())
        instellingen.Open();
    Adminprefs::InitInstellingLookup(keuze, master);
}

} // namespace Vwoinstellingkeuze
