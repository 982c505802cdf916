#pragma once
// The BuSO forms 3a, 3a/AO and 3b of an institution: job 144 prepares the
// rows of the chosen form on the validity date, under one job id that is
// cleaned before every new run and when the screen closes, and the form is
// previewed as the report "Afdruk document".

#include "widgets/Qumodbform.h"

#include <QString>

class QComboBox;
class QPushButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TBuSOForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TBuSOForm)
public:
    explicit TBuSOForm(QWidget* parent = nullptr);

    // "&Aanmaken": the rows of the chosen form, then the preview.
    void BAanmakenClick();
    int JobID() const { return FJobID; }
    // The report file of a form index: "Buso3A.arf", "Buso3AAO.arf", "Buso3B.arf".
    static QString RapportBestand(int type);

    TQumoDBDateEdit* EDDatum = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    QComboBox* CBType = nullptr;
    QPushButton* BAanmaken = nullptr;
    TQumoDBgrid* DBGRijen = nullptr;
    TQumoClientDataSet* CDSInstellingen = nullptr;
    TQumoClientDataSet* CDSBuSO = nullptr;

protected:
    void InitDataModule() override;
    QString GetReportFileName(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;

private:
    TDataSource* FSource = nullptr;
    int FJobID = -1;
};
