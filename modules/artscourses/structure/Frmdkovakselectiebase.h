#pragma once
// The base of the arts-school screens that move candidates into a list
// with a record-selection manager: the candidates on the left (read only,
// with an optional filter edit), the list the screen keeps on the right
// (its main dataset, every change applied at once), and between them the
// actions to add and remove the current row and, where the screen offers
// them, all rows. A double click on either grid adds or removes. The
// actions are enabled exactly when the screen's rights and the manager
// allow them; adding or removing all runs with both grids disabled.

#include "widgets/Qumodbform.h"

#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;
class TQumoClientDataSet;
class TQumoDBgrid;
class TRecSelectionManager;

struct TDKOVakSelectieDef
{
    const char* SelectieProvider;
    const char* SelectieID;
    const char* LijstProvider;
    const char* LijstTitel;
    const char* SelectieTitel;
    QList<std::pair<const char*, const char*>> CopyFields; // candidate field, list field
    const char* UniekVeld = nullptr;                        // candidate field; none: no uniqueness
    bool Alle = false;                                      // add all and remove all
    bool Filter = false;                                    // the "&Filter" edit above the candidates
};

class TDKOVakSelectieBaseForm : public TQumoDBForm
{
public:
    ~TDKOVakSelectieBaseForm() override;

    TQumoClientDataSet* CDSLijst() const { return FLijst; }
    TQumoClientDataSet* CDSSelectie() const { return FSelectie; }
    TRecSelectionManager& Manager() const { return *FManager; }
    QLineEdit* EFilter() const { return FFilter; }

    // What the actions and double clicks do; each refreshes the actions.
    void Toevoegen();
    void AllesToevoegen();
    void Verwijderen();
    void AllesVerwijderen();
    void BijwerkenActies();

protected:
    TDKOVakSelectieBaseForm(QWidget* parent, TDKOVakSelectieDef def);

    // The two lists with the actions between them, for the derived screen
    // to place.
    QWidget* KeuzePaneel() const { return FPaneel; }
    QLabel* SelectieTitel() const { return FSelectieTitel; }
    // The filter text changed (the derived screen filters the candidates).
    virtual void FilterGewijzigd(const QString& tekst) { Q_UNUSED(tekst); }
    // Before a candidate is added (may refuse by raising).
    virtual bool MagToevoegen() const { return true; }
    // After a row was added or removed.
    virtual void Gewijzigd() {}

private:
    void MetLijstenUit(const std::function<void()>& werk);

    TDKOVakSelectieDef FDef;
    std::unique_ptr<TRecSelectionManager> FManager;
    TQumoClientDataSet* FSelectie = nullptr;
    TQumoClientDataSet* FLijst = nullptr;
    QWidget* FPaneel = nullptr;
    QLabel* FSelectieTitel = nullptr;
    QLineEdit* FFilter = nullptr;
    TQumoDBgrid* FLijstGrid = nullptr;
    TQumoDBgrid* FSelectieGrid = nullptr;
    QAction* FAdd = nullptr;
    QAction* FAddAll = nullptr;
    QAction* FDelete = nullptr;
    QAction* FDeleteAll = nullptr;
};

// The radio group "Toon enkel..." ("Alle", "Actieve", "Niet actieve",
// buttons RBToon0..2 in `group`) of the screens with active and inactive
// rows; "Alle" starts checked.
QGroupBox* MaakToonEnkel(QWidget* owner, QButtonGroup*& group);
