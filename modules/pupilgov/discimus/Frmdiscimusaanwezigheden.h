#pragma once
// The register's attendance answers shown from the query overview: a
// pupil's attendance records (type 3), from which the absences other
// schools reported are copied into the school's own registration (job 17),
// the counts per attendance code of one pupil (type 4) and the half days
// present of nursery pupils per school (type 10), each in tables of their
// own filled from the answer.

#include "discimus/Frmdiscimusjob.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TQumoDBgrid;

class TRaadpleegAanwezigheidsInfoForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TRaadpleegAanwezigheidsInfoForm)
public:
    explicit TRaadpleegAanwezigheidsInfoForm(QWidget* parent = nullptr);
    // Owns: the rows of job 17 it prepared on the server.
    ~TRaadpleegAanwezigheidsInfoForm() override;

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    TQumoClientDataSet* CDSAfwezigheden() const { return FCDSAfwezigheden; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QLabel* LLeerling() const { return FLLeerling; }
    QLabel* LSchooljaar() const { return FLSchooljaar; }
    QCheckBox* CBOverzicht() const { return FCBOverzicht; }
    // The enrolment the query asked about ("InuitID").
    int InuitID() const { return FInuitID; }
    QPushButton* BVerwerken() const { return FBVerwerken; }
    QPlainTextEdit* MLog() const { return FMLog; }
    // The log of the last run, a line each.
    QStringList LogRegels() const;
    // The job id of job 17; -1 while none was taken.
    int JobID17() const { return FJobID; }
    // Copies the absences other schools reported ("&Verwerken").
    void Verwerken();

protected:
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void Log(const QString& line);
    // False when the row fails; processed or skipped rows answer true.
    bool VerwerkRij(int llID);
    QVariant Waarde(const char* field) const;

    TQumoClientDataSet* FCDSAfwezigheden = nullptr;
    TQumoClientDataSet* FCDSCodes = nullptr;
    TQumoClientDataSet* FCDSLeerling = nullptr;
    TQumoClientDataSet* FCDSInInstelling = nullptr;
    TQumoClientDataSet* FCDSBestaand = nullptr;
    TQumoClientDataSet* FCDSJobdata = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QPushButton* FBVerwerken = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    int FInstellingID = -1;
    int FJobID = -1;
    int FOverzicht = 0;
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

class TRaadpleegAanwezighedenKleutersForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TRaadpleegAanwezighedenKleutersForm)
public:
    explicit TRaadpleegAanwezighedenKleutersForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoClientDataSet* CDSScholen() const { return FCDSScholen; }
    QLineEdit* EDSchooljaar() const { return FEDSchooljaar; }
    TQumoDBgrid* GRLeerlingen() const { return FGRLeerlingen; }
    TQumoDBgrid* GRScholen() const { return FGRScholen; }

protected:
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void FilterScholen();

    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoClientDataSet* FCDSScholen = nullptr;
    QLineEdit* FEDSchooljaar = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    TQumoDBgrid* FGRScholen = nullptr;
};
