#pragma once
// The class partitions of an institution (ways to split the pupils of a
// class into lesson units, by gender or by philosophy course) and the
// details of one partition.

#include "widgets/Qumodbform.h"

class TQumoDBgrid;

class TKlasPartitiesForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasPartitiesForm)
public:
    explicit TKlasPartitiesForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSKlasPartities = nullptr;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    TDataSource* DSKlasPartities = nullptr;
    TQumoDBgrid* GPartities = nullptr;
};

class TKlasPartitieDetailsForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlasPartitieDetailsForm)
public:
    explicit TKlasPartitieDetailsForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSDetails = nullptr;

protected:
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;

private:
    TDataSource* DSDetails = nullptr;
};

// The layout shipped with the module while the report folder has none.
QString GedeeldRapport(const QString& file);
