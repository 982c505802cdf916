/*
 * Lets the user edit one period definition through modal dialogs, working on copies until OK.
 * Uitvoeren on the main dialog runs Laad, which fills the controls, a working total and a working
 * value list from FDef; the term and value actions change only those copies. Bevestig runs all its
 * checks first, then writes controls and copies back to FDef and marks it modified. The term
 * dialog works in the same load, check and store steps on one term of the working total, and a
 * read-only grid shows the weights behind a total. The definition and its list must be set before
 * Uitvoeren, since loading and the choice lists read both.
 */
#include "models/Frmperiodedef.h"

#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The position is the value: Laad selects the entry by PeriodeType() and Bevestig casts the chosen
// index back to TPeriodeType. The pages of FPaginas follow the same order, so a new type needs its
// text, its enum value and its page at the same place.
const char* const cPeriodeTypes[] = {"Punt", "Lijst", "Totaal", "Berekend totaal uit puntenboek"};
// Indexed by TTotaalType in the same way: Laad and Bevestig convert between index and enum without
// a lookup, so reordering these texts would change the type that gets stored.
const char* const cTotaalTypes[] = {"Som",        "Gemiddelde",      "klasgemiddelde",
                                    "Mediaan",    "Opmerking",       "DeliberatiePunt",
                                    "BuisPunt",   "Som volgens wegingmodel", "Gewicht volgens wegingsmodel"};
const QString cRemarkNote = QStringLiteral("(waarde  wordt vermenigvuldigd met waarde bij vakonderdeel)");
// Page numbers of FTotaalPaginas. They follow the order in which the constructor adds the pages:
// the single-period page first, the terms page second.
constexpr int cPaginaEnkel = 0;
constexpr int cPaginaTermen = 1;

QString PeriodeTekst(const TPeriodeDef& def)
{
    return Sysutils::Format(S("%s - %s"), {def.Code(), def.Omschrijving()});
}

// Each entry carries the address of its period as an integer. The box does not own the periods, so
// they must outlive its entries. Qt selects the first entry added to an empty box; callers that
// want no preselection have to reset the index afterwards.
void VulKeuze(QComboBox* keuze, const QList<TPeriodeDef*>& periodes)
{
    keuze->clear();
    for (TPeriodeDef* def : periodes)
        keuze->addItem(PeriodeTekst(*def), QVariant::fromValue(reinterpret_cast<quintptr>(def)));
}

// Gives back the pointer stored by VulKeuze, or null when nothing is selected, which the callers
// use as their test for a missing choice.
TPeriodeDef* GekozenPeriode(const QComboBox* keuze)
{
    if (keuze->currentIndex() < 0)
        return nullptr;
    return reinterpret_cast<TPeriodeDef*>(keuze->currentData().value<quintptr>());
}

// Selects by address, not by text. A null period or one that is not in the list makes findData
// return -1, which clears the selection instead of leaving the first entry chosen.
void KiesPeriode(QComboBox* keuze, const TPeriodeDef* def)
{
    keuze->setCurrentIndex(keuze->findData(QVariant::fromValue(reinterpret_cast<quintptr>(def))));
}

// The range also limits values set by code: a stored value outside it is shown as the nearest
// bound, and OK then stores that bound.
QSpinBox* Spin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = Named<QSpinBox>(S(name), parent);
    spin->setRange(minimum, maximum);
    return spin;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* caption)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

QTableWidget* Tabel(QWidget* parent, const char* name, const QStringList& koppen)
{
    auto* grid = Named<QTableWidget>(S(name), parent);
    grid->setColumnCount(static_cast<int>(koppen.size()));
    grid->setHorizontalHeaderLabels(koppen);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

// The action runs `doe` through RunAction, so errors raised in a handler are dealt with there
// rather than in the Qt signal code. The bar is the context object, which ends the connection when
// the bar is destroyed.
QAction* Tool(QToolBar* bar, const char* name, const char* caption, const char* hint, std::function<void()> doe)
{
    QAction* action = bar->addAction(S(caption));
    action->setObjectName(S(name));
    action->setToolTip(S(hint));
    action->setStatusTip(S(hint));
    QObject::connect(action, &QAction::triggered, bar, [doe] { Qumodlg::RunAction(doe); });
    return action;
}

// A delete question, asked only when the user wants deletions confirmed.
bool Bevestigd(const QString& vraag)
{
    return !Qumoclientdataset::ConfirmDeletion() || Qumodlg::MessageDlg(vraag, mtConfirmation, mbYesNo) == mrYes;
}

} // namespace

// ------------------------------------------------------------------ one term

TTotaalTermForm::TTotaalTermForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Totaal "));
    FWeging = Spin(this, "SEWeging", 1, 10000);
    FWeging->setValue(1);
    FPeriodeKeuze = Named<QComboBox>(S("CBPeriode"), this);
    auto* form = new QFormLayout;
    auto* weging = new QLabel(S("&Weging"), this);
    weging->setBuddy(FWeging);
    auto* periode = new QLabel(S("&Periode"), this);
    periode->setBuddy(FPeriodeKeuze);
    form->addRow(weging, FWeging);
    form->addRow(periode, FPeriodeKeuze);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The dialog closes with Accepted only when Bevestig stored the term; after a failed check it
    // stays open for correction.
    AddOkButton(S("OK"), S("BOK"), [this] {
        if (Bevestig())
            accept();
    });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
}

// Fills the dialog from FTerm. Without a period list or an edited period it raises an error,
// because the choice list cannot be built without them.
void TTotaalTermForm::Laad()
{
    if (FDefs == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: geen periodedefs toegekend"));
    if (FPeriode == nullptr)
        Qumoutils::RaiseClientError(S("Interne fout: geen periodedef toegekend"));
    FWeging->setValue(FTerm ? FTerm->Weging() : 1);
    QList<TPeriodeDef*> periodes;
    for (int i = 0; i < FDefs->Count(); ++i) {
        TPeriodeDef* def = FDefs->Items(i);
        // Leaves out the edited period itself, so that a total can not have itself as a term. With
        // FAlleenPunten set, periods of another type than ptPunt drop out as well.
        if (def != FPeriode && (!FAlleenPunten || def->PeriodeType() == ptPunt))
            periodes << def;
    }
    VulKeuze(FPeriodeKeuze, periodes);
    // This also undoes the automatic selection of the first entry. A new term, or a term whose
    // period is no longer offered, starts without a choice, and OK then asks for one.
    KiesPeriode(FPeriodeKeuze, FTerm ? FTerm->Periode() : nullptr);
}

// Stores the choice in FTerm, which must be set by now. The period is checked before the first
// write, so a refused OK leaves the term as it was.
bool TTotaalTermForm::Bevestig()
{
    return Qumodlg::RunAction([this] {
        TPeriodeDef* gekozen = GekozenPeriode(FPeriodeKeuze);
        if (gekozen == nullptr)
            Qumoutils::RaiseClientError(S("U moet een periode selecteren."));
        FTerm->SetPeriode(gekozen);
        FTerm->SetWeging(FWeging->value());
    });
}

// Shows the dialog only after a successful load; a failed load counts as a cancel for the caller.
int TTotaalTermForm::Uitvoeren()
{
    if (!Qumodlg::RunAction([this] { Laad(); }))
        return Rejected;
    return exec();
}

// ------------------------------------------------------------------ weights of a total

TWegingenVoorTotaalDialog::TWegingenVoorTotaalDialog(QWidget* parent, const TTotaalDef& totaal,
                                                     const TWegingDefs& wegingen,
                                                     const TPeriodeWegingen& periodeWegingen)
    : TQumoDlg(parent)
{
    setWindowTitle(S("Wegingen"));
    const TTotaalTermen& termen = totaal.Termen();
    // One row for each weighting model and one column for each term of the total. The grid is
    // filled once here and can not be edited.
    FGrid = Named<QTableWidget>(S("GRWegingen"), wegingen.Count(), termen.Count(), this);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList koppen;
    for (int t = 0; t < termen.Count(); ++t) {
        const TTotaalTerm* term = termen.Items(t);
        // A term that is not linked to a period object still gets a heading, from the code it
        // keeps in PendingCode.
        koppen << (term->Periode() ? term->Periode()->Code() : term->PendingCode());
    }
    FGrid->setHorizontalHeaderLabels(koppen);
    QStringList modellen;
    for (int w = 0; w < wegingen.Count(); ++w) {
        const TWegingDef* model = wegingen.Items(w);
        modellen << model->Code();
        for (int t = 0; t < termen.Count(); ++t) {
            // The weight is looked up by the pair of period and model. Where no weight is recorded
            // for that pair the cell shows 1, so an empty set of weights gives a grid full of
            // ones.
            const TPeriodeWeging* weging = periodeWegingen.FindWeging(termen.Items(t)->PeriodeID(), model->ID());
            const QString tekst = weging ? Sysutils::CurrToStr(weging->Weging()) : S("1");
            auto* item = new QTableWidgetItem(tekst);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            FGrid->setItem(w, t, item);
        }
    }
    FGrid->setVerticalHeaderLabels(modellen);
    AddOkButton(S("Sluiten"), S("BSluiten"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FGrid);
    layout->addWidget(ButtonRow());
}

// ------------------------------------------------------------------ the properties

TPeriodesVoor TPeriodeDefEditForm::LijstVoor(int totaalType)
{
    // Chooses which periods the single-period box offers. Total types that work with a list of
    // terms fall under the default, which PeriodesVoor answers with an empty list.
    switch (totaalType) {
    case ttOpmerking:
        return pvOpmerking;
    case ttBuisPunt:
        return pvBuispunt;
    case ttGewichtWeging:
        return pvWegingGewicht;
    default:
        return pvLeegmaken;
    }
}

// Collects the periods that suit one purpose, in the order of the model and without `eigen`. The
// result holds borrowed pointers into `defs`.
QList<TPeriodeDef*> TPeriodeDefEditForm::PeriodesVoor(TPeriodesVoor soort, const TPeriodeDefs& defs,
                                                      const TPeriodeDef* eigen)
{
    QList<TPeriodeDef*> result;
    for (int i = 0; i < defs.Count(); ++i) {
        TPeriodeDef* def = defs.Items(i);
        if (def == eigen)
            continue;
        const TTotaalType type = def->TotaalDef().TotaalType();
        const bool totaal = def->PeriodeType() == ptTotaal;
        // Totals that yield a computed mark. Remark, fail mark and both weighting types are left
        // out; a total of type ttSomWeging, for example, therefore fits none of the lists below.
        const bool rekenTotaal = totaal
                                 && (type == ttSom || type == ttGemiddelde || type == ttklasgemiddelde
                                     || type == ttmediaan || type == ttdeliberatiePunt);
        bool past = false;
        switch (soort) {
        case pvOpmerking:
            // Only a mark or list period that allows remarks can supply a remark.
            past = (def->PeriodeType() == ptPunt || def->PeriodeType() == ptLijst) && !def->GeenOpmerking();
            break;
        case pvBuispunt:
            // A fail mark may also be taken from another fail-mark total, which the weight list
            // below does not accept.
            past = def->PeriodeType() == ptPunt || rekenTotaal || (totaal && type == ttBuisPunt);
            break;
        case pvWegingGewicht:
            past = def->PeriodeType() == ptPunt || rekenTotaal;
            break;
        case pvLeegmaken:
            break;
        }
        if (past)
            result << def;
    }
    return result;
}

// The working total starts without a period; Laad replaces it with one tied to FDef. Building the
// controls does not need FDef, so the form can be made before its definition is set.
TPeriodeDefEditForm::TPeriodeDefEditForm(QWidget* parent) : TQumoDlg(parent), FTotaal(std::make_unique<TTotaalDef>())
{
    setWindowTitle(S("Eigenschappen periode"));
    // Top panel.
    auto* top = new QWidget(this);
    auto* topForm = new QFormLayout(top);
    // Adds a labelled row and makes the editor the buddy of its label, so that the letter after
    // the & in the caption moves the focus to that editor.
    const auto rij = [](QFormLayout* form, QWidget* parent, const char* caption, QWidget* editor) {
        auto* label = new QLabel(S(caption), parent);
        label->setBuddy(editor);
        form->addRow(label, editor);
    };
    FCode = Named<QLineEdit>(S("ECode"), top);
    FCode->setMaxLength(5);
    rij(topForm, top, "&Code", FCode);
    FOmschrijving = Named<QLineEdit>(S("EOmschrijving"), top);
    FOmschrijving->setMaxLength(50);
    rij(topForm, top, "&Omschrijving", FOmschrijving);
    FType = Named<QComboBox>(S("CBtype"), top);
    for (const char* type : cPeriodeTypes)
        FType->addItem(S(type));
    rij(topForm, top, "T&ype", FType);
    FIngaveBlokkeren = Check(top, "CBIngaveBlokkeren", "Ingave blo&kkeren");
    topForm->addRow(QString(), FIngaveBlokkeren);
    FBreedte = Spin(top, "SEBreedte", 0, 1000);
    rij(topForm, top, "&Breedte", FBreedte);
    FIngaveAttitude = Check(top, "CBIngaveAttitude", "Ingave attit&udes");
    topForm->addRow(QString(), FIngaveAttitude);
    FBeperkteEvaluatie = Check(top, "CBBeperkteEvaluatie", "Beper&kte evaluatie");
    topForm->addRow(QString(), FBeperkteEvaluatie);
    FNietInPuntenboek = Check(top, "CBNietInPuntenboek", "Niet naar puntenboekje");
    topForm->addRow(QString(), FNietInPuntenboek);

    // Pages are added in the order Punt, Lijst, Totaal, Berekend totaal, and KiesType uses the
    // type number directly as page index.
    FPaginas = Named<QStackedWidget>(S("PCType"), this);
    // Punt.
    auto* punt = new QWidget(FPaginas);
    auto* puntForm = new QFormLayout(punt);
    FSchaal = Spin(punt, "SESchaal", 0, 10000);
    rij(puntForm, punt, "Afdruk &schaal", FSchaal);
    FRelatief = Check(punt, "CBrelatief", "Relatief ");
    puntForm->addRow(FRelatief, new QLabel(cRemarkNote, punt));
    FIngaveLetters = Check(punt, "CBIngaveLetters", "Ingave &letters toestaan");
    puntForm->addRow(QString(), FIngaveLetters);
    FPuntRemarks = Check(punt, "CBPuntRemarks", "Op&merkingen toestaan");
    puntForm->addRow(QString(), FPuntRemarks);
    FAlleenLetters = Check(punt, "CBAlleenLetters", "Alleen lette&rs toestaan");
    puntForm->addRow(QString(), FAlleenLetters);
    FPaginas->addWidget(punt);
    // Lijst.
    auto* lijst = new QWidget(FPaginas);
    auto* lijstLayout = new QVBoxLayout(lijst);
    FListRemarks = Check(lijst, "CBListRemarks", "Opmerkingen toestaan");
    lijstLayout->addWidget(FListRemarks);
    auto* lijstBox = new QGroupBox(S("Lijst"), lijst);
    auto* lijstBoxLayout = new QVBoxLayout(lijstBox);
    auto* lijstTools = new QToolBar(lijstBox);
    Tool(lijstTools, "AWaardeToevoegen", "Waarde &Toevoegen", "Nieuwe tekst aan lijst toevoegen",
         [this] { WaardeToevoegen(); });
    FAWaardeWijzigen = Tool(lijstTools, "AWaardeWijzigen", "&Waarde wijzigen", "Tekst bewerken",
                            [this] { WaardeWijzigen(); });
    FAWaardeVerwijderen = Tool(lijstTools, "AWaardeVerwijderen", "Waarde &verwijderen", "Tekst verwijderen uit lijst",
                               [this] { WaardeVerwijderen(); });
    FLijst = Tabel(lijstBox, "GRLijst", {S("Waarde")});
    // The handler uses the change and delete actions, so both are created before the grid can
    // report a current cell.
    connect(FLijst, &QTableWidget::currentCellChanged, this, [this] { UpdateLijstActies(); });
    lijstBoxLayout->addWidget(lijstTools);
    lijstBoxLayout->addWidget(FLijst);
    lijstLayout->addWidget(lijstBox);
    FPaginas->addWidget(lijst);
    // Totaal.
    auto* totaal = new QWidget(FPaginas);
    auto* totaalLayout = new QVBoxLayout(totaal);
    auto* totaalForm = new QFormLayout;
    FTotaalType = Named<QComboBox>(S("CBTotaalType"), totaal);
    for (const char* type : cTotaalTypes)
        FTotaalType->addItem(S(type));
    rij(totaalForm, totaal, "Type totaal", FTotaalType);
    FSubformules = Check(totaal, "CBSubformulesHerberekenen", "Subformules herberekenen");
    totaalForm->addRow(QString(), FSubformules);
    totaalLayout->addLayout(totaalForm);
    // The second stack sits inside the total page: first a page with one period box, then the page
    // with the terms grid. KiesTotaalType switches between them.
    FTotaalPaginas = Named<QStackedWidget>(S("PCTotaal"), totaal);
    auto* enkel = new QWidget(FTotaalPaginas);
    auto* enkelForm = new QFormLayout(enkel);
    FOpmerkingPeriode = Named<QComboBox>(S("CBOpmerkingPeriode"), enkel);
    rij(enkelForm, enkel, "&Periode", FOpmerkingPeriode);
    FTotaalPaginas->addWidget(enkel);
    auto* termen = new QGroupBox(S("Termen"), FTotaalPaginas);
    auto* termenLayout = new QVBoxLayout(termen);
    auto* termTools = new QToolBar(termen);
    Tool(termTools, "ATermToevoegen", "Toevoegen", "Nieuwe term aan totaal toevoegen", [this] { TermToevoegen(); });
    Tool(termTools, "ATermWijzigen", "Wijzigen", "Deze term bewerken", [this] { TermWijzigen(); });
    Tool(termTools, "ATermVerwijderen", "Verwijderen", "Deze term verwijderen", [this] { TermVerwijderen(); });
    FTermen = Tabel(termen, "GRTermen", {S("Weging"), S("Periode")});
    auto* termenForm = new QFormLayout;
    FTotaalSchaal = Spin(termen, "SETotaalSchaal", 0, 10000);
    rij(termenForm, termen, "Afdruk schaal", FTotaalSchaal);
    FTotaalRelatief = Check(termen, "CBTotaalRelatief", "Relatief");
    termenForm->addRow(QString(), FTotaalRelatief);
    FToonWegingen = Named<QPushButton>(S("BToonWegingen"), S("Toon wegingen"), termen);
    connect(FToonWegingen, &QPushButton::clicked, this, [this] { Qumodlg::RunAction([this] { ToonWegingen(); }); });
    termenLayout->addWidget(termTools);
    termenLayout->addWidget(FTermen);
    termenLayout->addLayout(termenForm);
    termenLayout->addWidget(FToonWegingen, 0, Qt::AlignLeft);
    FTotaalPaginas->addWidget(termen);
    totaalLayout->addWidget(FTotaalPaginas);
    FPaginas->addWidget(totaal);
    // Berekend totaal uit puntenboek.
    auto* pb = new QWidget(FPaginas);
    auto* pbForm = new QFormLayout(pb);
    FPBUitTotaal = Named<QComboBox>(S("cbPuntenboektotaalUitTotaal"), pb);
    rij(pbForm, pb, "Berekening halen uit totaal:", FPBUitTotaal);
    FPBSchaal = Spin(pb, "SEPBTotaalSchaal", 0, 10000);
    rij(pbForm, pb, "Afdruk &schaal:", FPBSchaal);
    FPBRelatief = Check(pb, "cbPBTotaalRelatief", "Relatief ");
    pbForm->addRow(FPBRelatief, new QLabel(cRemarkNote, pb));
    FPaginas->addWidget(pb);

    // Connected after the boxes are filled, because adding the first entry already changes the
    // index and the handlers need FDef. During Laad the FLaden flag holds them back, since Laad
    // calls KiesType and KiesTotaalType itself at the right moment.
    connect(FType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!FLaden)
            KiesType(index);
    });
    connect(FTotaalType, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!FLaden)
            KiesTotaalType(index);
    });
    // Both remark boxes say the same.
    connect(FPuntRemarks, &QCheckBox::toggled, FListRemarks, &QCheckBox::setChecked);
    // The two connections do not keep calling each other: toggled is sent only when the state
    // really changes, so the second setChecked ends the chain.
    connect(FListRemarks, &QCheckBox::toggled, FPuntRemarks, &QCheckBox::setChecked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(FPaginas, 1);
    AddOkButton(S("OK"), S("BOK"), [this] {
        if (Bevestig())
            accept();
    });
    AddCancelButton(S("Annuleren"));
    layout->addWidget(ButtonRow());
}

TPeriodeDefEditForm::~TPeriodeDefEditForm() = default;

// Copies FDef into the controls. The order matters: KiesType and KiesTotaalType fill choice lists
// and clear boxes, so the values that depend on them are set after those calls.
void TPeriodeDefEditForm::Laad()
{
    FLaden = true;
    // Resets FLaden on leaving Laad, also when an error is raised halfway; otherwise later type
    // changes by the user would be ignored.
    struct TKlaar
    {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } klaar{FLaden};
    FCode->setText(FDef->Code());
    FOmschrijving->setText(FDef->Omschrijving());
    FBreedte->setValue(FDef->Breedte());
    // The definition stores that remarks are forbidden, the box that they are allowed, hence the
    // negation. The list page's box follows through the link made in the constructor.
    FPuntRemarks->setChecked(!FDef->GeenOpmerking());
    FIngaveAttitude->setChecked(FDef->IngaveAttitude());
    FNietInPuntenboek->setChecked(FDef->NietInPuntenboek());
    FType->setCurrentIndex(FDef->PeriodeType());
    // The working total refers to the period, so that a term can not be the
    // period itself.
    FTotaal = std::make_unique<TTotaalDef>(FDef);
    FTotaal->Assign(FDef->TotaalDef());
    // Called directly because the signal is held back, and would not come at all when the index
    // stays the same. The working total must be in place first, since a total fills its terms grid
    // here.
    KiesType(FDef->PeriodeType());
    if (FDef->PeriodeType() != ptTotaal) {
        // KiesType has just enabled or disabled these boxes for this type. Testing isEnabled keeps
        // a stored flag from being shown on a box that does not apply.
        FIngaveBlokkeren->setChecked(FDef->BlokkeerIngave() && FIngaveBlokkeren->isEnabled());
        FBeperkteEvaluatie->setChecked(FDef->BeperkteEvaluatie() && FBeperkteEvaluatie->isEnabled());
    }
    // The value actions work on this copy. It goes back to the definition only when OK is pressed
    // with type Lijst, so a cancel loses the edits.
    FPicklist.Assign(FDef->Picklist());
    switch (FDef->PeriodeType()) {
    case ptPunt:
        FSchaal->setValue(FDef->Schaal());
        FRelatief->setChecked(FDef->Relatief());
        FIngaveLetters->setChecked(FDef->IngaveLetters());
        FAlleenLetters->setChecked(FDef->AlleenLetters());
        break;
    case ptLijst:
        VulLijst();
        break;
    case ptTotaal:
        FTotaalType->setCurrentIndex(FTotaal->TotaalType());
        // Fills the single-period box for this total type and then clears its selection, so it has
        // to run before KiesPeriode below.
        KiesTotaalType(FTotaal->TotaalType());
        FSubformules->setChecked(FDef->SubformulesHerberekenen());
        if (FTotaal->SinglePeriode()) {
            KiesPeriode(FOpmerkingPeriode,
                        FTotaal->Termen().Count() > 0 ? FTotaal->Termen().Items(0)->Periode() : nullptr);
        } else {
            VulTermen();
            FTotaalSchaal->setValue(FDef->Schaal());
            FTotaalRelatief->setChecked(FDef->Relatief());
        }
        break;
    case ptPuntenboekBerekendTotaal:
        // KiesType has filled this box already. When the stored ID leads to no period in the list,
        // the box stays empty and OK asks for a total.
        KiesPeriode(FPBUitTotaal, FDef->PeriodeDefs()->PeriodeByID(FDef->PuntenboekTotaalUitTotaalID()));
        FPBSchaal->setValue(FDef->Schaal());
        FPBRelatief->setChecked(FDef->Relatief());
        break;
    }
    // Done for every type, so that the value grid and its actions match the copied list even if
    // the user switches to type Lijst later.
    VulLijst();
}

// Adapts the form to a period type: page, available boxes and, for a gradebook total, the list of
// source totals. It runs while loading and on each change by the user.
void TPeriodeDefEditForm::KiesType(int type)
{
    // An empty selection gives -1, which qMax turns into the first page.
    FPaginas->setCurrentIndex(qMax(type, 0));
    if (type == ptTotaal)
        VulTermen();
    const bool puntOfLijst = type == ptPunt || type == ptLijst;
    const bool nietPB = type != ptPuntenboekBerekendTotaal;
    // A box that does not apply is disabled and also cleared, so that OK does not read an old tick
    // from it. For type Totaal, for example, the first two go off and the last two stay available.
    for (auto [box, aan] : {std::pair{FBeperkteEvaluatie, puntOfLijst}, std::pair{FIngaveBlokkeren, puntOfLijst},
                            std::pair{FIngaveAttitude, nietPB}, std::pair{FNietInPuntenboek, nietPB}}) {
        box->setEnabled(aan);
        if (!aan)
            box->setChecked(false);
    }
    if (type == ptPuntenboekBerekendTotaal) {
        // Only totals that recalculate their subformulas can be the source, and not the period
        // itself. This is why Bevestig refuses to switch that option off while another period
        // refers to this one.
        QList<TPeriodeDef*> totalen;
        const TPeriodeDefs& defs = *FDef->PeriodeDefs();
        for (int i = 0; i < defs.Count(); ++i)
            if (TPeriodeDef* def = defs.Items(i);
                def != FDef && def->PeriodeType() == ptTotaal && def->SubformulesHerberekenen())
                totalen << def;
        VulKeuze(FPBUitTotaal, totalen);
        // Removes the automatic selection of the first total, so the user has to make a deliberate
        // choice.
        FPBUitTotaal->setCurrentIndex(-1);
    }
}

// Switches between the single-period page and the terms page, and rebuilds the period box for the
// new type. Any period chosen there earlier is dropped, as it may not suit the new type.
void TPeriodeDefEditForm::KiesTotaalType(int type)
{
    // No selection counts as a single-period type; its list is then empty.
    const bool enkel = type < 0 || type == ttOpmerking || type == ttBuisPunt || type == ttGewichtWeging;
    FTotaalPaginas->setCurrentIndex(enkel ? cPaginaEnkel : cPaginaTermen);
    VulKeuze(FOpmerkingPeriode, PeriodesVoor(LijstVoor(type), *FDef->PeriodeDefs(), FDef));
    FOpmerkingPeriode->setCurrentIndex(-1);
    FToonWegingen->setEnabled(type == ttSomWeging && FWegingDefs != nullptr && FWegingDefs->Count() > 0);
}

// Rebuilds the grid from the working total. At least one row is kept, so an empty total shows one
// blank row and a selected row does not prove that a term exists.
void TPeriodeDefEditForm::VulTermen()
{
    const TTotaalTermen& termen = FTotaal->Termen();
    const int huidige = FTermen->currentRow();
    FTermen->setRowCount(qMax(termen.Count(), 1));
    FTermen->clearContents();
    for (int i = 0; i < termen.Count(); ++i) {
        const TTotaalTerm* term = termen.Items(i);
        auto* weging = new QTableWidgetItem(QString::number(term->Weging()));
        weging->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        FTermen->setItem(i, 0, weging);
        FTermen->setItem(i, 1, new QTableWidgetItem(term->Periode() ? term->Periode()->Code()
                                                                    : S("ONbekende of geen periode")));
    }
    // Keeps the selection near its old place. With three terms and row 2 selected, deleting that
    // term leaves two, and qBound(0, 2, 1) selects row 1. Without a previous selection, -1 becomes
    // row 0.
    if (termen.Count() > 0)
        FTermen->setCurrentCell(qBound(0, huidige, termen.Count() - 1), 0);
}

// Rebuilds the value grid in the same way as VulTermen, with a blank row for an empty list and the
// old row kept within bounds.
void TPeriodeDefEditForm::VulLijst()
{
    const int huidige = FLijst->currentRow();
    FLijst->setRowCount(qMax(FPicklist.Count(), 1));
    FLijst->clearContents();
    for (int i = 0; i < FPicklist.Count(); ++i)
        FLijst->setItem(i, 0, new QTableWidgetItem(FPicklist[i]));
    if (FPicklist.Count() > 0)
        FLijst->setCurrentCell(qBound(0, huidige, FPicklist.Count() - 1), 0);
    // Called explicitly, because the grid sends no signal when the current cell stays the same
    // while the list behind it has changed.
    UpdateLijstActies();
}

void TPeriodeDefEditForm::UpdateLijstActies()
{
    const int rij = FLijst->currentRow();
    // Changing and deleting need full edit rights or a new period. The test against Count excludes
    // the blank row of an empty list.
    const bool mag = (FVolledigeEdit || FNieuwePeriode) && rij >= 0 && rij < FPicklist.Count();
    FAWaardeWijzigen->setEnabled(mag);
    FAWaardeVerwijderen->setEnabled(mag);
}

// Asks until the text is unique in the list or the user cancels. `waarde` holds the proposal on
// entry and the accepted text on return; `huidige` is the index of the value being changed, or -1
// for a new one, which is then compared with all values.
bool TPeriodeDefEditForm::VraagWaarde(const QString& caption, QString& waarde, int huidige)
{
    const QString vraag = S("Geef de tekst voor de nieuwe waarde in:");
    QString prompt = vraag;
    for (;;) {
        if (!Qumodlg::InputQuery(caption, prompt, waarde))
            return false;
        // A value being changed is compared with the other values only, so
        // that its case may change.
        bool bestaat = false;
        for (int i = 0; i < FPicklist.Count(); ++i)
            if (i != huidige && Rapporten::ZelfdeTekst(FPicklist[i], waarde))
                bestaat = true;
        if (!bestaat)
            return true;
        prompt = S("De ingegeven waarde bestaat reeds.") + QLatin1Char(' ') + vraag;
    }
}

void TPeriodeDefEditForm::WaardeToevoegen()
{
    // Proposes the next number: with two values in the list the text is Waarde3. If that already
    // exists, VraagWaarde reports it and asks again.
    QString waarde = S("Waarde") + QString::number(FPicklist.Count() + 1);
    if (!VraagWaarde(S("Nieuwe waarde toevoegen aan lijst"), waarde, -1))
        return;
    FPicklist.Add(waarde);
    VulLijst();
    FLijst->setCurrentCell(FPicklist.Count() - 1, 0);
}

void TPeriodeDefEditForm::WaardeWijzigen()
{
    const int rij = FLijst->currentRow();
    // Repeats the rights and the bounds at the moment of use, before the row serves as an index
    // into FPicklist.
    if (!FAWaardeWijzigen->isEnabled() || rij < 0 || rij >= FPicklist.Count())
        return;
    QString waarde = FPicklist[rij];
    if (!VraagWaarde(S("Waarde in lijst wijzigen"), waarde, rij))
        return;
    FPicklist.SetStrings(rij, waarde);
    VulLijst();
}

void TPeriodeDefEditForm::WaardeVerwijderen()
{
    const int rij = FLijst->currentRow();
    if (!FAWaardeVerwijderen->isEnabled() || rij < 0 || rij >= FPicklist.Count())
        return;
    if (!Bevestigd(Sysutils::Format(S("Wilt U de waarde \"%s\" echt verwijderen ?"), {FPicklist[rij]})))
        return;
    FPicklist.Delete(rij);
    VulLijst();
}

// Lets the user edit `term` in place and tells whether OK was pressed. The two first total types,
// Som and Gemiddelde, offer periods of every type.
bool TPeriodeDefEditForm::BewerkTerm(TTotaalTerm* term)
{
    TTotaalTermForm dialog(this);
    dialog.setWindowTitle(S("Nieuwe term in totaal"));
    dialog.SetTerm(term);
    dialog.SetPeriodeDef(FDef);
    dialog.SetPeriodeDefs(FDef->PeriodeDefs());
    // Class averages and later types take mark periods only.
    dialog.SetAlleenPunten(FTotaalType->currentIndex() > ttGemiddelde);
    return dialog.Uitvoeren() == Accepted;
}

void TPeriodeDefEditForm::TermToevoegen()
{
    // The dialog needs an existing term to write to, so one is added beforehand and removed again
    // when the user cancels. It is looked up by IndexOf rather than assumed to be the last.
    TTotaalTerm* term = FTotaal->Termen().AddTerm();
    term->SetWeging(1);
    if (!BewerkTerm(term))
        FTotaal->Termen().Delete(FTotaal->Termen().IndexOf(term));
    VulTermen();
    if (FTotaal->Termen().Count() > 0)
        FTermen->setCurrentCell(FTotaal->Termen().Count() - 1, 0);
}

void TPeriodeDefEditForm::TermWijzigen()
{
    const int rij = FTermen->currentRow();
    if (rij < 0 || rij >= FTotaal->Termen().Count())
        return;
    // The result can be ignored: the term dialog writes to the term only on OK, so a cancel leaves
    // it unchanged and the grid is just redrawn.
    BewerkTerm(FTotaal->Termen().Items(rij));
    VulTermen();
}

void TPeriodeDefEditForm::TermVerwijderen()
{
    const int rij = FTermen->currentRow();
    if (rij < 0 || rij >= FTotaal->Termen().Count())
        return;
    const TTotaalTerm* term = FTotaal->Termen().Items(rij);
    // Falls back on the pending code, so the question also names a term without a period object.
    const QString code = term->Periode() ? term->Periode()->Code() : term->PendingCode();
    if (!Bevestigd(Sysutils::Format(S("Wilt U de periode \"%s\" uit het totaal verwijderen ?"), {code})))
        return;
    FTotaal->Termen().Delete(rij);
    VulTermen();
}

// Shows the weights for the terms as they stand in the working total, including changes not yet
// confirmed with OK. The button's state depends on the type and the weighting models; the period
// weights and the terms are checked here.
void TPeriodeDefEditForm::ToonWegingen()
{
    if (FWegingDefs == nullptr || FWegingDefs->Count() == 0 || FPeriodeWegingen == nullptr)
        Qumoutils::RaiseClientError(S("Er zijn geen wegingen gedefinieerd"));
    if (FTotaal->Termen().Count() == 0)
        Qumoutils::RaiseClientError(S("Er zijn geen termen gedefinieerd"));
    TWegingenVoorTotaalDialog dialog(this, *FTotaal, *FWegingDefs, *FPeriodeWegingen);
    dialog.exec();
}

// Checks everything before the first setter, so a refused OK leaves FDef as it was and the dialog
// open. The result tells the OK button whether it may close.
bool TPeriodeDefEditForm::Bevestig()
{
    return Qumodlg::RunAction([this] {
        const QString code = FCode->text();
        // Trimming serves the test for emptiness only; the code is compared and stored as typed.
        if (code.trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("U moet een code invullen"));
        if (FOmschrijving->text().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("U moet een omschrijving invullen"));
        const TPeriodeDefs& defs = *FDef->PeriodeDefs();
        for (int i = 0; i < defs.Count(); ++i)
            if (defs.Items(i) != FDef && Rapporten::ZelfdeTekst(defs.Items(i)->Code(), code))
                Qumoutils::RaiseClientError(S("De code \"%s\" bestaat reeds in dit periodemodel"), {code});
        const int type = FType->currentIndex();
        const int totaalType = FTotaalType->currentIndex();
        // Null when nothing is chosen, and also for total types with terms, as KiesTotaalType
        // leaves the box empty for those. It is therefore required only for the three
        // single-period types.
        TPeriodeDef* enkelePeriode = GekozenPeriode(FOpmerkingPeriode);
        if (type == ptTotaal) {
            if (totaalType < 0)
                Qumoutils::RaiseClientError(S("Er is geen type voor het totaal ingegeven."));
            if (totaalType == ttOpmerking && !enkelePeriode)
                Qumoutils::RaiseClientError(S("Er is een periode nodig voor de opmerking"));
            if (totaalType == ttBuisPunt && !enkelePeriode)
                Qumoutils::RaiseClientError(S("Er is een periode nodig voor het buispunt"));
            if (totaalType == ttGewichtWeging && !enkelePeriode)
                Qumoutils::RaiseClientError(S("Er is een periode nodig voor het gewicht"));
            if (totaalType != ttOpmerking && totaalType != ttBuisPunt && totaalType != ttGewichtWeging
                && FTotaal->Termen().Count() == 0)
                Qumoutils::RaiseClientError(S("U heeft geen termen opgegeven voor het totaal."));
        }
        TPeriodeDef* bron = nullptr;
        // The search for referring periods runs only when the option was on and is now being
        // switched off. It also fills `bron`, which the message uses to name the period that still
        // refers to this one.
        if (FDef->SubformulesHerberekenen() && !FSubformules->isChecked()
            && defs.HasPeriodesPBTotaalKolomForperiode(FDef->ID(), bron))
            Qumoutils::RaiseClientError(
                S("Vinkje Subformules herberekenen kan niet afgezet worden. Periode %s verwijst nog naar deze periode"),
                {bron->Code()});
        TPeriodeDef* uitTotaal = GekozenPeriode(FPBUitTotaal);
        // After this test the gradebook branch below can use uitTotaal without checking it for
        // null.
        if (type == ptPuntenboekBerekendTotaal && !uitTotaal)
            Qumoutils::RaiseClientError(
                S("Bij periode type \"Berekend totaal uit puntenboek\" moet een totaalperiode geselecteerd worden"));

        // Compared before SetCode, because afterwards the old code is gone.
        const bool codeGewijzigd = FDef->Code() != code;
        FDef->SetCode(code);
        FDef->SetOmschrijving(FOmschrijving->text());
        FDef->SetBreedte(FBreedte->value());
        FDef->SetBlokkeerIngave(FIngaveBlokkeren->isChecked());
        FDef->SetPeriodeType(static_cast<TPeriodeType>(type));
        FDef->SetIngaveAttitude(FIngaveAttitude->isChecked());
        FDef->SetNietInPuntenboek(FNietInPuntenboek->isChecked());
        if (type != ptTotaal) {
            FDef->SetBlokkeerIngave(FIngaveBlokkeren->isChecked());
            FDef->SetBeperkteEvaluatie(FBeperkteEvaluatie->isChecked());
        }
        switch (type) {
        case ptPunt:
            FDef->SetGeenOpmerking(!FPuntRemarks->isChecked());
            FDef->SetSchaal(FSchaal->value());
            FDef->SetRelatief(FRelatief->isChecked());
            FDef->SetIngaveLetters(FIngaveLetters->isChecked());
            FDef->SetAlleenLetters(FAlleenLetters->isChecked());
            // A period that used to be a total must not keep its old terms once it holds marks;
            // the list branch does the same.
            FDef->TotaalDef().Termen().Clear();
            break;
        case ptLijst:
            FDef->SetGeenOpmerking(!FListRemarks->isChecked());
            FDef->Picklist().Assign(FPicklist);
            FDef->TotaalDef().Termen().Clear();
            break;
        case ptTotaal:
            // The working total takes the chosen type first, and SinglePeriode then decides how
            // its terms are stored.
            FTotaal->SetTotaalType(static_cast<TTotaalType>(totaalType));
            if (FTotaal->SinglePeriode()) {
                // Replaces all terms by the one chosen period, so terms entered earlier under
                // another total type are not stored with it.
                FTotaal->Termen().Clear();
                FTotaal->Termen().AddTerm()->SetPeriode(enkelePeriode);
            } else {
                FDef->SetSchaal(FTotaalSchaal->value());
                FDef->SetRelatief(FTotaalRelatief->isChecked());
            }
            FDef->TotaalDef().SetTotaalType(FTotaal->TotaalType());
            // Copies the working total into the definition; the dialog keeps its own object.
            FDef->TotaalDef().Assign(*FTotaal);
            FDef->SetSubformulesHerberekenen(FSubformules->isChecked());
            break;
        case ptPuntenboekBerekendTotaal:
            // The source is stored by ID, not by pointer; Laad finds the period again through
            // PeriodeByID.
            FDef->SetPuntenboekTotaalUitTotaalID(uitTotaal->ID());
            FDef->SetSchaal(FPBSchaal->value());
            FDef->SetRelatief(FPBRelatief->isChecked());
            FDef->SetPBTotaalKolom(true);
            break;
        }
        FDef->SetModified(true);
        // A total stores its terms by code: the totals that name this period
        // are saved again.
        if (codeGewijzigd)
            for (int i = 0; i < defs.Count(); ++i) {
                TPeriodeDef* ander = defs.Items(i);
                if (ander == FDef || ander->PeriodeType() != ptTotaal)
                    continue;
                // Terms are matched by period object, so they are still found although the code
                // has just changed. One matching term is enough to mark the whole total.
                const TTotaalTermen& termen = ander->TotaalDef().Termen();
                for (int t = 0; t < termen.Count(); ++t)
                    if (termen.Items(t)->Periode() == FDef)
                        ander->SetModified(true);
            }
    });
}

int TPeriodeDefEditForm::Uitvoeren()
{
    // Remembered before loading, because the working total built there is tied to FDef and can
    // affect its modified flag.
    const bool gewijzigd = FDef->Modified();
    if (!Qumodlg::RunAction([this] { Laad(); }))
        return Rejected;
    const int result = exec();
    // The working total may have marked the period; a cancel leaves it as it
    // was.
    if (result != Accepted)
        FDef->SetModified(gewijzigd);
    return result;
}
