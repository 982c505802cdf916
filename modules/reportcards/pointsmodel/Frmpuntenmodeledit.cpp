/*
 * Builds a five-tab dialog in which the user sets the options of a points model, generates its
 * columns, rows and cells, adjusts single cells and compiles the result into a calculation sheet.
 * The options live in the widgets: PutOptions fills them and TakeOptions reads them back, so the
 * model gets a changed box only on Generate or OK, while cell, column and row changes go into the
 * model at once. Both grids draw from the model through index lists made by BuildGrids, which must
 * run again whenever the set of columns changes. OK closes the dialog only when compiling
 * succeeds.
 */
#include "pointsmodel/Frmpuntenmodeledit.h"

#include "Schermdelen.h"
#include "Guirekenblad.h"
#include "Iscolor.h"
#include "Puntenmodelupdate.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "pointsmodel/Frmcelleigenschappen.h"
#include "rtl/Format.h"
#include "rtl/Stringlist.h"
#include "widgets/Drawgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The two tables below are indexed by the same option number and sized by oAantal. A forgotten
// entry at the end still compiles and yields null strings here and 0 in VakOptie, so a new option
// needs a row in both, at the same position.
struct TOptieDef
{
    const char* Caption;
    const char* Name;
};

// The captions of the option boxes, in the order of TOptie.
constexpr TOptieDef OptieDefs[TPuntenModelEditForm::oAantal] = {
    {"Extra kolom met vakcode", "CBCodeCol"},
    {"&Totaal over blokken heen", "CBTotaal"},
    {"Totaal onderaan", "CBTotaalOnderaan"},
    {"Berekenen uit vakonderdelen", "CBTotaalFromVakonderdelen"},
    {"Afdrukschaal van periodes negeren", "CBTotaalIgnorePeriodeSchaal"},
    {"Totaal opmaken als tekst", "CBFormatTotaalAsText"},
    {"Blok &hoofding tonen", "CBBlok"},
    {"&Geen totalen", "CBBlokNoTotaal"},
    {"Berekenen uit vakonderdelen", "CBBlokFromVakonderdelen"},
    {"Blok onder vakken", "CBBlokOnderaan"},
    {"Bloktotalen opmaken als t&ekst", "CBFormatBlokAsText"},
    {"Va&k hoofding tonen", "CBVak"},
    {"Geen t&otalen", "CBVakNoTotaal"},
    {"Vak onder vakonderdelen", "CBVakOnderaan"},
    {"Vaktotalen opmaken al&s tekst", "CBFormatVakAsText"},
    {"Opmerking bij vak afdrukken", "CBOpmerkingInVak"},
    {"Opmerking ook bij vakonderdelen", "CBOpmerkingInVakOnderdeel"},
    {"Totalen horizontaal berekenen", "CBTotaalHorizontaal"},
    {"Wegingmodel gebruiken bij vertikale totalen", "CBVertikaalMetWegingModel"},
    {"Vakweging en wegingmodel gebruiken bij vertikale totalen", "CBVertikaalMetVakEnModelWeging"},
    {"Extra rij met omschrijving periode ", "CBOmschrijvingRow"},
};

// The subject option of each box (-1: a period option or none).
constexpr int VakOptie[TPuntenModelEditForm::oAantal] = {
    voCodeCol, voTotaal, voTotaalOnderaan, voTotaalFromVakonderdelen, voTotaalIgnorePeriodeSchaal,
    voFormatTotaalAsText, voBlok, voBlokNoTotaal, voBlokFromVakonderdelen, voBlokOnderaan, VoFormatBlokAsText,
    voVak, voVakNoTotaal, voVakOnderaan, VoFormatVakAsText, voOpmerkingInVak, voOpmerkinginVakOnderdeel,
    voTotaalHorizontaal, voVertikaalMetWegingModel, voVertikaalMetVakEnModelWeging, -1};

// The properties of the exceptions grid.
const char* const Eigenschappen[] = {"Naam cel",
                                     "Verticale weging",
                                     "Afdrukmaximum",
                                     "Decimalen",
                                     "Nul niet tonen",
                                     "Nullen achteraan niet drukken",
                                     "Tekort onder %",
                                     "Tekort aanduiden in kleur",
                                     "Tekort aanduiden met tekst",
                                     "Tekst tekort voor punt",
                                     "Tekst tekort achter punt",
                                     "Afdukrmaximum tonen",
                                     "Scheiding punt/maximum",
                                     "Tekst deliberatiepunt"};

// Must produce the same words that LeesJaNee accepts and the pick list offers, because a shown
// value is read back as text when the user leaves the editor.
QString JaNee(bool value)
{
    return value ? S("Ja") : S("Nee");
}

// "Nee" false, "Ja" true, in any case; any other text leaves `value`.
bool LeesJaNee(const QString& text, bool& value)
{
    // The text is compared untrimmed: "ja" gives true, but " Ja" with a leading space matches
    // neither word and returns false, upon which ZetEigenschap leaves the flag as it was.
    if (text.compare(S("Nee"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    if (text.compare(S("Ja"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    return false;
}

// Marks the columns that the formula grid leaves out while the box for scaled points is off. The
// exceptions grid shows them regardless.
bool Geschaald(const TColDef& col)
{
    return col.ColType() == cdtScaledPeriode || col.ColType() == cdtScaledTotaal;
}

// Expects the index of the formula type box. Every value other than ftStyle and ftTekort gives the
// points formula, also the -1 of a box without a selection.
QString Formule(const TCellDef& cell, int type)
{
    return type == ftStyle ? cell.StyleFormula() : type == ftTekort ? cell.TekortFormula() : cell.Formula();
}

// Runs a step of a tool or menu entry, showing what it throws.
std::function<void()> G(std::function<void()> action)
{
    return TQumoForm::Guarded(std::move(action));
}

} // namespace

// Only builds the widgets. The option boxes and grids get their contents in showEvent, so nothing
// here may count on them being filled.
TPuntenModelEditForm::TPuntenModelEditForm(QWidget* parent, TPuntenModel& model, TGUIRekenblad& rekenblad,
                                           bool checkUpdate)
    : TQumoDlg(parent)
    , FModel(model)
    , FRekenblad(rekenblad)
    , FCheckUpdate(checkUpdate)
{
    setObjectName(S("TPuntenModelEditForm"));
    setWindowTitle(S("Puntenmodel/Rekenblad bewerken"));
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);

    auto* tools = Named<QToolBar>(S("TBPuntenModel"), this);
    tools->addAction(S("Opties bewaren in een bestand"), this, G([this] { SaveOptions(); }))
        ->setObjectName(S("AOptiesBewaren"));
    tools->addAction(S("Opties lezen van een bestand"), this, G([this] { LoadOptions(); }))
        ->setObjectName(S("AOptiesLezen"));
    tools->addAction(S("Rekenblad opnieuw genereren"), this, G([this] { Regenerate(); }))
        ->setObjectName(S("AGenereren"));
    layout->addWidget(tools);

    FTabs = Named<QTabWidget>(S("PCPuntenModel"), this);
    auto* opties = new QWidget(FTabs);
    BouwOpties(opties);
    // The pages are addressed by position through tabOpties, tabUitzonderingen and tabRekenblad,
    // so the order of the addTab calls has to agree with those constants.
    FTabs->addTab(opties, S("Kolommen/Rijen"));
    FStijlen = new TStyleDefFrame(FTabs);
    FStijlen->Init();
    FTabs->addTab(FStijlen, S("&Lettertypes/kleuren"));
    auto* opmaak = new QWidget(FTabs);
    auto* opmaakLayout = new QVBoxLayout(opmaak);
    auto* groep = new QGroupBox(S("Standaard opmaak van punten"), opmaak);
    auto* groepLayout = new QVBoxLayout(groep);
    FOpmaak = new TCellFormatEditFrame(groep);
    FOpmaak->SetShowScale(false);
    groepLayout->addWidget(FOpmaak);
    opmaakLayout->addWidget(groep);
    opmaakLayout->addStretch(1);
    FTabs->addTab(opmaak, S("Opmaak"));
    auto* uitz = new QWidget(FTabs);
    BouwUitzonderingen(uitz);
    FTabs->addTab(uitz, S("&Uitzonderingen"));
    auto* blad = new QWidget(FTabs);
    // Has to come after BouwUitzonderingen, since this page puts the actions FAKolomVast and
    // FARijVast, which are created there, on its own toolbar as well.
    BouwRekenblad(blad);
    FTabs->addTab(blad, S("Rekenblad"));
    layout->addWidget(FTabs, 1);
    FTabs->setCurrentIndex(tabOpties);
    // Connected after the pages are added and the first one is chosen. A tab widget also signals a
    // change when its first page is added, and TabGekozen would then run while grids and actions
    // do not exist yet.
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int tab) { TabGekozen(tab); });

    auto* onder = new QHBoxLayout();
    FVoortgang = Named<QProgressBar>(S("PBCompileer"), this);
    FVoortgang->setVisible(false);
    onder->addWidget(FVoortgang, 1);
    FAnnuleren = AddCancelButton();
    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { Bevestig(); });
    onder->addWidget(ButtonRow());
    layout->addLayout(onder);
    // Needs FOK, so it can only run once the buttons are made.
    UpdateDefault();
}

TPuntenModelEditForm::~TPuntenModelEditForm() = default;

// ------------------------------------------------------------------ building

void TPuntenModelEditForm::BouwOpties(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    // All boxes are created first, so that FOpties is complete before any of them is placed in a
    // group or used by a rule.
    for (int i = 0; i < oAantal; ++i) {
        FOpties[i] = Named<QCheckBox>(S(OptieDefs[i].Name), S(OptieDefs[i].Caption), page);
    }
    FTotaalSchaal = Named<QLineEdit>(S("ETotaalSchaal"), page);
    auto* schaalLabel = new QLabel(S("A&fdruk op"), page);
    schaalLabel->setBuddy(FTotaalSchaal);

    auto* totaal = new QGroupBox(S("Totaal"), page);
    auto* t = new QVBoxLayout(totaal);
    t->addWidget(FOpties[oTotaal]);
    auto* schaal = new QHBoxLayout();
    schaal->addWidget(schaalLabel);
    schaal->addWidget(FTotaalSchaal);
    t->addLayout(schaal);
    for (TOptie o : {oTotaalOnderaan, oTotaalFromVakonderdelen, oTotaalIgnorePeriodeSchaal, oFormatTotaalAsText})
        t->addWidget(FOpties[o]);
    t->addStretch(1);
    auto* blok = new QGroupBox(S("Blok"), page);
    auto* b = new QVBoxLayout(blok);
    for (TOptie o : {oBlok, oBlokNoTotaal, oBlokFromVakonderdelen, oBlokOnderaan, oFormatBlokAsText})
        b->addWidget(FOpties[o]);
    b->addStretch(1);
    auto* vak = new QGroupBox(S("Vak"), page);
    auto* v = new QVBoxLayout(vak);
    for (TOptie o : {oVak, oVakNoTotaal, oVakOnderaan, oFormatVakAsText, oOpmerkingInVak, oOpmerkingInVakOnderdeel})
        v->addWidget(FOpties[o]);
    v->addStretch(1);
    grid->addWidget(FOpties[oCodeCol], 0, 0);
    grid->addWidget(FOpties[oOmschrijvingRow], 0, 1);
    grid->addWidget(totaal, 1, 0);
    grid->addWidget(blok, 1, 1);
    grid->addWidget(vak, 1, 2);
    grid->addWidget(FOpties[oTotaalHorizontaal], 2, 0, 1, 3);
    grid->addWidget(FOpties[oVertikaalMetWegingModel], 3, 0, 1, 3);
    grid->addWidget(FOpties[oVertikaalMetVakEnModelWeging], 4, 0, 1, 3);
    grid->setRowStretch(5, 1);

    for (int i = 0; i < oAantal; ++i) {
        QCheckBox* box = FOpties[i];
        // The signal is clicked, not toggled: setChecked does not emit clicked, so the rules can
        // set boxes without starting this handler again. Code that sets boxes itself has to call
        // the rules itself, as PutOptions does.
        connect(box, &QCheckBox::clicked, this, TQumoDlg::Guarded([this, i] {
            switch (i) {
            case oTotaal:
            // The total rule decides on the block box and the subject rule reads that box, so the
            // block rule goes first. With the total on and not computed from subject parts, block
            // becomes checked and locked, and then subject too if block is not computed from
            // parts.
            case oTotaalFromVakonderdelen:
                ZetBlokRegel();
                ZetVakRegel();
                break;
            case oBlok:
            case oBlokFromVakonderdelen:
                ZetVakRegel();
                break;
            case oVertikaalMetWegingModel:
            case oVertikaalMetVakEnModelWeging:
                // Ticking one of the two weighting boxes clears the other, so a click leaves at
                // most one of them on. Unticking a box does not turn the other one on.
                if (!FWegingBezig && FOpties[i]->isChecked()) {
                    FWegingBezig = true;
                    FOpties[i == oVertikaalMetWegingModel ? oVertikaalMetVakEnModelWeging : oVertikaalMetWegingModel]
                        ->setChecked(false);
                    FWegingBezig = false;
                }
                break;
            default:
                break;
            }
            // Runs after the locks above, because it derives from the new state of the block and
            // subject boxes which dependent options remain available.
            Regels();
        }));
    }
}

void TPuntenModelEditForm::BouwUitzonderingen(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* boven = new QHBoxLayout();
    // The position of an item in this box is the property number that Eigenschap, ZetEigenschap
    // and the edit callbacks switch on. Inserting a property in the middle of Eigenschappen shifts
    // the meaning of all later numbers, such as 13 for the deliberation text.
    FToonInGrid = Named<QComboBox>(S("CBToonInGrid"), page);
    for (const char* item : Eigenschappen)
        FToonInGrid->addItem(S(item));
    auto* label = new QLabel(S("&Toon in grid:"), page);
    label->setBuddy(FToonInGrid);
    boven->addWidget(label);
    boven->addWidget(FToonInGrid);
    auto* tools = new QToolBar(page);
    FACel = tools->addAction(S("&Cel eigenschappen"), this, G([this] { CelEigenschappen(); }));
    FACel->setObjectName(S("ACelEigenschappen"));
    FAKolom = tools->addAction(S("&Kolom eigenschappen"), this, G([this] { KolomEigenschappen(); }));
    FAKolom->setObjectName(S("AKolomEigenschappen"));
    FARij = tools->addAction(S("&Rij eigenschappen"), this, G([this] { RijEigenschappen(); }));
    FARij->setObjectName(S("ARijEigenschappen"));
    FAKolomVast = tools->addAction(S("Kolom vastzetten"), this, G([this] { KolomVastzetten(); }));
    FAKolomVast->setObjectName(S("AKolomVastzetten"));
    FARijVast = tools->addAction(S("Rij vastzetten"), this, G([this] { RijVastzetten(); }));
    FARijVast->setObjectName(S("ARijVastzetten"));
    boven->addWidget(tools, 1);
    layout->addLayout(boven);

    FUitzGrid = Named<TQumoDrawGrid>(S("GRUitzonderingen"), page);
    FUitzGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    FUitzGrid->addActions({FACel, FAKolom, FARij});
    FUitzGrid->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool selected) {
        TekenCel(false, p, col, row, rect, selected);
    };
    FUitzGrid->SetEditing(true);
    // Returns the cell if the chosen property can be edited there, otherwise null. Showing the
    // editor, filling it and storing its text all use this one test, so they agree. Property 0,
    // the cell name, is read-only, and so are header cells and cells without a numeric point.
    const auto bewerkbaar = [this](int col, int row) -> TCellDef* {
        TCellDef* cel = UitzonderingCel(col, row);
        const int eigenschap = FToonInGrid->currentIndex();
        if (cel == nullptr || eigenschap < 1 || col < FHeaderCols || row < FHeaderRows || !cel->NumerischPunt())
            return nullptr;
        // The deliberation text exists only for columns with a deliberation point. Eigenschap and
        // ZetEigenschap apply the same condition.
        if (eigenschap == 13 && !(cel->ColDef() && cel->ColDef()->DeliberatiePunt()))
            return nullptr;
        return cel;
    };
    FUitzGrid->OnCanEditShow = [bewerkbaar](int col, int row) { return bewerkbaar(col, row) != nullptr; };
    FUitzGrid->OnGetEditStyle = [this](int, int) {
        // Properties 4 and 5 are chosen from the list with Nee and Ja. The other yes/no
        // properties, 7, 8 and 11, are typed and pass through LeesJaNee.
        const int eigenschap = FToonInGrid->currentIndex();
        return eigenschap == 4 || eigenschap == 5 ? TGridEditStyle::esPickList : TGridEditStyle::esSimple;
    };
    FUitzGrid->OnGetPickList = [](int, int) { return QStringList{S("Nee"), S("Ja")}; };
    FUitzGrid->OnGetEditText = [this, bewerkbaar](int col, int row) {
        TCellDef* cel = bewerkbaar(col, row);
        return cel ? Eigenschap(*cel, FToonInGrid->currentIndex()) : QString();
    };
    FUitzGrid->OnSetEditText = [this, bewerkbaar](int col, int row, const QString& text) {
        if (TCellDef* cel = bewerkbaar(col, row)) {
            ZetEigenschap(*cel, FToonInGrid->currentIndex(), text);
            FUitzGrid->InvalidateCell(col, row);
        }
    };
    FUitzGrid->OnSelectCell = [this](int, int) {
        // Queued, so that the update runs after this callback has returned and reads the position
        // the grid has by then, not the one during the selection.
        QMetaObject::invokeMethod(this, [this] { UpdateActies(); }, Qt::QueuedConnection);
        return true;
    };
    connect(FUitzGrid, &QAbstractItemView::doubleClicked, this, G([this] {
                // A double click inside an open cell editor belongs to that editor and must not
                // bring up the dialog on top of it.
                if (UitzonderingCel(FUitzGrid->Col(), FUitzGrid->Row()) != nullptr && !FUitzGrid->EditorMode())
                    CelEigenschappen();
            }));
    // A column or row the user resizes keeps its size in the model.
    connect(FUitzGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        // Grid column 0 holds the row numbers, so column 1 is the first entry of FUitzKol. FBouwen
        // keeps the resizes made by BuildGrids itself from being stored as if the user had made
        // them.
        if (!FBouwen && col >= 1 && col - 1 < FUitzKol.size())
            FModel.Cols().Items(FUitzKol.at(col - 1))->SetWidth(width);
    });
    connect(FUitzGrid->verticalHeader(), &QHeaderView::sectionResized, this, [this](int row, int, int height) {
        if (!FBouwen && row >= 1 && row - 1 < FUitzRij.size())
            FModel.Rows().Items(FUitzRij.at(row - 1))->SetHeight(height);
    });
    connect(FToonInGrid, &QComboBox::currentIndexChanged, this, [this] { FUitzGrid->InvalidateGrid(); });
    layout->addWidget(FUitzGrid, 1);
}

void TPuntenModelEditForm::BouwRekenblad(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* boven = new QHBoxLayout();
    FTypeFormule = Named<QComboBox>(S("CBTypeFormule"), page);
    // The index of this box is cast to TFormulaType in UpdateDeclaratie and FormuleBewerken, so
    // the order of the items has to follow that enumeration.
    FTypeFormule->addItems({S("Punten"), S("Stijl"), S("Tekort")});
    auto* label = new QLabel(S("Type formule"), page);
    label->setBuddy(FTypeFormule);
    boven->addWidget(label);
    boven->addWidget(FTypeFormule);
    FGeschaald = Named<QCheckBox>(S("CBGeschaaldPuntTonen"), S("Geschaald punt tonen"), page);
    boven->addWidget(FGeschaald);
    auto* tools = new QToolBar(page);
    tools->addAction(S("Formule bewerken voor deze cell"), this, G([this] { FormuleBewerken(); }))
        ->setObjectName(S("AFormuleBewerken"));
    tools->addAction(S("Gemeenschappelijke code rekenblad"), this, G([this] { SysteemCode(); }))
        ->setObjectName(S("ASysteemCode"));
    tools->addAction(S("Syntax rekenblad nakijken"), this, G([this] { CheckSyntax(); }))
        ->setObjectName(S("ASyntax"));
    tools->addAction(S("Rekenblad code op schijf wegschrijven"), this, G([this] { WriteScript(); }))
        ->setObjectName(S("ACodeWegschrijven"));
    // The same action objects as on the exceptions page, so one setEnabled covers both toolbars.
    // KolomVastzetten and RijVastzetten look at the current tab to find the grid they work on.
    tools->addAction(FAKolomVast);
    tools->addAction(FARijVast);
    boven->addWidget(tools, 1);
    layout->addLayout(boven);
    FDeclaratie = Named<QLabel>(S("LDeclaratie"), page);
    layout->addWidget(FDeclaratie);

    FFormGrid = Named<TQumoDrawGrid>(S("GRRekenblad"), page);
    FFormGrid->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, bool selected) {
        TekenCel(true, p, col, row, rect, selected);
    };
    FFormGrid->SetEditing(true);
    FFormGrid->OnCanEditShow = [this](int col, int row) { return FormuleCel(col, row) != nullptr; };
    FFormGrid->OnGetEditStyle = [](int, int) { return TGridEditStyle::esEllipsis; };
    FFormGrid->OnGetEditText = [this](int col, int row) {
        // A cell without a point has no formula to show and gives an empty editor.
        const TCellDef* cel = FormuleCel(col, row);
        return cel && cel->HavePunt() ? Formule(*cel, FTypeFormule->currentIndex()) : QString();
    };
    // Typed text is not kept: formulas change through the formula dialog.
    FFormGrid->OnSetEditText = [](int, int, const QString&) {};
    FFormGrid->OnEditButtonClick = [this](int, int) { TQumoForm::RunUserAction([this] { FormuleBewerken(); }); };
    FFormGrid->OnSelectCell = [this](int, int) {
        // Queued for the same reason as in the exceptions grid: UpdateDeclaratie asks the grid for
        // its current cell, which should be the newly selected one.
        QMetaObject::invokeMethod(this, [this] { UpdateDeclaratie(); }, Qt::QueuedConnection);
        return true;
    };
    connect(FFormGrid, &QAbstractItemView::doubleClicked, this, G([this] { FormuleBewerken(); }));
    connect(FTypeFormule, &QComboBox::currentIndexChanged, this, [this] {
        UpdateDeclaratie();
        FFormGrid->InvalidateGrid();
    });
    connect(FGeschaald, &QCheckBox::toggled, this, [this] {
        // Turning scaled columns on or off changes FFormKol, so all index lists and grid sizes are
        // rebuilt. This also puts the current cell of both grids back at the first one.
        BuildGrids();
        FFormGrid->InvalidateGrid();
    });
    layout->addWidget(FFormGrid, 1);
}

// ------------------------------------------------------------------ show

void TPuntenModelEditForm::showEvent(QShowEvent* event)
{
    TQumoDlg::showEvent(event);
    // A dialog can be shown more than once. Only the first time loads the options, since loading
    // again would overwrite what the user has changed in the boxes.
    if (FGetoond)
        return;
    // Set before the work starts, so an error while loading does not make a later show start it
    // all over.
    FGetoond = true;
    TQumoForm::RunUserAction([this] {
        if (FCheckUpdate) {
            // Only a look: nothing of the model changes here.
            TPuntenModelUpdater updater;
            updater.SetPuntenModel(&FModel);
            updater.SetPeriodes(FModel.Cols().PeriodeDefs());
            updater.SetVakkenModel(FModel.Rows().VakkenModel());
            updater.Prepare();
            if (updater.Updates().Count() > 0)
                Qumodlg::MessageDlg(
                    S("Er zijn wijzigingen geregistreerd aan periodemodel of vakkenmodel.\r\nOm deze wijzigingen door "
                      "te voeren in het puntenmodel, moet het opnieuw gegenereerd worden.\r\nHierbij zullen manuele "
                      "wijzigingen aan individuele cellen of kolommen verloren gaan."),
                    mtInformation, mbOK);
        }
        // The boxes are filled even for a model without columns. The grids are then left empty
        // until TabGekozen, Regenerate or LoadOptions generates one.
        PutOptions(FModel.Options());
        if (FModel.Cols().Count() > 0)
            BuildGrids();
        UpdateDefault();
    });
}

// ------------------------------------------------------------------ options

void TPuntenModelEditForm::ZetBlokRegel()
{
    // A total that is not computed from subject parts forces the block option on and locks it. In
    // the other case the box is released and also cleared, so a caller that wants to keep a block
    // choice must set it after this call, as PutOptions does.
    const bool vast = FOpties[oTotaal]->isChecked() && !FOpties[oTotaalFromVakonderdelen]->isChecked();
    FOpties[oBlok]->setChecked(vast);
    FOpties[oBlok]->setEnabled(!vast);
}

// Does for subject what ZetBlokRegel does for block, one level down. Example: total on and
// computed from parts releases block and clears it; block is then off, so subject is released and
// cleared as well.
void TPuntenModelEditForm::ZetVakRegel()
{
    const bool vast = FOpties[oBlok]->isChecked() && !FOpties[oBlokFromVakonderdelen]->isChecked();
    FOpties[oVak]->setChecked(vast);
    FOpties[oVak]->setEnabled(!vast);
}

// Enables the dependent boxes and clears those that no longer apply, so a greyed box handled here
// does not keep a hidden tick. It does not change the block and subject boxes themselves; their
// rules must have run before.
void TPuntenModelEditForm::Regels()
{
    const auto zet = [this](TOptie optie, bool enabled) {
        FOpties[optie]->setEnabled(enabled);
        if (!enabled)
            FOpties[optie]->setChecked(false);
    };
    const bool totaal = FOpties[oTotaal]->isChecked();
    FTotaalSchaal->setEnabled(totaal);
    // Without a total the scale is emptied. With a total an empty scale becomes 100, while a
    // number already typed, such as 20, is kept.
    if (!totaal)
        FTotaalSchaal->clear();
    else if (FTotaalSchaal->text().isEmpty())
        FTotaalSchaal->setText(S("100"));
    for (TOptie o : {oTotaalOnderaan, oTotaalFromVakonderdelen, oFormatTotaalAsText})
        zet(o, totaal);
    // Not tied to the total box by the rules.
    const bool blok = FOpties[oBlok]->isChecked();
    // Leaving out the totals is possible only if the user chose block freely. When block is forced
    // by the total its box is disabled, and this option is then cleared and disabled too. The
    // subject version below works the same way.
    zet(oBlokNoTotaal, blok && FOpties[oBlok]->isEnabled());
    for (TOptie o : {oFormatBlokAsText, oBlokFromVakonderdelen, oBlokOnderaan})
        zet(o, blok);
    const bool vak = FOpties[oVak]->isChecked();
    zet(oVakNoTotaal, vak && FOpties[oVak]->isEnabled());
    for (TOptie o : {oFormatVakAsText, oVakOnderaan, oOpmerkingInVak})
        zet(o, vak);
    // Last, because the loop above may just have disabled and cleared the remark box that this one
    // depends on.
    zet(oOpmerkingInVakOnderdeel, FOpties[oOpmerkingInVak]->isEnabled() && FOpties[oOpmerkingInVak]->isChecked());
}

// Fills the form from the given options without touching the model. It works from total to block
// to subject, because each rule reads the boxes of the level above and clears the box below it
// before the stored value is put in.
void TPuntenModelEditForm::PutOptions(const TPuntenModelOptions& options)
{
    // Not usable for oOmschrijvingRow, whose entry in VakOptie is -1. That box is set separately
    // from the period options.
    const auto zet = [this, &options](TOptie optie) { FOpties[optie]->setChecked(options.Has(TVakOption(VakOptie[optie]))); };
    zet(oCodeCol);
    zet(oTotaal);
    FTotaalSchaal->clear();
    // The dependent options are read only under a checked total. If the total is off,
    // oTotaalIgnorePeriodeSchaal can keep an earlier tick, but TakeOptions does not read that box
    // either while the total is off.
    if (FOpties[oTotaal]->isChecked()) {
        FTotaalSchaal->setText(QString::number(options.TotaalSchaal()));
        for (TOptie o : {oTotaalOnderaan, oTotaalFromVakonderdelen, oTotaalIgnorePeriodeSchaal, oFormatTotaalAsText})
            zet(o);
    }
    ZetBlokRegel();
    // A disabled box has been fixed on by the total rule, and the stored option must not overrule
    // that.
    if (FOpties[oBlok]->isEnabled())
        zet(oBlok);
    if (FOpties[oBlok]->isChecked())
        for (TOptie o : {oBlokNoTotaal, oBlokFromVakonderdelen, oBlokOnderaan, oFormatBlokAsText})
            zet(o);
    ZetVakRegel();
    if (FOpties[oVak]->isEnabled())
        zet(oVak);
    if (FOpties[oVak]->isChecked())
        for (TOptie o : {oVakNoTotaal, oVakOnderaan, oFormatVakAsText, oOpmerkingInVak, oOpmerkingInVakOnderdeel})
            zet(o);
    zet(oTotaalHorizontaal);
    // Shown only if the loaded options already contain it. The user can turn this option off here,
    // but for options without it the box stays out of sight.
    FOpties[oTotaalHorizontaal]->setVisible(options.Has(voTotaalHorizontaal));
    zet(oVertikaalMetWegingModel);
    zet(oVertikaalMetVakEnModelWeging);
    FOpties[oOmschrijvingRow]->setChecked(options.Has(poOmschrijvingRow));
    Regels();

    // The frame gets a copy of the format, so its edits do not reach the options object before
    // TakeOptions saves them there. The copy is a member because the frame is handed a pointer to
    // it.
    FOpmaakFormat = std::make_unique<TCellFormat>();
    FOpmaakFormat->Assign(options.Formatting());
    FOpmaak->SetFormat(FOpmaakFormat.get());
    FStijlen->SetStyles(options.StyleDefs());
    FStijlen->Load();
}

// Reads the form into the given options, replacing both option sets as a whole. The common code is
// not part of this: SysteemCode writes it directly into the options of the model.
void TPuntenModelEditForm::TakeOptions(TPuntenModelOptions& options) const
{
    // The description column has no box and is included each time. The code row further down is
    // treated the same way, so a sheet generated from this form has at least one header column and
    // one header row.
    TVakOptions vak{voOmschrijvingCol};
    const auto neem = [this, &vak](TOptie optie) {
        if (FOpties[optie]->isChecked())
            vak.insert(TVakOption(VakOptie[optie]));
    };
    neem(oCodeCol);
    // Options below total, block and subject count only when their main box is checked, so ticks
    // left in a dependent box do not end up in the result.
    if (FOpties[oTotaal]->isChecked()) {
        for (TOptie o : {oTotaal, oTotaalOnderaan, oTotaalFromVakonderdelen, oTotaalIgnorePeriodeSchaal,
                         oFormatTotaalAsText})
            neem(o);
        bool ok = false;
        // Whole numbers only: "20" gives 20, while an empty field or "7,5" fails to convert and
        // gives 100. Without a total this step is skipped and the options keep the scale they had.
        const int schaal = FTotaalSchaal->text().trimmed().toInt(&ok);
        options.SetTotaalSchaal(ok ? schaal : 100);
    }
    if (FOpties[oBlok]->isChecked())
        for (TOptie o : {oBlok, oBlokNoTotaal, oBlokFromVakonderdelen, oBlokOnderaan, oFormatBlokAsText})
            neem(o);
    if (FOpties[oVak]->isChecked())
        for (TOptie o : {oVak, oVakNoTotaal, oVakOnderaan, oFormatVakAsText, oOpmerkingInVak, oOpmerkingInVakOnderdeel})
            neem(o);
    for (TOptie o : {oTotaalHorizontaal, oVertikaalMetWegingModel, oVertikaalMetVakEnModelWeging})
        neem(o);
    options.SetVakOptions(vak);
    TPeriodeOptions periode{poCodeRow};
    if (FOpties[oOmschrijvingRow]->isChecked())
        periode.insert(poOmschrijvingRow);
    options.SetPeriodeOptions(periode);
    // The frame shows no print maximum: the default format keeps its own.
    FOpmaak->Save(&options.Formatting());
    if (FStijlen->Styles())
        options.StyleDefs().Assign(*FStijlen->Styles());
}

// ------------------------------------------------------------------ generate

void TPuntenModelEditForm::Generate()
{
    // The check and the build steps below work on the options of the model, so the form has to be
    // read first. Nothing is asked here: a caller that could lose changed cells has to ask
    // beforehand.
    TakeOptions(FModel.Options());
    // A refusal keeps the grid the model has.
    FModel.CheckOptions();
    FModel.BuildCols();
    FModel.BuildRows();
    // The cells belong to combinations of a column and a row, so both of those are built first,
    // and the grids are refreshed only when all three exist.
    FModel.BuildCells();
    BuildGrids();
    UpdateDefault();
}

void TPuntenModelEditForm::Regenerate()
{
    // Asks for confirmation only if cells were changed by hand; a sheet without such changes is
    // rebuilt straight away.
    if (FModel.CellsModified()
        && Qumodlg::MessageDlg(S("Er zijn cellen in het rekenblad gewijzigd. \r\nDeze wijzigingen gaan verloren indien U "
                                 "het rekenblad opnieuw aanmaakt.\r\nHet rekenblad opnieuw aanmaken ?"),
                               mtWarning, mbYesNo)
               != mrYes)
        return;
    Generate();
}

void TPuntenModelEditForm::UpdateDefault()
{
    // Enter should confirm the dialog only when there is something to compile. Automatic default
    // is switched along with it, because a button with that property becomes the default again as
    // soon as it gets the focus.
    const bool kolommen = FModel.Cols().Count() > 0;
    FOK->setDefault(kolommen);
    FOK->setAutoDefault(kolommen);
}

void TPuntenModelEditForm::ToonTab(int tab)
{
    FTabs->setCurrentIndex(tab);
}

// Runs on every change of page, also when the code changes it, as ToonTab and the error handling
// in Compileer do.
void TPuntenModelEditForm::TabGekozen(int tab)
{
    TQumoForm::RunUserAction([this, tab] {
        // Answering no leaves the page open with empty grids; the index lists are then empty and
        // the loops below do nothing.
        if ((tab == tabUitzonderingen || tab == tabRekenblad) && FModel.Cols().Count() == 0
            && Qumodlg::MessageDlg(S("U heeft het rekenblad nog niet gegenereerd. Wenst U dit nu te doen ?"),
                                   mtConfirmation, mbYesNo)
                   == mrYes)
            Generate();
        // Resizing in the exceptions grid writes to the model but not to the formula grid, so the
        // sizes are copied over when this page opens. A row height of 0 is skipped and leaves the
        // height the grid has.
        if (tab == tabRekenblad) {
            for (int c = 0; c < FFormKol.size(); ++c)
                FFormGrid->SetColWidths(c + 1, FModel.Cols().Items(FFormKol.at(c))->Width());
            for (int r = 0; r < FFormRij.size(); ++r)
                if (const int hoogte = FModel.Rows().Items(FFormRij.at(r))->Height(); hoogte != 0)
                    FFormGrid->SetRowHeights(r + 1, hoogte);
        }
    });
    // The actions for fixing columns and rows depend on the current page, so they are updated
    // after every change of page.
    UpdateActies();
}

// ------------------------------------------------------------------ grids

void TPuntenModelEditForm::BuildGrids()
{
    // Each list holds, by grid position, the index of the column or row in the model. Example:
    // with model columns 0 to 4, of which 2 is scaled and hidden, FFormKol becomes 0, 1, 3, 4 and
    // grid column 3 shows model column 3.
    FUitzKol.clear();
    FUitzRij.clear();
    FFormKol.clear();
    FFormRij.clear();
    const bool geschaald = FGeschaald->isChecked();
    for (int c = 0; c < FModel.Cols().Count(); ++c) {
        FUitzKol << c;
        if (geschaald || !Geschaald(*FModel.Cols().Items(c)))
            FFormKol << c;
    }
    for (int r = 0; r < FModel.Rows().Count(); ++r) {
        FUitzRij << r;
        FFormRij << r;
    }
    const TPuntenModelOptions& opties = FModel.Options();
    // These counts include the strip with numbers at grid position 0, so they are also the first
    // position with points. Example: a description column without a code column gives 2, and grid
    // column 2 is then the first one past the headers.
    FHeaderRows = 1 + (opties.Has(poCodeRow) ? 1 : 0) + (opties.Has(poOmschrijvingRow) ? 1 : 0);
    FHeaderCols = 1 + (opties.Has(voCodeCol) ? 1 : 0) + (opties.Has(voOmschrijvingCol) ? 1 : 0);
    const auto vul = [this](TQumoDrawGrid* grid, const QList<int>& kolommen, const QList<int>& rijen) {
        grid->SetColCount(int(kolommen.size()) + 1);
        grid->SetRowCount(int(rijen.size()) + 1);
        grid->SetFixedCols(1);
        grid->SetFixedRows(1);
        grid->SetColWidths(0, 40);
        for (int c = 0; c < kolommen.size(); ++c)
            grid->SetColWidths(c + 1, FModel.Cols().Items(kolommen.at(c))->Width());
        // The current cell can lie outside the new size, so it goes back to the first model cell.
        // An empty grid has no such cell.
        if (!kolommen.isEmpty() && !rijen.isEmpty())
            grid->MoveTo(1, 1);
        grid->InvalidateGrid();
    };
    // The widths set here come from the model: they are not the user's.
    FBouwen = true;
    vul(FUitzGrid, FUitzKol, FUitzRij);
    vul(FFormGrid, FFormKol, FFormRij);
    FBouwen = false;
    // After both grids are filled, since the declaration and the actions depend on their current
    // cell and on the new index lists.
    UpdateDeclaratie();
    UpdateActies();
}

// Translates a grid position to a cell of the model, or null for the number strips, for positions
// outside the lists and while the model has no cells. Callers rely on that null instead of
// checking the position themselves.
TCellDef* TPuntenModelEditForm::UitzonderingCel(int col, int row) const
{
    if (col < 1 || row < 1 || col - 1 >= FUitzKol.size() || row - 1 >= FUitzRij.size()
        || FModel.CellCount() == 0)
        return nullptr;
    return FModel.GetCell(FUitzKol.at(col - 1), FUitzRij.at(row - 1));
}

// The same translation through the lists of the formula grid. The two are not interchangeable:
// with hidden scaled columns, one grid position can mean different model columns in the two grids.
TCellDef* TPuntenModelEditForm::FormuleCel(int col, int row) const
{
    if (col < 1 || row < 1 || col - 1 >= FFormKol.size() || row - 1 >= FFormRij.size()
        || FModel.CellCount() == 0)
        return nullptr;
    return FModel.GetCell(FFormKol.at(col - 1), FFormRij.at(row - 1));
}

// Takes both positions: the grid position decides whether this is a header, the model position
// supplies the text. Header columns are tested first, so the corner where header columns and rows
// meet follows the column type.
QString TPuntenModelEditForm::KopTekst(int modelCol, int modelRow, int gridCol, int gridRow) const
{
    const TColDef* kolom = FModel.Cols().Items(modelCol);
    const TRowDef* rij = FModel.Rows().Items(modelRow);
    if (gridCol < FHeaderCols) {
        if (kolom->ColType() == cdtRowHeader)
            return rij->Omschrijving();
        if (kolom->ColType() == cdtRowCode)
            return rij->Code();
        return {};
    }
    if (gridRow < FHeaderRows) {
        QString tekst;
        if (rij->RowType() == rdtColHeader)
            tekst = kolom->Omschrijving();
        else if (rij->RowType() == rdtColCode)
            tekst = kolom->Code();
        // Unscaled period and total columns get brackets, which sets them apart from their scaled
        // versions. A period column with code P1 shows [P1], the scaled one P1.
        if (kolom->ColType() == cdtPeriode || kolom->ColType() == cdtTotaal)
            tekst = QLatin1Char('[') + tekst + QLatin1Char(']');
        return tekst;
    }
    return {};
}

// Draws a cell of either grid; `formules` selects the index lists, the text and the kind of change
// that is marked.
void TPuntenModelEditForm::TekenCel(bool formules, QPainter& painter, int col, int row, const QRect& rect,
                                    bool selected)
{
    const QList<int>& kolommen = formules ? FFormKol : FUitzKol;
    const QList<int>& rijen = formules ? FFormRij : FUitzRij;
    if (col == 0 || row == 0) {
        QString tekst;
        // Numbers come from the model position, not from the grid, so a hidden column leaves a gap
        // in the letters and the headings keep matching the names used in formulas. The added 1 is
        // there because the sheet counts from 1.
        if (col == 0 && row >= 1 && row - 1 < rijen.size())
            tekst = QString::number(rijen.at(row - 1) + 1);
        else if (row == 0 && col >= 1 && col - 1 < kolommen.size())
            tekst = Rekenblad::ColIndexName(kolommen.at(col - 1) + 1);
        TQumoDrawGrid::DrawCellText(painter, rect, tekst, Qt::AlignCenter);
        return;
    }
    TCellDef* cel = formules ? FormuleCel(col, row) : UitzonderingCel(col, row);
    if (cel == nullptr)
        return;
    // The colours and font of the cell's standard style.
    const TStyleDef* stijl = FModel.Options().StyleDefs().DefOrPunt(FModel.GetDefaultStyleIndex(*cel));
    // The painter is shared with the other cells. Font, pen and brush are changed below, and the
    // early returns stand above this line so that each save is matched by the restore at the end.
    painter.save();
    if (stijl != nullptr) {
        // A selected cell in the exceptions grid keeps the background and pen it was given and
        // takes only the font from its style. The formula grid draws selected cells in their style
        // colours like the others.
        if (!(selected && !formules))
            painter.fillRect(rect, Iscolor::ColorToQColor(stijl->Color()));
        Guirekenblad::TScreenFont scherm{painter.font(), painter.pen().color()};
        Guirekenblad::FontDefToFont(stijl->FontDef(), scherm);
        painter.setFont(scherm.Font);
        if (!(selected && !formules))
            painter.setPen(scherm.Color);
    }
    QString tekst;
    if (col < FHeaderCols || row < FHeaderRows)
        tekst = KopTekst(cel->Col(), cel->Row(), col, row);
    else if (formules)
        tekst = cel->HavePunt() ? Formule(*cel, FTypeFormule->currentIndex()) : QString();
    else
        tekst = Eigenschap(*cel, FToonInGrid->currentIndex());
    if (tekst.contains(QLatin1Char('\n')) || tekst.contains(QLatin1Char('\r')))
        TQumoDrawGrid::DrawCellMultiLine(painter, rect, tekst, Qt::AlignLeft | Qt::AlignTop);
    else
        TQumoDrawGrid::DrawCellText(painter, rect, tekst, Qt::AlignLeft | Qt::AlignVCenter);
    // Each grid marks its own kind of change: adapted formulas in one, adapted properties in the
    // other.
    const bool eigen = formules ? cel->FormulasModified() : cel->PropsModified();
    if (eigen) {
        painter.setPen(QPen(Qt::red, 1));
        painter.setBrush(Qt::NoBrush);
        // Keeps the frame one pixel inside the cell. In a cell of 40 pixels wide, 0 to 39, the
        // adjusted rectangle is 37 wide and its outline covers pixels 1 to 38, as a one-pixel pen
        // draws one pixel beyond the width.
        painter.drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter.restore();
}

void TPuntenModelEditForm::UpdateDeclaratie()
{
    // A box without a selection has index -1, which is taken as the first type.
    const TFormulaType type = TFormulaType(qMax(0, FTypeFormule->currentIndex()));
    const int col = FFormGrid->Col();
    const int row = FFormGrid->Row();
    // Model positions count from 0 and the declaration from 1. Without a cell the grid position
    // itself is used, raised to at least 1, so that the label still shows a declaration.
    if (const TCellDef* cel = FormuleCel(col, row))
        FDeclaratie->setText(Rekenblad::FormulaDecl(type, cel->Col() + 1, cel->Row() + 1));
    else
        FDeclaratie->setText(Rekenblad::FormulaDecl(type, qMax(col, 1), qMax(row, 1)));
}

void TPuntenModelEditForm::UpdateActies()
{
    const int tab = FTabs->currentIndex();
    FACel->setEnabled(UitzonderingCel(FUitzGrid->Col(), FUitzGrid->Row()) != nullptr);
    // Column properties need a column past the headers, but the current row may be a header row.
    // For row properties it is the other way round.
    FAKolom->setEnabled(FUitzGrid->Col() >= FHeaderCols && UitzonderingCel(FUitzGrid->Col(), FUitzGrid->Row()));
    FARij->setEnabled(FUitzGrid->Row() >= FHeaderRows && UitzonderingCel(FUitzGrid->Col(), FUitzGrid->Row()));
    FAKolomVast->setEnabled(tab == tabUitzonderingen || tab == tabRekenblad);
    FARijVast->setEnabled(tab == tabUitzonderingen || tab == tabRekenblad);
}

// ------------------------------------------------------------------ exceptions

QString TPuntenModelEditForm::Eigenschap(const TCellDef& cell, int property) const
{
    // The name exists for every cell, so it comes before the test on numeric points that empties
    // all other properties.
    if (property == 0)
        return cell.CellStr();
    if (!cell.NumerischPunt())
        return {};
    const TCellFormat& f = cell.Formatting();
    switch (property) {
    case 1:
        return QString::number(cell.Weging());
    case 2:
        return QString::number(f.Scale());
    case 3:
        return QString::number(f.Decimals());
    case 4:
        return JaNee(f.SkipZero());
    case 5:
        return JaNee(f.SkipDigits());
    case 6:
        return QString::number(f.ShortageLevel());
    case 7:
        return JaNee(f.FormatShortage());
    case 8:
        return JaNee(f.ShowShortage());
    case 9:
        return f.ShortageCharBefore();
    case 10:
        return f.ShortageCharAfter();
    case 11:
        return JaNee(f.AppendScale());
    case 12:
        return f.ScaleSep();
    case 13:
        return cell.ColDef() && cell.ColDef()->DeliberatiePunt() ? f.DelibIndicator() : QString();
    default:
        return {};
    }
}

// Stores typed text as a property, the counterpart of Eigenschap. Text equal to what is already
// shown is dropped first, so opening and leaving an editor without a change does not write to the
// cell.
void TPuntenModelEditForm::ZetEigenschap(TCellDef& cell, int property, const QString& text)
{
    if (property < 1 || !cell.NumerischPunt() || text == Eigenschap(cell, property))
        return;
    TCellFormat& f = cell.Formatting();
    bool ok = false;
    // Converts once for all numeric properties. Text such as "12,5" is not a whole number; `ok` is
    // then false and weight, maximum and decimals stay as they are.
    const int getal = text.trimmed().toInt(&ok);
    bool vlag = false;
    switch (property) {
    case 1:
        if (ok)
            cell.SetWeging(getal);
        break;
    case 2:
        if (ok)
            f.SetScale(getal);
        break;
    case 3:
        if (ok)
            f.SetDecimals(getal);
        break;
    case 6:
        // Unlike the other numbers, text that does not convert is not ignored here: clearing the
        // field sets the level to 50.
        f.SetShortageLevel(ok ? getal : 50);
        break;
    case 4:
    case 5:
    case 7:
    case 8:
    case 11:
        // Text that is neither Ja nor Nee leaves the flag alone. The last branch needs no test of
        // its own, because only 11 is left of the five cases.
        if (LeesJaNee(text, vlag))
            f.SetFlag(property == 4   ? cffSkipZero
                      : property == 5 ? cffSkipDigits
                      : property == 7 ? cffFormatShortage
                      : property == 8 ? cffShowShortage
                                      : cffAppendScale,
                      vlag);
        break;
    case 9:
        f.SetShortageCharBefore(text);
        break;
    case 10:
        f.SetShortageCharAfter(text);
        break;
    case 12:
        f.SetScaleSep(text);
        break;
    case 13:
        if (cell.ColDef() && cell.ColDef()->DeliberatiePunt())
            f.SetDelibIndicator(text);
        break;
    default:
        break;
    }
}

void TPuntenModelEditForm::CelEigenschappen()
{
    TCellDef* cel = UitzonderingCel(FUitzGrid->Col(), FUitzGrid->Row());
    if (cel == nullptr)
        return;
    TCellDefEditForm dialog(this, *cel);
    if (dialog.exec() == QDialog::Accepted)
        FUitzGrid->InvalidateCell(FUitzGrid->Col(), FUitzGrid->Row());
}

void TPuntenModelEditForm::KolomEigenschappen()
{
    const int col = FUitzGrid->Col();
    // The action can be started with the current cell in a header or in an empty grid, so the
    // position is tested again before it is used as an index.
    if (col < FHeaderCols || col < 1 || col - 1 >= FUitzKol.size())
        return;
    TColDef* kolom = FModel.Cols().Items(FUitzKol.at(col - 1));
    // Brings the width now on screen into the model, so that the dialog starts from it. This stays
    // in place when the dialog is cancelled. RijEigenschappen does the same with the height.
    kolom->SetWidth(FUitzGrid->ColWidths(col));
    TColDefEditForm dialog(this, *kolom);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FUitzGrid->SetColWidths(col, kolom->Width());
    FUitzGrid->InvalidateCol(col);
}

void TPuntenModelEditForm::RijEigenschappen()
{
    const int row = FUitzGrid->Row();
    if (row < FHeaderRows || row < 1 || row - 1 >= FUitzRij.size())
        return;
    TRowDef* rij = FModel.Rows().Items(FUitzRij.at(row - 1));
    rij->SetHeight(FUitzGrid->RowHeights(row));
    TRowDefEditForm dialog(this, *rij);
    if (dialog.exec() != QDialog::Accepted)
        return;
    FUitzGrid->SetRowHeights(row, rij->Height());
    FUitzGrid->InvalidateRow(row);
}

void TPuntenModelEditForm::KolomVastzetten()
{
    TQumoDrawGrid* grid = FTabs->currentIndex() == tabRekenblad ? FFormGrid : FUitzGrid;
    // Switches between fixing only the number strip and fixing all header columns. With
    // FHeaderCols 3 and 10 columns the first call fixes 3 and the next one 1. The limit leaves at
    // least one column free to scroll. RijVastzetten does the same for rows.
    grid->SetFixedCols(grid->FixedCols() == 1 ? qMin(FHeaderCols, grid->ColCount() - 1) : 1);
}

void TPuntenModelEditForm::RijVastzetten()
{
    TQumoDrawGrid* grid = FTabs->currentIndex() == tabRekenblad ? FFormGrid : FUitzGrid;
    grid->SetFixedRows(grid->FixedRows() == 1 ? qMin(FHeaderRows, grid->RowCount() - 1) : 1);
}

// ------------------------------------------------------------------ formulas

void TPuntenModelEditForm::FormuleBewerken()
{
    TCellDef* cel = FormuleCel(FFormGrid->Col(), FFormGrid->Row());
    if (cel == nullptr)
        return;
    TCellFormulaEditForm dialog(this, *cel, TFormulaType(qMax(0, FTypeFormule->currentIndex())));
    // Redraws the whole grid, not just the edited cell.
    if (dialog.exec() == QDialog::Accepted)
        FFormGrid->InvalidateGrid();
}

void TPuntenModelEditForm::SysteemCode()
{
    // The two-character line end has to be tried first. Otherwise "a\r\nb" would split at both
    // characters and give an empty line between a and b.
    static const QRegularExpression regelEinde(QStringLiteral("\r\n|\r|\n"));
    // Splitting an empty text gives a list with one empty line, so empty code is turned into an
    // empty list instead.
    QStringList regels = FModel.Options().CommonCode().isEmpty()
                             ? QStringList()
                             : FModel.Options().CommonCode().split(regelEinde);
    TCellFormulaEditForm dialog(this, regels);
    if (dialog.exec() == QDialog::Accepted)
        FModel.Options().SetCommonCode(regels.join(S("\r\n")));
}

// Fills and compiles the given sheet. On an error it shows the message, moves to the faulty cell
// where it can, and throws EAbort, so code after a call runs only if the sheet compiled.
void TPuntenModelEditForm::Compileer(TRekenBlad& sheet)
{
    FModel.CreateRekenBlad(sheet);
    sheet.ClearProgram();
    // The lower limit of 1 matters for a model without cells: a progress bar with a range from 0
    // to 0 shows a busy indicator. The callback stops at the maximum if there are more reports
    // than the estimate.
    FVoortgang->setRange(0, qMax(1, FModel.Cols().Count() * FModel.Rows().Count() * 9));
    FVoortgang->setValue(0);
    FVoortgang->setVisible(true);
    Rekenblad::OnReportCompileProgress = [this](TScriptCompiler*) {
        FVoortgang->setValue(qMin(FVoortgang->maximum(), FVoortgang->value() + 1));
    };
    // The callback is a global that captures this form. It has to be cleared on every way out, or
    // a later compile elsewhere would still call into this dialog.
    const auto opruimen = [this] {
        Rekenblad::OnReportCompileProgress = nullptr;
        FVoortgang->setVisible(false);
    };
    try {
        sheet.Compile();
    } catch (const EReportError& error) {
        // Done before the message appears, so the bar is gone while the user reads it. The
        // catch-all below does not see the EAbort thrown from this handler, so this path has to
        // clean up itself.
        opruimen();
        // The last message with a position names the place of the error.
        const TCompileError* fout = nullptr;
        for (const TCompileError& melding : sheet.CompileErrors())
            if (melding.Pos.Row > 0)
                fout = &melding;
        QString tekst;
        if (fout == nullptr) {
            tekst = Sysutils::Format(S("Het rekenblad bevat een fout: %s"), {error.Message()});
        } else {
            const TCell* cel = sheet.FindCellWithPos(fout->Pos);
            QString naam;
            if (cel != nullptr) {
                naam = cel->CellName();
            } else {
                // The common code stands just before the empty line that
                // precedes the first cell's functions.
                int eerste = sheet.ProgramCode().Count();
                for (int c = 0; c < sheet.ColCount(); ++c)
                    for (int r = 0; r < sheet.RowCount(); ++r)
                        eerste = qMin(eerste, sheet.GetCell(c, r)->StartLine());
                const int einde = eerste - 1;
                const int begin = einde - sheet.CommonCode().Count();
                const int regel = fout->Pos.Row - 1;
                naam = regel >= begin && regel < einde ? S("[SysteemCode]") : S("?");
            }
            tekst = Sysutils::Format(S("Cell %s van het rekenblad bevat een fout: %s"), {naam, fout->Text});
            if (cel != nullptr) {
                FTabs->setCurrentIndex(tabRekenblad);
                // The sheet counts columns and rows from 1 and the lists hold positions from 0. A
                // cell in a hidden scaled column is not found, and the page then opens without
                // moving the current cell.
                const int kolom = int(FFormKol.indexOf(cel->Col() - 1));
                const int rij = int(FFormRij.indexOf(cel->Row() - 1));
                if (kolom >= 0 && rij >= 0)
                    FFormGrid->MoveTo(kolom + 1, rij + 1);
                UpdateDeclaratie();
            } else if (naam != QLatin1String("?")) {
                FTabs->setCurrentIndex(tabRekenblad);
            }
        }
        Qumodlg::MessageDlg(tekst, mtError, mbOK);
        // The user has already seen the message; this only stops the caller, so that CheckSyntax
        // does not report success and Bevestig does not close the dialog.
        throw EAbort();
    } catch (...) {
        opruimen();
        throw;
    }
    opruimen();
}

void TPuntenModelEditForm::CheckSyntax()
{
    // A temporary sheet, so the check leaves the sheet that OK fills untouched. The code is
    // compiled from the model, without the options changed in the form since it was last
    // generated.
    TRekenBlad sheet;
    Compileer(sheet);
    Qumodlg::MessageDlg(S("Het rekenblad is correct"), mtInformation, mbOK);
}

void TPuntenModelEditForm::WriteScript()
{
    TRekenBlad sheet;
    // The sheet is created but not compiled in this method, so the code can also be written out to
    // look into a formula that does not compile.
    FModel.CreateRekenBlad(sheet);
    TStringList lines;
    sheet.CreateUnit(lines);
    QString bestand = Qumodlg::SaveFileName(
        S("Rekenblad code op schijf wegschrijven"), QString(),
        S("Pascal bestanden (*.pas);;Tekst bestanden (*.txt);;Alle bestanden (*)"));
    if (bestand.isEmpty())
        return;
    if (QFileInfo(bestand).suffix().isEmpty())
        bestand += S(".pas");
    // The folder is tested on the absolute path, so a name without a folder is checked against the
    // current directory.
    if (!QFileInfo(QFileInfo(bestand).absolutePath()).isDir())
        Qumoutils::RaiseClientError(S("De map van \"%s\" bestaat niet."), {bestand});
    // Writes to a temporary file that replaces the target only on commit. Leaving early or failing
    // halfway keeps an existing file as it was.
    QSaveFile file(bestand);
    if (!file.open(QIODevice::WriteOnly))
        Qumoutils::RaiseClientError(S("Kan \"%s\" niet schrijven: %s"), {bestand, file.errorString()});
    QTextStream out(&file);
    // The file is not opened in text mode, so these line ends reach the disk exactly as given on
    // every platform.
    for (int i = 0; i < lines.Count(); ++i)
        out << lines.Strings(i) << "\r\n";
    // The stream holds text in its own buffer, which has to reach the file before commit closes
    // it. Write errors also surface at commit, so the single test below covers the loop.
    out.flush();
    if (!file.commit())
        Qumoutils::RaiseClientError(S("Kan \"%s\" niet schrijven: %s"), {bestand, file.errorString()});
}

// ------------------------------------------------------------------ options files

void TPuntenModelEditForm::SaveOptions()
{
    QString bestand = Qumodlg::SaveFileName(S("Geef een bestand op voor de opties"), QString(),
                                            S("Puntenmodel opties (*.pmo)"));
    if (bestand.isEmpty())
        return;
    if (QFileInfo(bestand).suffix().isEmpty())
        bestand += S(".pmo");
    // Collects the state of the form in a separate object, so that saving to a file does not
    // change the options of the model.
    TPuntenModelOptions opties;
    TakeOptions(opties);
    opties.SaveToFile(bestand);
}

void TPuntenModelEditForm::LoadOptions()
{
    const QString bestand = Qumodlg::OpenFileName(S("Kies het bestand met de gewenste opties"), QString(),
                                                  S("Puntenmodel opties (*.pmo)"));
    if (bestand.isEmpty())
        return;
    if (!QFileInfo::exists(bestand))
        Qumoutils::RaiseClientError(S("Het bestand \"%s\" bestaat niet."), {bestand});
    TPuntenModelOptions opties;
    opties.LoadFromFile(bestand);
    // Only the form shows them: the model takes them when they are taken
    // from the form (generating, OK).
    PutOptions(opties);
    const QString vraag = S("De opties werden ingelezen van het bestand. \r\n")
                          + (FModel.Cols().Count() == 0 ? S("Wenst U het rekenblad nu te genereren met deze opties ?")
                                                        : S("Wenst U het rekenblad opnieuw te genereren met deze opties?"));
    // Answering no keeps the loaded options in the form only. The grids still show the old sheet,
    // but OK will take these options into the model without generating again.
    if (Qumodlg::MessageDlg(vraag, mtConfirmation, mbYesNo) == mrYes)
        Generate();
}

// ------------------------------------------------------------------ OK

void TPuntenModelEditForm::Bevestig()
{
    // Takes the options without rebuilding columns, rows or cells. The order matters: compiling
    // uses the model with these options, and an error there skips accept, so the dialog stays open
    // for a correction.
    TakeOptions(FModel.Options());
    Compileer(FRekenblad);
    FRekenblad.FontDefsToFonts();
    accept();
}
