/*
 * Lets the user narrow a school's offer by domain, stream and grade to one training and one year,
 * then copies that choice into the current option and the enrolment. GetOpleidingen opens the
 * trainings for an institution and their AfterOpen opens the years; after that, client-side
 * filters do the narrowing. A change cascades downwards: domain sets stream, stream sets grade,
 * the training filter is refreshed, the current training filters the years, and the current year
 * fills the summary label. The current grid rows are the choice itself, so CheckData and SaveData
 * read straight from them. While FClearingFilter is set, the training filter stands still so that
 * several controls can change at once.
 */
#include "Fradkoiwleerjaar.h"

#include "Schermdelen.h"
#include "Dkoiwleerjaarregels.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "db/Serverjobs.h"
#include "pupils/Dkocommon.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodbform.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumoform.h"

#include <QAction>
#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

using namespace Dkoiwleerjaarregels;

constexpr auto cOplAanbodProvider = "DSPDKOINgStudieAanbodOverzicht";
constexpr auto cLeerjarenProvider = "DSPDKOINgStudieAanbodOverzichtAG";
constexpr auto cOptiesVorigJaarProvider = "DSPDKOIWGetOptiesVorigJaar";
constexpr auto cTweedeDomeinProvider = "DSPDKOIWGevolgdeDomeinen";
constexpr auto cReedsIngeschrevenProvider = "DSPDKOIWReedsIngeschreven";
constexpr auto cGraadType = "DKGR";
constexpr auto cLeertrajectType = "DKLT";
constexpr int cJobCapaciteit = 453;
// Both button groups have this many buttons. BepaalDomein and DoeVoorstel index up to it as well,
// so the list returned by the domain rules must have at least five items.
constexpr int cAantalItems = 5;

QDate Datum(TDateTime waarde)
{
    return Sysutils::DateTimeToQDate(waarde);
}

// Overwrites all three parts of a reference in place. A call without a code stores an empty one,
// so the code of an earlier choice cannot linger next to a new id.
void Ref(TReference* ref, int id, const QString& omschrijving, const QString& code = QString())
{
    ref->SetID(id);
    ref->SetDescription(omschrijving);
    ref->SetCode(code);
}

// The id of a field of the row being looked at; -1 when empty.
int IdVan(TDataSet& ds, const char* veld)
{
    // Unlike VeldID this does not test for a closed or empty set: its callers are filter handlers,
    // which are handed a record to judge.
    TField* field = ds.FieldByName(S(veld));
    return field->IsNull() ? -1 : field->AsInteger();
}

// The button's enabled state is copied at each change signal of the action, so UpdateActions has
// to touch the actions alone.
QPushButton* Knop(QWidget* parent, const char* naam, QAction* actie)
{
    auto* knop = Named<QPushButton>(S(naam), actie->text(), parent);
    QObject::connect(knop, &QPushButton::clicked, actie, &QAction::trigger);
    QObject::connect(actie, &QAction::changed, knop, [knop, actie] { knop->setEnabled(actie->isEnabled()); });
    return knop;
}

} // namespace

// Sets up the data sets and their handlers but opens none of the offer sets, as these need an
// institution first. Bouw comes last because its grids and lookups bind to the sets and data
// sources made here. The filter handlers read controls that exist after Bouw, which is fine as
// long as no filter runs earlier.
TDKOIWLeerjaarFrame::TDKOIWLeerjaarFrame(QWidget* parent) : TDKOInschrijvingNDFrame(parent)
{
    CDSDKGR = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cGraadType)));
    CDSDKGR->SetName(S("CDSDKGR"));
    // Only the grades of the new decree.
    CDSDKGR->OnFilterRecord = [](TDataSet& ds, bool& accept) {
        TField* tot = ds.FieldByName(S("P_GELDIGTOT"));
        // A grade without an end date stays, and so does one that ends on or after the start of
        // the new decree; one that ended the day before is dropped.
        accept = tot->IsNull() || tot->AsDate() >= Dkocommon::DatumNieuwDecreet();
    };
    CDSDKGR->SetFiltered(true);
    CDSDKLT = FData.AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cLeertrajectType)));
    CDSDKLT->SetName(S("CDSDKLT"));

    CDSOplAanbod = FData.CreateClientDataSet(S(cOplAanbodProvider), S("CDSOplAanbod"));
    DSOplAanbod = FData.CreateDataSource(CDSOplAanbod);
    // Copies the row and the page's current choices into plain structs and leaves the decision to
    // ToonOpleiding. The controls are read while the filter runs, so a changed control has no
    // effect on the grid until FilterStudieAanbod refreshes it.
    CDSOplAanbod->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        TOpleiding opleiding;
        opleiding.Flags = ds.FieldByName(S("DIS_FLAGS"))->AsInteger();
        opleiding.DomeinCode = ds.FieldByName(S("DOMEINCODE"))->AsString();
        opleiding.GraadID = IdVan(ds, "DIS_DKOGRAAD_FKP");
        opleiding.LeertrajectID = IdVan(ds, "DIS_DKOLEERTRAJECT_FKP");
        opleiding.StudierichtingID = IdVan(ds, "DIS_DKOSTUDIERICHTING_FKP");
        opleiding.Naam = ds.FieldByName(S("DIS_NAAM"))->AsString();
        opleiding.SectieCode = ds.FieldByName(S("SECTIECODE"))->AsString();
        TOpleidingFilter filter;
        filter.Domein = FFilterDomein;
        filter.GraadID = static_cast<int>(EGraad->GetLookupID());
        filter.LeertrajectID = static_cast<int>(ELeertraject->GetLookupID());
        filter.Promonaam = EFilterPromonaam->text();
        filter.Stroom = GekozenStroom();
        filter.Leeftijd = Leeftijd();
        accept = ToonOpleiding(opleiding, filter);
    };
    CDSOplAanbod->AfterOpen = [this](TDataSet&) { CDSOplAanbodAfterOpen(); };
    CDSOplAanbod->AfterScroll = [this](TDataSet&) { CDSOplAanbodAfterScroll(); };

    CDSLeerjaren = FData.CreateClientDataSet(S(cLeerjarenProvider), S("CDSLeerjaren"));
    DSLeerjaren = FData.CreateDataSource(CDSLeerjaren);
    CDSLeerjaren->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        TLeerjaar leerjaar;
        leerjaar.Flags = ds.FieldByName(S("DOA_FLAGS"))->AsInteger();
        leerjaar.OpleidingID = IdVan(ds, "DOA_DKOINGOPLEIDINGSAANBOD_FK");
        leerjaar.Leerjaar = ds.FieldByName(S("LEERJAAR"))->AsString();
        leerjaar.AGID = IdVan(ds, "AG_ID");
        TLeerjaarFilter filter;
        // The years hang on the training that is current in the other set. That is why a scroll
        // there must end in FilterLeerjaren; with no training shown the filter gets -1.
        filter.OpleidingID = CDSOplAanbod->Active() && !CDSOplAanbod->IsEmpty() ? VeldID(CDSOplAanbod, "DIS_ID") : -1;
        filter.AlleLeerjaren = FShowAlleLeerjaren;
        filter.Stroom = GekozenStroom();
        filter.HeeftCurrentOptie = FCurrentOptie != nullptr;
        filter.DomeinCode = DomeinCode();
        filter.Leeftijd = Leeftijd();
        // Filled by rgStroomPropertiesChange, and empty unless the stream is the logical one.
        filter.Doorstroom = FDoorstroomWaardes;
        accept = ToonLeerjaar(leerjaar, filter);
    };
    CDSLeerjaren->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"LEERJAAR", "Leerjaar"}, {"AG_CODE", "Adm. groep"}, {"AG_OMSCHRIJVING", "Omschrijving"}});
        // Hidden from the grid, but the year filter, CheckData and SaveData still read these
        // fields, so they must stay in the data set.
        ds.HideFields({"DOA_ID", "DOA_FLAGS", "DOA_DKOINGOPLEIDINGSAANBOD_FK", "LEERJAARID", "AG_ID",
                       "DOA_BEDRAGNTOFF", "DOA_BEDRAGREDUCTIENTOFF", "DOA_EXTRABEDRAGVOLLEDIG",
                       "DOA_EXTRABEDRAGREDUCTIE", "DOA_REDEN_FKP"});
    };
    CDSLeerjaren->AfterScroll = [this](TDataSet&) { CDSLeerjarenAfterScroll(); };

    CDSOptiesVorigJaar = FData.CreateClientDataSet(S(cOptiesVorigJaarProvider), S("CDSOptiesVorigJaar"));
    CDSTweedeDomein = FData.CreateClientDataSet(S(cTweedeDomeinProvider), S("CDSTweedeDomein"));
    CDSReedsIngeschreven = FData.CreateClientDataSet(S(cReedsIngeschrevenProvider), S("CDSReedsIngeschreven"));
    Bouw();
}

TDKOIWLeerjaarFrame::~TDKOIWLeerjaarFrame() = default;

// Builds the controls from top to bottom in the order in which the user works through them.
void TDKOIWLeerjaarFrame::Bouw()
{
    auto* layout = new QVBoxLayout(Inhoud);

    RGDomein = Named<QGroupBox>(S("RGDomein"), S("1) Selecteer het domein"), Inhoud);
    auto* domeinen = new QHBoxLayout(RGDomein);
    FDomeinGroep = new QButtonGroup(this);
    // The loop index ties three things together: the group's button id, the place in RBDomein and
    // the place in FDomeinWaarden. The buttons start hidden with value -1 until BepaalDomein gives
    // them a caption and a domain.
    for (int i = 0; i < cAantalItems; ++i) {
        auto* knop = Named<QRadioButton>(S("RBDomein%1").arg(i), RGDomein);
        knop->setVisible(false);
        FDomeinGroep->addButton(knop, i);
        domeinen->addWidget(knop);
        RBDomein << knop;
        FDomeinWaarden << -1;
    }
    domeinen->addStretch(1);
    // Qt emits idClicked for a user's click but not for setChecked in code. KiesDomein and
    // KiesStroom therefore call the change handlers themselves.
    QObject::connect(FDomeinGroep, &QButtonGroup::idClicked, this,
                     TQumoForm::Guarded([this] { RGDomeinPropertiesChange(); }));
    layout->addWidget(RGDomein);

    rgStroom = Named<QGroupBox>(S("rgStroom"), S("2) Binnen het gekozen domein ben je... "), Inhoud);
    auto* stromen = new QHBoxLayout(rgStroom);
    FStroomGroep = new QButtonGroup(this);
    // Here the button id is the stream value itself: GekozenStroom returns it unchanged and it is
    // compared with the st constants. Changing the order of the buttons would change their
    // meaning.
    for (int i = 0; i < cAantalItems; ++i) {
        auto* knop = Named<QRadioButton>(S("RBStroom%1").arg(i), StroomCaption(i), rgStroom);
        FStroomGroep->addButton(knop, i);
        stromen->addWidget(knop);
        RBStroom << knop;
    }
    stromen->addStretch(1);
    QObject::connect(FStroomGroep, &QButtonGroup::idClicked, this,
                     TQumoForm::Guarded([this] { rgStroomPropertiesChange(); }));
    layout->addWidget(rgStroom);

    GBFilter = Named<QGroupBox>(S("GBFilter"), S("Filter studieaanbod"), Inhoud);
    auto* filter = new QHBoxLayout(GBFilter);
    EFilterPromonaam = Named<QLineEdit>(S("EFilterPromonaam"), GBFilter);
    // textChanged also fires when code clears a filled box, so DoeVoorstel and
    // AToonDomeinOplExecute depend on FClearingFilter to avoid a refilter halfway.
    QObject::connect(EFilterPromonaam, &QLineEdit::textChanged, this,
                     TQumoForm::Guarded([this] { FilterStudieAanbod(); }));
    EGraad = Schermdelen::Keuze(GBFilter, "EGraad", CDSDKGR, "P_ID", "P_EXTRA");
    EGraad->OnChange = [this] { FilterStudieAanbod(); };
    ELeertraject = Schermdelen::Keuze(GBFilter, "ELeertraject", CDSDKLT, "P_ID", "P_OMSCHRIJVING");
    ELeertraject->OnChange = [this] { FilterStudieAanbod(); };
    filter->addWidget(new QLabel(S("Promonaam"), GBFilter));
    filter->addWidget(EFilterPromonaam, 2);
    filter->addWidget(new QLabel(S("Graad"), GBFilter));
    filter->addWidget(EGraad, 1);
    filter->addWidget(new QLabel(S("Leertraject"), GBFilter));
    filter->addWidget(ELeertraject, 1);
    layout->addWidget(GBFilter);

    AToonDomeinOpl = new QAction(S("&Toon alle opleidingen"), this);
    AToonDomeinOpl->setObjectName(S("AToonDomeinOpl"));
    QObject::connect(AToonDomeinOpl, &QAction::triggered, this,
                     TQumoForm::Guarded([this] { AToonDomeinOplExecute(); }));
    AShowLeerjaren = new QAction(S("Toon alle leerjaren"), this);
    AShowLeerjaren->setObjectName(S("AShowLeerjaren"));
    QObject::connect(AShowLeerjaren, &QAction::triggered, this,
                     TQumoForm::Guarded([this] { AShowLeerjarenExecute(); }));
    // The training's fiche is not offered from the wizard.
    AShowFicheAanbod = new QAction(S("Fiche geselecteerd aanbod"), this);
    AShowFicheAanbod->setObjectName(S("AShowFicheAanbod"));
    AShowFicheAanbod->setEnabled(false);

    GBOpleiding = Named<QGroupBox>(S("GBOpleiding"), S("3) Selecteer een opleiding"), Inhoud);
    auto* opleiding = new QVBoxLayout(GBOpleiding);
    GROplAanbod = Schermdelen::Grid(GBOpleiding, "GROplAanbod", DSOplAanbod);
    opleiding->addWidget(GROplAanbod, 1);
    auto* opleidingKnoppen = new QHBoxLayout;
    BToonDomeinOpl = Knop(GBOpleiding, "BToonDomeinOpl", AToonDomeinOpl);
    BShowFicheAanbod = Knop(GBOpleiding, "BShowFicheAanbod", AShowFicheAanbod);
    opleidingKnoppen->addWidget(BToonDomeinOpl);
    opleidingKnoppen->addWidget(BShowFicheAanbod);
    opleidingKnoppen->addStretch(1);
    opleiding->addLayout(opleidingKnoppen);
    layout->addWidget(GBOpleiding, 1);

    GBLeerjaar = Named<QGroupBox>(S("GBLeerjaar"), S("4) Selecteer een leerjaar"), Inhoud);
    auto* leerjaar = new QVBoxLayout(GBLeerjaar);
    GRLeerjaren = Schermdelen::Grid(GBLeerjaar, "GRLeerjaren", DSLeerjaren);
    leerjaar->addWidget(GRLeerjaren, 1);
    BShowLeerjaren = Knop(GBLeerjaar, "BShowLeerjaren", AShowLeerjaren);
    leerjaar->addWidget(BShowLeerjaren, 0, Qt::AlignLeft);
    layout->addWidget(GBLeerjaar, 1);

    LInsOverzicht = new QLabel(Inhoud);
    LInsOverzicht->setObjectName(S("LInsOverzicht"));
    QFont vet = LInsOverzicht->font();
    vet.setBold(true);
    LInsOverzicht->setFont(vet);
    layout->addWidget(LInsOverzicht);
    // With the offer sets not opened yet, this starts both show-all actions as disabled.
    UpdateActions();
}

// --- the page base's operations

void TDKOIWLeerjaarFrame::InitFrame()
{
    TDKOInschrijvingNDFrame::InitFrame();
    // Hidden instead of left out, so that the ids of the other stream buttons keep matching their
    // constants.
    RBStroom.at(stUitlijning)->setVisible(false);
}

// Finds the data source that carries the institution's flags, which decide the domains on offer.
// The parent forms are asked first, from the nearest outwards, and then the chain of the master
// itself. A master without such a source is an error; no master at all just clears the link, after
// which ISFlags gives 0.
void TDKOIWLeerjaarFrame::SetMasterBrowser(TDataSource* master)
{
    TDKOInschrijvingNDFrame::SetMasterBrowser(master);
    // Cleared before the search, because the loop below stops as soon as this is set and would
    // otherwise keep the source of the previous master.
    FISFlagsBron = nullptr;
    if (!master)
        return;
    for (QWidget* w = parentWidget(); w && !FISFlagsBron; w = w->parentWidget())
        if (auto* form = dynamic_cast<TQumoDBForm*>(w))
            FISFlagsBron = form->FindDataSourceWithField(master, S("IS_FLAGS"));
    if (!FISFlagsBron)
        FISFlagsBron = TQumoDBForm::FindDataSourceInChain(master, S("IS_FLAGS"));
    if (!FISFlagsBron)
        Qumoutils::RaiseClientError(S("Interne fout: kon de instelling vlag niet bepalen"));
}

// The order matters: last year's options and the domain buttons must be there before DoeVoorstel,
// which reads the first and looks up its proposal among the second.
void TDKOIWLeerjaarFrame::LoadData()
{
    TDKOInschrijvingNDFrame::LoadData();
    if (!FCurrentOptie)
        Qumoutils::RaiseClientError(S("interne fout CurrentOptie not assigned"));
    // DoeVoorstel changes domain, stream, name, grade and trajectory one after the other. The flag
    // holds back the refilter for each of them, and a single FilterStudieAanbod at the end does
    // the work.
    FClearingFilter = true;
    try {
        // Last year's options are fetched for the first option of an enrolment; for a later one
        // the list is used as it stands.
        if (FInschrijving && FInschrijving->Opties()->Count() <= 1)
            GetVorigJaarLeerling();
        // A second option of an enrolment the page has not shown yet needs
        // the offer and the domains too.
        GetOpleidingen();
        BepaalDomein();
        DoeVoorstel();
    } catch (...) {
        // The flag must drop on failure too, otherwise FilterStudieAanbod would return at once
        // from then on and the grids would no longer follow the controls.
        FClearingFilter = false;
        throw;
    }
    FClearingFilter = false;
    FilterStudieAanbod();
}

// Going through KiesDomein does more than uncheck the buttons: it resets FFilterDomein, and for an
// enrolment with at most one option it also blanks the stored domain code.
void TDKOIWLeerjaarFrame::ResetData()
{
    TDKOInschrijvingNDFrame::ResetData();
    KiesDomein(-1);
}

bool TDKOIWLeerjaarFrame::GetNextOK()
{
    // There is no separate selection step for the year: as soon as the filtered years hold a row,
    // the current one counts as chosen.
    return FFilterDomein > 0 && CDSLeerjaren->Active() && !CDSLeerjaren->IsEmpty() && FCurrentOptie != nullptr;
}

bool TDKOIWLeerjaarFrame::GetPreviousOK()
{
    return true;
}

// Checks the current year row before the page is left. A failed check raises an error and skips
// the ones after it; the capacity check at the end can only warn.
void TDKOIWLeerjaarFrame::CheckData()
{
    const int agID = LeerjaarGekozen() ? VeldID(CDSLeerjaren, "AG_ID") : -1;
    // 1. A second enrolment in the same group.
    if (FCurrentLeerling && FCurrentLeerling->ID() >= 0 && FInschrijving) {
        // A pupil with an id below 0 skips this query.
        const QDate van = Datum(FInschrijving->Van());
        CDSReedsIngeschreven->Close();
        CDSReedsIngeschreven->ParamByName(S("Inschrijfdatum"))->SetValue(van);
        CDSReedsIngeschreven->ParamByName(S("SCID"))->SetAsInteger(FInschrijving->School()->ID());
        CDSReedsIngeschreven->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
        CDSReedsIngeschreven->ParamByName(S("AG_ID"))->SetAsInteger(agID);
        CDSReedsIngeschreven->Open();
        // The answer is kept in a variable so that the set can be closed before the error is
        // raised; raising first would leave it open.
        const bool reeds = !CDSReedsIngeschreven->IsEmpty();
        CDSReedsIngeschreven->Close();
        if (reeds)
            Qumoutils::RaiseClientError(S("De leerling is op %s reeds ingeschreven in de adm. groep %s, %s"),
                                        {van.toString(S("dd/MM/yyyy")),
                                         CDSLeerjaren->FieldByName(S("AG_CODE"))->AsString(),
                                         CDSLeerjaren->FieldByName(S("AG_OMSCHRIJVING"))->AsString()});
    }
    // 2. to 5.
    if (GekozenDomein() <= 0)
        Qumoutils::RaiseClientError(S("Er is geen domein geselecteerd"));
    if (agID <= 0)
        Qumoutils::RaiseClientError(S("Er is geen administratieve groep geselecteerd"));
    if (VeldID(CDSLeerjaren, "DOA_DKOINGOPLEIDINGSAANBOD_FK") <= 0)
        Qumoutils::RaiseClientError(S("Interne fout: geen Opleidingsaanbod"));
    // An empty reason arrives as -1 through VeldID, so the rule can test it together with both
    // extra amounts.
    if (ExtraBedragZonderReden(CDSLeerjaren->FieldByName(S("DOA_EXTRABEDRAGVOLLEDIG"))->AsCurrency(),
                               CDSLeerjaren->FieldByName(S("DOA_EXTRABEDRAGREDUCTIE"))->AsCurrency(),
                               VeldID(CDSLeerjaren, "DOA_REDEN_FKP")))
        Qumoutils::RaiseClientError(
            S("Interne fout: bij een extra bedrag hoort een reden ingevuld te zijn in het studieaanbod"));
    // 6. Only a warning.
    CheckCapaciteit();
}

// Copies the current training and year rows into the option and the enrolment. Without a year
// nothing is written and the option keeps what it had.
void TDKOIWLeerjaarFrame::SaveData()
{
    TDKOInschrijvingNDFrame::SaveData();
    if (!FCurrentOptie || !FInschrijving || !LeerjaarGekozen())
        return;
    const auto tekst = [](TDataSet* ds, const char* veld) { return ds->FieldByName(S(veld))->AsString(); };
    // A new offer means new subjects.
    const int doaID = VeldID(CDSLeerjaren, "DOA_ID");
    // Compares with the id from the previous save, so this must stay ahead of SetDOAID further
    // down. Saving the same offer again keeps the subjects already chosen; a different one drops
    // them.
    if (doaID != FCurrentOptie->DOAID() && FCurrentOptie->Loopbanen()->Count() > 0)
        FCurrentOptie->Loopbanen()->Clear();

    TReference groep;
    Ref(&groep, VeldID(CDSLeerjaren, "AG_ID"), tekst(CDSLeerjaren, "AG_OMSCHRIJVING"), tekst(CDSLeerjaren, "AG_CODE"));
    FCurrentOptie->SetAdmgroep(&groep);
    // The references from here on are filled in place through the pointers their getters return.
    // The domain now gets the id and description of the training's row, where the domain buttons
    // had set just a code.
    Ref(FInschrijving->Domein(), VeldID(CDSOplAanbod, "DIS_DKODOMEIN_FKP"), tekst(CDSOplAanbod, "DOMEIN"),
        tekst(CDSOplAanbod, "DOMEINCODE"));
    Ref(FCurrentOptie->OptieParam(), VeldID(CDSOplAanbod, "DIS_DKOOPTIE_FKP"), tekst(CDSOplAanbod, "OPTIE"));
    Ref(FCurrentOptie->Leertraject(), VeldID(CDSOplAanbod, "DIS_DKOLEERTRAJECT_FKP"),
        tekst(CDSOplAanbod, "LEERTRAJECT"));
    Ref(FCurrentOptie->Studierichting(), VeldID(CDSOplAanbod, "DIS_DKOSTUDIERICHTING_FKP"),
        tekst(CDSOplAanbod, "STUDIERICHTING"));
    // Grade and year use their description as code too, since the rows are read for one text each.
    Ref(FCurrentOptie->Graad(), VeldID(CDSOplAanbod, "DIS_DKOGRAAD_FKP"), tekst(CDSOplAanbod, "GRAAD"),
        tekst(CDSOplAanbod, "GRAAD"));
    Ref(FCurrentOptie->Leerjaar(), VeldID(CDSLeerjaren, "LEERJAARID"), tekst(CDSLeerjaren, "LEERJAAR"),
        tekst(CDSLeerjaren, "LEERJAAR"));
    Ref(FCurrentOptie->IngerichtOplAanbod(), VeldID(CDSLeerjaren, "DOA_DKOINGOPLEIDINGSAANBOD_FK"),
        tekst(CDSOplAanbod, "DIS_NAAM"));
    Ref(FCurrentOptie->Sectie(), VeldID(CDSOplAanbod, "DIS_DKOSECTIE_FKP"), tekst(CDSOplAanbod, "SECTIE"),
        tekst(CDSOplAanbod, "SECTIECODE"));
    FCurrentOptie->SetDOAID(doaID);
    FCurrentOptie->SetNietOfficieel(IsNietOfficieel(tekst(CDSLeerjaren, "AG_CODE")));
    FCurrentOptie->SetBedragNtOfficieel(CDSLeerjaren->FieldByName(S("DOA_BEDRAGNTOFF"))->AsCurrency());
    FCurrentOptie->SetBedragNtOfficieelRed(CDSLeerjaren->FieldByName(S("DOA_BEDRAGREDUCTIENTOFF"))->AsCurrency());
    FCurrentOptie->SetExtraBedragVolledig(CDSLeerjaren->FieldByName(S("DOA_EXTRABEDRAGVOLLEDIG"))->AsCurrency());
    FCurrentOptie->SetExtraBedragReductie(CDSLeerjaren->FieldByName(S("DOA_EXTRABEDRAGREDUCTIE"))->AsCurrency());
    FCurrentOptie->SetRedenExtraBedrag(VeldID(CDSLeerjaren, "DOA_REDEN_FKP"));

    // Stays false for a pupil without a stored id, for whom the query is skipped. Otherwise one
    // row found is enough to mark the option as a second domain.
    bool tweedeDomein = false;
    if (FCurrentLeerling && FCurrentLeerling->ID() >= 1) {
        CDSTweedeDomein->Close();
        CDSTweedeDomein->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
        CDSTweedeDomein->ParamByName(S("SJ_ID"))->SetAsInteger(
            Dbchecks::GetSchooljaarIDFrom(Datum(FInschrijving->Van())));
        // Relies on the domain id written from the training row above, so this query cannot move
        // ahead of that step.
        CDSTweedeDomein->ParamByName(S("P_ID"))->SetAsInteger(FInschrijving->Domein()->ID());
        CDSTweedeDomein->Open();
        tweedeDomein = !CDSTweedeDomein->IsEmpty();
    }
    FCurrentOptie->SetTweedeDomein(tweedeDomein);
}

void TDKOIWLeerjaarFrame::ReloadFromServer()
{
    TDKOInschrijvingNDFrame::ReloadFromServer();
    // Trainings go before years, because the year filter reads the current training.
    Reload(CDSOplAanbod);
    Reload(CDSLeerjaren);
}

bool TDKOIWLeerjaarFrame::SetCapaciteitVisible()
{
    return true;
}

// Whatever is not known yet is passed as -1, or as an invalid date. The course is -1 in all cases
// because this page chooses none. CheckCapaciteit uses the same values.
void TDKOIWLeerjaarFrame::GetCapaciteitParams(QDate& datum, int& instelling, int& domein, int& optie, int& graad,
                                              int& studierichting, int& cursus)
{
    datum = FInschrijving ? Datum(FInschrijving->Van()) : QDate();
    instelling = FInschrijving ? FInschrijving->Instelling()->ID() : -1;
    const bool opleiding = CDSOplAanbod->Active() && !CDSOplAanbod->IsEmpty();
    domein = opleiding ? VeldID(CDSOplAanbod, "DIS_DKODOMEIN_FKP") : -1;
    optie = opleiding ? VeldID(CDSOplAanbod, "DIS_DKOOPTIE_FKP") : -1;
    graad = opleiding ? VeldID(CDSOplAanbod, "DIS_DKOGRAAD_FKP") : -1;
    studierichting = opleiding ? VeldID(CDSOplAanbod, "DIS_DKOSTUDIERICHTING_FKP") : -1;
    cursus = -1;
}

// --- own operations

void TDKOIWLeerjaarFrame::GetVorigJaarLeerling()
{
    if (!FCurrentLeerling || !FInschrijving || FCurrentLeerling->OptiesVorigJaar()->Count() > 0
        || FCurrentLeerling->ID() <= 0)
        return;
    const QDate van = Datum(FInschrijving->Van());
    CDSOptiesVorigJaar->Close();
    CDSOptiesVorigJaar->ParamByName(S("LL_ID"))->SetAsInteger(FCurrentLeerling->ID());
    CDSOptiesVorigJaar->ParamByName(S("SC_ID"))->SetAsInteger(FInschrijving->School()->ID());
    // Last year is the school year that holds the date one year earlier: for 1 September 2024 that
    // is the year containing 1 September 2023. Qt turns 29 February into 28 February here.
    CDSOptiesVorigJaar->ParamByName(S("PrevSJID"))->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(van.addYears(-1)));
    CDSOptiesVorigJaar->ParamByName(S("CurSJID"))->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(van));
    CDSOptiesVorigJaar->Open();
    TDKOOptiesVorigJaar* lijst = FCurrentLeerling->OptiesVorigJaar();
    const auto tekst = [this](const char* veld) { return CDSOptiesVorigJaar->FieldByName(S(veld))->AsString(); };
    for (CDSOptiesVorigJaar->First(); !CDSOptiesVorigJaar->Eof(); CDSOptiesVorigJaar->Next()) {
        TDKOOptieVorigJaar* optie = lijst->Add();
        // Just id and code are kept for these references; the description stays empty.
        Ref(optie->DISDomein(), VeldID(CDSOptiesVorigJaar, "DISDKDOID"), QString(), tekst("DISDKDOCODE"));
        Ref(optie->DISGraad(), VeldID(CDSOptiesVorigJaar, "DISDKGRID"), QString(), tekst("DISDKGRCODE"));
        Ref(optie->DISLeertraject(), VeldID(CDSOptiesVorigJaar, "DISDKLTID"), QString(), tekst("DISDKLTCODE"));
        Ref(optie->PrevAGLeerjaar(), VeldID(CDSOptiesVorigJaar, "PREVAGLJID"), QString(), tekst("PREVAGLJCODE"));
        Ref(optie->PrevAGDomein(), VeldID(CDSOptiesVorigJaar, "PREVAGDKDOID"), QString(), tekst("PREVAGDKDOCODE"));
        optie->SetOpleidingsAanbodID(VeldID(CDSOptiesVorigJaar, "DIS_ID"));
        optie->SetPrevAGID(VeldID(CDSOptiesVorigJaar, "PREVAGID"));
        optie->SetNextAGID(VeldID(CDSOptiesVorigJaar, "NEXTAGID"));
        optie->SetNextAGGraadID(VeldID(CDSOptiesVorigJaar, "NEXTAGGRAADID"));
        optie->SetNextAGLeerTrajectID(VeldID(CDSOptiesVorigJaar, "NEXTAGLEERTRACJECTID"));
        // Bit 1 marks an option that is not the first, bit 8 one that was passed. So 8 gives a
        // passed first option, 9 a passed later option and 1 a later option that was not passed.
        const int vlaggen = CDSOptiesVorigJaar->FieldByName(S("DKV_FLAGS"))->AsInteger();
        optie->SetEersteOptie((vlaggen & 1) == 0);
        optie->SetGeslaagd((vlaggen & 8) != 0);
    }
    CDSOptiesVorigJaar->Close();
}

// Reopens the offer when the institution differs from the loaded one; otherwise the open set is
// reused and its years with it.
void TDKOIWLeerjaarFrame::GetOpleidingen()
{
    const int instelling = FInschrijving ? FInschrijving->Instelling()->ID() : -1;
    if (CDSOplAanbod->Active() && FOplAanbodInstelling == instelling)
        return;
    CDSOplAanbod->Close();
    // Must be set before Open: AfterOpen runs during it and opens the years with this institution.
    FOplAanbodInstelling = instelling;
    CDSOplAanbod->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
    CDSOplAanbod->Open();
}

void TDKOIWLeerjaarFrame::BepaalDomein()
{
    // The namespace is needed, as the plain name would find this method instead of the rule
    // function.
    const QList<TDomeinItem> items = Dkoiwleerjaarregels::BepaalDomein(ISFlags());
    FInstellingsDomeinen.clear();
    for (int i = 0; i < cAantalItems; ++i) {
        const TDomeinItem& item = items.at(i);
        FDomeinWaarden[i] = item.Waarde;
        RBDomein.at(i)->setText(item.Caption);
        // A slot without a domain keeps its button, just hidden, so ids and positions do not
        // shift.
        RBDomein.at(i)->setVisible(item.Waarde > 0);
        if (item.Waarde > 0)
            FInstellingsDomeinen << QString::number(item.Waarde);
    }
}

void TDKOIWLeerjaarFrame::DoeVoorstel()
{
    // Every filter starts empty.
    KiesDomein(-1);
    // Choosing a stream can propose a grade, so the grade is cleared after it and not before.
    KiesStroom(stGeen);
    EFilterPromonaam->clear();
    EGraad->SetLookupID(-1);
    ELeertraject->SetLookupID(-1);
    if (!FInschrijving)
        return;
    QList<TDomeinItem> items;
    for (int i = 0; i < cAantalItems; ++i)
        items << TDomeinItem{RBDomein.at(i)->text(), FDomeinWaarden.at(i)};
    const TDKOOptiesVorigJaar* vorig = FCurrentLeerling ? FCurrentLeerling->OptiesVorigJaar() : nullptr;
    // For an enrolment with at most one option, KiesDomein(-1) above has already blanked the
    // stored domain code. With more options the code survives and reaches the rule.
    const TDomeinVoorstel voorstel = VoorstelDomein(
        FInschrijving->Opties()->Count(), FInschrijving->Domein()->Code(), StartDomein(), items,
        FCurrentLeerling ? FCurrentLeerling->ID() : -1, vorig ? vorig->VoorstelDomein() : -1);
    // A fixed proposal locks the domain buttons; the lock is lifted again by the next proposal
    // that is not fixed.
    RGDomein->setEnabled(!voorstel.Vast);
    if (voorstel.Domein > 0) {
        KiesDomein(voorstel.Domein);
        // Written directly because the change handler leaves the code alone once there is more
        // than one option.
        FInschrijving->Domein()->SetCode(QString::number(voorstel.Domein));
    }
    // Any grade proposed during the resets above was wiped by the clearing. Without a proposed
    // domain, this call is the one that sets it.
    VoorstelGraad();
}

// Proposes a stream for the chosen domain from last year's options. FFilterDomein must be up to
// date, since DomeinCode looks there first. KiesStroom then carries the result on to the grade and
// the filters.
void TDKOIWLeerjaarFrame::VoorstelInstromerDoorstromer()
{
    const TDKOOptiesVorigJaar* vorig = FCurrentLeerling ? FCurrentLeerling->OptiesVorigJaar() : nullptr;
    KiesStroom(VoorstelStroom(FCurrentLeerling ? FCurrentLeerling->ID() : -1, vorig ? vorig->Count() : 0,
                              FCurrentOptie != nullptr, FInschrijving ? FInschrijving->Opties()->Count() : 0,
                              vorig && vorig->HasDoorstroomEersteOptie(DomeinCode())));
}

void TDKOIWLeerjaarFrame::VoorstelGraad()
{
    const TDKOOptiesVorigJaar* vorig = FCurrentLeerling ? FCurrentLeerling->OptiesVorigJaar() : nullptr;
    const TGraadVoorstel voorstel = Dkoiwleerjaarregels::VoorstelGraad(
        GekozenStroom(), FCurrentOptie != nullptr, DomeinCode(), Leeftijd(),
        vorig ? vorig->GetDoorstroomgraad(DomeinCode()) : -1);
    // No proposal means hands off: a grade that the user picked stays as it is.
    if (!voorstel.Wijzigen)
        return;
    // The rule answers with either a code or an id. A code is looked up in the grade list; without
    // one the id is used as given.
    const qint64 id = voorstel.GraadCode.isEmpty() ? voorstel.GraadID : CDSDKGR->IDFromCode(voorstel.GraadCode);
    EGraad->SetLookupID(id);
}

void TDKOIWLeerjaarFrame::SaveDomein()
{
    if (FInschrijving)
        FInschrijving->Domein()->SetCode(FFilterDomein > 0 ? QString::number(FFilterDomein) : QString());
}

// Asks the server job about capacity and treats any non-empty answer as full. Without a job
// callback the check is skipped. The job data starts with the institution and then the date, the
// reverse of GetCapaciteitParams.
void TDKOIWLeerjaarFrame::CheckCapaciteit()
{
    QDate datum;
    int instelling = -1, domein = -1, optie = -1, graad = -1, studierichting = -1, cursus = -1;
    GetCapaciteitParams(datum, instelling, domein, optie, graad, studierichting, cursus);
    if (!FExecjob)
        return;
    const QString resultaat =
        FExecjob(cJobCapaciteit, -1,
                 Serverjobs::CreateJobData({instelling, datum, domein, optie, graad, studierichting, cursus, false}));
    if (!resultaat.isEmpty())
        Qumodlg::MessageDlg(S("Opgelet, capaciteit is bereikt. Check de capaciteiten!"), mtWarning, {mbOK});
}

void TDKOIWLeerjaarFrame::FilterStudieAanbod()
{
    if (FClearingFilter)
        return;
    if (CDSOplAanbod->Active()) {
        CDSOplAanbod->SetFiltered(true);
        CDSOplAanbod->RefreshFilter();
    }
    // Called by hand so that the years and the summary follow, whether or not the refresh itself
    // moved the current row.
    CDSOplAanbodAfterScroll();
    UpdateActions();
}

void TDKOIWLeerjaarFrame::FilterLeerjaren()
{
    if (CDSLeerjaren->Active()) {
        CDSLeerjaren->SetFiltered(true);
        CDSLeerjaren->RefreshFilter();
    }
    // Refreshes the summary even when the years are closed; its two values are then empty.
    CDSLeerjarenAfterScroll();
    UpdateActions();
}

int TDKOIWLeerjaarFrame::GekozenDomein() const
{
    const int index = FDomeinGroep->checkedId();
    // Translates a button id into a domain value: with the third button checked, id 2 gives
    // FDomeinWaarden[2]. With none checked Qt returns -1, which falls through to -1.
    return index >= 0 && index < FDomeinWaarden.size() ? FDomeinWaarden.at(index) : -1;
}

int TDKOIWLeerjaarFrame::GekozenStroom() const
{
    return FStroomGroep->checkedId();
}

void TDKOIWLeerjaarFrame::KiesDomein(int waarde)
{
    // The test on 0 is needed because unused slots hold -1: searching for -1 would find the first
    // of those and check a hidden button. A domain that is not on offer gives index -1 too, which
    // unchecks everything.
    const int index = waarde > 0 ? static_cast<int>(FDomeinWaarden.indexOf(waarde)) : -1;
    // An exclusive group in Qt does not let its checked button be unchecked, so it is released
    // while the buttons are set. Without this, clearing the choice would not work.
    FDomeinGroep->setExclusive(false);
    for (int i = 0; i < RBDomein.size(); ++i)
        RBDomein.at(i)->setChecked(i == index);
    FDomeinGroep->setExclusive(true);
    RGDomeinPropertiesChange();
}

void TDKOIWLeerjaarFrame::KiesStroom(int stroom)
{
    FStroomGroep->setExclusive(false);
    for (int i = 0; i < RBStroom.size(); ++i)
        RBStroom.at(i)->setChecked(i == stroom);
    FStroomGroep->setExclusive(true);
    // Runs even if the same stream was already checked, so the progression values are worked out
    // again for a new domain.
    rgStroomPropertiesChange();
}

// Returns 0 as long as there is no source, the set is closed or the field is missing, so callers
// need no checks of their own.
int TDKOIWLeerjaarFrame::ISFlags() const
{
    TDataSet* ds = FISFlagsBron ? FISFlagsBron->DataSet() : nullptr;
    TField* veld = ds && ds->Active() ? ds->FindField(S("IS_FLAGS")) : nullptr;
    return veld ? veld->AsInteger() : 0;
}

int TDKOIWLeerjaarFrame::Leeftijd() const
{
    // An age of 0 stands for unknown here; both filters and the grade proposal receive it as such.
    if (!FCurrentLeerling || !FInschrijving)
        return 0;
    return Dkocommon::GetLeeftijdOp3112(Datum(FCurrentLeerling->GeboorteDatum()), Datum(FInschrijving->Van()));
}

QString TDKOIWLeerjaarFrame::DomeinCode() const
{
    // The domain picked on the page wins over the one stored in the enrolment, which serves as
    // fallback while no button is checked.
    if (FFilterDomein > 0)
        return QString::number(FFilterDomein);
    return FInschrijving ? FInschrijving->Domein()->Code() : QString();
}

// --- events

void TDKOIWLeerjaarFrame::RGDomeinPropertiesChange()
{
    // Comes first, because SaveDomein, DomeinCode and the training filter all read this field
    // instead of the buttons.
    FFilterDomein = GekozenDomein();
    // From the second option on, clicking a domain no longer changes the one stored for the whole
    // enrolment; SaveData still writes it.
    if (FInschrijving && FInschrijving->Opties()->Count() <= 1)
        SaveDomein();
    // With a domain, the stream proposal already sets a grade and refilters through KiesStroom.
    // The two calls below also cover the case where no domain is left.
    if (FFilterDomein > 0)
        VoorstelInstromerDoorstromer();
    FilterStudieAanbod();
    VoorstelGraad();
}

void TDKOIWLeerjaarFrame::rgStroomPropertiesChange()
{
    ZetStroomEnabled();
    const TDKOOptiesVorigJaar* vorig = FCurrentLeerling ? FCurrentLeerling->OptiesVorigJaar() : nullptr;
    // Must be filled before the filter call below, since the year filter compares with it. It
    // depends on the domain as well as the stream, and is emptied for the other streams so that no
    // old values restrict the years.
    FDoorstroomWaardes = GekozenStroom() == stLogischeDoorstromer && vorig
                             ? vorig->GetDoorstroomEersteOptie(DomeinCode())
                             : TDKODoorstroomWaarden();
    VoorstelGraad();
    FilterStudieAanbod();
}

void TDKOIWLeerjaarFrame::ZetStroomEnabled()
{
    // Once the logical stream is set, the user cannot change it here. AToonDomeinOplExecute clears
    // the stream, which enables the group again.
    rgStroom->setEnabled(GekozenStroom() != stLogischeDoorstromer);
}

void TDKOIWLeerjaarFrame::CDSOplAanbodAfterOpen()
{
    CDSOplAanbod->SetDisplayLabels({{"DIS_NAAM", "Promonaam"}, {"DOMEIN", "Domein"}, {"GRAAD", "Graad"},
                                    {"LEERTRAJECT", "Leertraject"}, {"OPTIE", "Optie"},
                                    {"STUDIERICHTING", "Studierichting"}, {"SECTIE", "Sectie"}});
    CDSOplAanbod->HideFields({"DIS_ID", "DIS_FLAGS", "DOMEINCODE", "SECTIECODE", "DIS_DKODOMEIN_FKP",
                              "DIS_DKOGRAAD_FKP", "DIS_DKOLEERTRAJECT_FKP", "DIS_DKOOPTIE_FKP",
                              "DIS_DKOSTUDIERICHTING_FKP", "DIS_DKOSECTIE_FKP"});
    // Loads the years of all trainings of the institution in one go; moving between trainings then
    // needs a filter and no new query.
    CDSLeerjaren->Close();
    CDSLeerjaren->ParamByName(S("IS_ID"))->SetAsInteger(FOplAanbodInstelling);
    CDSLeerjaren->Open();
}

void TDKOIWLeerjaarFrame::CDSOplAanbodAfterScroll()
{
    // Another training shows its own years, as the filter proposes them.
    const int opleiding = CDSOplAanbod->Active() && !CDSOplAanbod->IsEmpty() ? VeldID(CDSOplAanbod, "DIS_ID") : -1;
    // This handler also runs after a plain refilter. Comparing ids keeps the show-all state when
    // the same training is still current and drops it when another one takes over.
    if (opleiding != FHuidigeOpleiding) {
        FHuidigeOpleiding = opleiding;
        FShowAlleLeerjaren = false;
    }
    FilterLeerjaren();
}

void TDKOIWLeerjaarFrame::CDSLeerjarenAfterScroll()
{
    const bool getoond = LeerjaarGekozen();
    LInsOverzicht->setText(
        S("Je schrijft in voor %1, leerjaar %2")
            .arg(getoond && CDSOplAanbod->Active() ? CDSOplAanbod->FieldByName(S("DIS_NAAM"))->AsString() : QString(),
                 getoond ? CDSLeerjaren->FieldByName(S("LEERJAAR"))->AsString() : QString()));
}

void TDKOIWLeerjaarFrame::AShowLeerjarenExecute()
{
    // Holds until another training becomes current; see CDSOplAanbodAfterScroll.
    FShowAlleLeerjaren = true;
    FilterLeerjaren();
}

// Widens the list to the trainings of the chosen domain by clearing the other filters; the domain
// itself stays.
void TDKOIWLeerjaarFrame::AToonDomeinOplExecute()
{
    FClearingFilter = true;
    // The stream goes first, because its change handler may propose a grade, which the clearing of
    // EGraad below must undo.
    KiesStroom(stGeen);
    EFilterPromonaam->clear();
    EGraad->SetLookupID(-1);
    ELeertraject->SetLookupID(-1);
    FClearingFilter = false;
    FilterStudieAanbod();
}

// The buttons follow through the change signal connected in Knop. Showing all trainings needs a
// chosen domain, as that is the filter it keeps.
void TDKOIWLeerjaarFrame::UpdateActions()
{
    AShowLeerjaren->setEnabled(CDSLeerjaren->Active());
    AToonDomeinOpl->setEnabled(FFilterDomein > 0 && CDSOplAanbod->Active());
}

void TDKOIWLeerjaarFrame::resizeEvent(QResizeEvent* event)
{
    TDKOInschrijvingNDFrame::resizeEvent(event);
    FrameResize();
}

// Sets a minimum, so the layout can still give the box more. It is worked out again on each resize
// of the page.
void TDKOIWLeerjaarFrame::FrameResize()
{
    // The training box takes half the height of the page's client part.
    GBOpleiding->setMinimumHeight(Inhoud->height() / 2);
}

// Gives -1 for a closed set, an empty set and an empty field alike, which lets callers test a
// missing id with a single comparison. A stored 0 is passed on unchanged.
int TDKOIWLeerjaarFrame::VeldID(TDataSet* ds, const char* veld) const
{
    if (!ds || !ds->Active() || ds->IsEmpty())
        return -1;
    TField* field = ds->FieldByName(S(veld));
    return field->IsNull() ? -1 : field->AsInteger();
}

bool TDKOIWLeerjaarFrame::LeerjaarGekozen() const
{
    // Looks at the filtered rows: a year set that is open but filtered down to nothing counts as
    // no choice.
    return CDSLeerjaren->Active() && !CDSLeerjaren->IsEmpty();
}
