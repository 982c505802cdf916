/*
 * Sets up a general photo transfer screen for staff: its texts, its dataset and control names, and
 * a selector for the institution. The base class carries out the transfer and shows the messages.
 * An institution comes from the master form if it gives one, else from InstellingenOpen; a change
 * of it closes the staff list, so the rows must be fetched again.
 */
#include "file/Frmpersoneelfotoinkast.h"

#include "Adminprefs.h"
#include "Pstabs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QFormLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelmetFoto";
constexpr auto cInstellingProvider = "DSPBrowseInstelling";

// The words of the staff's transfer.
const Fotokast::TTeksten& PersoneelTeksten()
{
    // Built once, at the first call, and kept until the program ends, so a reference to it stays
    // valid. VulTeksten has to run first, since the lines after it replace some of the general
    // texts with the staff's own.
    static const Fotokast::TTeksten teksten = [] {
        Fotokast::TTeksten t;
        Fotokast::VulTeksten(t, S("Personeel"), S("personeelslid"), Fotokast::TSpelling::Oud);
        t.KastOK = S("[I] Kastnaam foto's OK");
        t.KastOntbreekt = S("[E] Kastnaam foto's niet gevonden");
        t.GeenFotoUitKast = S("Geen foto toegekend aan personeelsid");
        t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor dit personeelslid");
        // A stored name outside the photo folder is no usable photo.
        t.OngeldigeNaamIsFout = false;
        return t;
    }();
    return teksten;
}

} // namespace

static TFotoInKastBasisForm::TKastOpzet PersoneelKast()
{
    TFotoInKastBasisForm::TKastOpzet opzet;
    opzet.Provider = S(cPersoneelProvider);
    opzet.DataSetName = S("CDSPersoneel");
    opzet.Veld = S("PS_");
    opzet.KeuzeParam = S("IS_ID");
    opzet.GridNaam = S("GRPersoneel");
    opzet.LogNaam = S("MMeldingen");
    opzet.AOphalenNaam = S("AOphalen");
    opzet.ANaarKastNaam = S("ANaarKast");
    opzet.AUitKastNaam = S("AUitKast");
    return opzet;
}

TPersoneelFotoInKastForm::TPersoneelFotoInKastForm(QWidget* parent)
    : TFotoInKastBasisForm(parent, PersoneelKast(), PersoneelTeksten())
{
    SetCaption(S("PS Foto transfer naar kast"));
    SetTabCaption(S("Personeel Foto transfer naar kast"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    // Made before the selector, whose callback closes this dataset.
    MaakPersonen(new TPersoneelFotoManager(this));
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    auto* form = new QFormLayout(selectie);
    form->addRow(FKeuze->Caption(), FKeuze->Row());
    MaakScherm(selectie, form, FLEInstelling);
}

// Defined here because the unique_ptr needs the full TInstellingKeuze, which the header just
// declares.
TPersoneelFotoInKastForm::~TPersoneelFotoInKastForm() = default;

void TPersoneelFotoInKastForm::InitDataModule()
{
    TDataSet* list = FLEInstelling->LookupDataSet();
    // The default institution is set just when the list is really opened here, so a later call
    // leaves the user's choice alone.
    if (!list->Active()) {
        list->Open();
        InstellingenOpen(*list);
    }
}

void TPersoneelFotoInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    // The master's institution goes first. The default is tried when that left no choice and the
    // list is already open; a list opened later gets it in InitDataModule.
    if (TDataSet* list = FLEInstelling->LookupDataSet(); list && list->Active() && FLEInstelling->GetLookupID() <= 0)
        InstellingenOpen(*list);
}

// With one row, that institution is chosen. With three rows and preference 12, 12 is chosen if it
// is among them; Lookup gives an invalid value if it isn't, and then nothing is chosen.
void TPersoneelFotoInKastForm::InstellingenOpen(TDataSet& list)
{
    // One institution is chosen by itself; else the preferred one.
    if (list.RecordCount() == 1)
        FLEInstelling->SetLookupID(list.FieldByName(S("IS_ID"))->AsLargeInt());
    else if (Adminprefs::VoorkeurInstelling() > 0
             && list.Lookup(S("IS_ID"), Adminprefs::VoorkeurInstelling(), S("IS_ID")).isValid())
        FLEInstelling->SetLookupID(Adminprefs::VoorkeurInstelling());
}

void TPersoneelFotoInKastForm::InstellingChanged()
{
    FKeuze->ToonNaam({S("SC_INSTELLINGSNUMMER"), S("IS_NAAMGEBRUIKER")});
    // The old staff don't belong to the new institution, so they are closed and not reopened here.
    // While FBusy is set the dataset stays open.
    if (!FBusy)
        Personen()->Close();
    UpdateActions();
}

TPersoneelFotoManager* TPersoneelFotoInKastForm::FotoManager() const
{
    // Relies on the constructor passing a TPersoneelFotoManager to MaakPersonen, as the cast isn't
    // checked.
    return static_cast<TPersoneelFotoManager*>(FotoBeheer());
}

void TPersoneelFotoInKastForm::PersonenLabels(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                              {"PS_NAAM", "Naam"},
                              {"PS_VOORNAAM", "Voornaam"},
                              {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                              {"PS_GEBOORTEDATUM", "Geboortedatum"},
                              {"PS_GESLACHT", "Geslacht"},
                              {"PS_FOTO", "Foto"},
                              {"DV_ACTIEF", "Actief"}});
    dataSet.HideFields({"PS_ID", "DV_ID"});
}
