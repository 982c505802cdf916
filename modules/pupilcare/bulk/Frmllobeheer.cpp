/*
 * Lets the user pick intervention or guidance types, a period and an action, and runs that action
 * as a job in two steps: prepare and count, then execute after a confirmation. The constructor
 * builds and wires the controls, and InitDataModule then opens the data and fills the trees and
 * the action list. Choices flow back through UpdateKnoppen, which decides whether the run button
 * is enabled. RBInterventies is the switch that page, button state and job data all read, and
 * FJobID carries the job number from one run to the next.
 */
#include "Frmllobeheer.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Llobeheerregels.h"
#include "Lvsutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using Lvsutils::GebruiktNiveaus;

namespace {

constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cIntTypeProvider = "DSPLLOSelectIntType";
constexpr auto cBegTypeProvider = "DSPLLOSelectBegType";
constexpr auto cBegSubtypeProvider = "DSPLLOSelectBegSubtype";
constexpr auto cResultaatProvider = "DSPLLOSelectBeheerResultaat";
// The same number goes to CleanJob, PrepareJob and ExecuteJob, so that all three address the same
// kind of job.
constexpr int cJobBeheer = 282;
constexpr auto cGeenGegevens = "Geen gegevens gevonden!";

QTreeWidget* MaakTree(QWidget* parent, const char* name)
{
    auto* tree = Named<QTreeWidget>(S(name), parent);
    tree->setColumnCount(2);
    // Not a dataset: the nodes are built from two lists.
    tree->setHeaderLabels({S("Code"), S("Omschrijving")});
    return tree;
}

// Goes two levels deep, which is as deep as VulTrees builds. Each state that really changes emits
// itemChanged, so the run button follows without a call here.
void ZetAlles(QTreeWidget* tree, Qt::CheckState state)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        item->setCheckState(0, state);
        for (int j = 0; j < item->childCount(); ++j)
            item->child(j)->setCheckState(0, state);
    }
}

} // namespace

// With the auto-tristate flag a parent shows the state of its children: checked, unchecked or
// partial when they differ. Setting an explicit unchecked state is what makes the box appear,
// since Qt draws none for an item without a check state.
TTreeDataNode::TTreeDataNode(const TTreeDataClass& data) : FData(data)
{
    setText(0, data.Code);
    setText(1, data.Omschrijving);
    setFlags(flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
    setCheckState(0, Qt::Unchecked);
}

TLLOBeheerIntBegForm::TLLOBeheerIntBegForm(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("LLvolg Beheer van interventies/begeleidingen"));
    SetTabCaption(S("Beheer int./beg."));
    CDSInstellingen = CreateClientDataSet(S(cInstellingenProvider));
    CDSIntTypes = CreateClientDataSet(S(cIntTypeProvider));
    CDSBegTypes = CreateClientDataSet(S(cBegTypeProvider));
    CDSBegSubtypes = CreateClientDataSet(S(cBegSubtypeProvider));
    CDSResultaat = CreateClientDataSet(S(cResultaatProvider));

    auto* layout = new QVBoxLayout(this);
    auto* keuze = new QFormLayout;
    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->SetLookupDataSet(CDSInstellingen, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] { InstellingGewijzigd(); };
    keuze->addRow(S("Instelling"), LEInstelling);

    auto* soort = new QHBoxLayout;
    RBInterventies = new QRadioButton(S("Interventies"), this);
    RBInterventies->setObjectName(S("RBInterventies"));
    RBBegeleiding = new QRadioButton(S("Begeleiding"), this);
    RBBegeleiding->setObjectName(S("RBBegeleiding"));
    // Radio buttons with the same parent exclude each other by default. The separate groups here
    // and for the period keep the choice of kind from clearing the choice of period.
    auto* soortGroep = new QButtonGroup(this);
    soortGroep->addButton(RBInterventies);
    soortGroep->addButton(RBBegeleiding);
    // Set before the signals are connected at the end of the constructor; otherwise SoortGewijzigd
    // would run while the tabs and the run button do not exist yet.
    RBInterventies->setChecked(true);
    soort->addWidget(RBInterventies);
    soort->addWidget(RBBegeleiding);
    keuze->addRow(S("Soort"), soort);

    RBAlle = new QRadioButton(S("Alle gegevens tussen"), this);
    RBAlle->setObjectName(S("RBAlle"));
    RBUitgeschreven = new QRadioButton(S("Gegevens van leerlingen laatst uitgeschreven tussen"), this);
    RBUitgeschreven->setObjectName(S("RBUitgeschreven"));
    auto* periodeGroep = new QButtonGroup(this);
    periodeGroep->addButton(RBAlle);
    periodeGroep->addButton(RBUitgeschreven);
    RBAlle->setChecked(true);
    // Stays disabled until an institution is chosen; InstellingGewijzigd enables it.
    RBUitgeschreven->setEnabled(false);
    EVan = new TQumoDBDateEdit(this);
    EVan->setObjectName(S("EVan"));
    ETot = new TQumoDBDateEdit(this);
    ETot->setObjectName(S("ETot"));
    const Llobeheerregels::TPeriode periode = Llobeheerregels::StandaardPeriode(Adminprefs::WerkDatum().date());
    EVan->SetDate(periode.Van);
    ETot->SetDate(periode.Tot);
    // Leaving a date field corrects only that field, with the other date as the reference, so the
    // date the user is not editing never moves.
    connect(EVan, &QLineEdit::editingFinished, this,
            Guarded([this] { EVan->SetDate(Llobeheerregels::VanNaVerlaten(EVan->Date(), ETot->Date())); }));
    connect(ETot, &QLineEdit::editingFinished, this,
            Guarded([this] { ETot->SetDate(Llobeheerregels::TotNaVerlaten(EVan->Date(), ETot->Date())); }));
    auto* datums = new QHBoxLayout;
    datums->addWidget(EVan);
    datums->addWidget(new QLabel(S("en"), this));
    datums->addWidget(ETot);
    keuze->addRow(RBAlle);
    keuze->addRow(RBUitgeschreven);
    keuze->addRow(S("Periode"), datums);
    layout->addLayout(keuze);

    TCSoort = new QTabWidget(this);
    TCSoort->setObjectName(S("TCSoort"));
    // Without a visible tab bar the page changes only through SoortGewijzigd, which keeps it equal
    // to the chosen kind.
    TCSoort->tabBar()->hide();
    auto* intPagina = new QWidget(TCSoort);
    auto* intLayout = new QVBoxLayout(intPagina);
    TVInterventie = MaakTree(intPagina, "TVInterventie");
    intLayout->addWidget(TVInterventie);
    auto* intKnoppen = new QHBoxLayout;
    BSelectAllesI = Named<QPushButton>(S("BSelectAllesI"), S("Select. alles"), intPagina);
    BSelectNietsI = Named<QPushButton>(S("BSelectNietsI"), S("Select. niets"), intPagina);
    intKnoppen->addWidget(BSelectAllesI);
    intKnoppen->addWidget(BSelectNietsI);
    intLayout->addLayout(intKnoppen);
    LUStatusInterventie = new TQumoParamLookupCombo(intPagina);
    LUStatusInterventie->setObjectName(S("LUStatusInterventie"));
    auto* intStatus = new QFormLayout;
    intStatus->addRow(S("Status"), LUStatusInterventie);
    intLayout->addLayout(intStatus);
    TCSoort->addTab(intPagina, S("Interventie"));

    auto* begPagina = new QWidget(TCSoort);
    auto* begLayout = new QVBoxLayout(begPagina);
    TVBegeleiding = MaakTree(begPagina, "TVBegeleiding");
    begLayout->addWidget(TVBegeleiding);
    auto* begKnoppen = new QHBoxLayout;
    BAllesTonen = Named<QPushButton>(S("BAllesTonen"), S("Alles tonen"), begPagina);
    BInklappen = Named<QPushButton>(S("BInklappen"), S("Inklappen"), begPagina);
    BSelectAllesB = Named<QPushButton>(S("BSelectAllesB"), S("Select. alles"), begPagina);
    BSelectNietsB = Named<QPushButton>(S("BSelectNietsB"), S("Select. niets"), begPagina);
    for (QPushButton* button : {BAllesTonen, BInklappen, BSelectAllesB, BSelectNietsB})
        begKnoppen->addWidget(button);
    begLayout->addLayout(begKnoppen);
    LUStatusBegeleiding = new TQumoParamLookupCombo(begPagina);
    LUStatusBegeleiding->setObjectName(S("LUStatusBegeleiding"));
    CBNietVerwijderen = new QCheckBox(S("Onderliggende interventies van begeleiding niet verwijderen."), begPagina);
    CBNietVerwijderen->setObjectName(S("CBNietVerwijderen"));
    auto* begStatus = new QFormLayout;
    begStatus->addRow(S("Status"), LUStatusBegeleiding);
    begStatus->addRow(CBNietVerwijderen);
    begLayout->addLayout(begStatus);
    TCSoort->addTab(begPagina, S("Begeleiding"));
    layout->addWidget(TCSoort, 1);

    auto* actie = new QHBoxLayout;
    CBActie = new QComboBox(this);
    CBActie->setObjectName(S("CBActie"));
    SENiveau = new QSpinBox(this);
    SENiveau->setObjectName(S("SENiveau"));
    // Starts hidden at its maximum of 999 and appears only for actions where NiveauZichtbaar says
    // so. Its value is read by UpdateKnoppen and sent with the job even while it is hidden.
    SENiveau->setRange(-1, 999);
    SENiveau->setValue(999);
    SENiveau->setVisible(false);
    BUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("Uitvoeren"), this);
    actie->addWidget(CBActie, 1);
    actie->addWidget(SENiveau);
    actie->addWidget(BUitvoeren);
    layout->addLayout(actie);

    // One connection covers both buttons: in an exclusive group, choosing either one toggles
    // RBInterventies.
    connect(RBInterventies, &QRadioButton::toggled, this, Guarded([this] { SoortGewijzigd(); }));
    connect(CBActie, &QComboBox::currentIndexChanged, this, Guarded([this] {
                SENiveau->setVisible(Llobeheerregels::NiveauZichtbaar(CBActie->currentIndex()));
                UpdateKnoppen();
            }));
    connect(SENiveau, &QSpinBox::valueChanged, this, [this] { UpdateKnoppen(); });
    connect(TVInterventie, &QTreeWidget::itemChanged, this, [this] { UpdateKnoppen(); });
    connect(TVBegeleiding, &QTreeWidget::itemChanged, this, [this] { UpdateKnoppen(); });
    connect(BAllesTonen, &QPushButton::clicked, TVBegeleiding, &QTreeWidget::expandAll);
    connect(BInklappen, &QPushButton::clicked, TVBegeleiding, &QTreeWidget::collapseAll);
    connect(BSelectAllesI, &QPushButton::clicked, this, Guarded([this] { ZetAlles(TVInterventie, Qt::Checked); }));
    connect(BSelectNietsI, &QPushButton::clicked, this, Guarded([this] { ZetAlles(TVInterventie, Qt::Unchecked); }));
    connect(BSelectAllesB, &QPushButton::clicked, this, Guarded([this] { ZetAlles(TVBegeleiding, Qt::Checked); }));
    connect(BSelectNietsB, &QPushButton::clicked, this, Guarded([this] { ZetAlles(TVBegeleiding, Qt::Unchecked); }));
    connect(BUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
}

// To be called after the constructor, as it fills the controls made there. The closing
// SoortGewijzigd is needed because filling the trees and the action list happens with signals
// blocked, so nothing has set the page or the run button yet.
void TLLOBeheerIntBegForm::InitDataModule()
{
    CDSInstellingen->Open();
    LUStatusInterventie->SetParamType(S("LIST"));
    LUStatusBegeleiding->SetParamType(S("STABG"));
    VulTrees();
    // Adding items to an empty combo box makes the first one current. Blocking the signals and
    // then setting -1 leaves no action chosen and keeps the handler from reacting to the passing
    // selection.
    CBActie->blockSignals(true);
    CBActie->addItems(Llobeheerregels::ActiesBeheer(GebruiktNiveaus()));
    CBActie->setCurrentIndex(-1);
    CBActie->blockSignals(false);
    SoortGewijzigd();
}

// Rebuilds both trees from the datasets. The trees own their nodes, so clear deletes the old ones
// and no pointer to a node may be kept across this call. The blockers keep itemChanged from
// running UpdateKnoppen on half-built trees and release the signals again on return.
void TLLOBeheerIntBegForm::VulTrees()
{
    const QSignalBlocker blokI(TVInterventie);
    const QSignalBlocker blokB(TVBegeleiding);
    TVInterventie->clear();
    TVBegeleiding->clear();
    CDSIntTypes->Open();
    for (CDSIntTypes->First(); !CDSIntTypes->Eof(); CDSIntTypes->Next())
        TVInterventie->addTopLevelItem(new TTreeDataNode({CDSIntTypes->FieldByName(S("LVT_CODE"))->AsString(),
                                                          CDSIntTypes->FieldByName(S("LVT_OMSCHRIJVING"))->AsString(),
                                                          CDSIntTypes->FieldByName(S("LVT_ID"))->AsInteger(), 1}));
    CDSBegTypes->Open();
    CDSBegSubtypes->Open();
    for (CDSBegTypes->First(); !CDSBegTypes->Eof(); CDSBegTypes->Next()) {
        const int type = CDSBegTypes->FieldByName(S("LVT_ID"))->AsInteger();
        auto* node = new TTreeDataNode({CDSBegTypes->FieldByName(S("LVT_CODE"))->AsString(),
                                        CDSBegTypes->FieldByName(S("LVT_OMSCHRIJVING"))->AsString(), type, 0});
        TVBegeleiding->addTopLevelItem(node);
        // The subtypes are walked again from the first row for each guidance type, so this
        // dataset's position is at the end afterwards.
        for (CDSBegSubtypes->First(); !CDSBegSubtypes->Eof(); CDSBegSubtypes->Next()) {
            TField* parent = CDSBegSubtypes->FieldByName(S("LVT_PARENT_FK"));
            // A subtype without a parent belongs under every type. With types 10 and 11, a subtype
            // with parent 10 appears once, and one with a null parent appears under both.
            if (!parent->IsNull() && parent->AsInteger() != type)
                continue;
            node->addChild(new TTreeDataNode({CDSBegSubtypes->FieldByName(S("LVT_CODE"))->AsString(),
                                              CDSBegSubtypes->FieldByName(S("LVT_OMSCHRIJVING"))->AsString(),
                                              CDSBegSubtypes->FieldByName(S("LVT_ID"))->AsInteger(), 1}));
        }
        // Gives each type at least one child to check. Uitvoeren collects children only, so a type
        // without subtypes could not be chosen without this node; its ID -1 travels as the
        // subtype.
        node->addChild(new TTreeDataNode({S("Zonder"), S("Zonder subtype"), -1, 1}));
    }
    TVInterventie->expandAll();
    TVBegeleiding->expandAll();
    const bool begeleiding = !CDSBegTypes->IsEmpty() && !CDSBegSubtypes->IsEmpty();
    for (QPushButton* button : {BAllesTonen, BInklappen, BSelectAllesB, BSelectNietsB})
        button->setEnabled(begeleiding);
    BSelectAllesI->setEnabled(!CDSIntTypes->IsEmpty());
    BSelectNietsI->setEnabled(!CDSIntTypes->IsEmpty());
}

// Falls back to RBAlle before disabling RBUitgeschreven, because a disabled button that stayed
// checked would still be read as the period choice in Uitvoeren. A lookup ID below 0 means that no
// institution is chosen.
void TLLOBeheerIntBegForm::InstellingGewijzigd()
{
    const bool gekozen = LEInstelling->GetLookupID() >= 0;
    if (!gekozen && RBUitgeschreven->isChecked())
        RBAlle->setChecked(true);
    RBUitgeschreven->setEnabled(gekozen);
}

void TLLOBeheerIntBegForm::SoortGewijzigd()
{
    // The indexes follow the order of the addTab calls in the constructor: 0 is the intervention
    // page, 1 the guidance page.
    TCSoort->setCurrentIndex(RBInterventies->isChecked() ? 0 : 1);
    UpdateKnoppen();
}

// Visits parents and children alike and stops at the first hit. A partly checked type counts too,
// which agrees with the checked child that caused it.
bool TLLOBeheerIntBegForm::HeeftAangevinkt(QTreeWidget* tree) const
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) != Qt::Unchecked)
            return true;
    return false;
}

void TLLOBeheerIntBegForm::UpdateKnoppen()
{
    // Looks only at the tree of the chosen kind, so boxes still checked in the hidden tree do not
    // enable the button.
    const bool aangevinkt = HeeftAangevinkt(RBInterventies->isChecked() ? TVInterventie : TVBegeleiding);
    BUitvoeren->setEnabled(Llobeheerregels::KanUitvoeren(aangevinkt, CBActie->currentIndex(), SENiveau->value(), -1));
}

// Works in a fixed order: clean or create the job, collect the choices, prepare, read the counts,
// ask, execute. Every way out before ExecuteJob leaves the job prepared under FJobID, and the next
// run starts by cleaning it.
void TLLOBeheerIntBegForm::Uitvoeren()
{
    const int actie = CBActie->currentIndex();
    // Clears the action on every way out, early returns and exceptions included. The index was
    // copied to actie first, and the change also runs the combo box's handler, which updates the
    // level box and the run button.
    const auto terug = qScopeGuard([this] { CBActie->setCurrentIndex(-1); });
    // -1 means that this screen has no job number yet. Later runs reuse the number, so what the
    // previous run left under it is cleaned first.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobBeheer, FJobID);
    const bool interventies = RBInterventies->isChecked();
    QList<Llobeheerregels::TTypeKeuze> keuzes;
    if (interventies) {
        // This tree has no child nodes, so partial states do not occur and testing for Checked is
        // enough. The cast holds because VulTrees adds only TTreeDataNode items; -1 fills the
        // subtype place.
        for (QTreeWidgetItemIterator it(TVInterventie); *it; ++it)
            if ((*it)->checkState(0) == Qt::Checked)
                keuzes << Llobeheerregels::TTypeKeuze{static_cast<TTreeDataNode*>(*it)->Data().ID, -1};
    } else {
        // Only the children decide. If type 12 has subtype 40 and "Zonder" checked and subtype 41
        // not, the list gets {12, 40} and {12, -1}, while the type itself shows as partly checked.
        for (int i = 0; i < TVBegeleiding->topLevelItemCount(); ++i) {
            auto* type = static_cast<TTreeDataNode*>(TVBegeleiding->topLevelItem(i));
            for (int j = 0; j < type->childCount(); ++j)
                if (type->child(j)->checkState(0) == Qt::Checked)
                    keuzes << Llobeheerregels::TTypeKeuze{type->Data().ID,
                                                          static_cast<TTreeDataNode*>(type->child(j))->Data().ID};
        }
    }
    FTypeIds = Llobeheerregels::TypeIds(keuzes);
    FSubtypeIds = interventies ? QString() : Llobeheerregels::SubtypeIds(keuzes);
    const qint64 instelling = LEInstelling->GetLookupID();
    // The values go by position, so their order must not change on this side alone. Both status
    // choices and the level are sent whatever the kind or action. The data is built once and used
    // for preparing and executing, so what runs is what was counted, even if a control changes in
    // between.
    const QVariant data = CreateJobData({instelling >= 0 ? instelling : -1, interventies ? 0 : 1,
                                         RBUitgeschreven->isChecked() ? 1 : 0, EVan->Date(), ETot->Date(), actie,
                                         SENiveau->value(), CBNietVerwijderen->isChecked() ? 1 : 0,
                                         LUStatusBegeleiding->GetLookupID(), FTypeIds, FSubtypeIds,
                                         LUStatusInterventie->GetLookupID()});
    PrepareJob(cJobBeheer, FJobID, data);
    // Reads the result row of this job number, so it has to come after PrepareJob.
    CDSResultaat->RefreshParam(S("J_JOBID"), FJobID);
    const auto teller = [this](const char* field) { return CDSResultaat->FieldByName(S(field))->AsInteger(); };
    // The record count is tested first, so the counters are read only when there is exactly one
    // row. One counter above zero is enough to go on: 0, 3, 0, 0 leads to the question.
    if (CDSResultaat->RecordCount() != 1
        || (teller("J_INTEGER1") == 0 && teller("J_INTEGER2") == 0 && teller("J_INTEGER3") == 0 && teller("J_INTEGER4") == 0)) {
        Qumodlg::ShowMessage(S(cGeenGegevens));
        return;
    }
    const QString vraag = Llobeheerregels::Bevestiging(teller("J_INTEGER1"), teller("J_INTEGER2"), teller("J_INTEGER3"),
                                                       teller("J_INTEGER4"));
    // Anything but Yes, closing the dialog included, stops before the job is executed.
    if (Qumodlg::MessageDlg(vraag, mtConfirmation, {mbYes, mbNo}, 0) != mrYes)
        return;
    ExecuteJob(cJobBeheer, FJobID, data);
}
