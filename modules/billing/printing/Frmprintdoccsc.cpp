/*
 * Checks the chosen book, months and numbers, has job 200 prepare rows under a new job number, and
 * points the report datasets at those rows. For a print, DoBeforePrint keeps the settings and
 * calls BereidVoor, after which DoPrint opens CDSDocument for FJobId. An export calls BereidVoor
 * once and then asks for a report per row, with FExportBezig and FExportRij telling the shared
 * print methods which row is meant. The list print reuses this with type 2 and a report of its
 * own.
 */
#include "printing/Frmprintdoccsc.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Velden.h"
#include "printing/Afdrukregels.h"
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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cCriteriaProvider = "DSPCriterias";
constexpr auto cSelIdsProvider = "DSPSelIDS";
constexpr auto cSelectFactProvider = "DSPSelectFact";
constexpr auto cLijnenProvider = "DSPCommDet";
constexpr int cJobAfdruk = 200;
constexpr int cModePom = 4;
constexpr auto cAfdrukDocument = "Afdruk document";
constexpr auto cAfdrukLijst = "Afdruk facturen in lijstvorm";
constexpr auto cInstellingen = "Afdruk document";

using Velden::Edit;
using Velden::Paar;

} // namespace

TPrintDocCSCForm::TPrintDocCSCForm(QWidget* parent)
    : TPrintDocCSCForm(parent, 1)
{
}

TPrintDocCSCForm::TPrintDocCSCForm(QWidget* parent, int typeLijst)
    : TPrintDocCSCForm(parent, typeLijst, false)
{
}

// The argument typeLijst decides here whether the document report is registered, but it is not
// stored. FTypeLijst keeps its default of 1 until a derived constructor calls SetTypeLijst.
TPrintDocCSCForm::TPrintDocCSCForm(QWidget* parent, int typeLijst, bool eigenPagina)
    : TBoekAfdrukForm(parent, eigenPagina)
{
    SetCaption(S("Fact : Afdruk-Facturen"));
    SetGroup(S("Afdruk documenten verkopen"));
    SetTabCaption(S("Afdruk documenten"));
    SetHelpContext(600053);
    SetDefaultBrowserForm(S("ToPrintCommCSCDbkForm"));
    SetSaveOnPrint(true);

    CDSADossier->AfterOpen = [this](TDataSet&) { FUseRekeningen = true; };

    CDSCriteria = CreateClientDataSet(S(cCriteriaProvider), S("CDSCriteria"));
    CDSCriteria->SetReadOnly(true);
    CDSCriteria->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CI_CODE", "Code"}, {"CI_OMSCHRIJVING", "Omschrijving"}});
    };
    CDSSelIds = CreateClientDataSet(S(cSelIdsProvider), S("CDSSelIds"));
    CDSSelIds->SetReadOnly(true);
    CDSSelectFact = CreateClientDataSet(S(cSelectFactProvider), S("CDSSelectFact"));
    CDSSelectFact->SetReadOnly(true);
    // Reads the same provider as CDSSelectFact through a dataset of its own. ExportFact walks
    // CDSSelectFact while DoPrint closes and reopens this one; with a single dataset the loop
    // would lose its place.
    CDSDocument = CreateClientDataSet(S(cSelectFactProvider), S("CDSDocument"));
    CDSDocument->SetReadOnly(true);
    CDSDocument->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CD_SUMTOTAL"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen = CreateClientDataSet(S(cLijnenProvider), S("CDSAfdrukLijnen"));
    CDSAfdrukLijnen->SetReadOnly(true);
    CDSAfdrukLijnen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("CDD_QTY"))->SetDisplayFormat(S(",0.####"));
        dataSet.FieldByName(S("CDD_PRICE"))->SetDisplayFormat(S(",0.00##"));
        dataSet.FieldByName(S("CDD_AMOUNT"))->SetDisplayFormat(S("0.00"));
    };
    CDSAfdrukLijnen->SetMasterdataSource(CreateDataSource(CDSDocument), S("CD_ID=TN_COMMDOCUMENT_FK"));

    // The list print has only its list.
    if (typeLijst == 1)
        AddReportDef(S(cAfdrukDocument), S("RekIban.arf"), true);

    auto* form = new QFormLayout;
    VoegDetailboekToe(this, form);

    MaakJaarMaand(this);
    form->addRow(S("Vanaf jaar en maand"), Paar(this, EDJaarVan, EDMaandVan));
    form->addRow(S("Tot met jaar en maand"), Paar(this, EDJaarTot, EDMaandTot));
    EDVanDoc = Edit(this, "EDVanDoc");
    form->addRow(S("Vanaf document"), EDVanDoc);
    EDTotDoc = Edit(this, "EDTotDoc");
    form->addRow(S("Tot met document"), EDTotDoc);
    VoegSchooljaarToe(this, form);
    VoegRekeningperiodeToe(this, form);
    VoegMededelingToe(this, form);

    // The order of the entries matters: the zero-based index goes into the job choice and the
    // settings, so "3 = Openstaande hoofdgroep" is kept as 2.
    CBOpenstaande = new QComboBox(this);
    CBOpenstaande->setObjectName(S("CBOpenstaande"));
    CBOpenstaande->addItems({S("1 = Openstaande niet afdrukken"), S("2 = Openstaande rekeningperiode"),
                             S("3 = Openstaande hoofdgroep")});
    form->addRow(S("Bedrag openstaande"), CBOpenstaande);

    CBElektronisch = new QCheckBox(S("Elektronische facturen ook afdrukken"), this);
    CBElektronisch->setObjectName(S("CBElektronisch"));
    CBElektronisch->setChecked(true);
    CBElektronisch->setVisible(false);
    form->addRow(QString(), CBElektronisch);

    LUCriteria = new TQumoLookupEdit(this);
    LUCriteria->setObjectName(S("LUCriteria"));
    LUCriteria->SetLookupDataSet(CDSCriteria, S("CI_ID"), S("CI_CODE"));
    LUCriteria->SetRecordForm(S("TfCriteriaForm"));
    form->addRow(S("Bijkomende criteria"), LUCriteria);

    EDMap = Edit(this, "EDMap");
    form->addRow(S("Map voor export"), EDMap);

    AExport = new QAction(S("Export als PDF"), this);
    AExport->setObjectName(S("AExport"));
    connect(AExport, &QAction::triggered, this, Guarded([this] { AExportExecute(); }));
    BTExport = new QPushButton(S("Export als PDF"), this);
    BTExport->setObjectName(S("BTExport"));
    connect(BTExport, &QPushButton::clicked, AExport, &QAction::trigger);
    const auto werkBij = [this] {
        const bool aan = AExportUpdate();
        AExport->setEnabled(aan);
        BTExport->setEnabled(aan);
    };
    for (QLineEdit* edit : {EDJaarVan, EDMaandVan, EDJaarTot, EDMaandTot, EDVanDoc, EDTotDoc, EDMap})
        connect(edit, &QLineEdit::textChanged, this, werkBij);
    connect(CBOpenstaande, &QComboBox::currentIndexChanged, this, werkBij);
    form->addRow(QString(), BTExport);

    PBExport = new QProgressBar(this);
    PBExport->setObjectName(S("PBExport"));
    PBExport->setVisible(false);

    auto* layout = new QVBoxLayout(FSelectie ? FSelectie : static_cast<QWidget*>(this));
    layout->addLayout(form);
    layout->addWidget(PBExport);
    layout->addStretch(1);
    werkBij();
}

void TPrintDocCSCForm::OpenDossier()
{
    CDSADossier->Close();
    CDSADossier->Open();
}

void TPrintDocCSCForm::showEvent(QShowEvent* event)
{
    TBoekAfdrukForm::showEvent(event);
    // A closed dossier marks the first show; later shows leave the numbers the user typed. The
    // range 1 to 2147483647, the largest signed 32-bit integer, is filled in here because the
    // settings do not keep the numbers.
    if (!CDSADossier->Active()) {
        OpenDossier();
        EDVanDoc->setText(S("1"));
        EDTotDoc->setText(S("2147483647"));
    }
}

void TPrintDocCSCForm::DoSetMasterBrowser(TDataSource* master)
{
    TBoekAfdrukForm::DoSetMasterBrowser(master);
    HangAanBoeken(master, CDSCriteria);
}

void TPrintDocCSCForm::DetailBoekenAfterOpen(TDataSet& dataSet)
{
    LUDetailboek->SetLookupID(-1);
    LUCriteria->SetLookupID(-1);
}

void TPrintDocCSCForm::NaBoekKeuze()
{
    ToonElektronisch();
    const bool aan = AExportUpdate();
    AExport->setEnabled(aan);
    BTExport->setEnabled(aan);
}

// An empty or non-numeric DB_POMSENDER_FK becomes 0 through toInt. The layout name is trimmed, so
// a name of blanks counts as empty and BereidVoor falls back on RekIban.arf.
void TPrintDocCSCForm::LeesBoekAttributen()
{
    TBoekAfdrukForm::LeesBoekAttributen();
    FDBNameWrp = BoekVeld("DB_NAMEWRP").trimmed();
    FOverschrijving = BoekVeld("OVERSCHRIJVING");
    FPomSender = BoekVeld("DB_POMSENDER_FK").toInt();
    FSalesPurch = BoekVeld("DB_SALESPURCH");
    FElektronisch = BoekVeld("DB_ELECTRONICINVOICE");
}

void TPrintDocCSCForm::ToonElektronisch()
{
    // Shown for the document print of a chosen book with "+" in DB_ELECTRONICINVOICE. The tick is
    // the reverse of being visible: such a book starts unticked, so the user has to ask for its
    // electronic documents, and another book gets a hidden tick. A new choice of book resets the
    // tick.
    const bool tonen = FTypeLijst == 1 && FDetailboekId != -1 && FElektronisch == QLatin1String("+");
    CBElektronisch->setVisible(tonen);
    CBElektronisch->setChecked(!tonen);
}

// The raw texts are checked before a job number is taken, so a refusal shows its message and
// leaves FJobId and its rows as they were. The conversions come after the check because toInt
// turns a text that is no number into 0.
bool TPrintDocCSCForm::BereidVoor()
{
    Afdrukregels::Keuze keuze;
    keuze.Detailboek = LUDetailboek->Text();
    keuze.JaarVan = EDJaarVan->text();
    keuze.MaandVan = EDMaandVan->text();
    keuze.JaarTot = EDJaarTot->text();
    keuze.MaandTot = EDMaandTot->text();
    keuze.VanDocument = EDVanDoc->text();
    keuze.TotDocument = EDTotDoc->text();
    if (const std::optional<QString> weigering = Afdrukregels::Weigering(keuze)) {
        Qumodlg::ShowMessage(*weigering);
        return false;
    }
    FJobId = GetJobID();
    // These 19 empty values serve the cleaning call and are replaced by JobWaarden below. The
    // highest index used is 18, in the POM step.
    FJobData = QVariantList(19);
    if (FTypeLijst == 1)
        FFormulier = FDBNameWrp.isEmpty() ? S("RekIban.arf") : FDBNameWrp;

    TCursorGuard cursor;
    CleanJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    Afdrukregels::JobKeuze job;
    job.TypeDetailboek = FBoek.TypeDetailboek;
    job.Detailboek = int(FDetailboekId);
    job.JaarVan = keuze.JaarVan.trimmed().toInt();
    job.MaandVan = keuze.MaandVan.trimmed().toInt();
    job.JaarTot = keuze.JaarTot.trimmed().toInt();
    job.MaandTot = keuze.MaandTot.trimmed().toInt();
    job.VanDocument = Afdrukregels::Documentnummer(keuze.VanDocument);
    job.TotDocument = Afdrukregels::Documentnummer(keuze.TotDocument);
    job.Rekeningperiode = int(LURekeningperiode->GetLookupID());
    job.Mededeling = int(LUMededeling->GetLookupID());
    job.Openstaande = CBOpenstaande->currentIndex();
    job.Criterium = int(LUCriteria->GetLookupID());
    job.TypeLijst = FTypeLijst;
    FJobData = Afdrukregels::JobWaarden(job, Adminprefs::WerkDatum());
    ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));

    // Runs the same job again under the same number when PomStap agrees. The values of the first
    // run are repeated, except index 17, now the list of document ids, and index 18, the mode.
    if (FTypeLijst == 1 && Afdrukregels::PomStap(FSalesPurch, FBoek.TypeDetailboek, FPomSender, FBoek.Creditor)) {
        const QList<qint64> ids = Afdrukregels::DocumentIds(*CDSSelIds, FDetailboekId, job);
        FJobData[17] = Afdrukregels::IdLijst(ids);
        FJobData[18] = cModePom;
        ExecuteJob(cJobAfdruk, FJobId, CreateJobData(FJobData));
    }
    return true;
}

bool TPrintDocCSCForm::DoBeforePrint(const QString& reportName)
{
    // An export has already run BereidVoor for all its documents. Doing so again for each PDF
    // would take a new FJobId while the export loop is still walking the rows of the old one.
    if (FExportBezig)
        return true;
    if (!TBoekAfdrukForm::DoBeforePrint(reportName))
        return false;
    // The choices are kept whenever the screen prints.
    SaveFormSettings();
    return BereidVoor();
}

void TPrintDocCSCForm::DoAfterPrint(const QString& reportName)
{
    TBoekAfdrukForm::DoAfterPrint(reportName);
    if (!FExportBezig)
        Qumodlg::ShowMessage(S("Einde afdruk"));
}

QString TPrintDocCSCForm::GetReportFileName(const QString& reportName)
{
    QString bestand = TBoekAfdrukForm::GetReportFileName(reportName);
    // The form chosen in BereidVoor replaces the registered layout of the document report,
    // whatever the case of the report name. Other reports keep the file from the base class.
    if (FTypeLijst == 1 && reportName.compare(S(cAfdrukDocument), Qt::CaseInsensitive) == 0 && !FFormulier.isEmpty())
        bestand = FFormulier;
    return RapportBestand(bestand);
}

QString TPrintDocCSCForm::RapportFilter() const
{
    return Afdrukregels::RapportFilter(FExportBezig, FExportRij, CBElektronisch->isChecked());
}

QStringList TPrintDocCSCForm::AfdrukParameters()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

void TPrintDocCSCForm::DoOnGetPrintParams(QStringList& params)
{
    TBoekAfdrukForm::DoOnGetPrintParams(params);
    params << S("JOBID=") + QString::number(FJobId);
    params << S("FrmPrc=") + Afdrukregels::Formaat(FBoek.DecPrice);
    params << S("FrmQty=") + Afdrukregels::Formaat(FBoek.DecQty);
    params << S("FrmAmt=##,###,###,##0.00");
    Boekafdruk::DrukParameters(params, FBoek);
    params << S("Overschrijving=") + FOverschrijving;
    Boekafdruk::BankParameters(params, FBoek);
    params << S("db_typeiden=") + FBoek.TypeIden;
    params << S("RapportFilter=") + RapportFilter();
}

void TPrintDocCSCForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                               const QString& fileName)
{
    // The layouts print the job's rows that the report's condition keeps,
    // the condition taken from the same choices as "RapportFilter".
    CDSDocument->Close();
    // Set while the dataset is closed, so that the Open below fetches the rows of this job and not
    // those of the previous print.
    CDSDocument->ParamByName(S("JOBID"))->SetValue(FJobId);
    CDSDocument->SetFilter(Afdrukregels::RapportFilterRijen(FExportBezig, FExportRij, CBElektronisch->isChecked()));
    // An empty condition means all rows of the job, so filtering is then switched off.
    CDSDocument->SetFiltered(!CDSDocument->Filter().isEmpty());
    CDSDocument->Open();
    CDSDocument->First();
    if (!CDSAfdrukLijnen->Active())
        CDSAfdrukLijnen->Open();
    TBoekAfdrukForm::DoPrint(reportName, mode, format, fileName);
}

QList<TDataSet*> TPrintDocCSCForm::ExtraReportDataSets() const
{
    return {CDSDocument, CDSAfdrukLijnen};
}

// Needs a book, an amount option and all the texts, with blanks counting as empty. The folder is
// required here, though a print does without it. Whether the months and numbers are acceptable is
// left to BereidVoor.
bool TPrintDocCSCForm::AExportUpdate()
{
    const bool gevuld = !EDJaarVan->text().trimmed().isEmpty() && !EDMaandVan->text().trimmed().isEmpty()
                        && !EDJaarTot->text().trimmed().isEmpty() && !EDMaandTot->text().trimmed().isEmpty()
                        && !EDVanDoc->text().trimmed().isEmpty() && !EDTotDoc->text().trimmed().isEmpty();
    return FDetailboekId != -1 && gevuld && CBOpenstaande->currentIndex() != -1 && !EDMap->text().trimmed().isEmpty();
}

bool TPrintDocCSCForm::SetExportInstellingen()
{
    return BereidVoor();
}

void TPrintDocCSCForm::AExportExecute()
{
    if (!AExportUpdate())
        return;
    FExportBezig = true;
    // Puts the export state back on each way out, also when BereidVoor refuses or an exception
    // passes. If FExportBezig stayed true, the next normal print would skip its preparation in
    // DoBeforePrint.
    struct Herstel
    {
        TPrintDocCSCForm* Form;
        ~Herstel()
        {
            Form->FExportBezig = false;
            Form->FExportRij = 0;
        }
    } herstel{this};
    if (SetExportInstellingen())
        ExportFact();
}

void TPrintDocCSCForm::ExportFact()
{
    Qumostatus::PushCursor();
    // Restores the cursor and shows the closing message on each exit, with zero rows too. It is
    // destroyed before herstel in AExportExecute, so FExportBezig is still true while the message
    // is open.
    struct Einde
    {
        TPrintDocCSCForm* Form;
        ~Einde()
        {
            Qumostatus::PopCursor();
            Qumodlg::ShowMessage(S("Einde export"));
            Form->PBExport->setValue(0);
        }
    } einde{this};
    CDSSelectFact->Close();
    CDSSelectFact->ParamByName(S("JOBID"))->SetValue(FJobId);
    CDSSelectFact->Open();
    const int aantal = CDSSelectFact->RecordCount();
    if (aantal <= 0)
        return;
    PBExport->setMaximum(aantal);
    PBExport->setValue(0);
    PBExport->setVisible(true);
    for (CDSSelectFact->First(); !CDSSelectFact->Eof(); CDSSelectFact->Next()) {
        PBExport->setValue(PBExport->value() + 1);
        // Has to be set before ReportExport, because RapportFilter and DoPrint hand FExportRij to
        // the report's condition. For a row with TN_ID 8123 the condition is built with 8123.
        FExportRij = CDSSelectFact->FieldByName(S("TN_ID"))->AsLargeInt();
        const QString bestand = Afdrukregels::ExportBestand(EDMap->text(), *CDSSelectFact);
        ReportExport(S(cAfdrukDocument), S("PDF"), bestand, false);
        // Lets the progress bar repaint during the loop. Keyboard and mouse input is held back, so
        // the user cannot change the choices or start a second export halfway.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TPrintDocCSCForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBoekAfdrukForm::DoSaveQumoFormSettings(ini, section);
    SchrijfJaarMaand(ini, section);
    ini.WriteInteger(section, S("Openstaande"), CBOpenstaande->currentIndex());
}

void TPrintDocCSCForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TBoekAfdrukForm::DoRestoreQumoFormSettings(ini, section);
    // The old values are moved before the reads below, so that they are found at once.
    if (FOudeInstellingen)
        MoveOldSettings(ini, S(cInstellingen), section,
                        {S("JaarVan"), S("MaandVan"), S("JaarTot"), S("MaandTot"), S("Openstaande")});
    // Without stored values the range is the month of the working date at both ends: 15 March 2024
    // gives year 2024 and month 3 for from as well as to.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QString jaar = QString::number(werkdatum.year());
    const QString maand = QString::number(werkdatum.month());
    LeesJaarMaand(ini, section, jaar, maand, jaar, maand);
    CBOpenstaande->setCurrentIndex(ini.ReadInteger(section, S("Openstaande"), 0));
}

// Passing 2 keeps the document report from being registered; SetTypeLijst then stores the type,
// since the base constructor does not. With type 2 a change of book leaves the electronic checkbox
// hidden and ticked, and BereidVoor skips the layout name and the POM step.
TPrintDocCSCDetForm::TPrintDocCSCDetForm(QWidget* parent)
    : TPrintDocCSCForm(parent, 2)
{
    SetTypeLijst(2);
    SetCaption(S("Fact : Afdruk-Facturen in lijstvorm"));
    SetGroup(S("Afdruk documenten in lijstvorm"));
    SetDefaultBrowserForm(S("ToPrintCommCSCDetDbkform"));
    AddReportDef(S(cAfdrukLijst), S("DocDet.arf"), true);
    CBElektronisch->setVisible(false);
    // The list has no form of its own to export.
    BTExport->setVisible(false);
}
