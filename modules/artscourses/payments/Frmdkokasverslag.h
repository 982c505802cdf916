#pragma once
// "DKO Kasverslag": what an arts school received in a period, per day,
// receiving user and payment method, web-enrolment payments first
// ("DSPDKOKasverslag"). "&Ophalen" fills the list for the institution and
// the two dates and becomes "&Leegmaken", which empties it again. Five
// reports print it: by date and name, by name and date, every payment, per
// payment method and per method in detail.

#include "widgets/Qumodbform.h"

class QPushButton;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDKOKasverslagForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDKOKasverslagForm)
public:
    explicit TDKOKasverslagForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKasverslag() const { return FKasverslag; }
    TQumoClientDataSet* CDSDetails() const { return FDetails; }
    TQumoLookupEdit* Instelling() const { return FInstelling; }
    TQumoDBDateEdit* BeginDatum() const { return FBegin; }
    TQumoDBDateEdit* EindDatum() const { return FEind; }
    QPushButton* BOphalen() const { return FOphalen; }
    int ISID() const { return FISID; }
    int SCID() const { return FSCID; }

    // "&Ophalen" or "&Leegmaken", as the button stands.
    void OphalenClick();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void InstellingGekozen();
    void Ophalen();
    void Leegmaken();
    void UpdateKnoppen();
    QString Sortering(const QString& reportName) const;

    TQumoClientDataSet* FKasverslag = nullptr;
    TQumoClientDataSet* FDetails = nullptr;
    TDataSource* FDSKasverslag = nullptr;
    TQumoLookupEdit* FInstelling = nullptr;
    TQumoDBDateEdit* FBegin = nullptr;
    TQumoDBDateEdit* FEind = nullptr;
    QPushButton* FOphalen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    int FISID = -1;
    int FSCID = -1;
    // The report being printed, for its parameters.
    QString FRapport;
};
