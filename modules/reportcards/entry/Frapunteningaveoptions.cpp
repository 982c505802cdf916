/*
 * Builds the panel on which subject parts, periods and entry options are chosen before grades are
 * typed, and starts the entry through OnOK. InitFrame creates the definition lists and LoadFrame
 * turns them into tickable items that carry raw pointers to the definitions, so the lists must
 * outlive the items. Ticks and option changes run through UpdateControls, which decides whether
 * the start action and the skip-remarks box are available. The widgets themselves hold the
 * options: getters read them, setters write them, and LoadPrefs and SavePrefs go through both.
 */
#include "entry/Frapunteningaveoptions.h"

#include "Rapporten.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

template <class T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The definitions of the ticked items, in list order.
template <class T>
void Ticked(const QListWidget& list, QList<T*>& result)
{
    // Appends without clearing the result first, so entries the caller already has stay in front.
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem* item = list.item(i);
        // The pointer comes back from void* without a type check: T must be the very type that was
        // handed to AddItem for this list.
        if (item->checkState() == Qt::Checked)
            result.append(static_cast<T*>(item->data(Qt::UserRole).value<void*>()));
    }
}

// The item joins the list on construction, so the setters below already emit itemChanged when the
// list's signals are not blocked.
QListWidgetItem* AddItem(QListWidget& list, const QString& text, void* def, bool ticked)
{
    auto* item = new QListWidgetItem(text, &list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setData(Qt::UserRole, QVariant::fromValue(def));
    return item;
}

} // namespace

TIngaveOptionsFrame::TIngaveOptionsFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("IngaveOptionsFrame"));
    LBVakonderdelen = Named(new QListWidget(this), "LBVakonderdelen");
    LBPeriodes = Named(new QListWidget(this), "LBPeriodes");
    BVakken = Named(new QPushButton(S("&Alle vakken"), this), "BVakken");
    BVakkenG = Named(new QPushButton(S("&Geen vakken"), this), "BVakkenG");
    CBOpmerking = Named(new QCheckBox(S("&Opmerkingen"), this), "CBOpmerking");
    GBIngave = Named(new QGroupBox(S("E&nter toets"), this), "GBIngave");
    RBTopDown = Named(new QRadioButton(S("Van boven naar onder"), GBIngave), "RBTopDown");
    RBLeftRight = Named(new QRadioButton(S("Van links naar rechts"), GBIngave), "RBLeftRight");
    // Both radio buttons share GBIngave as parent, which makes them exclude each other; one is
    // ticked from the start, so there is always a direction.
    RBTopDown->setChecked(true);
    CBOpmerkingOver = Named(new QCheckBox(S("Op&merkingen overslaan"), GBIngave), "CBOpmerkingOver");
    RGDecimalen = Named(new QGroupBox(S("Aan&tal decimalen"), this), "RGDecimalen");
    auto* decimalen = new QButtonGroup(RGDecimalen);
    auto* decimalenLayout = new QHBoxLayout(RGDecimalen);
    for (int i = 0; i < 3; ++i) {
        auto* button =
            Named<QRadioButton>(QStringLiteral("RGDecimalen%1").arg(i), QString::number(i), RGDecimalen);
        // The position in FDecimalen is the number of decimals. None is ticked here, so
        // AantalDecimalen gives -1 until a choice is made.
        decimalen->addButton(button, i);
        decimalenLayout->addWidget(button);
        FDecimalen.append(button);
    }
    CBSort = Named(new QComboBox(this), "CBSort");
    // The index is cast straight to TLeerlingSort, so these texts must keep the order of that
    // enumeration.
    CBSort->addItems({S("Naam"), S("Klasnummer"), S("Sorteernaam"), S("Stamboeknummer")});
    CBSort->setCurrentIndex(0);
    LCBSort = Named(new QLabel(S("Volgorde leerlingen"), this), "LCBSort");
    LCBSort->setBuddy(CBSort);
    APrepare = Named(new QAction(S("&Ingave Punten"), this), "APrepare");
    BVoorbereiden = Named(new QPushButton(APrepare->text(), this), "BVoorbereiden");

    connect(BVakken, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { TickAllVakken(true); }));
    connect(BVakkenG, &QPushButton::clicked, this, TQumoDlg::Guarded([this] { TickAllVakken(false); }));
    connect(CBOpmerking, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    connect(LBVakonderdelen, &QListWidget::itemChanged, this, [this] { UpdateControls(); });
    // OnOK is tested when the action fires, so the host may set it after construction.
    connect(APrepare, &QAction::triggered, this, TQumoDlg::Guarded([this] {
        if (OnOK)
            OnOK();
    }));
    connect(BVoorbereiden, &QPushButton::clicked, APrepare, &QAction::trigger);
    // Lets the button follow the action when its enabled state is changed from elsewhere.
    connect(APrepare, &QAction::changed, this, [this] { BVoorbereiden->setEnabled(APrepare->isEnabled()); });

    auto* ingave = new QVBoxLayout(GBIngave);
    ingave->addWidget(RBTopDown);
    ingave->addWidget(RBLeftRight);
    ingave->addWidget(CBOpmerkingOver);

    auto* vakknoppen = new QHBoxLayout;
    vakknoppen->addWidget(BVakken);
    vakknoppen->addWidget(BVakkenG);
    vakknoppen->addStretch();
    auto* vakken = new QVBoxLayout;
    vakken->addWidget(new QLabel(S("Vakonderdelen"), this));
    vakken->addWidget(LBVakonderdelen, 1);
    vakken->addLayout(vakknoppen);
    auto* periodes = new QVBoxLayout;
    periodes->addWidget(new QLabel(S("Periodes"), this));
    periodes->addWidget(LBPeriodes, 1);
    auto* opties = new QVBoxLayout;
    opties->addWidget(CBOpmerking);
    opties->addWidget(GBIngave);
    opties->addWidget(RGDecimalen);
    opties->addWidget(LCBSort);
    opties->addWidget(CBSort);
    opties->addStretch();
    opties->addWidget(BVoorbereiden);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(vakken, 2);
    layout->addLayout(periodes, 1);
    layout->addLayout(opties);
    UpdateControls();
}

TIngaveOptionsFrame::~TIngaveOptionsFrame() = default;

void TIngaveOptionsFrame::InitFrame()
{
    FPeriodes = std::make_unique<TPeriodeDefs>();
    FVakken = std::make_unique<TVakonderdeelDefs>();
}

void TIngaveOptionsFrame::DoneFrame()
{
    // The items go first because they point into the definitions freed below.
    LBVakonderdelen->clear();
    LBPeriodes->clear();
    FPeriodes.reset();
    FVakken.reset();
}

void TIngaveOptionsFrame::LoadFrame()
{
    // Without the blocker every added subject part would run UpdateControls; the single call at
    // the end replaces those.
    const QSignalBlocker blockVakken(LBVakonderdelen);
    LBVakonderdelen->clear();
    LBPeriodes->clear();
    if (FVakken)
        for (int i = 0; i < FVakken->Count(); ++i) {
            TVakOnderdeelDef* vak = FVakken->GetVakOnderdeel(i);
            // Subject parts start ticked and periods unticked, so loading again discards the
            // user's earlier ticks. Blocked definitions and total periods are not offered at all.
            if (!vak->BlokkeerIngave())
                AddItem(*LBVakonderdelen, QStringLiteral("%1 (%2)").arg(vak->Omschrijving(), vak->Code()), vak, true);
        }
    if (FPeriodes)
        for (int i = 0; i < FPeriodes->Count(); ++i) {
            TPeriodeDef* periode = FPeriodes->Items(i);
            if (periode->PeriodeType() != ptTotaal && !periode->BlokkeerIngave())
                AddItem(*LBPeriodes, periode->Omschrijving(), periode, false);
        }
    UpdateControls();
}

void TIngaveOptionsFrame::GetSelectedVakken(QList<TVakOnderdeelDef*>& list) const
{
    Ticked(*LBVakonderdelen, list);
}

void TIngaveOptionsFrame::GetSelectedPeriodes(QList<TPeriodeDef*>& list) const
{
    Ticked(*LBPeriodes, list);
}

void TIngaveOptionsFrame::TickAllVakken(bool tick)
{
    {
        // The inner block ends the signal blocking before UpdateControls, which then runs once
        // instead of once per item.
        const QSignalBlocker block(LBVakonderdelen);
        for (int i = 0; i < LBVakonderdelen->count(); ++i)
            LBVakonderdelen->item(i)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
    }
    UpdateControls();
}

// Brings the dependent controls in line with the ticks. It may be called at any time, as it works
// only from the present widget states.
void TIngaveOptionsFrame::UpdateControls()
{
    const bool opmerkingen = CBOpmerking->isEnabled() && CBOpmerking->isChecked();
    // The tick is really removed, not just greyed: switching remarks off and on again leaves
    // skipping off.
    if (!opmerkingen)
        CBOpmerkingOver->setChecked(false);
    CBOpmerkingOver->setEnabled(opmerkingen);
    bool vakken = false;
    // Stops at the first ticked subject part; one is enough to enable the start. Ticked periods
    // play no part in this.
    for (int i = 0; i < LBVakonderdelen->count() && !vakken; ++i)
        vakken = LBVakonderdelen->item(i)->checkState() == Qt::Checked;
    APrepare->setEnabled(vakken);
    BVoorbereiden->setEnabled(vakken);
}

int TIngaveOptionsFrame::AantalDecimalen() const
{
    for (int i = 0; i < FDecimalen.size(); ++i)
        if (FDecimalen.at(i)->isChecked())
            return i;
    return -1;
}

// Takes 0, 1 or 2; any other value, such as -1 or 3, clears the choice, after which
// AantalDecimalen returns -1.
void TIngaveOptionsFrame::SetAantalDecimalen(int value)
{
    if (value >= 0 && value < FDecimalen.size()) {
        FDecimalen.at(value)->setChecked(true);
        return;
    }
    auto* group = FDecimalen.first()->group();
    // An exclusive group refuses to untick its checked button, so exclusivity is lifted while all
    // are cleared.
    group->setExclusive(false);
    for (QRadioButton* button : FDecimalen)
        button->setChecked(false);
    group->setExclusive(true);
}

TEnterKeyDirection TIngaveOptionsFrame::EnterKeyDirection() const
{
    return RBTopDown->isChecked() ? ekdTopDown : ekdLeftRight;
}

void TIngaveOptionsFrame::SetEnterKeyDirection(TEnterKeyDirection value)
{
    (value == ekdTopDown ? RBTopDown : RBLeftRight)->setChecked(true);
}

bool TIngaveOptionsFrame::EnterSkipsRemark() const
{
    return CBOpmerkingOver->isChecked();
}

// Ticks only while the box is enabled, so remarks must be switched on first; otherwise true ends
// up as false.
void TIngaveOptionsFrame::SetEnterSkipsRemark(bool value)
{
    CBOpmerkingOver->setChecked(value && CBOpmerkingOver->isEnabled());
}

bool TIngaveOptionsFrame::Remarks() const
{
    return CBOpmerking->isChecked();
}

void TIngaveOptionsFrame::SetRemarks(bool value)
{
    CBOpmerking->setChecked(value);
    // Needed when the value was already set: toggled is then not emitted.
    UpdateControls();
}

TLeerlingSort TIngaveOptionsFrame::LeerlingSort() const
{
    return TLeerlingSort(CBSort->currentIndex());
}

void TIngaveOptionsFrame::SetLeerlingSort(TLeerlingSort value)
{
    CBSort->setCurrentIndex(int(value));
}

// Hides the choice only; the selected order is still returned and saved.
void TIngaveOptionsFrame::SetShowLeerlingSort(bool value)
{
    FShowLeerlingSort = value;
    CBSort->setVisible(value);
    LCBSort->setVisible(value);
}

bool TIngaveOptionsFrame::AllowRemarks() const
{
    return CBOpmerking->isEnabled();
}

// Disallowing also unticks remarks and, through UpdateControls, skipping them. Allowing again does
// not bring the ticks back.
void TIngaveOptionsFrame::SetAllowRemarks(bool value)
{
    CBOpmerking->setEnabled(value);
    if (!value)
        CBOpmerking->setChecked(false);
    UpdateControls();
}

// Each current value serves as default, so a missing key leaves its option as it was.
void TIngaveOptionsFrame::LoadPrefs(TCustomIniFile& ini, const QString& section)
{
    const int sort = ini.ReadInteger(section, S("Sort"), int(LeerlingSort()));
    // A stored order outside the combo is ignored: with four entries, 4 or -1 keeps the present
    // one.
    if (sort >= 0 && sort < CBSort->count())
        SetLeerlingSort(TLeerlingSort(sort));
    SetAantalDecimalen(ini.ReadInteger(section, S("Decimals"), AantalDecimalen()));
    SetEnterKeyDirection(
        ini.ReadBool(section, S("Topdown"), EnterKeyDirection() == ekdTopDown) ? ekdTopDown : ekdLeftRight);
    if (AllowRemarks()) {
        // Remarks come before SkipRemark because they enable its box. With Remarks false and
        // SkipRemark true in the file, skipping stays off.
        SetRemarks(ini.ReadBool(section, S("Remarks"), Remarks()));
        SetEnterSkipsRemark(ini.ReadBool(section, S("SkipRemark"), EnterSkipsRemark()));
    }
}

void TIngaveOptionsFrame::SavePrefs(TCustomIniFile& ini, const QString& section)
{
    ini.WriteInteger(section, S("Sort"), int(LeerlingSort()));
    // Writes -1 when no number is chosen; LoadPrefs turns that back into no choice.
    ini.WriteInteger(section, S("Decimals"), AantalDecimalen());
    ini.WriteBool(section, S("Topdown"), EnterKeyDirection() == ekdTopDown);
    // While remarks are not allowed their keys are left alone, so an earlier stored choice is not
    // overwritten by the forced unticked state.
    if (AllowRemarks()) {
        ini.WriteBool(section, S("SkipRemark"), EnterSkipsRemark());
        ini.WriteBool(section, S("Remarks"), Remarks());
    }
}
