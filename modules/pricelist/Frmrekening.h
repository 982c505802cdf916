#pragma once
// Account periods: the named periods of a school year that invoices are
// booked in, per main group, which can be locked ("Vergrendeld"). The
// overview ("Fact : Basisgegevens-Rekeningperiodes : overzicht") prints the
// check list of the payments of a period; its totals per internal number
// and per established right, and the link to the established rights, are
// not offered here. The fiche edits one period: its fields are read only
// until "Nieuw" or "Wijzigen".

#include "Frmhoofdgroepbasis.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QShowEvent;
class TQumoClientDataSet;
class TQumoDBgrid;

class ToRekeningForm : public THoofdGroepOverzichtForm
{
    QUMO_FORM_CLASS(ToRekeningForm)
public:
    explicit ToRekeningForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRekeningen = nullptr;
    TQumoDBgrid* GRRekeningen = nullptr;
    // The payments of the current period, read when the check list prints.
    TQumoClientDataSet* CDSBetalingen = nullptr;

    // Whether the report of that name may print from here.
    bool ReportEnabled(const QString& reportName) const;
    // "Totalen per intern nummer - Schooljaar 2025´26 (2025-SJ2526)"
    QString ReportTitle(const QString& reportName) const;

protected:
    void InitDataModule() override;
    void showEvent(QShowEvent* event) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    QString FReport;
    QStringList FDisabledReports;
};

class TfRekeningForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TfRekeningForm)
public:
    explicit TfRekeningForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSRekening = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void SetFieldsReadOnly(bool readOnly);
};

namespace Frmrekening {

// The school year a period made on `today` gets: the calendar year, one
// less before September.
int SchoolYear(const QDate& today);

} // namespace Frmrekening
