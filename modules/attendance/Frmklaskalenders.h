#pragma once
// Which calendar each class of an institution follows in a school year:
// check classes and press "&Toekennen", or drag a calendar onto the classes
// (or classes onto a calendar). The coming school year is offered from 12
// days before it starts (20 August).

#include "widgets/Qumodbform.h"

#include <QDate>

#include <memory>

class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TIDList;
class TQumoClientDataSet;
class TQumoCustomLookupEdit;
class TQumoDBgrid;

class TKlasKalendersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasKalendersForm)
public:
    explicit TKlasKalendersForm(QWidget* parent = nullptr);
    ~TKlasKalendersForm() override;

    // Ties every checked class (none checked: the current one) to the
    // current calendar; the classes are unchecked.
    void Toekennen();
    // A drop on a grid at a row (-1: none): with no class checked the
    // receiving grid first moves to that row.
    void DropOn(TQumoDBgrid& target, int row);

    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSKalenders = nullptr;
    TQumoClientDataSet* CDSSchooljaren = nullptr;
    int FSJ = -1;
    QDate ServerDatum;
    QDate DateShowSchooljaar;

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void SchooljarenOpened();
    void SchooljaarChange();
    void KalendersOpened();
    void UpdateButtons();
    void AlleKlassenClick();

    std::unique_ptr<TDataSet> FKalenderKopie;
    std::unique_ptr<TIDList> FChecked;
    TDataSource* DSKlassen = nullptr;
    TDataSource* DSKalenders = nullptr;
    TQumoCustomLookupEdit* LESchooljaar = nullptr;
    QLabel* LSchooljaar = nullptr;
    // From when calendars go to classes: 20 August of the chosen year.
    QLabel* LNota = nullptr;
    TQumoDBgrid* GKlassen = nullptr;
    TQumoDBgrid* GKalenders = nullptr;
    QPushButton* BAlleKlassen = nullptr;
    QPushButton* BToekennen = nullptr;
    bool FOpening = false;
};
