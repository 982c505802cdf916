/*
 * Builds the shared screen from which the totals are printed: a general tab with books, school
 * year, period and date, and a second tab with a tickable list of groups. The first show takes one
 * job number, FJobId, which job 202 and a derived screen's print job share and which is also used
 * to clean up after them. Choosing a book runs BoekGekozen, which notes its type and target group
 * and lets WijzigingDoelgroep drop groups that no longer fit. The groups are built when their tab
 * is opened, and FOpladen tells whether the present list still holds. Derived screens set their
 * kind with SetSoort and size their own job data in MaakJobData.
 */
#include "totals/Frmarttotaal.h"
#include "Screenrights.h"
#include "books/Hoofdgroep.h"
#include "books/Rekeningperiodes.h"
#include "criteria/Groepselectie.h"
#include "criteria/Velden.h"
#include "totals/Totaalregels.h"

#include "Adminprefs.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cDossierProvider = "DSPSelDossier";
constexpr auto cBoekenProvider = "DSPDetailBoeken";
constexpr auto cRekeningenProvider = "DSPRekeningen";
constexpr auto cGroepenProvider = "DSPJBGroepen";
constexpr int cJobGroepen = 202;
// The prefix ":/" is a path into the Qt resources, so these layouts come with the program and need
// no file on disk.
constexpr auto cMeegeleverd = ":/billing/reports";

using Velden::Paar;
using Velden::Keuze;

} // namespace

TArtTotaalForm::TArtTotaalForm(QWidget* parent)
    : TArtTotaalForm(parent, false)
{
}

TArtTotaalForm::TArtTotaalForm(QWidget* parent, bool perKlas)
    : TQumoDBForm(parent)
{
    Q_UNUSED(perKlas)
    SetCaption(S("Artikeltotalen"));
    SetGroup(S("Artikeltotalen"));
    SetTabCaption(S("Algemeen"));
    SetDefaultBrowserForm(S("ToDetailboekSelForm"));
    // The working date goes into the jobs as their date. It is separate from the print date in
    // EDDatumAfdruk, which starts at today's date.
    FDatum = Adminprefs::WerkDatum().date();
    // The totals add no rows and delete none.
    Screenrights::NoInsertOrDelete(*this);

    CDSADossier = CreateClientDataSet(S(cDossierProvider), S("CDSADossier"));
    CDSADossier->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(CDSADossier));
    CDSDetailboeken = CreateClientDataSet(S(cBoekenProvider), S("CDSDetailboeken"));
    CDSDetailboeken->SetReadOnly(true);
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    CDSRekeningen = CreateClientDataSet(S(cRekeningenProvider), S("CDSRekeningen"));
    CDSRekeningen->SetReadOnly(true);
    CDSRekeningen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_YEAR", "Jaar"}, {"AC_DESCRIPTION", "Omschrijving"}});
    };
    CDSGroepen = CreateClientDataSet(S(cGroepenProvider), S("CDSGroepen"));
    // A mark reaches the server when the groups are refreshed or a print starts.
    CDSGroepen->SetAutoCommit(false);
    CDSGroepen->ParamByName(S("J_TYPERECORD"))->SetValue(1);
    CDSGroepen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Selectie"}, {"IG_CODE", "Code"}, {"IG_DESCRIPTION", "Omschrijving"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "IG_ID"});
    };

    PCMain = new QTabWidget(this);
    PCMain->setObjectName(S("PCMain"));
    FAlgemeen = new QWidget(PCMain);
    auto* algemeen = new QVBoxLayout(FAlgemeen);
    // Derived screens append their own rows to this form layout, and ToonSoort hides rows in it by
    // their field. It has no parent until addLayout below hands it to the page.
    FForm = new QFormLayout;
    LUFacturen = new TQumoLookupEdit(FAlgemeen);
    LUFacturen->setObjectName(S("LUFacturen"));
    LUCreditnotas = new TQumoLookupEdit(FAlgemeen);
    LUCreditnotas->setObjectName(S("LUCreditnotas"));
    LULeveringen = new TQumoLookupEdit(FAlgemeen);
    LULeveringen->setObjectName(S("LULeveringen"));
    // One handler serves the three fields. The pointer is captured by value, so BoekGekozen can
    // tell which field changed after the loop has ended.
    for (TQumoLookupEdit* lookup : {LUFacturen, LUCreditnotas, LULeveringen})
        lookup->OnChange = [this, lookup] { BoekGekozen(lookup); };
    FForm->addRow(S("Detailboek facturen"), LUFacturen);
    FForm->addRow(S("Detailboek creditnota's"), LUCreditnotas);
    FForm->addRow(S("Detailboek leveringen"), LULeveringen);
    EDSchooljaar = new QLineEdit(FAlgemeen);
    EDSchooljaar->setObjectName(S("EDSchooljaar"));
    EDSchooljaar->setMaxLength(4);
    // textChanged also fires when code sets the text, so the year filled in by showEvent passes
    // through ESchooljaarChange as well. CDSRekeningen must exist by then, which is why the data
    // sets are made before the fields.
    connect(EDSchooljaar, &QLineEdit::textChanged, this, Guarded([this] { ESchooljaarChange(); }));
    FForm->addRow(S("Schooljaar"), EDSchooljaar);
    std::tie(LURekeningperiode, LBRekeningperiode) = Velden::KeuzeMetOmschrijving(FAlgemeen, "LURekeningperiode", "LBRekeningperiode", CDSRekeningen, "AC_ID", "AC_CODE", "AC_DESCRIPTION",
                                                             "TfRekeningForm");
    FForm->addRow(S("Rekeningperiode"), Paar(FAlgemeen, LURekeningperiode, LBRekeningperiode));
    EDDatumAfdruk = new QDateEdit(FAlgemeen);
    EDDatumAfdruk->setObjectName(S("EDDatumAfdruk"));
    EDDatumAfdruk->setDisplayFormat(S("dd/MM/yyyy"));
    EDDatumAfdruk->setCalendarPopup(true);
    FForm->addRow(S("Datum afdruk"), EDDatumAfdruk);
    // The position matters as well as the text: derived screens send the index to their job, so
    // "Ja" goes out as 0 and "Nee" as 1.
    CBSelectieGroepen = Keuze(FAlgemeen, "CBSelectieGroepen", {S("Ja"), S("Nee")});
    FForm->addRow(S("Selectie groepen"), CBSelectieGroepen);
    CBHuidige = new QCheckBox(S("Huidige leerlingen"), FAlgemeen);
    CBHuidige->setObjectName(S("CBHuidige"));
    // The user does not see this box, but its state is still sent to job 202 by OpbouwGroepen, so
    // the tick set here counts.
    CBHuidige->setChecked(true);
    CBHuidige->setVisible(false);
    algemeen->addLayout(FForm);
    LBInfo = new QLabel(FAlgemeen);
    LBInfo->setObjectName(S("LBInfo"));
    LBInfo->setWordWrap(true);
    algemeen->addWidget(LBInfo);
    algemeen->addStretch(1);
    PCMain->addTab(FAlgemeen, S("Algemeen"));

    FGroepenPagina = new QWidget(PCMain);
    auto* groepen = new QVBoxLayout(FGroepenPagina);
    GRGroepen = new TQumoDBgrid(FGroepenPagina);
    GRGroepen->setObjectName(S("GRGroepen"));
    GRGroepen->SetDataSource(CreateDataSource(CDSGroepen));
    // The grid shows J_BOOLEAN1 as a tick box. GemarkeerdeCodes reads the same field and takes "+"
    // as ticked.
    GRGroepen->SetCheckField(S("J_BOOLEAN1"));
    groepen->addWidget(GRGroepen, 1);
    auto* knoppen = new QHBoxLayout;
    BTAlles = new QPushButton(S("Selectie &alles"), FGroepenPagina);
    BTAlles->setObjectName(S("BTAlles"));
    BTNiets = new QPushButton(S("Selectie &niets"), FGroepenPagina);
    BTNiets->setObjectName(S("BTNiets"));
    LBAantal = new QLabel(FGroepenPagina);
    LBAantal->setObjectName(S("LBAantal"));
    knoppen->addWidget(BTAlles);
    knoppen->addWidget(BTNiets);
    knoppen->addWidget(LBAantal, 1);
    groepen->addLayout(knoppen);
    PCMain->addTab(FGroepenPagina, S("Groepen"));
    // The code addresses this tab by the fixed index 1 and the general tab by 0, so the order of
    // the two addTab calls must stay as it is.
    PCMain->setTabVisible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PCMain);

    connect(BTAlles, &QPushButton::clicked, this, Guarded([this] { ZetAlles(true); }));
    connect(BTNiets, &QPushButton::clicked, this, Guarded([this] { ZetAlles(false); }));
    // This signal comes only when the index really changes. showEvent therefore hides the tab
    // itself too, for the case that "Nee" was already chosen.
    connect(CBSelectieGroepen, &QComboBox::currentIndexChanged, this,
            [this] { PCMain->setTabVisible(1, CBSelectieGroepen->currentText() != QLatin1String("Nee")); });
    // A click on the tab runs ToonGroepen. That method also switches tabs itself, and the flag
    // keeps its own switch from starting it a second time.
    connect(PCMain, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1 && !FInToonGroepen)
            RunUserAction([this] { ToonGroepen(); });
    });
}

// The flags must be stored before ToonSoort reads them. ToonSoort is virtual, and in a constructor
// a virtual call goes no deeper than the class being built, so call this from a class whose own
// rows already exist and not from the base constructor.
void TArtTotaalForm::SetSoort(bool facturen, bool rubrieken, bool openstaande)
{
    FFacturen = facturen;
    FRubrieken = rubrieken;
    FOpenstaande = openstaande;
    ToonSoort();
}

// setRowVisible takes the label along with the field. An invoice screen shows the invoice and
// credit note books, any other the delivery book.
void TArtTotaalForm::ToonSoort()
{
    FForm->setRowVisible(LUFacturen, FFacturen);
    FForm->setRowVisible(LUCreditnotas, FFacturen);
    FForm->setRowVisible(LULeveringen, !FFacturen);
}

// Reads from the row on which CDSDetailboeken stands, so the caller must first locate the book, as
// BoekGekozen does. A closed or empty set or an unknown field gives an empty string, which toInt
// turns into 0.
QString TArtTotaalForm::BoekVeld(const char* field) const
{
    // The screen's own book list carries every attribute of a book.
    TDataSet* boeken = CDSDetailboeken;
    if (!boeken || !boeken->Active() || boeken->IsEmpty())
        return {};
    TField* veld = boeken->FindField(S(field));
    return veld ? veld->AsString() : QString();
}

bool TArtTotaalForm::DoelgroepenIden() const
{
    return CDSADossier->Active() && !CDSADossier->IsEmpty()
           && CDSADossier->FieldByName(S("DS_USETARGETGROUPIG"))->AsString() == QLatin1String("+");
}

void TArtTotaalForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The set-up runs at the first show only. A later show, such as after hiding the window, keeps
    // the job number, the chosen books and the marks.
    if (FGetoond)
        return;
    FGetoond = true;
    FJobId = GetJobID();
    // OpbouwGroepen writes by index up to 8, so the list needs nine places before the first build.
    // Places 1 and 6 are not filled there and stay empty variants.
    FJobData = QVariantList(9);
    EDSchooljaar->setText(QString::number(Omrekening::ZoekSchooljaar(Adminprefs::WerkDatum().date())));
    FOpladen = false;
    FFacType = FCrdType = FLevType = 0;
    CDSADossier->Close();
    CDSADossier->Open();
    EDDatumAfdruk->setDate(QDate::currentDate());
    CBSelectieGroepen->setCurrentIndex(1);
    PCMain->setTabVisible(1, false);
    // Opened before the books are put in the fields, because BoekGekozen looks up a book's type
    // and target group in this set.
    if (!CDSDetailboeken->Active())
        CDSDetailboeken->Open();
    // The browse's books of the screen's kinds; a later one replaces an
    // earlier one.
    if (TDataSet* boeken = FBoeken.DataSet(); boeken && boeken->Active()) {
        for (boeken->First(); !boeken->Eof(); boeken->Next()) {
            // The codes here are 3 for deliveries, 5 for invoices and 6 for credit notes. A
            // delivery screen skips 5 and 6, an invoice screen skips 3. With two invoice books in
            // the browse, the second one ends up in the field.
            const QString type = boeken->FieldByName(S("TYPEDETAILBOEK"))->AsString().trimmed();
            const qint64 id = boeken->FieldByName(S("DB_ID"))->AsLargeInt();
            if (!FFacturen && type == QLatin1String("3"))
                LULeveringen->SetLookupID(id);
            else if (FFacturen && type == QLatin1String("5"))
                LUFacturen->SetLookupID(id);
            else if (FFacturen && type == QLatin1String("6"))
                LUCreditnotas->SetLookupID(id);
        }
    }
    if (!CDSRekeningen->Active())
        CDSRekeningen->Open();
    // The last account period in the provider's order becomes the default. With no periods the
    // field keeps what it had.
    if (!CDSRekeningen->IsEmpty()) {
        CDSRekeningen->Last();
        LURekeningperiode->SetLookupID(CDSRekeningen->FieldByName(S("AC_ID"))->AsLargeInt());
    }
    // Comes last, so a derived screen can reset its own choices and size its lists after the
    // shared fields are filled.
    MaakJobData();
}

void TArtTotaalForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSet* boeken = master ? master->DataSet() : nullptr;
    for (TQumoLookupEdit* lookup : {LUFacturen, LUCreditnotas, LULeveringen})
        lookup->SetLookupDataSet(boeken, S("DB_ID"), S("DB_CODE"));
    // FBoeken watches AfterOpen of the browse's set, and showEvent later reads the chosen books
    // through the same hook. Without a master the look-ups get no data set and the main group
    // source is null.
    FBoeken.Hook(master, [this](TDataSet& dataSet) { DetailBoekenAfterOpen(dataSet); });
    FDSMainGroup = master ? FindDataSourceWithField(master, S("MG_ID")) : nullptr;
    Hoofdgroep::Volg(FDSMainGroup, {CDSRekeningen, CDSDetailboeken});
    if (TQumoForm* browse = GetMasterBrowserForm())
        browse->SetGroup(Group());
}

void TArtTotaalForm::DetailBoekenAfterOpen(TDataSet& dataSet)
{
    // The look-ups read the books again, and the account periods too.
    for (TQumoLookupEdit* lookup : {LUFacturen, LUCreditnotas, LULeveringen})
        lookup->SetLookupDataSet(&dataSet, S("DB_ID"), S("DB_CODE"));
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
}

void TArtTotaalForm::BoekGekozen(TQumoLookupEdit* lookup)
{
    const qint64 id = lookup->GetLookupID();
    if (!CDSDetailboeken->Active())
        CDSDetailboeken->Open();
    // LocateID also moves CDSDetailboeken to the book, and the BoekVeld calls below and in
    // WijzigingDoelgroep depend on that position. An id of -1 means no choice and is not searched
    // for.
    const bool gevonden = id != -1 && CDSDetailboeken->LocateID(id, S("DB_ID"));
    bool ok = false;
    const int type = gevonden ? BoekVeld("TYPEDETAILBOEK").trimmed().toInt(&ok) : 0;
    const int doelgroep = gevonden ? BoekVeld("DB_TARGETGROUPI_FK").toInt() : 0;
    // The values are stored even when the book was not found, so clearing a field resets its type
    // and target group to 0 and no old book lingers. BoekVanType later checks these types.
    if (lookup == LUFacturen) {
        FFacDetailboekId = id;
        FFacType = ok ? type : 0;
        FFacDoelgroep = doelgroep;
    } else if (lookup == LUCreditnotas) {
        FCrdDetailboekId = id;
        FCrdType = ok ? type : 0;
        FCrdDoelgroep = doelgroep;
    } else {
        FLevDetailboekId = id;
        FLevType = ok ? type : 0;
        FLevDoelgroep = doelgroep;
    }
    if (!gevonden)
        return;
    // The invoice book leads: a credit note book decides on the groups only while the invoice
    // field is empty. With both filled, changing the credit note leaves the group list and the
    // saved book values alone.
    if (lookup != LUCreditnotas || LUFacturen->Text().trimmed().isEmpty())
        WijzigingDoelgroep();
    // WijzigingDoelgroep has just set FSavTypeIden from this book, so it can be copied. For a
    // credit note that step may have been skipped, so the value is read from the row itself.
    if (lookup == LUFacturen)
        FSavTypeIdenFac = FSavTypeIden;
    else if (lookup == LUCreditnotas)
        FSavTypeIdenCrd = BoekVeld("DB_TYPEIDEN").trimmed();
}

void TArtTotaalForm::WijzigingDoelgroep()
{
    const QString typeIden = BoekVeld("DB_TYPEIDEN").trimmed();
    // The first book has nothing to be compared with, so it counts as unchanged.
    if (FSavTypeIden.isEmpty())
        FSavTypeIden = typeIden;
    const bool gevuld = !LUFacturen->Text().trimmed().isEmpty() || !LUCreditnotas->Text().trimmed().isEmpty()
                        || !LULeveringen->Text().trimmed().isEmpty();
    // The built groups stay, marks included, only when target groups are not in use, the type is
    // the same and a book is filled in. Going from type "A" to "B" drops them. With target groups
    // in use they are dropped at each call, as two books of one type can have different target
    // groups.
    const bool blijft = !DoelgroepenIden() && typeIden == FSavTypeIden && gevuld;
    if (!blijft && FOpladen) {
        Vernieuw();
        // Reads the set again after the clean, so the grid no longer shows the old rows. With
        // FOpladen false the next visit to the tab builds the list anew.
        CDSGroepen->Close();
        CDSGroepen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
        CDSGroepen->Open();
        FOpladen = false;
        LBAantal->clear();
    }
    FSavTypeIden = typeIden;
    FSavInstelling = BoekVeld("DB_CREDITOR");
    FSavDecPrice = BoekVeld("DB_DECPRICE").toInt();
    FSavDecQty = BoekVeld("DB_DECQTY").toInt();
}

// Runs at each change of the text. FSchooljaar keeps the last year that was not empty, so clearing
// the field leaves the earlier value there.
void TArtTotaalForm::ESchooljaarChange()
{
    const QString jaar = EDSchooljaar->text().trimmed();
    if (!Rekeningperiodes::VolgSchooljaar(*CDSRekeningen, LURekeningperiode, jaar))
        return;
    if (!jaar.isEmpty())
        FSchooljaar = jaar;
    LURekeningperiode->SetLookupDataSet(CDSRekeningen, S("AC_ID"), S("AC_CODE"));
}

// Call this before reading FRekId, which is not updated when the period or year changes on screen.
void TArtTotaalForm::GetRekId()
{
    FRekId = Totaalregels::RekId(FOpenstaande, int(LURekeningperiode->GetLookupID()), EDSchooljaar->text().trimmed());
}

void TArtTotaalForm::ToonGroepen()
{
    FInToonGroepen = true;
    // The destructor lowers the flag on each way out, including the early return and an exception.
    // Left raised, it would keep a later click on the tab from building the groups.
    struct TEinde
    {
        bool& Vlag;
        ~TEinde() { Vlag = false; }
    } einde{FInToonGroepen};
    if (LUFacturen->Text().trimmed().isEmpty() && LUCreditnotas->Text().trimmed().isEmpty()
        && LULeveringen->Text().trimmed().isEmpty()) {
        PCMain->setCurrentIndex(0);
        Qumodlg::ShowMessage(S(Totaalregels::GroepenZonderBoek));
        return;
    }
    PCMain->setCurrentIndex(1);
    if (!FOpladen)
        OpbouwGroepen();
}

void TArtTotaalForm::OpbouwGroepen()
{
    TCursorGuard cursor;
    FJobData[0] = FSavTypeIden;
    // Job 202 gets a target group only when the dossier uses them, and 0 otherwise. An invoice
    // screen passes that of the invoice book, not of the credit note book.
    FJobData[2] = DoelgroepenIden() ? (FFacturen ? FFacDoelgroep : FLevDoelgroep) : 0;
    FJobData[3] = FDatum;
    FJobData[8] = QDate(1899, 12, 30);
    FJobData[4] = CBHuidige->isChecked();
    FJobData[5] = -1;
    FJobData[7] = 2;
    ExecuteJob(cJobGroepen, FJobId, CreateJobData(FJobData));
    // A new parameter value takes effect at an open, so the set is closed first and then reads the
    // rows that the job has just made.
    CDSGroepen->Close();
    CDSGroepen->ParamByName(S("J_JOBID"))->SetValue(FJobId);
    CDSGroepen->ParamByName(S("J_TYPERECORD"))->SetValue(1);
    CDSGroepen->Open();
    FOpladen = true;
    // This is the number of groups listed, not of those ticked.
    LBAantal->setText(QString::number(CDSGroepen->RecordCount()));
}

void TArtTotaalForm::Vernieuw()
{
    // An edit still open belongs to a row that is about to go, so it is cancelled and not posted.
    if (CDSGroepen->Active() && CDSGroepen->State() != TDataSetState::dsBrowse)
        CDSGroepen->Cancel();
    // Before the first show FJobId is -1 and FJobData has no places yet, so there is nothing to
    // clean.
    if (FJobId != -1)
        CleanJob(cJobGroepen, FJobId, CreateJobData(FJobData));
}

void TArtTotaalForm::BewaarMarkeringen()
{
    if (!CDSGroepen->Active())
        return;
    // A tick in a row still being edited is not yet among the changes to send, so it is posted
    // before ApplyUpdates.
    if (CDSGroepen->State() != TDataSetState::dsBrowse)
        CDSGroepen->Post();
    CDSGroepen->ApplyUpdates(0);
}

void TArtTotaalForm::ZetAlles(bool aan)
{
    Groepselectie::ZetAlles(*CDSGroepen, aan);
}

bool TArtTotaalForm::GroepenGekozen() const
{
    return CBSelectieGroepen->currentText() == QLatin1String("Ja");
}

// Walks the set itself and so moves the grid's current row, leaving it on the first one. A set
// that is not open gives an empty list.
QStringList TArtTotaalForm::GemarkeerdeCodes()
{
    QStringList codes;
    if (!CDSGroepen->Active())
        return codes;
    for (CDSGroepen->First(); !CDSGroepen->Eof(); CDSGroepen->Next())
        if (CDSGroepen->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"))
            codes << CDSGroepen->FieldByName(S("IG_CODE"))->AsString().trimmed();
    CDSGroepen->First();
    return codes;
}

bool TArtTotaalForm::BoekVanType(TQumoLookupEdit* lookup, int type) const
{
    if (lookup->Text().trimmed().isEmpty())
        return true;
    const int gekozen = lookup == LUFacturen ? FFacType : lookup == LUCreditnotas ? FCrdType : FLevType;
    // Text without a matching book has id -1 and is refused. A type 5 book in the credit note
    // field, checked against 6, is refused too.
    return lookup->GetLookupID() != -1 && gekozen == type;
}

QString TArtTotaalForm::GetReportFileName(const QString& reportName)
{
    const QString bestand = TQumoDBForm::GetReportFileName(reportName);
    // The print manager is asked for after this call, as it may not have been set up yet. If there
    // is still none, the base class's file name is used as it is.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(bestand, S(cMeegeleverd)) : bestand;
}

QStringList TArtTotaalForm::AfdrukParameters()
{
    QStringList params;
    DoOnGetPrintParams(params);
    return params;
}

bool TArtTotaalForm::CanClose()
{
    // The groups and the print's own job are cleaned when the screen goes.
    Vernieuw();
    if (FJobId != -1 && PrintJob() != 0 && PrintJobData())
        CleanJob(PrintJob(), FJobId, CreateJobData(*PrintJobData()));
    return TQumoDBForm::CanClose();
}
