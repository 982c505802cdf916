/*
 * Sets up a variant of the shared pupil list: the base constructor receives the name of the
 * provider that delivers the rows, and the body adds the captions, columns, status fields,
 * enrolment choice and a printable list.
 */
#include "Frmdkopercentleerlingen.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

TDKOPercentLeerlingenForm::TDKOPercentLeerlingenForm(QWidget* parent)
    : TDKOLeerlingenForm(parent, S("DSPDKOBrowsePercentLeerlingen"))
{
    SetCaption(S("DKO 50% leerlingen"));
    SetTabCaption(S("50% leerlingen"));
    SetColumns({{S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_NAAM"), S("Naam")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uitschrijving")},
                {S("DKB_REDEN"), S("Andere academie")}});
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER")});
    AddIngeschrevenKeuze();
    AddReportDef(S("Afdruk lijst"), S("dko50percentll.arf"), true);
}
