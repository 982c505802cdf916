/*
 * Shows the governing bodies in a read-only grid and edits one applicant's file on four tabs:
 * person, addresses, applications and documents. The file needs a PS_ID and an IM_ID from its
 * master sources. Opening or scrolling the person runs PersoonGeopend, which decides from the
 * staff number whether he is in service and reopens his addresses and applications. A new person
 * takes another path: PersoonAfterInsert fills in the defaults, and PersoonAfterPost opens the
 * details and stores a first application. The main source follows the tab, and with it the record
 * rights, while UpdateActies keeps the mail and hiring actions in step with the current rows.
 */
#include "Frmsollicitanten.h"

#include "Veldrijen.h"
#include "Dlgsollicitantdienstverband.h"
#include "Sollicitantafdruk.h"
#include "Sollicitantregels.h"
#include "Sollicitantvelden.h"

#include "Adminprefs.h"
#include "Dlgselectdeelgemeente.h"
#include "Fraselectgemeente.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "devices/Desktop.h"
#include "devices/Eidcard.h"
#include "docs/Mgrdocument.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "staff/Stamboeknummer.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cIMProvider = "DSPIMOverzicht";
constexpr auto cPersoonProvider = "DSPSollicitantPers";
constexpr auto cAdresProvider = "DSPSollicitantPersAdres";
constexpr auto cSollicitatieProvider = "DSPSollicitantFiche";
constexpr auto cSpontaanProvider = "DSPGetSpontaneSollicitatieID";
constexpr auto cInstellingenProvider = "DSPISOverzichtIM";
constexpr auto cCodeProvider = "DSPGetPersoneelsCode";
constexpr auto cStamboekProvider = "DSPFreeStamboek";
constexpr auto cNationaliteitProvider = "DSPSelectNationaliteit";
constexpr auto cGeboorteProvider = "DSPselectGeboortegemeente";
constexpr auto cDeelgemeenteProvider = "DSPselectDeelgemeente";
constexpr auto cGemeenteLandProvider = "DSPSelectGemeenteLand";
constexpr auto cDienstverbandProvider = "DSPDienstVerband";
// The code by which LaadDocumenten looks up the document cabinet among those of this screen.
constexpr auto cKast = "PSSOL";
// The NA_NISCODE under which KaartLezen finds the Belgian row of the nationalities. It is kept as
// text, since the leading zeros belong to the code.
constexpr auto cBelgNIS = "00150";

constexpr auto cGeenPersoneelID = "Geen Personeel-ID gevonden";
constexpr auto cGeenIMID = "Geen INRICHTENDEMACHT-ID gevonden";
constexpr auto cGeenGeboortegemeente = "De geboortegemeente op de idcard, komt\r\n"
                                       "niet overeen met een gemeente in de databank.\r\n";
constexpr auto cMeerdereGeboortegemeenten = "Er zijn meerdere mogelijkheden voor de geboortegemeente.\r\n"
                                            "Gelieve een keuze te maken a.u.b..";
constexpr auto cGeenDeelgemeente = "De combinatie postnummer/fusiegemeente (adres) op de idcard, komt\r\n"
                                   "niet overeen met een deelgemeente in de databank.\r\n";
constexpr auto cMeerdereDeelgemeenten = "De combinatie postnummer/fusiegemeente (adres) op de idcard, geeft\r\n"
                                        "meerdere mogelijkheden voor de deelgemeente.\r\n"
                                        "Gelieve een keuze te maken a.u.b..";
// The %s takes the nationality exactly as the card spells it.
constexpr auto cGeenBelg = "Geen Belgische nationaliteit.\r\nGelieve de nationaliteit manueel aan te passen.\r\n"
                           "Nationaliteit op id-kaart = %s";

// Tells whether a row is being changed or added. A null data set counts as not being edited, so
// callers need no check of their own.
bool Bewerkt(const TDataSet* dataSet)
{
    return dataSet && (dataSet->State() == dsEdit || dataSet->State() == dsInsert);
}

} // namespace

// ------------------------------------------------------------------ governing bodies

TSollicitantenBrowseIMForm::TSollicitantenBrowseIMForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Sollicitanten Overzicht Inrichtende Macht"));
    SetTabCaption(S("Overzicht IM"));
    SetGroup(S("Personeel"));
    FIM = CreateClientDataSet(S(cIMProvider), S("CDSIMOverzicht"));
    FIM->SetReadOnly(true);
    FIM->SetIDField(S("IM_ID"));
    // The expression passes every row except the one with IM_ID 0, which the filter's name calls
    // the unknown governing body.
    FIM->AddNamedFilter(S("Geen onbekende inrichtende macht"), S("IM_ID <> 0"), true, 0, true);
    FIM->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IM_CODE", "Code"},
                                  {"IM_NAAMOFFICIEEL", "Officiële naam"},
                                  {"IM_NAAMGEBRUIKER", "Naam"},
                                  {"IM_NUMMER", "Nummer"},
                                  {"IM_GEMEENTE", "Gemeente"},
                                  {"IM_POSTNUMMER", "Postnummer"},
                                  {"IM_STRAAT", "Straat"},
                                  {"IM_STRAATNR", "Nr"},
                                  {"IM_STRAATBUS", "Bus"}});
        dataSet.HideFields({"IM_ID"});
        // Sorted on the official name, set at each opening together with the captions.
        dataSet.SetIndexFieldNames(S("IM_NAAMOFFICIEEL"));
    };
    TDataSource* bron = CreateDataSource(FIM);
    SetMainDataSource(bron);
    auto* grid = Named<TQumoDBgrid>(S("GRIMOverzicht"), this);
    grid->SetReadOnly(true);
    grid->SetDataSource(bron);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid);
    resize(760, 420);
}

// The list depends on no master row, so it opens without any parameter being set first.
void TSollicitantenBrowseIMForm::InitDataModule() { FIM->Open(); }

// ------------------------------------------------------------------ the applicant file

TSollicitantenFicheForm::TSollicitantenFicheForm(QWidget* parent) : TQumoDBForm(parent)
{
    // The order below matters: data sets and sources come first, then the actions, then the pages,
    // because the Maak...Pagina methods bind their editors and buttons to sources and actions that
    // must exist by then.
    SetCaption(S("PS Sollicitanten Fiche"));
    SetTabCaption(S("Fiche"));
    SetGroup(S("Personeel"));
    SetShippedReportFolder(S(":/applicants/reports"));

    FPersoon = CreateClientDataSet(S(cPersoonProvider), S("CDSSollicitantPers"));
    FPersoon->SetIDField(S("PS_ID"));
    FPersoon->SetChangedByField(S("PS_VERANDERDDOOR"));
    FPersoon->SetChangedOnField(S("PS_VERANDERDOP"));
    FPersoonBron = CreateDataSource(FPersoon);
    SetMainDataSource(FPersoonBron);
    // The person follows the PS_ID of the master source that DoSetMasterBrowser hands to the base
    // class. SetNieuweSollicitant cuts that tie for a new applicant.
    SetMasterKey(FPersoon, S("PS_ID"));
    // Captions and field handlers are set again at every opening. PersoonGeopend comes last, so
    // the details open only once the person's own fields are fully set up.
    FPersoon->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_NAAM", "N&aam"},
                                  {"PS_VOORNAAM", "&Voornaam"},
                                  {"PS_ANDEREVOORNAAM", "Andere namen"},
                                  {"PS_ROEPNAAM", "Roepnaam"},
                                  {"PS_GEBOORTEDATUM", "&Geboortedatum"},
                                  {"PS_GEBOORTEDATUMONGEKEND", "Geboortedatum ongekend"},
                                  {"PS_GEBOORTEGEMEENTE_FK", "Geboorte&plaats"},
                                  {"PS_RIJKSREGISTERNUMMER", "Rijksregisternummer"},
                                  {"PS_GESLACHT", "Geslacht"},
                                  {"PS_BURGERLIJKESTAAT_FKP", "Burgerlijke staat"},
                                  {"PS_NATIONALITEIT_FK", "Nationaliteit"},
                                  {"PS_PARTNERNAAM", "Naam partner"},
                                  {"PS_PARTNERVOORNAAM", "Voornaam partner"},
                                  {"PS_TAAL_FKP", "Taal"},
                                  {"PS_EMAIL", "E-mail"},
                                  {"PS_EMAILPRIVE", "E-mail privé"},
                                  {"PS_GSM", "Gsm"}});
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        // An empty address is accepted. CheckEmail answers with an error text, where an empty text
        // means correct, and raising that error keeps the wrong value from being accepted.
        dataSet.FieldByName(S("PS_EMAIL"))->OnValidate = [](TField& field) {
            const QString adres = field.AsString();
            if (adres.isEmpty())
                return;
            const QString fout = TQumoEmail::CheckEmail(adres);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        };
        // The provisional staff number is built from the birth date, so a changed date gives a new
        // number.
        dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->OnChange = [this](TField&) { GeboortedatumGewijzigd(); };
        for (const char* veld : {"PS_EMAIL", "PS_EMAILPRIVE"})
            dataSet.FieldByName(S(veld))->OnChange = [this](TField&) { UpdateActies(); };
        PersoonGeopend();
    };
    // Moving to another person reloads his addresses and applications. The scroll that an insert
    // causes is ignored, since PersoonGeopend returns while the row is being edited.
    FPersoon->AfterScroll = [this](TDataSet&) { PersoonGeopend(); };
    // Without a person there is nothing to show in the details. The documents page is left as
    // well, because its contents belong to the person who was just closed.
    FPersoon->AfterClose = [this](TDataSet&) {
        SluitDetails();
        FNietInDienst = false;
        if (FPaginas && FPaginas->currentIndex() == tsDocumenten)
            FPaginas->setCurrentIndex(tsPersoon);
    };
    FPersoon->AfterInsert = [this](TDataSet& dataSet) { PersoonAfterInsert(dataSet); };
    FPersoon->BeforePost = [this](TDataSet& dataSet) { PersoonBeforePost(dataSet); };
    FPersoon->AfterPost = [this](TDataSet&) { PersoonAfterPost(); };
    FPersoon->AfterCancel = [this](TDataSet&) { PersoonAfterCancel(); };

    FAdressen = CreateClientDataSet(S(cAdresProvider), S("CDSSollicitantPersAdres"));
    FAdressen->SetIDField(S("PA_ID"));
    FAdressen->SetChangedByField(S("PA_VERANDERDDOOR"));
    FAdressen->SetChangedOnField(S("PA_VERANDERDOP"));
    FAdresBron = CreateDataSource(FAdressen);
    FAdressen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PA_TYPEADRES_FKP", "T&ype adres"},
                                  {"PA_AANSPREKING_FKP", "&Aanspreking"},
                                  {"PA_NAAM", "Naam"},
                                  {"PA_ADRESBIJ_FKP", "A&dres bij"},
                                  {"PA_TELEFOONBIJ_FKP", "Te&lefoon bij"},
                                  {"PA_STRAAT", "Straat"},
                                  {"PA_STRAATNR", "Nr"},
                                  {"PA_STRAATBUS", "Bus"},
                                  {"PA_GEMEENTE_FK", "Gemeente"},
                                  {"GM_POSTNUMMER", "Postnummer"},
                                  {"GM_DEELGEMEENTE", "Gemeente"},
                                  {"PA_TELEFOON", "Telefoon"},
                                  {"PA_GSM", "Gsm"},
                                  {"PA_FAX", "Fax"},
                                  {"PA_EMAIL", "E-mail"},
                                  {"PA_MAILING", "Mailing"}});
        // The coded and technical columns stay out of the grid. Their fields still exist, and the
        // editors under the grid bind to several of them, such as PA_TYPEADRES_FKP and PA_FAX.
        dataSet.HideFields({"PA_ID", "PA_PERSONEEL_FK", "PA_TYPEADRES_FKP", "PA_AANSPREKING_FKP", "PA_ADRESBIJ_FKP",
                            "PA_TELEFOONBIJ_FKP", "PA_GEMEENTE_FK", "PA_FAX", "PA_MAILING", "PA_VERANDERDDOOR",
                            "PA_VERANDERDOP"});
        dataSet.FieldByName(S("PA_EMAIL"))->OnValidate = [](TField& field) {
            const QString adres = field.AsString();
            if (adres.isEmpty())
                return;
            const QString fout = TQumoEmail::CheckEmail(adres);
            if (!fout.isEmpty())
                Qumoutils::RaiseClientError(fout);
        };
        // The mail button of the address follows each change of the text, not just a move to
        // another row.
        dataSet.FieldByName(S("PA_EMAIL"))->OnChange = [this](TField&) { UpdateActies(); };
    };
    FAdressen->AfterInsert = [this](TDataSet& dataSet) { AdresAfterInsert(dataSet); };
    FAdressen->AfterScroll = [this](TDataSet&) { UpdateActies(); };

    FSollicitaties = CreateClientDataSet(S(cSollicitatieProvider), S("CDSSollicitantFiche"));
    FSollicitaties->SetIDField(S("WL_ID"));
    FSollicitaties->SetChangedByField(S("WL_VERANDERDDOOR"));
    FSollicitaties->SetChangedOnField(S("WL_VERANDERDOP"));
    // The file's state and the categories are bits of WL_FLAGS. Each gets a calculated
    // one-character field, so that the grid can show it as a column of its own.
    FSollicitaties->AddCalcField(S("DossierOK"), TFieldType::ftString, 1);
    for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
        FSollicitaties->AddCalcField(S("Cat%1").arg(k), TFieldType::ftString, 1);
    // Works from the row's WL_FLAGS alone. For k = 3, for example, the bit CategorieBit(3) is
    // tested and the outcome goes to the field Cat3. The fields are derived, so changes have to be
    // made in WL_FLAGS.
    FSollicitaties->OnCalcFields = [](TDataSet& dataSet) {
        const qint64 flags = dataSet.FieldByName(S("WL_FLAGS"))->AsLargeInt();
        dataSet.FieldByName(S("DossierOK"))
            ->SetAsString(Qumoutils::Boolchars(Sollicitantregels::HeeftBit(flags, Sollicitantregels::DossierOKBit)));
        for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
            dataSet.FieldByName(S("Cat%1").arg(k))
                ->SetAsString(Qumoutils::Boolchars(
                    Sollicitantregels::HeeftBit(flags, Sollicitantregels::CategorieBit(k))));
    };
    FSollicitatieBron = CreateDataSource(FSollicitaties);
    FSollicitaties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"WL_DATUMAANMELDING", "Datum aanmelding"},
                                  {"WL_GELDIGTOT", "Geldig tot"},
                                  {"WL_VOLDOET", "Vol&doet"},
                                  {"DossierOK", "Dossier in orde"},
                                  {"WL_BESCHIKBAARVANAF", "Beschikbaar vanaf"},
                                  {"WL_BESCHIKBAARTOT", "Beschikbaar tot"},
                                  {"WL_BESCHIKBAREUREN", "Gewenst aantal uren"},
                                  {"WL_SOLLICITEERTVOOR", "Tref&woorden"},
                                  {"WL_OPMERKING", "Opmerking"},
                                  {"WL_WERKLOOSHEIDSUITKERINGSINDS", "Werkloosheidsuitkering sinds"},
                                  {"WE_OMSCHRIJVING", "Wervingsronde"}});
        // The labels of these two fields carry an ampersand for the shortcut key on the form. The
        // grid header gets the same words without it.
        dataSet.SetGridCaptions({{"WL_VOLDOET", "Voldoet"}, {"WL_SOLLICITEERTVOOR", "Trefwoorden"}});
        for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k)
            dataSet.FieldByName(S("Cat%1").arg(k))->SetDisplayLabel(S("Cat %1").arg(k));
        // Runs over three exams of two tests each, from WL_EXAMEN1PROEF1 to WL_EXAMEN3PROEF2, so
        // all six fields must be in the provider's rows.
        for (int e = 1; e <= 3; ++e)
            for (int p = 1; p <= 2; ++p)
                dataSet.FieldByName(S("WL_EXAMEN%1PROEF%2").arg(e).arg(p))
                    ->SetDisplayLabel(S("Examen %1 proef %2").arg(e).arg(p));
        // WL_FLAGS itself is hidden because its bits already appear as DossierOK and the Cat
        // columns.
        dataSet.HideFields({"WL_ID", "WL_PERSONEEL_FK", "WL_WERVINGSEXAMEN_FK", "WE_OMSCHRIJVING", "WL_GELDIGTOT",
                            "WL_FLAGS", "WL_SOLLICITEERTVOOR", "WL_OPMERKING", "WL_BESCHIKBAARTOT",
                            "WL_BESCHIKBAREUREN", "WL_WERKLOOSHEIDSUITKERINGSINDS", "WL_EXAMEN1PROEF1",
                            "WL_EXAMEN1PROEF2", "WL_EXAMEN2PROEF1", "WL_EXAMEN2PROEF2", "WL_EXAMEN3PROEF1",
                            "WL_EXAMEN3PROEF2", "WL_VERANDERDDOOR", "WL_VERANDERDOP"});
        for (const char* veld : {"WL_DATUMAANMELDING", "WL_GELDIGTOT", "WL_BESCHIKBAARVANAF", "WL_BESCHIKBAARTOT",
                                 "WL_WERKLOOSHEIDSUITKERINGSINDS"})
            dataSet.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // This handler fills in each new application, both one added by the user and the first one
    // that PersoonAfterPost appends by itself.
    FSollicitaties->AfterInsert = [this](TDataSet& dataSet) { NieuweSollicitatie(dataSet); };
    FSollicitaties->AfterScroll = [this](TDataSet&) { UpdateActies(); };
    // Hiring is possible only on a stored row, so the action has to be judged again once the
    // changes are posted.
    FSollicitaties->AfterPost = [this](TDataSet&) { UpdateActies(); };

    // Delivers the WE_ID of the governing body's round for spontaneous applications. Each new
    // application is attached to it, and linked screens that ask for a round receive it too.
    FSpontaan = CreateClientDataSet(S(cSpontaanProvider), S("CDSGetSpontaneSollicitatieID"));
    FSpontaan->SetReadOnly(true);
    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSISOverzichtIM"));
    FInstellingen->SetReadOnly(true);
    FInstellingBron = CreateDataSource(FInstellingen);
    FPersoneelsCode = CreateClientDataSet(S(cCodeProvider), S("CDSGetPersoneelsCode"));
    FFreeStamboek = CreateClientDataSet(S(cStamboekProvider), S("CDSFreeStamboek"));
    FNationaliteiten = CreateClientDataSet(S(cNationaliteitProvider), S("CDSSelectNationaliteit"));
    FGeboortegemeenten = CreateClientDataSet(S(cGeboorteProvider), S("CDSselectGeboortegemeente"));
    FDeelgemeenten = CreateClientDataSet(S(cDeelgemeenteProvider), S("CDSselectDeelgemeente"));
    FGemeenteLand = CreateClientDataSet(S(cGemeenteLandProvider), S("CDSSelectGemeenteLand"));
    FDienstverbanden = CreateClientDataSet(S(cDienstverbandProvider), S("CDSDienstVerband"));
    // These sets are only looked things up in. FDienstverbanden is left out of the list because
    // MaakDienstverband adds a row to it.
    for (TQumoClientDataSet* cds :
         {FPersoneelsCode, FFreeStamboek, FNationaliteiten, FGeboortegemeenten, FDeelgemeenten, FGemeenteLand})
        cds->SetReadOnly(true);
    // Two parameter lists with the texts for the check boxes: P_CODE tells which box is meant and
    // P_OMSCHRIJVING what it should say. ApplyCaptions reads them.
    FVlagCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("WSFFC")));
    FCategorieCaptions = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S("WSFCC")));
    FVlagCaptions->SetReadOnly(true);
    FCategorieCaptions->SetReadOnly(true);

    AddFormLink(S("Identiteitskaart lezen"), S("Identiteitskaart lezen"), S("TPersoneelIDCardForm"));
    AddFormLink(S("Opvolging"), S("Opvolging"), S("TSollicitantOpvolgingForm"));
    // The follow-up notes belong to one application and not to the person, so this link gets the
    // applications as its master instead of the screen's main source.
    if (TQumoFormLink* link = FindFormLink(S("Opvolging")))
        link->MasterSource = FSollicitatieBron;

    // The three mail actions read the address when they are triggered, so they use the row that is
    // current at that moment. UpdateActies enables them only for a valid address.
    FMail = Named<QAction>(S("AMail"), S("Bericht verzenden"), this);
    connect(FMail, &QAction::triggered, this, Guarded([this] {
                Desktop::OpenMail(FPersoon->FieldByName(S("PS_EMAIL"))->AsString());
            }));
    FMailPrive = Named<QAction>(S("AMailPrive"), S("Email privé"), this);
    connect(FMailPrive, &QAction::triggered, this, Guarded([this] {
                Desktop::OpenMail(FPersoon->FieldByName(S("PS_EMAILPRIVE"))->AsString());
            }));
    FMailAdres = Named<QAction>(S("AMailAdres"), S("Bericht verzenden"), this);
    connect(FMailAdres, &QAction::triggered, this, Guarded([this] {
                Desktop::OpenMail(FAdressen->FieldByName(S("PA_EMAIL"))->AsString());
            }));
    // Enabled by UpdateActies for an application that meets the requirements and has its file in
    // order.
    FInDienst = Named<QAction>(S("AInDienstNemen"), S("In dienst nemen"), this);
    connect(FInDienst, &QAction::triggered, this, Guarded([this] { InDienstNemen(); }));

    auto* tools = CreateRecordToolBar(S("TBRecord"));
    tools->addSeparator();
    tools->addAction(FInDienst);

    // The tab widget is stored before the pages are built, and the data set handlers test it for
    // null since they are set up earlier in this constructor.
    FPaginas = Named<QTabWidget>(S("PCFiche"), this);
    FPersoonPagina = MaakPersoonPagina();
    FContactPagina = MaakContactPagina();
    FSollicitatiePagina = MaakSollicitatiePagina();
    FDocumenten = Named<TDocumentsFrame>(S("FRDocumenten"), this);
    // The tabs must be added in the order of the constants tsPersoon, tsContact, tsSollicitatie
    // and tsDocumenten, because those are compared with the tab index and used to select a page.
    FPaginas->addTab(FPersoonPagina, S("Persoonsgegevens"));
    FPaginas->addTab(FContactPagina, S("Contactgegevens"));
    FPaginas->addTab(FSollicitatiePagina, S("Sollicitatie"));
    FPaginas->addTab(FDocumenten, S("Documenten"));
    // Connected after the tabs are added. QTabWidget reports a change of page when its first tab
    // is added, and PaginaGewijzigd should react only to later changes.
    connect(FPaginas, &QTabWidget::currentChanged, this, [this](int index) { RunUserAction([&] { PaginaGewijzigd(index); }); });

    // The rights of the part of the file the page shows: the addresses and
    // the applications alike for every right, the person as `persoon` says.
    const auto paginaRecht = [this](bool persoon) {
        // MainDataSet is the one PaginaGewijzigd chose for the visible tab. Addresses need a
        // stored person who is not in service; applications need just a stored person and so
        // remain open for someone in service.
        if (MainDataSet() == FAdressen)
            return HeeftPersoon() && FNietInDienst;
        if (MainDataSet() == FSollicitaties)
            return HeeftPersoon();
        return persoon;
    };
    // On the tabs whose main source is the person, inserting is allowed, editing only while he is
    // not in service, and deleting is refused.
    OnCanInsert = [paginaRecht](TQumoDBForm&) { return paginaRecht(true); };
    OnCanEdit = [this, paginaRecht](TQumoDBForm&) { return paginaRecht(FNietInDienst); };
    OnCanDelete = [paginaRecht](TQumoDBForm&) { return paginaRecht(false); };

    OnGetReportDataFile = [this](TQumoForm&, const QString& dataName, QString& fileName) {
        // Without a stored person the report data gets -1 as the person's key. The governing body
        // comes from IMID, which can be -1 in the same way.
        const int psID = HeeftPersoon() ? FPersoon->FieldByName(S("PS_ID"))->AsInteger() : -1;
        Sollicitantafdruk::SchrijfData(*this, dataName, psID, IMID(), Adminprefs::WerkDatum().date(), fileName);
    };

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FPaginas, 1);
    AddReportDef(S("Overzicht selectiebestand"), S("owachtl.arf"));
    AddReportDef(S("Fiche sollicitant"), S("applicants.arf"), true);
    resize(900, 720);
}

TSollicitantenFicheForm::~TSollicitantenFicheForm() = default;

QWidget* TSollicitantenFicheForm::MaakPersoonPagina()
{
    auto* pagina = Named<QWidget>(S("TSPersoon"), this);
    auto* form = new QFormLayout();
    // The two helpers fix the form, the page and the source, so that a row below names just its
    // field and editor.
    const auto rij = [&](const char* veld, QWidget* editor) {
        Sollicitantvelden::Rij(form, pagina, FPersoonBron, veld, editor);
    };
    const auto edit = [&](const char* veld, const char* naam) {
        return Sollicitantvelden::Edit(form, pagina, FPersoonBron, veld, naam);
    };
    edit("PS_CODE", "EDCode");
    edit("PS_STAMBOEKNUMMER", "EDStamboeknummer");
    edit("PS_NAAM", "EDNaam");
    edit("PS_VOORNAAM", "EDVoornaam");
    edit("PS_ANDEREVOORNAAM", "EDAndereVoornaam");
    edit("PS_ROEPNAAM", "EDRoepnaam");
    Sollicitantvelden::Datum(form, pagina, FPersoonBron, "PS_GEBOORTEDATUM", "DEGeboortedatum");
    auto* ongekend = Named<TQumoDBCheckBox>(S("CBGeboortedatumOngekend"), pagina);
    ongekend->setText(S("Geboortedatum ongekend"));
    ongekend->Bind(FPersoonBron, S("PS_GEBOORTEDATUMONGEKEND"));
    form->addRow(QString(), ongekend);
    FGeboorteplaats = Named<TQumoLookupEdit>(S("LUGeboorteplaats"), pagina);
    // The editor stores GM_ID in the person and shows GM_DEELGEMEENTE. It shares FGemeenteLand
    // with the card reader, which looks up its ids in the same list.
    FGeboorteplaats->SetLookupDataSet(FGemeenteLand, S("GM_ID"), S("GM_DEELGEMEENTE"));
    FGeboorteplaats->Bind(FPersoonBron, S("PS_GEBOORTEGEMEENTE_FK"));
    rij("PS_GEBOORTEGEMEENTE_FK", FGeboorteplaats);
    edit("PS_RIJKSREGISTERNUMMER", "EDRijksregisternummer");
    auto* geslacht = Named<TQumoDBComboBox>(S("CBGeslacht"), pagina);
    // The first list is what the user sees, the second what PS_GESLACHT stores. M is also the
    // value a new person starts with.
    geslacht->SetItems({S("Man"), S("Vrouw")}, {S("M"), S("V")});
    geslacht->Bind(FPersoonBron, S("PS_GESLACHT"));
    rij("PS_GESLACHT", geslacht);
    auto* staat = Named<TQumoParamLookupCombo>(S("LUBurgerlijkeStaat"), pagina);
    // The same parameter type from which PersoonAfterInsert takes the default. The two must stay
    // equal, or a new person would get an id that is not in this list.
    staat->SetParamType(S("BURG"));
    staat->Bind(FPersoonBron, S("PS_BURGERLIJKESTAAT_FKP"));
    rij("PS_BURGERLIJKESTAAT_FKP", staat);
    FNationaliteit = Named<TQumoLookupEdit>(S("LUNationaliteit"), pagina);
    FNationaliteit->SetLookupDataSet(FNationaliteiten, S("NA_ID"), S("NA_OMSCHRIJVING"));
    FNationaliteit->Bind(FPersoonBron, S("PS_NATIONALITEIT_FK"));
    rij("PS_NATIONALITEIT_FK", FNationaliteit);
    auto* taal = Named<TQumoParamLookupCombo>(S("LUTaal"), pagina);
    taal->SetParamType(S("MOET"));
    taal->Bind(FPersoonBron, S("PS_TAAL_FKP"));
    rij("PS_TAAL_FKP", taal);
    edit("PS_PARTNERNAAM", "EDPartnernaam");
    edit("PS_PARTNERVOORNAAM", "EDPartnervoornaam");
    edit("PS_GSM", "EDGsm");

    // Builds an address editor with a button beside it. A click triggers the action, and the
    // action's changed signal passes its enabled state on to the button, so UpdateActies has to
    // deal with the actions alone.
    const auto mailRij = [&](const char* veld, const char* naam, QAction* actie, const char* knop) {
        auto* editor = Named<TQumoDBEdit>(S(naam), pagina);
        editor->Bind(FPersoonBron, S(veld));
        auto* button = Named<QPushButton>(S(knop), actie->text(), pagina);
        connect(button, &QPushButton::clicked, actie, &QAction::trigger);
        connect(actie, &QAction::changed, button, [button, actie] { button->setEnabled(actie->isEnabled()); });
        auto* row = new QHBoxLayout();
        row->addWidget(editor, 1);
        row->addWidget(button);
        Veldrijen::Rij(*form, pagina, FPersoonBron, veld, row);
    };
    mailRij("PS_EMAIL", "EDEmail", FMail, "BMail");
    mailRij("PS_EMAILPRIVE", "EDEmailPrive", FMailPrive, "BMailPrive");

    FKaartLezer = Named<QPushButton>(S("BEIDKaart"), S("Identiteitskaart inlezen"), pagina);
    // Off until a person is being added: PersoonAfterInsert turns it on, and a cancelled insert or
    // a new master turns it off again.
    FKaartLezer->setEnabled(false);
    connect(FKaartLezer, &QPushButton::clicked, this, Guarded([this] { KaartLezen(); }));

    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(form);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FKaartLezer);
    knoppen->addStretch();
    layout->addLayout(knoppen);
    layout->addStretch();
    return pagina;
}

QWidget* TSollicitantenFicheForm::MaakContactPagina()
{
    auto* pagina = Named<QWidget>(S("TSContact"), this);
    FAdresGrid = Named<TQumoDBgrid>(S("GRAdressen"), pagina);
    FAdresGrid->SetDataSource(FAdresBron);
    auto* form = new QFormLayout();
    // The same kind of helpers as on the person's page, here bound to the addresses, so the
    // editors show the row selected in the grid above them.
    const auto rij = [&](const char* veld, QWidget* editor) {
        Veldrijen::Rij(*form, pagina, FAdresBron, veld, editor);
    };
    const auto edit = [&](const char* veld, const char* naam) {
        auto* editor = Named<TQumoDBEdit>(S(naam), pagina);
        editor->Bind(FAdresBron, S(veld));
        rij(veld, editor);
        return editor;
    };
    const auto param = [&](const char* veld, const char* naam, const char* type) {
        auto* editor = Named<TQumoParamLookupCombo>(S(naam), pagina);
        editor->SetParamType(S(type));
        editor->Bind(FAdresBron, S(veld));
        rij(veld, editor);
    };
    // The parameter types here must match those in the table of AdresAfterInsert, which picks the
    // default ids for these four fields.
    param("PA_TYPEADRES_FKP", "LUTypeAdres", "TPAD");
    param("PA_AANSPREKING_FKP", "LUAanspreking", "AANS");
    edit("PA_NAAM", "EDAdresNaam");
    param("PA_ADRESBIJ_FKP", "LUAdresBij", "PLAA");
    param("PA_TELEFOONBIJ_FKP", "LUTelefoonBij", "PLAA");
    edit("PA_STRAAT", "EDStraat");
    edit("PA_STRAATNR", "EDStraatNr");
    edit("PA_STRAATBUS", "EDStraatBus");
    // Besides editing PA_GEMEENTE_FK, this frame supplies the id of the unknown municipality and a
    // list in which the card's birthplace is sought.
    FGemeente = Named<TSelectGemeenteFrame>(S("FRGemeente"), pagina);
    FGemeente->Bind(FAdresBron, S("PA_GEMEENTE_FK"));
    form->addRow(S("Gemeente"), FGemeente);
    edit("PA_TELEFOON", "EDTelefoon");
    edit("PA_GSM", "EDAdresGsm");
    edit("PA_FAX", "EDFax");
    auto* mail = Named<TQumoDBEdit>(S("EDAdresEmail"), pagina);
    mail->Bind(FAdresBron, S("PA_EMAIL"));
    auto* mailKnop = Named<QPushButton>(S("BMailAdres"), S("Bericht verzenden"), pagina);
    connect(mailKnop, &QPushButton::clicked, FMailAdres, &QAction::trigger);
    // A plain push button does not follow an action by itself, so its enabled state is copied at
    // every change of the action.
    connect(FMailAdres, &QAction::changed, mailKnop, [this, mailKnop] { mailKnop->setEnabled(FMailAdres->isEnabled()); });
    auto* mailRij = new QHBoxLayout();
    mailRij->addWidget(mail, 1);
    mailRij->addWidget(mailKnop);
    auto* mailLabel = new TQumoFieldLabel(pagina);
    mailLabel->Bind(FAdresBron, S("PA_EMAIL"));
    form->addRow(mailLabel, mailRij);
    auto* mailing = Named<TQumoDBCheckBox>(S("CBMailing"), pagina);
    mailing->setText(S("Mailing"));
    mailing->Bind(FAdresBron, S("PA_MAILING"));
    form->addRow(QString(), mailing);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(FAdresGrid, 1);
    layout->addLayout(form);
    return pagina;
}

QWidget* TSollicitantenFicheForm::MaakSollicitatiePagina()
{
    auto* pagina = Named<QWidget>(S("TSSollicitatie"), this);
    FSollicitatieGrid = Named<TQumoDBgrid>(S("GRSollicitaties"), pagina);
    FSollicitatieGrid->SetDataSource(FSollicitatieBron);

    // The editors of one application sit together on this panel, below the grid that selects the
    // application.
    FSollicitatieDetail = Named<QWidget>(S("PNSollicitatie"), pagina);
    auto* form = new QFormLayout();
    const auto rij = [&](const char* veld, QWidget* editor) {
        Veldrijen::Rij(*form, FSollicitatieDetail, FSollicitatieBron, veld, editor);
    };
    const auto datum = [&](const char* veld, const char* naam) {
        auto* editor = Named<TQumoDBDateEdit>(S(naam), FSollicitatieDetail);
        editor->Bind(FSollicitatieBron, S(veld));
        rij(veld, editor);
    };
    const auto edit = [&](const char* veld, const char* naam) {
        auto* editor = Named<TQumoDBEdit>(S(naam), FSollicitatieDetail);
        editor->Bind(FSollicitatieBron, S(veld));
        rij(veld, editor);
    };
    datum("WL_DATUMAANMELDING", "DEDatumAanmelding");
    datum("WL_GELDIGTOT", "DEGeldigTot");
    auto* voldoet = Named<TQumoDBCheckBox>(S("CBVoldoet"), FSollicitatieDetail);
    voldoet->setText(S("Vol&doet"));
    voldoet->Bind(FSollicitatieBron, S("WL_VOLDOET"));
    // Binds to a single bit of WL_FLAGS. This box, the flags and the categories all share that one
    // field, and each changes its own bit.
    auto* dossier = Named<TQumoDBCheckFlags>(S("CBDossierOK"), FSollicitatieDetail);
    dossier->setText(S("Dossier in orde"));
    dossier->Bind(FSollicitatieBron, S("WL_FLAGS"), Sollicitantregels::DossierOKBit);
    auto* vinkjes = new QHBoxLayout();
    vinkjes->addWidget(voldoet);
    vinkjes->addWidget(dossier);
    vinkjes->addStretch();
    form->addRow(QString(), vinkjes);
    auto* wensen = new QGroupBox(S("Solliciteert voor"), FSollicitatieDetail);
    auto* wensenLayout = new QFormLayout(wensen);
    auto* trefwoorden = Named<TQumoDBEdit>(S("EDSolliciteertVoor"), wensen);
    trefwoorden->Bind(FSollicitatieBron, S("WL_SOLLICITEERTVOOR"));
    wensenLayout->addRow(S("Tref&woorden"), trefwoorden);
    form->addRow(wensen);
    datum("WL_BESCHIKBAARVANAF", "DEBeschikbaarVanaf");
    datum("WL_BESCHIKBAARTOT", "DEBeschikbaarTot");
    edit("WL_BESCHIKBAREUREN", "EDBeschikbareUren");
    datum("WL_WERKLOOSHEIDSUITKERINGSINDS", "DEWerkloosheidsuitkering");
    for (int e = 1; e <= 3; ++e)
        for (int p = 1; p <= 2; ++p) {
            // The helper takes plain character pointers. These named arrays keep the text alive
            // during the call. For e = 2 and p = 1 they hold WL_EXAMEN2PROEF1 and EDExamen2Proef1.
            const QByteArray veld = S("WL_EXAMEN%1PROEF%2").arg(e).arg(p).toUtf8();
            const QByteArray naam = S("EDExamen%1Proef%2").arg(e).arg(p).toUtf8();
            edit(veld.constData(), naam.constData());
        }
    auto* opmerking = Named<TQumoDBMemo>(S("MEOpmerking"), FSollicitatieDetail);
    opmerking->Bind(FSollicitatieBron, S("WL_OPMERKING"));
    opmerking->setMaximumHeight(70);
    rij("WL_OPMERKING", opmerking);

    auto* vlaggen = new QGroupBox(S("Vlaggen"), FSollicitatieDetail);
    auto* vlagGrid = new QGridLayout(vlaggen);
    // The caption is provisional, since ApplyCaptions replaces it when the parameter list has a
    // text for the bit.
    for (int bit = Sollicitantregels::EersteVlag; bit <= Sollicitantregels::LaatsteVlag; ++bit) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), vlaggen);
        box->setText(S("Vlag &%1").arg(bit));
        box->Bind(FSollicitatieBron, S("WL_FLAGS"), bit);
        // Fills columns of four from top to bottom: bit 1 goes to row 0, column 0, and bit 5 to
        // row 0, column 1.
        vlagGrid->addWidget(box, (bit - 1) % 4, (bit - 1) / 4);
        FVlaggen << box;
    }
    auto* categorieen = new QGroupBox(S("Categorieën"), FSollicitatieDetail);
    auto* catGrid = new QGridLayout(categorieen);
    for (int k = 1; k <= Sollicitantregels::AantalCategorieen; ++k) {
        auto* box = Named<TQumoDBCheckFlags>(S("CBCategorie%1").arg(k), categorieen);
        // The ampersand marks the shortcut key. For category 10 it stands before the 0, because
        // "&10" would claim the 1 that category 1 already uses.
        box->setText(k == 10 ? S("Categorie 1&0") : S("Categorie &%1").arg(k));
        box->Bind(FSollicitatieBron, S("WL_FLAGS"), Sollicitantregels::CategorieBit(k));
        // Fills columns of five: category 5 goes to row 4, column 0, and category 6 to row 0,
        // column 1.
        catGrid->addWidget(box, (k - 1) % 5, (k - 1) / 5);
        // The boxes are stored in order of category, and ApplyCaptions relies on that when it
        // takes index k - 1.
        FCategorieen << box;
    }
    auto* refresh = Named<QPushButton>(S("BRefreshCaptions"), S("Benamingen vrije optievlaggen ophalen"),
                                       FSollicitatieDetail);
    // Reads the texts again while the screen is open, for when the parameters were changed in the
    // meantime.
    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshCaptions(); }));

    auto* rechts = new QVBoxLayout();
    rechts->addWidget(vlaggen);
    rechts->addWidget(categorieen);
    rechts->addWidget(refresh);
    rechts->addStretch();
    auto* detail = new QHBoxLayout(FSollicitatieDetail);
    detail->setContentsMargins(0, 0, 0, 0);
    detail->addLayout(form, 3);
    detail->addLayout(rechts, 2);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(FSollicitatieGrid, 1);
    layout->addWidget(FSollicitatieDetail, 2);
    return pagina;
}

void TSollicitantenFicheForm::InitDataModule()
{
    // The lists behind the nationality and birthplace editors depend on neither person nor
    // governing body, so they are opened here without parameters.
    FNationaliteiten->Open();
    FGemeenteLand->Open();
}

void TSollicitantenFicheForm::DoSetMasterBrowser(TDataSource* master)
{
    // Both keys are required, and the person is checked first. When his source is missing, the
    // error is raised before FIMBron or any data set has been touched.
    TDataSource* persoon = master ? FindDataSourceWithField(master, S("PS_ID")) : nullptr;
    if (!persoon)
        Qumoutils::RaiseClientError(S(cGeenPersoneelID));
    FIMBron = master ? FindDataSourceWithField(master, S("IM_ID")) : nullptr;
    if (!FIMBron)
        Qumoutils::RaiseClientError(S(cGeenIMID));
    // The person's key may sit in another source than the governing body's
    // (the search's row under the list of governing bodies).
    FPersoon->ParamByName(S("IM_ID"))->SetValue(IMID());
    // The round and the schools belong to the governing body, so they follow its source even when
    // the person comes from another one.
    FSpontaan->SetMasterdataSource(FIMBron, S("IM_ID"));
    FInstellingen->SetMasterdataSource(FIMBron, S("IM_ID"));
    if (!FSpontaan->Active())
        FSpontaan->Open();
    if (!FInstellingen->Active())
        FInstellingen->Open();
    // When the person's source also has a WL_ID, that application is the one to show. A missing
    // field, a closed or empty set or a null value leaves FToonWLID as it was. This comes before
    // the base class gets the master, so that OpenDetails finds the id when the person opens.
    if (const QVariant wl = persoon->DataSet()->FindField(S("WL_ID")) && persoon->DataSet()->Active()
                                && !persoon->DataSet()->IsEmpty()
                                ? persoon->DataSet()->FieldByName(S("WL_ID"))->Value()
                                : QVariant();
        !wl.isNull() && wl.isValid())
        FToonWLID = wl.toInt();
    // The base class gets the source that holds PS_ID, which is not necessarily the master that
    // was passed in.
    TQumoDBForm::DoSetMasterBrowser(persoon);
    // With a new master the screen shows existing people again, so the state of an unfinished new
    // applicant is dropped.
    FNieuwePersoon = false;
    FKaartLezer->setEnabled(false);
    ApplyCaptions();
    UpdateActies();
}

int TSollicitantenFicheForm::IMID() const
{
    // Gives -1 when there is no source or when its set is closed or empty. Callers pass that value
    // on as a key without testing it.
    TDataSet* ds = FIMBron ? FIMBron->DataSet() : nullptr;
    if (!ds || !ds->Active() || ds->IsEmpty())
        return -1;
    return ds->FieldByName(S("IM_ID"))->AsInteger();
}

bool TSollicitantenFicheForm::HeeftPersoon() const
{
    // A row being inserted does not count, even though the set is then not empty: addresses,
    // applications and documents need the PS_ID of a stored person.
    return FPersoon->Active() && !FPersoon->IsEmpty() && FPersoon->State() != dsInsert
        && !FPersoon->FieldByName(S("PS_ID"))->IsNull();
}

void TSollicitantenFicheForm::SetNieuweSollicitant(const QString& naam, const QString& voornaam,
                                                   const QDate& geboorteDatum)
{
    // The details are parked in fields because Insert, at the end, runs PersoonAfterInsert, which
    // copies them into the new row and clears them. They must therefore be set before that call.
    FNieuwNaam = naam;
    FNieuwVoornaam = voornaam;
    FNieuwGeboren = Sollicitantregels::OverTeNemenGeboortedatum(geboorteDatum);
    // A new applicant is nobody of the list behind this screen.
    FPersoon->SetMasterdataSource(nullptr, QString());
    // Closing also closes the previous person's addresses and applications through AfterClose. The
    // set is then opened for key -1, the value used here for no person.
    FPersoon->Close();
    FPersoon->ParamByName(S("PS_ID"))->SetValue(-1);
    // PersoonGeopend may have locked the set for a person in service, and a locked set would
    // refuse the insert.
    FPersoon->SetReadOnly(false);
    FPersoon->Open();
    FPersoon->Insert();
}

void TSollicitantenFicheForm::ToonSollicitatie(int wlID)
{
    // The id is remembered in any case, so that a later OpenDetails can use it. The move happens
    // at once only when the applications are open and none is being edited, since moving would end
    // that edit. A negative id asks for no particular row.
    FToonWLID = wlID;
    if (wlID >= 0 && FSollicitaties->Active() && !Bewerkt(FSollicitaties))
        FSollicitaties->Locate(S("WL_ID"), wlID);
}

void TSollicitantenFicheForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    // The window can be shown many times, but the captions are applied only at the first showing.
    if (FGetoond)
        return;
    FGetoond = true;
    RunUserAction([this] { ApplyCaptions(); });
    UpdateActies();
}

void TSollicitantenFicheForm::PersoonGeopend()
{
    // While the person is being changed or added his details must stay as they are. Post and
    // cancel call this method again once the row is back in browse state.
    if (Bewerkt(FPersoon))
        return;
    // A provisional staff number means not yet in service. No person at all gives the same answer,
    // which keeps the set open for adding one.
    FNietInDienst = !HeeftPersoon()
        || Stamboeknummer::IsVoorlopig(FPersoon->FieldByName(S("PS_STAMBOEKNUMMER"))->AsString());
    // A person in service is the staff file's: his data stays as it is here.
    FPersoon->SetReadOnly(HeeftPersoon() && !FNietInDienst);
    // Must follow the test above, because the addresses take their read-only state from
    // FNietInDienst.
    OpenDetails();
    UpdateActies();
}

void TSollicitantenFicheForm::OpenDetails()
{
    // Without a stored person the sets are closed, so that no rows of the previous person remain
    // on the other tabs.
    if (!HeeftPersoon()) {
        SluitDetails();
        return;
    }
    const int psID = FPersoon->FieldByName(S("PS_ID"))->AsInteger();
    // Closed first, so that opening fetches the rows for the new key. The addresses are locked
    // together with the person.
    FAdressen->Close();
    FAdressen->SetReadOnly(!FNietInDienst);
    FAdressen->ParamByName(S("PS_ID"))->SetValue(psID);
    FAdressen->Open();
    // Selected on both keys: the same person may have applications with other governing bodies,
    // and those are not shown here. Unlike the addresses, these rows are not locked for a person
    // in service.
    FSollicitaties->Close();
    FSollicitaties->ParamByName(S("IM_ID"))->SetValue(IMID());
    FSollicitaties->ParamByName(S("PS_ID"))->SetValue(psID);
    FSollicitaties->Open();
    // The id is kept after use, so each reopening returns to the same application.
    if (FToonWLID >= 0)
        FSollicitaties->Locate(S("WL_ID"), FToonWLID);
    // The documents are loaded only while their tab is visible. Otherwise PaginaGewijzigd loads
    // them when the user goes there.
    if (FPaginas && FPaginas->currentIndex() == tsDocumenten)
        LaadDocumenten();
}

void TSollicitantenFicheForm::SluitDetails()
{
    if (FAdressen->Active())
        FAdressen->Close();
    if (FSollicitaties->Active())
        FSollicitaties->Close();
}

qint64 TSollicitantenFicheForm::DefaultParm(const char* type)
{
    // Opens a temporary list of this type on the form's connection. The callers take a negative
    // result as no default and then leave the field alone.
    TQumoParamClientDataset lijst(S(type), GetConnection());
    lijst.Open();
    return lijst.GetDefaultID();
}

qint64 TSollicitantenFicheForm::ParmVanCode(const char* type, const QString& code)
{
    // Finds the id for a code within one parameter type. As with DefaultParm, the caller uses the
    // result only when it is not negative.
    TQumoParamClientDataset lijst(S(type), GetConnection());
    return lijst.IDFromCode(code);
}

void TSollicitantenFicheForm::PersoonAfterInsert(TDataSet& dataSet)
{
    FKaartLezer->setEnabled(true);
    // Closed and opened again so that the number is fetched anew for each insert and not taken
    // from an earlier one. When the query gives no row, numbering starts at 1.
    FPersoneelsCode->Close();
    FPersoneelsCode->Open();
    const qint64 nummer = FPersoneelsCode->IsEmpty() ? 1 : FPersoneelsCode->FieldByName(S("THEID"))->AsLargeInt();
    FPersoneelsCode->Close();
    dataSet.FieldByName(S("PS_CODE"))->SetAsString(Sollicitantregels::PersoneelsCode(nummer));
    // These fields hold "+" or "-" as text, so a new row gets an explicit "-" in place of an empty
    // value.
    for (const char* veld : {"PS_GEBOORTEDATUMONGEKEND", "PS_ANCREAFFVRIJVOLDOENDE", "PS_DIENSTANCBEREKEND"})
        dataSet.FieldByName(S(veld))->SetAsString(S("-"));
    dataSet.FieldByName(S("PS_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("PS_GESLACHT"))->SetAsString(S("M"));
    // A marital status that is already filled in is kept. The default is used only for an empty
    // field, and only when the list has one.
    if (dataSet.FieldByName(S("PS_BURGERLIJKESTAAT_FKP"))->IsNull()) {
        const qint64 staat = DefaultParm("BURG");
        if (staat >= 0)
            dataSet.FieldByName(S("PS_BURGERLIJKESTAAT_FKP"))->SetAsLargeInt(staat);
    }
    dataSet.FieldByName(S("IM_ID"))->SetAsInteger(IMID());
    FNietInDienst = true;
    // The previous person's addresses and applications disappear while the new one is being
    // entered. They can be opened for him only after the post, when PersoonAfterPost has his key.
    SluitDetails();
    // One filled value is enough to take over all three. A plain insert from the tool bar finds
    // them all empty and leaves the name fields alone.
    if (!FNieuwNaam.isEmpty() || !FNieuwVoornaam.isEmpty() || FNieuwGeboren.isValid()) {
        dataSet.FieldByName(S("PS_NAAM"))->SetAsString(FNieuwNaam);
        dataSet.FieldByName(S("PS_VOORNAAM"))->SetAsString(FNieuwVoornaam);
        // Setting the date fires its change handler, which can give the new person a provisional
        // staff number. An invalid date leaves the field empty.
        if (FNieuwGeboren.isValid())
            dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->SetAsDate(FNieuwGeboren);
        else
            dataSet.FieldByName(S("PS_GEBOORTEDATUM"))->Clear();
        // Cleared after use, since otherwise the next insert would get this applicant's name
        // again.
        FNieuwNaam.clear();
        FNieuwVoornaam.clear();
        FNieuwGeboren = QDate();
    }
    // Tells PersoonAfterPost and PersoonAfterCancel that they are ending an insert and not a
    // change to an existing person.
    FNieuwePersoon = true;
    UpdateActies();
}

void TSollicitantenFicheForm::PersoonBeforePost(TDataSet& dataSet)
{
    // The sort names are derived from the names at every post, so they cannot lag behind a changed
    // name.
    dataSet.FieldByName(S("PS_NAAMSORT"))
        ->SetAsString(Dbchecks::MakeSortName(dataSet.FieldByName(S("PS_NAAM"))->AsString()));
    dataSet.FieldByName(S("PS_VOORNAAMSORT"))
        ->SetAsString(Dbchecks::MakeSortName(dataSet.FieldByName(S("PS_VOORNAAM"))->AsString()));
}

void TSollicitantenFicheForm::PersoonAfterPost()
{
    // After a change to an existing person the staff number is judged again and the details are
    // reopened.
    if (!FNieuwePersoon) {
        PersoonGeopend();
        return;
    }
    FNieuwePersoon = false;
    // The person's key is his own from now on, not that of the list behind.
    FPersoon->ParamByName(S("PS_ID"))->SetValue(FPersoon->FieldByName(S("PS_ID"))->Value());
    // Set by hand because this path skips PersoonGeopend. OpenDetails needs it to leave the
    // addresses open for editing.
    FNietInDienst = true;
    OpenDetails();
    // The details are open by now. Append runs NieuweSollicitatie, which fills in every field set
    // for a new application, so the row can be posted at once.
    FSollicitaties->Append();
    FSollicitaties->Post();
    UpdateActies();
}

void TSollicitantenFicheForm::PersoonAfterCancel()
{
    // The card reader goes off only after a cancelled insert. In both cases PersoonGeopend then
    // brings the details back in line with the current person.
    if (FNieuwePersoon) {
        FNieuwePersoon = false;
        FKaartLezer->setEnabled(false);
    }
    PersoonGeopend();
}

void TSollicitantenFicheForm::NieuweSollicitatie(TDataSet& dataSet)
{
    // The round's id is needed for the new row. Raising an error here prevents an application
    // without a round.
    if (!FSpontaan->Active())
        FSpontaan->Open();
    if (FSpontaan->IsEmpty())
        Qumoutils::RaiseClientError(S("De inrichtende macht heeft geen wervingsronde voor spontane sollicitaties."));
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    dataSet.FieldByName(S("WL_PERSONEEL_FK"))->SetValue(FPersoon->FieldByName(S("PS_ID"))->Value());
    dataSet.FieldByName(S("WL_VOLDOET"))->SetAsString(S("-"));
    dataSet.FieldByName(S("WL_WERVINGSEXAMEN_FK"))->SetValue(FSpontaan->FieldByName(S("WE_ID"))->Value());
    // With no bits set and WL_VOLDOET on "-", a new application cannot lead to hiring until the
    // user ticks both conditions.
    dataSet.FieldByName(S("WL_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("WL_DATUMAANMELDING"))->SetAsDate(werkdatum);
    // Valid for two years from the work date: 15 March 2024 gives 15 March 2026. From 29 February
    // 2024 it becomes 28 February 2026, as QDate falls back to the last day of that month.
    dataSet.FieldByName(S("WL_GELDIGTOT"))->SetAsDate(werkdatum.addYears(2));
}

void TSollicitantenFicheForm::AdresAfterInsert(TDataSet& dataSet)
{
    dataSet.FieldByName(S("PA_PERSONEEL_FK"))->SetValue(FPersoon->FieldByName(S("PS_ID"))->Value());
    // A new address starts on the row of the unknown municipality when the frame knows one. A
    // negative id leaves the field empty.
    if (FGemeente && FGemeente->UnknownID() >= 0)
        dataSet.FieldByName(S("PA_GEMEENTE_FK"))->SetAsInteger(FGemeente->UnknownID());
    // Each coded field with its parameter type. The last two draw on the same list and so get the
    // same default.
    const struct
    {
        const char* Veld;
        const char* Type;
    } codes[] = {{"PA_TYPEADRES_FKP", "TPAD"},
                 {"PA_AANSPREKING_FKP", "AANS"},
                 {"PA_TELEFOONBIJ_FKP", "PLAA"},
                 {"PA_ADRESBIJ_FKP", "PLAA"}};
    for (const auto& code : codes) {
        const qint64 id = DefaultParm(code.Type);
        if (id >= 0)
            dataSet.FieldByName(S(code.Veld))->SetAsLargeInt(id);
    }
    dataSet.FieldByName(S("PA_MAILING"))->SetAsString(S("-"));
    dataSet.FieldByName(S("PA_NAAM"))
        ->SetAsString(FPersoon->FieldByName(S("PS_NAAM"))->AsString() + S(" ")
                      + FPersoon->FieldByName(S("PS_VOORNAAM"))->AsString());
    // Comes after the defaults on purpose: the form of address that fits the person's gender
    // replaces the general one. When there is no code for it, or the list lacks that code, the
    // default stays.
    const QString aanspreking = Sollicitantregels::AansprekingCode(FPersoon->FieldByName(S("PS_GESLACHT"))->AsString());
    if (!aanspreking.isEmpty()) {
        const qint64 id = ParmVanCode("AANS", aanspreking);
        if (id >= 0)
            dataSet.FieldByName(S("PA_AANSPREKING_FKP"))->SetAsLargeInt(id);
    }
}

void TSollicitantenFicheForm::GeboortedatumGewijzigd()
{
    // The handler acts only on a row being changed or added. Anything else must not alter a staff
    // number.
    if (!Bewerkt(FPersoon))
        return;
    TField* geboren = FPersoon->FieldByName(S("PS_GEBOORTEDATUM"));
    TField* nummer = FPersoon->FieldByName(S("PS_STAMBOEKNUMMER"));
    // A definitive staff number is never recalculated, even when the birth date is corrected. Only
    // a provisional one follows the date.
    if (geboren->IsNull() || !Stamboeknummer::IsVoorlopig(nummer->AsString()))
        return;
    const QDate datum = geboren->AsDate();
    // Asks for the highest number already in use under this date's prefix. Voorlopig combines the
    // answer with the date into the new number, and the fresh query takes in numbers added since
    // the last time.
    FFreeStamboek->Close();
    FFreeStamboek->ParamByName(S("Start"))->SetValue(Stamboeknummer::Prefix(datum));
    FFreeStamboek->Open();
    const QString theMax = FFreeStamboek->IsEmpty() ? QString() : FFreeStamboek->FieldByName(S("THEMAX"))->AsString();
    FFreeStamboek->Close();
    nummer->SetAsString(Stamboeknummer::Voorlopig(datum, theMax));
}

void TSollicitantenFicheForm::PaginaGewijzigd(int index)
{
    // An unfinished person holds the user on his tab. Going from tab 0 to tab 1 during an edit
    // gives index 1 while FVorigePagina is 0, so tab 0 is selected again and the main source stays
    // unchanged.
    if (index != FVorigePagina && Bewerkt(FPersoon)) {
        // The page changes only while the person is browsed.
        const QSignalBlocker blocker(FPaginas);
        // The signals are blocked here, so this return to the old tab does not call the method a
        // second time.
        FPaginas->setCurrentIndex(FVorigePagina);
        return;
    }
    FVorigePagina = index;
    switch (index) {
    // The main source decides what the record buttons act on and which branch of the rights is
    // used, so it has to change along with the tab.
    case tsContact:
        SetMainDataSource(FAdresBron);
        break;
    case tsSollicitatie:
        SetMainDataSource(FSollicitatieBron);
        FSollicitatieGrid->setFocus();
        break;
    // The documents have no record source here. The record buttons keep working on the person,
    // whose documents are loaded now.
    case tsDocumenten:
        SetMainDataSource(FPersoonBron);
        LaadDocumenten();
        break;
    default:
        SetMainDataSource(FPersoonBron);
        break;
    }
    // Called after the switch, because the rights are judged by the new main data set.
    UpdateRecordActions();
    UpdateActies();
}

void TSollicitantenFicheForm::LaadDocumenten()
{
    // The cabinets are fetched once, the first time the documents are needed. They are held in a
    // member because the frame goes on using the cabinet found in them.
    if (!FDocumentenKlaar) {
        FDocumentenKlaar = true;
        FKasten = std::make_unique<TKasten>();
        DocumentManager().GetSchermKasten(ClassName(), *FKasten);
        FDocumenten->SetKast(FKasten->FindKast(S(cKast)));
    }
    // Without a cabinet or a stored person the frame is closed, so it does not go on showing
    // someone else's documents.
    if (!FDocumenten->Kast() || !HeeftPersoon()) {
        FDocumenten->Close();
        return;
    }
    // The frame gets the person's key before it opens, as the key selects whose documents are
    // shown.
    FDocumenten->SetSourceID(FPersoon->FieldByName(S("PS_ID"))->AsLargeInt());
    FDocumenten->Open();
}

void TSollicitantenFicheForm::ApplyCaptions()
{
    if (!FVlagCaptions->Active())
        FVlagCaptions->Open();
    // Each row names a bit through its code, and the box with that bit takes the description. A
    // code that matches no box changes nothing, and a box without a row keeps the caption it had.
    for (FVlagCaptions->First(); !FVlagCaptions->Eof(); FVlagCaptions->Next()) {
        const int bit = Sollicitantregels::VlagNummer(FVlagCaptions->FieldByName(S("P_CODE"))->AsString());
        for (TQumoDBCheckFlags* box : std::as_const(FVlaggen))
            if (box->Bit() == bit)
                box->setText(FVlagCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
    if (!FCategorieCaptions->Active())
        FCategorieCaptions->Open();
    for (FCategorieCaptions->First(); !FCategorieCaptions->Eof(); FCategorieCaptions->Next()) {
        const int k = Sollicitantregels::CategorieNummer(FCategorieCaptions->FieldByName(S("P_CODE"))->AsString());
        // The categories are reached by index and not by searching, so a number outside 1 up to
        // AantalCategorieen must be skipped before k - 1 is used.
        if (k < 1 || k > Sollicitantregels::AantalCategorieen)
            continue;
        FCategorieen.at(k - 1)->setText(FCategorieCaptions->FieldByName(S("P_OMSCHRIJVING"))->AsString());
    }
}

void TSollicitantenFicheForm::RefreshCaptions()
{
    // Both caches are renewed before the captions are applied, since ApplyCaptions by itself reads
    // only the lists that are already open.
    FVlagCaptions->RefreshCache();
    FCategorieCaptions->RefreshCache();
    ApplyCaptions();
}

void TSollicitantenFicheForm::UpdateActies()
{
    // The tests run from left to right, so the field is read only when the set is open and has a
    // row.
    const auto geldig = [](TDataSet* ds, const char* veld) {
        return ds->Active() && !ds->IsEmpty() && TQumoEmail::ValidEmail(ds->FieldByName(S(veld))->AsString());
    };
    FMail->setEnabled(geldig(FPersoon, "PS_EMAIL"));
    FMailPrive->setEnabled(geldig(FPersoon, "PS_EMAILPRIVE"));
    FMailAdres->setEnabled(geldig(FAdressen, "PA_EMAIL"));
    bool inDienst = false;
    // Hiring needs a stored person and a stored application with WL_VOLDOET on "+" and the file's
    // bit set. During an edit the action is off, since those values may still be cancelled.
    if (HeeftPersoon() && FSollicitaties->Active() && !FSollicitaties->IsEmpty() && !Bewerkt(FSollicitaties))
        inDienst = FSollicitaties->FieldByName(S("WL_VOLDOET"))->AsString() == QLatin1String("+")
            && Sollicitantregels::HeeftBit(FSollicitaties->FieldByName(S("WL_FLAGS"))->AsLargeInt(),
                                           Sollicitantregels::DossierOKBit);
    FInDienst->setEnabled(inDienst);
}

void TSollicitantenFicheForm::DoOnGetPrintParams(QStringList& params)
{
    // PS_ID is left out when there is no stored person, whereas IM_ID is passed in every case,
    // with -1 when there is no governing body.
    if (HeeftPersoon())
        params << S("PS_ID=%1").arg(FPersoon->FieldByName(S("PS_ID"))->AsInteger());
    params << S("IM_ID=%1").arg(IMID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

void TSollicitantenFicheForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The base class does its own work on the linked form first, so the round filled in below is
    // the value that remains.
    TQumoDBForm::DoCreateLinkForm(form, link);
    // The round the application belongs to, for the screens that ask it.
    if (FSpontaan->Active() && !FSpontaan->IsEmpty())
        for (TQumoClientDataSet* cds : form.ClientDataSets())
            if (TParam* param = cds->FindParam(S("WS_WERVINGSEXAMEN_FK")))
                param->SetValue(FSpontaan->FieldByName(S("WE_ID"))->Value());
}

// ------------------------------------------------------------------ taking into service

void TSollicitantenFicheForm::InDienstNemen()
{
    // Checks the action's own state again, so the conditions of UpdateActies also hold when this
    // method is reached by another route.
    if (!FInDienst->isEnabled())
        return;
    TSollicitantNieuwDienstverbandForm dialoog(this);
    // Opened again so that the dialog offers the schools as they are now and not as they were when
    // the screen was opened.
    FInstellingen->Close();
    FInstellingen->Open();
    dialoog.Initialize(Sollicitantregels::PersoonTekst(FPersoon->FieldByName(S("PS_VOORNAAM"))->AsString(),
                                                       FPersoon->FieldByName(S("PS_NAAM"))->AsString(),
                                                       FPersoon->FieldByName(S("PS_GEBOORTEDATUM"))->AsDate(),
                                                       FPersoon->FieldByName(S("PS_CODE"))->AsString()),
                       FInstellingBron, Adminprefs::WerkDatum().date());
    // Closing the dialog in any other way leaves the data untouched.
    if (dialoog.exec() == QDialog::Accepted)
        MaakDienstverband(dialoog.GetInstelling(), dialoog.GetDatum());
}

void TSollicitantenFicheForm::MaakDienstverband(int scID, const QDate& vanaf)
{
    const int psID = FPersoon->FieldByName(S("PS_ID"))->AsInteger();
    // Loads all employments of this person, because the check for a duplicate below searches these
    // rows.
    FDienstverbanden->Close();
    FDienstverbanden->ParamByName(S("PS_ID"))->SetValue(psID);
    FDienstverbanden->Open();
    // Closes the set on every way out of the method: after the duplicate error, after a failed
    // post and after success. It is declared after Open, so it has an open set to close.
    struct TSluit
    {
        TQumoClientDataSet* DS;
        ~TSluit() { DS->Close(); }
    } sluit{FDienstverbanden};
    // A person gets one employment per school through this screen. The search looks at the school
    // alone, so an employment there counts whatever its dates are.
    if (FDienstverbanden->Locate(S("DV_SCHOOL_FK"), scID))
        Qumoutils::RaiseQumoError(S("Deze sollicitant heeft reeds een dienstverband in de gekozen school"));
    FDienstverbanden->Append();
    FDienstverbanden->FieldByName(S("DV_PERSONEEL_FK"))->SetAsInteger(psID);
    FDienstverbanden->FieldByName(S("DV_FLAGS"))->SetAsInteger(0);
    FDienstverbanden->FieldByName(S("DV_SCHOOL_FK"))->SetAsInteger(scID);
    FDienstverbanden->FieldByName(S("DV_VAN"))->SetAsDate(vanaf);
    // The end date is fixed at 30 June 2999, so DV_TOT is filled in and not left empty.
    FDienstverbanden->FieldByName(S("DV_TOT"))->SetAsDate(QDate(2999, 6, 30));
    FDienstverbanden->FieldByName(S("DV_ACTIEF"))->SetAsString(S("+"));
    FDienstverbanden->FieldByName(S("DV_HOOFDINSTELLING"))->SetAsString(S("-"));
    try {
        FDienstverbanden->Post();
    } catch (...) {
        // After a failed post the new row is still being edited. It is cancelled before the set is
        // closed, and the error then goes on to the caller.
        if (Bewerkt(FDienstverbanden))
            FDienstverbanden->Cancel();
        throw;
    }
}

// ------------------------------------------------------------------ the identity card

qint64 TSollicitantenFicheForm::ZoekDeelgemeente(TDataSet& lijst, const QString& naam)
{
    // Walks through the list and compares names without regard to case. The first match wins, and
    // 0 means not found. The list is left standing on the row found, or at its end.
    if (!lijst.Active())
        lijst.Open();
    for (lijst.First(); !lijst.Eof(); lijst.Next())
        if (lijst.FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->AsString().compare(naam, Qt::CaseInsensitive) == 0)
            return lijst.FieldByName(QStringLiteral("GM_ID"))->AsLargeInt();
    return 0;
}

qint64 TSollicitantenFicheForm::KiesDeelgemeente(TQumoClientDataSet* rijen, const QString& titel)
{
    // Lets the user choose among the rows found. Cancelling gives 0, the same answer as nothing
    // found, so the caller falls back on the unknown municipality.
    TSelectDeelgemeenteForm keuze(this);
    TDataSource bron(rijen);
    keuze.SetDS(&bron);
    keuze.SetTitel(titel);
    if (keuze.ShowModal() == mrOk && !rijen->IsEmpty())
        return rijen->FieldByName(S("GM_ID"))->AsLargeInt();
    return 0;
}

qint64 TSollicitantenFicheForm::Geboorteplaats(const QString& plaats)
{
    FGeboortegemeenten->Close();
    FGeboortegemeenten->ParamByName(S("gebgemeente"))->SetAsString(plaats.toUpper());
    FGeboortegemeenten->Open();
    qint64 id = 0;
    // The number of hits decides. With none, the name from the card is sought in the frame's list;
    // with one, its name is translated into an id of FGemeenteLand; with more, the user chooses.
    const int rijen = FGeboortegemeenten->RecordCount();
    if (rijen == 0) {
        if (FGemeente && FGemeente->DataSet())
            id = ZoekDeelgemeente(*FGemeente->DataSet(), plaats);
    } else if (rijen == 1) {
        id = ZoekDeelgemeente(*FGemeenteLand, FGeboortegemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
    } else {
        id = KiesDeelgemeente(FGeboortegemeenten, S(cMeerdereGeboortegemeenten));
    }
    // Closed only now, since the branches above still read from its rows.
    FGeboortegemeenten->Close();
    // No result, no match and a cancelled choice all end here. The user is told, and the field
    // gets the unknown municipality for him to correct.
    if (id == 0) {
        Qumodlg::ShowMessage(S(cGeenGeboortegemeente));
        id = OnbekendeGemeente();
    }
    return id;
}

qint64 TSollicitantenFicheForm::AdresGemeente(const QString& gemeente, const QString& postnummer)
{
    // The postal code is part of the search because one merged municipality can contain several
    // places. Unlike the birthplace, a search without hits is not repeated in another list.
    FDeelgemeenten->Close();
    FDeelgemeenten->ParamByName(S("fusiegemeente"))->SetAsString(gemeente.toUpper());
    FDeelgemeenten->ParamByName(S("postnummer"))->SetAsString(postnummer);
    FDeelgemeenten->Open();
    qint64 id = 0;
    const int rijen = FDeelgemeenten->RecordCount();
    if (rijen == 1)
        id = ZoekDeelgemeente(*FGemeenteLand, FDeelgemeenten->FieldByName(S("GM_DEELGEMEENTE"))->AsString());
    else if (rijen > 1)
        id = KiesDeelgemeente(FDeelgemeenten, S(cMeerdereDeelgemeenten));
    FDeelgemeenten->Close();
    // The same fallback as for the birthplace, with a message that speaks of the postal code and
    // municipality.
    if (id == 0) {
        Qumodlg::ShowMessage(S(cGeenDeelgemeente));
        id = OnbekendeGemeente();
    }
    return id;
}

qint64 TSollicitantenFicheForm::OnbekendeGemeente() const
{
    // The place is corrected by the user: it points to the row of the
    // unknown municipality, as no row has the id 0.
    return FGemeente ? FGemeente->UnknownID() : -1;
}

void TSollicitantenFicheForm::ZetGemeente(TField* field, qint64 id)
{
    // Only a positive id is stored. Both 0 and the -1 that OnbekendeGemeente gives without a frame
    // would point to no row, so they empty the field.
    if (id > 0)
        field->SetAsLargeInt(id);
    else
        field->Clear();
}

void TSollicitantenFicheForm::KaartLezen()
{
    TEIDCardDialog kaart(this);
    if (!kaart.Execute())
        return;
    // Identity and address are handled separately, since the card dialog reports for each whether
    // it was read.
    if (kaart.GetHaveID()) {
        const TEIDID& eid = kaart.GetEID();
        // A person who is already being added must not be put into edit state again. His insert
        // simply continues.
        if (!Bewerkt(FPersoon))
            FPersoon->Edit();
        FPersoon->FieldByName(S("PS_NAAM"))->SetAsString(eid.Surname);
        FPersoon->FieldByName(S("PS_VOORNAAM"))->SetAsString(eid.GetFirstnamePartOne());
        FPersoon->FieldByName(S("PS_ANDEREVOORNAAM"))->SetAsString(eid.GetFirstnamePartTwo());
        // Triggers the change handler, so a provisional staff number is recalculated from the date
        // on the card.
        FPersoon->FieldByName(S("PS_GEBOORTEDATUM"))->SetAsDate(eid.BirthDate);
        FPersoon->FieldByName(S("PS_RIJKSREGISTERNUMMER"))->SetAsString(eid.NationalNumber);
        FPersoon->FieldByName(S("PS_GESLACHT"))->SetAsString(eid.Gender);
        // This may open a choice or show a message while the person is still being edited. Nothing
        // is posted until that is answered.
        ZetGemeente(FPersoon->FieldByName(S("PS_GEBOORTEGEMEENTE_FK")), Geboorteplaats(eid.BirthPlace));
        // Only the exact word "belg" counts, in capitals or not. Another nationality is shown to
        // the user, and the field keeps its value for him to change.
        if (eid.Nationality.compare(S("belg"), Qt::CaseInsensitive) != 0) {
            Qumodlg::ShowMessage(Sysutils::Format(S(cGeenBelg), {eid.Nationality}));
        } else {
            // The id is looked up through the code and not through the description. When no row
            // has that code the field is emptied.
            const QVariant na = FNationaliteiten->Lookup(S("NA_NISCODE"), S(cBelgNIS), S("NA_ID"));
            if (na.isValid() && !na.isNull())
                FPersoon->FieldByName(S("PS_NATIONALITEIT_FK"))->SetValue(na);
            else
                FPersoon->FieldByName(S("PS_NATIONALITEIT_FK"))->Clear();
        }
    }
    if (kaart.GetHaveAddress()) {
        const TEIDAddress& adres = kaart.GETEIDAddress();
        // The person has to be stored first, because an address refers to his PS_ID. For a new
        // person this post also runs PersoonAfterPost, which opens the addresses used below.
        if (Bewerkt(FPersoon))
            FPersoon->Post();
        Dbchecks::TAdres delen;
        Dbchecks::SplitAdres(adres.StreetAndNumber, delen);
        // A person without an address gets a new row, filled by AdresAfterInsert. Otherwise the
        // current address is overwritten with the data from the card.
        if (!FAdressen->Active() || FAdressen->IsEmpty())
            FAdressen->Append();
        else
            FAdressen->Edit();
        FAdressen->FieldByName(S("PA_STRAAT"))->SetAsString(delen.Straat);
        FAdressen->FieldByName(S("PA_STRAATNR"))->SetAsString(delen.Nummer);
        FAdressen->FieldByName(S("PA_STRAATBUS"))->SetAsString(delen.Bus);
        // Set after a possible append, so the card's municipality replaces the unknown one given
        // as default. The address is left in edit state for the user to check and save.
        ZetGemeente(FAdressen->FieldByName(S("PA_GEMEENTE_FK")), AdresGemeente(adres.Municipality, adres.Zip));
    }
}
