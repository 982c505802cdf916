#pragma once
// The base of the screens that print one document per pupil for the pupils
// of chosen classes of an institution: the class list (job 14) and the
// pupil list (job 179) are built on the server under the screen's job id;
// a descendant prepares its print data around each print (BeforePrintjob,
// AfterPrintjob) and cleans it on closing (CleanPrintjob). Not registered
// itself.

#include "Klassikalelijsten.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QCheckBox;
class QTabWidget;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TKlassikaleAfdrukForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TKlassikaleAfdrukForm)
public:
    static constexpr int JobKlassen = Klassikalelijsten::JobKlassen;
    static constexpr int JobLeerlingen = 179;
    static constexpr int RecordKlassen = Klassikalelijsten::RecordKlassen;
    static constexpr int RecordLeerlingen = Klassikalelijsten::RecordLeerlingen;

    explicit TKlassikaleAfdrukForm(QWidget* parent = nullptr);
    ~TKlassikaleAfdrukForm() override;

    TQumoClientDataSet* CDSKeuzeInstelling = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;

    int JobID() const { return FJobID; }
    qint64 InstellingID() const { return FInstellingID; }
    bool SelectieGewijzigd() const { return FSelectieGewijzigd; }

protected:
    // The print data of the descendant, around each print and on closing.
    virtual void BeforePrintjob(const QString& reportName, int jobID);
    virtual void AfterPrintjob(int jobID);
    virtual void CleanPrintjob(int jobID);
    // The dataset a report without a layout lists (the descendant's print
    // data); nullptr: the class list.
    virtual TDataSet* PrintDataSet(const QString& reportName);

    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    TDataSet* ListReportDataSet(const QString& reportName) override;
    bool CanClose() override;

private:
    void InstellingGekozen();
    void BouwLeerlingen();
    void Selecteer(bool alles);
    void TabGewisseld(int index);

    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QTabWidget* FPages = nullptr;
    QCheckBox* FCBVanaf = nullptr;
    TQumoDBDateEdit* FDEVanaf = nullptr;
    int FJobID = -1;
    qint64 FInstellingID = -1;
    bool FSelectieGewijzigd = true;
};
