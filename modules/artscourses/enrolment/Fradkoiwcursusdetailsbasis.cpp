/*
 * Edits an option's admission condition and fundability and, per course line, the exemption,
 * admission period and reason. Laad opens the code lists, fills missing values in the model with
 * defaults and shows the lines; choosing a row brings that line into the fields below the grid.
 * Edits of a line go to the model at once and repaint its row, while the option's own fields wait
 * for Bewaar. DoSave is the switch that keeps handlers from storing while code fills the controls,
 * and CheckReden decides which fields are enabled.
 */
#include "Fradkoiwcursusdetailsbasis.h"

#include "Schermdelen.h"
#include "Dkocursusdetailsregels.h"
#include "Dkoiwklasregels.h"
#include "Newparts.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace Dkocursusdetailsregels;

constexpr auto cSchoolProvider = "DSPSelectDKOSchool";

// The order must match the header labels of GCursussen, since these values are used as column
// numbers.
enum TKolom { kVak, kKlas, kLeerkracht, kToelatingsperiode, kVrijstelling, kReden };

// The default row of a code list, else the row of `code`.
qint64 StandaardID(TQumoParamClientDataset* lijst, const char* code)
{
    // Only an id above 0 counts as a default row. The search by code can fail too, so callers may
    // still get an id that is no row.
    const qint64 id = lijst->GetDefaultID();
    return id > 0 ? id : lijst->IDFromCode(S(code));
}

} // namespace

TDKOCursusDetailsPaneel::TDKOCursusDetailsPaneel(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("PCursusDetails"));
    CDSSelectFIND = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("FIND")));
    CDSSelectFIND->SetName(S("CDSSelectFIND"));
    // Set before the list is first opened in Laad, so that FinCode03 is known by the time the
    // second-option box can be clicked.
    CDSSelectFIND->AfterOpen = [this](TDataSet&) { FinCode03 = static_cast<int>(CDSSelectFIND->IDFromCode(S("03"))); };
    CDSToelatingsvw = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKTVW")));
    CDSToelatingsvw->SetName(S("CDSToelatingsvw"));
    CDSSelectVrijstelling = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("DKVV")));
    CDSSelectVrijstelling->SetName(S("CDSSelectVrijstelling"));
    CDSSelectSchool = FData.AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cSchoolProvider)));
    CDSSelectSchool->SetName(S("CDSSelectSchool"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* optie = Named<QGroupBox>(S("POptie"), this);
    auto* optieLayout = new QFormLayout(optie);
    LOptie = new QLabel(S("Optie"), optie);
    LOptie->setObjectName(S("LOptie"));
    optieLayout->addRow(LOptie);
    CBTweedeOptie = Named<QCheckBox>(S("CBTweedeOptie"), S("&2de optie"), optie);
    connect(CBTweedeOptie, &QCheckBox::clicked, this, TQumoForm::Guarded([this] { CBTweedeOptieClick(); }));
    optieLayout->addRow(CBTweedeOptie);
    LEFin = Schermdelen::Keuze(optie, "LEFin", CDSSelectFIND, "P_ID", "P_OMSCHRIJVING");
    optieLayout->addRow(S("&Financierbaarheid"), LEFin);
    LEToelatingsvoorwaarde =
        Schermdelen::Keuze(optie, "LEToelatingsvoorwaarde", CDSToelatingsvw, "P_ID", "P_OMSCHRIJVING");
    LEToelatingsvoorwaarde->OnChange = [this] { CheckReden(); };
    optieLayout->addRow(S("Toelatings&voorwaarde"), LEToelatingsvoorwaarde);
    layout->addWidget(optie);

    // Not a dataset: the course lines of the option in the enrolment model.
    GCursussen = new QTableWidget(0, 6, this);
    GCursussen->setObjectName(S("GCursussen"));
    GCursussen->setHorizontalHeaderLabels(
        {S("Vak"), S("Klas"), S("Leerkracht"), S("Toelatingsperiode"), S("Vrijstelling"), S("Reden")});
    GCursussen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GCursussen->setSelectionMode(QAbstractItemView::SingleSelection);
    GCursussen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GCursussen->verticalHeader()->hide();
    // The signal also fires when only the column changes; the same line is then simply shown again
    // from the model.
    connect(GCursussen, &QTableWidget::currentCellChanged, this, TQumoForm::Guarded([this] { RijGekozen(); }));
    layout->addWidget(GCursussen, 1);

    auto* vak = Named<QGroupBox>(S("PVak"), this);
    auto* vakLayout = new QFormLayout(vak);
    CBToelatingsperiode = Named<QCheckBox>(S("CBToelatingsperiode"), S("&Toelatingsperiode"), vak);
    connect(CBToelatingsperiode, &QCheckBox::clicked, this, TQumoForm::Guarded([this] { CBToelatingsperiodeClick(); }));
    vakLayout->addRow(CBToelatingsperiode);
    LEVrijstelling =
        Schermdelen::Keuze(vak, "LEVrijstelling", CDSSelectVrijstelling, "P_ID", "P_OMSCHRIJVING");
    LEVrijstelling->OnChange = [this] { LEVrijstellingChange(); };
    vakLayout->addRow(S("&Vrijstelling"), LEVrijstelling);
    auto* reden = new QHBoxLayout;
    EREDEN = Named<QLineEdit>(S("EREDEN"), vak);
    connect(EREDEN, &QLineEdit::textEdited, this, TQumoForm::Guarded([this] { EREDENEdited(); }));
    BSchool = Named<QPushButton>(S("BSchool"), S("..."), vak);
    connect(BSchool, &QPushButton::clicked, this, TQumoForm::Guarded([this] { BSchoolClick(); }));
    reden->addWidget(EREDEN, 1);
    reden->addWidget(BSchool);
    vakLayout->addRow(S("&Reden"), reden);
    layout->addWidget(vak);
}

TDKOCursusDetailsPaneel::~TDKOCursusDetailsPaneel() = default;

// Tries three steps in turn: the default row of the list, the row with code "00", then the row
// with code "1". The result can still be below 1 when the list has none of them.
qint64 TDKOCursusDetailsPaneel::StandaardVrijstelling()
{
    qint64 id = StandaardID(CDSSelectVrijstelling, "00");
    if (id < 1)
        id = CDSSelectVrijstelling->IDFromCode(S("1"));
    return id;
}

// Binds the panel to an option and its enrolment, both of which may be null, and shows them. The
// pointers are kept, not copied, so both objects must outlive their use here. Loading also changes
// the model: missing references get their defaults, and lines without an option are attached to
// this one.
void TDKOCursusDetailsPaneel::Laad(TDKOOptie* optie, TDKOInschrijving* inschrijving)
{
    FOptie = optie;
    FInschrijving = inschrijving;
    // The lists must be open before the defaults below are looked up in them. Later loads find
    // them open and skip this.
    for (TQumoParamClientDataset* ds : {CDSSelectFIND, CDSToelatingsvw, CDSSelectVrijstelling})
        if (!ds->Active())
            ds->Open();
    GCursussen->setRowCount(0);
    if (!FOptie) {
        ShowLoopbaanFiche(nullptr);
        return;
    }
    // setChecked does not emit clicked, so CBTweedeOptieClick does not run and the fundability
    // stored in the option is not overruled by loading.
    CBTweedeOptie->setChecked(FOptie->TweedeOptie());
    // An option without admission condition or fundability takes the
    // default of its list, in the model too.
    if (FOptie->Toelatingsvoorwaarde()->ID() < 1)
        RefUitLijst(*FOptie->Toelatingsvoorwaarde(), *CDSToelatingsvw, StandaardID(CDSToelatingsvw, "01"));
    if (FOptie->Financierbaarheid()->ID() < 1)
        RefUitLijst(*FOptie->Financierbaarheid(), *CDSSelectFIND, StandaardID(CDSSelectFIND, "02"));
    // Any id of 0 or less is passed as -1, the value used here for no choice.
    LEToelatingsvoorwaarde->SetLookupID(FOptie->Toelatingsvoorwaarde()->ID() > 0 ? FOptie->Toelatingsvoorwaarde()->ID()
                                                                                 : -1);
    LEFin->SetLookupID(FOptie->Financierbaarheid()->ID() > 0 ? FOptie->Financierbaarheid()->ID() : -1);
    TDKOLoopbanen* lijnen = FOptie->Loopbanen();
    GCursussen->setRowCount(lijnen->Count());
    for (int i = 0; i < lijnen->Count(); ++i) {
        TDKOLoopbaan* lijn = lijnen->GetLoopbaan(i);
        if (!lijn->DKOOptie())
            lijn->SetDKOOptie(FOptie);
        ShowLoopbaanGrid(i, lijn);
    }
    // Selecting the first row fires currentCellChanged and so fills the fields. Storing is off
    // meanwhile, and the earlier setting is put back rather than forced on, since the page decides
    // it.
    const bool bewaren = DoSave;
    DoSave = false;
    if (lijnen->Count() > 0)
        GCursussen->setCurrentCell(0, 0);
    DoSave = bewaren;
    // Shows the first line explicitly, and with no lines it empties the fields, which would
    // otherwise keep the values of the previous option.
    ShowLoopbaanFiche(lijnen->Count() > 0 ? lijnen->GetLoopbaan(0) : nullptr);
}

// Stores only the option's own fields. The course lines need nothing here, because their handlers
// have already written each edit to the model.
void TDKOCursusDetailsPaneel::Bewaar()
{
    if (!FOptie)
        return;
    LOptie->setText(FOptie->Admgroep()->Code() + S(" ") + FOptie->Admgroep()->Description());
    FOptie->SetTweedeOptie(CBTweedeOptie->isChecked());
    RefUitLijst(*FOptie->Toelatingsvoorwaarde(), *CDSToelatingsvw, LEToelatingsvoorwaarde->GetLookupID());
    const qint64 fin = LEFin->GetLookupID();
    FOptie->Financierbaarheid()->SetID(static_cast<int>(fin));
    // Code and description are replaced only when the list knows the chosen id.
    if (fin > 0 && !CDSSelectFIND->CodeFromID(fin).isEmpty()) {
        FOptie->Financierbaarheid()->SetCode(CDSSelectFIND->CodeFromID(fin));
        FOptie->Financierbaarheid()->SetDescription(CDSSelectFIND->DescriptionFromID(fin));
    }
}

// Refreshes the caches of the lists only; the option and the edits in its lines stay as they are.
void TDKOCursusDetailsPaneel::Herlaad()
{
    CDSSelectSchool->RefreshCache();
    for (TQumoParamClientDataset* ds : {CDSSelectFIND, CDSSelectVrijstelling, CDSToelatingsvw})
        ds->RefreshCache();
}

// Row i of the grid is course line i of the option. The current row is -1 when nothing is
// selected, so the result can be null and the handlers check for that.
TDKOLoopbaan* TDKOCursusDetailsPaneel::GekozenLoopbaan() const
{
    const int rij = GCursussen->currentRow();
    if (!FOptie || rij < 0 || rij >= FOptie->Loopbanen()->Count())
        return nullptr;
    return FOptie->Loopbanen()->GetLoopbaan(rij);
}

// Repaints one row from the model and is called again after each edit of a line. Laad runs it for
// every line, so lines that are never selected get their default exemption as well.
void TDKOCursusDetailsPaneel::ShowLoopbaanGrid(int rij, TDKOLoopbaan* lijn)
{
    // A line without exemption takes the default one of the list.
    if (lijn->Vrijstelling()->ID() <= 0)
        RefUitLijst(*lijn->Vrijstelling(), *CDSSelectVrijstelling, StandaardVrijstelling());
    const auto cel = [this, rij](int kolom, const QString& tekst) {
        auto* item = GCursussen->item(rij, kolom);
        // The first call creates the cells; later calls only change their text, which leaves the
        // selection alone.
        if (!item) {
            item = new QTableWidgetItem;
            GCursussen->setItem(rij, kolom, item);
        }
        item->setText(tekst);
    };
    cel(kVak, lijn->IngVak()->Description());
    cel(kKlas, OmschrijvingBovenNul(*lijn->Klas()));
    cel(kLeerkracht, OmschrijvingBovenNul(*lijn->Leerkracht()));
    cel(kToelatingsperiode, ToelatingsperiodeTekst(lijn->GetFlag(2)));
    cel(kVrijstelling, lijn->Vrijstelling()->Description());
    cel(kReden, lijn->Reden());
}

// Fills the fields from a line, or empties them for null. DoSave is off meanwhile, so that a
// change handler set off by the filling cannot write half-filled fields back to the model.
void TDKOCursusDetailsPaneel::ShowLoopbaanFiche(TDKOLoopbaan* lijn)
{
    const bool bewaren = DoSave;
    DoSave = false;
    EREDEN->setText(lijn ? lijn->Reden() : QString());
    LEVrijstelling->SetLookupID(lijn && lijn->Vrijstelling()->ID() > 0 ? lijn->Vrijstelling()->ID() : -1);
    CBToelatingsperiode->setChecked(lijn && lijn->GetFlag(2));
    // Needed after the three fields are set, as what is enabled depends on the period box and the
    // exemption of this line.
    CheckReden();
    DoSave = bewaren;
}

void TDKOCursusDetailsPaneel::RijGekozen()
{
    ShowLoopbaanFiche(GekozenLoopbaan());
}

// Passes the period box and the chosen exemption to the shared rule and applies its answer to the
// controls. It writes nothing to the model itself.
void TDKOCursusDetailsPaneel::CheckReden()
{
    const qint64 id = LEVrijstelling->GetLookupID();
    const QString code = id > 0 ? CDSSelectVrijstelling->CodeFromID(id) : QString();
    const Dkoiwklasregels::TRedenStaat staat =
        Dkoiwklasregels::CheckReden(CBToelatingsperiode->isChecked(), static_cast<int>(id), code);
    // The pages' reset is to the default exemption of their list.
    if (staat.StandaardVrijstelling) {
        const qint64 standaard = StandaardVrijstelling();
        // Setting only a different id matters if the set raises OnChange: LEVrijstellingChange
        // calls this method again, and the round ends once the default is in place.
        if (LEVrijstelling->GetLookupID() != standaard)
            LEVrijstelling->SetLookupID(standaard);
    }
    LEVrijstelling->setEnabled(staat.VrijstellingAan);
    EREDEN->setEnabled(staat.RedenAan);
    BSchool->setEnabled(staat.SchoolAan);
    CBToelatingsperiode->setEnabled(staat.ToelatingsperiodeAan);
}

void TDKOCursusDetailsPaneel::CBTweedeOptieClick()
{
    // Ticking the box proposes the fundability with code 03, if the list has it; unticking leaves
    // the choice alone. The value reaches the option in Bewaar.
    if (CBTweedeOptie->isChecked() && FinCode03 > 0)
        LEFin->SetLookupID(FinCode03);
}

void TDKOCursusDetailsPaneel::CBToelatingsperiodeClick()
{
    CheckReden();
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!DoSave || !lijn)
        return;
    // Flag 2 of a line holds its admission period, the same flag the grid and the fields read.
    lijn->SetFlag(2, CBToelatingsperiode->isChecked());
    ShowLoopbaanGrid(GCursussen->currentRow(), lijn);
}

void TDKOCursusDetailsPaneel::LEVrijstellingChange()
{
    // Comes before the id is read below, because it can put the default exemption in place of the
    // chosen one, and the line must get the id that remains.
    CheckReden();
    if (!DoSave)
        return;
    const qint64 id = LEVrijstelling->GetLookupID();
    const QString code = id > 0 ? CDSSelectVrijstelling->CodeFromID(id) : QString();
    // Some exemption codes bring fundability 04 with them. This sets the option's field, so it
    // happens even when no line is selected.
    if (GeeftFinancierbaarheid04(code)) {
        const qint64 fin04 = CDSSelectFIND->IDFromCode(S("04"));
        if (fin04 > 0)
            LEFin->SetLookupID(fin04);
    }
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!lijn)
        return;
    RefUitLijst(*lijn->Vrijstelling(), *CDSSelectVrijstelling, id);
    ShowLoopbaanGrid(GCursussen->currentRow(), lijn);
}

// Runs on textEdited, which Qt emits for typing and not for setText, so showing another line does
// not count as an edit.
void TDKOCursusDetailsPaneel::EREDENEdited()
{
    TDKOLoopbaan* lijn = GekozenLoopbaan();
    if (!DoSave || !lijn)
        return;
    lijn->SetReden(EREDEN->text());
    ShowLoopbaanGrid(GCursussen->currentRow(), lijn);
}

void TDKOCursusDetailsPaneel::BSchoolClick()
{
    // The list of schools is not opened by Laad but on the first use of this button.
    if (!CDSSelectSchool->Active())
        CDSSelectSchool->Open();
    // Cancelling the choice leaves the reason and the enrolment unchanged.
    if (!TLookupForm::Execute(this, *CDSSelectSchool, S("SC_NAAM"), S("Scholen")))
        return;
    const QString reden = Dkoiwklasregels::SchoolReden(CDSSelectSchool->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                       CDSSelectSchool->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
    EREDEN->setText(reden);
    // The setText above does not set off EREDENEdited, so the line has to be given the reason
    // here.
    if (TDKOLoopbaan* lijn = GekozenLoopbaan()) {
        lijn->SetReden(reden);
        ShowLoopbaanGrid(GCursussen->currentRow(), lijn);
    }
    // The enrolment holds one other academy for all its lines, so a school chosen later for
    // another line replaces this id.
    if (FInschrijving)
        FInschrijving->AndereAcademie()->SetID(CDSSelectSchool->FieldByName(S("SC_ID"))->AsInteger());
}
