/*
 * Edits absences lesson by lesson while storing them ten to a row. When the absence rows open,
 * NaOpenen loads or reuses the lesson moments, LeesAfwezigheden sorts the slots into used and
 * free, Koppel ties each used slot to its moment and VulGrid draws the lines. A key on the grid
 * goes through Toets to WijzigCode, Verwijder or Nieuw, which change the dataset and the in-memory
 * lists together, as these must stay in step. Bewaren sends the changes on before the rows close,
 * on SaveChanges and before the server job starts.
 */
#include "Frmcurriculumafwezigheden.h"

#include "pupils/Osplesmoment.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr auto cProvider = "DSPCurriculumAfwezigheden";
constexpr auto cLesmomentenProvider = "DSPSelectEenheidAlleLesMomenten";
constexpr auto cKlaseenheidVeld = "CU_KlasEenheid_FK";
constexpr int cJobVerwerkenAfwezigheden = 169;
// Tied to the field names: slots run from CF_MOMENT1 and CF_CODE1 to CF_MOMENT10 and CF_CODE10.
// SlotVan reads the number back from one last digit, so it cannot tell slots above 10 apart.
constexpr int cSlots = 10;

// Column indexes of the grid, in the order of its header labels. VulGrid loops from kLesmoment up
// to kCode, so kCode has to stay last.
enum TKolom
{
    kLesmoment,
    kDatum,
    kCode
};

// A slot's code holds an absence unless it is empty or a blank.
bool IsCode(const TField* code)
{
    return !code->AsString().trimmed().isEmpty();
}

TField* MomentVeld(const TDataSet& d, int slot)
{
    return d.FieldByName(S("CF_MOMENT%1").arg(slot));
}

TField* CodeVeld(const TDataSet& d, int slot)
{
    return d.FieldByName(S("CF_CODE%1").arg(slot));
}

// The slot of a moment field: the last digit of its name, "0" for 10.
int SlotVan(const TField* moment)
{
    const QChar laatste = moment->FieldName().back();
    return laatste == QLatin1Char('0') ? 10 : laatste.digitValue();
}

} // namespace

// --- free slots ---------------------------------------------------------------

QUMO_BEGIN_CLASS(TVrijeAfwezigheid, TCollectionItem)
QUMO_END_CLASS

TVrijeAfwezigheid::~TVrijeAfwezigheid() = default;

// The class info tells Add() which item type to create; the static casts in the two methods below
// depend on it.
TVrijeAfwezigheden::TVrijeAfwezigheden() : TCollection(TVrijeAfwezigheid::StaticClassInfo()) {}

TVrijeAfwezigheden::~TVrijeAfwezigheden() = default;

// The fields belong to the absence dataset and show its current row, so the pair only means this
// slot once the dataset stands on the bookmarked row.
TVrijeAfwezigheid* TVrijeAfwezigheden::AddVrijeAfwezigheid(qint64 record, TField* moment, TField* code)
{
    auto* vrij = static_cast<TVrijeAfwezigheid*>(Add());
    vrij->fRecord = record;
    vrij->fMoment = moment;
    vrij->fCode = code;
    return vrij;
}

TVrijeAfwezigheid* TVrijeAfwezigheden::GetVrijeAfwezigheid(int index) const
{
    return static_cast<TVrijeAfwezigheid*>(Items(index));
}

// --- the screen ---------------------------------------------------------------

TCurriculumAfwezighedenForm::TCurriculumAfwezighedenForm(QWidget* parent)
    : TQumoDBForm(parent)
    , FLesmomenten(std::make_unique<TOSPIngaveAfwezigheden>())
    , FAfwezigheden(std::make_unique<TOSPAfwezigheden>())
    , FVrij(std::make_unique<TVrijeAfwezigheden>())
{
    SetCaption(S("CVO Afwezigheden per curriculum"));
    SetTabCaption(S("Afwezigheden per curriculum"));
    SetGroup(S("CVO"));

    FLesmomentenCDS = CreateClientDataSet(S(cLesmomentenProvider), S("CDSLesmomenten"));
    FLesmomentenCDS->SetReadOnly(true);
    FLesmomentenCDS->SetIndexFieldNames(S("KM_DATUM;KM_VANUUR"));

    FCDS = CreateClientDataSet(S(cProvider), S("CDSAfwezigheden"));
    FCDS->SetIDField(S("CF_ID"));
    FCDS->SetChangedByField(S("CF_VERANDERDDOOR"));
    FCDS->SetChangedOnField(S("CF_VERANDERDOP"));
    FCDS->SetIndexFieldNames(S("CF_VOLGORDE"));
    // Held until the rows close, and removed without a question: deleting
    // an absence is one key.
    FCDS->SetAutoCommit(false);
    FCDS->SetConfirmDelete(false);
    // Nieuw appends rows without naming their curriculum; it is filled in here from the parameter
    // the open rows were read with.
    FCDS->OnNewRecord = [this](TDataSet& d) {
        d.FieldByName(S("CF_CURRICULUM_FK"))->SetValue(FCDS->ParamByName(S("CU_ID"))->Value());
    };
    FCDS->AfterOpen = [this](TDataSet&) { RunUserAction([this] { NaOpenen(); }); };
    // Covers each close of the rows, including the one in DoSetMasterBrowser, while the dataset is
    // still open and its changes can still be sent.
    FCDS->BeforeClose = [this](TDataSet&) { Bewaren(); };
    FDS = CreateDataSource(FCDS);

    auto* layout = new QVBoxLayout(this);
    auto* knoppen = new QHBoxLayout;
    FUpdate = Named<QPushButton>(S("BUpdate"), S("Update ZEROZU/M@trix"), this);
    connect(FUpdate, &QPushButton::clicked, this, Guarded([this] { BUpdateClick(); }));
    knoppen->addWidget(FUpdate);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = Named<QTableWidget>(S("GRAfwezigheden"), this);
    FGrid->setColumnCount(3);
    // Not a dataset: the lesson moments of the class unit with their absence.
    FGrid->setHorizontalHeaderLabels({S("Lesmoment"), S("Datum/tijd"), S("Code afwezigheid")});
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->setVisible(false);
    FGrid->setColumnWidth(kLesmoment, 120);
    FGrid->setColumnWidth(kDatum, 200);
    FGrid->horizontalHeader()->setStretchLastSection(true);
    // The filter sees a key before the table does, so a typed letter sets a code and does not
    // start the table's own search by keyboard.
    FGrid->installEventFilter(this);
    layout->addWidget(FGrid, 1);
    VulGrid();
}

TCurriculumAfwezighedenForm::~TCurriculumAfwezighedenForm() = default;

void TCurriculumAfwezighedenForm::DoSetMasterBrowser(TDataSource* master)
{
    // A null master ends in the same error as a master without the field, and the base class is
    // then not called.
    FKlaseenheidBron = master != nullptr ? FindDataSourceWithField(master, S(cKlaseenheidVeld)) : nullptr;
    if (FKlaseenheidBron == nullptr)
        Qumoutils::RaiseClientError(S("Kan veld CU_KLASEENHEID_FK niet vinden."));
    TQumoDBForm::DoSetMasterBrowser(master);
    // The rows follow the master's curriculum from the first show on: the
    // link that opens the screen hands it its parameters first, and the
    // rows are read (and checked against the moments) once.
    FCDS->Close();
    FCDS->SetMasterdataSource(FindDataSourceWithField(master, S("CU_ID"), false), S("CU_ID"));
    ZetKnop();
    if (isVisible())
        OpenRijen();
}

// Does nothing when the rows are already open, so showing the screen again neither rereads them
// nor rebuilds the lists. Without a master source there is no curriculum to read and the dataset
// stays closed.
void TCurriculumAfwezighedenForm::OpenRijen()
{
    if (!FCDS->Active() && FCDS->MasterSource() != nullptr)
        FCDS->Open();
}

// Gives -1 when there is no open master row or its class unit is null; NaOpenen passes that on as
// "KH_ID" like any other id.
int TCurriculumAfwezighedenForm::KlaseenheidID() const
{
    const TDataSet* master = FKlaseenheidBron != nullptr ? FKlaseenheidBron->DataSet() : nullptr;
    if (master == nullptr || !master->Active() || master->IsEmpty())
        return -1;
    const TField* veld = master->FieldByName(S(cKlaseenheidVeld));
    return veld->IsNull() ? -1 : veld->AsInteger();
}

void TCurriculumAfwezighedenForm::NaOpenen()
{
    // Nothing shows until the rows and the moments agree.
    FGrid->setRowCount(0);
    const int klaseenheid = KlaseenheidID();
    // Moving between two curricula of class unit 5 keeps the loaded moments; moving on to one of
    // unit 8 reads them again. The flag is tested as well because the stored id says nothing
    // before the first load.
    if (FMomentenGeladen && klaseenheid == FGeladenKlaseenheid) {
        // The kept moments still point to absences that LeesAfwezigheden is about to clear. Left
        // in place, these pointers would dangle and Koppel would see a second absence on the same
        // moment.
        for (int i = 0; i < FLesmomenten->Count(); ++i)
            FLesmomenten->GetAfwezigLesmoment(i)->SetAfwezigheid(nullptr);
    } else {
        // Cleared first: should the moments not load, none of the last unit stay.
        FLesmomenten->Clear();
        // Stays false until the whole load has succeeded, so after an error the next open tries
        // again, even for the same unit.
        FMomentenGeladen = false;
        FLesmomentenCDS->Close();
        FLesmomentenCDS->ParamByName(S("KH_ID"))->SetValue(klaseenheid);
        FLesmomentenCDS->Open();
        FLesmomenten->LoadFromDataSet(FLesmomentenCDS);
        FLesmomentenCDS->Close();
        FGeladenKlaseenheid = klaseenheid;
        FMomentenGeladen = true;
    }
    // The order matters: Koppel needs the absences just read, and VulGrid shows the links Koppel
    // makes. An error in either of the first two leaves the grid without lines.
    LeesAfwezigheden();
    Koppel();
    VulGrid();
}

// Walks the rows once and puts each slot up to CF_AANTAL in one of two lists, so later edits need
// not search for a free slot. Controls are off during the walk and come back on after an error
// too.
void TCurriculumAfwezighedenForm::LeesAfwezigheden()
{
    FAfwezigheden->Clear();
    FVrij->Clear();
    FCDS->DisableControls();
    try {
        for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
            const int id = FCDS->FieldByName(S("CF_ID"))->AsInteger();
            // With CF_AANTAL 3 and a blank code in slot 2, slots 1 and 3 can become absences and
            // slot 2 is listed as free. Slots 4 to 10 are in neither list; Nieuw reaches them by
            // raising the count. A count above 10 is cut to 10, as there are no fields beyond it.
            const int inGebruik = std::min(FCDS->FieldByName(S("CF_AANTAL"))->AsInteger(), cSlots);
            for (int slot = 1; slot <= inGebruik; ++slot) {
                TField* moment = MomentVeld(*FCDS, slot);
                TField* code = CodeVeld(*FCDS, slot);
                if (IsCode(code) && moment->AsInteger() > 0)
                    FAfwezigheden->AddAfwezigheid(id, slot, moment, code);
                else
                    FVrij->AddVrijeAfwezigheid(FCDS->GetBookmark(), moment, code);
            }
        }
        FCDS->First();
    } catch (...) {
        FCDS->EnableControls();
        throw;
    }
    FCDS->EnableControls();
}

// Each absence must find its own lesson moment. A number without a moment, or two absences with
// the same number, stops the opening with an error, because a grid line can show and edit only one
// code.
void TCurriculumAfwezighedenForm::Koppel()
{
    for (int i = 0; i < FAfwezigheden->Count(); ++i) {
        TOSPAfwezigheid* afwezigheid = FAfwezigheden->getAfwezigheid(i);
        auto* moment =
            static_cast<TOSPIngaveAfwezigheidLesmoment*>(FLesmomenten->GetLesmomentFromNummer(afwezigheid->LesMoment()));
        if (moment == nullptr)
            Qumoutils::RaiseClientError(S("Lesmoment %d voor afwezigheidscode %s bestaat niet (meer)."),
                                        {afwezigheid->LesMoment(), QString(afwezigheid->Code())});
        if (moment->Afwezigheid() != nullptr)
            Qumoutils::RaiseClientError(S("Lesmoment %d heeft meerdere afwezigheden gekregen (%s en %s)"),
                                        {afwezigheid->LesMoment(), QString(afwezigheid->Code()),
                                         QString(moment->Afwezigheid()->Code())});
        moment->SetAfwezigheid(afwezigheid);
    }
}

void TCurriculumAfwezighedenForm::VulGrid()
{
    const int aantal = FLesmomenten->Count();
    // Without moments one blank line remains. Row 0 gets its items here first; when there are
    // moments the loop puts new ones in their place, and the table deletes those it replaces.
    FGrid->setRowCount(std::max(aantal, 1));
    for (int kolom = kLesmoment; kolom <= kCode; ++kolom)
        FGrid->setItem(0, kolom, new QTableWidgetItem);
    for (int row = 0; row < aantal; ++row) {
        const TOSPIngaveAfwezigheidLesmoment* moment = FLesmomenten->GetAfwezigLesmoment(row);
        QString nummer = QString::number(moment->Lesmoment());
        const QChar vervalt = moment->Vervalt();
        if (!vervalt.isNull() && vervalt != QLatin1Char(' '))
            nummer += S(" (Vervalt:") + vervalt + S(")");
        FGrid->setItem(row, kLesmoment, new QTableWidgetItem(nummer));
        FGrid->setItem(row, kDatum,
                       new QTableWidgetItem(S("%1: %2 - %3")
                                                .arg(Sysutils::FormatDateTime(S("dd/mm/yyyy"), moment->Lesdag()),
                                                     Sysutils::FormatDateTime(S("hh:nn"), moment->Vanuur()),
                                                     Sysutils::FormatDateTime(S("hh:nn"), moment->TotUur()))));
        FGrid->setItem(row, kCode, new QTableWidgetItem);
        VulCodeCel(row);
    }
}

// Reads the code from the moment's absence, not from the dataset, so it gives the right text
// whichever row is current. The bounds check also covers the blank line of an empty grid and a
// current row of -1.
void TCurriculumAfwezighedenForm::VulCodeCel(int row)
{
    if (row < 0 || row >= FLesmomenten->Count())
        return;
    const TOSPAfwezigheid* afwezigheid = FLesmomenten->GetAfwezigLesmoment(row)->Afwezigheid();
    if (QTableWidgetItem* cel = FGrid->item(row, kCode))
        cel->setText(afwezigheid != nullptr ? QString(afwezigheid->Code()) : QString());
}

// Only Esc and the unaccented letters A to Z in either case are taken, and they are swallowed even
// when Toets ignores them. Other keys, such as the arrows, go on to the grid.
bool TCurriculumAfwezighedenForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool esc = key->key() == Qt::Key_Escape;
        const QString text = key->text();
        const bool letter = text.size() == 1
                            && ((text.at(0) >= QLatin1Char('A') && text.at(0) <= QLatin1Char('Z'))
                                || (text.at(0) >= QLatin1Char('a') && text.at(0) <= QLatin1Char('z')));
        if (esc || letter) {
            const int row = FGrid->currentRow();
            RunUserAction([&] { Toets(row, esc ? QChar() : text.at(0)); });
            // Drawn again from memory after each taken key, so the cell shows what the absence
            // holds now and not what was typed.
            VulCodeCel(row);
            return true;
        }
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// A null letter stands for Esc. On a line with an absence it removes and a letter replaces; on an
// empty line a letter adds and Esc does nothing.
void TCurriculumAfwezighedenForm::Toets(int row, QChar letter)
{
    if (ReadOnly() || !FCDS->Active() || row < 0 || row >= FLesmomenten->Count())
        return;
    TOSPIngaveAfwezigheidLesmoment& moment = *FLesmomenten->GetAfwezigLesmoment(row);
    if (moment.Afwezigheid() != nullptr) {
        if (letter.isNull())
            Verwijder(moment);
        else
            WijzigCode(moment, letter);
    } else if (!letter.isNull()) {
        Nieuw(moment, letter);
    }
}

// Makes the absence's row current, which has to happen before its slot fields are read or written,
// as these act on the current row.
void TCurriculumAfwezighedenForm::ZoekRij(int id)
{
    if (!FCDS->Locate(S("CF_ID"), id))
        Qumoutils::RaiseClientError(S("Kon afwezigheidsrecord (%d) niet terugvinden"), {id});
}

void TCurriculumAfwezighedenForm::WijzigCode(TOSPIngaveAfwezigheidLesmoment& moment, QChar letter)
{
    TOSPAfwezigheid* afwezigheid = moment.Afwezigheid();
    ZoekRij(afwezigheid->ID());
    FCDS->Edit();
    afwezigheid->CodeField()->SetAsString(QString(letter));
    FCDS->Post();
    // Set after the post, so when the post fails the absence, and with it the grid, keeps the old
    // code.
    afwezigheid->SetCode(letter);
}

void TCurriculumAfwezighedenForm::Verwijder(TOSPIngaveAfwezigheidLesmoment& moment)
{
    TOSPAfwezigheid* afwezigheid = moment.Afwezigheid();
    ZoekRij(afwezigheid->ID());
    // The link goes first, and the slot number and fields are copied before Delete destroys the
    // absence they come from.
    moment.SetAfwezigheid(nullptr);
    const int slot = afwezigheid->Nummer();
    TField* momentVeld = afwezigheid->LesMomentField();
    TField* codeVeld = afwezigheid->CodeField();
    FAfwezigheden->Delete(afwezigheid->Index());

    // Decides between freeing a slot and dropping the row. With lesson numbers 4, -1 and 9 in
    // slots 1 to 3, removing slot 1 finds the 9 and keeps the row; removing slot 3 after that
    // finds nothing else and deletes it.
    bool anderen = false;
    const int inGebruik = std::min(FCDS->FieldByName(S("CF_AANTAL"))->AsInteger(), cSlots);
    for (int i = 1; i <= inGebruik && !anderen; ++i)
        anderen = i != slot && MomentVeld(*FCDS, i)->AsInteger() >= 1;
    const qint64 rij = FCDS->GetBookmark();
    if (!anderen) {
        // The row goes with its free slots: they must not be handed out again.
        for (int i = FVrij->Count() - 1; i >= 0; --i)
            if (FVrij->GetVrijeAfwezigheid(i)->Record() == rij)
                FVrij->Delete(i);
        FCDS->Delete();
        return;
    }
    // CF_AANTAL is left as it is: the slot stays within the count with a blank code and -1 as its
    // moment, so LeesAfwezigheden lists it as free again at the next open.
    FCDS->Edit();
    codeVeld->SetAsString(S(" "));
    momentVeld->SetAsInteger(-1);
    FCDS->Post();
    FVrij->AddVrijeAfwezigheid(rij, momentVeld, codeVeld);
}

// Finds a place in three steps: a listed free slot, then the next slot of a row that is not full,
// then a new row. Each way leaves the dataset in edit or insert state on the right row, so the
// code after the branches can fill the slot and post.
void TCurriculumAfwezighedenForm::Nieuw(TOSPIngaveAfwezigheidLesmoment& moment, QChar letter)
{
    TField* momentVeld = nullptr;
    TField* codeVeld = nullptr;
    int slot = 0;
    if (FVrij->Count() > 0) {
        const TVrijeAfwezigheid* vrij = FVrij->GetVrijeAfwezigheid(0);
        // Everything needed is copied out before Delete(0), which destroys the item.
        const qint64 rij = vrij->Record();
        momentVeld = vrij->Moment();
        codeVeld = vrij->Code();
        FVrij->Delete(0);
        FCDS->GotoBookmark(rij);
        slot = SlotVan(momentVeld);
        FCDS->Edit();
    } else {
        // A row with CF_AANTAL 4 ends the search and gives slot 5. When the rows are all full, say
        // with CF_VOLGORDE 1 and 2, the walk reaches the end with a highest value of 2, and the
        // new row gets 3 and starts at slot 1. The highest value is used only after such a full
        // walk.
        bool gevonden = false;
        int hoogste = 0;
        for (FCDS->First(); !FCDS->Eof(); FCDS->Next()) {
            if (FCDS->FieldByName(S("CF_AANTAL"))->AsInteger() < cSlots) {
                gevonden = true;
                break;
            }
            hoogste = std::max(hoogste, FCDS->FieldByName(S("CF_VOLGORDE"))->AsInteger());
        }
        if (gevonden) {
            slot = FCDS->FieldByName(S("CF_AANTAL"))->AsInteger() + 1;
            FCDS->Edit();
        } else {
            slot = 1;
            FCDS->Append();
            FCDS->FieldByName(S("CF_VOLGORDE"))->SetAsInteger(hoogste + 1);
        }
        // Raised in the same post as the slot's contents; a slot above the count would be skipped
        // at the next read.
        FCDS->FieldByName(S("CF_AANTAL"))->SetAsInteger(slot);
        momentVeld = MomentVeld(*FCDS, slot);
        codeVeld = CodeVeld(*FCDS, slot);
    }
    momentVeld->SetAsInteger(moment.Lesmoment());
    codeVeld->SetAsString(QString(letter));
    FCDS->Post();
    TOSPAfwezigheid* afwezigheid =
        FAfwezigheden->AddAfwezigheid(FCDS->FieldByName(S("CF_ID"))->AsInteger(), slot, momentVeld, codeVeld);
    moment.SetAfwezigheid(afwezigheid);
}

// A row still being edited is posted first, since only then does it count as a change to send.
// Without changes there is no call to the server.
void TCurriculumAfwezighedenForm::Bewaren()
{
    if (!FCDS->Active())
        return;
    if (FCDS->State() == dsEdit || FCDS->State() == dsInsert)
        FCDS->Post();
    if (FCDS->ChangeCount() > 0)
        FCDS->ApplyUpdates(0);
}

TCloseQueryResult TCurriculumAfwezighedenForm::CloseQuery()
{
    // The rows are saved as they close; there is nothing to ask.
    return TCloseQueryResult::cqSave;
}

void TCurriculumAfwezighedenForm::SaveChanges()
{
    Bewaren();
}

// Starts from today and only moves forward: lessons in the past leave today, and a last lesson
// three weeks ahead gives that day. Without moments it is today as well.
QDate TCurriculumAfwezighedenForm::Meldingsdatum() const
{
    QDate datum = QDate::currentDate();
    for (int i = 0; i < FLesmomenten->Count(); ++i) {
        const QDate les = Sysutils::DateTimeToQDate(FLesmomenten->GetLesMoment(i)->Lesdag());
        if (les > datum)
            datum = les;
    }
    return datum;
}

void TCurriculumAfwezighedenForm::BUpdateClick()
{
    if (ReadOnly() || !FCDS->Active())
        return;
    // The server counts what it has: what was typed goes first.
    Bewaren();
    // Read from the rows' own parameter, so the job gets the curriculum on screen.
    const QVariant curriculum = FCDS->ParamByName(S("CU_ID"))->Value();
    ExecuteJob(cJobVerwerkenAfwezigheden, 0,
               CreateJobData({curriculum.toInt(), 2, 7, QDateTime(Meldingsdatum(), QTime(0, 0))}));
}

void TCurriculumAfwezighedenForm::ZetKnop()
{
    FUpdate->setVisible(!ReadOnly());
}

// The button follows ReadOnly() at each show, and the first show is also what opens the rows when
// the master was set on a hidden screen.
void TCurriculumAfwezighedenForm::showEvent(QShowEvent* event)
{
    ZetKnop();
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { OpenRijen(); });
}
