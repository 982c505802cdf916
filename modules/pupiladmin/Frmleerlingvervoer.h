#pragma once
// The transport tab of a pupil's card ("LL Steekkaart Vervoer"): per period
// the kind of transport, entitlement, refund, vehicle, amount and distance,
// the bus subscription and ride, where and when the pupil gets on and off,
// on which mornings and evenings the pupil travels, and a memo of special
// arrangements dated on the record's start.
//
// The box "Afstapuur maandag = Afstapuur dinsdag, donderdag en vrijdag"
// keeps Tuesday's, Thursday's and Friday's alighting times equal to
// Monday's; unchecked, each of them gets back the time last typed for it.
// Wednesday is never touched.

#include "widgets/Qumodbform.h"

#include <QString>

class QCheckBox;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoParamClientDataset;

class TLeerlingVervoerForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingVervoerForm)
public:
    explicit TLeerlingVervoerForm(QWidget* parent = nullptr);
    ~TLeerlingVervoerForm() override;

    // "Ma", "Di", ... for each set bit of the seven from `eersteBit`, three
    // blanks for each bit not set.
    static QString Dagen(int tijdstippen, int eersteBit);

    TQumoClientDataSet* CDSLeerlingVervoer() const { return FCDSLeerlingVervoer; }
    TQumoClientDataSet* CDSSpecialeRegeling() const { return FCDSSpecialeRegeling; }
    QCheckBox* CBAfstapuurGelijk() const { return FGelijk; }

protected:
    void InitDataModule() override;

private:
    void BuildControls();
    void BindFields(TDataSet& dataSet);
    void RecordGetoond();
    void OpenMemo();
    void GelijkClick(bool checked);
    void MaandagChanged(TField& field);
    void VanChanged(TField& field);
    void MemoNewRecord(TDataSet& dataSet);

    TQumoClientDataSet* FCDSLeerlingVervoer = nullptr;
    TDataSource* FDSLeerlingVervoer = nullptr;
    TQumoClientDataSet* FCDSAdressen = nullptr;
    TQumoClientDataSet* FCDSBusrit = nullptr;
    TQumoClientDataSet* FCDSSpecialeRegeling = nullptr;
    TDataSource* FDSSpecialeRegeling = nullptr;
    TQumoParamClientDataset* FMemoTypes = nullptr;
    QCheckBox* FGelijk = nullptr;
    TQumoDBEdit* FDinsdag = nullptr;
    TQumoDBEdit* FDonderdag = nullptr;
    TQumoDBEdit* FVrijdag = nullptr;
    QString FAfstapuurDinsdag;
    QString FAfstapuurDonderdag;
    QString FAfstapuurVrijdag;
    bool FKopieren = false;
};
