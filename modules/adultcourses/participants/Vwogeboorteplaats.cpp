/*
 * Runs the place search as a modal dialog and reads the chosen place from the current row of the
 * list.
 */
#include "Vwogeboorteplaats.h"

#include "Frmlookupgemeente.h"
#include "db/Db.h"
#include "rtl/Literal.h"

namespace Vwogeboorteplaats {

bool Zoek(QWidget* window, TDataSource* bron, TDataSet* gemeenten, const QString& displayField,
          const TZoekopdracht& opdracht, qint64& id)
{
    TLookupGemeenteForm form(window);
    // The form lives on the stack, so Qt must not delete it on close.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.InitializeForm();
    if (!opdracht.Caption.isEmpty())
        form.SetCaption(opdracht.Caption);
    form.DoFilterNtgGeboorteLanden = opdracht.FilterLanden;
    if (opdracht.Geboren.isValid())
        form.SetDatum(opdracht.Geboren);
    form.Init(bron, displayField, S("GM_ID"), QString());
    if (id > 0)
        form.PositionKeyValue(QVariant(id));
    else
        form.ShowEmptyValue();
    // Cancelling, or a closed or empty list, leaves `id` unchanged.
    if (form.ShowModal() != mrOk || !gemeenten->Active() || gemeenten->IsEmpty())
        return false;
    id = gemeenten->FieldByName(S("GM_ID"))->AsLargeInt();
    return true;
}

} // namespace Vwogeboorteplaats
