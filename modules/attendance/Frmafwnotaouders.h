#pragma once
// Notes to parents about their child's absences in a period: the user ticks
// classes of the institution of the master list (job 14), chooses the
// period and whether late arrivals count, lets the server list the pupils
// of those classes with absences in it (job 18, under the same job id) and
// prints one note per ticked pupil ("afwnota.arf").

#include "Instellingmaster.h"
#include "widgets/Qumodbform.h"

#include <QDate>
#include <QStringList>

class QCheckBox;
class QPushButton;
class QTabWidget;
class TDataSet;
class TDataSource;
class TField;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;

class TAfwNotaOudersForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwNotaOudersForm)
public:
    explicit TAfwNotaOudersForm(QWidget* parent = nullptr);
    ~TAfwNotaOudersForm() override;

    static constexpr int cJobKlassen = 14;
    static constexpr int cJobLeerlingen = 18;

    // "Voor&bereiden": job 18 for the ticked classes and the period.
    void Voorbereiden();
    bool KanVoorbereiden() const;
    int JobID() const { return FJobID; }
    int InstellingID() const { return FInstelling; }

    QTabWidget* PCNota = nullptr;
    TQumoDBgrid* GRKlassen = nullptr;
    TQumoDBgrid* GRLeerlingen = nullptr;
    TQumoDBDateEdit* DEVan = nullptr;
    TQumoDBDateEdit* DETot = nullptr;
    QCheckBox* CBTeLaat = nullptr;
    QPushButton* BVoorbereiden = nullptr;
    QPushButton* BKlassenAlles = nullptr;
    QPushButton* BKlassenNiets = nullptr;
    QPushButton* BLeerlingenAlles = nullptr;
    QPushButton* BLeerlingenNiets = nullptr;
    TQumoClientDataSet* CDSKlassen = nullptr;
    TQumoClientDataSet* CDSLeerlingen = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoOnGetPrintParams(QStringList& params) override;
    bool DoBeforePrint(const QString& reportName) override;
    void DoAfterPrint(const QString& reportName) override;
    QString GetReportFileName(const QString& reportName) override;
    bool CanClose() override;

private:
    void MasterChanged();
    void KlassenLijst();
    void CleanJobs14En18();
    QVariant Job14Data() const;
    void VanVerlaten();
    void TotVerlaten();
    void UpdateActions();

    TInstellingMaster FMaster;
    int FInstelling = -1;
    int FJobID = -1;
    int FVorigeTab = 0;
    bool FTabWissel = false;
};
