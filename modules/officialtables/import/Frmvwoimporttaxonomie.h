#pragma once
// The import of the adult-education and KBI taxonomies, downloaded from
// their published location or read from a local file, with log and
// progress; after each import the server runs its follow-up tasks (job 387).

#include "widgets/Qumodbform.h"

#include "types/Admtypescodes.h"

#include <QDateTime>

#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
namespace Taxonomie {
class TTaxonomieReader;
}

class TVWOImportTaxonomieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TVWOImportTaxonomieForm)
public:
    static constexpr int JobNaImport = 387;

    explicit TVWOImportTaxonomieForm(QWidget* parent = nullptr);
    ~TVWOImportTaxonomieForm() override;

    // Applied to every reader made (a deployment's extra certificate
    // authorities, its download host).
    static void SetReaderSetup(std::function<void(Taxonomie::TTaxonomieReader&)> setup);

    QRadioButton* RBWebsite() const { return FRBWebsite; }
    QRadioButton* RBLokaal() const { return FRBLokaal; }
    QRadioButton* RBDavinci() const { return FRBDavinci; }
    QRadioButton* RBKBI() const { return FRBKBI; }
    QLineEdit* EFilename() const { return FEFilename; }
    QPlainTextEdit* MLog() const { return FMLog; }
    QAction* AImport() const { return FAImport; }
    bool Bezig() const { return FBezig; }

    void AImportExecute();
    // The follow-up tasks of one import on the server.
    void NaImport(TTaxonomieAfterImportAction action, const QDateTime& start);

protected:
    bool CanClose() override;
    void showEvent(QShowEvent* event) override;
    void DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section) override;
    void DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section) override;

private:
    void LocatieGewijzigd();
    void UpdateActions();
    void Regel(const QString& line);
    void ImporteerSoort(bool davinci);

    QRadioButton* FRBWebsite = nullptr;
    QRadioButton* FRBLokaal = nullptr;
    QLabel* FLFilename = nullptr;
    QLineEdit* FEFilename = nullptr;
    QGroupBox* FGBType = nullptr;
    QRadioButton* FRBDavinci = nullptr;
    QRadioButton* FRBKBI = nullptr;
    QLabel* FLVoortgang = nullptr;
    QProgressBar* FPVoortgang = nullptr;
    QPlainTextEdit* FMLog = nullptr;
    QAction* FAImport = nullptr;
    bool FBezig = false;
};
