/*
 * Builds a screen that runs one server job for a chosen institution and school year and shows the
 * rows it leaves under the screen's job id. The upper list comes from one read-only dataset; each
 * move to another row reopens a second one for that row's partial replacements. Changing either
 * choice closes both datasets, so rows of an earlier choice never stay next to a new one, and
 * Ophalen has to be run again. The ids of the two choices are kept as plain numbers, where 0 means
 * nothing chosen and keeps the fetch disabled. The institution also settles whether three columns
 * of the lower list are shown.
 */
#include "policy/Frmnietvervangendos.h"

#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// Cleaning and running must name the same job, or rows of an earlier run would stay under the job
// id.
constexpr int cJobNietVervangenDOs = 396;

} // namespace

namespace Frmnietvervangendos {

// Decides by the first character of the trimmed code: " 211" gives true, "311" gives false, and a
// blank code gives false too. All doubtful cases fall to false, which leaves the extra columns
// visible.
bool IsBasisonderwijs(TDataSet& hoofdstructuren, const QVariant& hoofdstructuurID)
{
    // A closed list or an absent key is answered before the lookup, so callers may pass whatever
    // the master yielded.
    if (!hoofdstructuren.Active() || hoofdstructuurID.isNull() || !hoofdstructuurID.isValid())
        return false;
    const QVariant code = hoofdstructuren.Lookup(S("P_ID"), hoofdstructuurID, S("P_CODE"));
    if (!code.isValid() || code.isNull())
        return false;
    const QString text = code.toString().trimmed();
    return text.startsWith(QChar('1')) || text.startsWith(QChar('2'));
}

} // namespace Frmnietvervangendos

TNietVervangenDOsForm::TNietVervangenDOsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Beleidsinformatie Lijst niet volledig vervangen DOs"));
    SetTabCaption(S("Niet volledig vervangen DOs"));
    SetGroup(S("Personeel"));
    SetDefaultBrowserForm(S("TPSBrowseInstellingenForm"));

    FData = CreateClientDataSet(S("DSPNietVervangenDienstonderbrekingen"), S("CDSData"));
    FData->SetReadOnly(true);
    FData->SetIDField(S("J_ID"));
    // The staff screens follow the list by the member's id.
    FData->AddCalcField(S("PS_ID"), TFieldType::ftInteger);
    FData->OnCalcFields = [](TDataSet& ds) {
        ds.FieldByName(S("PS_ID"))->SetValue(ds.FieldByName(S("J_INTEGER2"))->Value());
    };
    FData->AfterOpen = [](TDataSet& ds) {
        ds.SetDisplayLabels({{"J_INTEGER1", "Dienstonderbreking ID"},
                             {"J_INTEGER2", "Personeel Id"},
                             {"J_INTEGER3", "Code ID"},
                             {"J_INTEGER4", "Aantal volledige dagen niet vervangen"},
                             {"J_LONGTEXT1", "Naam"},
                             {"J_LONGTEXT2", "Voornaam"},
                             {"J_MEMO", "Opsoming"},
                             {"J_TEXT1", "Code DO"},
                             {"J_DATE1", "DO begindatum"},
                             {"J_DATE2", "DO einddatum"}});
        // Hidden only in the grid: J_INTEGER1 still selects the detail rows in
        // OnderbrekingChanged, and J_MEMO is shown in the memo beside the list.
        ds.HideFields({"J_ID", "J_INTEGER1", "J_INTEGER2", "J_INTEGER3", "J_MEMO", "PS_ID"});
    };
    FData->AfterScroll = [this](TDataSet&) { RunUserAction([this] { OnderbrekingChanged(); }); };
    FData2 = CreateClientDataSet(S("DSPNietVervangenDO_Uren"), S("CDSData2"));
    FData2->SetReadOnly(true);
    FData2->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"AMBT", "Ambt"},
                             {"VAK", "Vak"},
                             {"OPLEIDINGSVORM", "Opleidingsvorm"},
                             {"GRAAD", "Graad"},
                             {"ONDERWIJSVORM", "Onderwijsvorm"},
                             {"J_DATE1", "Begindatum"},
                             {"J_DATE2", "Einddatum"},
                             {"J_FLOAT1", "Te vervangen uren"},
                             {"J_FLOAT2", "Vervangen uren"},
                             {"FLOAT3", "Niet-vervangen uren"}});
        // Done at each opening, because ApplyColumns does nothing while the dataset is closed, and
        // it is closed and reopened for each interruption.
        ApplyColumns();
    };
    FSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaar"));
    FSchooljaren->SetReadOnly(true);
    FSchooljaren->SetIndexFieldNames(S("SJ_CODE"));
    // The handler uses FLESchooljaar, which is made further down, so this dataset may not be
    // opened before the selection row is built. The working year is preselected only when it is
    // positive and occurs in the list; otherwise the choice is left as it was.
    FSchooljaren->AfterOpen = [this](TDataSet& ds) {
        const int sj = Adminprefs::WerkJaarID();
        if (sj > 0 && ds.Lookup(S("SJ_ID"), sj, S("SJ_ID")).isValid())
            FLESchooljaar->SetLookupID(sj);
    };
    FHoofdstructuren = CreateClientDataSet(S("ParmDropDown"), S("CDSHoofdstructuren"));
    FHoofdstructuren->SetReadOnly(true);
    // Set once here, so that InitDataModule and InstellingChanged can both simply open the list.
    FHoofdstructuren->ParamByName(S("P_TYPE"))->SetValue(S("HOOF"));
    TDataSource* dsData = CreateDataSource(FData);
    TDataSource* dsData2 = CreateDataSource(FData2);
    SetMainDataSource(dsData);
    Screenrights::NoRecordChanges(*this);
    // The link is offered only where the form it leads to is registered.
    if (FormManager().FindFormDef(S("TPersoneelDOForm")))
        AddFormLink(S("Dienstonderbrekingen"), S("Dienstonderbrekingen"), S("TPersoneelDOForm"), true);

    auto* selectie = Named<QWidget>(S("PSelectie"), this);
    auto* form = new QFormLayout(selectie);
    // No list is given yet; DoSetMasterBrowser sets the lookup up from the master. Until then the
    // lookup dataset may be null, which is why the handlers test it.
    FLEInstelling = Schermdelen::Keuze(selectie, "LEInstelling", nullptr, "SC_ID", "IS_CODE");
    auto* nummer = Named<QLabel>(S("LInstellingsnummer"), selectie);
    auto* naam = Named<QLabel>(S("LInstellingNaam"), selectie);
    FLEInstelling->OnChange = [this, nummer, naam] {
        RunUserAction([this, nummer, naam] {
            TDataSet* list = FLEInstelling->LookupDataSet();
            const qint64 id = FLEInstelling->GetLookupID();
            // Gives an empty text when there is no open list, no positive id or no such column, so
            // both labels are blanked rather than left with the previous institution.
            const auto text = [&](const char* field) {
                return list && list->Active() && id > 0 && list->FindField(S(field))
                           ? list->Lookup(S("SC_ID"), id, S(field)).toString()
                           : QString();
            };
            nummer->setText(text("SC_INSTELLINGSNUMMER"));
            naam->setText(text("IS_NAAMGEBRUIKER"));
            InstellingChanged();
        });
    };
    auto* instRow = new QHBoxLayout;
    instRow->addWidget(FLEInstelling);
    instRow->addWidget(nummer);
    instRow->addWidget(naam, 1);
    form->addRow(S("&Instelling"), instRow);
    FLESchooljaar = Schermdelen::Keuze(selectie, "LESchooljaar", FSchooljaren, "SJ_ID", "SJ_OMSCHRIJVING");
    FLESchooljaar->OnChange = [this] { RunUserAction([this] { SchooljaarChanged(); }); };
    form->addRow(S("&Schooljaar"), FLESchooljaar);
    FAOphalen = Basescreens::NewAction(this, S("Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    form->addRow(QString(), Basescreens::ActionButton(this, FAOphalen, S("BOphalen")));

    auto* split = new QSplitter(Qt::Vertical, this);
    auto* boven = new QSplitter(Qt::Horizontal, split);
    auto* pDOs = new QGroupBox(S("Dienstonderbrekingen"), boven);
    auto* doLayout = new QVBoxLayout(pDOs);
    FGridDOs = Schermdelen::Grid(pDOs, "GRDienstonderbrekingen", dsData);
    doLayout->addWidget(FGridDOs);
    auto* pMemo = new QGroupBox(S("Niet-vervangen dagen/periodes"), boven);
    auto* memoLayout = new QVBoxLayout(pMemo);
    // Bound to the same data source as the list, so the memo follows the current row without any
    // code of its own.
    FMemo = Schermdelen::Veld<TQumoDBMemo>(pMemo, "MEPeriodes", dsData, "J_MEMO");
    FMemo->setReadOnly(true);
    memoLayout->addWidget(FMemo);
    auto* pUren = new QGroupBox(S("Gedeeltelijke vervangingen"), split);
    auto* urenLayout = new QVBoxLayout(pUren);
    FGridUren = Schermdelen::Grid(pUren, "GRGedeeltelijkeVervangingen", dsData2);
    urenLayout->addWidget(FGridUren);
    // Moving the mouse over a list or the memo gives it the focus.
    for (QWidget* widget : {static_cast<QWidget*>(FGridDOs), static_cast<QWidget*>(FGridUren),
                            static_cast<QWidget*>(FMemo)})
        widget->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(selectie);
    layout->addWidget(split, 1);
    AddReportDef(S("Gedeeltelijke vervangingen"), S("LijstDoNietVolledigVervangen.arf"), true);
    resize(1000, 640);
    // Both ids are still 0 here, so the fetch starts out disabled.
    UpdateActions();
}

void TNietVervangenDOsForm::InitDataModule()
{
    // The school years' AfterOpen preselects the working year, so their opening also makes a
    // choice on the screen.
    FHoofdstructuren->Open();
    FSchooljaren->Open();
}

void TNietVervangenDOsForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    // The list follows its own fetches, never the master.
    FData->SetMasterdataSource(nullptr, QString());
    // Kept because the print parameters need a key that the institution lookup does not hold.
    FMaster = master;
    TDataSource* found = TQumoDBForm::FindDataSourceInChain(master, S("SC_ID"));
    // Emptied first, so a master without this column does not leave the key of the previous master
    // behind.
    FHoofdstructuurFKP = QVariant();
    if (found && found->DataSet() && found->DataSet()->FindField(S("SC_HOOFDSTRUCTUUR_FKP")))
        FHoofdstructuurFKP = found->DataSet()->FieldByName(S("SC_HOOFDSTRUCTUUR_FKP"))->Value();
    // Comes last: if setting up the lookup changes the institution, InstellingChanged finds the
    // new fallback key already in place.
    Adminprefs::InitInstellingLookup(FLEInstelling, master);
}

bool TNietVervangenDOsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only the focus is moved here; the event still goes on to the base class, so the widgets
    // handle it as usual.
    if (event->type() == QEvent::Enter)
        if (auto* widget = qobject_cast<QWidget*>(watched))
            widget->setFocus();
    return TQumoDBForm::eventFilter(watched, event);
}

// Drops the fetched rows, stores the new institution and works out its level. The key of the main
// structure comes from the chosen row where the list has that column, otherwise from the master's
// row.
void TNietVervangenDOsForm::InstellingChanged()
{
    FData->Close();
    FData2->Close();
    // A negative lookup id, such as -1 for no choice, becomes 0, so the rest of the screen needs
    // only the test for greater than 0.
    FSCID = int(std::max<qint64>(0, FLEInstelling->GetLookupID()));
    // The chosen row of the master's list tells its main structure.
    QVariant fkp = FHoofdstructuurFKP;
    TDataSet* list = FLEInstelling->LookupDataSet();
    if (list && list->Active() && FSCID > 0 && list->FindField(S("SC_HOOFDSTRUCTUUR_FKP")))
        fkp = list->Lookup(S("SC_ID"), FSCID, S("SC_HOOFDSTRUCTUUR_FKP"));
    // The institution can be set before InitDataModule has run; with a closed list the level would
    // come out as not basic.
    if (!FHoofdstructuren->Active())
        FHoofdstructuren->Open();
    FBasis = Frmnietvervangendos::IsBasisonderwijs(*FHoofdstructuren, fkp);
    ApplyColumns();
    UpdateActions();
}

void TNietVervangenDOsForm::SchooljaarChanged()
{
    FData->Close();
    FData2->Close();
    // Clamped in the same way as the institution: no choice ends up as 0.
    FSJID = int(std::max<qint64>(0, FLESchooljaar->GetLookupID()));
    UpdateActions();
}

// Hides the three columns for basic education and shows them again for the other levels. A column
// the query does not return is skipped.
void TNietVervangenDOsForm::ApplyColumns()
{
    if (!FData2->Active())
        return;
    for (const char* name : {"OPLEIDINGSVORM", "GRAAD", "ONDERWIJSVORM"})
        if (TField* field = FData2->FindField(S(name)))
            field->SetVisible(!FBasis);
}

void TNietVervangenDOsForm::UpdateActions()
{
    if (FAOphalen)
        FAOphalen->setEnabled(FSCID > 0 && FSJID > 0);
}

// Replaces the rows under the job id with a new computation and opens the list on them. It is
// public, so it repeats the check that also enables the action.
void TNietVervangenDOsForm::Ophalen()
{
    if (FSCID <= 0 || FSJID <= 0)
        return;
    FData->Close();
    FData2->Close();
    // One job id serves the whole life of the screen, so the list's two parameters need setting
    // only once. Record type 0 selects the interruptions, while OnderbrekingChanged asks for type
    // 3 under the same id.
    if (FJobID == 0) {
        FJobID = GetJobID();
        FData->ParamByName(S("jobid"))->SetValue(FJobID);
        FData->ParamByName(S("TypeRecord"))->SetValue(0);
    }
    // The order is fixed: clean, run, then open. Opening earlier would read the list before the
    // job had filled it.
    CleanJob(cJobNietVervangenDOs, FJobID, CreateJobData({0}));
    ExecuteJob(cJobNietVervangenDOs, FJobID, CreateJobData({FSCID, FSJID}));
    FData->Open();
    FGridDOs->SetColumnOrder({S("J_TEXT1"), S("J_DATE1"), S("J_DATE2"), S("J_LONGTEXT1"), S("J_LONGTEXT2"),
                              S("J_INTEGER4")});
    // Called outright, so the lower list matches the first row whether or not the opening raised a
    // scroll.
    OnderbrekingChanged();
}

// Reopens the lower list for the current interruption, with its J_INTEGER1 as parameter. With an
// empty upper list it stays closed, so no detail of an earlier row remains.
void TNietVervangenDOsForm::OnderbrekingChanged()
{
    if (!FData->Active())
        return;
    // The grid is held still while its dataset closes and reopens, which spares it an empty
    // picture in between.
    FData2->DisableControls();
    try {
        FData2->Close();
        if (!FData->IsEmpty()) {
            FData2->ParamByName(S("JOBID"))->SetValue(FJobID);
            FData2->ParamByName(S("TYPERECORD"))->SetValue(3);
            FData2->ParamByName(S("DOID"))->SetValue(FData->FieldByName(S("J_INTEGER1"))->Value());
            FData2->Open();
        }
    } catch (...) {
        // The hold must be lifted on failure as well, or the grid would stay frozen; the error
        // then goes on to the caller.
        FData2->EnableControls();
        throw;
    }
    FData2->EnableControls();
}

// Passes the job id and the institution key to the report, for example "JOBID=57" and "IS_ID=12".
// The lookup works with SC_ID, so IS_ID is sought through the master's chain; if it isn't found
// there, the value is left empty.
void TNietVervangenDOsForm::DoOnGetPrintParams(QStringList& params)
{
    QString is;
    if (TDataSource* found = FMaster ? TQumoDBForm::FindDataSourceInChain(FMaster, S("IS_ID")) : nullptr)
        if (found->DataSet() && found->DataSet()->Active())
            is = found->DataSet()->FieldByName(S("IS_ID"))->AsString();
    params << S("JOBID=%1").arg(FJobID) << S("IS_ID=%1").arg(is);
    TQumoDBForm::DoOnGetPrintParams(params);
}
