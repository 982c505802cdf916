/*
 * Runs the browsers around staff evaluation: the evaluators of an institution, the persons an
 * evaluator has to evaluate, and the conversations of the logged-on user. The persons list is a
 * shared base whose two descendants differ in where the evaluator's id and the list of
 * institutions come from. Choosing an institution sets its IS_ID and SC_ID, and the persons are
 * then reloaded with those values as parameters. In the conversations form the current row drives
 * the questionnaires and the documents, which are loaded only while their tab is in front.
 * Throughout, -1 stands for no id.
 */
#include "Frmevaluatorlijsten.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Frmpersoneelvragenlijst.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cEvaluatorenProvider = "DSPSelectEvaluatorenIS";
constexpr auto cPersonenProvider = "DSPMijnTeEvaluerenPersonen";
constexpr auto cEvaluatorScholen = "DSPSelectEvaluatorSchool";
constexpr auto cMijnInstellingen = "DSPSelectMijnInstellingenPS";
constexpr auto cMijnEvaluaties = "DSPMijnEvaluaties";
constexpr auto cVragenlijsten = "DSPBrowseVragenlijstenPerEvaluatie";
constexpr auto cPersoonInfo = "DSPPersoneelInfo";
constexpr auto cKast = "PEVAL";
constexpr auto cOverzichtPersonen = "Overzicht te evalueren personeelsleden";
constexpr auto cOverzichtMijn = "Overzicht mijn evaluaties";
// Used both to register the report and to recognise it in DoPrint, so the two must keep sharing
// this constant.
constexpr auto cVragenlijst = "Vragenlijst";

// Turns a bare report name into the file to print. Printing is initialised first, because the
// manager is asked for right after; without a manager the name comes back unchanged.
QString ReportFile(const QString& file)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

// The personnel id of the logged-on user, or -1 when the current data module is not the admin one
// (the cast then gives null). Callers test for that value before they load anything personal.
int MijnPersoneelID()
{
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    return dm ? dm->GetmijnpersoneelID() : -1;
}

} // namespace

// --- the evaluators of an institution

TBrowseEvaluatorenForm::TBrowseEvaluatorenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S(cEvaluatorenProvider), S("PS_ID"))
{
    SetCaption(S("eval Overzicht evaluatoren per instelling"));
    SetTabCaption(S("Overzicht evaluatoren per instelling"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtISForm"));
    // IS_ID ties the list to the institution current in the master browser.
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")},
                {S("DV_ACTIEF"), S("Actief")}});
    SetSortField(S("PS_NAAM;PS_VOORNAAM"));
    // PS_ID has to travel along: TBrowseTeEvaluerenPersonenForm, linked below, looks for that
    // field in its master and raises an error without it.
    SetFieldsToParams({S("PS_ID"), S("IS_ID")});
    AddFormLink(S("Te evalueren personen"), S("Te evalueren personen"), S("TBrowseTeEvaluerenPersonenForm"), true);
    AddFormLink(S("Overzicht gesprekken"), S("Overzicht gesprekken"), S("TEvaluatorOpvolgingPerPeriodeForm"));
    ShowLinkBar();
}

// Sets the work date on each open and not once in the constructor, so a reopened list follows a
// changed work date. Only the date part is passed.
void TBrowseEvaluatorenForm::DoBeforeOpen()
{
    CDSBrowse()->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
}

// --- the persons to evaluate

TTeEvaluerenPersonenBasisForm::TTeEvaluerenPersonenBasisForm(QWidget* parent, const QString& instellingenProvider)
    : TBrowseBasisForm(parent, S(cPersonenProvider), S("DV_ID"))
{
    SetTabCaption(S("Te evalueren personen"));
    SetGroup(S("Personeel"));
    SetColumns({{S("PS_CODE"), S("Code")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")}});
    TQumoClientDataSet* personen = CDSBrowse();
    personen->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    personen->AddCalcField(S("SC_ID"), TFieldType::ftInteger);
    // Stamps the chosen institution on every person, so links and detail screens can read IS_ID
    // and SC_ID from the row itself. With institution 12 chosen each row carries IS_ID 12; with
    // none chosen, or the institutions closed, both fields are null. FInstellingen is read when
    // the fields are calculated, so it may be created further down.
    personen->OnCalcFields = [this](TDataSet& dataSet) {
        const bool open = FInstellingen->Active() && FGekozenIS != -1;
        dataSet.FieldByName(S("IS_ID"))->SetValue(open ? QVariant(FGekozenIS) : QVariant());
        dataSet.FieldByName(S("SC_ID"))->SetValue(open ? FGekozenSC : QVariant());
    };
    // IS_ID is the calculated field from above, not a column of the provider.
    SetFieldsToParams({S("PS_ID"), S("DV_ID"), S("IS_ID")});
    AddFormLink(S("Opvolging"), S("Opvolging"), S("TPersoneelOpvolgingForm"), true);
    AddFormLink(S("Fiche"), S("Fiche"), S("TPersoneelFicheForm"));
    SetLinkWithoutRecords(S("Fiche"));
    AddFormLink(S("Adressen"), S("Adressen"), S("TPersoneelAdresForm"));
    AddFormLink(S("Gezin"), S("Gezin"), S("TPersoneelGezinForm"));
    AddFormLink(S("Diploma"), S("Diploma"), S("TPersoneelDiplomaForm"));
    AddFormLink(S("Cumul"), S("Cumul"), S("TPersoneelCumulForm"));
    AddFormLink(S("Dienstverband"), S("Dienstverband"), S("TDienstVerbandForm"));
    AddFormLink(S("Opdrachten"), S("Opdrachten"), S("TPersoneelOpdrachtenForm"));
    AddFormLink(S("Dienstonderbrekingen"), S("Dienstonderbrekingen"), S("TPersoneelDOForm"));
    AddFormLink(S("Personeel documenten"), S("Personeel documenten"), S("TPersoneelDocumentenForm"));
    // The link is looked up by the name it was added with on the previous line and the result is
    // used without a test, so the two texts must stay equal.
    FindFormLink(S("Personeel documenten"))->Hidden = true;
    ShowLinkBar();
    AddReportDef(S(cOverzichtPersonen), S("omijnteevalueren.arf"), true);

    FInstellingen = CreateClientDataSet(instellingenProvider, S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstellingen->AfterOpen = [this](TDataSet&) { InstellingenGeopend(); };
    // A closed institution list must leave no choice behind, or the calculated fields and the
    // SC_ID parameter would keep the old institution.
    FInstellingen->AfterClose = [this](TDataSet&) {
        FGekozenIS = -1;
        FGekozenSC.clear();
    };

    auto* paneel = new QWidget(this);
    auto* layout = new QHBoxLayout(paneel);
    FInstelling = Schermdelen::Keuze(paneel, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    // Each change of the lookup, by the user or by code, is meant to arrive at KiesInstelling, the
    // one place that sets the chosen ids to an institution.
    FInstelling->OnChange = [this] { KiesInstelling(FInstelling->GetLookupID()); };
    auto* label = new QLabel(S("&Instelling"), paneel);
    label->setBuddy(FInstelling);
    layout->addWidget(label);
    layout->addWidget(FInstelling, 1);
    FEvaluator1 = Named<QCheckBox>(S("CBEvaluator1"), S("Als &1e evaluator"), paneel);
    FEvaluator1->setChecked(true);
    FEvaluator2 = Named<QCheckBox>(S("CBEvaluator2"), S("Als &2e evaluator"), paneel);
    FEvaluator2->setChecked(true);
    // clicked fires for the user's clicks and not for setChecked, so setting the boxes from code
    // does not reload the list.
    connect(FEvaluator1, &QCheckBox::clicked, this, Guarded([this] { Herlaad(); }));
    connect(FEvaluator2, &QCheckBox::clicked, this, Guarded([this] { Herlaad(); }));
    layout->addWidget(FEvaluator1);
    layout->addWidget(FEvaluator2);
    MainLayout()->insertWidget(0, paneel);
}

// Keeps the persons closed at start-up. An open tried by the base call runs into DoBeforeOpen,
// which throws EAbort while FMagOpenen is false; that abort is expected and swallowed here. The
// flag goes up only afterwards, so from then on Herlaad can open the list. Raising it earlier
// would let the list open with no institution.
void TTeEvaluerenPersonenBasisForm::InitDataModule()
{
    // The persons open once an institution is chosen.
    try {
        TBrowseBasisForm::InitDataModule();
    } catch (const EAbort&) {
    }
    FMagOpenen = true;
}

// Saves the user a choice when there is only one institution. It goes through the lookup and not
// straight to KiesInstelling, so the box shows the same institution as the list.
void TTeEvaluerenPersonenBasisForm::InstellingenGeopend()
{
    if (FInstellingen->RecordCount() == 1)
        FInstelling->SetLookupID(FInstellingen->FieldByName(S("IS_ID"))->AsLargeInt());
}

// Clears the choice first and fills it only when the id is found, so a failed search ends as no
// institution and never as the previous one. Both ids are set together, since the calculated
// fields and the query each use one of them.
void TTeEvaluerenPersonenBasisForm::KiesInstelling(qint64 isID)
{
    FGekozenIS = -1;
    FGekozenSC.clear();
    if (isID != -1 && FInstellingen->Active() && FInstellingen->Locate(S("IS_ID"), isID)) {
        FGekozenIS = isID;
        FGekozenSC = FInstellingen->FieldByName(S("SC_ID"))->Value();
    }
    // Writes back only when the box differs from the accepted choice. If 7 is asked for but not in
    // the list, FGekozenIS is -1 and the box is reset to -1; an accepted id is equal already,
    // which keeps the change handler from going round in circles.
    if (FInstelling->GetLookupID() != FGekozenIS)
        FInstelling->SetLookupID(FGekozenIS);
    Herlaad();
}

// Closes first, so that whenever a condition fails the user sees an empty list and not the persons
// of the previous choice. It stays closed before start-up is done, without an institution, or with
// both evaluator boxes off.
void TTeEvaluerenPersonenBasisForm::Herlaad()
{
    CDSBrowse()->Close();
    if (!FMagOpenen || FGekozenIS == -1 || (!FEvaluator1->isChecked() && !FEvaluator2->isChecked()))
        return;
    CDSBrowse()->Open();
}

// Fills the parameters at the last moment from the current choices. A box that is off sends -1 in
// place of the evaluator: for evaluator 40 with only the first box ticked, Eval1 is 40 and Eval2
// is -1.
void TTeEvaluerenPersonenBasisForm::DoBeforeOpen()
{
    if (!FMagOpenen)
        throw EAbort();
    const int evaluator = EvaluatorID();
    TQumoClientDataSet* personen = CDSBrowse();
    personen->ParamByName(S("SC_ID"))->SetValue(FGekozenSC);
    personen->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    personen->ParamByName(S("Eval1"))->SetValue(FEvaluator1->isChecked() ? evaluator : -1);
    personen->ParamByName(S("Eval2"))->SetValue(FEvaluator2->isChecked() ? evaluator : -1);
}

// PS_ID here is the evaluator, whereas in the rows of the list PS_ID is the person to evaluate.
void TTeEvaluerenPersonenBasisForm::DoOnGetPrintParams(QStringList& params)
{
    TDMQumo::SetParamLine(params, S("PS_ID"), QString::number(EvaluatorID()));
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

QString TTeEvaluerenPersonenBasisForm::GetReportFileName(const QString& reportName)
{
    return ReportFile(TBrowseBasisForm::GetReportFileName(reportName));
}

TBrowseTeEvaluerenPersonenForm::TBrowseTeEvaluerenPersonenForm(QWidget* parent)
    : TTeEvaluerenPersonenBasisForm(parent, S(cEvaluatorScholen))
{
    SetCaption(S("Eval Overzicht te evalueren personen"));
    // That browser's rows contain PS_ID, the field DoSetMasterBrowser requires of a master.
    SetDefaultBrowserForm(TBrowseEvaluatorenForm::StaticClassName());
}

// Looks up the data source that holds PS_ID, starting from the master, and refuses a master
// without one, since the evaluator would be unknown. The institutions get their master key before
// the inherited call sets the master. A null master skips this and leaves FMasterPS as it was.
void TBrowseTeEvaluerenPersonenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FMasterPS = FindDataSourceWithField(master, S("PS_ID"));
        if (!FMasterPS)
            Qumoutils::RaiseClientError(S("No personeel ID found"));
        SetMasterKey(FInstellingen, S("PS_ID"));
    }
    TTeEvaluerenPersonenBasisForm::DoSetMasterBrowser(master);
}

// Read from the master's current row at each call and not stored, so it follows the evaluator
// selected there. It is -1 while there is no open master.
int TBrowseTeEvaluerenPersonenForm::EvaluatorID() const
{
    if (!FMasterPS || !FMasterPS->DataSet() || !FMasterPS->DataSet()->Active())
        return -1;
    return FMasterPS->DataSet()->FieldByName(S("PS_ID"))->AsInteger();
}

TTeEvaluerenPersonenForm::TTeEvaluerenPersonenForm(QWidget* parent)
    : TTeEvaluerenPersonenBasisForm(parent, S(cMijnInstellingen))
{
    SetCaption(S("Eval Te evalueren personen"));
}

// Loads the institutions at the first show only. The flag is set before the work starts, so a load
// that fails is not repeated at each later show. A user without a personnel id gets a disabled
// lookup and no institutions, and so the persons stay closed as well.
void TTeEvaluerenPersonenForm::showEvent(QShowEvent* event)
{
    TTeEvaluerenPersonenBasisForm::showEvent(event);
    if (FGetoond)
        return;
    FGetoond = true;
    RunUserAction([this] {
        FMijnPersoneelID = MijnPersoneelID();
        if (FMijnPersoneelID == -1) {
            FInstelling->setEnabled(false);
            return;
        }
        FInstellingen->Close();
        FInstellingen->ParamByName(S("U_ID"))->SetValue(GetUID());
        FInstellingen->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        FInstellingen->ParamByName(S("FilterDatum"))->SetValue(1);
        FInstellingen->Open();
    });
}

// One institution is left to the base, which selects it. With more, the preferred institution is
// taken if there is one and it occurs in the list; otherwise, as with an empty list, nothing is
// selected and the user has to choose.
void TTeEvaluerenPersonenForm::InstellingenGeopend()
{
    if (FInstellingen->RecordCount() == 1) {
        TTeEvaluerenPersonenBasisForm::InstellingenGeopend();
        return;
    }
    const int voorkeur = Adminprefs::VoorkeurInstelling();
    if (voorkeur != -1 && FInstellingen->Locate(S("IS_ID"), voorkeur))
        FInstelling->SetLookupID(voorkeur);
}

// --- my conversations

TMijnEvaluatieGesprekkenForm::TMijnEvaluatieGesprekkenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Eval Mijn evaluatiegesprekken"));
    SetTabCaption(S("Mijn evaluatiegesprekken"));
    SetGroup(S("Personeel"));

    FGesprekken = CreateClientDataSet(S(cMijnEvaluaties), S("CDSGesprekken"));
    FGesprekken->SetReadOnly(true);
    FGesprekken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"EV_DATUMGEPLAND", "Gepland"},
                                  {"EV_DATUMWERKELIJK", "Werkelijk"},
                                  {"EV_TYPEGESPREK", "Type"},
                                  {"IS_CODE", "Instelling"},
                                  {"EV_ONDERWERP", "Onderwerp"},
                                  {"EV_NAAMEVALUATOR1", "Evaluator 1"},
                                  {"EV_NAAMEVALUATOR2", "Evaluator 2"},
                                  {"EV_RESULTAAT", "Resultaat"}});
        const QStringList kolommen{S("EV_DATUMGEPLAND"), S("EV_DATUMWERKELIJK"), S("EV_TYPEGESPREK"), S("IS_CODE"),
                                   S("EV_ONDERWERP"),    S("EV_NAAMEVALUATOR1"), S("EV_NAAMEVALUATOR2"),
                                   S("EV_RESULTAAT")};
        // Works from the list of wanted columns, so a field the provider gains later stays hidden
        // until it is named above. Hidden fields such as EV_ID and IS_ID can still be read by
        // code.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(kolommen.contains(dataSet.Fields(i)->FieldName(), Qt::CaseInsensitive));
    };
    // Moves the details along with the current conversation. The questionnaires are refreshed only
    // if their tab is in front, because TabGewijzigd loads them afresh when the tab is opened.
    // FTabs is tested because this handler is set before the tabs are built.
    FGesprekken->AfterScroll = [this](TDataSet&) {
        if (FTabs && FTabs->currentWidget() == FPaginas[tsVragenlijsten] && FVragenlijsten->Active())
            FVragenlijsten->RefreshParam(S("EV_ID"), FGesprekken->FieldByName(S("EV_ID"))->Value());
        LaadDocumenten();
        UpdateButtons();
    };
    TDataSource* gesprekken = CreateDataSource(FGesprekken);
    SetMainDataSource(gesprekken);
    FVragenlijsten = CreateClientDataSet(S(cVragenlijsten), S("CDSVragenlijsten"));
    FVragenlijsten->SetReadOnly(true);
    FVragenlijsten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"PET_AFGELEGDOP", "Afgelegd op"}, {"VD_CODE", "Code"}, {"VD_OMSCHRIJVING", "Omschrijving"}});
        // Hidden from the user but needed by the code: PET_ID and VD_ID identify the questionnaire
        // to open, and VD_FLAGS decides whether it can be filled in.
        dataSet.HideFields({"PET_ID", "VD_ID", "VD_TYPE", "VD_FLAGS", "VD_FORMULIER"});
        UpdateButtons();
    };
    FVragenlijsten->AfterClose = [this](TDataSet&) { UpdateButtons(); };
    FVragenlijsten->AfterScroll = [this](TDataSet&) { UpdateButtons(); };
    FPersoon = CreateClientDataSet(S(cPersoonInfo), S("CDSPersoon"));
    FPersoon->SetReadOnly(true);
    AddReportDef(S(cOverzichtMijn), S("omijnevals.arf"), true);
    // DoPrint picks this name out and prints it through the questionnaire's own screen, so it
    // doesn't take the inherited route.
    AddReportDef(S(cVragenlijst), QString());

    auto* grid = Schermdelen::Grid(this, "DBGGesprekken", gesprekken);
    grid->SetReadOnly(true);
    FTabs = Named<QTabWidget>(S("PCGesprekken"), this);
    const char* titels[] = {"Gesprekken", "Vragenlijsten", "Documenten"};
    // The position in this array is both the index in FPaginas and the tab index that TabZichtbaar
    // and ToonTab take from a TTab value. Titles and enum must therefore keep the same order.
    for (int i = 0; i < 3; ++i) {
        FPaginas[i] = new QWidget(FTabs);
        FTabs->addTab(FPaginas[i], S(titels[i]));
    }
    {
        auto* form = new QFormLayout(FPaginas[tsGesprekken]);
        const std::pair<const char*, const char*> velden[] = {
            {"EV_DATUMGEPLAND", "Geplande datum"},   {"EV_DATUMWERKELIJK", "Werkelijke datum"},
            {"EV_DATUMWEIGERING", "Datum weigering"}, {"EV_PERIODEVAN", "Periode van"},
            {"EV_PERIODETOT", "Periode tot"},         {"EV_NAAMEVALUATOR1", "Evaluator 1"},
            {"EV_NAAMEVALUATOR2", "Evaluator 2"},     {"IS_NAAMGEBRUIKER", "Instelling"},
            {"EV_TYPEGESPREK", "Type gesprek"},       {"EV_RESULTAAT", "Resultaat"},
            {"EV_ONDERWERP", "Onderwerp"},            {"EV_REDENUITSTEL", "Reden uitstel"},
            {"EV_EINDBEOORDELING", "Eindbeoordeling"}};
        for (const auto& [veld, titel] : velden) {
            // The name is built from the field, for example EDEV_ONDERWERP, which keeps the names
            // unique as long as no field is listed twice.
            auto* edit = Named<TQumoDBEdit>(S("ED") + S(veld), FPaginas[tsGesprekken]);
            edit->setReadOnly(true);
            edit->Bind(gesprekken, S(veld));
            form->addRow(S(titel), edit);
        }
        auto* opmerking = Named<TQumoDBMemo>(S("MOpmerking"), FPaginas[tsGesprekken]);
        opmerking->setReadOnly(true);
        opmerking->Bind(gesprekken, S("EV_OPMERKING"));
        form->addRow(S("Opmerking"), opmerking);
    }
    {
        auto* layout = new QVBoxLayout(FPaginas[tsVragenlijsten]);
        auto* knoppen = new QHBoxLayout;
        FBekijken = Named<QPushButton>(S("BBekijken"), S("Be&kijken"), FPaginas[tsVragenlijsten]);
        FIngeven = Named<QPushButton>(S("BIngeven"), S("&Ingeven"), FPaginas[tsVragenlijsten]);
        connect(FBekijken, &QPushButton::clicked, this, Guarded([this] { BekijkenClick(); }));
        connect(FIngeven, &QPushButton::clicked, this, Guarded([this] { IngevenClick(); }));
        knoppen->addWidget(FBekijken);
        knoppen->addWidget(FIngeven);
        knoppen->addStretch(1);
        layout->addLayout(knoppen);
        auto* lijsten = Named<TQumoDBgrid>(S("DBGVragenlijsten"), FPaginas[tsVragenlijsten]);
        lijsten->SetDataSource(CreateDataSource(FVragenlijsten));
        lijsten->SetReadOnly(true);
        layout->addWidget(lijsten, 1);
    }
    {
        auto* layout = new QVBoxLayout(FPaginas[tsDocumenten]);
        FDocumenten = Named<TDocumentsFrame>(S("FRDocumenten"), FPaginas[tsDocumenten]);
        layout->addWidget(FDocumenten);
    }
    // Connected after the pages are added: QTabWidget already signals a change when its first tab
    // arrives, and TabGewijzigd would then run on a half-built form.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] { RunUserAction([this] { TabGewijzigd(); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid, 1);
    layout->addWidget(FTabs, 1);
    resize(900, 650);
    UpdateButtons();
}

TPersoneelVragenlijstForm* TMijnEvaluatieGesprekkenForm::VragenlijstVenster() const { return FVragenlijst.data(); }

void TMijnEvaluatieGesprekkenForm::InitDataModule()
{
    FGesprekken->ParamByName(S("U_ID"))->SetValue(GetUID());
    FGesprekken->Open();
}

// Fetches the user's own personnel record at show, with the open dataset itself as the sign that
// it has been done. Without a valid personnel id the documents tab is taken away.
void TMijnEvaluatieGesprekkenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (FPersoon->Active())
        return;
    RunUserAction([this] {
        FMijnPersoneelID = MijnPersoneelID();
        FPersoon->ParamByName(S("PS_ID"))->SetValue(FMijnPersoneelID);
        FPersoon->Open();
        if (FMijnPersoneelID <= 0)
            FTabs->setTabVisible(tsDocumenten, false);
    });
}

bool TMijnEvaluatieGesprekkenForm::TabZichtbaar(TTab tab) const
{
    return FTabs->isTabVisible(tab);
}

// Returns true only if the tab really came to the front; a hidden tab is refused without touching
// the current one.
bool TMijnEvaluatieGesprekkenForm::ToonTab(TTab tab)
{
    if (!TabZichtbaar(tab))
        return false;
    FTabs->setCurrentIndex(tab);
    return FTabs->currentIndex() == tab;
}

// Loads the questionnaires when their tab is opened and closes them when it is left, so scrolling
// through the conversations costs no query for a tab nobody sees. With no current conversation
// EV_ID becomes -1.
void TMijnEvaluatieGesprekkenForm::TabGewijzigd()
{
    if (FTabs->currentWidget() == FPaginas[tsVragenlijsten]) {
        FVragenlijsten->Close();
        FVragenlijsten->ParamByName(S("EV_ID"))->SetValue(
            FGesprekken->Active() && !FGesprekken->IsEmpty() ? FGesprekken->FieldByName(S("EV_ID"))->Value()
                                                              : QVariant(-1));
        FVragenlijsten->Open();
    } else {
        FVragenlijsten->Close();
    }
    LaadDocumenten();
    UpdateButtons();
}

// Can be called by dataset handlers before the buttons exist. FIngeven is created after FBekijken,
// so testing it alone covers both.
void TMijnEvaluatieGesprekkenForm::UpdateButtons()
{
    if (!FIngeven)
        return;
    const bool rijen = FVragenlijsten->Active() && !FVragenlijsten->IsEmpty();
    FBekijken->setEnabled(rijen);
    // Filling in needs the lowest bit of VD_FLAGS besides a row: flags 5 (binary 101) enable the
    // button, flags 4 (binary 100) leave it off.
    FIngeven->setEnabled(rijen && (FVragenlijsten->FieldByName(S("VD_FLAGS"))->AsInteger() & 1) != 0);
}

// An open questionnaire window is also reason to go on, even with the button disabled:
// OpenVragenlijst then only brings that window forward. IngevenClick works the same way.
void TMijnEvaluatieGesprekkenForm::BekijkenClick()
{
    if (FBekijken->isEnabled() || FVragenlijst)
        OpenVragenlijst(false);
}

void TMijnEvaluatieGesprekkenForm::IngevenClick()
{
    if (FIngeven->isEnabled() || FVragenlijst)
        OpenVragenlijst(true);
}

// Keeps to one questionnaire window at a time. If one is open it is raised as it is, and the
// requested mode is not applied to it.
void TMijnEvaluatieGesprekkenForm::OpenVragenlijst(bool invullen)
{
    if (FVragenlijst) {
        FVragenlijst->show();
        FVragenlijst->raise();
        return;
    }
    auto* form = new TPersoneelVragenlijstForm(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // The form has this screen as parent, and without this flag it would be drawn inside it
    // instead of as a window of its own.
    form->setWindowFlag(Qt::Window);
    form->SetConnection(GetConnection());
    // The ids and the mode must be set before InitializeForm, which gets no arguments. They are
    // copied from the current rows, so scrolling afterwards does not change what the open window
    // is about.
    form->iInstellingID = FGesprekken->FieldByName(S("IS_ID"))->AsInteger();
    form->iTestdefinitieID = FVragenlijsten->FieldByName(S("VD_ID"))->AsInteger();
    form->iPersoonTestID = FVragenlijsten->FieldByName(S("PET_ID"))->AsInteger();
    form->bAlleenLezen = !invullen;
    form->bBewaarResultaat = invullen;
    form->InitializeForm();
    // Filling in can change what the list shows, so it is read again once the window is gone;
    // viewing changes nothing and skips this. If the list was closed meanwhile, for instance by
    // leaving the tab, it stays closed.
    if (invullen)
        connect(form, &QObject::destroyed, this, [this] {
            if (FVragenlijsten->Active()) {
                FVragenlijsten->Close();
                FVragenlijsten->Open();
            }
        });
    FVragenlijst = form;
    form->show();
}

// Shows the documents belonging to the current conversation or to the user, depending on the
// cabinet's link field. It is called at each scroll and tab change and returns at once unless the
// documents tab is in front. The cabinet is looked up the first time only.
void TMijnEvaluatieGesprekkenForm::LaadDocumenten()
{
    if (!FTabs || FTabs->currentWidget() != FPaginas[tsDocumenten] || !FGesprekken->Active())
        return;
    if (!FDocumentenKlaar) {
        FKasten = std::make_unique<TKasten>();
        DocumentManager().GetSchermKasten(ClassName(), *FKasten);
        TKast* kast = FKasten->FindKast(S(cKast));
        // Put in capitals because the comparisons below are case sensitive.
        FLinkVeld = kast ? kast->GetLinkField().toUpper() : QString();
        FDocumenten->SetKast(kast);
        FDocumentenKlaar = true;
    }
    if (!FDocumenten->Kast()) {
        FDocumenten->Close();
        return;
    }
    // A cabinet linked on PS_ID shows the user's own documents whatever the conversation; one
    // linked on EV_ID follows the current row. Another link field, or a missing record, gives
    // source -1.
    if (FLinkVeld == QLatin1String("PS_ID") && FPersoon->Active() && !FPersoon->IsEmpty())
        FDocumenten->SetSourceID(FPersoon->FieldByName(S("PS_ID"))->AsLargeInt());
    else if (FLinkVeld == QLatin1String("EV_ID") && !FGesprekken->IsEmpty())
        FDocumenten->SetSourceID(FGesprekken->FieldByName(S("EV_ID"))->AsLargeInt());
    else
        FDocumenten->SetSourceID(-1);
    FDocumenten->Open();
}

QString TMijnEvaluatieGesprekkenForm::GetReportFileName(const QString& reportName)
{
    return ReportFile(TQumoDBForm::GetReportFileName(reportName));
}

// Handles the questionnaire report itself and passes every other name to the inherited print. The
// name is compared without regard to case.
void TMijnEvaluatieGesprekkenForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format,
                                           const QString& fileName)
{
    if (reportName.compare(S(cVragenlijst), Qt::CaseInsensitive) != 0) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // The questionnaire prints its answers the way its own screen does
    // (the form's template, VD_FORMULIER, over the answers job 258 hands
    // out): that screen, read only and never on the screen, prints it.
    if (!FVragenlijsten->Active() || FVragenlijsten->IsEmpty())
        Qumoutils::RaiseClientError(S("Geen vragenlijst gekozen om af te drukken."));
    // Has no parent and is freed by the unique_ptr at the end of the method, so unlike the form in
    // OpenVragenlijst it must not get WA_DeleteOnClose, which would delete it a second time.
    std::unique_ptr<TPersoneelVragenlijstForm> form = std::make_unique<TPersoneelVragenlijstForm>();
    // Has to be set before show(): the form then goes through a normal show, with its layout and
    // show events, without appearing to the user.
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->SetConnection(GetConnection());
    form->iInstellingID = FGesprekken->FieldByName(S("IS_ID"))->AsInteger();
    form->iTestdefinitieID = FVragenlijsten->FieldByName(S("VD_ID"))->AsInteger();
    form->iPersoonTestID = FVragenlijsten->FieldByName(S("PET_ID"))->AsInteger();
    form->bAlleenLezen = true;
    form->bBewaarResultaat = false;
    form->InitializeForm();
    form->show();
    // The name the questionnaire screen itself uses for its report, which need not equal the name
    // chosen in this form.
    const QString rapport = TPersoonVragenlijstForm::ReportName();
    switch (mode) {
    case TPrintMode::pmPrint:
        form->Print(rapport);
        break;
    case TPrintMode::pmPreview:
        form->Preview(rapport);
        break;
    case TPrintMode::pmExport:
        form->ReportExport(rapport, format, fileName, false);
        break;
    }
}

// Passes the ids of the current questionnaire and conversation. With no questionnaire loaded, as
// when another tab is in front, PET_ID and VD_ID are sent as -1, so both parameters are present in
// either case.
void TMijnEvaluatieGesprekkenForm::DoOnGetPrintParams(QStringList& params)
{
    const bool open = FVragenlijsten->Active() && !FVragenlijsten->IsEmpty();
    TDMQumo::SetParamLine(params, S("PET_ID"), open ? FVragenlijsten->FieldByName(S("PET_ID"))->AsString() : S("-1"));
    TDMQumo::SetParamLine(params, S("JobID"), S("-1"));
    TDMQumo::SetParamLine(params, S("VD_ID"), open ? FVragenlijsten->FieldByName(S("VD_ID"))->AsString() : S("-1"));
    TDMQumo::SetParamLine(params, S("IS_ID"), FGesprekken->Active() ? FGesprekken->FieldByName(S("IS_ID"))->AsString()
                                                                    : S("-1"));
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Offers the questionnaires and the user's own record to the reports as additional data; the
// questionnaires are open only while their tab is in front.
QList<TDataSet*> TMijnEvaluatieGesprekkenForm::ExtraReportDataSets() const
{
    return {FVragenlijsten, FPersoon};
}
