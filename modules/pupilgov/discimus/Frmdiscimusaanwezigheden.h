#pragma once
// The register's attendance answers shown from the query overview: a
// pupil's attendance records (type 3) and the counts per attendance code
// of one pupil (type 4), each in a table of its own filled from the answer.

#include "discimus/Frmdiscimusjob.h"

class QCheckBox;
class QLabel;
class TQumoDBgrid;

class TRaadpleegAanwezigheidsInfoForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TRaadpleegAanwezigheidsInfoForm)
public:
    explicit TRaadpleegAanwezigheidsInfoForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    TQumoClientDataSet* CDSAfwezigheden() const { return FCDSAfwezigheden; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QLabel* LLeerling() const { return FLLeerling; }
    QLabel* LSchooljaar() const { return FLSchooljaar; }
    QCheckBox* CBOverzicht() const { return FCBOverzicht; }
    // The enrolment the query asked about ("InuitID").
    int InuitID() const { return FInuitID; }

private:
    TQumoClientDataSet* FCDSAfwezigheden = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QLabel* FLLeerling = nullptr;
    QLabel* FLSchooljaar = nullptr;
    QCheckBox* FCBOverzicht = nullptr;
    int FInuitID = -1;
};

class TRaadpleegTotalenAanwezigheidsInfoForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TRaadpleegTotalenAanwezigheidsInfoForm)
public:
    explicit TRaadpleegTotalenAanwezigheidsInfoForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    TQumoClientDataSet* CDSTotalen() const { return FCDSTotalen; }
    QLabel* LLeerling() const { return FLLeerling; }
    QLabel* LSchooljaar() const { return FLSchooljaar; }
    QCheckBox* CBOverzicht() const { return FCBOverzicht; }

private:
    TQumoClientDataSet* FCDSTotalen = nullptr;
    QLabel* FLLeerling = nullptr;
    QLabel* FLSchooljaar = nullptr;
    QCheckBox* FCBOverzicht = nullptr;
};
