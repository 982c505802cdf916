#pragma once
// The base of the modal name searches of a staff member and of a pupil:
// name, first name and birth date or year, with whole-word or sound-alike
// matching, a result grid and OK. The derived form names its named query
// and copies the current row into its results.
//
//     TZoekPersoneelslidForm form(this);
//     form.fNaam = QStringLiteral("De Wilde");                // searched at once
//     if (form.ShowModal() == mrOk && form.ZfPS_ID != -1) ...
//
// "&Zoeken" is enabled while a criterion is given (CriteriaGiven); it runs
// the query with the criteria as parameters (Zoekcriteria.h) and, when rows
// come back, gives the grid the focus. OK (the button or a double click on
// the grid) copies the current row into the results, or tells the derived
// form that the list is empty, and closes with OK.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QString>

class QAction;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TGeboorteCriterium;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TZoekNaamBaseForm : public TQumoDBForm
{
public:
    ~TZoekNaamBaseForm() override;

    // Set by the caller before showing: searched for at once.
    QString fNaam;
    QString fVoornaam;

    // Runs the search with what the edits hold.
    void Search();
    // Whether "&Zoeken" may run: a criterion is given.
    virtual bool CriteriaGiven() const;

    TQumoClientDataSet* CDSSearch() const { return FSearch; }
    QLineEdit* ENaam() const { return FNaam; }
    QLineEdit* EVoornaam() const { return FVoornaam; }
    TGeboorteCriterium* Geboorte() const { return FGeboorte; }
    QCheckBox* CBWholeWord() const { return FWholeWord; }
    QCheckBox* CBSoundEx() const { return FSoundEx; }
    QAction* AZoeken() const { return FZoeken; }
    QPushButton* BZoeken() const { return FZoekenButton; }
    QPushButton* BOK() const { return FOK; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }
    TQumoDBgrid* DBGSearch() const { return FGrid; }

protected:
    TZoekNaamBaseForm(QWidget* parent, const QString& queryName);

    // The grid of the criteria (label in column 0, edit in column 1), for a
    // derived form's own rows.
    QGridLayout* CriteriaLayout() const { return FCriteria; }
    // Re-evaluates "&Zoeken" (after a derived form's criterion changed).
    void UpdateSearchEnabled();

    // Raises a client error for a criterion that cannot be searched; runs
    // before anything is asked of the server.
    virtual void CheckCriteria() {}
    // Sets the query's parameters; the base sets the name, first name and
    // birth criteria.
    virtual void SetSearchParams(TQumoClientDataSet& dataSet);
    // OK on a row: copy it into the results. OK on an empty list.
    virtual void TakeResults(TDataSet& row) = 0;
    virtual void NoResults() = 0;

    void showEvent(QShowEvent* event) override;

private:
    void BOKClick();

    TQumoClientDataSet* FSearch = nullptr;
    QGridLayout* FCriteria = nullptr;
    QLineEdit* FNaam = nullptr;
    QLineEdit* FVoornaam = nullptr;
    QLabel* FGeboorteLabel = nullptr;
    TGeboorteCriterium* FGeboorte = nullptr;
    QCheckBox* FWholeWord = nullptr;
    QCheckBox* FSoundEx = nullptr;
    QAction* FZoeken = nullptr;
    QPushButton* FZoekenButton = nullptr;
    QPushButton* FOK = nullptr;
    QPushButton* FAnnuleren = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    bool FShown = false;
};
