#pragma once
// The urgent import of the department's official tables: per table the
// published and the stored version, the tables to import (changes or in
// full) ticked by the user, the import run at once with its log and
// progress. The server imports every night; this screen is for what cannot
// wait.

#include "widgets/Qumodbform.h"

#include "rtl/Format.h"

#include <functional>
#include <memory>
#include <span>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QTabWidget;
class QTableWidget;
class TOffTabellenClientImporter;

class TImportOffTabellenForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TImportOffTabellenForm)
public:
    // The grid's columns.
    enum TKolom { kTableName, kWebVersion, kDBVersion, kIsNewer, kDoImport, kFullImport, kIndex, kAantal };

    explicit TImportOffTabellenForm(QWidget* parent = nullptr);
    ~TImportOffTabellenForm() override;

    // The importer on the owner's connection; what SetImporterSetup gave
    // is applied to it (a deployment's extra certificate authorities).
    static std::unique_ptr<TOffTabellenClientImporter> MaakImporter(TQumoForm& owner);
    static void SetImporterSetup(std::function<void(TOffTabellenClientImporter&)> setup);

    TOffTabellenClientImporter* Importer() const { return FImporter.get(); }
    QTableWidget* Grid() const { return FGrid; }
    QPlainTextEdit* MLog() const { return FMLog; }
    QAction* APrepare() const { return FAPrepare; }
    QAction* AExecute() const { return FAExecute; }
    bool Bezig() const { return FBezig; }

    void DoPrepare();
    void AExecuteExecute();
    void ShowTabellen();

    void Log(const QString& fmt, std::span<const Sysutils::FormatArg> args);
    void Init(const QString& titel, int stappen);
    void Step(int);

protected:
    void InitDataModule() override;
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;

private:
    void GridGewijzigd(int row, int column);
    void UpdateActions();
    void Regel(const QString& line);

    std::unique_ptr<TOffTabellenClientImporter> FImporter;
    QTabWidget* FPages = nullptr;
    QWidget* FTSLog = nullptr;
    QLabel* FLUitleg = nullptr;
    QLabel* FLTitel = nullptr;
    QLabel* FLAantal = nullptr;
    QTableWidget* FGrid = nullptr;
    QProgressBar* FProgress = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    QAction* FAPrepare = nullptr;
    QAction* FAExecute = nullptr;
    bool FBezig = false;
    bool FVullen = false;
};
