#pragma once
// The pupils on one bus ride ("Busvervoer"), one transport row each, in the
// order of their sequence numbers. "&Toevoegen vanaf" puts the current
// pupil of the institution's list on the ride from a date to the end of
// the school year, on the mornings and evenings of Monday to Friday.
// "Schuiven" moves the boarding or alighting times of the current row and
// of every later stop by a number of minutes.

#include "widgets/Qumodbform.h"

class QAction;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBusritForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBusritForm)
public:
    explicit TBusritForm(QWidget* parent = nullptr);
    ~TBusritForm() override;

    // "hh:nn" moved by a number of minutes, within the day; empty for a
    // text that is no time.
    static QString Verschuif(const QString& tijd, int minuten);
    // The text of an address as the place look-ups show it.
    static QString AdresOmschrijving(TDataSet& dataSet);

    TQumoClientDataSet* CDSBusrit = nullptr;
    TQumoClientDataSet* CDSSelectInstelling = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSBusritLeerlingen = nullptr;
    TQumoClientDataSet* CDSPlaatsen = nullptr;
    TQumoLookupEdit* LEBusrit = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    TQumoDBDateEdit* DEToevoegenVanaf = nullptr;
    TQumoDBgrid* DBGLeerlingen = nullptr;
    TQumoDBgrid* DBGBusrit = nullptr;
    QAction* AToevoegen = nullptr;
    QAction* ASchuivenOpstap = nullptr;
    QAction* ASchuivenAfstap = nullptr;
    QAction* ASchuivenAfstapWO = nullptr;

    void AToevoegenExecute();
    // Asks the minutes and shifts the field from the current row's time on.
    void Schuiven(const QString& field);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void showEvent(QShowEvent* event) override;

private:
    void InstellingChange();
    void BusritChange();
    void OpenPlaatsen();
    void UpdateActions();
};
