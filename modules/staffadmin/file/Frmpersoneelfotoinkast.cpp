#include "file/Frmpersoneelfotoinkast.h"

#include "Adminprefs.h"
#include "Pstabs.h"
#include "Mgrfoto.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"

#include <QFormLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelmetFoto";
constexpr auto cInstellingProvider = "DSPBrowseInstelling";

// The words of the staff's transfer.
const Fotokast::TTeksten& PersoneelTeksten()
{
    static const Fotokast::TTeksten teksten = [] {
        Fotokast::TTeksten t;
        t.Kastnaam = S("[I] Kastnaam foto's: ");
        t.KastOK = S("[I] Kastnaam foto's OK");
        t.KastOntbreekt = S("[E] Kastnaam foto's niet gevonden");
        t.GeenRecords = S("[W] Geen personeelrecords gevonden!");
        t.AantalRecords = S("[I] Aantal personeel records: ");
        t.StartNaarKast = S("[I] Start foto's naar kast");
        t.StartUitKast = S("[I] Start foto's uit kast");
        t.Houder = S("Personeel %1 - ");
        t.GeenFoto = S("Geen foto toegekend aan personeelslid");
        t.GeenFotoUitKast = S("Geen foto toegekend aan personeelsid");
        t.Gekopieerd[0] = S("Foto werd met success naar de kast gekopieerd");
        t.Gekopieerd[1] = S("Foto werd met success naar de fotomap gekopieerd");
        t.GeenBeschikbaar = S("Er is geen foto beschikbaar voor dit personeelslid");
        t.Totalen[0][0] = S("[I] Naar kast gekopieerd. . . . . . .: ");
        t.Totalen[0][1] = S("[I] Fout tijdens kopieeren naar kast.: ");
        t.Totalen[0][2] = S("[I] Personeel zonder foto  . . . . . .: ");
        t.Totalen[0][3] = S("[I] Foto personeel niet in fotomap . .: ");
        t.Totalen[0][4] = S("[I] Totaal  . . . . . . . . . . . . .: ");
        t.Totalen[1][0] = S("[I] Naar fotomap gekopieerd . . . . . . .: ");
        t.Totalen[1][1] = S("[I] Fout tijdens kopieeren naar fotomat .: ");
        t.Totalen[1][2] = S("[I] Personeel zonder foto  . . . . . . . .: ");
        t.Totalen[1][3] = S("[I] Foto personeel niet in kast. . . . . .: ");
        t.Totalen[1][4] = S("[I] Totaal  . . . . . . . . . . . . . . .: ");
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

    MaakPersonen(new TPersoneelFotoManager(this));
    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    auto* selectie = new QWidget(this);
    selectie->setObjectName(S("PSelectie"));
    FKeuze = std::make_unique<Pstabs::TInstellingKeuze>(selectie, FInstellingen, [this] { InstellingChanged(); });
    FLEInstelling = FKeuze->Lookup();
    auto* form = new QFormLayout(selectie);
    form->addRow(FKeuze->Caption(), FKeuze->Row());
    MaakScherm(selectie, form, FLEInstelling);
}

TPersoneelFotoInKastForm::~TPersoneelFotoInKastForm() = default;

void TPersoneelFotoInKastForm::InitDataModule()
{
    TDataSet* list = FLEInstelling->LookupDataSet();
    if (!list->Active()) {
        list->Open();
        InstellingenOpen(*list);
    }
}

void TPersoneelFotoInKastForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    if (TDataSet* list = FLEInstelling->LookupDataSet(); list && list->Active() && FLEInstelling->GetLookupID() <= 0)
        InstellingenOpen(*list);
}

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
    if (!FBusy)
        Personen()->Close();
    UpdateActions();
}

TPersoneelFotoManager* TPersoneelFotoInKastForm::FotoManager() const
{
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
