/*
 * Fills a list of detail books to tick for the current main group and reads the ticks back. A
 * change in the master list reaches MasterGewijzigd through FMaster; it takes over the group and
 * calls BoekenLijst, which runs the job, reopens CDSBkh on the job's rows and points the period
 * look-ups at the group's accounts. Without main groups DoRestoreQumoFormSettings calls
 * BoekenLijst itself. FJobId and FJobData last as long as the form, and CleanJob needs both before
 * a new run and at closing.
 */
#include "accounting/Bkhbasis.h"
#include "Screenrights.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int cJobTotalen = 214;
// Eleven values, so the indexes run from 0 (the main group) to 10 (the action).
constexpr int cWaarden = 11;
constexpr int cActieBoeken = 1;
constexpr auto cBkhProvider = "DSPBkh";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cMeegeleverd = ":/billing/reports";

} // namespace

TBkhBasisForm::TBkhBasisForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetDefaultBrowserForm(S("ToHoofdGroepSelForm"));
    SetTabCaption(S("Algemeen"));
    // The screens add no books and delete none; only the tick changes.
    Screenrights::NoInsertOrDelete(*this);

    CDSBkh = CreateClientDataSet(S(cBkhProvider), S("CDSBkh"));
    CDSBkh->SetIDField(S("J_ID"));
    CDSBkh->SetIndexFieldNames(S("J_ID"));
    // Runs after each open, so labels, hidden fields and read-only flags are set again whenever
    // BoekenLijst reopens the set.
    CDSBkh->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"DB_CODE", "Detailboek"}, {"DB_DESCRIPTION", "Omschrijving"}});
        // The tick shows as the grid's check column, under its caption.
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_BOOLEAN1", "DB_ID", "DB_SALESPURCH",
                       "TYPEDETAILBOEK"});
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName().compare(S("J_BOOLEAN1"), Qt::CaseInsensitive) != 0)
                ds.Fields(i)->SetReadOnly(true);
    };
    // The data set refuses inserts and deletes itself too, so an attempt that gets past the form's
    // rights still ends in an abort.
    CDSBkh->BeforeInsert = [](TDataSet&) { throw EAbort(); };
    CDSBkh->BeforeDelete = [](TDataSet&) { throw EAbort(); };
    SetMainDataSource(CreateDataSource(CDSBkh));
    CDSRekening = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekening"));
    CDSRekening->SetReadOnly(true);
    // Group 0 holds the place until BoekenLijst fills in the current group and opens the set.
    CDSRekening->ParamByName(S("MG_ID"))->SetValue(0);
    CDSRekening->SetIndexFieldNames(S("AC_YEAR;AC_CODE"));
    CDSRekening->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"AC_YEAR", "Jaar"}, {"AC_CODE", "Code"}, {"AC_DESCRIPTION", "Omschrijving"}});
        ds.FieldByName(S("AC_CODE"))->SetDisplayWidth(8);
        ds.HideFields({"AC_ID", "AC_LOCKED", "AC_MAINGROUP_FK", "MG_CODE", "MG_DESCRIPTION"});
    };
    CDSDossier = CreateClientDataSet(S(cDossierProvider), S("CDSDossier"));
    CDSDossier->SetReadOnly(true);

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    auto* boeken = new QWidget(PCMain);
    auto* boekenLayout = new QVBoxLayout(boeken);
    GRBkh = new TQumoDBgrid(boeken);
    GRBkh->setObjectName(S("GRBkh"));
    GRBkh->SetDataSource(MainDataSource());
    GRBkh->SetCheckField(S("J_BOOLEAN1"));
    boekenLayout->addWidget(GRBkh, 1);
    auto* knoppen = new QHBoxLayout;
    BTAlles = Velden::Knop(boeken, "BTAlles", "Selectie &alles");
    BTNiets = Velden::Knop(boeken, "BTNiets", "Selectie &niets");
    knoppen->addWidget(BTAlles);
    knoppen->addWidget(BTNiets);
    knoppen->addStretch(1);
    boekenLayout->addLayout(knoppen);
    // The tabs must be added in the order of TPagina: Faal passes pgDetailboeken (0) or
    // pgSelecties (1) straight on as the tab index.
    PCMain->addTab(boeken, S("Detailboeken"));

    auto* selecties = new QWidget(PCMain);
    auto* selectieLayout = new QVBoxLayout(selecties);
    FKeuzes = new QFormLayout;
    selectieLayout->addLayout(FKeuzes);
    selectieLayout->addStretch(1);
    PCMain->addTab(selecties, S("Andere selecties"));
    // Neither control gets a row in FKeuzes here; a derived screen reaches that layout through
    // Keuzes() and decides on the order of its rows.
    EDSchooljaar = Velden::Edit(selecties, "EDSchooljaar");
    EDSchooljaar->setMaxLength(4);
    DEAfdruk = Velden::Datum(selecties, "DEAfdruk");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    connect(BTAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(BTNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { SchooljaarGewijzigd(); }));
    FMaster.OnEvent = [this](TDataEvent event, TField*) {
        if (event == deRecordChange || event == deDataSetChange || event == deDataSetScroll || event == deLayoutChange)
            Guarded([this] { MasterGewijzigd(); })();
    };
}

void TBkhBasisForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FMaster.SetSource(master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr);
    if (!FMaster.Source())
        return;
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
    // The master may already stand on a record and send no further event, so the first fill is
    // asked for here.
    Guarded([this] { MasterGewijzigd(); })();
}

void TBkhBasisForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Set after the base has restored its settings, so the school year of the working date is the
    // one that stands.
    EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(Adminprefs::WerkDatum().date())));
    CDSDossier->Close();
    CDSDossier->Open();
    // Just the value "-" switches main groups off; an empty dossier set or another value leaves
    // them on.
    FUsesMainGroups = CDSDossier->IsEmpty() || CDSDossier->FieldByName(S("DS_USEMAINGROUP"))->AsString() != S("-");
    if (FUsesMainGroups)
        return;
    // Without main groups: no selection, main group 0, the books at once.
    SetDefaultBrowserForm(QString());
    // 0 passes the check on a negative group in BoekenLijst, while the initial -1 means that no
    // group is known yet.
    FMG_ID = 0;
    FMG_Code.clear();
    BoekenLijst();
}

// Several kinds of event end here, many without a change of group. Comparing with FMG_ID keeps a
// mere refresh or scroll from running the job again and replacing the list being ticked. A closed
// or empty master leaves the last list in place.
void TBkhBasisForm::MasterGewijzigd()
{
    TDataSet* ds = FMaster.DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty())
        return;
    const qint64 groep = ds->FieldByName(S("MG_ID"))->AsLargeInt();
    if (groep == FMG_ID)
        return;
    FMG_ID = groep;
    TField* code = ds->FindField(S("MG_CODE"));
    FMG_Code = code ? code->AsString() : QString();
    BoekenLijst();
}

// Runs the job for FMG_ID under one job id, taken at the first fill and reused afterwards. FMG_ID
// must be set before the call.
void TBkhBasisForm::BoekenLijst()
{
    if (FMG_ID < 0)
        return;
    // A tick still being edited is dropped, since its row is about to be replaced.
    if (CDSBkh->Active() && CDSBkh->State() != dsBrowse)
        CDSBkh->Cancel();
    if (FJobId == -1) {
        FJobId = GetJobID();
        FJobData = QVariantList(cWaarden);
    } else {
        // Clean with the old values first: FJobData still describes the previous run until index 0
        // is overwritten below.
        CleanJob(cJobTotalen, FJobId, CreateJobData(FJobData));
    }
    FJobData[0] = FMG_ID;
    // Set again at each fill, because a print may have put another value at index 10 through
    // TotalenJobData(). Indexes 1 to 9 keep what they held.
    FJobData[10] = cActieBoeken;
    ExecuteJob(cJobTotalen, FJobId, CreateJobData(FJobData));
    CDSBkh->Close();
    CDSBkh->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSBkh->Open();
    // The account periods of the main group, narrowed as before.
    CDSRekening->Close();
    CDSRekening->ParamByName(S("MG_ID"))->SetValue(FMG_ID);
    CDSRekening->Open();
    for (TQumoLookupEdit* keuze : std::as_const(FPeriodeKeuzes))
        keuze->SetLookupDataSet(CDSRekening, S("AC_ID"), S("AC_CODE"));
    BoekenGevuld();
}

void TBkhBasisForm::SchooljaarGewijzigd()
{
    if (FPeriodeKeuzes.isEmpty())
        return;
    // The filter text before and after shows whether the typed year really changed the choice of
    // accounts. If it is the same, the chosen periods stay; if not, all look-ups are cleared, the
    // first included, as their accounts may have dropped out.
    const QString vorige = CDSRekening->Filtered() ? CDSRekening->Filter() : QString();
    if (!Rekeningperiodes::VolgSchooljaar(*CDSRekening, FPeriodeKeuzes.first(), EDSchooljaar->text()))
        return;
    const QString nieuwe = CDSRekening->Filtered() ? CDSRekening->Filter() : QString();
    if (nieuwe == vorige)
        return;
    for (TQumoLookupEdit* keuze : std::as_const(FPeriodeKeuzes))
        keuze->SetLookupID(-1);
}

QStringList TBkhBasisForm::GetickteBoeken(bool* alle)
{
    QStringList codes;
    bool allemaal = true;
    if (CDSBkh->Active()) {
        // A tick just set may not be posted yet; posting it first makes it count in the walk.
        if (CDSBkh->State() == dsEdit)
            CDSBkh->Post();
        const TBookmark plaats = CDSBkh->GetBookmark();
        CDSBkh->DisableControls();
        for (CDSBkh->First(); !CDSBkh->Eof(); CDSBkh->Next()) {
            if (CDSBkh->FieldByName(S("J_BOOLEAN1"))->AsString() == S("+"))
                codes << CDSBkh->FieldByName(S("DB_CODE"))->AsString().trimmed();
            else
                allemaal = false;
        }
        CDSBkh->GotoBookmark(plaats);
        CDSBkh->EnableControls();
    }
    // With three books of which two are ticked, two codes come back and alle is false. An empty or
    // closed list gives no codes and also false, although no unticked row was met.
    if (alle)
        *alle = allemaal && !codes.isEmpty();
    return codes;
}

void TBkhBasisForm::SelecteerAlles(bool aan)
{
    Groepselectie::ZetAlles(*CDSBkh, aan);
}

bool TBkhBasisForm::Faal(const QString& message, int page, QWidget* focus)
{
    // The page comes first, because a control on a hidden tab can't take the focus at once. The
    // fixed result lets a check end with "return Faal(...)".
    PCMain->setCurrentIndex(page);
    if (focus)
        focus->setFocus();
    Qumodlg::ShowMessage(message);
    return false;
}

bool TBkhBasisForm::CanClose()
{
    // -1 means that no job was started, so there are no rows to remove.
    if (FJobId != -1)
        CleanJob(cJobTotalen, FJobId, CreateJobData(FJobData));
    return TQumoDBForm::CanClose();
}

QString TBkhBasisForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // Must come before the manager is asked for. Without a manager the base's file name is used as
    // it is; otherwise the manager also gets the resource folder with the shipped reports.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}
