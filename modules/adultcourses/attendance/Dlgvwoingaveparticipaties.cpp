/*
 * Lets the user give each participant of one lesson a one-character code, by key in a grid or in
 * bulk from a combo box. The constructor only builds the widgets; Setup supplies the lesson,
 * participants and codes and must run first, because the handlers use FCursisten and mostly FCodes
 * without a null check. Keys go from eventFilter through KeyTyped to SetCode, while the button
 * goes to VulCodeIn. Both change the TParticipatie objects directly, set their flags and redraw
 * the row with VulRij. Grid row n is participant n of FCursisten everywhere, so sorting the grid
 * would break the link.
 */
#include "Dlgvwoingaveparticipaties.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Vwoingaveparticipaties;

namespace {

// The order must match the header labels in Setup and the texts array in VulRij. kCode has to stay
// last, since VulRij loops up to and including it.
enum TKolom { kNummer, kNaam, kVoornaam, kGeboortedatum, kRoepnaam, kCode };

} // namespace

TTVWOIngaveParticipatiesDlg::TTVWOIngaveParticipatiesDlg(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TTVWOIngaveParticipatiesDlg"));
    setWindowTitle(S("VWO: Ingave participaties"));
    auto* layout = new QVBoxLayout(this);

    auto* kop = new QGridLayout;
    // Adds a caption and an empty value label on one row, and returns the value label so that
    // Setup can fill it later.
    const auto label = [this, kop](int row, const char* caption, const char* name) {
        kop->addWidget(new QLabel(S(caption), this), row, 0);
        auto* value = Named<QLabel>(S(name), this);
        kop->addWidget(value, row, 1);
        return value;
    };
    FDatum = label(0, "Datum les:", "LDatum");
    FUur = label(1, "Uur:", "LUur");
    FLesgever = label(2, "Lesgever:", "LLesgever");
    FModule = label(3, "Module:", "LModule");
    FKopieer = Named<QCheckBox>(S("CBKopieer"), S("Kopieer naar parallelle module"), this);
    kop->addWidget(FKopieer, 4, 0, 1, 2);
    auto* aantallen = Named<QPushButton>(S("BToonAantal"), S("Toon aantal cursisten per code"), this);
    connect(aantallen, &QPushButton::clicked, this, Guarded([this] { ToonAantallen(); }));
    kop->addWidget(aantallen, 4, 2);
    layout->addLayout(kop);

    auto* invullen = new QHBoxLayout;
    FZoek = Named<QLineEdit>(S("EZoek"), this);
    FZoek->setToolTip(S("Geef naam of voornaam in om te filteren"));
    FZoek->setPlaceholderText(S("Geef naam of voornaam in om te filteren"));
    connect(FZoek, &QLineEdit::textChanged, this, [this](const QString& text) { Filter(text); });
    invullen->addWidget(FZoek, 1);
    FCode = Named<QComboBox>(S("CBCode"), this);
    invullen->addWidget(FCode);
    FLeeg = Named<QRadioButton>(S("RBLeeg"), S("Lege participaties"), this);
    // Both radio buttons have the same parent, so Qt makes them exclude each other. VulCodeIn
    // therefore only needs to look at this one.
    FLeeg->setChecked(true);
    FAlle = Named<QRadioButton>(S("RBAlle"), S("Alle participaties"), this);
    invullen->addWidget(FLeeg);
    invullen->addWidget(FAlle);
    FInvullen = Named<QPushButton>(S("BInvullen"), S("geselecteerde code invullen"), this);
    connect(FInvullen, &QPushButton::clicked, this, Guarded([this] { VulCodeIn(); }));
    invullen->addWidget(FInvullen);
    layout->addLayout(invullen);

    FGrid = Named<QTableWidget>(S("GRIngave"), this);
    // No cell editor opens. Typed characters reach the data only through the event filter
    // installed below.
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrid->verticalHeader()->hide();
    FGrid->installEventFilter(this);
    layout->addWidget(FGrid, 1);

    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(760, 520);
}

// Takes ownership of the participants. The code list is kept as a pointer and used on later keys
// and clicks, so it must stay alive as long as the dialog is in use. The lesson is read only
// during this call.
void TTVWOIngaveParticipatiesDlg::Setup(const TLesItem* les, std::unique_ptr<TCursisten> cursisten,
                                        TVWOAfwezigheidsCodeList* codes, bool openKlas, bool toonGeboortedatum,
                                        bool toonRoepnaam, bool toonKopieer)
{
    FCursisten = std::move(cursisten);
    FCodes = codes;
    FOpenKlas = openKlas;
    FDatum->setText(les->fdatum.toString(S("dd/MM/yyyy")));
    FUur->setText(les->fvanuur.toString(S("hh:mm")) + S(" - ") + les->ftotuur.toString(S("hh:mm")));
    FLesgever->setText(les->FLN);
    FModule->setText(les->GetModuleOmschrijving());
    FKopieer->setVisible(toonKopieer);
    FKopieer->setChecked(toonKopieer);

    FCode->clear();
    // The items follow the order of FCodes, because VulCodeIn uses the combo index directly as an
    // index into that list.
    for (int i = 0; i < FCodes->Count(); ++i) {
        const TVWOAfwezigheidsCode* code = FCodes->GetC(i);
        FCode->addItem(QString(code->FCode).trimmed() + S(" - ") + code->FOmschrijving.trimmed(), code->FID);
    }
    if (FCode->count() > 0)
        FCode->setCurrentIndex(0);

    FGrid->setColumnCount(6);
    // Not a dataset: the entered participants of the lesson moment.
    FGrid->setHorizontalHeaderLabels(
        {S("#"), S("Naam"), S("Voornaam"), S("Geboortedatum"), S("Roepnaam"), les->FGridHeader});
    FGrid->setColumnWidth(kNummer, 30);
    FGrid->setColumnWidth(kNaam, 120);
    FGrid->setColumnWidth(kVoornaam, 120);
    FGrid->setColumnWidth(kGeboortedatum, 120);
    FGrid->setColumnWidth(kRoepnaam, 120);
    FGrid->setColumnWidth(kCode, 180);
    FGrid->setColumnHidden(kGeboortedatum, !toonGeboortedatum);
    FGrid->setColumnHidden(kRoepnaam, !toonRoepnaam);
    // The rows must exist before VulRij runs, as QTableWidget does not place an item outside its
    // row and column counts.
    FGrid->setRowCount(FCursisten->Count());
    for (int row = 0; row < FCursisten->Count(); ++row)
        VulRij(row);
    if (FCursisten->Count() > 0)
        FGrid->setCurrentCell(0, kCode);
    UpdateInvullen();
}

bool TTVWOIngaveParticipatiesDlg::Kopieer() const
{
    // isHidden tells whether the box itself was hidden by Setup. isVisible would also be false
    // once the dialog is closed, and the choice would then be lost to a caller asking afterwards.
    return !FKopieer->isHidden() && FKopieer->isChecked();
}

// Only the first participation of a participant is shown and edited. The result is null when there
// is none, and callers have to check for that.
TParticipatie* TTVWOIngaveParticipatiesDlg::Participatie(int row) const
{
    TCursistItem* cursist = FCursisten->GetCursist(row);
    return cursist->fParticipaties->Count() > 0 ? cursist->fParticipaties->GetParticipatie(0) : nullptr;
}

void TTVWOIngaveParticipatiesDlg::VulRij(int row)
{
    const TCursistItem* cursist = FCursisten->GetCursist(row);
    const TParticipatie* p = Participatie(row);
    const QString texts[] = {QString::number(row + 1),
                             cursist->FNaam,
                             cursist->FVoornaam,
                             cursist->FGeboorteDatum.toString(S("dd/MM/yyyy")),
                             cursist->FRoepnaam,
                             p && p->HeeftCode() ? QString(p->FCode) : QString()};
    // Existing items are reused, so this serves both the first fill and the refresh after a
    // change. Hidden columns are filled too.
    for (int col = 0; col <= kCode; ++col) {
        auto* item = FGrid->item(row, col);
        if (!item) {
            item = new QTableWidgetItem;
            FGrid->setItem(row, col, item);
        }
        item->setText(texts[col]);
    }
}

void TTVWOIngaveParticipatiesDlg::Weiger()
{
    ++FGeweigerd;
    QApplication::beep();
}

// Returns whether the key was accepted, not whether something changed. Backspace (8), Escape (27),
// space and 127 pass beside the valid codes; any other key beeps and is counted in FGeweigerd.
bool TTVWOIngaveParticipatiesDlg::KeyTyped(int row, QChar key)
{
    const ushort c = key.unicode();
    const bool toegelaten = c == 8 || c == 27 || c == ' ' || c == 127 || FCodes->ValidCode(key);
    if (!toegelaten) {
        Weiger();
        return false;
    }
    // Escape is accepted but leaves the code alone. Passed on to SetCode it would count as a
    // control character and clear the code.
    if (c == 27)
        return true;
    SetCode(row, QString(key));
    return true;
}

void TTVWOIngaveParticipatiesDlg::SetCode(int row, const QString& value)
{
    TParticipatie* p = Participatie(row);
    if (!p)
        return;
    const QChar key = value.isEmpty() ? QChar() : value.at(0);
    // An empty value, a space, a control character or 127 clears the code. Backspace on a row with
    // code X, for example, gives 8 < 32, so the code is emptied, the ID becomes -1 and FVerwijder
    // is set. A row without a code is left unmarked.
    if (key.isNull() || key == QLatin1Char(' ') || key.unicode() < 32 || key.unicode() == 127) {
        if (!p->HeeftCode())
            return;
        p->FCode = QChar();
        p->FCodeID = -1;
        p->FVerwijder = true;
    } else {
        const TVWOAfwezigheidsCode* code = FCodes->FindCode(key);
        if (!code)
            return;
        // Typing the code that is already there does not mark the participation as changed.
        if (p->HeeftCode() && p->FCode == code->FCode)
            return;
        p->FCode = code->FCode;
        p->FCodeID = code->FID;
        // Undoes the removal mark of an earlier clearing, so that clearing and then entering a
        // code ends as a filled row.
        p->FVerwijder = false;
    }
    p->fChanged = true;
    FChanged = true;
    VulRij(row);
}

void TTVWOIngaveParticipatiesDlg::VulCodeIn()
{
    if (FCode->currentIndex() < 0)
        return;
    const TVWOAfwezigheidsCode* code = FCodes->GetC(FCode->currentIndex());
    for (int row = 0; row < FCursisten->Count(); ++row) {
        TParticipatie* p = Participatie(row);
        // With codes X, none, none, the choice for empty participations fills only the last two
        // rows; the other choice overwrites all three.
        if (!p || (FLeeg->isChecked() && p->HeeftCode()))
            continue;
        p->FCode = code->FCode;
        p->FCodeID = code->FID;
        p->FVerwijder = false;
        p->fChanged = true;
        VulRij(row);
    }
    FChanged = true;
}

QString TTVWOIngaveParticipatiesDlg::AantallenTekst()
{
    // The counters live in the shared code objects, so without this reset a second request would
    // add to the first.
    FCodes->ResetAantallen();
    for (int row = 0; row < FCursisten->Count(); ++row) {
        const TParticipatie* p = Participatie(row);
        if (!p || !p->HeeftCode())
            continue;
        if (TVWOAfwezigheidsCode* code = FCodes->FindCode(p->FCode))
            ++code->FAantal;
    }
    // The total passed on is the number of participants, including those without a code.
    return FCodes->GetAantallenPerCodeString(FCursisten->Count());
}

void TTVWOIngaveParticipatiesDlg::ToonAantallen()
{
    const QString tekst = AantallenTekst();
    if (!tekst.isEmpty())
        Qumodlg::MessageDlg(S("Aantal cursisten per code:") + S("\r\n") + tekst, mtInformation, {mbOK}, 0);
}

void TTVWOIngaveParticipatiesDlg::Filter(const QString& text)
{
    for (int row = 0; row < FCursisten->Count(); ++row) {
        const TCursistItem* cursist = FCursisten->GetCursist(row);
        const bool toon = text.isEmpty() || cursist->FNaam.contains(text, Qt::CaseInsensitive)
                          || cursist->FVoornaam.contains(text, Qt::CaseInsensitive);
        // Hiding keeps the row numbers intact, so the row still points at the right participant
        // while a filter is active.
        FGrid->setRowHidden(row, !toon);
    }
}

void TTVWOIngaveParticipatiesDlg::UpdateInvullen()
{
    // Filling in bulk requires participants, a list in which X is a valid code, and a lesson not
    // marked as open class. Setup calls this last, when all of these are set.
    const bool enabled = FCursisten && FCursisten->Count() > 0 && FCodes && FCodes->ValidCode(QLatin1Char('X'))
                         && !FOpenKlas;
    FInvullen->setEnabled(enabled);
}

bool TTVWOIngaveParticipatiesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = FGrid->currentRow();
        // Delete is refused in every column before its text is looked at, so from the grid a code
        // is cleared with Backspace or space.
        if (key->key() == Qt::Key_Delete) {
            Weiger();
            return true;
        }
        // Keys without text, such as the arrows, fall through to the grid for navigation. In the
        // code column every key with text is consumed here, Escape included, so it does not close
        // the dialog from there.
        if (row >= 0 && FGrid->currentColumn() == kCode && !key->text().isEmpty()) {
            RunUserAction([&] { KeyTyped(row, key->text().at(0)); });
            return true;
        }
    }
    return TQumoDlg::eventFilter(watched, event);
}
