/*
 * Lets a user give functions to staff from two sides. One form shows one service relation's
 * functions beside a picker; the other takes an institution and a function and moves staff members
 * in and out of its holders. Both rely on a selection manager that decides whether the current row
 * may move and copies key fields into the new row, which is then posted at once. The first form
 * also chooses report files and loads their data from the current record; the second works in
 * rounds of fetching and clearing, with its choice locked in between.
 */
#include "Frmdienstverbandfuncties.h"

#include "Adminprefs.h"
#include "Functietoewijzingregels.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Simplelookupfilter.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cSelectFuncties = "DSPSelectFunctieDefinitie";
constexpr auto cDienstverbandFuncties = "DSPDienstverbandFuncties";
constexpr auto cPersoneelIS = "DSPPSEvalPersoneelIS";
constexpr auto cHouders = "DSPPersoneelInFunctiePerIS";
constexpr auto cRapporten = "DSPGetDVFunctieReports";
constexpr auto cInstellingen = "DSPSelectIS";
constexpr auto cDefinitieLijnen = "DSPFunctieDefinitieDetails";
constexpr auto cEigenLijnen = "DSPSelectPersFunctieDetailsTV";
// This caption and cPersoonlijk are also keys: the report hooks compare the requested name with
// them, ignoring case, so the registered name and the compared one must stay the same constant.
constexpr auto cLeeg = "Lege Functiebeschrijving";
constexpr auto cLeegFile = "pfunctiebeschr.arf";
constexpr auto cPersoonlijk = "Gepersonaliseerde functiebeschrijving";
constexpr auto cPersoonlijkFile = "ppers.arf";
constexpr auto cGeenFormulier = "Geen formulier ingesteld voor afdruk van functiebeschrijving.";
// Both function lists, the picker's and the one behind the group form's function choice, are asked
// for with this value.
constexpr int cFunctieType = 1;

// Resolves a report file through the print manager, with the resource folder as the place for
// shipped reports; when there is no manager the name goes back unchanged.
QString ReportFile(const QString& file)
{
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/staffreview/reports")) : file;
}

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

QPushButton* Knop(QWidget* parent, const char* name, const char* text, const char* hint)
{
    auto* knop = Named<QPushButton>(S(name), S(text), parent);
    knop->setToolTip(S(hint));
    return knop;
}

} // namespace

// --- the picker

TSelectFunctieFrame::TSelectFunctieFrame(TQumoForm& form, QWidget* parent) : QWidget(parent)
{
    setObjectName(S("FrSelectFunctie"));
    setWindowTitle(S("Beschikbare functies"));
    FFuncties = form.CreateClientDataSet(S(cSelectFuncties), S("CDSSelectFuncties"));
    FFuncties->SetReadOnly(true);
    FFuncties->ParamByName(S("FunctieType"))->SetAsInteger(cFunctieType);
    // One boolean column per level box, named after its number, such as NIVEAU1. They must be in
    // place before the list opens, as AfterOpen sets their captions by name.
    for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen())
        FFuncties->AddCalcField(S("NIVEAU%1").arg(box.Niveau), TFieldType::ftBoolean);
    FFuncties->OnCalcFields = [](TDataSet& dataSet) {
        // FB_FLAGS holds a bit per level, at the position of the level number: with 6, binary 110,
        // the tests for 1 and 2 succeed and the one for 3 fails.
        const int flags = dataSet.FieldByName(S("FB_FLAGS"))->AsInteger();
        for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen())
            dataSet.FieldByName(S("NIVEAU%1").arg(box.Niveau))->SetValue((flags & (1 << box.Niveau)) != 0);
    };
    FFuncties->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"FB_CODE", "Code"}, {"FB_TITEL", "Titel"}});
        dataSet.HideFields({"FB_ID", "FB_FLAGS"});
        for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen())
            dataSet.FieldByName(S("NIVEAU%1").arg(box.Niveau))->SetDisplayLabel(S(box.Caption));
        // The local copy: the titles of every function, also those the
        // filter hides.
        FLokaal.clear();
        // Remembered and put back after the walk, so opening the list leaves the filter as it was.
        // Without the switch, a filtered-out function already given to someone would show a blank
        // title.
        const bool gefilterd = dataSet.Filtered();
        dataSet.SetFiltered(false);
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            FLokaal.insert(dataSet.FieldByName(S("FB_ID"))->AsLargeInt(),
                           {dataSet.FieldByName(S("FB_TITEL"))->AsString(), dataSet.FieldByName(S("FB_CODE"))->AsString()});
        dataSet.SetFiltered(gefilterd);
        dataSet.First();
    };
    // Judges a row by the text typed and the levels ticked, both read at that moment. The text box
    // is made further down, so the list has to stay closed until the constructor is done.
    FFuncties->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Functietoewijzingregels::FunctieToont(dataSet.FieldByName(S("FB_TITEL"))->AsString(),
                                                       dataSet.FieldByName(S("FB_FLAGS"))->AsInteger(),
                                                       FOmschrijving->text(), FMask);
    };
    FFuncties->SetFiltered(true);
    FDSFuncties = form.CreateDataSource(FFuncties);

    FGrid = Schermdelen::Grid(this, "DBGSelectFuncties", FDSFuncties);
    FGrid->SetReadOnly(true);
    FOmschrijving = Named<QLineEdit>(S("EDOmschrijving"), this);
    connect(FOmschrijving, &QLineEdit::textChanged, this, [this] { Filter(); });
    auto* filter = new QGroupBox(S("&Filter:"), this);
    auto* filterLayout = new QGridLayout(filter);
    auto* label = new QLabel(S("O&mschrijving"), filter);
    label->setBuddy(FOmschrijving);
    filterLayout->addWidget(label, 0, 0);
    filterLayout->addWidget(FOmschrijving, 0, 1, 1, 3);
    int i = 0;
    for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen()) {
        auto* check = Named<QCheckBox>(S("CBNiveau%1").arg(box.Niveau), S(box.Caption), filter);
        connect(check, &QCheckBox::toggled, this, [this, niveau = box.Niveau](bool aan) {
            FMask = Functietoewijzingregels::MaskNaKeuze(FMask, niveau, aan);
            Filter();
        });
        // Four boxes to a row, under the text line in row 0: the sixth box, i = 5, lands in row 2,
        // column 1.
        filterLayout->addWidget(check, 1 + i / 4, i % 4);
        FBoxen << check;
        ++i;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* titel = new QLabel(S("Beschikbare functies"), this);
    layout->addWidget(titel);
    layout->addWidget(FGrid, 1);
    layout->addWidget(filter);
}

// Levels count from 1 and the list from 0, so level 1 is the first box made. This holds as long as
// NiveauBoxen returns the levels in order from 1 without gaps; a number outside the list gives
// null.
QCheckBox* TSelectFunctieFrame::CBNiveau(int niveau) const
{
    return niveau >= 1 && niveau <= FBoxen.size() ? FBoxen.at(niveau - 1) : nullptr;
}

void TSelectFunctieFrame::Filter()
{
    if (FFuncties->Active())
        FFuncties->RefreshFilter();
}

// --- the functions of a service relation

TDienstverbandFunctiesForm::TDienstverbandFunctiesForm(QWidget* parent)
    : TQumoDBForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("PS Dienstverband functies"));
    SetTabCaption(S("Functies"));
    SetGroup(S("Personeel"));

    FPicker = new TSelectFunctieFrame(*this, this);
    FFuncties = CreateClientDataSet(S(cDienstverbandFuncties), S("CDSFuncties"));
    Recordkeys::SetKeyAndStamp(FFuncties, "DU_");
    FFuncties->AddCalcField(S("DU_FUNCTIE"), TFieldType::ftString, 120);
    FFuncties->AddCalcField(S("DU_FUNTIECODE"), TFieldType::ftString, 10);
    // Title and code are calculated, not fetched: they are looked up by DU_FUNCTIE_FK in the
    // picker's local copy, where the title is first in the pair and the code second.
    FFuncties->OnCalcFields = [this](TDataSet& dataSet) {
        const auto functie = FPicker->Functie(dataSet.FieldByName(S("DU_FUNCTIE_FK"))->AsLargeInt());
        dataSet.FieldByName(S("DU_FUNCTIE"))->SetAsString(functie.first);
        dataSet.FieldByName(S("DU_FUNTIECODE"))->SetAsString(functie.second);
    };
    FFuncties->BeforeOpen = [this](TDataSet&) {
        // The titles are looked up in the picker's list.
        if (!FPicker->CDSFuncties()->Active())
            FPicker->CDSFuncties()->Open();
    };
    FFuncties->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"DU_FUNCTIE", "Functie"}, {"DU_VAN", "Van"}, {"DU_TOT", "Tot"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"DU_FUNCTIE", "DU_VAN", "DU_TOT"})
            dataSet.FieldByName(S(name))->SetVisible(true);
    };
    // A new row is tied to the service relation the list was opened for. The key comes from the
    // query parameter, so it is there for the first row of an empty list too.
    FFuncties->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DU_DIENSTVERBAND_FK"))->SetValue(FFuncties->ParamByName(S("DV_ID"))->Value());
        dataSet.FieldByName(S("DU_FLAGS"))->SetAsInteger(0);
    };
    auto* bron = CreateDataSource(FFuncties);
    bron->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    bron->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(bron);
    SetMasterKey(FFuncties, S("DV_ID"));
    SetFieldsToParams({S("DU_ID")});
    SetStatusFields({S("DU_FUNCTIE")});
    FPicker->DSFuncties()->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };

    // Three read-only sets that feed the reports. They get their keys in the print hooks and are
    // handed over by ExtraReportDataSets.
    FRapporten = CreateClientDataSet(S(cRapporten), S("CDSRapporten"));
    FRapporten->SetReadOnly(true);
    FDefinitieLijnen = CreateClientDataSet(S(cDefinitieLijnen), S("CDSDefinitieLijnen"));
    FDefinitieLijnen->SetReadOnly(true);
    FEigenLijnen = CreateClientDataSet(S(cEigenLijnen), S("CDSPersoonlijkeLijnen"));
    FEigenLijnen->SetReadOnly(true);

    // No AfterSelect here, unlike the form for holders below: Toevoegen does the posting, so a row
    // added by another route would stay unposted.
    FManager->SetListDatasource(FPicker->DSFuncties());
    FManager->SetSelectionDatasource(bron);
    FManager->AddCopyField(S("FB_ID"), S("DU_FUNCTIE_FK"));

    AddFormLink(S("Personalisatie Details"), S("Personalisatie Details"), S("TPersoneelFunctiePersonalisatieForm"), true);
    // The linked form takes DU_ID as its master key, so it deals with the competences of one
    // function of the staff member.
    AddFormLink(S("Personalisatie competenties"), S("Personalisatie competenties"), S("TPersoneelCompetentiesForm"));
    AddReportDef(S(cLeeg), S(cLeegFile), true);
    AddReportDef(S(cPersoonlijk), S(cPersoonlijkFile));

    FGrid = Schermdelen::Grid(this, "DBGFuncties", bron);
    FGrid->SetReadOnly(true);
    FGrid->OnDblClick = Guarded([this] { Verwijderen(); });
    FPicker->DBGFuncties()->OnDblClick = Guarded([this] { Toevoegen(); });

    FToevoegen = Knop(this, "BToevoegen", ">", "Geselecteerde lijn toevoegen");
    FToevoegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(FToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    FVerwijderen = Knop(this, "BVerwijderen", "<", "Geselecteerde lijn verwijderen");
    FVerwijderen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(FVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));

    FPages = Named<QTabWidget>(S("PCDetail"), this);
    auto* detail = new QWidget(FPages);
    auto* form = new QFormLayout(detail);
    auto* van = Schermdelen::Veld<TQumoDBDateEdit>(detail, "EDVan", bron, "DU_VAN");
    form->addRow(S("Van"), van);
    auto* tot = Schermdelen::Veld<TQumoDBDateEdit>(detail, "EDTot", bron, "DU_TOT");
    form->addRow(S("Tot"), tot);
    auto* opmerking = Schermdelen::Veld<TQumoDBMemo>(detail, "MOpmerking", bron, "DU_OPMERKING");
    form->addRow(S("Opmerkingen"), opmerking);
    FPages->addTab(detail, S("Detail"));
    // The free flags and the category and place of work are carried, not
    // shown.
    FPages->addTab(new QWidget(FPages), S("Rol"));
    // showEvent hides this page and the one before it by index, 2 and 1, so the order of the three
    // addTab calls matters.
    FPages->addTab(new QWidget(FPages), S("Extra"));

    auto* knoppen = new QVBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(FToevoegen);
    knoppen->addWidget(FVerwijderen);
    knoppen->addStretch(1);
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QVBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    rechtsLayout->addWidget(new QLabel(S("Functies van personeelslid in school"), rechts));
    FRechts = Named<QSplitter>(S("SplitterDetail"), Qt::Vertical, rechts);
    FRechts->addWidget(FGrid);
    FRechts->addWidget(FPages);
    rechtsLayout->addWidget(FRechts, 1);
    auto* midden = new QWidget(this);
    auto* middenLayout = new QHBoxLayout(midden);
    middenLayout->setContentsMargins(0, 0, 0, 0);
    middenLayout->addLayout(knoppen);
    middenLayout->addWidget(rechts, 1);
    FSplitter = Named<QSplitter>(S("SplitterPicker"), Qt::Horizontal, this);
    // The picker has to be the first pane, since its saved width is restored to the first
    // position.
    FSplitter->addWidget(FPicker);
    FSplitter->addWidget(midden);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreateRecordToolBar(S("TBFuncties")));
    layout->addWidget(FSplitter, 1);
    resize(1000, 600);
    UpdateButtons();
}

TDienstverbandFunctiesForm::~TDienstverbandFunctiesForm() = default;

// Hiding tab pages does not remove them, so the indexes are still valid at the next show and
// repeating this is harmless.
void TDienstverbandFunctiesForm::showEvent(QShowEvent* event)
{
    // Only the page "Detail" remains, without tabs.
    FPages->setTabVisible(1, false);
    FPages->setTabVisible(2, false);
    FPages->tabBar()->setVisible(false);
    TQumoDBForm::showEvent(event);
}

void TDienstverbandFunctiesForm::UpdateButtons()
{
    if (!FToevoegen)
        return;
    FToevoegen->setEnabled(FManager->GetAllowSelectCurrent());
    FVerwijderen->setEnabled(FManager->GetAllowUnSelectCurrent());
}

bool TDienstverbandFunctiesForm::Toevoegen()
{
    // Double-clicks reach this without the button's enabled state, so permission is asked again.
    if (!FManager->GetAllowSelectCurrent())
        return false;
    const bool gedaan = FManager->SelectCurrent();
    // The selected row may still be in insert; posting it saves the link straight away, before the
    // buttons are worked out again from the new state.
    if (gedaan && Bewerkt(*FFuncties))
        FFuncties->Post();
    UpdateButtons();
    return gedaan;
}

bool TDienstverbandFunctiesForm::Verwijderen()
{
    if (!FManager->GetAllowUnSelectCurrent())
        return false;
    const bool gedaan = FManager->UnSelectCurrent();
    UpdateButtons();
    return gedaan;
}

bool TDienstverbandFunctiesForm::DoBeforePrint(const QString& reportName)
{
    // The report sets are fetched by key, so unsaved changes are posted first; the key is read
    // after that.
    if (Bewerkt(*FFuncties))
        FFuncties->Post();
    // -1 stands for no current function and is passed on, so the sets are refreshed for that key
    // rather than keeping the rows of an earlier print.
    const QVariant du = FFuncties->Active() && !FFuncties->IsEmpty() ? FFuncties->FieldByName(S("DU_ID"))->Value()
                                                                     : QVariant(-1);
    FRapporten->RefreshParam(S("DU_ID"), du);
    // The blank form needs the lines of the function definition, every other report those of the
    // person. With a row of DU_ID 12 and DU_FUNCTIE_FK 5 the first asks for FB_ID 5, the second
    // for DU_ID 12.
    if (reportName.compare(S(cLeeg), Qt::CaseInsensitive) == 0)
        FDefinitieLijnen->RefreshParam(S("FB_ID"), FFuncties->Active() && !FFuncties->IsEmpty()
                                                       ? FFuncties->FieldByName(S("DU_FUNCTIE_FK"))->Value()
                                                       : QVariant(-1));
    else
        FEigenLijnen->RefreshParam(S("DU_ID"), du);
    return TQumoDBForm::DoBeforePrint(reportName);
}

void TDienstverbandFunctiesForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // The source holding DV_ID is searched for, starting at the main one, and the parameter is
    // left out if none has the field. A service relation 37 gives "DV_ID=37".
    if (TDataSource* master = FindDataSourceWithField(MainDataSource(), S("DV_ID")))
        params << S("DV_ID=%1").arg(master->DataSet()->FieldByName(S("DV_ID"))->AsString());
}

QString TDienstverbandFunctiesForm::GetReportFileName(const QString& reportName)
{
    const bool leeg = reportName.compare(S(cLeeg), Qt::CaseInsensitive) == 0;
    if (!leeg && reportName.compare(S(cPersoonlijk), Qt::CaseInsensitive) != 0)
        return ReportFile(TQumoDBForm::GetReportFileName(reportName));
    // Refreshed here as well as in DoBeforePrint, so the file name does not depend on which of the
    // two hooks runs first.
    FRapporten->RefreshParam(S("DU_ID"), FFuncties->Active() && !FFuncties->IsEmpty()
                                             ? FFuncties->FieldByName(S("DU_ID"))->Value()
                                             : QVariant(-1));
    // The current function names its own form file, with one field for the blank and one for the
    // personal version. No row gives an empty name, and so does a field with blanks alone, because
    // of trimmed().
    const QString formulier =
        !FRapporten->IsEmpty()
            ? FRapporten->FieldByName(S(leeg ? "FB_FORMULIER" : "FB_GEPERSONALISEERDFORMULIER"))->AsString().trimmed()
            : QString();
    // An empty name stops here with a message instead of being passed on as a report file.
    if (formulier.isEmpty())
        Qumoutils::RaiseClientError(S(cGeenFormulier));
    return ReportFile(formulier);
}

QList<TDataSet*> TDienstverbandFunctiesForm::ExtraReportDataSets() const
{
    return {FRapporten, FDefinitieLijnen, FEigenLijnen};
}

void TDienstverbandFunctiesForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section, S("Width1"), FPicker->width());
    ini.WriteInteger(section, S("Height1"), FPages->height());
}

void TDienstverbandFunctiesForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // Runs before the reads, so that values it brings over from the "Size" section are found
    // below.
    MoveOldSettings(ini, S("Size"), section, {S("Width1"), S("Height1")});
    const int breedte = ini.ReadInteger(section, S("Width1"), 0);
    // 0 means nothing was saved and leaves the default split. In a form 1000 wide a saved 400
    // gives 400 and 600; a saved 1200 gives 1200 and 1, as qMax keeps the other pane above zero.
    if (breedte > 0)
        FSplitter->setSizes({breedte, qMax(1, width() - breedte)});
    const int hoogte = ini.ReadInteger(section, S("Height1"), 0);
    if (hoogte > 0)
        FRechts->setSizes({qMax(1, height() - hoogte), hoogte});
}

// --- the holders of a function in an institution

TPersoneelFunctieInGroep::TPersoneelFunctieInGroep(QWidget* parent)
    : TQumoDBForm(parent), FManager(std::make_unique<TRecSelectionManager>())
{
    SetCaption(S("PS eval Toekennen functie aan personeelsleden"));
    SetTabCaption(S("Toekennen functie aan personeelsleden"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSEvaluatieOverzichtISForm"));

    FFuncties = CreateClientDataSet(S(cSelectFuncties), S("CDSFuncties"));
    FFuncties->SetReadOnly(true);
    FFuncties->ParamByName(S("FunctieType"))->SetAsInteger(cFunctieType);
    // Title and search text are passed empty, so the levels in FMask alone decide which functions
    // can be chosen.
    FFuncties->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        accept = Functietoewijzingregels::FunctieToont(QString(), dataSet.FieldByName(S("FB_FLAGS"))->AsInteger(),
                                                       QString(), FMask);
    };
    FFuncties->SetFiltered(true);
    FInstellingen = CreateClientDataSet(S(cInstellingen), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);

    FPersoneel = CreateClientDataSet(S(cPersoneelIS), S("CDSPersoneel"));
    FPersoneel->SetReadOnly(true);
    FPersoneel->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"},
                                  {"DV_VAN", "In dienst van"},
                                  {"DV_TOT", "In dienst tot"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"PS_STAMBOEKNUMMER", "PS_NAAM", "PS_VOORNAAM", "PS_GEBOORTEDATUM", "DV_VAN", "DV_TOT"})
            dataSet.FieldByName(S(name))->SetVisible(true);
    };
    FHouders = CreateClientDataSet(S(cHouders), S("CDSHouders"));
    Recordkeys::SetKeyAndStamp(FHouders, "DU_");
    FHouders->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"DU_TOT", "Functie tot"},
                                  {"DU_VAN", "Functie van"},
                                  {"PS_GEBOORTEDATUM", "Geboortedatum"}});
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetVisible(false);
        for (const char* name : {"PS_STAMBOEKNUMMER", "PS_NAAM", "PS_VOORNAAM", "DU_TOT", "DU_VAN", "PS_GEBOORTEDATUM"})
            dataSet.FieldByName(S(name))->SetVisible(true);
        // The person's fields come with the staff member moved in.
        for (const char* name : {"DV_ID", "PS_ID", "PS_NAAM", "PS_NAAMSORT", "PS_STAMBOEKNUMMER", "PS_VOORNAAM",
                                 "PS_VOORNAAMSORT"})
            dataSet.FieldByName(S(name))->SetReadOnly(false);
    };
    // The function comes from the choice at the top, which is locked while this list is open;
    // DU_DIENSTVERBAND_FK is filled by the selection manager.
    FHouders->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("DU_FLAGS"))->SetAsInteger(0);
        dataSet.FieldByName(S("DU_FUNCTIE_FK"))->SetAsLargeInt(FFunctie->GetLookupID());
    };
    // Keeps the handler set above and adds a refresh of the controls; the copy in the capture is
    // taken before the assignment, otherwise the lambda would call itself.
    FHouders->AfterOpen = [after = FHouders->AfterOpen, this](TDataSet& dataSet) {
        after(dataSet);
        UpdateControls();
    };
    FHouders->AfterClose = [this](TDataSet&) { UpdateControls(); };
    auto* personeel = CreateDataSource(FPersoneel);
    auto* houders = CreateDataSource(FHouders);
    houders->OnDataChange = [this](TDataSource&, TField*) { UpdateControls(); };
    personeel->OnDataChange = [this](TDataSource&, TField*) { UpdateControls(); };
    SetMainDataSource(houders);

    FManager->SetListDatasource(personeel);
    FManager->SetSelectionDatasource(houders);
    // DV_ID goes to two places: the foreign key of the new row and the row's own DV_ID field. With
    // the person's fields copied below, the new holder shows a name without a new query.
    FManager->AddCopyField(S("DV_ID"), S("DU_DIENSTVERBAND_FK"));
    FManager->AddCopyField(S("DV_ID"), S("DV_ID"));
    for (const char* name : {"PS_ID", "PS_NAAM", "PS_NAAMSORT", "PS_STAMBOEKNUMMER", "PS_VOORNAAM", "PS_VOORNAAMSORT"})
        FManager->AddCopyField(S(name), S(name));
    // The key is the person, not the DV_ID being stored: two staff rows with different DV_ID but
    // the same PS_ID share one key.
    FManager->SetUniqueListKey(S("PS_ID"));
    // Posting in this hook covers the button, the double-click and the drop alike, since they all
    // go through the manager.
    FManager->AfterSelect = [](TDataSet&, TDataSet& selection) {
        if (Bewerkt(selection))
            selection.Post();
    };

    FInstelling = Named<TQumoLookupEdit>(S("LUInstelling"), this);
    FInstelling->OnChange = [this] { InstellingGekozen(); };
    FFunctie = Schermdelen::Keuze(this, "LUFunctie", FFuncties, "FB_ID", "FB_TITEL");
    FFunctie->OnChange = [this] { UpdateControls(); };
    auto* niveaus = new QHBoxLayout;
    for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen()) {
        auto* check = Named<QCheckBox>(S("CBNiveau%1").arg(box.Niveau), S(box.Caption), this);
        // toggled also fires when code changes the box, and InstellingGekozen relies on that to
        // bring FMask up to date.
        connect(check, &QCheckBox::toggled, this, [this, niveau = box.Niveau](bool aan) { NiveauGekozen(niveau, aan); });
        niveaus->addWidget(check);
        FBoxen << check;
    }
    niveaus->addStretch(1);
    FOphalen = Named<QPushButton>(S("BOphalen"), S("O&phalen"), this);
    FOphalen->setDefault(true);
    connect(FOphalen, &QPushButton::clicked, this, Guarded([this] { OphalenClick(); }));
    FLeegmaken = Named<QPushButton>(S("BLeegmaken"), S("&Leegmaken"), this);
    connect(FLeegmaken, &QPushButton::clicked, this, Guarded([this] { LeegmakenClick(); }));

    FGridPersoneel = Schermdelen::Grid(this, "DBGPersoneel", personeel);
    FGridPersoneel->OnDblClick = Guarded([this] {
        if (FManager->GetAllowSelectCurrent())
            FManager->SelectCurrent();
    });
    FGridHouders = Schermdelen::Grid(this, "DBGHouders", houders);
    FGridHouders->OnDblClick = Guarded([this] {
        if (FManager->GetAllowUnSelectCurrent())
            FManager->UnSelectCurrent();
    });
    FGridHouders->AcceptDragsFrom(FGridPersoneel);
    FGridPersoneel->AcceptDragsFrom(FGridHouders);
    // The row dropped on is ignored: what gets added is the current record of the staff list,
    // under the same check as the button.
    FGridHouders->OnDragDrop = [this](TQumoDBgrid&, int) {
        RunUserAction([this] {
            if (FManager->GetAllowSelectCurrent())
                FManager->SelectCurrent();
        });
    };
    FGridPersoneel->OnDragDrop = [this](TQumoDBgrid&, int) {
        RunUserAction([this] {
            if (FManager->GetAllowUnSelectCurrent())
                FManager->UnSelectCurrent();
        });
    };
    FZoeken = Named<TSimpleLookupFilterFrame>(S("FrZoeken"), this);
    FZoeken->SetDataSet(FPersoneel);
    FZoeken->SetLocateFieldName(S("PS_NAAM"));
    FZoeken->SetSearchFieldNames({S("PS_VOORNAAM"), S("PS_STAMBOEKNUMMER")});

    // The position in this table is the button's meaning: index 0 to 3 in FKnoppen is used below
    // to connect the clicks and in UpdateControls to enable them.
    const struct
    {
        const char* Name;
        const char* Text;
        const char* Hint;
    } knoppen[] = {{"BToevoegen", ">", "Geselecteerde lijn toevoegen"},
                   {"BVerwijderen", "<", "Geselecteerde lijn verwijderen"},
                   {"BAllesToevoegen", ">>", "Alle lijnen toevoegen"},
                   {"BAllesVerwijderen", "<<", "Alle lijnen verwijderen"}};
    for (const auto& k : knoppen)
        FKnoppen << Knop(this, k.Name, k.Text, k.Hint);
    connect(FKnoppen[0], &QPushButton::clicked, this, Guarded([this] {
                if (FManager->GetAllowSelectCurrent())
                    FManager->SelectCurrent();
            }));
    connect(FKnoppen[1], &QPushButton::clicked, this, Guarded([this] {
                if (FManager->GetAllowUnSelectCurrent())
                    FManager->UnSelectCurrent();
            }));
    connect(FKnoppen[2], &QPushButton::clicked, this, Guarded([this] {
                if (FManager->GetAllowSelectAll())
                    FManager->SelectAll();
            }));
    connect(FKnoppen[3], &QPushButton::clicked, this, Guarded([this] {
                if (FManager->GetAllowUnSelectAll())
                    FManager->UnSelectAll();
            }));

    auto* top = new QFormLayout;
    top->addRow(S("&Instelling"), FInstelling);
    top->addRow(S("F&unctie"), FFunctie);
    top->addRow(S("&Filter functies:"), niveaus);
    auto* topKnoppen = new QHBoxLayout;
    topKnoppen->addWidget(FOphalen);
    topKnoppen->addWidget(FLeegmaken);
    topKnoppen->addStretch(1);
    auto* links = new QWidget(this);
    auto* linksLayout = new QVBoxLayout(links);
    linksLayout->setContentsMargins(0, 0, 0, 0);
    linksLayout->addWidget(new QLabel(S("Personeelsleden in dienst"), links));
    linksLayout->addWidget(FZoeken);
    linksLayout->addWidget(FGridPersoneel, 1);
    auto* rechts = new QWidget(this);
    auto* rechtsLayout = new QHBoxLayout(rechts);
    rechtsLayout->setContentsMargins(0, 0, 0, 0);
    auto* knopLayout = new QVBoxLayout;
    knopLayout->addStretch(1);
    for (QPushButton* knop : std::as_const(FKnoppen))
        knopLayout->addWidget(knop);
    knopLayout->addStretch(1);
    rechtsLayout->addLayout(knopLayout);
    auto* houdersLayout = new QVBoxLayout;
    houdersLayout->addWidget(new QLabel(S("Personeelsleden met geselecteerde functie"), rechts));
    houdersLayout->addWidget(FGridHouders, 1);
    rechtsLayout->addLayout(houdersLayout, 1);
    FSplitter = Named<QSplitter>(S("Splitter1"), Qt::Horizontal, this);
    FSplitter->addWidget(links);
    FSplitter->addWidget(rechts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(topKnoppen);
    layout->addWidget(FSplitter, 1);
    resize(1100, 650);
    UpdateControls();
}

TPersoneelFunctieInGroep::~TPersoneelFunctieInGroep() = default;

// Same counting as in the picker: level 1 is index 0. InstellingGekozen uses the result without a
// null test, so each level in NiveauBoxen must have its box.
QCheckBox* TPersoneelFunctieInGroep::CBNiveau(int niveau) const
{
    return niveau >= 1 && niveau <= FBoxen.size() ? FBoxen.at(niveau - 1) : nullptr;
}

void TPersoneelFunctieInGroep::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // A master with SC_ID somewhere in it is required. A null master is treated like one without
    // the field and raises the error, so nothing below runs without a list.
    TDataSource* lijst = master ? FindDataSourceWithField(master, S("SC_ID")) : nullptr;
    if (!lijst)
        Qumoutils::RaiseClientError(S("Geen SC_ID gevonden"));
    FMasterLijst = lijst->DataSet();
    // The institutions offered come from the dataset of the master browser itself, which IsID
    // later searches too.
    FInstelling->SetLookupDataSet(FMasterLijst, S("SC_ID"), S("IS_NAAMGEBRUIKER"));
    if (!FFuncties->Active())
        FFuncties->Open();
}

int TPersoneelFunctieInGroep::IsID() const
{
    // -1 covers the cases in which no institution can be found: no master list, none chosen, or a
    // master list closed in the meantime.
    if (!FMasterLijst || FSCID < 0 || !FMasterLijst->Active())
        return -1;
    const QVariant id = FMasterLijst->Lookup(S("SC_ID"), QVariant(FSCID), S("IS_ID"));
    return id.isNull() ? -1 : id.toInt();
}

void TPersoneelFunctieInGroep::InstellingGekozen()
{
    FSCID = FInstelling->GetLookupID() >= 0 ? int(FInstelling->GetLookupID()) : -1;
    if (FSCID < 0) {
        UpdateControls();
        return;
    }
    if (!FInstellingen->Active())
        FInstellingen->Open();
    const QVariant code = FInstellingen->Lookup(S("IS_ID"), QVariant(IsID()), S("SC_HOOFDSTRUCTUUR"));
    const int niveaus = Functietoewijzingregels::NiveausVanHoofdstructuur(code.isNull() ? QString() : code.toString());
    // Sets each box from its bit: a result of 6 ticks levels 1 and 2 and clears the rest. Boxes
    // that change emit toggled, so NiveauGekozen runs for them and updates the mask and the
    // function list; boxes that stay the same do nothing.
    for (const Functietoewijzingregels::TNiveauBox& box : Functietoewijzingregels::NiveauBoxen())
        CBNiveau(box.Niveau)->setChecked((niveaus & (1 << box.Niveau)) != 0);
    UpdateControls();
}

void TPersoneelFunctieInGroep::NiveauGekozen(int niveau, bool aan)
{
    FMask = Functietoewijzingregels::MaskNaKeuze(FMask, niveau, aan);
    if (!FFuncties->Active())
        return;
    FFuncties->RefreshFilter();
    // Locate searches the filtered list, so a function that no longer passes is not found and the
    // choice is emptied. Otherwise holders could be fetched for a function the list no longer
    // offers.
    const qint64 gekozen = FFunctie->GetLookupID();
    if (gekozen >= 0 && !FFuncties->Locate(S("FB_ID"), gekozen))
        FFunctie->SetLookupID(-1);
    UpdateControls();
}

void TPersoneelFunctieInGroep::OphalenClick()
{
    // Needs an institution and a function, and does nothing while the holders are open;
    // LeegmakenClick has to close them first.
    if (FSCID < 0 || FFunctie->GetLookupID() < 0 || FHouders->Active())
        return;
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    const QDate begin = Dbchecks::GetSchooljaarStartFrom(werkdatum);
    const QDate eind = Dbchecks::GetSchooljaarEndFrom(werkdatum);
    // Loaded again when the institution differs from the one in FPersoneelSCID; another function
    // for the same institution reuses the open list.
    if (!FPersoneel->Active() || FPersoneelSCID != FSCID) {
        FPersoneel->Close();
        FPersoneel->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
        FPersoneel->ParamByName(S("BeginDatum"))->SetValue(begin);
        FPersoneel->ParamByName(S("EindDatum"))->SetValue(eind);
        FPersoneel->Open();
        FPersoneelSCID = FSCID;
    }
    FHouders->Close();
    FHouders->ParamByName(S("SC_ID"))->SetAsInteger(FSCID);
    FHouders->ParamByName(S("FB_ID"))->SetAsLargeInt(FFunctie->GetLookupID());
    FHouders->ParamByName(S("BeginDatum"))->SetValue(begin);
    FHouders->ParamByName(S("EindDatum"))->SetValue(eind);
    FHouders->Open();
    FOphalen->setDefault(false);
    UpdateControls();
}

void TPersoneelFunctieInGroep::LeegmakenClick()
{
    // Close comes after the post, so an edit in progress is stored rather than lost. The staff
    // list stays open for the next fetch.
    if (Bewerkt(*FHouders))
        FHouders->Post();
    FHouders->Close();
    FOphalen->setDefault(true);
    UpdateControls();
}

void TPersoneelFunctieInGroep::UpdateControls()
{
    if (!FOphalen)
        return;
    // Whether the holders are open splits the screen into two modes. While they are, institution,
    // function and levels are locked, because a new holder takes its function from the choice; a
    // change would file later rows under another function than the list was fetched for.
    const bool open = FHouders->Active();
    FInstelling->setEnabled(!open);
    FFunctie->setEnabled(!open);
    for (QCheckBox* box : std::as_const(FBoxen))
        box->setEnabled(!open);
    FOphalen->setEnabled(!open && FSCID >= 0 && FFunctie->GetLookupID() >= 0);
    FLeegmaken->setEnabled(open);
    FKnoppen[0]->setEnabled(open && FManager->GetAllowSelectCurrent());
    FKnoppen[1]->setEnabled(open && FManager->GetAllowUnSelectCurrent());
    FKnoppen[2]->setEnabled(open && FManager->GetAllowSelectAll());
    FKnoppen[3]->setEnabled(open && FManager->GetAllowUnSelectAll());
}

void TPersoneelFunctieInGroep::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    // Without an institution this gives "IS_ID=-1", so the parameter is present in either case.
    params << S("IS_ID=%1").arg(IsID());
}

void TPersoneelFunctieInGroep::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    if (!FSplitter->sizes().isEmpty())
        ini.WriteInteger(section, S("Splitter1"), FSplitter->sizes().constFirst());
}

void TPersoneelFunctieInGroep::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    MoveOldSettings(ini, S("Settings"), section, {S("Splitter1")});
    // As in the other form, 0 means nothing was saved; in a form 1100 wide, a saved 300 gives 300
    // and 800.
    const int breedte = ini.ReadInteger(section, S("Splitter1"), 0);
    if (breedte > 0)
        FSplitter->setSizes({breedte, qMax(1, width() - breedte)});
}
