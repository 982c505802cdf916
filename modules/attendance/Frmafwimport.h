#pragma once
// Imports one day's absences from a file made by another program (a dBase
// table or a CSV file, one row per pupil with a morning and an afternoon
// code): every row is matched to a pupil of the institution, by national
// number and else by name, and the codes are written through job 17 as the
// entry per class writes them. A log says what happened to every row.

#include "widgets/Qumodbform.h"

#include "comn/Idlist.h"

#include <QList>
#include <QStringList>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TCSVDataset;
class TDbfDataset;
class TQumoClientDataSet;
class TQumoDBDateEdit;
class TQumoDBgrid;
class TQumoLookupEdit;

class TAfwImportForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TAfwImportForm)
public:
    static constexpr int JobIngave = 17;

    explicit TAfwImportForm(QWidget* parent = nullptr);
    ~TAfwImportForm() override;

    TQumoClientDataSet* CDSLeerlingen = nullptr;
    TQumoClientDataSet* CDSCodes = nullptr;
    TQumoClientDataSet* CDSJob = nullptr;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;
    bool CanClose() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    TDataSet* Importdata() const;
    void Log(const QString& line);
    void ToonLog();
    void TypeChange();
    void KiesBestand();
    void Ophalen();
    bool CheckStructureImportbestand();
    void Verwerken();
    bool GetIDsOfLL();
    bool CheckAfwCodeOK(const QString& code);
    void PrepareAfwJobdata();
    bool UpdateAfwJobdata();
    void ExecuteAfwJobdata();
    void Leegmaken();
    void UpdateActions();
    QVariant JobData() const;

    int iIS_ID = -1;
    int iJobID = -1;
    TIDList IDListLL;
    QList<int> RijksRegListLL; // the import row (RecNo) of each matched id
    QString sSaveInitialDIR;
    QString FInitialDir;
    bool FOpen = false;
    bool FGesloten = false;
    QStringList FLog;
    std::unique_ptr<TCSVDataset> FCSV;
    std::unique_ptr<TDbfDataset> FDbf;
    TDataSource* FDSImport = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLabel* FLInstellingNaam = nullptr;
    TQumoDBDateEdit* FDEDatum = nullptr;
    QComboBox* FCBType = nullptr;
    QLineEdit* FEBestand = nullptr;
    QToolButton* FBBestand = nullptr;
    QToolButton* FBActie = nullptr;
    QToolButton* FBLeegmaken = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FAVerwerken = nullptr;
    QAction* FALeegmaken = nullptr;
    TQumoDBgrid* FGImport = nullptr;
    QPlainTextEdit* FMLog = nullptr;
};
