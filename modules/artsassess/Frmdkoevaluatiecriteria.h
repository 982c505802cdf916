#pragma once
// The criteria of the evaluation models: those of one subject part
// (TDKOEvaluatieCriteriaForm, under the parts of a model) and those of a
// whole model (TDKOEvaluatieModelCriteriaForm, under the models). Both
// share one base: the editors, the check before a post, the type that
// switches the weight and the totals on and off, the calculated columns,
// "Kopieer uit vakonderdeel" (job 285 without deleting) and "Kopieer naar
// periodes" (a copy of the criterion per ticked period, numbered after the
// part's criteria).

#include "widgets/Qumodbform.h"

#include <QHash>
#include <QStringList>

class QAction;
class QEvent;
class QLineEdit;
class QToolButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBComboBox;
class TQumoLookupEdit;
class TQumoParamClientDataset;

class TDKOEvaluatieCriteriaBasisForm : public TQumoDBForm
{
public:
    TQumoClientDataSet* CDSCriteria() const { return FCriteria; }
    TQumoClientDataSet* CDSVakken() const { return FVakken; }
    TQumoParamClientDataset* CDSPeriodes() const { return FPeriodes; }
    TQumoDBComboBox* CBType() const { return FType; }
    QLineEdit* EDGewicht() const { return FGewicht; }
    TQumoDBCheckFlags* CBTotaalLeerkracht() const { return FTotaalLeerkracht; }
    TQumoDBCheckFlags* CBTotaalJury() const { return FTotaalJury; }

protected:
    // `perModel`: all criteria of a model (parameter DEM_ID) with the part
    // as an editor; otherwise those of one part (parameter DEV_ID).
    TDKOEvaluatieCriteriaBasisForm(QWidget* parent, const QString& provider, bool perModel);

    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoOnGetPrintParams(QStringList& params) override;

    // The part whose criteria the copy dialog adds to.
    virtual qint64 DoelOnderdeel() const = 0;
    // The criteria of the part of the current criterion.
    virtual int AantalCriteria(qint64 onderdeel) const = 0;
    // Opens the parts of the model (the master's model).
    void OpenVakken();
    // The rows of the list whose field holds the value.
    int TelRijen(const char* field, qint64 value) const;

    TDataSource* DSCriteria() const { return FDSCriteria; }
    QVariant FModel;
    QVariant FInstelling;
    QVariant FSchooljaarID;

private:
    void TypeGewijzigd();
    void ToonType();
    void KopieerUitVak();
    void KopieerNaarPeriodes();

    bool FPerModel;
    TQumoClientDataSet* FCriteria = nullptr;
    TQumoClientDataSet* FVakken = nullptr;
    TQumoParamClientDataset* FPeriodes = nullptr;
    TDataSource* FDSCriteria = nullptr;
    TDataSource* FDSPeriodes = nullptr;
    TQumoDBComboBox* FType = nullptr;
    QLineEdit* FGewicht = nullptr;
    TQumoDBCheckFlags* FTotaalLeerkracht = nullptr;
    TQumoDBCheckFlags* FTotaalJury = nullptr;
    QHash<qint64, QString> FPeriodeNamen;
    bool FVernieuwen = false;
};

class TDKOEvaluatieCriteriaForm : public TDKOEvaluatieCriteriaBasisForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieCriteriaForm)
public:
    explicit TDKOEvaluatieCriteriaForm(QWidget* parent = nullptr);

protected:
    qint64 DoelOnderdeel() const override;
    int AantalCriteria(qint64 onderdeel) const override;
};

class TDKOEvaluatieModelCriteriaForm : public TDKOEvaluatieCriteriaBasisForm
{
    QUMO_FORM_CLASS(TDKOEvaluatieModelCriteriaForm)
public:
    explicit TDKOEvaluatieModelCriteriaForm(QWidget* parent = nullptr);

    TQumoLookupEdit* LUVakonderdeel() const { return FVakonderdeel; }

protected:
    qint64 DoelOnderdeel() const override;
    int AantalCriteria(qint64 onderdeel) const override;
    void changeEvent(QEvent* event) override;

private:
    TQumoLookupEdit* FVakonderdeel = nullptr;
};
