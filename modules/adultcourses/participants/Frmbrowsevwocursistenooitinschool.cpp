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
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum in")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uit")},
                {S("LL_RIJKSREGISTERNR"), S("Rijksregisternummer")}});
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
}

void TBrowseVWOCursistenOoitInSchoolForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("SC_ID=") + CDSBrowse()->ParamByName(S("SC_ID"))->AsString();
    TBrowseVWOCursistenForm::DoOnGetPrintParams(params);
}
