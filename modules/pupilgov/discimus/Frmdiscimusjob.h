#pragma once
// The base of the screens that show the register's answer to one query:
// a header with the query's type, dates, requester and call state, read
// from "DSPDiscimusJob" on the query id of the master row (DJ_ID). Once
// the row is read the screen judges the call (DiscimusJobMelding) and
// either says why there is nothing to show, or hands the answer to
// ShowJobDetails of the kind's screen.

#include "widgets/Qumodbform.h"

#include <QByteArray>
#include <QStringList>

class QIODevice;
class QLabel;
class QVBoxLayout;
class TQumoClientDataSet;

namespace Frmdiscimusjob {

// The message that keeps a query's answer from being shown, given the
// call's status and result code and the result code's text; empty when the
// answer is to be shown. An empty status counts as "V", an empty code as
// "F".
QString DiscimusJobMelding(const QString& callStatus, const QString& foutCode, const QString& foutCodeTekst);

} // namespace Frmdiscimusjob

class TDiscimusJobForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiscimusJobForm)
public:
    explicit TDiscimusJobForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSJob() const { return FCDSJob; }
    // The header's value labels by caption ("Type raadpleging", ...).
    QLabel* HeaderLabel(const QString& caption) const;
    // Reads the query again and judges it (as after opening).
    void ToonResultaat();

    virtual void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details);

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    // The layout of the report folder, else the one the module ships.
    QString GetReportFileName(const QString& reportName) override;
    // The space below the header that the kind's screen fills.
    QVBoxLayout* BodyLayout() const { return FBody; }

private:
    void VulHeader();
    void Beoordeel();
    int QueryID() const;

    TQumoClientDataSet* FCDSJob = nullptr;
    TDataSource* FDSJob = nullptr;
    QVBoxLayout* FBody = nullptr;
    QList<std::pair<QString, QLabel*>> FHeader;
};
