/*
 * Lists pupils' course lines that lack points, or that lack a teacher, for one school and one
 * school year, read-only in a grid and printable. The shared base builds the look-ups, the actions
 * and the grid; the two derived screens supply the provider, extra parameters, column labels and
 * print parameters through overrides. Ophalen turns the choices into dataset parameters and opens
 * the rows, and opening or closing them runs UpdateActies, which keeps the buttons in step. A
 * derived constructor creates its own choice widgets first and then calls Keuzes, which lays out
 * the screen.
 */
#include "Frmdkoleerlingenzonderpunten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkonaamsortering.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cZonderPuntenProvider = "DSPDKOLeerlingenZonderPunten";
constexpr auto cZonderLeerkrachtProvider = "DSPDKOLeerlingenZonderLeerkracht";
constexpr auto cInstellingenBrowser = "TDKOBrowseInstellingenForm";
constexpr auto cWerkdatumBuitenJaar = "Werkdatum valt buiten gekozen schooljaar...";

// An invalid date becomes an empty string, so a print parameter built from it keeps its name and
// has no value, as in "begindatum=".
QString KorteDatum(const QDate& datum)
{
    return datum.isValid() ? Sysutils::DateToStr(Sysutils::QDateToDateTime(datum)) : QString();
}

} // namespace

TDKOLeerlingenZonderBaseForm::TDKOLeerlingenZonderBaseForm(QWidget* parent, const char* provider)
    : TQumoDBForm(parent)
{
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    SetShippedReportFolder(S(":/artscourses/results/reports"));

    FSchool = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectSchool"));
    FSchooljaar = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSchooljaar"));
    // Both screens share the name CDSLeerlingen; only the provider passed in by the derived
    // constructor decides which rows arrive.
    FLeerlingen = CreateClientDataSet(S(provider), S("CDSLeerlingen"));
    FLeerlingen->SetIDField(S("IU_ID"));
    FLeerlingen->SetReadOnly(true);
    // The labels and hidden columns are set again on each open, and through the virtual ZetVelden
    // because the two providers deliver different fields. The hook runs long after construction,
    // so the call reaches the derived override.
    FLeerlingen->AfterOpen = [this](TDataSet& dataSet) {
        ZetVelden(dataSet);
        UpdateActies();
    };
    FLeerlingen->AfterClose = [this](TDataSet&) { UpdateActies(); };
    TDataSource* source = CreateDataSource(FLeerlingen);
    SetMainDataSource(source);
    // These fields of the current row feed the linked pupil screens. ZetVelden hides all three
    // from the grid, but they must stay in the provider's result.
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("DKB_ID")});
    AddFormLink(S("Leerling fiche"), S("Leerling fiche"), S("TDKOLeerlingFicheForm"), true);
    AddFormLink(S("Leerling inuit"), S("Leerling inuit"), S("TDKOInuitForm"));
    AddFormLink(S("Leerling cursussen"), S("Leerling cursussen"), S("TDKOLeerlingCursussenForm"));
    AddFormLink(S("Leerling vakken andere scholen"), S("Leerling vakken andere scholen"),
                S("TDKOVakkenInAndereScholenForm"));

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    FAOphalen->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });

    FLESelectIS = Schermdelen::Keuze(this, "LESelectIS", nullptr, "SC_ID", "IS_CODE");
    FLESelectIS->SetSearchTitle(S("Selecteer een instelling"));
    // Rows of the previous school must not stay visible under the newly chosen one, so they are
    // closed at once. UpdateActies is called here as well because "&Ophalen" depends on the chosen
    // school and not only on the state of the rows.
    FLESelectIS->OnChange = [this] {
        FLeerlingen->Close();
        UpdateActies();
    };
    FLESchooljaar = Schermdelen::Keuze(this, "LESchooljaar", FSchooljaar, "SJ_ID", "SJ_CODE");
    FLESchooljaar->SetSearchTitle(S("Selecteer een schooljaar"));
    FLESchooljaar->OnChange = [this] {
        ControleerWerkdatum();
        UpdateActies();
    };
    FCBLLWerkdatum = Named<QCheckBox>(S("CBLLWerkdatum"), S("Alleen leerlingen op &werkdatum"), this);
    // The clicked signal fires for the user's own click and not for setChecked from code, so a
    // programmatic change of the box doesn't bring up the warning.
    connect(FCBLLWerkdatum, &QCheckBox::clicked, this, [this] { RunUserAction([this] { ControleerWerkdatum(); }); });

    FGrid = Basescreens::NewReadOnlyGrid(this, "DBGLeerlingen", source);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    FGrid->OnGetSortField = Dkonaamsortering::NaamSortering;
}

// Call this once, as the last step of a derived constructor: it installs the form's only top-level
// layout, and its closing UpdateActies asks the derived KeuzeVolledig, which reads the widgets of
// that screen. The argument is the screen's own part of the choice row, placed between the school
// year and the buttons.
void TDKOLeerlingenZonderBaseForm::Keuzes(QWidget* rij)
{
    auto* instellingLabel = Buddylabel::Label(S("&Instelling"), FLESelectIS, this);
    auto* jaarLabel = Buddylabel::Label(S("&Schooljaar"), FLESchooljaar, this);
    auto* keuze = new QHBoxLayout();
    keuze->addWidget(instellingLabel);
    keuze->addWidget(FLESelectIS);
    keuze->addWidget(jaarLabel);
    keuze->addWidget(FLESchooljaar);
    keuze->addWidget(rij);
    keuze->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    keuze->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));
    keuze->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FGrid, 1);
    resize(1000, 560);
    UpdateActies();
}

void TDKOLeerlingenZonderBaseForm::InitDataModule()
{
    // Both lists are opened before the working year is looked up, since LocateID searches the
    // opened rows. A negative working year, or one that isn't in the list, leaves the school year
    // as it was.
    FSchool->Open();
    FSchooljaar->Open();
    const int werkjaar = Adminprefs::WerkJaarID();
    if (werkjaar >= 0 && FSchooljaar->LocateID(werkjaar, S("SJ_ID")))
        FLESchooljaar->SetLookupID(werkjaar);
    UpdateActies();
}

void TDKOLeerlingenZonderBaseForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // Without a master there is no list of schools to choose from, so the look-up is detached from
    // its dataset; with one, the look-up is filled from that browser.
    if (!master)
        FLESelectIS->SetLookupDataSet(nullptr, S("SC_ID"), S("IS_CODE"));
    else
        Adminprefs::InitInstellingLookup(FLESelectIS, master);
    UpdateActies();
}

int TDKOLeerlingenZonderBaseForm::SchoolID() const
{
    return static_cast<int>(FLESelectIS->GetLookupID());
}

// Derives the begin and end date from the text of the chosen school year, the working date box and
// the working date. Ophalen and both print overrides use it, so the query and the report follow
// the same rule.
Dkostatistiekregels::TPeriode TDKOLeerlingenZonderBaseForm::Periode() const
{
    return Dkostatistiekregels::Periode(Dkostatistiekregels::Schooljaar(FLESchooljaar->Text()),
                                        FCBLLWerkdatum->isChecked(), Adminprefs::WerkDatum().date());
}

// Only warns: the box stays ticked and "&Ophalen" stays available. The comparison is on the text
// of the year, so the look-up must show the same notation as WerkJaarAsString.
void TDKOLeerlingenZonderBaseForm::ControleerWerkdatum()
{
    if (FCBLLWerkdatum->isChecked() && Adminprefs::WerkJaarAsString() != FLESchooljaar->Text())
        Qumodlg::ShowMessage(S(cWerkdatumBuitenJaar));
}

void TDKOLeerlingenZonderBaseForm::UpdateActies()
{
    // Callbacks can arrive while the constructor is still building the form, hence the test on the
    // widgets. An id of 0 or more counts as a choice, a negative one as none; with a school but
    // year id -1, "&Ophalen" stays disabled.
    if (!FAOphalen || !FLESelectIS || !FLESchooljaar)
        return;
    FAOphalen->setEnabled(FLESelectIS->GetLookupID() >= 0 && FLESchooljaar->GetLookupID() >= 0 && KeuzeVolledig());
    FALeegmaken->setEnabled(FLeerlingen->Active());
}

bool TDKOLeerlingenZonderBaseForm::AllowsPrint() const
{
    // Looks only at whether the dataset is open, so a search that found no rows can still be
    // printed.
    return FLeerlingen->Active();
}

void TDKOLeerlingenZonderBaseForm::Ophalen()
{
    // The state is recomputed first, so a direct call is held to the same conditions as the button
    // and never opens the rows with an incomplete choice.
    UpdateActies();
    if (!FAOphalen->isEnabled())
        return;
    // An open dataset is closed before its parameters change, so that the Open below runs the
    // query with the new values.
    if (FLeerlingen->Active())
        FLeerlingen->Close();
    const Dkostatistiekregels::TPeriode periode = Periode();
    FLeerlingen->ParamByName(S("SC_ID"))->SetValue(SchoolID());
    // The names of the date parameters come from the derived screen, because the two providers
    // spell them differently: "begindatum" for one, "BeginDatum" for the other.
    FLeerlingen->ParamByName(BeginParam())->SetValue(periode.Begin);
    FLeerlingen->ParamByName(EindParam())->SetValue(periode.Eind);
    ZetParameters();
    Qumostatus::PushCursor();
    // The busy cursor has to be popped on both paths. A failing Open passes through the catch,
    // which restores the cursor and rethrows, so the caller still sees the error.
    try {
        FLeerlingen->Open();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
}

void TDKOLeerlingenZonderBaseForm::Leegmaken()
{
    FLeerlingen->Close();
}

// --- the course lines without points

TDKOLeerlingenZonderPuntenForm::TDKOLeerlingenZonderPuntenForm(QWidget* parent)
    : TDKOLeerlingenZonderBaseForm(parent, cZonderPuntenProvider)
{
    SetCaption(S("DKO leerlingen zonder punten"));
    SetTabCaption(S("Leerlingen zonder punten"));
    AddReportDef(S("Lijst leerlingen zonder punten per leerkracht"), S("dkollzonderpuntenps.arf"), true);
    AddReportDef(S("Lijst leerlingen zonder punten per vak"), S("dkollzonderpunteniv.arf"));
    FCBGeenPuntenLeraar = Named<QCheckBox>(S("CBGeenPuntenLeraar"), S("Geen &punten leraar"), this);
    FCBGeenPuntenJury = Named<QCheckBox>(S("CBGeenPuntenJury"), S("Geen punten &jury"), this);
    // Here toggled is used, which also fires when code changes a box, so "&Ophalen" follows each
    // change of state.
    for (QCheckBox* box : {FCBGeenPuntenLeraar, FCBGeenPuntenJury})
        connect(box, &QCheckBox::toggled, this, [this] { UpdateActies(); });
    // The working date box was created by the base but is placed here, beside the two boxes of
    // this screen.
    auto* rij = new QWidget(this);
    auto* boxes = new QHBoxLayout(rij);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(FCBGeenPuntenLeraar);
    boxes->addWidget(FCBGeenPuntenJury);
    boxes->addWidget(FCBLLWerkdatum);
    Keuzes(rij);
}

// At least one of the two boxes must be ticked, otherwise there is nothing to search for. The null
// test answers false as long as the boxes don't exist yet.
bool TDKOLeerlingenZonderPuntenForm::KeuzeVolledig() const
{
    return FCBGeenPuntenLeraar && (FCBGeenPuntenLeraar->isChecked() || FCBGeenPuntenJury->isChecked());
}

void TDKOLeerlingenZonderPuntenForm::ZetParameters()
{
    // The boxes travel as 1 or 0: with only the jury box ticked, checkleraar is 0 and checkjury is
    // 1. Coming from Ophalen, at least one of them is 1.
    CDSLeerlingen()->ParamByName(S("checkleraar"))->SetValue(FCBGeenPuntenLeraar->isChecked() ? 1 : 0);
    CDSLeerlingen()->ParamByName(S("checkjury"))->SetValue(FCBGeenPuntenJury->isChecked() ? 1 : 0);
}

QString TDKOLeerlingenZonderPuntenForm::BeginParam() const { return S("begindatum"); }
QString TDKOLeerlingenZonderPuntenForm::EindParam() const { return S("einddatum"); }

void TDKOLeerlingenZonderPuntenForm::ZetVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"PS_NAAM", "Naam leerkracht"},
                              {"PS_VOORNAAM", "Voornaam leerkracht"},
                              {"PS_CODE", "Code leerkracht"},
                              {"LL_NAAM", "Naam leerling"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                              {"IV_CODE", "Code ing. vak"},
                              {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                              {"AG_OPTIECODE", "Optie"},
                              {"AG_OPTIEOMSCHRIJVING", "Optie omschrijving"}});
    dataSet.HideFields({"IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "DKB_ID", "PS_ID"});
}

void TDKOLeerlingenZonderPuntenForm::DoOnGetPrintParams(QStringList& params)
{
    const Dkostatistiekregels::TPeriode periode = Periode();
    // The report receives its values as "name=value" texts, with the same names as the query
    // parameters. The base class adds its own parameters after these.
    params << S("SC_ID=%1").arg(SchoolID()) << S("begindatum=") + KorteDatum(periode.Begin)
           << S("einddatum=") + KorteDatum(periode.Eind)
           << S("checkleraar=") + (CBGeenPuntenLeraar()->isChecked() ? S("1") : S("0"))
           << S("checkjury=") + (CBGeenPuntenJury()->isChecked() ? S("1") : S("0"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- the course lines without teacher

TDKOLeerlingenZonderLeerkrachtForm::TDKOLeerlingenZonderLeerkrachtForm(QWidget* parent)
    : TDKOLeerlingenZonderBaseForm(parent, cZonderLeerkrachtProvider)
{
    SetCaption(S("DKO leerlingen zonder leerkracht"));
    SetTabCaption(S("Leerlingen zonder leerkracht"));
    AddReportDef(S("Leerlingen zonder leerkracht"), S("dkollzonderlk.arf"), true);
    // This screen has no further choices, so the working date box itself serves as the row.
    Keuzes(FCBLLWerkdatum);
}

QString TDKOLeerlingenZonderLeerkrachtForm::BeginParam() const { return S("BeginDatum"); }
QString TDKOLeerlingenZonderLeerkrachtForm::EindParam() const { return S("EindDatum"); }

void TDKOLeerlingenZonderLeerkrachtForm::ZetVelden(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"LL_NAAM", "Naam leerling"},
                              {"LL_VOORNAAM", "Voornaam"},
                              {"IU_STAMBOEKNUMMER", "Stamboeknr"},
                              {"IV_CODE", "Code ing. vak"},
                              {"IV_NAAMGEBRUIKER", "Ingericht vak"},
                              {"AG_OMSCHRIJVING", "Adm. groep"},
                              {"AG_OPTIECODE", "Optie"},
                              {"AG_OPTIEOMSCHRIJVING", "Optie omschrijving"},
                              {"VP_NAAM", "Vestigingsplaats"},
                              {"LL_GEBOORTEDATUM", "Geboortedatum"}});
    dataSet.HideFields({"IU_ID", "LL_ID", "LL_NAAMSORT", "LL_VOORNAAMSORT", "DKB_ID", "LL_GEBOORTEDATUM"});
    // The field is used without a null test, so the provider must deliver LL_GEBOORTEDATUM even
    // though the column is hidden.
    dataSet.FieldByName(S("LL_GEBOORTEDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
}

void TDKOLeerlingenZonderLeerkrachtForm::DoOnGetPrintParams(QStringList& params)
{
    const Dkostatistiekregels::TPeriode periode = Periode();
    // The report names are in lower case here, unlike the query's "BeginDatum" and "EindDatum".
    // The working date is sent whether or not the box is ticked; the box only affects the period.
    params << S("SC_ID=%1").arg(SchoolID()) << S("begindatum=") + KorteDatum(periode.Begin)
           << S("einddatum=") + KorteDatum(periode.Eind)
           << S("werkdatum=") + KorteDatum(Adminprefs::WerkDatum().date());
    TQumoDBForm::DoOnGetPrintParams(params);
}
