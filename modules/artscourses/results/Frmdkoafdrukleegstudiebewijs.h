#pragma once
// "DKO afdruk lege studiebewijzen": blank certificate forms for the pupils
// of the chosen grades. Server job 249 lists the pupils with the type each
// would get; the user unticks those who need none, and every type's blank
// form prints once for the ticked pupils.

#include "Frmdkostudiebewijsbasis.h"

#include <QVariantList>

class QAction;
class QCheckBox;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TDKOAfdrukLeegStudiebewijsForm : public TDKOStudiebewijsBasisForm
{
    QUMO_FORM_CLASS(TDKOAfdrukLeegStudiebewijsForm)
public:
    static constexpr int JobLegeStudiebewijzen = 249;

    explicit TDKOAfdrukLeegStudiebewijsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSStudiebewijzen() const { return FRijen; }
    TQumoClientDataSet* CDSAttesten() const { return FAttesten; }
    int JobID() const { return FJobID; }
    const QVariantList& JobWaarden() const { return FJobWaarden; }
    int SchoolID() const;

    void Voorbereiden();
    void Afdrukken();
    void Leegmaken();

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

    void RijenGeopend(TDataSet& dataSet) override;
    void UpdateActies() override;

private:
    TQumoClientDataSet* FScholen = nullptr;
    TField* FSCIDField = nullptr;

    TQumoLookupEdit* FLEInstelling = nullptr;
    QCheckBox* FCBLagere = nullptr;
    QCheckBox* FCBMiddelbare = nullptr;
    QCheckBox* FCBHogere = nullptr;
    QCheckBox* FCBSpecialisatie = nullptr;
    QCheckBox* FCBLaatsteJaar = nullptr;
    QAction* FAVoorbereiden = nullptr;

    int FJobID = -1;
    QVariantList FJobWaarden;
};
