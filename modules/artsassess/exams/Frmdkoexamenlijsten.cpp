/*
 * Runs a three-page screen for exam lists: the lists themselves, the jury linked to one, and the
 * pupils on it with a sequence number and a time. The constructor wires data sets, actions and
 * widgets; DoSetMasterBrowser ties them to an institution (IS_ID). A page change goes through
 * PaginaGewijzigd, which posts the exam list and opens the data for its DX_ID. Participant changes
 * stay local in FSelectedLeerlingen until SluitDeelnemers applies them, so code that closes that
 * data set calls it first. Reordering reads rows with Deelnemers, computes a new list in
 * Dkoexamenlijst and writes it back with SchrijfDeelnemers.
 */
#include "Frmdkoexamenlijsten.h"

#include "Schermdelen.h"
#include "Dkoexamenlijst.h"

#include "Adminprefs.h"
#include "Newparts.h"
#include "types/Dbchecks.h"
#include "Fraselectgemeente.h"
#include "Iscolor.h"
#include "Pickerbasis.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cGroep = "DKO Evaluatie";
// This provider and the next two feed editable data sets, made with CreateClientDataSet; those
// after them feed read-only ones, made with NewReadOnlyDataSet.
constexpr auto cExamenlijstProvider = "DSPDKOExamenlijst";
constexpr auto cJuryProvider = "DSPDKOExamenlijstJury";
constexpr auto cDeelnemersProvider = "DSPDKOExamenlijstLeerling";
constexpr auto cContactenProvider = "DSPISContact";
constexpr auto cLeerlingenProvider = "DSPDKOLeerlingEvaluatiefiche";
constexpr auto cBrowseLeerlingenProvider = "DSPDKOBrowseExamenlijstLeerling";
constexpr auto cBrowseJuryProvider = "DSPDKOBrowseExamenlijstJury";
constexpr auto cVestigingenProvider = "DSPSelectVPPerIS";
constexpr auto cLocatiesProvider = "DSPSelectLokaalPerIS";
constexpr auto cKlassenProvider = "DSPBrowseDKOKlassen";
constexpr auto cLeerkrachtenProvider = "DSPSelectHuidigPersoneelInDienst";
constexpr auto cVakkenProvider = "DSPSelectIngVak";

// The pages of the screen.
enum TPagina : int { pgExamenlijsten = 0, pgJury = 1, pgLeerlingen = 2 };

// Times of day travel as a date-time on the day times count from.
QTime AlsTijd(const QVariant& value)
{
    // A null stays an invalid QTime, so that the calculations can tell "no time" from midnight.
    if (value.isNull())
        return {};
    // The date part is dropped: 30 December 1899 09:30 becomes 09:30. Values of another kind fall
    // through to the plain time conversion.
    if (value.canConvert<QDateTime>() && value.toDateTime().isValid())
        return value.toDateTime().time();
    return value.toTime();
}

// Gives a time the form that AlsTijd reads back: 09:30 becomes 30 December 1899 09:30. An invalid
// time is stored as 00:00 on that day, so a row without a time reads as midnight once it has been
// written through here.
QVariant AlsWaarde(const QTime& tijd)
{
    return QDateTime(QDate(1899, 12, 30), tijd.isValid() ? tijd : QTime(0, 0));
}

// Does nothing when the query does not deliver the field. Only the display changes, not the value,
// which keeps its date part.
void Tijdveld(TDataSet& dataSet, const char* veld)
{
    if (TField* field = dataSet.FindField(S(veld)))
        field->SetDisplayFormat(S("hh:nn"));
}

// Makes a parameter list limited to one P_Type. The form takes ownership, so the returned pointer
// must not be deleted. The list is still closed here: DoSetMasterBrowser gives it its institution,
// and that method or LaadCaptions opens it.
TInstellingParamClientDataset* ParamLijst(TQumoForm& form, const char* naam, const char* type)
{
    auto* lijst = form.AdoptClientDataSet(std::make_unique<TInstellingParamClientDataset>());
    lijst->SetName(S(naam));
    lijst->ParamByName(S("P_Type"))->SetValue(S(type));
    return lijst;
}

// Fetches the rows again with the current parameters. The Close is needed because opening a data
// set that is already active would leave its rows as they are.
void Heropen(TQumoClientDataSet* dataSet)
{
    dataSet->Close();
    dataSet->Open();
}

} // namespace

// Works in a fixed order: data sets and their data sources, then the actions, then the pages that
// use both. Handlers that mention members created further down, such as the look-ups and FPages,
// read them through this when they fire, not when they are set.
TDKOExamenLijstenForm::TDKOExamenLijstenForm(QWidget* parent)
    : TQumoDBForm(parent), FJuryManager(std::make_unique<TRecSelectionManager>()),
      FLeerlingKeuze(std::make_unique<TIDList>()), FDeelnemerKeuze(std::make_unique<TIDList>())
{
    SetCaption(S("DKO Examenlijsten"));
    SetGroup(S(cGroep));
    SetTabCaption(S("Examenlijsten"));
    SetDefaultBrowserForm(S("TDKOEvaluatieInstellingenForm"));

    // --- the exam lists
    FExamenlijst = CreateClientDataSet(S(cExamenlijstProvider), S("CDSExamenlijst"));
    FExamenlijst->SetIDField(S("DX_ID"));
    FExamenlijst->SetChangedByField(S("DX_VERANDERDDOOR"));
    FExamenlijst->SetChangedOnField(S("DX_VERANDERDOP"));
    // The lists of the current working year are shown. A new record also takes its first school
    // year from this parameter.
    FExamenlijst->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
    FExamenlijst->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DX_CODE", "Code"},
                                  {"DX_OMSCHRIJVING", "Omschrijving"},
                                  {"DX_DATUM", "Datum"},
                                  {"DX_BEGINUUR", "Beginuur"},
                                  {"DX_EINDUUR", "Einduur"},
                                  {"DX_LOKAAL", "Locatie"},
                                  {"DX_STRAAT", "Straat"},
                                  {"DX_STRAATBUS", "Bus"},
                                  {"DX_STRAATNR", "Nummer"},
                                  {"DX_VRIJVELD1", "Vrij veld 1"},
                                  {"DX_VRIJVELD2", "Vrij veld 2"}});
        dataSet.HideFields({"DX_ID", "DX_INSTELLING_FK", "DX_SCHOOLJAAR_FK", "DX_VESTIGING_FK", "DX_LOKAAL_FK",
                            "DX_GEMEENTE_FK", "DX_FLAGS", "DX_VRIJVELD1", "DX_VRIJVELD2", "DX_VRIJPARAM1_FKP",
                            "DX_VRIJPARAM2_FKP", "DX_VERANDERDDOOR", "DX_VERANDERDOP"});
        // The date has to be there because both the school year of the list and the period in
        // which OpenLeerlingen looks for pupils are derived from it.
        for (const char* veld : {"DX_CODE", "DX_OMSCHRIJVING", "DX_DATUM"})
            dataSet.FieldByName(S(veld))->SetRequired(true);
        Tijdveld(dataSet, "DX_BEGINUUR");
        Tijdveld(dataSet, "DX_EINDUUR");
        if (FTypeJury->Active())
            Heropen(FTypeJury);
        // These look-ups depend on the same institution as the exam lists and follow each time the
        // lists open. They are closed before their parameters change, and opened only after the
        // extra parameters of FKlassen and FLeerkrachten are set; otherwise those two would fetch
        // rows for an old year or date.
        const QVariant instelling = FExamenlijst->ParamByName(S("IS_ID"))->Value();
        for (TQumoClientDataSet* lijst : {FVestigingen, FKlassen, FLeerkrachten, FVakken}) {
            lijst->Close();
            lijst->ParamByName(S("IS_ID"))->SetValue(instelling);
        }
        FKlassen->ParamByName(S("SJ_ID"))->SetValue(Adminprefs::WerkJaarID());
        FLeerkrachten->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        for (TQumoClientDataSet* lijst : {FVestigingen, FKlassen, FLeerkrachten, FVakken})
            lijst->Open();
        // The other pages belong to an exam list of the previous result, so the screen returns to
        // the first page. The tab widget is created later in the constructor than this handler,
        // hence the check.
        if (FPages)
            FPages->setCurrentIndex(pgExamenlijsten);
    };
    // A new list belongs to the institution and school year the data set was opened with. The
    // flags start at 0, which leaves each flag bit off.
    FExamenlijst->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DX_INSTELLING_FK"))->SetValue(FExamenlijst->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("DX_SCHOOLJAAR_FK"))->SetValue(FExamenlijst->ParamByName(S("SJ_ID"))->Value());
        dataSet.FieldByName(S("DX_FLAGS"))->SetAsInteger(0);
    };
    FExamenlijst->BeforePost = [this](TDataSet& dataSet) { BeforePostExamenlijst(dataSet); };
    FDSExamenlijst = CreateDataSource(FExamenlijst);
    FDSExamenlijst->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    SetMainDataSource(FDSExamenlijst);
    SetMasterKey(FExamenlijst, S("IS_ID"));
    SetStatusFields({S("DX_CODE"), S("DX_OMSCHRIJVING")});
    SetFieldsToParams({S("DX_ID")});
    SetSaveOnPrint(true);
    AddReportDef(S("Details examenlijst"), S("Examenlijst.arf"), true);
    AddReportDef(S("Puntenlijst op max 100"), S("DKOExamenpntnlijst.arf"));
    SetShippedReportFolder(S(":/artsassess/exams"));

    // --- the jury
    FSelectedJury = CreateClientDataSet(S(cJuryProvider), S("CDSSelectedJury"));
    FSelectedJury->SetIDField(S("DXJ_ID"));
    FSelectedJury->SetChangedByField(S("DXJ_VERANDERDDOOR"));
    FSelectedJury->SetChangedOnField(S("DXJ_VERANDERDOP"));
    FSelectedJury->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IC_NAAM", "Naam"}, {"IC_VOORNAAM", "Voornaam"}, {"DXJ_TYPEJURY", "Type jury"}});
    };
    // The parameter holds the exam list for which OpenJury opened this data set, so a new member
    // is linked to that one.
    FSelectedJury->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DXJ_DKOEXAMENLIJST_FK"))->SetValue(FSelectedJury->ParamByName(S("DX_ID"))->Value());
    };
    // Refuses a contact person who is already on the list. The error is raised before the record
    // is made, so nothing has to be undone. When no double is found, the walk leaves the cursor at
    // the end of the data set.
    FSelectedJury->BeforeInsert = [this](TDataSet&) {
        // The contact person being linked is the current one of the list.
        if (!FJury->Active() || FJury->IsEmpty())
            return;
        const qint64 contact = FJury->FieldByName(S("IC_ID"))->AsLargeInt();
        for (FSelectedJury->First(); !FSelectedJury->Eof(); FSelectedJury->Next())
            if (FSelectedJury->FieldByName(S("DXJ_INSTELLINGCONTACTPERSOON_FK"))->AsLargeInt() == contact)
                Qumoutils::RaiseClientError(FJury->FieldByName(S("IC_NAAM"))->AsString() + S(" ")
                                            + FJury->FieldByName(S("IC_VOORNAAM"))->AsString()
                                            + S(" hangt reeds aan examenlijst"));
    };
    FDSSelectedJury = CreateDataSource(FSelectedJury);
    FDSSelectedJury->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };

    FJury = Basescreens::NewReadOnlyDataSet(*this, S(cContactenProvider), S("CDSJury"));
    FJury->SetIndexFieldNames(S("IC_NAAM"));
    FJury->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IC_NAAM", "Naam"}, {"IC_VOORNAAM", "Voornaam"}, {"IC_TYPE", "Type"}});
    };
    FDSJury = CreateDataSource(FJury);
    FDSJury->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };
    FJuryManager->SetListDatasource(FDSJury);
    FJuryManager->SetSelectionDatasource(FDSSelectedJury);
    // The names are copied so that the grid of linked members can show them; IC_ID is what makes
    // the link, and the check for doubles compares it.
    FJuryManager->AddCopyField(S("IC_NAAM"), S("IC_NAAM"));
    FJuryManager->AddCopyField(S("IC_VOORNAAM"), S("IC_VOORNAAM"));
    FJuryManager->AddCopyField(S("IC_ID"), S("DXJ_INSTELLINGCONTACTPERSOON_FK"));

    // FTypeJury fills the filter on the contact persons, whereas FType holds the jury types that
    // can be given to a linked member. The two are easily mixed up.
    FTypeJury = ParamLijst(*this, "CDSTypeJury", "TPCP");
    FType = ParamLijst(*this, "CDSType", "ELTJ");
    FFlagCaptions = ParamLijst(*this, "CDSFlagCaptions", "ELVFC");
    FCaptions = ParamLijst(*this, "CDSCaptions", "ELVVC");
    FVrijParam1 = ParamLijst(*this, "CDSVrijParam1", "ELVP1");
    FVrijParam2 = ParamLijst(*this, "CDSVrijParam2", "ELVP2");

    // --- the participants: their changes wait until the list closes
    FSelectedLeerlingen = CreateClientDataSet(S(cDeelnemersProvider), S("CDSSelectedLeerlingen"));
    // Posted changes are kept locally, so that a series of additions, swaps and shifts can be sent
    // in one go by SluitDeelnemers or dropped by Bewaakt with CancelUpdates.
    FSelectedLeerlingen->SetAutoCommit(false);
    FSelectedLeerlingen->SetIDField(S("DXL_ID"));
    FSelectedLeerlingen->SetChangedByField(S("DXL_VERANDERDDOOR"));
    FSelectedLeerlingen->SetChangedOnField(S("DXL_VERANDERDOP"));
    // The sequence number is the row order, which both the grid and Deelnemers follow.
    // SchrijfDeelnemers switches this index off while it writes.
    FSelectedLeerlingen->SetIndexFieldNames(S("DXL_VOLGNUMMER"));
    FSelectedLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"DXL_VOLGNUMMER", "Volgnr"},
                                {"DXL_TIJD", "Tijd"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IV_CODE", "Vak"},
                                {"PS_NAAM", "Leerkracht"}});
        dataSet.FieldByName(S("DXL_VOLGNUMMER"))->SetRequired(true);
        Tijdveld(dataSet, "DXL_TIJD");
    };
    FSelectedLeerlingen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DXL_EXAMENLIJST_FK"))
            ->SetValue(FSelectedLeerlingen->ParamByName(S("DX_ID"))->Value());
    };
    FDSSelectedLeerlingen = CreateDataSource(FSelectedLeerlingen);
    FDSSelectedLeerlingen->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };

    FLeerlingen = Basescreens::NewReadOnlyDataSet(*this, S(cLeerlingenProvider), S("CDSLeerlingen"));
    FLeerlingen->SetIndexFieldNames(S("LL_NAAM"));
    FLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IV_CODE", "Vak"},
                                {"PS_NAAM", "Leerkracht"},
                                {"GRAAD", "Graad"},
                                {"LEERJAAR", "Leerjaar"},
                                {"OPTIE", "Optie"}});
    };
    FDSLeerlingen = CreateDataSource(FLeerlingen);
    FDSLeerlingen->OnDataChange = [this](TDataSource&, TField*) { UpdateActies(); };

    // A second, read-only view of the participants for the overview tab. It has its own query, so
    // local changes in FSelectedLeerlingen appear here only after they have been applied and this
    // data set has been opened again.
    FBrowseLeerlingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cBrowseLeerlingenProvider), S("CDSExamenlijstLeerlingen"));
    FBrowseLeerlingen->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    FBrowseLeerlingen->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"DXL_VOLGNUMMER", "Volgnr"},
                                {"DXL_TIJD", "Tijd"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IU_STAMBOEKNUMMER", "Stamboeknummer"},
                                {"IV_CODE", "Vak"},
                                {"PS_NAAM", "Leerkracht"}});
        Tijdveld(dataSet, "DXL_TIJD");
    };
    FBrowseJury = Basescreens::NewReadOnlyDataSet(*this, S(cBrowseJuryProvider), S("CDSExamenlijstJury"));
    FBrowseJury->SetIndexFieldNames(S("IC_NAAM"));
    FBrowseJury->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"IC_NAAM", "Naam"},
                                {"IC_VOORNAAM", "Voornaam"},
                                {"TYPEJURY", "Type jury"},
                                {"IC_STRAAT", "Straat"},
                                {"IC_STRAATNR", "Nummer"},
                                {"GM_POSTNUMMER", "Postnummer"},
                                {"GM_DEELGEMEENTE", "Gemeente"},
                                {"IC_TELEFOON", "Telefoon"},
                                {"IC_EMAIL", "E-mail"}});
    };

    // --- look-ups
    FVestigingen =
        Basescreens::NewReadOnlyDataSet(*this, S(cVestigingenProvider), S("CDSSelectVestigingsplaats"));
    FLocaties = Basescreens::NewReadOnlyDataSet(*this, S(cLocatiesProvider), S("CDSSelectLocatie"));
    FKlassen = Basescreens::NewReadOnlyDataSet(*this, S(cKlassenProvider), S("CDSSelectKlas"));
    FLeerkrachten =
        Basescreens::NewReadOnlyDataSet(*this, S(cLeerkrachtenProvider), S("CDSSelectLeerkracht"));
    // The teacher look-up uses this field as its text, so it is made visible when the query
    // delivers it.
    FLeerkrachten->AfterOpen = [](TDataSet& dataSet) {
        if (TField* omschrijving = dataSet.FindField(S("PS_OMSCHRIJVING")))
            omschrijving->SetVisible(true);
    };
    FVakken = Basescreens::NewReadOnlyDataSet(*this, S(cVakkenProvider), S("CDSSelectVak"));

    // --- actions
    const auto actie = [this](const char* name, const char* caption, auto handler) {
        // The object name is a key: Actie finds the action by it, and the button rows,
        // ToonLeerlingen and UpdateActies pass it as plain text. Renaming an action therefore
        // means changing those places as well.
        QAction* a = Basescreens::NewAction(this, S(caption), S(name), [this, handler] { handler(); });
        a->setToolTip(S(caption));
        FActies << a;
        return a;
    };
    actie("ASelectVestiging", "Selecteer vestiging", [this] { KiesVestiging(); });
    actie("ASelectLocatie", "Selecteer locatie", [this] { KiesLocatie(); });
    actie("AAddJurylid", "Jurylid aan examenlijst koppelen", [this] { FJuryManager->SelectCurrent(); })
        ->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
    actie("AAddAllJuryleden", "Alle juryleden aan examenlijst koppelen", [this] {
        // The grid is not redrawn for each row while all contact persons are handled. The guard
        // switches the controls on again even when linking throws halfway.
        FJury->DisableControls();
        const auto terug = qScopeGuard([this] { FJury->EnableControls(); });
        FJuryManager->SelectAll();
    })->setIcon(Basescreens::AdminIcon(ABMDOUBLERIGHTARROW));
    actie("ADeleteJurylid", "Jurylid van examenlijst ontkoppelen", [this] { FJuryManager->UnSelectCurrent(); })
        ->setIcon(Basescreens::AdminIcon(ABMLEFTARROW));
    actie("ADeleteAllJuryleden", "Alle juryleden van examenlijst ontkoppelen", [this] {
        FJury->DisableControls();
        const auto terug = qScopeGuard([this] { FJury->EnableControls(); });
        FJuryManager->UnSelectAll();
    })->setIcon(Basescreens::AdminIcon(ABMDOUBLELEFTARROW));
    actie("AAddLeerling", "Geselecteerde leerlingen aan examenlijst koppelen", [this] { VoegLeerlingenToe(false); })
        ->setIcon(Basescreens::AdminIcon(ABMRIGHTARROW));
    actie("AAddAllLeerlingen", "Alle leerlingen aan examenlijst koppelen", [this] { VoegLeerlingenToe(true); })
        ->setIcon(Basescreens::AdminIcon(ABMDOUBLERIGHTARROW));
    actie("ADeleteLeerling", "Geselecteerde leerlingen van examenlijst ontkoppelen",
          [this] { VerwijderDeelnemers(false); })
        ->setIcon(Basescreens::AdminIcon(ABMLEFTARROW));
    actie("ADeleteAllLeerlingen", "Alle leerlingen van examenlijst ontkoppelen", [this] { VerwijderDeelnemers(true); })
        ->setIcon(Basescreens::AdminIcon(ABMDOUBLELEFTARROW));
    actie("AShuffle", "Vanaf selectie tijdstip verlagen/verhogen", [this] { Verschuif(); })
        ->setIcon(Basescreens::AdminIcon(abmShuffle));
    actie("AVerwissel", "Geselecteerde leerling verwisselen", [this] { Verwissel(); })
        ->setIcon(Basescreens::AdminIcon(abmChange));
    actie("AInsert", "Geselecteerde leerling verschuiven", [this] { Tussenvoegen(); })
        ->setIcon(Basescreens::AdminIcon(abmTussenvoegen));
    // The helper uses the caption as tooltip, which says too little here, so it is replaced.
    actie("AHernummer", "1..", [this] { Hernummer(); })->setToolTip(S("Hernummeren"));
    actie("ALLHidden", "Alleen &geselecteerde tonen", [this] { ToonLeerlingen(false); });
    actie("ALLShow", "&Alles tonen", [this] { ToonLeerlingen(true); });

    // --- page "Examenlijsten": the grid, the detail and the free fields
    auto* tools = CreateRecordToolBar(S("TBExamenlijst"));
    auto* grid = Basescreens::NewReadOnlyGrid(this, "DBGExamenlijsten", FDSExamenlijst);

    auto* detail = new QWidget(this);
    auto* detailForm = new QFormLayout(detail);
    Basescreens::FieldEdit(detailForm, detail, FDSExamenlijst, "DX_CODE", "EDCode");
    Basescreens::FieldEdit(detailForm, detail, FDSExamenlijst, "DX_OMSCHRIJVING", "EDOmschrijving");
    auto* datum = Basescreens::DateBox(detail, S("EDDatum"));
    datum->Bind(FDSExamenlijst, S("DX_DATUM"));
    detailForm->addRow(S("Datum"), datum);
    for (const auto& [veld, naam, label] : {std::tuple{"DX_BEGINUUR", "EDBeginuur", "Beginuur"},
                                            std::tuple{"DX_EINDUUR", "EDEinduur", "Einduur"}}) {
        auto* edit = Schermdelen::Veld<TQumoDBEdit>(detail, naam, FDSExamenlijst, veld);
        detailForm->addRow(S(label), edit);
    }
    auto* locatieRij = new QHBoxLayout();
    auto* locatie = Schermdelen::Veld<TQumoDBEdit>(detail, "EDLokaal", FDSExamenlijst, "DX_LOKAAL");
    locatieRij->addWidget(locatie, 1);
    // Actie can find these because the actions were created above; the pages must be built after
    // them.
    locatieRij->addWidget(Basescreens::ActionButton(detail, Actie("ASelectVestiging"), S("BSelectVestiging")));
    locatieRij->addWidget(Basescreens::ActionButton(detail, Actie("ASelectLocatie"), S("BSelectLocatie")));
    detailForm->addRow(S("Locatie"), locatieRij);
    Basescreens::FieldEdit(detailForm, detail, FDSExamenlijst, "DX_STRAAT", "EDStraat");
    Basescreens::FieldEdit(detailForm, detail, FDSExamenlijst, "DX_STRAATNR", "EDStraatnr");
    Basescreens::FieldEdit(detailForm, detail, FDSExamenlijst, "DX_STRAATBUS", "EDStraatbus");
    auto* gemeente = Named<TSelectGemeenteFrame>(S("FraGemeente"), detail);
    gemeente->Bind(FDSExamenlijst, S("DX_GEMEENTE_FK"));
    detailForm->addRow(S("Gemeente"), gemeente);

    auto* vrij = new QWidget(this);
    auto* vrijLayout = new QGridLayout(vrij);
    for (int i = 1; i <= 10; ++i) {
        auto* vlag = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(i), vrij);
        vlag->setText(S("Vlag %1").arg(i));
        // The ten boxes edit a single number, DX_FLAGS, each under its own index.
        vlag->Bind(FDSExamenlijst, S("DX_FLAGS"), i);
        // Fills the grid column by column, five to a column: flag 7 comes in row (7 - 1) % 5 = 1
        // and column (7 - 1) / 5 = 1.
        vrijLayout->addWidget(vlag, (i - 1) % 5, (i - 1) / 5);
        FVlaggen << vlag;
    }
    // Rows 0 to 4 hold the flags. The two free fields take rows 5 and 6, the two parameters 7 and
    // 8, and the refresh button ends up in row 9.
    int rij = 5;
    for (const auto& [veld, naam, label] :
         {std::tuple{"DX_VRIJVELD1", "EDVrijVeld1", "Vrij veld 1"}, std::tuple{"DX_VRIJVELD2", "EDVrijVeld2", "Vrij veld 2"}}) {
        auto* titel = new QLabel(S(label), vrij);
        auto* edit = Schermdelen::Veld<TQumoDBEdit>(vrij, naam, FDSExamenlijst, veld);
        titel->setBuddy(edit);
        vrijLayout->addWidget(titel, rij, 0);
        vrijLayout->addWidget(edit, rij++, 1);
        // LaadCaptions sets these labels by position: field 1, field 2, parameter 1, parameter 2.
        // The order of adding here and in the next loop must stay equal to the order of its codes.
        FVrijeLabels << titel;
    }
    for (const auto& [veld, naam, label, lijst] :
         {std::tuple{"DX_VRIJPARAM1_FKP", "LCBVrijParam1", "Vrije parameter 1", FVrijParam1},
          std::tuple{"DX_VRIJPARAM2_FKP", "LCBVrijParam2", "Vrije parameter 2", FVrijParam2}}) {
        auto* titel = new QLabel(S(label), vrij);
        auto* keuze = Named<TQumoCustomLookupEdit>(S(naam), vrij);
        keuze->SetLookupDataSet(lijst, S("P_ID"), S("P_OMSCHRIJVING"));
        // The handler outlives the loop, so it takes its own copy of veld. That copy points to a
        // string literal, which remains valid.
        keuze->OnChange = Guarded([this, keuze, veld = veld] {
            if (!FExamenlijst->Active() || FExamenlijst->IsEmpty())
                return;
            // A field can be set only while the record is being edited or added. Calling Edit from
            // the browse state alone leaves a record that is already being changed as it is.
            if (FExamenlijst->State() == dsBrowse)
                FExamenlijst->Edit();
            const qint64 id = keuze->GetLookupID();
            // A negative id means that nothing is chosen and is stored as null, not as a number.
            FExamenlijst->FieldByName(S(veld))->SetValue(id < 0 ? QVariant() : QVariant(id));
        });
        vrijLayout->addWidget(titel, rij, 0);
        vrijLayout->addWidget(keuze, rij++, 1);
        FVrijeLabels << titel;
    }
    FRefreshCaptions = Named<QToolButton>(S("SBrefresh2"), vrij);
    FRefreshCaptions->setToolTip(S("Benamingen vrije velden ophalen"));
    FRefreshCaptions->setIcon(Basescreens::AdminIcon(abmRefreshCaption));
    // DoSetMasterBrowser enables the button once there is an institution to fetch the captions
    // for.
    FRefreshCaptions->setEnabled(false);
    connect(FRefreshCaptions, &QToolButton::clicked, this, Guarded([this] { LaadCaptions(); }));
    vrijLayout->addWidget(FRefreshCaptions, rij, 0);

    FLijstPages = Named<QTabWidget>(S("PCDetail"), this);
    FLijstPages->addTab(detail, S("Detail"));
    FLijstPages->addTab(vrij, S("Vrije velden"));
    auto* lijstPagina = new QWidget(this);
    auto* lijstLayout = new QVBoxLayout(lijstPagina);
    lijstLayout->addWidget(tools);
    lijstLayout->addWidget(grid, 1);
    lijstLayout->addWidget(FLijstPages);

    // --- page "Juryleden"
    FJuryPages = Named<QTabWidget>(S("PCJury"), this);
    auto* juryOverzicht = new QWidget(this);
    auto* juryOverzichtLayout = new QVBoxLayout(juryOverzicht);
    FJuryOverzicht = Named<QLabel>(S("LBJuryOverzicht"), juryOverzicht);
    auto* juryBrowse = Named<TQumoDBgrid>(S("DBGExamenlijstJury"), juryOverzicht);
    juryBrowse->SetDataSource(CreateDataSource(FBrowseJury));
    juryBrowse->SetReadOnly(true);
    juryOverzichtLayout->addWidget(FJuryOverzicht);
    juryOverzichtLayout->addWidget(juryBrowse, 1);
    auto* juryToevoegen = new QWidget(this);
    auto* juryLayout = new QHBoxLayout(juryToevoegen);
    auto* juryLinks = new QVBoxLayout();
    FFilterTypeJury = Named<TQumoCustomLookupEdit>(S("LUTypeContact"), juryToevoegen);
    FFilterTypeJury->SetLookupDataSet(FTypeJury, S("P_ID"), S("P_OMSCHRIJVING"));
    FFilterTypeJury->OnChange = Guarded([this] { FilterJury(); });
    juryLinks->addWidget(new QLabel(S("Type contactpersoon"), juryToevoegen));
    juryLinks->addWidget(FFilterTypeJury);
    auto* contacten = Basescreens::NewReadOnlyGrid(juryToevoegen, "DBGJury", FDSJury);
    contacten->OnDblClick = Guarded([this] { FJuryManager->SelectCurrent(); });
    juryLinks->addWidget(contacten, 1);
    auto* juryKnoppen = new QVBoxLayout();
    juryKnoppen->addStretch(1);
    // The first letter of the action name is replaced for the button: AAddJurylid gives
    // BAddJurylid.
    for (const char* naam : {"AAddJurylid", "AAddAllJuryleden", "ADeleteJurylid", "ADeleteAllJuryleden"})
        juryKnoppen->addWidget(Basescreens::ActionButton(juryToevoegen, Actie(naam), S("B") + S(naam).mid(1)));
    juryKnoppen->addStretch(1);
    auto* juryRechts = new QVBoxLayout();
    FJuryPaneel = Named<QLabel>(S("LBJuryleden"), juryToevoegen);
    juryRechts->addWidget(FJuryPaneel);
    auto* gekozenJury = Basescreens::NewReadOnlyGrid(juryToevoegen, "DBGSelectedJury", FDSSelectedJury);
    juryRechts->addWidget(gekozenJury, 1);
    auto* typeJury = Named<TQumoCustomLookupEdit>(S("LUTypeJury"), juryToevoegen);
    typeJury->SetLookupDataSet(FType, S("P_ID"), S("P_OMSCHRIJVING"));
    typeJury->OnChange = Guarded([this, typeJury] {
        // The jury type of a member is written at once.
        if (!FSelectedJury->Active() || FSelectedJury->IsEmpty())
            return;
        const qint64 id = typeJury->GetLookupID();
        FSelectedJury->Edit();
        FSelectedJury->FieldByName(S("DXJ_TYPEJURY_FKP"))->SetValue(id < 0 ? QVariant() : QVariant(id));
        // The link is the id in DXJ_TYPEJURY_FKP, but the grid shows the text in DXJ_TYPEJURY.
        // Filling in both keeps the grid right without a new query.
        if (TField* tekst = FSelectedJury->FindField(S("DXJ_TYPEJURY")))
            tekst->SetValue(id < 0 ? QVariant() : QVariant(typeJury->Text()));
        FSelectedJury->Post();
    });
    juryRechts->addWidget(new QLabel(S("Type jury"), juryToevoegen));
    juryRechts->addWidget(typeJury);
    juryLayout->addLayout(juryLinks, 1);
    juryLayout->addLayout(juryKnoppen);
    juryLayout->addLayout(juryRechts, 1);
    FJuryPages->addTab(juryOverzicht, S("Overzicht"));
    FJuryPages->addTab(juryToevoegen, S("Toevoegen"));

    // --- page "Leerlingen"
    FLeerlingPages = Named<QTabWidget>(S("PCLeerlingen"), this);
    auto* llOverzicht = new QWidget(this);
    auto* llOverzichtLayout = new QVBoxLayout(llOverzicht);
    FLeerlingOverzicht = Named<QLabel>(S("LBLeerlingenOverzicht"), llOverzicht);
    auto* llBrowse = Named<TQumoDBgrid>(S("DBGExamenlijstLeerlingen"), llOverzicht);
    llBrowse->SetDataSource(CreateDataSource(FBrowseLeerlingen));
    llBrowse->SetReadOnly(true);
    llOverzichtLayout->addWidget(FLeerlingOverzicht);
    llOverzichtLayout->addWidget(llBrowse, 1);

    auto* llToevoegen = new QWidget(this);
    auto* llLayout = new QHBoxLayout(llToevoegen);
    FLeerlingKeuzePaneel = new QWidget(llToevoegen);
    auto* keuzeLayout = new QVBoxLayout(FLeerlingKeuzePaneel);
    keuzeLayout->setContentsMargins(0, 0, 0, 0);
    auto* filter = new QFormLayout();
    // Makes a filter box over a data set. Its OnChange is set further down, because the location
    // box does more than the others: it also narrows the classes. The combos made by the next
    // helper connect their own signal.
    const auto lookup = [&](const char* naam, const char* label, TQumoClientDataSet* lijst, const char* id,
                            const char* tekst) {
        auto* edit = Named<TQumoCustomLookupEdit>(S(naam), FLeerlingKeuzePaneel);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        filter->addRow(S(label), edit);
        return edit;
    };
    const auto code = [&](const char* naam, const char* label, const char* type) {
        auto* combo = Named<TQumoParamLookupCombo>(S(naam), FLeerlingKeuzePaneel);
        combo->SetParamType(S(type));
        filter->addRow(S(label), combo);
        connect(combo, &QComboBox::currentIndexChanged, this, Guarded([this] { FilterLeerlingen(); }));
        return combo;
    };
    FFilterVestiging = lookup("LUVestiging", "Vestigingsplaats", FVestigingen, "VP_ID", "VP_CODE");
    FFilterLeerjaar = code("LCBLeerjaar", "Leerjaar", "KGLJ");
    FFilterGraad = code("LCBGraad", "Graad", "DKGR");
    FFilterKlas = lookup("LUKlas", "Klas", FKlassen, "KL_ID", "KL_CODE");
    FFilterLeerkracht = lookup("LULeerkracht", "Leerkracht", FLeerkrachten, "PS_ID", "PS_OMSCHRIJVING");
    FFilterVak = lookup("LUVak", "Vak", FVakken, "IV_ID", "IV_CODE");
    FFilterOptie = code("LCBOptie", "Optie", "DKOA");
    FFilterVestiging->OnChange = Guarded([this] {
        const qint64 vp = FFilterVestiging->GetLookupID();
        // Location 12 gives the filter VP_ID=12, so that only its classes can be chosen; no
        // location gives an empty filter. The class list is narrowed before the pupils are
        // filtered.
        FKlassen->MaybeApplyFilter(vp < 0 ? QString() : S("VP_ID=%1").arg(vp));
        FilterLeerlingen();
    });
    for (TQumoCustomLookupEdit* edit : {FFilterKlas, FFilterLeerkracht, FFilterVak})
        edit->OnChange = Guarded([this] { FilterLeerlingen(); });
    keuzeLayout->addLayout(filter);
    FGridLeerlingen = Basescreens::NewReadOnlyGrid(FLeerlingKeuzePaneel, "DBGLeerlingen", FDSLeerlingen);
    // Ticked pupils are kept as DEF_ID values in FLeerlingKeuze, and VoegLeerlingenToe reads them
    // from there instead of from the grid.
    FGridLeerlingen->SetCheckList(FLeerlingKeuze.get(), S("DEF_ID"));
    FGridLeerlingen->OnDblClick = Guarded([this] { VoegLeerlingenToe(false); });
    keuzeLayout->addWidget(FGridLeerlingen, 1);
    auto* llKnoppen = new QVBoxLayout();
    llKnoppen->addStretch(1);
    for (const char* naam : {"AAddLeerling", "AAddAllLeerlingen", "ADeleteLeerling", "ADeleteAllLeerlingen"})
        llKnoppen->addWidget(Basescreens::ActionButton(llToevoegen, Actie(naam), S("B") + S(naam).mid(1)));
    llKnoppen->addStretch(1);
    // The buttons have a named panel of their own, so that ToonLeerlingen can find it and hide it
    // together with the pupil list.
    auto* knoppenPaneel = Named<QWidget>(S("PNKnoppen"), llToevoegen);
    knoppenPaneel->setLayout(llKnoppen);
    auto* keuzeEnKnoppen = new QHBoxLayout();
    keuzeEnKnoppen->addWidget(FLeerlingKeuzePaneel, 1);
    keuzeEnKnoppen->addWidget(knoppenPaneel);
    auto* rechts = new QVBoxLayout();
    auto* bovenRechts = new QHBoxLayout();
    FLeerlingPaneel = Named<QLabel>(S("LBLeerlingen"), llToevoegen);
    bovenRechts->addWidget(FLeerlingPaneel, 1);
    FInterval = Named<QSpinBox>(S("SEInterval"), llToevoegen);
    // In minutes, up to a whole day either way (24 * 60 = 1440). VoegLeerlingenToe and
    // Tussenvoegen use this value; Verschuif asks for a number of its own.
    FInterval->setRange(-1440, 1440);
    FInterval->setValue(0);
    bovenRechts->addWidget(new QLabel(S("Interval"), llToevoegen));
    bovenRechts->addWidget(FInterval);
    bovenRechts->addWidget(new QLabel(S("minuten"), llToevoegen));
    for (const char* naam : {"AShuffle", "AVerwissel", "AInsert", "AHernummer"})
        bovenRechts->addWidget(Basescreens::ActionButton(llToevoegen, Actie(naam), S("B") + S(naam).mid(1)));
    // The pupil list starts visible, so the button starts with the action that hides it.
    FToonKnop = Basescreens::ActionButton(llToevoegen, Actie("ALLHidden"), S("BToonLeerlingen"));
    bovenRechts->addWidget(FToonKnop);
    rechts->addLayout(bovenRechts);
    FGridDeelnemers =
        Basescreens::NewReadOnlyGrid(llToevoegen, "DBGSelectedLeerlingen", FDSSelectedLeerlingen);
    // Ticks in this grid are DXL_ID values and decide only what VerwijderDeelnemers deletes.
    // Swapping, moving and shifting work from the current row.
    FGridDeelnemers->SetCheckList(FDeelnemerKeuze.get(), S("DXL_ID"));
    rechts->addWidget(FGridDeelnemers, 1);
    llLayout->addLayout(keuzeEnKnoppen, 1);
    llLayout->addLayout(rechts, 1);
    FLeerlingPages->addTab(llOverzicht, S("Overzicht"));
    FLeerlingPages->addTab(llToevoegen, S("Toevoegen"));

    FPages = Named<QTabWidget>(S("PCExamenlijst"), this);
    // The order of these three tabs must match TPagina, because PaginaGewijzigd compares the tab
    // index with its values.
    FPages->addTab(lijstPagina, S("Examenlijsten"));
    FPages->addTab(FJuryPages, S("Juryleden"));
    FPages->addTab(FLeerlingPages, S("Leerlingen"));
    // Connected after the tabs are added, since QTabWidget already reports a change when its first
    // tab is inserted and no data can be opened at that point. The handlers may throw, so they run
    // inside RunUserAction.
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PaginaGewijzigd(index); }); });
    connect(FJuryPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { SubPaginaGewijzigd(FJuryPages, index); }); });
    connect(FLeerlingPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { SubPaginaGewijzigd(FLeerlingPages, index); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages, 1);
    resize(1000, 680);
    UpdateActies();
}

// Defined here because the unique_ptr members need the complete types of what they hold when they
// are destroyed.
TDKOExamenLijstenForm::~TDKOExamenLijstenForm() = default;

// The comparison is case-sensitive, and an unknown name gives a null pointer.
QAction* TDKOExamenLijstenForm::Actie(const char* name) const
{
    for (QAction* actie : FActies)
        if (actie->objectName() == QLatin1String(name))
            return actie;
    return nullptr;
}

// Looks for the data source that has IS_ID, starting from the master, and hangs the dependent data
// sets on it. Without a master the source is null for all of them. The links are set before the
// base class runs, so anything it opens already follows the new institution.
void TDKOExamenLijstenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    for (TInstellingParamClientDataset* lijst : {FTypeJury, FType, FFlagCaptions, FCaptions, FVrijParam1, FVrijParam2})
        lijst->SetMasterdataSource(FInstelling, S("IS_ID"));
    for (TQumoClientDataSet* lijst : {FJury, FLeerlingen, FLocaties})
        lijst->SetMasterdataSource(FInstelling, S("IS_ID"));
    FRefreshCaptions->setEnabled(FInstelling != nullptr);
    TQumoDBForm::DoSetMasterBrowser(master);
    // FFlagCaptions and FCaptions are not opened here; LaadCaptions does that when it needs them.
    for (TInstellingParamClientDataset* lijst : {FTypeJury, FType, FVrijParam1, FVrijParam2})
        if (!lijst->Active())
            lijst->Open();
    // The add pages are for users who may insert, edit or delete here.
    const int rechten = DMQumo() ? DMQumo()->GetRights(ClassName()) : 0;
    // 14 is binary 1110. Rights of 1 give 1 & 14 = 0 and hide both add tabs, rights of 6 give 6
    // and show them. Without a data module the rights count as 0.
    const bool toevoegen = (rechten & 14) != 0;
    FJuryPages->setTabVisible(1, toevoegen);
    FLeerlingPages->setTabVisible(1, toevoegen);
}

// Loads the captions again on each show event, so that changed texts turn up when the screen comes
// back. The base class handles the event first.
void TDKOExamenLijstenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    RunUserAction([this] { LaadCaptions(); });
}

void TDKOExamenLijstenForm::LaadCaptions()
{
    if (!FInstelling)
        return;
    // The refresh follows even when the list was open already, because an open list would keep
    // showing the captions it had before.
    const auto vernieuw = [](TInstellingParamClientDataset* lijst) {
        if (!lijst->Active())
            lijst->Open();
        lijst->RefreshCache();
    };
    vernieuw(FFlagCaptions);
    const auto caption = [](TDataSet& lijst, const QString& code) {
        // One missing code ends the loading with an error, so an institution needs the codes VLAG1
        // to VLAG10 as well as the four below. The seventh box, for example, takes its text from
        // VLAG7.
        if (!lijst.Locate(S("P_CODE"), code))
            Qumoutils::RaiseClientError(S("Interne fout: geen caption voor ") + code);
        return lijst.FieldByName(S("P_OMSCHRIJVING"))->AsString();
    };
    for (int i = 1; i <= 10; ++i)
        FVlaggen.at(i - 1)->setText(caption(*FFlagCaptions, S("VLAG%1").arg(i)));
    vernieuw(FCaptions);
    const QStringList codes{S("VELD1"), S("VELD2"), S("PARM1"), S("PARM2")};
    for (int i = 0; i < codes.size(); ++i)
        FVrijeLabels.at(i)->setText(caption(*FCaptions, codes.at(i)));
    vernieuw(FVrijParam1);
    vernieuw(FVrijParam2);
}

// Brings two derived values up to date before the record is stored: the school year, which follows
// from the exam date, and the link to the room, which has to agree with the location and the text
// in the record.
void TDKOExamenLijstenForm::BeforePostExamenlijst(TDataSet& dataSet)
{
    const QDate datum = dataSet.FieldByName(S("DX_DATUM"))->AsDate();
    // The date wins over the year the screen was opened with: an exam date in another school year
    // moves the list to that year. Without a valid date the field keeps its value.
    if (datum.isValid())
        dataSet.FieldByName(S("DX_SCHOOLJAAR_FK"))->SetAsInteger(Dbchecks::GetSchooljaarIDFrom(datum));
    // The room must still be one of the location's: otherwise only its text
    // stays.
    TField* lokaal = dataSet.FieldByName(S("DX_LOKAAL_FK"));
    // Without a linked room the text in DX_LOKAAL is free input, and there is nothing to check.
    if (lokaal->IsNull())
        return;
    // The rooms are fetched anew for the institution of this record. KiesLocatie shares the data
    // set and opens it itself, so it can be closed again below.
    FLocaties->Close();
    FLocaties->ParamByName(S("IS_ID"))->SetValue(dataSet.FieldByName(S("DX_INSTELLING_FK"))->Value());
    FLocaties->Open();
    const qint64 vestiging = dataSet.FieldByName(S("DX_VESTIGING_FK"))->AsLargeInt();
    const QString tekst = dataSet.FieldByName(S("DX_LOKAAL"))->AsString();
    bool gevonden = false;
    // Both conditions must hold for the same row, so a room with the same text at another location
    // does not count. The walk ends at the first match.
    for (FLocaties->First(); !FLocaties->Eof() && !gevonden; FLocaties->Next())
        gevonden = FLocaties->FieldByName(S("LK_VESTIGINGSPLAATS_FK"))->AsLargeInt() == vestiging
                   && FLocaties->FieldByName(S("LK_OMSCHRIJVING"))->AsString() == tekst;
    FLocaties->Close();
    if (!gevonden)
        lokaal->Clear();
}

// Copies the address of the chosen location into the exam list, which then has its own address
// that can be edited separately. The room is left alone here; BeforePostExamenlijst checks it
// against the new location. The changes are not posted yet.
void TDKOExamenLijstenForm::KiesVestiging()
{
    if (!FExamenlijst->Active() || FExamenlijst->IsEmpty())
        return;
    if (FExamenlijst->State() == dsBrowse)
        FExamenlijst->Edit();
    // AfterOpen of the exam lists normally opens this look-up; it is opened here only if it is
    // closed.
    if (!FVestigingen->Active())
        FVestigingen->Open();
    if (!TLookupForm::Execute(this, *FVestigingen, S("VP_CODE"), S("Selecteer vestiging")))
        return;
    TDataSet& vp = *FVestigingen;
    FExamenlijst->FieldByName(S("DX_VESTIGING_FK"))->SetValue(vp.FieldByName(S("VP_ID"))->Value());
    FExamenlijst->FieldByName(S("DX_STRAAT"))->SetValue(vp.FieldByName(S("VP_STRAAT"))->Value());
    FExamenlijst->FieldByName(S("DX_STRAATNR"))->SetValue(vp.FieldByName(S("VP_NUMMER"))->Value());
    FExamenlijst->FieldByName(S("DX_STRAATBUS"))->SetValue(vp.FieldByName(S("VP_BUS"))->Value());
    FExamenlijst->FieldByName(S("DX_GEMEENTE_FK"))->SetValue(vp.FieldByName(S("VP_GEMEENTE_FK"))->Value());
}

void TDKOExamenLijstenForm::KiesLocatie()
{
    if (!FExamenlijst->Active() || FExamenlijst->IsEmpty())
        return;
    if (FExamenlijst->State() == dsBrowse)
        FExamenlijst->Edit();
    FLocaties->Close();
    FLocaties->ParamByName(S("IS_ID"))->SetValue(FExamenlijst->FieldByName(S("DX_INSTELLING_FK"))->Value());
    FLocaties->Open();
    // Closes the rooms on each way out, after a cancel or an error too. Because it runs at the end
    // of the method, the chosen row can still be read for the assignments below.
    const auto sluit = qScopeGuard([this] { FLocaties->Close(); });
    const qint64 vestiging = FExamenlijst->FieldByName(S("DX_VESTIGING_FK"))->AsLargeInt();
    // Offers only the rooms of the location in the record: location 12 gives
    // LK_VESTIGINGSPLAATS_FK=12.
    FLocaties->MaybeApplyFilter(S("LK_VESTIGINGSPLAATS_FK=%1").arg(vestiging));
    if (!TLookupForm::Execute(this, *FLocaties, S("LK_OMSCHRIJVING"), S("Selecteer locatie")))
        return;
    // Id and text are stored as a pair. If the user later types a text that no room of the
    // location has, BeforePostExamenlijst drops the id.
    FExamenlijst->FieldByName(S("DX_LOKAAL_FK"))->SetValue(FLocaties->FieldByName(S("LK_ID"))->Value());
    FExamenlijst->FieldByName(S("DX_LOKAAL"))->SetValue(FLocaties->FieldByName(S("LK_OMSCHRIJVING"))->Value());
}

// ------------------------------------------------------------- pages

void TDKOExamenLijstenForm::PaginaGewijzigd(int index)
{
    if (FWisselt)
        return;
    if (!FExamenlijst->Active() || FExamenlijst->IsEmpty()) {
        // Without an exam list there is nothing to show on the other pages.
        const QSignalBlocker blok(FPages);
        // FPagina still holds the page shown before. The blocker keeps this call from coming back
        // into this method.
        FPages->setCurrentIndex(FPagina);
        return;
    }
    if (FPagina == pgExamenlijsten && index != pgExamenlijsten) {
        // The other pages are opened by DX_ID, so a list that is still being added or edited has
        // to be stored before the user gets there.
        if (FExamenlijst->State() != dsBrowse)
            FExamenlijst->Post();
        const QString omschrijving = FExamenlijst->FieldByName(S("DX_OMSCHRIJVING"))->AsString();
        // Code A1 with description Piano gives the title "A1;Piano".
        const QString titel = FExamenlijst->FieldByName(S("DX_CODE"))->AsString() + S(";") + omschrijving;
        FJuryOverzicht->setText(titel);
        FLeerlingOverzicht->setText(titel);
        FJuryPaneel->setText(S("Juryleden ") + omschrijving);
        FLeerlingPaneel->setText(S("Leerlingen ") + omschrijving);
    }
    // Going to the pupils stores open participant changes inside OpenLeerlingen; going to either
    // of the other pages stores them here. When that throws, FPagina is not updated, so it goes on
    // naming the page that is in view.
    try {
        if (index == pgJury)
            OpenJury();
        if (index == pgLeerlingen)
            OpenLeerlingen();
        else
            SluitDeelnemers();
    } catch (...) {
        // The participants that could not be stored stay: so does the page.
        const QSignalBlocker blok(FPages);
        FPages->setCurrentIndex(FPagina);
        throw;
    }
    FPagina = index;
}

// Index 0 is the overview tab. Returning to it opens the data of the page again, so that members
// or pupils added on the other tab appear in the browse grid. The test on FPages ignores a sub-tab
// whose page is not in view.
void TDKOExamenLijstenForm::SubPaginaGewijzigd(QTabWidget* pages, int index)
{
    if (FWisselt || index != 0)
        return;
    if (pages == FJuryPages && FPages->currentIndex() == pgJury)
        OpenJury();
    else if (pages == FLeerlingPages && FPages->currentIndex() == pgLeerlingen)
        OpenLeerlingen();
}

// Expects a current exam list, which PaginaGewijzigd has checked. The parameters change while the
// data sets are closed, and FilterJury runs after the contact persons are fetched, so that the
// chosen type applies to the new rows.
void TDKOExamenLijstenForm::OpenJury()
{
    const QVariant lijst = FExamenlijst->FieldByName(S("DX_ID"))->Value();
    for (TQumoClientDataSet* ds : {FBrowseJury, FSelectedJury}) {
        ds->Close();
        ds->ParamByName(S("DX_ID"))->SetValue(lijst);
    }
    FBrowseJury->Open();
    Heropen(FJury);
    FSelectedJury->Open();
    FilterJury();
    UpdateActies();
}

void TDKOExamenLijstenForm::OpenLeerlingen()
{
    // Has to come first: further down the data set is closed and gets another DX_ID, which would
    // lose changes that still belong to the previous list.
    SluitDeelnemers();
    const QVariant lijst = FExamenlijst->FieldByName(S("DX_ID"))->Value();
    const QDate datum = FExamenlijst->FieldByName(S("DX_DATUM"))->AsDate();
    FLeerlingen->Close();
    FLeerlingen->ParamByName(S("IS_ID"))->SetValue(FExamenlijst->FieldByName(S("DX_INSTELLING_FK"))->Value());
    // The period is the school year around the exam date, not the current working year, so a list
    // from another year gets the pupils of that year.
    FLeerlingen->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(datum));
    FLeerlingen->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(datum));
    FLeerlingen->Open();
    FilterLeerlingen();
    for (TQumoClientDataSet* ds : {FSelectedLeerlingen, FBrowseLeerlingen}) {
        ds->Close();
        ds->ParamByName(S("DX_ID"))->SetValue(lijst);
        ds->Open();
    }
    // The ticks are ids of rows from before the reopening. Left in place, they could make the next
    // add or delete act on rows the user did not tick now.
    FLeerlingKeuze->Clear();
    FDeelnemerKeuze->Clear();
    UpdateActies();
}

// Sends the local participant changes on and closes the data set. Calling it with the data set
// closed does nothing. An error leaves this method before the Close, so a caller must not go on as
// if the data were stored.
void TDKOExamenLijstenForm::SluitDeelnemers()
{
    if (!FSelectedLeerlingen->Active())
        return;
    // A row that is still being edited becomes part of the pending changes only when it is posted,
    // so this must come before the count.
    if (FSelectedLeerlingen->State() != dsBrowse)
        FSelectedLeerlingen->Post();
    // A refusal keeps every change and the list open.
    if (FSelectedLeerlingen->ChangeCount() > 0)
        FSelectedLeerlingen->ApplyUpdates(0);
    FSelectedLeerlingen->Close();
}

// A refused update also refuses the closing of the window: RunUserAction then returns false, and
// the participants stay on screen with their changes.
bool TDKOExamenLijstenForm::CanClose()
{
    if (!RunUserAction([this] { SluitDeelnemers(); }))
        return false;
    return TQumoDBForm::CanClose();
}

// ------------------------------------------------------------ filters

QString TDKOExamenLijstenForm::LeerlingFilter() const
{
    // Couples each column of the pupil query to the id chosen in its filter box; Dkoexamenlijst
    // makes one filter text of the pairs. A new filter box needs a pair here and a change handler
    // in the constructor.
    return Dkoexamenlijst::LeerlingFilter({{S("DKB_VESTIGINGSPLAATS_FK"), FFilterVestiging->GetLookupID()},
                                           {S("AG_LEERJAAR_FKP"), FFilterLeerjaar->GetLookupID()},
                                           {S("AG_DKOGRAAD_FKP"), FFilterGraad->GetLookupID()},
                                           {S("DKB_KLAS_FK"), FFilterKlas->GetLookupID()},
                                           {S("DKB_LEERKRACHT_FK"), FFilterLeerkracht->GetLookupID()},
                                           {S("DKB_INGERICHTVAK_FK"), FFilterVak->GetLookupID()},
                                           {S("AG_DKOOPTIE_FKP"), FFilterOptie->GetLookupID()}});
}

void TDKOExamenLijstenForm::FilterLeerlingen()
{
    // A filter box can change while the pupils are still closed. The choice is not lost, because
    // OpenLeerlingen calls this method again after opening.
    if (FLeerlingen->Active())
        FLeerlingen->MaybeApplyFilter(LeerlingFilter());
    UpdateActies();
}

// Type 7 gives the filter ic_type_fkp=7 and no choice gives an empty one. The actions are updated
// afterwards because the filter can leave no contact person to link.
void TDKOExamenLijstenForm::FilterJury()
{
    if (!FJury->Active())
        return;
    const qint64 type = FFilterTypeJury->GetLookupID();
    FJury->MaybeApplyFilter(type < 0 ? QString() : S("ic_type_fkp=") + QString::number(type));
    UpdateActies();
}

// ------------------------------------------------------- participants

QList<Dkoexamenlijst::TDeelnemer> TDKOExamenLijstenForm::Deelnemers() const
{
    QList<Dkoexamenlijst::TDeelnemer> lijst;
    if (!FSelectedLeerlingen->Active())
        return lijst;
    if (FSelectedLeerlingen->IsEmpty())
        return lijst;
    // Although the method is const, the walk moves the cursor of the shared data set. The current
    // row is remembered and found again while the controls are off, so the user does not see the
    // selection jump.
    const qint64 huidig = FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt();
    FSelectedLeerlingen->DisableControls();
    // The result follows the active index, so the participants come out by sequence number. A row
    // without a time gets an invalid QTime.
    for (FSelectedLeerlingen->First(); !FSelectedLeerlingen->Eof(); FSelectedLeerlingen->Next())
        lijst << Dkoexamenlijst::TDeelnemer{FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt(),
                                            FSelectedLeerlingen->FieldByName(S("DXL_VOLGNUMMER"))->AsInteger(),
                                            AlsTijd(FSelectedLeerlingen->FieldByName(S("DXL_TIJD"))->Value())};
    FSelectedLeerlingen->LocateID(huidig);
    FSelectedLeerlingen->EnableControls();
    return lijst;
}

// Writes a calculated list back, matching rows on ID. Rows missing from nieuw are left alone, and
// rows equal to their old version are not posted: if only numbers 2 and 5 changed places in a list
// of ten, two rows are written. Callers make sure that the data set is open, not empty and not
// being edited.
void TDKOExamenLijstenForm::SchrijfDeelnemers(const QList<Dkoexamenlijst::TDeelnemer>& nieuw)
{
    const QList<Dkoexamenlijst::TDeelnemer> oud = Deelnemers();
    const qint64 huidig = FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt();
    const QString volgorde = FSelectedLeerlingen->IndexFieldNames();
    // Written without an order, so that no row moves under the loop.
    FSelectedLeerlingen->DisableControls();
    // Runs after an error as well. The order is restored before the controls come back, so the
    // grid is redrawn with sorted rows, and the row that was current is looked up last.
    const auto terug = qScopeGuard([&] {
        FSelectedLeerlingen->SetIndexFieldNames(volgorde);
        FSelectedLeerlingen->EnableControls();
        FSelectedLeerlingen->LocateID(huidig);
    });
    FSelectedLeerlingen->SetIndexFieldNames(QString());
    for (const Dkoexamenlijst::TDeelnemer& d : nieuw) {
        bool gelijk = false;
        for (const Dkoexamenlijst::TDeelnemer& o : oud)
            if (o.ID == d.ID)
                gelijk = o == d;
        // An ID that is not found in the data set is passed over without an error.
        if (gelijk || !FSelectedLeerlingen->LocateID(d.ID))
            continue;
        FSelectedLeerlingen->Edit();
        FSelectedLeerlingen->FieldByName(S("DXL_VOLGNUMMER"))->SetAsInteger(d.Volgnummer);
        FSelectedLeerlingen->FieldByName(S("DXL_TIJD"))->SetValue(AlsWaarde(d.Tijd));
        FSelectedLeerlingen->Post();
    }
}

// Runs a change on the participants and tidies up when it throws. An open edit is cancelled in
// both cases. With wisLokaal the pending changes are dropped too, including those of earlier
// actions that SluitDeelnemers has not applied yet. The exception then goes on to the caller.
void TDKOExamenLijstenForm::Bewaakt(const std::function<void()>& actie, bool wisLokaal)
{
    try {
        actie();
    } catch (...) {
        if (FSelectedLeerlingen->State() != dsBrowse && FSelectedLeerlingen->State() != dsInactive)
            FSelectedLeerlingen->Cancel();
        // Comes after the Cancel, because a half-filled row is not yet among the posted changes
        // that this call undoes.
        if (wisLokaal && FSelectedLeerlingen->Active())
            FSelectedLeerlingen->CancelUpdates();
        throw;
    }
}

// Returns false when the user cancels, with getal unchanged. An answer that Getal turns into 0
// raises an error, so after true the number is never 0.
bool TDKOExamenLijstenForm::VraagGetal(const QString& titel, const QString& vraag, int& getal)
{
    QString antwoord;
    if (!Qumodlg::InputQuery(titel, vraag, antwoord))
        return false;
    getal = Dkoexamenlijst::Getal(antwoord);
    if (getal == 0)
        Qumoutils::RaiseClientError(Dkoexamenlijst::GeenGetal());
    return true;
}

// Adds the whole pupil list, or else the ticked pupils, or else only the current one. TToevoeger
// hands out the number and time for each new row, starting from the present participants, the
// start time of the exam and the interval.
void TDKOExamenLijstenForm::VoegLeerlingenToe(bool alle)
{
    if (!FSelectedLeerlingen->Active() || !FLeerlingen->Active() || FLeerlingen->IsEmpty())
        return;
    // Deelnemers walks through the data set, so a row still being edited is posted first and is
    // counted with the rest.
    if (FSelectedLeerlingen->State() != dsBrowse)
        FSelectedLeerlingen->Post();
    const QList<Dkoexamenlijst::TDeelnemer> lijst = Deelnemers();
    FMaxVolgnr = Dkoexamenlijst::MaxVolgnr(lijst);
    const QTime beginuur = AlsTijd(FExamenlijst->FieldByName(S("DX_BEGINUUR"))->Value());
    FMaxTijdstip = Dkoexamenlijst::MaxTijdstip(lijst, beginuur);
    Dkoexamenlijst::TToevoeger toevoeger(lijst, beginuur, FInterval->value());

    // The pupils in the order they are added.
    QList<int> rijen;
    // The ids are gathered before anything is added, because the loop below moves the cursor of
    // FLeerlingen with Locate. The old position is kept here, and the guard returns to it.
    const QVariant plaats = FLeerlingen->FieldByName(S("DEF_ID"))->Value();
    if (alle) {
        for (FLeerlingen->First(); !FLeerlingen->Eof(); FLeerlingen->Next())
            rijen << FLeerlingen->FieldByName(S("DEF_ID"))->AsInteger();
    } else if (!FLeerlingKeuze->IsEmpty()) {
        // Ticks go before the current row: with two pupils ticked and a third one current, only
        // the two are added.
        rijen = FLeerlingKeuze->IDs();
    } else {
        rijen << FLeerlingen->FieldByName(S("DEF_ID"))->AsInteger();
    }
    FLeerlingen->DisableControls();
    const auto terug = qScopeGuard([&] {
        FLeerlingen->Locate(S("DEF_ID"), plaats);
        FLeerlingen->EnableControls();
    });
    Bewaakt(
        [&] {
            for (const int fiche : std::as_const(rijen)) {
                if (!FLeerlingen->Locate(S("DEF_ID"), fiche))
                    continue;
                const QVariant inuit = FLeerlingen->FieldByName(S("IU_ID"))->Value();
                // A pupil is skipped only when both keys match, so the same IU_ID with another
                // DEF_ID gets a row of its own. The test comes before Volgende is called, so a
                // skipped pupil uses up no number or time.
                if (FSelectedLeerlingen->Locate(S("DXL_INUIT_FK;DXL_EVALUATIEFICHE_FK"), QVariantList{inuit, fiche}))
                    continue;
                const Dkoexamenlijst::TDeelnemer volgende = toevoeger.Volgende();
                FSelectedLeerlingen->Append();
                FSelectedLeerlingen->FieldByName(S("DXL_INUIT_FK"))->SetValue(inuit);
                FSelectedLeerlingen->FieldByName(S("DXL_EVALUATIEFICHE_FK"))->SetAsInteger(fiche);
                // The texts are copied along so that the grid can show the new row before it has
                // been stored and fetched again.
                for (const char* veld :
                     {"LL_NAAM", "LL_VOORNAAM", "PS_CODE", "PS_NAAM", "PS_VOORNAAM", "IV_CODE", "IV_NAAMGEBRUIKER"})
                    FSelectedLeerlingen->FieldByName(S(veld))->SetValue(FLeerlingen->FieldByName(S(veld))->Value());
                FSelectedLeerlingen->FieldByName(S("DXL_VOLGNUMMER"))->SetAsInteger(volgende.Volgnummer);
                FSelectedLeerlingen->FieldByName(S("DXL_TIJD"))->SetValue(AlsWaarde(volgende.Tijd));
                FSelectedLeerlingen->Post();
                FMaxVolgnr = volgende.Volgnummer;
                FMaxTijdstip = volgende.Tijd;
            }
        },
        true);
    // Reached only when adding succeeded; after an error the ticks remain for another attempt.
    // When all pupils were added the ticks played no part, and they are left as they were.
    if (!alle)
        FLeerlingKeuze->Clear();
    FGridLeerlingen->viewport()->update();
    UpdateActies();
}

// Deletes the rows locally; they are removed for good when SluitDeelnemers applies the changes.
// Because Bewaakt gets false, an error halfway leaves pending changes in place.
void TDKOExamenLijstenForm::VerwijderDeelnemers(bool alle)
{
    if (!FSelectedLeerlingen->Active() || FSelectedLeerlingen->IsEmpty())
        return;
    Bewaakt(
        [&] {
            if (alle) {
                // A Delete moves the remaining rows up, so the loop takes the first row until none
                // is left instead of stepping with Next.
                while (!FSelectedLeerlingen->IsEmpty()) {
                    FSelectedLeerlingen->First();
                    FSelectedLeerlingen->Delete();
                }
            } else if (!FDeelnemerKeuze->IsEmpty()) {
                // An id that is no longer in the list is ignored.
                for (const int id : FDeelnemerKeuze->IDs())
                    if (FSelectedLeerlingen->LocateID(id))
                        FSelectedLeerlingen->Delete();
            } else {
                FSelectedLeerlingen->Delete();
            }
        },
        false);
    FDeelnemerKeuze->Clear();
    UpdateActies();
}

// Changes the times by a number of minutes that the user enters. The question comes before the
// guarded part, so a cancel or a wrong number does not cost the pending changes.
void TDKOExamenLijstenForm::Verschuif()
{
    if (!FSelectedLeerlingen->Active() || FSelectedLeerlingen->IsEmpty())
        return;
    int minuten = 0;
    if (!VraagGetal(S("Tijdsverschil"), S("Geef het aantal minuten in om te verschuiven:"), minuten))
        return;
    Bewaakt(
        [&] {
            // The open row is posted before Deelnemers reads the list, so the calculation starts
            // from what the user sees.
            if (FSelectedLeerlingen->State() != dsBrowse)
                FSelectedLeerlingen->Post();
            const qint64 huidig = FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt();
            SchrijfDeelnemers(Dkoexamenlijst::Verschuif(Deelnemers(), huidig, minuten));
        },
        true);
}

// Exchanges the current participant with the one whose sequence number the user enters.
// Dkoexamenlijst calculates the exchange and SchrijfDeelnemers writes only the rows that differ.
void TDKOExamenLijstenForm::Verwissel()
{
    if (!FSelectedLeerlingen->Active() || FSelectedLeerlingen->IsEmpty())
        return;
    int volgnummer = 0;
    if (!VraagGetal(S("Verwisselen met"), S("Leerling met volgnummer:"), volgnummer))
        return;
    Bewaakt(
        [&] {
            if (FSelectedLeerlingen->State() != dsBrowse)
                FSelectedLeerlingen->Post();
            const qint64 huidig = FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt();
            SchrijfDeelnemers(Dkoexamenlijst::Verwissel(Deelnemers(), huidig, volgnummer));
        },
        true);
    // The rows have changed places, so ticks made before the swap are cleared and the grid is
    // repainted to remove them from view.
    FDeelnemerKeuze->Clear();
    FGridDeelnemers->viewport()->update();
}

void TDKOExamenLijstenForm::Tussenvoegen()
{
    if (!FSelectedLeerlingen->Active() || FSelectedLeerlingen->IsEmpty())
        return;
    // Taken before the question is shown, so the participant that moves is the one that was
    // current when the user started.
    const qint64 huidig = FSelectedLeerlingen->FieldByName(S("DXL_ID"))->AsLargeInt();
    int volgnummer = 0;
    if (!VraagGetal(S("Plaats voor volgnummer"), S("Geselecteerd leerling verschuiven voor volgnummer:"), volgnummer))
        return;
    Bewaakt(
        [&] {
            if (FSelectedLeerlingen->State() != dsBrowse)
                FSelectedLeerlingen->Post();
            // The interval of the spin box goes into this calculation, which swapping and
            // renumbering do not need. Pending changes survive an error here, because Bewaakt is
            // called with false.
            SchrijfDeelnemers(Dkoexamenlijst::Verplaats(Deelnemers(), huidig, volgnummer, FInterval->value()));
        },
        false);
    FDeelnemerKeuze->Clear();
    FGridDeelnemers->viewport()->update();
}

// Needs no question: Dkoexamenlijst numbers the participants anew from the list that Deelnemers
// reads.
void TDKOExamenLijstenForm::Hernummer()
{
    if (!FSelectedLeerlingen->Active() || FSelectedLeerlingen->IsEmpty())
        return;
    Bewaakt(
        [&] {
            if (FSelectedLeerlingen->State() != dsBrowse)
                FSelectedLeerlingen->Post();
            SchrijfDeelnemers(Dkoexamenlijst::Hernummer(Deelnemers()));
        },
        true);
    FDeelnemerKeuze->Clear();
    // SchrijfDeelnemers puts the cursor back on the old row; after renumbering it goes to the top
    // of the list instead.
    FSelectedLeerlingen->First();
    FGridDeelnemers->viewport()->update();
}

// Hides or shows the pupil list and the button panel next to it, which leaves more room for the
// participants. The button then gets the opposite action: after hiding it offers ALLShow, after
// showing ALLHidden.
void TDKOExamenLijstenForm::ToonLeerlingen(bool tonen)
{
    FLeerlingKeuzePaneel->setVisible(tonen);
    if (QWidget* knoppen = findChild<QWidget*>(S("PNKnoppen")))
        knoppen->setVisible(tonen);
    Basescreens::SwitchAction(FToonKnop, Actie(tonen ? "ALLHidden" : "ALLShow"));
}

void TDKOExamenLijstenForm::UpdateActies()
{
    // The data sources get handlers that call this method before the constructor has made the
    // actions. Until then there is nothing to enable.
    if (FActies.isEmpty())
        return;
    const bool leerlingen = FLeerlingen->Active() && !FLeerlingen->IsEmpty();
    const bool deelnemers = FSelectedLeerlingen->Active() && !FSelectedLeerlingen->IsEmpty();
    // For the jury the selection manager decides, on the basis of its two data sources. For the
    // pupils it is enough that the data set concerned is open and has rows.
    Actie("AAddJurylid")->setEnabled(FJuryManager->GetAllowSelectCurrent());
    Actie("AAddAllJuryleden")->setEnabled(FJuryManager->GetAllowSelectAll());
    Actie("ADeleteJurylid")->setEnabled(FJuryManager->GetAllowUnSelectCurrent());
    Actie("ADeleteAllJuryleden")->setEnabled(FJuryManager->GetAllowUnSelectAll());
    for (const char* naam : {"AAddLeerling", "AAddAllLeerlingen"})
        Actie(naam)->setEnabled(leerlingen);
    for (const char* naam : {"ADeleteLeerling", "ADeleteAllLeerlingen", "AShuffle", "AVerwissel", "AInsert", "AHernummer"})
        Actie(naam)->setEnabled(deelnemers);
}

// Passes the keys of the current exam list to the report as name=value texts, such as DX_ID=12 for
// list 12. Without a current list only the parameters of the base class are given.
void TDKOExamenLijstenForm::DoOnGetPrintParams(QStringList& params)
{
    if (FExamenlijst->Active() && !FExamenlijst->IsEmpty())
        params << S("IS_ID=") + FExamenlijst->FieldByName(S("DX_INSTELLING_FK"))->AsString()
               << S("DX_ID=") + FExamenlijst->FieldByName(S("DX_ID"))->AsString()
               << S("SJ_ID=") + FExamenlijst->FieldByName(S("DX_SCHOOLJAAR_FK"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Opens the extra report data for the current exam list, since printing can start from the first
// page, where the jury and participants have not been opened for that list.
bool TDKOExamenLijstenForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    if (!FExamenlijst->Active() || FExamenlijst->IsEmpty())
        return true;
    // The jury and participants of the list print beside it.
    const QVariant lijst = FExamenlijst->FieldByName(S("DX_ID"))->Value();
    for (TQumoClientDataSet* ds : {FBrowseJury, FSelectedLeerlingen}) {
        // A data set that is already open for this list is used as it is. For the participants
        // that includes local changes that have not been applied yet.
        if (ds->Active() && ds->ParamByName(S("DX_ID"))->Value() == lijst)
            continue;
        // The participants still belong to another list here, so their changes are stored before
        // the parameter changes. The jury overview is read-only and has nothing to save.
        if (ds == FSelectedLeerlingen)
            SluitDeelnemers();
        ds->Close();
        ds->ParamByName(S("DX_ID"))->SetValue(lijst);
        ds->Open();
    }
    return true;
}

// Hands the report the live data sets of the screen, not copies, so they must stay open while it
// prints. DoBeforePrint sets them to the right list.
QList<TDataSet*> TDKOExamenLijstenForm::ExtraReportDataSets() const
{
    return {FBrowseJury, FSelectedLeerlingen};
}
