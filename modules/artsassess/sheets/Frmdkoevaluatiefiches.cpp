/*
 * Builds the screens around evaluation sheets: one pupil's sheets, the user's own or a chosen
 * teacher's, the staff members who have sheets, the unfinished sheets, and a tick list for
 * printing. The master's data source supplies the institution and other ids, these become
 * parameters of a closed data set, and opening that set runs AfterOpen, which labels and hides the
 * fields. The screen for a chosen teacher derives from the one for the user's own sheets and
 * replaces PersoneelID and InstellingGewijzigd, so it waits for a button. Three screens keep
 * FGetoond to tell a fetched list from an empty one, and it steers their controls.
 */
#include "Frmdkoevaluatiefiches.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkoevaluatiefiche.h"
#include "Dkoevaluatieregels.h"
#include "Dmqumoadmin.h"
#include "Frmdkoinvullenevaluatiefiche.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cLeerlingFichesProvider = "DSPDKOLeerlingEvaluatieFiches";
// The list of a teacher's sheets, and the same with a period's finished mark.
constexpr auto cFichesProvider = "DSPDKOPersoneelEvaluatieFiches";
// Its rows carry DER_ID, which the finished column is calculated from, and it takes the extra
// parameter P_ID. OpenLijst switches between these two names on one and the same data set.
constexpr auto cAfgewerkteFichesProvider = "DSPDKOPersoneelAfgewerkteEvaluatieFiches";
constexpr auto cVakkenProvider = "DSPDKOPersoneelEvaluatieVakken";
constexpr auto cKlassenProvider = "DSPDKOKlassenEvaluaties";
constexpr auto cPersoneelMetProvider = "DSPDKOPersoneelMetEvaluatieFiches";
constexpr auto cPersoneelInDienstProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cNietAfgewerktProvider = "DSPDKONietAfgewerkteFiches";
constexpr auto cJarenProvider = "DSPSelectSJ";
constexpr auto cAfdrukProvider = "DSPDKOAfdrukEvaluatiefiches";
constexpr auto cInstellingenBrowser = "TDKOEvaluatieInstellingenForm";
constexpr auto cInvullenLink = "Invullen evaluatiefiche";
// Parameter type of the evaluation periods. Both period combos use it, and so does the FPeriodes
// set that is handed to the fill-in screen.
constexpr auto cPeriodeType = "DKEP";
// PrepareJob and CleanJob both get this number together with FJobID, so what Leegmaken cleans up
// is what Ophalen prepared.
constexpr int cJobAfdruk = 303;

constexpr auto cLeerkrachtNota =
    "De leerkracht die aan de evaluatiefiche hangt, dient dezelfde te zijn als deze die aan de bijhorende cursus "
    "hangt. Bij het verwijderen van een evaluatiefiche worden de reeds ingegeven resultaten mee verwijderd.";

// Name columns sort on their sort forms.
void NaamSortering(TQumoDBgrid* grid)
{
    // The name comes in by reference and is changed in place; a name not listed keeps its value,
    // so a date or code column sorts on itself. A sort on LL_NAAM becomes one on LL_NAAMSORT, so a
    // data set shown with its name columns must also deliver the matching sort fields, even though
    // they stay hidden.
    grid->OnGetSortField = [](QString& veld) {
        if (veld == QLatin1String("LL_NAAM"))
            veld = S("LL_NAAMSORT");
        else if (veld == QLatin1String("LL_VOORNAAM"))
            veld = S("LL_VOORNAAMSORT");
        else if (veld == QLatin1String("PS_NAAM"))
            veld = S("PS_NAAMSORT");
        else if (veld == QLatin1String("PS_VOORNAAM"))
            veld = S("PS_VOORNAAMSORT");
    };
}

// Makes the plain list used by the screens that only show rows. The print screen needs a grid
// whose ticks can be changed, so it makes its own and calls NaamSortering itself.
TQumoDBgrid* Lijst(QWidget* owner, TDataSource* source, const char* naam)
{
    auto* grid = Named<TQumoDBgrid>(S(naam), owner);
    grid->SetDataSource(source);
    grid->SetReadOnly(true);
    NaamSortering(grid);
    return grid;
}

// The label's shortcut key goes to the buddy when one is given, otherwise to the field itself. A
// lookup edit passes its inner Editor(), because that is the part that takes the typing.
QLabel* Rij(QFormLayout* form, QWidget* owner, const char* tekst, QWidget* veld, QWidget* buddy = nullptr)
{
    auto* label = Buddylabel::Label(S(tekst), buddy ? buddy : veld, owner);
    form->addRow(label, veld);
    return label;
}

// Sets every field both ways, so a field left visible by an earlier open is hidden again. Hiding
// concerns the display only: DEF_ID is missing from the lists passed in here, yet it is still read
// and handed on as a parameter. A new column therefore has to be added to the labels and to this
// list.
void ToonAlleen(TDataSet& dataSet, const QStringList& velden)
{
    for (int i = 0; i < dataSet.FieldCount(); ++i)
        dataSet.Fields(i)->SetVisible(velden.contains(dataSet.Fields(i)->FieldName()));
}

} // namespace

// ------------------------------------------------------- a pupil's sheets

TDKOLeerlingEvaluatieFichesForm::TDKOLeerlingEvaluatieFichesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO leerling evaluatiefiches"));
    SetTabCaption(S("Evaluatiefiches"));
    SetGroup(S("Leerling"));

    FFiches = CreateClientDataSet(S(cLeerlingFichesProvider), S("CDSFiches"));
    // This list is written back, since the teacher of a sheet can be changed below, so it needs
    // its key and the fields that record who changed a row and when.
    FFiches->SetIDField(S("DEF_ID"));
    FFiches->SetChangedByField(S("DEF_VERANDERDDOOR"));
    FFiches->SetChangedOnField(S("DEF_VERANDERDOP"));
    FFiches->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"IV_CODE", "Vak"}, {"IV_NAAMGEBRUIKER", "Omschrijving vak"}, {"PS_CODE", "Code"},
                                  {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"}, {"DEM_CODE", "Model"},
                                  {"DEM_OMSCHRIJVING", "Omschrijving model"}, {"SJ_CODE", "Schooljaar"},
                                  {"DEF_TOTAAL", "Totaal"}, {"DEF_MAX", "Max."}, {"DEF_TOTAALJURY", "Totaal jury"},
                                  {"DEF_MAXJURY", "Max. jury"}, {"DEF_DKOVERIFICATIE_FK", "Id Verificatie"},
                                  {"DEF_LEERKRACHT_FK", "&Leerkracht"}});
        ToonAlleen(dataSet, {S("IV_CODE"), S("IV_NAAMGEBRUIKER"), S("PS_NAAM"), S("PS_VOORNAAM"), S("DEM_CODE"),
                             S("DEM_OMSCHRIJVING"), S("SJ_CODE"), S("DEF_TOTAAL"), S("DEF_MAX"),
                             S("DEF_TOTAALJURY"), S("DEF_MAXJURY"), S("DEF_DKOVERIFICATIE_FK")});
    };
    // The server's totals and names are read again once a change is in.
    FFiches->AddAppliedNotification([this](TQumoClientDataSet&) { OpenLijst(); });
    // Sheets are assigned elsewhere, never added here.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelInDienstProvider), S("CDSPersoneel"));
    TDataSource* fiches = CreateDataSource(FFiches);
    SetMainDataSource(fiches);
    // The id of the current sheet goes along to linked screens and reports, which is why it stays
    // in the data set although the grid does not show it.
    SetFieldsToParams({S("DEF_ID")});
    AddFormLink(S("Detail evaluatiefiche"), S("Detail evaluatiefiche"),
                TDKOInvullenEvaluatieFicheForm::StaticClassName(), true);
    FindFormLink(S("Detail evaluatiefiche"))->Modal = true;
    AddReportDef(S("Details evaluatiefiche"), S("dkoevaluatiefiche.arf"), true);

    auto* knoppen = new QHBoxLayout();
    auto* groep = new QButtonGroup(this);
    // An exclusive group would not let the user release the pressed button. Having no domain
    // chosen is a valid state here, so KnopGeklikt itself keeps the others up.
    groep->setExclusive(false);
    // The order B, M, W, D is the order of FDomeinen. DomeinKnop, Domein and DoSetMasterBrowser
    // all address the buttons by position, so a change of order here must be made in those three
    // as well.
    for (const auto& [letter, naam] : {std::pair{"B", "SBBeeldend"}, std::pair{"M", "SBMuziek"},
                                       std::pair{"W", "SBWoord"}, std::pair{"D", "SBDans"}}) {
        auto* knop = Named<QToolButton>(S(naam), this);
        knop->setText(S(letter));
        knop->setCheckable(true);
        // The buttons stay disabled until DoSetMasterBrowser knows which domains the institution
        // has.
        knop->setEnabled(false);
        groep->addButton(knop);
        knoppen->addWidget(knop);
        FDomeinen << knop;
        connect(knop, &QToolButton::toggled, this,
                [this, knop](bool aan) { RunUserAction([this, knop, aan] { KnopGeklikt(knop, aan); }); });
    }
    knoppen->addStretch(1);

    auto* tools = CreateRecordToolBar(S("TBFiches"));
    auto* grid = Lijst(this, fiches, "GRFiches");
    grid->OnDblClick = Guarded([this] { OpenFormLink(S("Detail evaluatiefiche")); });
    auto* detail = new QWidget(this);
    auto* form = new QFormLayout(detail);
    FLeerkracht = Schermdelen::Keuze(detail, "LULeerkracht", FPersoneel, "PS_ID", "PS_CODE");
    // Choosing a teacher edits DEF_LEERKRACHT_FK of the current sheet; the grid itself is
    // read-only. Once that change is applied the notification above opens the list again, which
    // brings in the name that belongs to the new id.
    FLeerkracht->Bind(fiches, S("DEF_LEERKRACHT_FK"));
    Rij(form, detail, "&Leerkracht", FLeerkracht, FLeerkracht->Editor());
    auto* nota = Named<QLabel>(S("LBNota"), S(cLeerkrachtNota), this);
    nota->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(knoppen);
    layout->addWidget(tools);
    layout->addWidget(grid, 1);
    layout->addWidget(detail);
    layout->addWidget(nota);
    resize(820, 520);
}

// Finds a button by the position of its letter: 'M' is at index 1 in BMWD and so gives the second
// button. A letter outside the four gives nullptr, so the caller has to check the result.
QAbstractButton* TDKOLeerlingEvaluatieFichesForm::DomeinKnop(char domein) const
{
    const QString letters = S("BMWD");
    const int index = letters.indexOf(QLatin1Char(domein));
    return index < 0 ? nullptr : FDomeinen.value(index);
}

// Turns the state of the four buttons into the text that OpenLijst passes as the Domein parameter.
// KnopGeklikt sees to it that at most one of the arguments is true.
QString TDKOLeerlingEvaluatieFichesForm::Domein() const
{
    return Dkoevaluatiefiche::DomeinTekst(FDomeinen.at(0)->isChecked(), FDomeinen.at(1)->isChecked(),
                                         FDomeinen.at(2)->isChecked(), FDomeinen.at(3)->isChecked());
}

// Runs for each toggle, also for those caused by the code below. FZetten marks the latter: with B
// down, a click on M releases B, whose own toggle comes back here and returns at once, so the list
// is opened once and with M only. Without the flag the release of B would open the list a second
// time.
void TDKOLeerlingEvaluatieFichesForm::KnopGeklikt(QAbstractButton* knop, bool aan)
{
    if (FZetten)
        return;
    // At most one domain is down.
    if (aan) {
        FZetten = true;
        for (QAbstractButton* ander : std::as_const(FDomeinen))
            if (ander != knop)
                ander->setChecked(false);
        FZetten = false;
    }
    // Also reached when a button is released by hand; then no domain is down and the list is
    // opened without a choice.
    OpenLijst();
}

void TDKOLeerlingEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Looks for the first source that has the field, starting from the master, and gives an
    // invalid QVariant when there is none. Reading IS_FLAGS then yields 0 through toInt, and the
    // id parameters get an empty value.
    const auto waarde = [&](const char* veld) {
        TDataSource* bron = FindDataSourceWithField(master, S(veld));
        return bron ? bron->DataSet()->FieldByName(S(veld))->Value() : QVariant();
    };
    // The institution's flags decide which domains can be chosen. This only enables or disables
    // the buttons and leaves their pressed state as it is.
    const Dkoevaluatiefiche::TDomeinen domeinen = Dkoevaluatiefiche::Domeinen(waarde("IS_FLAGS").toInt());
    FDomeinen.at(0)->setEnabled(domeinen.Beeldend);
    FDomeinen.at(1)->setEnabled(domeinen.Muziek);
    FDomeinen.at(2)->setEnabled(domeinen.Woord);
    FDomeinen.at(3)->setEnabled(domeinen.Dans);
    // The teachers offered depend on the institution and the work date, so the set is closed,
    // given its parameters and opened again for each new master. This happens before the sheets
    // are opened, so the lookup can already find the teacher of the first row.
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(waarde("IS_ID"));
    FPersoneel->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FPersoneel->Open();
    FFiches->ParamByName(S("SC_ID"))->SetValue(waarde("SC_ID"));
    FFiches->ParamByName(S("LL_ID"))->SetValue(waarde("LL_ID"));
    OpenLijst();
}

// SC_ID and LL_ID keep the values set by DoSetMasterBrowser; only the domain is renewed here. That
// makes this enough for a button click and for the reload after an applied change.
void TDKOLeerlingEvaluatieFichesForm::OpenLijst()
{
    FFiches->Close();
    FFiches->ParamByName(S("Domein"))->SetValue(Domein());
    FFiches->Open();
}

void TDKOLeerlingEvaluatieFichesForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The cast picks out the sheet screen, and it gets its settings before the base class goes on
    // with the link. From a pupil there is no set of periods to pass and no check on the period's
    // dates is asked for.
    if (auto* invullen = dynamic_cast<TDKOInvullenEvaluatieFicheForm*>(&form))
        invullen->Init(nullptr, false);
    TQumoDBForm::DoCreateLinkForm(form, link);
}

void TDKOLeerlingEvaluatieFichesForm::DoOnGetPrintParams(QStringList& params)
{
    // Searches from the master because the sheets are not the source of the institution here. The
    // report gets -1 when no source has the field.
    TDataSource* bron = FindDataSourceWithField(MasterBrowserSource(), S("IS_ID"));
    params << S("IS_ID=") + (bron ? bron->DataSet()->FieldByName(S("IS_ID"))->AsString() : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------------ my sheets

TDKOMijnEvaluatieFichesForm::TDKOMijnEvaluatieFichesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Mijn evaluatiefiches"));
    SetTabCaption(S("Mijn evaluatiefiches"));
    SetGroup(S("DKO Evaluatie"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));

    FFiches = Basescreens::NewReadOnlyDataSet(*this, S(cFichesProvider), S("CDSFiches"));
    // Calculated on the client, so the column exists with both providers and the grid and
    // PasFilterToe can use it without checking which one is open.
    FFiches->AddCalcField(S("DEF_AFGEWERKT"), TFieldType::ftBoolean);
    FFiches->OnCalcFields = [this](TDataSet& dataSet) {
        // The provider is tested first and && stops there when it does not match, so DER_ID is
        // looked up only in the list that has it. In the plain list every row shows as not
        // finished.
        dataSet.FieldByName(S("DEF_AFGEWERKT"))
            ->SetAsBoolean(FFiches->ProvName() == QLatin1String(cAfgewerkteFichesProvider) &&
                           !dataSet.FieldByName(S("DER_ID"))->IsNull());
    };
    FFiches->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}, {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IV_NAAMGEBRUIKER", "Vak"}, {"AG_OMSCHRIJVING", "Administratieve groep"},
                                  {"DKOOPTIE_OMSCHRIJVING", "Optie"}, {"KL_OMSCHRIJVING", "Klas"},
                                  {"DKOGRAAD_EXTRA", "Graad"}, {"DKOLEERJAAR_CODE", "Leerjaar"},
                                  {"DEF_AFGEWERKT", "Afgewerkt"}});
        ToonAlleen(dataSet, {S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"), S("LL_GEBOORTEDATUM"),
                             S("IV_NAAMGEBRUIKER"), S("AG_OMSCHRIJVING"), S("DKOOPTIE_OMSCHRIJVING"),
                             S("KL_OMSCHRIJVING"), S("DKOGRAAD_EXTRA"), S("DKOLEERJAAR_CODE"), S("DEF_AFGEWERKT")});
        dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.SetIndexFieldNames(S("LL_NAAMSORT"));
        // Has to come after ToonAlleen, which makes the subject, class and finished columns
        // visible each time; PasFilterToe then hides those that the current choices make
        // superfluous.
        PasFilterToe();
        // After the list, its subject and class look-ups.
        FVakken->Close();
        FVakken->ParamByName(S("PS_ID"))->SetValue(PersoneelID());
        FVakken->ParamByName(S("BEGINDATUM"))->SetValue(Adminprefs::StartOfWerkJaar());
        FVakken->ParamByName(S("EINDDATUM"))->SetValue(Adminprefs::EndOfWerkJaar());
        FVakken->Open();
        FKlassen->Close();
        FKlassen->ParamByName(S("PS_ID"))->SetValue(PersoneelID());
        // Classes belong to a school year, so the work date is translated to its id, whereas the
        // subjects above are limited by the first and last day of the work year.
        FKlassen->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(Adminprefs::WerkDatum().date()));
        FKlassen->Open();
    };
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSVakken"));
    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSKlassen"));
    FPeriodes = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cPeriodeType)));
    TDataSource* fiches = CreateDataSource(FFiches);
    SetMainDataSource(fiches);
    SetFieldsToParams({S("DEF_ID")});
    AddFormLink(S(cInvullenLink), S("Invullen evaluatiefiche"), TDKOInvullenEvaluatieFicheForm::StaticClassName(),
                true);
    FindFormLink(S(cInvullenLink))->Modal = true;
    AddReportDef(S("Leerlingen met evaluatiefiche"), S("dkoopsevaluatiefiches.arf"), true);

    FBovenPaneel = Named<QWidget>(S("PNFilter"), this);
    auto* form = new QFormLayout(FBovenPaneel);
    FInstelling = Schermdelen::Keuze(FBovenPaneel, "LUInstelling", nullptr, "IS_ID", "IS_NAAMGEBRUIKER");
    // InstellingGewijzigd is overridden by the derived screen: here a new institution opens the
    // list at once, there it only resets the choices.
    FInstelling->OnChange = [this] { InstellingGewijzigd(); };
    Rij(form, FBovenPaneel, "&Instelling", FInstelling, FInstelling->Editor());
    FVak = Named<TQumoCustomLookupEdit>(S("LUVak"), FBovenPaneel);
    FVak->SetLookupDataSet(FVakken, S("IV_ID"), S("IV_NAAMGEBRUIKER"));
    FVak->OnChange = [this] { PasFilterToe(); };
    Rij(form, FBovenPaneel, "Va&k", FVak, FVak->Editor());
    FKlas = Named<TQumoCustomLookupEdit>(S("LUKlas"), FBovenPaneel);
    FKlas->SetLookupDataSet(FKlassen, S("KL_ID"), S("KL_OMSCHRIJVING"));
    FKlas->OnChange = [this] { PasFilterToe(); };
    Rij(form, FBovenPaneel, "Kl&as", FKlas, FKlas->Editor());
    auto* afgewerkt = new QHBoxLayout();
    FAfgewerkt = Named<QCheckBox>(S("CBAfgewerkt"), S("&Afgewerkt"), FBovenPaneel);
    connect(FAfgewerkt, &QCheckBox::toggled, this, [this] { RunUserAction([this] { AfgewerktGewijzigd(); }); });
    FPeriode = Named<TQumoParamLookupCombo>(S("LUPeriode"), FBovenPaneel);
    FPeriode->SetParamType(S(cPeriodeType));
    // The standard period is left out, so it cannot be picked as the one to check for finished
    // sheets.
    FPeriode->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    // Set before the signal is connected below, so this first choice of "none" cannot open the
    // list while the screen is still being built.
    FPeriode->SetLookupID(-1);
    FPeriode->setEnabled(false);
    connect(FPeriode, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { OpenLijst(); }); });
    afgewerkt->addWidget(FAfgewerkt);
    afgewerkt->addWidget(FPeriode, 1);
    form->addRow(QString(), afgewerkt);

    FGrid = Lijst(this, fiches, "GRFiches");
    FGrid->OnDblClick = Guarded([this] { OpenFormLink(S(cInvullenLink)); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FBovenPaneel);
    layout->addWidget(FGrid, 1);
    resize(900, 560);
}

// The one place where the list, its lookups and the report get their staff id from; the derived
// screen overrides it to give the chosen teacher. Without the admin data module the result is -1.
qint64 TDKOMijnEvaluatieFichesForm::PersoneelID() const
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return dm ? dm->GetmijnpersoneelID() : -1;
}

void TDKOMijnEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    // Opens the list for the institution that was just filled in. In the derived screen the same
    // call empties the list and loads the teachers.
    InstellingGewijzigd();
}

void TDKOMijnEvaluatieFichesForm::InstellingGewijzigd()
{
    OpenLijst();
}

void TDKOMijnEvaluatieFichesForm::SluitLijst()
{
    FFiches->Close();
}

// A period counts only while the box is ticked. Ticked with period 12, this opens the list with
// finished marks and P_ID 12; ticked without a period, or not ticked, it opens the plain list. The
// provider is set while the data set is closed and before the parameters, because P_ID belongs to
// only one of the two.
void TDKOMijnEvaluatieFichesForm::OpenLijst()
{
    const qint64 periode = FAfgewerkt->isChecked() ? FPeriode->GetLookupID() : -1;
    FFiches->Close();
    FFiches->SetProvName(S(periode == -1 ? cFichesProvider : cAfgewerkteFichesProvider));
    FFiches->ParamByName(S("IS_ID"))->SetValue(FInstelling->GetLookupID());
    FFiches->ParamByName(S("PS_ID"))->SetValue(PersoneelID());
    FFiches->ParamByName(S("Begindatum"))->SetValue(Adminprefs::StartOfWerkJaar());
    FFiches->ParamByName(S("Einddatum"))->SetValue(Adminprefs::EndOfWerkJaar());
    FFiches->ParamByName(S("werkdatum"))->SetValue(Adminprefs::WerkDatum().date());
    if (periode != -1)
        FFiches->ParamByName(S("P_ID"))->SetValue(periode);
    FFiches->Open();
}

// Reopens the list so that AfterOpen shows or hides the finished column. When the box is cleared
// with a period chosen, resetting the period already does this through its signal, so the list is
// not opened twice. In the other case an inactive list stays closed, which matters to the derived
// screen, where nothing may be fetched before the button is used.
void TDKOMijnEvaluatieFichesForm::AfgewerktGewijzigd()
{
    FPeriode->setEnabled(FAfgewerkt->isChecked());
    if (!FAfgewerkt->isChecked() && FPeriode->GetLookupID() != -1)
        FPeriode->SetLookupID(-1); // reopens the list
    else if (FFiches->Active())
        OpenLijst();
}

// Narrows the rows already fetched, without going back to the server. While the list is closed
// nothing happens; AfterOpen calls this again, so choices made in the meantime still take effect.
void TDKOMijnEvaluatieFichesForm::PasFilterToe()
{
    if (!FFiches->Active())
        return;
    const qint64 vak = FVak->GetLookupID();
    const qint64 klas = FKlas->GetLookupID();
    const QString filter = Dkoevaluatiefiche::LijstFilter(vak, klas);
    FFiches->SetFilter(filter);
    // With neither a subject nor a class to filter on the text is empty, and filtering is switched
    // off.
    FFiches->SetFiltered(!filter.isEmpty());
    // Once one subject or class is chosen its column would hold the same value in each row, so it
    // is shown only while the choice is -1.
    FFiches->FieldByName(S("IV_NAAMGEBRUIKER"))->SetVisible(vak == -1);
    FFiches->FieldByName(S("KL_OMSCHRIJVING"))->SetVisible(klas == -1);
    FFiches->FieldByName(S("DEF_AFGEWERKT"))->SetVisible(FAfgewerkt->isChecked());
}

void TDKOMijnEvaluatieFichesForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The fill-in screen gets the periods owned by this screen and the setting for the check on
    // their dates. Both are handed over before the base class goes on with the link.
    if (auto* invullen = dynamic_cast<TDKOInvullenEvaluatieFicheForm*>(&form))
        invullen->Init(FPeriodes, ControlePeriode());
    TQumoDBForm::DoCreateLinkForm(form, link);
}

void TDKOMijnEvaluatieFichesForm::DoOnGetPrintParams(QStringList& params)
{
    // The report gets the choices as they stand on the screen, with -1 for a subject or class that
    // is not chosen, and the same work year that limits the list. The dates are written as day,
    // month, year.
    params << S("IS_ID=") + QString::number(FInstelling->GetLookupID())
           << S("KL_ID=") + QString::number(FKlas->GetLookupID()) << S("PS_ID=") + QString::number(PersoneelID())
           << S("IV_ID=") + QString::number(FVak->GetLookupID())
           << S("Begindatum=") + Adminprefs::StartOfWerkJaar().toString(S("dd/MM/yyyy"))
           << S("Einddatum=") + Adminprefs::EndOfWerkJaar().toString(S("dd/MM/yyyy"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------ a staff member's sheets

TDKOPersoneelEvaluatieFichesForm::TDKOPersoneelEvaluatieFichesForm(QWidget* parent)
    : TDKOMijnEvaluatieFichesForm(parent)
{
    SetCaption(S("DKO Personeel evaluatiefiches"));
    SetTabCaption(S("Personeel evaluatiefiches"));
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelMetProvider), S("CDSPersoneel"));
    FPersoneel->AfterOpen = [](TDataSet& dataSet) { dataSet.SetIndexFieldNames(S("PS_NAAMSORT")); };
    // The base constructor has already filled this panel and given it a form layout, so the cast
    // holds as long as that stays so.
    auto* form = static_cast<QFormLayout*>(FBovenPaneel->layout());
    auto* rij = new QHBoxLayout();
    FLeerkracht = Named<TQumoCustomLookupEdit>(S("LULeerkracht"), FBovenPaneel);
    FLeerkracht->SetLookupDataSet(FPersoneel, S("PS_ID"), S("PS_NAAM"));
    // Covers a choice made while the list is not shown: the button becomes usable as soon as there
    // is a teacher, and useless again when the choice is cleared.
    FLeerkracht->OnChange = [this] {
        if (!FGetoond)
            FOphalen->setText(S("&Ophalen"));
        FOphalen->setEnabled(FGetoond || FLeerkracht->GetLookupID() != -1);
    };
    FOphalen = Named<QToolButton>(S("BOphalen"), FBovenPaneel);
    FOphalen->setText(S("&Ophalen"));
    FOphalen->setEnabled(false);
    connect(FOphalen, &QToolButton::clicked, this, Guarded([this] { OphalenOfLeegmaken(); }));
    rij->addWidget(FLeerkracht, 1);
    rij->addWidget(FOphalen);
    auto* label = Buddylabel::Label(S("&Leerkracht"), FLeerkracht->Editor(), FBovenPaneel);
    // Row 0 is the institution, so the teacher comes directly below it and above the subject,
    // following the order in which the choices are made.
    form->insertRow(1, label, rij);
    Vergrendel(false);
}

// Used by the inherited OpenLijst, by the lookups filled in AfterOpen and by the print parameters,
// so all of them follow the chosen teacher. The null test covers a call before the lookup exists.
qint64 TDKOPersoneelEvaluatieFichesForm::PersoneelID() const
{
    return FLeerkracht ? FLeerkracht->GetLookupID() : -1;
}

void TDKOPersoneelEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    // Must run first: it ends in InstellingGewijzigd, which loads the teachers of the institution
    // and sets the choice to -1. A teacher chosen before this call would be lost again.
    TDKOMijnEvaluatieFichesForm::DoSetMasterBrowser(master);
    // Opened from the staff members with sheets: that teacher.
    if (TDataSource* bron = FindDataSourceWithField(master, S("PS_ID")); bron && !bron->DataSet()->IsEmpty())
        FLeerkracht->SetLookupID(bron->DataSet()->FieldByName(S("PS_ID"))->AsLargeInt());
}

// Unlike the base class this does not open a list. The teachers on offer depend on the
// institution, so the old list is closed, the teachers are loaded for the same work year and the
// screen returns to its state before fetching.
void TDKOPersoneelEvaluatieFichesForm::InstellingGewijzigd()
{
    if (FLeerkracht == nullptr)
        return;
    SluitLijst();
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(LUInstelling()->GetLookupID());
    FPersoneel->ParamByName(S("BEGINDATUM"))->SetValue(Adminprefs::StartOfWerkJaar());
    FPersoneel->ParamByName(S("EINDDATUM"))->SetValue(Adminprefs::EndOfWerkJaar());
    FPersoneel->Open();
    // Cleared before the teacher is reset, so that the lookup's OnChange and Vergrendel see a
    // screen without a list and leave the button disabled until a teacher is chosen.
    FGetoond = false;
    FLeerkracht->SetLookupID(-1);
    Vergrendel(false);
}

void TDKOPersoneelEvaluatieFichesForm::OphalenOfLeegmaken()
{
    if (!FGetoond) {
        if (FLeerkracht->GetLookupID() == -1)
            return;
        OpenLijst();
        // Set only after the list has opened. When opening throws, the institution and the teacher
        // stay unlocked and the button keeps its first meaning, so the user can try again.
        FGetoond = true;
        Vergrendel(true);
    } else {
        SluitLijst();
        FGetoond = false;
        LUVak()->SetLookupID(-1);
        LUKlas()->SetLookupID(-1);
        CBAfgewerkt()->setChecked(false);
        Vergrendel(false);
    }
}

// Keeps the screen in one of two states. Without a list the institution and teacher can be chosen
// and the filters are off; with a list it is the other way round. So the rows shown belong to the
// teacher named above them, and another teacher can be chosen only after the list is emptied.
void TDKOPersoneelEvaluatieFichesForm::Vergrendel(bool lijstGetoond)
{
    FOphalen->setText(lijstGetoond ? S("&Leegmaken") : S("&Ophalen"));
    FOphalen->setEnabled(lijstGetoond || FLeerkracht->GetLookupID() != -1);
    LUInstelling()->setEnabled(!lijstGetoond);
    FLeerkracht->setEnabled(!lijstGetoond);
    LUVak()->setEnabled(lijstGetoond);
    LUKlas()->setEnabled(lijstGetoond);
    CBAfgewerkt()->setEnabled(lijstGetoond);
}

// ---------------------------------------------- staff members with sheets

TDKOPersoneelMetEvaluatieFichesForm::TDKOPersoneelMetEvaluatieFichesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Personeel met evaluatiefiches"));
    SetTabCaption(S("Personeel met evaluatiefiches"));
    SetGroup(S("DKO Evaluatie"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelMetProvider), S("CDSPersoneel"));
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"}, {"PS_NAAM", "Naam"}, {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"}});
        ToonAlleen(dataSet, {S("PS_CODE"), S("PS_NAAM"), S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER")});
        dataSet.SetIndexFieldNames(S("PS_CODE"));
    };
    TDataSource* personeel = CreateDataSource(FPersoneel);
    SetMainDataSource(personeel);
    // The linked screen looks for PS_ID in its master and uses it to fill in the teacher, so a
    // double-click there leaves only the fetching to the user.
    SetFieldsToParams({S("PS_ID")});
    AddFormLink(S("Evaluatiefiches van personeelslid"), S("Evaluatiefiches van personeelslid"),
                TDKOPersoneelEvaluatieFichesForm::StaticClassName(), true);
    auto* grid = Lijst(this, personeel, "GRPersoneel");
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->OnDblClick = Guarded([this] { OpenFormLink(S("Evaluatiefiches van personeelslid")); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    resize(640, 480);
}

void TDKOPersoneelMetEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* bron = FindDataSourceWithField(master, S("IS_ID"));
    FPersoneel->Close();
    // Without a source for the institution the list is opened for -1 instead of being left closed.
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(bron ? bron->DataSet()->FieldByName(S("IS_ID"))->Value() : -1);
    FPersoneel->ParamByName(S("BEGINDATUM"))->SetValue(Adminprefs::StartOfWerkJaar());
    FPersoneel->ParamByName(S("EINDDATUM"))->SetValue(Adminprefs::EndOfWerkJaar());
    FPersoneel->Open();
}

// -------------------------------------------------------- unfinished sheets

TDKONietAfgewerkteEvaluatieFichesForm::TDKONietAfgewerkteEvaluatieFichesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Niet afgewerkte evaluatiefiches"));
    SetTabCaption(S("Niet afgewerkte fiches"));
    SetGroup(S("DKO Evaluatie"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    FFiches = Basescreens::NewReadOnlyDataSet(*this, S(cNietAfgewerktProvider), S("CDSFiches"));
    FFiches->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_NAAM", "Naam leerkracht"}, {"PS_VOORNAAM", "Voornaam leerkracht"},
                                  {"IV_CODE", "Vak"}, {"IV_NAAMGEBRUIKER", "Omschrijving vak"},
                                  {"DEM_CODE", "Model"}, {"DEM_OMSCHRIJVING", "Omschrijving model"},
                                  {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}});
        ToonAlleen(dataSet, {S("PS_NAAM"), S("PS_VOORNAAM"), S("IV_CODE"), S("IV_NAAMGEBRUIKER"), S("DEM_CODE"),
                             S("DEM_OMSCHRIJVING"), S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER")});
        dataSet.SetIndexFieldNames(S("LL_NAAMSORT"));
    };
    FJaren = Basescreens::NewReadOnlyDataSet(*this, S(cJarenProvider), S("CDSJaren"));
    TDataSource* fiches = CreateDataSource(FFiches);
    SetMainDataSource(fiches);
    AddReportDef(S("Overzicht niet afgewerkte evaluatiefiches"), S("DKONietAfgewerkteEvaluatieFiches.arf"), true);
    AddReportDef(S("Niet afgewerkte evaluatiefiches per LK/Vak"), S("DKONietAfgewerkteEvaluatieFichesLKVak.arf"));

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    FInstelling = Schermdelen::Keuze(top, "LUInstelling", nullptr, "IS_ID", "IS_NAAMGEBRUIKER");
    FInstelling->OnChange = [this] { UpdateOphalen(); };
    Rij(form, top, "&Instelling", FInstelling, FInstelling->Editor());
    FSchooljaar = Named<TQumoCustomLookupEdit>(S("LUSchooljaar"), top);
    FSchooljaar->SetLookupDataSet(FJaren, S("SJ_ID"), S("SJ_CODE"));
    FSchooljaar->OnChange = [this] { UpdateOphalen(); };
    Rij(form, top, "&Schooljaar", FSchooljaar, FSchooljaar->Editor());
    auto* periode = new QHBoxLayout();
    FPeriode = Named<TQumoParamLookupCombo>(S("LUPeriode"), top);
    FPeriode->SetParamType(S(cPeriodeType));
    FPeriode->SetExcludedCodes({S(Dkoevaluatieregels::StandaardPeriode)});
    FPeriode->SetLookupID(-1);
    connect(FPeriode, &QComboBox::currentIndexChanged, this, [this] { UpdateOphalen(); });
    FOphalen = Named<QToolButton>(S("BOphalen"), top);
    FOphalen->setText(S("&Ophalen"));
    connect(FOphalen, &QToolButton::clicked, this, Guarded([this] { OphalenOfLeegmaken(); }));
    periode->addWidget(FPeriode, 1);
    periode->addWidget(FOphalen);
    Rij(form, top, "&Periode", new QWidget(top), FPeriode)->setVisible(false);
    form->removeRow(form->rowCount() - 1);
    auto* periodeLabel = Buddylabel::Label(S("&Periode"), FPeriode, top);
    form->addRow(periodeLabel, periode);
    auto* grid = Lijst(this, fiches, "GRFiches");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(grid, 1);
    resize(900, 520);
    // The years have to be loaded before the work year can be chosen in the lookup. The period
    // stays at -1, so the button is still disabled when the screen appears.
    FJaren->Open();
    FSchooljaar->SetLookupID(Adminprefs::WerkJaarID());
    UpdateOphalen();
}

void TDKONietAfgewerkteEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FInstelling, master);
    UpdateOphalen();
}

// All three choices are needed before anything can be fetched. While a list is shown the button
// serves to empty it and must remain usable whatever the choices are, hence the early return.
void TDKONietAfgewerkteEvaluatieFichesForm::UpdateOphalen()
{
    if (FGetoond)
        return;
    FOphalen->setEnabled(FInstelling->GetLookupID() != -1 && FSchooljaar->GetLookupID() != -1 &&
                         FPeriode->GetLookupID() != -1);
}

void TDKONietAfgewerkteEvaluatieFichesForm::OphalenOfLeegmaken()
{
    if (!FGetoond) {
        TCursorGuard wacht;
        FFiches->Close();
        FFiches->ParamByName(S("is_id"))->SetValue(FInstelling->GetLookupID());
        FFiches->ParamByName(S("sj_id"))->SetValue(FSchooljaar->GetLookupID());
        FFiches->ParamByName(S("p_id"))->SetValue(FPeriode->GetLookupID());
        FFiches->Open();
        // An empty result leaves the screen as it was, so the button still fetches and the user
        // can try another period or year at once.
        if (!FFiches->IsEmpty()) {
            FGetoond = true;
            FOphalen->setText(S("&Leegmaken"));
        }
    } else {
        FFiches->Close();
        // Must be cleared before UpdateOphalen, which returns at once while a list is shown. With
        // the period back at -1 that call then disables the button until a period is chosen again;
        // the institution and year are kept.
        FGetoond = false;
        FOphalen->setText(S("&Ophalen"));
        FPeriode->SetLookupID(-1);
        UpdateOphalen();
    }
}

void TDKONietAfgewerkteEvaluatieFichesForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(FInstelling->GetLookupID())
           << S("SJ_ID=") + QString::number(FSchooljaar->GetLookupID())
           << S("P_ID=") + QString::number(FPeriode->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// ------------------------------------------------- print per staff member

TDKOAfdrukEvaluatieFichesForm::TDKOAfdrukEvaluatieFichesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("DKO Afdruk evaluatiefiches"));
    SetTabCaption(S("Afdruk evaluatiefiches"));
    SetGroup(S("DKO"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    FFiches = CreateClientDataSet(S(cAfdrukProvider), S("CDSFiches"));
    FFiches->SetIDField(S("J_ID"));
    // The ticks go to the server before printing.
    FFiches->SetAutoCommit(false);
    // J_BOOLEAN1 holds the tick of a row. It is given to the data set here and to the grid below,
    // and SelecteerAlles writes the same field.
    FFiches->SetCheckField(S("J_BOOLEAN1"));
    FFiches->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_BOOLEAN1", "Afdrukken"}, {"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                  {"IU_STAMBOEKNUMMER", "Stamboeknummer"}, {"LL_GEBOORTEDATUM", "Geboortedatum"},
                                  {"IV_NAAMGEBRUIKER", "Vak"}, {"AG_OMSCHRIJVING", "Administratieve groep"},
                                  {"DKOOPTIE_OMSCHRIJVING", "Optie"}, {"DKOGRAAD_EXTRA", "Graad"},
                                  {"DKOLEERJAAR_CODE", "Leerjaar"}});
        ToonAlleen(dataSet, {S("LL_NAAM"), S("LL_VOORNAAM"), S("IU_STAMBOEKNUMMER"), S("LL_GEBOORTEDATUM"),
                             S("IV_NAAMGEBRUIKER"), S("AG_OMSCHRIJVING"), S("DKOOPTIE_OMSCHRIJVING"),
                             S("DKOGRAAD_EXTRA"), S("DKOLEERJAAR_CODE")});
        // After ToonAlleen, which makes the column visible again; with one subject chosen it would
        // hold the same value in each row.
        dataSet.FieldByName(S("IV_NAAMGEBRUIKER"))->SetVisible(FVak->GetLookupID() == -1);
        dataSet.SetIndexFieldNames(S("LL_NAAMSORT"));
        UpdateKnoppen();
    };
    FFiches->AfterClose = [this](TDataSet&) { UpdateKnoppen(); };
    FPersoneel = Basescreens::NewReadOnlyDataSet(*this, S(cPersoneelMetProvider), S("CDSPersoneel"));
    FPersoneel->AfterOpen = [](TDataSet& dataSet) { dataSet.SetIndexFieldNames(S("PS_NAAMSORT")); };
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSVakken"));
    TDataSource* fiches = CreateDataSource(FFiches);
    SetMainDataSource(fiches);
    AddReportDef(S("Evaluatiefiches"), S("dkoevaluatiefiches.arf"), true);

    FAlles = Basescreens::NewAction(this, S("Alle&s selecteren"), S("AAllesSelecteren"), [this] { SelecteerAlles(true); });
    FNiets = Basescreens::NewAction(this, S("&Niets selecteren"), S("ANietsSelecteren"), [this] { SelecteerAlles(false); });

    auto* top = new QWidget(this);
    auto* form = new QFormLayout(top);
    auto* rij = new QHBoxLayout();
    FLeerkracht = Named<TQumoCustomLookupEdit>(S("LULeerkracht"), top);
    FLeerkracht->SetLookupDataSet(FPersoneel, S("PS_ID"), S("PS_NAAM"));
    // The subjects on offer are those of the teacher, so they are loaded again with each choice,
    // also when it goes back to -1. UpdateKnoppen then decides whether fetching is possible.
    FLeerkracht->OnChange = [this] {
        FVakken->Close();
        FVakken->ParamByName(S("PS_ID"))->SetValue(FLeerkracht->GetLookupID());
        FVakken->ParamByName(S("BEGINDATUM"))->SetValue(Adminprefs::StartOfWerkJaar());
        FVakken->ParamByName(S("EINDDATUM"))->SetValue(Adminprefs::EndOfWerkJaar());
        FVakken->Open();
        UpdateKnoppen();
    };
    FOphalen = Named<QToolButton>(S("BOphalen"), top);
    FOphalen->setText(S("&Ophalen"));
    connect(FOphalen, &QToolButton::clicked, this, Guarded([this] {
                if (FGetoond)
                    Leegmaken();
                else
                    Ophalen();
            }));
    rij->addWidget(FLeerkracht, 1);
    rij->addWidget(FOphalen);
    auto* leerkracht = Buddylabel::Label(S("&Leerkracht"), FLeerkracht->Editor(), top);
    form->addRow(leerkracht, rij);
    FVak = Named<TQumoCustomLookupEdit>(S("LUVak"), top);
    FVak->SetLookupDataSet(FVakken, S("IV_ID"), S("IV_NAAMGEBRUIKER"));
    FVak->OnChange = [this] { VakGewijzigd(); };
    FVak->setEnabled(false);
    Rij(form, top, "Va&k", FVak, FVak->Editor());

    auto* grid = Schermdelen::Grid(this, "GRFiches", fiches);
    grid->SetCheckField(S("J_BOOLEAN1"));
    NaamSortering(grid);
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAlles, S("BAllesSelecteren")));
    knoppen->addWidget(Basescreens::ActionButton(this, FNiets, S("BNietsSelecteren")));
    knoppen->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(grid, 1);
    layout->addLayout(knoppen);
    resize(900, 560);
    UpdateKnoppen();
}

TDKOAfdrukEvaluatieFichesForm::~TDKOAfdrukEvaluatieFichesForm() = default;

qint64 TDKOAfdrukEvaluatieFichesForm::Instelling() const
{
    return FInstelling;
}

// The institution is kept as an id, because this screen has no lookup for it, and stays -1 when
// the master has no such field or no rows. The list itself is not opened here; only the teachers
// to choose from are loaded.
void TDKOAfdrukEvaluatieFichesForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    TDataSource* bron = FindDataSourceWithField(master, S("IS_ID"));
    FInstelling = bron && !bron->DataSet()->IsEmpty() ? bron->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt() : -1;
    FPersoneel->Close();
    FPersoneel->ParamByName(S("IS_ID"))->SetValue(FInstelling);
    FPersoneel->ParamByName(S("BEGINDATUM"))->SetValue(Adminprefs::StartOfWerkJaar());
    FPersoneel->ParamByName(S("EINDDATUM"))->SetValue(Adminprefs::EndOfWerkJaar());
    FPersoneel->Open();
}

// The values go by position, so their order has to match what the job expects. Both Ophalen and
// VakGewijzigd use this, which keeps the two preparations alike except for the subject.
QVariant TDKOAfdrukEvaluatieFichesForm::JobData() const
{
    return CreateJobData({FInstelling, FLeerkracht->GetLookupID(), Adminprefs::StartOfWerkJaar(),
                          Adminprefs::EndOfWerkJaar(), Adminprefs::WerkDatum().date(), FVak->GetLookupID()});
}

// The job is prepared before the data set is opened, because the list shows the rows stored under
// its id. That id is requested once and then kept, so emptying and fetching again reuses it.
void TDKOAfdrukEvaluatieFichesForm::Ophalen()
{
    if (FLeerkracht->GetLookupID() == -1)
        return;
    if (FJobID == -1)
        FJobID = GetJobID();
    PrepareJob(cJobAfdruk, FJobID, JobData());
    FFiches->Close();
    FFiches->ParamByName(S("J_JOBID"))->SetValue(FJobID);
    FFiches->Open();
    FFiches->First();
    FGetoond = true;
    FOphalen->setText(S("Lee&gmaken"));
    // Needed although AfterOpen has already called it: at that moment FGetoond was still false, so
    // the teacher was left enabled and the subject disabled. This second call sets both right.
    UpdateKnoppen();
}

// Prepares the same job again for the subject and opens the rows anew. Subject 12 gives the filter
// (IV_ID=12); going back to -1 gives an empty text and turns filtering off. Without a list there
// is no job to renew, so nothing happens.
void TDKOAfdrukEvaluatieFichesForm::VakGewijzigd()
{
    if (!FGetoond)
        return;
    const qint64 vak = FVak->GetLookupID();
    PrepareJob(cJobAfdruk, FJobID, JobData());
    FFiches->Close();
    FFiches->SetFilter(vak == -1 ? QString() : S("(IV_ID=%1)").arg(vak));
    FFiches->SetFiltered(vak != -1);
    FFiches->Open();
}

void TDKOAfdrukEvaluatieFichesForm::Leegmaken()
{
    if (FJobID != -1)
        CleanJob(cJobAfdruk, FJobID);
    FFiches->Close();
    // Cleared before the subject is reset, because VakGewijzigd acts only while a list is shown;
    // otherwise it would prepare again the job that was just cleaned.
    FGetoond = false;
    FVak->SetLookupID(-1);
    FLeerkracht->SetLookupID(-1);
    FOphalen->setText(S("&Ophalen"));
    // Closing the list has already updated the buttons, but with FGetoond still true; this call
    // gives them their state for an empty screen.
    UpdateKnoppen();
}

// Walks through the rows that pass the current filter, so with a subject chosen only its rows are
// ticked or cleared. Each row is posted to the client data set; since automatic commit is off, the
// ticks reach the server only when DoBeforePrint applies them.
void TDKOAfdrukEvaluatieFichesForm::SelecteerAlles(bool aan)
{
    if (!FFiches->Active())
        return;
    // The loop ends on the last row, so the current place is kept and restored. It is tested
    // first, because a bookmark may no longer be valid by then.
    const TBookmark plaats = FFiches->GetBookmark();
    for (FFiches->First(); !FFiches->Eof(); FFiches->Next()) {
        FFiches->Edit();
        FFiches->FieldByName(S("J_BOOLEAN1"))->SetAsString(aan ? S("+") : S("-"));
        FFiches->Post();
    }
    if (FFiches->BookmarkValid(plaats))
        FFiches->GotoBookmark(plaats);
}

// Follows two separate things: the select buttons need rows, the choices above depend on whether a
// list was fetched. A fetched list without rows therefore still allows another subject and can be
// emptied.
void TDKOAfdrukEvaluatieFichesForm::UpdateKnoppen()
{
    const bool rijen = FFiches->Active() && !FFiches->IsEmpty();
    FAlles->setEnabled(rijen);
    FNiets->setEnabled(rijen);
    FLeerkracht->setEnabled(!FGetoond);
    FVak->setEnabled(FGetoond);
    FOphalen->setEnabled(FGetoond || FLeerkracht->GetLookupID() != -1);
}

// The report works from the rows of the job on the server, so ticks that exist only on the client
// have to be sent first. A row still being edited is posted before that, or its last tick would
// not be among the changes.
bool TDKOAfdrukEvaluatieFichesForm::DoBeforePrint(const QString& reportName)
{
    if (FFiches->Active()) {
        if (FFiches->State() != dsBrowse)
            FFiches->Post();
        FFiches->ApplyUpdates(0);
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDKOAfdrukEvaluatieFichesForm::DoOnGetPrintParams(QStringList& params)
{
    // The job id leads the report to the ticked rows, so it must be the id that Ophalen used. It
    // is -1 as long as nothing has been fetched.
    params << S("j_jobid=") + QString::number(FJobID) << S("is_id=") + QString::number(FInstelling)
           << S("ps_id=") + QString::number(FLeerkracht->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}
