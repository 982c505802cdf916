/*
 * Lists the pupils of an institution with their number of absent half days, and keeps the actions
 * taken for one pupil. The list form fills its grid in Ophalen, either from the rows of a server
 * job or, for all pupils, straight from another provider; the number of days and the enrolment end
 * are then filtered on the client. The list carries the institution as a calculated field, so that
 * linked forms can find it in their master. The action form takes its pupil from that master, and
 * uses the institution to offer staff and CLB names.
 */
#include "Frmbcodeleerling.h"

#include "Adminprefs.h"
#include "Afwscherm.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Inifiles.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Lookupform.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using Afwscherm::ZetParam;

namespace {

constexpr int cJobOpvolgingCodes = 19;
constexpr auto cJobProvider = "DSPSelectOpvolgingCodes";
constexpr auto cAlleProvider = "DSPproblAfwOpvolgingAlleLL";
constexpr auto cActiesProvider = "DSPLeerlingAfwActies";
constexpr auto cOverzichtActies = "Overzicht acties leerling";
// An enrolment that runs ends on this date.
constexpr auto cLopend = "30/06/2999";

// Each line is "name=value" and only the part before the first "=" is compared, without regard to
// case. A line with an empty value therefore still counts as given.
bool HeeftParam(const QStringList& params, const QString& naam)
{
    for (const QString& regel : params)
        if (regel.section(QLatin1Char('='), 0, 0).compare(naam, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Gives a null value for a missing or closed set, a set without rows and an unknown field alike,
// so callers need no more than one isNull test.
QVariant Veld(TDataSet* dataSet, const char* veld)
{
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty() || !dataSet->FindField(S(veld)))
        return QVariant();
    return dataSet->FieldByName(S(veld))->Value();
}

} // namespace

// --- TTBrowseBCodeLeerlingForm

TTBrowseBCodeLeerlingForm::TTBrowseBCodeLeerlingForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden overzicht lln met B-codes"));
    SetGroup(S("Afwezigheden B-codes"));
    SetTabCaption(S("Leerlingen met B-code"));
    SetDefaultBrowserForm(S("TAfwProbleemBrowseInstForm"));

    CDSLeerlingen = CreateClientDataSet(S(cJobProvider), S("CDSLeerlingen"));
    CDSLeerlingen->SetIDField(S("J_ID"));
    CDSLeerlingen->Sort(S("LL_NAAM"));
    // The institution is calculated on the client from FISID for every row.
    // TLeerlingAfwezigActiesForm searches its master for a field with this name, so renaming or
    // dropping it would turn off its choice of persons.
    CDSLeerlingen->AddCalcField(S("IS_ID"), TFieldType::ftInteger);
    CDSLeerlingen->OnCalcFields = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("IS_ID"))->SetAsInteger(FISID);
    };
    CDSLeerlingen->AfterOpen = [this](TDataSet&) { AfterOpen(); };
    CDSActies = CreateClientDataSet(S(cActiesProvider), S("CDSActies"));
    TDataSource* bron = CreateDataSource(CDSLeerlingen);
    SetMainDataSource(bron);
    SetFieldsToParams({S("LL_ID"), S("IU_ID"), S("IS_ID")});

    LEInstelling = new TQumoLookupEdit(this);
    LEInstelling->setObjectName(S("LEInstelling"));
    // There is no list yet; DoSetMasterBrowser has InitInstellingLookup set the look-up up.
    LEInstelling->SetLookupDataSet(nullptr, S("IS_ID"), S("IS_CODE"));
    LEInstelling->OnChange = [this] {
        FISID = int(LEInstelling->GetLookupID());
        UpdateActions();
    };
    SEHalveDagen = new QSpinBox(this);
    SEHalveDagen->setObjectName(S("SEHalveDagen"));
    SEHalveDagen->setRange(0, 99999);
    // The minimum is a client filter, so a new number works on the rows already fetched. The same
    // holds for the box for pupils who have left.
    connect(SEHalveDagen, &QSpinBox::valueChanged, this, Guarded([this] { ApplyFilter(); }));
    CBCode = new QComboBox(this);
    CBCode->setObjectName(S("CBCode"));
    CBCode->addItems({S("B: Problematische afwezigheid"), S("T en U: Tuchtmaatregel"),
                      S("Y: Tucht - preventieve schorsing")});
    // The rows in the grid belong to the code they were fetched for, so another code closes the
    // list and the user has to fetch again.
    connect(CBCode, &QComboBox::currentIndexChanged, this, Guarded([this] { Sluit(); }));
    CBAlleLeerlingen = new QCheckBox(S("Alle leerlingen"), this);
    CBAlleLeerlingen->setObjectName(S("CBAlleLeerlingen"));
    connect(CBAlleLeerlingen, &QCheckBox::toggled, this, Guarded([this] { AlleLeerlingenChanged(); }));
    CBUitgeschreven = new QCheckBox(S("Toon tevens uitgeschreven leerlingen"), this);
    CBUitgeschreven->setObjectName(S("CBUitgeschreven"));
    connect(CBUitgeschreven, &QCheckBox::toggled, this, Guarded([this] { ApplyFilter(); }));
    AOphalen = new QAction(S("&Ophalen"), this);
    AOphalen->setObjectName(S("AOphalen"));
    AOphalen->setEnabled(false);
    connect(AOphalen, &QAction::triggered, this, Guarded([this] { Ophalen(); }));
    auto* ophalen = new QToolButton(this);
    ophalen->setDefaultAction(AOphalen);

    auto* keuze = new QFormLayout;
    const auto label = [this](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), this);
        l->setBuddy(buddy);
        return l;
    };
    keuze->addRow(label("&Instelling", LEInstelling), LEInstelling);
    keuze->addRow(label("&Aantal halve dagen groter dan :", SEHalveDagen), SEHalveDagen);
    keuze->addRow(label("Code", CBCode), CBCode);
    auto* vinkjes = new QHBoxLayout;
    vinkjes->addWidget(CBAlleLeerlingen);
    vinkjes->addWidget(CBUitgeschreven);
    vinkjes->addStretch(1);
    vinkjes->addWidget(ophalen);
    keuze->addRow(vinkjes);

    GLeerlingen = new TQumoDBgrid(this);
    GLeerlingen->setObjectName(S("GLeerlingen"));
    GLeerlingen->SetDataSource(bron);
    // Opening a linked form needs a current pupil, so a double click on a closed or empty list
    // does nothing. The toolbar buttons made in InitDataModule test the same.
    connect(GLeerlingen, &QAbstractItemView::doubleClicked, this, Guarded([this] {
                if (CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty())
                    OpenDefaultFormLink();
            }));

    AddFormLink(S("Acties"), S("Acties"), S("TLeerlingAfwezigActiesForm"), true);
    AddFormLink(S("Afwezigheden"), S("Afwezigheden"), S("TLeerlingAfwezigForm"));
    // These three forms open for reading only from here. The link is found again by the name it
    // was just added under, so FindFormLink has a result.
    for (const auto& [naam, klasse] : {std::pair{"Fiche", "TLeerlingFicheForm"},
                                       std::pair{"Inschrijving", "TInUitschrijvingForm"},
                                       std::pair{"Loopbaan", "TLoopbaanForm"}}) {
        AddFormLink(S(naam), S(naam), S(klasse));
        FindFormLink(S(naam))->ReadOnly = true;
    }
    AddFormLink(S("Contactgegevens"), S("Contactgegevens"), S("TLeerlingContactForm"));
    FLinkBar = Named<QToolBar>(S("TBKoppelingen"), this);

    AddReportDef(S("Overzicht leerlingen"), S("afwbcode.arf"));
    AddReportDef(S(cOverzichtActies), S("oafwact.arf"), true);
    AddReportDef(S("Overzicht leerlingen per vestigingsplaats"), S("afwbcodevestiging.arf"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(GLeerlingen, 1);
    layout->addWidget(FLinkBar);
    resize(860, 560);
}

TTBrowseBCodeLeerlingForm::~TTBrowseBCodeLeerlingForm() = default;

// Builds the filter text from two conditions that can each drop out. With 10 days and both boxes
// off it is "AANTALHALVEDAGEN>10 AND UITSCHRIJFDATUM='30/06/2999'"; with pupils who left included
// only the first part remains. At 0 the count is left out, because ">0" would hide pupils without
// any half day. When both conditions drop out the text is empty and nothing is filtered.
QString TTBrowseBCodeLeerlingForm::Filter(int halveDagen, bool uitgeschreven, bool alleLeerlingen)
{
    const QString aantal = S("AANTALHALVEDAGEN>%1").arg(halveDagen);
    const QString lopend = S("UITSCHRIJFDATUM='%1'").arg(S(cLopend));
    const bool zonderAantal = alleLeerlingen || halveDagen == 0;
    if (uitgeschreven)
        return zonderAantal ? QString() : aantal;
    return zonderAantal ? lopend : aantal + S(" AND ") + lopend;
}

// Does nothing on a closed list; Ophalen calls it again right after opening, so a number typed
// beforehand still takes effect.
void TTBrowseBCodeLeerlingForm::ApplyFilter()
{
    if (!CDSLeerlingen->Active())
        return;
    CDSLeerlingen->MaybeApplyFilter(
        Filter(SEHalveDagen->value(), CBUitgeschreven->isChecked(), CBAlleLeerlingen->isChecked()));
}

// The list of all pupils has no code or minimum to choose, so those controls are disabled, though
// they keep their values for when the box is cleared. The rows come from another provider in each
// mode, which is why the list is closed.
void TTBrowseBCodeLeerlingForm::AlleLeerlingenChanged()
{
    const bool alle = CBAlleLeerlingen->isChecked();
    SEHalveDagen->setEnabled(!alle);
    CBCode->setEnabled(!alle);
    CBUitgeschreven->setEnabled(!alle);
    Sluit();
}

void TTBrowseBCodeLeerlingForm::Sluit()
{
    CDSLeerlingen->Close();
}

void TTBrowseBCodeLeerlingForm::UpdateActions()
{
    AOphalen->setEnabled(FISID > 0);
}

// Fetches the list anew. Order matters: the old rows are closed, the mode is noted in FAlle and
// FToonTU, the job is run where one is needed, and only then is the list opened, since AfterOpen
// reads both flags to choose the columns.
void TTBrowseBCodeLeerlingForm::Ophalen()
{
    if (FISID <= 0)
        return;
    // The form keeps one job number. On a later fetch the rows of the previous run are cleaned
    // first, so that they do not mix with the new ones under the same number.
    if (FJobID == -1)
        FJobID = GetJobID();
    else
        CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
    CDSLeerlingen->Close();
    FAlle = CBAlleLeerlingen->isChecked();
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    // All pupils are read directly for the institution and the working date, without running the
    // job. The provider is set before the parameters because the two providers take different
    // ones.
    if (FAlle) {
        FToonTU = false;
        CDSLeerlingen->SetProvName(S(cAlleProvider));
        CDSLeerlingen->ParamByName(S("IS_ID"))->SetValue(FISID);
        CDSLeerlingen->ParamByName(S("WERKDATUM"))->SetValue(werkdatum);
    } else {
        const int code = CBCode->currentIndex();
        FToonTU = code == codeTU;
        // The choice becomes a letter and a number for the job: "T en U" sends T with 10, "Y"
        // sends Y with 9, and any other choice sends B with 0.
        const QString letter = code == codeTU ? S("T") : code == codeY ? S("Y") : S("B");
        const int check = code == codeTU ? 10 : code == codeY ? 9 : 0;
        // The job must have finished writing before the list opens, as the provider selects its
        // rows by JOBID.
        ExecuteJob(cJobOpvolgingCodes, FJobID, QVariantList{letter, FISID, werkdatum, check, true, 0});
        CDSLeerlingen->SetProvName(S(cJobProvider));
        CDSLeerlingen->ParamByName(S("JOBID"))->SetValue(FJobID);
    }
    CDSLeerlingen->Open();
    // Filters the fresh rows with the minimum and the box as they stand now.
    ApplyFilter();
}

// Runs at every opening, since captions and visible columns differ by mode. For T and U the two
// counts get their own columns and the sum is called "Totaal"; for other codes the sum stands
// alone, and for all pupils it is hidden. The count fields are used without a test, so both
// providers must deliver them.
void TTBrowseBCodeLeerlingForm::AfterOpen()
{
    CDSLeerlingen->SetDisplayLabels({{"LL_NAAM", "Naam"},
                                     {"LL_VOORNAAM", "Voornaam"},
                                     {"KL_CODE", "Klas"},
                                     {"KG_CODE", "Klasgroep"},
                                     {"LB_KLASNUMMER", "Klasnummer"},
                                     {"AANTALT", "T (halve dagen)"},
                                     {"AANTALU", "U (halve dagen)"},
                                     {"UITSCHRIJFDATUM", "Uitschrijfdatum"}});
    CDSLeerlingen->HideFields({"J_ID", "LL_ID", "IU_ID", "KL_ID", "SC_ID", "IS_ID", "AANTALEIGEN", "AANTALANDERE"});
    TField* aantal = CDSLeerlingen->FieldByName(S("AANTALHALVEDAGEN"));
    aantal->SetDisplayLabel(FToonTU ? S("Totaal") : S("Aantal halve dagen"));
    aantal->SetVisible(!FAlle);
    CDSLeerlingen->FieldByName(S("AANTALT"))->SetVisible(FToonTU);
    CDSLeerlingen->FieldByName(S("AANTALU"))->SetVisible(FToonTU);
    CDSLeerlingen->FieldByName(S("UITSCHRIJFDATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
}

void TTBrowseBCodeLeerlingForm::InitDataModule()
{
    // Makes a button for each link this user is offered. The lambda keeps a copy of the name and
    // not the pointer, so it does not depend on the link object staying where it is.
    for (const TQumoFormLink* link : OfferedFormLinks()) {
        QAction* action = FLinkBar->addAction(link->Caption);
        action->setObjectName(S("ALink_") + link->Name);
        connect(action, &QAction::triggered, this, Guarded([this, name = link->Name] {
                    if (CDSLeerlingen->Active() && !CDSLeerlingen->IsEmpty())
                        OpenFormLink(name);
                }));
    }
    // A primary school follows all its pupils.
    if (Adminprefs::TypeSchool() == tsBasisSchool) {
        // Checking the box fires toggled, so AlleLeerlingenChanged also runs and disables the
        // minimum, the code and the box for pupils who left.
        CBAlleLeerlingen->setChecked(true);
        CBCode->setCurrentIndex(codeB);
    }
}

void TTBrowseBCodeLeerlingForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(LEInstelling, master);
}

// Removes the job's rows from the server before the form goes. The number is set back to -1
// because the base class may still refuse to close: a next fetch then asks for a new number and
// does not clean the old one twice.
bool TTBrowseBCodeLeerlingForm::CanClose()
{
    if (FJobID != -1) {
        CDSLeerlingen->Close();
        CleanJob(cJobOpvolgingCodes, FJobID, QVariantList());
        FJobID = -1;
    }
    return TQumoDBForm::CanClose();
}

void TTBrowseBCodeLeerlingForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    ini.WriteInteger(section + S(".Settings"), S("MinDays"), SEHalveDagen->value());
}

void TTBrowseBCodeLeerlingForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The spin box holds a stored number within 0 to 99999, so -5 would come back as 0.
    // valueChanged is not emitted when the number stays the same, which is why the filter is also
    // applied explicitly.
    SEHalveDagen->setValue(ini.ReadInteger(section + S(".Settings"), S("MinDays"), 0));
    ApplyFilter();
}

// The set of actions is closed for every report and opened just for the overview of actions.
// ListReportDataSet depends on that: it hands out this set when it is open. An empty name stands
// for the default report.
bool TTBrowseBCodeLeerlingForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    const QString naam = reportName.isEmpty() ? DefaultReportName() : reportName;
    CDSActies->Close();
    if (naam.compare(S(cOverzichtActies), Qt::CaseInsensitive) == 0) {
        const QVariant llID = Veld(CDSLeerlingen, "LL_ID");
        // Without a current pupil the query gets -1 instead of null.
        CDSActies->ParamByName(S("LL_ID"))->SetValue(llID.isNull() ? QVariant(-1) : llID);
        CDSActies->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
        CDSActies->Open();
    }
    return true;
}

// Falls back to the base class for the other reports, and also when DoBeforePrint has not opened
// the actions.
TDataSet* TTBrowseBCodeLeerlingForm::ListReportDataSet(const QString& reportName)
{
    const QString naam = reportName.isEmpty() ? DefaultReportName() : reportName;
    if (naam.compare(S(cOverzichtActies), Qt::CaseInsensitive) == 0 && CDSActies->Active())
        return CDSActies;
    return TQumoDBForm::ListReportDataSet(reportName);
}

// The values on the screen are set first and the current row is consulted afterwards, so a name
// already in the list is not overwritten by the row. That way MinimumBCodes stays the limit the
// user typed and does not become the count of one pupil.
void TTBrowseBCodeLeerlingForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    ZetParam(params, S("IS_ID"), QString::number(FISID));
    ZetParam(params, S("MinimumBCodes"), QString::number(SEHalveDagen->value()));
    ZetParam(params, S("bUitgeschrLln"), CBUitgeschreven->isChecked() ? S("1") : S("0"));
    // The dataset's parameters pass on to the report.
    ZetParam(params, S("Werkdatum"), Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
    // Stays -1 as long as no fetch has asked for a job number.
    ZetParam(params, S("jobid"), QString::number(FJobID));
    // The current row fills the parameters not given yet.
    for (const auto& [param, veld] : {std::pair{"LL_ID", "LL_ID"}, std::pair{"IS_ID", "IS_ID"},
                                      std::pair{"MinimumBCodes", "AANTALHALVEDAGEN"}}) {
        const QVariant waarde = Veld(CDSLeerlingen, veld);
        if (!HeeftParam(params, S(param)) && !waarde.isNull())
            ZetParam(params, S(param), waarde.toString());
    }
    // The report gets a pupil in every case, with -1 when the list is closed or empty.
    if (!HeeftParam(params, S("LL_ID")))
        ZetParam(params, S("LL_ID"), S("-1"));
}

// --- TLeerlingAfwezigActiesForm

TLeerlingAfwezigActiesForm::TLeerlingAfwezigActiesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Afwezigheden B-codes acties per ll"));
    SetGroup(S("Afwezigheden B-Codes"));
    SetTabCaption(S("Acties"));
    SetDefaultBrowserForm(S("TTBrowseBCodeLeerlingForm"));

    CDSActies = CreateClientDataSet(S(cActiesProvider), S("CDSActies"));
    CDSActies->SetIDField(S("AO_ID"));
    CDSActies->SetChangedByField(S("AO_VERANDERDDOOR"));
    CDSActies->SetChangedOnField(S("AO_VERANDERDOP"));
    // The working date is set at each opening, so a date changed in the preferences counts from
    // the next time the set opens. The pupil comes through the master key LL_ID set below.
    CDSActies->BeforeOpen = [this](TDataSet&) {
        CDSActies->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    };
    CDSActies->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AO_DATUM", "Datum"}, {"AO_ACTIE", "Actie"}, {"AO_PERSOON", "Persoon"}});
        dataSet.HideFields({"AO_ID", "AO_LEERLING_FK", "AO_VERANDERDDOOR", "AO_VERANDERDOP", "LL_ID"});
        dataSet.FieldByName(S("AO_DATUM"))->SetRequired(true);
        dataSet.FieldByName(S("AO_DATUM"))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    // A new action belongs to the pupil the set was opened for. It is taken from the parameter and
    // not from a row, so it also works for a pupil without actions.
    CDSActies->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("AO_LEERLING_FK"))->SetValue(CDSActies->ParamByName(S("LL_ID"))->Value());
    };
    // Refuses a date outside the working year; both end days are allowed. In a year from 1
    // September to 31 August, 31 August passes and the next day raises the error, which stops the
    // post. An empty date is let through here, as the field is marked required when the set opens.
    CDSActies->BeforePost = [](TDataSet& dataSet) {
        const QDate datum = dataSet.FieldByName(S("AO_DATUM"))->AsDate();
        if (datum.isValid()
            && (datum < Adminprefs::StartOfWerkJaar() || datum > Adminprefs::EndOfWerkJaar()))
            Qumoutils::RaiseClientError(
                S("Datum ligt niet in huidig schooljaar : \"%1\"").arg(datum.toString(S("dd/MM/yyyy"))));
    };
    TDataSource* bron = CreateDataSource(CDSActies);
    SetMainDataSource(bron);
    SetMasterKey(CDSActies, S("LL_ID"));
    CDSPersoneel = CreateClientDataSet(S("DSPSelectPersoneelInDienst"), S("CDSPersoneel"));
    CDSCLB = CreateClientDataSet(S("DSPSelectInstellingCP"), S("CDSCLB"));

    GActies = new TQumoDBgrid(this);
    GActies->setObjectName(S("GActies"));
    GActies->SetDataSource(bron);
    auto* datum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    datum->Bind(bron, S("AO_DATUM"));
    auto* actie = Named<TQumoDBMemo>(S("MEActie"), this);
    actie->Bind(bron, S("AO_ACTIE"));
    auto* persoon = Named<TQumoDBEdit>(S("EDPersoon"), this);
    persoon->Bind(bron, S("AO_PERSOON"));
    APersoneel = new QAction(S("Per&s"), this);
    APersoneel->setObjectName(S("APersoneel"));
    // Both choices start disabled and wait for a master that has an institution, see
    // DoSetMasterBrowser.
    APersoneel->setEnabled(false);
    connect(APersoneel, &QAction::triggered, this, Guarded([this] { KiesPersoneel(); }));
    ACLB = new QAction(S("&CLB"), this);
    ACLB->setObjectName(S("ACLB"));
    ACLB->setEnabled(false);
    connect(ACLB, &QAction::triggered, this, Guarded([this] { KiesCLB(); }));
    auto* pers = new QToolButton(this);
    pers->setDefaultAction(APersoneel);
    auto* clb = new QToolButton(this);
    clb->setDefaultAction(ACLB);

    auto* form = new QFormLayout;
    const auto label = [this](const char* caption, QWidget* buddy) {
        auto* l = new QLabel(S(caption), this);
        l->setBuddy(buddy);
        return l;
    };
    form->addRow(label("&Datum", datum), datum);
    form->addRow(label("&Actie", actie), actie);
    auto* persoonRij = new QHBoxLayout;
    persoonRij->addWidget(persoon, 1);
    persoonRij->addWidget(pers);
    persoonRij->addWidget(clb);
    form->addRow(label("&Persoon", persoon), persoonRij);

    AddReportDef(S(cOverzichtActies), S("oafwact.arf"), true);
    AddReportDef(S("Fiche actie"), S("fafwact.arf"));

    auto* tools = Named<QToolBar>(S("TBActies"), this);
    tools->addActions(RecordActions());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addWidget(GActies, 1);
    layout->addLayout(form);
    resize(760, 520);
}

TLeerlingAfwezigActiesForm::~TLeerlingAfwezigActiesForm() = default;

// Opens the actions only when a master is attached, since without one there is no pupil to ask
// for.
void TLeerlingAfwezigActiesForm::InitDataModule()
{
    if (CDSActies->MasterSource() && !CDSActies->Active())
        CDSActies->Open();
}

// Looks for the institution anew with each master. When there is no master, or none with IS_ID,
// FISDS is null and both buttons go off, which matches the test at the start of Kies.
void TLeerlingAfwezigActiesForm::DoSetMasterBrowser(TDataSource* master)
{
    FISDS = master ? FindDataSourceWithField(master, S("IS_ID")) : nullptr;
    TQumoDBForm::DoSetMasterBrowser(master);
    APersoneel->setEnabled(FISDS != nullptr);
    ACLB->setEnabled(FISDS != nullptr);
}

// Gives -1 when there is no source, no current row or no value, so the look-up queries get a
// number in every case.
QVariant TLeerlingAfwezigActiesForm::InstellingID() const
{
    const QVariant id = FISDS ? Veld(FISDS->DataSet(), "IS_ID") : QVariant();
    return id.isNull() ? QVariant(-1) : id;
}

// Shared by both choices of a person. The caller has closed the list and set its parameters; here
// it is sorted on the search field and opened, so the user sees current names.
void TLeerlingAfwezigActiesForm::Kies(TQumoClientDataSet& lijst, const char* zoekveld, const char* titel,
                                      const char* naam, const char* voornaam)
{
    if (!FISDS)
        return;
    // The name needs a record that can be written: a pupil without actions gets a new one,
    // otherwise the current action goes into edit. A record already being changed is left as it
    // is, so that earlier input is kept.
    if (CDSActies->State() != dsEdit && CDSActies->State() != dsInsert) {
        if (CDSActies->IsEmpty())
            CDSActies->Append();
        else
            CDSActies->Edit();
    }
    lijst.Close();
    lijst.Sort(S(zoekveld));
    lijst.Open();
    // When the user chooses nothing the person stays unchanged, while the record remains open for
    // editing.
    if (!TLookupForm::Execute(this, lijst, S(zoekveld), S(titel)))
        return;
    // Name and first name are joined with a blank and cut at 50 characters. A name of 40 with a
    // first name of 15 makes 56, so the last six are lost.
    CDSActies->FieldByName(S("AO_PERSOON"))
        ->SetAsString((lijst.FieldByName(S(naam))->AsString() + S(" ") + lijst.FieldByName(S(voornaam))->AsString())
                          .left(50));
}

// The list is closed before its parameters change, so the next opening in Kies asks the server
// again for this institution and working date.
void TLeerlingAfwezigActiesForm::KiesPersoneel()
{
    CDSPersoneel->Close();
    CDSPersoneel->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    CDSPersoneel->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    Kies(*CDSPersoneel, "PS_NAAM", "Personeel", "PS_NAAM", "PS_VOORNAAM");
}

// Same route as KiesPersoneel, but this query filters on a contact type and takes no date.
void TLeerlingAfwezigActiesForm::KiesCLB()
{
    CDSCLB->Close();
    CDSCLB->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    CDSCLB->ParamByName(S("TypeCP"))->SetValue(S("MCLB"));
    Kies(*CDSCLB, "IC_NAAM", "CLB", "IC_NAAM", "IC_VOORNAAM");
}

// The pupil is read from the parameter, so the overview can be printed when there are no actions
// yet. The institution is passed only when the master supplies one; otherwise whatever the base
// class put there stays.
void TLeerlingAfwezigActiesForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    const QVariant aoID = Veld(CDSActies, "AO_ID");
    ZetParam(params, S("AO_ID"), aoID);
    ZetParam(params, S("LL_ID"), CDSActies->ParamByName(S("LL_ID"))->AsString());
    ZetParam(params, S("Werkdatum"), Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
    if (FISDS)
        ZetParam(params, S("IS_ID"), InstellingID().toString());
}
