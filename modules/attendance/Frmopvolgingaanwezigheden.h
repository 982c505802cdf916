#pragma once
// The follow-up of a pupil's attendance calls to the department: for the
// pupil of the master list and a period, each collected half day with its
// department object and the last call made for it (job 349), and the full
// call history of one half day. Opened as the link "Opvolging Discimus
// Aanwezigheden" of pupil lists.

#include "widgets/Qumodbform.h"

#include <QVariant>

class QCheckBox;
class QPushButton;
class TDataSet;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TOpvolgingAanwezighedenPerLeerlingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TOpvolgingAanwezighedenPerLeerlingForm)
public:
    explicit TOpvolgingAanwezighedenPerLeerlingForm(QWidget* parent = nullptr);
    ~TOpvolgingAanwezighedenPerLeerlingForm() override;

    static constexpr int cJob = 349;

    // "&Ophalen" may run: "Tot" after "Van" and less than 365 days later.
    static bool MagOphalen(const QDate& van, const QDate& tot);
    void Ophalen();
    // The call history of the current row.
    void ToonCalls();
    // The school id of the master (null when it offers none).
    QVariant School() const;

    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QPushButton* BOphalen = nullptr;
    QCheckBox* CBEigenSchool = nullptr;
    TQumoDBgrid* GRResultaat = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;

private:
    void EigenSchoolFilter();
    void UpdateActions();
    void CalcFields(TDataSet& dataSet);

    TQumoClientDataSet* CDSResultaat = nullptr;
    TDataSource* FSchoolBron = nullptr;
    QString FSchoolVeld;
    TDataSource* FLeerlingBron = nullptr;
    int FJobID = 0;
};
