#pragma once
// Pupil photos between the photo folder and the photo cabinet, for the
// pupils of an institution's school (on the work date or in its school
// year): every step of a run is a line of the message log ("[I]", "[W]",
// "[E]"), and a run ends with its statistics.

#include "widgets/Qumodbform.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class TLeerlingFotoManager;
class TQumoClientDataSet;
class TQumoLookupEdit;

class TLeerlingFotoInKastForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TLeerlingFotoInKastForm)
public:
    explicit TLeerlingFotoInKastForm(QWidget* parent = nullptr);
    ~TLeerlingFotoInKastForm() override;

    TQumoClientDataSet* CDSInstelling = nullptr;
    TQumoClientDataSet* CDSLeerlingFotos = nullptr;
    TQumoLookupEdit* LEInstelling = nullptr;
    QRadioButton* RBWerkdatum = nullptr;
    QRadioButton* RBJaar = nullptr;
    QAction* AFetch = nullptr;
    QAction* ACopyTo = nullptr;
    QAction* ACopyFrom = nullptr;
    TLeerlingFotoManager* FotoManager() const { return fmFotoMgr; }
    QStringList Meldingen() const;
    void AFetchExecute();
    void ACopyToExecute();
    void ACopyFromExecute();
    void UpdateActions();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void CDSInstellingAfterOpen(TDataSet& list);
    void CDSLeerlingFotosAfterOpen();
    void LEInstellingChange();
    void Run(bool naarKast);
    void Melding(const QString& line);

    QLabel* FNaam = nullptr;
    QPlainTextEdit* MBerichten = nullptr;
    QProgressBar* FProgress = nullptr;
    TLeerlingFotoManager* fmFotoMgr = nullptr;
    bool bVerwerkenFotos = false;
};
