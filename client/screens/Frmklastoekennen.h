#pragma once
// The base of the screens that give classes of an institution one row of a
// list (a calendar, a time window): the classes with their check marks on
// the left, the rows to give on the right; "&Toekennen" gives the current
// row to every checked class (none checked: to the current class) and
// unchecks the classes it used, "A&lle klassen" checks them all, and a row
// dragged onto the classes (or classes onto a row) does the same.
//
//     TKlasKalendersForm::TKlasKalendersForm(QWidget* parent)
//         : TKlasToekennenForm(parent, {"DSPKlasKalender", "CDSKlassen", "DSPSelectKalender", "CDSKalenders",
//                                       "KL_KALENDER_FK", "AK_ID", "GKalenders"})
//
// The derived screen lays the widgets out, names its columns and reads the
// lists; it calls UpdateButtons when a list opens or closes.

#include "basescreens_export.h"

#include "widgets/Qumodbform.h"

#include <memory>

class QPushButton;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoDBgrid;

struct TKlasToekenning
{
    const char* KlassenProvider;
    const char* KlassenNaam;
    const char* KeuzesProvider;
    const char* KeuzesNaam;
    // The class's field that takes the row, and the row's key.
    const char* KoppelVeld;
    const char* KeuzeSleutel;
    // The object name of the rows' grid.
    const char* KeuzesGrid;
    // A drop of classes on a row takes that row also while classes are
    // checked (else only when none is).
    bool DropKiestAltijd = false;
};

class BASESCREENS_EXPORT TKlasToekennenForm : public TQumoDBForm
{
public:
    ~TKlasToekennenForm() override;

    // Gives every checked class (none checked: the current one) the
    // current row; the classes used are unchecked.
    void Toekennen();
    // A drop on a grid at a row (-1: none): with no class checked the
    // receiving grid first moves to that row.
    void DropOn(TQumoDBgrid& target, int row);
    TIDList& Aangevinkt() const { return *FChecked; }

protected:
    TKlasToekennenForm(QWidget* parent, const TKlasToekenning& toekenning);

    void UpdateButtons();
    void AlleKlassen();

    TQumoClientDataSet* FKlassen = nullptr;
    TQumoClientDataSet* FKeuzes = nullptr;
    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSKeuzes = nullptr;
    TQumoDBgrid* FKlassenGrid = nullptr;
    TQumoDBgrid* FKeuzesGrid = nullptr;
    QPushButton* FAlleKlassen = nullptr;
    QPushButton* FToekennen = nullptr;
    std::unique_ptr<TIDList> FChecked;

private:
    TKlasToekenning FToekenning;
};
