#pragma once
// The register's answers to the support, certificate, CLB, refusal and
// school-career queries: each screen runs the server job that turns the
// stored answer into rows (475, 479, 480, 489, 504), shows those rows and
// cleans the job when it closes.

#include "discimus/Frmdiscimusjob.h"

#include <QMap>

class QLabel;
class QPushButton;
class QTreeWidget;
class TQumoDBgrid;

namespace Frmdiscimusantwoorden {

// Support rows of record type 1 come from a supporting school: its columns
// show instead of the own school's and "Leerling in databank".
QStringList OndersteuningZichtbaar(int eersteTypeRecord);
// The pupils the school-career answer was about, as the info label says.
QString KeuzeTekst(int keuze);

} // namespace Frmdiscimusantwoorden

// The common pattern: the job with its values, the row datasets opened on
// the job id, the school-year label and the filter text of printing.
class TDiscimusAntwoordForm : public TDiscimusJobForm
{
public:
    explicit TDiscimusAntwoordForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    int ServerJobID() const { return FJobID; }
    QString FilterText() const { return FFilterText; }
    QLabel* LSchooljaar() const { return FLSchooljaar; }
    QStringList PrintParameters();

protected:
    // The member's job, its values after the query id, and its datasets
    // (the first one the screen's main data).
    virtual int JobNummer() const = 0;
    virtual QVariantList JobWaarden() const { return {}; }
    virtual bool ToonSchooljaar() const { return true; }
    // After the rows are open.
    virtual void RijenGeopend() {}
    void AddRijen(TQumoClientDataSet* ds) { FRijen << ds; }
    QVBoxLayout* Pagina(const char* tab);
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

    QList<TQumoClientDataSet*> FRijen;
    QVBoxLayout* FKop = nullptr;

private:
    QLabel* FLSchooljaar = nullptr;
    QString FFilterText;
    int FJobID = -1;
};

class TRaadpleegLLOndersteuningForm : public TDiscimusAntwoordForm
{
    QUMO_FORM_CLASS(TRaadpleegLLOndersteuningForm)
public:
    explicit TRaadpleegLLOndersteuningForm(QWidget* parent = nullptr);
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoDBgrid* Grid() const { return FGrid; }

protected:
    int JobNummer() const override { return 475; }
    QVariantList JobWaarden() const override { return {0}; }
    void RijenGeopend() override;

private:
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
};

// Pupils with their certificates or CLB reports, in two levels.
class TDiscimusLeerlingDetailsForm : public TDiscimusAntwoordForm
{
public:
    explicit TDiscimusLeerlingDetailsForm(QWidget* parent, const char* tab, bool clb, bool eigen);
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoClientDataSet* CDSDetails() const { return FCDSDetails; }
    QTreeWidget* Tree() const { return FTree; }
    QPushButton* BOpenAlles() const { return FBOpen; }
    QPushButton* BSluitAlles() const { return FBSluit; }

protected:
    void RijenGeopend() override;

private:
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoClientDataSet* FCDSDetails = nullptr;
    QTreeWidget* FTree = nullptr;
    QPushButton* FBOpen = nullptr;
    QPushButton* FBSluit = nullptr;
    bool FCLB = false;
    bool FEigen = false;
};

class TRaadpleegEigenStudiebewijzenForm : public TDiscimusLeerlingDetailsForm
{
    QUMO_FORM_CLASS(TRaadpleegEigenStudiebewijzenForm)
public:
    explicit TRaadpleegEigenStudiebewijzenForm(QWidget* parent = nullptr);

protected:
    int JobNummer() const override { return 479; }
    QVariantList JobWaarden() const override { return {1}; }
};

class TRaadpleegVorigeStudiebewijzenForm : public TDiscimusLeerlingDetailsForm
{
    QUMO_FORM_CLASS(TRaadpleegVorigeStudiebewijzenForm)
public:
    explicit TRaadpleegVorigeStudiebewijzenForm(QWidget* parent = nullptr);

protected:
    int JobNummer() const override { return 479; }
    QVariantList JobWaarden() const override { return {0}; }
};

class TRaadpleegCLBForm : public TDiscimusLeerlingDetailsForm
{
    QUMO_FORM_CLASS(TRaadpleegCLBForm)
public:
    explicit TRaadpleegCLBForm(QWidget* parent = nullptr);

protected:
    int JobNummer() const override { return 480; }
    QVariantList JobWaarden() const override { return {0}; }
};

class TRaadpleegWeigeringenForm : public TDiscimusAntwoordForm
{
    QUMO_FORM_CLASS(TRaadpleegWeigeringenForm)
public:
    explicit TRaadpleegWeigeringenForm(QWidget* parent = nullptr);
    TQumoClientDataSet* CDSWeigeringen() const { return FCDSWeigeringen; }
    QLabel* Label(const QString& caption) const { return FLabels.value(caption); }

protected:
    int JobNummer() const override { return 489; }
    bool ToonSchooljaar() const override { return false; }
    void RijenGeopend() override;

private:
    TQumoClientDataSet* FCDSWeigeringen = nullptr;
    QMap<QString, QLabel*> FLabels;
};

class TRaadpleegSchoolloopbanenForm : public TDiscimusAntwoordForm
{
    QUMO_FORM_CLASS(TRaadpleegSchoolloopbanenForm)
public:
    explicit TRaadpleegSchoolloopbanenForm(QWidget* parent = nullptr);
    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoClientDataSet* CDSLoopbanen() const { return FCDSLoopbanen; }
    QLabel* LInfo() const { return FLInfo; }
    TQumoDBgrid* GRLeerlingen() const { return FGRLeerlingen; }

protected:
    int JobNummer() const override { return 504; }
    bool ToonSchooljaar() const override { return false; }
    void RijenGeopend() override;

private:
    void FilterLoopbanen();

    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TQumoClientDataSet* FCDSLoopbanen = nullptr;
    TQumoClientDataSet* FCDSInfo = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QLabel* FLInfo = nullptr;
};
