#pragma once
// The base of the link screens: the rows that can be linked on the left
// (a read-only list), the rows linked to the master record on the right
// (the main dataset, with the master's key as its parameter), joined by a
// record-selection manager. Add (button, or a double click on the left)
// links the current row of the list, Remove (button, or a double click on
// the right) unlinks the current linked row; both are enabled exactly when
// the manager allows them. The filter edit above the list works with a
// toggle action: enabled only while the edit holds text (and unchecked when
// it becomes disabled), Enter with text checks it, a change of the text
// applies again; while checked the list shows only rows whose code or
// description contains the typed text, matched literally. The width of the
// left part is kept in the screen's settings ("Layout", "Left").

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

struct TOffLinkDef
{
    const char* SelectieProvider;
    const char* SelectieID;
    const char* MasterKey;   // the master's key and the selection's parameter
    const char* MasterVeld;  // the selection's field that points to the master
    const char* LijstProvider;
    const char* LijstCode;
    const char* LijstOmschrijving;
    bool OmschrijvingZonderHoofdletters = false;
    QList<std::pair<const char*, const char*>> CopyFields; // list field, selection field
};

class TOffTabelLinkForm : public TQumoDBForm
{
public:
    ~TOffTabelLinkForm() override;

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSSelectie() const { return FSelectie; }
    QLineEdit* EFilter() const { return FFilter; }
    QAction* AFilter() const { return FFilterActie; }
    QAction* AToevoegen() const { return FToevoegen; }
    QAction* AVerwijderen() const { return FVerwijderen; }
    QLabel* LTitel() const { return FTitel; }
    QSplitter* Splitter() const { return FSplitter; }

    void Toevoegen();
    void Verwijderen();

protected:
    TOffTabelLinkForm(QWidget* parent, TOffLinkDef def);

    // The title above the linked rows; raises a client error when the
    // master's row cannot be found. Empty: no title.
    virtual QString Titel() { return {}; }
    // The data source of the master's row (found by its key field);
    // nullptr when there is none.
    TDataSource* MasterBron() const;
    // The master's key as the selection got it (-1 without one).
    int MasterID() const;

    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void PasFilterToe();
    void Bijwerken();
    void ToonTitel();

    TOffLinkDef FDef;
    std::unique_ptr<TRecSelectionManager> FManager;
    TQumoClientDataSet* FLijst = nullptr;
    TQumoClientDataSet* FSelectie = nullptr;
    TQumoDBgrid* FLijstGrid = nullptr;
    TQumoDBgrid* FSelectieGrid = nullptr;
    QLineEdit* FFilter = nullptr;
    QAction* FFilterActie = nullptr;
    QAction* FToevoegen = nullptr;
    QAction* FVerwijderen = nullptr;
    QLabel* FTitel = nullptr;
    QSplitter* FSplitter = nullptr;
};
