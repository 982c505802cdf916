/*
 * Shows the course units in a grid and keeps the parent look-up and the two sequencing lists in
 * step with the row the user is on. The row of FOnderdelen drives the rest: HuidigID passes its id
 * as a parameter to FParent, FBeschikbaar and FVereisten, which are closed and opened again for
 * another unit. Two stale flags put those reads off; OpenParent and RefreshVolgtijdelijkheid clear
 * them. ZetParentLookup applies the rule that a part unit alone has a parent, and
 * OnderdelenBeforePost applies it again on saving. Adding and removing prerequisites runs through
 * FManager, which works between FBeschikbaar and FVereisten.
 */
#include "Frmhbostrucopleidingsonderdeel.h"

#include "Hbokeuzepaneel.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr auto cOnderdelenProvider = "DSPHBOOpleidingsOnderdeel";
constexpr auto cSelectProvider = "DSPSelectHBOOpleidingsOnderdeel";
constexpr auto cVereistenProvider = "DSPHBOOPLONDERDEELVEREISTE";
// Bit numbers within HO_FLAGS, not masks: code that tests or sets them shifts first, so active is
// 1, part unit is 2, and a value of 3 means both.
constexpr int cBitActief = 0;
constexpr int cBitDeel = 1;
// The middle column of "Volgtijdelijkheid" and the share of the rest that
// the available units get.
constexpr int cMidden = 223;
constexpr int cTeller = 2;
constexpr int cNoemer = 5;

// The choice lists show a unit by code and description only.
void ToonCodeEnOmschrijving(TDataSet& dataSet)
{
    dataSet.ShowOnlyFields({{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}});
}

} // namespace

// The order matters: datasets come first, then their data sources, then the controls that bind to
// them. Nothing is opened here, because the dataset handlers use controls such as FCode and
// FKeuze's buttons; InitDataModule opens the data afterwards.
THBOStrucOpleidingsOnderdeelForm::THBOStrucOpleidingsOnderdeelForm(QWidget* parent)
    : THBOLijstFicheForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("Struc BVPK Opleidingsonderdelen"));
    SetTabCaption(S("Opleidingsonderdelen"));
    SetSaveOnPrint(true);

    // --- the course units
    FOnderdelen = CreateClientDataSet(S(cOnderdelenProvider), S("CDSOpleidingsOnderdeel"));
    FOnderdelen->SetIDField(S("HO_ID"));
    FOnderdelen->SetChangedByField(S("HO_VERANDERDDOOR"));
    FOnderdelen->SetChangedOnField(S("HO_VERANDERDOP"));
    // Calculated from HO_FLAGS so that the grid can show each bit as a check box column of its
    // own. With flags 1 only "Actief" is true, with 3 both are.
    FOnderdelen->AddCalcField(S("Actief"), TFieldType::ftBoolean);
    FOnderdelen->AddCalcField(S("DOLOD"), TFieldType::ftBoolean);
    FOnderdelen->OnCalcFields = [](TDataSet& dataSet) {
        const int flags = dataSet.FieldByName(S("HO_FLAGS"))->AsInteger();
        dataSet.FieldByName(S("Actief"))->SetAsBoolean((flags & (1 << cBitActief)) != 0);
        dataSet.FieldByName(S("DOLOD"))->SetAsBoolean((flags & (1 << cBitDeel)) != 0);
    };
    // The field set-up hangs on AfterOpen so that it is applied again on each open. The handler is
    // assigned before the grid is created, hence the test on FGrid.
    FOnderdelen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"HO_CODE", "Code"},
                                {"HO_BESCHRIJVING", "Omschrijving"},
                                {"HO_STUDIEPUNTEN", "Studiepunten"},
                                {"Actief", "Actief"},
                                {"DOLOD", "DOLOD"},
                                {"OLOD_CODE", "Opleidingsonderdeel"}});
        dataSet.FieldByName(S("HO_ECTSCODE"))->SetDisplayLabel(S("ECTS Code"));
        dataSet.FieldByName(S("HO_PARENT_FK"))->SetDisplayLabel(S("Opleidingsonderdeel"));
        if (FGrid != nullptr)
            FGrid->SetColumnOrder({S("HO_CODE"), S("HO_BESCHRIJVING"), S("HO_STUDIEPUNTEN"), S("Actief"), S("DOLOD"),
                                   S("OLOD_CODE")});
        // Ticking or clearing "Deelopleidingsonderdeel" applies the rule of
        // the parent look-up at once.
        dataSet.FieldByName(S("HO_FLAGS"))->OnChange = [this](TField&) { ZetParentLookup(true); };
    };
    // A new unit starts with flags 1: active and not a part, so its parent look-up starts
    // disabled.
    FOnderdelen->OnNewRecord = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("HO_FLAGS"))->SetAsInteger(1 << cBitActief);
    };
    FOnderdelen->AfterScroll = [this](TDataSet&) { OnderdelenAfterScroll(); };
    FOnderdelen->AfterInsert = [this](TDataSet&) { OnderdelenAfterInsert(); };
    FOnderdelen->AfterEdit = [this](TDataSet&) { OnderdelenAfterEdit(); };
    FOnderdelen->BeforePost = [this](TDataSet& dataSet) { OnderdelenBeforePost(dataSet); };
    // Only a change the server took makes the lists stale.
    FOnderdelen->AddAppliedNotification([this](TQumoClientDataSet&) {
        // Only the flags are set here; the lists are read later, when they are needed.
        FParentStale = true;
        FVolgStale = true;
    });
    FDSOnderdelen = CreateDataSource(FOnderdelen);
    SetMainDataSource(FDSOnderdelen);

    // --- the units the current one can be a part of
    FParent = CreateClientDataSet(S(cSelectProvider), S("CDSParent"));
    // FParent and FBeschikbaar use the same provider but cannot share one dataset: OpenParent
    // passes -1 as HOPARENT, while RefreshVolgtijdelijkheid passes the parent of the current unit.
    FParent->SetReadOnly(true);
    FParent->AfterOpen = [](TDataSet& dataSet) { ToonCodeEnOmschrijving(dataSet); };

    // --- the units that can precede it, and those that do
    FBeschikbaar = CreateClientDataSet(S(cSelectProvider), S("CDSBeschikbaar"));
    FBeschikbaar->SetReadOnly(true);
    FBeschikbaar->AfterOpen = [](TDataSet& dataSet) { ToonCodeEnOmschrijving(dataSet); };
    FDSBeschikbaar = CreateDataSource(FBeschikbaar);

    FVereisten = CreateClientDataSet(S(cVereistenProvider), S("CDSVereisten"));
    FVereisten->SetIDField(S("HOV_ID"));
    FVereisten->SetChangedByField(S("HOV_VERANDERDDOOR"));
    FVereisten->SetChangedOnField(S("HOV_VERANDERDOP"));
    // The size 5 just fits "Zacht"; a longer word for the type needs a larger size here.
    FVereisten->AddCalcField(S("Vereiste"), TFieldType::ftString, 5);
    FVereisten->OnCalcFields = [](TDataSet& dataSet) {
        // Bit 0 of HOV_FLAGS marks a hard requirement. It is the same bit that VereisteBeforePost
        // fills from the id of the chosen radio button.
        const bool hard = (dataSet.FieldByName(S("HOV_FLAGS"))->AsInteger() & 1) != 0;
        dataSet.FieldByName(S("Vereiste"))->SetAsString(hard ? S("Hard") : S("Zacht"));
    };
    FVereisten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields(
            {{"HO_CODE", "Code"}, {"HO_BESCHRIJVING", "Omschrijving"}, {"Vereiste", "Type volgtijdelijkheid"}});
    };
    // The new row is tied to the unit the list was read for, taken from the query parameter and
    // not from the current row of FOnderdelen, so it belongs with the rows around it.
    FVereisten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("HOV_ISVEREISTEVOOR_FK"))->SetValue(FVereisten->ParamByName(S("HOID"))->Value());
    };
    FVereisten->BeforePost = [this](TDataSet& dataSet) { VereisteBeforePost(dataSet); };
    FDSVereisten = CreateDataSource(FVereisten);

    FManager->SetListDatasource(FDSBeschikbaar);
    FManager->SetSelectionDatasource(FDSVereisten);
    FManager->SetUniqueListKey(S("HO_ID"));
    // The id of the available unit becomes the foreign key of the prerequisite. Code and
    // description are copied along because the right-hand list shows those fields, and a row just
    // added has them without a new read.
    FManager->AddCopyField(S("HO_ID"), S("HOV_HBOOPLONDERDEEL_FK"));
    FManager->AddCopyField(S("HO_CODE"), S("HO_CODE"));
    FManager->AddCopyField(S("HO_BESCHRIJVING"), S("HO_BESCHRIJVING"));

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBOpleidingsOnderdelen"));
    FGrid = Named<TQumoDBgrid>(S("DBGOpleidingsOnderdelen"), this);
    FGrid->SetDataSource(FDSOnderdelen);
    FGrid->Model().SetCheckBoxField(S("Actief"));
    FGrid->Model().SetCheckBoxField(S("DOLOD"));

    FFiche = BuildFiche();
    BouwScherm(nullptr, tools, FGrid, FFiche, BuildVolgtijdelijkheid(), S("Volgtijdelijkheid"),
               S("PCOpleidingsOnderdeel"));
}

// Defined here and not in the header, because the unique_ptr needs the complete
// TRecSelectionManager to delete it and the header only declares that class.
THBOStrucOpleidingsOnderdeelForm::~THBOStrucOpleidingsOnderdeelForm() = default;

QWidget* THBOStrucOpleidingsOnderdeelForm::BuildFiche()
{
    auto* fiche = Named<QWidget>(S("TSFiche"), this);
    auto* form = new QFormLayout(fiche);
    const auto edit = [this, fiche](const char* name, const char* field) { return FicheEdit(fiche, name, field); };
    FCode = edit("EDCode", "HO_CODE");
    form->addRow(S("Code"), FCode);
    form->addRow(S("Omschrijving"), edit("EDOmschrijving", "HO_BESCHRIJVING"));

    // This box and the next bind to the same field, HO_FLAGS, each with its own bit. A tick in
    // either is therefore a change of HO_FLAGS and reaches the OnChange handler set in the
    // constructor.
    auto* actief = Named<TQumoDBCheckFlags>(S("CBActief"), fiche);
    actief->setText(S("Actief"));
    actief->Bind(FDSOnderdelen, S("HO_FLAGS"), cBitActief);
    auto* deel = Named<TQumoDBCheckFlags>(S("CBDeelopleidingsonderdeel"), fiche);
    deel->setText(S("Deelopleidingsonderdeel"));
    deel->Bind(FDSOnderdelen, S("HO_FLAGS"), cBitDeel);
    form->addRow(QString(), actief);
    form->addRow(QString(), deel);

    FParentLookup = Named<TQumoLookupEdit>(S("LUOpleidingsonderdeel"), fiche);
    FParentLookup->SetLookupDataSet(FParent, S("HO_ID"), S("HO_CODE"));
    FParentLookup->Bind(FDSOnderdelen, S("HO_PARENT_FK"));
    FParentLookup->OnChange = [this] { ToonParentOmschrijving(); };
    // Entering the look-up (typing or its search) reads a stale list again.
    FParentLookup->OnDropDown = [this](qint64&) { ParentBinnen(); };
    // The focus lands on the inner editor, so the filter is installed there; eventFilter compares
    // the watched object with this same editor.
    FParentLookup->Editor()->installEventFilter(this);
    FParentOmschrijving = Named<QLabel>(S("LOpleidingsonderdeelOmschrijving"), fiche);
    auto* parentRij = new QHBoxLayout();
    parentRij->addWidget(FParentLookup);
    parentRij->addWidget(FParentOmschrijving, 1);
    form->addRow(S("Opleidingsonderdeel"), parentRij);

    form->addRow(S("Studiepunten"), edit("EDStudiepunten", "HO_STUDIEPUNTEN"));
    form->addRow(S("ECTS Code"), edit("EDECTSCode", "HO_ECTSCODE"));
    return fiche;
}

QWidget* THBOStrucOpleidingsOnderdeelForm::BuildVolgtijdelijkheid()
{
    FKeuze = Named<THBOKeuzePaneel>(S("TSVolgtijdelijkheid"), this, cMidden, cTeller, cNoemer);
    FKeuze->SetLijsten(S("Beschikbare opleidingsonderdelen"), FDSBeschikbaar, S("Gekozen opleidingsonderdelen"),
                       FDSVereisten);
    FKeuze->Links()->OnDblClick = Guarded([this] { Toevoegen(); });
    FKeuze->Rechts()->OnDblClick = Guarded([this] { Verwijderen(); });

    auto* type =
        Named<QGroupBox>(S("RGTypeVolgtijdelijkheid"), S(" Type volgtijdelijkheid "), FKeuze->Midden());
    auto* typeLayout = new QVBoxLayout(type);
    FType = new QButtonGroup(type);
    const char* items[] = {"zacht", "hard"};
    const char* namen[] = {"RBZacht", "RBHard"};
    // The index doubles as button id and as stored value: 0 is soft, 1 is hard. Changing the order
    // of the items would change what VereisteBeforePost writes into HOV_FLAGS.
    for (int i = 0; i < 2; ++i) {
        auto* radio = Named<QRadioButton>(S(namen[i]), S(items[i]), type);
        FType->addButton(radio, i);
        typeLayout->addWidget(radio);
    }
    // One button must be checked from the start: checkedId() gives -1 when none is, and combining
    // that with HOV_FLAGS would set every bit.
    FType->button(0)->setChecked(true);
    FKeuze->MiddenLayout()->insertWidget(0, type);

    FToevoegen = FKeuze->AddKnop("BToevoegen", "Toevoegen", ABMRIGHTARROW);
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    FVerwijderen = FKeuze->AddKnop("BVerwijderen", "Verwijderen", ABMLEFTARROW);
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    FDSBeschikbaar->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSVereisten->OnDataChange = [this](TDataSource&, TField*) { UpdateKnoppen(); };
    FDSVereisten->OnStateChange = [this](TDataSource&) { UpdateKnoppen(); };
    return FKeuze;
}

// The units open first, since the other lists take their id from the current row. ZetParentLookup
// comes last: OpenParent has cleared the stale flag by then, so the parent list is not read twice.
void THBOStrucOpleidingsOnderdeelForm::InitDataModule()
{
    FOnderdelen->Open();
    OpenParent();
    RefreshVolgtijdelijkheid();
    ZetParentLookup(false);
}

// Reads a stale parent list as soon as the editor gets the focus, before the user types. The event
// is still handed to the base class, so the editor handles its focus as usual.
bool THBOStrucOpleidingsOnderdeelForm::eventFilter(QObject* watched, QEvent* event)
{
    if (FParentLookup != nullptr && watched == FParentLookup->Editor() && event->type() == QEvent::FocusIn)
        RunUserAction([this] { ParentBinnen(); });
    return THBOLijstFicheForm::eventFilter(watched, event);
}

// Looks at the field value in the current row, so a tick that is not saved yet counts already.
// Flags 3 give 3 & 2 = 2, a part; flags 1 give 0, not a part. A closed or empty dataset gives
// false.
bool THBOStrucOpleidingsOnderdeelForm::IsDeel() const
{
    return FOnderdelen->Active() && !FOnderdelen->IsEmpty()
           && (FOnderdelen->FieldByName(S("HO_FLAGS"))->AsInteger() & (1 << cBitDeel)) != 0;
}

// Gives -1 when there is no current unit, and also for a new row whose HO_ID is still null, so the
// queries receive a number in these cases too.
QVariant THBOStrucOpleidingsOnderdeelForm::HuidigID() const
{
    if (!FOnderdelen->Active() || FOnderdelen->IsEmpty() || FOnderdelen->FieldByName(S("HO_ID"))->IsNull())
        return -1;
    return FOnderdelen->FieldByName(S("HO_ID"))->Value();
}

// The flags must be set before the calls below: RefreshVolgtijdelijkheid clears FVolgStale again
// when its tab is open, and ZetParentLookup uses FParentStale to decide whether to read the parent
// list. It gets false because moving to a row must not change it.
void THBOStrucOpleidingsOnderdeelForm::OnderdelenAfterScroll()
{
    FParentStale = true;
    FVolgStale = true;
    if (Pages()->currentIndex() == TabVolgtijdelijkheid)
        RefreshVolgtijdelijkheid();
    ZetParentLookup(false);
}

void THBOStrucOpleidingsOnderdeelForm::OnderdelenAfterInsert()
{
    ZetParentLookup(false);
    ToonFiche();
    FCode->setFocus();
}

void THBOStrucOpleidingsOnderdeelForm::OnderdelenAfterEdit()
{
    // An edit started from the fiche's own editors keeps its focus there.
    QWidget* focus = QApplication::focusWidget();
    if (Pages()->currentIndex() == TabFiche && focus != nullptr && FFiche->isAncestorOf(focus))
        return;
    ToonFiche();
    FCode->setFocus();
}

// Enables the look-up for a part unit and empties its display for any other. For a part unit, a
// stale list is read again only when it lacks the parent, so moving between units whose parents
// are all in the list costs no read. wisWaarde is true only when HO_FLAGS changes.
void THBOStrucOpleidingsOnderdeelForm::ZetParentLookup(bool wisWaarde)
{
    if (FParentLookup == nullptr || !FOnderdelen->Active())
        return;
    const bool deel = IsDeel();
    FParentLookup->setEnabled(deel);
    TField* parent = FOnderdelen->FieldByName(S("HO_PARENT_FK"));
    if (!deel) {
        // Only a unit being edited loses its parent; a row the user merely
        // passes is not changed.
        if (wisWaarde && Bewerkt() && !parent->IsNull())
            parent->Clear();
        FParentLookup->Editor()->deselect();
        FParentOmschrijving->clear();
        return;
    }
    // A part unit shows its parent, also when the stale list of another
    // unit left it out.
    if (FParentStale && !parent->IsNull() && FParent->Lookup(S("HO_ID"), parent->Value(), S("HO_ID")).isNull())
        OpenParent();
    ToonParentOmschrijving();
}

// Both the focus event and OnDropDown end up here; whichever comes first does the read, and the
// flag turns the second into a no-op.
void THBOStrucOpleidingsOnderdeelForm::ParentBinnen()
{
    if (FParentStale)
        OpenParent();
}

void THBOStrucOpleidingsOnderdeelForm::OpenParent()
{
    FParent->Close();
    FParent->ParamByName(S("HOID"))->SetValue(HuidigID());
    FParent->ParamByName(S("HOPARENT"))->SetValue(-1);
    FParent->Open();
    // Cleared only after Open has returned, so if opening throws, the list still counts as stale
    // and the next entry tries again.
    FParentStale = false;
    // The look-up shows the row of its id in the list it now has.
    const qint64 id = FOnderdelen->Active() && !FOnderdelen->IsEmpty()
                          && !FOnderdelen->FieldByName(S("HO_PARENT_FK"))->IsNull()
                          ? FOnderdelen->FieldByName(S("HO_PARENT_FK"))->AsLargeInt()
                          : -1;
    // While the unit is being edited the look-up keeps the user's choice. Otherwise it gets the
    // stored parent, for instance 12, or -1 when there is none; its signals are blocked meanwhile,
    // and the description follows from the call below.
    if (FParentLookup->GetLookupID() != id && !Bewerkt()) {
        const QSignalBlocker stil(FParentLookup);
        FParentLookup->SetLookupID(id);
    }
    ToonParentOmschrijving();
}

// Searches by id, whatever row FParent is on. With no id, a closed list or an id that is not
// found, the QVariant is null and toString() empties the label.
void THBOStrucOpleidingsOnderdeelForm::ToonParentOmschrijving()
{
    const qint64 id = FParentLookup->GetLookupID();
    const QVariant omschrijving = id > 0 && FParent->Active()
                                      ? FParent->Lookup(S("HO_ID"), id, S("HO_BESCHRIJVING"))
                                      : QVariant();
    FParentOmschrijving->setText(omschrijving.toString());
}

// Reads both lists for the same unit, so they always belong together. Parameters are set while the
// dataset is closed, and the flag is cleared only after both opens have succeeded.
void THBOStrucOpleidingsOnderdeelForm::RefreshVolgtijdelijkheid()
{
    const QVariant id = HuidigID();
    const QVariant parent = FOnderdelen->Active() && !FOnderdelen->IsEmpty()
                                ? FOnderdelen->FieldByName(S("HO_PARENT_FK"))->Value()
                                : QVariant();
    FBeschikbaar->Close();
    FBeschikbaar->ParamByName(S("HOPARENT"))->SetValue(parent);
    FBeschikbaar->ParamByName(S("HOID"))->SetValue(id);
    FBeschikbaar->Open();
    FVereisten->Close();
    FVereisten->ParamByName(S("HOID"))->SetValue(id);
    FVereisten->Open();
    FVolgStale = false;
    UpdateKnoppen();
}

// The read waits until the tab is shown: passing ten units with the fiche open costs no read of
// these lists, and showing the tab afterwards costs one.
void THBOStrucOpleidingsOnderdeelForm::TweedeTabGetoond()
{
    if (FVolgStale)
        RefreshVolgtijdelijkheid();
    UpdateKnoppen();
}

// Keeps OLOD_CODE, the parent's code shown in the grid, in line with the parent being saved. A
// unit that is not a part gets it cleared. For a part unit the look-up text is trimmed first, so
// spaces alone count as not filled in.
void THBOStrucOpleidingsOnderdeelForm::OnderdelenBeforePost(TDataSet& dataSet)
{
    TField* olod = dataSet.FieldByName(S("OLOD_CODE"));
    if (!IsDeel()) {
        olod->Clear();
        return;
    }
    if (FParentLookup->Text().trimmed().isEmpty())
        Qumoutils::RaiseClientError(S("Opleidingsonderdeel moet ingevuld zijn indien DOLOD is aangevinkt."));
    // The code of the chosen parent, whatever row the parent list is on.
    const QVariant parent = dataSet.FieldByName(S("HO_PARENT_FK"))->Value();
    QVariant code = FParent->Lookup(S("HO_ID"), parent, S("HO_CODE"));
    // A stale list may lack the chosen parent, so it is read again once and searched a second
    // time. A fresh list is not read again, as that would give the same answer.
    if (code.isNull() && FParentStale) {
        OpenParent();
        code = FParent->Lookup(S("HO_ID"), parent, S("HO_CODE"));
    }
    olod->SetValue(code);
}

// The button id is combined with the flags by OR, so other bits stay as they are: on a new row
// with flags 0, hard gives 0 | 1 = 1 and soft gives 0.
void THBOStrucOpleidingsOnderdeelForm::VereisteBeforePost(TDataSet& dataSet)
{
    TField* flags = dataSet.FieldByName(S("HOV_FLAGS"));
    flags->SetAsInteger(flags->AsInteger() | FType->checkedId());
}

// The type is not passed along here: VereisteBeforePost takes it from the radio buttons when a row
// is posted, so the choice has to be made before adding.
void THBOStrucOpleidingsOnderdeelForm::Toevoegen()
{
    Hbokeuzepaneel::VoegGeselecteerdeToe(*FKeuze->Links(), *FManager);
    UpdateKnoppen();
}

void THBOStrucOpleidingsOnderdeelForm::Verwijderen()
{
    FManager->UnSelectCurrent();
    UpdateKnoppen();
}

void THBOStrucOpleidingsOnderdeelForm::UpdateKnoppen()
{
    // The data source handlers that call this are set after both buttons exist, so testing the
    // first one covers the second as well.
    if (FToevoegen == nullptr)
        return;
    FToevoegen->setEnabled(FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(FManager->GetAllowUnSelectCurrent());
}
