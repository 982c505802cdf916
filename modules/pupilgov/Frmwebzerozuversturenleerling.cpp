#include "Frmwebzerozuversturenleerling.h"

#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"

TWebZerozuVersturenLeerlingForm::TWebZerozuVersturenLeerlingForm(QWidget* parent) : TWebZerozuVersturenForm(parent)
{
    SetCaption(S("WebZerozu leerlingzendingen"));
    SetTabCaption(S("WebZerozu Leerlingzendingen"));
    FSoortGegInt = SoortLeerlingen;
    FProcessTerugzendingen = false;
    SetDefaultBrowserForm(S("TLLBrowseWebZerozuInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
    AddFormLink(S("Terugzending bekijken"), S("Terugzending bekijken"), S("TTerugzendingTonenForm"));
    // The readable return shipments come with their own screen; until it is
    // there the link stays out of sight.
    if (TQumoFormLink* link = FindFormLink(S("Terugzending bekijken")))
        link->Hidden = !FormManager().FindFormDef(S("TTerugzendingTonenForm"));
    GRZending()->SetButtonColumn(S("WEZ_ID"), S("Status zending op mislukt zetten"),
                                 [this] { AWijzigStatus()->trigger(); });
    // A shipment whose choice is not known yet shows a greyed tick; a tick
    // is kept in the row until the user leaves its cell.
    GRZending()->SetTriStateCheckField(S("SELECTED"), true);
}

TWebZerozuVersturenLeerlingForm::~TWebZerozuVersturenLeerlingForm() = default;
