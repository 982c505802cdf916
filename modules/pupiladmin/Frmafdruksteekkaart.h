#pragma once
// Prints the pupil cards of secondary education for the pupils of chosen
// classes of an institution: the class list (job 14) and the pupil list
// (job 84) are built on the server under the screen's job id; just before
// a card report prints, job 84 prepares the card data of the ticked pupils.

#include "Klassikalelijsten.h"
#include "widgets/Qumodbform.h"

#include <QDate>

class QAction;
class QCheckBox;
class QTabWidget;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAfdrukSteekkaartForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfdrukSteekkaartForm)
public:
    static constexpr int JobKlassen = Klassikalelijsten::JobKlassen;
    static constexpr int JobSteekkaart = 84;
    static constexpr int RecordKlassen = Klassikalelijsten::RecordKlassen;
    static constexpr int RecordLeerlingen = Klassikalelijsten::RecordLeerlingen;

    explicit TAfdrukSteekkaartForm(QWidget* parent = nullptr);
    ~TAfdrukSteekkaartForm() override;

    TQumoClientDataSet* CDSKeuzeInstelling = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSSteekkaartData = nullptr;

    int JobID() const { return FJobID; }
    qint64 InstellingID() const { return FInstellingID; }
    bool SelectieGewijzigd() const { return FSelectieGewijzigd; }
    // 0 neither option, 1 "ingeschreven na", 2 "uitgeschreven na".
    int Modus() const;

protected:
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
    void OptieGewijzigd(QCheckBox* aangevinkt);
    void TabGewisseld(int index);
    void UpdateActions();

    TDataSource* FDSKlassen = nullptr;
    TDataSource* FDSLeerlingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QTabWidget* FPages = nullptr;
    TQumoDBgrid* FGRKlassen = nullptr;
    TQumoDBgrid* FGRLeerlingen = nullptr;
    QCheckBox* FCBIngeschreven = nullptr;
    QCheckBox* FCBUitgeschreven = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    int FJobID = -1;
    qint64 FInstellingID = -1;
    bool FSelectieGewijzigd = true;
};
