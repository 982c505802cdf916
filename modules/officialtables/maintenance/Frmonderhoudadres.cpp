/*
 * Builds the address maintenance screen and turns its state into the four numbers of one server
 * job. A click on a radio button goes to KiesActie, which resets the inputs and stores the action;
 * each change of a look-up goes to Bijwerken, which decides whether the run action is enabled.
 * Uitvoeren then reads the look-ups or derives the address type from the action, and executes the
 * job under a fresh id. The look-ups hold -1 for "nothing chosen", and that value is tested both
 * for enabling and before the job starts.
 */
#include "Frmonderhoudadres.h"

#include "Remapregels.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int cJobOnderhoudAdressen = 305;
constexpr auto cTypeAdres = "TPAD";
constexpr auto cAdresBij = "PLAA";

} // namespace

using namespace Remapregels;

TOnderhoudAdresForm::TOnderhoudAdresForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetGroup(S("Onderhoud server"));
    SetCaption(S("Extra onderhoud adressen"));
    SetTabCaption(S("Onderhoud adressen"));

    // Every look-up moves the cursor of its own code table.
    FTypes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypeAdres)));
    FTypesNaar = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypeAdres)));
    FTypesType = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cTypeAdres)));
    FBijSoorten = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cAdresBij)));

    auto* balk = new QToolBar(this);
    // The expanding empty widget takes the spare width and so pushes the run action to the far end
    // of the bar.
    auto* vulling = new QWidget(balk);
    vulling->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    balk->addWidget(vulling);
    FUitvoeren = balk->addAction(S("&Uitvoeren"));
    FUitvoeren->setObjectName(S("AUitvoeren"));
    connect(FUitvoeren, &QAction::triggered, this, Guarded([this] { Uitvoeren(); }));

    auto* groep = Named<QGroupBox>(S("GBActie"), S("Selecteer een uit te voeren actie"), this);
    auto* form = new QFormLayout(groep);
    const auto lookup = [this, groep](const char* naam, TQumoParamClientDataset* lijst) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), groep);
        edit->SetLookupDataSet(lijst, S("P_ID"), S("P_CODE"));
        edit->OnChange = [this] { Bijwerken(); };
        return edit;
    };
    // FKeuzes is read by action number, so the buttons must be made in the numeric order of the
    // actions; a button added out of turn would make Keuze return the wrong one.
    const auto keuze = [this, groep](int actie, const char* tekst) {
        auto* knop = Named<QRadioButton>(S("RBActie%1").arg(actie), S(tekst), groep);
        knop->setProperty("tag", actie);
        connect(knop, &QRadioButton::clicked, this, Guarded([this, actie] { KiesActie(actie); }));
        FKeuzes << knop;
        return knop;
    };
    // FOverschrijven is filled in the order of the loop below, which Overschrijven(actie) relies
    // on when it subtracts AdresVader.
    const auto overschrijven = [this, groep](int actie) {
        auto* box = Named<QCheckBox>(S("CBOverschrijven%1").arg(actie), S("Bestaande overschrijven"), groep);
        box->setToolTip(OverschrijfHint(actie));
        FOverschrijven << box;
        return box;
    };

    form->addRow(keuze(AdresTypeOmzetten, "Type adres omzetten"));
    FVan = lookup("PETYPEADRESVAN", FTypes);
    FNaar = lookup("PETYPEADRESNAAR", FTypesNaar);
    form->addRow(S("Omzetten type adres"), FVan);
    form->addRow(S("naar type adres"), FNaar);
    form->addRow(keuze(AdresBijOmzetten, "Adres bij omzetten"));
    FBij = lookup("PEADRESBIJ", FBijSoorten);
    FType = lookup("PEADRESTYPE", FTypesType);
    form->addRow(S("Omzetten adres bij"), FBij);
    form->addRow(S("naar type adres"), FType);
    const char* const koppelingen[] = {"Adressen van het type AP aan vader koppelen",
                                       "Adressen van het type AM aan moeder koppelen",
                                       "Adressen van het type AV aan voogd koppelen"};
    for (int actie = AdresVader; actie <= AdresVoogd; ++actie) {
        QRadioButton* knop = keuze(actie, koppelingen[actie - AdresVader]);
        knop->setToolTip(KoppelHint(actie));
        auto* rij = new QWidget(groep);
        auto* h = new QHBoxLayout(rij);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(knop);
        h->addWidget(overschrijven(actie));
        h->addStretch(1);
        form->addRow(rij);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(balk);
    layout->addWidget(groep);
    layout->addStretch(1);

    // setChecked does not emit clicked, so the first action has to be applied by an explicit call.
    // It comes last because KiesActie touches every look-up, every overwrite box and the run
    // action.
    FKeuzes.value(AdresTypeOmzetten)->setChecked(true);
    KiesActie(AdresTypeOmzetten);
}

// Gives null for the two conversion actions, which have no overwrite box, so callers must test the
// result. AdresVader maps to position 0 of the list.
QCheckBox* TOnderhoudAdresForm::Overschrijven(int actie) const
{
    return actie >= AdresVader && actie <= AdresVoogd ? FOverschrijven.value(actie - AdresVader) : nullptr;
}

void TOnderhoudAdresForm::InitDataModule()
{
    for (TQumoParamClientDataset* lijst : {FTypes, FTypesNaar, FTypesType, FBijSoorten})
        lijst->Open();
}

// Also runs when the action already chosen is clicked again, which empties the input once more.
// FActie is set before the look-ups are reset, so a Bijwerken called in between already judges the
// new action.
void TOnderhoudAdresForm::KiesActie(int actie)
{
    FActie = actie;
    for (TQumoLookupEdit* edit : {FVan, FNaar, FBij, FType})
        edit->SetLookupID(-1);
    FVan->setEnabled(actie == AdresTypeOmzetten);
    FNaar->setEnabled(actie == AdresTypeOmzetten);
    FBij->setEnabled(actie == AdresBijOmzetten);
    FType->setEnabled(actie == AdresBijOmzetten);
    for (int i = AdresVader; i <= AdresVoogd; ++i) {
        QCheckBox* box = Overschrijven(i);
        box->setEnabled(i == actie);
        box->setChecked(false);
    }
    Bijwerken();
}

void TOnderhoudAdresForm::Bijwerken()
{
    FUitvoeren->setEnabled(AdresUitvoerenMag(FActie, FVan->GetLookupID() != -1, FNaar->GetLookupID() != -1,
                                             FBij->GetLookupID() != -1, FType->GetLookupID() != -1));
}

void TOnderhoudAdresForm::Uitvoeren()
{
    // Both target look-ups are tested whatever the action, as KiesActie has put those of the other
    // actions on -1. The test precedes the job handling, so a refused target leaves the previous
    // job as it was.
    if (FTypesNaar->CodeFromID(FNaar->GetLookupID()) == QLatin1String("O")
        || FTypesType->CodeFromID(FType->GetLookupID()) == QLatin1String("O"))
        Qumoutils::RaiseClientError(S("Naar type adres mag niet van het type 'O' zijn."));
    TCursorGuard cursor;
    if (FJobID != -1) {
        CleanJob(cJobOnderhoudAdressen, FJobID);
        // Forgotten at once, so that a failure in GetJobID does not make the next run clean the
        // same job again.
        FJobID = -1;
    }
    FJobID = GetJobID();
    qint64 a = -1;
    qint64 b = -1;
    switch (FActie) {
    case AdresTypeOmzetten:
        a = FVan->GetLookupID();
        b = FNaar->GetLookupID();
        break;
    case AdresBijOmzetten:
        a = FBij->GetLookupID();
        b = FType->GetLookupID();
        break;
    case AdresVader:
    case AdresMoeder:
    case AdresVoogd:
        // Linking needs only the type that belongs to the action; b stays -1. Since the user chose
        // no type here, the test on a below also covers a code that the table could not resolve.
        a = FTypes->IDFromCode(KoppelType(FActie));
        break;
    default:
        Qumoutils::RaiseClientError(S("Ongekende taak"));
    }
    if (a == -1)
        Qumoutils::RaiseClientError(S("Kon type adres niet bepalen"));
    QCheckBox* box = Overschrijven(FActie);
    const int overschrijven = box && box->isChecked() ? 1 : 0;
    // The order is action, first id, second id, overwrite. Linking to the mother with the box
    // ticked and type id 12 sends {AdresMoeder, 12, -1, 1}; a conversion has no box and sends 0
    // last.
    ExecuteJob(cJobOnderhoudAdressen, FJobID, CreateJobData({FActie, int(a), int(b), overschrijven}));
    Qumodlg::QumoMessage(S("De taak werd met success uitgevoerd."));
}
