#pragma once
// The code tables an institution keeps: the types on the left, the values
// of the chosen type on the right. What a user may do with a value follows
// the one-letter record type of the type and of the value.

#include "widgets/Qumodbform.h"

class QLabel;
class QLineEdit;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;
class TQumoSpeedButton;

class TISParamsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISParamsForm)
public:
    explicit TISParamsForm(QWidget* parent = nullptr);
    ~TISParamsForm() override;

    // Positions the type list on the first type whose code begins with
    // the code (without regard to case), now and after every opening.
    void SetInitialcode(const QString& code);

    TQumoClientDataSet* CDSParamDescr = nullptr;
    TQumoClientDataSet* CDSParameter = nullptr;

protected:
    void InitDataModule() override;

private:
    QString TypeRecordType() const;
    QString ValueRecordType() const;
    void UpdateEditors();
    void LocateInitialCode();
    void EFilterChange();
    void SBFilterClick();
    void ApplyFilter(const QString& text);

    TDataSource* DSParamDescr = nullptr;
    TDataSource* DSParameter = nullptr;
    TQumoDBgrid* GParamDescr = nullptr;
    TQumoDBgrid* GParameter = nullptr;
    QLabel* LBeschikbaar = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    TQumoDBEdit* EDExtra = nullptr;
    QLineEdit* EFilter = nullptr;
    TQumoSpeedButton* SBFilter = nullptr;
    QString FInitialCode;
};
