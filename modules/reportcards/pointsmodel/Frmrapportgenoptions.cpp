/*
 * Lets the user choose how a report sheet is generated, and carries those choices between the
 * check boxes, the generator and the settings file. Toggle handlers keep the boxes consistent: the
 * report total ticks the block headers, and block totals tick and lock the subject headers. On OK,
 * done() checks the print maximum and stores the options if asked; the caller then uses ApplyTo to
 * fill the generator's options. WriteOptions and ReadOptions share names, bit numbers and font
 * numbers, so they must change together. ReadOptions relies on the handlers being connected, which
 * is why the constructor loads the stored options last.
 */
#include "pointsmodel/Frmrapportgenoptions.h"

#include "Optgenrpt.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "comn/Cliconf.h"
#include "rtl/Inifiles.h"
#include "rtl/Stringlist.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Settings section of the stored options. BewaarStandaard erases it whole before writing, so a key
// put here by other code would not survive.
constexpr auto cSection = "TRapportGenOptionsForm";

// The captions of the font panels, in the order of Genrapport::TGenFont.
constexpr const char* cFontPanels[6] = {"Blok tekst", "vak tekst", "Vakonderdeel tekst", "Punten tekst",
                                        "Periode/totalen tekst", "totaal tekst"};
// The stored fonts are numbered 1 to 6 in the order report total, block,
// subject, subject part, points, period.
constexpr int cFontNummer[6] = {2, 3, 4, 5, 6, 1};

// The bits of "Options".
enum
{
    // These are bit positions, not masks: report total, block headers and subject headers together
    // give 1 + 2 + 16 = 19. The number is kept in the settings file, so renumbering a bit changes
    // the meaning of options already stored.
    obTotaal = 0,
    obBlokken = 1,
    obGeenBlokTotalen = 2,
    obBlokTekst = 3,
    obVakken = 4,
    obGeenVakTotalen = 5,
    obVakTekst = 6,
    obTekorten = 7,
    obMaximum = 8
};

QCheckBox* Check(QWidget* parent, const char* caption, const char* name)
{
    auto* box = Named<QCheckBox>(S(name), S(caption), parent);
    return box;
}

// A maxLength of 0 sets no limit of its own and leaves the field at Qt's default.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength = 0)
{
    auto* edit = Named<QLineEdit>(S(name), parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

// The buddy makes the "&" letter of the caption move the focus to the edit.
QLabel* Label(QWidget* parent, const char* caption, QWidget* buddy)
{
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(buddy);
    return label;
}

// Colours as the platform value the sheet keeps (red in the low byte).
qint32 ColorValue(const QColor& color)
{
    // Pure red gives 255, pure green 65280 (255 << 8) and pure blue 16711680 (255 << 16). Alpha is
    // not kept.
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// The inverse of ColorValue: 255 becomes red again. Bits above the lowest 24 are masked off.
QColor ColorOf(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Optgenrpt::TReportFont ReportFont(const QFont& font, const QColor& color)
{
    Optgenrpt::TReportFont result;
    result.Name = font.family();
    // Qt answers -1 for the point size of a font that was set in pixels; such a font is given size
    // 10.
    result.Size = font.pointSize() > 0 ? font.pointSize() : 10;
    result.Color = ColorValue(color);
    TReportFontStyles style;
    if (font.bold())
        style |= rfsBold;
    if (font.italic())
        style |= rfsItalic;
    if (font.underline())
        style |= rfsUnderline;
    if (font.strikeOut())
        style |= rfsStrikeOut;
    result.Style = style;
    return result;
}

} // namespace

TRapportGenOptionsForm::TRapportGenOptionsForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("RapportGenOptionsForm"));
    setWindowTitle(S("Aanmaken rekenblad puntenmodel"));

    auto* tabs = new QTabWidget(this);
    auto* rijen = new QWidget(tabs);
    CBBlokHoofding = Check(rijen, "Blok &hoofding tonen", "CBBlokHoofding");
    CBVakHoofding = Check(rijen, "Va&k hoofding tonen", "CBVakHoofding");
    CBBlokTotaalTekst = Check(rijen, "Bloktotalen opmaken als t&ekst", "CBBlokTotaalTekst");
    CBVakTotaalTekst = Check(rijen, "Vaktotalen opmaken al&s tekst", "CBVakTotaalTekst");
    CBGeenBlokTotalen = Check(rijen, "&Geen totalen", "CBGeenBlokTotalen");
    CBGeenVakTotalen = Check(rijen, "Geen t&otalen", "CBGeenVakTotalen");
    CBTotaal = Check(rijen, "&Totaal over blokken heen", "CBTotaal");
    EAfdrukOp = Edit(rijen, "EAfdrukOp");
    auto* rijenLayout = new QFormLayout(rijen);
    auto* blok = new QHBoxLayout;
    blok->addWidget(CBBlokHoofding);
    blok->addWidget(CBBlokTotaalTekst);
    blok->addWidget(CBGeenBlokTotalen);
    auto* vak = new QHBoxLayout;
    vak->addWidget(CBVakHoofding);
    vak->addWidget(CBVakTotaalTekst);
    vak->addWidget(CBGeenVakTotalen);
    rijenLayout->addRow(blok);
    rijenLayout->addRow(vak);
    rijenLayout->addRow(CBTotaal);
    rijenLayout->addRow(Label(rijen, "A&fdruk op", EAfdrukOp), EAfdrukOp);
    tabs->addTab(rijen, S("Aan te maken rijen"));

    auto* opmaak = new QWidget(tabs);
    ETekortOnder = Edit(opmaak, "ETekortOnder");
    ETekortOnder->setText(S("50"));
    CBTekorten = Check(opmaak, "&Tekorten aanduiden", "CBTekorten");
    EKarVoor = Edit(opmaak, "EKarVoor", 1);
    EKarVoor->setText(S("*"));
    EKarNa = Edit(opmaak, "EKarNa", 1);
    EDelib = Edit(opmaak, "EDelib", 5);
    CBAfdrukMax = Check(opmaak, "Afdrukma&ximum tonen", "CBAfdrukMax");
    EScheiding = Edit(opmaak, "EScheiding");
    auto* opmaakLayout = new QFormLayout(opmaak);
    opmaakLayout->addRow(Label(opmaak, "Tekort &onder", ETekortOnder), ETekortOnder);
    opmaakLayout->addRow(CBTekorten);
    opmaakLayout->addRow(Label(opmaak, "Karakter &voor punt", EKarVoor), EKarVoor);
    opmaakLayout->addRow(Label(opmaak, "Karakter &na punt", EKarNa), EKarNa);
    opmaakLayout->addRow(Label(opmaak, "&Indicator deliberatie", EDelib), EDelib);
    opmaakLayout->addRow(CBAfdrukMax);
    opmaakLayout->addRow(Label(opmaak, "&Scheidingsteken", EScheiding), EScheiding);
    for (int i = 0; i < 6; ++i) {
        auto* panel = Named<QPushButton>(QStringLiteral("PFont%1").arg(i + 1), S(cFontPanels[i]), opmaak);
        panel->setFlat(true);
        // Qt makes push buttons in a dialog auto-default, so without this Enter could open a font
        // choice instead of pressing OK.
        panel->setAutoDefault(false);
        PFonts[size_t(i)] = panel;
        FKleuren[size_t(i)] = QColor(Qt::black);
        // The index is captured by value because the loop variable is gone by the time the panel
        // is clicked.
        connect(panel, &QPushButton::clicked, this, TQumoDlg::Guarded([this, i] { KiesFont(i); }));
        opmaakLayout->addRow(panel);
    }
    tabs->addTab(opmaak, S("Op&maak"));

    // Only digits, as a number is typed.
    auto* cijfers = new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), this);
    EAfdrukOp->setValidator(cijfers);
    ETekortOnder->setValidator(cijfers);

    CBStandaard = Check(this, "Als standaard instellen", "CBStandaard");
    BOK = AddOkButton();
    BAnnuleren = AddCancelButton();

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(CBStandaard);
    knoppen->addWidget(ButtonRow(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(knoppen);

    // The handlers are connected before LeesStandaard runs, so that loading stored options applies
    // the same rules as clicking the boxes.
    connect(CBTotaal, &QCheckBox::toggled, this, [this] { TotaalChanged(); });
    connect(CBBlokHoofding, &QCheckBox::toggled, this, [this] { BlokHoofdingChanged(); });
    connect(CBGeenBlokTotalen, &QCheckBox::toggled, this, [this] { UpdateVakChecks(); });
    connect(CBVakHoofding, &QCheckBox::toggled, this, [this] { VakHoofdingChanged(); });
    connect(CBTekorten, &QCheckBox::toggled, this, [this](bool on) {
        EKarVoor->setEnabled(on);
        EKarNa->setEnabled(on);
    });
    connect(CBAfdrukMax, &QCheckBox::toggled, this, [this] { AfdrukMaxChanged(); });

    // toggled is only emitted when a box changes, and the boxes start unticked, so the matching
    // enabled states have to be set by hand once.
    EAfdrukOp->setEnabled(false);
    VakHoofdingChanged();
    BlokHoofdingChanged();
    EKarVoor->setEnabled(false);
    EKarNa->setEnabled(false);
    EScheiding->setEnabled(false);
    // Must stay last: it ticks boxes and fills edits, and the enabled states set above would
    // otherwise overrule what the handlers made of the stored options.
    LeesStandaard();
}

// Fills in 100 only when the edit is empty, so a maximum typed earlier survives switching the
// total off and on.
void TRapportGenOptionsForm::TotaalChanged()
{
    EAfdrukOp->setEnabled(CBTotaal->isChecked());
    if (CBTotaal->isChecked() && EAfdrukOp->text().isEmpty())
        EAfdrukOp->setText(S("100"));
    CBBlokHoofding->setChecked(true);
}

void TRapportGenOptionsForm::BlokHoofdingChanged()
{
    CBBlokTotaalTekst->setEnabled(CBBlokHoofding->isChecked());
    CBGeenBlokTotalen->setEnabled(CBBlokHoofding->isChecked());
    UpdateVakChecks();
}

// Block totals are made when block headers are on and "no totals" is off. They need the subject
// totals, so the subject headers are then ticked, their "no totals" is cleared, and both boxes are
// locked. When the lock ends the boxes keep these forced values; the user's earlier choice is not
// restored.
void TRapportGenOptionsForm::UpdateVakChecks()
{
    const bool blokTotalen = CBBlokHoofding->isChecked() && !CBGeenBlokTotalen->isChecked();
    if (blokTotalen) {
        // If this changes the box, VakHoofdingChanged runs at once, inside this call. That handler
        // only enables or disables boxes and never ticks one, so the two cannot call each other
        // endlessly.
        CBVakHoofding->setChecked(true);
        CBGeenVakTotalen->setChecked(false);
    }
    CBVakHoofding->setEnabled(!blokTotalen);
    CBGeenVakTotalen->setEnabled(!blokTotalen && CBVakHoofding->isChecked());
}

void TRapportGenOptionsForm::VakHoofdingChanged()
{
    CBVakTotaalTekst->setEnabled(CBVakHoofding->isChecked());
    // The same condition as in UpdateVakChecks. Both methods set the enabled state of
    // CBGeenVakTotalen, so they must agree whichever of them runs last.
    const bool blokTotalen = CBBlokHoofding->isChecked() && !CBGeenBlokTotalen->isChecked();
    CBGeenVakTotalen->setEnabled(CBVakHoofding->isChecked() && !blokTotalen);
}

// Switching the print maximum off empties the separator; switching it on puts "/" in an empty
// field, and the user can then replace it.
void TRapportGenOptionsForm::AfdrukMaxChanged()
{
    EScheiding->setEnabled(CBAfdrukMax->isChecked());
    if (!CBAfdrukMax->isChecked())
        EScheiding->clear();
    else if (EScheiding->text().isEmpty())
        EScheiding->setText(S("/"));
}

// Only the font of the panel changes. Its colour in FKleuren stays what it was: black, or the
// value ReadOptions loaded.
void TRapportGenOptionsForm::KiesFont(int index)
{
    QPushButton* panel = PFonts[size_t(index)];
    QFontDialog dialog(panel->font(), this);
    if (dialog.exec() == QDialog::Accepted)
        panel->setFont(dialog.selectedFont());
}

// The validator lets through an empty text, 0 and numbers too long for an int. toInt fails on the
// first and the last, and the test above 0 stops the other.
bool TRapportGenOptionsForm::MagSluiten() const
{
    if (!CBTotaal->isChecked())
        return true;
    bool ok = false;
    const int waarde = EAfdrukOp->text().toInt(&ok);
    return ok && waarde > 0;
}

void TRapportGenOptionsForm::done(int result)
{
    // Only OK is held back by a missing print maximum: cancelling always
    // leaves the dialog.
    if (result == QDialog::Accepted) {
        // Returning without calling the base class keeps the dialog open. The check also comes
        // before BewaarStandaard, so a refused OK stores nothing.
        if (!MagSluiten())
            return;
        if (CBStandaard->isChecked())
            BewaarStandaard();
    }
    TQumoDlg::done(result);
}

// Values that belong to an unticked option are not touched: without the report total
// TotalPrintScale keeps what the caller had in it, and the same goes for the shortage characters
// and the separator.
void TRapportGenOptionsForm::ApplyTo(Genrapport::TGenOpties& opties) const
{
    opties.ShowBlocks = CBBlokHoofding->isChecked();
    opties.ShowSubjects = CBVakHoofding->isChecked();
    opties.NoBlockTotals = CBGeenBlokTotalen->isChecked();
    opties.NoSubjectTotals = CBGeenVakTotalen->isChecked();
    opties.BlockTotalsAsText = CBBlokTotaalTekst->isChecked();
    opties.SubjectTotalsAsText = CBVakTotaalTekst->isChecked();
    opties.TotalOverBlocks = CBTotaal->isChecked();
    if (opties.TotalOverBlocks)
        opties.TotalPrintScale = EAfdrukOp->text().toInt();
    bool ok = false;
    const int level = ETekortOnder->text().toInt(&ok);
    // An empty or too large number falls back to 50, the value the field starts with; a typed 0 is
    // a valid level and stays 0.
    opties.ShortageLevel = ok ? level : 50;
    opties.DelibIndicator = EDelib->text();
    opties.ShowShortage = CBTekorten->isChecked();
    if (opties.ShowShortage) {
        if (!EKarVoor->text().isEmpty())
            opties.CharBefore = EKarVoor->text().at(0);
        if (!EKarNa->text().isEmpty())
            opties.CharAfter = EKarNa->text().at(0);
    }
    opties.ShowMaximum = CBAfdrukMax->isChecked();
    if (opties.ShowMaximum)
        opties.Separator = EScheiding->text();
    for (int i = 0; i < 6; ++i) {
        const Optgenrpt::TReportFont font = ReportFont(PFonts[size_t(i)]->font(), FKleuren[size_t(i)]);
        Repsheet::TFontDef& def = opties.Fonts[size_t(i)];
        def.SetName(font.Name);
        def.SetSize(font.Size);
        def.SetColor(font.Color);
        def.SetStyle(Repsheet::TFontDefStyles::fromInt(font.Style.toInt()));
    }
}

// The boxes are written by their tick alone, also when disabled, so forced ticks are stored as
// well.
void TRapportGenOptionsForm::WriteOptions(TStringList& lines) const
{
    const std::pair<QCheckBox*, int> bits[] = {{CBTotaal, obTotaal},           {CBBlokHoofding, obBlokken},
                                               {CBGeenBlokTotalen, obGeenBlokTotalen}, {CBBlokTotaalTekst, obBlokTekst},
                                               {CBVakHoofding, obVakken},      {CBGeenVakTotalen, obGeenVakTotalen},
                                               {CBVakTotaalTekst, obVakTekst}, {CBTekorten, obTekorten},
                                               {CBAfdrukMax, obMaximum}};
    int opties = 0;
    for (const auto& [box, bit] : bits)
        if (box->isChecked())
            opties |= 1 << bit;
    // A character is stored as its Unicode number, "*" as 42, and an empty edit as 0. ReadOptions
    // turns 0 back into an empty edit.
    const auto code = [](const QLineEdit* edit) {
        return edit->text().isEmpty() ? S("0") : QString::number(edit->text().at(0).unicode());
    };
    lines.SetValues(S("Options"), QString::number(opties));
    lines.SetValues(S("MaxTotal"), EAfdrukOp->text());
    lines.SetValues(S("Level"), ETekortOnder->text());
    lines.SetValues(S("DelibIndicator"), EDelib->text());
    lines.SetValues(S("CBefore"), code(EKarVoor));
    lines.SetValues(S("Cafter"), code(EKarNa));
    lines.SetValues(S("ScaleSep"), EScheiding->text());
    // A panel is stored under its number in cFontNummer, not under i + 1: index 0 (block text) is
    // font 2 and index 5 (report total) is font 1.
    for (int i = 0; i < 6; ++i)
        Optgenrpt::WriteFontToStrings(cFontNummer[i], ReportFont(PFonts[size_t(i)]->font(), FKleuren[size_t(i)]),
                                      lines);
}

void TRapportGenOptionsForm::ReadOptions(const TStringList& lines)
{
    // A missing or unreadable value becomes 0, which reads as every option off.
    const int opties = lines.Values(S("Options")).toInt();
    const auto bit = [opties](int b) { return (opties & (1 << b)) != 0; };
    // In the order the rules need: the report total forces the block rows,
    // the block totals the subject rows.
    CBTotaal->setChecked(bit(obTotaal));
    CBBlokHoofding->setChecked(bit(obBlokken));
    CBGeenBlokTotalen->setChecked(bit(obGeenBlokTotalen));
    CBBlokTotaalTekst->setChecked(bit(obBlokTekst));
    // A disabled box is locked by the block totals and keeps its forced tick. With Options = 3
    // (total and block headers) the subject bit, 16, is not set, yet CBVakHoofding stays ticked.
    if (CBVakHoofding->isEnabled())
        CBVakHoofding->setChecked(bit(obVakken));
    if (CBGeenVakTotalen->isEnabled())
        CBGeenVakTotalen->setChecked(bit(obGeenVakTotalen));
    CBVakTotaalTekst->setChecked(bit(obVakTekst));
    CBTekorten->setChecked(bit(obTekorten));
    CBAfdrukMax->setChecked(bit(obMaximum));
    // The texts come after the boxes because the handlers fill in "100" and "/" and clear the
    // separator; set earlier, the stored texts could be overwritten.
    EAfdrukOp->setText(lines.Values(S("MaxTotal")));
    ETekortOnder->setText(lines.Values(S("Level")));
    EDelib->setText(lines.Values(S("DelibIndicator")));
    const auto teken = [](const QString& value) {
        const int c = value.toInt();
        return c > 0 ? QString(QChar(c)) : QString();
    };
    EKarVoor->setText(teken(lines.Values(S("CBefore"))));
    EKarNa->setText(teken(lines.Values(S("Cafter"))));
    EScheiding->setText(lines.Values(S("ScaleSep")));
    for (int i = 0; i < 6; ++i) {
        Optgenrpt::TReportFont font;
        Optgenrpt::ReadFontFromStrings(cFontNummer[i], font, lines);
        // Starts from the panel's present font, so a missing name or size keeps what is there. The
        // four styles and the colour are always replaced.
        QFont qfont = PFonts[size_t(i)]->font();
        if (!font.Name.isEmpty())
            qfont.setFamily(font.Name);
        if (font.Size > 0)
            qfont.setPointSize(font.Size);
        qfont.setBold(font.Style.testFlag(rfsBold));
        qfont.setItalic(font.Style.testFlag(rfsItalic));
        qfont.setUnderline(font.Style.testFlag(rfsUnderline));
        qfont.setStrikeOut(font.Style.testFlag(rfsStrikeOut));
        PFonts[size_t(i)]->setFont(qfont);
        FKleuren[size_t(i)] = ColorOf(font.Color);
    }
}

void TRapportGenOptionsForm::BewaarStandaard() const
{
    TStringList lines;
    WriteOptions(lines);
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    // Clears the section first, so that no key of an earlier save stays behind next to the new
    // ones.
    ini.EraseSection(S(cSection));
    for (int i = 0; i < lines.Count(); ++i)
        ini.WriteString(S(cSection), lines.Names(i), lines.ValueFromIndex(i));
    // TMemIniFile works in memory; without this call nothing reaches the file.
    ini.UpdateFile();
}

void TRapportGenOptionsForm::LeesStandaard()
{
    TMemIniFile ini(Cliconf::GetSettingsIniFileName());
    TStringList lines;
    ini.ReadSectionValues(S(cSection), lines);
    // With nothing stored, ReadOptions would blank the edits and so lose the starting values 50
    // and "*".
    if (lines.Count() > 0)
        ReadOptions(lines);
}
