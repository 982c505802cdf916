/*
 * Sets up the inherited participant browser for one school, almost wholly through calls in the
 * constructor. The rows hang on the master's "SC_ID", and that same parameter is read back when a
 * report asks for its values. DoAfterOpen and DoOnGetPrintParams both add to what the base class
 * does instead of replacing it.
 */
#include "Frmbrowsecursistenooitinschool.h"

#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QGroupBox>

namespace {

constexpr auto cProvider = "DSPBrowseCursistOoitInschool";

} // namespace

TBrowseCursistenOoitInSchoolForm::TBrowseCursistenOoitInSchoolForm(QWidget* parent)
    : TBrowseCursistenForm(parent, S(cProvider))
{
    SetCaption(S("Curs cursisten ooit ingeschreven in school"));
    SetTabCaption(S("Cursisten ooit ingeschreven in school"));
    SetDefaultBrowserForm(S("TBrowseCursInstellingForm"));
    SetMasterKey(CDSBrowse(), S("SC_ID"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknr")},
                {S("IU_DATUMINSCHRIJVING"), S("Datum in")},
                {S("IU_DATUMUITSCHRIJVING"), S("Datum uit")},
                {S("LL_RIJKSREGISTERNR"), S("Rijksregisternr")}});
    SetStatusFields({S("LL_VOORNAAM"), S("LL_NAAM"), S("LL_GEBOORTEDATUM"), S("IU_STAMBOEKNUMMER")});
    SetFieldsToParams({S("LL_ID"), S("IU_ID")});
    SituatieBox()->setVisible(false);
}

void TBrowseCursistenOoitInSchoolForm::DoAfterOpen()
{
    TBrowseCursistenForm::DoAfterOpen();
    // The sort names and the two ids are not among the columns set in the constructor, yet they
    // get a readable label here too.
    CDSBrowse()->SetDisplayLabels({{"LL_GEBOORTEDATUM", "Geboortedatum"},
                                   {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                                   {"IU_DATUMINSCHRIJVING", "Datum in"},
                                   {"IU_DATUMUITSCHRIJVING", "Datum uit"},
                                   {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
                                   {"IU_ID", "Inschrijving ID"},
                                   {"LL_ID", "Cursist ID"},
                                   {"LL_NAAMSORT", "Sorteernaam"},
                                   {"LL_VOORNAAMSORT", "Sorteervoornaam"}});
}

void TBrowseCursistenOoitInSchoolForm::DoOnGetPrintParams(QStringList& params)
{
    // Taken from the open query's parameter, so the report covers the school on screen: for school
    // 12 the list starts with "SC_ID=12", ahead of what the base class adds.
    params << S("SC_ID=") + CDSBrowse()->ParamByName(S("SC_ID"))->AsString();
    TBrowseCursistenForm::DoOnGetPrintParams(params);
}
