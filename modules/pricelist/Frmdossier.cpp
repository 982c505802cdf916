/*
 * Builds two screens whose constructors wire up data sets, checks and controls, so that afterwards
 * little more than opening the data remains. The dossier screen opens its record in InitDataModule
 * and binds the boxes and the number layout to it. Its check list has a separate read-only data
 * set that stays closed until the report asks for rows. The part accounts screen, reached through
 * a form link, selects its rows by the dossier's DS_ID and copies that same parameter into new
 * records. Rules sit in data set hooks that raise a client error, so they also hold for operations
 * not started from the toolbar.
 */
#include "Frmdossier.h"

#include "Screenrights.h"
#include "Ficheoverzicht.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPADossier";
constexpr auto cPartAccProvider = "DSPAPartAcc";
constexpr auto cRapport = "Controlelijst totaal commerciële documenten";
constexpr auto cRapportBestand = "BkhDetFac.arf";
constexpr auto cControlelijstProvider = "DSPBkhDetFac";

} // namespace

// --- the dossier

QStringList TfDossierSCForm::NumberLayouts()
{
    // The position in this list is the stored value: the constructor pairs the captions with "0",
    // "1" and "2", so reordering them would change the meaning of saved dossiers. The bounds keep
    // a ten-digit number within a signed 32-bit integer, whose maximum is 2147483647: 2146 99 9999
    // gives 2146999999 and 213 99 99999 gives 2139999999, while 2147 or 214 as prefix could pass
    // it.
    return {S("Maximum twee cijfers (1 tot en met 99) (JJJJXX0001)"),
            S("Maximum vier cijfers (1 tot en met 2146) (XXXXJJ0001)"),
            S("Maximum drie cijfers (1 tot en met 213) (XXXJJ00001)")};
}

TfDossierSCForm::TfDossierSCForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Voorkeuren : algemeen"));
    SetGroup(S(Pricelistconst::Groep));
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetIDField(S("DS_ID"));
    // Hung on AfterOpen so that captions and hidden columns are applied again at each opening of
    // the set.
    CDSDossier->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"DS_NAME", "Naam"},
             {"DS_USEMAINGROUP", "Gebruik van hoofdgroepen"},
             {"DS_USETARGETGROUPIG",
              "Gebruik van doelgroepen met betrekking tot selectie van leerlingen, cursisten en personeelsleden"},
             {"DS_USETARGETGROUPAR", "Gebruik van doelgroepen met betrekking tot selectie van artikelen"},
             {"DS_PARTACC", "Gebruik van deeldossiers"},
             {"DS_TYPENUMBERINVOICE", "Lengte kengetal nummering facturen"}});
        dataSet.HideFields({"DS_ID", "DS_CHANGEDBY", "DS_CHANGEDON"});
    };
    auto* source = CreateDataSource(CDSDossier);
    SetMainDataSource(source);
    // The one record is only edited.
    Screenrights::NoInsertOrDelete(*this);
    // The hooks back up the switched-off actions: an insert started in another way still ends here
    // in an error instead of a second dossier.
    CDSDossier->BeforeInsert = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("De voorkeuren kunnen niet toegevoegd worden, enkel gewijzigd."));
    };
    CDSDossier->BeforeDelete = [](TDataSet&) {
        Qumoutils::RaiseClientError(S("De voorkeuren kunnen niet verwijderd worden, enkel gewijzigd."));
    };
    // The link names the part accounts form by its class name; no instance of it is made here.
    AddFormLink(S("Deeldossiers"), S("&Deeldossiers"), TfAPartAccForm::StaticClassName(), true);
    // cRapport is both the report's name and the key that ListReportDataSet compares with, so both
    // places must keep using the same constant.
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    // Created but not opened here. It reads through its own provider, independent of the record
    // being edited in CDSDossier.
    CDSControlelijst = CreateClientDataSet(S(cControlelijstProvider), S("CDSControlelijst"));
    CDSControlelijst->SetReadOnly(true);
    CDSControlelijst->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DS_NAME", "Naam"},
                                  {"DS_USEMAINGROUP", "Gebruik van hoofdgroepen"},
                                  {"DS_USETARGETGROUPIG", "Doelgroepen identificaties"},
                                  {"DS_USETARGETGROUPAR", "Doelgroepen artikelen"},
                                  {"DS_PARTACC", "Gebruik van deeldossiers"},
                                  {"DS_TYPENUMBERINVOICE", "Lengte kengetal nummering facturen"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"DB_CODE", "Detailboek"},
                                  {"DB_DESCRIPTION", "Omschrijving"},
                                  {"AANTAL", "Aantal documenten"},
                                  {"TOTAAL", "Totaal"}});
        // The switches once, in the dossier's own columns; the books beside.
        dataSet.HideFields({"DS_USETARGETGROUPIG", "DS_USETARGETGROUPAR", "DS_PARTACC"});
        dataSet.FieldByName(S("DS_TYPENUMBERINVOICE"))->SetDisplayWidth(34);
        dataSet.FieldByName(S("DS_USEMAINGROUP"))->SetDisplayWidth(24);
        // Groups the thousands and fixes two decimals, so 1234.5 is shown with a thousands
        // separator and as 50 cents.
        dataSet.FieldByName(S("TOTAAL"))->SetDisplayFormat(S("#,##0.00"));
    };
    // The check list is read through another provider, so an edit still pending on the screen
    // would be absent from its rows.
    SetSaveOnPrint(true);

    auto* tools = Named<QToolBar>(S("TBDossier"), this);
    tools->addActions(RecordActions());

    auto* naam = Named<TQumoDBEdit>(S("EDNaam"), this);
    naam->Bind(source, S("DS_NAME"));
    auto* naamLabel = new TQumoFieldLabel(this);
    naamLabel->Bind(source, S("DS_NAME"));

    auto* opmerking = new QLabel(
        S("Na wijziging van volgende voorkeursinstellingen, de lopende modules afsluiten en heropstarten :"), this);
    opmerking->setObjectName(S("LBHerstarten"));
    opmerking->setWordWrap(true);

    auto* schakelaars = Named<QGroupBox>(S("GBVoorkeuren"), this);
    auto* schakelaarLayout = new QVBoxLayout(schakelaars);
    // Makes one switch. Checked and unchecked are stored as "+" and "-", and the boxes appear in
    // the order of the calls below. The lambda captures local variables by reference, so it must
    // not outlive the constructor.
    const auto vink = [&](const char* field, const char* name, const char* caption) {
        auto* box = Named<TQumoDBCheckBox>(S(name), schakelaars);
        box->setText(S(caption));
        box->SetValueChecked(S("+"));
        box->SetValueUnchecked(S("-"));
        box->Bind(source, S(field));
        schakelaarLayout->addWidget(box);
    };
    vink("DS_USEMAINGROUP", "CBHoofdgroepen", "Gebruik van hoofdgroepen");
    vink("DS_USETARGETGROUPIG", "CBDoelgroepenIG",
         "Gebruik van doelgroepen met betrekking tot selectie van leerlingen, cursisten en personeelsleden");
    vink("DS_USETARGETGROUPAR", "CBDoelgroepenAR", "Gebruik van doelgroepen met betrekking tot selectie van artikelen");
    vink("DS_PARTACC", "CBDeeldossiers", "Gebruik van deeldossiers");

    auto* nummering = Named<TQumoDBComboBox>(S("CBNummering"), this);
    // Captions and values are matched by position: choosing the third layout stores "2". A layout
    // added in NumberLayouts needs its value here too.
    nummering->SetItems(NumberLayouts(), {S("0"), S("1"), S("2")});
    nummering->Bind(source, S("DS_TYPENUMBERINVOICE"));
    auto* nummeringLabel = new TQumoFieldLabel(this);
    nummeringLabel->Bind(source, S("DS_TYPENUMBERINVOICE"));

    auto* form = new QFormLayout;
    form->addRow(naamLabel, naam);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    layout->addWidget(opmerking);
    layout->addWidget(schakelaars);
    auto* nummerForm = new QFormLayout;
    nummerForm->addRow(nummeringLabel, nummering);
    layout->addLayout(nummerForm);
    layout->addStretch(1);
}

// Only the record itself is opened; the check list would cost a needless read for someone who
// doesn't print.
void TfDossierSCForm::InitDataModule()
{
    CDSDossier->Open();
}

TDataSet* TfDossierSCForm::ListReportDataSet(const QString& reportName)
{
    // An empty report name counts as the check list as well. Other names go to the base class.
    if (reportName.isEmpty() || reportName == S(cRapport)) {
        // Read at each print: the documents change meanwhile.
        if (CDSControlelijst->Active())
            CDSControlelijst->Reopen();
        else
            CDSControlelijst->Open();
        return CDSControlelijst;
    }
    return TQumoDBForm::ListReportDataSet(reportName);
}

// --- the part accounts

TfAPartAccForm::TfAPartAccForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Organisatie-Voorkeuren : deeldossiers"));
    SetGroup(S(Pricelistconst::Groep));
    CDSPartAcc = CreateClientDataSet(S(cPartAccProvider), S("CDSPartAcc"));
    CDSPartAcc->SetIDField(S("DSA_ID"));
    CDSPartAcc->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DSA_CODE", "Code"}, {"DSA_NAME", "Omschrijving"}});
        dataSet.HideFields({"DSA_ID", "DSA_DOSSIER_FK", "DSA_CHANGEDBY", "DSA_CHANGEDON"});
    };
    // The foreign key is hidden and has no control, so it is filled here from the parameter that
    // selected the list. A new account thereby belongs to the dossier on the screen.
    CDSPartAcc->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DSA_DOSSIER_FK"))->SetValue(CDSPartAcc->ParamByName(S("DS_ID"))->Value());
    };
    // A code or name of blanks counts as missing. Only the test trims; the value itself is posted
    // as it was entered.
    CDSPartAcc->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("DSA_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van het deeldossier is verplicht."));
        if (dataSet.FieldByName(S("DSA_NAME"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van het deeldossier is verplicht."));
    };
    // Repeats the test of OnCanDelete at the data set, so account 0 is also kept when the deletion
    // does not pass through the form's action.
    CDSPartAcc->BeforeDelete = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("DSA_ID"))->AsInteger() == 0)
            Qumoutils::RaiseClientError(S("Het deeldossier 0 kan niet verwijderd worden."));
    };
    // The key given is DS_ID, the dossier, and not the record's own DSA_ID, because the screen
    // shows a list of accounts within one dossier.
    auto* source = Ficheoverzicht::FicheBron(*this, CDSPartAcc, S("DS_ID"));
    // The order of the tests matters: the ID is read only when the set is open and has a row.
    OnCanDelete = [this](TQumoDBForm&) {
        return CDSPartAcc->Active() && !CDSPartAcc->IsEmpty()
               && CDSPartAcc->FieldByName(S("DSA_ID"))->AsInteger() != 0;
    };

    auto* tools = Named<QToolBar>(S("TBDeeldossiers"), this);
    tools->addActions(RecordActions());
    // Grid and edits share one data source, so the edits below show and change the grid's current
    // row.
    GRPartAcc = Named<TQumoDBgrid>(S("GRDeeldossiers"), this);
    GRPartAcc->SetDataSource(source);
    auto* code = Named<TQumoDBEdit>(S("EDCode"), this);
    code->Bind(source, S("DSA_CODE"));
    auto* codeLabel = new TQumoFieldLabel(this);
    codeLabel->Bind(source, S("DSA_CODE"));
    auto* naam = Named<TQumoDBEdit>(S("EDOmschrijving"), this);
    naam->Bind(source, S("DSA_NAME"));
    auto* naamLabel = new TQumoFieldLabel(this);
    naamLabel->Bind(source, S("DSA_NAME"));
    auto* form = new QFormLayout;
    form->addRow(codeLabel, code);
    form->addRow(naamLabel, naam);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GRPartAcc, 1);
    layout->addLayout(form);
}
