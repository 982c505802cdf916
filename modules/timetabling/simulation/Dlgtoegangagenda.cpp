/*
 * Two independent questions, each with three radio buttons, are held as a flag plus a day count:
 * the flag set means no count, 0 means the date itself, another number means that many days. The
 * setters store into the fields and let Toon redraw both groups, while the getters read the
 * buttons and spin boxes. Call the setters before the dialog is shown: a later call redraws
 * everything from the fields and undoes what the user has clicked.
 */
#include "Dlgtoegangagenda.h"

#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The box is the parent, and Qt makes radio buttons with the same parent exclude each other; so
// the two questions do not disturb one another.
QRadioButton* Knop(QGroupBox* box, QGridLayout* layout, int row, const char* name, const char* caption)
{
    auto* button = Named<QRadioButton>(S(name), S(caption), box);
    layout->addWidget(button, row, 0);
    return button;
}

// The box sits beside the third option. It starts at 1 because 0 days is what the second option
// stands for.
QSpinBox* Dagen(QGroupBox* box, QGridLayout* layout, const char* name)
{
    auto* edit = Named<QSpinBox>(S(name), box);
    edit->setRange(1, 366);
    layout->addWidget(edit, 2, 1);
    return edit;
}

} // namespace

TToegangAgendaDialog::TToegangAgendaDialog(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Toegang tot agenda's"));
    auto* layout = new QVBoxLayout(this);

    auto* voor = new QGroupBox(S("Toegang tot agenda's wordt gegeven vanaf"), this);
    auto* voorLayout = new QGridLayout(voor);
    RBVoorMoment = Knop(voor, voorLayout, 0, "RBVoorMoment", "het moment dat het record bestaat");
    RBVoorBegin = Knop(voor, voorLayout, 1, "RBVoorBegin", "de begindatum van het record");
    RBVoorDagen = Knop(voor, voorLayout, 2, "RBVoorDagen",
                       "een aantal dagen voor de begindatum van het record, namelijk:");
    SEVoor = Dagen(voor, voorLayout, "SEVoor");
    layout->addWidget(voor);

    auto* na = new QGroupBox(S("Toegang tot de agenda's wordt weggehaald op"), this);
    auto* naLayout = new QGridLayout(na);
    RBNaEinde = Knop(na, naLayout, 0, "RBNaEinde", "het einde van het schooljaar");
    RBNaEindDatum = Knop(na, naLayout, 1, "RBNaEindDatum", "de einddatum van het record");
    RBNaDagen = Knop(na, naLayout, 2, "RBNaDagen", "een aantal dagen na de einddatum van het record, namelijk:");
    SENa = Dagen(na, naLayout, "SENa");
    layout->addWidget(na);

    connect(RBVoorDagen, &QRadioButton::toggled, SEVoor, &QSpinBox::setEnabled);
    connect(RBNaDagen, &QRadioButton::toggled, SENa, &QSpinBox::setEnabled);

    AddOkButton(S("Ok"), S("BOk"), [this] { accept(); });
    AddCancelButton(S("Cancel"), S("BCancel"));
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    Toon();
}

void TToegangAgendaDialog::Toon()
{
    // Exactly one of the three conditions holds: flag off with 5 days gives false, false, true. Qt
    // ignores switching off the checked button of an exclusive set, but the call with true
    // switches the others off.
    RBVoorMoment->setChecked(FGeenVoor);
    RBVoorBegin->setChecked(!FGeenVoor && FVoor == 0);
    RBVoorDagen->setChecked(!FGeenVoor && FVoor != 0);
    // Set here as well, since toggled is not emitted when the button keeps its state.
    SEVoor->setEnabled(RBVoorDagen->isChecked());
    // 0 lies outside the range and would turn into 1, so the box keeps its earlier number.
    if (FVoor != 0)
        SEVoor->setValue(FVoor);
    RBNaEinde->setChecked(FGeenNa);
    RBNaEindDatum->setChecked(!FGeenNa && FNa == 0);
    RBNaDagen->setChecked(!FGeenNa && FNa != 0);
    SENa->setEnabled(RBNaDagen->isChecked());
    if (FNa != 0)
        SENa->setValue(FNa);
}

bool TToegangAgendaDialog::GeenVoor() const
{
    return RBVoorMoment->isChecked();
}

void TToegangAgendaDialog::SetGeenVoor(bool value)
{
    FGeenVoor = value;
    Toon();
}

// Gives 0 for the first option as well as for the second; ask GeenVoor to tell them apart.
int TToegangAgendaDialog::VoorStart() const
{
    return RBVoorDagen->isChecked() ? SEVoor->value() : 0;
}

// The flag goes before the count: with FGeenVoor still set, 5 days fills the spin box but leaves
// the first option checked.
void TToegangAgendaDialog::SetVoorStart(int days)
{
    FVoor = days;
    Toon();
}

bool TToegangAgendaDialog::GeenNa() const
{
    return RBNaEinde->isChecked();
}

void TToegangAgendaDialog::SetGeenNa(bool value)
{
    FGeenNa = value;
    Toon();
}

// As with VoorStart, 0 is ambiguous without GeenNa.
int TToegangAgendaDialog::NaEinde() const
{
    return RBNaDagen->isChecked() ? SENa->value() : 0;
}

void TToegangAgendaDialog::SetNaEinde(int days)
{
    FNa = days;
    Toon();
}
