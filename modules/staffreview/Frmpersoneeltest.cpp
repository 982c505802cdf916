/*
 * Builds the screen that maintains evaluation forms and the screen for their questions. The list
 * of forms drives a card with two tabs: field changes pass through the rules of Evaluatieregels,
 * and UpdateControls derives from the record state which buttons, boxes and tabs are enabled. The
 * rubrics are opened when their tab is shown and closed when the user goes back to the card; that
 * tab is refused while a form is being edited. Printing takes its parameters from the current
 * form, and the empty test first refreshes its own questions. The questions screen builds on
 * TPersoonTestVragenForm, but goes past it to TQumoDBForm for the master link and the print
 * parameters.
 */
#include "Frmpersoneeltest.h"

#include "Evaluatieregels.h"
#include "Frmpersoneelvragenlijst.h"
#include "Pickerbasis.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cDefinitiesProvider = "DSPTestDefinities";
constexpr auto cRubriekProvider = "DSPTestDefinitieRubriek";
constexpr auto cVragenProvider = "DSPTestDefinitieVragen";
// Both the name under which the report is registered and the name DoBeforePrint compares with, so
// the two stay equal through this constant.
constexpr auto cLeegReport = "Test (leeg)";
constexpr auto cLeegReportFile = "pstestleeg.arf";
// These indexes follow the order of the addTab calls in the constructor; OpFiche and the tab
// handler depend on that order.
constexpr int cTabFiche = 0;
constexpr int cTabRubrieken = 1;

// A new record that is not yet posted counts as being edited too, so callers need not test for
// dsInsert themselves.
bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

struct TFlagBox
{
    // The position of the bit in VD_FLAGS, not its mask: position 2 stands for the value 4.
    int Bit;
    const char* Name;
    const char* Caption;
    const char* Hint;
};

// One row per check box, in the order in which the boxes appear on the card. All of them write to
// the same field VD_FLAGS, each to its own bit, so two rows must not share a bit.
constexpr TFlagBox cFlagBoxes[] = {
    {Evaluatieregels::FlagInTeVullenDoorLeraar, "CBInTeVullenDoorLeraar", "I&n te vullen door leraar", ""},
    {Evaluatieregels::FlagWillekeurig, "CBWillekeurig", "&Willekeurige volgorde",
     "Vragen invullen in willekeurige volgorde"},
    {Evaluatieregels::FlagGroepTonen, "CBGroep", "&Groep tonen", "Groep tonen in overzicht vragenlijst"},
    {Evaluatieregels::FlagAlleenPersoneelslid, "CBAlleenPersoneelslid", "A&lleen personeelslid...",
     "Alleen personeelslid mag vragenlijst bekijken"},
};

// A maxLength of 0 leaves the length of the edit as it is, as for the criterium of a rubric. The
// label is made the buddy of the edit, so the letter after & in the caption moves the focus to the
// edit.
TQumoDBEdit* AddEdit(QFormLayout* layout, QWidget* parent, const char* name, TDataSource* source, const char* field,
                     const char* caption, int maxLength)
{
    auto* edit = Named<TQumoDBEdit>(S(name), parent);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->Bind(source, S(field));
    auto* label = new QLabel(S(caption), parent);
    label->setBuddy(edit);
    layout->addRow(label, edit);
    return edit;
}

} // namespace

// --- the forms

TPersoneelTestForm::TPersoneelTestForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Evaluatieformulieren"));
    SetTabCaption(S("Evaluatieformulieren"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtIMForm"));

    FDefinities = CreateClientDataSet(S(cDefinitiesProvider), S("CDSDefinities"));
    Recordkeys::SetKeyAndStamp(FDefinities, "VD_");
    // A calculated text for the list; the value that is stored is the number in VD_TYPE.
    FDefinities->AddCalcField(S("VD_TypeTekst"), TFieldType::ftString, 30);
    FDefinities->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("VD_TypeTekst"))->SetAsString(Evaluatieregels::TypeTekst(dataSet.FieldByName(S("VD_TYPE"))->Value()));
    };
    // Labels, visibility and change handlers belong to the fields, so they are set each time the
    // dataset opens. First all fields are hidden and then the five of the list are shown, so a
    // field added to the provider stays out of the grid until it is named here.
    FDefinities->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VD_TypeTekst", "Type"},
                                  {"VD_VAN", "Van"},
                                  {"VD_TOT", "Tot"},
                                  {"VD_CODE", "Code"},
                                  {"VD_OMSCHRIJVING", "Omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VD_TypeTekst", "VD_VAN", "VD_TOT", "VD_CODE", "VD_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // The two dates keep each other in step: a change of the start may move the end, and the
        // other way round. Each handler writes the other date only if the rule gives a different
        // one; without that test the two handlers would keep setting each other off.
        dataSet.FieldByName(S("VD_VAN"))->OnChange = [](TField& van) {
            TField* tot = van.DataSet()->FieldByName(S("VD_TOT"));
            const Evaluatieregels::TPeriode periode = Evaluatieregels::NaVanGewijzigd(van.AsDate(), tot->AsDate());
            if (periode.Eind != tot->AsDate())
                tot->SetValue(periode.Eind);
        };
        dataSet.FieldByName(S("VD_TOT"))->OnChange = [](TField& tot) {
            TField* van = tot.DataSet()->FieldByName(S("VD_VAN"));
            const Evaluatieregels::TPeriode periode = Evaluatieregels::NaTotGewijzigd(van->AsDate(), tot.AsDate());
            if (periode.Begin != van->AsDate())
                van->SetValue(periode.Begin);
        };
        // GeldigeFlags may turn bits off that do not fit the others. The corrected value is
        // written back only when it differs, so that a valid value does not trigger this handler
        // again. The controls follow afterwards, because some boxes depend on other bits.
        dataSet.FieldByName(S("VD_FLAGS"))->OnChange = [this](TField& flags) {
            const int geldig = Evaluatieregels::GeldigeFlags(flags.AsInteger());
            if (geldig != flags.AsInteger())
                flags.SetAsInteger(geldig);
            UpdateControls();
        };
    };
    FDefinities->OnNewRecord = [this](TDataSet& dataSet) { NieuweDefinitie(dataSet); };
    // Runs before the record is posted, so an error raised by the check leaves the record in edit
    // with what the user typed.
    FDefinities->BeforePost = [](TDataSet& dataSet) {
        Evaluatieregels::CheckVerplicht(dataSet.FieldByName(S("VD_TYPE"))->Value(),
                                        dataSet.FieldByName(S("VD_CODE"))->AsString(),
                                        dataSet.FieldByName(S("VD_OMSCHRIJVING"))->AsString(),
                                        dataSet.FieldByName(S("VD_VAN"))->Value(),
                                        dataSet.FieldByName(S("VD_TOT"))->Value());
    };
    FDSDefinities = CreateDataSource(FDefinities);
    FDSDefinities->OnDataChange = [this](TDataSource&, TField*) { UpdateControls(); };
    FDSDefinities->OnStateChange = [this](TDataSource&) { UpdateControls(); };
    SetMainDataSource(FDSDefinities);
    SetMasterKey(FDefinities, S("IM_ID"));
    SetFieldsToParams({S("IM_ID"), S("VD_ID")});

    FRubrieken = CreateClientDataSet(S(cRubriekProvider), S("CDSRubrieken"));
    Recordkeys::SetKeyAndStamp(FRubrieken, "VDD_");
    FRubrieken->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"VDD_CRITERIUM", "Criterium"}, {"VDD_CODE", "Code"}, {"VDD_OMSCHRIJVING", "Omschrijving"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"VDD_CRITERIUM", "VDD_CODE", "VDD_OMSCHRIJVING"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        dataSet.FieldByName(S("VDD_OMSCHRIJVING"))->SetDisplayWidth(60);
    };
    // A new rubric is tied to the form whose ID the query of the rubrics was given, so it belongs
    // to the same form as the rows beside it.
    FRubrieken->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VDD_EVALUATIEDEFINITIE_FK"))->SetValue(FRubrieken->ParamByName(S("VD_ID"))->Value());
        dataSet.FieldByName(S("VDD_VRAAG"))->SetAsInteger(0);
    };
    FDSRubrieken = CreateDataSource(FRubrieken);

    // Serves the printing of the empty test: DoBeforePrint fills it and ExtraReportDataSets hands
    // it to the report. Nothing on this screen shows or edits it.
    FVragen = CreateClientDataSet(S(cVragenProvider), S("CDSVragen"));
    FVragen->SetReadOnly(true);

    AddFormLink(S("Vragen"), S("Vragen"), S("TPersoneelTestVragenForm"), true);
    AddReportDef(S(cLeegReport), S(cLeegReportFile), true);

    // Adding, editing and deleting forms is tied to the card. On the rubrics tab these answers are
    // false, so the record actions cannot change a form that is out of view.
    OnCanInsert = [this](TQumoDBForm&) { return OpFiche(); };
    OnCanEdit = [this](TQumoDBForm&) { return OpFiche(); };
    OnCanDelete = [this](TQumoDBForm&) { return OpFiche(); };

    auto* tools = CreateRecordToolBar(S("TBDefinities"));
    auto* grid = Schermdelen::Grid(this, "GDefinities", FDSDefinities);
    // The grid is for choosing a form; values are changed on the card below, and a double click
    // opens the default link.
    grid->SetReadOnly(true);
    grid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });

    FTabs = Named<QTabWidget>(S("PCDefinitie"), this);
    auto* fiche = new QWidget(FTabs);
    auto* layout = new QFormLayout(fiche);
    AddEdit(layout, fiche, "EDCode", FDSDefinities, "VD_CODE", "&Code", 10);
    AddEdit(layout, fiche, "EDOmschrijving", FDSDefinities, "VD_OMSCHRIJVING", "&Omschrijving", 50);
    auto* type = Named<TQumoDBComboBox>(S("CBType"), fiche);
    type->setEditable(false);
    // The two lists run in parallel: the first holds what the user sees, the second the value
    // stored in VD_TYPE at the same position.
    type->SetItems({S("Test"), S("Vragenlijst")},
                   {QString::number(Evaluatieregels::TypeTest), QString::number(Evaluatieregels::TypeVragenlijst)});
    type->Bind(FDSDefinities, S("VD_TYPE"));
    auto* typeLabel = new QLabel(S("T&ype"), fiche);
    typeLabel->setBuddy(type);
    layout->addRow(typeLabel, type);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDVan", FDSDefinities, "VD_VAN");
    auto* vanLabel = new QLabel(S("V&an"), fiche);
    vanLabel->setBuddy(van);
    layout->addRow(vanLabel, van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(fiche, "EDTot", FDSDefinities, "VD_TOT");
    auto* totLabel = new QLabel(S("&Tot"), fiche);
    totLabel->setBuddy(tot);
    layout->addRow(totLabel, tot);
    for (const TFlagBox& box : cFlagBoxes) {
        auto* check = Named<TQumoDBCheckFlags>(S(box.Name), fiche);
        check->setText(S(box.Caption));
        check->setToolTip(S(box.Hint));
        check->Bind(FDSDefinities, S("VD_FLAGS"), box.Bit);
        connect(check, &QCheckBox::clicked, this, Guarded([this] { UpdateControls(); }));
        layout->addRow(QString(), check);
        // Kept by bit, so UpdateControls can find a box by the flag it stands for.
        FFlags[box.Bit] = check;
    }
    // The report that prints the results: a file of the report folder.
    auto* formulierRij = new QHBoxLayout;
    auto* formulier = Named<TQumoDBEdit>(S("EDFormulier"), fiche);
    formulier->setMaxLength(255);
    formulier->Bind(FDSDefinities, S("VD_FORMULIER"));
    auto* bladeren = Named<QPushButton>(S("BFormulier"), S("..."), fiche);
    connect(bladeren, &QPushButton::clicked, this, Guarded([this] {
                // Printing is initialised before the print manager is asked for. If there is still
                // no manager, the folder stays empty and the chosen name is stored as the dialog
                // gave it.
                Appqumoglue::MaybeInitAppPrint();
                TPrintManager* pm = Printmanager::PrintManager();
                const QString map = pm ? pm->LocalReportDir() : QString();
                const QString naam = Qumodlg::OpenFileName(S("Formulier"), map,
                                                           S("Qumo formulieren (*.arf)|*.arf|All files (*.*)|*.*"));
                if (naam.isEmpty())
                    return;
                // The name can only be set on a record in edit or insert; a record already in one
                // of these states is left in it, so a new form is not disturbed.
                if (!Bewerkt(*FDefinities))
                    FDefinities->Edit();
                // Below the report folder the name is kept relative to it.
                QString bewaard = naam;
                // The slash added to the folder keeps a sibling folder from matching: with folder
                // /data/rep, the file /data/rep2/a.arf stays absolute. For /data/rep/sub/a.arf the
                // folder counts 9 characters, so mid(10) skips the slash as well and stores
                // sub/a.arf.
                if (!map.isEmpty() && QFileInfo(naam).absoluteFilePath().startsWith(QFileInfo(map).absoluteFilePath() + u'/'))
                    bewaard = QFileInfo(naam).absoluteFilePath().mid(QFileInfo(map).absoluteFilePath().size() + 1);
                FDefinities->FieldByName(S("VD_FORMULIER"))->SetAsString(bewaard);
            }));
    formulierRij->addWidget(formulier, 1);
    formulierRij->addWidget(bladeren);
    auto* formulierLabel = new QLabel(S("&Formulier"), fiche);
    formulierLabel->setBuddy(formulier);
    layout->addRow(formulierLabel, formulierRij);
    auto* knoppen = new QHBoxLayout;
    FTest = Named<QPushButton>(S("BTest"), S("Te&st"), fiche);
    FTest->setToolTip(S("Testen van evaluatietest"));
    connect(FTest, &QPushButton::clicked, this, Guarded([this] { BTestClick(); }));
    FKopieren = Named<QPushButton>(S("BKopieren"), S("&Kopieren"), fiche);
    FKopieren->setToolTip(S("Kopie maken van geselecteerde fiche"));
    connect(FKopieren, &QPushButton::clicked, this, Guarded([this] { BKopierenClick(); }));
    knoppen->addWidget(FTest);
    knoppen->addWidget(FKopieren);
    knoppen->addStretch();
    layout->addRow(QString(), knoppen);
    FTabs->addTab(fiche, S("Fiche"));

    auto* rubrieken = new QWidget(FTabs);
    auto* rubriekLayout = new QVBoxLayout(rubrieken);
    auto* rubriekGrid = Schermdelen::Grid(rubrieken, "GRubrieken", FDSRubrieken);
    rubriekGrid->SetReadOnly(true);
    rubriekLayout->addWidget(rubriekGrid, 1);
    auto* rubriekFiche = new QFormLayout;
    AddEdit(rubriekFiche, rubrieken, "EDCriterium", FDSRubrieken, "VDD_CRITERIUM", "&Criterium", 0);
    AddEdit(rubriekFiche, rubrieken, "EDRubriekCode", FDSRubrieken, "VDD_CODE", "C&ode", 10);
    auto* omschrijving =
        Schermdelen::Veld<TQumoDBMemo>(rubrieken, "MRubriekOmschrijving", FDSRubrieken, "VDD_OMSCHRIJVING");
    auto* omschrijvingLabel = new QLabel(S("Om&schrijving"), rubrieken);
    omschrijvingLabel->setBuddy(omschrijving);
    rubriekFiche->addRow(omschrijvingLabel, omschrijving);
    rubriekLayout->addLayout(rubriekFiche);
    FTabs->addTab(rubrieken, S("Rubrieken"));
    // Links the rubrics to the current form through VD_ID. The dataset itself stays closed until
    // its tab is shown.
    FRubrieken->SetMasterdataSource(FDSDefinities, S("VD_ID"));
    connect(FTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The page changes only while no form is being changed.
        if (index != cTabFiche && Bewerkt(*FDefinities)) {
            // Without the blocker, going back to the card would emit currentChanged again, and
            // that nested call would close the rubrics and update the controls in the middle of
            // this one.
            const QSignalBlocker block(FTabs);
            FTabs->setCurrentIndex(cTabFiche);
            return;
        }
        RunUserAction([this, index] {
            if (index == cTabRubrieken) {
                if (!FRubrieken->Active())
                    FRubrieken->Open();
            } else {
                FRubrieken->Close();
            }
        });
        UpdateControls();
        // The forms are changed on their card only.
        UpdateRecordActions();
    });

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addWidget(tools);
    main->addWidget(grid, 1);
    main->addWidget(FTabs, 1);
    resize(900, 640);
    // Sets the starting state, now that every control UpdateControls touches has been made.
    UpdateControls();
}

// Owns: the test window it opened on its own.
TPersoneelTestForm::~TPersoneelTestForm()
{
    if (TestForm)
        delete TestForm.data();
}

QString TPersoneelTestForm::LeegReportName()
{
    return S(cLeegReport);
}

// Gives the ID with which the list of forms was asked for, or -1 if the dataset has no IM_ID
// parameter. New forms and the print parameters both use it.
qint64 TPersoneelTestForm::InrichtendeMacht() const
{
    const TParam* param = FDefinities->FindParam(S("IM_ID"));
    return param ? param->AsLargeInt() : -1;
}

// The test on FTabs matters while the constructor runs: the record toolbar is created before the
// tabs, and may ask whether records can be changed.
bool TPersoneelTestForm::OpFiche() const
{
    return FTabs && FTabs->currentIndex() == cTabFiche;
}

// Gives a new form its defaults: no flags, type test and the period that NieuwePeriode derives
// from the day. A valid Vandaag takes the place of the system date.
void TPersoneelTestForm::NieuweDefinitie(TDataSet& dataSet)
{
    const Evaluatieregels::TPeriode periode =
        Evaluatieregels::NieuwePeriode(Vandaag.isValid() ? Vandaag : QDate::currentDate());
    dataSet.FieldByName(S("VD_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("VD_TYPE"))->SetAsInteger(Evaluatieregels::TypeTest);
    dataSet.FieldByName(S("VD_VAN"))->SetValue(periode.Begin);
    dataSet.FieldByName(S("VD_TOT"))->SetValue(periode.Eind);
    dataSet.FieldByName(S("VD_INRICHTENDEMACHT_FK"))->SetAsLargeInt(InrichtendeMacht());
}

void TPersoneelTestForm::UpdateControls()
{
    // The data source events are connected before the controls exist. FTest is made after the tabs
    // and the flag boxes, so once it is set the others can be used too; keep that order in the
    // constructor.
    if (!FTest)
        return;
    // Two different conditions. With the first form of an empty list being inserted, open is true,
    // so its flags are read, while bladeren is false, so testing and copying wait until the record
    // is posted.
    const bool open = FDefinities->Active() && (!FDefinities->IsEmpty() || Bewerkt(*FDefinities));
    const bool bladeren = FDefinities->Active() && !FDefinities->IsEmpty() && FDefinities->State() == dsBrowse;
    FTest->setEnabled(bladeren);
    FKopieren->setEnabled(bladeren);
    const int flags = open ? FDefinities->FieldByName(S("VD_FLAGS"))->AsInteger() : 0;
    // Two boxes depend on another flag: showing the group needs the random order, and staff member
    // only needs filling in by the teacher. Without an open record flags is 0 and both are
    // disabled.
    FFlags[Evaluatieregels::FlagGroepTonen]->setEnabled((flags & (1 << Evaluatieregels::FlagWillekeurig)) != 0);
    FFlags[Evaluatieregels::FlagAlleenPersoneelslid]->setEnabled(
        (flags & (1 << Evaluatieregels::FlagInTeVullenDoorLeraar)) != 0);
    // The other page only in browse state.
    FTabs->tabBar()->setEnabled(!Bewerkt(*FDefinities));
}

// Without a test window and without a current form there is nothing to test. The lambda decides
// the class of the window, here the questionnaire for staff.
void TPersoneelTestForm::BTestClick()
{
    if (!TestForm && (!FDefinities->Active() || FDefinities->IsEmpty()))
        return;
    Frmpersoonvragenlijst::OpenTest(*this, TestForm, FDefinities->FieldByName(S("VD_ID"))->AsInteger(),
                                    [](QWidget* owner) { return new TPersoneelVragenlijstForm(owner); });
}

void TPersoneelTestForm::BKopierenClick()
{
    TPersoneelTestKopieerForm dialog(this);
    // The dialog lives on the stack, so closing it must not delete it; the scope does that.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    Frmpersoontestkopieer::KopieerDefinitie(*this, *FDefinities, dialog);
}

void TPersoneelTestForm::DoOnGetPrintParams(QStringList& params)
{
    // IM_ID is passed in any case, VD_ID only if there is a current form. Both lines are set
    // before the base class handles the list.
    TDMQumo::SetParamLine(params, S("IM_ID"), QString::number(InrichtendeMacht()));
    if (FDefinities->Active() && !FDefinities->IsEmpty())
        TDMQumo::SetParamLine(params, S("VD_ID"), FDefinities->FieldByName(S("VD_ID"))->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Refreshes the questions right before the report reads them, so it does not print those of a form
// chosen earlier. If there is no current form, -1 is passed as the ID. Other reports leave the
// dataset untouched.
bool TPersoneelTestForm::DoBeforePrint(const QString& reportName)
{
    // The empty test lists the questions of the current form.
    if (reportName.compare(S(cLeegReport), Qt::CaseInsensitive) == 0)
        FVragen->RefreshParam(S("VD_ID"), FDefinities->Active() && !FDefinities->IsEmpty()
                                              ? FDefinities->FieldByName(S("VD_ID"))->Value()
                                              : QVariant(-1));
    return TQumoDBForm::DoBeforePrint(reportName);
}

QList<TDataSet*> TPersoneelTestForm::ExtraReportDataSets() const
{
    return {FVragen};
}

QString TPersoneelTestForm::GetReportFileName(const QString& reportName)
{
    return Basescreens::ReportFileOrShipped(TQumoDBForm::GetReportFileName(reportName));
}

// --- the questions

TPersoneelTestVragenForm::TPersoneelTestVragenForm(QWidget* parent) : TPersoonTestVragenForm(parent)
{
    SetCaption(S("PS Test/Vragenlijst vragen"));
    SetTabCaption(S("Test/Vragenlijst vragen"));
    SetDefaultBrowserForm(TPersoneelTestForm::StaticClassName());
    SetUitlegMetAlleAntwoorden(true);
}

// The screen needs a master that supplies both the governing body and the form. Without a master
// FInrichtendeMacht is null and the first error is raised, so the second search does not run on a
// null master. Both checks come before the base class links the screen.
void TPersoneelTestVragenForm::DoSetMasterBrowser(TDataSource* master)
{
    FInrichtendeMacht = master ? FindDataSourceWithField(master, S("IM_ID")) : nullptr;
    if (!FInrichtendeMacht)
        Qumoutils::RaiseClientError(S("Geen inrichtendemacht gevonden"));
    if (!FindDataSourceWithField(master, S("VD_ID")))
        Qumoutils::RaiseClientError(S("Geen ID testdefinitie gevonden"));
    // The person tests' own master check does not apply here.
    TQumoDBForm::DoSetMasterBrowser(master);
}

void TPersoneelTestVragenForm::DoOnGetPrintParams(QStringList& params)
{
    // A missing or closed source gives an empty value, so both parameter lines are set whatever
    // the state of the master.
    TDataSet* im = FInrichtendeMacht ? FInrichtendeMacht->DataSet() : nullptr;
    TDMQumo::SetParamLine(params, S("IM_ID"),
                          im && im->Active() ? im->FieldByName(S("IM_ID"))->AsString() : QString());
    // The form is read from the parameter of the questions dataset, so the report gets the ID that
    // these questions were asked for, even if the list holds no questions.
    const TParam* definitie = CDSVragen()->FindParam(S("VD_ID"));
    TDMQumo::SetParamLine(params, S("VD_ID"), definitie ? definitie->AsString() : QString());
    // Calls TQumoDBForm directly, as DoSetMasterBrowser does, so the handling of the person tests
    // in between is passed over.
    TQumoDBForm::DoOnGetPrintParams(params);
}
