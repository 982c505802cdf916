#pragma once
// The editor of one points model: its options, the grid generated from the
// period and subject models, the exceptions of single cells, columns and
// rows, the cell formulas and the common code; OK fills and compiles the
// caller's spreadsheet. The caller owns model and spreadsheet and stores
// them after OK.

#include "Puntenmodel.h"

#include "widgets/Qumodlg.h"
#include <QList>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class TCellFormatEditFrame;
class TGUIRekenblad;
class TQumoDrawGrid;
class TStyleDefFrame;

class TPuntenModelEditForm : public TQumoDlg
{
public:
    // The option check boxes in the order of their table.
    enum TOptie
    {
        oCodeCol,
        oTotaal,
        oTotaalOnderaan,
        oTotaalFromVakonderdelen,
        oTotaalIgnorePeriodeSchaal,
        oFormatTotaalAsText,
        oBlok,
        oBlokNoTotaal,
        oBlokFromVakonderdelen,
        oBlokOnderaan,
        oFormatBlokAsText,
        oVak,
        oVakNoTotaal,
        oVakOnderaan,
        oFormatVakAsText,
        oOpmerkingInVak,
        oOpmerkingInVakOnderdeel,
        oTotaalHorizontaal,
        oVertikaalMetWegingModel,
        oVertikaalMetVakEnModelWeging,
        oOmschrijvingRow,
        oAantal
    };
    // The tabs, in order.
    enum TTab
    {
        tabOpties,
        tabStijlen,
        tabOpmaak,
        tabUitzonderingen,
        tabRekenblad
    };

    TPuntenModelEditForm(QWidget* parent, TPuntenModel& model, TGUIRekenblad& rekenblad, bool checkUpdate);
    ~TPuntenModelEditForm() override;

    TPuntenModel& Model() const { return FModel; }

    // --- the steps
    void PutOptions(const TPuntenModelOptions& options);
    void TakeOptions(TPuntenModelOptions& options) const;
    // Takes the options and builds columns, rows and cells anew.
    void Generate();
    // "Rekenblad opnieuw genereren": asks first when cells were changed.
    void Regenerate();
    void BuildGrids();
    // "Syntax rekenblad nakijken"; raises EAbort after reporting an error.
    void CheckSyntax();
    void WriteScript();
    void SaveOptions();
    void LoadOptions();
    void CelEigenschappen();
    void KolomEigenschappen();
    void RijEigenschappen();
    void FormuleBewerken();
    void SysteemCode();
    void KolomVastzetten();
    void RijVastzetten();
    // "&OK": takes the options, fills and compiles the spreadsheet, closes.
    void Bevestig();
    // Switches to a tab as the user does (asks to generate when needed).
    void ToonTab(int tab);

    // The text of property `property` of the exceptions grid for a model
    // cell, and the edit of it.
    QString Eigenschap(const TCellDef& cell, int property) const;
    void ZetEigenschap(TCellDef& cell, int property, const QString& text);

    // The model cell under a grid cell (nullptr for none).
    TCellDef* UitzonderingCel(int col, int row) const;
    TCellDef* FormuleCel(int col, int row) const;

    QCheckBox* Optie(TOptie optie) const { return FOpties[optie]; }
    QLineEdit* ETotaalSchaal() const { return FTotaalSchaal; }
    QTabWidget* Tabs() const { return FTabs; }
    TStyleDefFrame* StijlFrame() const { return FStijlen; }
    TCellFormatEditFrame* OpmaakFrame() const { return FOpmaak; }
    TQumoDrawGrid* UitzonderingenGrid() const { return FUitzGrid; }
    TQumoDrawGrid* FormuleGrid() const { return FFormGrid; }
    QComboBox* CBToonInGrid() const { return FToonInGrid; }
    QComboBox* CBTypeFormule() const { return FTypeFormule; }
    QCheckBox* CBGeschaald() const { return FGeschaald; }
    QLabel* LDeclaratie() const { return FDeclaratie; }
    QPushButton* BOK() const { return FOK; }
    QProgressBar* Voortgang() const { return FVoortgang; }
    QAction* ACelEigenschappen() const { return FACel; }
    QAction* AKolomEigenschappen() const { return FAKolom; }
    QAction* ARijEigenschappen() const { return FARij; }
    int HeaderRows() const { return FHeaderRows; }
    int HeaderCols() const { return FHeaderCols; }
    const QList<int>& FormuleKolommen() const { return FFormKol; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BouwOpties(QWidget* page);
    void BouwUitzonderingen(QWidget* page);
    void BouwRekenblad(QWidget* page);
    // The rules of the option boxes.
    void ZetBlokRegel();
    void ZetVakRegel();
    void Regels();
    void UpdateDefault();
    void UpdateDeclaratie();
    void UpdateActies();
    void TekenCel(bool formules, QPainter& painter, int col, int row, const QRect& rect, bool selected);
    QString KopTekst(int modelCol, int modelRow, int gridCol, int gridRow) const;
    // Fills a sheet from the model and compiles it with progress; reports an
    // error (selecting its cell) and raises EAbort then.
    void Compileer(TRekenBlad& sheet);
    void TabGekozen(int tab);

    TPuntenModel& FModel;
    TGUIRekenblad& FRekenblad;
    bool FCheckUpdate;
    bool FGetoond = false;
    int FHeaderRows = 1;
    int FHeaderCols = 1;
    QList<int> FUitzKol;
    QList<int> FUitzRij;
    QList<int> FFormKol;
    QList<int> FFormRij;
    bool FWegingBezig = false;
    // Set while the grids are built.
    bool FBouwen = false;
    int FVorigeTab = 0;
    // The default format the "Opmaak" frame shows.
    std::unique_ptr<TCellFormat> FOpmaakFormat;

    QCheckBox* FOpties[oAantal] = {};
    QLineEdit* FTotaalSchaal = nullptr;
    QTabWidget* FTabs = nullptr;
    TStyleDefFrame* FStijlen = nullptr;
    TCellFormatEditFrame* FOpmaak = nullptr;
    TQumoDrawGrid* FUitzGrid = nullptr;
    TQumoDrawGrid* FFormGrid = nullptr;
    QComboBox* FToonInGrid = nullptr;
    QComboBox* FTypeFormule = nullptr;
    QCheckBox* FGeschaald = nullptr;
    QLabel* FDeclaratie = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
    QProgressBar* FVoortgang = nullptr;
    QAction* FACel = nullptr;
    QAction* FAKolom = nullptr;
    QAction* FARij = nullptr;
    QAction* FAKolomVast = nullptr;
    QAction* FARijVast = nullptr;
};
