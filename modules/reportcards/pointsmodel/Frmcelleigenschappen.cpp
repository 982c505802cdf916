/*
 * Lets the user override what a points model gives its cells, columns and rows, by dialogs that
 * fill their controls with the values now in effect and hold them against a baseline on OK. What
 * equals the baseline is not written, so it stays inherited; the formulas of custom columns and
 * rows are the exception. A request for defaults is only noted until OK, when the model object is
 * reset first and the edits are put on top. The format frame keeps a bare pointer to the format it
 * shows, which must live as long as the frame uses it. The style frame works differently: it
 * changes its own copy of the styles at once, and its owner fetches them from there.
 */
#include "pointsmodel/Frmcelleigenschappen.h"

#include "Guirekenblad.h"
#include "Iscolor.h"
#include "Puntenmodel.h"
#include "rtl/Format.h"
#include "rtl/Stringlist.h"
#include "widgets/Pascalhighlighter.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression.
template <class W>
W* Naam(W* widget, const char* name)
{
    widget->setObjectName(S(name));
    return widget;
}

// QSpinBox clamps whatever setValue receives to this range, so the bounds also limit what a dialog
// can show and store.
QSpinBox* Spin(QWidget* parent, const char* name, int min, int max)
{
    auto* spin = Naam(new QSpinBox(parent), name);
    spin->setRange(min, max);
    return spin;
}

// A row of a form: the caption as the editor's buddy.
QLabel* Rij(QFormLayout* form, QWidget* owner, const char* caption, QWidget* editor)
{
    auto* label = new QLabel(S(caption), owner);
    label->setBuddy(editor);
    form->addRow(label, editor);
    // Callers that hide an editor need the label as well, because hiding the editor alone leaves
    // its caption on the form.
    return label;
}

// A check box or edit that becomes disabled is cleared.
void Schakel(QCheckBox* box, bool enabled)
{
    box->setEnabled(enabled);
    // setChecked does not emit clicked, so rules hooked to that signal do not run from here. A
    // caller whose other controls depend on this box has to apply the rule itself, as
    // SetAllowShortage does.
    if (!enabled)
        box->setChecked(false);
}

void Schakel(QLineEdit* edit, bool enabled)
{
    edit->setEnabled(enabled);
    if (!enabled)
        edit->clear();
}

// "OK" and "Annuleren" with the program's captions "&OK" and "&Annuleren".
void Knoppen(TQumoDlg* dialog, QVBoxLayout* layout, std::function<void()> ok)
{
    dialog->AddOkButton(S("&OK"), S("BOK"), std::move(ok));
    dialog->AddCancelButton();
    layout->addWidget(dialog->ButtonRow());
}

} // namespace

// ------------------------------------------------------------------ format frame

TCellFormatEditFrame::TCellFormatEditFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("TCellFormatEditFrame"));
    auto* form = new QFormLayout(this);
    FScale = Spin(this, "SEScale", 0, 100000);
    FScaleLabel = Rij(form, this, "Afdr&uk op", FScale);
    FDecimals = Spin(this, "SEDecimals", 0, 2);
    Rij(form, this, "&Decimalen", FDecimals);
    FSkipZero = Naam(new QCheckBox(S("&Nul niet tonen"), this), "CBSkipZero");
    form->addRow(QString(), FSkipZero);
    FSkipDigits = Naam(new QCheckBox(S("&Geen decimalen bij geheel getal"), this), "CBSkipDigits");
    form->addRow(QString(), FSkipDigits);
    FShortageLevel = Spin(this, "SEShortageLevel", 0, 100);
    Rij(form, this, "Tekort onde&r (%)", FShortageLevel);
    FAfterRound = Naam(new QCheckBox(S("Tekort berekenen na afronding"), this), "CBShortageAfterRound");
    form->addRow(QString(), FAfterRound);
    auto* aanduiden = new QWidget(this);
    auto* rij = new QHBoxLayout(aanduiden);
    rij->setContentsMargins(0, 0, 0, 0);
    FFormatShortage = Naam(new QCheckBox(S("met o&pmaak"), aanduiden), "CBFormatShortage");
    FShowShortage = Naam(new QCheckBox(S("met &tekst"), aanduiden), "CBShowShortage");
    rij->addWidget(FFormatShortage);
    rij->addWidget(FShowShortage);
    rij->addStretch(1);
    form->addRow(S("Tekorten aanduiden:"), aanduiden);
    FBefore = Naam(new QLineEdit(this), "EShortageBefore");
    Rij(form, this, "Tekort tekst &voor", FBefore);
    FAfter = Naam(new QLineEdit(this), "EShortageAfter");
    Rij(form, this, "Tekort te&kst na", FAfter);
    FAppendScale = Naam(new QCheckBox(S("Ma&ximum tonen"), this), "CBAppendScale");
    form->addRow(QString(), FAppendScale);
    FScaleSep = Naam(new QLineEdit(this), "EScaleSep");
    Rij(form, this, "Scheiding tussen punt en &maximum", FScaleSep);
    FDelib = Naam(new QLineEdit(this), "EDelibIndicator");
    Rij(form, this, "De&liberatie punt tekst", FDelib);

    // clicked reports the user's action and not a setChecked from code, which is why SetFormat
    // applies both rules by hand. The two direct calls below set the starting state: the boxes are
    // off, so the texts and the separator begin disabled.
    connect(FShowShortage, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { TekstRegel(); }));
    connect(FFormatShortage, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { TekstRegel(); }));
    connect(FAppendScale, &QCheckBox::clicked, this, TQumoDlg::Guarded([this] { ScheidingRegel(); }));
    TekstRegel();
    ScheidingRegel();
}

// Only the text box counts here, not the one for the layout. Switching it off wipes both texts, so
// switching it on again starts with empty edits.
void TCellFormatEditFrame::TekstRegel()
{
    const bool aan = FShowShortage->isChecked();
    Schakel(FBefore, aan);
    Schakel(FAfter, aan);
}

void TCellFormatEditFrame::ScheidingRegel()
{
    Schakel(FScaleSep, FAppendScale->isChecked());
}

// A hidden scale is not loaded, compared or saved, so this has to be set before SetFormat. Made
// visible afterwards, the spin box would still hold its old number instead of the format's scale.
void TCellFormatEditFrame::SetShowScale(bool value)
{
    FShowScale = value;
    FScale->setVisible(value);
    FScaleLabel->setVisible(value);
}

// Call this before SetFormat, which skips disabled boxes: enabled later, they would stand
// unchecked whatever the format says. The text rule runs at the end because the second box may
// just have been unchecked without a clicked signal.
void TCellFormatEditFrame::SetAllowShortage(bool value)
{
    Schakel(FFormatShortage, value);
    Schakel(FShowShortage, value);
    TekstRegel();
}

void TCellFormatEditFrame::SetShowDelib(bool value)
{
    Schakel(FDelib, value);
}

void TCellFormatEditFrame::SetFormat(TCellFormat* format)
{
    FFormat = format;
    // Without a format the controls keep their contents, Modified answers false and Save needs an
    // explicit target to do anything.
    if (format == nullptr)
        return;
    if (FShowScale)
        FScale->setValue(format->Scale());
    FDecimals->setValue(format->Decimals());
    FSkipZero->setChecked(format->SkipZero());
    FSkipDigits->setChecked(format->SkipDigits());
    FShortageLevel->setValue(format->ShortageLevel());
    FAfterRound->setChecked(format->ShortageAfterRound());
    if (FFormatShortage->isEnabled())
        FFormatShortage->setChecked(format->FormatShortage());
    if (FShowShortage->isEnabled())
        FShowShortage->setChecked(format->ShowShortage());
    // The rule must follow the setChecked above, which does not trigger it. The texts are filled
    // only when the box ended up checked: a format with "(" and ")" but with the text switched off
    // leaves both edits empty and disabled, and Modified then ignores them.
    TekstRegel();
    if (FShowShortage->isChecked()) {
        FBefore->setText(format->ShortageCharBefore());
        FAfter->setText(format->ShortageCharAfter());
    }
    FAppendScale->setChecked(format->AppendScale());
    // Same order as for the texts: first the box, then the rule that enables or clears the
    // separator, then the separator itself.
    ScheidingRegel();
    if (FAppendScale->isChecked())
        FScaleSep->setText(format->ScaleSep());
    if (FDelib->isEnabled())
        FDelib->setText(format->DelibIndicator());
}

void TCellFormatEditFrame::Save(TCellFormat* format)
{
    // An explicit target matters after a reset, when the frame shows a temporary format while the
    // values belong in the model's own.
    if (format == nullptr)
        format = FFormat;
    if (format == nullptr)
        return;
    if (FShowScale)
        format->SetScale(FScale->value());
    // From here on there is no check per property: changing the decimals from 1 to 2 also makes
    // the shortage level and the skip flags the target's own. Callers therefore ask Modified
    // first. Shortage boxes that are disabled are stored as off and their texts as empty, whereas
    // a hidden scale and a disabled deliberation text leave the target alone.
    format->SetDecimals(FDecimals->value());
    format->SetSkipZero(FSkipZero->isChecked());
    format->SetSkipDigits(FSkipDigits->isChecked());
    format->SetShortageLevel(FShortageLevel->value());
    format->SetShortageAfterRound(FAfterRound->isChecked());
    format->SetFormatShortage(FFormatShortage->isChecked());
    format->SetShowShortage(FShowShortage->isChecked());
    format->SetShortageCharBefore(FBefore->text());
    format->SetShortageCharAfter(FAfter->text());
    format->SetAppendScale(FAppendScale->isChecked());
    format->SetScaleSep(FScaleSep->text());
    if (FDelib->isEnabled())
        format->SetDelibIndicator(FDelib->text());
}

// Compares with what the format reads now, not with a copy made when it was shown. A value that is
// changed and then put back counts as unmodified.
bool TCellFormatEditFrame::Modified() const
{
    const TCellFormat* f = FFormat;
    if (f == nullptr)
        return false;
    // A control that the owner or a rule disabled shows no value of the
    // format, so it cannot differ from it.
    return (FShowScale && FScale->value() != f->Scale()) || FDecimals->value() != f->Decimals()
           || FSkipZero->isChecked() != f->SkipZero() || FSkipDigits->isChecked() != f->SkipDigits()
           || FShortageLevel->value() != f->ShortageLevel() || FAfterRound->isChecked() != f->ShortageAfterRound()
           || (FFormatShortage->isEnabled() && FFormatShortage->isChecked() != f->FormatShortage())
           || (FShowShortage->isEnabled() && FShowShortage->isChecked() != f->ShowShortage())
           || (FBefore->isEnabled() && FBefore->text() != f->ShortageCharBefore())
           || (FAfter->isEnabled() && FAfter->text() != f->ShortageCharAfter())
           || FAppendScale->isChecked() != f->AppendScale()
           || (FScaleSep->isEnabled() && FScaleSep->text() != f->ScaleSep())
           || (FDelib->isEnabled() && FDelib->text() != f->DelibIndicator());
}

// ------------------------------------------------------------------ style frame

TStyleDefFrame::TStyleDefFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(S("TStyleDefFrame"));
    auto* layout = new QGridLayout(this);
    auto* lijstLabel = new QLabel(S("Lettertype/kleur voor:"), this);
    FList = Naam(new QListWidget(this), "LBStijlen");
    lijstLabel->setBuddy(FList);
    layout->addWidget(lijstLabel, 0, 0);
    layout->addWidget(FList, 1, 0, 3, 1);
    layout->addWidget(new QLabel(S("Voorbeeld:"), this), 0, 1);
    FSample = Naam(new QLabel(this), "PVoorbeeld");
    // Without this a label does not paint its Window colour, and the background colour of the
    // style would not show in the sample.
    FSample->setAutoFillBackground(true);
    FSample->setAlignment(Qt::AlignCenter);
    FSample->setMinimumSize(200, 60);
    FSample->setFrameShape(QFrame::Panel);
    layout->addWidget(FSample, 1, 1);
    FFontButton = Naam(new QPushButton(S("Lettertype"), this), "BLettertype");
    FColorButton = Naam(new QPushButton(S("Achtergrondkleur"), this), "BAchtergrondkleur");
    layout->addWidget(FFontButton, 2, 1);
    layout->addWidget(FColorButton, 3, 1);
    connect(FList, &QListWidget::currentRowChanged, this, [this] { ToonHuidige(); });
    connect(FFontButton, &QPushButton::clicked, this, TQumoForm::Guarded([this] { KiesLettertype(); }));
    connect(FColorButton, &QPushButton::clicked, this, TQumoForm::Guarded([this] { KiesAchtergrond(); }));
    ToonHuidige();
}

TStyleDefFrame::~TStyleDefFrame() = default;

// Starts an empty list and discards an existing one, including the edits in it. The names on
// screen follow only at the next Load.
void TStyleDefFrame::Init()
{
    FStyles = std::make_unique<TStyleDefs>();
}

// Afterwards Huidige finds no style and Styles() returns null, until Init or SetStyles makes a new
// list.
void TStyleDefFrame::Done()
{
    FList->clear();
    FStyles.reset();
}

// Takes over the data only; the list widget keeps its former rows until Load is called.
void TStyleDefFrame::SetStyles(const TStyleDefs& styles)
{
    if (!FStyles)
        Init();
    FStyles->Assign(styles);
}

void TStyleDefFrame::Load()
{
    // Keeps the sample from being redrawn for every intermediate row while the list is emptied and
    // refilled. It also silences setCurrentRow(0), so ToonHuidige has to be called explicitly at
    // the end; with no styles that call shows the text for no selection.
    const QSignalBlocker stil(FList);
    FList->clear();
    if (FStyles)
        for (int i = 0; i < FStyles->Count(); ++i)
            FList->addItem(FStyles->Items(i)->Name());
    if (FList->count() > 0)
        FList->setCurrentRow(0);
    ToonHuidige();
}

// Rows and styles are matched by index alone, so the list must stay in the order of FStyles.
// Without a selection the row is -1; the upper bound covers styles replaced by a shorter list
// since the last Load. The result belongs to FStyles and is gone after Init or Done.
TStyleDef* TStyleDefFrame::Huidige() const
{
    const int index = FList->currentRow();
    if (!FStyles || index < 0 || index >= FStyles->Count())
        return nullptr;
    return FStyles->Items(index);
}

void TStyleDefFrame::ToonHuidige()
{
    QPalette palette = FSample->palette();
    const TStyleDef* stijl = Huidige();
    if (stijl == nullptr) {
        FSample->setText(S("Geen stijl geselecteerd"));
        // The frame's own font and colours undo what a previously shown style left on the label.
        FSample->setFont(font());
        palette.setColor(QPalette::Window, QWidget::palette().color(QPalette::Base));
        palette.setColor(QPalette::WindowText, QWidget::palette().color(QPalette::Text));
    } else {
        // The conversion starts from the frame's font and an invalid colour; its outcome is read
        // back from this same object below.
        Guirekenblad::TScreenFont scherm{font(), QColor()};
        Guirekenblad::FontDefToFont(stijl->FontDef(), scherm);
        FSample->setText(stijl->Name());
        FSample->setFont(scherm.Font);
        palette.setColor(QPalette::Window, Iscolor::ColorToQColor(stijl->Color()));
        palette.setColor(QPalette::WindowText, scherm.Color);
    }
    FSample->setPalette(palette);
}

void TStyleDefFrame::KiesLettertype()
{
    QFontDialog dialog(FSample->font(), this);
    dialog.setObjectName(S("FontDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // exec runs its own event loop, so the style is looked up only after it: a pointer fetched
    // earlier could belong to a list replaced in the meantime. With no style selected, the chosen
    // font is dropped.
    TStyleDef* stijl = Huidige();
    if (stijl == nullptr)
        return;
    // The colour of the text stays the style's own: the font dialog has none.
    const Guirekenblad::TScreenFont scherm{dialog.selectedFont(), FSample->palette().color(QPalette::WindowText)};
    TFontDef def;
    Guirekenblad::FontToFontDef(scherm, def);
    stijl->SetFontDef(def);
    ToonHuidige();
}

void TStyleDefFrame::KiesAchtergrond()
{
    // The sample's palette supplies the starting colour, since ToonHuidige has put the background
    // of the selected style there. The result goes into the frame's own copy of the styles.
    QColorDialog dialog(FSample->palette().color(QPalette::Window), this);
    dialog.setObjectName(S("ColorDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    TStyleDef* stijl = Huidige();
    if (stijl == nullptr)
        return;
    stijl->SetColor(Iscolor::QColorToColor(dialog.selectedColor()));
    ToonHuidige();
}

// ------------------------------------------------------------------ cell dialog

TCellDefEditForm::TCellDefEditForm(QWidget* parent, TCellDef& cell) : TQumoDlg(parent), FCell(cell)
{
    setObjectName(S("TCellDefEditForm"));
    setWindowTitle(Sysutils::Format(S("Rapportcel \"%s\" eigenschappen"), {cell.CellStr()}));
    auto* layout = new QVBoxLayout(this);
    FFrame = new TCellFormatEditFrame(this);
    // Both switches precede SetFormat, which fills the deliberation text only if it is enabled and
    // the scale only if it is shown. A cell without a column definition gets no deliberation text.
    FFrame->SetShowDelib(cell.ColDef() != nullptr && cell.ColDef()->DeliberatiePunt());
    FFrame->SetShowScale(true);
    layout->addWidget(FFrame);
    auto* rij = new QFormLayout();
    FWeging = Spin(this, "SEWeging", 0, 100000);
    Rij(rij, this, "Verticale &Weging", FWeging);
    layout->addLayout(rij);
    auto* standaard = Naam(new QPushButton(S("Standaard&waarden"), this), "BStandaard");
    connect(standaard, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Standaardwaarden(); }));
    layout->addWidget(standaard, 0, Qt::AlignLeft);
    Knoppen(this, layout, [this] { Bevestig(); });
    FFrame->SetFormat(&cell.Formatting());
    FWeging->setValue(cell.Weging());
    // Bevestig compares with this number, so that a weight the user left alone is not written into
    // the cell.
    FWegingAtStart = cell.Weging();
}

void TCellDefEditForm::Standaardwaarden()
{
    // The defaults are what the cell reads once its own values are gone: a
    // copy of the cell shows them, the cell itself changes on OK only.
    TCellDef kopie(FCell.PuntenModel(), FCell.Col(), FCell.Row());
    kopie.ResetProperties();
    FResetAsked = true;
    // The frame keeps only a pointer and kopie disappears at the end of this method, so the values
    // move to a member that lives as long as the dialog. Pressing the button again replaces it,
    // and SetFormat below points the frame at the new one.
    FReset = std::make_unique<TCellFormat>();
    // The frame compares with what the cell will read after the reset: the
    // column's format and the grid position's scale.
    FReset->Apply(kopie.Formatting());
    FReset->SetShortageAfterRound(kopie.Formatting().ShortageAfterRound());
    FFrame->SetFormat(FReset.get());
    FWeging->setValue(kopie.Weging());
    // The baseline moves along with the reset. If the cell has weight 3 and the default is 1, an
    // OK straight after the reset writes no weight and the cell keeps inheriting 1; typing 3 again
    // does write it.
    FWegingAtStart = kopie.Weging();
}

void TCellDefEditForm::Bevestig()
{
    // The reset has to come first, because done later it would wipe the edits stored below.
    if (FResetAsked)
        FCell.ResetProperties();
    // The target is named because after a reset the frame shows FReset, and Save without an
    // argument would write into that copy.
    if (FFrame->Modified())
        FFrame->Save(&FCell.Formatting());
    if (FWeging->value() != FWegingAtStart)
        FCell.SetWeging(FWeging->value());
    accept();
}

// ------------------------------------------------------------------ column dialog

TColDefEditForm::TColDefEditForm(QWidget* parent, TColDef& col) : TQumoDlg(parent), FCol(col)
{
    setObjectName(S("TColDefEditForm"));
    setWindowTitle(Sysutils::Format(S("Kolom \"%s\" eigenschappen"), {col.ColStr()}));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const auto veld = [&](const char* caption, QWidget* editor) { return Rij(form, this, caption, editor); };
    FBreedte = Spin(this, "SEBreedte", 0, 2000);
    veld("&Breedte", FBreedte);
    FCode = Naam(new QLineEdit(this), "ECode");
    veld("&Code", FCode);
    FOmschrijving = Naam(new QLineEdit(this), "EOmschrijving");
    veld("O&mschrijving", FOmschrijving);
    FRelatief = Naam(new QCheckBox(S("&Relatief"), this), "CBRelatief");
    form->addRow(QString(), FRelatief);
    FFormule = Naam(new QPlainTextEdit(this), "MFormule");
    FFormuleLabel = veld("&Formule", FFormule);
    layout->addLayout(form);
    FFrame = new TCellFormatEditFrame(this);
    layout->addWidget(FFrame);
    auto* standaard = Naam(new QPushButton(S("&Standaardwaarden"), this), "BStandaard");
    connect(standaard, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Standaardwaarden(); }));
    layout->addWidget(standaard, 0, Qt::AlignLeft);
    Knoppen(this, layout, [this] { Bevestig(); });

    const TColDefType type = col.ColType();
    // For these three types the number format and the relative box are switched off as a whole;
    // Toon and Bevestig test isEnabled and pass them over.
    const bool zonderOpmaak = type == cdtRowHeader || type == cdtOpmerking || type == cdtRowCode;
    FRelatief->setEnabled(!zonderOpmaak);
    FFrame->setEnabled(!zonderOpmaak);
    FFrame->SetShowScale(type == cdtScaledPeriode || type == cdtScaledTotaal);
    // A period decides for itself whether shortages may be marked; without one, only cdtCustom
    // allows it. A cdtScaledTotaal column without a period thus shows the scale but has both
    // shortage boxes disabled.
    FFrame->SetAllowShortage(col.PeriodeDef() != nullptr ? col.PeriodeDef()->AllowTekort() : type == cdtCustom);
    FFrame->SetShowDelib(col.DeliberatiePunt());
    const bool formule = type == cdtCustom;
    FFormule->setVisible(formule);
    FFormuleLabel->setVisible(formule);
    // Comes last, since what is filled depends on the enabled states and switches set above.
    Toon(false);
}

TColDefEditForm::~TColDefEditForm() = default;

// Sets the controls and their baselines together, so that Bevestig sees as a change only what the
// user does after this call.
void TColDefEditForm::Toon(bool reset)
{
    // After "&Standaardwaarden" the values are those a reset column reads:
    // the period's, or the defaults without one.
    const TPeriodeDef* periode = FCol.PeriodeDef();
    FCodeAtStart = reset ? (periode ? periode->Code() : QString()) : FCol.Code();
    FOmschrijvingAtStart = reset ? (periode ? periode->Omschrijving() : QString()) : FCol.Omschrijving();
    // A period width of 0 counts as not given: a period with 90 gives 90, while a period with 0 or
    // no period at all gives 64.
    FBreedteAtStart = reset ? (periode && periode->Breedte() > 0 ? periode->Breedte() : 64) : FCol.Width();
    FRelatiefAtStart = reset ? (periode ? periode->Relatief() : false) : FCol.Relatief();
    // The formula does not take part in the reset: the column's present one is shown in both
    // cases, and for a cdtCustom column Bevestig stores it after ResetCol.
    FFormuleAtStart = FCol.Formula();
    FBreedte->setValue(FBreedteAtStart);
    FCode->setText(FCodeAtStart);
    FOmschrijving->setText(FOmschrijvingAtStart);
    if (FRelatief->isEnabled())
        FRelatief->setChecked(FRelatiefAtStart);
    FFormule->setPlainText(FFormuleAtStart);
    if (!FFrame->isEnabled())
        return;
    if (!reset) {
        FFrame->SetFormat(&FCol.Formatting());
        return;
    }
    // A new column with the same period and type shows what the reset one will read, without
    // touching FCol before OK. It ends with this method, so its values are copied to FResetFormat,
    // which the frame can go on pointing at.
    TColDef kopie(FCol.Cols());
    kopie.SetPeriodeDef(FCol.PeriodeDef());
    kopie.SetColType(FCol.ColType());
    kopie.Formatting().OnSource = FCol.Formatting().OnSource;
    FResetFormat = std::make_unique<TCellFormat>();
    FResetFormat->Apply(kopie.Formatting());
    FResetFormat->SetShortageAfterRound(kopie.Formatting().ShortageAfterRound());
    FFrame->SetFormat(FResetFormat.get());
}

// Edits made before the button was pressed are lost, since Toon fills the fields again; an edited
// formula returns to the stored one.
void TColDefEditForm::Standaardwaarden()
{
    FResetAsked = true;
    Toon(true);
}

void TColDefEditForm::Bevestig()
{
    if (FResetAsked)
        FCol.ResetCol();
    // Compared with the baseline and not with FCol: after a reset an untouched code already reads
    // as the period's, and writing it would make it the column's own.
    if (FCode->text() != FCodeAtStart)
        FCol.SetCode(FCode->text());
    if (FOmschrijving->text() != FOmschrijvingAtStart)
        FCol.SetOmschrijving(FOmschrijving->text());
    if (FBreedte->value() != FBreedteAtStart)
        FCol.SetWidth(FBreedte->value());
    if (FRelatief->isEnabled() && FRelatief->isChecked() != FRelatiefAtStart)
        FCol.SetRelatief(FRelatief->isChecked());
    if (FFrame->isEnabled() && FFrame->Modified())
        FFrame->Save(&FCol.Formatting());
    // isVisible is true only while the dialog itself is on screen. The test on the type makes the
    // formula of a cdtCustom column be stored as well when this runs on a dialog that was not
    // shown.
    if (FFormule->isVisible() || FCol.ColType() == cdtCustom)
        FCol.SetFormula(FFormule->toPlainText());
    accept();
}

// ------------------------------------------------------------------ row dialog

TRowDefEditForm::TRowDefEditForm(QWidget* parent, TRowDef& row) : TQumoDlg(parent), FRow(row)
{
    setObjectName(S("TRowDefEditForm"));
    setWindowTitle(Sysutils::Format(S("Rij %d: eigenschappen"), {row.RowNr()}));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const auto veld = [&](const char* caption, QWidget* editor) { Rij(form, this, caption, editor); };
    FCode = Naam(new QLineEdit(this), "ECode");
    veld("&Code", FCode);
    FOmschrijving = Naam(new QLineEdit(this), "EOmschrijving");
    veld("O&mschrijving", FOmschrijving);
    FSchaal = Spin(this, "SESchaal", 0, 100000);
    veld("Afdr&uk op", FSchaal);
    FHoogte = Spin(this, "SEHoogte", 0, 2000);
    veld("&Hoogte", FHoogte);
    FFormule = Naam(new QPlainTextEdit(this), "MFormule");
    veld("&Formule", FFormule);
    layout->addLayout(form);
    FStandaard = Naam(new QPushButton(S("&Standaardwaarden"), this), "BStandaard");
    connect(FStandaard, &QPushButton::clicked, this, TQumoForm::Guarded([this] { Standaardwaarden(); }));
    layout->addWidget(FStandaard, 0, Qt::AlignLeft);
    Knoppen(this, layout, [this] { Bevestig(); });

    FCode->setText(row.Code());
    FOmschrijving->setText(row.Omschrijving());
    FSchaal->setValue(row.Schaal());
    FHoogte->setValue(row.Height());
    // Other row types leave the editor empty and disabled, and Bevestig uses that state to keep
    // from overwriting their formula.
    const bool custom = row.RowType() == rdtCustom;
    FFormule->setEnabled(custom);
    if (custom)
        FFormule->setPlainText(row.Formula());
    FStandaard->setEnabled(row.RowType() != rdtRapportTotaal && !custom);
}

void TRowDefEditForm::Standaardwaarden()
{
    // What the row reads without its own code, description and scale.
    const TVakRijDef* vak = FRow.VakDef();
    FResetAsked = true;
    FCode->setText(vak ? vak->Code() : QString());
    FOmschrijving->setText(vak ? vak->Omschrijving() : QString());
    // Without a VakDef the scale becomes 100 and both texts empty. The height keeps the number in
    // its box; if ResetRow changes the row's height, Bevestig writes this number back.
    FSchaal->setValue(vak ? vak->Schaal() : 100);
}

void TRowDefEditForm::Bevestig()
{
    // There are no stored baselines here: each field is compared with what the row reads after the
    // reset. With an own scale of 50 and 20 in the VakDef, the button shows 20, the reset row
    // reads 20 too, and no scale is written.
    if (FResetAsked)
        FRow.ResetRow();
    if (FCode->text() != FRow.Code())
        FRow.SetCode(FCode->text());
    if (FOmschrijving->text() != FRow.Omschrijving())
        FRow.SetOmschrijving(FOmschrijving->text());
    if (FHoogte->value() != FRow.Height())
        FRow.SetHeight(FHoogte->value());
    if (FSchaal->value() != FRow.Schaal())
        FRow.SetSchaal(FSchaal->value());
    if (FFormule->isEnabled())
        FRow.SetFormula(FFormule->toPlainText());
    accept();
}

// ------------------------------------------------------------------ formula dialog

TCellFormulaEditForm::TCellFormulaEditForm(QWidget* parent, TCellDef& cell, TFormulaType formulaType)
    : TQumoDlg(parent), FCell(&cell), FType(formulaType)
{
    // Must come first, as it creates the label and the editor that are filled below.
    Bouw();
    const QString prefix = S(Rekenblad::FuncPrefix[formulaType]);
    // "Tekort Formule voor cel B3"; the value formula has no prefix.
    setWindowTitle((prefix.isEmpty() ? QString() : prefix + QLatin1Char(' '))
                   + Sysutils::Format(S("Formule voor cel %s"), {cell.CellStr()}));
    // The declaration takes numbers that count from one: Col() 1 and Row() 2 are passed as 2 and
    // 3.
    FDeclaratie->setText(Rekenblad::FormulaDecl(formulaType, cell.Col() + 1, cell.Row() + 1));
    TStringList lines;
    cell.GetFullCode(lines, formulaType);
    FEditor->setPlainText(lines.ToQStringList().join(QLatin1Char('\n')));
    // Read back from the editor because it normalises line ends: a text set with "\r\n" comes back
    // with "\n", and against the raw text it would look edited.
    FGetoond = FEditor->toPlainText();
}

// Setting FLines is what selects the common-code mode in Bewaar; FCell stays null. The caller's
// list must outlive the dialog, since it is written on OK.
TCellFormulaEditForm::TCellFormulaEditForm(QWidget* parent, QStringList& lines) : TQumoDlg(parent), FLines(&lines)
{
    Bouw();
    setWindowTitle(S("Systeemcode bewerken"));
    FDeclaratie->setText(S("[SysteemCode]"));
    FEditor->setPlainText(lines.join(QLatin1Char('\n')));
    FGetoond = FEditor->toPlainText();
}

void TCellFormulaEditForm::Bouw()
{
    setObjectName(S("TCellFormulaEditForm"));
    resize(640, 420);
    auto* layout = new QVBoxLayout(this);
    auto* tools = Named<QToolBar>(S("TBFormule"), this);
    layout->addWidget(tools);
    FDeclaratie = Naam(new QLabel(this), "PDeclaratie");
    FDeclaratie->setFrameShape(QFrame::Panel);
    layout->addWidget(FDeclaratie);
    FEditor = Naam(new QPlainTextEdit(this), "MCode");
    FEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont vast(S("Monospace"));
    // Makes Qt choose another fixed-width font on systems without one of the name above.
    vast.setStyleHint(QFont::TypeWriter);
    FEditor->setFont(vast);
    new TPascalHighlighter(FEditor->document());
    layout->addWidget(FEditor, 1);

    // The standard edit actions; copy, cut, paste and undo also on the tool
    // bar. Help is Ctrl+F1, so F1 stays the editor's.
    const auto actie = [this](const char* caption, const char* name, const QKeySequence& keys,
                              std::function<void()> run) {
        auto* action = Named<QAction>(S(name), S(caption), this);
        action->setShortcut(keys);
        // Limits the keys to the dialog and its children, so the same combinations elsewhere in
        // the program do not clash. It takes effect only because addAction attaches the action to
        // the dialog.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, TQumoDlg::Guarded(std::move(run)));
        addAction(action);
        return action;
    };
    QAction* knippen = actie("K&nippen", "AKnippen", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { FEditor->cut(); });
    QAction* kopieren =
        actie("&Kopiëren", "AKopieren", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { FEditor->copy(); });
    QAction* plakken = actie("&Plakken", "APlakken", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { FEditor->paste(); });
    actie("Alles &selecteren", "AAllesSelecteren", QKeySequence(Qt::CTRL | Qt::Key_A), [this] { FEditor->selectAll(); });
    // textCursor() returns a copy, yet removing its selection edits the document itself; without a
    // selection nothing happens.
    actie("&Verwijderen", "AVerwijderen", QKeySequence(Qt::Key_Delete),
          [this] { FEditor->textCursor().removeSelectedText(); });
    QAction* ongedaan =
        actie("&Ongedaan maken", "AOngedaan", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { FEditor->undo(); });
    actie("&Help", "AHelp", QKeySequence(Qt::CTRL | Qt::Key_F1), [] {});
    tools->addAction(kopieren);
    tools->addAction(knippen);
    tools->addAction(plakken);
    tools->addAction(ongedaan);
    Knoppen(this, layout, [this] { Bevestig(); });
}

// The lines "Begin", "  Result:= A1+B1;" and "End;" give "A1+B1". The expression is assigned only
// on success, so on false the caller's string is unchanged.
bool TCellFormulaEditForm::SimpleForm(const QStringList& lines, QString& expression)
{
    if (lines.size() != 3)
        return false;
    // Takes out the first occurrence of the word, ignoring case, so the caller can test what is
    // left: "Begin" leaves nothing and "End;" leaves ";".
    const auto zonder = [](QString text, const char* word) {
        const int pos = int(text.indexOf(QLatin1String(word), 0, Qt::CaseInsensitive));
        if (pos >= 0)
            text.remove(pos, int(qstrlen(word)));
        return text;
    };
    if (!zonder(lines.at(0).trimmed(), "begin").isEmpty())
        return false;
    if (zonder(lines.at(2).trimmed(), "end") != QLatin1String(";"))
        return false;
    QString midden = zonder(lines.at(1).trimmed(), "result");
    // Allows spaces between the word and the assignment: "Result := A1;" has become " := A1;" at
    // this point.
    while (!midden.isEmpty() && midden.at(0).isSpace())
        midden.remove(0, 1);
    // A bare ":=" is refused, but "Result:=;" passes and yields an empty expression.
    if (midden.size() <= 2 || !midden.startsWith(QLatin1String(":=")))
        return false;
    QString rest = midden.mid(2);
    if (rest.endsWith(QLatin1Char(';')))
        rest.chop(1);
    expression = rest.trimmed();
    return true;
}

void TCellFormulaEditForm::Bewaar()
{
    // Only a text changed since it was shown (or last stored).
    if (FEditor->toPlainText() == FGetoond)
        return;
    // Updated before anything is stored, so a second call without new edits stops at the test
    // above.
    FGetoond = FEditor->toPlainText();
    const QStringList lines = FGetoond.split(QLatin1Char('\n'));
    if (FLines != nullptr) {
        *FLines = lines;
        return;
    }
    QString formule;
    // A simple text is reduced to its bare expression; any other is kept whole, with "\r\n"
    // between its lines.
    if (!SimpleForm(lines, formule))
        formule = lines.join(S("\r\n"));
    const QString huidige = FType == ftStyle    ? FCell->StyleFormula()
                            : FType == ftTekort ? FCell->TekortFormula()
                                                : FCell->Formula();
    // Catches edits that change only the layout: "Result:=A1;" and "  Result:=  A1;" both reduce
    // to "A1", so the cell is not written.
    if (formule == huidige)
        return;
    if (FType == ftStyle)
        FCell->SetStyleFormula(formule);
    else if (FType == ftTekort)
        FCell->SetTekortFormula(formule);
    else
        FCell->SetFormula(formule);
}

void TCellFormulaEditForm::Bevestig()
{
    // The formula changes on OK only: "&Annuleren" leaves the cell as it was.
    Bewaar();
    accept();
}
