/*
 * Lets the user lay out the periods of a report's period model and set the weight of each period
 * per weighting model. The screen keeps the current model and its periods in linked datasets; a
 * design action first copies the rows into in-memory definitions, then opens a modal dialog that
 * works on those by reference. Accepting a dialog makes the screen write the definitions back to
 * the dataset. After a cancelled period design, the rows are read again to drop the changes. The
 * period rows of a new-type model can be inserted and deleted only while a counter marks such a
 * write-back, and the weighting models must be loaded before the actions that depend on them are
 * switched on.
 */
#include "models/Frmperiodemodel.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "models/Frmcopymodellen.h"
#include "models/Frmperiodedef.h"
#include "types/Admtypescodes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cModelProvider = "DSPPeriodeModel";
// Serves two datasets: the periods shown on screen and the separate read-only copy that
// EersteVrijeKolom scans.
constexpr auto cPeriodesProvider = "DSPPeriodeModelPeriodes";
constexpr auto cLeerlingPuntenProvider = "DSPPeriodeModelLeerlingPunten";
constexpr auto cWegingModelProvider = "DSPSelectWegingModel";
constexpr auto cWegingenProvider = "DSPPeriodeModelPeriodeWegingen";
// Width in pixels of the row header in both design grids; the "Weging" corner label takes the same
// width so that it covers the corner exactly.
constexpr int cVasteKolom = 120;
constexpr int cNieuweBreedte = 60;
// Used for a definition whose stored width is 0, which stands for no width chosen yet.
constexpr int cStandaardBreedte = 64;

// Indexed by the row number that RijLabel and CelTekst share. Entry 0 belongs to the header line
// and gets no grid row, so entry 1, "Totaal", is the first row on screen. Rijen may not exceed the
// 16 entries.
const char* const cRijLabels[] = {"Periodes",        "Totaal",  "Blok 1",          "Vak 1.A",
                                  "Onderdeel 1.A.1", "Onderdeel 1.A.2", "Vak 1.B", "Onderdeel 1.B.1",
                                  "Onderdeel 1.B.2", "Blok 2",  "Vak 2.A",         "Onderdeel 2.A.1",
                                  "Onderdeel 2.A.2", "Vak 2.B", "Onderdeel 2.B.1", "Onderdeel 2.B.2"};

// Counts the write-back of the period definitions into the periods dataset
// while it runs.
struct TTerugSchrijven
{
    // Holds a reference, so the counter must outlive the guard. Because it counts instead of
    // setting a flag, a nested guard does not end the permission of the outer one.
    explicit TTerugSchrijven(int& teller) : Teller(teller) { ++Teller; }
    ~TTerugSchrijven() { --Teller; }
    // A copy would lower the counter a second time without having raised it.
    TTerugSchrijven(const TTerugSchrijven&) = delete;
    TTerugSchrijven& operator=(const TTerugSchrijven&) = delete;
    int& Teller;
};

// Opens a dataset for the call and closes it again, also on an error.
struct TTijdelijkOpen
{
    TQumoClientDataSet* DataSet;
    ~TTijdelijkOpen() { DataSet->Close(); }
};

// Only digits in a weighting cell.
class TCijferDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Takes the standard editor and narrows it. The pattern also accepts empty text, which
    // ZetWeging later ignores because it is not a number.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The standard delegate picks the editor by the type of the cell value; one that is not a
        // line edit is returned unchanged.
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
            edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        return editor;
    }
};

} // namespace

// ------------------------------------------------------------------ design dialogs

TOntwerpDialog::TOntwerpDialog(QWidget* parent, const QString& vraag) : TQumoDlg(parent), FVraag(vraag) {}

// Ends the dialog as accepted, after which the caller writes the data away. A derived dialog must
// put its own state into the definitions before it calls this.
void TOntwerpDialog::Bewaren()
{
    // Set before accept so that a close event arriving afterwards passes without the question
    // about unsaved changes.
    FSluiten = true;
    accept();
}

// Escape, the cancel tool and the window's close button all end up here. Without changes the
// dialog closes at once; otherwise Yes saves and ends as accepted, No drops the changes and Cancel
// keeps the dialog open.
void TOntwerpDialog::reject()
{
    if (!FSluiten && Gewijzigd()) {
        switch (Qumodlg::MessageDlg(FVraag, mtWarning, mbYesNoCancel)) {
        case mrYes:
            // Saved as the save tool saves (a period design: order and
            // widths included).
            Bewaren();
            return;
        case mrNo:
            break;
        // Any other answer returns with FSluiten still false, so the next attempt to close asks
        // again.
        default:
            return;
        }
    }
    FSluiten = true;
    TQumoDlg::reject();
}

// The window's close button would otherwise bypass the question. The event is refused first and
// reject then decides whether the dialog really closes.
void TOntwerpDialog::closeEvent(QCloseEvent* event)
{
    if (FSluiten) {
        TQumoDlg::closeEvent(event);
        return;
    }
    event->ignore();
    reject();
}

// ------------------------------------------------------------------ period design

TPeriodeDesignForm::TPeriodeDesignForm(QWidget* parent, TPeriodeDefs& defs, const TWegingDefs& wegingen,
                                       const TPeriodeWegingen& periodeWegingen)
    : TOntwerpDialog(parent, S("U heeft het periodemodel gewijzigd. \r\nWenst u de wijzigingen te bewaren ?")),
      FDefs(defs), FWegingen(wegingen), FPeriodeWegingen(periodeWegingen)
{
    // FVolgorde[c] is the period shown in column c. The list holds pointers into FDefs and owns
    // nothing, so a definition must leave this list before it is deleted. The starting order is
    // that of the definitions, which the screen loads from rows sorted on PE_VOLGORDE.
    for (int i = 0; i < FDefs.Count(); ++i)
        FVolgorde << FDefs.Items(i);
    auto* tools = new QToolBar(this);
    const auto tool = [&](const char* name, const char* caption, const char* hint, QKeySequence toets,
                          std::function<void()> doe) {
        QAction* action = tools->addAction(S(caption));
        action->setObjectName(S(name));
        action->setToolTip(S(hint));
        action->setShortcut(toets);
        // Captures the function by value because the connection lives on after this constructor,
        // while the parameter does not.
        connect(action, &QAction::triggered, this, [doe] { Qumodlg::RunAction(doe); });
        return action;
    };
    tool("ABewaren", "&Bewaren", "Periodemodel bewaren en sluiten", QKeySequence::Save, [this] { Bewaren(); });
    tool("AAnnuleren", "&Annuleren", "Sluiten zonder bewaren", QKeySequence::Cancel, [this] { Annuleren(); });
    tool("ANieuwePeriode", "&Nieuwe periode", "Nieuwe periode", QKeySequence::New, [this] { NieuwePeriode(); });
    FAEigenschappen = tool("AEigenschappen", "&Eigenschappen", "Eigenschappen", QKeySequence(Qt::Key_F2),
                           [this] { Eigenschappen(); });
    FAVerwijderen = tool("AVerwijderen", "&Verwijderen", "Verwijderen", QKeySequence::Delete,
                         [this] { Verwijderen(); });

    FGrid = Named<QTableWidget>(S("DGPeriodes"), this);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->verticalHeader()->setFixedWidth(cVasteKolom);
    FGrid->horizontalHeader()->setSectionsMovable(true);
    // Leaves room for the two lines of a column header, the code above the description.
    FGrid->horizontalHeader()->setMinimumHeight(2 * FGrid->verticalHeader()->defaultSectionSize());
    // The signal gives the logical section and then the old and new visual positions. Verplaats
    // puts the header back after each drag, so visual and logical positions are equal again at the
    // start of the next one and can be used directly as indexes in FVolgorde.
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int van, int naar) {
        Verplaats(van, naar);
    });
    connect(FGrid, &QTableWidget::currentCellChanged, this, [this](int, int kolom) { ToonGebruik(kolom); });
    connect(FGrid, &QTableWidget::cellDoubleClicked, this, [this] { Qumodlg::RunAction([this] { Eigenschappen(); }); });
    auto* noot = new QLabel(S("De bovenstaande gegevens zijn willekeurige gegevens.\r\nDe vaknamen en getoonde punten zijn "
                              "volledig willekeurig gekozen.\r\nEr wordt bij het tonen enkel rekening gehouden met de "
                              "gedefinieerde periodes. "),
                            this);
    FGebruikLabel = Named<QLabel>(S("LGebruik"), this);
    FGebruik = Named<QListWidget>(S("LBGebruik"), this);
    auto* gebruik = new QVBoxLayout;
    gebruik->addWidget(FGebruikLabel);
    gebruik->addWidget(FGebruik);
    auto* onder = new QHBoxLayout;
    onder->addWidget(noot, 1);
    onder->addLayout(gebruik);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    layout->addLayout(onder);
    resize(900, 600);
    // Has to come after the actions, the label and the usage list exist: Vul sets the current
    // cell, and that signal runs ToonGebruik, which uses all of them.
    Vul();
    // Also gives the label its text when the model has no periods at all.
    ToonGebruik(0);
}

QString TPeriodeDesignForm::RijLabel(int rij)
{
    return rij >= 0 && rij < Rijen ? S(cRijLabels[rij]) : QString();
}

// Gives the sample text for one cell from the settings of the period and the row number, without
// any real marks. With scale 20, row 3 gives the points "3/20" and the letter "D", since 65 + 3 is
// the code of D.
QString TPeriodeDesignForm::CelTekst(const TPeriodeDef& def, int rij)
{
    switch (def.PeriodeType()) {
    case ptTotaal: {
        const TTotaalDef& totaal = def.TotaalDef();
        // Other totals show their formula. A remark total shows the code of the one period whose
        // remark it takes over, for instance "Opm. P1", and falls back to its own code with a
        // marker when that period is not set.
        if (totaal.TotaalType() != ttOpmerking)
            return totaal.AsString();
        if (totaal.Termen().Count() == 1 && totaal.Termen().Items(0)->Periode())
            return S("Opm. ") + totaal.Termen().Items(0)->Periode()->Code();
        return S("Opm. ") + def.Code() + S("[geen periodedef]");
    }
    case ptLijst:
        return def.Picklist().Count() > 0 ? def.Picklist()[0] : S("[...]");
    default: {
        const QString letter = QString(QChar(65 + rij));
        const QString punt = Sysutils::Format(S("%d/%d"), {rij, def.Schaal()});
        // Letters only goes before the mixed setting. Without letters each row shows points; with
        // both allowed, odd rows show points and even rows a letter, so that both forms appear in
        // the column.
        if (def.AlleenLetters())
            return letter;
        if (!def.IngaveLetters())
            return punt;
        return rij % 2 == 1 ? punt : letter;
    }
    }
}

namespace {

// How total `totaal` uses `periode`: its code, "T2, via T1", or empty.
QString Gebruik(const TPeriodeDef& totaal, const TPeriodeDef* periode, int diepte)
{
    // A period that is not a total uses nothing, which ends the recursion. The depth limit stops
    // it when totals refer to each other in a circle.
    if (totaal.PeriodeType() != ptTotaal || diepte > 64)
        return {};
    const TTotaalTermen& termen = totaal.TotaalDef().Termen();
    // A total of this kind counts only when its first term is the period itself; the search does
    // not go on through that term.
    if (totaal.TotaalDef().SinglePeriode())
        return termen.Count() > 0 && termen.Items(0)->Periode() == periode ? totaal.Code() : QString();
    // Runs from the last term to the first and stops at the first hit, so one total gives one text
    // at most. If T2 has the terms P1 and T1, and T1 contains P1, then T1 is tried first and the
    // result is "T2, via T1", although P1 is a direct term as well.
    for (int i = termen.Count() - 1; i >= 0; --i) {
        const TPeriodeDef* term = termen.Items(i)->Periode();
        if (term == nullptr)
            continue;
        if (term == periode)
            return totaal.Code();
        // Each level puts its own code in front, so a chain of three totals reads "T3, via T2, via
        // T1".
        if (const QString binnen = Gebruik(*term, periode, diepte + 1); !binnen.isEmpty())
            return Sysutils::Format(S("%s, via %s"), {totaal.Code(), binnen});
    }
    return {};
}

} // namespace

// Tests each definition in the order of the collection, not of the columns, and returns one text
// for each total that reaches the period directly or through other totals.
QStringList TPeriodeDesignForm::GebruiktIn(const TPeriodeDefs& defs, const TPeriodeDef* periode)
{
    QStringList result;
    for (int i = 0; i < defs.Count(); ++i)
        if (const QString gebruik = Gebruik(*defs.Items(i), periode, 0); !gebruik.isEmpty())
            result << gebruik;
    return result;
}

// Rebuilds the whole grid from FVolgorde and the definitions. Column widths come from the
// definitions too, so a caller that wants to keep widths dragged by the user must collect them
// before the call and set them again after it.
void TPeriodeDesignForm::Vul()
{
    // An empty model still gets one column, with the header "(geen periode)"; HuidigePeriode
    // returns null for it.
    const int kolommen = qMax(static_cast<int>(FVolgorde.size()), 1);
    // Read before the grid is cleared, so that the same column can be made current again at the
    // end.
    const int huidige = FGrid->currentColumn();
    FGrid->clear();
    // Sample row r is shown in grid row r - 1, because row 0 is the header line.
    FGrid->setRowCount(Rijen - 1);
    FGrid->setColumnCount(kolommen);
    QStringList labels;
    for (int r = 1; r < Rijen; ++r)
        labels << RijLabel(r);
    FGrid->setVerticalHeaderLabels(labels);
    FGrid->setCornerButtonEnabled(false);
    for (int c = 0; c < kolommen; ++c) {
        TPeriodeDef* def = c < FVolgorde.size() ? FVolgorde[c] : nullptr;
        FGrid->setHorizontalHeaderItem(c, new QTableWidgetItem(def ? def->Code() + QLatin1Char('\n') + def->Omschrijving()
                                                                   : S("(geen periode)")));
        for (int r = 1; r < Rijen; ++r) {
            auto* item = new QTableWidgetItem(def ? CelTekst(*def, r) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            FGrid->setItem(r - 1, c, item);
        }
        if (def && def->Breedte() != 0)
            FGrid->setColumnWidth(c, def->Breedte());
        else
            FGrid->setColumnWidth(c, cStandaardBreedte);
    }
    // Keeps the column number within the new range: after removing the last of four columns,
    // number 3 becomes 2. On the first fill there is no current column, and -1 becomes 0.
    FGrid->setCurrentCell(0, qBound(0, huidige, kolommen - 1));
    const bool periode = HuidigePeriode() != nullptr;
    FAEigenschappen->setEnabled(periode);
    FAVerwijderen->setEnabled(periode);
}

// Returns null when no column is current or when only the placeholder column is there; callers
// have to test for it.
TPeriodeDef* TPeriodeDesignForm::HuidigePeriode() const
{
    const int kolom = FGrid->currentColumn();
    return kolom >= 0 && kolom < FVolgorde.size() ? FVolgorde[kolom] : nullptr;
}

// The width as it stands on screen, which can differ from the one in the definition until that is
// updated.
int TPeriodeDesignForm::Breedte(int kolom) const
{
    return FGrid->columnWidth(kolom);
}

// Shows which totals use the period of a column and switches the actions that need a period. It
// runs when the current cell changes, and is called directly where the usage may change without
// such a signal.
void TPeriodeDesignForm::ToonGebruik(int kolom)
{
    FGebruik->clear();
    if (kolom < 0 || kolom >= FVolgorde.size()) {
        FGebruikLabel->setText(S("Geen periode voor kolom gevonden"));
        return;
    }
    const TPeriodeDef* def = FVolgorde[kolom];
    FGebruikLabel->setText(Sysutils::Format(S("Periode %s, %s, wordt gebruikt in:"), {def->Code(), def->Omschrijving()}));
    FGebruik->addItems(GebruiktIn(FDefs, def));
    const bool periode = HuidigePeriode() != nullptr;
    FAEigenschappen->setEnabled(periode);
    FAVerwijderen->setEnabled(periode);
}

// Moves a period from one column to another, either after a header drag or when called with two
// column numbers. Positions outside the list, such as a drag of the placeholder column, are
// ignored.
void TPeriodeDesignForm::Verplaats(int van, int naar)
{
    if (van < 0 || van >= FVolgorde.size() || naar < 0 || naar >= FVolgorde.size() || van == naar)
        return;
    // A dragged header is put back in place and the period moved instead.
    if (QHeaderView* kop = FGrid->horizontalHeader(); kop->logicalIndex(naar) == van) {
        // Moving the header back would send sectionMoved again and call this method a second time.
        const QSignalBlocker blokkeer(kop);
        // Dragging column 0 to 2 in a grid of four gives the visual order 1, 2, 0, 3; moving
        // position 2 back to 0 restores 0, 1, 2, 3. After that the new order lives in FVolgorde
        // alone.
        kop->moveSection(naar, van);
    }
    // Widths are read per logical column, so they are still in the old order here and get the same
    // move as the periods.
    QList<int> breedtes;
    for (int c = 0; c < FVolgorde.size(); ++c)
        breedtes << Breedte(c);
    FVolgorde.move(van, naar);
    breedtes.move(van, naar);
    // The definitions get their new order number only in Bewaren, so FDefs cannot tell that a
    // column was moved. Moving it back does not clear the flag.
    FVerplaatst = true;
    Vul();
    for (int c = 0; c < breedtes.size(); ++c)
        FGrid->setColumnWidth(c, breedtes[c]);
    FGrid->setCurrentCell(0, naar);
}

// Totals and other periods take their column number from different series, so a number is needed
// for a new period and whenever a period changes from one group to the other.
void TPeriodeDesignForm::NieuweKolom(TPeriodeDef& def)
{
    // Takes the period's old number out of the definitions before the next number is asked for.
    def.SetKolom(-1);
    def.SetKolom(def.PeriodeType() == ptTotaal ? FDefs.NextTotaalKolom() : FDefs.NextKolom());
}

// Writes the order and widths from the screen into the definitions, then accepts. This must happen
// before the dialog ends, since the caller stores the definitions as soon as exec returns.
void TPeriodeDesignForm::Bewaren()
{
    for (int i = 0; i < FVolgorde.size(); ++i) {
        TPeriodeDef* def = FVolgorde[i];
        // Order numbers start at 1, so the period in column 2 gets number 3. Values that are
        // already right are not set again.
        if (def->Volgorde() != i + 1)
            def->SetVolgorde(i + 1);
        if (def->Breedte() != Breedte(i))
            def->SetBreedte(Breedte(i));
    }
    TOntwerpDialog::Bewaren();
}

void TPeriodeDesignForm::Annuleren()
{
    reject();
}

// Decides whether closing asks to save. The widths on screen are not compared here, only moved
// columns and changes in the definitions themselves.
bool TPeriodeDesignForm::Gewijzigd() const
{
    return FVerplaatst || FDefs.Modified();
}

// The definition is added first because the properties dialog edits an existing one, and is
// deleted again when the user cancels. FVolgorde gets the pointer only after acceptance, so a
// cancelled period never shows up as a column.
void TPeriodeDesignForm::NieuwePeriode()
{
    TPeriodeDef* def = FDefs.AddPeriode();
    def->SetBreedte(cNieuweBreedte);
    def->SetVolgorde(static_cast<int>(FVolgorde.size()) + 1);
    TPeriodeDefEditForm dialog(this);
    dialog.SetPeriodeDef(def);
    dialog.SetWegingDefs(&FWegingen);
    dialog.SetPeriodeWegingen(&FPeriodeWegingen);
    dialog.SetNieuwePeriode(true);
    dialog.SetVolledigeEdit(true);
    if (dialog.Uitvoeren() != QDialog::Accepted) {
        def->Delete();
        return;
    }
    // Waits until the dialog is accepted, because the kind chosen there decides which series the
    // column number comes from.
    NieuweKolom(*def);
    FVolgorde << def;
    Vul();
    FGrid->setColumnWidth(static_cast<int>(FVolgorde.size()) - 1, def->Breedte());
    FGrid->setCurrentCell(0, static_cast<int>(FVolgorde.size()) - 1);
}

// Edits the period of the current column on the live definition. The column number changes only
// when the dialog turned a total into another kind of period, or the reverse.
void TPeriodeDesignForm::Eigenschappen()
{
    TPeriodeDef* def = HuidigePeriode();
    if (def == nullptr)
        return;
    const int kolom = FGrid->currentColumn();
    // Hands the width on screen to the definition, so that the dialog starts from what the user
    // sees and the refill below keeps that width.
    def->SetBreedte(Breedte(kolom));
    const bool wasTotaal = def->PeriodeType() == ptTotaal;
    TPeriodeDefEditForm dialog(this);
    dialog.SetPeriodeDef(def);
    dialog.SetWegingDefs(&FWegingen);
    dialog.SetPeriodeWegingen(&FPeriodeWegingen);
    if (dialog.Uitvoeren() == QDialog::Accepted && wasTotaal != (def->PeriodeType() == ptTotaal))
        NieuweKolom(*def);
    Vul();
    FGrid->setColumnWidth(kolom, def->Breedte() != 0 ? def->Breedte() : cStandaardBreedte);
    // The current column stays the same, so its signal cannot be relied on, while the code,
    // description or terms may have changed.
    ToonGebruik(kolom);
}

// Deletes the current period unless a total still refers to it. The checks come before any change,
// so an error leaves the grid and the definitions as they were.
void TPeriodeDesignForm::Verwijderen()
{
    TPeriodeDef* def = HuidigePeriode();
    if (def == nullptr)
        return;
    // The question appears only when confirmation of deletions is switched on; otherwise the first
    // test already skips it.
    if (Qumoclientdataset::ConfirmDeletion()
        && Qumodlg::MessageDlg(S("Wilt u deze periode verwijderen ?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // A total keeps pointers to its periods, so a period that is still a term may not disappear.
    // The period itself is skipped, as its own terms go with it.
    for (int i = 0; i < FDefs.Count(); ++i) {
        const TPeriodeDef* totaal = FDefs.Items(i);
        if (totaal == def || totaal->PeriodeType() != ptTotaal)
            continue;
        const TTotaalTermen& termen = totaal->TotaalDef().Termen();
        for (int t = 0; t < termen.Count(); ++t)
            if (termen.Items(t)->Periode() == def)
                Qumoutils::RaiseClientError(S("De periode \"%s\" wordt nog gebruikt in totaal \"%s\" en kan niet "
                                              "verwijderd worden."),
                                            {def->Code(), totaal->Code()});
    }
    // Filled by the search below with the total that blocks the deletion, for use in the message.
    TPeriodeDef* pb = nullptr;
    if (def->SubformulesHerberekenen() && FDefs.HasPeriodesPBTotaalKolomForperiode(def->ID(), pb))
        Qumoutils::RaiseClientError(S("De periode \"%s\" wordt nog gebruikt in puntenboek totaal kolom totaal \"%s\" "
                                      "en kan niet verwijderd worden."),
                                    {def->Code(), pb->Code()});
    QList<int> breedtes;
    for (int c = 0; c < FVolgorde.size(); ++c)
        breedtes << Breedte(c);
    // The period leaves the column list, with its width, before it is deleted, so that Vul does
    // not reach a deleted definition.
    const int kolom = static_cast<int>(FVolgorde.indexOf(def));
    FVolgorde.removeAt(kolom);
    breedtes.removeAt(kolom);
    def->Delete();
    Vul();
    for (int c = 0; c < breedtes.size(); ++c)
        FGrid->setColumnWidth(c, breedtes[c]);
    // The column number can be the same as before while another period now stands there, so the
    // usage list is filled explicitly.
    ToonGebruik(FGrid->currentColumn());
}

// ------------------------------------------------------------------ weighting design

TWegingDesignForm::TWegingDesignForm(QWidget* parent, const TPeriodeDefs& defs, const TWegingDefs& wegingen,
                                     TPeriodeWegingen& periodeWegingen)
    : TOntwerpDialog(parent,
                     S("U heeft de wegingen voor het periodemodel gewijzigd. \r\nWenst u de wijzigingen te bewaren ?")),
      FDefs(defs), FWegingen(wegingen), FPeriodeWegingen(periodeWegingen)
{
    auto* tools = new QToolBar(this);
    QAction* bewaren = tools->addAction(S("&Bewaren"));
    bewaren->setObjectName(S("ABewaren"));
    connect(bewaren, &QAction::triggered, this, TQumoDlg::Guarded([this] { Bewaren(); }));
    QAction* annuleren = tools->addAction(S("&Annuleren"));
    annuleren->setObjectName(S("AAnnuleren"));
    // reject is virtual, so this reaches the version that asks about unsaved changes.
    connect(annuleren, &QAction::triggered, this, &QDialog::reject);

    // At least one row and one column are made even without data; ZetWeging ignores cells that
    // have no weighting model or period behind them.
    FGrid = Named<QTableWidget>(S("DGWegingen"), qMax(FWegingen.Count(), 1), qMax(FDefs.Count(), 1), this);
    FGrid->verticalHeader()->setFixedWidth(cVasteKolom);
    FGrid->horizontalHeader()->setMinimumHeight(40);
    FGrid->setItemDelegate(new TCijferDelegate(FGrid));
    FGrid->setCornerButtonEnabled(false);
    QStringList koppen;
    for (int c = 0; c < FDefs.Count(); ++c)
        koppen << FDefs.Items(c)->Code() + QLatin1Char('\n') + FDefs.Items(c)->Omschrijving();
    FGrid->setHorizontalHeaderLabels(koppen);
    QStringList rijen;
    for (int r = 0; r < FWegingen.Count(); ++r) {
        rijen << FWegingen.Items(r)->Naam();
        for (int c = 0; c < FDefs.Count(); ++c) {
            // A missing weight counts as 1 and is shown that way; ZetWeging follows the same rule
            // and stores no record for an untouched 1.
            const TPeriodeWeging* weging = FPeriodeWegingen.FindWeging(FDefs.Items(c)->ID(), FWegingen.Items(r)->ID());
            auto* item = new QTableWidgetItem(weging ? Sysutils::CurrToStr(weging->Weging()) : S("1"));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(r, c, item);
        }
    }
    FGrid->setVerticalHeaderLabels(rijen);
    // Lies over the empty corner of the grid as a child widget; its size has to match the row
    // header width and the minimum height of the column header.
    auto* hoek = new QLabel(S("Weging"), FGrid);
    hoek->setGeometry(0, 0, cVasteKolom, 40);
    // Connected after the cells are filled, because each setItem would otherwise be taken for
    // input by the user.
    connect(FGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        ZetWeging(item->row(), item->column(), item->text());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FGrid, 1);
    resize(800, 400);
}

// Takes one edited cell into the in-memory weights. Text that is not a whole number, empty text
// included, leaves the stored weight as it is.
void TWegingDesignForm::ZetWeging(int rij, int kolom, const QString& tekst)
{
    if (rij < 0 || rij >= FWegingen.Count() || kolom < 0 || kolom >= FDefs.Count())
        return;
    bool ok = false;
    const int waarde = tekst.toInt(&ok);
    if (!ok)
        return;
    const int periode = FDefs.Items(kolom)->ID();
    const int model = FWegingen.Items(rij)->ID();
    // An existing weight is updated in place and marked, also when it goes back to 1; the record
    // is not removed.
    if (TPeriodeWeging* weging = FPeriodeWegingen.FindWeging(periode, model)) {
        if (weging->Weging() != Currency(waarde)) {
            weging->SetWeging(Currency(waarde));
            weging->SetModified(true);
            FGewijzigd = true;
        }
    } else if (waarde != 1) {
        // Reached only for a weight that differs from the default. Typing 3 in an untouched cell
        // adds a record, typing 1 adds nothing and does not count as a change.
        FPeriodeWegingen.AddWeging(periode, model, Currency(waarde));
        FGewijzigd = true;
    }
}

// ------------------------------------------------------------------ the screen

TPeriodeModelForm::TPeriodeModelForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Rapport Modellen Periodemodel"));
    SetGroup(S("Periodemodel"));
    SetTabCaption(S("Periodemodel"));
    SetDefaultBrowserForm(S("TRapBrowseInstellingForm"));
    AddFormLink(S("Rapport datums"), S("Rapport datums"), S("TRapportPeriodeDataForm"));
    SetSaveOnPrint(true);

    FModel = CreateClientDataSet(S(cModelProvider));
    FModel->SetIDField(S("MP_ID"));
    FModel->SetChangedByField(S("MP_VERANDERDDOOR"));
    FModel->SetChangedOnField(S("MP_VERANDERDOP"));
    // Models with the same code are put in order of their start date.
    FModel->Sort(S("MP_CODE;MP_VAN"));
    FModel->OnNewRecord = [this](TDataSet& dataSet) { NewModel(dataSet); };
    FModel->BeforeDelete = [this](TDataSet&) { BeforeDeleteModel(); };
    FModel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"MP_CODE", "Code"}, {"MP_OMSCHRIJVING", "Omschrijving"}, {"MP_VAN", "Vanaf datum"},
                                  {"MP_TOT", "Tot datum"}, {"MP_TOTALEN", "Periodetotaal"}, {"MP_FLAGS", "Vlaggen"},
                                  {"MP_OUDMODEL", "Oud type"}});
        // Hides each field that is not named here, so a field added to the provider stays out of
        // the grid until it is listed.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(
                QStringList{S("MP_CODE"), S("MP_OMSCHRIJVING"), S("MP_VAN"), S("MP_TOT"), S("MP_OUDMODEL")}.contains(
                    dataSet.Fields(i)->FieldName()));
        for (const char* veld : {"MP_CODE", "MP_OMSCHRIJVING", "MP_VAN", "MP_TOT", "MP_FLAGS"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        dataSet.FieldByName(S("MP_VAN"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("MP_TOT"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // Runs on each move to another model. The valid weighting models depend on the institution and
    // dates of the current row, and loading them also refreshes the actions.
    FModel->AfterScroll = [this](TDataSet&) {
        RunUserAction([this] {
            // The periods follow the model from its first row on.
            if (!FPeriodes->Active() && !FModel->IsEmpty())
                FPeriodes->Open();
            LaadGeldigeWegingModellen();
        });
    };
    FDSModel = CreateDataSource(FModel);
    SetMainDataSource(FDSModel);
    SetMasterKey(FModel, S("IS_ID"));

    FPeriodes = CreateClientDataSet(S(cPeriodesProvider));
    FPeriodes->SetIDField(S("PE_ID"));
    FPeriodes->SetChangedByField(S("PE_VERANDERDDOOR"));
    FPeriodes->SetChangedOnField(S("PE_VERANDERDOP"));
    FPeriodes->Sort(S("PE_VOLGORDE"));
    FPeriodes->OnNewRecord = [this](TDataSet& dataSet) { NewPeriode(dataSet); };
    // Rows of a new-type model come and go only through the design dialog.
    FPeriodes->BeforeInsert = [this](TDataSet&) {
        // An insert passes only during a write-back by this screen or in an old-type model.
        // Without a current model OudModel is false, so inserting is refused then too.
        if (FTerugSchrijven == 0 && !OudModel())
            Qumoutils::RaiseClientError(S("U heeft geen rechten om hier toe te voegen."));
    };
    FPeriodes->BeforeDelete = [this](TDataSet&) {
        if (FTerugSchrijven == 0 && !OudModel())
            Qumoutils::RaiseClientError(S("U heeft geen rechten om hier te verwijderen."));
    };
    FPeriodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PE_CODE", "Code"}, {"PE_OMSCHRIJVING", "Omschrijving"}, {"PE_VOLGORDE", "Volgorde"},
                                  {"PE_AFDRUKSCHAAL", "Schaal Afdruk"}, {"PE_RELATIEVESCHAAL", "Schaal relatief"},
                                  {"PE_TOTAALFORMULE", "Formule"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(
                QStringList{S("PE_CODE"), S("PE_OMSCHRIJVING"), S("PE_VOLGORDE")}.contains(dataSet.Fields(i)->FieldName()));
    };
    FDSPeriodes = CreateDataSource(FPeriodes);
    FPeriodes->SetMasterdataSource(FDSModel, S("MP_ID"));

    // A second dataset on the period rows, so that looking for a free column number does not move
    // the cursor of FPeriodes while it is adding a record. EersteVrijeKolom depends on this sort
    // order.
    FKolommen = CreateClientDataSet(S(cPeriodesProvider));
    FKolommen->SetReadOnly(true);
    FKolommen->Sort(S("PE_KOLOM"));
    FLeerlingPunten = CreateClientDataSet(S(cLeerlingPuntenProvider));
    FLeerlingPunten->SetReadOnly(true);
    FWegingModellen = CreateClientDataSet(S(cWegingModelProvider));
    FWegingModellen->SetReadOnly(true);
    SetMasterKey(FWegingModellen, S("IS_ID"));
    FWegingen = CreateClientDataSet(S(cWegingenProvider));
    FWegingen->SetIDField(S("PW_ID"));
    FWegingen->SetChangedByField(S("PW_VERANDERDDOOR"));
    FWegingen->SetChangedOnField(S("PW_VERANDERDOP"));
    // Changes are held until Wegingen applies them together, which also makes it possible to
    // cancel them together after an error.
    FWegingen->SetAutoCommit(false);
    FWegingen->SetConfirmDelete(false);

    const auto actie = [this](const char* name, const char* caption, std::function<void()> doe) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        connect(action, &QAction::triggered, this, Guarded(doe));
        return action;
    };
    FACopy = actie("ACopy", "&Copiëren", [this] {
        if (FModel->Active() && !FModel->IsEmpty())
            Frmcopymodellen::CopyThisPeriodeModel(*this, *FModel,
                                                  FModel->FieldByName(S("MP_INSTELLING_FK"))->AsInteger());
    });
    FAPeriodes = actie("APeriodes", "&Periodes", [this] { Periodes(); });
    FAWegingen = actie("AWegingen", "&Wegingen", [this] { Wegingen(); });
    FADetails = actie("APeriodeDetails", "&Details", [this] { PeriodeDetails(); });
    // Ties a button to an action in both directions: a click triggers the action, and the button
    // follows the action's enabled state.
    const auto knop = [this](QWidget* parent, const char* name, const char* caption, QAction* action) {
        auto* button = Named<QPushButton>(S(name), S(caption), parent);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        return button;
    };

    auto* tools = new QToolBar(this);
    tools->addActions(RecordActions());
    auto* grid = Schermdelen::Grid(this, "GRPeriodeModel", FDSModel);
    grid->SetReadOnly(true);
    grid->SetCheckBoxColumn(S("MP_OUDMODEL"));

    FTabs = Named<QTabWidget>(S("PCModel"), this);
    auto* model = new QWidget(FTabs);
    auto* modelForm = new QFormLayout(model);
    const auto veld = [&](const char* caption, const char* name, QWidget* editor) {
        editor->setObjectName(S(name));
        auto* label = new QLabel(S(caption), model);
        label->setBuddy(editor);
        modelForm->addRow(label, editor);
    };
    auto* code = new TQumoDBEdit(model);
    code->Bind(FDSModel, S("MP_CODE"));
    code->setMaxLength(5);
    veld("&Code", "EMP_CODE", code);
    auto* omschrijving = new TQumoDBEdit(model);
    omschrijving->Bind(FDSModel, S("MP_OMSCHRIJVING"));
    omschrijving->setMaxLength(80);
    veld("&Omschrijving", "EMP_OMSCHRIJVING", omschrijving);
    auto* van = new TQumoDBDateEdit(model);
    van->Bind(FDSModel, S("MP_VAN"));
    veld("Vanaf &datum", "EMP_VAN", van);
    auto* tot = new TQumoDBDateEdit(model);
    tot->Bind(FDSModel, S("MP_TOT"));
    veld("&Tot datum", "EMP_TOT", tot);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(knop(model, "BKopieren", "&Kopiëren", FACopy));
    knoppen->addWidget(knop(model, "BPeriodes", "&Periodes", FAPeriodes));
    knoppen->addWidget(knop(model, "BWegingen", "&Wegingen", FAWegingen));
    knoppen->addStretch();
    modelForm->addRow(knoppen);
    FTabs->addTab(model, S("Mode&l"));

    FPeriodesTab = new QWidget(FTabs);
    auto* periodesLayout = new QHBoxLayout(FPeriodesTab);
    auto* periodesGrid = Schermdelen::Grid(FPeriodesTab, "GRPeriodes", FDSPeriodes);
    periodesGrid->SetReadOnly(true);
    auto* details = new QWidget(FPeriodesTab);
    auto* detailsForm = new QFormLayout(details);
    auto* peCode = Schermdelen::Veld<TQumoDBEdit>(details, "EPE_CODE", FDSPeriodes, "PE_CODE");
    peCode->setReadOnly(true);
    detailsForm->addRow(S("Code"), peCode);
    auto* peOmschrijving = Schermdelen::Veld<TQumoDBEdit>(details, "EPE_OMSCHRIJVING", FDSPeriodes, "PE_OMSCHRIJVING");
    peOmschrijving->setReadOnly(true);
    detailsForm->addRow(S("Omschrijving"), peOmschrijving);
    auto* blokkeren =
        Schermdelen::Vlag(details, "CBIngaveBlokkeren", S("&Ingave blokkeren"), FDSPeriodes, "PE_OPTIES", 0);
    detailsForm->addRow(blokkeren);
    auto* attitudes =
        Schermdelen::Vlag(details, "CBIngaveAttitudes", S("Ingave &attitudes"), FDSPeriodes, "PE_OPTIES", 5);
    detailsForm->addRow(attitudes);
    detailsForm->addRow(knop(details, "BDetails", "&Details", FADetails));
    periodesLayout->addWidget(periodesGrid, 1);
    periodesLayout->addWidget(details);
    FTabs->addTab(FPeriodesTab, S("Periode&s"));

    // Set once the tabs and actions exist, because UpdateActies uses them all.
    FDSModel->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    FDSPeriodes->OnStateChange = [this](TDataSource&) { UpdateActies(); };
    FDSPeriodes->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(FTabs);
    // Comes after the buttons are connected, since they only hear of changes in the enabled state
    // made from then on.
    UpdateActies();
}

TPeriodeModelForm::~TPeriodeModelForm() = default;

void TPeriodeModelForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    if (TQumoForm* browser = GetMasterBrowserForm(); browser && master)
        browser->SetGroup(Group());
}

// Bit 0 of MP_FLAGS marks an old-type model: flags 3 gives true, flags 2 false. Without a current
// model the answer is false.
bool TPeriodeModelForm::OudModel() const
{
    return FModel->Active() && !FModel->IsEmpty() && (FModel->FieldByName(S("MP_FLAGS"))->AsInteger() & 1) != 0;
}

// Derives the state of all actions and the periods tab from the datasets and the loaded weighting
// models. It changes no data, so it can be called after any change.
void TPeriodeModelForm::UpdateActies()
{
    const bool model = FModel->Active() && !FModel->IsEmpty();
    const bool browse = model && FModel->State() == TDataSetState::dsBrowse;
    const bool oud = OudModel();
    FACopy->setEnabled(model);
    // Designing periods or weights is blocked while the model is being edited, because the dialogs
    // work from its stored key and dates.
    FAPeriodes->setEnabled(browse && !oud);
    FAWegingen->setEnabled(browse && !oud && FWegingDefs.Count() > 0);
    FADetails->setEnabled(FPeriodes->Active() && !FPeriodes->IsEmpty()
                          && FPeriodes->State() == TDataSetState::dsBrowse);
    // The periods of an old-type model are not laid out here.
    const int index = FTabs->indexOf(FPeriodesTab);
    // Goes back to the first tab before the periods tab is hidden, so that the user lands on the
    // model data.
    if (oud && FTabs->currentIndex() == index)
        FTabs->setCurrentIndex(0);
    FTabs->setTabVisible(index, !oud);
}

// Fills in a new model: the institution of the current selection, a validity from the start of the
// working year, and flags 0, which makes it a new-type model for OudModel.
void TPeriodeModelForm::NewModel(TDataSet& dataSet)
{
    if (TParam* instelling = FModel->FindParam(S("IS_ID")))
        dataSet.FieldByName(S("MP_INSTELLING_FK"))->SetValue(instelling->Value());
    dataSet.FieldByName(S("MP_VAN"))->SetAsDate(Adminprefs::StartOfWerkJaar());
    dataSet.FieldByName(S("MP_TOT"))->SetAsDate(Admtypes::EndOfZerozu);
    dataSet.FieldByName(S("MP_FLAGS"))->SetAsInteger(0);
}

// Returns the lowest column number from 1 that the model's periods do not use. With the sorted
// numbers 1, 2, 4 the candidate goes to 2 and 3, does not match 4, and 3 is returned. Duplicates
// are harmless: 1, 1, 2 gives 3. Without periods the result is 1.
int TPeriodeModelForm::EersteVrijeKolom()
{
    TTijdelijkOpen sluiten{FKolommen};
    FKolommen->Close();
    FKolommen->ParamByName(S("MP_ID"))->SetValue(FModel->FieldByName(S("MP_ID"))->AsInteger());
    FKolommen->Open();
    int kolom = 1;
    for (FKolommen->First(); !FKolommen->Eof(); FKolommen->Next())
        if (FKolommen->FieldByName(S("PE_KOLOM"))->AsInteger() == kolom)
            ++kolom;
    return kolom;
}

// Gives a new period row its link to the current model and neutral settings; the column number is
// looked up last, through the separate dataset.
void TPeriodeModelForm::NewPeriode(TDataSet& dataSet)
{
    dataSet.FieldByName(S("PE_PERIODEMODEL_FK"))->SetAsInteger(FModel->FieldByName(S("MP_ID"))->AsInteger());
    dataSet.FieldByName(S("PE_AFDRUKSCHAAL"))->SetAsInteger(1);
    dataSet.FieldByName(S("PE_RELATIEVESCHAAL"))->SetAsString(S("+"));
    dataSet.FieldByName(S("PE_TYPEPERIODE"))->SetAsInteger(0);
    dataSet.FieldByName(S("PE_TOTAALTYPE"))->SetAsInteger(0);
    dataSet.FieldByName(S("PE_BREEDTE"))->SetAsInteger(0);
    dataSet.FieldByName(S("PE_OPTIES"))->SetAsInteger(0);
    dataSet.FieldByName(S("PE_KOLOM"))->SetAsInteger(EersteVrijeKolom());
}

// Counts the series of pupil marks attached to the model and asks for confirmation when there are
// any. Throwing from this hook stops the deletion.
void TPeriodeModelForm::BeforeDeleteModel()
{
    qint64 aantal = 0;
    {
        // The inner block closes the count dataset before the question appears, so it does not
        // stay open while the user thinks.
        TTijdelijkOpen sluiten{FLeerlingPunten};
        FLeerlingPunten->Close();
        FLeerlingPunten->ParamByName(S("LP_PeriodeModel_FK"))->SetValue(FModel->FieldByName(S("MP_ID"))->AsInteger());
        FLeerlingPunten->Open();
        aantal = FLeerlingPunten->FieldByName(S("TOTAAL"))->AsLargeInt();
    }
    if (aantal > 0
        && Qumodlg::MessageDlg(Sysutils::Format(S("Opgelet : er zijn %d reeksen leerlingpunten aan het periodemodel "
                                                  "verbonden en die zullen verwijderd worden. Verder ?"),
                                                {aantal}),
                               mtWarning, mbYesNo)
               != mrYes)
        throw EAbort();
}

// Copies the periods of the current model into FPeriodeDefs and puts the cursor back on the row it
// came from.
void TPeriodeModelForm::LeesPeriodes()
{
    const int mpID = FModel->FieldByName(S("MP_ID"))->AsInteger();
    // Fetches rows again only when the dataset is closed or still holds the periods of another
    // model.
    if (!FPeriodes->Active() || FPeriodes->ParamByName(S("MP_ID"))->Value().toInt() != mpID)
        FPeriodes->RefreshParam(S("MP_ID"), mpID);
    // Stays invalid when there are no periods, in which case there is no row to return to.
    const QVariant huidige = FPeriodes->IsEmpty() ? QVariant() : FPeriodes->FieldByName(S("PE_ID"))->Value();
    FPeriodes->First();
    FPeriodeDefs.LoadFromDataSet(*FPeriodes);
    if (huidige.isValid())
        FPeriodes->Locate(S("PE_ID"), huidige);
}

// Loads the weighting models whose validity overlaps that of the current period model, then
// refreshes the actions.
void TPeriodeModelForm::LaadGeldigeWegingModellen()
{
    // Cleared before the early return, so that without a model no weighting models of an earlier
    // one remain and the weights action goes off.
    FWegingDefs.Clear();
    // Runs UpdateActies on each way out, including the early return and an exception. It is
    // declared first and so destroyed last, after the filter has been removed.
    struct TActies
    {
        TPeriodeModelForm* Form;
        ~TActies() { Form->UpdateActies(); }
    } acties{this};
    if (!FModel->Active() || FModel->IsEmpty())
        return;
    // The models of the institution the period model belongs to.
    FWegingModellen->RefreshParam(S("IS_ID"), FModel->FieldByName(S("MP_INSTELLING_FK"))->AsInteger());
    // Valid when the validities overlap, both ends included.
    const QDate van = FModel->FieldByName(S("MP_VAN"))->AsDate();
    const QDate tot = FModel->FieldByName(S("MP_TOT"))->AsDate();
    // The dates are captured by value. For a model valid from 1 September, a weighting model
    // ending on 1 September still passes and one ending on 31 August just before it does not.
    FWegingModellen->OnFilterRecord = [van, tot](TDataSet& dataSet, bool& accept) {
        accept = dataSet.FieldByName(QStringLiteral("WG_VAN"))->AsDate() <= tot
                 && dataSet.FieldByName(QStringLiteral("WG_TOT"))->AsDate() >= van;
    };
    // Removes the filter also when loading fails; left in place, it would apply the dates of this
    // model to the next one.
    struct TFilterUit
    {
        TQumoClientDataSet* DataSet;
        ~TFilterUit()
        {
            DataSet->SetFiltered(false);
            DataSet->OnFilterRecord = nullptr;
        }
    } uit{FWegingModellen};
    FWegingModellen->SetFiltered(true);
    FWegingModellen->First();
    FWegingDefs.LoadFromDataset(*FWegingModellen);
}

// Loads the weighting models and then the stored weights of the current period model. The dialogs
// need both, so it runs before each of them opens.
void TPeriodeModelForm::InitWegingModellen()
{
    LaadGeldigeWegingModellen();
    // Without valid weighting models the weights are emptied too, so that no dialog sees the
    // weights of an earlier model.
    if (FWegingDefs.Count() == 0) {
        FPeriodeWegingen.Clear();
        return;
    }
    FWegingen->RefreshParam(S("MP_ID"), FModel->FieldByName(S("MP_ID"))->AsInteger());
    FWegingen->First();
    FPeriodeWegingen.LoadFromDataset(*FWegingen);
    // Each stored weight must belong to a weighting model that is still valid. Otherwise the error
    // stops the calling action before its dialog opens, and the message names the model.
    for (int i = 0; i < FPeriodeWegingen.Count(); ++i) {
        const int model = FPeriodeWegingen.Items(i)->WegingModelID();
        if (FWegingDefs.FindWegingID(model) == nullptr)
            Qumoutils::RaiseClientError(
                S("Weging model %d is niet geldig op huidige datum, gelieve de van/tot datum aan te passen."), {model});
    }
}

// Designs the periods on freshly loaded definitions. The dialog works on the members by reference,
// so its changes are already in FPeriodeDefs when it returns.
void TPeriodeModelForm::Periodes()
{
    if (!FAPeriodes->isEnabled())
        return;
    LeesPeriodes();
    InitWegingModellen();
    TPeriodeDesignForm dialog(this, FPeriodeDefs, FWegingDefs, FPeriodeWegingen);
    dialog.setWindowTitle(Sysutils::Format(S("Periodemodel %s: periodes"), {FModel->FieldByName(S("MP_CODE"))->AsString()}));
    if (dialog.exec() == QDialog::Accepted) {
        // Lets the save insert and delete period rows, which the dataset hooks refuse for a
        // new-type model at other times.
        const TTerugSchrijven schrijven{FTerugSchrijven};
        const QStringList waarschuwingen = FPeriodeDefs.SaveToDataSet(*FPeriodes);
        for (const QString& waarschuwing : waarschuwingen)
            Qumodlg::MessageDlg(waarschuwing, mtWarning, {mbOK});
    }
    // Done after a cancel as well: the dialog has changed the definitions in memory, and reading
    // the rows again restores them.
    LeesPeriodes();
    UpdateActies();
}

// Edits the weights in memory and sends them to the database as one batch. The weighting models
// are loaded again first, so the check on their number uses the model's current dates.
void TPeriodeModelForm::Wegingen()
{
    if (!FAWegingen->isEnabled())
        return;
    LeesPeriodes();
    InitWegingModellen();
    if (FWegingDefs.Count() == 0)
        Qumoutils::RaiseClientError(S("Geen wegingen gedefinieerd op datum van vandaag."));
    TWegingDesignForm dialog(this, FPeriodeDefs, FWegingDefs, FPeriodeWegingen);
    dialog.setWindowTitle(
        Sysutils::Format(S("Wegingen voor periodemodel %s."), {FModel->FieldByName(S("MP_OMSCHRIJVING"))->AsString()}));
    // The edited weights stay in memory after a cancel, but InitWegingModellen reloads or clears
    // them before another dialog uses them.
    if (dialog.exec() != QDialog::Accepted)
        return;
    try {
        FPeriodeWegingen.SaveToDataset(*FWegingen);
        if (FWegingen->ChangeCount() > 0)
            FWegingen->ApplyUpdates(0);
    } catch (...) {
        // Drops the pending rows so that a failed save is not sent along with the next one; the
        // error still reaches the user.
        FWegingen->CancelUpdates();
        throw;
    }
}

// Edits one period without the design grid. The new-period and full-edit settings keep their false
// defaults, so this is the narrower form of the dialog.
void TPeriodeModelForm::PeriodeDetails()
{
    if (!FADetails->isEnabled())
        return;
    // Read before the definitions are loaded, because that moves the cursor through the rows.
    const int peID = FPeriodes->FieldByName(S("PE_ID"))->AsInteger();
    LeesPeriodes();
    InitWegingModellen();
    TPeriodeDef* def = FPeriodeDefs.PeriodeByID(peID);
    TPeriodeDefEditForm dialog(this);
    dialog.SetPeriodeDef(def);
    dialog.SetWegingDefs(&FWegingDefs);
    dialog.SetPeriodeWegingen(&FPeriodeWegingen);
    if (dialog.Uitvoeren() == QDialog::Accepted) {
        // Saves this one definition under the same permission as the full design; a cancelled
        // dialog writes nothing.
        const TTerugSchrijven schrijven{FTerugSchrijven};
        def->SaveToDataSet(*FPeriodes);
    }
}
