#pragma once
// The absence calendars of one institution in the work year: type a new
// one (it gets the school holidays of the year, job 341), or copy the
// current one ("Overnemen": a new code and description, possibly for
// another institution; job 11 copies its rows). "Details" opens the
// calendar's contents.

#include "widgets/Qumodbform.h"

class QLabel;
class QPushButton;
class TDataSet;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBEdit;
class TQumoDBgrid;

class TKalenderForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKalenderForm)
public:
    explicit TKalenderForm(QWidget* parent = nullptr);
    ~TKalenderForm() override;

    // Inserts a calendar with the code and description for the institution
    // in the school year (the list's SJ_ID), then copies the current
    // calendar's rows into it (job 11) and reads the list again.
    void CopyKalender(int instelling, int schooljaar, const QString& code, const QString& omschrijving);

    TQumoClientDataSet* CDSKalenders = nullptr;
    int FSJID = -1;
    int FJobID = 0;
    bool FUserInsert = true;
    bool FInserted = false;
    bool FGeenKalenders = true;

protected:
    void InitDataModule() override;
    // "Fiche" prints the current calendar with its rows, read just before.
    bool DoBeforePrint(const QString& reportName) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    bool IsFiche(const QString& reportName) const;
    void BeforeOpenKalenders();
    void CheckGeenKalenders();
    void KalenderApplied();
    int JobID();
    void BOvernemenClick();

    TQumoClientDataSet* CDSSchooljaren = nullptr;
    TQumoClientDataSet* CDSKalenderDetails = nullptr;
    TDataSource* DSKalenders = nullptr;
    TQumoDBgrid* GKalenders = nullptr;
    TQumoDBEdit* EDCode = nullptr;
    TQumoDBEdit* EDOmschrijving = nullptr;
    QPushButton* BOvernemen = nullptr;
    QLabel* LSchooljaar = nullptr;
};
