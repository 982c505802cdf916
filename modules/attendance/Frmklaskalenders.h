#pragma once
// Which calendar each class of an institution follows in a school year:
// check classes and press "&Toekennen", or drag a calendar onto the classes
// (or classes onto a calendar). The coming school year is offered from 12
// days before it starts (20 August).

#include "Frmklastoekennen.h"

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

// Toekennen ties every checked class (none checked: the current one) to the
// current calendar (the base's).
class TKlasKalendersForm : public TKlasToekennenForm
{
    QUMO_FORM_CLASS(TKlasKalendersForm)
public:
    explicit TKlasKalendersForm(QWidget* parent = nullptr);
    ~TKlasKalendersForm() override;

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

    std::unique_ptr<TDataSet> FKalenderKopie;
    TQumoCustomLookupEdit* LESchooljaar = nullptr;
    QLabel* LSchooljaar = nullptr;
    // From when calendars go to classes: 20 August of the chosen year.
    QLabel* LNota = nullptr;
    bool FOpening = false;
};
