/*
 * Runs the screen that keeps the evaluation conversations of one staff member in one institution,
 * together with its settings page, its Fendri variant and the dialog that mails an invitation. The
 * conversation data set is the hub: opening it fills the lookup lists, scrolling it shows or hides
 * tabs and loads the competence and document pages, and editing it locks the tab bar. Competence
 * scores are edited in a memory grid that is rebuilt per conversation and written back row by row.
 * The evaluator lookups read through one pointer that can be aimed at several lists, so a change
 * of source swaps that pointer and the lookups together. The master sources for person,
 * institution and employment must be known before the conversations open, because their keys feed
 * nearly every query here.
 */
#include "Frmpersoneelopvolging.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Evaluatieregels.h"
#include "Frmfunctiebeschrijvingevaluatie.h"
#include "Frmpersoneelvragenlijst.h"
#include "Opvolgingregels.h"
#include "Opvolgingvlaggen.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "messaging/Messengers.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Fradocuments.h"
#include "widgets/Lookupedit.h"
#include "widgets/Screenmailer.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Provider names as the server knows them. The constructor picks between the plain and the Fendri
// name for the conversations and for the two evaluator lists that both variants have; the
// remaining providers are shared or asked for by one name only.
constexpr auto cGesprekkenProvider = "DSPPersoneelOpvolging";
constexpr auto cTestenProvider = "DSPPersoneelOpvolgingTests";
constexpr auto cDefinitiesProvider = "DSPSelectTestDefinities";
constexpr auto cFunctiesProvider = "DSPSelectPersoneelFunctiePerIS";
constexpr auto cVorigeProvider = "DSPSelectPersoneelFunctionering";
constexpr auto cEvaluatorenIS = "DSPSelectEvaluatorenIS";
constexpr auto cEvaluatorenIM = "DSPSelectEvaluatorenIM";
constexpr auto cFendriProvider = "DSPPersoneelOpvolgingFendri";
constexpr auto cFendriEvaluatorenIS = "DSPFendriSelectEvaluatorenIS";
constexpr auto cFendriEvaluatorenIM = "DSPFendriSelectEvaluatorenIM";
constexpr auto cFendriEvaluatorenAlle = "DSPFendriSelectEvaluatorenAll";
constexpr auto cStandaardProvider = "DSPSelectPersoneelEvaluatoren";
constexpr auto cCompetentiesProvider = "DSPDienstVerbandFunctieCompetenties";
constexpr auto cIndicatorenProvider = "DSPSelectPersoneelCompetentieIndicatoren";
constexpr auto cCompetentieEvaluatieProvider = "DSPCompetentieEvaluatie";
constexpr auto cRapportenProvider = "DSPGetDVFunctieReports";
constexpr auto cPersoonDataProvider = "DSPGetEvaluatiePersoonData";
constexpr auto cFunctieLijnenProvider = "DSPSelectPersFunctieDetailsTV";
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cKast = "PEVAL";

// These texts are keys as well as captions: GetReportFileName compares report names with them,
// SendInvitationEmail exports by cPersoonlijk, and DoCreateLinkForm recognises its link by
// cPersonalisatieLink. Use the constant at both ends, or a reworded caption breaks the match.
constexpr auto cOverzicht = "Overzicht personeel evaluaties";
constexpr auto cVerslag = "Verslag";
constexpr auto cLeeg = "Lege Functiebeschrijving";
constexpr auto cPersoonlijk = "Gepersonaliseerde functiebeschrijving";
constexpr auto cPersonalisatieLink = "Personalisatie functie";
constexpr auto cGeenFunctie = "Geen functie ingesteld !";
constexpr auto cGeenFormulier = "Geen formulier ingesteld voor afdruk van functiebeschrijving.";

// Values of a conversation a copy does not take: the key and the change
// stamps are the new row's own, the joined fields the server's.
const QStringList& NietGekopieerd()
{
    // Compared without regard to case by KopierenClick. Fields that are read-only in the data set
    // need no entry, as the copy skips them on its own.
    static const QStringList velden{S("EV_ID"), S("EV_VERANDERDDOOR"), S("EV_VERANDERDOP")};
    return velden;
}

// Guards the calls to Post: browsing and closed data sets both give false, so a save button or a
// print does nothing when there is no pending change.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// The print manager has to be initialised before it is asked for. It is given the resource folder
// of shipped templates to look in; without a manager the bare file name is returned unchanged.
QString ReportFile(const QString& file)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

// The buddy is what makes the letter after the ampersand work: Alt plus that letter moves the
// focus to the editor, not to the label.
QLabel* Titel(QWidget* parent, const char* tekst, QWidget* buddy)
{
    auto* label = new QLabel(S(tekst), parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TPersoneelOpvolgingForm::TPersoneelOpvolgingForm(QWidget* parent) : TPersoneelOpvolgingForm(parent, false) {}

// The order of building matters. Data sets and their data sources come first because the editors
// bind to them, then the actions because the menu and buttons use them, then the pages. Handlers
// that can run in between test FTabs or FMail for null.
TPersoneelOpvolgingForm::TPersoneelOpvolgingForm(QWidget* parent, bool fendri) : TQumoDBForm(parent), FFendri(fendri)
{
    SetCaption(S("Eval Personeel opvolging"));
    SetTabCaption(S("Personeel opvolging"));
    SetGroup(S("Personeel"));

    // The three code tables come from one provider and differ only in P_TYPE. They are not opened
    // here; TypeExtra and GesprekData open FTypes when they first need it.
    const auto codeTabel = [this](const char* type, const char* naam) {
        TQumoClientDataSet* tabel = CreateClientDataSet(S(cParmProvider), S(naam));
        tabel->ParamByName(S("P_TYPE"))->SetValue(S(type));
        tabel->SetReadOnly(true);
        tabel->Sort(S("P_CODE"));
        return tabel;
    };
    FTypes = codeTabel("TPGPE", "CDSTypes");
    FResultaten = codeTabel("PERES", "CDSResultaten");
    FVlagNamen = codeTabel("PEPFC", "CDSVlagNamen");

    FFuncties = CreateClientDataSet(S(cFunctiesProvider), S("CDSFuncties"));
    FFuncties->SetReadOnly(true);
    FVorigeGesprekken = CreateClientDataSet(S(cVorigeProvider), S("CDSVorigeGesprekken"));
    FVorigeGesprekken->SetReadOnly(true);
    // One list per source; the source chooses which one the screen uses.
    FEvaluatorenIS = CreateClientDataSet(S(fendri ? cFendriEvaluatorenIS : cEvaluatorenIS), S("CDSEvaluatoren"));
    FEvaluatorenIS->SetReadOnly(true);
    FEvaluatorenIM = CreateClientDataSet(S(fendri ? cFendriEvaluatorenIM : cEvaluatorenIM), S("CDSEvaluatorenIM"));
    FEvaluatorenIM->SetReadOnly(true);
    FEvaluatorenAlle = CreateClientDataSet(S(cFendriEvaluatorenAlle), S("CDSEvaluatorenAlle"));
    FEvaluatorenAlle->SetReadOnly(true);
    // Points at the evaluator list in use and does not own it. Code that reads or opens evaluators
    // goes through this pointer, and SetEvaluatorFrom alone re-aims it afterwards.
    FEvaluatoren = FEvaluatorenIS;
    FStandaardEvaluatoren = CreateClientDataSet(S(cStandaardProvider), S("CDSStandaardEvaluatoren"));
    FStandaardEvaluatoren->SetReadOnly(true);
    FDefinities = CreateClientDataSet(S(cDefinitiesProvider), S("CDSDefinities"));
    FDefinities->SetReadOnly(true);
    FFunctieCompetenties = CreateClientDataSet(S(cCompetentiesProvider), S("CDSFunctieCompetenties"));
    FFunctieCompetenties->SetReadOnly(true);
    FIndicatoren = CreateClientDataSet(S(cIndicatorenProvider), S("CDSIndicatoren"));
    FIndicatoren->SetReadOnly(true);
    FCompetentieEvaluaties = CreateClientDataSet(S(cCompetentieEvaluatieProvider), S("CDSCompetentieEvaluaties"));
    Recordkeys::SetKeyAndStamp(FCompetentieEvaluaties, "CEV_");
    FRapporten = CreateClientDataSet(S(cRapportenProvider), S("CDSRapporten"));
    FRapporten->SetReadOnly(true);
    FPersoonData = CreateClientDataSet(S(cPersoonDataProvider), S("CDSPersoonData"));
    FPersoonData->SetReadOnly(true);
    FFunctieLijnen = CreateClientDataSet(S(cFunctieLijnenProvider), S("CDSPersoonlijkeLijnen"));
    FFunctieLijnen->SetReadOnly(true);
    FVerslag = CreateClientDataSet(S("DSPPersoneelOpvolgingVerslag"), S("CDSVerslag"));
    FVerslag->SetReadOnly(true);

    // The competence grid: rows of its own, written back one by one.
    FCompetentieGrid = AdoptClientDataSet(std::make_unique<TQumoClientDataSet>());
    FCompetentieGrid->SetName(S("CDSCompetentieGrid"));
    // The CP_ columns are filled from the competences of the function, the CEV_ columns from the
    // stored evaluation. The definitions must be complete before BouwCompetentieGrid calls
    // CreateDataSet, which makes the columns from them.
    TFieldDefs& defs = FCompetentieGrid->FieldDefs();
    defs.Add(S("CP_VOLGORDE"), TFieldType::ftInteger);
    defs.Add(S("CP_CODE"), TFieldType::ftString, 10);
    defs.Add(S("CP_NAAM"), TFieldType::ftString, 50);
    defs.Add(S("CP_CLUSTER"), TFieldType::ftString, 1024);
    defs.Add(S("CP_DEFINITIE"), TFieldType::ftMemo);
    defs.Add(S("CEV_ID"), TFieldType::ftInteger);
    defs.Add(S("CEV_PERSONEELEVALUATIE_FK"), TFieldType::ftInteger);
    defs.Add(S("CEV_PERSONEELCOMPETENTIE_FK"), TFieldType::ftInteger);
    defs.Add(S("CEV_BEOORDELING"), TFieldType::ftString, 1024);
    defs.Add(S("CEV_AANDACHTSPUNTEN"), TFieldType::ftString, 1024);
    defs.Add(S("CEV_BEHAALDNIVEAU_FKP"), TFieldType::ftInteger);
    defs.Add(S("CEV_VERANDERDDOOR"), TFieldType::ftString, 30);
    defs.Add(S("CEV_VERANDERDOP"), TFieldType::ftDateTime);
    FCompetentieGrid->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CP_VOLGORDE", "Volgorde"},
                                  {"CP_CODE", "Code"},
                                  {"CP_NAAM", "Competentie"},
                                  {"CP_CLUSTER", "Cluster"},
                                  {"CEV_BEHAALDNIVEAU_FKP", "Behaald niveau"},
                                  {"CEV_BEOORDELING", "Beoordeling"},
                                  {"CEV_AANDACHTSPUNTEN", "Aandachtspunten"}});
        dataSet.HideFields({"CP_DEFINITIE", "CEV_ID", "CEV_PERSONEELEVALUATIE_FK", "CEV_PERSONEELCOMPETENTIE_FK",
                            "CEV_VERANDERDDOOR", "CEV_VERANDERDOP", "CEV_BEHAALDNIVEAU_FKP"});
    };
    // A post by the user goes on to CompetentieRijBewaard and so to the database. While
    // BouwCompetentieGrid fills the rows it posts too, and without the flag each of those posts
    // would be written back as if the user had made it.
    FCompetentieGrid->AfterPost = [this](TDataSet& dataSet) {
        if (!FGridBouwen)
            CompetentieRijBewaard(dataSet);
    };
    // The indicators follow the current competence. During the fill every appended row would set a
    // new filter, so the fill suppresses this and filters once at its end.
    FCompetentieGrid->AfterScroll = [this](TDataSet&) {
        if (!FGridBouwen)
            FilterIndicatoren();
    };
    FDSCompetentieGrid = CreateDataSource(FCompetentieGrid);

    FTesten = CreateClientDataSet(S(cTestenProvider), S("CDSTesten"));
    Recordkeys::SetKeyAndStamp(FTesten, "PET_");
    FTesten->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PET_AFGELEGDOP", "Afgelegd op"}, {"PET_TESTDEFINITIE", "Vragenlijst"}});
        dataSet.HideFields({"PET_ID", "PET_EVALUATIEDEFINITIE_FK", "PET_PERSOON_FK", "PET_PERSOONTYPE",
                            "PET_VERANDERDDOOR", "PET_VERANDERDOP"});
    };
    // The person key of a questionnaire holds the EV_ID of the conversation here, with person type
    // 0. It is therefore not a PS_ID, and a query on this table has to look at the type as well.
    FTesten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("PET_PERSOONTYPE"))->SetAsInteger(0);
        dataSet.FieldByName(S("PET_PERSOON_FK"))->SetValue(FGesprekken->FieldByName(S("EV_ID"))->Value());
    };
    // Raising in BeforePost stops the post, so the row stays in edit with what the user typed.
    FTesten->BeforePost = [](TDataSet& dataSet) {
        if (dataSet.FieldByName(S("PET_EVALUATIEDEFINITIE_FK"))->IsNull())
            Qumoutils::RaiseClientError(S("Vragenlijst is een verplicht veld."));
    };
    FDSTesten = CreateDataSource(FTesten);
    FDSTesten->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    FDSTesten->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };

    FGesprekken = CreateClientDataSet(S(fendri ? cFendriProvider : cGesprekkenProvider), S("CDSGesprekken"));
    if (fendri) {
        // Marked in order by the evaluator (bit 3) and by the staff
        // department (bit 2).
        FGesprekken->AddCalcField(S("Inordeev"), TFieldType::ftString, 1);
        FGesprekken->AddCalcField(S("inordepers"), TFieldType::ftString, 1);
        // Each mark is one bit shown as plus or minus. With EV_FLAGS 12 (8 + 4) both columns show
        // a plus; with 8 the evaluator's column shows a plus and the staff department's a minus.
        FGesprekken->OnCalcFields = [](TDataSet& dataSet) {
            const int flags = dataSet.FieldByName(S("EV_FLAGS"))->AsInteger();
            dataSet.FieldByName(S("Inordeev"))->SetAsString((flags & 8) != 0 ? S("+") : S("-"));
            dataSet.FieldByName(S("inordepers"))->SetAsString((flags & 4) != 0 ? S("+") : S("-"));
        };
    }
    Recordkeys::SetKeyAndStamp(FGesprekken, "EV_");
    FGesprekken->BeforeOpen = [this](TDataSet&) { GesprekkenBeforeOpen(); };
    FGesprekken->AfterOpen = [this](TDataSet&) { GesprekkenAfterOpen(); };
    FGesprekken->AfterClose = [this](TDataSet&) { GesprekkenAfterClose(); };
    FGesprekken->OnNewRecord = [this](TDataSet& dataSet) { GesprekNieuw(dataSet); };
    // The order inside counts: ToonVerslag and ToonCompetentieTab may hide the current page and
    // move to Evaluatie, so they run before the tests on the current page. Otherwise competences
    // would be loaded for a page that is about to disappear.
    FGesprekken->AfterScroll = [this](TDataSet&) {
        // The personalisation shows the function of the conversation; one
        // without a function closes it.
        if (FPersonalisatie && FGesprekken->FieldByName(S("EV_FUNCTIE_FK"))->IsNull())
            FPersonalisatie->close();
        ToonVerslag();
        ToonCompetentieTab();
        if (FTabs && FTabs->currentWidget() == FPaginas[tsCompetenties])
            LaadCompetenties();
        if (FTabs && FTabs->currentWidget() == FPaginas[tsDocumenten])
            LaadDocumenten();
        UpdateActions();
    };
    // The fields are checked in the order of the list and the first empty one raises, so the user
    // sees one message at a time.
    FGesprekken->BeforePost = [](TDataSet& dataSet) {
        const struct
        {
            const char* Veld;
            const char* Tekst;
        } verplicht[] = {{"EV_DATUMGEPLAND", "Geplande datum is een verplicht veld."},
                         {"EV_PERIODEVAN", "Periode van is een verplicht veld."},
                         {"EV_PERIODETOT", "Periode tot is een verplicht veld."},
                         {"EV_TYPEGESPREK_FKP", "Type gesprek is een verplicht veld."}};
        for (const auto& v : verplicht)
            if (dataSet.FieldByName(S(v.Veld))->IsNull())
                Qumoutils::RaiseClientError(S(v.Tekst));
    };
    FDSGesprekken = CreateDataSource(FGesprekken);
    FDSGesprekken->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // The field is null when the change is not about a single field, such as a move to another
    // row; AfterScroll looks after the tabs then. Here only a new conversation type or a new
    // function can change which tabs are shown.
    FDSGesprekken->OnDataChange = [this](TDataSource&, TField* field) {
        if (field && field->FieldName().compare(S("EV_TYPEGESPREK_FKP"), Qt::CaseInsensitive) == 0)
            ToonVerslag();
        if (field && field->FieldName().compare(S("EV_FUNCTIE_FK"), Qt::CaseInsensitive) == 0)
            ToonCompetentieTab();
        UpdateActions();
    };
    SetMainDataSource(FDSGesprekken);
    SetMasterKey(FGesprekken, S("PS_ID;IS_ID"));
    SetSaveOnPrint(true);
    SetFieldsToParams({S("EV_ID"), S("DU_ID"), S("IS_ID"), S("PS_ID")});
    SetStatusFields({S("EV_DATUMGEPLAND"), S("EV_ONDERWERP")});
    // On the questionnaire page the form's own edit, insert and delete are off, since they act on
    // the conversation while that page has buttons for its own rows. The answer depends on the
    // current tab, so TabGewijzigd has the record actions updated after each change.
    OnCanEdit = [this](TQumoDBForm&) { return FTabs->currentWidget() != FPaginas[tsTesten]; };
    OnCanInsert = OnCanEdit;
    OnCanDelete = OnCanEdit;

    AddReportDef(S(cOverzicht), S("opseval.arf"), true);
    AddReportDef(S(cVerslag), S("PSEVALVerslag.arf"));
    // The file given here is not the one printed: GetReportFileName replaces it by the template
    // that is set for the function of the conversation.
    AddReportDef(S(cPersoonlijk), S("ppers.arf"));
    AddFormLink(S(cPersonalisatieLink), S(cPersonalisatieLink), S("TPersoneelFunctiePersonalisatieForm"));

    // --- the actions
    FTest = Named<QAction>(S("ATest"), S("Antwoorden invullen"), this);
    connect(FTest, &QAction::triggered, this, Guarded([this] { TestClick(); }));
    FKopieren = Named<QAction>(S("AKopieren"), S("&Kopiëren"), this);
    FKopieren->setToolTip(S("Maak een kopij van de huidige evaluatie"));
    connect(FKopieren, &QAction::triggered, this, Guarded([this] { KopierenClick(); }));
    FEvaluerenFunctie = Named<QAction>(S("AEvaluerenFunctie"), S("E&valueren functie..."), this);
    connect(FEvaluerenFunctie, &QAction::triggered, this, Guarded([this] { EvaluerenFunctieClick(); }));
    FMail = Named<QAction>(S("AMail"), S("E&mail sturen..."), this);
    connect(FMail, &QAction::triggered, this, Guarded([this] { SendInvitationEmail(); }));

    // --- the list
    auto* grid = Schermdelen::Grid(this, "DBGGesprekken", FDSGesprekken);
    grid->SetReadOnly(true);

    FTabs = Named<QTabWidget>(S("PCOpvolging"), this);
    // The pages are created by position but fetched by the tab constants (tsEvaluatie, tsVlaggen
    // and so on). A title moved or inserted here needs the same change in the order of those
    // constants.
    const char* titels[] = {"Evaluatie", "Vlaggen", "Testen / Vragenlijsten", "Competenties", "Documenten", "Verslag"};
    for (int i = 0; i < 6; ++i) {
        // The object name is the title without spaces and slashes, so \"Testen / Vragenlijsten\"
        // becomes tsTestenVragenlijsten. Rewording a title therefore also renames the page for
        // code that finds it by object name.
        FPaginas[i] = Named<QWidget>(S("ts%1").arg(S(titels[i]).remove(u' ').remove(u'/')), FTabs);
        FPaginaTitels[i] = S(titels[i]);
        FTabs->addTab(FPaginas[i], FPaginaTitels[i]);
    }

    // Evaluatie
    {
        QWidget* pagina = FPaginas[tsEvaluatie];
        auto* form = new QGridLayout(pagina);
        int rij = 0;
        // Puts a label and its editor side by side in the current row: column 0 gives the left
        // half (columns 0 and 1), column 2 the right half (columns 2 and 3). It does not advance
        // the row; the caller does that after the last editor of a row.
        const auto rijMet = [&](const char* titel, QWidget* editor, int kolom = 0) {
            form->addWidget(Titel(pagina, titel, editor), rij, kolom);
            form->addWidget(editor, rij, kolom + 1);
        };
        auto* gepland =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEGepland", FDSGesprekken, "EV_DATUMGEPLAND");
        rijMet("&Geplande datum", gepland);
        auto* van = Named<TQumoDBEdit>(S("EDVanUur"), pagina);
        // In a Qt mask the 9 demands a digit and the 0 allows one, and the underscore marks an
        // empty place. An incomplete hour can thus still reach the field, which is why
        // SendInvitationEmail parses both hours again before it uses them.
        van->setInputMask(S("90:00;_"));
        van->Bind(FDSGesprekken, S("EV_VANUUR"));
        auto* tot = Named<TQumoDBEdit>(S("EDTotUur"), pagina);
        tot->setInputMask(S("90:00;_"));
        tot->Bind(FDSGesprekken, S("EV_TOTUUR"));
        form->addWidget(Titel(pagina, "Van uur", van), rij, 2);
        auto* uren = new QHBoxLayout;
        uren->addWidget(van);
        uren->addWidget(Titel(pagina, "tot", tot));
        uren->addWidget(tot);
        form->addLayout(uren, rij, 3);
        ++rij;
        auto* werkelijk =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEWerkelijk", FDSGesprekken, "EV_DATUMWERKELIJK");
        rijMet("Wer&kelijke datum", werkelijk);
        auto* type = Schermdelen::Codelijst(pagina, "LUType", "TPGPE", FDSGesprekken, "EV_TYPEGESPREK_FKP");
        rijMet("T&ype gesprek", type, 2);
        ++rij;
        auto* periodeVan =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEPeriodeVan", FDSGesprekken, "EV_PERIODEVAN");
        rijMet("&Periode van", periodeVan);
        auto* periodeTot =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEPeriodeTot", FDSGesprekken, "EV_PERIODETOT");
        rijMet("t&ot", periodeTot, 2);
        ++rij;
        // The list's key is DU_ID, so EV_FUNCTIE_FK contains a DU_ID value. That is why the value
        // is passed on unchanged as the DU_ID parameter when competences, report templates and
        // function lines are read.
        auto* functie = Schermdelen::Keuze(pagina, "LUFunctie", FFuncties, "DU_ID", "FB_TITEL");
        functie->Bind(FDSGesprekken, S("EV_FUNCTIE_FK"));
        rijMet("&Functie", functie);
        auto* onderwerp = Named<TQumoDBEdit>(S("EDOnderwerp"), pagina);
        onderwerp->setMaxLength(80);
        onderwerp->Bind(FDSGesprekken, S("EV_ONDERWERP"));
        rijMet("O&nderwerp", onderwerp, 2);
        ++rij;
        auto* evaluator1 = Schermdelen::Keuze(pagina, "LUEvaluator1", FEvaluatoren, "PS_ID", "PS_NAAM");
        evaluator1->Bind(FDSGesprekken, S("EV_EVALUATOR1_FK"));
        // The two evaluator lookups are kept because SetEvaluatorFrom has to hand them another
        // list when the source changes.
        FEvaluatorLookups[0] = evaluator1;
        rijMet("Evaluator &1", evaluator1);
        auto* evaluator2 = Schermdelen::Keuze(pagina, "LUEvaluator2", FEvaluatoren, "PS_ID", "PS_NAAM");
        evaluator2->Bind(FDSGesprekken, S("EV_EVALUATOR2_FK"));
        FEvaluatorLookups[1] = evaluator2;
        rijMet("Evaluator &2", evaluator2, 2);
        ++rij;
        // Refers to an earlier conversation by its EV_ID and shows that one's planned date. The
        // list holds the conversations of the same person and institution, as GesprekkenBeforeOpen
        // sets its parameters.
        auto* volgt = Schermdelen::Keuze(pagina, "LUVolgtOp", FVorigeGesprekken, "EV_ID", "EV_DATUMGEPLAND");
        volgt->Bind(FDSGesprekken, S("EV_FUNCTIONERINGSGESPREK_FK"));
        rijMet("&Volgt op", volgt);
        auto* weigering =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEWeigering", FDSGesprekken, "EV_DATUMWEIGERING");
        rijMet("Datum &weigering", weigering, 2);
        ++rij;
        auto* uitstel = Named<TQumoDBEdit>(S("EDRedenUitstel"), pagina);
        uitstel->setMaxLength(80);
        uitstel->Bind(FDSGesprekken, S("EV_REDENUITSTEL"));
        rijMet("Re&den uitstel", uitstel);
        auto* eind =
            Schermdelen::Veld<TQumoDBEdit>(pagina, "EDEindbeoordeling", FDSGesprekken, "EV_EINDBEOORDELING");
        rijMet("E&indbeoordeling", eind, 2);
        ++rij;
        auto* resultaat =
            Schermdelen::Codelijst(pagina, "LUResultaat", "PERES", FDSGesprekken, "EV_RESULTAAT_FKP");
        rijMet("&Resultaat", resultaat);
        auto* acties = Named<QToolButton>(S("BActies"), pagina);
        acties->setText(S("Acties..."));
        acties->setPopupMode(QToolButton::InstantPopup);
        auto* menu = Named<QMenu>(S("PMActies"), acties);
        menu->addAction(FKopieren);
        menu->addAction(FEvaluerenFunctie);
        menu->addAction(FMail);
        acties->setMenu(menu);
        form->addWidget(acties, rij, 3, Qt::AlignRight);
        ++rij;
        auto* opmerking = Schermdelen::Veld<TQumoDBMemo>(pagina, "MOpmerking", FDSGesprekken, "EV_OPMERKING");
        form->addWidget(Titel(pagina, "Op&merking", opmerking), rij, 0, Qt::AlignTop);
        form->addWidget(opmerking, rij, 1, 1, 3);
        form->setRowStretch(rij, 1);
    }
    // Vlaggen
    {
        QWidget* pagina = FPaginas[tsVlaggen];
        auto* layout = new QGridLayout(pagina);
        // Ten flags in two columns of five, numbered from 1: bit 7 lands in row 6 % 5 = 1 and
        // column 6 / 5 = 1. The order in FVlaggen is the order of the bits, and the captions set
        // here stand until ToonVlagCaptions runs.
        for (int bit = 1; bit <= 10; ++bit) {
            auto* vlag = Named<TQumoDBCheckFlags>(S("CBVlag%1").arg(bit), pagina);
            // The tenth flag has its ampersand before the 0, as Alt+1 already belongs to the first
            // one.
            vlag->setText(bit < 10 ? S("Vlag &%1").arg(bit) : S("Vlag 1&0"));
            vlag->Bind(FDSGesprekken, S("EV_FLAGS"), bit);
            layout->addWidget(vlag, (bit - 1) % 5, (bit - 1) / 5);
            FVlaggen << vlag;
        }
        auto* benamingen = Named<QPushButton>(S("BVlagBenamingen"), S("Benamingen"), pagina);
        benamingen->setToolTip(S("Benamingen vrije optievlaggen ophalen"));
        connect(benamingen, &QPushButton::clicked, this, Guarded([this] { VlagBenamingenClick(); }));
        layout->addWidget(benamingen, 5, 0, Qt::AlignLeft);
        layout->setRowStretch(6, 1);
    }
    // Testen / Vragenlijsten
    {
        QWidget* pagina = FPaginas[tsTesten];
        auto* layout = new QVBoxLayout(pagina);
        auto* knoppen = new QHBoxLayout;
        const auto knop = [&](const char* tekst, const char* naam, std::function<void()> actie) {
            auto* k = Named<QPushButton>(S(naam), S(tekst), pagina);
            connect(k, &QPushButton::clicked, this, Guarded(std::move(actie)));
            knoppen->addWidget(k);
            return k;
        };
        knop("&Nieuwe vragenlijst", "BNieuweTest", [this] { FTesten->Append(); });
        // Post is only valid on a row that is being edited or inserted, hence the test; a click
        // without changes does nothing.
        knop("Vragenlijst be&waren", "BBewaarTest", [this] {
            if (Bewerkt(*FTesten))
                FTesten->Post();
        });
        // The question is asked only when there is a row to delete, because the conditions are
        // tested from left to right. Any answer but yes leaves the row alone.
        knop("Vragenlijst ver&wijderen", "BVerwijderTest", [this] {
            if (FTesten->Active() && !FTesten->IsEmpty()
                && Qumodlg::QumoQuestion(S("Wil je dit record verwijderen?")) == mrYes)
                FTesten->Delete();
        });
        FTestKnop = Named<QPushButton>(S("BTest"), FTest->text(), pagina);
        // The button only triggers the action and does not copy its state, so UpdateActions
        // enables or disables both.
        connect(FTestKnop, &QPushButton::clicked, FTest, &QAction::trigger);
        knoppen->addWidget(FTestKnop);
        knoppen->addStretch(1);
        layout->addLayout(knoppen);
        auto* testen = Schermdelen::Grid(pagina, "DBGTesten", FDSTesten);
        testen->SetReadOnly(true);
        layout->addWidget(testen, 1);
        auto* detail = new QFormLayout;
        auto* definitie = Schermdelen::Keuze(pagina, "LUDefinitie", FDefinities, "VD_ID", "VD_OMSCHRIJVING");
        definitie->Bind(FDSTesten, S("PET_EVALUATIEDEFINITIE_FK"));
        detail->addRow(Titel(pagina, "&Vragenlijst", definitie), definitie);
        auto* afgelegd =
            Schermdelen::Veld<TQumoDBDateEdit>(pagina, "DEAfgelegd", FDSTesten, "PET_AFGELEGDOP");
        detail->addRow(Titel(pagina, "&Afgelegd op", afgelegd), afgelegd);
        layout->addLayout(detail);
    }
    // Competenties
    {
        QWidget* pagina = FPaginas[tsCompetenties];
        auto* layout = new QVBoxLayout(pagina);
        auto* competenties = Schermdelen::Grid(pagina, "DBGCompetenties", FDSCompetentieGrid);
        competenties->SetReadOnly(true);
        auto* info = new QWidget(pagina);
        auto* infoLayout = new QFormLayout(info);
        // Read-only views of the current grid row. The prefix M gives object names such as
        // MCP_CLUSTER.
        for (const auto& [veld, titel] : {std::pair{"CP_CLUSTER", "Cluster:"}, std::pair{"CP_CODE", "Code:"},
                                         std::pair{"CP_NAAM", "Naam:"}, std::pair{"CP_DEFINITIE", "Definitie:"}}) {
            auto* waarde = Named<TQumoDBMemo>(S("M") + S(veld), info);
            waarde->setReadOnly(true);
            waarde->Bind(FDSCompetentieGrid, S(veld));
            infoLayout->addRow(S(titel), waarde);
        }
        FSplitters[1] = Named<QSplitter>(S("Splitter2"), Qt::Horizontal, pagina);
        FSplitters[1]->addWidget(competenties);
        FSplitters[1]->addWidget(info);
        FCompetentieTabs = Named<QTabWidget>(S("PCCompetentie"), pagina);
        auto* evaluatie = new QWidget(FCompetentieTabs);
        auto* evaluatieLayout = new QVBoxLayout(evaluatie);
        auto* niveau = Schermdelen::Codelijst(evaluatie, "LUBehaaldNiveau", "CPVN", FDSCompetentieGrid,
                                              "CEV_BEHAALDNIVEAU_FKP");
        auto* niveauRij = new QHBoxLayout;
        niveauRij->addWidget(Titel(evaluatie, "Behaald &niveau:", niveau));
        niveauRij->addWidget(niveau, 1);
        auto* bewaar = Named<QPushButton>(S("BBewaarCompetentie"), S("Be&waren"), evaluatie);
        // Posting the grid row is what saves: the grid's AfterPost passes the row to
        // CompetentieRijBewaard, which inserts, changes or deletes the stored evaluation.
        connect(bewaar, &QPushButton::clicked, this, Guarded([this] {
                    if (Bewerkt(*FCompetentieGrid))
                        FCompetentieGrid->Post();
                }));
        niveauRij->addWidget(bewaar);
        evaluatieLayout->addLayout(niveauRij);
        auto* beoordeling =
            Schermdelen::Veld<TQumoDBMemo>(evaluatie, "MBeoordeling", FDSCompetentieGrid, "CEV_BEOORDELING");
        auto* aandacht = Schermdelen::Veld<TQumoDBMemo>(evaluatie, "MAandachtspunten", FDSCompetentieGrid,
                                                        "CEV_AANDACHTSPUNTEN");
        FSplitters[3] = Named<QSplitter>(S("Splitter4"), Qt::Vertical, evaluatie);
        auto* b = new QWidget(FSplitters[3]);
        auto* bl = new QVBoxLayout(b);
        bl->addWidget(Titel(b, "Beoordeling:", beoordeling));
        bl->addWidget(beoordeling);
        auto* a = new QWidget(FSplitters[3]);
        auto* al = new QVBoxLayout(a);
        al->addWidget(Titel(a, "Aandachtspunten:", aandacht));
        al->addWidget(aandacht);
        FSplitters[3]->addWidget(b);
        FSplitters[3]->addWidget(a);
        evaluatieLayout->addWidget(FSplitters[3], 1);
        FCompetentieTabs->addTab(evaluatie, S("Evaluatie"));
        auto* indicatoren = Named<TQumoDBgrid>(S("DBGIndicatoren"), FCompetentieTabs);
        indicatoren->SetDataSource(CreateDataSource(FIndicatoren));
        indicatoren->SetReadOnly(true);
        FCompetentieTabs->addTab(indicatoren, S("Indicatoren"));
        // A change between the two inner tabs sets the filter again, so the indicators shown
        // belong to the competence that is current at that moment.
        connect(FCompetentieTabs, &QTabWidget::currentChanged, this, Guarded([this] { FilterIndicatoren(); }));
        FSplitters[2] = Named<QSplitter>(S("Splitter3"), Qt::Vertical, pagina);
        FSplitters[2]->addWidget(FSplitters[1]);
        FSplitters[2]->addWidget(FCompetentieTabs);
        layout->addWidget(FSplitters[2]);
    }
    // Documenten
    {
        auto* layout = new QVBoxLayout(FPaginas[tsDocumenten]);
        // The frame has no cabinet yet. LaadDocumenten gives it one the first time the page is
        // shown, so opening the screen costs no call to the document manager.
        FDocumenten = Named<TDocumentsFrame>(S("FRDocumenten"), FPaginas[tsDocumenten]);
        FDocumenten->SetAllowAdd(true);
        FDocumenten->SetAllowDelete(true);
        layout->addWidget(FDocumenten);
    }
    // Verslag
    {
        QWidget* pagina = FPaginas[tsVerslag];
        auto* layout = new QVBoxLayout(pagina);
        FExtra1 = Schermdelen::Veld<TQumoDBMemo>(pagina, "MExtra1", FDSGesprekken, "EV_EXTRA1");
        FExtra2 = Schermdelen::Veld<TQumoDBMemo>(pagina, "MExtra2", FDSGesprekken, "EV_EXTRA2");
        // The captions stay empty here because they depend on the type of conversation;
        // ToonVerslag fills them and hides the label and memo that have no caption.
        FLabelExtra1 = Titel(pagina, "", FExtra1);
        FLabelExtra1->setObjectName(S("LExtra1"));
        FLabelExtra2 = Titel(pagina, "", FExtra2);
        FLabelExtra2->setObjectName(S("LExtra2"));
        layout->addWidget(FLabelExtra1);
        layout->addWidget(FExtra1, 1);
        layout->addWidget(FLabelExtra2);
        layout->addWidget(FExtra2, 1);
    }
    // Connected only after all pages exist. Qt reports a change of current tab when the first page
    // is added, and TabGewijzigd would then run on a half-built screen.
    connect(FTabs, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { TabGewijzigd(index); }); });

    auto* tools = CreateRecordToolBar(S("TBGesprekken"));
    // The index in FSplitters is one lower than the number in the object name and in the settings
    // key: FSplitters[0] is Splitter1. The restore relies on each of them having exactly two
    // panes.
    FSplitters[0] = Named<QSplitter>(S("Splitter1"), Qt::Vertical, this);
    FSplitters[0]->addWidget(grid);
    FSplitters[0]->addWidget(FTabs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(FSplitters[0], 1);
    resize(1000, 700);
    // With the conversations still closed, these calls bring the screen into its empty state: no
    // function means no competence tab, no type means an empty P_EXTRA for the report tab, and the
    // actions on a conversation are off.
    ToonVerslag();
    ToonCompetentieTab();
    UpdateActions();
}

// Null as long as no questionnaire window is open. The window deletes itself on closing, so a
// caller must not keep the pointer.
TPersoneelVragenlijstForm* TPersoneelOpvolgingForm::VragenlijstVenster() const { return FVragenlijst.data(); }

TFunctieBeschrijvingEvaluatieForm* TPersoneelOpvolgingForm::EvaluatieVenster() const { return FEvaluatie.data(); }

// --- master and opening

QVariant TPersoneelOpvolgingForm::MasterWaarde(const char* veld) const
{
    // Picks one of the three master sources by field name; a name other than IS_ID or PS_ID is
    // looked up in the employment source.
    TDataSource* bron = nullptr;
    if (qstrcmp(veld, "IS_ID") == 0)
        bron = FMasterIS;
    else if (qstrcmp(veld, "PS_ID") == 0)
        bron = FMasterPS;
    else
        bron = FMasterDV;
    // Without a source, or with its data set closed, the result is an invalid QVariant. As a query
    // parameter that acts as no value, and callers that use toInt get 0.
    if (!bron || !bron->DataSet() || !bron->DataSet()->Active())
        return {};
    return bron->DataSet()->FieldByName(S(veld))->Value();
}

// The three keys may come from different data sources up the master chain, so each is searched for
// separately and each is required. The base class is called last, so a missing key raises before
// the form is tied to its master.
void TPersoneelOpvolgingForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FMasterIS = FindDataSourceWithField(master, S("IS_ID"));
        if (!FMasterIS)
            Qumoutils::RaiseClientError(S("Geen ID instelling gevonden"));
        FMasterPS = FindDataSourceWithField(master, S("PS_ID"));
        if (!FMasterPS)
            Qumoutils::RaiseClientError(S("Geen ID personeel gevonden"));
        FMasterDV = FindDataSourceWithField(master, S("DV_ID"));
        if (!FMasterDV)
            Qumoutils::RaiseClientError(S("Geen ID dienstverband gevonden"));
        // Both lists belong to the same person and institution as the conversations, so they get
        // the same master key.
        SetMasterKey(FFuncties, S("PS_ID;IS_ID"));
        SetMasterKey(FVorigeGesprekken, S("PS_ID;IS_ID"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// The user's own staff key is read at each showing, and then the actions are updated, because
// UpdateActions passes that key to the rule that says whether this user may fill in a
// questionnaire. With another kind of data module the key keeps its value.
void TPersoneelOpvolgingForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
        FMijnPersoneelID = dm->GetmijnpersoneelID();
    UpdateActions();
}

// Runs just before the conversations open, so that the lists behind the lookups are there when the
// first row appears. A list that is still active is left as it is; GesprekkenAfterClose closes
// them all, which is how a new master gets fresh lists.
void TPersoneelOpvolgingForm::GesprekkenBeforeOpen()
{
    const QVariant is = MasterWaarde("IS_ID");
    const QVariant ps = MasterWaarde("PS_ID");
    for (TQumoClientDataSet* lijst : {FVorigeGesprekken, FFuncties}) {
        if (!lijst->Active()) {
            lijst->ParamByName(S("PS_ID"))->SetValue(ps);
            lijst->ParamByName(S("IS_ID"))->SetValue(is);
            lijst->Open();
        }
    }
    if (!FEvaluatoren->Active()) {
        // Only the lists of the plain variant are given a working date; the Fendri lists get the
        // institution alone.
        if (!FFendri)
            FEvaluatoren->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        FEvaluatoren->ParamByName(S("IS_ID"))->SetValue(is);
        FEvaluatoren->Open();
    }
    FStandaardEvaluatoren->Close();
    FStandaardEvaluatoren->ParamByName(S("IS_ID"))->SetValue(is);
    FStandaardEvaluatoren->ParamByName(S("PS_ID"))->SetValue(ps);
    FStandaardEvaluatoren->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
    FStandaardEvaluatoren->Open();
    // The value -1 stands for no default. It is set before the test so that the defaults of the
    // previous person cannot remain when the new one has none.
    FDefaultEvaluator1 = -1;
    FDefaultEvaluator2 = -1;
    // Defaults are taken only when exactly one row comes back. With none there is nothing to
    // propose, and with two or more it would be unclear whose evaluators to take, so both stay -1.
    if (FStandaardEvaluatoren->RecordCount() == 1) {
        // An evaluator the relation leaves empty stays empty.
        const auto id = [this](const char* veld) {
            const TField* f = FStandaardEvaluatoren->FieldByName(S(veld));
            return f->IsNull() ? -1 : f->AsInteger();
        };
        FDefaultEvaluator1 = id("DV_EVALUATOR1_FK");
        FDefaultEvaluator2 = id("DV_EVALUATOR2_FK");
    }
    // The set was needed only for the two keys above, which GesprekNieuw uses later, so it does
    // not stay open.
    FStandaardEvaluatoren->Close();
}

void TPersoneelOpvolgingForm::GesprekkenAfterOpen()
{
    if (FFendri)
        FGesprekken->SetDisplayLabels({{"Instellingscode", "Instelling"},
                                       {"Typeevaluatie", "Type evaluatie"},
                                       {"Inordeev", "In orde (evaluator)"},
                                       {"inordepers", "In orde (personeelsdienst)"}});
    FGesprekken->SetDisplayLabels({{"EV_TYPEGESPREK", "Type"},
                                   {"EV_DATUMGEPLAND", "Gepland"},
                                   {"EV_DATUMWERKELIJK", "Werkelijk"},
                                   {"EV_PERIODEVAN", "Periode van"},
                                   {"EV_PERIODETOT", "Periode tot"},
                                   {"EV_EINDBEOORDELING", "Eindbeoordeling"},
                                   {"EV_RESULTAAT", "Resultaat"},
                                   {"EV_ONDERWERP", "Onderwerp"},
                                   {"EV_FUNCTIE", "Functie"},
                                   {"EV_VANUUR", "Van uur"},
                                   {"EV_TOTUUR", "Tot uur"}});
    // Lists the columns the grid shows; the loop below hides every field that is not in it, so a
    // column added to the provider remains invisible until it is named here.
    QStringList kolommen{S("EV_TYPEGESPREK"), S("EV_DATUMGEPLAND"),    S("EV_DATUMWERKELIJK"), S("EV_PERIODEVAN"),
                         S("EV_PERIODETOT"),  S("EV_EINDBEOORDELING"), S("EV_RESULTAAT"),      S("EV_ONDERWERP"),
                         S("EV_FUNCTIE")};
    if (FFendri)
        kolommen << S("Instellingscode");
    kolommen << S("EV_VANUUR") << S("EV_TOTUUR");
    if (FFendri)
        kolommen << S("Typeevaluatie") << S("Inordeev") << S("inordepers");
    // The provider reads the columns first, in the list's order.
    for (int i = 0; i < FGesprekken->FieldCount(); ++i) {
        TField* veld = FGesprekken->Fields(i);
        veld->SetVisible(kolommen.contains(veld->FieldName(), Qt::CaseInsensitive));
    }
    // The handlers are put on the fields after the open because they belong to the field objects
    // of the opened set. The number is captured by value, as the loop variable is gone by the time
    // a handler runs.
    for (const int nummer : {1, 2})
        FGesprekken->FieldByName(S("EV_EVALUATOR%1_FK").arg(nummer))->OnChange = [this, nummer](TField&) {
            EvaluatorGewijzigd(nummer);
        };
    ToonVlagCaptions();
    ToonVerslag();
    ToonCompetentieTab();
    // The Fendri variant loads its documents on a change of tab only.
    if (!FFendri && FTabs->currentWidget() == FPaginas[tsDocumenten])
        LaadDocumenten();
    UpdateActions();
}

// GesprekkenBeforeOpen skips lists that are active, so they must be closed here. If one stayed
// open, the next person would be shown with the functions, earlier conversations or evaluators of
// the previous one.
void TPersoneelOpvolgingForm::GesprekkenAfterClose()
{
    FFuncties->Close();
    FEvaluatorenIS->Close();
    FEvaluatorenIM->Close();
    FEvaluatorenAlle->Close();
    FVorigeGesprekken->Close();
    UpdateActions();
}

// Fills a new row from the master and the defaults. KopierenClick also comes through here, since
// it uses Append, and afterwards overwrites these values with those of the copied conversation.
void TPersoneelOpvolgingForm::GesprekNieuw(TDataSet& dataSet)
{
    dataSet.FieldByName(S("EV_PERSONEEL_FK"))->SetValue(MasterWaarde("PS_ID"));
    dataSet.FieldByName(S("EV_INSTELLING_FK"))->SetValue(MasterWaarde("IS_ID"));
    // The flags start as 0 and not null, so the check boxes and the calculated columns have a
    // number to test bits on.
    dataSet.FieldByName(S("EV_FLAGS"))->SetAsInteger(0);
    const QDate vandaag = QDate::currentDate();
    const Evaluatieregels::TPeriode maand = Evaluatieregels::NieuwePeriode(vandaag);
    dataSet.FieldByName(S("EV_DATUMGEPLAND"))->SetValue(vandaag);
    dataSet.FieldByName(S("EV_PERIODEVAN"))->SetValue(maand.Begin);
    dataSet.FieldByName(S("EV_PERIODETOT"))->SetValue(maand.Eind);
    if (FDefaultEvaluator1 != -1)
        dataSet.FieldByName(S("EV_EVALUATOR1_FK"))->SetAsInteger(FDefaultEvaluator1);
    if (FDefaultEvaluator2 != -1)
        dataSet.FieldByName(S("EV_EVALUATOR2_FK"))->SetAsInteger(FDefaultEvaluator2);
}

// Keeps the name column in step with the key that was just chosen. The name is cleared first, so
// an emptied key, a closed list or a person who is not in the list leaves no old name behind;
// otherwise it becomes first name, space, surname.
void TPersoneelOpvolgingForm::EvaluatorGewijzigd(int nummer)
{
    TField* id = FGesprekken->FieldByName(S("EV_EVALUATOR%1_FK").arg(nummer));
    TField* naam = FGesprekken->FieldByName(S("EV_NAAMEVALUATOR%1").arg(nummer));
    naam->Clear();
    if (!id->IsNull() && FEvaluatoren->Active() && FEvaluatoren->Locate(S("PS_ID"), id->AsInteger()))
        naam->SetAsString(FEvaluatoren->FieldByName(S("PS_VOORNAAM"))->AsString() + u' '
                          + FEvaluatoren->FieldByName(S("PS_NAAM"))->AsString());
}

// --- the evaluator source

int TPersoneelOpvolgingForm::EvaluatorInstelling() const
{
    // The fixed institution from the settings counts only for efThisInstelling; in the other cases
    // it is the institution of the master, or 0 when that is not available.
    return FEvaluatorFrom == TEvaluatorFrom::efThisInstelling ? FEvaluatorIS : MasterWaarde("IS_ID").toInt();
}

// Maps a source to a list. efDVInstelling and efThisInstelling both use FEvaluatorenIS and differ
// only in the institution that EvaluatorInstelling returns. efAlleInstellingen has a list of its
// own in the Fendri variant and falls back to FEvaluatorenIS in the plain one.
void TPersoneelOpvolgingForm::SetEvaluatorFrom(TEvaluatorFrom source)
{
    FEvaluatorFrom = source;
    TQumoClientDataSet* lijst = source == TEvaluatorFrom::efDVInrichtendeMacht ? FEvaluatorenIM
                                : source == TEvaluatorFrom::efAlleInstellingen && FFendri ? FEvaluatorenAlle
                                                                                           : FEvaluatorenIS;
    if (lijst == FEvaluatoren)
        return;
    // Remembered before the close, so that the new list is opened only if the old one was in use.
    // When the screen has no data yet, GesprekkenBeforeOpen opens the list later.
    const bool open = FEvaluatoren->Active();
    FEvaluatoren->Close();
    FEvaluatoren = lijst;
    for (TQumoLookupEdit* lookup : FEvaluatorLookups)
        if (lookup)
            lookup->SetLookupDataSet(FEvaluatoren, S("PS_ID"), S("PS_NAAM"));
    if (open) {
        if (!FFendri)
            FEvaluatoren->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        FEvaluatoren->RefreshParam(S("IS_ID"), EvaluatorInstelling());
    }
}

// The value -1 means that no institution was chosen: it is stored but causes no new query. Any
// other value is used at once if the list is open, by way of EvaluatorInstelling, so it has effect
// only under the matching source.
void TPersoneelOpvolgingForm::SetEvaluatorIS(int isID)
{
    FEvaluatorIS = isID;
    if (isID != -1 && FEvaluatoren->Active())
        FEvaluatoren->RefreshParam(S("IS_ID"), EvaluatorInstelling());
}

// --- flags, report and competences

void TPersoneelOpvolgingForm::ToonVlagCaptions()
{
    Opvolgingvlaggen::ToonCaptions(*FVlagNamen, FVlaggen);
}

// Closing first forces a new read, so names changed since the screen was opened appear on the
// check boxes.
void TPersoneelOpvolgingForm::VlagBenamingenClick()
{
    FVlagNamen->Close();
    FVlagNamen->Open();
    ToonVlagCaptions();
}

// Returns the P_EXTRA text of the conversation's type, which ToonVerslag turns into the layout of
// the report tab. It is empty when there is no row, no type or an unknown type.
QString TPersoneelOpvolgingForm::TypeExtra() const
{
    // An empty data set counts as having no row unless a first conversation is being inserted: the
    // new row can already have a type, and its report tab must follow.
    if (!FGesprekken->Active() || FGesprekken->IsEmpty() && FGesprekken->State() != dsInsert)
        return QString();
    const TField* type = FGesprekken->FieldByName(S("EV_TYPEGESPREK_FKP"));
    if (type->IsNull())
        return QString();
    if (!FTypes->Active())
        FTypes->Open();
    return FTypes->Locate(S("P_ID"), type->AsInteger()) ? FTypes->FieldByName(S("P_EXTRA"))->AsString() : QString();
}

bool TPersoneelOpvolgingForm::TabZichtbaar(TTab tab) const
{
    return FTabs->isTabVisible(FTabs->indexOf(FPaginas[tab]));
}

// Switching is allowed while browsing or closed, and not during an edit or insert. UpdateActions
// disables the tab bar by the same rule, so the mouse and ToonTab behave alike.
bool TPersoneelOpvolgingForm::TabsWisselbaar() const
{
    return !FGesprekken->Active() || FGesprekken->State() == dsBrowse;
}

// Refuses a hidden tab and a change during editing. The result tells whether the page really is
// the current one afterwards, so a caller can rely on it.
bool TPersoneelOpvolgingForm::ToonTab(TTab tab)
{
    if (!TabsWisselbaar() || !TabZichtbaar(tab))
        return false;
    FTabs->setCurrentWidget(FPaginas[tab]);
    return FTabs->currentWidget() == FPaginas[tab];
}

void TPersoneelOpvolgingForm::ToonVerslag()
{
    if (!FTabs)
        return;
    // The type's P_EXTRA text is read as a number, and the rules turn that number into three
    // things: whether the tab shows and the captions of its two memos. An empty caption hides that
    // memo together with its label.
    const Opvolgingregels::TVerslag verslag = Opvolgingregels::Verslag(Opvolgingregels::Getal(TypeExtra()));
    const int index = FTabs->indexOf(FPaginas[tsVerslag]);
    // Moves to Evaluatie before hiding the current page; if the page were hidden while current, Qt
    // would choose the next one itself. This also happens during an edit, when the user cannot
    // switch tabs.
    if (!verslag.Zichtbaar && FTabs->currentIndex() == index)
        FTabs->setCurrentWidget(FPaginas[tsEvaluatie]);
    FTabs->setTabVisible(index, verslag.Zichtbaar);
    FLabelExtra1->setText(verslag.Extra1);
    FLabelExtra1->setVisible(!verslag.Extra1.isEmpty());
    FExtra1->setVisible(!verslag.Extra1.isEmpty());
    FLabelExtra2->setText(verslag.Extra2);
    FLabelExtra2->setVisible(!verslag.Extra2.isEmpty());
    FExtra2->setVisible(!verslag.Extra2.isEmpty());
}

void TPersoneelOpvolgingForm::ToonCompetentieTab()
{
    if (!FTabs)
        return;
    // Competences belong to a function, so without one the tab has nothing to show. Active is
    // tested first because the field cannot be read from a closed set.
    const bool functie = FGesprekken->Active() && !FGesprekken->FieldByName(S("EV_FUNCTIE_FK"))->IsNull();
    const int index = FTabs->indexOf(FPaginas[tsCompetenties]);
    if (!functie && FTabs->currentIndex() == index)
        FTabs->setCurrentWidget(FPaginas[tsEvaluatie]);
    FTabs->setTabVisible(index, functie);
}

// Loads in two layers, each with its own memory of what was read: the competences and indicators
// per function (FCompetentieDU) and the evaluations per conversation (FCompetentieEV). Going from
// one conversation to another with the same function, say EV 12 to 13 both on DU 7, reads only the
// evaluations again.
void TPersoneelOpvolgingForm::LaadCompetenties()
{
    if (!FGesprekken->Active() || FGesprekken->IsEmpty())
        return;
    const qint64 ev = FGesprekken->FieldByName(S("EV_ID"))->AsLargeInt();
    // AfterScroll and TabGewijzigd can both ask for the same conversation. Returning here keeps
    // the grid, and the row the user is on, as they are.
    if (FCompetentieEvaluaties->Active() && FCompetentieEV == ev)
        return;
    const TField* functie = FGesprekken->FieldByName(S("EV_FUNCTIE_FK"));
    // A missing function becomes -1, which closes the competences and indicators and opens
    // nothing, so BouwCompetentieGrid then produces an empty grid.
    const qint64 du = functie->IsNull() ? -1 : functie->AsLargeInt();
    if (du != FCompetentieDU) {
        FFunctieCompetenties->Close();
        FIndicatoren->Close();
        if (du != -1) {
            FFunctieCompetenties->ParamByName(S("DU_ID"))->SetValue(du);
            FFunctieCompetenties->Open();
            FIndicatoren->ParamByName(S("DU_ID"))->SetValue(du);
            FIndicatoren->Open();
            FIndicatoren->Sort(S("PSC_ID;CPD_VOLGORDE"));
        }
        FCompetentieDU = du;
    }
    // The parameter stays on this set after opening and serves later as the record of which
    // conversation the grid belongs to: BouwCompetentieGrid and CompetentieRijBewaard both read
    // EV_ID from it.
    FCompetentieEvaluaties->Close();
    FCompetentieEvaluaties->ParamByName(S("EV_ID"))->SetValue(ev);
    FCompetentieEvaluaties->Open();
    FCompetentieEV = ev;
    BouwCompetentieGrid();
}

// Makes one row per competence of the function, with the stored evaluation joined in where there
// is one. The grid is thus complete before anything has been scored, and rows without a score
// exist only in memory.
void TPersoneelOpvolgingForm::BouwCompetentieGrid()
{
    FGridBouwen = true;
    // Resets the flag also when a field or a post raises. If it stayed true, later edits would be
    // posted in the grid but no longer written to the database.
    const auto klaar = qScopeGuard([this] { FGridBouwen = false; });
    FCompetentieGrid->Close();
    // The grid lives in memory, so closing it and creating it anew is what throws away the rows of
    // the previous conversation.
    FCompetentieGrid->CreateDataSet();
    if (FFunctieCompetenties->Active()) {
        const QVariant ev = FCompetentieEvaluaties->ParamByName(S("EV_ID"))->Value();
        for (FFunctieCompetenties->First(); !FFunctieCompetenties->Eof(); FFunctieCompetenties->Next()) {
            const QVariant psc = FFunctieCompetenties->FieldByName(S("PSC_ID"))->Value();
            FCompetentieGrid->Append();
            for (const char* veld : {"CP_VOLGORDE", "CP_CODE", "CP_NAAM", "CP_CLUSTER", "CP_DEFINITIE"})
                FCompetentieGrid->FieldByName(S(veld))->SetValue(FFunctieCompetenties->FieldByName(S(veld))->Value());
            // The competence key links the two sets. Locate also puts the cursor on the evaluation
            // found, which the copying below reads from.
            if (FCompetentieEvaluaties->Locate(S("CEV_PERSONEELCOMPETENTIE_FK"), psc)) {
                for (const char* veld : {"CEV_BEOORDELING", "CEV_AANDACHTSPUNTEN", "CEV_BEHAALDNIVEAU_FKP"}) {
                    const TField* bron = FCompetentieEvaluaties->FieldByName(S(veld));
                    // An empty text is left out, so the grid field stays null instead of holding
                    // an empty string.
                    if (!bron->IsNull() && !bron->AsString().isEmpty())
                        FCompetentieGrid->FieldByName(S(veld))->SetValue(bron->Value());
                }
                for (const char* veld : {"CEV_ID", "CEV_PERSONEELEVALUATIE_FK", "CEV_PERSONEELCOMPETENTIE_FK",
                                         "CEV_VERANDERDDOOR", "CEV_VERANDERDOP"})
                    FCompetentieGrid->FieldByName(S(veld))->SetValue(
                        FCompetentieEvaluaties->FieldByName(S(veld))->Value());
            } else {
                // For a competence not yet evaluated only the two foreign keys are filled and
                // CEV_ID stays null. The competence key is what CompetentieRijBewaard and
                // FilterIndicatoren use to know which competence the row stands for.
                FCompetentieGrid->FieldByName(S("CEV_PERSONEELCOMPETENTIE_FK"))->SetValue(psc);
                FCompetentieGrid->FieldByName(S("CEV_PERSONEELEVALUATIE_FK"))->SetValue(ev);
            }
            FCompetentieGrid->Post();
        }
    }
    FCompetentieGrid->First();
    // Cleared after First, so that the move to the first row does not filter through AfterScroll;
    // the one call below does it, also when the grid is empty.
    FGridBouwen = false;
    FilterIndicatoren();
}

// Brings the database in line with one grid row. A filled row changes the stored evaluation or
// adds one; a row whose fields were all emptied deletes the stored one, or does nothing if there
// was none.
void TPersoneelOpvolgingForm::CompetentieRijBewaard(TDataSet& rij)
{
    const QVariant psc = rij.FieldByName(S("CEV_PERSONEELCOMPETENTIE_FK"))->Value();
    // The search does two jobs: its result says whether an evaluation exists, and its cursor
    // position is the row that Delete or Edit below works on. Nothing may move the cursor in
    // between.
    const bool bewaard = FCompetentieEvaluaties->Locate(S("CEV_PERSONEELCOMPETENTIE_FK"), psc);
    const TField* niveau = rij.FieldByName(S("CEV_BEHAALDNIVEAU_FKP"));
    const QString beoordeling = rij.FieldByName(S("CEV_BEOORDELING"))->AsString();
    const QString aandacht = rij.FieldByName(S("CEV_AANDACHTSPUNTEN"))->AsString();
    if (!Opvolgingregels::CompetentieIngevuld(niveau->Value(), beoordeling, aandacht)) {
        if (bewaard)
            FCompetentieEvaluaties->Delete();
        return;
    }
    if (bewaard) {
        FCompetentieEvaluaties->Edit();
    } else {
        FCompetentieEvaluaties->Append();
        // The conversation is taken from the parameter the evaluations were read with, which is
        // the one the grid was built for.
        FCompetentieEvaluaties->FieldByName(S("CEV_PERSONEELEVALUATIE_FK"))
            ->SetValue(FCompetentieEvaluaties->ParamByName(S("EV_ID"))->Value());
    }
    // Writes an empty value as null, so a memo that was cleared does not leave an empty string in
    // the table. The test on text works for the level as well, whose number gives a non-empty
    // string.
    const auto kopieer = [&](const char* veld, const QVariant& waarde) {
        TField* doel = FCompetentieEvaluaties->FieldByName(S(veld));
        if (waarde.isNull() || waarde.toString().isEmpty())
            doel->Clear();
        else
            doel->SetValue(waarde);
    };
    kopieer("CEV_AANDACHTSPUNTEN", aandacht);
    kopieer("CEV_BEHAALDNIVEAU_FKP", niveau->Value());
    kopieer("CEV_BEOORDELING", beoordeling);
    FCompetentieEvaluaties->FieldByName(S("CEV_PERSONEELCOMPETENTIE_FK"))->SetValue(psc);
    FCompetentieEvaluaties->Post();
}

// Limits the indicators, which are read for the whole function at once, to the current competence.
// With key 42 the filter is (PSC_ID=42); without a current row it is (PSC_ID=-1).
void TPersoneelOpvolgingForm::FilterIndicatoren()
{
    if (!FIndicatoren->Active())
        return;
    const int psc = FCompetentieGrid->Active() && !FCompetentieGrid->IsEmpty()
                        ? FCompetentieGrid->FieldByName(S("CEV_PERSONEELCOMPETENTIE_FK"))->AsInteger()
                        : -1;
    FIndicatoren->SetFilter(S("(PSC_ID=%1)").arg(psc));
    FIndicatoren->SetFiltered(true);
}

// --- tabs

void TPersoneelOpvolgingForm::TabGewijzigd(int index)
{
    // The tab bar is disabled while a conversation is edited; only the
    // screen itself moves away from a tab it hides then.
    QWidget* pagina = FTabs->widget(index);
    // The questionnaires and their definitions are read anew at each visit, with the working date,
    // institution and conversation of that moment. Parameters are set while the sets are closed,
    // as they count from the next open.
    if (pagina == FPaginas[tsTesten]) {
        FDefinities->Close();
        FDefinities->ParamByName(S("WerkDatum"))->SetValue(Adminprefs::WerkDatum().date());
        FDefinities->ParamByName(S("IS_ID"))->SetValue(MasterWaarde("IS_ID"));
        FDefinities->Open();
        FTesten->Close();
        FTesten->ParamByName(S("EV_ID"))->SetValue(FGesprekken->Active() ? FGesprekken->FieldByName(S("EV_ID"))->Value()
                                                                         : QVariant());
        FTesten->Open();
        SetMasterKey(FTesten, S("EV_ID"));
    } else if (pagina == FPaginas[tsEvaluatie] || pagina == FPaginas[tsVlaggen] || pagina == FPaginas[tsVerslag]) {
        FTesten->Close();
        FDefinities->Close();
    }
    if (pagina == FPaginas[tsCompetenties])
        LaadCompetenties();
    if (pagina == FPaginas[tsDocumenten])
        LaadDocumenten();
    // OnCanEdit and its companions look at the current tab, so the record buttons must be judged
    // again after every change of page.
    UpdateRecordActions();
    UpdateActions();
}

void TPersoneelOpvolgingForm::LaadDocumenten()
{
    // Called from several handlers, so it checks for itself that the page is in view; documents
    // are not fetched for a page nobody looks at.
    if (FTabs->currentWidget() != FPaginas[tsDocumenten] || !FGesprekken->Active())
        return;
    // The cabinets are asked for once in the life of the screen. FKasten is a member because the
    // frame keeps using the cabinet found in it, which must therefore stay alive as long as the
    // frame does.
    if (!FDocumentenKlaar) {
        FKasten = std::make_unique<TKasten>();
        DocumentManager().GetSchermKasten(ClassName(), *FKasten);
        TKast* kast = FKasten->FindKast(S(cKast));
        // Put in capitals once, so that the comparisons below can be exact.
        FLinkVeld = kast ? kast->GetLinkField().toUpper() : QString();
        FDocumenten->SetKast(kast);
        FDocumentenKlaar = true;
    }
    TKast* kast = FDocumenten->Kast();
    // Without the cabinet PEVAL for this screen there is nothing to link documents to, so the page
    // stays closed.
    if (!kast) {
        FDocumenten->Close();
        return;
    }
    // With these link fields the documents hang on the person and not on the conversation. The key
    // then comes from the master, so they can be shown even if the person has no conversation yet.
    if (FLinkVeld == QLatin1String("PS_ID") || FLinkVeld == QLatin1String("PV_ID") || FLinkVeld == QLatin1String("K_ID")) {
        TDataSource* bron = FindDataSourceWithField(FMasterPS, FLinkVeld);
        FDocumenten->SetSourceID(bron ? bron->DataSet()->FieldByName(FLinkVeld)->AsLargeInt() : -1);
    } else {
        if (FGesprekken->IsEmpty()) {
            FDocumenten->SetSourceID(-1);
            FDocumenten->Open();
            return;
        }
        // A conversation that was just added can lack the employment key until the server has
        // supplied it. The set is refreshed and the cursor put back on the same EV_ID, because the
        // link must be made from that row and no other.
        if (FLinkVeld == QLatin1String("DV_ID") && FGesprekken->FieldByName(S("DV_ID"))->IsNull()) {
            const int ev = FGesprekken->FieldByName(S("EV_ID"))->AsInteger();
            FGesprekken->Refresh();
            if (!FGesprekken->Locate(S("EV_ID"), ev))
                Qumoutils::RaiseClientError(S("Kan record met ID %1 niet vinden").arg(ev));
        }
        FDocumenten->SetSourceID(DocumentManager().GetLink(*kast, *FGesprekken));
    }
    FDocumenten->Open();
}

// --- actions

void TPersoneelOpvolgingForm::UpdateActions()
{
    // FMail is the last action the constructor makes, while the data sources can already report
    // changes earlier. Once it is there, the other actions used below are there too.
    if (!FMail)
        return;
    // Copying and mailing work on a stored conversation, so they need a row and no pending edit.
    // Evaluating the function below asks only for a row whose function is known.
    const bool gesprekken = FGesprekken->Active() && FGesprekken->State() == dsBrowse && !FGesprekken->IsEmpty();
    FKopieren->setEnabled(gesprekken);
    FMail->setEnabled(gesprekken);
    FEvaluerenFunctie->setEnabled(FGesprekken->Active() && !FGesprekken->IsEmpty()
                                  && !FGesprekken->FieldByName(S("DU_FUNCTIE_FK"))->IsNull());
    // The order of the tests matters: each data set must be active before its state or fields are
    // read. An unsaved conversation or questionnaire also blocks, as the answers are stored under
    // the key of the questionnaire row.
    bool test = FGesprekken->Active() && FGesprekken->State() == dsBrowse && FTesten->Active()
                && FTesten->State() == dsBrowse && !FTesten->IsEmpty() && FDefinities->Active()
                && !FTesten->FieldByName(S("PET_EVALUATIEDEFINITIE_FK"))->IsNull();
    if (test) {
        const int definitie = FTesten->FieldByName(S("PET_EVALUATIEDEFINITIE_FK"))->AsInteger();
        // A definition that is not in the list counts as flags 0; the rule then decides with that
        // value, the staff member of the conversation and the user's own staff key.
        const int flags = FDefinities->Locate(S("VD_ID"), definitie) ? FDefinities->FieldByName(S("VD_FLAGS"))->AsInteger()
                                                                     : 0;
        test = Opvolgingregels::VragenlijstInvulbaar(flags, FGesprekken->FieldByName(S("EV_PERSONEEL_FK"))->AsInteger(),
                                                    FMijnPersoneelID);
    }
    FTest->setEnabled(test);
    if (FTestKnop)
        FTestKnop->setEnabled(test);
    FTabs->tabBar()->setEnabled(TabsWisselbaar());
}

void TPersoneelOpvolgingForm::TestClick()
{
    // There is at most one questionnaire window per screen; a second click brings the open one to
    // the front instead of making another.
    if (FVragenlijst) {
        FVragenlijst->show();
        FVragenlijst->raise();
        return;
    }
    // The method can be called other than through the action, so the conditions from UpdateActions
    // are checked here too before the fields of FTesten are read.
    if (!FTest->isEnabled())
        return;
    auto* form = new TPersoneelVragenlijstForm(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::Window);
    // The connection and the keys must be in place before InitializeForm, which is called last for
    // that reason.
    form->SetConnection(GetConnection());
    form->iInstellingID = MasterWaarde("IS_ID").toInt();
    form->iTestdefinitieID = FTesten->FieldByName(S("PET_EVALUATIEDEFINITIE_FK"))->AsInteger();
    form->iPersoonTestID = FTesten->FieldByName(S("PET_ID"))->AsInteger();
    form->bAlleenLezen = false;
    form->bBewaarResultaat = true;
    form->InitializeForm();
    // When the window is gone the questionnaires are read again, as they may have changed in it.
    // Passing this as the receiver ends the connection when the screen itself is destroyed, so the
    // lambda cannot run on a screen that no longer exists.
    connect(form, &QObject::destroyed, this, [this] {
        if (FTesten->Active()) {
            FTesten->Close();
            FTesten->Open();
        }
    });
    FVragenlijst = form;
    form->show();
}

// Starts a new conversation with the values of the current one and leaves it in insert, so the
// user can adapt it and save or cancel.
void TPersoneelOpvolgingForm::KopierenClick()
{
    if (!FGesprekken->Active() || FGesprekken->IsEmpty())
        return;
    // The values are collected before Append, since after it the current row is the new, empty one
    // and the original can no longer be read through the fields.
    QList<std::pair<QString, QVariant>> waarden;
    for (int i = 0; i < FGesprekken->FieldCount(); ++i) {
        TField* veld = FGesprekken->Fields(i);
        if (!NietGekopieerd().contains(veld->FieldName(), Qt::CaseInsensitive) && !veld->ReadOnly())
            waarden.append({veld->FieldName(), veld->Value()});
    }
    FGesprekken->Append();
    // Set after the defaults of GesprekNieuw, so the copied dates, evaluators and flags win. Null
    // values are copied too and clear a default. Setting an evaluator key also fires its OnChange,
    // which looks up the name.
    for (const auto& [naam, waarde] : std::as_const(waarden))
        FGesprekken->FieldByName(naam)->SetValue(waarde);
}

void TPersoneelOpvolgingForm::EvaluerenFunctieClick()
{
    // As with the questionnaire, one window at a time: an open one is shown again and keeps the
    // conversation it was opened for.
    if (FEvaluatie) {
        FEvaluatie->show();
        FEvaluatie->raise();
        return;
    }
    if (!FEvaluerenFunctie->isEnabled())
        return;
    auto* form = new TFunctieBeschrijvingEvaluatieForm(this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::Window);
    form->SetConnection(GetConnection());
    form->iInstellingID = MasterWaarde("IS_ID").toInt();
    // The window's DU key comes from EV_FUNCTIE_FK, which holds a DU_ID as explained at the
    // function lookup; the conversation key goes along so that the evaluation belongs to this
    // conversation.
    form->iDUID = FGesprekken->FieldByName(S("EV_FUNCTIE_FK"))->AsInteger();
    form->iEVID = FGesprekken->FieldByName(S("EV_ID"))->AsInteger();
    form->InitializeForm();
    FEvaluatie = form;
    form->show();
}

void TPersoneelOpvolgingForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    if (link.Name == QLatin1String(cPersonalisatieLink)) {
        // The personalisation has nothing to show without a function. The form has already been
        // made at this point, so it is closed first, and EAbort then keeps the base class from
        // linking it.
        if (FGesprekken->FieldByName(S("DU_ID"))->IsNull()) {
            form.close();
            throw EAbort();
        }
        // Remembered so that the AfterScroll of the conversations can close it on reaching one
        // without a function.
        FPersonalisatie = &form;
    }
    TQumoDBForm::DoCreateLinkForm(form, link);
}

// --- report templates and prints

QString TPersoneelOpvolgingForm::FunctieFormulier(bool gepersonaliseerd)
{
    // Finds the template set for the function of the current conversation: one query returns both
    // the personalised and the blank template name, and the argument chooses the column. It raises
    // instead of returning an empty name, which ends the print with a clear message.
    const TField* functie = FGesprekken->FieldByName(S("EV_FUNCTIE_FK"));
    if (functie->IsNull())
        Qumoutils::RaiseClientError(S(cGeenFunctie));
    FRapporten->Close();
    FRapporten->ParamByName(S("DU_ID"))->SetValue(functie->Value());
    FRapporten->Open();
    const QString formulier =
        FRapporten->IsEmpty()
            ? QString()
            : FRapporten->FieldByName(S(gepersonaliseerd ? "FB_GEPERSONALISEERDFORMULIER" : "FB_FORMULIER"))
                  ->AsString()
                  .trimmed();
    // The name was trimmed, so a field with only spaces counts as not filled in.
    if (formulier.isEmpty())
        Qumoutils::RaiseClientError(S(cGeenFormulier));
    return formulier;
}

void TPersoneelOpvolgingForm::DoAfterPrint(const QString& reportName)
{
    // A list print runs through the conversations: back to the one shown.
    if (FGesprekken->Active() && FAfdrukGesprek.isValid())
        FGesprekken->Locate(S("EV_ID"), FAfdrukGesprek);
    TQumoDBForm::DoAfterPrint(reportName);
}

bool TPersoneelOpvolgingForm::DoBeforePrint(const QString& reportName)
{
    // Pending changes are saved first, because the report sets below are read from the server and
    // would otherwise show the old values.
    if (Bewerkt(*FGesprekken))
        FGesprekken->Post();
    // Kept for DoAfterPrint. An invalid value means there was no conversation to return to.
    FAfdrukGesprek = FGesprekken->Active() && !FGesprekken->IsEmpty() ? FGesprekken->FieldByName(S("EV_ID"))->Value()
                                                                      : QVariant();
    FVerslag->Close();
    FVerslag->ParamByName(S("EV_ID"))->SetValue(FGesprekken->Active() ? FGesprekken->FieldByName(S("EV_ID"))->Value()
                                                                       : QVariant());
    FVerslag->Open();
    // Closed in any case, so that a conversation without a function prints no lines of the
    // function printed before it.
    FFunctieLijnen->Close();
    if (FGesprekken->Active() && !FGesprekken->FieldByName(S("EV_FUNCTIE_FK"))->IsNull()) {
        FFunctieLijnen->ParamByName(S("DU_ID"))->SetValue(FGesprekken->FieldByName(S("EV_FUNCTIE_FK"))->Value());
        FFunctieLijnen->Open();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

// Two report names get their template from the function of the conversation, the others from their
// registration. All go through ReportFile, which finds the actual file. A missing function or
// template raises from FunctieFormulier.
QString TPersoneelOpvolgingForm::GetReportFileName(const QString& reportName)
{
    if (reportName.compare(S(cPersoonlijk), Qt::CaseInsensitive) == 0)
        return ReportFile(FunctieFormulier(true));
    if (reportName.compare(S(cLeeg), Qt::CaseInsensitive) == 0)
        return ReportFile(FunctieFormulier(false));
    return ReportFile(TQumoDBForm::GetReportFileName(reportName));
}

QList<TDataSet*> TPersoneelOpvolgingForm::ExtraReportDataSets() const
{
    // DoBeforePrint prepares the first two sets for each print. FTesten goes along in the state it
    // is in: it is opened by the questionnaire page and closed by some of the others.
    return {FFunctieLijnen, FVerslag, FTesten};
}

void TPersoneelOpvolgingForm::DoOnGetPrintParams(QStringList& params)
{
    // Gives an empty text when the conversations are closed, so the parameter lines are still
    // written and the report does not keep a former value.
    const auto veld = [this](const char* naam) {
        return FGesprekken->Active() ? FGesprekken->FieldByName(S(naam))->AsString() : QString();
    };
    TDMQumo::SetParamLine(params, S("EV_ID"), veld("EV_ID"));
    TDMQumo::SetParamLine(params, S("DU_ID"), veld("DU_ID"));
    TDMQumo::SetParamLine(params, S("PS_ID"), MasterWaarde("PS_ID").toString());
    TDMQumo::SetParamLine(params, S("IS_ID"), MasterWaarde("IS_ID").toString());
    // The questionnaire parameter is added only while that set is open; otherwise the line is left
    // as it was.
    if (FTesten->Active())
        TDMQumo::SetParamLine(params, S("PET_ID"), FTesten->FieldByName(S("PET_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// --- settings

void TPersoneelOpvolgingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("EvalSource"), int(FEvaluatorFrom));
    // Each number is the size of the second pane of its splitter: FTabs and FCompetentieTabs are
    // the lower panes of the first and third. The first pane follows from the total at the
    // restore.
    ini.WriteInteger(section, S("Splitter1"), FTabs->height());
    ini.WriteInteger(section, S("Splitter2"), FSplitters[1]->widget(1)->width());
    ini.WriteInteger(section, S("Splitter3"), FCompetentieTabs->height());
    ini.WriteInteger(section, S("Splitter4"), FSplitters[3]->widget(1)->height());
}

void TPersoneelOpvolgingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Has to come before the reads below, so that values still under the old section name are
    // found in the new one.
    MoveOldSettings(ini, S("Settings"), section,
                    {S("EvalSource"), S("Splitter1"), S("Splitter2"), S("Splitter3"), S("Splitter4")});
    const int bron = ini.ReadInteger(section, S("EvalSource"), 0);
    // A number outside the range falls back to efDVInstelling. The plain variant accepts 0 to 2
    // and the Fendri variant 0 to 3, so a stored 3 is refused by the plain one, which has no such
    // choice.
    SetEvaluatorFrom(bron >= 0 && bron <= (FFendri ? 3 : 2) ? TEvaluatorFrom(bron) : TEvaluatorFrom::efDVInstelling);
    // Gives one pane the stored size and the other what remains. With panes of 400 and 300 and a
    // stored 250 for the second, the total is 700 and the result 450 and 250. If the stored size
    // exceeds the total, the first pane gets 1, since Qt collapses a pane of size 0.
    const auto zet = [&](int nummer, QSplitter* splitter, int huidig, bool tweede) {
        const int maat = ini.ReadInteger(section, S("Splitter%1").arg(nummer), huidig);
        QList<int> maten = splitter->sizes();
        // A splitter without two panes, or a size of 0 or less as a hidden pane may leave, keeps
        // its present layout.
        if (maten.size() != 2 || maat <= 0)
            return;
        const int totaal = maten.at(0) + maten.at(1);
        splitter->setSizes(tweede ? QList<int>{qMax(1, totaal - maat), maat} : QList<int>{maat, qMax(1, totaal - maat)});
    };
    zet(1, FSplitters[0], FTabs->height(), true);
    zet(2, FSplitters[1], FSplitters[1]->widget(1)->width(), true);
    zet(3, FSplitters[2], FCompetentieTabs->height(), true);
    zet(4, FSplitters[3], FSplitters[3]->widget(1)->height(), true);
}

TSettingsFrameClass TPersoneelOpvolgingForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TPersoneelOpvolgingSettingsFrame>(S("TPersoneelOpvolgingSettingsFrame"));
}

// --- the invitation

Opvolgingmail::TGesprek TPersoneelOpvolgingForm::GesprekData()
{
    // Collects the current conversation as plain values, so that the mail texts and the calendar
    // file are made without access to the data sets.
    Opvolgingmail::TGesprek gesprek;
    gesprek.EV_ID = FGesprekken->FieldByName(S("EV_ID"))->AsInteger();
    const TField* type = FGesprekken->FieldByName(S("EV_TYPEGESPREK_FKP"));
    if (!FTypes->Active())
        FTypes->Open();
    // TypeGevonden is set only when the type is filled in and found in the code table; without it
    // the description has no meaning.
    if (!type->IsNull() && FTypes->Locate(S("P_ID"), type->AsInteger())) {
        gesprek.TypeGevonden = true;
        gesprek.TypeOmschrijving = FTypes->FieldByName(S("P_OMSCHRIJVING"))->AsString();
    }
    gesprek.Gepland = FGesprekken->FieldByName(S("EV_DATUMGEPLAND"))->AsDate();
    // The hours are kept both as a time, for reckoning, and as the text the user typed. A text
    // that is not of the form HH:mm gives an invalid QTime.
    gesprek.VanUur = QTime::fromString(FGesprekken->FieldByName(S("EV_VANUUR"))->AsString().trimmed(), S("HH:mm"));
    gesprek.TotUur = QTime::fromString(FGesprekken->FieldByName(S("EV_TOTUUR"))->AsString().trimmed(), S("HH:mm"));
    gesprek.GeplandTekst = FGesprekken->FieldByName(S("EV_DATUMGEPLAND"))->DisplayText();
    gesprek.VanUurTekst = FGesprekken->FieldByName(S("EV_VANUUR"))->AsString().trimmed();
    gesprek.TotUurTekst = FGesprekken->FieldByName(S("EV_TOTUUR"))->AsString().trimmed();
    gesprek.PeriodeVanTekst = FGesprekken->FieldByName(S("EV_PERIODEVAN"))->DisplayText();
    gesprek.PeriodeTotTekst = FGesprekken->FieldByName(S("EV_PERIODETOT"))->DisplayText();
    gesprek.Functie = FGesprekken->FieldByName(S("EV_FUNCTIE"))->AsString();
    gesprek.Onderwerp = FGesprekken->FieldByName(S("EV_ONDERWERP"))->AsString();
    return gesprek;
}

// Goes in fixed steps: check the hours, read the persons, let the user decide in the dialog, write
// the calendar file and if wanted the PDF, and hand everything to the messenger. Errors raise
// along the way, and nothing is sent before the last step.
void TPersoneelOpvolgingForm::SendInvitationEmail()
{
    // The Fendri variant's mail belongs to its document product: nothing
    // is sent from here.
    if (FFendri || !FGesprekken->Active() || FGesprekken->IsEmpty())
        return;
    // Counts an hour as missing when it does not parse, so an empty field and an impossible time
    // like 25:00 are both refused, and 09:30 passes. Both hours are needed for the calendar entry.
    const auto leeg = [this](const char* veld) {
        const QString tekst = FGesprekken->FieldByName(S(veld))->AsString();
        return QTime::fromString(tekst.trimmed(), S("HH:mm")).isValid() == false;
    };
    if (leeg("EV_VANUUR") || leeg("EV_TOTUUR"))
        Qumoutils::RaiseClientError(S(Opvolgingmail::cGeenUren));
    const int personeel = FGesprekken->FieldByName(S("EV_PERSONEEL_FK"))->AsInteger();
    const TField* ev1 = FGesprekken->FieldByName(S("EV_EVALUATOR1_FK"));
    const TField* ev2 = FGesprekken->FieldByName(S("EV_EVALUATOR2_FK"));
    FPersoonData->Close();
    FPersoonData->ParamByName(S("Personeel"))->SetValue(personeel);
    // An empty evaluator is passed as no value, so the query does not look for a person with key
    // 0.
    FPersoonData->ParamByName(S("Evaluator1"))->SetValue(ev1->IsNull() ? QVariant() : ev1->Value());
    FPersoonData->ParamByName(S("Evaluator2"))->SetValue(ev2->IsNull() ? QVariant() : ev2->Value());
    FPersoonData->Open();
    // Closes the set at every way out below, including a cancelled dialog and an error.
    const auto sluit = qScopeGuard([this] { FPersoonData->Close(); });
    if (FPersoonData->IsEmpty())
        Qumoutils::RaiseClientError(S(Opvolgingmail::cGeenData));
    TPersoonDatas personen;
    for (FPersoonData->First(); !FPersoonData->Eof(); FPersoonData->Next()) {
        const int ps = FPersoonData->FieldByName(S("PS_ID"))->AsInteger();
        // A row without a real key does not stand for a person, for instance when an evaluator is
        // not filled in, and is left out.
        if (ps <= 0)
            continue;
        TPersoonData& persoon = personen.Add();
        persoon.PS_ID = ps;
        persoon.Code = FPersoonData->FieldByName(S("PS_CODE"))->AsString();
        persoon.Naam = FPersoonData->FieldByName(S("PS_NAAM"))->AsString();
        persoon.Voornaam = FPersoonData->FieldByName(S("PS_VOORNAAM"))->AsString();
        persoon.Email = FPersoonData->FieldByName(S("PS_EMAIL"))->AsString().trimmed();
        // The role is found by comparing the key with those of the conversation. A missing
        // evaluator is passed as -1, which no row can equal since only positive keys get this far.
        persoon.PersoonType = Opvolgingmail::TypeVan(ps, personeel, ev1->IsNull() ? -1 : ev1->AsInteger(),
                                                     ev2->IsNull() ? -1 : ev2->AsInteger());
    }
    const Opvolgingmail::TGesprek gesprek = GesprekData();
    TOpvolgingMailForm dialoog(this);
    dialoog.SetLijnen(Opvolgingmail::StandaardTekst(gesprek, personen));
    dialoog.SetOnderwerp(Opvolgingmail::StandaardOnderwerp(gesprek));
    dialoog.SetPersonen(personen);
    dialoog.SetPDF(true);
    // Cancelling ends here, before any file has been made.
    if (dialoog.exec() != QDialog::Accepted)
        return;
    const QString onderwerp = dialoog.Onderwerp();
    QStringList lijnen = dialoog.Lijnen();
    // The subject travels as the first line of the message, ahead of the text from the dialog.
    lijnen.prepend(S("Subject: ") + onderwerp);
    QStringList ontvangers;
    // A person receives the mail only if he was found for that role and his box is ticked. A box
    // without an e-mail address is disabled and Mailen is false for it, so no empty address gets
    // into the list.
    for (const TPersoonType type : {TPersoonType::ptPersoneelslid, TPersoonType::ptEvaluator1, TPersoonType::ptEvaluator2})
        if (const TPersoonData* persoon = personen.Get(type); persoon && dialoog.Mailen(type))
            ontvangers << persoon->Email;

    // The files live in a folder of their own that goes with this call,
    // whatever happens to the hand-over.
    QTemporaryDir map(QDir::tempPath() + S("/qumo-opvolging-XXXXXX"));
    if (!map.isValid())
        Qumoutils::RaiseClientError(S(Opvolgingmail::cIcalHernoemen));
    // Reserves a unique name in the folder. Auto-removal is off because the object disappears at
    // the end of this lambda while its file must remain; the folder deletes it later with
    // everything else.
    const auto tijdelijk = [&map](const char* voorvoegsel) {
        QTemporaryFile bestand(map.filePath(S(voorvoegsel) + S("XXXXXX")));
        bestand.setAutoRemove(false);
        bestand.open();
        return bestand.fileName();
    };
    QList<TMailAttachment> bijlagen;
    const QString ical = tijdelijk("ical");
    {
        QFile bestand(ical);
        // The block around this file matters: it closes the file, and so writes it out completely,
        // before it is renamed and read below.
        if (!bestand.open(QIODevice::WriteOnly))
            Qumoutils::RaiseClientError(S(Opvolgingmail::cIcalHernoemen));
        bestand.write(Opvolgingmail::KalenderBestand(gesprek, personen, onderwerp,
                                                     dialoog.Mailen(TPersoonType::ptEvaluator1),
                                                     dialoog.Mailen(TPersoonType::ptEvaluator2),
                                                     QDateTime::currentDateTime()));
    }
    QString pdf;
    if (dialoog.PDF()) {
        pdf = tijdelijk("ped");
        // Exports the personalised description of the current conversation's function.
        // GetReportFileName raises when no function or template is set, and the whole mail is then
        // called off.
        ReportExport(S(cPersoonlijk), S("PDF"), pdf, false);
    }
    const QString vcs = ical + S(".vcs");
    // The temporary name has no extension, so it is added by renaming: ical plus six random
    // characters becomes the same name with .vcs.
    if (!QFile::rename(ical, vcs))
        Qumoutils::RaiseClientError(S(Opvolgingmail::cIcalHernoemen));
    const auto bijlage = [](const QString& pad, const char* naam, const char* soort) {
        QFile bestand(pad);
        bestand.open(QIODevice::ReadOnly);
        // The content is read into memory, so the attachment no longer depends on the file, which
        // vanishes with the folder when this method returns.
        return TMailAttachment{S(naam), S(soort), bestand.readAll()};
    };
    bijlagen << bijlage(vcs, Opvolgingmail::cIcalBijlage, "text/calendar");
    // The path is empty when the user did not ask for the PDF, and only the calendar file is
    // attached.
    if (!pdf.isEmpty()) {
        const QString metExtensie = pdf + S(".pdf");
        if (!QFile::rename(pdf, metExtensie))
            Qumoutils::RaiseClientError(S(Opvolgingmail::cPdfHernoemen));
        bijlagen << bijlage(metExtensie, Opvolgingmail::cPdfBijlage, "application/pdf");
    }
    MessengerManager().SendMail(ontvangers, lijnen, bijlagen, Screenmailer::LoadSettings());
}

// --- the settings page

TPersoneelOpvolgingSettingsFrame::TPersoneelOpvolgingSettingsFrame(QWidget* parent)
    : TPersoneelOpvolgingSettingsFrame(parent, false)
{
}

// Builds three choices, or four when alle is true; the fourth pointer then stays unset in the
// plain variant. The order must be that of TEvaluatorFrom, because Load uses the value of the
// source as the index.
TPersoneelOpvolgingSettingsFrame::TPersoneelOpvolgingSettingsFrame(QWidget* parent, bool alle)
    : TFormSettingsFrame(parent)
{
    setWindowTitle(GetTabCaption());
    auto* layout = new QVBoxLayout(this);
    const char* teksten[] = {"Evaluatoren zoeken in zelfde instelling als personeelsleden",
                             "Evaluatoren zoeken in lijst personeel inrichtende macht",
                             "Evaluatoren steeds zoeken in volgende instelling:",
                             "Evaluatoren steeds zoeken in alle instelling:"};
    for (int i = 0; i < (alle ? 4 : 3); ++i) {
        FBronnen[i] = Named<QRadioButton>(S("RBBron%1").arg(i), S(teksten[i]), this);
        layout->addWidget(FBronnen[i]);
        connect(FBronnen[i], &QRadioButton::toggled, this, [this] { UpdateInstelling(); });
    }
    FInstellingen = FData.CreateClientDataSet(S("DSPSelectIS"), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FInstelling = Schermdelen::Keuze(this, "LUInstelling", FInstellingen, "IS_ID", "IS_NAAMGEBRUIKER");
    layout->addWidget(FInstelling);
    layout->addStretch(1);
    // Sets the institution lookup to its starting state; afterwards each toggle of a radio button
    // does so.
    UpdateInstelling();
}

void TPersoneelOpvolgingSettingsFrame::Init()
{
    // The page has a data connection of its own to set up, so it takes over the one of the form
    // before it opens the list of institutions.
    if (auto* form = FormAs<TPersoneelOpvolgingForm>())
        FData.SetConnection(form->GetConnection());
    FInstellingen->Open();
}

void TPersoneelOpvolgingSettingsFrame::Load()
{
    auto* form = FormAs<TPersoneelOpvolgingForm>();
    if (!form)
        return;
    QRadioButton* bron = FBronnen[int(form->EvaluatorFrom())];
    (bron ? bron : FBronnen[0])->setChecked(true);
    // The institution is filled in only when the form really uses a fixed one; otherwise -1 leaves
    // the lookup empty.
    FInstelling->SetLookupID(form->EvaluatorFrom() == TEvaluatorFrom::efThisInstelling ? form->EvaluatorIS() : -1);
    UpdateInstelling();
}

TPersoneelOpvolgingSettingsFendriFrame::TPersoneelOpvolgingSettingsFendriFrame(QWidget* parent)
    : TPersoneelOpvolgingSettingsFrame(parent, true)
{
}

TEvaluatorFrom TPersoneelOpvolgingSettingsFendriFrame::GekozenBron() const
{
    // Handles the fourth choice, which only this page has, and leaves the other three to the base
    // class.
    if (RBBron(TEvaluatorFrom::efAlleInstellingen)->isChecked())
        return TEvaluatorFrom::efAlleInstellingen;
    return TPersoneelOpvolgingSettingsFrame::GekozenBron();
}

TEvaluatorFrom TPersoneelOpvolgingSettingsFrame::GekozenBron() const
{
    if (FBronnen[1]->isChecked())
        return TEvaluatorFrom::efDVInrichtendeMacht;
    if (FBronnen[2]->isChecked())
        return TEvaluatorFrom::efThisInstelling;
    // Also the answer when no button is checked, the same fallback as the restore of the settings
    // uses.
    return TEvaluatorFrom::efDVInstelling;
}

bool TPersoneelOpvolgingSettingsFrame::Modified()
{
    auto* form = FormAs<TPersoneelOpvolgingForm>();
    if (!form)
        return false;
    if (GekozenBron() != form->EvaluatorFrom())
        return true;
    // The institution counts as a change only under the fixed source. Under the others the lookup
    // is disabled and its value has no effect on the evaluators.
    return GekozenBron() == TEvaluatorFrom::efThisInstelling && FInstelling->GetLookupID() != form->EvaluatorIS();
}

void TPersoneelOpvolgingSettingsFrame::Save()
{
    auto* form = FormAs<TPersoneelOpvolgingForm>();
    if (!form)
        return;
    // The source goes first: SetEvaluatorIS reads the list again through EvaluatorInstelling,
    // which looks at the source, so in the reverse order the new institution would be judged under
    // the old source.
    form->SetEvaluatorFrom(GekozenBron());
    form->SetEvaluatorIS(int(FInstelling->GetLookupID()));
}

void TPersoneelOpvolgingSettingsFrame::UpdateInstelling()
{
    // Can be called while the page is being built, so both controls are tested for null. The
    // lookup is usable only with the choice for a fixed institution.
    if (FInstelling)
        FInstelling->setEnabled(FBronnen[2] && FBronnen[2]->isChecked());
}

// --- the Fendri variant

TPersoneelOpvolgingFendriForm::TPersoneelOpvolgingFendriForm(QWidget* parent) : TPersoneelOpvolgingForm(parent, true)
{
    SetCaption(S("Eval Personeel opvolging (Fendri)"));
}

TSettingsFrameClass TPersoneelOpvolgingFendriForm::SettingsFrameClass() const
{
    return SettingsFrameClassOf<TPersoneelOpvolgingSettingsFendriFrame>(S("TPersoneelOpvolgingSettingsFendriFrame"));
}

// --- the mail dialog

TOpvolgingMailForm::TOpvolgingMailForm(QWidget* parent) : TQumoDlg(parent)
{
    setWindowTitle(S("Mail opvolging/evaluatiegesprek"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(S("Mail sturen naar:"), this));
    // The order follows TPersoonType, as SetPersonen and Mailen use the type as the index into
    // these boxes.
    const char* teksten[] = {"&Personeelslid", "Evaluator &1", "Evaluator &2", "&Inrichtende macht"};
    for (int i = 0; i < 4; ++i) {
        FPersonen[i] = Named<QCheckBox>(S("CBPersoon%1").arg(i), S(teksten[i]), this);
        // A box starts disabled and is enabled only by SetPersonen, so a role for which nobody was
        // found can never be mailed.
        FPersonen[i]->setEnabled(false);
        layout->addWidget(FPersonen[i]);
    }
    // The box exists to keep the array complete for every person type, but the user is not offered
    // it.
    FPersonen[int(TPersoonType::ptIMCP)]->hide();
    FOnderwerp = Named<QLineEdit>(S("EDOnderwerp"), this);
    layout->addWidget(Titel(this, "Onder&werp", FOnderwerp));
    layout->addWidget(FOnderwerp);
    FTekst = Named<QPlainTextEdit>(S("MTekst"), this);
    layout->addWidget(Titel(this, "E&mail tekst:", FTekst));
    layout->addWidget(FTekst, 1);
    FPDF = Named<QCheckBox>(S("CBPDF"), S("Gepersonaliseerde functiebeschrijving meesturen als P&DF bijlage"),
                            this);
    layout->addWidget(FPDF);
    AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    AddCancelButton();
    layout->addWidget(ButtonRow());
    SetPlacement(TDialogPlacement::MainWindow);
    resize(560, 480);
}

// Puts the names on the boxes and ticks those who can be reached. The name is appended to the
// caption that is there, so this is to be called once per dialog; a second call would add the
// names again.
void TOpvolgingMailForm::SetPersonen(const TPersoonDatas& personen)
{
    for (int i = 0; i < personen.Count(); ++i) {
        const TPersoonData& persoon = personen.Item(i);
        // Without a first name the box keeps its bare caption and stays disabled.
        if (persoon.Voornaam.isEmpty())
            continue;
        QCheckBox* box = FPersonen[int(persoon.PersoonType)];
        QString tekst = box->text() + u' ' + persoon.Voornaam + u' ' + persoon.Naam;
        if (!persoon.Email.isEmpty())
            tekst += S(" (") + persoon.Email + u')';
        box->setText(tekst);
        // Someone without an e-mail address is still shown by name, but cannot be ticked; everyone
        // with an address is ticked to begin with.
        box->setEnabled(!persoon.Email.isEmpty());
        box->setChecked(box->isEnabled());
    }
}

// Undoes SetLijnen: the lines are joined with line feeds on the way in and split on them here, so
// empty lines in the text are kept.
QStringList TOpvolgingMailForm::Lijnen() const { return FTekst->toPlainText().split(u'\n'); }

void TOpvolgingMailForm::SetLijnen(const QStringList& lijnen) { FTekst->setPlainText(lijnen.join(u'\n')); }

QString TOpvolgingMailForm::Onderwerp() const { return FOnderwerp->text(); }

void TOpvolgingMailForm::SetOnderwerp(const QString& onderwerp) { FOnderwerp->setText(onderwerp); }

bool TOpvolgingMailForm::PDF() const { return FPDF->isChecked(); }

void TOpvolgingMailForm::SetPDF(bool aan) { FPDF->setChecked(aan); }

bool TOpvolgingMailForm::Mailen(TPersoonType type) const
{
    const QCheckBox* box = FPersonen[int(type)];
    // Both tests are needed for a clear answer: the box must be available, so there is an address,
    // and the user must have left it ticked. SendInvitationEmail uses this for the recipients and
    // for the evaluators in the calendar file.
    return box->isEnabled() && box->isChecked();
}
