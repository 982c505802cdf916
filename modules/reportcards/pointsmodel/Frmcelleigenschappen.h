#pragma once
// The dialogs that override what a points model generates for one cell,
// column or row, the formula editor of a cell and of the common code, and
// the two frames they and the points-model editor share: the number format
// of a cell and the list of cell styles.
//
// A format property is either the format's own or inherited from the next
// format up (cell from column, column from the model's default). The
// dialogs write a format only when the user changed something in its frame,
// so that untouched cells and columns keep inheriting. Every dialog changes
// its model object on OK only; "Standaardwaarden" shows the reset values and
// they too are applied on OK.

#include "Rekenblad.h"

#include "widgets/Qumodlg.h"
#include <QStringList>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class TCellDef;
class TColDef;
class TPuntenModel;
class TRowDef;
class TStyleDefs;

// One number format: the shown format's effective values in the controls.
class TCellFormatEditFrame : public QWidget
{
public:
    explicit TCellFormatEditFrame(QWidget* parent = nullptr);

    // Shows the format's effective values (none: leaves the controls).
    void SetFormat(TCellFormat* format);
    TCellFormat* Format() const { return FFormat; }
    // Writes every control into `format` (the shown one when none): each
    // written property becomes the format's own.
    void Save(TCellFormat* format = nullptr);
    // Whether a control differs from the shown format's effective value.
    bool Modified() const;

    // The owner's three switches; all on until changed.
    void SetShowScale(bool value);
    bool ShowScale() const { return FShowScale; }
    void SetAllowShortage(bool value);
    void SetShowDelib(bool value);

    QSpinBox* SEScale() const { return FScale; }
    QSpinBox* SEDecimals() const { return FDecimals; }
    QCheckBox* CBSkipZero() const { return FSkipZero; }
    QCheckBox* CBSkipDigits() const { return FSkipDigits; }
    QSpinBox* SEShortageLevel() const { return FShortageLevel; }
    QCheckBox* CBAfterRound() const { return FAfterRound; }
    QCheckBox* CBFormatShortage() const { return FFormatShortage; }
    QCheckBox* CBShowShortage() const { return FShowShortage; }
    QLineEdit* EShortageBefore() const { return FBefore; }
    QLineEdit* EShortageAfter() const { return FAfter; }
    QCheckBox* CBAppendScale() const { return FAppendScale; }
    QLineEdit* EScaleSep() const { return FScaleSep; }
    QLineEdit* EDelib() const { return FDelib; }

private:
    // The rule of the two shortage texts and of the separator.
    void TekstRegel();
    void ScheidingRegel();

    TCellFormat* FFormat = nullptr;
    bool FShowScale = true;
    QLabel* FScaleLabel = nullptr;
    QSpinBox* FScale = nullptr;
    QSpinBox* FDecimals = nullptr;
    QCheckBox* FSkipZero = nullptr;
    QCheckBox* FSkipDigits = nullptr;
    QSpinBox* FShortageLevel = nullptr;
    QCheckBox* FAfterRound = nullptr;
    QCheckBox* FFormatShortage = nullptr;
    QCheckBox* FShowShortage = nullptr;
    QLineEdit* FBefore = nullptr;
    QLineEdit* FAfter = nullptr;
    QCheckBox* FAppendScale = nullptr;
    QLineEdit* FScaleSep = nullptr;
    QLineEdit* FDelib = nullptr;
};

// The cell styles: a list of names, a sample and the font and background
// colour of the selected style. The frame edits its own copy of the styles.
class TStyleDefFrame : public QWidget
{
public:
    explicit TStyleDefFrame(QWidget* parent = nullptr);
    ~TStyleDefFrame() override;

    void Init();
    void Done();
    // Copies the styles into the frame's own list.
    void SetStyles(const TStyleDefs& styles);
    TStyleDefs* Styles() const { return FStyles.get(); }
    // Fills the list with the names, selects the first style and shows it.
    void Load();

    // The two buttons' steps.
    void KiesLettertype();
    void KiesAchtergrond();

    QListWidget* LBStijlen() const { return FList; }
    QLabel* PVoorbeeld() const { return FSample; }
    QPushButton* BLettertype() const { return FFontButton; }
    QPushButton* BAchtergrond() const { return FColorButton; }

private:
    TStyleDef* Huidige() const;
    void ToonHuidige();

    std::unique_ptr<TStyleDefs> FStyles;
    QListWidget* FList = nullptr;
    QLabel* FSample = nullptr;
    QPushButton* FFontButton = nullptr;
    QPushButton* FColorButton = nullptr;
};

// The properties of one cell: its format, its vertical weight.
class TCellDefEditForm : public TQumoDlg
{
public:
    TCellDefEditForm(QWidget* parent, TCellDef& cell);

    TCellFormatEditFrame* Frame() const { return FFrame; }
    QSpinBox* SEWeging() const { return FWeging; }
    // "Standaard&waarden": the cell's defaults shown, applied on OK.
    void Standaardwaarden();
    // "&OK": stores and closes.
    void Bevestig();

private:
    TCellDef& FCell;
    TCellFormatEditFrame* FFrame = nullptr;
    QSpinBox* FWeging = nullptr;
    // A copy of the cell's format that the frame shows after a reset.
    std::unique_ptr<TCellFormat> FReset;
    bool FResetAsked = false;
    int FWegingAtStart = 0;
};

class TColDefEditForm : public TQumoDlg
{
public:
    TColDefEditForm(QWidget* parent, TColDef& col);
    ~TColDefEditForm() override;

    TCellFormatEditFrame* Frame() const { return FFrame; }
    QSpinBox* SEBreedte() const { return FBreedte; }
    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QCheckBox* CBRelatief() const { return FRelatief; }
    QPlainTextEdit* MFormule() const { return FFormule; }
    void Standaardwaarden();
    void Bevestig();

private:
    void Toon(bool reset);

    TColDef& FCol;
    TCellFormatEditFrame* FFrame = nullptr;
    QSpinBox* FBreedte = nullptr;
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QCheckBox* FRelatief = nullptr;
    QLabel* FFormuleLabel = nullptr;
    QPlainTextEdit* FFormule = nullptr;
    std::unique_ptr<TCellFormat> FResetFormat;
    bool FResetAsked = false;
    QString FCodeAtStart;
    QString FOmschrijvingAtStart;
    int FBreedteAtStart = 0;
    bool FRelatiefAtStart = false;
    QString FFormuleAtStart;
};

class TRowDefEditForm : public TQumoDlg
{
public:
    TRowDefEditForm(QWidget* parent, TRowDef& row);

    QLineEdit* ECode() const { return FCode; }
    QLineEdit* EOmschrijving() const { return FOmschrijving; }
    QSpinBox* SESchaal() const { return FSchaal; }
    QSpinBox* SEHoogte() const { return FHoogte; }
    QPlainTextEdit* MFormule() const { return FFormule; }
    QPushButton* BStandaard() const { return FStandaard; }
    void Standaardwaarden();
    void Bevestig();

private:
    TRowDef& FRow;
    QLineEdit* FCode = nullptr;
    QLineEdit* FOmschrijving = nullptr;
    QSpinBox* FSchaal = nullptr;
    QSpinBox* FHoogte = nullptr;
    QPlainTextEdit* FFormule = nullptr;
    QPushButton* FStandaard = nullptr;
    bool FResetAsked = false;
};

// The script of one formula of a cell, or the common code of a model.
class TCellFormulaEditForm : public TQumoDlg
{
public:
    // Cell mode.
    TCellFormulaEditForm(QWidget* parent, TCellDef& cell, TFormulaType formulaType);
    // Common-code mode: the edited lines go into `lines` on OK.
    TCellFormulaEditForm(QWidget* parent, QStringList& lines);

    QPlainTextEdit* Editor() const { return FEditor; }
    QLabel* PDeclaratie() const { return FDeclaratie; }
    void Bevestig();

    // The expression of a text of the simple form ("Begin", "  Result:=
    // expression;", "End;"); false when the text has another form.
    static bool SimpleForm(const QStringList& lines, QString& expression);

private:
    void Bouw();
    void Bewaar();

    TCellDef* FCell = nullptr;
    TFormulaType FType = ftPunt;
    QStringList* FLines = nullptr;
    QPlainTextEdit* FEditor = nullptr;
    QLabel* FDeclaratie = nullptr;
    // The text as shown or last stored.
    QString FGetoond;
};
