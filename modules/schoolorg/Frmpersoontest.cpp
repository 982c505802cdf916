/*
 * Lets an institution keep its tests and questionnaires: a grid of definitions above, and below it
 * one page for the chosen definition and one for its rubrics. Grid and first page share
 * CDSDefinities through DSDefinities, whose data and state events end in UpdateControls. A post of
 * a new definition passes through BeforePost and AfterPost, where a link row ties it to the
 * institution of the master browser. Rubrics are read when their page is chosen and closed again
 * on the way back. Trying out and copying are handed to helpers of the other two forms.
 */
#include "Frmpersoontest.h"

#include "Schermdelen.h"
#include "Frmpersoontestkopieer.h"
#include "Frmpersoonvragenlijst.h"
#include "Schoolorgutils.h"
#include "comn/Qumoflags.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>


namespace {

constexpr auto cDefinitiesProvider = "DSPPersoonTestDefinitiesBeheer";
constexpr auto cVoorProvider = "DSPPersoonTestVoor";
constexpr auto cRubriekProvider = "DSPTestDefinitieRubriek";
// Goes into EVO_VOORTYPE to say that EVO_VOOR_FK in the same row holds the IS_ID of an
// institution.
constexpr int cVoorInstelling = 2;
constexpr int cTypeInschrijving = 4;
// The page numbers follow the order of the addTab calls in the constructor; moving or inserting a
// page means changing them here too, or the rubrics open on the wrong page.
constexpr int cTabFiche = 0;
constexpr int cTabRubrieken = 1;

// A new row that is not yet posted counts as being edited as well, so the page lock also holds
// during an insert.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

} // namespace

namespace Persoontesten {

QDate EersteVanMaand(const QDate& dag)
{
    return QDate(dag.year(), dag.month(), 1);
}

// The length of the month comes from the date itself, so leap years work out: 10 February 2024
// gives 29 February 2024, the same day in 2023 gives 28 February.
QDate LaatsteVanMaand(const QDate& dag)
{
    return QDate(dag.year(), dag.month(), dag.daysInMonth());
}

} // namespace Persoontesten

// Builds datasets first, then the controls bound to them, then the links between pages and data.
// Dataset events that come before the buttons exist are caught by the test on BTest in
// UpdateControls.
TPersoonTestForm::TPersoonTestForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Persoon Evaluatieformulieren"));
    SetTabCaption(S("Evaluatieformulieren"));
    SetGroup(S("Schoolstructuur"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    // Has no data source and no control: KoppelEigenaar opens it for one definition, adds the link
    // row if needed and closes it.
    CDSVoor = CreateClientDataSet(S(cVoorProvider), S("CDSVoor"));

    CDSDefinities = CreateClientDataSet(S(cDefinitiesProvider), S("CDSDefinities"));
    CDSDefinities->SetIDField(S("VD_ID"));
    // Exists in the client only, to give the grid a readable type. The longest text, "Vragenlijst
    // bij inschrijving", has 28 characters and fits the 30 reserved here.
    CDSDefinities->AddCalcField(S("VD_TypeTekst"), TFieldType::ftString, 30);
    CDSDefinities->OnCalcFields = [](TDataSet& dataSet) {
        QString tekst;
        switch (dataSet.FieldByName(S("VD_TYPE"))->AsInteger()) {
        case 2: tekst = S("Test"); break;
        case 3: tekst = S("Vragenlijst"); break;
        case 4: tekst = S("Vragenlijst bij inschrijving"); break;
        default: tekst = S("Foutief"); break;
        }
        dataSet.FieldByName(S("VD_TypeTekst"))->SetAsString(tekst);
    };
    CDSDefinities->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VD_TypeTekst", "Type"},
                                  {"VD_VAN", "Van"},
                                  {"VD_TOT", "Tot"},
                                  {"VD_CODE", "Code"},
                                  {"VD_OMSCHRIJVING", "Omschrijving"}});
        // Hide every field first and then show the chosen five, so a field the provider gains
        // later does not turn up in the grid unasked.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VD_TypeTekst", "VD_VAN", "VD_TOT", "VD_CODE", "VD_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"VD_CODE", "VD_OMSCHRIJVING", "VD_VAN", "VD_TOT"});
        // The period stays whole: a start after the end moves the end, an
        // end before the start moves the start.
        dataSet.FieldByName(S("VD_VAN"))->OnChange = [](TField& van) {
            TField* tot = van.DataSet()->FieldByName(S("VD_TOT"));
            // With a period of 1 to 30 September, a start of 10 October moves the end to 10
            // October. If that fires the handler of VD_TOT, it finds two equal dates and stops, so
            // the two handlers cannot chase each other.
            if (!van.IsNull() && !tot->IsNull() && van.AsDate() > tot->AsDate())
                tot->SetValue(van.Value());
        };
        dataSet.FieldByName(S("VD_TOT"))->OnChange = [](TField& tot) {
            TField* van = tot.DataSet()->FieldByName(S("VD_VAN"));
            if (!tot.IsNull() && !van->IsNull() && tot.AsDate() < van->AsDate())
                van->SetValue(tot.Value());
        };
        // The group is shown only with the questions in random order.
        dataSet.FieldByName(S("VD_FLAGS"))->OnChange = [this](TField& flags) {
            const int waarde = flags.AsInteger();
            // Switching off the random order while the group is still on takes the group off too.
            // If writing the field fires this handler again, the group bit is gone by then and the
            // second pass changes nothing.
            if (!Qumoflags::BitSet(waarde, WillekeurigBit) && Qumoflags::BitSet(waarde, GroepBit))
                flags.SetAsInteger(Qumoflags::ClearBit(waarde, GroepBit));
            UpdateControls();
        };
    };
    CDSDefinities->OnNewRecord = [this](TDataSet& dataSet) { NieuweDefinitie(dataSet); };
    // The insert state is over once the row is posted, so it has to be remembered here for
    // KoppelEigenaar, which runs after the post.
    CDSDefinities->BeforePost = [this](TDataSet& dataSet) { FNieuw = dataSet.State() == dsInsert; };
    CDSDefinities->AfterPost = [this](TDataSet& dataSet) { KoppelEigenaar(dataSet); };
    DSDefinities = CreateDataSource(CDSDefinities);
    DSDefinities->OnDataChange = [this](TDataSource&, TField*) { UpdateControls(); };
    DSDefinities->OnStateChange = [this](TDataSource&) { UpdateControls(); };
    SetMainDataSource(DSDefinities);
    // The same pair KoppelEigenaar writes for a new definition: EVO_VOOR_FK holds the IS_ID of the
    // institution. Change one and the other must follow.
    SetMasterKey(CDSDefinities, S("EVO_VOOR_FK=IS_ID"));
    SetFieldsToParams({S("VD_ID")});

    CDSRubrieken = CreateClientDataSet(S(cRubriekProvider), S("CDSRubrieken"));
    CDSRubrieken->SetIDField(S("VDD_ID"));
    CDSRubrieken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VDD_CRITERIUM", "Criterium"}, {"VDD_CODE", "Code"}, {"VDD_OMSCHRIJVING", "Omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VDD_CRITERIUM", "VDD_CODE", "VDD_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(dataSet, {"VDD_CRITERIUM", "VDD_CODE", "VDD_OMSCHRIJVING"});
    };
    CDSRubrieken->OnNewRecord = [this](TDataSet& dataSet) {
        // The owner is the definition the rubrics were opened for, taken from the query parameter;
        // the user has no field on this page to enter it.
        dataSet.FieldByName(S("VDD_EVALUATIEDEFINITIE_FK"))->SetValue(CDSRubrieken->ParamByName(S("VD_ID"))->Value());
        dataSet.FieldByName(S("VDD_VRAAG"))->SetAsInteger(0);
    };
    DSRubrieken = CreateDataSource(CDSRubrieken);

    AddFormLink(S("Vragen"), S("Vragen"), S("TPersoonTestVragenForm"), true);
    AddReportDef(S("Test (leeg)"), S("pstestleeg.arf"), true);

    // Records of the main dataset can be added, changed or deleted on the first page only. On the
    // rubrics page these actions would hit the definition while the user is looking at its
    // rubrics.
    OnCanInsert = [this](TQumoDBForm&) { return OpFiche(); };
    OnCanEdit = [this](TQumoDBForm&) { return OpFiche(); };
    OnCanDelete = [this](TQumoDBForm&) { return OpFiche(); };

    auto* tools = CreateRecordToolBar(S("TBDefinities"));
    auto* grid = Schermdelen::Grid(this, "GDefinities", DSDefinities);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    PCDefinitie = new QTabWidget(this);
    PCDefinitie->setObjectName(S("PCDefinitie"));
    auto* fiche = new QWidget(PCDefinitie);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDCode", DSDefinities, "VD_CODE", "&Code");
    Schoolorgutils::AddEdit(layout, fiche, "EDOmschrijving", DSDefinities, "VD_OMSCHRIJVING", "&Omschrijving");
    auto* type = Named<TQumoDBComboBox>(S("CBType"), fiche);
    type->setEditable(false);
    // Shown texts and stored values are paired by position. The values must match the switch in
    // OnCalcFields: a type added here but not there would read "Foutief" in the grid.
    type->SetItems({S("Test"), S("Vragenlijst"), S("Vragenlijst bij inschrijving")}, {S("2"), S("3"), S("4")});
    type->Bind(DSDefinities, S("VD_TYPE"));
    layout->addRow(S("&Type"), type);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDVan", DSDefinities, "VD_VAN");
    layout->addRow(S("&Van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDTot", DSDefinities, "VD_TOT");
    layout->addRow(S("T&ot"), tot);
    CBWillekeurig = new TQumoDBCheckFlags(fiche);
    CBWillekeurig->setObjectName(S("CBWillekeurig"));
    CBWillekeurig->setText(S("&Willekeurige volgorde"));
    CBWillekeurig->setToolTip(S("Vragen invullen in willekeurige volgorde"));
    CBWillekeurig->Bind(DSDefinities, S("VD_FLAGS"), WillekeurigBit);
    layout->addRow(QString(), CBWillekeurig);
    CBGroep = new TQumoDBCheckFlags(fiche);
    CBGroep->setObjectName(S("CBGroep"));
    CBGroep->setText(S("&Groep tonen"));
    CBGroep->setToolTip(S("Groep tonen in overzicht vragenlijst"));
    // Both check boxes are bound to VD_FLAGS, each to its own bit, so a tick in one changes the
    // field the other reads and runs the OnChange set above.
    CBGroep->Bind(DSDefinities, S("VD_FLAGS"), GroepBit);
    layout->addRow(QString(), CBGroep);
    // The report form: a file name in the report folder.
    Schoolorgutils::AddEdit(layout, fiche, "EDFormulier", DSDefinities, "VD_FORMULIER", "&Formulier");
    auto* leraar = Named<TQumoDBCheckBox>(S("CBInvulLeraar"), fiche);
    leraar->setText(S("In te vullen door leraar"));
    leraar->Bind(DSDefinities, S("VD_INVULLEERAAR"));
    layout->addRow(QString(), leraar);
    auto* knoppen = new QHBoxLayout;
    BTest = new QPushButton(S("Te&st"), fiche);
    BTest->setObjectName(S("BTest"));
    BTest->setToolTip(S("Testen van evaluatietest"));
    connect(BTest, &QPushButton::clicked, this, Guarded([this] { BTestClick(); }));
    BKopieren = new QPushButton(S("&Kopieren"), fiche);
    BKopieren->setObjectName(S("BKopieren"));
    BKopieren->setToolTip(S("Kopie maken van geselecteerde fiche"));
    connect(BKopieren, &QPushButton::clicked, this, Guarded([this] { BKopierenClick(); }));
    knoppen->addWidget(BTest);
    knoppen->addWidget(BKopieren);
    knoppen->addStretch();
    layout->addRow(QString(), knoppen);
    PCDefinitie->addTab(fiche, S("Fiche"));

    auto* rubrieken = new QWidget(PCDefinitie);
    auto* rubriekLayout = new QVBoxLayout(rubrieken);
    auto* rubriekTools = Named<QToolBar>(S("TBRubrieken"), rubrieken);
    rubriekLayout->addWidget(rubriekTools);
    rubriekLayout->addWidget(Schermdelen::Grid(rubrieken, "GRubrieken", DSRubrieken));
    auto* rubriekFiche = new QFormLayout;
    Schoolorgutils::AddEdit(rubriekFiche, rubrieken, "EDCriterium", DSRubrieken, "VDD_CRITERIUM", "&Criterium");
    Schoolorgutils::AddEdit(rubriekFiche, rubrieken, "EDRubriekCode", DSRubrieken, "VDD_CODE", "C&ode");
    auto* omschrijving =
        Schermdelen::Veld<TQumoDBMemo>(rubrieken, "MRubriekOmschrijving", DSRubrieken, "VDD_OMSCHRIJVING");
    rubriekFiche->addRow(S("Om&schrijving"), omschrijving);
    rubriekLayout->addLayout(rubriekFiche);
    PCDefinitie->addTab(rubrieken, S("Rubrieken"));
    // Makes the rubrics follow the current definition; the VD_ID passed on here is the parameter a
    // new rubric takes its owner from.
    CDSRubrieken->SetMasterdataSource(DSDefinities, S("VD_ID"));
    // Connected after the pages were added, because QTabWidget already reports a change when it
    // gets its first page, and that must not run this handler.
    connect(PCDefinitie, &QTabWidget::currentChanged, this, [this](int index) {
        // No other page while the definition is being changed.
        if (index != cTabFiche && Bewerkt(*CDSDefinities)) {
            // Going back to the first page would emit currentChanged once more; the blocker keeps
            // the handler from being entered again. The return leaves the rubrics dataset as it
            // was.
            const QSignalBlocker block(PCDefinitie);
            PCDefinitie->setCurrentIndex(cTabFiche);
            return;
        }
        RunUserAction([this, index] {
            if (index == cTabRubrieken) {
                if (!CDSRubrieken->Active())
                    CDSRubrieken->Open();
            } else {
                // Closing on the way back means the rubrics are read afresh at the next visit, and
                // that browsing the definitions does not fetch rubrics nobody is looking at.
                CDSRubrieken->Close();
            }
        });
        UpdateControls();
    });

    Schoolorgutils::StackLayout(this, {tools, grid, PCDefinitie});
    // No definition is open yet, so Test, Kopieren and the group box start out disabled.
    UpdateControls();
}

// Owns: the test window it opened on its own.
TPersoonTestForm::~TPersoonTestForm()
{
    // TestForm is a QPointer and turns null when the window has been destroyed earlier, so it is
    // not deleted twice.
    if (TestForm)
        delete TestForm.data();
}

// Looks up the institution before the base class gets the master. Without one an error is raised,
// as definitions could be neither listed nor linked to an owner.
void TPersoonTestForm::DoSetMasterBrowser(TDataSource* master)
{
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Geen ID instelling gevonden"));
    TQumoDBForm::DoSetMasterBrowser(master);
}

// Reads the id from the master at each call, so it follows the institution chosen there. The
// result is -1 as long as there is no source, no dataset or no open dataset.
qint64 TPersoonTestForm::Instelling() const
{
    if (!FInstelling || !FInstelling->DataSet() || !FInstelling->DataSet()->Active())
        return -1;
    return FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsLargeInt();
}

// Puts the institution first, adds the definition only when there is a current one, and leaves the
// rest to the base class. A report without VD_ID in its parameters was thus asked for on a closed
// or empty list.
void TPersoonTestForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(Instelling());
    if (CDSDefinities->Active() && !CDSDefinities->IsEmpty())
        params << S("VD_ID=") + CDSDefinities->FieldByName(S("VD_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

bool TPersoonTestForm::OpFiche() const
{
    return PCDefinitie && PCDefinitie->currentIndex() == cTabFiche;
}

void TPersoonTestForm::NieuweDefinitie(TDataSet& dataSet)
{
    const QDate vandaag = Vandaag.isValid() ? Vandaag : QDate::currentDate();
    dataSet.FieldByName(S("VD_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("VD_TYPE"))->SetAsInteger(cTypeInschrijving);
    // The start is set while the end is still empty, so the period handlers leave both alone. With
    // 15 February 2024 as the day, the definition runs from 1 to 29 February.
    dataSet.FieldByName(S("VD_VAN"))->SetValue(Persoontesten::EersteVanMaand(vandaag));
    dataSet.FieldByName(S("VD_TOT"))->SetValue(Persoontesten::LaatsteVanMaand(vandaag));
    dataSet.FieldByName(S("VD_INVULLEERAAR"))->SetAsString(S("-"));
}

// Gives a freshly inserted definition its link row. It runs after the post because the row needs
// the VD_ID of the definition; posts of existing definitions return at once.
void TPersoonTestForm::KoppelEigenaar(TDataSet& dataSet)
{
    if (!FNieuw)
        return;
    FNieuw = false;
    // A new definition belongs to the institution of the screen.
    const qint64 id = dataSet.FieldByName(S("VD_ID"))->AsLargeInt();
    // Close first, so that Open runs the query with the new parameter and does not keep the rows
    // of an earlier definition.
    CDSVoor->Close();
    CDSVoor->ParamByName(S("VD_ID"))->SetAsLargeInt(id);
    CDSVoor->Open();
    // Only a definition without a link row gets one; an existing row is left as it is and no
    // second one is added.
    if (CDSVoor->IsEmpty()) {
        CDSVoor->Insert();
        CDSVoor->FieldByName(S("EVO_EVALUATIEDEFINITIE_FK"))->SetAsLargeInt(id);
        CDSVoor->FieldByName(S("EVO_VOOR_FK"))->SetAsLargeInt(Instelling());
        CDSVoor->FieldByName(S("EVO_VOORTYPE"))->SetAsInteger(cVoorInstelling);
        CDSVoor->Post();
    }
    CDSVoor->Close();
}

void TPersoonTestForm::UpdateControls()
{
    // BTest stands for all the controls used below: CBGroep is created before it, BKopieren
    // directly after it.
    if (!BTest)
        return;
    const bool open = CDSDefinities->Active() && !CDSDefinities->IsEmpty();
    // Both buttons work on the definition as it was posted, so they wait until an edit or insert
    // is posted or cancelled.
    const bool bladeren = open && CDSDefinities->State() == dsBrowse;
    BTest->setEnabled(bladeren);
    BKopieren->setEnabled(bladeren);
    const bool willekeurig =
        open && Qumoflags::BitSet(CDSDefinities->FieldByName(S("VD_FLAGS"))->AsInteger(), WillekeurigBit);
    CBGroep->setEnabled(willekeurig);
}

// Tries the current definition out in a questionnaire window. Coming from the button, the dataset
// is in browse state and VD_ID belongs to a posted row.
void TPersoonTestForm::BTestClick()
{
    if (!TestForm && (!CDSDefinities->Active() || CDSDefinities->IsEmpty()))
        return;
    Frmpersoonvragenlijst::OpenTest(*this, TestForm, CDSDefinities->FieldByName(S("VD_ID"))->AsInteger(),
                                    [](QWidget* owner) { return new TPersoonVragenlijstForm(owner); });
}

void TPersoonTestForm::BKopierenClick()
{
    TPersoonTestKopieerForm dialog(this);
    // The dialog lives on the stack; with delete-on-close, Qt would delete an object that was not
    // created with new.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    Frmpersoontestkopieer::KopieerDefinitie(*this, *CDSDefinities, dialog);
}
