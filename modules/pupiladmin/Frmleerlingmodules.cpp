/*
 * Shows the modules a pupil follows beside the trainings they belong to, and lets the user add a
 * module, award a certificate for it or withdraw one. Opening the modules also opens the
 * trainings, and the selected training can filter the modules. New module rows are posted through
 * the dataset, while certificates are made and removed by server jobs, after which the dataset is
 * closed and reopened to show the result. FLBID, FLBVAN and FLBTOT carry the career line from the
 * row on which an insert or an award starts to the checks in Controleer. The grid that last had
 * the focus decides whether a certificate is printed for a module or a training.
 */
#include "Frmleerlingmodules.h"

#include "Adminprefs.h"
#include "Dlgstudiebewijsondertekenaar.h"
#include "Frmleerlingstructuurschema.h"
#include "Frmmodulairgetuigschrift.h"
#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSet>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

constexpr auto cVerpleegkunde = "036997,036998,036999,037000,037001";
constexpr auto cOverzicht = "Overzicht";
constexpr auto cGetuigschrift = "Getuigschrift";
constexpr auto cAlleGetuigschriften = "Overzicht alle getuigschriften leerling";

// A missing field, a null and a text of only spaces all count as empty, so callers can pass the
// result of FindField directly.
bool IsLeeg(TField* field)
{
    return field == nullptr || field->IsNull() || field->AsString().trimmed().isEmpty();
}

} // namespace

TLeerlingModulesForm::TLeerlingModulesForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("LL Steekkaart modules"));
    SetTabCaption(S("Modules"));
    SetGroup(S("Leerlingen"));
    SetDefaultBrowserForm(S("TLeerlingOverzichtForm"));
    // Studiebewijs shows its dialog through this function object, so another way of showing it can
    // be put in its place.
    ShowDialog = [](TQumoForm& dialog) { return dialog.ShowModal(); };

    CDSHoofdstructuur = CreateClientDataSet(S("ParmDropDown"), S("CDSHoofdstructuur"));
    CDSHoofdstructuur->SetReadOnly(true);
    CDSHoofdstructuur->ParamByName(S("P_TYPE"))->SetValue(S("HOOF"));

    CDSLeerlingModules = CreateClientDataSet(S("DSPLeerlingModules"), S("CDSLeerlingModules"));
    CDSLeerlingModules->SetIDField(S("LD_ID"));
    CDSLeerlingModules->SetChangedByField(S("LD_VERANDERDDOOR"));
    CDSLeerlingModules->SetChangedOnField(S("LD_VERANDERDOP"));
    CDSLeerlingModules->SetIndexFieldNames(S("LD_BEGINDATUM"));
    CDSLeerlingModules->AddCalcField(S("LD_GESLAAGD"), TFieldType::ftBoolean);
    CDSLeerlingModules->AddCalcField(S("LD_VRIJGESTELD"), TFieldType::ftBoolean);
    CDSLeerlingModules->AddCalcField(S("LD_VOLGT"), TFieldType::ftBoolean);
    CDSLeerlingModules->AddCalcField(S("GT_LATER"), TFieldType::ftBoolean);
    CDSLeerlingModules->AddCalcField(S("Hfdstr"), TFieldType::ftString, 10);
    // Bit 1 of LD_FLAGS means passed and bit 2 exempt, so the value 3 sets both columns. An exempt
    // module never counts as being followed, whatever its dates.
    CDSLeerlingModules->OnCalcFields = [this](TDataSet& ds) {
        const int flags = ds.FieldByName(S("LD_FLAGS"))->AsInteger();
        const bool vrijgesteld = (flags & 2) != 0;
        ds.FieldByName(S("LD_GESLAAGD"))->SetAsBoolean((flags & 1) != 0);
        ds.FieldByName(S("LD_VRIJGESTELD"))->SetAsBoolean(vrijgesteld);
        const QDate begin = ds.FieldByName(S("LD_BEGINDATUM"))->AsDate();
        const QDate einde = ds.FieldByName(S("LD_EINDDATUM"))->AsDate();
        const QDateTime nu = QDateTime::currentDateTime();
        // The dates hold midnight: the last day itself is past once it began.
        const bool volgt = !vrijgesteld && begin.isValid() && einde.isValid()
                           && QDateTime(begin, QTime(0, 0)) <= nu && nu <= QDateTime(einde, QTime(0, 0));
        ds.FieldByName(S("LD_VOLGT"))->SetAsBoolean(volgt);
        const QDate uitgereikt = ds.FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate();
        // Strictly later: a certificate issued on the end date itself isn't marked, and without
        // either date the column is false.
        ds.FieldByName(S("GT_LATER"))->SetAsBoolean(uitgereikt.isValid() && einde.isValid() && uitgereikt > einde);
        QString hfdstr;
        const QVariant hs = ds.FieldByName(S("AG_HOOFDSTRUCTUUR_FKP"))->Value();
        if (!hs.isNull() && CDSHoofdstructuur->Active()) {
            // Locate moves the cursor of the lookup dataset, so its place is kept and restored for
            // whoever else is reading it. Without a match the code stays empty, which
            // CreateStudieBewijs later turns into -1.
            const TBookmark plaats = CDSHoofdstructuur->GetBookmark();
            if (CDSHoofdstructuur->Locate(S("P_ID"), hs))
                hfdstr = CDSHoofdstructuur->FieldByName(S("P_CODE"))->AsString();
            if (CDSHoofdstructuur->BookmarkValid(plaats))
                CDSHoofdstructuur->GotoBookmark(plaats);
        }
        ds.FieldByName(S("Hfdstr"))->SetAsString(hfdstr);
    };
    CDSLeerlingModules->AfterOpen = [this](TDataSet& ds) {
        ds.ShowOnlyFields({{"LD_BEGINDATUM", "Begin module"},
                           {"LD_EINDDATUM", "Eind module"},
                           {"NAAMMODULE", "Module"},
                           {"NAAMOPLEIDING", "Opleiding"},
                           {"AT_CODE", "Studiebewijs"},
                           {"LD_GESLAAGD", "Geslaagd"},
                           {"LD_VOLGT", "Wordt gevolgd"},
                           {"LD_VRIJGESTELD", "Vrijgesteld"},
                           {"KL_CODE", "Klas"},
                           {"LB_VAN", "Begin loopbaan"},
                           {"LB_TOT", "Eind loopbaan"},
                           {"IS_CODE", "Code"},
                           {"SC_INSTELLINGSNUMMER", "Nummer"},
                           {"IS_NAAMGEBRUIKER", "Naam gebruiker"},
                           {"GT_LATER", "Later behaald"}});
        // The trainings have no master link of their own; they are opened here by hand for the
        // same pupil. Reopening the modules therefore also reloads the trainings and moves their
        // cursor.
        if (FLLID != nullptr && !FLLID->IsNull()) {
            CDSLeerlingOpleiding->Close();
            CDSLeerlingOpleiding->ParamByName(S("LL_ID"))->SetValue(FLLID->Value());
            CDSLeerlingOpleiding->Open();
        }
        UpdateActions();
    };
    // The dataset still stands on the old row here, and that row supplies the career line, the
    // period and the training for the new one. In AfterInsert the same fields would already belong
    // to the blank row.
    CDSLeerlingModules->BeforeInsert = [this](TDataSet& ds) {
        FLBID = ds.FieldByName(S("LD_LOOPBAAN_FK"))->AsLargeInt();
        FLBVAN = ds.FieldByName(S("LB_VAN"))->AsDate();
        FLBTOT = ds.FieldByName(S("LB_TOT"))->AsDate();
        FLTitel->setText(S("Module toevoegen voor de opleiding %1 in klas %2")
                             .arg(ds.FieldByName(S("NAAMOPLEIDING"))->AsString(), ds.FieldByName(S("KL_CODE"))->AsString()));
        // Limits the module choice to the training of the row from which the insert started.
        CDSOpleidingModules->Close();
        CDSOpleidingModules->ParamByName(S("MO_ID"))->SetValue(ds.FieldByName(S("AG_OPL_FK"))->Value());
        CDSOpleidingModules->Open();
        FPToevoegen->setVisible(true);
    };
    // Proposes the whole career period as module period. An unknown date is stored as null instead
    // of as an invalid date, and Controleer then asks for it.
    CDSLeerlingModules->AfterInsert = [this](TDataSet& ds) {
        ds.FieldByName(S("LD_BEGINDATUM"))->SetValue(FLBVAN.isValid() ? QVariant(FLBVAN) : QVariant());
        ds.FieldByName(S("LD_EINDDATUM"))->SetValue(FLBTOT.isValid() ? QVariant(FLBTOT) : QVariant());
        ds.FieldByName(S("LD_FLAGS"))->SetAsInteger(0);
        ds.FieldByName(S("LD_LOOPBAAN_FK"))->SetValue(FLBID);
    };
    CDSLeerlingModules->BeforePost = [this](TDataSet&) { Controleer(); };
    CDSLeerlingModules->AfterPost = [this](TDataSet&) { FPToevoegen->setVisible(false); };
    CDSLeerlingModules->AfterCancel = [this](TDataSet&) { FPToevoegen->setVisible(false); };
    // The reopening is queued because this notification comes from the dataset that Heropen
    // closes; it runs only when control is back in the event loop. With the form as context
    // object, Qt drops the call if the form is gone by then.
    CDSLeerlingModules->AddAppliedNotification([this](TQumoClientDataSet&) {
        QMetaObject::invokeMethod(this, [this] { RunUserAction([this] { Heropen(); }); }, Qt::QueuedConnection);
    });
    FDSModules = CreateDataSource(CDSLeerlingModules);
    FDSModules->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    // A null field stands for a change of row. Changes of a single field don't affect the buttons
    // and are skipped.
    FDSModules->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr)
            UpdateActions();
    };
    SetMasterKey(CDSLeerlingModules, S("LL_ID"));

    CDSLeerlingOpleiding = CreateClientDataSet(S("DSPSelectLeerlingOpleiding"), S("CDSLeerlingOpleiding"));
    CDSLeerlingOpleiding->SetReadOnly(true);
    CDSLeerlingOpleiding->SetIDField(S("MO_ID"));
    CDSLeerlingOpleiding->AddCalcField(S("MO_LEERLING"), TFieldType::ftString, 120);
    // Puts the pupil in each training row as "name - first name - register number", taken from the
    // current row of the master. A field that is missing there leaves its part empty.
    CDSLeerlingOpleiding->OnCalcFields = [this](TDataSet& ds) {
        QString tekst;
        if (FLLDS != nullptr && FLLDS->DataSet() != nullptr && FLLDS->DataSet()->Active()) {
            TDataSet* ll = FLLDS->DataSet();
            const auto veld = [ll](const char* naam) {
                TField* f = ll->FindField(S(naam));
                return f ? f->AsString() : QString();
            };
            tekst = veld("LL_NAAM") + S(" - ") + veld("LL_VOORNAAM") + S(" - ") + veld("IU_STAMBOEKNUMMER");
        }
        ds.FieldByName(S("MO_LEERLING"))->SetAsString(tekst);
    };
    CDSLeerlingOpleiding->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"MO_OMSCHRIJVING", "Opleiding"}, {"AT_CODE", "Studiebewijs"}});
    };
    FDSOpleiding = CreateDataSource(CDSLeerlingOpleiding);
    // Another training means another set of modules, so the filter is rebuilt at each change of
    // row.
    FDSOpleiding->OnDataChange = [this](TDataSource&, TField* field) {
        if (field == nullptr)
            PasFilterToe();
    };

    CDSOpleidingModules = CreateClientDataSet(S("DSPOpleidingModules"), S("CDSOpleidingModules"));
    CDSOpleidingModules->SetReadOnly(true);
    CDSOpleidingModules->SetIDField(S("OMO_ID"));
    CDSOpleidingModules->SetIndexFieldNames(S("MO_CODE"));
    FDSOpleidingModules = CreateDataSource(CDSOpleidingModules);
    CDSSelectopleidingmodules = CreateClientDataSet(S("DSPSelectOpleidingmodules"), S("CDSSelectopleidingmodules"));
    CDSSelectopleidingmodules->SetReadOnly(true);

    SetMainDataSource(FDSModules);
    // The form offers no editing of existing rows. Studiebewijs still changes an end date by
    // calling Edit on the dataset itself.
    OnCanEdit = [](TQumoDBForm&) { return false; };
    OnCanInsert = [this](TQumoDBForm&) { return MagInvoegen(); };
    OnCanDelete = [this](TQumoDBForm&) { return MagVerwijderen(); };

    AddReportDef(S(cOverzicht), S("LLMODULES.arf"), true);
    // No fixed file: GetReportFileName takes the form from the selected row.
    AddReportDef(S(cGetuigschrift), QString());
    AddReportDef(S(cAlleGetuigschriften), S("OLLATT.arf"));
    SetSaveOnPrint(true);
    AddFormLink(S("Structuurschemas opleiding"), S("Structuurschemas opleiding"), S("TLeerlingStructuurschemaForm"));
    // The structure schemas follow the selected training, not the module grid that is the main
    // source of this form.
    if (TQumoFormLink* link = FindFormLink(S("Structuurschemas opleiding")))
        link->MasterSource = FDSOpleiding;
    OnCreateLinkForm = [this](TQumoDBForm&, TQumoForm& form, const TQumoFormLink& link) {
        if (link.Name != S("Structuurschemas opleiding"))
            return;
        // The linked form works on the same two datasets as this screen, not on copies, so both
        // see the same cursor.
        if (auto* schema = dynamic_cast<TLeerlingStructuurschemaForm*>(&form)) {
            schema->SetCDSMod(CDSLeerlingModules);
            schema->SetCDSOpl(CDSLeerlingOpleiding);
        }
    };

    FAStudiebewijs = Basescreens::NewAction(this, S("Studiebewijs toekennen"), S("AStudiebewijs"), [this] { Studiebewijs(); });
    FAStudiebewijs->setToolTip(S("Studiebewijs toekennen voor deze module"));
    FAStudiebewijs->setIcon(Basescreens::AdminIcon(abmAddDeelcert));
    FADelete = Basescreens::NewAction(this, S("Studiebewijs verwijderen"), S("ADelete"), [this] { Verwijder(); });
    FADelete->setToolTip(S("Studiebewijs verwijderen voor deze module"));
    FADelete->setIcon(Basescreens::AdminIcon(abmDeleteDeelcert));

    FGRModules = Named<TQumoDBgrid>(S("GRModules"), this);
    FGRModules->SetDataSource(FDSModules);
    FGRModules->SetReadOnly(true);
    // The order of the tests decides: passed is green even while the period still runs, then
    // orange for followed, then green for exempt. What is left is red: flags 0 with an end date in
    // the past, for example.
    FGRModules->SetOnGetRowColor([](const TGridRow& row) {
        const int flags = row.Value(S("LD_FLAGS")).toInt();
        if (flags & 1)
            return QColor(Qt::green);
        if (row.Value(S("LD_VOLGT")).toBool())
            return QColor(0xFF, 0x80, 0x00); // 33023 in blue-green-red order
        if (flags & 2)
            return QColor(Qt::green);
        return QColor(Qt::red);
    });
    // Both grids report their focus to eventFilter, which remembers the last one used.
    FGRModules->installEventFilter(this);
    FGROpleiding = Named<TQumoDBgrid>(S("GROpleiding"), this);
    FGROpleiding->SetDataSource(FDSOpleiding);
    FGROpleiding->SetReadOnly(true);
    FGROpleiding->installEventFilter(this);
    FCBFilter = Named<QCheckBox>(S("CBFilter"), S("Toon enkel modules van geselecteerde opleiding"), this);
    connect(FCBFilter, &QCheckBox::toggled, this, [this](bool) { RunUserAction([this] { PasFilterToe(); }); });

    // The dataset handlers set above use this panel and its title, so both have to exist before
    // the modules are opened. It is visible only between the start of an insert and its post or
    // cancel.
    FPToevoegen = Named<QWidget>(S("PToevoegen"), this);
    FLTitel = Named<QLabel>(S("LTitel"), FPToevoegen);
    QFont vet = FLTitel->font();
    vet.setBold(true);
    FLTitel->setFont(vet);
    FLEModule = Named<TQumoLookupEdit>(S("ELD_MODULE_FK"), FPToevoegen);
    // Shows the description of the module but stores its key, which Bind writes to LD_MODULE_FK of
    // the new row.
    FLEModule->SetLookupDataSet(CDSOpleidingModules, S("OMO_MODULE_FK"), S("MO_OMSCHRIJVING"));
    FLEModule->Bind(FDSModules, S("LD_MODULE_FK"));
    FDEBegin = Basescreens::DateBox(FPToevoegen, S("ELD_BEGINDATUM"));
    FDEBegin->Bind(FDSModules, S("LD_BEGINDATUM"));
    FDEEinde = Basescreens::DateBox(FPToevoegen, S("ELD_EINDDATUM"));
    FDEEinde->Bind(FDSModules, S("LD_EINDDATUM"));
    auto* paneel = new QFormLayout(FPToevoegen);
    paneel->addRow(FLTitel);
    paneel->addRow(S("Module"), FLEModule);
    paneel->addRow(S("Begindatum"), FDEBegin);
    paneel->addRow(S("Einddatum"), FDEEinde);
    FPToevoegen->setVisible(false);

    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FAStudiebewijs, S("BStudiebewijs")));
    knoppen->addWidget(Basescreens::ActionButton(this, FADelete, S("BDelete")));
    knoppen->addStretch(1);
    auto* links = new QVBoxLayout();
    links->addWidget(new QLabel(S("GEVOLGDE MODULES"), this));
    links->addLayout(knoppen);
    links->addWidget(FGRModules, 1);
    links->addWidget(FPToevoegen);
    auto* rechts = new QVBoxLayout();
    rechts->addWidget(new QLabel(S("GEVOLGDE OPLEIDINGEN"), this));
    rechts->addWidget(FGROpleiding, 1);
    rechts->addWidget(FCBFilter);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 3);
    layout->addLayout(rechts, 1);
    resize(960, 560);
}

TLeerlingModulesForm::~TLeerlingModulesForm() = default;

// Everything that the opening needs is prepared before the base class gets the master: AfterOpen
// reads FLLID, and the calculated main structure needs CDSHoofdstructuur to be open. In the other
// order the trainings would stay closed and the codes blank on the first opening.
void TLeerlingModulesForm::DoSetMasterBrowser(TDataSource* master)
{
    FLLDS = master ? FindDataSourceInChain(master, S("LL_ID")) : nullptr;
    // Second attempt for a master that has the field but isn't found by the chain search.
    if (FLLDS == nullptr && master)
        FLLDS = FindDataSourceWithField(master, S("LL_ID"));
    FLLID = FLLDS && FLLDS->DataSet() ? FLLDS->DataSet()->FindField(S("LL_ID")) : nullptr;
    TDataSource* is = FLLDS ? FindDataSourceWithField(FLLDS, S("IS_ID")) : nullptr;
    FISID = is && is->DataSet() ? is->DataSet()->FindField(S("IS_ID")) : nullptr;
    if (!CDSHoofdstructuur->Active())
        CDSHoofdstructuur->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

// Bit 1 of the rights mask allows inserting and bit 3 deleting: a mask of 10 (2 + 8) gives both, a
// mask of 2 only inserting. The flags are read at each showing, before the actions are updated.
void TLeerlingModulesForm::showEvent(QShowEvent* event)
{
    const int rechten = RightsMask();
    bAllowInserts = (rechten & (1 << 1)) != 0;
    bAllowDeletes = (rechten & (1 << 3)) != 0;
    TQumoDBForm::showEvent(event);
    UpdateActions();
}

// Only a grid that gains the focus changes the choice, so a click on a button or the check box
// leaves it as it was. The event always goes on to the base class.
bool TLeerlingModulesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == FGROpleiding)
            FOpleidingSelected = true;
        else if (watched == FGRModules)
            FOpleidingSelected = false;
    }
    return TQumoDBForm::eventFilter(watched, event);
}

// Changes are allowed only on modules of the institution on screen. An unknown institution on
// either side gives false; the null test on the row keeps a missing key from passing as an equal
// number.
bool TLeerlingModulesForm::ZelfdeInstelling() const
{
    if (FISID == nullptr || FISID->IsNull() || !CDSLeerlingModules->Active() || CDSLeerlingModules->IsEmpty())
        return false;
    return CDSLeerlingModules->FieldByName(S("IS_ID"))->AsLargeInt() == FISID->AsLargeInt()
           && !CDSLeerlingModules->FieldByName(S("IS_ID"))->IsNull();
}

// A training is required because BeforeInsert uses it to fill the list of modules.
bool TLeerlingModulesForm::MagInvoegen() const
{
    return bAllowInserts && ZelfdeInstelling() && CDSLeerlingModules->FieldByName(S("AG_OPL_FK"))->AsInteger() > 0;
}

// A module with a certificate can't be deleted as a row; the certificate has to be withdrawn first
// with Verwijder.
bool TLeerlingModulesForm::MagVerwijderen() const
{
    return bAllowDeletes && ZelfdeInstelling() && IsLeeg(CDSLeerlingModules->FieldByName(S("GT_ID")));
}

void TLeerlingModulesForm::UpdateActions()
{
    // The data source handlers are attached before the actions are made, so a call can come in
    // while FADelete is still null.
    if (!FADelete)
        return;
    const bool rij = CDSLeerlingModules->Active() && !CDSLeerlingModules->IsEmpty()
                     && CDSLeerlingModules->State() == dsBrowse && ZelfdeInstelling();
    // The certificate code separates the two actions: without it a certificate can be awarded,
    // with it the certificate can be removed, so they are never enabled together.
    const bool code = rij && !IsLeeg(CDSLeerlingModules->FieldByName(S("AT_CODE")));
    FAStudiebewijs->setEnabled(bAllowInserts && rij && !code);
    FADelete->setEnabled(bAllowDeletes && rij && code);
}

// Limits the module grid to the modules of the selected training. The old filter is taken off
// first, so an unticked box simply leaves all rows visible.
void TLeerlingModulesForm::PasFilterToe()
{
    if (!FCBFilter)
        return;
    CDSLeerlingModules->OnFilterRecord = nullptr;
    CDSLeerlingModules->SetFiltered(false);
    if (!FCBFilter->isChecked())
        return;
    if (!CDSSelectopleidingmodules->Active())
        CDSSelectopleidingmodules->Open();
    // Without a training the key -1 is used in the filter.
    const qint64 opleiding = CDSLeerlingOpleiding->Active() && !CDSLeerlingOpleiding->IsEmpty()
                                 ? CDSLeerlingOpleiding->FieldByName(S("MO_ID"))->AsLargeInt()
                                 : -1;
    CDSSelectopleidingmodules->MaybeApplyFilter(S("(OMO_OPLEIDING_FK = %1)").arg(opleiding));
    QSet<qint64> modules;
    for (CDSSelectopleidingmodules->First(); !CDSSelectopleidingmodules->Eof(); CDSSelectopleidingmodules->Next())
        modules.insert(CDSSelectopleidingmodules->FieldByName(S("OMO_MODULE_FK"))->AsLargeInt());
    // The set is copied into the function, so later movements in the lookup dataset don't affect
    // it. With modules 11 and 14 in the training, a row with MO_ID 12 disappears from the grid.
    CDSLeerlingModules->OnFilterRecord = [modules](TDataSet& ds, bool& accept) {
        accept = modules.contains(ds.FieldByName(S("MO_ID"))->AsLargeInt());
    };
    CDSLeerlingModules->SetFiltered(true);
    CDSLeerlingModules->RefreshFilter();
    UpdateActions();
}

// Last check before each post, for a new row as well as for the end date changed by Studiebewijs.
// Both routes must have filled FLBVAN and FLBTOT from the right career line beforehand.
void TLeerlingModulesForm::Controleer()
{
    TDataSet* ds = CDSLeerlingModules;
    if (ds->FieldByName(S("LD_MODULE_FK"))->IsNull())
        Qumoutils::RaiseClientError(S("Module moet ingevuld zijn"));
    const QDate begin = ds->FieldByName(S("LD_BEGINDATUM"))->AsDate();
    const QDate einde = ds->FieldByName(S("LD_EINDDATUM"))->AsDate();
    if (ds->FieldByName(S("LD_BEGINDATUM"))->IsNull() || ds->FieldByName(S("LD_EINDDATUM"))->IsNull() || !begin.isValid()
        || !einde.isValid())
        Qumoutils::RaiseClientError(S("Begindatum en einddatum moeten ingevuld zijn."));
    // The limits themselves belong to the period, and an unknown limit isn't tested. For a career
    // line from 1 September 2023 to 30 June 2024, a module ending on 30 June passes and one ending
    // on 1 July is refused.
    const auto binnen = [this](const QDate& d) {
        return (!FLBVAN.isValid() || d >= FLBVAN) && (!FLBTOT.isValid() || d <= FLBTOT);
    };
    if (!binnen(begin) || !binnen(einde))
        Qumoutils::RaiseClientError(S("Begin- en einddatum module vallen niet in de loopbaanperiode."));
}

void TLeerlingModulesForm::Heropen()
{
    // The call arrives later than the event that asked for it, so the user may already be entering
    // another row. Reopening would throw that input away.
    if (!CDSLeerlingModules->Active() || CDSLeerlingModules->State() != dsBrowse)
        return;
    // The cursor is lost on closing, so the row is found again by its key. An empty dataset has no
    // key to return to.
    const QVariant ld = CDSLeerlingModules->IsEmpty() ? QVariant() : CDSLeerlingModules->FieldByName(S("LD_ID"))->Value();
    CDSLeerlingModules->Close();
    CDSLeerlingModules->Open();
    if (!ld.isNull())
        CDSLeerlingModules->Locate(S("LD_ID"), ld);
    PasFilterToe();
    UpdateActions();
}

// Asks for the details of the certificate, has the server make it and, if chosen in the dialog,
// moves the end date of the module to the date of issue.
void TLeerlingModulesForm::Studiebewijs()
{
    TDataSet* ds = CDSLeerlingModules;
    // Both keys are kept because CreateStudieBewijs reopens the modules, and with them the
    // trainings, which loses both positions.
    const QVariant ldID = ds->FieldByName(S("LD_ID"))->Value();
    const QVariant oplID = CDSLeerlingOpleiding->Active() && !CDSLeerlingOpleiding->IsEmpty()
                               ? CDSLeerlingOpleiding->FieldByName(S("MO_ID"))->Value()
                               : QVariant();
    const QDate einde = ds->FieldByName(S("LD_EINDDATUM"))->AsDate();
    auto dialoog = std::make_unique<TModulairGetuigschriftForm>(this);
    // The school year is the one in which the module ends, not the one of the work date.
    dialoog->Initialize(ds->FieldByName(S("IS_ID"))->AsInteger(), Dbchecks::GetSchooljaarIDFrom(einde), einde,
                        ds->FieldByName(S("LB_VAN"))->AsDate(), ds->FieldByName(S("LB_TOT"))->AsDate());
    if (ShowDialog(*dialoog) != mrOk)
        return;
    TDataSet* data = dialoog->Data();
    // Must be set before the call below: CreateStudieBewijs gets the date as a parameter for the
    // first job but reads this member for the second.
    DateUitreiking = data->FieldByName(S("GT_DATUMUITGEREIKT"))->AsDate();
    const bool wijzigen = dialoog->EinddatumWijzigen();
    CreateStudieBewijs(DateUitreiking, data->FieldByName(S("GT_REEKS"))->Value(), data->FieldByName(S("AT_ID"))->Value(),
                       data->FieldByName(S("GT_TYPECLAUSULERING"))->Value(), data->FieldByName(S("GT_CLAUSULERING"))->Value());
    // The training comes first, because moving to it rebuilds the filter on the modules. Only then
    // is the module looked up; if it can't be found, the end date stays unchanged.
    if (oplID.isValid() && CDSLeerlingOpleiding->Active())
        CDSLeerlingOpleiding->Locate(S("MO_ID"), oplID);
    if (!CDSLeerlingModules->Locate(S("LD_ID"), ldID))
        return;
    if (wijzigen) {
        // Post runs Controleer, which compares with these limits. They may still hold the career
        // line of an earlier insert, so they are taken from the current row first.
        FLBID = ds->FieldByName(S("LD_LOOPBAAN_FK"))->AsLargeInt();
        FLBVAN = ds->FieldByName(S("LB_VAN"))->AsDate();
        FLBTOT = ds->FieldByName(S("LB_TOT"))->AsDate();
        ds->Edit();
        ds->FieldByName(S("LD_EINDDATUM"))->SetAsDate(DateUitreiking);
        ds->Post();
    }
}

// Runs two server jobs one after the other: the first records the certificate for the module, the
// second is the modular deliberation for the training. All values are read from the current row
// before the first job starts.
void TLeerlingModulesForm::CreateStudieBewijs(const QDate& datum, const QVariant& reeks, const QVariant& atID,
                                              const QVariant& soort, const QVariant& tekst)
{
    TDataSet* ds = CDSLeerlingModules;
    // The destructor reopens the modules when the function is left, also after an exception from a
    // job, so the grid shows what the server really stored.
    struct THeropen
    {
        TLeerlingModulesForm* Form;
        ~THeropen()
        {
            Form->CDSLeerlingModules->Close();
            Form->CDSLeerlingModules->Open();
            Form->PasFilterToe();
        }
    };
    const QVariant lb = ds->FieldByName(S("LD_LOOPBAAN_FK"))->Value();
    bool ok = false;
    // The main structure travels as a number: the text "12" becomes 12, and an empty or
    // non-numeric code becomes -1.
    const int hfdstr = ds->FieldByName(S("Hfdstr"))->AsString().trimmed().toInt(&ok);
    const QString ag = ds->FieldByName(S("AG_CODE"))->AsString().trimmed();
    // The server reads these values by position, so the order and the number of places are fixed.
    FJobDataCert = QVariantList{ds->FieldByName(S("IS_ID"))->Value(),
                                ds->FieldByName(S("OPL_ID"))->Value(),
                                ds->FieldByName(S("MO_ID"))->Value(),
                                Adminprefs::WerkDatum().date(),
                                DateUitreiking,
                                ok ? hfdstr : -1,
                                FLLID ? FLLID->Value() : QVariant(),
                                lb,
                                !ag.isEmpty() && S(cVerpleegkunde).contains(ag) ? 1 : 0};
    // Starts with 2 for making a certificate, where Verwijder sends 1. The second place holds the
    // key of an existing certificate and is null here. Both methods must keep the same nine
    // places.
    FJobData = QVariantList{2, QVariant(), ds->FieldByName(S("LD_ID"))->Value(), datum, reeks, tekst, atID, soort, lb};
    THeropen heropen{this};
    TCursorGuard wacht;
    FJobID = GetJobID();
    // If this job raises an error, the deliberation below isn't started.
    ExecuteJob(JobLeerlingModules, FJobID, FJobData);
    FJobIDCert = GetJobID();
    ExecuteJob(JobDeliberatieModulair, FJobIDCert, FJobDataCert);
}

// Withdraws the certificate of the current module after a confirmation; any answer other than Ja,
// including closing the question, leaves everything as it is.
void TLeerlingModulesForm::Verwijder()
{
    TDataSet* ds = CDSLeerlingModules;
    const TModalResult antwoord = Qumodlg::QuestionDlg(
        QString(), S("Studiebewijs met code %1 zal verwijderd worden. Bent u zeker?").arg(ds->FieldByName(S("AT_CODE"))->AsString()),
        mtConfirmation, {{TModalResult(1), S("Ja")}, {TModalResult(2), S("Nee")}});
    if (antwoord != TModalResult(1))
        return;
    // Same nine places as in CreateStudieBewijs, with 1 as first value. The places for date,
    // series, text and kind have no meaning for a removal and stay null.
    FJobData = QVariantList{1,          ds->FieldByName(S("GT_ID"))->Value(), ds->FieldByName(S("LD_ID"))->Value(),
                            QVariant(), QVariant(),                           QVariant(),
                            ds->FieldByName(S("AT_ID"))->Value(), QVariant(), ds->FieldByName(S("LD_LOOPBAAN_FK"))->Value()};
    const QVariant ld = ds->FieldByName(S("LD_ID"))->Value();
    // Reopens the modules on every way out and returns to the same row. The key is held by value,
    // since the row it came from is gone after Close.
    struct THeropen
    {
        TLeerlingModulesForm* Form;
        QVariant LD;
        ~THeropen()
        {
            Form->CDSLeerlingModules->Close();
            Form->CDSLeerlingModules->Open();
            Form->CDSLeerlingModules->Locate(S("LD_ID"), LD);
            Form->PasFilterToe();
        }
    } heropen{this, ld};
    FJobID = GetJobID();
    ExecuteJob(JobLeerlingModules, FJobID, FJobData);
}

// Checks before printing a certificate that there is one and that someone can sign it. It has to
// run before DoOnGetPrintParams, which sends the signer found here.
bool TLeerlingModulesForm::DoBeforePrint(const QString& reportName)
{
    if (!TQumoDBForm::DoBeforePrint(reportName))
        return false;
    FPrintSoort = reportName;
    if (reportName == S(cGetuigschrift)) {
        // The last used grid decides which certificate is meant, and the error message names the
        // training or the module accordingly.
        TField* gt = FOpleidingSelected ? CDSLeerlingOpleiding->FindField(S("GT_ID")) : CDSLeerlingModules->FindField(S("GT_ID"));
        if (IsLeeg(gt))
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs voor deze %1. Het afdrukken is geannuleerd")
                                            .arg(FOpleidingSelected ? S("opleiding") : S("module")));
        const TStudiebewijsOndertekenaar signer =
            GetStudiebewijsOndertekenaar(DMQumo(), FISID ? FISID->AsInteger() : -1, true);
        if (signer.FICID == -1)
            Qumoutils::RaiseClientError(S("Er is geen studiebewijs ondertekenaar. Het afdrukken is geannuleerd"));
        FOndertekenaar = signer.FICID;
    }
    return true;
}

// A certificate has no fixed report: its file is the AT_FORMULIER of the selected module or
// training. The other reports take their name from the base class.
QString TLeerlingModulesForm::GetReportFileName(const QString& reportName)
{
    QString file;
    if (reportName != S(cGetuigschrift)) {
        file = TQumoDBForm::GetReportFileName(reportName);
    } else {
        TDataSet* ds = FOpleidingSelected ? static_cast<TDataSet*>(CDSLeerlingOpleiding) : CDSLeerlingModules;
        file = ds->Active() && !ds->IsEmpty() ? ds->FieldByName(S("AT_FORMULIER"))->AsString() : QString();
        // This branch goes around the base class, so the screen's handler is called here to let it
        // still replace the name.
        if (OnGetReportFileName)
            OnGetReportFileName(*this, file);
    }
    // The print part must be set up before its manager is requested. Without a manager, or without
    // a file name, the name is returned as it is.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager && !file.isEmpty() ? manager->ReportFileOrShipped(file, S(":/pupiladmin/reports")) : file;
}

void TLeerlingModulesForm::DoOnGetPrintParams(QStringList& params)
{
    if (FLLID)
        params << S("LL_ID=%1").arg(FLLID->AsString());
    if (FISID)
        params << S("IS_ID=%1").arg(FISID->AsString());
    // Must make the same choice between the grids as DoBeforePrint and GetReportFileName,
    // otherwise the form and the certificate would belong to different rows.
    TField* gt = FOpleidingSelected ? CDSLeerlingOpleiding->FindField(S("GT_ID")) : CDSLeerlingModules->FindField(S("GT_ID"));
    const bool open = FOpleidingSelected ? CDSLeerlingOpleiding->Active() && !CDSLeerlingOpleiding->IsEmpty()
                                         : CDSLeerlingModules->Active() && !CDSLeerlingModules->IsEmpty();
    // The certificate key is left out when the dataset is closed or empty or the row has no
    // certificate, so the overviews can be printed without one.
    if (open && !IsLeeg(gt))
        params << S("GT_ID=%1").arg(gt->AsString());
    // KL_ID and AT_ID always go out as 0. The base class comes last, so it receives the complete
    // list.
    params << S("IC_ID=%1").arg(FOndertekenaar) << S("KL_ID=0") << S("AT_ID=0");
    TQumoDBForm::DoOnGetPrintParams(params);
}
