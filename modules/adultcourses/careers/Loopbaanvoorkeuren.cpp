/*
 * Carries the payment defaults for withdrawals and class changes between the ini file, the
 * preference page and the career manager. Lees fills the six values of a screen, the page shows
 * and alters that same object, Bewaar writes it back, and BereidBeheerderVoor hands the manager
 * the three values that fit the action. When a class change continues in the enrolment wizard,
 * KoppelKlaswisselWizard passes the data on and ties the wizard's callbacks to the lifetime of the
 * screen.
 */
#include "Loopbaanvoorkeuren.h"

#include "Dlgvwoloopbaanbeheerder.h"
#include "Fravwocursussen.h"
#include "Fravwoinschrijfwizard.h"
#include "Frmvwoinschrijfwizard.h"
#include "db/Connection.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace {

// The right the career manager's delete follows (bit 3).
constexpr auto cInschrijvingenRights = "TVWOCursistVWOInschrijvingenForm";

} // namespace

// --- the defaults

QStringList TLoopbaanVoorkeuren::Sleutels(const QString& klaswisselSleutel)
{
    // These are the same six keys that Bewaar writes and Lees reads; a setting added to one of the
    // three belongs in the other two as well.
    return {S("AddbetalingUitschrijving"), S("BWUitschrijving"), S("VPUitschrijving"),
            klaswisselSleutel,             S("BWKlaswissel"),    S("VPKlaswissel")};
}

void TLoopbaanVoorkeuren::Bewaar(TCustomIniFile& ini, const QString& section, const QString& klaswisselSleutel) const
{
    ini.WriteBool(section, S("AddbetalingUitschrijving"), AddbetalingUitschrijving);
    ini.WriteInteger(section, S("BWUitschrijving"), BWUitschrijving);
    ini.WriteInteger(section, S("VPUitschrijving"), VPUitschrijving);
    ini.WriteBool(section, klaswisselSleutel, AddbetalingKlaswissel);
    ini.WriteInteger(section, S("BWKlaswissel"), BWKlaswissel);
    ini.WriteInteger(section, S("VPKlaswissel"), VPKlaswissel);
}

void TLoopbaanVoorkeuren::Lees(TCustomIniFile& ini, const QString& section, const QString& klaswisselSleutel)
{
    // All six fields are overwritten, even when a key is absent: the flags then become true and
    // the ids -1, the values the struct also starts with.
    AddbetalingUitschrijving = ini.ReadBool(section, S("AddbetalingUitschrijving"), true);
    BWUitschrijving = ini.ReadInteger(section, S("BWUitschrijving"), -1);
    VPUitschrijving = ini.ReadInteger(section, S("VPUitschrijving"), -1);
    AddbetalingKlaswissel = ini.ReadBool(section, klaswisselSleutel, true);
    BWKlaswissel = ini.ReadInteger(section, S("BWKlaswissel"), -1);
    VPKlaswissel = ini.ReadInteger(section, S("VPKlaswissel"), -1);
}

namespace Loopbaanvoorkeuren {

TBetalingGroep MaakBetalingGroep(QWidget* parent, const QString& titel, const QString& naam,
                                 TQumoClientDataSet* methodes, TQumoClientDataSet* vestigingen,
                                 const std::function<void(QGroupBox*, QFormLayout*)>& bovenaan)
{
    TBetalingGroep groep;
    groep.Box = Named<QGroupBox>(S("GB") + naam, titel, parent);
    auto* form = new QFormLayout(groep.Box);
    // The default for bovenaan is an empty std::function, and calling that would throw, hence the
    // test. It runs before the first addRow below, which is what puts its rows on top.
    if (bovenaan)
        bovenaan(groep.Box, form);
    groep.Betaling = Named<QCheckBox>(S("CBAddBetaling") + naam, S("Betaling toevoegen"), groep.Box);
    form->addRow(groep.Betaling);
    groep.Methode = Named<TQumoLookupEdit>(S("LUBW") + naam, groep.Box);
    // The lists are only attached here; opening them is up to the caller, as the preference page
    // does in Load.
    groep.Methode->SetLookupDataSet(methodes, S("P_ID"), S("P_OMSCHRIJVING"));
    form->addRow(S("Standaard betaalwijze"), groep.Methode);
    groep.Vestiging = Named<TQumoLookupEdit>(S("LUVP") + naam, groep.Box);
    groep.Vestiging->SetLookupDataSet(vestigingen, S("VP_ID"), S("VP_NAAM"));
    form->addRow(S("Standaard vestigingsplaats:"), groep.Vestiging);
    return groep;
}

void BereidBeheerderVoor(TVWOLoopbaanBeheerderForm& beheerder, TDMQumo& sessie, const TQumoDBForm& scherm, int actie,
                         const QStringList& selectie, int jobID, int vwiID, const TLoopbaanVoorkeuren& voorkeuren,
                         const std::function<int()>& exportReferentie)
{
    beheerder.SetDataModule(sessie);
    beheerder.SetActie(actie);
    beheerder.SetSelectie(selectie);
    beheerder.SetJobID(jobID);
    beheerder.SetVWIID(vwiID);
    beheerder.SetServerDatum(scherm.GetConnection()->GetServerDatum());
    // Tests bit 3: rights of 9 (8 + 1) give 8 and allow deleting, rights of 7 give 0 and do not.
    beheerder.SetWisRecht((sessie.GetRights(S(cInschrijvingenRights)) & 8) != 0);
    beheerder.SetPlacement(TDialogPlacement::Screen);
    beheerder.InitWizard();
    // Every action other than a class change takes the second branch. Only there is
    // exportReferentie called, so a class change asks for no new reference, while for the other
    // actions the function must not be empty.
    if (actie == TVWOLoopbaanBeheerderForm::ActieKlaswissel) {
        beheerder.SetAddBetaling(voorkeuren.AddbetalingKlaswissel);
        beheerder.SetDefBetaalwijze(voorkeuren.BWKlaswissel);
        beheerder.SetDefVP(voorkeuren.VPKlaswissel);
    } else {
        beheerder.SetExportReferentie(exportReferentie());
        beheerder.SetAddBetaling(voorkeuren.AddbetalingUitschrijving);
        beheerder.SetDefBetaalwijze(voorkeuren.BWUitschrijving);
        beheerder.SetDefVP(voorkeuren.VPUitschrijving);
    }
}

int NieuweExportReferentie(TQumoClientDataSet& referenties)
{
    // Closing first makes Open fetch a new row even if the dataset was left open. The number is
    // copied out before the last Close, after which the row is gone.
    referenties.Close();
    referenties.Open();
    const int referentie = referenties.FieldByName(S("NEWREF"))->AsInteger();
    referenties.Close();
    return referentie;
}

void KoppelKlaswisselWizard(TQumoDBForm& scherm, TVWOInschrijfWizardForm& wizard, const TKlaswissel& klaswissel,
                            std::function<void()> klaswisselOK, std::function<void()> herlees)
{
    wizard.SetleerlingID(klaswissel.LeerlingID);
    wizard.SetInschrijfDatum(klaswissel.InschrijfDatum);
    wizard.JobID = klaswissel.JobID;
    wizard.SetKlasWissel(true);
    wizard.SetKlaswisselDatum(klaswissel.KlaswisselDatum);
    // The wizard or its courses page may be absent; the starting institution is then simply not
    // set.
    if (wizard.FWizard && wizard.FWizard->VWOCursussenFrame1)
        wizard.FWizard->VWOCursussenFrame1->DefaultISID = klaswissel.InstellingID;
    // The callbacks can outlive the screen, so they hold a QPointer, which becomes null when the
    // screen is destroyed, and test it before calling back.
    QPointer<TQumoDBForm> zelf(&scherm);
    wizard.SetKlaswisselOK([zelf, klaswisselOK = std::move(klaswisselOK)] {
        if (zelf)
            klaswisselOK();
    });
    // Fires when the wizard object is deleted, not when it is merely hidden, so the wizard must be
    // deleted on closing for herlees to run. The screen as context object drops the connection
    // once it is gone; the pointer test also covers a screen already being destroyed, since a
    // QWidget clears its QPointers before deleting its children.
    QObject::connect(&wizard, &QObject::destroyed, &scherm, [zelf, herlees = std::move(herlees)] {
        if (zelf)
            TQumoDBForm::RunUserAction(herlees);
    });
}

} // namespace Loopbaanvoorkeuren

// --- the preference page

TLoopbaanVoorkeurenFrame::TLoopbaanVoorkeurenFrame(const QString& naam, QWidget* parent) : TFormSettingsFrame(parent)
{
    setObjectName(naam);
    FMethodes = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("BETW")));
    FMethodes->SetIndexFieldNames(S("P_CODE"));
    FVestigingen = FData.CreateClientDataSet(S("DSPSelectVP"), S("CDSVestigingen"));
    auto* layout = new QVBoxLayout(this);
    const auto groep = [this, layout](const char* titel, const char* naam, QCheckBox*& betaling,
                                      TQumoLookupEdit*& methode, TQumoLookupEdit*& vestiging) {
        // Both datasets must have been created by now. The control pointers come in by reference,
        // so the lambda fills the members of the page directly.
        const Loopbaanvoorkeuren::TBetalingGroep g =
            Loopbaanvoorkeuren::MaakBetalingGroep(this, S(titel), S(naam), FMethodes, FVestigingen);
        betaling = g.Betaling;
        methode = g.Methode;
        vestiging = g.Vestiging;
        layout->addWidget(g.Box);
    };
    groep("Voorkeuren bij uitschrijving", "Uitschrijving", CBAddBetalingUitschrijving, LUBWUitschrijving,
          LUVPUitschrijving);
    groep("Voorkeuren bij klaswissel", "Klaswissel", CBAddBetalingKlaswissel, LUBWKlaswissel, LUVPKlaswissel);
    layout->addStretch(1);
}

QString TLoopbaanVoorkeurenFrame::GetTabCaption()
{
    return S("Klaswissel - uitschrijvingen");
}

TLoopbaanVoorkeuren* TLoopbaanVoorkeurenFrame::Voorkeuren() const
{
    // A cast across to the second base class of the screen. It gives nullptr for a screen that
    // does not derive from TLoopbaanVoorkeuren, and Load, Modified and Save then do nothing.
    return dynamic_cast<TLoopbaanVoorkeuren*>(Form());
}

void TLoopbaanVoorkeurenFrame::Load()
{
    const TLoopbaanVoorkeuren* v = Voorkeuren();
    auto* scherm = FormAs<TQumoDBForm>();
    if (!v || !scherm)
        return;
    // The datasets were made in the constructor without a connection, so it has to be set before
    // they open. Reopening on every Load refreshes both lists before the stored ids are put in the
    // edits.
    FData.SetConnection(scherm->GetConnection());
    FMethodes->Close();
    FMethodes->Open();
    FVestigingen->Close();
    FVestigingen->Open();
    CBAddBetalingUitschrijving->setChecked(v->AddbetalingUitschrijving);
    CBAddBetalingKlaswissel->setChecked(v->AddbetalingKlaswissel);
    LUBWUitschrijving->SetLookupID(v->BWUitschrijving);
    LUBWKlaswissel->SetLookupID(v->BWKlaswissel);
    LUVPUitschrijving->SetLookupID(v->VPUitschrijving);
    LUVPKlaswissel->SetLookupID(v->VPKlaswissel);
}

bool TLoopbaanVoorkeurenFrame::Modified()
{
    const TLoopbaanVoorkeuren* v = Voorkeuren();
    if (!v)
        return false;
    // Compares with the live values of the screen, not with a copy taken in Load: a stored method
    // 12 with 15 now chosen counts as modified. The same six values must appear in Load and Save.
    return CBAddBetalingUitschrijving->isChecked() != v->AddbetalingUitschrijving
           || CBAddBetalingKlaswissel->isChecked() != v->AddbetalingKlaswissel
           || int(LUBWUitschrijving->GetLookupID()) != v->BWUitschrijving
           || int(LUBWKlaswissel->GetLookupID()) != v->BWKlaswissel
           || int(LUVPUitschrijving->GetLookupID()) != v->VPUitschrijving
           || int(LUVPKlaswissel->GetLookupID()) != v->VPKlaswissel;
}

void TLoopbaanVoorkeurenFrame::Save()
{
    TLoopbaanVoorkeuren* v = Voorkeuren();
    if (!v)
        return;
    // Changes only the values in memory; writing them to the ini file is the work of Bewaar, which
    // is not called here.
    v->AddbetalingUitschrijving = CBAddBetalingUitschrijving->isChecked();
    v->AddbetalingKlaswissel = CBAddBetalingKlaswissel->isChecked();
    v->BWUitschrijving = int(LUBWUitschrijving->GetLookupID());
    v->BWKlaswissel = int(LUBWKlaswissel->GetLookupID());
    v->VPUitschrijving = int(LUVPUitschrijving->GetLookupID());
    v->VPKlaswissel = int(LUVPKlaswissel->GetLookupID());
}
