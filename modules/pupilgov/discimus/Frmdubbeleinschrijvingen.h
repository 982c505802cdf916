#pragma once
// The register's answer to a double-enrolment query (job 343): the
// school's pupils also enrolled at another school, the other school's
// details, and the pupils the school may write out drawn in yellow.

#include "discimus/Frmdiscimusjob.h"

#include <QDate>
#include <QMap>

class QLabel;
class TQumoDBgrid;

namespace Frmdubbeleinschrijvingen {

// The remark of a row: the first 1024 characters of the memo of a row of
// record type 1, else nothing.
QString Opmerking(int typeRecord, const QString& memo);
// A pupil may be written out here when the own enrolment moment lies on an
// earlier day than the other one.
bool MagUitgeschreven(const QDateTime& eigen, const QDateTime& ander);

} // namespace Frmdubbeleinschrijvingen

class TRaadpleegDubbeleInschrijvingenForm : public TDiscimusJobForm
{
    QUMO_FORM_CLASS(TRaadpleegDubbeleInschrijvingenForm)
public:
    explicit TRaadpleegDubbeleInschrijvingenForm(QWidget* parent = nullptr);

    void ShowJobDetails(int jobID, int instellingID, const QStringList& params, QIODevice& details) override;

    TQumoClientDataSet* CDSLeerlingen() const { return FCDSLeerlingen; }
    TQumoDBgrid* Grid() const { return FGrid; }
    QLabel* Label(const QString& parameter) const { return FLabels.value(parameter); }
    QString FilterText() const { return FFilterText; }
    int ServerJobID() const { return FJobID; }
    // The parameters a print of the screen gets.
    QStringList PrintParameters();

protected:
    void InitDataModule() override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool CanClose() override;

private:
    TQumoClientDataSet* FCDSLeerlingen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TQumoDBgrid* FGrid = nullptr;
    QMap<QString, QLabel*> FLabels;
    QString FFilterText;
    int FJobID = -1;
};
