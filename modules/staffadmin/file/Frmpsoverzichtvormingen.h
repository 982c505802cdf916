#pragma once
// The trainings that the staff of an institution began in a school year:
// choose the school year (the work year at first) and the institution (of
// the master list), "&Ophalen" lists them and the choice waits until
// "&Leegmaken". "Fiche vorming/opleiding" opens the staff member's
// trainings.

#include "widgets/Qumodbform.h"

#include <memory>

#include <QDate>

class QAction;
class QLabel;
class QToolButton;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TPSOverzichtVormingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPSOverzichtVormingenForm)
public:
    explicit TPSOverzichtVormingenForm(QWidget* parent = nullptr);
    ~TPSOverzichtVormingenForm() override;

    TQumoClientDataSet* CDSOverzicht() const { return FOverzicht; }
    TQumoClientDataSet* CDSSchooljaren() const { return FSchooljaren; }
    // The period of the chosen school year (null dates while none).
    QDate BeginDatum() const { return FBegin; }
    QDate EindDatum() const { return FEind; }
    void Ophalen();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    void SchooljaarChanged();
    void InstellingChanged();
    void UpdateActions();

    TQumoClientDataSet* FOverzicht = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLESchooljaar = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QToolButton* FBOphalen = nullptr;
    int FISID = -1;
    QDate FBegin;
    QDate FEind;
};
