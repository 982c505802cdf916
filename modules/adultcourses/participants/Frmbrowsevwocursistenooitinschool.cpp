/*
 * Lists the stays at one school, with the base's stay columns and the institution list as default
 * master. ShowSituatie is not called, so the period dates the base adds for reports are both the
 * work date.
 */
#include "Frmbrowsevwocursistenooitinschool.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

namespace {

constexpr auto cProvider = "DSPBrowseVWOCursistOoitInschool";

} // namespace

TBrowseVWOCursistenOoitInSchoolForm::TBrowseVWOCursistenOoitInSchoolForm(QWidget* parent)
    : TBrowseVWOCursistenForm(parent, S(cProvider))
{
    SetCaption(S("VWO: Cursisten ooit ingeschreven in school"));
    SetTabCaption(S("VWO: Cursisten ooit ingeschreven in school"));
    SetDefaultBrowserForm(S("TBrowseVWOCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    SetVerblijfKolommen();
}

void TBrowseVWOCursistenOoitInSchoolForm::DoOnGetPrintParams(QStringList& params)
{
    // Read from the list's own parameter, not from the master.
    params << S("SC_ID=") + CDSBrowse()->ParamByName(S("SC_ID"))->AsString();
    TBrowseVWOCursistenForm::DoOnGetPrintParams(params);
}
