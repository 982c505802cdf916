#pragma once
// The concordance of official units and module variants of adult
// education: its rows, the import of the maker's workbook (downloaded over
// https or chosen locally) and, for user 0, the export of recent changes as
// a database script.

#include "widgets/Qumodbform.h"

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBgrid;

class TEenheidVWOModuleConcordantieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TEenheidVWOModuleConcordantieForm)
public:
    explicit TEenheidVWOModuleConcordantieForm(QWidget* parent = nullptr);
    ~TEenheidVWOModuleConcordantieForm() override;

    // Where the download goes: the server (else the setting of the
    // taxonomy download) and extra certificate authorities.
    struct TDownload
    {
        QString Host;
        QString CAFile;
    };
    static void SetDownloadSetup(std::function<void(TDownload&)> setup);

    void AImportExecute();
    void AExportExecute();

    QRadioButton* RBWebsite = nullptr;
    QRadioButton* RBLokaal = nullptr;
    QGroupBox* RGwebsite = nullptr;
    QRadioButton* RBHBO = nullptr;
    QRadioButton* RBSVWO = nullptr;
    QLabel* LFilename = nullptr;
    QLineEdit* EFilename = nullptr;
    QAction* AImport = nullptr;
    QAction* AExport = nullptr;
    QProgressBar* PBImport = nullptr;
    TQumoDBgrid* GRConcordantie = nullptr;
    TQumoClientDataSet* CDSConcordantie = nullptr;
    TQumoClientDataSet* CDSEenheden = nullptr;
    TQumoClientDataSet* CDSModuleVarianten = nullptr;

protected:
    void InitDataModule() override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void LocatieGewijzigd();
    void UpdateActions();
    QString Download(int kind);
    void ImporteerWerkblad(const QString& bestand, const QString& werkblad, int kind);

    TDataSource* DSConcordantie = nullptr;
};
