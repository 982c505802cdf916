/*
 * Edits web-report style sheets: a grid lists the rows, and three tabs show the chosen sheet's
 * columns and rows, fonts and colours, and number format. Scrolling reads the row's blob into the
 * one TWebRapStyleSheet the screen owns, from which the frames fill their controls. A user's
 * change runs the frame's handler, which puts the row in edit mode; posting writes the frames into
 * the sheet and the sheet into the blob. The frames keep plain pointers into that sheet, so they
 * must be loaded before they can save a single value, and the sheet must outlive their use of it.
 */
#include "Frmwebrapstylesheet.h"

#include "pupils/WebRapStylesheet.h"
#include "pupils/WebRapTypes.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumoform.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDateTime>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cProvider = "DSPWebRapStyleSheet";

// Control, property, caption of the column/row frame, in screen order.
struct TKolomBox
{
    // Object name of the box, and so its key in FBoxes and in the property mapper. The rules look
    // boxes up by this exact spelling, including the odd capitals of CBOPmerkingInVakOnderdeel.
    const char* Control;
    // Property name given to Typinfo::SetPropValue when saving. It is looked up as text at run
    // time, so the compiler does not notice a misspelling.
    const char* Property;
    const char* Caption;
};
// A row here gives a box its place on screen, its mapping and its saving, but not its loading:
// DoComponentToFrame has its own list of names and values, so a new box needs an entry there too.
const TKolomBox cKolomBoxes[] = {
    {"CBTotalTotal", "TotaalOverBlokken", "&Totaal over blokken heen"},
    {"CBTotaalFixedSchaal", "TotaalFixedSchaal", "Afdrukschaal van periodes negeren"},
    {"CBTotaalOnderaan", "TotaalOnderaan", "Totaal onderaan"},
    {"CBTotaalFromVakOnderdeel", "TotaalFromVakOnderdeel", "Berekenen uit vakonderdelen"},
    {"CBTotaalPuntAsTotaal", "TotaalPuntAsTotaal", "Totaal opmaken als tekst"},
    {"CBShowBlok", "ShowBlok", "Blok &hoofding tonen"},
    {"CBBlokNoTotals", "BlokNoTotals", "&Geen totalen"},
    {"CBBlokPuntAsBlok", "BlokPuntAsBlok", "Bloktotalen opmaken als t&ekst"},
    {"CBBlokFromVakOnderdeel", "BlokFromVakOnderdeel", "Berekenen uit vakonderdelen"},
    {"CBBlokOnderaan", "BlokOnderaan", "Blok onder vakken"},
    {"CBShowVak", "ShowVak", "Va&k hoofding tonen"},
    {"CBVakNoTotals", "VakNoTotals", "Geen t&otalen"},
    {"CBVakPuntAsVak", "VakPuntAsVak", "Vaktotalen opmaken al&s tekst"},
    {"CBVakOnderaan", "VakOnderaan", "Vak onder vakonderdelen"},
    {"CBOpmerkingInVak", "OpmerkingInVak", "Opmerking bij vak afdrukken"},
    {"CBOPmerkingInVakOnderdeel", "OPmerkingInVakOnderdeel", "Opmerking ook bij vakonderdelen"},
    {"CBCodeKolom", "CodeKolom", "Extra kolom met vakcode"},
    {"CBPeriodeOmschrijving", "PeriodeOmschrijving", "Extra rij met omschrijving periode "},
};
// The boxes whose click runs a dependency rule.
const char* const cRegelBoxes[] = {"CBTotalTotal", "CBTotaalFromVakOnderdeel", "CBShowBlok",
                                   "CBBlokFromVakOnderdeel", "CBShowVak", "CBOpmerkingInVak"};

// Captions for the first eight style definitions, taken by index. Their order must therefore
// follow that of the definitions in TWebRapStyleDefs.
const char* const cStyleNamen[] = {"Bloktotaal", "Vaktotaal", "Vakonderdeel", "Punt",
                                   "Periode", "Totaal", "Tekort", "Opmerking"};

// Enables the box; a disabled box is also unchecked.
void Schakel(QCheckBox* box, bool enabled)
{
    // Enabling leaves the tick alone, so a ticked box that is switched off and on again comes back
    // unticked. setChecked does not emit clicked, so no further rule or change report starts from
    // here.
    box->setEnabled(enabled);
    if (!enabled)
        box->setChecked(false);
}

// The same for a text field: disabling it also empties it. clear() does not emit textEdited, the
// signal the frames listen to, so the emptied text is not reported as a change of its own.
void Schakel(QLineEdit* edit, bool enabled)
{
    edit->setEnabled(enabled);
    if (!enabled)
        edit->clear();
}

} // namespace

// ------------------------------------------------------------------ base frame

TWebRapBaseStylesheetFrame::TWebRapBaseStylesheetFrame(QWidget* parent) : QWidget(parent) {}

// Fills the controls with the change handler taken away. Some controls also signal when code sets
// them: going from a row with 1 decimal to one with 2 makes the spin box emit valueChanged, which
// would otherwise put a row in edit mode just by scrolling to it.
void TWebRapBaseStylesheetFrame::ComponentToFrame(TWebRapStyleSheet* styleSheet)
{
    THandler bewaard = std::move(FDoOnPropertiesChanged);
    FDoOnPropertiesChanged = nullptr;
    // Puts the handler back on an exception as well. The guard is declared after bewaard, so it
    // runs before bewaard is destroyed.
    const auto herstel = qScopeGuard([&] { FDoOnPropertiesChanged = std::move(bewaard); });
    DoComponentToFrame(styleSheet);
}

void TWebRapBaseStylesheetFrame::FrameToComponent(TWebRapStyleSheet* styleSheet) { DoFrameToComponent(styleSheet); }

// Sets the handler and, the first time, builds the property mapper. PopulatePropertyMapper is
// virtual and a call from the base constructor would not reach the derived frame, so the mapper
// does not exist until this has been called; SaveObjectValue raises an error before that.
void TWebRapBaseStylesheetFrame::SetDoOnPropertiesChanged(THandler handler)
{
    FDoOnPropertiesChanged = std::move(handler);
    if (!FPropertyMapper) {
        FPropertyMapper = std::make_unique<QHash<QString, QString>>();
        PopulatePropertyMapper();
    }
}

// Checks only that a filled mapper exists. The derived frames call this first and then write the
// sender's value themselves.
void TWebRapBaseStylesheetFrame::FrameValueToObjectValue(QObject*)
{
    if (!FPropertyMapper)
        Qumoutils::RaiseQumoError(S("Internal error: no property mapper"));
    if (FPropertyMapper->isEmpty())
        Qumoutils::RaiseQumoError(S("No properties in mapper"));
}

// Writes the value of one control to the property its object name maps to. The class of the
// control decides which value is read: a tick, a text, a number, a colour or a font. A control
// without a mapping or of another class raises an error; target is dereferenced, so it may not be
// null.
void TWebRapBaseStylesheetFrame::SaveObjectValue(TPersistent* target, QObject* control)
{
    auto* widget = qobject_cast<QWidget*>(control);
    // Without a widget or a mapper, found is an empty iterator that may not be compared; the test
    // below checks those two first and stops there.
    const auto found = (widget && FPropertyMapper) ? FPropertyMapper->constFind(widget->objectName())
                                                   : QHash<QString, QString>::const_iterator();
    if (!widget || !FPropertyMapper || found == FPropertyMapper->constEnd())
        Qumoutils::RaiseQumoError(S("Internal error: property not found in mapper"));
    const QString property = *found;
    if (auto* box = qobject_cast<QCheckBox*>(widget))
        Typinfo::SetPropValue(*target, property, box->isChecked());
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        Typinfo::SetPropValue(*target, property, edit->text());
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        Typinfo::SetPropValue(*target, property, spin->value());
    else if (auto* kleur = qobject_cast<QColorDialog*>(widget))
        Typinfo::SetPropValue(*target, property, WebRapTypes::QColorToColor(kleur->currentColor()));
    else if (auto* font = qobject_cast<QFontDialog*>(widget)) {
        // The font as the object property: copied into the target's font definition.
        auto* def = dynamic_cast<TWebRapStyleDef*>(target);
        // A font can only be stored in a TWebRapStyleDef; for another kind of target the cast
        // gives null.
        if (!def)
            Qumoutils::RaiseQumoError(S("Unknown component type to map"));
        // A QFont carries no colour, so the definition's present font colour is passed along with
        // it.
        TWebRapTypes::FontToFontDef(font->currentFont(), def->FontDef()->Color(), *def->FontDef());
    } else
        Qumoutils::RaiseQumoError(S("Unknown component type to map"));
}

// Reports a change to the handler. Nothing happens when none is set or while a load or a
// dependency rule has it taken away.
void TWebRapBaseStylesheetFrame::Changed(QObject* sender)
{
    if (FDoOnPropertiesChanged)
        FDoOnPropertiesChanged(sender);
}

// ------------------------------------------------------------------ columns and rows

TWebRapColumnRowSettingsFrame::TWebRapColumnRowSettingsFrame(QWidget* parent) : TWebRapBaseStylesheetFrame(parent)
{
    setObjectName(S("ColumnRowSettingsFrame"));
    auto* layout = new QVBoxLayout(this);
    for (const TKolomBox& k : cKolomBoxes) {
        auto* box = Named<QCheckBox>(S(k.Control), S(k.Caption), this);
        FBoxes.insert(S(k.Control), box);
        layout->addWidget(box);
        // EMax is made while this row of the table is handled, which puts it right below its box.
        // The connect further down and Regel1 use EMax, so the row must stay in the table.
        if (QLatin1String(k.Control) == QLatin1String("CBTotalTotal")) {
            auto* rij = new QHBoxLayout;
            rij->addWidget(new QLabel(S("A&fdruk op"), this));
            EMax = new QLineEdit(this);
            EMax->setObjectName(S("EMax"));
            rij->addWidget(EMax);
            layout->addLayout(rij);
        }
    }
    layout->addStretch(1);
    for (auto it = FBoxes.cbegin(); it != FBoxes.cend(); ++it) {
        QCheckBox* box = it.value();
        // Boxes named in cRegelBoxes go through CheckBoxClick, which updates the dependent boxes
        // before it reports the change; the others report it directly.
        const bool regel = std::any_of(std::begin(cRegelBoxes), std::end(cRegelBoxes),
                                       [&](const char* n) { return it.key() == QLatin1String(n); });
        if (regel)
            connect(box, &QCheckBox::clicked, this, TQumoForm::Guarded([this, box] { CheckBoxClick(box); }));
        else
            connect(box, &QCheckBox::clicked, this, TQumoForm::Guarded([this, box] { Changed(box); }));
    }
    // textEdited comes only from typing, not from setText, so loading a sheet or filling in the
    // default of 100 does not count as an edit.
    connect(EMax, &QLineEdit::textEdited, this, [this] { TQumoForm::RunUserAction([this] { Changed(EMax); }); });
    // Runs the whole chain of rules once, when the boxes and EMax exist. With nothing ticked yet,
    // this disables the dependent controls.
    Regel1();
}

// Gives null for a name that is not in cKolomBoxes. The callers use the result without a test, so
// the names they pass must match the table.
QCheckBox* TWebRapColumnRowSettingsFrame::Box(const char* name) const { return FBoxes.value(S(name)); }

void TWebRapColumnRowSettingsFrame::PopulatePropertyMapper()
{
    for (const TKolomBox& k : cKolomBoxes)
        Map(S(k.Control), S(k.Property));
    Map(S("EMax"), S("AfdrukOp"));
}

// Starts the rule that belongs to the clicked box. Each rule ends by calling the next, from Regel1
// to Regel6, so a click works through to the levels below it and leaves those above alone.
void TWebRapColumnRowSettingsFrame::CheckBoxClick(QObject* sender)
{
    auto* box = qobject_cast<QCheckBox*>(sender);
    if (!box)
        Qumoutils::RaiseQumoError(S("Invalid sender"));
    const QString naam = box->objectName();
    {
        // The handler is away while the rules change other boxes, so one click gives one report,
        // sent below when the dependent boxes have their final state.
        THandler bewaard = std::move(FDoOnPropertiesChanged);
        FDoOnPropertiesChanged = nullptr;
        const auto herstel = qScopeGuard([&] { FDoOnPropertiesChanged = std::move(bewaard); });
        if (naam == S("CBTotalTotal"))
            Regel1();
        else if (naam == S("CBTotaalFromVakOnderdeel"))
            Regel2();
        else if (naam == S("CBShowBlok"))
            Regel3();
        else if (naam == S("CBBlokFromVakOnderdeel"))
            Regel4();
        else if (naam == S("CBShowVak"))
            Regel5();
        else
            Regel6();
    }
    Changed(box);
}

// Total over the blocks. Ticking it on an empty form sets EMax to 100, then forces the block
// heading on through Regel2 and the subject heading on through Regel4, because neither "from
// vakonderdeel" box is ticked.
void TWebRapColumnRowSettingsFrame::Regel1()
{
    const bool aan = Box("CBTotalTotal")->isChecked();
    // Read before Schakel enables the field. The default of 100 is filled in only when the field
    // goes from disabled to enabled and is empty: a stored text of 20 that was loaded with the
    // total off stays 20 when the total is ticked.
    const bool wasUit = !EMax->isEnabled();
    Schakel(EMax, aan);
    if (aan && wasUit && EMax->text().isEmpty())
        EMax->setText(S("100"));
    for (const char* n : {"CBTotaalOnderaan", "CBTotaalFromVakOnderdeel", "CBTotaalPuntAsTotaal"})
        Schakel(Box(n), aan);
    Regel2();
}

// A total that is not calculated from the vakonderdelen needs the blocks, so CBShowBlok is then
// ticked and locked. Otherwise it is unlocked and also unticked, even if the user had ticked it:
// switching the total off takes the block heading with it.
void TWebRapColumnRowSettingsFrame::Regel2()
{
    QCheckBox* blok = Box("CBShowBlok");
    const bool forceer = Box("CBTotalTotal")->isChecked() && !Box("CBTotaalFromVakOnderdeel")->isChecked();
    blok->setChecked(forceer);
    blok->setEnabled(!forceer);
    Regel3();
}

void TWebRapColumnRowSettingsFrame::Regel3()
{
    QCheckBox* blok = Box("CBShowBlok");
    const bool aan = blok->isChecked();
    // A block that is forced on must keep its totals, so "no totals" is offered only when the user
    // ticked the block freely. Being disabled is what marks CBShowBlok as forced, which is why
    // Regel2 has to set that state first.
    Schakel(Box("CBBlokNoTotals"), aan && blok->isEnabled());
    for (const char* n : {"CBBlokPuntAsBlok", "CBBlokFromVakOnderdeel", "CBBlokOnderaan"})
        Schakel(Box(n), aan);
    Regel4();
}

// The same rule one level down: a shown block that is not calculated from the vakonderdelen forces
// CBShowVak on and locks it. In other cases CBShowVak is unlocked and unticked.
void TWebRapColumnRowSettingsFrame::Regel4()
{
    QCheckBox* vak = Box("CBShowVak");
    const bool forceer = Box("CBShowBlok")->isChecked() && !Box("CBBlokFromVakOnderdeel")->isChecked();
    vak->setChecked(forceer);
    vak->setEnabled(!forceer);
    Regel5();
}

void TWebRapColumnRowSettingsFrame::Regel5()
{
    QCheckBox* vak = Box("CBShowVak");
    const bool aan = vak->isChecked();
    // As with the blocks, a forced subject heading cannot drop its totals.
    Schakel(Box("CBVakNoTotals"), aan && vak->isEnabled());
    for (const char* n : {"CBVakPuntAsVak", "CBVakOnderaan", "CBOpmerkingInVak", "CBOPmerkingInVakOnderdeel"})
        Schakel(Box(n), aan);
    Regel6();
}

// The remark at the vakonderdelen depends on the remark at the subject. Regel5 has just enabled it
// along with the other subject boxes, so this must come after that to narrow it down again.
void TWebRapColumnRowSettingsFrame::Regel6()
{
    QCheckBox* opm = Box("CBOpmerkingInVak");
    Schakel(Box("CBOPmerkingInVakOnderdeel"), opm->isEnabled() && opm->isChecked());
}

// Shows the stored values and works out separately which boxes are available. The rules cannot be
// used for this, because they change ticks: with the total off and ShowBlok stored as true, Regel2
// would untick CBShowBlok.
void TWebRapColumnRowSettingsFrame::DoComponentToFrame(TWebRapStyleSheet* styleSheet)
{
    KolomStyleSheet = styleSheet->GetKolomStyleSheet();
    const TWebRapSSKolomStyleSheet& k = *KolomStyleSheet;
    const QList<std::pair<const char*, bool>> waarden = {
        {"CBTotalTotal", k.TotaalOverBlokken()},
        {"CBTotaalFixedSchaal", k.TotaalFixedSchaal()},
        {"CBTotaalOnderaan", k.TotaalOnderaan()},
        {"CBTotaalFromVakOnderdeel", k.TotaalFromVakOnderdeel()},
        {"CBTotaalPuntAsTotaal", k.TotaalPuntAsTotaal()},
        {"CBShowBlok", k.ShowBlok()},
        {"CBBlokNoTotals", k.BlokNoTotals()},
        {"CBBlokPuntAsBlok", k.BlokPuntAsBlok()},
        {"CBBlokFromVakOnderdeel", k.BlokFromVakOnderdeel()},
        {"CBBlokOnderaan", k.BlokOnderaan()},
        {"CBShowVak", k.ShowVak()},
        {"CBVakNoTotals", k.VakNoTotals()},
        {"CBVakPuntAsVak", k.VakPuntAsVak()},
        {"CBVakOnderaan", k.VakOnderaan()},
        {"CBOpmerkingInVak", k.OpmerkingInVak()},
        {"CBOPmerkingInVakOnderdeel", k.OPmerkingInVakOnderdeel()},
        {"CBCodeKolom", k.CodeKolom()},
        {"CBPeriodeOmschrijving", k.PeriodeOmschrijving()},
    };
    // setChecked does not emit clicked, so CheckBoxClick does not run and the stored ticks stay as
    // they were read.
    for (const auto& [naam, waarde] : waarden) {
        Box(naam)->setEnabled(true);
        Box(naam)->setChecked(waarde);
    }
    EMax->setEnabled(true);
    EMax->setText(k.AfdrukOp());
    // The boxes' availability as the rules give it, the stored values kept.
    const bool totaal = k.TotaalOverBlokken();
    EMax->setEnabled(totaal);
    for (const char* n : {"CBTotaalOnderaan", "CBTotaalFromVakOnderdeel", "CBTotaalPuntAsTotaal"})
        Box(n)->setEnabled(totaal);
    // The same condition as in Regel2, read from the sheet: locked when there is a total that is
    // not calculated from the vakonderdelen. The line for CBShowVak below mirrors Regel4 in the
    // same way.
    Box("CBShowBlok")->setEnabled(!(totaal && !k.TotaalFromVakOnderdeel()));
    // Uses the enabled state set on the line before, so the order of the two matters.
    Box("CBBlokNoTotals")->setEnabled(k.ShowBlok() && Box("CBShowBlok")->isEnabled());
    for (const char* n : {"CBBlokPuntAsBlok", "CBBlokFromVakOnderdeel", "CBBlokOnderaan"})
        Box(n)->setEnabled(k.ShowBlok());
    Box("CBShowVak")->setEnabled(!(k.ShowBlok() && !k.BlokFromVakOnderdeel()));
    Box("CBVakNoTotals")->setEnabled(k.ShowVak() && Box("CBShowVak")->isEnabled());
    for (const char* n : {"CBVakPuntAsVak", "CBVakOnderaan", "CBOpmerkingInVak", "CBOPmerkingInVakOnderdeel"})
        Box(n)->setEnabled(k.ShowVak());
    // Overrides what the loop above gave this box: it also needs the remark at the subject.
    Box("CBOPmerkingInVakOnderdeel")->setEnabled(k.ShowVak() && k.OpmerkingInVak());
}

// Writes the boxes and EMax whatever their state, disabled ones included. It goes through the
// property mapper, so a handler must have been set before.
void TWebRapColumnRowSettingsFrame::DoFrameToComponent(TWebRapStyleSheet* styleSheet)
{
    KolomStyleSheet = styleSheet->GetKolomStyleSheet();
    for (const TKolomBox& k : cKolomBoxes)
        SaveObjectValue(KolomStyleSheet, Box(k.Control));
    SaveObjectValue(KolomStyleSheet, EMax);
}

// Writes the one control that changed straight into the sheet. KolomStyleSheet is set by loading
// or saving the whole frame, so one of these must have come first.
void TWebRapColumnRowSettingsFrame::FrameValueToObjectValue(QObject* sender)
{
    TWebRapBaseStylesheetFrame::FrameValueToObjectValue(sender);
    if (!KolomStyleSheet)
        Qumoutils::RaiseQumoError(S("Internal error while saving Kolomstylesheet: Kolomstylesheet not assigned"));
    SaveObjectValue(KolomStyleSheet, sender);
}

// ------------------------------------------------------------------ fonts and colours

TWebRapStyleDefSettingsFrame::TWebRapStyleDefSettingsFrame(QWidget* parent) : TWebRapBaseStylesheetFrame(parent)
{
    setObjectName(S("StyleDefSettingsFrame"));
    auto* layout = new QHBoxLayout(this);
    LBStyles = new QListWidget(this);
    LBStyles->setObjectName(S("LBStyles"));
    layout->addWidget(LBStyles);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(new QLabel(S("Voorbeeld:"), this));
    PSample = new QLabel(this);
    PSample->setObjectName(S("PSample"));
    PSample->setAutoFillBackground(true);
    PSample->setMinimumHeight(40);
    rechts->addWidget(PSample);
    auto* bFont = Named<QPushButton>(S("BFont"), S("Lettertype"), this);
    auto* bKleur = Named<QPushButton>(S("BColor"), S("Achtergrondkleur"), this);
    rechts->addWidget(bFont);
    rechts->addWidget(bKleur);
    rechts->addStretch(1);
    layout->addLayout(rechts);
    CDFont = new QColorDialog(this);
    CDFont->setObjectName(S("CDFont"));
    FDFont = new QFontDialog(this);
    FDFont->setObjectName(S("FDFont"));
    // Also emitted when code changes the row, as when the list is cleared or filled, so
    // ToonHuidige has to cope with an empty list and with no selection.
    connect(LBStyles, &QListWidget::currentRowChanged, this, [this] { ToonHuidige(); });
    // The dialog starts from the font of the sample. It offers no text colour, so the sample's
    // present one goes along with the chosen font.
    connect(bFont, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
        FDFont->setCurrentFont(PSample->font());
        if (FDFont->exec() == QDialog::Accepted)
            KiesLettertype(FDFont->selectedFont(), WebRapTypes::QColorToColor(PSample->palette().color(QPalette::WindowText)));
    }));
    connect(bKleur, &QPushButton::clicked, this, TQumoForm::Guarded([this] {
        CDFont->setCurrentColor(PSample->palette().color(QPalette::Window));
        if (CDFont->exec() == QDialog::Accepted)
            KiesAchtergrondkleur(WebRapTypes::QColorToColor(CDFont->selectedColor()));
    }));
    ToonHuidige();
}

void TWebRapStyleDefSettingsFrame::PopulatePropertyMapper()
{
    Map(S("CDFont"), S("Color"));
    Map(S("FDFont"), S("FontDef"));
}

// Changes only the pointer; the list and the sample keep showing what they had until they are
// refreshed. The frame does not own the definitions.
void TWebRapStyleDefSettingsFrame::SetStyles(TWebRapStyleDefs* styles) { FStyles = styles; }

void TWebRapStyleDefSettingsFrame::DoComponentToFrame(TWebRapStyleSheet* styleSheet)
{
    // Replaced before the list is cleared, because clearing can emit currentRowChanged and
    // ToonHuidige then already reads FStyles.
    FStyles = styleSheet->GetFontTypeStyleSheet()->GetStyleDefs();
    LBStyles->clear();
    const int aantal = FStyles ? FStyles->Count() : 0;
    // Definitions with index 0 to 7 get their caption from cStyleNamen; from index 8 on, the
    // definition's own name is shown.
    for (int i = 0; i < aantal; ++i)
        LBStyles->addItem(i < 8 ? S(cStyleNamen[i]) : FStyles->GetDef(i)->Name());
    LBStyles->setCurrentRow(aantal > 0 ? 0 : -1);
    // Needed when the current row does not change: from one empty list to another it stays -1 and
    // no signal comes.
    ToonHuidige();
}

// Draws the sample in the font and colours of the selected definition, or in the window's standard
// colours with a message when no valid row is selected. The dialogs start from this sample, so it
// must follow the selection.
void TWebRapStyleDefSettingsFrame::ToonHuidige()
{
    const int rij = LBStyles->currentRow();
    QPalette p = PSample->palette();
    if (!FStyles || rij < 0 || rij >= FStyles->Count()) {
        PSample->setText(S("Geen stijl geselecteerd"));
        PSample->setFont(font());
        p.setColor(QPalette::Window, WebRapTypes::ColorToQColor(WebRapTypes::clWindow));
        p.setColor(QPalette::WindowText, WebRapTypes::ColorToQColor(WebRapTypes::clWindowText));
    } else {
        const TWebRapStyleDef* def = FStyles->GetDef(rij);
        // The frame's own font and the standard text colour are the starting values that
        // FontDefToFont receives.
        QFont f = font();
        int kleur = WebRapTypes::clWindowText;
        TWebRapTypes::FontDefToFont(*def->FontDef(), f, kleur);
        PSample->setText(LBStyles->item(rij)->text());
        PSample->setFont(f);
        p.setColor(QPalette::Window, WebRapTypes::ColorToQColor(def->Color()));
        p.setColor(QPalette::WindowText, WebRapTypes::ColorToQColor(kleur));
    }
    PSample->setPalette(p);
}

// Shows the chosen font in the sample and stores it at once in the selected definition. Without a
// valid selection only the sample changes and no change is reported.
void TWebRapStyleDefSettingsFrame::KiesLettertype(const QFont& font, int color)
{
    PSample->setFont(font);
    QPalette p = PSample->palette();
    p.setColor(QPalette::WindowText, WebRapTypes::ColorToQColor(color));
    PSample->setPalette(p);
    const int rij = LBStyles->currentRow();
    if (!FStyles || rij < 0 || rij >= FStyles->Count())
        return;
    TWebRapStyleDef* def = FStyles->GetDef(rij);
    // The font is converted in any case; the definition's event follows only if FontToFontDef
    // returns true and a handler is set. The row number is cast to the style type, so the list
    // must keep the order of TWebRapStyleDefTypes.
    if (TWebRapTypes::FontToFontDef(font, color, *def->FontDef()) && def->OnFontDefChange)
        def->OnFontDefChange(static_cast<TWebRapStyleDefTypes>(rij), def->FontDef());
    Changed(FDFont);
}

// Like KiesLettertype, it writes straight into the definition of the sheet in memory. Posting the
// row is what brings it into the blob, and cancelling reads the blob again.
void TWebRapStyleDefSettingsFrame::KiesAchtergrondkleur(int color)
{
    QPalette p = PSample->palette();
    p.setColor(QPalette::Window, WebRapTypes::ColorToQColor(color));
    PSample->setPalette(p);
    const int rij = LBStyles->currentRow();
    if (FStyles && rij >= 0 && rij < FStyles->Count())
        FStyles->GetDef(rij)->SetColor(color);
    CDFont->setCurrentColor(WebRapTypes::ColorToQColor(color));
    Changed(CDFont);
}

// With no row selected there is no definition to write to, and the call ends without an error.
void TWebRapStyleDefSettingsFrame::FrameValueToObjectValue(QObject* sender)
{
    TWebRapBaseStylesheetFrame::FrameValueToObjectValue(sender);
    if (!FStyles)
        Qumoutils::RaiseQumoError(S("Internal error while saving FontStylesheet: FStyles not assigned"));
    const int rij = LBStyles->currentRow();
    if (rij < 0 || rij >= FStyles->Count())
        return;
    // Fonts and colours are already in the definition once chosen.
    if (sender == FDFont || sender == CDFont)
        return;
    SaveObjectValue(FStyles->GetDef(rij), sender);
}

// ------------------------------------------------------------------ cell format

TWebRapCellFormatEditFrame::TWebRapCellFormatEditFrame(QWidget* parent) : TWebRapBaseStylesheetFrame(parent)
{
    setObjectName(S("CellFormatEditFrame"));
    auto* layout = new QFormLayout(this);
    const auto box = [this](const char* naam, const char* tekst) {
        auto* b = Named<QCheckBox>(S(naam), S(tekst), this);
        return b;
    };
    const auto edit = [this](const char* naam) {
        auto* e = Named<QLineEdit>(S(naam), this);
        return e;
    };
    SEDecimals = new QSpinBox(this);
    SEDecimals->setObjectName(S("SEDecimals"));
    // The spin box holds the value within its range: a stored 3 is shown as 2, and saving the
    // frame then writes 2.
    SEDecimals->setRange(0, 2);
    SEShortageLevel = new QSpinBox(this);
    SEShortageLevel->setObjectName(S("SEShortageLevel"));
    SEShortageLevel->setRange(0, 100);
    CBSkipZero = box("CBSkipZero", "&Nul niet tonen");
    CBSkipDigits = box("CBSkipDigits", "&Geen decimalen bij geheel getal");
    CBShortageAfterRound = box("CBShortageAfterRound", "Tekort berekenen na afronding");
    CBFormatShortage = box("CBFormatShortage", "met o&pmaak");
    CBShowShortage = box("CBShowShortage", "met &tekst");
    CBAppendScale = box("CBAppendScale", "Ma&ximum tonen");
    EShortageCharBefore = edit("EShortageCharBefore");
    EShortageCharAfter = edit("EShortageCharAfter");
    EScaleSep = edit("EScaleSep");
    layout->addRow(S("&Decimalen"), SEDecimals);
    layout->addRow(CBSkipZero);
    layout->addRow(CBSkipDigits);
    layout->addRow(S("Tekort onde&r (%)"), SEShortageLevel);
    layout->addRow(CBShortageAfterRound);
    layout->addRow(new QLabel(S("Tekorten aanduiden:"), this));
    layout->addRow(CBFormatShortage);
    layout->addRow(CBShowShortage);
    layout->addRow(S("Tekort tekst &voor"), EShortageCharBefore);
    layout->addRow(S("Tekort te&kst na"), EShortageCharAfter);
    layout->addRow(CBAppendScale);
    layout->addRow(S("Scheiding tussen punt en &maximum"), EScaleSep);

    // These three run Afhankelijk first, so the text fields are right before the change is
    // reported. For CBFormatShortage the outcome for the fields is the same as before, since they
    // follow CBShowShortage.
    for (QCheckBox* b : {CBShowShortage, CBFormatShortage, CBAppendScale})
        connect(b, &QCheckBox::clicked, this, TQumoForm::Guarded([this, b] { Afhankelijk(b); }));
    for (QCheckBox* b : {CBSkipZero, CBSkipDigits, CBShortageAfterRound})
        connect(b, &QCheckBox::clicked, this, TQumoForm::Guarded([this, b] { Changed(b); }));
    // Unlike clicked and textEdited, valueChanged is also emitted by setValue. Loading therefore
    // has to go through ComponentToFrame, which takes the handler away.
    for (QSpinBox* s : {SEDecimals, SEShortageLevel})
        connect(s, &QSpinBox::valueChanged, this, [this, s] { TQumoForm::RunUserAction([this, s] { Changed(s); }); });
    for (QLineEdit* e : {EShortageCharBefore, EShortageCharAfter, EScaleSep})
        connect(e, &QLineEdit::textEdited, this, [this, e] { TQumoForm::RunUserAction([this, e] { Changed(e); }); });
    // The boxes these fields depend on start unticked, so the fields start disabled.
    Schakel(EShortageCharBefore, false);
    Schakel(EShortageCharAfter, false);
    Schakel(EScaleSep, false);
}

void TWebRapCellFormatEditFrame::PopulatePropertyMapper()
{
    const std::pair<const char*, const char*> paren[] = {
        {"SEDecimals", "AantalDecimalen"},
        {"CBSkipZero", "NulNietTonen"},
        {"CBSkipDigits", "GeenDecimalenBijGeheelgetal"},
        {"SEShortageLevel", "TekortOnder"},
        {"CBShortageAfterRound", "TekortBerekenenNaAfronding"},
        {"CBFormatShortage", "TekortTonenMetOpmaak"},
        {"CBShowShortage", "TekortTonenMetTekst"},
        {"EShortageCharBefore", "TekortTekstVoor"},
        {"EShortageCharAfter", "TekortTekstNa"},
        {"CBAppendScale", "MaximumTonen"},
        {"EScaleSep", "Scheidingsteken"},
    };
    for (const auto& [control, property] : paren)
        Map(S(control), S(property));
}

// Makes the two shortage boxes available or not and leaves their ticks alone. Loading skips a
// disabled box, so call this before a sheet is loaded.
void TWebRapCellFormatEditFrame::SetEnableTekort(bool enable)
{
    CBFormatShortage->setEnabled(enable);
    CBShowShortage->setEnabled(enable);
}

// Brings the text fields in line with the clicked box and then sends one report. Unticking
// CBAppendScale empties and disables EScaleSep; ticking it again gives an empty field, not the
// earlier text.
void TWebRapCellFormatEditFrame::Afhankelijk(QObject* sender)
{
    {
        THandler bewaard = std::move(FDoOnPropertiesChanged);
        FDoOnPropertiesChanged = nullptr;
        const auto herstel = qScopeGuard([&] { FDoOnPropertiesChanged = std::move(bewaard); });
        if (sender == CBAppendScale)
            Schakel(EScaleSep, CBAppendScale->isChecked());
        else {
            Schakel(EShortageCharBefore, CBShowShortage->isChecked());
            Schakel(EShortageCharAfter, CBShowShortage->isChecked());
        }
    }
    Changed(sender);
}

void TWebRapCellFormatEditFrame::DoComponentToFrame(TWebRapStyleSheet* styleSheet)
{
    CellStyleSheet = styleSheet->GetopmaakStyleSheet()->GetCellOpmaak();
    const TWebRapCellOpmaak& c = *CellStyleSheet;
    SEDecimals->setValue(c.AantalDecimalen());
    CBSkipZero->setChecked(c.NulNietTonen());
    CBSkipDigits->setChecked(c.GeenDecimalenBijGeheelgetal());
    SEShortageLevel->setValue(c.TekortOnder());
    CBShortageAfterRound->setChecked(c.TekortBerekenenNaAfronding());
    // A disabled box keeps the tick it had and does not take over the stored value.
    if (CBFormatShortage->isEnabled())
        CBFormatShortage->setChecked(c.TekortTonenMetOpmaak());
    if (CBShowShortage->isEnabled())
        CBShowShortage->setChecked(c.TekortTonenMetTekst());
    // Taken from the box and not from the sheet, because the box may have been skipped above.
    const bool tekst = CBShowShortage->isChecked();
    Schakel(EShortageCharBefore, tekst);
    Schakel(EShortageCharAfter, tekst);
    // Schakel enables the fields but does not fill them, so the stored texts are set afterwards.
    // When the box is off the fields stay empty, whatever the sheet holds.
    if (tekst) {
        EShortageCharBefore->setText(c.TekortTekstVoor());
        EShortageCharAfter->setText(c.TekortTekstNa());
    }
    CBAppendScale->setChecked(c.MaximumTonen());
    Schakel(EScaleSep, c.MaximumTonen());
    if (c.MaximumTonen())
        EScaleSep->setText(c.Scheidingsteken());
}

void TWebRapCellFormatEditFrame::DoFrameToComponent(TWebRapStyleSheet* styleSheet)
{
    CellStyleSheet = styleSheet->GetopmaakStyleSheet()->GetCellOpmaak();
    for (QObject* c : std::initializer_list<QObject*>{SEDecimals, CBSkipZero, CBSkipDigits, SEShortageLevel,
                                                      CBShortageAfterRound, CBFormatShortage, CBShowShortage,
                                                      EShortageCharBefore, EShortageCharAfter, CBAppendScale, EScaleSep})
        SaveObjectValue(CellStyleSheet, c);
}

// Unticking CBAppendScale writes MaximumTonen as false and then, through the loop below, the
// emptied Scheidingsteken. Without that loop the old separator would stay in the sheet, as
// clearing a field by code is not reported.
void TWebRapCellFormatEditFrame::FrameValueToObjectValue(QObject* sender)
{
    TWebRapBaseStylesheetFrame::FrameValueToObjectValue(sender);
    if (!CellStyleSheet)
        Qumoutils::RaiseQumoError(S("Internal error while saving CellStyleSheet: CellStyleSheet not assigned"));
    SaveObjectValue(CellStyleSheet, sender);
    // A dependency may have cleared a text: write those too.
    for (QLineEdit* e : {EShortageCharBefore, EShortageCharAfter, EScaleSep})
        if (e != sender)
            SaveObjectValue(CellStyleSheet, e);
}

// ------------------------------------------------------------------ the three tabs

TWebRapStyleSheetFrame::TWebRapStyleSheetFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("StyleSheetFrame"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tabs = Named<QTabWidget>(S("PCStyleSheet"), this);
    ColumnRow = new TWebRapColumnRowSettingsFrame(tabs);
    StyleDefs = new TWebRapStyleDefSettingsFrame(tabs);
    auto* opmaak = new QWidget(tabs);
    auto* opmaakLayout = new QVBoxLayout(opmaak);
    auto* groep = new QGroupBox(S("Standaard opmaak van punten"), opmaak);
    auto* groepLayout = new QVBoxLayout(groep);
    CellFormat = new TWebRapCellFormatEditFrame(groep);
    groepLayout->addWidget(CellFormat);
    opmaakLayout->addWidget(groep);
    tabs->addTab(ColumnRow, S("Kolommen/Rijen"));
    tabs->addTab(StyleDefs, S("&Lettertypes/kleuren"));
    tabs->addTab(opmaak, S("Opmaak"));
    layout->addWidget(tabs);
}

// Lets each tab read its own part of the sheet. With null the frames keep their contents and the
// pointers of the previous load.
void TWebRapStyleSheetFrame::LoadFromComponent(TWebRapStyleSheet* styleSheet)
{
    if (!styleSheet)
        return;
    for (TWebRapBaseStylesheetFrame* f : {static_cast<TWebRapBaseStylesheetFrame*>(ColumnRow),
                                          static_cast<TWebRapBaseStylesheetFrame*>(StyleDefs),
                                          static_cast<TWebRapBaseStylesheetFrame*>(CellFormat)})
        f->ComponentToFrame(styleSheet);
}

void TWebRapStyleSheetFrame::SaveToComponent(TWebRapStyleSheet* styleSheet)
{
    if (!styleSheet)
        return;
    for (TWebRapBaseStylesheetFrame* f : {static_cast<TWebRapBaseStylesheetFrame*>(ColumnRow),
                                          static_cast<TWebRapBaseStylesheetFrame*>(StyleDefs),
                                          static_cast<TWebRapBaseStylesheetFrame*>(CellFormat)})
        f->FrameToComponent(styleSheet);
}

// Gives the three frames a copy of the same handler and builds their property mappers, without
// which saving raises an error. A frame has one handler, so this replaces what
// SetComponentToObjectValueEvents set, and the reverse.
void TWebRapStyleSheetFrame::SetOnPropertiesChanged(TWebRapBaseStylesheetFrame::THandler handler)
{
    ColumnRow->SetDoOnPropertiesChanged(handler);
    StyleDefs->SetDoOnPropertiesChanged(handler);
    CellFormat->SetDoOnPropertiesChanged(handler);
}

// Alternative to a handler from outside: each change is written straight into the sheet that was
// last loaded. A sheet must be loaded before the user can change anything, as the frames raise an
// error without one.
void TWebRapStyleSheetFrame::SetComponentToObjectValueEvents()
{
    ColumnRow->SetDoOnPropertiesChanged([this](QObject* s) { ColumnRow->FrameValueToObjectValue(s); });
    StyleDefs->SetDoOnPropertiesChanged([this](QObject* s) { StyleDefs->FrameValueToObjectValue(s); });
    CellFormat->SetDoOnPropertiesChanged([this](QObject* s) { CellFormat->FrameValueToObjectValue(s); });
}

// ------------------------------------------------------------------ the screen

TWebRapStyleSheetForm::TWebRapStyleSheetForm(QWidget* parent)
    : TQumoDBForm(parent), FStyleSheet(std::make_unique<TWebRapStyleSheet>())
{
    SetCaption(S("Web rapporten: Stylesheet"));
    SetTabCaption(S("Rapport stylesheets"));
    SetGroup(S("Web rapporten"));
    SetDefaultBrowserForm(S("TBrowseWebRapInstellingsgroepForm"));

    // The events below use Frame, which is made further down in this constructor, so the dataset
    // may not be opened before that point.
    CDSStyleSheet = CreateClientDataSet(S(cProvider), S("CDSStyleSheet"));
    CDSStyleSheet->SetIDField(S("RSS_ID"));
    CDSStyleSheet->Sort(S("RSS_CODE"));
    CDSStyleSheet->SetChangedByField(S("RSS_VERANDERDDOOR"));
    CDSStyleSheet->SetChangedOnField(S("RSS_VERANDERDOP"));
    CDSStyleSheet->OnNewRecord = [this](TDataSet& dataSet) {
        // A new row gets its foreign key from the same IG_ID parameter that SetMasterKey uses
        // below, so it belongs to the list being shown.
        dataSet.FieldByName(S("RSS_INSTELLINGSGROEP_FK"))->SetValue(CDSStyleSheet->ParamByName(S("IG_ID"))->Value());
    };
    CDSStyleSheet->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"RSS_CODE", "Code"}, {"RSS_OMSCHRIJVING", "Omschrijving"}});
        dataSet.HideFields({"RSS_ID", "RSS_STYLESHEET", "RSS_INSTELLINGSGROEP_FK", "RSS_VERANDERDDOOR", "RSS_VERANDERDOP"});
        // An empty list has no blob to read; this call refreshes the frames, so that they do not
        // keep showing the sheet of an earlier list.
        if (dataSet.IsEmpty())
            LeesStyleSheet();
    };
    CDSStyleSheet->AfterScroll = [this](TDataSet&) { LeesStyleSheet(); };
    // Fonts and colours are changed directly in FStyleSheet, so cancelling the row alone would not
    // undo them. Reading the blob again restores both the sheet and the frames.
    CDSStyleSheet->AfterCancel = [this](TDataSet&) { LeesStyleSheet(); };
    CDSStyleSheet->BeforePost = [this](TDataSet& dataSet) {
        // Both checks come before anything is written; raising an error here stops the post and
        // leaves the blob as it was.
        if (dataSet.FieldByName(S("RSS_CODE"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De code is verplicht."));
        if (dataSet.FieldByName(S("RSS_OMSCHRIJVING"))->AsString().trimmed().isEmpty())
            Qumoutils::RaiseClientError(S("De omschrijving is verplicht."));
        // The controls must reach the sheet first, because the next line stores the sheet as it is
        // then in memory.
        Frame->SaveToComponent(FStyleSheet.get());
        FStyleSheet->SaveToBlobField(dataSet.FieldByName(S("RSS_STYLESHEET")));
    };
    auto* bron = CreateDataSource(CDSStyleSheet);
    SetMainDataSource(bron);
    SetRecordDescriptionEvent(CDSStyleSheet, [](TDataSet&) { return S("Rapport stylesheets"); });
    SetMasterKey(CDSStyleSheet, S("IG_ID"));

    auto* splitter = new QSplitter(this);
    auto* grid = Named<TQumoDBgrid>(S("DBGStyleSheet"), splitter);
    grid->SetDataSource(bron);
    auto* rechts = new QWidget(splitter);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    auto* velden = new QFormLayout;
    auto* code = Named<TQumoDBEdit>(S("EDRSS_CODE"), rechts);
    code->Bind(bron, S("RSS_CODE"));
    auto* omschrijving = Named<TQumoDBEdit>(S("EDRSS_OMSCHRIJVING"), rechts);
    omschrijving->Bind(bron, S("RSS_OMSCHRIJVING"));
    velden->addRow(S("Code"), code);
    velden->addRow(S("Omschrijving"), omschrijving);
    rechtsLayout->addLayout(velden);
    Frame = new TWebRapStyleSheetFrame(rechts);
    rechtsLayout->addWidget(Frame, 1);
    splitter->addWidget(grid);
    splitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBStyleSheet")));
    layout->addWidget(splitter, 1);
    resize(900, 600);
    // Every change in a frame puts the row in edit mode (the frames get the
    // handler as the screen is made, so also before it is first shown).
    Frame->SetOnPropertiesChanged([this](QObject* sender) { PropertiesChanged(sender); });
}

// Defined here, where TWebRapStyleSheet is a complete type, as the unique_ptr needs to delete it.
// The sheet goes before the child widgets do, so the destructors of the frames may not use their
// pointers into it.
TWebRapStyleSheetForm::~TWebRapStyleSheetForm() = default;

// Puts the row in edit mode at the first change in a frame. It does not matter which control
// changed, since posting saves the frames as a whole.
void TWebRapStyleSheetForm::PropertiesChanged(QObject*)
{
    if (!CDSStyleSheet->Active())
        return;
    const TDataSetState state = CDSStyleSheet->State();
    // The row is already being changed, so the date below is set once for each round of editing.
    if (state == dsEdit || state == dsInsert)
        return;
    // Without a row there is nothing to edit, so the change starts a new one. The scroll this
    // causes reaches LeesStyleSheet, whose test on dsInsert keeps the user's change from being
    // overwritten.
    if (CDSStyleSheet->IsEmpty())
        CDSStyleSheet->Insert();
    else
        CDSStyleSheet->Edit();
    // The frames are not bound to dataset fields, so this gives the row a changed field while the
    // blob is still untouched; the blob follows in BeforePost.
    CDSStyleSheet->FieldByName(S("RSS_VERANDERDOP"))->SetValue(QDateTime::currentDateTime());
}

// Reads the sheet of the current row and shows it. Inserting while row A is shown therefore starts
// the new sheet with the settings of A, which posting then stores in the new row.
void TWebRapStyleSheetForm::LeesStyleSheet()
{
    // A new row (also the one a change on an empty list starts) keeps what
    // the frames show.
    if (CDSStyleSheet->State() == dsInsert)
        return;
    // Null for a closed or empty dataset; LoadFromBlobField is called then too, so the frames are
    // refreshed in that case as well.
    TField* blob = CDSStyleSheet->Active() && !CDSStyleSheet->IsEmpty() ? CDSStyleSheet->FindField(S("RSS_STYLESHEET"))
                                                                         : nullptr;
    FStyleSheet->LoadFromBlobField(blob);
    Frame->LoadFromComponent(FStyleSheet.get());
}
