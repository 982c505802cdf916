/*
 * Shows an institution's certificates as a grid with a two-tab record below it, and controls who
 * may change or add a row. The constructor wires every dataset event and control; the handlers
 * then keep coupled fields, visible boxes and enabled controls in step with the current row. A
 * plain insert is intercepted: BeforeInsert asks in a dialog what to start from, starts a second
 * insert under the FInserting flag and aborts the first. Copies and rows made from a standard both
 * pass through CopyRow, while BeforePost checks the row and remembers whether the official
 * certificate changed. The lookup lists open when the form is shown, so code that searches them
 * first tests that they are active.
 */
#include "Frmattesten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Dlgnieuwattest.h"
#include "Dmqumoadmin.h"
#include "Schoolorgutils.h"
#include "pupils/Studiebewijzen.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <memory>


namespace {

constexpr auto cAttestenProvider = "DSPAttesten";
constexpr auto cHoofdProvider = "DSPSelectAttestHoof";
constexpr auto cOSBProvider = "DSPSelectOFFStudiebewijsAttest";
constexpr auto cSchoolProvider = "DSPSelectSchoolHBO";
constexpr auto cParmProvider = "ParmDropDown";
constexpr auto cStandaardProvider = "DSPSelStandaardAttesten";

// These are bit positions within AT_OPTIES, not masks: UpdateVisibility tests position 2 as 1 <<
// 2, which is the value 4.
constexpr int cBitCompetenties = 2;
constexpr int cBitModules = 3;
constexpr int cBitOpleiding = 15;
constexpr int cBitLoopbaanmodule = 16;

// A career switch of the second page with its value field, labels and the
// code table of its values.
struct TLoopbaanSwitch
{
    const char* Switch;
    const char* SwitchLabel;
    const char* Waarde;
    const char* WaardeLabel;
    const char* ParamType;
};

// Order matters here. The first cGekoppeldeSwitches rows are the coupled ones, BeforePost picks
// rows by index, and LoopbaanWaarden holds the value combos in this same order. A row inserted
// before the last one shifts all three.
constexpr TLoopbaanSwitch cLoopbaanSwitches[] = {
    {"AT_ZETLBATTEST", "Loopbaan attest aanpassen", "AT_LBATTEST_FKP", "Loopbaan attest", "DPAT"},
    {"AT_ZETLBSTUDIEBEWIJS", "Loopbaan studiebewijs aanpassen", "AT_LBSTUDIEBEWIJS_FKP", "Loopbaan studiebewijs",
     "DPSB"},
    {"AT_ZETLBCERTIFICAAT", "Loopbaan certificaat aanpassen", "AT_LBCERTIFICAAT_FKP", "Loopbaan certificaat", "DPCT"},
    {"AT_ZETLBDIPLOMAVERPLEEGKUNDIGE", "Loopbaan diploma verpleegkunde aanpassen", "AT_LBDIPLOMAVERPLEEGKUNDE_FKP",
     "Loopbaan diploma verpleegkunde", "DPVK"},
    {"AT_ZETSTUDIEBEWIJSAB", "Loopbaan studiebewijs alternerende beroepslopleiding aanpassen", "AT_STUDIEBEWIJSAB_FKP",
     "Loopbaan studiebewijs alternerende beroepsopleiding", "SBAB"},
};

// The switches whose value is cleared and locked when they are not "+".
constexpr int cGekoppeldeSwitches = 4;

// The switches every new row gets "-" in.
constexpr const char* cSwitches[] = {"AT_HOOFDATTEST",       "AT_OPNEMENINPV",          "AT_ZETLBATTEST",
                                     "AT_ZETLBSTUDIEBEWIJS", "AT_ZETLBCERTIFICAAT",     "AT_ZETLBDIPLOMAVERPLEEGKUNDIGE",
                                     "AT_ZETLBGTGSGRAAD2DBSO", "AT_ZETLBBASISBEDRBEHEER", "AT_ZETSTUDIEBEWIJSAB"};

// Fields a copy never takes over: the server gives them anew.
bool NietKopieren(const QString& name)
{
    // The comparison is case sensitive; it works because RowValues puts its keys in upper case.
    return name == QLatin1String("AT_ID") || name == QLatin1String("AT_VERANDERDOP")
        || name == QLatin1String("AT_VERANDERDDOOR");
}

} // namespace

TAttestenForm::TAttestenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Keuzelijsten studiebewijzen per instelling"));
    SetTabCaption(S("Studiebewijzen"));
    SetGroup(S("Schoolstructuur"));
    SetRightsKey(S("TAttestenForm"));
    SetDefaultBrowserForm(S("TISKeuzelijstenForm"));
    AddReportDef(S("Fiche attest"), S("fatt.arf"));
    AddReportDef(S("Overzicht officiele attesten"), S("ooatt.arf"), true);
    AddReportDef(S("Overzicht eigen attesten"), S("oiatt.arf"));

    // The lookup lists are only searched and shown, never written, so each is made read-only.
    const auto lijst = [this](const char* provider, const char* name) {
        TQumoClientDataSet* cds = CreateClientDataSet(S(provider), S(name));
        cds->SetReadOnly(true);
        return cds;
    };
    CDSHoofd = lijst(cHoofdProvider, "CDSHoofd");
    CDSOSB = lijst(cOSBProvider, "CDSOSB");
    CDSSchool = lijst(cSchoolProvider, "CDSSchool");
    CDSDSDT = lijst(cParmProvider, "CDSDSDT");
    CDSDSDT->ParamByName(S("P_TYPE"))->SetAsString(S("DSDT"));
    // The parameter above limits the list to type DSDT; this filter narrows it further to the
    // entries whose P_EXTRA is exactly "10".
    CDSDSDT->OnFilterRecord = [](TDataSet& d, bool& accept) {
        accept = d.FieldByName(S("P_EXTRA"))->AsString() == S("10");
    };
    CDSDSDT->SetFiltered(true);
    CDSStandaard = lijst(cStandaardProvider, "CDSStandaard");

    CDSAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    CDSAttesten->SetIDField(S("AT_ID"));
    // The fields are looked up after each opening, so labels, required marks and change handlers
    // are set again every time the dataset opens.
    CDSAttesten->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AT_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur"},
                                  {"AT_GELDIGVAN", "Geldig van"},
                                  {"AT_GELDIGTOT", "Geldig tot"}});
        dataSet.ShowOnlyFields({{"AT_CODE", "Code"},
                                {"AT_NAAMOFFICIEEL", "Naam officieel"},
                                {"AT_NAAMAFDRUK", "Naam afdruk"},
                                {"AT_OPNEMENINPV", "Opnemen in PV"},
                                {"AT_HOOFDATTEST", "Hoofdattest"},
                                {"AT_REEKSPV", "Sectie PV"},
                                {"AT_FORMULIER", "Formulier"},
                                {"AT_CODEDISCIMUS", "Code Discimus"},
                                {"AT_AFKORTINGDISCIMUS", "Afkorting Discimus"}});
        // BeforePost quotes these labels in its message, for example: Veld "Loopbaan attest" moet
        // ingevuld zijn indien "Loopbaan attest aanpassen" is aangevinkt.
        for (const TLoopbaanSwitch& s : cLoopbaanSwitches) {
            dataSet.FieldByName(S(s.Switch))->SetDisplayLabel(S(s.SwitchLabel));
            dataSet.FieldByName(S(s.Waarde))->SetDisplayLabel(S(s.WaardeLabel));
        }
        Schoolorgutils::SetRequired(dataSet, {"AT_CODE", "AT_NAAMOFFICIEEL", "AT_HOOFDSTRUCTUUR_FKP",
                                              "AT_FORMULIER", "AT_GELDIGVAN", "AT_GELDIGTOT"});
        for (const TLoopbaanSwitch& s : cLoopbaanSwitches)
            if (TField* f = dataSet.FindField(S(s.Switch)))
                f->OnChange = [this](TField&) { UpdateLoopbaanWaarden(); };
        // Coupled values: a switch that is no longer "+" loses its value.
        for (int i = 0; i < cGekoppeldeSwitches; ++i) {
            const TLoopbaanSwitch& s = cLoopbaanSwitches[i];
            // This replaces the handler given in the loop above, so only the fifth switch keeps
            // the plain one. The table row is captured by value; its members point to string
            // literals, which outlive the handler.
            dataSet.FieldByName(S(s.Switch))->OnChange = [this, s](TField& field) {
                if (field.AsString() != S("+"))
                    CDSAttesten->FieldByName(S(s.Waarde))->Clear();
                UpdateLoopbaanWaarden();
            };
        }
        // A main certificate always goes into the PV, so any value other than "-" switches
        // AT_OPNEMENINPV on. Going back to "-" leaves that switch alone and only sets the section
        // to 0.
        dataSet.FieldByName(S("AT_HOOFDATTEST"))->OnChange = [this](TField& field) {
            if (field.AsString() != S("-"))
                CDSAttesten->FieldByName(S("AT_OPNEMENINPV"))->SetAsString(S("+"));
            else
                CDSAttesten->FieldByName(S("AT_REEKSPV"))->SetAsInteger(0);
        };
        // The code and abbreviation are stored in the row as copies of the chosen official
        // certificate. Both are emptied when nothing is chosen, the list is closed or the id is
        // not in it. They must be written before UpdateVisibility, which reads AT_CODEDISCIMUS to
        // decide on the competences box.
        dataSet.FieldByName(S("AT_OFFSTUDIEBEWIJS_FK"))->OnChange = [this](TField& field) {
            TField* code = CDSAttesten->FieldByName(S("AT_CODEDISCIMUS"));
            TField* afkorting = CDSAttesten->FieldByName(S("AT_AFKORTINGDISCIMUS"));
            if (!field.IsNull() && CDSOSB->Active() && CDSOSB->Locate(S("OSB_ID"), field.Value())) {
                code->SetAsString(CDSOSB->FieldByName(S("OSB_CODE"))->AsString());
                afkorting->SetAsString(CDSOSB->FieldByName(S("OSB_AFKORTING"))->AsString());
            } else {
                code->Clear();
                afkorting->Clear();
            }
            UpdateVisibility();
        };
        dataSet.FieldByName(S("AT_STUDIEBEWIJSAB_FKP"))->OnChange = [this](TField&) { UpdateVisibility(); };
        dataSet.FieldByName(S("AT_CODE"))->OnChange = [this](TField&) { UpdateSamenwerking(); };
        dataSet.FieldByName(S("AT_HBOSAMENWERKINGSCHOOL_FK"))->OnChange = [this](TField&) { UpdateSamenwerking(); };
    };
    CDSAttesten->BeforeInsert = [this](TDataSet&) { BeforeInsert(); };
    CDSAttesten->OnNewRecord = [this](TDataSet& dataSet) { SetDefaults(dataSet); };
    CDSAttesten->BeforePost = [this](TDataSet& dataSet) { BeforePost(dataSet); };
    // The flag stays up for as long as the new row is open; saving or cancelling it lowers the
    // flag, after which the next insert asks the dialog again.
    CDSAttesten->AfterPost = [this](TDataSet&) { FInserting = false; };
    CDSAttesten->AfterCancel = [this](TDataSet&) { FInserting = false; };
    // Raising an error here stops the edit or delete itself, also when it is started from code
    // such as the form picker. OnCanEdit and OnCanDelete below answer the same question for the
    // form.
    const auto officieel = [this](TDataSet&) {
        if (!EigenRij())
            Qumoutils::RaiseClientError(S("Een officieel studiebewijs kan niet gewijzigd of verwijderd worden."));
    };
    CDSAttesten->BeforeEdit = officieel;
    CDSAttesten->BeforeDelete = officieel;
    // The session's certificate checks read the official certificate of
    // every row: read them again once a changed one reached the server.
    CDSAttesten->AddAppliedNotification([this](TQumoClientDataSet&) {
        // BeforePost raises this flag, so changes that leave the official certificate alone do not
        // cause a reload.
        if (!FDiscimusGewijzigd)
            return;
        FDiscimusGewijzigd = false;
        if (auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo()))
            dm->GetStudiebewijsControleData()->LoadData();
    });
    DSAttesten = CreateDataSource(CDSAttesten);
    SetMainDataSource(DSAttesten);
    // The institution reaches this form as the IS_ID parameter of the main dataset; Instelling
    // reads it back from there.
    SetMasterKey(CDSAttesten, S("IS_ID"));
    OnCanEdit = [this](TQumoDBForm&) { return EigenRij(); };
    OnCanDelete = [this](TQumoDBForm&) { return EigenRij(); };

    // --- the fiche
    auto* tools = CreateRecordToolBar(S("TBAttesten"));
    auto* grid = Schermdelen::Grid(this, "GAttesten", DSAttesten);
    PCAttest = new QTabWidget(this);
    PCAttest->setObjectName(S("PCAttest"));
    auto* fiche = Named<QWidget>(S("TSFiche"), PCAttest);
    auto* layout = new QFormLayout(fiche);
    Schoolorgutils::AddEdit(layout, fiche, "EDCode", DSAttesten, "AT_CODE", "&Code");
    Schoolorgutils::AddEdit(layout, fiche, "EDNaamOfficieel", DSAttesten, "AT_NAAMOFFICIEEL", "&Naam officieel");
    auto* hoofd = Schermdelen::Keuze(fiche, "LEHoofdstructuur", CDSHoofd, "P_ID", "P_CODE");
    hoofd->Bind(DSAttesten, S("AT_HOOFDSTRUCTUUR_FKP"));
    layout->addRow(S("Hoofdstr&uctuur"), hoofd);
    Schoolorgutils::AddEdit(layout, fiche, "EDNaamAfdruk", DSAttesten, "AT_NAAMAFDRUK", "Naam a&fdruk");

    auto* types = new QWidget(fiche);
    auto* typesLayout = new QHBoxLayout(types);
    typesLayout->setContentsMargins(0, 0, 0, 0);
    const auto flag = [&](const char* name, const char* text, int bit) {
        auto* box = Named<TQumoDBCheckFlags>(S(name), types);
        box->setText(S(text));
        box->Bind(DSAttesten, S("AT_OPTIES"), bit);
        typesLayout->addWidget(box);
        return box;
    };
    CBCompetenties = flag("CBCompetenties", "Competenties", cBitCompetenties);
    CBModules = flag("CBModules", "Modules", cBitModules);
    CBLoopbaanmodule = flag("CBLoopbaanmodule", "Loopbaanmodule nodig", cBitLoopbaanmodule);
    CBOpleiding = flag("CBOpleiding", "Opleiding nodig", cBitOpleiding);
    layout->addRow(S("Types aanvulling"), types);

    const auto check = [&](const char* name, const char* text, const char* field) {
        auto* box = Named<TQumoDBCheckBox>(S(name), fiche);
        box->setText(S(text));
        box->Bind(DSAttesten, S(field));
        layout->addRow(QString(), box);
        return box;
    };
    check("CBOpnemenInPV", "&Opnemen in PV", "AT_OPNEMENINPV");
    check("CBHoofdattest", "&Hoofdattest", "AT_HOOFDATTEST");
    Schoolorgutils::AddEdit(layout, fiche, "EDSectiePV", DSAttesten, "AT_REEKSPV", "&Sectie PV");

    auto* formulier = new QWidget(fiche);
    auto* formulierLayout = new QHBoxLayout(formulier);
    formulierLayout->setContentsMargins(0, 0, 0, 0);
    auto* formulierEdit = Schermdelen::Veld<TQumoDBEdit>(formulier, "EDFormulier", DSAttesten, "AT_FORMULIER");
    auto* kies = Named<QToolButton>(S("BFormulier"), formulier);
    kies->setText(S("..."));
    // Cancelling the file dialog changes nothing. Otherwise a browsing dataset is first put in
    // edit, which BeforeEdit refuses on an official row; a row already being edited or inserted is
    // used as it is. Only the file name is kept, so a choice of /reports/fatt.arf stores
    // "fatt.arf".
    connect(kies, &QToolButton::clicked, this, Guarded([this] {
                QString folder;
                if (TPrintManager* pm = Printmanager::PrintManager())
                    folder = pm->ReportDir();
                const QString file = QFileDialog::getOpenFileName(this, S("Selecteer een formulier"), folder,
                                                                  S("Formulieren (*.arf);;Alle bestanden (*.*)"));
                if (file.isEmpty())
                    return;
                if (CDSAttesten->State() == TDataSetState::dsBrowse)
                    CDSAttesten->Edit();
                CDSAttesten->FieldByName(S("AT_FORMULIER"))->SetAsString(QFileInfo(file).fileName());
            }));
    formulierLayout->addWidget(formulierEdit);
    formulierLayout->addWidget(kies);
    layout->addRow(S("&Formulier"), formulier);

    const auto datum = [&](const char* name, const char* caption, const char* field) {
        auto* edit = Named<TQumoDBDateEdit>(S(name), fiche);
        edit->Bind(DSAttesten, S(field));
        layout->addRow(S(caption), edit);
    };
    datum("DEGeldigVan", "Geldig van", "AT_GELDIGVAN");
    datum("DEGeldigTot", "Tot", "AT_GELDIGTOT");

    auto* discimus = Schermdelen::Keuze(fiche, "LECodeDiscimus", CDSOSB, "OSB_ID", "OSB_CODE");
    discimus->Bind(DSAttesten, S("AT_OFFSTUDIEBEWIJS_FK"));
    layout->addRow(S("Code Discimus"), discimus);

    auto* samenwerking = new QWidget(fiche);
    auto* samenwerkingLayout = new QHBoxLayout(samenwerking);
    samenwerkingLayout->setContentsMargins(0, 0, 0, 0);
    LESamenwerking = Schermdelen::Keuze(samenwerking, "LESamenwerking", CDSSchool, "SC_ID", "SC_INSTELLINGSNUMMER");
    LESamenwerking->Bind(DSAttesten, S("AT_HBOSAMENWERKINGSCHOOL_FK"));
    LSamenwerkingNaam = new QLabel(samenwerking);
    LSamenwerkingNaam->setObjectName(S("LSamenwerkingNaam"));
    samenwerkingLayout->addWidget(LESamenwerking);
    samenwerkingLayout->addWidget(LSamenwerkingNaam, 1);
    layout->addRow(S("Samenwerkingsverband"), samenwerking);

    auto* doctype = Schermdelen::Keuze(fiche, "LEDocType", CDSDSDT, "P_ID", "P_CODE");
    doctype->Bind(DSAttesten, S("AT_DSDT_FKP"));
    layout->addRow(S("Doc. type digitaal tekenen"), doctype);

    BKopieren = Schermdelen::Knop(fiche, S("&Kopiëren"), "BKopieren", [this] { KopierenClick(); });
    layout->addRow(QString(), BKopieren);
    PCAttest->addTab(fiche, S("Fiche"));

    // The career switches get a tab of their own, so that a switch the
    // check before the post refuses can be put right.
    auto* telling = Named<QWidget>(S("TSTelling"), PCAttest);
    auto* tellingLayout = new QGridLayout(telling);
    int row = 0;
    for (const TLoopbaanSwitch& s : cLoopbaanSwitches) {
        // The control names are built from the field names without their "AT_" prefix:
        // AT_ZETLBATTEST gives CBZETLBATTEST, and its value field AT_LBATTEST_FKP gives
        // COLBATTEST_FKP.
        auto* box = Named<TQumoDBCheckBox>(S("CB") + S(s.Switch).mid(3), telling);
        box->setText(S(s.SwitchLabel));
        box->Bind(DSAttesten, S(s.Switch));
        auto* waarde = Named<TQumoParamLookupCombo>(S("CO") + S(s.Waarde).mid(3), telling);
        waarde->SetParamType(S(s.ParamType));
        waarde->Bind(DSAttesten, S(s.Waarde));
        LoopbaanWaarden << waarde;
        tellingLayout->addWidget(box, row, 0);
        tellingLayout->addWidget(new QLabel(S("Waarde"), telling), row, 1);
        tellingLayout->addWidget(waarde, row, 2);
        ++row;
    }
    // These two switches have no value field, so they get a box only. They continue on grid rows 5
    // and 6 after the five of the table, which leaves row 7 to take up the spare height.
    for (const auto& [field, text] : {std::pair{"AT_ZETLBGTGSGRAAD2DBSO", "Loopbaan getuigschrift 2de graad DBSO aanpassen"},
                                      std::pair{"AT_ZETLBBASISBEDRBEHEER", "Loopbaan basiskennis bedrijfsbeheer aanpassen"}}) {
        auto* box = Named<TQumoDBCheckBox>(S("CB") + S(field).mid(3), telling);
        box->setText(S(text));
        box->Bind(DSAttesten, S(field));
        tellingLayout->addWidget(box, row++, 0);
    }
    tellingLayout->setRowStretch(row, 1);
    PCAttest->addTab(telling, S("Telling studiebewijzen"));
    Schoolorgutils::StackLayout(this, {tools, grid, PCAttest});

    // A change that names a field is left to that field's own OnChange handler. Without a field
    // the whole record may be a different one, so everything that depends on the row is worked out
    // again.
    DSAttesten->OnDataChange = [this](TDataSource&, TField* field) {
        if (field)
            return;
        UpdateVisibility();
        UpdateSamenwerking();
        UpdateLoopbaanWaarden();
        UpdateActions();
    };
    DSAttesten->OnStateChange = [this](TDataSource&) {
        UpdateActions();
        UpdateLoopbaanWaarden();
    };
    // With -1 as the starting value, the first showEvent sees a difference as soon as a real
    // institution is set and loads its main structures.
    CDSHoofd->ParamByName(S("IS_ID"))->SetAsLargeInt(-1);
    UpdateActions();
}

TAttestenForm::~TAttestenForm() = default;

// Lists that do not depend on the institution are opened once and then left open. The main
// structures are fetched again whenever the institution differs from the one they were loaded for.
// The two updates come last because the partner school's name can only be found once CDSSchool is
// open.
void TAttestenForm::showEvent(QShowEvent* event)
{
    TQumoDBForm::showEvent(event);
    for (TQumoClientDataSet* cds : {CDSOSB, CDSSchool, CDSDSDT})
        if (!cds->Active())
            cds->Open();
    if (CDSHoofd->ParamByName(S("IS_ID"))->AsLargeInt() != Instelling() || !CDSHoofd->Active())
        CDSHoofd->RefreshParam(S("IS_ID"), Instelling());
    UpdateVisibility();
    UpdateSamenwerking();
}

// The print manager is asked for only after MaybeInitAppPrint has had its turn. The manager
// resolves the name with the reports in the program's resources as its second source; without a
// manager the inherited name is returned unchanged.
QString TAttestenForm::GetReportFileName(const QString& reportName)
{
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(file, S(":/schoolorg/reports")) : file;
}

// AT_ID is only passed when there is a current row, so an overview can still be printed for an
// institution without certificates.
void TAttestenForm::DoOnGetPrintParams(QStringList& params)
{
    params << S("IS_ID=") + QString::number(Instelling());
    if (CDSAttesten->Active() && !CDSAttesten->IsEmpty())
        params << S("AT_ID=") + CDSAttesten->FieldByName(S("AT_ID"))->AsString();
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Returns -1 when the parameter is absent or null, so callers always get a number and -1 stands
// for no institution.
qint64 TAttestenForm::Instelling()
{
    TParam* param = CDSAttesten->FindParam(S("IS_ID"));
    return param && !param->IsNull() ? param->AsLargeInt() : -1;
}

// Tells whether the current row may be changed: only record type "O" is refused. An empty or
// closed dataset has nothing to protect, and a row being inserted passes whatever its type,
// because a copy of an official row carries "O" for a moment before CopyRow sets "U".
bool TAttestenForm::EigenRij()
{
    if (!CDSAttesten->Active() || CDSAttesten->IsEmpty())
        return true;
    if (CDSAttesten->State() == TDataSetState::dsInsert)
        return true;
    return CDSAttesten->FieldByName(S("AT_RECORDTYPE"))->AsString() != S("O");
}

// Besides showing and hiding boxes this can change the row. The competences box is shown for
// certain kinds of education, or for any school when the row's Discimus code is "483".
void TAttestenForm::UpdateVisibility()
{
    const bool modulair = Adminprefs::ModulairOnderwijs();
    CBModules->setVisible(modulair);
    CBLoopbaanmodule->setVisible(modulair);
    CBOpleiding->setVisible(modulair);
    bool competenties = Adminprefs::DeeltijdsOnderwijs() || modulair || Adminprefs::BuitenGewoonOnderwijs();
    if (!competenties && CDSAttesten->Active() && !CDSAttesten->IsEmpty())
        competenties = CDSAttesten->FieldByName(S("AT_CODEDISCIMUS"))->AsString() == S("483");
    CBCompetenties->setVisible(competenties);
    // A hidden option must not stay set, so its bit is removed while the row is being edited or
    // inserted: AT_OPTIES 12 (bits 2 and 3) becomes 8. In browse state the row cannot be written,
    // so there a stored bit stays.
    if (!competenties && CDSAttesten->Active() && CDSAttesten->State() != TDataSetState::dsBrowse) {
        TField* opties = CDSAttesten->FieldByName(S("AT_OPTIES"));
        if (opties->AsInteger() & (1 << cBitCompetenties))
            opties->SetAsInteger(opties->AsInteger() & ~(1 << cBitCompetenties));
    }
}

// The partner school can be chosen only when the code is exactly HBO, DGHBO or HBOSUB. The name
// beside it depends on the chosen school alone: it is blank when none is chosen (-1), the list is
// closed or the school is not found.
void TAttestenForm::UpdateSamenwerking()
{
    bool hbo = false;
    if (CDSAttesten->Active() && !CDSAttesten->IsEmpty()) {
        const QString code = CDSAttesten->FieldByName(S("AT_CODE"))->AsString();
        hbo = code == S("HBO") || code == S("DGHBO") || code == S("HBOSUB");
    }
    LESamenwerking->setEnabled(hbo);
    QString naam;
    const qint64 school = LESamenwerking->GetLookupID();
    if (school != -1 && CDSSchool->Active() && CDSSchool->Locate(S("SC_ID"), QVariant(school)))
        naam = CDSSchool->FieldByName(S("SC_NAAM"))->AsString();
    LSamenwerkingNaam->setText(naam);
}

// Enables a value combo only while its switch is "+"; without a row all coupled combos are off.
// The test on the list's size lets this run before the constructor has created the combos. The
// fifth combo is not touched.
void TAttestenForm::UpdateLoopbaanWaarden()
{
    const bool actief = CDSAttesten->Active() && !CDSAttesten->IsEmpty();
    for (int i = 0; i < cGekoppeldeSwitches && i < LoopbaanWaarden.size(); ++i) {
        const bool aan = actief && CDSAttesten->FieldByName(S(cLoopbaanSwitches[i].Switch))->AsString() == S("+");
        LoopbaanWaarden[i]->setEnabled(aan);
    }
}

// Copying starts a new insert, so it is offered only when no other edit is in progress.
void TAttestenForm::UpdateActions()
{
    BKopieren->setEnabled(CDSAttesten->Active() && !CDSAttesten->IsEmpty()
                          && CDSAttesten->State() == TDataSetState::dsBrowse);
}

// Looks the code up by id in the institution's list, so a structure chosen but not yet saved
// counts. If the list is closed or lacks the id, the code held in the row itself is used. No
// structure gives an empty string, which BeforePost treats as different from "312".
QString TAttestenForm::HoofdstructuurCode()
{
    TField* hoofd = CDSAttesten->FieldByName(S("AT_HOOFDSTRUCTUUR_FKP"));
    if (hoofd->IsNull())
        return QString();
    if (CDSHoofd->Active() && CDSHoofd->Locate(S("P_ID"), hoofd->Value()))
        return CDSHoofd->FieldByName(S("P_CODE"))->AsString();
    return CDSAttesten->FieldByName(S("AT_HOOFDSTRUCTUUR"))->AsString();
}

// Runs for every new row before CopyRow writes its values, so these defaults hold for a blank row
// while a copy may overwrite them.
void TAttestenForm::SetDefaults(TDataSet& dataSet)
{
    dataSet.FieldByName(S("AT_INSTELLING_FK"))->SetAsLargeInt(Instelling());
    dataSet.FieldByName(S("AT_RECORDTYPE"))->SetAsString(S("U"));
    for (const char* name : cSwitches)
        if (dataSet.FieldByName(S(name))->AsString().isEmpty())
            dataSet.FieldByName(S(name))->SetAsString(S("-"));
    dataSet.FieldByName(S("AT_OPTIES"))->SetAsInteger(0);
}

// Takes the values out of the dataset as a separate snapshot, because the insert that follows
// moves the dataset to the new row. Calculated fields are left out, as they cannot be stored.
QHash<QString, QVariant> TAttestenForm::RowValues(TDataSet& dataSet)
{
    QHash<QString, QVariant> values;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        TField* field = dataSet.Fields(i);
        if (!field->IsCalculated())
            values.insert(field->FieldName().toUpper(), field->Value());
    }
    return values;
}

void TAttestenForm::CopyRow(const QHash<QString, QVariant>& values)
{
    // Must be set before Insert, or BeforeInsert would open the dialog and abort. On success it
    // stays set until the post or cancel; only a failure lowers it here.
    FInserting = true;
    try {
        CDSAttesten->Insert();
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            if (NietKopieren(it.key()))
                continue;
            // The values may come from another dataset, such as the standards, so a name that does
            // not exist here is skipped. Null values are copied too and replace the defaults
            // SetDefaults gave.
            if (TField* field = CDSAttesten->FindField(it.key()))
                if (!field->IsCalculated())
                    field->SetValue(it.value());
        }
        for (const char* name : {"AT_ID", "AT_VERANDERDOP", "AT_VERANDERDDOOR"})
            CDSAttesten->FieldByName(S(name))->Clear();
        // The source may be an official row with type "O"; the copy has to become the
        // institution's own, or it could not be edited once saved.
        CDSAttesten->FieldByName(S("AT_RECORDTYPE"))->SetAsString(S("U"));
    } catch (...) {
        FInserting = false;
        throw;
    }
}

// Acts as a detour for each insert that does not come from this form's own code. After OK, a
// chosen id of -1 starts a blank row and any other id goes to NieuwVanStandaard; any other result
// adds nothing. Both ways insert again with FInserting set, so the nested call returns at the top.
void TAttestenForm::BeforeInsert()
{
    if (FInserting)
        return;
    auto dialog = std::make_unique<TNieuwAttestDialog>(this);
    // The unique_ptr owns the dialog and AttestID is read after it closes, so closing must not
    // delete it.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->SetConnection(GetConnection());
    dialog->Initialize(Instelling());
    const int result = dialog->ShowModal();
    const qint64 gekozen = dialog->AttestID();
    dialog.reset();
    if (result == mrOk) {
        if (gekozen == -1) {
            FInserting = true;
            try {
                CDSAttesten->Insert();
            } catch (...) {
                FInserting = false;
                throw;
            }
        } else {
            NieuwVanStandaard(gekozen);
        }
    }
    // The insert that asked for the dialog never happens itself.
    throw EAbort();
}

// Builds a new own row from a standard certificate and leaves it open for the user to complete.
// The list is read afresh each time. If the id is no longer found, only the institution and type
// "U" are passed on, which amounts to a blank row.
void TAttestenForm::NieuwVanStandaard(qint64 standaardID)
{
    QHash<QString, QVariant> values;
    if (!CDSStandaard->Active())
        CDSStandaard->Open();
    else
        CDSStandaard->Refresh();
    if (CDSStandaard->Locate(S("AT_ID"), QVariant(standaardID)))
        values = RowValues(*CDSStandaard);
    // These replace the standard's own institution and record type in the snapshot.
    values.insert(S("AT_INSTELLING_FK"), Instelling());
    values.insert(S("AT_RECORDTYPE"), S("U"));
    CopyRow(values);
    CDSAttesten->FieldByName(S("AT_INSTELLING_FK"))->SetAsLargeInt(Instelling());
    // A standard names an official main structure; the institution's own
    // code of it is what its certificate keeps.
    TField* hoofd = CDSAttesten->FieldByName(S("AT_HOOFDSTRUCTUUR_FKP"));
    // The link copied from the standard is replaced through the code, not the id: a standard with
    // code "312" gets the id that the institution's list has for "312". Without a match the
    // required field is emptied, so the user has to choose.
    const QString code = values.value(S("AT_HOOFDSTRUCTUUR")).toString();
    if (!code.isEmpty() && CDSHoofd->Active() && CDSHoofd->Locate(S("P_CODE"), code))
        hoofd->SetValue(CDSHoofd->FieldByName(S("P_ID"))->Value());
    else
        hoofd->Clear();
    // Switches the standard left empty still get their default.
    for (const char* name : cSwitches)
        if (CDSAttesten->FieldByName(S(name))->AsString().isEmpty())
            CDSAttesten->FieldByName(S(name))->SetAsString(S("-"));
}

void TAttestenForm::KopierenClick()
{
    // Repeats the condition of the button, so a call in any other state does nothing.
    if (!CDSAttesten->Active() || CDSAttesten->IsEmpty() || CDSAttesten->State() != TDataSetState::dsBrowse)
        return;
    CopyRow(RowValues(*CDSAttesten));
}

void TAttestenForm::BeforePost(TDataSet& dataSet)
{
    // This sets which message comes first when several values are missing: attest, certificate,
    // study certificate, then nursing diploma. The first one missing stops the post.
    static const int volgorde[] = {0, 2, 1, 3};
    for (int i : volgorde) {
        const TLoopbaanSwitch& s = cLoopbaanSwitches[i];
        TField* sw = dataSet.FieldByName(S(s.Switch));
        TField* waarde = dataSet.FieldByName(S(s.Waarde));
        if (sw->AsString() == S("+") && waarde->IsNull())
            Qumoutils::RaiseClientError(S("Veld \"%1\" moet ingevuld zijn indien \"%2\" is aangevinkt.")
                                            .arg(waarde->DisplayLabel(), sw->DisplayLabel()));
    }
    // This must come before the nulls are turned into 0 below, since a section of 0 counts as
    // filled in. Main structure "312" is exempt: its empty section passes and is then stored as 0.
    if (HoofdstructuurCode() != S("312") && dataSet.FieldByName(S("AT_OPNEMENINPV"))->AsString() == S("+")
        && (dataSet.FieldByName(S("AT_REEKSPV"))->IsNull()
            || dataSet.FieldByName(S("AT_REEKSPV"))->AsString().trimmed().isEmpty()))
        Qumoutils::RaiseClientError(S("Sectie PV moet ingevuld zijn"));
    // No section and no signing document type are stored as 0.
    for (const char* name : {"AT_REEKSPV", "AT_DSDT_FKP"})
        if (dataSet.FieldByName(S(name))->IsNull())
            dataSet.FieldByName(S(name))->SetAsInteger(0);
    TField* osb = dataSet.FieldByName(S("AT_OFFSTUDIEBEWIJS_FK"));
    // A new row counts as changed as soon as it names an official certificate; an existing row
    // only when the value differs from the one it had. The flag is only ever raised here, so an
    // unchanged row posted later does not undo an earlier change that still has to reach the
    // server.
    const bool gewijzigd = dataSet.State() == TDataSetState::dsInsert ? !osb->IsNull()
                                                                       : osb->Value() != osb->OldValue();
    if (gewijzigd)
        FDiscimusGewijzigd = true;
}
