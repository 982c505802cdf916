#pragma once
// What the career screen and the enrolments tab share around the career
// manager: its defaults (whether a withdrawal or a class change adds a
// payment, and with which method and location), their preference page
// "Klaswissel - uitschrijvingen", the manager's set-up and the enrolment
// wizard that carries a class change on.
//
//     class TVWOLoopbaanForm : public TQumoDBForm, public TLoopbaanVoorkeuren { ... };
//     TLoopbaanVoorkeuren::Lees(ini, section, S("AddbetalingKlaswissel"));
//     Loopbaanvoorkeuren::BereidBeheerderVoor(beheerder, *sessie, *this, actie, selectie, jobID, vwi, *this,
//         [this] { return Loopbaanvoorkeuren::NieuweExportReferentie(*FExportRef); });
//
// The payment group of the page ("Betaling toevoegen", "Standaard
// betaalwijze", "Standaard vestigingsplaats:") also serves the materials
// page of the amounts to pay.

#include "widgets/Screendata.h"
#include "widgets/Settingsframe.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QFormLayout;
class QGroupBox;
class TCustomIniFile;
class TDMQumo;
class TQumoClientDataSet;
class TQumoDBForm;
class TQumoLookupEdit;
class TVWOInschrijfWizardForm;
class TVWOLoopbaanBeheerderForm;

// The career manager's defaults of a screen (its settings).
struct TLoopbaanVoorkeuren
{
    bool AddbetalingUitschrijving = true;
    bool AddbetalingKlaswissel = true;
    int VPUitschrijving = -1;
    int VPKlaswissel = -1;
    int BWUitschrijving = -1;
    int BWKlaswissel = -1;

    // The keys in the screen's section; klaswisselSleutel is the key of
    // AddbetalingKlaswissel, which each screen has always spelt its own way.
    static QStringList Sleutels(const QString& klaswisselSleutel);
    void Bewaar(TCustomIniFile& ini, const QString& section, const QString& klaswisselSleutel) const;
    void Lees(TCustomIniFile& ini, const QString& section, const QString& klaswisselSleutel);
};

namespace Loopbaanvoorkeuren {

// A payment group of a preference page: the box titled `titel` (object name
// "GB<naam>") with "CBAddBetaling<naam>", "LUBW<naam>" on the payment methods
// and "LUVP<naam>" on the locations. `bovenaan` adds rows above them.
struct TBetalingGroep
{
    QGroupBox* Box = nullptr;
    QCheckBox* Betaling = nullptr;
    TQumoLookupEdit* Methode = nullptr;
    TQumoLookupEdit* Vestiging = nullptr;
};
TBetalingGroep MaakBetalingGroep(QWidget* parent, const QString& titel, const QString& naam,
                                 TQumoClientDataSet* methodes, TQumoClientDataSet* vestigingen,
                                 const std::function<void(QGroupBox*, QFormLayout*)>& bovenaan = {});

// Sets the career manager up for `actie` on the career lines `selectie` of
// enrolment `vwiID` under job `jobID`: the session, the server's date, the
// right to delete and the defaults of the action; a withdrawal also gets the
// accounting reference `exportReferentie` hands out.
void BereidBeheerderVoor(TVWOLoopbaanBeheerderForm& beheerder, TDMQumo& sessie, const TQumoDBForm& scherm, int actie,
                         const QStringList& selectie, int jobID, int vwiID, const TLoopbaanVoorkeuren& voorkeuren,
                         const std::function<int()>& exportReferentie);

// A new accounting reference from the reference dataset (provider
// "DSPGetExportTallixRefID"), which is closed again.
int NieuweExportReferentie(TQumoClientDataSet& referenties);

// The enrolment wizard a class change goes on in: the participant, the
// enrolment date, the date of the change, the manager's job and the
// institution its courses page starts on. klaswisselOK runs when the wizard
// completes the change, herlees (as a user action) when the wizard closes
// whatever its outcome; neither once the screen is gone.
struct TKlaswissel
{
    int LeerlingID = -1;
    QDate InschrijfDatum;
    QDate KlaswisselDatum;
    int JobID = 0;
    int InstellingID = -1;
};
void KoppelKlaswisselWizard(TQumoDBForm& scherm, TVWOInschrijfWizardForm& wizard, const TKlaswissel& klaswissel,
                            std::function<void()> klaswisselOK, std::function<void()> herlees);

} // namespace Loopbaanvoorkeuren

// "Klaswissel - uitschrijvingen": the career manager's defaults of the
// screen the page belongs to (a screen with TLoopbaanVoorkeuren).
class TLoopbaanVoorkeurenFrame : public TFormSettingsFrame
{
public:
    explicit TLoopbaanVoorkeurenFrame(const QString& naam, QWidget* parent = nullptr);

    QString GetTabCaption() override;
    void Init() override {}
    void Final() override {}
    void Load() override;
    void Save() override;
    bool Modified() override;

    QCheckBox* CBAddBetalingUitschrijving = nullptr;
    QCheckBox* CBAddBetalingKlaswissel = nullptr;
    TQumoLookupEdit* LUBWUitschrijving = nullptr;
    TQumoLookupEdit* LUBWKlaswissel = nullptr;
    TQumoLookupEdit* LUVPUitschrijving = nullptr;
    TQumoLookupEdit* LUVPKlaswissel = nullptr;

private:
    TLoopbaanVoorkeuren* Voorkeuren() const;

    TScreenData FData{this};
    TQumoClientDataSet* FMethodes = nullptr;
    TQumoClientDataSet* FVestigingen = nullptr;
};
