/*
 * Lists the detail books of a main group with a tick per book and has a server job lock the ticked
 * ones up to a given year and month. The ticks live only in the client data set: they are not
 * committed, are discarded on closing and are cancelled before a reload. Vergrendelen checks the
 * period, gathers the ticked books, asks for confirmation, runs the job and reloads, in that
 * order. The kind of lock set in the constructor goes both to the list's query and to the job, so
 * the periods shown belong to the lock being placed.
 */
#include "books/Frmvergrenddetailboek.h"

#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Textutils.h"
#include "widgets/Dbgrid.h"
#include "widgets/Filterbar.h"
#include "widgets/Qumodlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPDetailBoekVergrend";
// The number under which ExecuteJob starts the locking; it is the same for both kinds of lock,
// which differ only in the last value of the job data.
constexpr int cJobVergrendeling = 222;
constexpr auto cGroep = "Vergrendeling detailboeken";

} // namespace

TVergrendDetailboekForm::TVergrendDetailboekForm(QWidget* parent)
    : TVergrendDetailboekForm(parent, 1, S("Fact : Organisatie-Vergrendeling detailboeken-Definitief"),
                              S("Definitieve vergrendeling detailboeken"))
{
}

TVergrendDetailboekForm::TVergrendDetailboekForm(QWidget* parent, int typeVergrendeling, const QString& caption,
                                                 const QString& tab)
    : THoofdGroepOverzichtForm(parent)
    , FTypeVergrendeling(typeVergrendeling)
{
    SetCaption(caption);
    SetTabCaption(tab);
    SetGroup(S(cGroep));
    CDSDetailboeken = CreateClientDataSet(S(cProvider), S("CDSDetailboeken"));
    CDSDetailboeken->SetIDField(S("DB_ID"));
    // The ticks stay on the screen: nothing of the list goes to the server.
    CDSDetailboeken->SetAutoCommit(false);
    CDSDetailboeken->SetCheckField(S("DB_SELECTED"));
    CDSDetailboeken->ParamByName(S("DB_SALESPURCH"))->SetValue(S("C"));
    // Binds the kind of lock to the query; the same number is kept in FTypeVergrendeling for the
    // job.
    CDSDetailboeken->ParamByName(S("OS_TYPE"))->SetValue(typeVergrendeling);
    CDSDetailboeken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DB_SELECTED", "Selectie"},
                                  {"DB_CODE", "Code"},
                                  {"DB_DESCRIPTION", "Omschrijving"},
                                  {"OS_LASTYEAR", "Jaar"},
                                  {"OS_LASTMONTH", "Maand"}});
        dataSet.SetGridCaptions({{"P_CODE", "Type"}, {"DB_TYPEIDEN", "Iden"}});
        // Hidden fields remain in the data set: Vergrendelen still reads DB_ID from each row.
        dataSet.HideFields({"DB_ID", "MG_CODE", "MG_DESCRIPTION", "DB_NUMBER", "DSA_CODE", "DB_SALESPURCH",
                            "P_OMSCHRIJVING"});
        // Locks every field except the tick, so the grid can be edited only to select books.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            if (dataSet.Fields(i)->FieldName().compare(S("DB_SELECTED"), Qt::CaseInsensitive) != 0)
                dataSet.Fields(i)->SetReadOnly(true);
        // The tick is the grid's check column, which takes its title: no
        // column of its own.
        dataSet.FieldByName(S("DB_SELECTED"))->SetVisible(false);
    };
    SetHoofdGroepDataSet(CDSDetailboeken, S("P_CODE;DB_CODE"));
    auto* source = CreateDataSource(CDSDetailboeken);
    SetMainDataSource(source);
    Screenrights::NoInsertOrDelete(*this);
    // The filters and the filter bar further down hang on the same test: only kind 1 has them, and
    // the two conditions must change together.
    if (typeVergrendeling == 1) {
        CDSDetailboeken->AddNamedFilter(S("Leveringen"), S("P_CODE = '3'"), true, 1);
        // Invoices and credit notes share one filter, hence the two type codes.
        CDSDetailboeken->AddNamedFilter(S("Facturen"), S("P_CODE = '5' OR P_CODE = '6'"), true, 1);
        CDSDetailboeken->AddNamedFilter(S("Betalingen"), S("P_CODE = '9'"), true, 1);
        CDSDetailboeken->AddNamedFilter(S("Leerlingen"), S("DB_TYPEIDEN = 'L'"), true, 2);
        CDSDetailboeken->AddNamedFilter(S("Personeel"), S("DB_TYPEIDEN = 'P'"), true, 2);
    }

    auto* layout = new QVBoxLayout(this);
    if (typeVergrendeling == 1) {
        auto* filters = Named<TQumoFilterBar>(S("FBDetailboeken"), this);
        filters->SetDataSet(CDSDetailboeken);
        layout->addWidget(filters);
    }
    GRDetailboeken = new TQumoDBgrid(this);
    GRDetailboeken->setObjectName(S("GRDetailboeken"));
    GRDetailboeken->SetDataSource(source);
    GRDetailboeken->SetCheckField(S("DB_SELECTED"));
    BSelectieAlles = new QPushButton(S("Selectie &alles"), this);
    BSelectieAlles->setObjectName(S("BSelectieAlles"));
    connect(BSelectieAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    BSelectieNiets = new QPushButton(S("Selectie &niets"), this);
    BSelectieNiets->setObjectName(S("BSelectieNiets"));
    connect(BSelectieNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    EDJaar = new QLineEdit(this);
    EDJaar->setObjectName(S("EDJaar"));
    // Limits the length only. Letters or a month such as 13 can still be typed, so the content is
    // dealt with in Vergrendelen.
    EDJaar->setMaxLength(4);
    EDMaand = new QLineEdit(this);
    EDMaand->setObjectName(S("EDMaand"));
    EDMaand->setMaxLength(2);
    BVergrendelen = new QPushButton(S("Ver&grendelen"), this);
    BVergrendelen->setObjectName(S("BVergrendelen"));
    connect(BVergrendelen, &QPushButton::clicked, this, Guarded([this] { Vergrendelen(); }));
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(BSelectieAlles);
    knoppen->addWidget(BSelectieNiets);
    knoppen->addStretch(1);
    knoppen->addWidget(new QLabel(S("Tot met jaar en maand"), this));
    knoppen->addWidget(EDJaar);
    knoppen->addWidget(EDMaand);
    knoppen->addWidget(BVergrendelen);
    // Stretch 1 gives the grid the spare height; the row of buttons keeps its own.
    layout->addWidget(GRDetailboeken, 1);
    layout->addLayout(knoppen);
}

void TVergrendDetailboekForm::InitDataModule()
{
    CDSDetailboeken->Open();
}

void TVergrendDetailboekForm::showEvent(QShowEvent* event)
{
    THoofdGroepOverzichtForm::showEvent(event);
    // Zero means that no id was fetched yet. Later showings keep the first one, so JobID() stays
    // the same for the life of the screen.
    if (FJobID == 0)
        FJobID = GetJobID();
}

TCloseQueryResult TVergrendDetailboekForm::CloseQuery()
{
    // Ticks are no changes to keep.
    return TCloseQueryResult::cqDiscard;
}

QString TVergrendDetailboekForm::BevestigingsTekst(int jaar, int maand, const QStringList& codes)
{
    // The month is padded to two digits: year 2024, month 3 and codes A and B give "tot en met
    // 2024-03 : 2 (A, B)". The codes are filled in last, so a percent sign in a code is not taken
    // for a placeholder.
    const QString periode = QString::number(jaar) + S("-") + QString::number(maand).rightJustified(2, QLatin1Char('0'));
    return S("Aantal detailboeken die worden vergrendeld tot en met %1 : %2 (%3)")
        .arg(periode)
        .arg(codes.size())
        .arg(codes.join(S(", ")));
}

void TVergrendDetailboekForm::SelecteerAlles(bool selected)
{
    const bool autoCommit = CDSDetailboeken->AutoCommit();
    // Commit is switched off while all rows are changed, so that they are not sent one by one. The
    // old setting then returns, and only if it was on are the changes applied, in one go. This
    // screen's constructor turns it off, so here the ticks normally just stay local.
    CDSDetailboeken->SetAutoCommit(false);
    CDSDetailboeken->SetSelectedField(S("DB_SELECTED"), selected);
    CDSDetailboeken->SetAutoCommit(autoCommit);
    if (autoCommit)
        CDSDetailboeken->ApplyUpdates(0);
}

void TVergrendDetailboekForm::Vergrendelen()
{
    const QString jaarTekst = EDJaar->text().trimmed();
    const QString maandTekst = EDMaand->text().trimmed();
    // Both parts are required; spaces alone count as empty because the texts are trimmed first.
    if (jaarTekst.isEmpty() || maandTekst.isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve 'Tot met jaar en maand' volledig in te vullen"));
        return;
    }
    const int jaar = Sysutils::StrToInt(jaarTekst);
    const int maand = Sysutils::StrToInt(maandTekst);
    // Checked before any book is read, with the focus put back on the month so the user can
    // correct it at once.
    if (maand < 1 || maand > 12) {
        Qumodlg::ShowMessage(S("Maand is niet correct ingevuld"));
        EDMaand->setFocus();
        return;
    }
    // Finishes an edit still open on the current row before the loop below moves away from it and
    // reads the ticks.
    CDSDetailboeken->CheckBrowseMode();
    // Filled side by side, so they match in number and order: the ids go to the job, the codes
    // into the question to the user.
    QStringList ids;
    QStringList codes;
    // The loop moves the data set's cursor, which the grid follows, so the row is remembered and
    // restored afterwards. An empty list has no row to return to, hence the test for a positive
    // number.
    const int recNo = CDSDetailboeken->RecNo();
    for (CDSDetailboeken->First(); !CDSDetailboeken->Eof(); CDSDetailboeken->Next())
        if (CDSDetailboeken->FieldByName(S("DB_SELECTED"))->AsString() == QLatin1String("+")) {
            ids << CDSDetailboeken->FieldByName(S("DB_ID"))->AsString();
            codes << CDSDetailboeken->FieldByName(S("DB_CODE"))->AsString();
        }
    if (recNo > 0)
        CDSDetailboeken->SetRecNo(recNo);
    // Tested only after the cursor is back, so the user is left on the same row when the message
    // closes.
    if (ids.isEmpty()) {
        Qumodlg::ShowMessage(S("Gelieve minstens één detailboek te selecteren"));
        return;
    }
    // Answering "Niet vergrendelen" leaves before anything is sent; the ticks and the typed period
    // stay for another try.
    if (Qumodlg::QuestionDlg(Caption(), BevestigingsTekst(jaar, maand, codes), mtConfirmation,
                             {{mrYes, S("Vergrendelen")}, {mrNo, S("Niet vergrendelen")}})
        == mrNo)
        return;
    // Vergrendelen is public and can run before the screen was ever shown, in which case showEvent
    // has not fetched the id yet.
    if (FJobID == 0)
        FJobID = GetJobID();
    // The job data is ordered as year, month, ids in one string, kind of lock. Books 12 and 15
    // locked definitively up to March 2024 give 2024, 3, "12, 15", 1.
    ExecuteJob(cJobVergrendeling, FJobID, CreateJobData({jaar, maand, ids.join(S(", ")), FTypeVergrendeling}));
    Herladen();
}

void TVergrendDetailboekForm::Herladen()
{
    // The ticks are pending changes in the data set, so they are dropped before it is opened
    // again. Reopening then brings in the year and month columns anew, with nothing ticked by the
    // user left over.
    CDSDetailboeken->CancelUpdates();
    CDSDetailboeken->Reopen();
}

TVergrendDetailboekSCForm::TVergrendDetailboekSCForm(QWidget* parent)
    : TVergrendDetailboekForm(parent, 1,
                              S("Fact : Organisatie-Vergrendeling detailboeken-Definitieve vergrendeling detailboeken"),
                              S("Definitieve vergrendeling detailboeken"))
{
}

// With kind 2 the list has no filters and no filter bar; selecting and locking run through the
// same methods as on the definitive screen.
TVergrendDetailboekTSCForm::TVergrendDetailboekTSCForm(QWidget* parent)
    : TVergrendDetailboekForm(parent, 2,
                              S("Fact : Organisatie-Vergrendeling detailboeken-Tijdelijke vergrendeling detailboeken"),
                              S("Tijdelijke vergrendeling detailboeken"))
{
}
