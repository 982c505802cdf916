/*
 * Re-enrols the participants of one class into another in three steps behind a single button:
 * fetch, calculate the fees, enrol. The rows live under a server job, to which the later steps
 * first send local edits before they run it with a step number and reread the rows. Each row also
 * carries the id of a job of its own that makes the enrolment. FActie holds the step the button
 * will perform; ZetActie changes it together with the caption and the enabled controls, and a new
 * destination class leads back to calculating. Leegmaken ends a run, cleans its jobs and unlocks
 * the source class.
 */
#include "Frmvwoklasherinschrijven.h"

#include "Adminprefs.h"
#include "Frmvwofichecursist.h"
#include "Frmvwoinschrijfwizard.h"
#include "Inschrijfmomentvelden.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Vwocommon.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "rtl/Rtlerrors.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr auto cRijenProvider = "DSPVWOKlasHerinschrijving";
constexpr auto cBronProvider = "DSPVWOKlasHerinschrijvingKlassen";
constexpr auto cDoelProvider = "DSPVWOKlasHerinschrijvingKlassenDoel";
constexpr auto cKlasIdsProvider = "DSPKlasIds";
constexpr auto cTariefProvider = "DSPSelectVWOTarieven";
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cMasterBrowser = "TBrowseVWOInstellingKlasHulpschermenForm";
constexpr auto cBewijs = "Inschrijvingsbewijs";
constexpr auto cBEV = "Aanvraag BEV";
constexpr auto cOverzicht = "Overzicht";
constexpr auto cLinkWizard = "Inschrijfwizard";
constexpr auto cColors = ".Colors";
constexpr auto cOther = ".Other";

constexpr int cJobKlasHerinschrijven = 327;
constexpr int cJobInschrijfwizard = 347;
// Used both as the cut-off for a stored error message and as the display width of the two long
// text columns.
constexpr int cFoutLengte = 80;

constexpr auto cOphalen = "&Ophalen";
constexpr auto cBerekenen = "Bereken inschrijfgelden";
constexpr auto cInschrijven = "&Inschrijven";

// The names under which the colours are saved; renaming one loses the colour a user has stored.
// Their order is shared with cKleurStandaard, FKleuren and the buttons of the preference page, so
// an insertion or swap has to be made in all of them.
const char* const cKleurSleutels[5] = {"Done", "Geslaagd", "NietGeslaagd", "Error", "Gevolgd"};
// Delphi colour values (0x00BBGGRR).
const int cKleurStandaard[5] = {0xF0CAA6, 0xC0DCC0, 0xC0C0C0, 0xFF, 0xFF00};

// The lowest byte is red, the reverse of the usual RGB notation: 0xF0CAA6 becomes red 0xA6, green
// 0xCA, blue 0xF0. NaarDelphi is the exact inverse for opaque colours; transparency is not kept.
QColor UitDelphi(int waarde) { return QColor(waarde & 0xFF, (waarde >> 8) & 0xFF, (waarde >> 16) & 0xFF); }
int NaarDelphi(const QColor& kleur) { return kleur.red() | (kleur.green() << 8) | (kleur.blue() << 16); }

QString Datum(const QDate& datum) { return datum.toString(S("dd/MM/yyyy")); }

// A missing field and a null value both give -1, so callers can test a key with > 0.
int Geheel(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() ? f->AsInteger() : -1;
}

QString Tekst(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f ? f->AsString() : QString();
}

// Currencies as the fields carry them: the amount itself.
double Bedrag(TDataSet& ds, const char* veld)
{
    TField* f = ds.FindField(S(veld));
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}

// Rounds to four decimals so that amounts can be compared with ==. The sum 0.1 + 0.2, which is
// slightly off in binary, comes out equal to 0.3.
double Rond(double bedrag) { return std::round(bedrag * 10000.0) / 10000.0; }

// Opens a code list of ParmDropDown.
void OpenParm(TQumoClientDataSet* ds, const char* type)
{
    ds->Close();
    ds->FetchParams();
    ds->ParamByName(S("P_TYPE"))->SetAsString(S(type));
    ds->Open();
}

} // namespace

// --- the screen

TVWOKlasHerinschrijvenForm::TVWOKlasHerinschrijvenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Klassikaal herinschrijven"));
    SetTabCaption(S("VWO Klas herinschrijven"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S(cMasterBrowser));
    // Starts with the default colours, so rows can be painted before any settings are restored.
    for (int i = 0; i < 5; ++i)
        FKleuren[i] = UitDelphi(cKleurStandaard[i]);

    FRijen = CreateClientDataSet(S(cRijenProvider), S("CDSRijen"));
    FRijen->SetIDField(S("J_ID"));
    // Runs at each opening of the rows, so labels and visibility are set anew for every run.
    FRijen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_BOOLEAN1", "?"},
                             {"J_BOOLEAN4", "Verwerkt?"},
                             {"J_BOOLEAN2", "Geslaagd"},
                             {"LL_GEBOORTEDATUM", "Geb. datum"},
                             {"IU_STAMBOEKNUMMER", "Stamboek"},
                             {"LL_VOORNAAM", "Voornaam"},
                             {"LL_NAAM", "Naam"},
                             {"J_CURRENCY1", "Totale score"},
                             {"J_LONGTEXT1", "Scores"},
                             {"J_CURRENCY2", "Te betalen"},
                             {"J_CURRENCY3", "Betaald"},
                             {"J_BOOLEAN3", "BEV"},
                             {"J_INTEGER6", "Aantal modules"},
                             {"J_INTEGER7", "Aantal geslaagd"},
                             {"J_INTEGER5", "VWO Tarief ID"},
                             {"VTA_NAAM", "Tarief"},
                             {"J_BOOLEAN5", "Financierbaar"},
                             {"J_INTEGER4", "Betalingswijze"},
                             {"BETAALWIJZE", "Betalingswijze"},
                             {"J_LONGTEXT2", "Foutboodschap"},
                             {"J_INTEGER8", "OID nieuwe inschrijving"},
                             {"J_INTEGER9", "Aantal uren cursus"},
                             {"J_FLOAT1", "Bedrag cursist"},
                             {"J_CURRENCY4", "Totaal extra bedrag"},
                             {"J_CURRENCY5", "Totaal materiaal bedrag"},
                             {"J_INTEGER11", "Wizard Jobid"},
                             {"J_INTEGER3", "Vrijstelling IG"}});
        ds.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3",
                       "J_INTEGER4", "J_INTEGER5", "J_INTEGER12", "LL_ID", "IU_ID", "OI_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT",
                       "J_INTEGER11"});
        if (TField* f = ds.FindField(S("LL_GEBOORTEDATUM")))
            f->SetDisplayFormat(S("dd/mm/yyyy"));
        // The error column stays out of sight until Inschrijven has processed rows and makes it
        // visible again.
        if (TField* f = ds.FindField(S("J_LONGTEXT2")))
            f->SetVisible(false);
        for (const char* veld : {"J_LONGTEXT1", "J_LONGTEXT2"})
            if (TField* f = ds.FindField(S(veld)))
                f->SetDisplayWidth(cFoutLengte);
        // The server handed out the rows' job-347 runs; they go with the
        // screen unless cleaned before.
        for (ds.First(); !ds.Eof(); ds.Next())
            if (Geheel(ds, "J_INTEGER11") > 0)
                AdoptJob(cJobInschrijfwizard, Geheel(ds, "J_INTEGER11"));
        // The loop above ends behind the last row; the user should start at the first.
        ds.First();
        UpdateControls();
    };
    FRijen->AfterClose = [this](TDataSet&) { UpdateControls(); };
    FDSRijen = CreateDataSource(FRijen);
    SetMainDataSource(FDSRijen);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});

    FBronKlassen = CreateClientDataSet(S(cBronProvider), S("CDSBronKlassen"));
    FBronKlassen->SetReadOnly(true);
    // The classes follow the institution chosen above; every new list
    // clears the run.
    SetMasterKey(FBronKlassen, S("IS_ID"));
    // FLeegmaken keeps an opening of this list during Leegmaken from starting a second clearing
    // inside the first.
    FBronKlassen->AfterOpen = [this](TDataSet&) {
        if (!FLeegmaken)
            RunUserAction([this] { Leegmaken(); });
    };
    FDoelKlassen = CreateClientDataSet(S(cDoelProvider), S("CDSDoelKlassen"));
    FDoelKlassen->SetReadOnly(true);
    FBetaalwijzen = CreateClientDataSet(S(cParmProvider), S("CDSBetaalwijzen"));
    FBetaalwijzen->SetReadOnly(true);
    FTarieven = CreateClientDataSet(S(cTariefProvider), S("CDSTarieven"));
    FTarieven->SetReadOnly(true);
    FKlasIds = CreateClientDataSet(S(cKlasIdsProvider), S("CDSKlasIds"));
    FKlasIds->SetReadOnly(true);
    // The names the layouts of the enrolment proof and the leave form read.
    const Inschrijfmomentvelden::TAfdrukGegevens afdruk = Inschrijfmomentvelden::AfdrukGegevens(*this);
    FAfdrukInschrijving = afdruk.Inschrijving;
    FAfdrukLoopbaan = afdruk.Loopbaan;

    AddFormLink(S("Fiche cursist"), S("Fiche cursist"), TVWOFicheCursistForm::StaticClassName(), true);
    AddFormLink(S("Loopbaan cursist"), S("Loopbaan cursist"), S("TVWOLoopbaanForm"));
    AddFormLink(S("Inschrijfmomenten"), S("Inschrijfmomenten"), S("TVWOCursistVWOInschrijvingenForm"));
    AddFormLink(S("Bezochte scholen"), S("Bezochte scholen"), S("TVWOCursistInuitForm"));
    AddFormLink(S(cLinkWizard), S(cLinkWizard), TVWOInschrijfWizardForm::StaticClassName());
    if (TQumoFormLink* wizard = FindFormLink(S(cLinkWizard)))
        wizard->Snapshot = true;
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("OI_ID")});
    AddReportDef(S(cBewijs), S("vwoinschrijving.arf"), true);
    AddReportDef(S(cBEV), S("vwoeducverlof.arf"));
    AddReportDef(S(cOverzicht), S("VWOKlasHerinschrijving.arf"));

    auto* layout = new QVBoxLayout(this);
    auto* boven = new QGridLayout();
    FLUBron = Named<TQumoLookupEdit>(S("LUBronKlas"), this);
    FLUBron->SetLookupDataSet(FBronKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUBron->OnChange = [this] { BronGekozen(); };
    FLUBetaalwijze = Named<TQumoLookupEdit>(S("LUBetaalwijze"), this);
    FLUBetaalwijze->SetLookupDataSet(FBetaalwijzen, S("P_ID"), S("P_OMSCHRIJVING"));
    FLUBetaalwijze->OnChange = [this] {
        FBetaalwijzeID = int(FLUBetaalwijze->GetLookupID());
        UpdateControls();
    };
    FCMBSelecteer = Named<QComboBox>(S("CMBSelecteer"), this);
    FCMBSelecteer->addItems({S("Geslaagden"), S("Niet geslaagden"), S("Niet verwerkten")});
    auto* selecteer = Named<QPushButton>(S("BSelecteer"), S("&Selecteer"), this);
    connect(selecteer, &QPushButton::clicked, this, Guarded([this] { Selecteer(); }));
    FCMBToon = Named<QComboBox>(S("CMBToon"), this);
    FCMBToon->addItems({S("Iedereen"), S("Geslaagden"), S("Niet geslaagden"), S("Nog niet verwerkten")});
    connect(FCMBToon, &QComboBox::currentIndexChanged, this, [this](int) { RunUserAction([this] { Toon(); }); });
    FDEInschrijving = Basescreens::DateBox(this, S("DEInschrijving"));
    connect(FDEInschrijving, &QLineEdit::textChanged, this, [this] { UpdateControls(); });
    FLUDoel = Named<TQumoLookupEdit>(S("LUDoelKlas"), this);
    FLUDoel->SetLookupDataSet(FDoelKlassen, S("VWK_ID"), S("VWK_CODE"));
    FLUDoel->setToolTip(S("Volgende klassen worden getoond:\r\n-Niet geannuleerd\r\n-Inschrijven mag \r\n-Klas startdatum "
                          "valt na de einddatum van de bronklas\r\n-De klas heeft juist 1 opleiding"));
    FLUDoel->OnChange = [this] { DoelGekozen(); };
    FCBVolgendJaar = Named<QCheckBox>(S("CBVolgendJaar"), S("&Zoeken in klassen volgend schooljaar"), this);
    connect(FCBVolgendJaar, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { ZoekDoelKlassen(); }); });
    FCBAlleKlassen = Named<QCheckBox>(S("CBAlleKlassen"), S("Zoek in alle klassen huidig schooljaar"), this);
    FCBAlleKlassen->setToolTip(S("Ook klassen die beginnen vóór de einddatum van de bronklas worden getoond."));
    // The box changes where the search for destination classes starts, and BronGekozen is what
    // works that out, so it is run again. Without a source class there is nothing to recompute.
    connect(FCBAlleKlassen, &QCheckBox::toggled, this, [this](bool) {
        RunUserAction([this] {
            if (FBronID > 0)
                BronGekozen();
        });
    });
    using Buddylabel::Label;
    int r = 0;
    boven->addWidget(Label(S("Cursisten uit &klas"), FLUBron, this), r, 0);
    boven->addWidget(FLUBron, r, 1);
    boven->addWidget(Label(S("Standaard betalings&wijze"), FLUBetaalwijze, this), r, 2);
    boven->addWidget(FLUBetaalwijze, r++, 3);
    boven->addWidget(selecteer, r, 0);
    boven->addWidget(FCMBSelecteer, r, 1);
    boven->addWidget(Label(S("T&oon"), FCMBToon, this), r, 2);
    boven->addWidget(FCMBToon, r++, 3);
    boven->addWidget(Label(S("Inschrijving op"), FDEInschrijving, this), r, 0);
    boven->addWidget(FDEInschrijving, r, 1);
    boven->addWidget(Label(S("&Inschrijven in klas"), FLUDoel, this), r, 2);
    boven->addWidget(FLUDoel, r++, 3);
    boven->addWidget(FCBVolgendJaar, r, 1);
    boven->addWidget(FCBAlleKlassen, r++, 3);
    layout->addLayout(boven);
    auto* opmerking = new QLabel(S("Opmerking: Bij herinschrijving wordt geen controle verricht op de maximumfactuur.\n"
                                   "De werksituatie, arbeidsstatuut en diplomaSO status worden overgenomen vanuit de klas "
                                   "waarvan heringeschreven wordt."),
                                 this);
    layout->addWidget(opmerking);

    FGrid = Named<TQumoDBgrid>(S("GRRijen"), this);
    FGrid->SetDataSource(FDSRijen);
    FGrid->SetCheckField(S("J_BOOLEAN1"));
    // Clicking a name column sorts on its hidden companion field: LL_NAAM becomes LL_NAAMSORT and
    // LL_VOORNAAM becomes LL_VOORNAAMSORT. Other columns sort on themselves.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM") || veld == QLatin1String("LL_VOORNAAM"))
            veld += S("SORT");
    };
    FGrid->SetOnGetRowColor([this](const TGridRow& rij) {
        return RijKleur(rij.AsString(S("J_BOOLEAN4")), rij.AsString(S("J_BOOLEAN2")), rij.AsString(S("J_LONGTEXT2")));
    });
    FGrid->OnDblClick = [this] {
        // A double click on the tick only ticks.
        if (FGrid->Model().HasCheckColumn() && FGrid->currentIndex().column() == 0)
            return;
        RunUserAction([this] { DetailsWijzigen(); });
    };
    layout->addWidget(FGrid, 1);

    auto* knoppen = new QHBoxLayout();
    FBHoofd = Named<QPushButton>(S("BHoofd"), S(cOphalen), this);
    connect(FBHoofd, &QPushButton::clicked, this, Guarded([this] { HoofdActie(); }));
    FBLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    connect(FBLeegmaken, &QPushButton::clicked, this, Guarded([this] { Leegmaken(); }));
    FBDetails = Named<QPushButton>(S("BDetails"), S("Details cursist &wijzigen"), this);
    connect(FBDetails, &QPushButton::clicked, this, Guarded([this] { DetailsWijzigen(); }));
    FBAlles = Named<QPushButton>(S("BAlles"), S("Selectie &alles"), this);
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    FBNiets = Named<QPushButton>(S("BNiets"), S("Selectie &niets"), this);
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    FBControle = Named<QPushButton>(S("BControleGevolgd"), S("Controle gevolgde eenheid"), this);
    FBControle->setVisible(false);
    connect(FBControle, &QPushButton::clicked, this, Guarded([this] { ControleGevolgd(); }));
    FBAfdrukken = Named<QPushButton>(S("BAfdrukken"), S("Insc&hrijvingsbewijzen afdrukken"), this);
    connect(FBAfdrukken, &QPushButton::clicked, this, Guarded([this] { AfdrukkenBatch(); }));
    FCBPrintBEV = Named<QCheckBox>(S("CBPrintBEV"), S("BEV afdrukken indien nodig"), this);
    FCBBEVApart = Named<QCheckBox>(S("CBBEVApart"), S("BEV op aparte stapel"), this);
    FCBAlleenGeselecteerd = Named<QCheckBox>(S("CBAlleenGeselecteerd"), S("Alleen geselecteerden"), this);
    for (QPushButton* b : {FBHoofd, FBLeegmaken, FBDetails, FBAlles, FBNiets, FBControle})
        knoppen->addWidget(b);
    knoppen->addStretch(1);
    layout->addLayout(knoppen);
    auto* afdrukken = new QHBoxLayout();
    afdrukken->addWidget(FBAfdrukken);
    afdrukken->addWidget(FCBPrintBEV);
    afdrukken->addWidget(FCBBEVApart);
    afdrukken->addWidget(FCBAlleenGeselecteerd);
    afdrukken->addStretch(1);
    layout->addLayout(afdrukken);

    FDEInschrijving->SetDate(Adminprefs::WerkDatum().date());
    // Has to come after all buttons exist, because it sets the caption and runs UpdateControls.
    ZetActie(aOphalen);
    // A destination can be chosen only once rows have been fetched; Ophalen unlocks it.
    FLUDoel->SetReadOnly(true);
}

TSettingsFrameClass TVWOKlasHerinschrijvenForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TVWOKlassikaalHerinschrijvenSettingsFrame>(
        S("TVWOKlassikaalHerinschrijvenSettingsFrame"));
}

// Takes over the values of the preference page. A list with fewer than five colours leaves the
// remaining ones unchanged. The new pass mark goes along with the next job call and does not touch
// rows that are already on the screen.
void TVWOKlasHerinschrijvenForm::SetInstellingen(int drempel, int betaalwijze, const QList<QColor>& kleuren)
{
    FDrempel = drempel;
    FStandaardBetaalwijze = betaalwijze;
    for (int i = 0; i < 5 && i < kleuren.size(); ++i)
        FKleuren[i] = kleuren.at(i);
    // The rows' data has not changed, so without this the grid would go on showing the old
    // colours.
    FGrid->Model().Invalidate();
    FGrid->viewport()->update();
}

// Picks the first matching colour by rank: error, then processed, then passed, else not passed. A
// processed row with an error text thus gets the error colour. A text of only spaces does not
// count as an error.
QColor TVWOKlasHerinschrijvenForm::RijKleur(const QString& verwerkt, const QString& geslaagd, const QString& fout) const
{
    if (!fout.trimmed().isEmpty())
        return FKleuren[kError];
    if (verwerkt == QLatin1String("+"))
        return FKleuren[kDone];
    if (geslaagd == QLatin1String("+"))
        return FKleuren[kGeslaagd];
    return FKleuren[kNietGeslaagd];
}

bool TVWOKlasHerinschrijvenForm::HeeftRijen() const { return FRijen->Active() && !FRijen->IsEmpty(); }

// Gives the institution of the browser's current row, or -1 when there is no browser, its dataset
// is closed or it has no rows.
int TVWOKlasHerinschrijvenForm::MasterISID() const
{
    TDataSource* bron = MasterBrowserSource();
    TDataSet* ds = bron ? bron->DataSet() : nullptr;
    return ds && ds->Active() && !ds->IsEmpty() ? Geheel(*ds, "IS_ID") : -1;
}

void TVWOKlasHerinschrijvenForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSet* ds = master ? master->DataSet() : nullptr;
    if (!ds || !ds->FindField(S("IS_ID")))
        Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    const int jaar = Adminprefs::WerkJaar();
    FBronKlassen->Close();
    FBronKlassen->FetchParams();
    // The window runs from June of the work year through August of the next, fifteen months, so
    // classes in the summer before the school year fall inside it as well.
    FBronKlassen->ParamByName(S("begindatum"))->SetAsDate(QDate(jaar, 6, 1));
    FBronKlassen->ParamByName(S("einddatum"))->SetAsDate(QDate(jaar + 1, 8, 31));
    OpenParm(FBetaalwijzen, "BETW");
    FTarieven->Close();
    FTarieven->Open();
    // Follows the parameters and the code lists, so that FBronKlassen has its period before the
    // base class links the screen to the browser.
    TQumoDBForm::DoSetMasterBrowser(master);
    // The list of payment methods has been opened above, so the preferred one can be found in it.
    // The key is then read back into FBetaalwijzeID, the copy that the job data uses.
    if (FStandaardBetaalwijze > 0)
        FLUBetaalwijze->SetLookupID(FStandaardBetaalwijze);
    FBetaalwijzeID = int(FLUBetaalwijze->GetLookupID());
    UpdateControls();
}

// Change FActie only through here: the caption of the main button and the enabled state of the
// controls have to move with it.
void TVWOKlasHerinschrijvenForm::ZetActie(TActie actie)
{
    FActie = actie;
    FBHoofd->setText(S(actie == aOphalen ? cOphalen : actie == aBerekenen ? cBerekenen : cInschrijven));
    UpdateControls();
}

// Gives an invalid date when no destination is chosen or the list lacks it, so callers test
// isValid. Locate moves the cursor of FDoelKlassen.
QDate TVWOKlasHerinschrijvenForm::DoelVan() const
{
    if (FDoelID <= 0 || !FDoelKlassen->Active() || !FDoelKlassen->Locate(S("VWK_ID"), FDoelID))
        return {};
    return FDoelKlassen->FieldByName(S("VWK_VAN"))->AsDate();
}

QDate TVWOKlasHerinschrijvenForm::DoelTot() const
{
    if (FDoelID <= 0 || !FDoelKlassen->Active() || !FDoelKlassen->Locate(S("VWK_ID"), FDoelID))
        return {};
    return FDoelKlassen->FieldByName(S("VWK_TOT"))->AsDate();
}

void TVWOKlasHerinschrijvenForm::UpdateControls()
{
    // Events of controls and datasets made earlier in the constructor can get here before the
    // buttons exist. FBHoofd is the first of them to be made.
    if (!FBHoofd)
        return;
    const bool rijen = HeeftRijen();
    bool hoofd = false;
    switch (FActie) {
    case aOphalen:
        // Fetching needs both keys, as the job gets them for the rows it builds.
        hoofd = FBronID > 0 && FBetaalwijzeID > 0;
        break;
    case aBerekenen: {
        const QDate datum = FDEInschrijving->Date();
        const QDate tot = DoelTot();
        // The enrolment date may fall on the last day of the destination class but not after it. A
        // destination without a valid end date keeps the button disabled.
        hoofd = datum.isValid() && FDoelID > 0 && tot.isValid() && datum <= tot && rijen;
        break;
    }
    case aInschrijven:
        hoofd = rijen;
        break;
    }
    FBHoofd->setEnabled(hoofd);
    FBLeegmaken->setEnabled(FRijen->Active());
    // Details can be changed only between calculating and enrolling, when the amounts have been
    // worked out.
    FBDetails->setEnabled(FActie == aInschrijven && rijen);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
    FBControle->setEnabled(FDoelID > 0);
}

// The order of the values is the contract with job 327: source class, payment method, destination
// class, step, selection, date, pass mark. The steps sent from this screen are 0 for fetching, 2
// and then 1 for calculating, 3 for the check on units already followed, and 4 and 5 before and
// after the enrolments.
QVariant TVWOKlasHerinschrijvenForm::JobData(int stap, int selectie, const QVariant& datum) const
{
    return CreateJobData({FBronID, FBetaalwijzeID, FDoelID, stap, selectie, datum, FDrempel});
}

void TVWOKlasHerinschrijvenForm::OpenRijen()
{
    FRijen->Close();
    FRijen->FetchParams();
    FRijen->ParamByName(S("JobID"))->SetAsInteger(FJobID);
    FRijen->Open();
    // A fresh set of rows should obey the choice in the "Toon" box straight away.
    Toon();
}

// Sends ticks and changed amounts to the server. The jobs work on the server's copy of the rows,
// so a step run without this would use the old values. A row still being edited has to be posted
// first, or its changes would not be counted.
void TVWOKlasHerinschrijvenForm::PostEnApply()
{
    TariefFilterWeg();
    if (!FRijen->Active())
        return;
    if (FRijen->State() == dsEdit || FRijen->State() == dsInsert)
        FRijen->Post();
    if (FRijen->ChangeCount() > 0)
        FRijen->ApplyUpdates(0);
}

void TVWOKlasHerinschrijvenForm::TariefFilterWeg()
{
    FTarieven->SetFiltered(false);
    FTarieven->SetFilter(QString());
}

// --- source and destination

void TVWOKlasHerinschrijvenForm::BronGekozen()
{
    const int id = int(FLUBron->GetLookupID());
    // Another source class ends the current run. Leegmaken also empties the lookup, so the new
    // choice is put back afterwards; by then the rows are closed, and a repeated change event does
    // not enter this branch again.
    if (id != FBronID && FRijen->Active()) {
        Leegmaken();
        FLUBron->SetLookupID(id);
    }
    FBronID = id;
    if (FBronID > 0 && FBronKlassen->Locate(S("VWK_ID"), FBronID)) {
        // Destination classes are searched from the end of the source class, or from the first of
        // September of the work year when all classes are asked for.
        FZoekStart = FCBAlleKlassen->isChecked() ? QDate(Adminprefs::WerkJaar(), 9, 1)
                                                 : FBronKlassen->FieldByName(S("VWK_TOT"))->AsDate();
        // A source class ending in June or July is taken as the end of the school year, so the
        // search moves to the next one. A class that ends in January leaves the box unticked, and
        // so does the September start of the "all classes" option.
        const bool volgend = FZoekStart.isValid() && (FZoekStart.month() == 6 || FZoekStart.month() == 7);
        // Ticking the box would otherwise run ZoekDoelKlassen, which is called below anyway.
        const QSignalBlocker blok(FCBVolgendJaar);
        FCBVolgendJaar->setChecked(volgend);
    }
    ZoekDoelKlassen();
    UpdateControls();
}

void TVWOKlasHerinschrijvenForm::ZoekDoelKlassen()
{
    const int jaar = Adminprefs::WerkJaar();
    const bool volgend = FCBVolgendJaar->isChecked();
    // For work year 2024 the next-year search covers September 2025 through August 2026; the
    // ordinary one runs from FZoekStart through August 2025.
    const QDate begin = volgend ? QDate(jaar + 1, 9, 1) : FZoekStart;
    const QDate eind = volgend ? QDate(jaar + 2, 8, 31) : QDate(jaar + 1, 8, 31);
    // Takes the institution the source classes were opened with, so that both lists belong to the
    // same one. The browser is asked only when that list is closed.
    const int instelling = FBronKlassen->Active() ? FBronKlassen->ParamByName(S("IS_ID"))->AsInteger() : MasterISID();
    // Queries again only when the institution or the period differs from what the list was opened
    // with; the filter below is set in either case.
    if (!FDoelKlassen->Active() || FDoelKlassen->ParamByName(S("IS_ID"))->AsInteger() != instelling
        || FDoelKlassen->ParamByName(S("Begindatum"))->AsDate() != begin
        || FDoelKlassen->ParamByName(S("Einddatum"))->AsDate() != eind) {
        FDoelKlassen->Close();
        FDoelKlassen->FetchParams();
        FDoelKlassen->ParamByName(S("IS_ID"))->SetAsInteger(instelling);
        FDoelKlassen->ParamByName(S("Begindatum"))->SetAsDate(begin);
        FDoelKlassen->ParamByName(S("Einddatum"))->SetAsDate(eind);
        FDoelKlassen->Open();
    }
    // Within the current year only classes that start on or after FZoekStart remain. The next-year
    // period needs no such filter.
    if (!volgend && FZoekStart.isValid()) {
        // The filter's fixed date form is day first.
        FDoelKlassen->SetFilter(S("(VWK_VAN>='%1')").arg(FZoekStart.toString(S("dd/MM/yyyy"))));
        FDoelKlassen->SetFiltered(true);
    } else {
        FDoelKlassen->SetFiltered(false);
        FDoelKlassen->SetFilter(QString());
    }
    if (FDoelID > 0 && !FDoelKlassen->Locate(S("VWK_ID"), FDoelID)) {
        // Reset before the lookup is emptied, so that DoelGekozen, if the change calls it, sees no
        // difference and starts no check.
        FDoelID = -1;
        FLUDoel->SetLookupID(-1);
    }
    UpdateControls();
}

void TVWOKlasHerinschrijvenForm::DoelGekozen()
{
    const int id = int(FLUDoel->GetLookupID());
    const bool anders = id != FDoelID;
    FDoelID = id;
    // Fees were calculated for a particular destination, so a choice after fetching sends the
    // button back to calculating, even from the enrolling step. Before fetching the step stays as
    // it is.
    if (FDoelID > 0 && FActie != aOphalen)
        ZetActie(aBerekenen);
    // Once ControleGevolgd has been run, it is repeated for each newly chosen destination until
    // Leegmaken resets the flag.
    if (anders && FControleAuto && FDoelID > 0)
        ControleGevolgd();
    UpdateControls();
}

// --- the steps

void TVWOKlasHerinschrijvenForm::HoofdActie()
{
    switch (FActie) {
    case aOphalen:
        Ophalen();
        break;
    case aBerekenen:
        BerekenInschrijfgelden();
        break;
    case aInschrijven:
        Inschrijven();
        break;
    }
}

void TVWOKlasHerinschrijvenForm::Ophalen()
{
    if (FBronID <= 0 || FBetaalwijzeID <= 0)
        Qumoutils::RaiseClientError(S("Kies eerst een klas en een betalingswijze."));
    // The screen keeps one job id. A later fetch first cleans the old rows under it, so the new
    // ones do not mix with them.
    if (FJobID <= 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobKlasHerinschrijven, FJobID);
    // Only the choice "Niet geslaagden" asks for the failed participants (1); the two other
    // choices both send 0.
    const int selectie = FCMBSelecteer->currentIndex() == sNietGeslaagden ? 1 : 0;
    PrepareJob(cJobKlasHerinschrijven, FJobID, JobData(0, selectie, Adminprefs::WerkDatum()));
    OpenRijen();
    // The rows have been built from this class and payment method, so both stay fixed until
    // Leegmaken. The destination class becomes available now.
    FLUBron->SetReadOnly(true);
    FLUBetaalwijze->SetReadOnly(true);
    FLUDoel->SetReadOnly(false);
    ZetActie(aBerekenen);
}

// Calculates the fees on the server in a fixed order: local edits are sent, step 2 runs, the
// ticked rows get their own enrolment job prepared, step 1 runs, and the rows are read again.
void TVWOKlasHerinschrijvenForm::BerekenInschrijfgelden()
{
    const QDate datum = FDEInschrijving->Date();
    const QDate van = DoelVan();
    if (!datum.isValid() || FDoelID <= 0 || !HeeftRijen())
        return;
    // A participant who joins after the class has started gets a career record from the enrolment
    // date, so the user is asked first. Equal dates raise no question. Any answer other than yes
    // leaves everything as it was.
    if (van.isValid() && van < datum) {
        const TModalResult antwoord = Qumodlg::QuestionDlg(
            QString(),
            S("Inschrijfdatum (%1) valt na de startdatum van de klas (%2).\r\nLoopbanen zullen aangemaakt worden met als "
              "startdatum de inschrijfdatum.\r\nBent u zeker?")
                .arg(Datum(datum), Datum(van)),
            mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}});
        if (antwoord != mrYes)
            return;
    }
    PostEnApply();
    ExecuteJob(cJobKlasHerinschrijven, FJobID, JobData(2, 0, datum));
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    int gekozen = 0;
    {
        const QString filter = FRijen->Filter();
        const bool gefilterd = FRijen->Filtered();
        // With the display filter on, ticked rows it hides would be skipped; the filter is put
        // back after the loop.
        FRijen->SetFiltered(false);
        for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
            if (Tekst(*FRijen, "J_BOOLEAN1") != QLatin1String("+"))
                continue;
            // J_INTEGER11 holds the id of the row's own job, already handed out when the rows were
            // opened.
            PrepareJob(cJobInschrijfwizard, Geheel(*FRijen, "J_INTEGER11"), CreateJobData({1, 0, 0, werkdatum}));
            ++gekozen;
        }
        FRijen->SetFilter(filter);
        FRijen->SetFiltered(gefilterd);
    }
    ExecuteJob(cJobKlasHerinschrijven, FJobID, JobData(1, 0, datum));
    // Remembers the current row by its key, since Refresh may leave the cursor elsewhere. The
    // value stays invalid when no row is shown.
    const QVariant rij = HeeftRijen() ? FRijen->FieldByName(S("J_ID"))->Value() : QVariant();
    FRijen->Refresh();
    if (rij.isValid())
        FRijen->Locate(S("J_ID"), rij);
    // Without a ticked row there is nothing to enrol, so the button stays on calculating.
    if (gekozen > 0)
        ZetActie(aInschrijven);
    UpdateControls();
}

// Enrols the participant of the current row; the caller has to position FRijen first. Both checks
// come before the jobs, so a refused participant has had nothing run for him. Every failure is
// raised, and Inschrijven turns it into the error text of the row.
void TVWOKlasHerinschrijvenForm::SchrijfIn()
{
    const QDate datum = FDEInschrijving->Date();
    FKlasIds->Close();
    FKlasIds->FetchParams();
    FKlasIds->ParamByName(S("LL_ID"))->SetAsInteger(Geheel(*FRijen, "LL_ID"));
    FKlasIds->ParamByName(S("DATUM"))->SetAsDate(datum);
    FKlasIds->Open();
    // The query lists the participant's classes on the enrolment date. If the destination is among
    // them he would be enrolled twice.
    if (FKlasIds->Locate(S("KLASID"), FDoelID))
        Qumoutils::RaiseClientError(S("De cursist is al ingeschreven in deze klas."));
    const QDate van = DoelVan();
    // The tariff has to be valid on the first day of the destination class: the list is filtered
    // on that date and the row's tariff looked up in what remains. The filter is removed before
    // the error is raised, so it does not stay on.
    Vwocommon::FilterTarief(*FTarieven, QDateTime(van, QTime()));
    const bool geldig = FTarieven->Locate(S("VTA_ID"), Geheel(*FRijen, "J_INTEGER5"));
    TariefFilterWeg();
    if (!geldig)
        Qumoutils::RaiseClientError(S("Tarief is niet geldig op %1").arg(Datum(van)));
    const int wizard = Geheel(*FRijen, "J_INTEGER11");
    // The two steps run in this order on the same id. If the first one fails, its error skips the
    // second and the row is not marked.
    ExecuteJob(cJobInschrijfwizard, wizard, CreateJobData({1, 0, 0}));
    ExecuteJob(cJobInschrijfwizard, wizard, CreateJobData({2, 0, 0}));
    FRijen->Edit();
    // Taking the tick off keeps the next run from enrolling the participant again. The old error
    // text goes as well, since it would decide the row's colour.
    FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
    FRijen->FieldByName(S("J_BOOLEAN4"))->SetAsString(S("+"));
    FRijen->FieldByName(S("J_LONGTEXT2"))->Clear();
    FRijen->Post();
    // Applied per row, so that an enrolment that succeeded stays recorded when a later one fails.
    FRijen->ApplyUpdates(0);
}

// Enrols all ticked rows, also those the display filter hides. Steps 4 and 5 of the screen's job
// enclose the loop, so step 5 runs once after the last row, whether or not some of them failed.
void TVWOKlasHerinschrijvenForm::Inschrijven()
{
    if (!HeeftRijen())
        return;
    PostEnApply();
    ExecuteJob(cJobKlasHerinschrijven, FJobID, JobData(4, 0, Adminprefs::WerkDatum()));
    const QString filter = FRijen->Filter();
    const bool gefilterd = FRijen->Filtered();
    FRijen->SetFiltered(false);
    // The keys are collected first because SchrijfIn changes and posts rows; walking the dataset
    // at the same time would depend on where each post leaves the cursor.
    QList<qint64> ids;
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next())
        if (Tekst(*FRijen, "J_BOOLEAN1") == QLatin1String("+"))
            ids << FRijen->FieldByName(S("J_ID"))->AsLargeInt();
    for (qint64 id : std::as_const(ids)) {
        if (!FRijen->Locate(S("J_ID"), id))
            continue;
        // One participant's failure must not stop the others. The message is stored in his row,
        // cut to 80 characters; his tick stays on, so a next attempt takes him along again.
        try {
            SchrijfIn();
        } catch (const Exception& fout) {
            TariefFilterWeg();
            // A failure during the edit leaves the row half changed; that has to be cancelled
            // before the cursor moves, or moving could post it.
            if (FRijen->State() != dsBrowse)
                FRijen->Cancel();
            if (FRijen->Locate(S("J_ID"), id)) {
                FRijen->Edit();
                FRijen->FieldByName(S("J_LONGTEXT2"))->SetAsString(fout.Message().left(cFoutLengte));
                FRijen->Post();
                FRijen->ApplyUpdates(0);
            }
        }
    }
    FRijen->SetFilter(filter);
    FRijen->SetFiltered(gefilterd);
    ExecuteJob(cJobKlasHerinschrijven, FJobID, JobData(5, 0, Adminprefs::WerkDatum()));
    FRijen->Refresh();
    if (TField* f = FRijen->FindField(S("J_LONGTEXT2")))
        f->SetVisible(true);
    // Another enrolment round has to pass through the fee calculation again.
    ZetActie(aBerekenen);
}

// Lets the server check the rows against the destination class, and does nothing without a
// destination, a job or open rows.
void TVWOKlasHerinschrijvenForm::ControleGevolgd()
{
    if (FDoelID <= 0 || FJobID <= 0 || !FRijen->Active())
        return;
    PostEnApply();
    ExecuteJob(cJobKlasHerinschrijven, FJobID, JobData(3, 0, Adminprefs::WerkDatum()));
    // Set only after the job has succeeded; from then on DoelGekozen repeats the check by itself.
    FControleAuto = true;
    FRijen->Refresh();
}

// Ends the run and returns the screen to its first step. Local changes are thrown away, not sent,
// because the rows they belong to are cleaned on the server. The payment method stays chosen.
void TVWOKlasHerinschrijvenForm::Leegmaken()
{
    FLeegmaken = true;
    // Resets the flag on an error too; otherwise a later list of source classes would no longer
    // clear the run.
    const auto klaar = qScopeGuard([this] { FLeegmaken = false; });
    if (FRijen->Active()) {
        if (FRijen->State() != dsBrowse)
            FRijen->Cancel();
        FRijen->CancelUpdates();
        // Filtered rows have jobs as well, and their ids are found only in the rows, so all of
        // them are visited before the close.
        FRijen->SetFiltered(false);
        for (FRijen->First(); !FRijen->Eof(); FRijen->Next())
            if (Geheel(*FRijen, "J_INTEGER11") > 0)
                CleanJob(cJobInschrijfwizard, Geheel(*FRijen, "J_INTEGER11"));
        FRijen->Close();
    }
    // Cleans the data but keeps the id, which Ophalen uses again.
    if (FJobID > 0)
        CleanJob(cJobKlasHerinschrijven, FJobID);
    FControleAuto = false;
    // Cleared before the lookups are emptied, so that BronGekozen and DoelGekozen, if called by
    // the change, find nothing new.
    FBronID = -1;
    FDoelID = -1;
    FLUBron->SetLookupID(-1);
    FLUDoel->SetLookupID(-1);
    FLUBron->SetReadOnly(false);
    FLUBetaalwijze->SetReadOnly(false);
    FLUDoel->SetReadOnly(true);
    TariefFilterWeg();
    ZetActie(aOphalen);
}

// --- selection and display

void TVWOKlasHerinschrijvenForm::Selecteer()
{
    if (!HeeftRijen())
        return;
    const int keuze = FCMBSelecteer->currentIndex();
    const QVariant rij = FRijen->FieldByName(S("J_ID"))->Value();
    const QString filter = FRijen->Filter();
    const bool gefilterd = FRijen->Filtered();
    // An edit still open has to be posted before the loop moves away from its row.
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    // The choice applies to all rows and not only to those shown, unlike SelecteerAlles.
    FRijen->SetFiltered(false);
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        // The new selection replaces the old one: after choosing "Geslaagden" a ticked row with
        // "-" in J_BOOLEAN2 loses its tick.
        bool aan = false;
        if (keuze == sGeslaagden)
            aan = Tekst(*FRijen, "J_BOOLEAN2") == QLatin1String("+");
        else if (keuze == sNietGeslaagden)
            aan = Tekst(*FRijen, "J_BOOLEAN2") == QLatin1String("-");
        else
            aan = Tekst(*FRijen, "J_BOOLEAN4") == QLatin1String("-");
        const QString waarde = S(aan ? "+" : "-");
        // Rows that already have the right value are left alone, so they do not count as changes
        // to be sent.
        if (Tekst(*FRijen, "J_BOOLEAN1") != waarde) {
            FRijen->Edit();
            FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(waarde);
            FRijen->Post();
        }
    }
    FRijen->SetFilter(filter);
    FRijen->SetFiltered(gefilterd);
    FRijen->Locate(S("J_ID"), rij);
}

// Ticks or unticks the rows the display filter shows; hidden rows keep their tick. The filters of
// Toon do not look at J_BOOLEAN1, so a posted tick does not make a row drop out of the loop. The
// changes are sent at once.
void TVWOKlasHerinschrijvenForm::SelecteerAlles(bool aan)
{
    if (!HeeftRijen())
        return;
    const QVariant rij = FRijen->FieldByName(S("J_ID"))->Value();
    if (FRijen->State() != dsBrowse)
        FRijen->Post();
    const QString waarde = S(aan ? "+" : "-");
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        if (Tekst(*FRijen, "J_BOOLEAN1") == waarde)
            continue;
        FRijen->Edit();
        FRijen->FieldByName(S("J_BOOLEAN1"))->SetAsString(waarde);
        FRijen->Post();
    }
    if (FRijen->ChangeCount() > 0)
        FRijen->ApplyUpdates(0);
    FRijen->Locate(S("J_ID"), rij);
}

// Turns the choice in the "Toon" box into a local filter on the loaded rows. "Iedereen" gives an
// empty text, which also switches filtering off.
void TVWOKlasHerinschrijvenForm::Toon()
{
    if (!FRijen->Active())
        return;
    switch (FCMBToon->currentIndex()) {
    case tGeslaagden:
        FRijen->SetFilter(S("(J_BOOLEAN2='+')"));
        break;
    case tNietGeslaagden:
        FRijen->SetFilter(S("(J_BOOLEAN2='-')"));
        break;
    case tNietVerwerkt:
        FRijen->SetFilter(S("(J_BOOLEAN4='-')"));
        break;
    default:
        FRijen->SetFilter(QString());
    }
    FRijen->SetFiltered(!FRijen->Filter().isEmpty());
}

// --- one participant

void TVWOKlasHerinschrijvenForm::DetailsWijzigen()
{
    // Lets the user change the amounts, tariff and payment method of the current row. The changes
    // are posted locally only; the next step or batch print sends them through PostEnApply.
    if (!HeeftRijen())
        return;
    if (FDoelID <= 0) {
        Qumodlg::MessageDlg(S("Gelieve eerst een doel klas te kiezen en de inschrijfgelden te laten berekenen."),
                            mtInformation, {mbOK});
        return;
    }
    TariefFilterWeg();
    // The dialog offers only tariffs valid on the first day of the destination class, the same
    // test that SchrijfIn makes. The guard below takes the filter off on every way out.
    Vwocommon::FilterTarief(*FTarieven, QDateTime(DoelVan(), QTime()));
    const auto weg = qScopeGuard([this] { TariefFilterWeg(); });
    TDataSet& r = *FRijen;
    TVWOHerInschrijfDetailsDialog dialoog(this, FTarieven, FBetaalwijzen);
    dialoog.EDNaam->setText(S("%1 %2").arg(Tekst(r, "LL_VOORNAAM"), Tekst(r, "LL_NAAM")));
    dialoog.EDStamboeknummer->setText(Tekst(r, "IU_STAMBOEKNUMMER"));
    dialoog.EDGeboortedatum->setText(Datum(r.FieldByName(S("LL_GEBOORTEDATUM"))->AsDate()));
    // These four are the parts of the amount that TariefGekozen needs when the user picks another
    // tariff; unknown hours count as 0.
    dialoog.Uren = Geheel(r, "J_INTEGER9") > 0 ? Geheel(r, "J_INTEGER9") : 0;
    dialoog.Bedrag = Bedrag(r, "J_FLOAT1");
    dialoog.Extra = Bedrag(r, "J_CURRENCY4");
    dialoog.Materiaal = Bedrag(r, "J_CURRENCY5");
    dialoog.SETeBetalen->setValue(Bedrag(r, "J_CURRENCY2"));
    dialoog.SEBetaald->setValue(Bedrag(r, "J_CURRENCY3"));
    const int tarief = Geheel(r, "J_INTEGER5");
    {
        // Preselecting the tariff recomputes nothing.
        const QSignalBlocker blok(dialoog.LUTarief);
        // OnChange is a plain callback and no Qt signal, so the blocker does not stop it. It is
        // taken out for the moment and put back afterwards; otherwise the amounts from the row
        // would be overwritten.
        const auto onChange = dialoog.LUTarief->OnChange;
        dialoog.LUTarief->OnChange = nullptr;
        // If the row's tariff is not valid for the class, the one with code 210 is proposed,
        // provided the list has it. The variable tarief keeps the old key, so confirming that
        // proposal counts as a change below.
        if (FTarieven->Locate(S("VTA_ID"), tarief))
            dialoog.LUTarief->SetLookupID(tarief);
        else if (FTarieven->Locate(S("VTA_CODE"), S("210")))
            dialoog.LUTarief->SetLookupID(FTarieven->FieldByName(S("VTA_ID"))->AsInteger());
        dialoog.LUTarief->OnChange = onChange;
    }
    dialoog.LUBetaalwijze->SetLookupID(Geheel(r, "J_INTEGER4"));
    dialoog.CBBEV->setChecked(Tekst(r, "J_BOOLEAN3") == QLatin1String("+"));
    dialoog.CBFinancierbaar->setChecked(Tekst(r, "J_BOOLEAN5") == QLatin1String("+"));
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const int nieuwTarief = int(dialoog.LUTarief->GetLookupID());
    const int betaalwijze = int(dialoog.LUBetaalwijze->GetLookupID());
    const double teBetalen = Rond(dialoog.SETeBetalen->value());
    const double betaald = Rond(dialoog.SEBetaald->value());
    const QString bev = S(dialoog.CBBEV->isChecked() ? "+" : "-");
    const QString fin = S(dialoog.CBFinancierbaar->isChecked() ? "+" : "-");
    // When nothing differs the row is not edited, so it does not count as changed. Both sides are
    // rounded first, or noise in the last binary digits would pass for a new amount.
    if (teBetalen == Rond(Bedrag(r, "J_CURRENCY2")) && betaald == Rond(Bedrag(r, "J_CURRENCY3")) && nieuwTarief == tarief
        && betaalwijze == Geheel(r, "J_INTEGER4") && bev == Tekst(r, "J_BOOLEAN3") && fin == Tekst(r, "J_BOOLEAN5"))
        return;
    TariefFilterWeg();
    r.Edit();
    r.FieldByName(S("J_CURRENCY2"))->SetAsFloat(teBetalen);
    r.FieldByName(S("J_CURRENCY3"))->SetAsFloat(betaald);
    // No choice is stored as null and not as the -1 of the lookup.
    r.FieldByName(S("J_INTEGER5"))->SetValue(nieuwTarief > 0 ? QVariant(nieuwTarief) : QVariant());
    r.FieldByName(S("J_INTEGER4"))->SetValue(betaalwijze > 0 ? QVariant(betaalwijze) : QVariant());
    r.FieldByName(S("J_BOOLEAN3"))->SetAsString(bev);
    r.FieldByName(S("J_BOOLEAN5"))->SetAsString(fin);
    // The hourly rate goes along with the tariff, so a later visit to the dialog calculates with
    // the right one.
    r.FieldByName(S("J_FLOAT1"))->SetAsFloat(dialoog.Bedrag);
    r.Post();
}

void TVWOKlasHerinschrijvenForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name != QLatin1String(cLinkWizard) || !HeeftRijen())
        return;
    // The wizard opens for the participant of the current row; without rows it gets no participant
    // from here.
    if (auto* wizard = dynamic_cast<TVWOInschrijfWizardForm*>(&form))
        wizard->SetleerlingID(Geheel(*FRijen, "LL_ID"));
}

// --- printing

void TVWOKlasHerinschrijvenForm::DrukRij(const QString& rapport)
{
    // Marks the print as part of a batch, so that DoBeforePrint does not ask its question for each
    // participant. The previous value comes back even when Print raises an error.
    const bool was = FInBatch;
    FInBatch = true;
    const auto terug = qScopeGuard([this, was] { FInBatch = was; });
    Print(rapport);
}

void TVWOKlasHerinschrijvenForm::AfdrukkenBatch()
{
    if (!HeeftRijen())
        return;
    // Sent beforehand, so that a report reading from the server finds the latest amounts.
    PostEnApply();
    const bool bev = FCBPrintBEV->isChecked();
    const bool apart = FCBBEVApart->isChecked();
    const bool alleenGekozen = FCBAlleenGeselecteerd->isChecked();
    const QVariant rij = FRijen->FieldByName(S("J_ID"))->Value();
    // Only processed rows count, and with "Alleen geselecteerden" they must be ticked too.
    // SchrijfIn takes the tick off, so for that option processed rows have to be ticked again
    // after enrolling.
    const auto telt = [this, alleenGekozen] {
        return (!alleenGekozen || Tekst(*FRijen, "J_BOOLEAN1") == QLatin1String("+"))
               && Tekst(*FRijen, "J_BOOLEAN4") == QLatin1String("+");
    };
    for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
        if (!telt())
            continue;
        const qint64 id = FRijen->FieldByName(S("J_ID"))->AsLargeInt();
        DrukRij(S(cBewijs));
        // Printing may move the cursor; the row is looked up again before its BEV mark is read and
        // before the loop goes on.
        FRijen->Locate(S("J_ID"), id);
        if (bev && !apart && Tekst(*FRijen, "J_BOOLEAN3") == QLatin1String("+")) {
            DrukRij(S(cBEV));
            FRijen->Locate(S("J_ID"), id);
        }
    }
    // The second round makes the separate pile. For participants A and B it gives proof A, proof
    // B, form A, form B; without it the order is proof A, form A, proof B, form B.
    if (bev && apart) {
        for (FRijen->First(); !FRijen->Eof(); FRijen->Next()) {
            if (!telt() || Tekst(*FRijen, "J_BOOLEAN3") != QLatin1String("+"))
                continue;
            const qint64 id = FRijen->FieldByName(S("J_ID"))->AsLargeInt();
            DrukRij(S(cBEV));
            FRijen->Locate(S("J_ID"), id);
        }
    }
    FRijen->Locate(S("J_ID"), rij);
}

bool TVWOKlasHerinschrijvenForm::DoBeforePrint(const QString& reportName)
{
    // The question concerns only the two prints per participant and an unnamed report, and only
    // outside a batch. The overview report lists the rows and goes straight on.
    if (!FInBatch && HeeftRijen()
        && (reportName.isEmpty() || reportName == QLatin1String(cBewijs) || reportName == QLatin1String(cBEV))) {
        const TModalResult antwoord = Qumodlg::MessageDlg(
            S("Om de afdrukken te maken voor alle geselecteerde cursisten, dient u de knop in het scherm te "
              "gebruiken.\r\nWenst U de afdruk slechts te maken voor de huidige cursist \"%1 %2\" ?\r\nBij 'Ja' wordt "
              "de afdruk alleen voor de huidige cursist gemaakt\r\nBij 'Nee' wordt voor alle cursisten afgedrukt\r\nBij "
              "'Annuleren' wordt niets afgedrukt")
                .arg(Tekst(*FRijen, "LL_VOORNAAM"), Tekst(*FRijen, "LL_NAAM")),
            mtConfirmation, {mbYes, mbNo, mbCancel});
        // With "no" the batch does all the printing itself, so the single print that was asked for
        // has to be stopped with false.
        if (antwoord == mrNo) {
            AfdrukkenBatch();
            return false;
        }
        if (antwoord != mrYes)
            return false;
    }
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    // Opened for each print, because the layouts read the enrolment of the row that is current
    // now.
    OpenAfdrukGegevens();
    return true;
}

void TVWOKlasHerinschrijvenForm::OpenAfdrukGegevens()
{
    if (!HeeftRijen())
        return;
    // J_INTEGER8 holds the key of the new enrolment. The same key goes to the report as VWI_ID in
    // DoOnGetPrintParams; the two have to stay equal.
    Inschrijfmomentvelden::OpenAfdrukGegevens({FAfdrukInschrijving, FAfdrukLoopbaan}, Geheel(*FRijen, "J_INTEGER8"));
}

QList<TDataSet*> TVWOKlasHerinschrijvenForm::ExtraReportDataSets() const
{
    return {FAfdrukInschrijving, FAfdrukLoopbaan};
}

void TVWOKlasHerinschrijvenForm::DoOnGetPrintParams(QStringList& params)
{
    const bool rij = HeeftRijen();
    // Without rows the enrolment and the participant are passed as -1, as is the institution when
    // the browser gives none.
    params << S("#COPIES=1") << S("isSemester=0") << S("IsVorming=0") << S("VWI_ID=%1").arg(rij ? Geheel(*FRijen, "J_INTEGER8") : -1)
           << S("IMV_ID=-1") << S("LL_ID=%1").arg(rij ? Geheel(*FRijen, "LL_ID") : -1)
           << S("IS_ID=%1").arg(MasterISID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOKlasHerinschrijvenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultcourses/careers/reports")) : fileName;
}

// --- settings

void TVWOKlasHerinschrijvenForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    for (int i = 0; i < 5; ++i)
        ini.WriteInteger(section + S(cColors), S(cKleurSleutels[i]), NaarDelphi(FKleuren[i]));
    // As long as no preferred payment method is set, the one in use becomes the preference at the
    // first save.
    if (FStandaardBetaalwijze <= 0 && FBetaalwijzeID > 0)
        FStandaardBetaalwijze = FBetaalwijzeID;
    ini.WriteInteger(section + S(cOther), S("BetaalWijze"), FStandaardBetaalwijze);
    ini.WriteInteger(section + S(cOther), S("Geslaagd"), FDrempel);
    ini.WriteBool(section + S(cOther), S("PrintBEV"), FCBPrintBEV->isChecked());
    ini.WriteBool(section + S(cOther), S("BEVSeparate"), FCBBEVApart->isChecked());
    ini.WriteBool(section + S(cOther), S("SelectedOnly"), FCBAlleenGeselecteerd->isChecked());
}

void TVWOKlasHerinschrijvenForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Each colour falls back on its own default, so settings that lack some of the keys still give
    // five usable colours.
    for (int i = 0; i < 5; ++i)
        FKleuren[i] = UitDelphi(ini.ReadInteger(section + S(cColors), S(cKleurSleutels[i]), cKleurStandaard[i]));
    FStandaardBetaalwijze = ini.ReadInteger(section + S(cOther), S("BetaalWijze"), -1);
    FDrempel = ini.ReadInteger(section + S(cOther), S("Geslaagd"), 60);
    FCBPrintBEV->setChecked(ini.ReadBool(section + S(cOther), S("PrintBEV"), false));
    FCBBEVApart->setChecked(ini.ReadBool(section + S(cOther), S("BEVSeparate"), false));
    FCBAlleenGeselecteerd->setChecked(ini.ReadBool(section + S(cOther), S("SelectedOnly"), false));
    // Applied only when the list is open and the user has not chosen yet. If the list is still
    // closed, DoSetMasterBrowser sets the preference after opening it.
    if (FStandaardBetaalwijze > 0 && FBetaalwijzen->Active() && FLUBetaalwijze->GetLookupID() <= 0) {
        FLUBetaalwijze->SetLookupID(FStandaardBetaalwijze);
        FBetaalwijzeID = int(FLUBetaalwijze->GetLookupID());
    }
    UpdateControls();
}

// --- the details dialog

TVWOHerInschrijfDetailsDialog::TVWOHerInschrijfDetailsDialog(QWidget* parent, TQumoClientDataSet* tarieven,
                                                             TQumoClientDataSet* betaalwijzen)
    : TQumoDlg(parent), FTarieven(tarieven)
{
    setWindowTitle(S("Details voor herinschrijving cursist"));
    setObjectName(S("VWOHerInschrijfDetailsDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    const auto alleenLezen = [this](const char* naam) {
        auto* edit = Named<QLineEdit>(S(naam), this);
        edit->setReadOnly(true);
        return edit;
    };
    EDNaam = alleenLezen("EDNaam");
    EDStamboeknummer = alleenLezen("EDStamboeknummer");
    EDGeboortedatum = alleenLezen("EDGeboortedatum");
    LUTarief = new TQumoLookupEdit(this);
    LUTarief->setObjectName(S("LUTarief"));
    LUTarief->SetLookupDataSet(tarieven, S("VTA_ID"), S("VTA_NAAM"));
    // Attached in the constructor, so setting a tariff from code recomputes as well;
    // DetailsWijzigen detaches it for that reason.
    LUTarief->OnChange = [this] { TariefGekozen(); };
    LUBetaalwijze = new TQumoLookupEdit(this);
    LUBetaalwijze->setObjectName(S("LUBetaalwijze"));
    LUBetaalwijze->SetLookupDataSet(betaalwijzen, S("P_ID"), S("P_OMSCHRIJVING"));
    const auto bedrag = [this](const char* naam) {
        auto* spin = Named<QDoubleSpinBox>(S(naam), this);
        spin->setDecimals(2);
        // Negative amounts are accepted.
        spin->setRange(-999999.99, 999999.99);
        return spin;
    };
    SETeBetalen = bedrag("SETeBetalen");
    SEBetaald = bedrag("SEBetaald");
    CBBEV = new QCheckBox(S("B&EV"), this);
    CBBEV->setObjectName(S("CBBEV"));
    CBFinancierbaar = new QCheckBox(S("&Financierbaar"), this);
    CBFinancierbaar->setObjectName(S("CBFinancierbaar"));
    form->addRow(S("&Naam"), EDNaam);
    form->addRow(S("&Stamboeknummer"), EDStamboeknummer);
    form->addRow(S("&Geboortedatum"), EDGeboortedatum);
    form->addRow(S("T&arief"), LUTarief);
    form->addRow(S("Betalings&wijze"), LUBetaalwijze);
    form->addRow(S("&Te betalen"), SETeBetalen);
    form->addRow(S("&Betaald"), SEBetaald);
    form->addRow(QString(), CBBEV);
    form->addRow(QString(), CBFinancierbaar);
    layout->addLayout(form);
    AddOkButton();
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
}

// A new tariff gives a new amount: hours x rate + extra + materials. What
// was paid follows only when it was the whole amount.
void TVWOHerInschrijfDetailsDialog::TariefGekozen()
{
    // Without a tariff, or with one the filtered list lacks, the amounts stay as they are.
    const qint64 id = LUTarief->GetLookupID();
    if (id <= 0 || !FTarieven->Locate(S("VTA_ID"), id))
        return;
    // Kept in the dialog's member because DetailsWijzigen writes it to the row as the new rate.
    Bedrag = FTarieven->FieldByName(S("VTA_BEDRAGVOORCURSISTEN"))->AsFloat();
    // With 40 hours at 1.50, 10 extra and 5 for materials this gives 75.
    const double nieuw = Rond(Uren * Bedrag + Extra + Materiaal);
    // Has to be decided before the amount due changes. Paid 60 of 60 becomes 75 of 75; paid 20 of
    // 60 stays 20, now of 75.
    const bool volgt = Rond(SEBetaald->value()) == Rond(SETeBetalen->value());
    SETeBetalen->setValue(nieuw);
    if (volgt)
        SEBetaald->setValue(nieuw);
}

// --- the preference page

TVWOKlassikaalHerinschrijvenSettingsFrame::TVWOKlassikaalHerinschrijvenSettingsFrame(QWidget* parent)
    : TFormSettingsFrame(parent)
{
    auto* layout = new QFormLayout(this);
    SEGeslaagd = new QSpinBox(this);
    SEGeslaagd->setObjectName(S("SEGeslaagd"));
    // The spin box shows a mark outside these bounds as the nearest bound.
    SEGeslaagd->setRange(49, 100);
    FBetaalwijzen = FData.CreateClientDataSet(S(cParmProvider), S("CDSBetaalwijzen"));
    LUBetaalwijze = new TQumoLookupEdit(this);
    LUBetaalwijze->setObjectName(S("LUBetaalwijze"));
    LUBetaalwijze->SetLookupDataSet(FBetaalwijzen, S("P_ID"), S("P_OMSCHRIJVING"));
    layout->addRow(S("Ge&slaagd vanaf"), SEGeslaagd);
    layout->addRow(S("Betalings&wijze"), LUBetaalwijze);
    const char* namen[5] = {"Ver&werkten", "&Geslaagden", "&Niet geslaagden", "&Fout bij verwerking",
                            "&Eenheid reeds gevolgd"};
    const char* objecten[5] = {"BKleurDone", "BKleurGeslaagd", "BKleurNietGeslaagd", "BKleurError", "BKleurGevolgd"};
    // The order on the page differs from the colour order, but i remains the index into Kleuren
    // and BKleur; changing this list moves buttons only.
    for (int i : {1, 2, 0, 3, 4}) {
        BKleur[i] = Named<QPushButton>(S(objecten[i]), S(namen[i]), this);
        connect(BKleur[i], &QPushButton::clicked, this, TQumoDlg::Guarded([this, i] {
            const QColor kleur = QColorDialog::getColor(Kleuren[i], this);
            // Cancelling the colour dialog gives an invalid colour, and the old one stays. A
            // chosen colour lives only on this page until Save.
            if (kleur.isValid()) {
                Kleuren[i] = kleur;
                ToonKleur(i);
            }
        }));
        layout->addRow(BKleur[i]);
    }
}

QString TVWOKlassikaalHerinschrijvenSettingsFrame::GetTabCaption() { return S("Klassikaal herinschrijven"); }

void TVWOKlassikaalHerinschrijvenSettingsFrame::ToonKleur(int index)
{
    // The button itself serves as the colour sample.
    BKleur[index]->setStyleSheet(S("background-color: %1").arg(Kleuren[index].name()));
}

// Copies the screen's current values to the page, and does nothing when the page is not attached
// to a screen of this type.
void TVWOKlassikaalHerinschrijvenSettingsFrame::Load()
{
    auto* scherm = FormAs<TVWOKlasHerinschrijvenForm>();
    if (!scherm)
        return;
    // The list has to be open before the preferred method can be looked up in it.
    if (!FBetaalwijzen->Active())
        OpenParm(FBetaalwijzen, "BETW");
    SEGeslaagd->setValue(scherm->Drempel());
    LUBetaalwijze->SetLookupID(scherm->StandaardBetaalwijze());
    for (int i = 0; i < 5; ++i) {
        Kleuren[i] = scherm->Kleur(i);
        ToonKleur(i);
    }
}

// Compares the page with the screen itself, so a value changed and then changed back does not
// count as modified.
bool TVWOKlassikaalHerinschrijvenSettingsFrame::Modified()
{
    auto* scherm = FormAs<TVWOKlasHerinschrijvenForm>();
    if (!scherm)
        return false;
    if (SEGeslaagd->value() != scherm->Drempel() || int(LUBetaalwijze->GetLookupID()) != scherm->StandaardBetaalwijze())
        return true;
    for (int i = 0; i < 5; ++i)
        if (Kleuren[i] != scherm->Kleur(i))
            return true;
    return false;
}

void TVWOKlassikaalHerinschrijvenSettingsFrame::Save()
{
    auto* scherm = FormAs<TVWOKlasHerinschrijvenForm>();
    if (!scherm)
        return;
    // Hands the values to the open screen only; they reach the settings file when the screen saves
    // its own settings. The colours go in index order, not in the order of the buttons.
    scherm->SetInstellingen(SEGeslaagd->value(), int(LUBetaalwijze->GetLookupID()),
                            {Kleuren[0], Kleuren[1], Kleuren[2], Kleuren[3], Kleuren[4]});
}
