/*
 * Two forms over account period datasets: an overview that prints and a fiche that edits. Control
 * mostly runs through dataset events set in the constructors, so a change in behaviour usually
 * belongs in one of those handlers. Printing passes through DoBeforePrint first, which checks the
 * report, remembers its name and loads the payments; the parameters, the title and the extra
 * dataset build on that state. In the fiche the same events switch four fields between read only
 * and editable.
 */
#include "Frmrekening.h"

#include "Ficheoverzicht.h"
#include "Veldrijen.h"
#include "Pricelistconst.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"

#include <QFormLayout>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cRekeningProvider = "DSPRekening";
constexpr auto cBetalingenProvider = "DSPBetaaldInRekeningperiode";
constexpr auto cVastgRechtForm = "TfVastgRechtForm";
constexpr auto cLinkVastgRecht = "Vastgestelde rechten";
constexpr auto cRapportIntern = "Totalen per intern nummer";
constexpr auto cRapportTegenb = "Totalen per vastgesteld recht";
constexpr auto cRapportBetaald = "Controlelijst betalingen";
constexpr auto cMeegeleverd = ":/pricelist/reports";

// Shared by the list and the fiche. The hidden fields are looked up with FindField and skipped
// when absent, so a provider that leaves some of them out does not break the opening.
void SetRekeningLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"AC_YEAR", "Schooljaar"},
                              {"AC_CODE", "Code"},
                              {"AC_DESCRIPTION", "Omschrijving"},
                              {"AC_LOCKED", "Vergrendeld"}});
    // The list reads no change stamps.
    for (const char* field : {"AC_ID", "AC_MAINGROUP_FK", "AC_CHANGEDBY", "AC_CHANGEDON"})
        if (TField* f = dataSet.FindField(S(field)))
            f->SetVisible(false);
}

// Gives an empty string for a null, closed or empty dataset, so titles and parameters can be built
// without checking for a row first.
QString Waarde(TDataSet* dataSet, const char* field)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty())
        return QString();
    return dataSet->FieldByName(S(field))->AsString();
}

} // namespace

namespace Frmrekening {

// For example 31 August 2025 gives 2024 and 1 September 2025 gives 2025.
int SchoolYear(const QDate& today)
{
    return today.month() < 9 ? today.year() - 1 : today.year();
}

} // namespace Frmrekening

// --- overview

ToRekeningForm::ToRekeningForm(QWidget* parent)
    : THoofdGroepOverzichtForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Rekeningperiodes : overzicht"));
    SetGroup(S(Pricelistconst::Groep));
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetIDField(S("AC_ID"));
    // A calculated boolean stands in for the stored "+" or "-" text, so the list can show the lock
    // as a yes/no column. Anything other than exactly "+", null included, counts as not locked.
    CDSRekeningen->AddCalcField(S("AC_vergrendeld"), TFieldType::ftBoolean);
    CDSRekeningen->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AC_vergrendeld"))->SetValue(dataSet.FieldByName(S("AC_LOCKED"))->AsString() == S("+"));
    };
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        SetRekeningLabels(dataSet);
        dataSet.SetDisplayLabels({{"AC_vergrendeld", "Vergrendeld"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"MG_DESCRIPTION", "Omschrijving hoofdgroep"}});
        // Both fields carry the label "Vergrendeld"; hiding the stored one leaves a single column
        // of that name.
        dataSet.HideFields({"AC_LOCKED"});
    };
    SetHoofdGroepDataSet(CDSRekeningen, S("AC_Year;AC_Code"));
    CDSBetalingen = CreateClientDataSet(S(cBetalingenProvider), S("CDSBetalingen"));
    CDSBetalingen->SetReadOnly(true);
    CDSBetalingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CD_DOCUMENT", "Document"}, {"CD_DATE", "Datum"}, {"CD_NAME", "Naam"},
                                  {"CD_SUMTOTAL", "Bedrag"}, {"DB_CODE", "Detailboek"}});
        dataSet.HideFields({"CD_ID"});
        dataSet.FieldByName(S("CD_DATE"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Periods are made and changed in the fiche.
    GRRekeningen = Ficheoverzicht::Bouw(*this, CDSRekeningen, TfRekeningForm::StaticClassName(),
                                        S("TBRekeningen"), S("GRRekeningen"));
    AddFormLink(S(cLinkVastgRecht), S(cLinkVastgRecht), S(cVastgRechtForm));
    // The established rights are not listed from here.
    FindFormLink(S(cLinkVastgRecht))->Available = false;
    AddReportDef(S(cRapportIntern), S("VastgesteldRechtIntern.arf"));
    AddReportDef(S(cRapportTegenb), S("VastgesteldRechtTegenb.arf"));
    AddReportDef(S(cRapportBetaald), S("BetaaldInRekeningperiode.arf"), true);
}

void ToRekeningForm::InitDataModule()
{
    CDSRekeningen->Open();
}

void ToRekeningForm::showEvent(QShowEvent* event)
{
    THoofdGroepOverzichtForm::showEvent(event);
    // The list is assigned anew at each show, not appended to, so showing the form again does not
    // make it grow. The names must equal those given to AddReportDef, since ReportEnabled compares
    // them as text.
    FDisabledReports = {S(cRapportIntern), S(cRapportTegenb)};
}

// An empty name stands for the check list of the payments, the same default DoBeforePrint uses;
// keep the two in step.
bool ToRekeningForm::ReportEnabled(const QString& reportName) const
{
    const QString name = reportName.isEmpty() ? S(cRapportBetaald) : reportName;
    return !FDisabledReports.contains(name);
}

// Apostrophes in the description become acute accents, while the report name, year and code are
// used as they are. Without a row the values are empty, but the dash stays, so the period part
// reads "(-)".
QString ToRekeningForm::ReportTitle(const QString& reportName) const
{
    QString omschrijving = Waarde(CDSRekeningen, "AC_DESCRIPTION");
    omschrijving.replace(QLatin1Char('\''), QChar(0x00B4));
    const QString periode = (Waarde(CDSRekeningen, "AC_YEAR") + S("-") + Waarde(CDSRekeningen, "AC_CODE")).trimmed();
    return reportName + S(" - ") + omschrijving + S(" (") + periode + S(")");
}

bool ToRekeningForm::DoBeforePrint(const QString& reportName)
{
    if (!ReportEnabled(reportName))
        Qumoutils::RaiseClientError(S("Het rapport '%1' kan hier niet afgedrukt worden.").arg(reportName));
    if (CDSRekeningen->IsEmpty())
        Qumoutils::RaiseClientError(S("Er is geen rekeningperiode gekozen."));
    // DoOnGetPrintParams gets no report name, so the resolved name is kept here for the title. The
    // base class still receives the name as it was passed, possibly empty.
    FReport = reportName.isEmpty() ? S(cRapportBetaald) : reportName;
    const int periode = CDSRekeningen->FieldByName(S("AC_ID"))->AsInteger();
    // Payments already open from an earlier print are read again for the period now chosen. On the
    // first print the parameter has to be set before Open, because the query depends on it.
    if (CDSBetalingen->Active())
        CDSBetalingen->RefreshParam(S("AC_ID"), periode);
    else {
        CDSBetalingen->ParamByName(S("AC_ID"))->SetValue(periode);
        CDSBetalingen->Open();
    }
    return THoofdGroepOverzichtForm::DoBeforePrint(reportName);
}

void ToRekeningForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("AC_ID=") + Waarde(CDSRekeningen, "AC_ID");
    // Qt reads MM as the month and mm as minutes, so the capitals matter here.
    params << S("Datum=") + QDate::currentDate().toString(S("dd/MM/yyyy"));
    params << S("Titel=") + ReportTitle(FReport);
    THoofdGroepOverzichtForm::DoOnGetPrintParams(params);
}

QString ToRekeningForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = THoofdGroepOverzichtForm::GetReportFileName(reportName);
    // The print manager is asked for only after this initialisation. If there still is none, the
    // plain file name of the base class is returned; otherwise the manager gets the resource
    // folder with the shipped layouts as a second place to look.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

// Gives the reports the payments next to the period itself; DoBeforePrint has filled them for the
// chosen period by then.
QList<TDataSet*> ToRekeningForm::ExtraReportDataSets() const
{
    return {CDSBetalingen};
}

// --- one period

TfRekeningForm::TfRekeningForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Basisgegevens-Rekeningperiodes : fiche"));
    SetGroup(S(Pricelistconst::Groep));
    CDSRekening = CreateClientDataSet(S(cRekeningProvider), S("CDSRekening"));
    CDSRekening->SetIDField(S("AC_ID"));
    CDSRekening->AfterOpen = [this](TDataSet& dataSet) {
        SetRekeningLabels(dataSet);
        SetFieldsReadOnly(true);
    };
    // Editable from "Nieuw" or "Wijzigen" on, read only again once the
    // row is saved, cancelled or deleted.
    CDSRekening->BeforeInsert = [this](TDataSet&) { SetFieldsReadOnly(false); };
    CDSRekening->BeforeEdit = [this](TDataSet&) { SetFieldsReadOnly(false); };
    // The loop runs over the addresses of three event slots and gives each its own copy of the
    // same handler.
    for (TDataSetNotifyEvent* event : {&CDSRekening->AfterPost, &CDSRekening->AfterCancel, &CDSRekening->AfterDelete})
        *event = [this](TDataSet&) { SetFieldsReadOnly(true); };
    CDSRekening->AfterScroll = [this](TDataSet& dataSet) {
        // A scroll can also come with an insert; the state check keeps it from locking a record
        // that is being typed.
        if (dataSet.State() == dsBrowse)
            SetFieldsReadOnly(true);
    };
    CDSRekening->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AC_YEAR"))->SetValue(Frmrekening::SchoolYear(QDate::currentDate()));
        dataSet.FieldByName(S("AC_MAINGROUP_FK"))->SetValue(Hoofdgroepbasis::MasterMainGroupID(*this));
        dataSet.FieldByName(S("AC_LOCKED"))->SetValue(S("-"));
    };
    // Runs before the row is saved, and the first missing value stops the post. Code and
    // description of blanks only count as missing; trimming serves the check and does not change
    // the stored text.
    CDSRekening->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("AC_YEAR"))->IsNull())
            Qumoutils::RaiseClientError(S("Het schooljaar van de rekeningperiode is verplicht."));
        if (dataSet.FieldByName(S("AC_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code van de rekeningperiode is verplicht."));
        if (dataSet.FieldByName(S("AC_DESCRIPTION"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving van de rekeningperiode is verplicht."));
    };
    auto* source = Ficheoverzicht::FicheBron(*this, CDSRekening, S("AC_ID"));

    auto* tools = Named<QToolBar>(S("TBRekening"), this);
    tools->addActions(RecordActions());
    auto* form = new QFormLayout;
    Veldrijen::Edits(
        *form, this, source,
        {{"AC_YEAR", "EDSchooljaar"}, {"AC_CODE", "EDCode"}, {"AC_DESCRIPTION", "EDOmschrijving"}});
    auto* vergrendeld = Named<TQumoDBCheckBox>(S("CBVergrendeld"), this);
    vergrendeld->setText(S("Vergrendeld"));
    vergrendeld->Bind(source, S("AC_LOCKED"));
    form->addRow(QString(), vergrendeld);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(form);
    layout->addStretch(1);
}

void TfRekeningForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The base class goes first, as a new master may bring another row. A record in edit or insert
    // keeps its fields open.
    if (CDSRekening->Active() && CDSRekening->State() == dsBrowse)
        SetFieldsReadOnly(true);
}

// Does nothing while the dataset is closed, which lets the handlers call it freely. AC_LOCKED is
// in the list too, so the lock of a period can only be changed during an edit.
void TfRekeningForm::SetFieldsReadOnly(bool readOnly)
{
    if (!CDSRekening->Active())
        return;
    for (const char* field : {"AC_YEAR", "AC_CODE", "AC_DESCRIPTION", "AC_LOCKED"})
        CDSRekening->FieldByName(S(field))->SetReadOnly(readOnly);
}
