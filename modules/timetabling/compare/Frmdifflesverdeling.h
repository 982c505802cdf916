#pragma once
// The differences between two teaching-load distributions of a school: the
// lines removed, the new lines, the lines whose hours changed and, on
// request, those whose pupil groups changed. Server job 193 compares them;
// the screen keeps one job id for its whole life, cleaned before every new
// comparison and when it closes.

#include "widgets/Qumodbform.h"

#include <QVariant>

class QAction;
class QCheckBox;
class QTabWidget;
class TQumoDBgrid;
class TQumoLookupEdit;

class TDiffLesverdelingForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TDiffLesverdelingForm)
public:
    explicit TDiffLesverdelingForm(QWidget* parent = nullptr);

    TQumoClientDataSet* CDSSelectSJ = nullptr;
    TQumoClientDataSet* CDSSelectLesVerdeling = nullptr;
    TQumoClientDataSet* CDSWeggehaald = nullptr;
    TQumoClientDataSet* CDSNieuwe = nullptr;
    TQumoClientDataSet* CDSDiffUren = nullptr;
    TQumoClientDataSet* CDSDiffKlassen = nullptr;

    TQumoLookupEdit* LUSchooljaar = nullptr;
    TQumoLookupEdit* LUInstelling = nullptr;
    TQumoLookupEdit* LUBron = nullptr;
    TQumoLookupEdit* LUDoel = nullptr;
    QCheckBox* CBAlleenInstelling = nullptr;
    QCheckBox* CBKlassen = nullptr;
    QAction* AVergelijk = nullptr;

    QVariant GetJobData() const;
    void Vergelijk();
    int Jobid() const { return FJobid; }

    // "klas", "klasgroep", "leseenheid", "lesgroep" for 0 to 3, "Onbekende
    // groep type" above; empty for null.
    static QString GroepTypeText(const QVariant& type);

    QString DefaultReportName() const override;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void InitDataModule() override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoOnGetPrintParams(QStringList& params) override;
    QString GetReportFileName(const QString& reportName) override;
    QList<TDataSet*> ExtraReportDataSets() const override;

private:
    void RefreshLesverdelingen();
    void UpdateActies();
    void OpenLijsten();
    TQumoClientDataSet* NieuwResultaat(const char* provider, const char* naam);

    TDataSource* DSSelectSJ = nullptr;
    QList<TQumoClientDataSet*> FLijsten;
    TQumoClientDataSet* CDSPersoneel = nullptr;
    QTabWidget* PCResultaten = nullptr;
    int FSJID = -1;
    int FISID = -1;
    int FSource = -1;
    int FDestination = -1;
    int FJobid = 0;
};
