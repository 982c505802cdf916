#pragma once
// The export maps of a print model: which spreadsheet column fills each
// column of an individual report form (per-row map), or which spreadsheet
// cell fills each column of an overview list (cell map), which rows are
// printed and whether the points model's text formatting, shortage marks
// and styles are used. The column and cell dialogs change the map as soon
// as they close with OK; the map dialogs write the rest on their own OK.

#include "Rapportformulier.h"
#include "Rekenblad.h"

#include "widgets/Qumodlg.h"
#include <QList>
#include <QWidget>

#include <functional>
#include <set>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class TExportCell;
class TExportCol;
class TOverzichtRekenBladExportOptions;
class TRekenBladExportOptions;
class TStyleDefFrame;

// ------------------------------------------------------------------ cell picking

class TSelectCellFrame : public QWidget
{
public:
    explicit TSelectCellFrame(QWidget* parent = nullptr);
    ~TSelectCellFrame() override;

    void InitFrame();
    void DoneFrame();
    // Builds the grid; raises EClientError without a spreadsheet.
    void LoadFrame();

    TRekenBlad* RekenBlad() const { return FRekenBlad; }
    void SetRekenBlad(TRekenBlad* value) { FRekenBlad = value; }
    // Empty: every row (column) type.
    const std::set<TRowType>& ShowRowTypes() const { return FRowTypes; }
    void SetShowRowTypes(const std::set<TRowType>& value);
    const std::set<TColType>& ShowColTypes() const { return FColTypes; }
    void SetShowColTypes(const std::set<TColType>& value);
    bool HeaderSelect() const { return FHeaderSelect; }
    void SetHeaderSelect(bool value);

    QString SelectedCell() const;
    // Raises EClientError ""%s" is geen geldige cel naam." for a name that
    // is no cell name.
    void SetSelectedCell(const QString& name);
    // 1-based spreadsheet column and row of the selection; -1 when none.
    int SelectedCol() const { return FCol; }
    int SelectedRow() const { return FRow; }

    // Fired on a double-click in the grid.
    std::function<void()> OnSelectCell;
    // Fired when the selection changes (click or typing).
    std::function<void()> OnChange;

    QTableWidget* Grid() const { return FGrid; }
    QLineEdit* ECelNaam() const { return FNaam; }
    int FixedRows() const { return FFixedRows; }
    int FixedCols() const { return FFixedCols; }
    // The grid cell showing spreadsheet column and row (1-based); -1, -1
    // when not shown.
    QPoint GridCellOf(int col, int row) const;
    // A click on a grid cell, as the user makes it.
    void KlikCel(int gridRow, int gridCol, bool dubbel);

private:
    void BouwRijen();
    void BouwKolommen();
    void Teken();
    void ToonSelectie();
    void Getypt(const QString& text);

    TRekenBlad* FRekenBlad = nullptr;
    std::set<TRowType> FRowTypes;
    std::set<TColType> FColTypes;
    bool FHeaderSelect = false;
    int FCol = -1;
    int FRow = -1;
    // Grid row r (from 1) shows spreadsheet row FRijen[r - 1] (from 0).
    QList<int> FRijen;
    QList<int> FKolommen;
    int FFixedRows = 1;
    int FFixedCols = 1;
    bool FIntern = false;
    QTableWidget* FGrid = nullptr;
    QLineEdit* FNaam = nullptr;
};

// ------------------------------------------------------------------ one column

class TExportColEditForm : public TQumoDlg
{
public:
    explicit TExportColEditForm(QWidget* parent = nullptr);
    ~TExportColEditForm() override;

    TExportCol* ExportCol() const { return FCol; }
    // `positie`: the export column's 1-based place, for the caption.
    void SetExportCol(TExportCol* value, int positie);
    TColInfo* Colinfo() const { return FColInfo; }
    void SetColinfo(TColInfo* value) { FColInfo = value; }
    TKolomType KolomType() const { return FType; }
    void SetKolomType(TKolomType value) { FType = value; }

    // Fills the list (on show and when "Alle kolommen tonen" changes).
    void Vul();
    // "&OK": binds the chosen column, or none.
    void Bevestig();

    QListWidget* LBRows() const { return FList; }
    QRadioButton* RBLeegmaken() const { return FLeeg; }
    QRadioButton* RBKolom() const { return FKies; }
    QCheckBox* CBAlleKolommen() const { return FAlle; }
    QPushButton* BOK() const { return FOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOK();

    TExportCol* FCol = nullptr;
    TColInfo* FColInfo = nullptr;
    TKolomType FType = ktPunt;
    QListWidget* FList = nullptr;
    QRadioButton* FLeeg = nullptr;
    QRadioButton* FKies = nullptr;
    QCheckBox* FAlle = nullptr;
    QPushButton* FOK = nullptr;
};

// ------------------------------------------------------------------ one cell

class TExportCellEditForm : public TQumoDlg
{
public:
    explicit TExportCellEditForm(QWidget* parent = nullptr);
    ~TExportCellEditForm() override;

    TExportCell* ExportCell() const { return FCell; }
    void SetExportCell(TExportCell* value) { FCell = value; }
    TRekenBlad* RekenBlad() const { return FRekenBlad; }
    void SetRekenBlad(TRekenBlad* value);
    int KolomNummer() const { return FNummer; }
    void SetKolomNummer(int value) { FNummer = value; }
    TKolomType KolomType() const { return FType; }
    void SetKolomType(TKolomType value) { FType = value; }
    bool AlleenTotalen() const { return FAlleenTotalen; }
    void SetAlleenTotalen(bool value) { FAlleenTotalen = value; }

    // What the show does: caption, grid, selection, column filter.
    void Toon();
    void ZetFilter();
    void Bevestig();

    TSelectCellFrame* Frame() const { return FFrame; }
    QRadioButton* RBLeegmaken() const { return FLeeg; }
    QRadioButton* RBCel() const { return FKies; }
    QCheckBox* CBAlleKolommen() const { return FAlle; }
    QPushButton* BOK() const { return FOK; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOK();

    TExportCell* FCell = nullptr;
    TRekenBlad* FRekenBlad = nullptr;
    int FNummer = 0;
    TKolomType FType = ktPunt;
    bool FAlleenTotalen = false;
    TSelectCellFrame* FFrame = nullptr;
    QRadioButton* FLeeg = nullptr;
    QRadioButton* FKies = nullptr;
    QCheckBox* FAlle = nullptr;
    QPushButton* FOK = nullptr;
};

// ------------------------------------------------------------------ the maps

class TRekenBladExportMapEditForm : public TQumoDlg
{
public:
    explicit TRekenBladExportMapEditForm(QWidget* parent = nullptr);
    ~TRekenBladExportMapEditForm() override;

    TRekenBladExportOptions* Map() const { return FMap; }
    void SetMap(TRekenBladExportOptions* value) { FMap = value; }
    TRekenBlad* RekenBlad() const { return FRekenBlad; }
    void SetRekenBlad(TRekenBlad* value) { FRekenBlad = value; }
    TKolombeschrijvingen* Kolommen() const { return FKolommen; }
    void SetKolommen(TKolombeschrijvingen* value) { FKolommen = value; }

    // The show's steps (raise the missing-input errors).
    void Toon();
    // "&OK" into the map.
    void Bevestig();
    // A double-click on grid column n (1-based): its column dialog.
    void BewerkKolom(int n);
    void LeegKolom(int n);

    QListWidget* LBRows() const { return FRows; }
    QListWidget* LBRowIDS() const { return FRowIDs; }
    QTableWidget* GMap() const { return FGrid; }
    QCheckBox* CBAndereOpmaak() const { return FAndere; }
    QCheckBox* CBSkipFormatting() const { return FSkipFormatting; }
    QCheckBox* CBSkipTekorten() const { return FSkipTekorten; }
    QCheckBox* CBIndividueel() const { return FIndividueel; }
    QTabWidget* Tabs() const { return FTabs; }
    TStyleDefFrame* StyleFrame() const { return FStijlen; }
    // The tabs by their captions.
    bool TabZichtbaar(const QString& caption) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TekenKolom(int n);
    void ToonTabs();
    void RijenVolgens();
    void AndereOpmaak();

    TRekenBladExportOptions* FMap = nullptr;
    TRekenBlad* FRekenBlad = nullptr;
    TKolombeschrijvingen* FKolommen = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabRijen = nullptr;
    QWidget* FTabStijlen = nullptr;
    QListWidget* FRows = nullptr;
    QListWidget* FRowIDs = nullptr;
    QTableWidget* FGrid = nullptr;
    QCheckBox* FAndere = nullptr;
    QCheckBox* FSkipFormatting = nullptr;
    QCheckBox* FSkipTekorten = nullptr;
    QCheckBox* FIndividueel = nullptr;
    TStyleDefFrame* FStijlen = nullptr;
};

class TOverzichtRekenBladExportMapEditForm : public TQumoDlg
{
public:
    explicit TOverzichtRekenBladExportMapEditForm(QWidget* parent = nullptr);
    ~TOverzichtRekenBladExportMapEditForm() override;

    TOverzichtRekenBladExportOptions* Map() const { return FMap; }
    void SetMap(TOverzichtRekenBladExportOptions* value) { FMap = value; }
    TRekenBlad* RekenBlad() const { return FRekenBlad; }
    void SetRekenBlad(TRekenBlad* value) { FRekenBlad = value; }
    TKolombeschrijvingen* Kolommen() const { return FKolommen; }
    void SetKolommen(TKolombeschrijvingen* value) { FKolommen = value; }

    void Toon();
    void Bevestig();
    // Grid row 2 is the detail cell, row 3 the summary cell.
    void BewerkCel(int n, bool totaal);
    void LeegCel(int n, bool totaal);

    QTableWidget* GMap() const { return FGrid; }
    QCheckBox* CBAndereOpmaak() const { return FAndere; }
    QCheckBox* CBTekstueel() const { return FTekstueel; }
    bool TabZichtbaar(const QString& caption) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TekenKolom(int n);

    TOverzichtRekenBladExportOptions* FMap = nullptr;
    TRekenBlad* FRekenBlad = nullptr;
    TKolombeschrijvingen* FKolommen = nullptr;
    QTabWidget* FTabs = nullptr;
    QWidget* FTabStijlen = nullptr;
    QTableWidget* FGrid = nullptr;
    QCheckBox* FAndere = nullptr;
    QCheckBox* FTekstueel = nullptr;
    TStyleDefFrame* FStijlen = nullptr;
};
