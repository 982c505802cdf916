#pragma once
// The pupil import in the central-registration layout: reads a CSV file
// whose header has the required columns, shows its content, sends every row
// to the server in one job (482) that finds or creates the pupils, shows the
// pupils it made and renames the file "Verwerkt" + its name.

#include "widgets/Qumodbform.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TCSVDataset;
class TDataSource;
class TMeldJeAanBestand;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

class TImportLeerlingenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportLeerlingenForm)
public:
    explicit TImportLeerlingenForm(QWidget* parent = nullptr);
    ~TImportLeerlingenForm() override;

    // "Inle&zen" (or, after a read, "Leegmaken") and "Importeren".
    void ReadClick();
    void ImportClick();
    void ClearClick();
    // Whether "Inle&zen" may run: the file exists (tested again only when
    // its name changed) and an institution is chosen.
    bool CanRead();
    bool Ingelezen() const { return FIngelezen; }
    int JobID() const { return FJobID; }

    TQumoLookupEdit* LEInstelling() const { return FLEInstelling; }
    QLineEdit* EBestand() const { return FEBestand; }
    QPushButton* BRead() const { return FBRead; }
    QPushButton* BImporteren() const { return FBImporteren; }
    QTabWidget* PCPages() const { return FPages; }
    TCSVDataset* ImportDataCSV() const { return FImportDataCSV.get(); }
    TQumoClientDataSet* CDSImportLeerlingen() const { return FCDSImportLeerlingen; }

    // The header cells of a line: split at ";" and blanks, double quotes
    // grouping a cell.
    static QStringList SplitHeader(const QString& line);

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    bool HeaderComplete(const QString& fileName);
    void UpdateActions();
    void SetLocked(bool locked);
    void DefineContentFields();

    std::unique_ptr<TCSVDataset> FImportDataCSV;
    std::unique_ptr<TMeldJeAanBestand> FMeldJeAan;
    TQumoClientDataSet* FCDSInstelling = nullptr;
    TQumoClientDataSet* FCDSImportLeerlingen = nullptr;
    TDataSource* FDSImportData = nullptr;
    TDataSource* FDSImportLeerlingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    QLineEdit* FEBestand = nullptr;
    QToolButton* FBBladeren = nullptr;
    QPushButton* FBRead = nullptr;
    QPushButton* FBImporteren = nullptr;
    QTabWidget* FPages = nullptr;
    QWidget* FResultaatPage = nullptr;
    QWidget* FInhoudPage = nullptr;
    int FJobID = -1;
    int FISID = -1;
    QString FLastFileName;
    bool FLastCheck = false;
    bool FIngelezen = false;
    bool FImported = false;
    QString FInitialDir;
};
