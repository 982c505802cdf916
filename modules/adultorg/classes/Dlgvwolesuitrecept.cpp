/*
 * Lets the user compose a weekly recipe of lessons and hands it to a server job or back to the
 * caller. The recipe dialog owns the lines. To add or change one, it opens the line editor on that
 * line, and the editor writes its fields back once its checks pass. After each add, edit or
 * delete, ToonRecept rebuilds the grid from the recipe, and UpdateKnoppen sets the buttons from
 * the recipe, the current row and the two dates. The lookup data sets are shared with the caller,
 * and finding a display text moves their cursor.
 */
#include "Dlgvwolesuitrecept.h"

#include "Schermdelen.h"
#include "Vwochecks.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Datetime.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Admtypesperiodes.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The job takes its arguments by position, see BOKClick of the recipe dialog.
constexpr int cJobLesmomentenUitRecept = 313;
// Divisor that turns net minutes into lesson periods in Herbereken.
constexpr int cMinutenPerLestijd = 50;
// The position in this list is the TDag value: SetRecept selects by it and BOKClick casts the
// index back. This list and the one below must both keep Monday first and the enumeration's order.
const char* const cDagen[] = {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"};
// The enumeration's own names, as the grid shows them.
const char* const cDagNamen[] = {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"};

// Takes the time of day from the fractional part and ignores the date: 45000.75 gives 18:00.
QTime TijdVan(TDateTime value)
{
    // A fraction just below 1 can round up to 86400000 ms, which QTime would wrap to 00:00. The
    // cap keeps it at 23:59:59.999.
    const double fractie = value - std::floor(value);
    return QTime(0, 0).addMSecs(int(std::min<qint64>(qRound64(fractie * 86400000.0), 86399999)));
}

// The reverse of TijdVan with day part 0: 18:00 gives 0.75.
TDateTime WaardeVan(const QTime& time)
{
    return QTime(0, 0).msecsTo(time) / 86400000.0;
}

// The number the user typed, in the program's or the C notation.
bool Getal(const QString& text, double& value)
{
    // A comma becomes a point, so "1,5" and "1.5" both give 1.5. Text with a thousands separator
    // such as "1.234,5" ends up with two points and is refused. Empty text is refused too.
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

// Reads the current record, so the caller must have located the right one first.
QString Paar(TDataSet* dataSet, const char* eerste, const char* tweede)
{
    return dataSet->FieldByName(S(eerste))->AsString() + S(" ") + dataSet->FieldByName(S(tweede))->AsString();
}

} // namespace

// --- the line editor

TVWOEditReceptForm::TVWOEditReceptForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Recept voor lesmomenten"));
    setObjectName(S("TVWOEditReceptForm"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout();
    layout->addLayout(form);
    int row = 0;
    // Puts a caption and its control on the next grid row. The label is returned because the
    // lookups must be able to hide it together with their field.
    const auto add = [&](const char* caption, QWidget* control) {
        auto* label = new QLabel(S(caption), this);
        label->setBuddy(control);
        form->addWidget(label, row, 0);
        form->addWidget(control, row, 1);
        ++row;
        return label;
    };
    FDag = Named<QComboBox>(S("CBDag"), this);
    for (const char* dag : cDagen)
        FDag->addItem(S(dag));
    // No day is chosen until SetRecept fills one in; BOKClick refuses the index -1.
    FDag->setCurrentIndex(-1);
    add("&Dag", FDag);
    FVan = Named<QTimeEdit>(S("TEVan"), this);
    FVan->setDisplayFormat(S("HH:mm"));
    add("&Van", FVan);
    FTot = Named<QTimeEdit>(S("TETot"), this);
    FTot->setDisplayFormat(S("HH:mm"));
    add("&Tot", FTot);
    FPauze = Named<QLineEdit>(S("EDPauze"), this);
    add("&Pauze", FPauze);
    FLestijden = Named<QLineEdit>(S("EDLestijden"), this);
    FLestijden->setToolTip(S("Het aantal lestijden van 50 minuten"));
    add("&Lestijden", FLestijden);
    // FVullen is set while SetRecept fills the fields. Without that test, loading a line would
    // replace its stored end time by start plus two hours and its stored periods by a calculated
    // number.
    connect(FVan, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        if (FVullen)
            return;
        // The end follows the start at two hours.
        FTot->setTime(time.addSecs(2 * 3600));
        // Setting the end already recalculates through its own signal, but that signal stays
        // silent when the end happens to keep the same value. This call covers that case.
        Herbereken();
    });
    connect(FTot, &QTimeEdit::timeChanged, this, [this] {
        if (!FVullen)
            Herbereken();
    });
    // textEdited fires for typing and not for setText, so filling the form needs no FVullen test
    // here.
    connect(FPauze, &QLineEdit::textEdited, this, [this] { Herbereken(); });

    // Each lookup takes two grid rows: the field with its label, and below it a text saying where
    // the value comes from otherwise. The field starts hidden and the text visible, which is the
    // state for a caller that supplies no data set.
    const auto lookup = [&](const char* name, const char* caption, const char* uitleg, QLabel*& label,
                            QLabel*& uitlegLabel) {
        auto* lu = Named<TQumoCustomLookupEdit>(S(name), this);
        label = add(caption, lu);
        uitlegLabel = Named<QLabel>(S(name) + S("Uitleg"), S(uitleg), this);
        form->addWidget(uitlegLabel, row++, 1);
        lu->setVisible(false);
        label->setVisible(false);
        return lu;
    };
    FLesgever = lookup("LULesgever", "Les&gever", "Lesgever wordt overgenomen van de ingerichte modulevariant",
                       FLesgeverLabel, FLesgeverUitleg);
    FLokaal = lookup("LULokaal", "L&okaal", "Lokaal wordt overgenomen van het standaard lokaal van de klas",
                     FLokaalLabel, FLokaalUitleg);
    FLesplaats = lookup("LULesplaats", "Lespl&aats", "Lesplaats wordt overgenomen van de ingerichte modulevariant",
                        FLesplaatsLabel, FLesplaatsUitleg);
    FAfstand = Named<QCheckBox>(S("CBAfstand"), S("Afstands-lesmoment"), this);
    form->addWidget(FAfstand, row++, 1);

    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

TVWOEditReceptForm::~TVWOEditReceptForm() = default;

// Shows either the field with its label or the explanation, depending on whether there is a list
// to choose from.
void TVWOEditReceptForm::ZetLookup(TQumoCustomLookupEdit* lookup, QLabel* label, QLabel* uitleg, TDataSet* dataSet)
{
    lookup->setVisible(dataSet != nullptr);
    label->setVisible(dataSet != nullptr);
    uitleg->setVisible(dataSet == nullptr);
}

void TVWOEditReceptForm::SetLesGevers(TDataSet* dataSet)
{
    if (dataSet)
        FLesgever->SetLookupDataSet(dataSet, S("PS_ID"), S("PS_NAAM"));
    ZetLookup(FLesgever, FLesgeverLabel, FLesgeverUitleg, dataSet);
}

void TVWOEditReceptForm::SetLokalen(TDataSet* dataSet)
{
    if (dataSet)
        FLokaal->SetLookupDataSet(dataSet, S("LK_ID"), S("LK_OMSCHRIJVING"));
    ZetLookup(FLokaal, FLokaalLabel, FLokaalUitleg, dataSet);
}

void TVWOEditReceptForm::SetLesplaatsen(TDataSet* dataSet)
{
    if (dataSet)
        FLesplaats->SetLookupDataSet(dataSet, S("VLP_ID"), S("VLP_OMSCHRIJVING"));
    ZetLookup(FLesplaats, FLesplaatsLabel, FLesplaatsUitleg, dataSet);
}

// The line stays the caller's and must outlive the form, as BOKClick writes to it. Call this after
// the data sets are set: a lookup without a data set skips its ID here. With a null item the
// fields stay as they are and OK writes nothing.
void TVWOEditReceptForm::SetRecept(TLesReceptItem* item)
{
    FItem = item;
    if (!item)
        return;
    FVullen = true;
    FDag->setCurrentIndex(int(item->Dag()));
    FVan->setTime(TijdVan(item->Van()));
    FTot->setTime(TijdVan(item->Tot()));
    FLestijden->setText(Sysutils::FormatCurr(S("#.##"), item->Duur()));
    FPauze->setText(QString::number(item->Pauze()));
    if (FLesgever->LookupDataSet())
        FLesgever->SetLookupID(item->LesgeverID());
    if (FLokaal->LookupDataSet())
        FLokaal->SetLookupID(item->LokaalID());
    if (FLesplaats->LookupDataSet())
        FLesplaats->SetLookupID(item->LesplaatsID());
    FAfstand->setChecked(item->AfstandsMoment());
    FVullen = false;
}

// Periods are the minutes between start and end, less the pause, divided by 50: 09:00 to 11:00
// with a pause of 20 gives (120 - 20) / 50 = 2. An unreadable pause counts as 0. The user may type
// another number over the result; it stands until a time or the pause changes again.
void TVWOEditReceptForm::Herbereken()
{
    double pauze = 0;
    if (!Getal(FPauze->text(), pauze))
        pauze = 0;
    // Negative when the end lies before the start, for instance after a start of 23:00 moved the
    // end to 01:00. The periods then become negative too, and BOKClick refuses them.
    const double minuten = FVan->time().secsTo(FTot->time()) / 60.0;
    FLestijden->setText(Sysutils::FormatFloat(S("0.##"), (minuten - pauze) / cMinutenPerLestijd));
}

// Gives the display text for the chosen ID, or an empty string when there is no data set, no
// choice or no matching record. Locate moves the cursor of the shared data set.
QString TVWOEditReceptForm::Tekst(TQumoCustomLookupEdit* lookup, const char* eerste, const char* tweede) const
{
    TDataSet* ds = lookup->LookupDataSet();
    if (!ds || lookup->GetLookupID() < 0 || !ds->Locate(lookup->IDField(), lookup->GetLookupID()))
        return QString();
    return Paar(ds, eerste, tweede);
}

// Each check puts the focus on its field before raising. The line is written after the last check,
// so a refused OK leaves it untouched and the form open.
void TVWOEditReceptForm::BOKClick()
{
    if (FDag->currentIndex() < 0) {
        FDag->setFocus();
        Qumoutils::RaiseClientError(S("Gelieve een dag te selecteren"));
    }
    double lestijden = 0;
    if (!Getal(FLestijden->text(), lestijden) || lestijden <= 0) {
        FLestijden->setFocus();
        Qumoutils::RaiseClientError(S("De duur bevat geen geldig aantal"));
    }
    if (FTot->time() < FVan->time()) {
        FTot->setFocus();
        Qumoutils::RaiseClientError(S("De starttijd moet voor de eindtijd liggen"));
    }
    // A field without a data set counts as filled, because its value is taken from the class or
    // module variant. With a data set, an ID of 0 or less counts as no choice.
    const bool lokaal = !FLokaal->LookupDataSet() || FLokaal->GetLookupID() > 0;
    const bool lesplaats = !FLesplaats->LookupDataSet() || FLesplaats->GetLookupID() > 0;
    // When both are absent the focus goes to the room first.
    if (FVerplicht && (!lokaal || !lesplaats)) {
        (lokaal ? FLesplaats : FLokaal)->setFocus();
        Qumoutils::RaiseClientError(S("Lesplaats en lokaal zijn verplicht indien het geen buitenschoolse activiteit is."));
    }
    // The pause may be left empty: Getal then fails and it counts as 0.
    double pauze = 0;
    if (!Getal(FPauze->text(), pauze))
        pauze = 0;
    if (pauze < 0) {
        FPauze->setFocus();
        Qumoutils::RaiseClientError(S("De Pauze bevat geen geldig aantal"));
    }
    // Day zero of TDateTime. Both times get this same date, so the check compares just the times
    // of day.
    const QDate dag(1899, 12, 30);
    Vwochecks::CheckDuurtijdLes(lestijden, QDateTime(dag, FVan->time()), QDateTime(dag, FTot->time()));
    if (FItem) {
        FItem->SetDag(static_cast<TDag>(FDag->currentIndex()));
        FItem->SetVan(WaardeVan(FVan->time()));
        FItem->SetTot(WaardeVan(FTot->time()));
        FItem->SetDuur(CurrencyRounding::RoundHalfEven(Currency::FromDouble(lestijden), 4));
        // A field without a data set stores -1, also over a default ID that NieuwClick had put in
        // the line.
        FItem->SetLesgeverID(FLesgever->LookupDataSet() ? int(FLesgever->GetLookupID()) : -1);
        FItem->SetLokaalID(FLokaal->LookupDataSet() ? int(FLokaal->GetLookupID()) : -1);
        FItem->SetLesplaatsID(FLesplaats->LookupDataSet() ? int(FLesplaats->GetLookupID()) : -1);
        // The texts are stored beside the IDs because the grid shows the line's own texts and does
        // no look-up. They must be renewed whenever the IDs change.
        FItem->SetLesgever(Tekst(FLesgever, "PS_VOORNAAM", "PS_NAAM"));
        FItem->SetLokaal(Tekst(FLokaal, "LK_CODE", "LK_OMSCHRIJVING"));
        FItem->SetLesplaats(Tekst(FLesplaats, "VLP_NUMMER", "VLP_OMSCHRIJVING"));
        // The line holds whole minutes, so a fraction is dropped: "12,5" is stored as 12.
        FItem->SetPauze(int(pauze));
        FItem->SetAfstandsMoment(FAfstand->isChecked());
    }
    accept();
}

// --- the recipe dialog

TVWOLesUitReceptDialoog::TVWOLesUitReceptDialoog(QWidget* parent)
    : TQumoDlg(parent), FRecept(std::make_unique<TLesRecept>())
{
    setWindowTitle(S("Geef het recept:"));
    setObjectName(S("TVWOLesUitReceptDialoog"));
    auto* layout = new QVBoxLayout(this);
    auto* datums = new QHBoxLayout();
    auto* vanLabel = new QLabel(S("Aanmaken &vanaf"), this);
    FDEVan = Named<TQumoDBDateEdit>(S("DEVan"), this);
    vanLabel->setBuddy(FDEVan);
    auto* totLabel = new QLabel(S("&Tot"), this);
    FDETot = Named<TQumoDBDateEdit>(S("DETot"), this);
    totLabel->setBuddy(FDETot);
    datums->addWidget(vanLabel);
    datums->addWidget(FDEVan);
    datums->addWidget(totLabel);
    datums->addWidget(FDETot);
    datums->addStretch(1);
    layout->addLayout(datums);
    // UpdateKnoppen uses the grid and the buttons, which are created further down, so the dates
    // must not be set before the constructor has made them.
    for (TQumoDBDateEdit* edit : {FDEVan, FDETot})
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });

    const auto box = [&](const char* name, const char* caption, bool checked) {
        auto* b = Named<QCheckBox>(S(name), S(caption), this);
        b->setChecked(checked);
        layout->addWidget(b);
        return b;
    };
    FEinddatum = box("CBEinddatum", "Einddatumingerichte module var/klas aanpassen", true);
    FBegindatum = box("CBBegindatum", "Begindatum ingerichte module var/klas aanpassen", true);
    FTweewekelijks = box("CBTweewekelijks", "Tweewekelijks", false);
    FVakanties = box("CBVakanties", "Schoolvakanties niet nakijken", false);
    FInstellingsVakanties = box("CBInstellingsVakanties", "Instellingsgebonden vakanties gebruiken", false);
    // The institution's own holidays are not offered: the box stays hidden
    // and unticked.
    FInstellingsVakanties->setVisible(false);
    FRegistratiemoment = box("CBRegistratiemoment", "Registratiemoment aanpassen", true);
    FVerwijderen = box("CBVerwijderen", "Bestaande lesmomenten zonder participaties verwijderen", true);

    auto* knoppen = new QHBoxLayout();
    FNieuw = Named<QPushButton>(S("BNieuw"), S("&Nieuw lesmoment"), this);
    connect(FNieuw, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { NieuwClick(); }));
    FBewerk = Named<QPushButton>(S("BBewerk"), S("Bewerk eigenschappen lesmoment"), this);
    connect(FBewerk, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { BewerkClick(); }));
    FVerwijder = Named<QPushButton>(S("BVerwijder"), S("Lesmoment verwijderen"), this);
    connect(FVerwijder, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { VerwijderClick(); }));
    knoppen->addWidget(FNieuw);
    knoppen->addWidget(FBewerk);
    knoppen->addWidget(FVerwijder);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);

    FGrid = Named<QTableWidget>(S("GRecept"), this);
    FGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->setVisible(false);
    // A double click reaches BewerkClick without passing the button's enabled state, which is why
    // that method tests the row itself.
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, TQumoDlg::Guarded([this] { BewerkClick(); }));
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateKnoppen(); });
    layout->addWidget(FGrid, 1);

    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { BOKClick(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(900, 480);
    // Must come last: it ends in UpdateKnoppen, which needs the OK button as well as the grid.
    ToonRecept(-1);
}

TVWOLesUitReceptDialoog::~TVWOLesUitReceptDialoog() = default;

// Redraws because the rooms decide how many columns the grid has. The setters for teachers and
// lesson places do not redraw.
void TVWOLesUitReceptDialoog::SetLokalen(TDataSet* dataSet)
{
    FLokalen = dataSet;
    ToonRecept(FGrid->currentRow());
}

// Any index other than 1 or 2 changes no date.
void TVWOLesUitReceptDialoog::SetDatum(int index, const QDate& date)
{
    if (index == 1)
        FDEVan->SetDate(date);
    else if (index == 2)
        FDETot->SetDate(date);
    UpdateKnoppen();
}

QDate TVWOLesUitReceptDialoog::GetDatum(int index) const
{
    if (index == 1)
        return FDEVan->Date();
    if (index == 2)
        return FDETot->Date();
    // An unknown index gives day zero of TDateTime, which is a valid QDate, so isValid does not
    // detect it.
    return QDate(1899, 12, 30);
}

// NieuwClick uses these for the first line of an empty recipe; later lines copy the line before
// them.
void TVWOLesUitReceptDialoog::SetStandaard(int lesgever, int lokaal, int lesplaats)
{
    FStandaardLesgever = lesgever;
    FStandaardLokaal = lokaal;
    FStandaardLesplaats = lesplaats;
}

// Bits 16 and 64 are set by an unticked box, the others by a ticked one. An untouched dialog gives
// 1 + 2 + 16 + 32 = 51.
int TVWOLesUitReceptDialoog::GetOpties() const
{
    int opties = 0;
    if (FEinddatum->isChecked())
        opties |= 1;
    if (FBegindatum->isChecked())
        opties |= 2;
    if (FTweewekelijks->isChecked())
        opties |= 4;
    if (FVakanties->isChecked())
        opties |= 8;
    if (!FInstellingsVakanties->isChecked())
        opties |= 16;
    if (FRegistratiemoment->isChecked())
        opties |= 32;
    if (!FVerwijderen->isChecked())
        opties |= 64;
    return opties;
}

QString TVWOLesUitReceptDialoog::ReceptTekst() const
{
    return Admtypes::LesmomentAsString(*FRecept);
}

// Unlike the editor's version this works from a given ID and also accepts a closed data set, for
// which it returns an empty text. An ID of 0 or less gives an empty text as well.
QString TVWOLesUitReceptDialoog::Tekst(TDataSet* dataSet, const char* idField, int id, const char* eerste,
                                       const char* tweede) const
{
    if (!dataSet || id <= 0 || !dataSet->Active() || !dataSet->Locate(S(idField), id))
        return QString();
    return Paar(dataSet, eerste, tweede);
}

void TVWOLesUitReceptDialoog::ToonRecept(int huidig)
{
    // Not a dataset: the lines of the recipe the dialog holds.
    const QStringList koppen{S("Nr."), S("Weekdag"), S("Van"), S("Tot"), S("Pauze"), S("Lestijden"),
                             S("Lesgever"), S("Lokaal"), S("Lesplaats"), S("Afstandsonderwijs")};
    // Without rooms the grid stops after the lesson periods; teacher, room, lesson place and
    // distance learning are left out.
    const int kolommen = FLokalen ? 10 : 6;
    FGrid->setColumnCount(kolommen);
    FGrid->setHorizontalHeaderLabels(koppen.mid(0, kolommen));
    const int breedtes[] = {20, 60, 35, 35, 35, 35, 120, 120, 120, 120};
    for (int i = 0; i < kolommen; ++i)
        FGrid->setColumnWidth(i, breedtes[i]);
    // At least one row, empty when the recipe has no line.
    FGrid->setRowCount(qMax(1, FRecept->Count()));
    // Blanks the first row, so that the text of a deleted last line does not stay behind. When the
    // recipe has lines, the loop below replaces these cells.
    for (int c = 0; c < kolommen; ++c)
        FGrid->setItem(0, c, new QTableWidgetItem());
    for (int r = 0; r < FRecept->Count(); ++r) {
        const TLesReceptItem& item = *FRecept->GetR(r);
        // The number is the position in the recipe, so lines renumber themselves after a deletion.
        const QStringList waarden{QString::number(r + 1),
                                  S(cDagNamen[int(item.Dag())]),
                                  TijdVan(item.Van()).toString(S("HH:mm")),
                                  TijdVan(item.Tot()).toString(S("HH:mm")),
                                  QString::number(item.Pauze()),
                                  Sysutils::Format(S("%3.2f"), {item.Duur()}),
                                  item.Lesgever(),
                                  item.Lokaal(),
                                  item.Lesplaats(),
                                  item.AfstandsMoment() ? S("Ja") : S("Nee")};
        for (int c = 0; c < kolommen; ++c)
            FGrid->setItem(r, c, new QTableWidgetItem(waarden.at(c)));
    }
    // The wanted row is clamped to the existing lines: after deleting the third of three lines,
    // row 2 becomes row 1, and -1 becomes row 0.
    if (FRecept->Count() > 0)
        FGrid->setCurrentCell(qBound(0, huidig, FRecept->Count() - 1), 0);
    // Called explicitly because the grid gives no signal when the current cell stays the same, and
    // an empty recipe selects no cell at all.
    UpdateKnoppen();
}

void TVWOLesUitReceptDialoog::UpdateKnoppen()
{
    // The row is compared with the recipe and not with the grid, which shows one blank row when
    // the recipe is empty.
    const bool regel = FRecept->Count() > 0 && FGrid->currentRow() >= 0 && FGrid->currentRow() < FRecept->Count();
    FBewerk->setEnabled(regel);
    FVerwijder->setEnabled(regel);
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // The end must lie strictly after the start, so a period with two equal dates keeps OK
    // disabled.
    FOK->setEnabled(FRecept->Count() > 0 && van.isValid() && tot.isValid() && van < tot);
}

// The data sets go in before SetRecept, which fills in just the lookups that have one. Returns
// true when the user confirmed; after a cancel the line is unchanged.
bool TVWOLesUitReceptDialoog::Bewerk(TLesReceptItem* item)
{
    TVWOEditReceptForm editor(this);
    editor.SetLesGevers(FLesgevers);
    editor.SetLokalen(FLokalen);
    editor.SetLesplaatsen(FLesplaatsen);
    editor.SetLokaalLesplaatsVerplicht(FVerplicht);
    editor.SetRecept(item);
    return editor.exec() == QDialog::Accepted;
}

// The new line joins the recipe before the editor opens, so that the editor can write straight
// into it. Cancelling therefore has to take it out again.
void TVWOLesUitReceptDialoog::NieuwClick()
{
    TLesReceptItem* item = FRecept->Add();
    if (FRecept->Count() > 1) {
        // The new line is already counted, so the one before it is at Count - 2: with two lines
        // present, Count is now 3 and line index 1 is copied.
        const TLesReceptItem& laatste = *FRecept->GetR(FRecept->Count() - 2);
        item->SetDag(laatste.Dag());
        item->SetVan(laatste.Van());
        item->SetTot(laatste.Tot());
        item->SetDuur(laatste.Duur());
        item->SetPauze(laatste.Pauze());
        item->SetLesgeverID(laatste.LesgeverID());
        item->SetLesgever(laatste.Lesgever());
        item->SetLokaalID(laatste.LokaalID());
        item->SetLokaal(laatste.Lokaal());
        item->SetLesplaatsID(laatste.LesplaatsID());
        item->SetLesplaats(laatste.Lesplaats());
    } else {
        item->SetLesgeverID(FStandaardLesgever);
        item->SetLesgever(Tekst(FLesgevers, "PS_ID", FStandaardLesgever, "PS_VOORNAAM", "PS_NAAM"));
        item->SetLokaalID(FStandaardLokaal);
        item->SetLokaal(Tekst(FLokalen, "LK_ID", FStandaardLokaal, "LK_CODE", "LK_OMSCHRIJVING"));
        item->SetLesplaatsID(FStandaardLesplaats);
        item->SetLesplaats(Tekst(FLesplaatsen, "VLP_ID", FStandaardLesplaats, "VLP_NUMMER", "VLP_OMSCHRIJVING"));
    }
    const int index = FRecept->Count() - 1;
    if (!Bewerk(item)) {
        FRecept->Delete(index);
        // Selects the line that was last before; for a recipe that is empty again this is -1 and
        // no row is selected.
        ToonRecept(index - 1);
        return;
    }
    ToonRecept(index);
}

void TVWOLesUitReceptDialoog::BewerkClick()
{
    const int index = FGrid->currentRow();
    if (index < 0 || index >= FRecept->Count())
        return;
    // The result is not needed: a cancelled editor has changed nothing, and redrawing then shows
    // the same line.
    Bewerk(FRecept->GetR(index));
    ToonRecept(index);
}

void TVWOLesUitReceptDialoog::VerwijderClick()
{
    const int index = FGrid->currentRow();
    if (index < 0 || index >= FRecept->Count())
        return;
    FRecept->Delete(index);
    // The same index now points at the line that followed the deleted one; ToonRecept falls back
    // to the last line when there is none.
    ToonRecept(index);
}

// UpdateKnoppen enables OK for a recipe with lines and two valid dates in order, so these are not
// tested again.
void TVWOLesUitReceptDialoog::BOKClick()
{
    const QDate van = FDEVan->Date();
    const QDate tot = FDETot->Date();
    // Compares calendar years: 2024 to 2027 passes, 2024 to 2028 raises and leaves the dialog
    // open.
    if (tot.year() - van.year() > 3)
        Qumoutils::RaiseClientError(
            S("Er is meer dan 3 jaar tussen de van en tot datum.\r\nVermoedelijk zal dit niet correct zijn."));
    // With generation skipped or no source form, the dialog just closes as accepted and the caller
    // can read the recipe and options from it. The job is started before accept, so an exception
    // from it keeps the dialog open with its lines.
    if (!FGeenGeneratie && FBron)
        FBron->ExecuteJob(cJobLesmomentenUitRecept, 0,
                          TQumoForm::CreateJobData({FKlasID, FModuleVarianten, GetOpties(),
                                                    Sysutils::QDateToDateTime(van), Sysutils::QDateToDateTime(tot),
                                                    ReceptTekst()}));
    accept();
}
