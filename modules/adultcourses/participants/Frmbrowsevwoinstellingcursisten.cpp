/*
 * Sets up the shared participants browser for the participants enrolled in one school. The
 * constructor names the provider, makes the list follow its master on SC_ID, turns the choice of
 * situation on and registers the reports; opening, reloading and printing are left to the base
 * class.
 */
#include "Frmbrowsevwoinstellingcursisten.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cProvider = "DSPBrowseVWOCursistPerInstelling";

} // namespace

TBrowseVWOInstellingCursistenForm::TBrowseVWOInstellingCursistenForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Overzicht ingeschreven cursisten in instelling"));
    SetTabCaption(S("Ingeschreven cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    ShowSituatie(true);
    SetVerblijfKolommen();
    AddReportDef(S("RVA C98"), S("rvac98.arf"));
    AddReportDef(S("Overzicht cursisten met aanvraag educatief verlof"), S("vwocurseduverlof.arf"));
    AddReportDef(S("Overzicht cursisten met aanvraag C98"), S("vwocursc98.arf"));
    AddReportDef(S("Cursisten met maximumfactuur"), S("VWOMaximumfactuur.arf"));
    AddReportDef(S("Vrijstelling"), S("VWOVrijstellingInschrijvingsgeld.arf"));
}
