#pragma once
// The staff who began in a school community in one of the last three school
// years and may need induction: choose the community and the school year,
// "&Ophalen" lists them, the years ("1 jaar" .. "3 jaar") and "Vandaag nog
// in dienst" filter the list until "&Leegmaken".

#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QRadioButton;
class QToolButton;
class TQumoClientDataSet;
class TQumoLookupEdit;

namespace Frmaanvangsbegeleiding {
// The period of the choice at position k (0: "1 jaar") for the school year
// with that code: 1 September of Y - k to 30 June of Y - k + 1, Y the code
// read as a year (the current year when it is no number).
std::pair<QDate, QDate> Periode(const QString& schooljaarCode, int keuze);
} // namespace Frmaanvangsbegeleiding

class TAanvangsbegeleidingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAanvangsbegeleidingForm)
public:
    explicit TAanvangsbegeleidingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSAanvangsbegeleiding() const { return FLijst; }
    TQumoLookupEdit* LookupSG() const { return FSG; }
    TQumoLookupEdit* LookupSchooljaar() const { return FSchooljaar; }
    QRadioButton* Jaar(int index) const { return FJaren[index]; }
    QCheckBox* CBVandaag() const { return FVandaag; }
    QAction* AOphalen() const { return FAOphalen; }
    QDate Start() const { return FStart; }
    QDate Einde() const { return FEinde; }
    void Ophalen();
    void Leegmaken();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    int Keuze() const;
    void ApplyPeriod();
    void UpdateActions();

    TQumoClientDataSet* FLijst = nullptr;
    TQumoClientDataSet* FSchooljaren = nullptr;
    TQumoLookupEdit* FSG = nullptr;
    TQumoLookupEdit* FSchooljaar = nullptr;
    QRadioButton* FJaren[3] = {};
    QWidget* FJaarGroep = nullptr;
    QCheckBox* FVandaag = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FALeegmaken = nullptr;
    QToolButton* FKnop = nullptr;
    QDate FStart;
    QDate FEinde;
    QDateTime FMoment;
};
