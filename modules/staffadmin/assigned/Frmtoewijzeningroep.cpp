/*
 * Runs one server job per ticked staff member, in two phases that share one button: Ophalen loads
 * the staff of the chosen institution, then Toewijzen sends the jobs. InstellingGekozen sets FISID
 * and FSCID, Ophalen uses them for the staff query and Toewijzen puts them in the job data.
 * FSelected holds the ticks by DV_ID and is shared by the grid, Selecteer and Toewijzen. Fetching
 * locks the look-ups, so the staff on screen keep belonging to the chosen institution; Leegmaken
 * unlocks them and returns to the first phase. A constructor flag separates the pupils' variant,
 * which adds a school year, from the groups' variant.
 */
#include "Frmtoewijzeningroep.h"

#include "Adminprefs.h"
#include "Framijnleerlingopties.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cPersoneelProvider = "DSPPersoneelMetGeldigeLogin";
constexpr auto cLesverdelingProvider = "DSPActieveLesverdelingMetSchool";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";

// The values double as indexes into the menu texts in the constructor, so both must keep the same
// order. slUitDienst has to stay last, because the menu loop stops there for the groups.
enum TSelectie : int { slAlles, slNiets, slActieven, slInDienst, slUitDienst };

// False for a null, closed or empty dataset, so callers need no check of their own before walking
// the rows.
bool HeeftRijen(TDataSet* dataSet)
{
    return dataSet && dataSet->Active() && !dataSet->IsEmpty();
}

} // namespace

namespace Frmtoewijzeningroep {

// The chosen year comes first and the month rule second, so the rule also applies to a date taken
// from `van`. With a year from 1 September 2024 to 31 August 2025, a work date of 5 March 2024
// gives 1 September 2024, while 5 March 2025 stays as it is.
QDate DatumTeGebruiken(const QDate& werkdatum, const QDate& van, const QDate& ext)
{
    QDate datum = werkdatum;
    // Both bounds belong to the year. An invalid `ext` leaves the year open at the end, so only a
    // work date before `van` is then replaced.
    if (van.isValid() && (werkdatum < van || (ext.isValid() && werkdatum > ext)))
        datum = van;
    if (datum.month() == 7)
        return Dbchecks::GetSchooljaarEndFrom(datum);
    if (datum.month() == 8)
        return Dbchecks::GetEerstvolgendeSchooljaarStartFrom(datum);
    return datum;
}

} // namespace Frmtoewijzeningroep

TToewijzenInGroepForm::TToewijzenInGroepForm(QWidget* parent, int jobType, bool leerlingen)
    : TQumoDBForm(parent), FJobType(jobType), FLeerlingen(leerlingen)
{
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));
    FDatum = Adminprefs::WerkDatum().date();

    CDSPersoneel = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneel"));
    CDSPersoneel->SetReadOnly(true);
    CDSPersoneel->SetIDField(S("DV_ID"));
    CDSPersoneel->SetIndexFieldNames(S("PS_NAAM;PS_VOORNAAM"));
    CDSPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DV_ID", "Dienstverband ID"},
                                  {"PS_ID", "Personeel ID"},
                                  {"U_ID", "Gebruiker ID"},
                                  {"U_NAAM", "Gebruikersnaam"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GESLACHT", "Geslacht"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"DV_ACTIEF", "Actief"},
                                  {"DV_VAN", "Van"},
                                  {"DV_TOT", "Tot"}});
        dataSet.HideFields({"DV_ID", "PS_ID", "U_ID"});
    };
    FDSPersoneel = CreateDataSource(CDSPersoneel);
    // This can fire while the constructor is still running, before the actions exist;
    // UpdateActions guards against that.
    FDSPersoneel->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    SetMainDataSource(FDSPersoneel);
    Screenrights::NoInsertOrDelete(*this);
    CDSLesverdeling = CreateClientDataSet(S(cLesverdelingProvider), S("CDSLesverdeling"));
    CDSLesverdeling->SetReadOnly(true);

    FOptions = new TMyLeerlingOptionsFrame(this);
    FOptions->InitDataModule(nullptr);
    if (leerlingen) {
        FOptions->SetLLG(false);
    } else {
        FOptions->SetG(false);
        FOptions->SetTitel(S("De lijst 'Mijn groepen' wordt bijgewerkt als volgt:"));
    }

    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    LEInstelling->OnChange = [this] { RunUserAction([this] { InstellingGekozen(); }); };
    auto* top = new QHBoxLayout();
    auto* instellingLabel = new QLabel(S("Instelling"), this);
    instellingLabel->setBuddy(LEInstelling);
    top->addWidget(instellingLabel);
    top->addWidget(LEInstelling, 1);
    if (leerlingen) {
        CDSSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
        CDSSchooljaren->SetReadOnly(true);
        // The handler is set before LESchooljaar is created, and the dataset is not opened until
        // DoSetMasterBrowser. ZetWerkjaar still checks the look-up for null.
        CDSSchooljaren->AfterOpen = [this](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"SJ_CODE", "Code"}, {"SJ_OMSCHRIJVING", "Omschrijving"}});
            ZetWerkjaar();
        };
        LESchooljaar = Schermdelen::Keuze(this, "LESchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
        LESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarGekozen(); }); };
        auto* jaarLabel = new QLabel(S("Schooljaar"), this);
        jaarLabel->setBuddy(LESchooljaar);
        top->addWidget(jaarLabel);
        top->addWidget(LESchooljaar);
    }
    // One action serves both phases. FOpgehaald decides which one runs, and Ophalen and Leegmaken
    // change the caption together with that flag.
    FAActie = Basescreens::NewAction(this, S("&Ophalen"), S("AActie"), [this] {
        if (FOpgehaald)
            Toewijzen();
        else
            Ophalen();
    });
    FALeegmaken = Basescreens::NewAction(this, S("&Leegmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    top->addWidget(Basescreens::ActionButton(this, FAActie, S("BActie")));
    top->addWidget(Basescreens::ActionButton(this, FALeegmaken, S("BLeegmaken")));

    const std::pair<const char*, const char*> items[] = {{"Selecteer &alles", "ASelectAll"},
                                                         {"Selecteer &niets", "ASelectNone"},
                                                         {"Selecteer a&ctieven", "ASelectActive"},
                                                         {"Selecteer in dienst op &werkdatum", "ASelectVandaagIndienst"},
                                                         {"Selecteer uit dienst in opgegeven schooljaar",
                                                          "ASelectUitDienstInSchooljaar"}};
    auto* menu = new QMenu(this);
    for (int soort = slAlles; soort <= slUitDienst; ++soort) {
        // Leaving service is tested against the chosen school year, and the groups' variant has no
        // year look-up.
        if (soort == slUitDienst && !leerlingen)
            break;
        QAction* action = Basescreens::NewAction(this, S(items[soort].first), S(items[soort].second),
                                                 [this, soort] { Selecteer(soort); });
        menu->addAction(action);
        FSelectie << action;
    }
    auto* selectie = Named<QToolButton>(S("BSelectie"), this);
    selectie->setText(S("Selectie"));
    selectie->setMenu(menu);
    selectie->setPopupMode(QToolButton::InstantPopup);
    FProgress = Named<QProgressBar>(S("PBVoortgang"), this);
    FProgress->hide();

    FGRPersoneel = Schermdelen::Grid(this, "GRPersoneel", FDSPersoneel);
    FGRPersoneel->SetReadOnly(true);
    // The ticks live in FSelected under DV_ID and not in the dataset, which is read-only.
    FGRPersoneel->SetCheckList(&FSelected, S("DV_ID"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(FOptions);
    auto* midden = new QHBoxLayout();
    midden->addWidget(selectie);
    midden->addWidget(FProgress, 1);
    layout->addLayout(midden);
    layout->addWidget(FGRPersoneel, 1);
    resize(900, 640);
    UpdateActions();
}

// The constructor gave the options frame no connection, so it gets one here, after the base class
// has handled the master. Opening the school years comes last and puts their look-up on the work
// year through AfterOpen.
void TToewijzenInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FOptions->InitDataModule(GetConnection());
    TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
    if (school && school->DataSet())
        LEInstelling->SetLookupDataSet(school->DataSet(), S("SC_ID"), S("IS_CODE"));
    if (CDSSchooljaren)
        CDSSchooljaren->Open();
    UpdateActions();
}

// The look-up yields the SC_ID, and the IS_ID is read from the same row of its dataset. FISID
// stays -1 when nothing is chosen or the row is not found, which keeps fetching disabled.
void TToewijzenInGroepForm::InstellingGekozen()
{
    FSCID = int(LEInstelling->GetLookupID());
    FISID = -1;
    TDataSet* lijst = LEInstelling->LookupDataSet();
    if (FSCID != -1 && lijst && lijst->Active() && lijst->Locate(S("SC_ID"), FSCID))
        FISID = lijst->FieldByName(S("IS_ID"))->AsInteger();
    FOptions->SetISID(FISID);
    UpdateActions();
}

QDate TToewijzenInGroepForm::Datum() const
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    if (!FLeerlingen)
        return werkdatum;
    // Both stay invalid when no year is chosen or found; the result then depends on the work date
    // alone.
    QDate van, ext;
    if (LESchooljaar->GetLookupID() != -1 && CDSSchooljaren->Locate(S("SJ_ID"), LESchooljaar->GetLookupID())) {
        van = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        ext = CDSSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
    }
    return Frmtoewijzeningroep::DatumTeGebruiken(werkdatum, van, ext);
}

// The comparison is made on the resulting date and not on the year itself. Choosing the year that
// contains a work date of 5 March changes nothing, while another year moves the date and restricts
// the options to clearing.
void TToewijzenInGroepForm::SchooljaarGekozen()
{
    FDatum = Datum();
    FOptions->SetAlleenLijstLeegmaken(FDatum != Adminprefs::WerkDatum().date());
}

// The school-year look-up on the work year.
void TToewijzenInGroepForm::ZetWerkjaar()
{
    // The groups' variant has no LESchooljaar, and Locate needs an open dataset.
    if (!LESchooljaar || !CDSSchooljaren->Active())
        return;
    const QString jaar = QString::number(Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date()));
    // With a partial key the code only has to begin with the year number: 2024 also finds a code
    // such as 2024-2025. Without a match the look-up keeps its value.
    if (CDSSchooljaren->Locate(S("SJ_CODE"), jaar, TLocateOptions{loPartialKey}))
        LESchooljaar->SetLookupID(CDSSchooljaren->FieldByName(S("SJ_ID"))->AsLargeInt());
}

// Loads the staff for the whole school year around the date, not just for the day itself, so
// people who left earlier in that year can be selected too.
void TToewijzenInGroepForm::Ophalen()
{
    if (FISID == -1)
        return;
    TCursorGuard wacht;
    // For the pupils the date is computed again and kept in FDatum, since Toewijzen must send the
    // same date that the staff were fetched for.
    const QDate datum = FLeerlingen ? (FDatum = Datum()) : Adminprefs::WerkDatum().date();
    CDSPersoneel->Close();
    // The ticks are DV_IDs of the previous result and would otherwise be carried into the new one.
    FSelected.Clear();
    CDSPersoneel->ParamByName(S("SC_ID"))->SetValue(FSCID);
    CDSPersoneel->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(datum));
    CDSPersoneel->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(datum));
    CDSPersoneel->Open();
    // A change of institution or year from here on would no longer match the rows in the grid.
    // Leegmaken is the way back.
    LEInstelling->setEnabled(false);
    if (LESchooljaar)
        LESchooljaar->setEnabled(false);
    FOpgehaald = true;
    FAActie->setText(S("&Toewijzen"));
    UpdateActions();
}

void TToewijzenInGroepForm::Leegmaken()
{
    CDSPersoneel->Close();
    FSelected.Clear();
    // Without an institution the button stays disabled after it has become Ophalen again.
    FISID = -1;
    FSCID = -1;
    FOpgehaald = false;
    FAActie->setText(S("&Ophalen"));
    LEInstelling->setEnabled(true);
    LEInstelling->SetLookupID(-1);
    if (LESchooljaar) {
        LESchooljaar->setEnabled(true);
        ZetWerkjaar();
    }
    FDatum = Adminprefs::WerkDatum().date();
    UpdateActions();
}

// Sets the tick of each row to the outcome of the rule, so a selection replaces the previous ticks
// and does not add to them.
void TToewijzenInGroepForm::Selecteer(int soort)
{
    if (!HeeftRijen(CDSPersoneel))
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    QDate van, ext;
    if (soort == slUitDienst && LESchooljaar && LESchooljaar->GetLookupID() != -1
        && CDSSchooljaren->Locate(S("SJ_ID"), LESchooljaar->GetLookupID())) {
        van = CDSSchooljaren->FieldByName(S("SJ_GELDIGVAN"))->AsDate();
        ext = CDSSchooljaren->FieldByName(S("SJ_GELDIGEXT"))->AsDate();
    }
    // The loop moves the cursor through the dataset. The bookmark brings the user back to his row,
    // and the disabled controls keep the grid from following every step.
    const TBookmark plaats = CDSPersoneel->GetBookmark();
    CDSPersoneel->DisableControls();
    for (CDSPersoneel->First(); !CDSPersoneel->Eof(); CDSPersoneel->Next()) {
        const QDate dvVan = CDSPersoneel->FieldByName(S("DV_VAN"))->AsDate();
        const QDate dvTot = CDSPersoneel->FieldByName(S("DV_TOT"))->AsDate();
        bool aan = false;
        switch (soort) {
        case slAlles:
            aan = true;
            break;
        case slActieven:
            aan = CDSPersoneel->FieldByName(S("DV_ACTIEF"))->AsString() == S("+");
            break;
        case slInDienst:
            // A missing date counts as unbounded. On a work date of 1 October 2024, a start of 1
            // September 2024 without an end is ticked, but with an end of 30 September 2024 it is
            // not. An end on the work date itself still counts as in service.
            aan = (!dvVan.isValid() || dvVan <= werkdatum) && (!dvTot.isValid() || dvTot >= werkdatum);
            break;
        case slUitDienst:
            // The end of the employment must fall within the chosen year, bounds included. Without
            // a chosen year `van` is invalid and every row is unticked.
            aan = van.isValid() && dvTot.isValid() && dvTot >= van && dvTot <= ext;
            break;
        // slNiets arrives here with `aan` still false, which clears the tick of each row.
        default:
            break;
        }
        const int id = CDSPersoneel->FieldByName(S("DV_ID"))->AsInteger();
        if (aan && !FSelected.Contains(id))
            FSelected.Add(id);
        else if (!aan)
            FSelected.Remove(id);
    }
    if (CDSPersoneel->BookmarkValid(plaats))
        CDSPersoneel->GotoBookmark(plaats);
    CDSPersoneel->EnableControls();
    // The ticks changed outside the dataset, so the grid is asked to repaint itself.
    FGRPersoneel->viewport()->update();
    UpdateActions();
}

// Builds the job values once and replaces only the three personal ones for each staff member. The
// jobs run one after the other; when one throws, the earlier ones have already been sent and the
// rest are not.
void TToewijzenInGroepForm::Toewijzen()
{
    // The button is also enabled when there are rows but no ticks, so the empty selection is
    // caught here.
    if (FSelected.IsEmpty())
        return;
    const QList<int> ids = FSelected.IDs();
    const int opties = FOptions->GetOperatie();
    const QDate datum = FLeerlingen ? FDatum : Adminprefs::WerkDatum().date();
    QString lesverdelingen;
    // The assignments depend on institution and year only, so one query serves all the staff. An
    // empty result stops the fill before any job is sent and before the controls are disabled.
    if (opties & Mijnleerlingopties::opLesverdeling) {
        CDSLesverdeling->Close();
        CDSLesverdeling->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSLesverdeling->ParamByName(S("SJ_ID"))->SetValue(Dbchecks::GetSchooljaarIDFrom(datum));
        CDSLesverdeling->Open();
        if (CDSLesverdeling->IsEmpty())
            Qumoutils::RaiseClientError(S("Geen actieve lesverdeling voor de gekozen school en jaar"));
        TIDList lt;
        for (CDSLesverdeling->First(); !CDSLesverdeling->Eof(); CDSLesverdeling->Next())
            lt.Add(CDSLesverdeling->FieldByName(S("LT_ID"))->AsInteger());
        lesverdelingen = lt.GetAsString();
    }
    // The order is fixed, because the loop fills positions 0, 3 and 4 with U_ID, PS_ID and DV_ID.
    // The groups send these eight values; the pupils add the role map and a false, which makes
    // ten.
    QVariantList data{-1, FISID, FSCID, -1, -1, opties, datum, lesverdelingen};
    if (FLeerlingen)
        // The map only matters to the titulars' option; an institution
        // without a titular type can still be filled otherwise.
        data << ((opties & Mijnleerlingopties::opKlastitularis) ? FOptions->GetMapText() : QString()) << false;
    TCursorGuard wacht;
    const TBookmark plaats = CDSPersoneel->GetBookmark();
    CDSPersoneel->DisableControls();
    FProgress->setRange(0, int(ids.size()));
    FProgress->setValue(0);
    FProgress->show();
    FVerzonden.clear();
    // Used on both the normal and the failing path, so that DisableControls is always matched by
    // EnableControls and the progress bar does not stay visible.
    const auto herstel = [this, plaats] {
        FProgress->hide();
        if (CDSPersoneel->BookmarkValid(plaats))
            CDSPersoneel->GotoBookmark(plaats);
        CDSPersoneel->EnableControls();
    };
    try {
        for (int id : ids) {
            // Locate also makes the row current, and the three fields below are read from it. An
            // id without a row is skipped.
            if (!CDSPersoneel->Locate(S("DV_ID"), id))
                continue;
            data[0] = CDSPersoneel->FieldByName(S("U_ID"))->Value();
            data[3] = CDSPersoneel->FieldByName(S("PS_ID"))->Value();
            data[4] = CDSPersoneel->FieldByName(S("DV_ID"))->Value();
            const QVariant jobData = CreateJobData(data);
            // Recorded before the call, so a job that throws is in the list as well.
            FVerzonden << jobData;
            ExecuteJob(FJobType, -1, jobData);
            FProgress->setValue(FProgress->value() + 1);
        }
    } catch (...) {
        herstel();
        throw;
    }
    herstel();
}

void TToewijzenInGroepForm::UpdateActions()
{
    // FALeegmaken is created after FAActie, so once it exists both can be used.
    if (!FALeegmaken)
        return;
    FAActie->setEnabled(FOpgehaald ? !FSelected.IsEmpty() || HeeftRijen(CDSPersoneel) : FISID != -1);
    for (QAction* action : FSelectie)
        action->setEnabled(HeeftRijen(CDSPersoneel));
}

void TToewijzenInGroepForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Prefs"), S("Operation"), FOptions->GetOperatie());
}

void TToewijzenInGroepForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Must come before the read below, which looks only in the new section.
    MoveOldSettings(ini, S("Prefs"), section + S(".Prefs"), {S("Operation")});
    // The current options are the default, so a missing setting leaves them unchanged.
    FOptions->SetOperatie(ini.ReadInteger(section + S(".Prefs"), S("Operation"), FOptions->GetOperatie()));
}

// The true brings the school year, the selection of staff who left, and the two extra job values.
TMijnLeerlingenInGroepForm::TMijnLeerlingenInGroepForm(QWidget* parent) : TToewijzenInGroepForm(parent, 180, true)
{
    SetCaption(S("Pers Leerlingen toewijzen in groep"));
    SetTabCaption(S("Leerlingen toewijzen in groep"));
}

// Without the school year this variant works with the work date throughout.
TMijnGroepenInGroepForm::TMijnGroepenInGroepForm(QWidget* parent) : TToewijzenInGroepForm(parent, 300, false)
{
    SetCaption(S("Pers Groepen toewijzen in groep"));
    SetTabCaption(S("Groepen toewijzen in groep"));
}
