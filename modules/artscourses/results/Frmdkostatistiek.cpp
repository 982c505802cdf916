/*
 * Gathers a school's pupil counts on a reference date through a job and shows them in three tabbed
 * grids; in two of them a double click opens the pupils behind a row. One action alternates
 * between fetching and clearing: FOpgehaald records which is due, and also gates printing and
 * locks the choices. KeuzeGewijzigd turns year and half-year into FWerkdatum, which feeds the job,
 * the pupil lists and the report parameters. The result sets are read by job number, so the job
 * must run before they open, and its rows are cleaned before a rerun and on closing.
 */
#include "Frmdkostatistiek.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dkostatistiekregels.h"
#include "Pickerbasis.h"
#include "Newparts.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Buddylabel.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingProvider = "DSPBrowseDKOInstelling";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cDocAFProvider = "DSPDKOStatistiekAF";
constexpr auto cDocEProvider = "DSPDKOStatistiekE";
constexpr auto cDocDProvider = "DSPDKOStatistiekD";
constexpr auto cLLDocAProvider = "DSPDKOLLDocA";
constexpr auto cLLDocFProvider = "DSPDKOLLDocF";
constexpr auto cInstellingenBrowser = "TDKOBrowseInstellingenForm";
constexpr auto cDocumentA = "Document A";
constexpr auto cDocumentE = "Document E";
constexpr auto cDocumentF = "Document F";
constexpr auto cDocumentD = "Document D";
constexpr auto cNamenlijstF = "Namenlijst document F";

// Columns that belong to document A; those below belong to document F. KeuzeGewijzigd shows one
// group and hides the other, calculated totals included, so these names must match the ones added
// in the constructor.
const QStringList cRegelmatigKolommen{QStringLiteral("J_INTEGER6"), QStringLiteral("J_INTEGER7"),
                                      QStringLiteral("Regelmatig")};
const QStringList cFinancierbaarKolommen{QStringLiteral("J_INTEGER4"), QStringLiteral("J_INTEGER5"),
                                         QStringLiteral("J_INTEGER8"), QStringLiteral("Financierbaar")};

int Geheel(TDataSet& dataSet, const char* veld)
{
    return dataSet.FieldByName(S(veld))->AsInteger();
}

} // namespace

// --- the pupils behind a count

TDKOStatistiekLLForm::TDKOStatistiekLLForm(QWidget* parent)
    : TQumoDlg(parent)
{
    setObjectName(S("TDKOStatistiekLLForm"));
    auto* layout = new QVBoxLayout(this);
    FGrid = Named<TQumoDBgrid>(S("GLeerlingen"), this);
    FGrid->SetReadOnly(true);
    auto* aantalRij = new QHBoxLayout();
    auto* label = new QLabel(S("&Aantal leerlingen:"), this);
    FAantal = Named<QLabel>(S("LAantal"), this);
    label->setBuddy(FGrid);
    aantalRij->addWidget(label);
    aantalRij->addWidget(FAantal);
    aantalRij->addStretch(1);
    layout->addWidget(FGrid, 1);
    layout->addLayout(aantalRij);
    AddCancelButton(S("&Sluiten"), S("BSluiten"));
    layout->addWidget(ButtonRow());
    resize(520, 480);
}

// Opens the pupil list behind one row of the statistics. The caller narrows it through agID,
// attestID and bedrag; -1, or GeenBedrag for the amount, leaves that parameter unset. The
// parameters must be in place before Open, which fetches the rows.
void TDKOStatistiekLLForm::Init(const QString& provider, const QString& title, int scID, int agID, int attestID,
                                const QDate& werkdatum, qint64 bedrag)
{
    FLeerlingen = FData.CreateClientDataSet(provider, S("CDSLeerlingen"));
    FLeerlingen->SetReadOnly(true);
    FLeerlingen->FetchParams();
    FLeerlingen->ParamByName(S("sc_id"))->SetValue(scID);
    FLeerlingen->ParamByName(S("werkdatum"))->SetValue(werkdatum);
    if (agID != -1)
        FLeerlingen->ParamByName(S("ag_id"))->SetValue(agID);
    // The amount arrives as the raw integer of a Currency and is turned back here, so it stays
    // exactly the value of the clicked row.
    if (bedrag != GeenBedrag)
        FLeerlingen->ParamByName(S("bedrag"))->SetAsCurrency(Currency::FromRaw(bedrag));
    if (attestID != -1)
        FLeerlingen->ParamByName(S("attest_id"))->SetValue(attestID);
    // Sorts on separate name columns that the loop below hides; they still have to come along for
    // the index.
    FLeerlingen->SetIndexFieldNames(S("LL_NAAMSORT;LL_VOORNAAMSORT"));
    FLeerlingen->Open();
    FLeerlingen->SetDisplayLabels({{"LL_NAAM", "Naam"}, {"LL_VOORNAAM", "Voornaam"}, {"IU_STAMBOEKNUMMER", "Stamboeknr"}});
    for (int i = 0; i < FLeerlingen->FieldCount(); ++i) {
        TField* field = FLeerlingen->Fields(i);
        field->SetVisible(field->FieldName() == QLatin1String("LL_NAAM") ||
                          field->FieldName() == QLatin1String("LL_VOORNAAM") ||
                          field->FieldName() == QLatin1String("IU_STAMBOEKNUMMER"));
    }
    FGrid->SetDataSource(FData.CreateDataSource(FLeerlingen));
    // With 12 rows the label reads 12 and the title ends in (12 inschrijvingen).
    const int aantal = FLeerlingen->RecordCount();
    FAantal->setText(QString::number(aantal));
    setWindowTitle(title + S(" (") + QString::number(aantal) + S(" inschrijvingen)"));
}

// --- the statistics

TDKOStatistiekForm::TDKOStatistiekForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("DKO leerling statistieken"));
    SetTabCaption(S("Leerling statistieken"));
    SetDefaultBrowserForm(S(cInstellingenBrowser));
    SetShippedReportFolder(S(":/artscourses/results/reports"));
    SetSaveOnPrint(true);

    FInstellingen = CreateClientDataSet(S(cInstellingProvider), S("CDSSelectSchool"));
    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSelectSJ"));

    // One data set serves both document A and document F; KeuzeGewijzigd decides which columns are
    // visible.
    FDocAF = Basescreens::NewReadOnlyDataSet(*this, S(cDocAFProvider), S("CDSDocAF"));
    FDocAF->AddCalcField(S("Financierbaar"), TFieldType::ftInteger);
    FDocAF->AddCalcField(S("Regelmatig"), TFieldType::ftInteger);
    // The totals are computed per row. Pupils in the 50% column count in full: 10, 4 and 1 in
    // J_INTEGER4, J_INTEGER5 and J_INTEGER8 make 15.
    FDocAF->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("Financierbaar"))
            ->SetValue(Geheel(dataSet, "J_INTEGER4") + Geheel(dataSet, "J_INTEGER5") + Geheel(dataSet, "J_INTEGER8"));
        dataSet.FieldByName(S("Regelmatig"))->SetValue(Geheel(dataSet, "J_INTEGER6") + Geheel(dataSet, "J_INTEGER7"));
    };
    FDocAF->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Adm Groep ID"},
                                  {"J_SHORTTEXT2", "Graad"},
                                  {"J_SHORTTEXT3", "Leerjaar"},
                                  {"J_SHORTTEXT1", "Adm groep"},
                                  {"J_LONGTEXT1", "Adm groep omschrijving"},
                                  {"J_INTEGER4", "Financierbaren"},
                                  {"J_INTEGER5", "50% financierbaren"},
                                  {"J_INTEGER8", "Met Vrijst."},
                                  {"J_INTEGER6", "Regelmatigen 1e optie"},
                                  {"J_INTEGER7", "Regelmatigen 2e optie"},
                                  {"Financierbaar", "Totaal financierbaren"},
                                  {"Regelmatig", "Totaal regelmatigen"}});
        dataSet.SetGridCaptions({{"J_INTEGER4", "Fin"},
                                 {"J_INTEGER5", "50% fin"},
                                 {"J_INTEGER8", "Met Vrijst."},
                                 {"J_INTEGER6", "Reg 1e optie"},
                                 {"J_INTEGER7", "Reg 2e optie"},
                                 {"Financierbaar", "Totaal fin"},
                                 {"Regelmatig", "Totaal reg"}});
        // J_INTEGER1 is not shown, but ToonLeerlingen reads it as the group to list.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3"});
        // Column visibility is applied only while the data set is active, so it has to be set
        // again after opening.
        KeuzeGewijzigd();
    };

    FDocE = Basescreens::NewReadOnlyDataSet(*this, S(cDocEProvider), S("CDSDocE"));
    FDocE->AddCalcField(S("leeftijdsgroep"), TFieldType::ftString, 40);
    FDocE->AddCalcField(S("Financierbaar"), TFieldType::ftInteger);
    FDocE->AddCalcField(S("Regelmatig"), TFieldType::ftInteger);
    // Here the two parts of a total are men and women: 7 and 9 in J_INTEGER4 and J_INTEGER5 give
    // 16. The age limits are combined into one text, and their own columns are hidden below.
    FDocE->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("leeftijdsgroep"))
            ->SetValue(Dkostatistiekregels::Leeftijdsgroep(Geheel(dataSet, "J_INTEGER1"), Geheel(dataSet, "J_INTEGER2")));
        dataSet.FieldByName(S("Financierbaar"))->SetValue(Geheel(dataSet, "J_INTEGER4") + Geheel(dataSet, "J_INTEGER5"));
        dataSet.FieldByName(S("Regelmatig"))->SetValue(Geheel(dataSet, "J_INTEGER6") + Geheel(dataSet, "J_INTEGER7"));
    };
    FDocE->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_INTEGER1", "Leeftijd vanaf"},
                                  {"J_INTEGER2", "Leeftijd tot"},
                                  {"J_INTEGER4", "Fin. man"},
                                  {"J_INTEGER5", "Fin. vrouw"},
                                  {"J_INTEGER6", "Reg. man"},
                                  {"J_INTEGER7", "Reg. vrouw"},
                                  {"leeftijdsgroep", "Leeftijd"},
                                  {"Financierbaar", "Totaal financierbaren"},
                                  {"Regelmatig", "Totaal regelmatigen"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER2"});
    };

    FDocD = Basescreens::NewReadOnlyDataSet(*this, S(cDocDProvider), S("CDSDocD"));
    FDocD->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_TYPERECORD", "Lijst"},
                                  {"J_LONGTEXT1", "Omschrijving"},
                                  {"J_CURRENCY1", "Tarief"},
                                  {"J_CURRENCY2", "Bedrag"},
                                  {"J_INTEGER1", "Lln BK"},
                                  {"J_INTEGER2", "Lln Muziek"},
                                  {"J_INTEGER3", "Lln Woord"},
                                  {"J_INTEGER4", "Lln Dans"},
                                  {"J_INTEGER8", "Lln Domeinoverschrijdend"},
                                  {"J_INTEGER5", "Totaal"},
                                  {"J_INTEGER6", "Volgorde"}});
        // Hidden but in use: FilterDocD filters on J_TYPERECORD, and ToonLeerlingen takes the
        // attest from J_INTEGER7.
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER6", "J_INTEGER7"});
    };
    // Has no grid; DoBeforePrint fills it when its report is printed.
    FNamenlijstF = Basescreens::NewReadOnlyDataSet(*this, S(cLLDocFProvider), S("CDSNamenlijstF"));

    TDataSource* bronAF = CreateDataSource(FDocAF);
    SetMainDataSource(bronAF);
    AddReportDef(S(cDocumentA), S("dkodocumentA.arf"), true);
    AddReportDef(S(cDocumentE), S("dkodocumentE.arf"));
    AddReportDef(S(cDocumentF), S("dkodocumentF.arf"));
    AddReportDef(S(cDocumentD), S("dkodocumentD.arf"));
    AddReportDef(S(cNamenlijstF), S("dkodocumentFNaamlijst.arf"));

    FAOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { OphalenOfLeegmaken(); });

    FEInstelling = Schermdelen::Keuze(this, "EInstelling", FInstellingen, "SC_ID", "IS_CODE");
    FEInstelling->SetSearchTitle(S("Selecteer een instelling"));
    FEInstelling->OnChange = [this] { InstellingGewijzigd(); };
    FESchooljaar = Schermdelen::Keuze(this, "ESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    FESchooljaar->SetSearchTitle(S("Selecteer een schooljaar"));
    FESchooljaar->OnChange = [this] { KeuzeGewijzigd(); };
    auto* toestand = new QGroupBox(S("Toestand op"), this);
    FRBOktober = Named<QRadioButton>(S("RBOktober"), S("1 oktober"), toestand);
    FRBOktober->setChecked(true);
    FRBFebruari = Named<QRadioButton>(S("RBFebruari"), S("1 februari"), toestand);
    auto* toestandLayout = new QHBoxLayout(toestand);
    toestandLayout->addWidget(FRBOktober);
    toestandLayout->addWidget(FRBFebruari);
    // Radio buttons with one parent exclude each other, so either choice toggles this one;
    // connecting it alone gives one call per change.
    connect(FRBOktober, &QRadioButton::toggled, this, [this] { RunUserAction([this] { KeuzeGewijzigd(); }); });

    auto* keuze = new QHBoxLayout();
    auto* instellingLabel = Buddylabel::Label(S("Instelling"), FEInstelling, this);
    auto* jaarLabel = Buddylabel::Label(S("Schooljaar"), FESchooljaar, this);
    keuze->addWidget(instellingLabel);
    keuze->addWidget(FEInstelling);
    keuze->addWidget(jaarLabel);
    keuze->addWidget(FESchooljaar);
    keuze->addWidget(toestand);
    keuze->addWidget(Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));
    keuze->addStretch(1);

    const auto nieuweGrid = [this](const char* naam, TDataSource* bron) {
        auto* grid = Named<TQumoDBgrid>(S(naam), this);
        grid->SetDataSource(bron);
        grid->SetReadOnly(true);
        // Shared by the grids; ToonLeerlingen looks at the current tab to see which one was meant.
        grid->OnDblClick = Guarded([this] { ToonLeerlingen(); });
        return grid;
    };
    FTabs = Named<QTabWidget>(S("PCDocumenten"), this);
    auto* pagAF = new QWidget(FTabs);
    auto* layoutAF = new QVBoxLayout(pagAF);
    FTitelAF = Named<QLabel>(S("LTitelAF"), pagAF);
    FGDocAF = nieuweGrid("GDocAF", bronAF);
    layoutAF->addWidget(FTitelAF);
    layoutAF->addWidget(FGDocAF, 1);
    // The order of the tabs is fixed by their use: KeuzeGewijzigd renames tab 0, and
    // ToonLeerlingen handles tabs 0 and 2.
    FTabs->addTab(pagAF, S("Document A en F"));
    auto* pagE = new QWidget(FTabs);
    auto* layoutE = new QVBoxLayout(pagE);
    layoutE->addWidget(new QLabel(S("Document E: Regelmatige en financierbare leerlingen per leeftijd"), pagE));
    FGDocE = nieuweGrid("GDocE", CreateDataSource(FDocE));
    layoutE->addWidget(FGDocE, 1);
    FTabs->addTab(pagE, S("Document E"));
    auto* pagD = new QWidget(FTabs);
    auto* layoutD = new QVBoxLayout(pagD);
    layoutD->addWidget(new QLabel(S("Document D: Inschrijvingsgeld"), pagD));
    FDocDTabs = Named<QTabBar>(S("TCDocD"), pagD);
    // The position of a tab is passed to DocDRecordType, so a new or moved tab has to be matched
    // there.
    for (const char* tab : {"Bedragen per tarief", "Inschrijvingen verminderd tarief",
                            "Bedragen per tarief - tijdelijk project",
                            "Inschrijvingen verminderd tarief - tijdelijk project"})
        FDocDTabs->addTab(S(tab));
    // Connected after the tabs are in place, because adding the first tab to an empty bar already
    // emits currentChanged.
    connect(FDocDTabs, &QTabBar::currentChanged, this, [this] { RunUserAction([this] { FilterDocD(); }); });
    FGDocD = nieuweGrid("GDocD", CreateDataSource(FDocD));
    layoutD->addWidget(FDocDTabs);
    layoutD->addWidget(FGDocD, 1);
    FTabs->addTab(pagD, S("Document D"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(FTabs, 1);
    resize(1000, 600);
    KeuzeGewijzigd();
}

void TDKOStatistiekForm::InitDataModule()
{
    FInstellingen->Open();
    FSchooljaren->Open();
    const int werkjaar = Adminprefs::WerkJaarID();
    // Preselects the work year if the list contains it; otherwise the lookup keeps its value.
    if (werkjaar >= 0 && FSchooljaren->LocateID(werkjaar, S("SJ_ID")))
        FESchooljaar->SetLookupID(werkjaar);
    KeuzeGewijzigd();
}

void TDKOStatistiekForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FEInstelling, master);
    UpdateActies();
}

void TDKOStatistiekForm::InstellingGewijzigd()
{
    // FSchoolID is an SC_ID. UpdateActies accepts only values above 0, so a negative ID leaves
    // fetching disabled.
    FSchoolID = static_cast<int>(FEInstelling->GetLookupID());
    UpdateActies();
}

// Recomputes what depends on year and half-year: the reference date, the tab and title texts, and
// the visible columns of the first grid.
void TDKOStatistiekForm::KeuzeGewijzigd()
{
    // The handlers are attached while the constructor is still building the form, so a call that
    // comes too early is ignored.
    if (!FRBOktober || !FESchooljaar || !FTabs)
        return;
    const bool februari = FRBFebruari->isChecked();
    // The year is read from the text shown in the lookup, its SJ_CODE, and not from its ID, so the
    // date depends on how that code is written.
    FWerkdatum = Dkostatistiekregels::Referentiedatum(Dkostatistiekregels::Schooljaar(FESchooljaar->Text()), februari);
    FTabs->setTabText(0, februari ? S(cDocumentF) : S(cDocumentA));
    FTitelAF->setText(februari ? S("Document F : Financierbare leerlingen per graad/leerjaar/adm.groep")
                               : S("Document A : Regelmatige leerlingen per graad/leerjaar/adm.groep"));
    if (FDocAF->Active()) {
        for (const QString& naam : cRegelmatigKolommen)
            FDocAF->FieldByName(naam)->SetVisible(!februari);
        for (const QString& naam : cFinancierbaarKolommen)
            FDocAF->FieldByName(naam)->SetVisible(februari);
    }
    UpdateActies();
}

// Keeps the action's text and the inputs in step with FOpgehaald. Results on screen belong to one
// school and date, so the choices stay locked until Leegmaken.
void TDKOStatistiekForm::UpdateActies()
{
    if (!FAOphalen)
        return;
    FAOphalen->setText(FOpgehaald ? S("&Leegmaken") : S("&Ophalen"));
    // Clearing is possible at any time after a fetch; fetching needs a valid date and a school.
    // School 12 with an invalid date leaves it disabled.
    FAOphalen->setEnabled(FOpgehaald || (FWerkdatum.isValid() && FSchoolID > 0));
    for (QWidget* keuze : {static_cast<QWidget*>(FEInstelling), static_cast<QWidget*>(FESchooljaar),
                           static_cast<QWidget*>(FRBOktober), static_cast<QWidget*>(FRBFebruari)})
        keuze->setEnabled(!FOpgehaald);
}

// Tells whether a report fits the chosen half-year: document A for October, document F and its
// list of names for February, the others for both.
bool TDKOStatistiekForm::RapportActief(const QString& reportName) const
{
    const bool februari = FRBFebruari->isChecked();
    if (reportName == QLatin1String(cDocumentA))
        return !februari;
    if (reportName == QLatin1String(cDocumentF) || reportName == QLatin1String(cNamenlijstF))
        return februari;
    return true;
}

QVariantList TDKOStatistiekForm::JobWaarden() const
{
    return {FSchoolID, FWerkdatum};
}

void TDKOStatistiekForm::OphalenOfLeegmaken()
{
    if (FOpgehaald)
        Leegmaken();
    else
        Ophalen();
}

// Runs the job and loads its results. A failure part way leaves FOpgehaald false, so the choices
// remain open for another try.
void TDKOStatistiekForm::Ophalen()
{
    if (!FWerkdatum.isValid() || FSchoolID <= 0)
        return;
    // A later fetch keeps the job number and first cleans the previous run, so that old and new
    // rows do not mix under one number. The Jobid parameters are set once, as the number no longer
    // changes.
    if (FJobID > 0) {
        CleanJob(JobStatistieken, FJobID, 0);
    } else {
        FJobID = GetJobID();
        for (TQumoClientDataSet* dataSet : {FDocAF, FDocE, FDocD})
            dataSet->ParamByName(S("Jobid"))->SetValue(FJobID);
    }
    Qumostatus::PushCursor();
    // PushCursor needs its PopCursor on both ways out, hence the catch that restores the cursor
    // and throws the error on.
    try {
        ExecuteJob(JobStatistieken, FJobID, CreateJobData(JobWaarden()));
        // Documents A/F and E are told apart by record type, 1 and 2, as a parameter. Document D
        // gets no such value here; its record types are split by the filter in FilterDocD.
        FDocAF->ParamByName(S("typerecord"))->SetValue(1);
        FDocE->ParamByName(S("typerecord"))->SetValue(2);
        for (TQumoClientDataSet* dataSet : {FDocAF, FDocE, FDocD}) {
            // Closing first makes Open read the rows again for the new run.
            dataSet->Close();
            dataSet->Open();
        }
        FilterDocD();
    } catch (...) {
        Qumostatus::PopCursor();
        throw;
    }
    Qumostatus::PopCursor();
    FOpgehaald = true;
    KeuzeGewijzigd();
}

// Empties the grids but keeps the job number; the job itself is cleaned by the next Ophalen or by
// CanClose.
void TDKOStatistiekForm::Leegmaken()
{
    for (TQumoClientDataSet* dataSet : {FDocAF, FDocE, FDocD})
        dataSet->Close();
    FOpgehaald = false;
    UpdateActies();
}

// Limits document D to the record type of the selected tab. Called on a tab change and after a
// load; while the set is closed there is nothing to filter.
void TDKOStatistiekForm::FilterDocD()
{
    if (!FDocD->Active())
        return;
    FDocD->MaybeApplyFilter(S("J_TypeRecord = %1").arg(Dkostatistiekregels::DocDRecordType(FDocDTabs->currentIndex())));
}

// Opens the pupils behind the current row. The tab decides the provider and the narrowing values;
// what is not set keeps its marker and Init skips it. Document E has no such list, so a double
// click there does nothing.
void TDKOStatistiekForm::ToonLeerlingen()
{
    QString provider;
    QString titel;
    int agID = -1;
    int attestID = -1;
    qint64 bedrag = TDKOStatistiekLLForm::GeenBedrag;
    switch (FTabs->currentIndex()) {
    case 0: {
        if (!FDocAF->Active() || FDocAF->IsEmpty())
            return;
        const bool februari = FRBFebruari->isChecked();
        provider = februari ? S(cLLDocFProvider) : S(cLLDocAProvider);
        agID = FDocAF->FieldByName(S("J_INTEGER1"))->AsInteger();
        titel = (februari ? S(cDocumentF) : S(cDocumentA)) + S(";") +
                FDocAF->FieldByName(S("J_SHORTTEXT1"))->AsString() + S(";") +
                FDocAF->FieldByName(S("J_LONGTEXT1"))->AsString();
        break;
    }
    case 2: {
        if (!FDocD->Active() || FDocD->IsEmpty())
            return;
        const int recordType = Dkostatistiekregels::DocDRecordType(FDocDTabs->currentIndex());
        // Raw keeps the amount as an integer, the form that Init expects in bedrag. The rate also
        // helps to choose the provider and to decide whether the list is narrowed to it.
        const qint64 tarief = FDocD->FieldByName(S("J_CURRENCY1"))->AsCurrency().Raw();
        provider = Dkostatistiekregels::DocDProvider(recordType, tarief);
        if (Dkostatistiekregels::DocDMetBedrag(recordType, tarief))
            bedrag = tarief;
        // For these record types the row also carries an attest in J_INTEGER7; for others attestID
        // stays -1.
        if (recordType == 4 || recordType == 6)
            attestID = FDocD->FieldByName(S("J_INTEGER7"))->AsInteger();
        titel = Dkostatistiekregels::DocDTitel(recordType, FDocD->FieldByName(S("J_LONGTEXT1"))->AsString());
        break;
    }
    default:
        return;
    }
    TDKOStatistiekLLForm dialog(this);
    dialog.Init(provider, titel, FSchoolID, agID, attestID, FWerkdatum, bedrag);
    dialog.exec();
}

// Gives the IS_ID that goes with FSchoolID, moving the cursor of FInstellingen to that school if
// it stands elsewhere. The result is -1 when the list is closed.
int TDKOStatistiekForm::InstellingID() const
{
    if (FInstellingen->Active() && FInstellingen->FieldByName(S("SC_ID"))->AsInteger() != FSchoolID)
        FInstellingen->Locate(S("SC_ID"), FSchoolID);
    return FInstellingen->Active() ? FInstellingen->FieldByName(S("IS_ID"))->AsInteger() : -1;
}

bool TDKOStatistiekForm::AllowsPrint() const
{
    return FOpgehaald;
}

bool TDKOStatistiekForm::DoBeforePrint(const QString& reportName)
{
    // Refuses, for example, document F while October is chosen, since the loaded counts are for
    // the other date.
    if (!RapportActief(reportName))
        Qumoutils::RaiseClientError(S("%1 hoort niet bij de gekozen toestand.").arg(reportName));
    // The list of names is fetched at print time for the same school and date as the counts, with
    // -1 in ag_id instead of a group. It has to be open before the base class goes on.
    if (reportName == QLatin1String(cNamenlijstF)) {
        FNamenlijstF->Close();
        FNamenlijstF->ParamByName(S("sc_id"))->SetValue(FSchoolID);
        FNamenlijstF->ParamByName(S("werkdatum"))->SetValue(FWerkdatum);
        FNamenlijstF->ParamByName(S("ag_id"))->SetValue(-1);
        FNamenlijstF->Open();
    }
    return TQumoDBForm::DoBeforePrint(reportName);
}

// The date goes out in two notations: 1 February 2024 becomes Werkdatum=01/02/2024 with the day
// first and SQLWerkdatum=02/01/2024 with the month first. Swapping them would go unnoticed for
// days up to 12.
void TDKOStatistiekForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=%1").arg(InstellingID()) << S("JOBID=%1").arg(FJobID)
           << S("Werkdatum=") + FWerkdatum.toString(S("dd/MM/yyyy"))
           << S("SQLWerkdatum=") + FWerkdatum.toString(S("MM/dd/yyyy"))
           << S("SJ_ID=%1").arg(FESchooljaar->GetLookupID());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Adds to the main data source, FDocAF, the other sets the reports draw on.
QList<TDataSet*> TDKOStatistiekForm::ExtraReportDataSets() const
{
    return {FDocE, FDocD, FNamenlijstF};
}

// The base class may refuse to close, and then the job's rows must stay. Otherwise they are
// cleaned here, as the form that knows the job number is going away.
bool TDKOStatistiekForm::CanClose()
{
    if (!TQumoDBForm::CanClose())
        return false;
    if (FJobID > 0)
        RunUserAction([this] { CleanJob(JobStatistieken, FJobID, 0); });
    return true;
}
