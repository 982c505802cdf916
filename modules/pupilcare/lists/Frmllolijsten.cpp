/*
 * Fills a read-only grid of pupils from the data set of the filter frame and hangs the follow-up
 * links and the print data on that same source. The derived forms hand a provider and grid columns
 * to the shared base constructor, then set captions, switches and reports in their own. Nothing is
 * fetched until the first show, which sets the role filter, starts the frame and then opens the
 * list. The two link switches travel to the opened guidance and intervention screens, and one of
 * them also narrows the guidance cases opened for printing. The list per institution reads its
 * school from the master browser at each opening.
 */
#include "Frmllolijsten.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frafilterinterventie.h"
#include "Frallobase.h"
#include "pupils/Mijnleerlingen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

using TKolommen = QList<QPair<QString, QString>>;

TKolommen Kolommen(std::initializer_list<std::pair<const char*, const char*>> lijst)
{
    TKolommen kolommen;
    for (const auto& [veld, titel] : lijst)
        kolommen.append({S(veld), S(titel)});
    return kolommen;
}

// Built once, at the first call, and shared by the lists that use it. The order counts: the list
// per institution changes the caption at index 7, SC_INSTELLINGSNUMMER, so a column put in before
// it shifts that change to another column.
const TKolommen& MijnKolommen()
{
    static const TKolommen kolommen = Kolommen({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"KL_CODE", "Klas"},
                                                {"KL_OMSCHRIJVING", "Klas omschrijving"}, {"KG_CODE", "Klasgroep "},
                                                {"LB_VAN", "Loopbaan van "}, {"LB_TOT", "Loopbaan tot "},
                                                {"SC_INSTELLINGSNUMMER", "Instellingsnummer"}, {"IS_CODE", "Instelling "},
                                                {"IS_NAAMGEBRUIKER", "Naam instelling"}});
    return kolommen;
}

} // namespace

namespace Llolijsten {

// Adds one link per table row that fits the kind of list. Eigen skips Modules and
// Leerlingkenmerken, which leaves 10 of the 12 links, 6 of them hidden: Afwezig, Zorg, Rapport,
// Loopbaan, Contract and Toetsen. Mijn gets all 12 and Zorgfiche gets 11, without Modules; both
// hide just Rapport.
void VoegVolgLinksToe(TQumoDBForm& form, TDataSource* bron, TLinks soort)
{
    // The follow-up views of the chosen pupil; hidden ones stay reachable
    // by name.
    const struct
    {
        const char* Naam;
        const char* Klasse;
        bool VerborgenEigen;
        bool AlleenMijn;
        bool NietZorgfiche;
    } links[] = {{"Begeleiding", "TLLOBegeleidingForm", false, false, false},
                 {"Interventie", "TLLOInterventieForm", false, false, false},
                 {"Afwezig", "TLLOAfwezigForm", true, false, false},
                 {"Ped. team", "TLLOPedagogischTeamForm", false, false, false},
                 {"Zorg", "TLLOMedischForm", true, false, false},
                 {"Rapport", "TLLORapportForm", true, false, false},
                 {"Contact", "TLLOContactForm", false, false, false},
                 {"Loopbaan", "TLLOLoopbaanForm", true, false, false},
                 {"Modules", "TLLOLeerlingModulesForm", false, true, true},
                 {"Contract", "TLLOContractForm", true, false, false},
                 {"Leerlingkenmerken", "TLLOGOKForm", false, true, false},
                 {"Toetsen", "TLLOToetsenForm", true, false, false}};
    for (const auto& link : links) {
        if ((soort == TLinks::Eigen && link.AlleenMijn) || (soort == TLinks::Zorgfiche && link.NietZorgfiche))
            continue;
        const QString naam = S(link.Naam);
        form.AddFormLink(naam, naam, S(link.Klasse), naam == QLatin1String("Interventie"));
        // The link is looked up again by its name to set the rest, so a name may occur once in the
        // table.
        TQumoFormLink* gemaakt = form.FindFormLink(naam);
        gemaakt->MasterSource = bron;
        gemaakt->Hidden = naam == QLatin1String("Rapport") || (soort == TLinks::Eigen && link.VerborgenEigen);
    }
}

} // namespace Llolijsten

// The filter frame comes first, because the main source, the master of the guidance cases, the
// grid and the links all hang on the data set and source it owns.
TLLOLeerlingenLijstForm::TLLOLeerlingenLijstForm(QWidget* parent, const QString& provider, const TKolommen& kolommen,
                                                 bool eigen)
    : TQumoDBForm(parent)
{
    SetGroup(S("Leerling"));
    FFilter = Named<TFilterInterventieFrame>(S("FilterInterventieFrame"), this, provider, this);
    TQumoClientDataSet* leerlingen = FFilter->CDSLeerlingen();
    // Wraps the handler already on the data set: that one runs first, then the columns are set,
    // again at each opening. Each name in the column list must be a field of the provider's
    // result.
    leerlingen->AfterOpen = [base = leerlingen->AfterOpen, kolommen](TDataSet& dataSet) {
        base(dataSet);
        // All fields start hidden, so a field the provider adds does not turn up in the grid by
        // itself. Fields such as LL_ID and LL_NAAMSORT stay out of sight but remain usable for the
        // master link and the sorting.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const auto& [veld, titel] : kolommen) {
            TField* field = dataSet.FieldByName(veld);
            field->SetVisible(true);
            field->SetGridCaption(titel);
        }
    };
    SetMainDataSource(FFilter->DSLeerlingen());
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoRecordChanges(*this);

    // The guidance cases follow the current pupil through LL_ID. They are not opened here but in
    // DoBeforePrint, so browsing the list does not need them.
    FBegeleidingen = CreateClientDataSet(S("DSPLLOLeerlingBegeleiding"), S("CDSBegeleidingen"));
    FBegeleidingen->SetReadOnly(true);
    FBegeleidingen->SetMasterdataSource(FFilter->DSLeerlingen(), S("LL_ID"));
    // The switch is read at opening and not here, since the derived constructors set it after this
    // constructor has run. Own interventions pass the user's id, the other lists -1.
    FBegeleidingen->BeforeOpen = [this](TDataSet&) {
        FBegeleidingen->ParamByName(S("AangemaaktDoor"))->SetValue(FCheckAangemaaktDoor ? GetUID() : -1);
    };
    FBegeleidingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("BG_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };

    FGrid = Named<TQumoDBgrid>(S("GRLeerlingen"), this);
    FGrid->SetDataSource(FFilter->DSLeerlingen());
    FGrid->SetReadOnly(true);
    // Sorting on a name column goes by its separate sort field: LL_NAAM becomes LL_NAAMSORT,
    // whatever the case of the letters. Other fields pass unchanged.
    FGrid->OnGetSortField = [](QString& veld) {
        if (veld.compare(S("LL_NAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_NAAMSORT");
        else if (veld.compare(S("LL_VOORNAAM"), Qt::CaseInsensitive) == 0)
            veld = S("LL_VOORNAAMSORT");
    };
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    Llolijsten::VoegVolgLinksToe(*this, FFilter->DSLeerlingen(), eigen ? Llolijsten::TLinks::Eigen : Llolijsten::TLinks::Mijn);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CreateRecordToolBar(S("TBLijst")));
    layout->addWidget(FFilter);
    // The stretch of 1 gives the spare height to the grid, not to the filter.
    layout->addWidget(FGrid, 1);
}

// Just stores the switches. They are read when a link screen is created and when the guidance
// cases open, so a later call in a derived constructor replaces an earlier one.
void TLLOLeerlingenLijstForm::SetLinkChecks(bool aangemaaktDoor, bool schoolID)
{
    FCheckAangemaaktDoor = aangemaaktDoor;
    FCheckSchoolID = schoolID;
}

void TLLOLeerlingenLijstForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    // The switches of the guidance and intervention screens, by their names.
    if (link.Name.compare(S("Begeleiding"), Qt::CaseInsensitive) == 0
        || link.Name.compare(S("Interventie"), Qt::CaseInsensitive) == 0) {
        // Set before the base method runs, so the screen already carries both values when the base
        // works on it.
        form.setProperty("CheckAangemaaktDoor", FCheckAangemaaktDoor);
        form.setProperty("CheckSchoolID", FCheckSchoolID);
    }
    TQumoDBForm::DoCreateLinkForm(form, link);
}

void TLLOLeerlingenLijstForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FGestart)
        return;
    // Set before the loading, so a failed start is not repeated at the next show and later shows
    // keep the user's filter.
    FGestart = true;
    RunUserAction([this] {
        // StartRolFilter is asked here and not in the constructor, where a virtual call would not
        // reach the override of the derived form.
        FFilter->SetRolFilter(StartRolFilter());
        FFilter->InitFrameObjects(GetUID());
        FFilter->CDSLeerlingen()->Close();
        FFilter->CDSLeerlingen()->Open();
    });
}

QString TLLOLeerlingenLijstForm::GetReportFileName(const QString& reportName)
{
    return TLLOBaseForm::ShippedReportFileName(TQumoDBForm::GetReportFileName(reportName));
}

bool TLLOLeerlingenLijstForm::DoBeforePrint(const QString& reportName)
{
    // When the base refuses the print, the guidance cases stay unopened. Once opened they are left
    // open, and a next print uses the same set.
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (!FBegeleidingen->Active())
        FBegeleidingen->Open();
    return true;
}

QList<TDataSet*> TLLOLeerlingenLijstForm::ExtraReportDataSets() const
{
    return {FBegeleidingen};
}

// --- own interventions ---------------------------------------------------------------------------

TLLOEigenInterventiesForm::TLLOEigenInterventiesForm(QWidget* parent)
    : TLLOLeerlingenLijstForm(parent, S("DSPLLOEigenInterventies"),
                              Kolommen({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"},
                                        {"IU_STAMBOEKNUMMER", "Stamboeknr "}, {"LB_VAN", "Loopbaan van "},
                                        {"LB_TOT", "Loopbaan tot "}, {"SC_INSTELLINGSNUMMER", "Instellingsnummer "},
                                        {"SC_NAAM", "School"}, {"IS_CODE", "Instelling "},
                                        {"IS_NAAMGEBRUIKER", "Naam instelling"}, {"KG_CODE", "Klasgroep "},
                                        {"KL_CODE", "Klas"}, {"KL_OMSCHRIJVING", "Klas omschrijving"}}),
                              true)
{
    SetCaption(S("LLvolg Overzicht Leerlingen met eigen interventies of begeleidingen"));
    SetTabCaption(S("Leerlingen met eigen interventies of begeleidingen"));
    SetLinkChecks(true, false);
    AddReportDef(S("Begeleiding in behandeling"), S("llo-beg-in-behandeling.arf"), true);
    AddReportDef(S("Begeleidingen per type"), S("llo-type-periode.arf"));
    AddReportDef(S("Begeleidingen per periode"), S("llo-periode.arf"));
}

void TLLOEigenInterventiesForm::showEvent(QShowEvent* event)
{
    // The base goes first, as it starts the filter at the first show. The focus moves at each
    // show; without a child of that name it stays where it was.
    TLLOLeerlingenLijstForm::showEvent(event);
    // The own list starts on the from date.
    if (QWidget* vanaf = Filter()->findChild<QWidget*>(S("EDVanafDatum")))
        vanaf->setFocus();
}

// No session of this type, no pupil info and a role value of 0 all end in cAlleRollen, so the list
// never starts with role filter 0. Another value, such as 5, is passed as it is.
int TLLOEigenInterventiesForm::StartRolFilter()
{
    auto* sessie = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    TMijnleerlingenInfo* info = sessie != nullptr ? sessie->GetMijnLeerlingenInfo() : nullptr;
    const int rollen = info != nullptr ? info->AlleRollen() : 0;
    return rollen == 0 ? Llofilterregels::cAlleRollen : rollen;
}

void TLLOEigenInterventiesForm::DoOnGetPrintParams(QStringList& params)
{
    // In Qt's date format MM is the month and mm the minutes, so the capitals matter here.
    params << S("UserID=") + QString::number(GetUID())
           << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"));
    TLLOLeerlingenLijstForm::DoOnGetPrintParams(params);
}

// --- my pupils -----------------------------------------------------------------------------------

TLLOKlasBegeleiderLeerlingen::TLLOKlasBegeleiderLeerlingen(QWidget* parent)
    : TLLOKlasBegeleiderLeerlingen(parent, S("DSPLLOMijnLeerlingen"), MijnKolommen())
{
    SetCaption(S("LLvolg Overzicht leerlingen van klasbegeleider"));
    SetTabCaption(S("Leerlingen van Klasbegeleider"));
    AddReportDef(S("Overzicht leerlingen"), S("KlaslijstLVS.arf"), true);
}

// The constructor for derived lists leaves out captions and reports. A derived list therefore does
// not inherit the report "Overzicht leerlingen" and adds its own.
TLLOKlasBegeleiderLeerlingen::TLLOKlasBegeleiderLeerlingen(QWidget* parent, const QString& provider,
                                                           const TKolommen& kolommen)
    : TLLOLeerlingenLijstForm(parent, provider, kolommen, false)
{
    SetLinkChecks(false, false);
}

void TLLOKlasBegeleiderLeerlingen::DoOnGetPrintParams(QStringList& params)
{
    params << S("UserID=") + QString::number(GetUID());
    TLLOLeerlingenLijstForm::DoOnGetPrintParams(params);
}

// --- my pupils per institution -------------------------------------------------------------------

TLLOKlasBegeleiderLeerlingenPerIS::TLLOKlasBegeleiderLeerlingenPerIS(QWidget* parent)
    : TLLOKlasBegeleiderLeerlingen(parent, S("DSPLLOMijnLeerlingenPerIS"),
                                   TKolommen{{S("IU_STAMBOEKNUMMER"), S("Stamboeknr ")}} + [] {
                                       // Works on a copy, so the shared columns keep their
                                       // caption. Index 7 counts before IU_STAMBOEKNUMMER is put
                                       // in front; in the finished list that column stands at 8.
                                       TKolommen kolommen = MijnKolommen();
                                       kolommen[7].second = S("Instellingsnummer ");
                                       return kolommen;
                                   }())
{
    SetCaption(S("LLvolg Overzicht leerlingen van klasbegeleider in instelling"));
    SetTabCaption(S("Leerlingen van Klasbegeleider"));
    SetDefaultBrowserForm(S("TLLOBrowseInstellingenForm"));
    // Replaces the two false values that the base constructor has just set.
    SetLinkChecks(false, true);
    SetFieldsToParams({S("IS_ID")});
    AddReportDef(S("Overzicht van begeleidingen"), S("llo-inst.arf"), true);
    AddReportDef(S("Overzicht leerlingen"), S("KlaslijstLVS.arf"));
    TQumoClientDataSet* leerlingen = Filter()->CDSLeerlingen();
    // The school goes into the filter state before the handler that was already there runs.
    // Reading it at each opening makes the list follow the current row of the master, whose field
    // DoSetMasterBrowser has stored.
    leerlingen->BeforeOpen = [this, base = leerlingen->BeforeOpen](TDataSet& dataSet) {
        Filter()->SetSchoolID(TLLOBaseForm::IDOf(FMasterSCID));
        base(dataSet);
    };
}

// Both sources are checked before a member changes, so a failure keeps the earlier fields and does
// not reach the base. A null master ends in the school error.
void TLLOKlasBegeleiderLeerlingenPerIS::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* school = master != nullptr ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    if (school == nullptr || school->DataSet() == nullptr)
        Qumoutils::RaiseClientError(S("Geen SCHOOL-ID gevonden"));
    TDataSource* instelling = FindDataSourceWithField(master, S("IS_ID"));
    if (instelling == nullptr || instelling->DataSet() == nullptr)
        Qumoutils::RaiseClientError(S("Geen INSTELLING-ID gevonden"));
    // These fields belong to the master's data sets and are merely borrowed; their values are read
    // later, at opening and at printing.
    FMasterSCID = school->DataSet()->FindField(S("SC_ID"));
    FMasterISID = instelling->DataSet()->FindField(S("IS_ID"));
    TLLOKlasBegeleiderLeerlingen::DoSetMasterBrowser(master);
}

void TLLOKlasBegeleiderLeerlingenPerIS::DoOnGetPrintParams(QStringList& params)
{
    // The base classes append after these, so the order is WerkDatum, IS_ID, UserID and then what
    // the shared base adds.
    params << S("WerkDatum=") + Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy"))
           << S("IS_ID=") + QString::number(TLLOBaseForm::IDOf(FMasterISID));
    TLLOKlasBegeleiderLeerlingen::DoOnGetPrintParams(params);
}
