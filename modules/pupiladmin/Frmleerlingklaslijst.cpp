/*
 * Lists the pupils of one class on the work date and supplies the values for its reports, leaving
 * browsing and card links to the base screen. The constructor sets up columns, links and reports;
 * DoBeforeOpen then passes the work date to the query and remembers the class dataset that
 * RecordDescription uses.
 */
#include "Frmleerlingklaslijst.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

#include <QDate>
#include <QDateTime>

TLeerlingKlasLijstForm::TLeerlingKlasLijstForm(QWidget* parent)
    : TLLLeerlingenBrowseForm(parent, S("DSPLeerlingKlasLijst"), S("LL_ID"))
{
    SetCaption(S("LL Steekkaart overzicht lln per klas"));
    SetTabCaption(S("LL per klas"));
    SetHelpContext(800100);
    SetDefaultBrowserForm(S("TLLBrowseKlassenForm"));
    SetMasterKey(CDSBrowse(), S("KL_ID"));
    SetSortField(S("LB_KLASNUMMER;LL_NAAMSORT;LL_VOORNAAMSORT"));
    SetColumns({{S("KG_CODE"), S("Klasgroep")},
                {S("LB_KLASNUMMER"), S("Klasnummer")},
                {S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("IU_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("LB_VAN"), S("Van")},
                {S("LB_TOT"), S("Tot")}});
    SetStatusFields({S("LL_VOORNAAM"), S("LL_NAAM"), S("IU_STAMBOEKNUMMER")});
    QStringList links = AdresVoorGezin(Zonder(KaartLinks(), {S("Groepen")}));
    // The caption must be present in the list: indexOf gives -1 otherwise, and replace needs a
    // valid index.
    links.replace(links.indexOf(S("Externe documenten")), S("Externe Documenten"));
    AddKaartLinks(links);
    VolgModulairOnderwijs();
    FOffice365 = true;
    SetFieldsToParams({S("KL_ID"), S("LL_ID"), S("LB_ID"), S("IU_ID")});
    AddReportDef(S("Klaslijst"), S("OKlasLL.arf"), true);
    AddReportDef(S("Klaslijstjaar"), S("OKlasLLJ.arf"));
    AddReportDef(S("Leerlingfiche"), S("LLFiche.arf"));
    AddReportDef(S("Attest anderstalige nieuwkomer"), S("ATTATN.arf"));
    AddReportDef(S("Steekkaart stages"), S("IndividueleSteekkaartStage.arf"));
    PrintSteekkaarten(false);
    ShowLinkBar();
}

// Runs before the query opens, so a changed work date counts from the next opening. FKlas is a
// borrowed pointer and is null when no source has KL_CODE.
void TLeerlingKlasLijstForm::DoBeforeOpen()
{
    TDataSource* klas = FindDataSourceWithField(MasterBrowserSource(), S("KL_CODE"));
    FKlas = klas != nullptr ? klas->DataSet() : nullptr;
    CDSBrowse()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

void TLeerlingKlasLijstForm::DoOnGetPrintParams(QStringList& params)
{
    if (TDataSource* instelling = FindDataSourceWithField(MainDataSource(), S("IS_ID"));
        instelling != nullptr && instelling->DataSet() != nullptr && instelling->DataSet()->Active())
        params << S("IS_ID=") + instelling->DataSet()->FieldByName(S("IS_ID"))->AsString();
    // Called before JobID() is read for the parameters below; keep that order.
    PrepareSteekkaart();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // The work date goes out in two notations: 5 March 2024 is 05/03/2024 in Werkdatum and
    // 03/05/2024 in SQLWerkdatum.
    params << S("KL_ID=") + CDSBrowse()->ParamByName(S("KL_ID"))->AsString() << S("JOBID=%1").arg(JobID())
           << S("Werkdatum=") + werkdatum.toString(S("dd/MM/yyyy"))
           << S("SQLWerkdatum=") + werkdatum.toString(S("MM/dd/yyyy"));
    // The screen's handler sees them all.
    TLLLeerlingenBrowseForm::DoOnGetPrintParams(params);
}

QString TLeerlingKlasLijstForm::RecordDescription() const
{
    return LeerlingKlasOmschrijving(FKlas);
}
