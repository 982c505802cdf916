/*
 * Prints delivery overviews for one account period from rows that job 309 prepares. DoBeforePrint
 * keeps the settings and calls BereidVoor, which checks the required fields and lets DoJob fill
 * the rows under a new FJobId. DoPrint then opens the identifications and their lines for that
 * number, so the job has to run first. AfdrukId decides whether one identification or all of them
 * are printed, and a derived screen can override it. CanClose cleans the last job.
 */
#include "printing/Frmprintlev.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"
#include "printing/Afdrukregels.h"
#include "printing/Leveringregels.h"
#include "documents/Documentregels.h"

#include "Adminprefs.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cGroeperingProvider = "ParmDropDown";
constexpr auto cLeveringenProvider = "DSPLevPerRekening";
constexpr auto cLijnenProvider = "DSPLevPerRekeningLijnen";
constexpr int cJobLeveringen = 309;
constexpr auto cLeveringenRapport = "Leveringen";
constexpr auto cOudeInstellingen = "Afdruk document";

using Velden::Edit;
using Velden::Paar;

} // namespace

TPrintLevForm::TPrintLevForm(QWidget* parent)
    : TPrintLevForm(parent, false)
{
}

// The fields are created on the page from Pagina(), so this constructor serves both the plain
// screen and a derived one that asks for a page of its own.
TPrintLevForm::TPrintLevForm(QWidget* parent, bool eigenPagina)
    : TBoekAfdrukForm(parent, eigenPagina)
{
    QWidget* pagina = Pagina();
    SetCaption(S("Fact : Afdruk-Leveringen per rekeningperiode"));
    SetGroup(S("Leveringen per rekeningperiode"));
    SetTabCaption(S("Afdruk"));
    SetHelpContext(600053);
    SetDefaultBrowserForm(S("ToPrintLevform"));
    SetSaveOnPrint(true);

    CDSGroepering = CreateClientDataSet(S(cGroeperingProvider), S("CDSGroepering"));
    CDSGroepering->SetReadOnly(true);
    // Has to be set before the first open, which happens in InitDataModule or in
    // DoRestoreQumoFormSettings, whichever comes first.
    CDSGroepering->ParamByName(S("P_TYPE"))->SetValue(S("GRPG"));
    CDSGroepering->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"P_CODE", "Code"}, {"P_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSLeveringen = CreateClientDataSet(S(cLeveringenProvider), S("CDSLeveringen"));
    CDSLeveringen->SetReadOnly(true);
    CDSLeveringen->AfterOpen = [](TDataSet& dataSet) {
        for (const char* veld : {"TOTAAL", "BETAALD", "SALDO"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
        dataSet.FieldByName(S("DATUMAFDRUK"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    CDSLeveringLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSLeveringLijnen"));
    CDSLeveringLijnen->SetReadOnly(true);
    CDSLeveringLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("AANTAL"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("PRIJS"))->SetDisplayFormat(S(",0.00##"));
        dataSet.FieldByName(S("BEDRAG"))->SetDisplayFormat(S("0.00"));
        dataSet.FieldByName(S("DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // The lines follow the current identification through ID_ID, so moving to the next one in
    // CDSLeveringen changes the lines that are read.
    CDSLeveringLijnen->SetMasterdataSource(CreateDataSource(CDSLeveringen), S("ID_ID"));

    AddReportDef(S(cLeveringenRapport), S("LevDetPer.arf"), true);

    auto* form = new QFormLayout;
    VoegDetailboekToe(pagina, form);
    VoegMededelingToe(pagina, form);
    VoegSchooljaarToe(pagina, form);
    VoegRekeningperiodeToe(pagina, form);

    std::tie(LUGroepering, LBGroepering) = Velden::KeuzeMetOmschrijving(pagina, "LUGroepering", "LBGroepering", CDSGroepering, "P_ID", "P_CODE", "P_OMSCHRIJVING",
                                                             "TParamsForm");
    form->addRow(S("Groepering"), Paar(pagina, LUGroepering, LBGroepering));

    EDDatumAfdruk = new QDateEdit(pagina);
    EDDatumAfdruk->setObjectName(S("EDDatumAfdruk"));
    EDDatumAfdruk->setDisplayFormat(S("dd/MM/yyyy"));
    EDDatumAfdruk->setCalendarPopup(true);
    form->addRow(S("Datum afdruk"), EDDatumAfdruk);

    EDTitel = Edit(pagina, "EDTitel");
    connect(EDTitel, &QLineEdit::textChanged, this, Guarded([this] { ESchooljaarChange(); }));
    form->addRow(S("Titel"), EDTitel);
    CBSaldo = new QCheckBox(S("Vermelding saldo"), pagina);
    CBSaldo->setObjectName(S("CBSaldo"));
    form->addRow(QString(), CBSaldo);

    // The months and the paid total are kept in the settings only.
    MaakJaarMaand(pagina);
    CBBetaald = new QCheckBox(S("Vermelding totaal betaald rekeningperiode"), pagina);
    CBBetaald->setObjectName(S("CBBetaald"));
    // Hidden but still in use: the settings fill the months and the paid tick, and DoJob passes
    // them to the job.
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot})
        edit->setVisible(false);
    CBBetaald->setVisible(false);

    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(form);
    layout->addStretch(1);
}

void TPrintLevForm::InitDataModule()
{
    TBoekAfdrukForm::InitDataModule();
    CDSGroepering->Open();
}

void TPrintLevForm::showEvent(QShowEvent* event)
{
    TBoekAfdrukForm::showEvent(event);
    // The first show sets the print date to today by the computer's clock; later shows keep the
    // date the user chose. The default months start from the working date instead.
    if (!CDSADossier->Active()) {
        CDSADossier->Open();
        EDDatumAfdruk->setDate(QDate::currentDate());
    }
}

void TPrintLevForm::DoSetMasterBrowser(TDataSource* master)
{
    TBoekAfdrukForm::DoSetMasterBrowser(master);
    HangAanBoeken(master);
}

void TPrintLevForm::DetailBoekenAfterOpen(TDataSet& dataSet)
{
    // Each time the book list is read again the choices start empty.
    LUDetailboek->SetLookupID(-1);
    LURekeningperiode->SetLookupID(-1);
    LUMededeling->SetLookupID(-1);
}

// A text key that is empty or no number becomes -1, because toLongLong then sets ok to false; "17"
// gives 17. Each conversion sets ok anew, so one variable serves both. The footer text of the
// book, if it has one, is put in the notice field, while the heading goes to the report as
// DB_TextInvoice2_FK.
void TPrintLevForm::LeesBoekAttributen()
{
    TBoekAfdrukForm::LeesBoekAttributen();
    bool ok = false;
    const qint64 voet = BoekVeld("DB_TEXTINVOICE_FK").trimmed().toLongLong(&ok);
    FTextInvoice = ok ? voet : -1;
    const qint64 hoofding = BoekVeld("DB_TEXTINVOICE2_FK").trimmed().toLongLong(&ok);
    FTextInvoice2 = ok ? hoofding : -1;
    if (FTextInvoice != -1)
        LUMededeling->SetLookupID(FTextInvoice);
}

// Takes a new job number, cleans it and runs job 309 with the values of the screen. The required
// fields are not checked here, so a caller has to do that first, as BereidVoor does.
void TPrintLevForm::DoJob(bool huidigeLeerlingen)
{
    FJobId = GetJobID();
    // Fifteen empty values for the cleaning call. JobWaarden replaces the list before the real
    // run, and CanClose later passes the filled one.
    FJobData = QVariantList(15);
    TCursorGuard cursor;
    CleanJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
    Leveringregels::TJobKeuze keuze;
    keuze.TypeDetailboek = FBoek.TypeDetailboek;
    keuze.Detailboek = FDetailboekId;
    keuze.JaarVan = EDJaarVan->text();
    keuze.MaandVan = EDMaandVan->text();
    keuze.JaarTot = EDJaarTot->text();
    keuze.MaandTot = EDMaandTot->text();
    keuze.Rekeningperiode = LURekeningperiode->GetLookupID();
    keuze.Betaald = CBBetaald->isChecked();
    // The job gets the text of the field, while the settings keep the ID.
    keuze.Groepering = LUGroepering->Text();
    keuze.Mededeling = LUMededeling->GetLookupID();
    keuze.DatumAfdruk = EDDatumAfdruk->date();
    keuze.Saldo = CBSaldo->isChecked();
    keuze.HuidigeLeerlingen = huidigeLeerlingen;
    FJobData = Leveringregels::JobWaarden(keuze, Adminprefs::WerkDatum());
    ExecuteJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
}

// Book, account period and grouping are required, and blanks count as empty. After a refusal no
// job runs and FJobId keeps its old value.
bool TPrintLevForm::BereidVoor()
{
    if (LUDetailboek->Text().trimmed().isEmpty() || LURekeningperiode->Text().trimmed().isEmpty()
        || LUGroepering->Text().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S(Leveringregels::VeldenInvullen));
        return false;
    }
    DoJob(false);
    return true;
}

// A refusal by the base class comes before anything is saved or run. The settings are written
// before BereidVoor, so they are kept even when it then refuses because of an empty field.
bool TPrintLevForm::DoBeforePrint(const QString& reportName)
{
    if (!TBoekAfdrukForm::DoBeforePrint(reportName))
        return false;
    // The choices are kept whenever the screen prints.
    SaveFormSettings();
    return BereidVoor();
}

void TPrintLevForm::DoAfterPrint(const QString& reportName)
{
    TBoekAfdrukForm::DoAfterPrint(reportName);
    Qumodlg::ShowMessage(S("Einde afdruk"));
}

QString TPrintLevForm::GetReportFileName(const QString& reportName)
{
    return RapportBestand(TBoekAfdrukForm::GetReportFileName(reportName));
}

// A blank stands for all identifications. DoPrint and the ID parameter both take their value from
// here, so an override changes them together.
QString TPrintLevForm::AfdrukId() const
{
    return S(" ");
}

QStringList TPrintLevForm::AfdrukParameters()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

// J_JobId and ID repeat what DoPrint sets on the datasets, so layout and data speak of the same
// rows. The decimals are passed as plain counts, for example 2, and not as a format text.
void TPrintLevForm::DoOnGetPrintParams(QStringList& params)
{
    TBoekAfdrukForm::DoOnGetPrintParams(params);
    params << S("J_JobId=") + QString::number(FJobId);
    params << S("Datum=") + EDDatumAfdruk->text();
    params << S("DecPrc=") + QString::number(FBoek.DecPrice);
    params << S("DecQty=") + QString::number(FBoek.DecQty);
    Boekafdruk::DrukParameters(params, FBoek);
    Boekafdruk::BankParameters(params, FBoek);
    params << S("DB_TypeIden1=") + FBoek.TypeIden;
    params << S("DB_TypeIden2=") + FBoek.TypeIden;
    params << S("DB_TypeIden3=") + FBoek.TypeIden;
    params << S("Titel=") + EDTitel->text();
    params << S("Rekening=") + LBRekeningperiode->text();
    params << S("DB_TextInvoice2_FK=") + QString::number(FTextInvoice2);
    params << S("ID=") + AfdrukId();
}

void TPrintLevForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    // The layout prints the job's identifications ("ID" one of them, a
    // blank all) with the lines under each.
    bool ok = false;
    // The blank from AfdrukId trims to an empty text, so the conversion fails, ok is false and the
    // query gets -1. An identification "4711" is passed as 4711.
    const qint64 id = AfdrukId().trimmed().toLongLong(&ok);
    // The lines are closed before their master is reopened. Left open, they would follow the new
    // identifications with the job number of the previous print.
    CDSLeveringLijnen->Close();
    CDSLeveringLijnen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSLeveringen->Close();
    CDSLeveringen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSLeveringen->ParamByName(S("ID"))->SetValue(ok ? id : qint64(-1));
    CDSLeveringen->Open();
    CDSLeveringen->First();
    if (!CDSLeveringLijnen->Active())
        CDSLeveringLijnen->Open();
    TBoekAfdrukForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TPrintLevForm::ExtraReportDataSets() const
{
    return {CDSLeveringen, CDSLeveringLijnen};
}

// An FJobId of -1 means there is no job to clean. Otherwise the last job is cleaned with the list
// of values it ran with.
bool TPrintLevForm::CanClose()
{
    if (FJobId != -1)
        CleanJob(cJobLeveringen, FJobId, CreateJobData(FJobData));
    return TBoekAfdrukForm::CanClose();
}

void TPrintLevForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBoekAfdrukForm::DoSaveQumoFormSettings(ini, section);
    SchrijfJaarMaand(ini, section);
    ini.WriteString(section, S("Titel"), EDTitel->text());
    ini.WriteInteger(section, S("Groepering"), int(LUGroepering->GetLookupID()));
    ini.WriteBool(section, S("Betaald"), CBBetaald->isChecked());
    ini.WriteBool(section, S("Saldo"), CBSaldo->isChecked());
}

void TPrintLevForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBoekAfdrukForm::DoRestoreQumoFormSettings(ini, section);
    // Comes before the reads below, so that values from the older section are found in this same
    // run.
    MoveOldSettings(ini, S(cOudeInstellingen), section,
                    {S("JaarVan"), S("MaandVan"), S("JaarTot"), S("MaandTot"), S("Titel"), S("Groepering"),
                     S("Betaald"), S("Saldo")});
    const Leveringregels::TPeriode periode = Leveringregels::StandaardPeriode(Adminprefs::WerkDatum().date());
    LeesJaarMaand(ini, section, QString::number(periode.JaarVan), QString::number(periode.MaandVan),
                  QString::number(periode.JaarTot), QString::number(periode.MaandTot));
    EDTitel->setText(ini.ReadString(section, S("Titel"), S("Rekeningoverzicht")));
    // The default grouping is the row with P_CODE 1. Its P_ID has to be looked up, because the
    // setting stores the ID and not the code; without such a row the default is -1, no choice. The
    // dataset is opened here if needed, since Locate needs its rows.
    qint64 standaard = -1;
    if (!CDSGroepering->Active())
        CDSGroepering->Open();
    if (CDSGroepering->Locate(S("P_CODE"), S("1")))
        standaard = CDSGroepering->FieldByName(S("P_ID"))->AsLargeInt();
    LUGroepering->SetLookupID(ini.ReadInteger(section, S("Groepering"), int(standaard)));
    CBBetaald->setChecked(ini.ReadBool(section, S("Betaald"), true));
    CBSaldo->setChecked(ini.ReadBool(section, S("Saldo"), true));
}
