#pragma once
// Staff photos between the photo folder and the photo cabinet, for the
// staff of an institution (on the work date or in its school year): every
// step of a run is a line of the message memo ("[I]", "[W]", "[E]"), and a
// run ends with its statistics.

#include "Fotokast.h"
#include "widgets/Qumodbform.h"

#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QRadioButton;
class TPersoneelFotoManager;
class TQumoClientDataSet;
class TQumoDBgrid;
class TQumoLookupEdit;

namespace Pstabs {
class TInstellingKeuze;
}

class TPersoneelFotoInKastForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersoneelFotoInKastForm)
public:
    explicit TPersoneelFotoInKastForm(QWidget* parent = nullptr);
    ~TPersoneelFotoInKastForm() override;

    TQumoClientDataSet* CDSPersoneel() const { return FPersoneel; }
    TQumoLookupEdit* InstellingLookup() const { return FLEInstelling; }
    TPersoneelFotoManager* FotoManager() const { return FFotoMgr; }
    QStringList Meldingen() const;
    void Ophalen();
    void NaarKast();
    void UitKast();

protected:
    void InitDataModule() override;
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void InstellingenOpen(TDataSet& list);
    void InstellingChanged();
    void PersoneelOpen();
    void Run(bool naarKast);
    Fotokast::TScherm Scherm();
    void Melding(const QString& line);
    void UpdateActions();

    TQumoClientDataSet* FPersoneel = nullptr;
    TQumoClientDataSet* FInstellingen = nullptr;
    TQumoLookupEdit* FLEInstelling = nullptr;
    std::unique_ptr<Pstabs::TInstellingKeuze> FKeuze;
    QRadioButton* FRBWerkdatum = nullptr;
    QRadioButton* FRBJaar = nullptr;
    QPlainTextEdit* FMemo = nullptr;
    QProgressBar* FProgress = nullptr;
    QAction* FAOphalen = nullptr;
    QAction* FANaarKast = nullptr;
    QAction* FAUitKast = nullptr;
    TPersoneelFotoManager* FFotoMgr = nullptr;
    bool FBusy = false;
};
