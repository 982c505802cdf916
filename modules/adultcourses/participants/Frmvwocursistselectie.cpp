/*
 * Builds a screen that selects participants of an institution by a career date or a registration
 * period plus optional criteria, has a server job gather them, and shows and exports the rows.
 * Choices travel from the lookups and boxes through JobWaarden into ExecuteJob and come back
 * through FResultaat, which is read by job id. The lists behind the lookups depend on FISID, FVPID
 * and the reference period, so the change handlers reopen them; FBezig holds back HeropenLijsten
 * while code sets several controls at once. FJobID and FJobData survive between runs because
 * RuimJobOp needs both to clean up when the screen closes or is destroyed. A run needs an
 * institution and valid dates, which UpdateKnoppen turns into the state of the run button.
 */
#include "Frmvwocursistselectie.h"

#include "Adminprefs.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Exportdata.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Uitvoeren starts this job and RuimJobOp cleans it, so both must use the same number.
constexpr int cJobSelectie = 422;
constexpr auto cMasterBrowser = "TBrowseVWOInstellingCursistHulpschermenForm";
constexpr auto cInstellingen = "DSPBrowseVWOInstellingen";
constexpr auto cResultaat = "DSPVWOCursistSelectie";
constexpr auto cEvaluatieType = "VWER";
constexpr auto cGeenCursisten = "Geen cursisten gevonden die voldoen aan de selectie";
// Bit 17 of the enrolment's flags: made on the web.
constexpr qint64 cWebinschrijving = 131072;

// The position counts: dag is the column here and deel the row in cDelen, and LesdagMasker derives
// its bit from the two. The texts are also part of the check box names, such as "CBMaVM".
constexpr const char* cDagen[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za", "Zo"};
constexpr const char* cDelen[] = {"VM", "NM", "AV"};

// One row describes a list and the lookup on top of it. The constructor loops over the rows twice,
// first to create the datasets and then the controls, and ToonOmschrijving reads the row again for
// the description.
struct TKeuzeDef
{
    const char* Caption;
    // Suffix of the object names: "Klas" gives the dataset "CDSKlas", the lookup "LEKlas" and the
    // description label "LBKlas".
    const char* Name;
    const char* Provider; // empty: the evaluation results' code table
    // Key field of the list: the lookup returns its value as the chosen id, and ToonOmschrijving
    // searches on it.
    const char* ID;
    const char* Code;
    const char* Omschrijving; // "A;B": both, a blank between
    // Index fields of the list, separated by semicolons; when empty, no index is set.
    const char* Sortering;
    // Read only for a row that names a Provider, since the constructor tests Provider first.
    bool Cached;
};

// The position of a row is the number of the choice: FLijsten, FKeuzes and FOmschrijvingen share
// this index, and constants such as kKlas and kVestiging address it. Inserting or moving a row
// means renumbering those constants with it.
const TKeuzeDef cKeuzes[TVWOCursistSelectieForm::kAantalKeuzes] = {
    {"Vestigingsplaats", "Vestiging", "DSPSelectVPPerIS", "VP_ID", "VP_CODE", "VP_NAAM", "VP_CODE", false},
    {"Opleidingsgebied", "Opleidingsgebied", "DSPSelectVWOOpleidingsgebied", "VOG_ID", "VOG_CODE", "VOG_OMSCHRIJVING",
     "", false},
    {"Opleiding", "Opleiding", "DSPSelectVWOIngerichteOpleiding", "CIO_ID", "VOO_CODE", "VOO_OMSCHRIJVING", "", false},
    {"Klas", "Klas", "DSPBrowseVWOKlasInPeriode", "VWK_ID", "VWK_CODE", "VWK_OMSCHRIJVING", "", false},
    {"Open klas", "OpenKlas", "DSPSelectVWOOpenKlas", "VOK_ID", "VOK_CODE", "VOK_OMSCHRIJVING", "", false},
    {"Leerkracht", "Leerkracht", "DSPSelectPersoneelInPeriode", "PS_ID", "PS_CODE", "PS_NAAM;PS_VOORNAAM",
     "PS_CODE;PS_NAAM;PS_VOORNAAM", false},
    {"Tarief", "Tarief", "DSPSelectVWOTarieven", "VTA_ID", "VTA_CODE", "VTA_NAAM", "", true},
    {"Nationaliteit", "Nationaliteit", "DSPSelectNationaliteit", "NA_ID", "NA_NISCODE", "NA_OMSCHRIJVING", "", true},
    {"Evaluatieresultaat", "Evaluatieresultaat", "", "P_ID", "P_CODE", "P_OMSCHRIJVING", "P_CODE", true},
};

// The grid's columns in their order: field and caption (none: the field's
// name).
struct TKolom
{
    const char* Veld;
    const char* Caption;
};

// AfterOpen of the result uses each Veld without a check, so the result must contain every field
// listed here. A result field that is not listed stays hidden. A new date column also belongs in
// cDatums to get the date format.
constexpr TKolom cKolommen[] = {
    {"LL_NAAM", "Naam leerling"},
    {"LL_VOORNAAM", "Voornaam leerling"},
    {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
    {"IU_DATUMINSCHRIJVING", "Datum inschrijving"},
    {"VWI_INSCHRIJVINGOP", "Inschrijving op"},
    {"IU_DATUMUITSCHRIJVING", "Datum uitschrijving"},
    {"LL_GESLACHT", "Geslacht"},
    {"LL_GEBOORTEDATUM", "Geboortedatum"},
    {"LL_RIJKSREGISTERNR", "Rijksregisternr"},
    {"LL_EMAIL", "Email"},
    {"LL_BANKREKENING", "Bankrekening"},
    {"LA_TELEFOON", "Telefoon"},
    {"LL_GSM", "GSM"},
    {"LL_NOODTELEFOON", "Noodtelefoon"},
    {"LA_STRAAT", "Straat"},
    {"LA_STRAATNR", "Nr"},
    {"LA_STRAATBUS", "Bus"},
    {"GM_POSTNUMMER", "Postcode"},
    {"GM_DEELGEMEENTE", "Gemeente"},
    {"GM_POSTNUMMER1", "Postcode geboorte"},
    {"GM_DEELGEMEENTE1", "Gemeente geboorte"},
    {"LN_ISOCODE", "Landcode"},
    {"LN_NAAM", "Geboorteland"},
    {"NA_NISCODE", "Code nationaliteit"},
    {"NA_OMSCHRIJVING", "Nationaliteit"},
    {"VL_VAN", "Loopbaan van"},
    {"VL_TOT", "Loopbaan tot"},
    {"VWI_TEBETALEN", "Te betalen"},
    {"VWI_BETAALD", "Betaald"},
    {"VL_STOPZETTINGSDATUM", "Datum stopzetting loopbaan"},
    {"VL_SCORE", "Score"},
    {"VL_EVALUATIERESULTAATDATUM", "Datum evaluatieresultaat"},
    {"VL_INSCHRIJVINGSGELD", "Inschrijvingsgeld"},
    {"VWA_CODE", "Code evaluatieresultaat"},
    {"VWA_OMSCHRIJVING", "Evaluatieresultaat"},
    {"VTA_CODE", "Code tarief"},
    {"VTA_NAAM", "Tarief"},
    {"PS_CODE", "Code leerkracht"},
    {"PS_NAAM", "Naam leerkracht"},
    {"PS_VOORNAAM", "Voornaam leerkracht"},
    {"PS_STAMBOEKNUMMER", "Stamboeknummer leerkracht"},
    {"VOM_CODE", "Code module"},
    {"VOM_OMSCHRIJVING", "Module"},
    {"VOO_CODE", "Code opleiding"},
    {"VOO_OMSCHRIJVING", "Opleiding"},
    {"IMV_VAN", "Module vanaf"},
    {"IMV_TOT", "Module tot"},
    {"IMV_LESVAN", "Les van"},
    {"IMV_LESTOT", "Les tot"},
    {"IMV_REGISTRATIEMOMENT", "Registratiemoment"},
    {"IMV_AFGELASTOP", "Afgelast op"},
    {"IMV_MAXLEERLINGEN", "Max leerlingen"},
    {"VWK_CODE", "Code klas"},
    {"VWK_OMSCHRIJVING", "Klas"},
    {"VOK_CODE", "Code open klas"},
    {"VOK_OMSCHRIJVING", "Open klas"},
    {"VOG_CODE", "Code opleidingsgebied"},
    {"VOG_OMSCHRIJVING", "Opleidingsgebied"},
    {"LL_BISNUMMER", "Bisnummer"},
    {"webinschrijving", nullptr},
    {"PLAATSINGSTATUS_CODE", nullptr},
    {"PLAATSINGSTATUS_OMSCHR", nullptr},
    {"VERBLIJFSDOCUMENT_CODE", nullptr},
    {"VERBLIJFSDOCUMENT_OMSCHR", nullptr},
    {"ARBEIDSSTATUUT_CODE", nullptr},
    {"ARBEIDSSTATUUT_OMSCHR", nullptr},
    {"DIPLOMASO_CODE", nullptr},
    {"DIPLOMASO_OMSCHR", nullptr},
    {"DIPLOMASOINLED_CODE", nullptr},
    {"DIPLOMASOINLED_OMSCHR", nullptr},
    {"VERBLIJFSSTATUS_CODE", nullptr},
    {"VERBLIJFSSTATUS_OMSCHR", nullptr},
    {"WERKZOEKENDESTATUS_CODE", nullptr},
    {"WERKZOEKENDESTATUS_OMSCHR", nullptr},
};

// Columns of the list that the grid does not show.
constexpr const char* cVerborgen[] = {"PLAATSINGSTATUS_CODE", "PLAATSINGSTATUS_OMSCHR", "DIPLOMASO_CODE",
                                      "DIPLOMASOINLED_CODE"};

// Fields shown as a date without a time. VWI_INSCHRIJVINGOP is absent because AfterOpen gives it a
// format with hours and minutes.
constexpr const char* cDatums[] = {"IU_DATUMINSCHRIJVING", "IU_DATUMUITSCHRIJVING", "LL_GEBOORTEDATUM", "VL_VAN",
                                   "VL_TOT", "VL_STOPZETTINGSDATUM", "VL_EVALUATIERESULTAATDATUM", "IMV_VAN",
                                   "IMV_TOT", "IMV_LESVAN", "IMV_LESTOT", "IMV_REGISTRATIEMOMENT", "IMV_AFGELASTOP"};

// The participant's screens the row opens.
struct TLink
{
    const char* Caption;
    const char* Scherm;
};

// The constructor treats the first entry differently from the rest when it adds the links, so
// another entry put in front of "Fiche" takes over that role.
constexpr TLink cLinks[] = {
    {"Fiche", "TVWOFicheCursistForm"},
    {"Extra adressen", "TLeerlingAdresForm"},
    {"KBI uitwisseling", "TVWOCursistKBIForm"},
    {"Bezochte scholen", "TVWOCursistInuitForm"},
    {"Inschrijfmomenten", "TVWOCursistVWOInschrijvingenForm"},
    {"Loopbanen", "TVWOLoopbaanForm"},
    {"Participaties", "TVWOCursistParticipatiesForm"},
    {"Studiebewijzen", "TVWOGetuigschriftForm"},
    {"Studiebewijzen andere scholen", "TVWOGetuigschriftAndereScholenForm"},
    {"LED studiebewijzen", "TVWOCursistLEDForm"},
    {"Vrijstellingen", "TVWOVrijstellingenForm"},
    {"Vrije velden", "TVWOCursistVrijveldForm"},
    {"Cursist memos", "TLeerlingMemoForm"},
    {"Stages/contracten", "TVWOCursistStageForm"},
    {"Curriculum eigen school", "TCursistEigenCurriculumForm"},
    {"Curriculum andere scholen", "TCursistAndereCurriculaForm"},
    {"Vrijstellingen CVO", "TOSPVrijstellingenForm"},
    {"Gevolgde opleidingen", "TVWOCursistModulesForm"},
    {"Begeleidingen", "TVWOCursistBegeleidingenForm"},
    {"MAGDA KBI uitwisseling", "TVWOCursistMAGDAKBIForm"},
};

// The text formats the export writes, by the extension of the file named.
struct TExportSoort
{
    // In lower case and without the dot, because Exporteren lowers the suffix of the chosen file
    // before it compares.
    const char* Extensie;
    const char* Formaat;
};

constexpr TExportSoort cExportSoorten[] = {
    {"csv", "CSV"}, {"txt", "Text"}, {"htm", "HTML"}, {"html", "HTML"}, {"xml", "XML"}, {"json", "JSON"},
};

// What an empty date edit holds: day 0.
QDateTime DatumWaarde(const QDate& date)
{
    // The job data gets a real date and time in this way even for an empty edit. HeropenLijsten
    // does it differently and passes a null value for an empty date.
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

using Buddylabel::Label;

} // namespace

// Creates the datasets before the controls, because the lookups bind to FLijsten and the grid to
// FDSResultaat. Nothing is opened here: InitDataModule and DoSetMasterBrowser do that, when the
// controls that the filter and the handlers read exist.
TVWOCursistSelectieForm::TVWOCursistSelectieForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Cursist selectie en export"));
    SetTabCaption(S("Cursist selectie en export"));
    SetGroup(S("VWO Hulpschermen"));
    SetDefaultBrowserForm(S(cMasterBrowser));

    // --- the lists
    FInstellingen = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(cInstellingen)));
    FInstellingen->SetName(S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->SetIndexFieldNames(S("IS_CODE;IS_NAAMGEBRUIKER"));
    for (int i = 0; i < kAantalKeuzes; ++i) {
        const TKeuzeDef& def = cKeuzes[i];
        TQumoClientDataSet* lijst = nullptr;
        // Three kinds of dataset stand behind the same pointer type: the code table of one type, a
        // cached list, or a plain query. The lists that HeropenLijsten and
        // HeropenOpleidingsgebieden reopen with new parameters are of the plain kind.
        if (!*def.Provider)
            lijst = AdoptClientDataSet(std::make_unique<TVWOParamsClientDataset>(S(cEvaluatieType)));
        else if (def.Cached)
            lijst = AdoptClientDataSet(std::make_unique<TQumoCachedClientDataSet>(S(def.Provider)));
        else
            lijst = CreateClientDataSet(S(def.Provider));
        lijst->SetName(S("CDS") + S(def.Name));
        lijst->SetReadOnly(true);
        if (*def.Sortering)
            lijst->SetIndexFieldNames(S(def.Sortering));
        FLijsten[i] = lijst;
    }
    // Only the programmes that run on both sides of the reference date.
    FLijsten[kOpleiding]->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        // Reads the radio button and the date edits, which are created further down, so this list
        // may not be opened before they exist. Since the outcome depends on controls and not just
        // on the record, the code calls RefreshFilter after reopening the list.
        const QDate datum = ReferentieDatum();
        const QDate van = ds.FieldByName(S("CIO_VAN"))->AsDate();
        const QDate tot = ds.FieldByName(S("CIO_TOT"))->AsDate();
        // Both comparisons are strict and a missing date rejects the record. With reference date 1
        // September 2024, a programme from 1 September 2024 is left out and one from 31 August
        // 2024 to 30 June 2025 is kept. Without a reference date the list is empty.
        accept = datum.isValid() && van.isValid() && tot.isValid() && van < datum && tot > datum;
    };
    FLijsten[kOpleiding]->SetFiltered(true);
    // -1 stands for no location chosen. VestigingGekozen replaces it in both lists; HeropenLijsten
    // and HeropenOpleidingsgebieden leave VP_ID as it was last set.
    FLijsten[kOpleiding]->ParamByName(S("VP_ID"))->SetAsInteger(-1);
    FLijsten[kOpleidingsgebied]->ParamByName(S("VP_ID"))->SetAsInteger(-1);

    FResultaat = CreateClientDataSet(S(cResultaat), S("CDSCursistSelectie"));
    FResultaat->SetReadOnly(true);
    FResultaat->SetFilterOptions(foCaseInsensitive);
    FResultaat->AddCalcField(S("webinschrijving"), TFieldType::ftBoolean);
    FResultaat->OnCalcFields = [](TDataSet& ds) {
        // The mask is tested against 0 so that the field gets a boolean and not the bit's value:
        // flags 131073 (131072 + 1) give true, flags 65536 give false.
        ds.FieldByName(S("webinschrijving"))
            ->SetValue((ds.FieldByName(S("VWI_FLAGS"))->AsLargeInt() & cWebinschrijving) != 0);
    };
    // Runs at each opening of the result, so a new run sets up the columns again.
    FResultaat->AfterOpen = [this](TDataSet& ds) {
        QStringList volgorde;
        // Everything is hidden first, so that keys and flags the query returns do not turn up in
        // the grid; the loop below then shows the listed columns again.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        for (const TKolom& kolom : cKolommen) {
            TField* field = ds.FieldByName(S(kolom.Veld));
            field->SetVisible(true);
            if (kolom.Caption)
                field->SetDisplayLabel(S(kolom.Caption));
            volgorde << field->FieldName();
        }
        // Must come after the loop over cKolommen, which has just made these same fields visible.
        for (const char* veld : cVerborgen)
            ds.FieldByName(S(veld))->SetVisible(false);
        for (const char* veld : cDatums)
            ds.FieldByName(S(veld))->SetDisplayFormat(S("dd/mm/yyyy"));
        ds.FieldByName(S("VWI_INSCHRIJVINGOP"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        if (FGrid)
            FGrid->SetColumnOrder(volgorde);
    };
    // Closing the result has to switch off the export button. This handler is in place before the
    // buttons are created, hence the null test in UpdateKnoppen.
    FResultaat->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    FDSResultaat = CreateDataSource(FResultaat);
    SetMainDataSource(FDSResultaat);

    // The last argument is true for the first link alone. The comparison is one of pointers, not
    // of text, and works because link refers to the array element itself.
    for (const TLink& link : cLinks)
        AddFormLink(S(link.Caption), S(link.Caption), S(link.Scherm), link.Caption == cLinks[0].Caption);

    // --- the page "Selectie"
    FPagina = Named<QTabWidget>(S("PCSelectie"), this);
    auto* selectie = Named<QWidget>(S("TSSelectie"), FPagina);
    auto* criteria = new QGridLayout();

    FBUitvoeren = Named<QPushButton>(S("BUitvoeren"), S("&Uitvoeren"), selectie);
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), selectie);
    // Nothing is bound to it: it stays disabled.
    FBLeegmaken->setEnabled(false);
    FBHerzetten = Named<QPushButton>(S("BHerzetten"), S("&Herzetten selectie"), selectie);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(FBUitvoeren);
    knoppen->addWidget(FBLeegmaken);
    knoppen->addWidget(FBHerzetten);
    knoppen->addStretch();

    FLEInstelling = Named<TQumoLookupEdit>(S("LEInstelling"), selectie);
    FLEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FLEInstelling->SetLookupDataSet(FInstellingen, S("IS_ID"), S("IS_CODE"));
    FLBInstelling = Named<QLabel>(S("LBInstelling"), selectie);
    int rij = 0;
    criteria->addWidget(Label(S("School"), FLEInstelling, selectie), rij, 0);
    criteria->addWidget(FLEInstelling, rij, 1);
    criteria->addWidget(FLBInstelling, rij, 2, 1, 3);
    ++rij;

    // The dates, each with its clear and today buttons.
    const auto datum = [this, selectie](const char* name) {
        // Returns the edit together with the box around it: the members keep the edit, the grid
        // gets the box.
        auto* edit = Basescreens::DateBox(selectie, S(name));
        auto* box = new QWidget(selectie);
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        // The edit was created under selectie, but adding it to the layout of box makes box its
        // parent. ModusGekozen counts on that when it enables or disables parentWidget(), which
        // takes the two buttons along with the edit.
        layout->addWidget(edit, 1);
        auto* wis = Named<QToolButton>(S("BWis") + S(name), box);
        wis->setText(S("X"));
        wis->setToolTip(S("Datum wissen"));
        auto* vandaag = Named<QToolButton>(S("BVandaag") + S(name), box);
        vandaag->setText(S("Vandaag"));
        layout->addWidget(wis);
        layout->addWidget(vandaag);
        connect(wis, &QToolButton::clicked, this, Guarded([this, edit] {
                    // Setting a date from code does not emit editingFinished, so both buttons call
                    // DatumGewijzigd themselves; otherwise the lists would stay on the old period.
                    edit->SetDate(QDate());
                    DatumGewijzigd();
                }));
        connect(vandaag, &QToolButton::clicked, this, Guarded([this, edit] {
                    edit->SetDate(QDate::currentDate());
                    DatumGewijzigd();
                }));
        // While the user types, just the buttons follow. Reopening the lists waits for
        // editingFinished, so that a half-typed date does not cause a round of queries.
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateKnoppen(); });
        connect(edit, &QLineEdit::editingFinished, this, Guarded([this] { DatumGewijzigd(); }));
        return std::pair{edit, box};
    };
    FRBLoopbaanOp = Named<QRadioButton>(S("RBLoopbaanOp"), S("Loopbaan op"), selectie);
    FRBRegistratie = Named<QRadioButton>(S("RBRegistratie"), S("Registratiemoment tussen"), selectie);
    auto [loopbaanOp, loopbaanBox] = datum("DELoopbaanOp");
    auto [van, vanBox] = datum("DERegistratieVan");
    auto [tot, totBox] = datum("DERegistratieTot");
    FDELoopbaanOp = loopbaanOp;
    FDERegistratieVan = van;
    FDERegistratieTot = tot;
    criteria->addWidget(FRBLoopbaanOp, rij, 0);
    criteria->addWidget(loopbaanBox, rij, 1);
    ++rij;
    criteria->addWidget(FRBRegistratie, rij, 0);
    criteria->addWidget(vanBox, rij, 1);
    criteria->addWidget(Label(S("tot"), FDERegistratieTot, selectie), rij, 2);
    criteria->addWidget(totBox, rij, 3);
    ++rij;

    for (int i = 0; i < kAantalKeuzes; ++i) {
        const TKeuzeDef& def = cKeuzes[i];
        // Created as a TQumoLookupEdit, which is what makes the static_cast on FKeuzes[kEvaluatie]
        // after this loop valid.
        auto* keuze = Named<TQumoLookupEdit>(S("LE") + S(def.Name), selectie);
        keuze->SetSearchTitle(S(def.Caption));
        keuze->SetLookupDataSet(FLijsten[i], S(def.ID), S(def.Code));
        auto* omschrijving = Named<QLabel>(S("LB") + S(def.Name), selectie);
        criteria->addWidget(Label(S(def.Caption), keuze, selectie), rij, 0);
        criteria->addWidget(keuze, rij, 1);
        criteria->addWidget(omschrijving, rij, 2, 1, 3);
        ++rij;
        FKeuzes[i] = keuze;
        FOmschrijvingen[i] = omschrijving;
        // i is captured by value, because the handler runs long after the loop has ended. A change
        // of location does more than show its description: it also narrows the lists of classes,
        // training areas and programmes.
        keuze->OnChange = [this, i] {
            ToonOmschrijving(i);
            if (i == kVestiging)
                VestigingGekozen();
        };
    }
    static_cast<TQumoLookupEdit*>(FKeuzes[kEvaluatie])->SetRecordForm(S("TVWOParamsForm"));
    criteria->setColumnStretch(2, 1);

    FCBFinancierbaar = Named<QCheckBox>(S("CBFinancierbaar"), S("Financierbaar"), selectie);
    auto* lesdagen = Named<QGroupBox>(S("GBLesdagen"), S("Lesdagen"), selectie);
    auto* dagen = new QGridLayout(lesdagen);
    for (int dag = 0; dag < 7; ++dag)
        dagen->addWidget(new QLabel(S(cDagen[dag]), lesdagen), 0, dag + 1, Qt::AlignCenter);
    // Row 0 and column 0 of the grid hold the headings, so the boxes sit one further: the box for
    // Wo and NM has deel 1 and dag 2 and stands in row 2, column 3.
    for (int deel = 0; deel < 3; ++deel) {
        dagen->addWidget(new QLabel(S(cDelen[deel]), lesdagen), deel + 1, 0);
        for (int dag = 0; dag < 7; ++dag) {
            auto* box = Named<QCheckBox>(S("CB%1%2").arg(S(cDagen[dag]), S(cDelen[deel])), lesdagen);
            dagen->addWidget(box, deel + 1, dag + 1, Qt::AlignCenter);
            FLesdagen[deel][dag] = box;
        }
    }
    FCBEenmaal =
        Named<QCheckBox>(S("CBEenmaal"), S("Leerlingen slechts 1 maal toevoegen aan lijst"), selectie);
    FCBLeegmaken = Named<QCheckBox>(S("CBLeegmaken"), S("Lijst eerst leegmaken"), selectie);

    auto* rechts = new QVBoxLayout();
    rechts->addWidget(FCBFinancierbaar);
    rechts->addWidget(lesdagen);
    rechts->addWidget(FCBEenmaal);
    rechts->addWidget(FCBLeegmaken);
    rechts->addStretch();
    auto* midden = new QHBoxLayout();
    midden->addLayout(criteria, 1);
    midden->addLayout(rechts);
    auto* selectieLayout = new QVBoxLayout(selectie);
    selectieLayout->addLayout(knoppen);
    selectieLayout->addLayout(midden);
    selectieLayout->addStretch();
    FPagina->addTab(selectie, S("Selectie"));

    // --- the page "Overzicht"
    FOverzicht = Named<QWidget>(S("TSOverzicht"), FPagina);
    FBExport = Named<QPushButton>(S("BExport"), S("&Export"), FOverzicht);
    FGrid = Named<TQumoDBgrid>(S("GROverzicht"), FOverzicht);
    FGrid->SetReadOnly(true);
    FGrid->SetDataSource(FDSResultaat);
    // The double click also reaches the grid when there is no row, and then there is no
    // participant to open a screen for.
    FGrid->OnDblClick = Guarded([this] {
        if (FResultaat->Active() && !FResultaat->IsEmpty())
            OpenDefaultFormLink();
    });
    auto* exportRij = new QHBoxLayout();
    exportRij->addWidget(FBExport);
    exportRij->addStretch();
    auto* overzichtLayout = new QVBoxLayout(FOverzicht);
    overzichtLayout->addLayout(exportRij);
    overzichtLayout->addWidget(FGrid, 1);
    // Has to be the second page added: the calls to setTabVisible and setCurrentIndex, here and in
    // Uitvoeren, address it as index 1.
    FPagina->addTab(FOverzicht, S("Overzicht"));
    // Shown once a run found rows.
    FPagina->setTabVisible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPagina);
    resize(1000, 700);

    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    connect(FBHerzetten, &QPushButton::clicked, this, Guarded([this] { Herzetten(); }));
    connect(FBExport, &QPushButton::clicked, this, Guarded([this] { Exporteren(); }));
    FLEInstelling->OnChange = [this] { InstellingGekozen(); };
    // A change of mode toggles both buttons, one off and one on. Reacting to the one that goes on
    // runs ModusGekozen once instead of twice.
    for (QRadioButton* knop : {FRBLoopbaanOp, FRBRegistratie})
        connect(knop, &QRadioButton::toggled, this, [this](bool aan) {
            if (aan)
                RunUserAction([this] { ModusGekozen(); });
        });
    // "Loopbaan op" at start: only its date can be entered.
    FBezig = true;
    // The toggle runs ModusGekozen, which disables the two registration dates. With FBezig set it
    // leaves the lists closed, as no institution is known yet.
    FRBLoopbaanOp->setChecked(true);
    FBezig = false;
    UpdateKnoppen();
}

// Owns: job 422 on the server, cleaned with the data of its last run.
TVWOCursistSelectieForm::~TVWOCursistSelectieForm()
{
    // Comes before the cleanup and before the controls go, since the data handlers set here still
    // use this screen's members.
    SilenceData();
    try {
        // An exception that leaves a destructor ends the program, so a failing cleanup is
        // swallowed. After a normal close CanClose has already cleaned up and this call returns at
        // once.
        RuimJobOp();
    } catch (...) {
        // The screen goes regardless; the job's guard removes its rows.
    }
}

void TVWOCursistSelectieForm::InitDataModule()
{
    // Must be set before Open below, or the first opening would show the columns unprepared.
    FInstellingen->AfterOpen = [](TDataSet& ds) {
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        ds.SetDisplayLabels({{"IS_CODE", "Code"}, {"SC_INSTELLINGSNUMMER", "Nummer"}, {"IS_NAAMGEBRUIKER", "Naam"}});
        for (const char* veld : {"IS_CODE", "SC_INSTELLINGSNUMMER", "IS_NAAMGEBRUIKER"})
            ds.FieldByName(S(veld))->SetVisible(true);
    };
    FInstellingen->Open();
    // These three lists depend on neither institution, location nor date, so they are opened once
    // here. HeropenLijsten looks after five others and HeropenOpleidingsgebieden after the
    // remaining one.
    for (TQumoClientDataSet* lijst : {FLijsten[kTarief], FLijsten[kNationaliteit], FLijsten[kEvaluatie]})
        lijst->Open();
    // The training areas open with the screen; only a location reopens them.
    HeropenOpleidingsgebieden();
}

// Fills in the starting values: the work date, the working year as registration period and the
// master's institution. It then opens the dependent lists for them.
void TVWOCursistSelectieForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // Setting the dates and the institution can set off the change handlers. FBezig keeps those
    // from reopening the lists for every single value; one call to HeropenLijsten below does it
    // for the final state.
    FBezig = true;
    FDELoopbaanOp->SetDate(werkdatum);
    FDERegistratieVan->SetDate(Adminprefs::StartOfWerkJaar());
    FDERegistratieTot->SetDate(Adminprefs::EndOfWerkJaar());
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
    FBezig = false;
    // The institution list is the master's from now on.
    if (FLEInstelling->LookupDataSet() && FLEInstelling->LookupDataSet() != FInstellingen)
        FLEInstelling->SetLookupDataSet(FLEInstelling->LookupDataSet(), S("IS_ID"), S("IS_CODE"));
    HeropenLijsten();
    // InitDataModule may already have opened the training areas, with the FISID of that moment.
    // They are read again if the institution has since changed, or if they were not opened yet.
    if (!FOpleidingsgebiedenOpen || FLijsten[kOpleidingsgebied]->ParamByName(S("IS_ID"))->AsInteger() != FISID)
        HeropenOpleidingsgebieden();
    UpdateKnoppen();
}

// The server's rows go before the base class is asked. If the screen stays open after all, FJobID
// is -1 and the next run draws a new id.
bool TVWOCursistSelectieForm::CanClose()
{
    RuimJobOp();
    return TQumoDBForm::CanClose();
}

void TVWOCursistSelectieForm::RuimJobOp()
{
    if (FJobID == -1)
        return;
    const int jobID = FJobID;
    // Cleared before the call, so that a CleanJob that throws is not repeated by the destructor.
    // The job data is that of the last run and not of the present state of the controls, which the
    // user may have changed since.
    FJobID = -1;
    CleanJob(cJobSelectie, jobID, CreateJobData(FJobData));
}

// The one date that the programmes and training areas are tested against. For a registration
// period it is the start: with 1 September to 30 June, 1 September counts.
QDate TVWOCursistSelectieForm::ReferentieDatum() const
{
    return FRBLoopbaanOp->isChecked() ? FDELoopbaanOp->Date() : FDERegistratieVan->Date();
}

int TVWOCursistSelectieForm::GekozenID(int keuze) const
{
    const qint64 id = FKeuzes[keuze]->GetLookupID();
    // Every negative id becomes -1, the value for "not chosen" in the job data; 0 counts as a
    // choice.
    return id >= 0 ? int(id) : -1;
}

// Shows the institution's name and, if the id differs from FISID, reopens the lists. Choosing the
// same institution again costs no queries.
void TVWOCursistSelectieForm::InstellingGekozen()
{
    const qint64 id = FLEInstelling->GetLookupID();
    TDataSet* lijst = FLEInstelling->LookupDataSet();
    // The name comes from the lookup's present dataset, which may be the master's instead of
    // FInstellingen after DoSetMasterBrowser.
    FLBInstelling->setText(id >= 0 && lijst && lijst->Active()
                               ? lijst->Lookup(S("IS_ID"), QVariant(id), S("IS_NAAMGEBRUIKER")).toString()
                               : QString());
    // An institution needs an id above 0, the same limit UpdateKnoppen applies to FISID; with 0 or
    // less FISID becomes -1.
    const int nieuw = id > 0 ? int(id) : -1;
    if (nieuw != FISID) {
        FISID = nieuw;
        if (!FBezig)
            HeropenLijsten();
    }
    UpdateKnoppen();
}

void TVWOCursistSelectieForm::ModusGekozen()
{
    // Each date with its clear and today buttons.
    const bool loopbaan = FRBLoopbaanOp->isChecked();
    // parentWidget() is the box that the constructor put around the edit, so the clear and today
    // buttons follow too.
    FDELoopbaanOp->parentWidget()->setEnabled(loopbaan);
    FDERegistratieVan->parentWidget()->setEnabled(!loopbaan);
    FDERegistratieTot->parentWidget()->setEnabled(!loopbaan);
    if (!FBezig)
        HeropenLijsten();
    UpdateKnoppen();
}

// Called when the user leaves a date edit or uses its buttons, so also when nothing has changed.
// FBegin and FEind hold the period the lists were last opened for, which makes the comparison
// below possible.
void TVWOCursistSelectieForm::DatumGewijzigd()
{
    UpdateKnoppen();
    if (FBezig)
        return;
    // Only a date that changes the period reopens the lists.
    const bool loopbaan = FRBLoopbaanOp->isChecked();
    const QDate begin = loopbaan ? FDELoopbaanOp->Date() : FDERegistratieVan->Date();
    // For "Loopbaan op" the period is a single day: begin and end are both that date, just as
    // HeropenLijsten stores them.
    const QDate eind = loopbaan ? FDELoopbaanOp->Date() : FDERegistratieTot->Date();
    // The test on Active() makes sure the lists are opened at least once, even if the dates happen
    // to equal the initial FBegin and FEind.
    if (begin == FBegin && eind == FEind && FLijsten[kKlas]->Active())
        return;
    HeropenLijsten();
}

void TVWOCursistSelectieForm::HeropenLijsten()
{
    // 1. The reference period.
    if (FRBLoopbaanOp->isChecked()) {
        // The period is recorded before the queries run; DatumGewijzigd later compares with it to
        // decide whether a date really changed something.
        FBegin = FDELoopbaanOp->Date();
        FEind = FBegin;
    } else {
        FBegin = FDERegistratieVan->Date();
        FEind = FDERegistratieTot->Date();
    }
    const QVariant begin = FBegin.isValid() ? QVariant(FBegin) : QVariant();
    const QVariant eind = FEind.isValid() ? QVariant(FEind) : QVariant();
    // 2. Classes, open classes, programmes, teachers and locations, in
    // this order.
    for (int keuze : {kKlas, kOpenKlas, kOpleiding, kLeerkracht, kVestiging}) {
        TQumoClientDataSet* lijst = FLijsten[keuze];
        lijst->Close();
        // The parameter these five lists share. Programmes have a VP_ID as well, which keeps its
        // value from VestigingGekozen or the -1 from the constructor.
        lijst->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
        if (keuze == kKlas || keuze == kLeerkracht) {
            lijst->ParamByName(S("BeginDatum"))->SetValue(begin);
            lijst->ParamByName(S("EindDatum"))->SetValue(eind);
        } else if (keuze == kOpenKlas) {
            // The same period as above, but this list is addressed with its parameter names in
            // capitals, so the two branches can be merged only if ParamByName ignores case.
            lijst->ParamByName(S("BEGINDATUM"))->SetValue(begin);
            lijst->ParamByName(S("EINDDATUM"))->SetValue(eind);
        }
        lijst->Open();
        // The filter depends on the reference date, which may have changed since it was last
        // evaluated.
        if (keuze == kOpleiding)
            lijst->RefreshFilter();
        // The chosen row shows as the new list has it.
        FKeuzes[keuze]->SetLookupDataSet(lijst, S(cKeuzes[keuze].ID), S(cKeuzes[keuze].Code));
        ToonOmschrijving(keuze);
    }
}

// Separate from HeropenLijsten because the training areas do not follow a change of date or mode.
// They take one reference date instead of a period, and the VP_ID that was set last.
void TVWOCursistSelectieForm::HeropenOpleidingsgebieden()
{
    TQumoClientDataSet* lijst = FLijsten[kOpleidingsgebied];
    lijst->Close();
    lijst->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    const QDate datum = ReferentieDatum();
    lijst->ParamByName(S("datum"))->SetValue(datum.isValid() ? QVariant(datum) : QVariant());
    lijst->Open();
    FOpleidingsgebiedenOpen = true;
    FKeuzes[kOpleidingsgebied]->SetLookupDataSet(lijst, S("VOG_ID"), S("VOG_CODE"));
    ToonOmschrijving(kOpleidingsgebied);
}

void TVWOCursistSelectieForm::VestigingGekozen()
{
    // These three choices belong to the previous location and might not occur in the narrowed
    // lists, so they are dropped before the lists change. The teacher and the open class do not
    // depend on the location and stay.
    for (int keuze : {kKlas, kOpleidingsgebied, kOpleiding})
        FKeuzes[keuze]->SetLookupID(-1);
    FVPID = GekozenID(kVestiging);
    TQumoClientDataSet* klassen = FLijsten[kKlas];
    // Classes are narrowed on the client with a filter, for location 12 "(VWK_VESTIGINGSPLAATS_FK
    // = 12)"; without a location the filter is empty and all loaded classes show. Programmes and
    // training areas are queried again instead.
    klassen->MaybeApplyFilter(FVPID >= 0 ? S("(VWK_VESTIGINGSPLAATS_FK = %1)").arg(FVPID) : QString());
    // Both occurrences of VP_ID in the two lists carry the location.
    TQumoClientDataSet* opleidingen = FLijsten[kOpleiding];
    opleidingen->Close();
    opleidingen->ParamByName(S("IS_ID"))->SetAsInteger(FISID);
    opleidingen->ParamByName(S("VP_ID"))->SetAsInteger(FVPID);
    opleidingen->Open();
    opleidingen->RefreshFilter();
    // Must be set before HeropenOpleidingsgebieden, which fills in just the institution and the
    // date.
    FLijsten[kOpleidingsgebied]->ParamByName(S("VP_ID"))->SetAsInteger(FVPID);
    HeropenOpleidingsgebieden();
    UpdateKnoppen();
}

void TVWOCursistSelectieForm::ToonOmschrijving(int keuze)
{
    const qint64 id = FKeuzes[keuze]->GetLookupID();
    TDataSet* lijst = FLijsten[keuze];
    QString tekst;
    if (id >= 0 && lijst->Active()) {
        QStringList delen;
        // Omschrijving can name several fields: "PS_NAAM;PS_VOORNAAM" gives two parts joined by
        // one blank. Trimming removes that blank when one part is empty, so the label has no stray
        // space.
        for (const QString& veld : S(cKeuzes[keuze].Omschrijving).split(u';'))
            delen << lijst->Lookup(S(cKeuzes[keuze].ID), QVariant(id), veld).toString();
        tekst = delen.join(u' ').trimmed();
    }
    FOmschrijvingen[keuze]->setText(tekst);
}

// Packs the 21 boxes into one number, seven bits for each part of the day. Monday VM is bit 0 (1),
// Wednesday NM is bit 1 * 7 + 2 = 9 (512) and Sunday AV is bit 2 * 7 + 6 = 20 (1048576). Monday VM
// with Wednesday NM gives 513, and no box at all gives 0.
int TVWOCursistSelectieForm::LesdagMasker() const
{
    int masker = 0;
    for (int deel = 0; deel < 3; ++deel)
        for (int dag = 0; dag < 7; ++dag)
            if (FLesdagen[deel][dag]->isChecked())
                masker |= 1 << (deel * 7 + dag);
    return masker;
}

// The values carry no names, so their order is the agreement with the server's job: a value added,
// dropped or moved shifts the meaning of those after it. Both kinds of date go along whichever
// mode is on, and the last value tells which one was chosen.
QVariantList TVWOCursistSelectieForm::JobWaarden() const
{
    return {FISID,
            DatumWaarde(FDELoopbaanOp->Date()),
            FCBEenmaal->isChecked(),
            FCBLeegmaken->isChecked(),
            DatumWaarde(FDERegistratieVan->Date()),
            DatumWaarde(FDERegistratieTot->Date()),
            FVPID,
            GekozenID(kOpleidingsgebied),
            GekozenID(kOpleiding),
            GekozenID(kTarief),
            GekozenID(kLeerkracht),
            FCBFinancierbaar->isChecked(),
            GekozenID(kKlas),
            GekozenID(kNationaliteit),
            LesdagMasker(),
            GekozenID(kEvaluatie),
            GekozenID(kOpenKlas),
            FRBRegistratie->isChecked()};
}

void TVWOCursistSelectieForm::Uitvoeren()
{
    // Brings the button up to date first and then uses it as the check, so the conditions for a
    // run are written in one place, UpdateKnoppen.
    UpdateKnoppen();
    if (!FBUitvoeren->isEnabled())
        return;
    // 1. to 3.
    FJobData = JobWaarden();
    // The id is drawn at the first run and reused for later ones, until RuimJobOp gives it up.
    // FJobData and FJobID are stored before the job runs, so that a job that fails halfway can
    // still be cleaned up.
    if (FJobID == -1)
        FJobID = GetJobID();
    ExecuteJob(cJobSelectie, FJobID, CreateJobData(FJobData));
    // 4. The list of what the server keeps under the job id.
    FResultaat->Close();
    FResultaat->ParamByName(S("j_jobid"))->SetAsInteger(FJobID);
    FResultaat->Open();
    UpdateKnoppen();
    // 5.
    if (FResultaat->IsEmpty()) {
        Qumodlg::ShowMessage(S(cGeenCursisten));
        return;
    }
    FPagina->setTabVisible(1, true);
    FPagina->setCurrentIndex(1);
}

void TVWOCursistSelectieForm::Exporteren()
{
    if (!FResultaat->Active() || FResultaat->IsEmpty())
        return;
    const QString bestand = Qumodlg::SaveFileName(
        S("Exporteren"), S("Cursist selectie.csv"),
        S("CSV-bestand (*.csv);;Tekstbestand (*.txt);;HTML-bestand (*.htm *.html);;XML-bestand (*.xml);;"
          "JSON-bestand (*.json)"));
    if (bestand.isEmpty())
        return;
    // suffix() takes the text after the last dot: "lijst.2024.CSV" gives "csv". The typed
    // extension decides the format, not the filter picked in the dialog, so a name without an
    // extension ends in the message below.
    const QString extensie = QFileInfo(bestand).suffix().toLower();
    QString formaat;
    for (const TExportSoort& soort : cExportSoorten)
        if (extensie == QLatin1String(soort.Extensie))
            formaat = S(soort.Formaat);
    if (formaat.isEmpty())
        Qumoutils::RaiseClientError(S("Geef een bestand met een van de extensies csv, txt, htm, html, xml of json."));
    // The export and the grid share FResultaat, so the current row is remembered and restored;
    // otherwise the user could lose his place in the list.
    const TBookmark plaats = FResultaat->GetBookmark();
    auto module = std::make_unique<TExportDataModule>();
    module->ExportData(*FResultaat, bestand, formaat, true);
    module.reset();
    FResultaat->GotoBookmark(plaats);
}

// Empties the criteria but leaves the institution, the mode and the result of the last run as they
// are. Since the dates are cleared too, the run button goes off until a date is entered again.
void TVWOCursistSelectieForm::Herzetten()
{
    // Keeps the clearing of the dates from reopening the lists. FBegin and FEind keep their
    // values, as they still describe the period the lists were read for.
    FBezig = true;
    for (int keuze = 0; keuze < kAantalKeuzes; ++keuze) {
        FKeuzes[keuze]->SetLookupID(-1);
        FOmschrijvingen[keuze]->clear();
    }
    FVPID = -1;
    // The location is gone, so the filter on its classes goes as well; without this the class list
    // would stay limited to a location that is no longer shown.
    FLijsten[kKlas]->MaybeApplyFilter(QString());
    for (TQumoDBDateEdit* edit : {FDELoopbaanOp, FDERegistratieVan, FDERegistratieTot})
        edit->SetDate(QDate());
    for (auto& rij : FLesdagen)
        for (QCheckBox* box : rij)
            box->setChecked(false);
    for (QCheckBox* box : {FCBFinancierbaar, FCBEenmaal, FCBLeegmaken})
        box->setChecked(false);
    FBezig = false;
    UpdateKnoppen();
}

void TVWOCursistSelectieForm::UpdateKnoppen()
{
    if (!FBUitvoeren)
        return;
    // Just the dates of the chosen mode count. It is not checked here that the registration
    // period's start lies before its end.
    const bool datums = FRBLoopbaanOp->isChecked()
                            ? FDELoopbaanOp->Date().isValid()
                            : FDERegistratieVan->Date().isValid() && FDERegistratieTot->Date().isValid();
    FBUitvoeren->setEnabled(FISID > 0 && datums);
    FBExport->setEnabled(FResultaat->Active() && !FResultaat->IsEmpty());
}
