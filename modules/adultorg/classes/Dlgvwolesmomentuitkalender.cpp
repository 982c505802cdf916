/*
 * Lets the user plan lessons by double clicking days in a month calendar and writes them as rows
 * to a dataset of the caller. The caller first hands over its datasets, ids and times; a double
 * click then checks the editors and freezes their values in a planner item with a TLesData behind
 * it. Nothing reaches the lessons dataset until Toevoegen turns the waiting items into posted
 * rows, each item leaving the calendar once its row is in. FData owns the lesson data, while the
 * planner items only point to it. Closing with items still waiting asks what to do with them.
 */
#include "Dlgvwolesmomentuitkalender.h"

#include "Schermdelen.h"
#include "Lesmomenteditor.h"
#include "Vwochecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Lookupedit.h"
#include "widgets/Planner.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

bool TijdVan(const QLineEdit* edit, TDateTime& value)
{
    return TCustomLesMomentDialoog::ParseTime(edit->text(), value);
}

// Folds each id of 0 or less into -1, the one value for "nothing chosen" that TLesData and
// Toevoegen test for.
int IDVan(const TQumoCustomLookupEdit* lookup)
{
    const qint64 id = lookup->GetLookupID();
    return id > 0 ? int(id) : -1;
}

TDataSet* DataSetVan(TDataSource* source)
{
    return source ? source->DataSet() : nullptr;
}

// Shows only the time of day, so 0.75 and a full date with that fraction both give 18:00.
QString Uur(TDateTime time)
{
    return Sysutils::FormatDateTime(S("hh:nn"), time);
}

} // namespace

namespace Vwokalender {

// The bar takes the planner's OnDatesChanged handler to keep its caption in step. Code that sets
// that handler afterwards would freeze the caption on the month shown at that moment.
QWidget* Maandbalk(TQumoPlanner* planner, QWidget* parent)
{
    auto* balk = Named<QWidget>(S("PNMaand"), parent);
    auto* layout = new QHBoxLayout(balk);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* vorige = Named<QPushButton>(S("BVorigeMaand"), S("<"), balk);
    auto* volgende = Named<QPushButton>(S("BVolgendeMaand"), S(">"), balk);
    auto* maand = Named<QLabel>(S("LMaand"), balk);
    maand->setAlignment(Qt::AlignCenter);
    layout->addWidget(vorige);
    layout->addWidget(maand, 1);
    layout->addWidget(volgende);
    const auto toon = [planner, maand] {
        maand->setText(Sysutils::FormatDateTime(S("mmmm yyyy"), planner->Date()));
    };
    planner->OnDatesChanged = toon;
    QObject::connect(vorige, &QPushButton::clicked, planner, TQumoDlg::Guarded([planner] { planner->SetDate(planner->Date().addMonths(-1)); }));
    // addMonths clips to the length of the month: from 31 January this goes to the last day of
    // February, and the next click keeps that lower day number.
    QObject::connect(volgende, &QPushButton::clicked, planner, TQumoDlg::Guarded([planner] { planner->SetDate(planner->Date().addMonths(1)); }));
    // Called once by hand, since the handler runs on changes and the label would otherwise start
    // empty.
    toon();
    return balk;
}

} // namespace Vwokalender

// A snapshot of the editors at the moment of the double click: later changes in the dialog do not
// touch lessons already in the calendar. An id of -1 means that nothing was chosen.
TLesData::TLesData(int aLeraarID, int aLokaalID, int aIngModuleVarID, int aLesplaatsID, Currency aDuur,
                   bool aBuitenschools)
    : FLeraarID(aLeraarID), FLokaalID(aLokaalID), FLesplaatsID(aLesplaatsID), FIngModuleVarID(aIngModuleVarID),
      FDuur(aDuur), FBuitenschools(aBuitenschools)
{
}

TVWOLesmomentUitKalenderForm::TVWOLesmomentUitKalenderForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("VWOLesmomentUitKalenderForm"));
    setWindowTitle(S("Aanmaken lesmomenten via kalender"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    const auto edit = [this](const char* name, const QString& text) {
        auto* ed = Named<QLineEdit>(S(name), this);
        ed->setText(text);
        // Without the filter, leaving the editor would not check the times or recalculate the
        // duration.
        ed->installEventFilter(this);
        return ed;
    };
    const auto add = [this, grid](const QString& caption, QWidget* control, int row, int col) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        // A caption and its control take two grid columns together: col 1 puts the label in column
        // 2 and the control in column 3.
        grid->addWidget(label, row, col * 2);
        grid->addWidget(control, row, col * 2 + 1);
        return label;
    };
    EVanuur = edit("EVanuur", S("18:00"));
    ETotuur = edit("ETotuur", S("20:00"));
    EPauze = edit("EPauze", S("0"));
    EDuur = edit("EDuur", QString());
    add(S("&Van"), EVanuur, 0, 0);
    add(S("&Tot"), ETotuur, 0, 1);
    add(S("&Pauze"), EPauze, 1, 0);
    add(S("L&estijden"), EDuur, 1, 1);
    const auto lookup = [this](const char* name) {
        auto* lu = Named<TQumoCustomLookupEdit>(S(name), this);
        return lu;
    };
    LULesgever = lookup("LULesgever");
    LULesgever->SetSearchTitle(S("Selecteer personeelslid"));
    LULokaal = lookup("LULokaal");
    LULesplaats = lookup("LULesplaats");
    LUModuleVariant = lookup("LUModuleVariant");
    add(S("Les&gever"), LULesgever, 2, 0);
    add(S("Lo&kaal"), LULokaal, 2, 1);
    add(S("Les&plaats"), LULesplaats, 3, 0);
    FModuleLabel = add(S("&Ingerichte module variant"), LUModuleVariant, 3, 1);
    // The variant stays hidden until SetDS receives a source for it, as it does not apply to every
    // caller.
    FModuleLabel->setVisible(false);
    LUModuleVariant->setVisible(false);
    CBBuitenschools = Named<QCheckBox>(S("CBBuitenschools"), S("Buitenschoolse activiteit"), this);
    grid->addWidget(CBBuitenschools, 4, 1, 1, 3);

    FPlanner = Named<TQumoPlanner>(S("PLKalender"), this);
    FPlanner->SetMode(TQumoPlanner::pmMonth);
    FPlanner->setMinimumSize(600, 360);
    FPlanner->OnInsertItem = [this](const QDate& day) { RunUserAction([this, day] { DagDubbelklik(day); }); };
    FPlanner->OnItemDblClick = [this](TPlannerItem& item) { VerwijderItem(&item); };
    layout->addWidget(Vwokalender::Maandbalk(FPlanner, this));
    layout->addWidget(FPlanner, 1);
    LHint = new QLabel(S("Dubbelklik op een datum om een lesmoment toe te voegen.\r\nDubbelklik op een lesmoment om het "
                         "te verwijderen."),
                       this);
    LHint->setObjectName(S("LHint"));
    layout->addWidget(LHint);

    connect(CBBuitenschools, &QCheckBox::toggled, this, [this] { BuitenschoolsGewijzigd(); });
    LUModuleVariant->OnChange = [this] {
        // The variant's lessons start the calendar and count the periods.
        TDataSet* varianten = DataSetVan(FModuleVarianten);
        const int id = IDVan(LUModuleVariant);
        // Without a match the earlier start date is kept. The planner stays on the month shown;
        // the new date counts when Toevoegen works out the trimester.
        if (varianten && varianten->Active() && id > 0 && varianten->Locate(S("IMV_ID"), id))
            FStartdatum = varianten->FieldByName(S("IMV_LESVAN"))->AsDate();
    };

    BToevoegen = AddButton(S("&Toevoegen"), S("BToevoegen"), [this] { Toevoegen(); });
    BSluiten = AddButton(S("&Sluiten"), S("BSluiten"), [this] { Sluiten(); });
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    // Fills the still empty duration from the starting times: 18:00 to 20:00 without a break is
    // 120 minutes, shown as 2.4.
    Herbereken();
    BuitenschoolsGewijzigd();
    ZetKnop();
}

TVWOLesmomentUitKalenderForm::~TVWOLesmomentUitKalenderForm() = default;

// --- what the caller hands over

void TVWOLesmomentUitKalenderForm::SetDS(int kind, TDataSource* source)
{
    // A lookup gets the dataset its source has at this moment, so the source must already have its
    // dataset attached. Kind 2 has no editor: it is the dataset that Toevoegen writes to.
    switch (kind) {
    case 0:
        FLesgevers = source;
        LULesgever->SetLookupDataSet(DataSetVan(source), S("PS_ID"), S("PS_NAAM"));
        break;
    case 1:
        FLokalen = source;
        LULokaal->SetLookupDataSet(DataSetVan(source), S("LK_ID"), S("LK_CODE"));
        break;
    case 2:
        FLessen = source;
        break;
    case 3:
        FModuleVarianten = source;
        LUModuleVariant->SetLookupDataSet(DataSetVan(source), S("IMV_ID"), S("VOM_OMSCHRIJVING"));
        // Handing over a source also makes the variant obligatory: DagDubbelklik then refuses a
        // new lesson until one is chosen.
        LUModuleVariant->setVisible(source != nullptr);
        FModuleLabel->setVisible(source != nullptr);
        break;
    case 4:
        FLesplaatsen = source;
        LULesplaats->SetLookupDataSet(DataSetVan(source), S("VLP_ID"), S("VLP_OMSCHRIJVING"));
        break;
    default:
        break;
    }
}

TDataSource* TVWOLesmomentUitKalenderForm::GetDS(int kind) const
{
    switch (kind) {
    case 0:
        return FLesgevers;
    case 1:
        return FLokalen;
    case 2:
        return FLessen;
    case 3:
        return FModuleVarianten;
    case 4:
        return FLesplaatsen;
    default:
        return nullptr;
    }
}

// The kinds differ from those of SetDS: here the module variant is 2 and the lesplaats is 3, where
// SetDS uses 3 and 4. Unknown kinds are ignored.
void TVWOLesmomentUitKalenderForm::SetID(int kind, int id)
{
    TQumoCustomLookupEdit* lookup = kind == 0   ? LULesgever
                                    : kind == 1 ? LULokaal
                                    : kind == 2 ? LUModuleVariant
                                    : kind == 3 ? LULesplaats
                                                : nullptr;
    if (lookup)
        lookup->SetLookupID(id);
}

int TVWOLesmomentUitKalenderForm::GetID(int kind) const
{
    const TQumoCustomLookupEdit* lookup = kind == 0   ? LULesgever
                                          : kind == 1 ? LULokaal
                                          : kind == 2 ? LUModuleVariant
                                          : kind == 3 ? LULesplaats
                                                      : nullptr;
    return lookup ? IDVan(lookup) : -1;
}

// The time is a fraction of a day, so 0.75 fills in 18:00. Setting the start here does not move
// the end, unlike a start typed by the user (TijdGewijzigd).
void TVWOLesmomentUitKalenderForm::SetUur(int kind, double time)
{
    if (kind == 0)
        EVanuur->setText(Uur(time));
    else if (kind == 1)
        ETotuur->setText(Uur(time));
    // The time check, without complaint.
    Herbereken();
}

// An invalid date clears the start but leaves the calendar on its month, after which SetJaar can
// choose the month again.
void TVWOLesmomentUitKalenderForm::SetStartdatum(const QDate& date)
{
    FStartdatum = date;
    if (date.isValid())
        FPlanner->SetDate(date);
}

// Only a fallback: 2024 opens the calendar on 1 September 2024, but a known start date wins,
// whichever of the two is set first. FStartdatum itself stays empty.
void TVWOLesmomentUitKalenderForm::SetJaar(int jaar)
{
    if (!FStartdatum.isValid())
        FPlanner->SetDate(QDate(jaar, 9, 1));
}

// --- the editors

bool TVWOLesmomentUitKalenderForm::eventFilter(QObject* watched, QEvent* event)
{
    // The text on entry is kept on the editor itself, so that leaving it can tell a real change
    // from merely passing through.
    if (event->type() == QEvent::FocusIn) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            edit->setProperty("vorigeTekst", edit->text());
    } else if (event->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const bool gewijzigd = edit && edit->property("vorigeTekst").toString() != edit->text();
        if (edit)
            edit->setProperty("vorigeTekst", edit->text());
        // The duration is checked on every exit, the other editors only after a change. Otherwise
        // tabbing through the start time would reset an end time the user had chosen.
        if (watched == EDuur)
            RunUserAction([this] { DuurVerlaten(); });
        else if (gewijzigd && watched == EVanuur)
            RunUserAction([this] { TijdGewijzigd(true); });
        else if (gewijzigd && watched == ETotuur)
            RunUserAction([this] { TijdGewijzigd(false); });
        else if (gewijzigd && watched == EPauze)
            RunUserAction([this] { PauzeGewijzigd(); });
    }
    // The event still goes on to the base class, so the editor keeps its normal focus behaviour.
    return TQumoDlg::eventFilter(watched, event);
}

void TVWOLesmomentUitKalenderForm::TijdGewijzigd(bool start)
{
    TDateTime van = 0;
    TDateTime tot = 0;
    // Times count in days, so 2.0 / 24.0 is two hours: a start changed to 19:30 puts the end on
    // 21:30, replacing what stood there.
    if (start && TijdVan(EVanuur, van))
        ETotuur->setText(Uur(van + 2.0 / 24.0));
    // Equal times pass. On an error Herbereken is not reached, so the duration keeps its last
    // value.
    if (TijdVan(EVanuur, van) && TijdVan(ETotuur, tot) && tot < van)
        Qumoutils::RaiseClientError(S("Het startuur (%s) moet voor het einduur (%s) liggen."),
                                    {EVanuur->text(), ETotuur->text()});
    Herbereken();
}

void TVWOLesmomentUitKalenderForm::PauzeGewijzigd()
{
    Herbereken();
}

// Overwrites the duration, including one typed by hand, whenever both times can be read; otherwise
// it leaves it alone. A break that is not a number counts as 0.
void TVWOLesmomentUitKalenderForm::Herbereken()
{
    TDateTime van = 0;
    TDateTime tot = 0;
    if (!TijdVan(EVanuur, van) || !TijdVan(ETotuur, tot))
        return;
    const double pauze = Sysutils::StrToFloatDef(EPauze->text().trimmed(), 0);
    // A difference between two day fractions is rarely exact, so it is rounded to whole minutes
    // before the break goes off.
    const double minuten = std::round((tot - van) * 24 * 60);
    // One unit is 50 minutes: 18:00 to 20:00 with a break of 20 leaves 100 minutes, shown as 2.
    EDuur->setText(Sysutils::FormatFloat(S("0.##"), (minuten - pauze) / 50.0));
}

// Only checks the text, so that the user hears of a wrong duration on leaving the field instead of
// at the next double click.
void TVWOLesmomentUitKalenderForm::DuurVerlaten()
{
    Currency duur;
    if (!Sysutils::TryStrToCurr(EDuur->text().trimmed(), duur))
        Qumoutils::RaiseClientError(S("\"%s\" is geen geldige duur"), {EDuur->text()});
}

Currency TVWOLesmomentUitKalenderForm::Duur() const
{
    Currency duur;
    if (!Sysutils::TryStrToCurr(EDuur->text().trimmed(), duur))
        Qumoutils::RaiseClientError(S("\"%s\" is geen geldige duur"), {EDuur->text()});
    return duur;
}

// Clearing the ids matters as much as disabling the editors: DagDubbelklik reads them for each new
// lesson. Unticking the box enables the editors again but does not bring the old choice back.
void TVWOLesmomentUitKalenderForm::BuitenschoolsGewijzigd()
{
    const bool buitenschools = CBBuitenschools->isChecked();
    if (buitenschools) {
        LULokaal->SetLookupID(-1);
        LULesplaats->SetLookupID(-1);
    }
    LULokaal->setEnabled(!buitenschools);
    LULesplaats->setEnabled(!buitenschools);
}

// Must follow each change to the planner's items, as the button does not watch them. With three
// lessons waiting it reads "Toevoegen (3)".
void TVWOLesmomentUitKalenderForm::ZetKnop()
{
    const int aantal = AantalItems();
    BToevoegen->setText(aantal > 0 ? Sysutils::Format(S("&Toevoegen (%d)"), {aantal}) : S("&Toevoegen"));
    BToevoegen->setEnabled(aantal > 0);
}

int TVWOLesmomentUitKalenderForm::AantalItems() const
{
    return int(FPlanner->Items().size());
}

// Text without a chosen id gives an empty line, so the calendar shows only what the lesson will
// really store.
QString TVWOLesmomentUitKalenderForm::LabelTekst(const TQumoCustomLookupEdit* lookup) const
{
    return lookup->GetLookupID() > 0 ? lookup->Text() : QString();
}

// --- the calendar

void TVWOLesmomentUitKalenderForm::DagDubbelklik(const QDate& day)
{
    const bool buitenschools = CBBuitenschools->isChecked();
    if (!buitenschools && (IDVan(LULesplaats) < 0 || IDVan(LULokaal) < 0))
        Qumoutils::RaiseClientError(S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is."));
    TDateTime van = 0;
    TDateTime tot = 0;
    TijdVan(EVanuur, van);
    TijdVan(ETotuur, tot);
    const Currency duur = Duur();
    Vwochecks::CheckDuurtijdLes(duur.ToDouble(), Sysutils::DateTimeToQDateTime(van),
                                Sysutils::DateTimeToQDateTime(tot));
    // A second double click on the day takes its lesson away.
    const QList<TPlannerItem*> items = FPlanner->Items();
    // At most one lesson per day can wait: a match is removed and the method returns before a new
    // item is made. To change a planned lesson, the user removes it and double clicks again.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        if (items.at(i)->ItemStart.date() == day) {
            VerwijderItem(items.at(i));
            return;
        }
    }
    if (FModuleVarianten && IDVan(LUModuleVariant) < 0)
        Qumoutils::RaiseClientError(S("Gelieve een Ingerichte module variant te selecteren alvorens lesmomenten aan "
                                      "te maken"));
    TPlannerItem* item = FPlanner->AddItem();
    // The date is the whole part and the time the fraction, so adding 0.75 to the day gives 18:00
    // on that day.
    const TDateTime dag = Sysutils::QDateToDateTime(day);
    item->ItemStart = Sysutils::DateTimeToQDateTime(dag + van);
    item->ItemEnd = Sysutils::DateTimeToQDateTime(dag + tot);
    item->Caption = EVanuur->text() + S(" - ") + ETotuur->text();
    item->Text = {LabelTekst(LULesgever), LabelTekst(LULokaal), LabelTekst(LULesplaats)};
    auto data = std::make_shared<TLesData>(IDVan(LULesgever), IDVan(LULokaal), IDVan(LUModuleVariant),
                                           IDVan(LULesplaats), duur, buitenschools);
    // The plain pointer is taken before the move on the next line, which leaves data empty. FData
    // keeps the object alive for as long as the item is in the calendar.
    item->Object = data.get();
    FData.insert(item, std::move(data));
    FPlanner->update();
    ZetKnop();
}

// Data and item go together. The lesson data is gone after the first step, so a caller must have
// read all it needs from item->Object beforehand.
void TVWOLesmomentUitKalenderForm::VerwijderItem(TPlannerItem* item)
{
    FData.remove(item);
    FPlanner->RemoveItem(item);
    FPlanner->update();
    ZetKnop();
}

void TVWOLesmomentUitKalenderForm::Toevoegen()
{
    TDataSet* lessen = DataSetVan(FLessen);
    if (!lessen)
        return;
    // Works on its own list, because VerwijderItem takes items out of the planner during the loop.
    QList<TPlannerItem*> items = FPlanner->Items();
    // Items stand in the order of clicking; sorting makes the rows arrive in order of date and
    // time.
    std::stable_sort(items.begin(), items.end(),
                     [](const TPlannerItem* a, const TPlannerItem* b) { return a->ItemStart < b->ItemStart; });
    TDataSet* lesgevers = DataSetVan(FLesgevers);
    for (TPlannerItem* item : std::as_const(items)) {
        const auto* data = static_cast<const TLesData*>(item->Object);
        const QDate dag = item->ItemStart.date();
        lessen->Append();
        lessen->FieldByName(S("VWL_DATUM"))->SetAsDate(dag);
        // The trimester is counted from the start date to the day of the lesson; without a start
        // date each lesson falls in trimester 1.
        lessen->FieldByName(S("VWL_TRIMESTER"))
            ->SetAsInteger(FStartdatum.isValid() ? Dbchecks::GetTrimester(true, FStartdatum, dag) : 1);
        lessen->FieldByName(S("VWL_VANUUR"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(item->ItemStart));
        lessen->FieldByName(S("VWL_TOTUUR"))->SetAsDateTime(Sysutils::QDateTimeToDateTime(item->ItemEnd));
        lessen->FieldByName(S("VWL_LESUREN"))->SetAsCurrency(data->FDuur);
        const auto zetID = [lessen](const char* name, int id) {
            // An absent room or place becomes NULL, so that -1 never lands in a key field.
            if (id == -1)
                lessen->FieldByName(S(name))->Clear();
            else
                lessen->FieldByName(S(name))->SetAsInteger(id);
        };
        zetID("VWL_LOKAAL_FK", data->FLokaalID);
        zetID("VWL_LESPLAATS_FK", data->FLesplaatsID);
        if (data->FLeraarID != -1) {
            lessen->FieldByName(S("VWL_LESGEVER_FK"))->SetAsInteger(data->FLeraarID);
            // Copies the teacher's code and names into the row beside the key. FindField skips
            // columns the lessons dataset does not have. Locate moves the current row of the
            // teachers dataset.
            if (lesgevers && lesgevers->Active() && lesgevers->Locate(S("PS_ID"), data->FLeraarID))
                for (const char* name : {"PS_CODE", "PS_NAAM", "PS_VOORNAAM"})
                    if (TField* field = lessen->FindField(S(name)))
                        field->SetValue(lesgevers->FieldByName(S(name))->Value());
        }
        if (data->FIngModuleVarID != -1)
            lessen->FieldByName(S("VWL_INGMODULEVARIANT_FK"))->SetAsInteger(data->FIngModuleVarID);
        TField* flags = lessen->FieldByName(S("VWL_FLAGS"));
        // Sets the lowest bit and keeps the others, so a default of 4 becomes 5.
        if (data->FBuitenschools)
            flags->SetAsInteger(flags->AsInteger() | 1);
        lessen->Post();
        // Removed straight after its own Post: if a later lesson fails, only those not yet added
        // remain, and a second try adds none twice.
        VerwijderItem(item);
    }
}

// Yes adds the waiting lessons and closes, No closes without them, and Cancel keeps the dialog
// open with everything in place.
void TVWOLesmomentUitKalenderForm::Sluiten()
{
    const int aantal = AantalItems();
    if (aantal > 0) {
        const TModalResult antwoord = Qumodlg::MessageDlg(
            Sysutils::Format(S("Er zijn nog %d lesmomenten niet toegevoegd. \r\nWilt u deze nu toevoegen?"), {aantal}),
            mtConfirmation, mbYesNoCancel, 0);
        if (antwoord == mrCancel)
            return;
        if (antwoord == mrYes) {
            // A lesson that fails is not left behind half made: the error
            // shows, the lessons not added stay and the dialog stays open.
            try {
                Toevoegen();
            } catch (...) {
                TDataSet* lessen = DataSetVan(FLessen);
                if (lessen && (lessen->State() == dsInsert || lessen->State() == dsEdit))
                    lessen->Cancel();
                // Passing the error on also skips done() below, which is what keeps the dialog
                // open.
                throw;
            }
        }
    }
    // The result is Accepted after No as well, so a caller cannot tell from it whether lessons
    // were added; the rows in its dataset show that.
    done(QDialog::Accepted);
}

void TVWOLesmomentUitKalenderForm::reject()
{
    // Escape and the window's close button close as "&Sluiten" does.
    RunUserAction([this] { Sluiten(); });
}
