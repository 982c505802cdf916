#pragma once
// The staff-platform (Persona) configuration of an institution: whether it
// works with the platform, which kinds of notification go out at once, and
// which are offered for digital signing, mailed or printed when one is made
// or sent. Switching the platform on fetches the platform ids of the
// institution's staff: the initialisation dialog sends every pending
// notification (job 508) and names those that failed.

#include "widgets/Qumodbform.h"

#include <QStringList>

class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class TDataSource;
class TQumoClientDataSet;
class TQumoDBCheckFlags;
class TQumoDBEdit;

class TISPersonaConfiguratieForm : public TQumoDBForm
{
    QUMO_FORM_CLASS(TISPersonaConfiguratieForm)
public:
    // Bit 6 of IS_FLAGS2: the institution works with the platform.
    static constexpr int PersonaActiefBit = 6;

    explicit TISPersonaConfiguratieForm(QWidget* parent = nullptr);
    ~TISPersonaConfiguratieForm() override;

    TQumoClientDataSet* CDSPersonaSettings() const { return FCDSPersonaSettings; }
    // The check box of a bit of one of the institution's Persona fields;
    // nullptr when that bit has none.
    TQumoDBCheckFlags* BitBox(const QString& field, int bit) const;

protected:
    void DoSetMasterBrowser(TDataSource* master) override;

private:
    void BeforePost(TDataSet& dataSet);
    void Applied();
    QWidget* BitPage(QWidget* parent, const char* field, bool live, const char* hint);

    TQumoClientDataSet* FCDSPersonaSettings = nullptr;
    TDataSource* FDSPersonaSettings = nullptr;
    TQumoDBEdit* FLNaam = nullptr;
    QTabWidget* FPCPersona = nullptr;
    bool FPersonaAangezet = false;
};

class TPersonaInitInstellingDlg : public TQumoDBForm
{
    QUMO_FORM_CLASS(TPersonaInitInstellingDlg)
public:
    explicit TPersonaInitInstellingDlg(QWidget* parent = nullptr);
    ~TPersonaInitInstellingDlg() override;

    // Fetches the platform ids of the institution's staff: shows the dialog
    // (on the owner's connection) only when notifications wait.
    static void InitPersonaInstelling(TQumoForm& owner, int isID);

    TQumoClientDataSet* CDSMeldingen() const { return FCDSMeldingen; }
    QProgressBar* PBVoortgang() const { return FPBVoortgang; }
    int Totaal() const { return FTotaal; }
    int Verwerkt() const { return FVerwerkt; }
    // "Melding %d: %s" of each notification that could not be sent.
    const QStringList& Mislukt() const { return FMislukt; }

    void LoadMeldingen(int isID);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TimerTick();
    void VerwerkMeldingen();

    TQumoClientDataSet* FCDSMeldingen = nullptr;
    QProgressBar* FPBVoortgang = nullptr;
    QTimer* FTimer = nullptr;
    int FTotaal = 0;
    int FVerwerkt = 0;
    QStringList FMislukt;
};
