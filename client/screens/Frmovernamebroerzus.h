#pragma once
// Picks a brother or sister (or, with "&Toon alle leerlingen", any pupil)
// whose family data a pupil takes over ("LL Steekkaart Gezin overname
// broer/zus"):
//
//     TOvernameBroerZusForm form(this);
//     Basescreens::InitDataModule(form, DMQumo());
//     form.SetLLID(llID);                                   // opens the list
//     if (form.ShowModal() == mrOk && form.BroerZusID() != -1) ...
//
// "&Overname Broer/Zus" keeps the current row's id, names, gender, sort
// forms and birth date and closes with OK; on an empty list the id is -1.

#include "basescreens_export.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QString>

class QCheckBox;
class QPushButton;
class TQumoClientDataSet;
class TQumoDBgrid;

class BASESCREENS_EXPORT TOvernameBroerZusForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOvernameBroerZusForm)
public:
    explicit TOvernameBroerZusForm(QWidget* parent = nullptr);
    ~TOvernameBroerZusForm() override;

    int LLID() const { return FLLID; }
    // Keeps the pupil and opens its list.
    void SetLLID(int llID);

    // The results of "&Overname Broer/Zus".
    int BroerZusID() const { return FBroerZusID; }
    const QString& Naam() const { return FNaam; }
    const QString& Voornaam() const { return Fvoornaam; }
    const QString& Geslacht() const { return fgeslacht; }
    const QString& VoornaamSort() const { return FVoornaamSort; }
    const QString& NaamSort() const { return FNaamSort; }
    const QDate& GeboorteDatum() const { return FGeboorteDatum; }

    TQumoClientDataSet* CDSSelectBroerZus() const { return FList; }
    TQumoDBgrid* DBGBroerZus() const { return FGrid; }
    QCheckBox* CBBroerZus() const { return FAlle; }
    QPushButton* BOverName() const { return FOverName; }
    QPushButton* BAnnuleren() const { return FAnnuleren; }

private:
    void OpenList();
    void BOverNameClick();

    int FLLID = -1;
    int FBroerZusID = -1;
    QString FNaam;
    QString Fvoornaam;
    QString fgeslacht;
    QString FVoornaamSort;
    QString FNaamSort;
    QDate FGeboorteDatum;
    TQumoClientDataSet* FList = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QCheckBox* FAlle = nullptr;
    QPushButton* FOverName = nullptr;
    QPushButton* FAnnuleren = nullptr;
};
