/*
 * Runs the seniority jobs for the ticked staff of one school community, one staff member after the
 * other, and keeps each error text with its row. Prepare opens the staff list for the chosen
 * community and date; Execute then walks that list. Two flags steer the walk: FBusy guards against
 * a second run, and FCanceled, raised by Cancel or CanClose, is read before each row. FRemarks
 * carries the failures from the loop to the calculated result column. UpdateActions derives the
 * buttons from the list's state and FBusy, so it has to run after either changes.
 */
#include "Frmancienniteitingroep.h"

#include "Adminprefs.h"
#include "Dmqumoadmin.h"
#include "Pickerbasis.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Rtlerrors.h"
#include "types/Dbchecks.h"
#include "types/Qumoadmindbparams.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace Frmancienniteitingroep;

constexpr auto cSGProvider = "DSPSelectScholenGemeenschap";
constexpr auto cPSProvider = "DSPAncSelectPSinSG";
// The field that holds a row's tick. The dataset, the grid, SelectAll and Execute all go by this
// name, and Execute counts a row as ticked when the field reads "+".
constexpr auto cSelectField = "PS_SELECTED";

} // namespace

// Builds the datasets first, then the widgets bound to them, then the actions. Setting the date
// near the end fires textChanged, which needs the actions to exist; the closing UpdateActions sets
// the first state in any case.
TAncienniteitInGroepForm::TAncienniteitInGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Anc Uitrekenen in groep"));
    SetTabCaption(S("Ancienniteit uitrekenen"));
    SetGroup(S("Ancienniteit"));

    FSelectSG = CreateClientDataSet(S(cSGProvider), S("CDSSelectSG"));
    FSelectSG->SetReadOnly(true);
    SetMainDataSource(CreateDataSource(FSelectSG));
    Screenrights::NoRecordChanges(*this);

    // The ticks are the screen's own: the list is never applied.
    FSelectPS = CreateClientDataSet(S(cPSProvider), S("CDSSelectPS"));
    FSelectPS->SetAutoCommit(false);
    FSelectPS->SetCheckField(S(cSelectField));
    // PS_RESULT is not part of the provider's data: CalcFields fills it from FRemarks, so an error
    // text reaches the grid without being stored.
    FSelectPS->AddCalcField(S("PS_RESULT"), TFieldType::ftString, 255);
    FSelectPS->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    FSelectPS->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"PS_CODE", "Code"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_NAAM", "Naam"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknr"},
                                  {"PS_SELECTED", "?"},
                                  {"PS_RESULT", "Resultaat"}});
        // The tick shows in the grid's check column.
        dataSet.HideFields({"PS_ID", "PS_SELECTED"});
        // Of the fetched fields only the tick stays editable. Calculated fields are passed over,
        // as CalcFields has to write PS_RESULT.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            if (!field->IsCalculated())
                field->SetReadOnly(field->FieldName() != QLatin1String(cSelectField));
        }
    };
    FDSSelectPS = CreateDataSource(FSelectPS);
    FDSSelectPS->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    auto* keuze = Named<QWidget>(S("PKeuze"), this);
    FLESG = Schermdelen::Keuze(keuze, "LEScholengemeenschap", FSelectSG, "SG_ID", "SG_NUMMER");
    FLESG->SetSearchTitle(S("Selecteer een scholengemeenschap"));
    FLESG->OnChange = [this] { Qumodlg::RunAction([this] { SGChanged(); }); };
    auto* sgLabel = new QLabel(S("&Scholengemeenschap"), keuze);
    sgLabel->setBuddy(FLESG);
    FLSGNaam = Named<QLabel>(S("LSGNaam"), keuze);
    FDEDatum = Basescreens::DateBox(keuze, S("DEDatum"));
    auto* datumLabel = new QLabel(S("&Datum"), keuze);
    datumLabel->setBuddy(FDEDatum);
    connect(FDEDatum, &QLineEdit::textChanged, this, [this] { UpdateActions(); });
    FCBPartitie = Named<QCheckBox>(S("CBPartitie"), S("Ancienniteit ook uitrekenen per partitie"), keuze);
    // Hidden until InitDataModule finds that the option applies. Execute takes the hidden state to
    // mean that the partition job must not run.
    FCBPartitie->setVisible(false);
    auto* rij = new QHBoxLayout(keuze);
    rij->addWidget(sgLabel);
    rij->addWidget(FLESG);
    rij->addWidget(FLSGNaam, 1);
    rij->addWidget(datumLabel);
    rij->addWidget(FDEDatum);
    rij->addWidget(FCBPartitie);

    FGrid = Schermdelen::Grid(this, "GRPersoneel", FDSSelectPS);
    FGrid->SetCheckField(S(cSelectField));

    FPBVoortgang = Named<QProgressBar>(S("PBVoortgang"), this);
    FPBVoortgang->setVisible(false);

    FAPrepare = Basescreens::NewAction(this, S("&Voorbereiden"), S("APrepare"), [this] { Prepare(); });
    FAExecute = Basescreens::NewAction(this, S("&Berekenen"), S("AExecute"), [this] { Execute(); });
    FACancel = Basescreens::NewAction(this, S("&Annuleren"), S("ACancel"), [this] { Cancel(); });
    FASelectAll = Basescreens::NewAction(this, S("A&lles"), S("ASelectAll"), [this] { SelectAll(true); });
    FASelectNone = Basescreens::NewAction(this, S("&Niets"), S("ASelectNone"), [this] { SelectAll(false); });
    // One button serves both steps; UpdateActions swaps its action. It is made after the five
    // actions, because UpdateActions takes a non-null FBMain as the sign that they all exist.
    FBMain = Basescreens::ActionButton(this, FAPrepare, S("BMain"));
    auto* knoppen = new QHBoxLayout();
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectAll, S("BSelectAll")));
    knoppen->addWidget(Basescreens::ActionButton(this, FASelectNone, S("BSelectNone")));
    knoppen->addStretch(1);
    knoppen->addWidget(FBMain);
    knoppen->addWidget(Basescreens::ActionButton(this, FACancel, S("BCancel")));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(keuze);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FPBVoortgang);
    layout->addLayout(knoppen);
    resize(760, 560);
    FDEDatum->SetDate(Adminprefs::WerkDatum().date());
    UpdateActions();
}

TAncienniteitInGroepForm::~TAncienniteitInGroepForm() = default;

// The cast gives null when the data module is of another class, and the partition option then
// stays hidden.
void TAncienniteitInGroepForm::InitDataModule()
{
    if (!FSelectSG->Active())
        FSelectSG->Open();
    auto* dm = dynamic_cast<TQumoAdminDataModule*>(DMQumo());
    FCBPartitie->setVisible(dm && dm->AdminDBParams().AncienniteitPerPartitie());
}

// Calls SGChanged itself, so that FSGID, the name label and the buttons follow the look-up without
// relying on its OnChange.
void TAncienniteitInGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Adminprefs::InitInstellingLookup(FLESG, master);
    SGChanged();
}

// A close can arrive in the middle of Execute, which handles window events between staff members
// and still uses this object. The refused close is not remembered: the user has to close again
// once the loop has stopped.
bool TAncienniteitInGroepForm::CanClose()
{
    // The loop runs on this screen; it stops before the next staff member
    // and the screen can be closed then.
    if (FBusy) {
        FCanceled = true;
        return false;
    }
    return TQumoDBForm::CanClose();
}

void TAncienniteitInGroepForm::SGChanged()
{
    const qint64 id = FLESG->GetLookupID();
    // An id of 0 or less counts as no choice and becomes -1, which empties the name label and
    // disables Prepare.
    FSGID = id > 0 ? int(id) : -1;
    FLSGNaam->clear();
    if (FSGID > 0 && FSelectSG->Active()) {
        const QVariant naam = FSelectSG->Lookup(S("SG_ID"), FSGID, S("SG_NAAMGEBRUIKER"));
        FLSGNaam->setText(naam.toString());
    }
    UpdateActions();
}

// The remark is looked up by staff id, not by row position, so it stays with its staff member when
// the order changes. An id without a remark gives an empty text.
void TAncienniteitInGroepForm::CalcFields(TDataSet& dataSet)
{
    const int ps = dataSet.FieldByName(S("PS_ID"))->AsInteger();
    dataSet.FieldByName(S("PS_RESULT"))->SetAsString(FRemarks.value(ps));
}

void TAncienniteitInGroepForm::UpdateActions()
{
    if (!FBMain)
        return;
    const bool open = FSelectPS->Active();
    const bool rijen = open && !FSelectPS->IsEmpty();
    FAPrepare->setEnabled(FSGID > 0 && FDEDatum->Date().isValid());
    FAExecute->setEnabled(rijen && !FBusy);
    // Stays enabled during a run, because this action is what stops it.
    FACancel->setEnabled(rijen);
    // Changing the ticks while the loop walks the list would change what it
    // counts.
    FASelectAll->setEnabled(rijen && !FBusy);
    FASelectNone->setEnabled(rijen && !FBusy);
    // The rows shown were selected with this community and date, so the user cannot change either
    // while the list is open.
    FLESG->setEnabled(!open);
    FDEDatum->setEnabled(!open);
    FCBPartitie->setEnabled(!FBusy);
    Basescreens::SwitchAction(FBMain, open ? FAExecute : FAPrepare);
}

// The remarks go with the list. Left behind, they would appear in the next list beside the same
// staff ids, before anything was calculated there.
void TAncienniteitInGroepForm::CloseStaffList()
{
    FSelectPS->Close();
    FRemarks.clear();
    UpdateActions();
}

void TAncienniteitInGroepForm::Prepare()
{
    if (FSGID <= 0 || !FDEDatum->Date().isValid())
        return;
    CloseStaffList();
    // Execute sends this copy, not the content of the date box. The list itself is selected by the
    // start and end of the school year around it.
    FDate = FDEDatum->Date();
    FSelectPS->ParamByName(S("SG_ID"))->SetValue(FSGID);
    FSelectPS->ParamByName(S("BeginDatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(FDate));
    FSelectPS->ParamByName(S("EindDatum"))->SetValue(Dbchecks::GetSchooljaarEndFrom(FDate));
    FSelectPS->Open();
    UpdateActions();
}

// During a run this is reached through the event handling inside Execute. It may then only raise
// the flag, since closing the dataset would take the list away from under the loop.
void TAncienniteitInGroepForm::Cancel()
{
    if (FBusy) {
        FCanceled = true;
        return;
    }
    CloseStaffList();
}

void TAncienniteitInGroepForm::SelectAll(bool selected)
{
    if (!FSelectPS->Active() || FSelectPS->IsEmpty() || FBusy)
        return;
    FSelectPS->SetSelectedField(S(cSelectField), selected);
}

void TAncienniteitInGroepForm::Execute()
{
    if (FBusy || !FSelectPS->Active())
        return;
    FBusy = true;
    UpdateActions();
    // The destructor restores the screen on every way out, including the error for an empty
    // selection. It also runs after the closing message, so the screen counts as busy until
    // MessageDlg returns.
    struct TBusy
    {
        TAncienniteitInGroepForm* form;
        ~TBusy()
        {
            form->FBusy = false;
            form->FPBVoortgang->setVisible(false);
            form->UpdateActions();
        }
    } busy{this};
    QCoreApplication::processEvents();
    FCanceled = false;
    // A tick may still sit in an unposted edit; posting it first brings it into the count and the
    // loop.
    if (FSelectPS->State() == dsEdit || FSelectPS->State() == dsInsert)
        FSelectPS->Post();

    const int aantal = FSelectPS->GetCheckedCount();
    if (aantal == 0)
        Qumoutils::RaiseClientError(S("Geen personeelsleden geselecteerd."));
    // The range counts ticks, not rows: with 40 rows of which 3 are ticked, the bar goes from 0 to
    // 3.
    FPBVoortgang->setRange(0, aantal);
    FPBVoortgang->setValue(0);
    FPBVoortgang->setVisible(true);

    // A new run reports its own failures only.
    FRemarks.clear();
    // Position 0 of both lists is replaced by the staff id on each pass; the other values stay the
    // same for the whole run.
    QVariantList data99{0, FSGID, FDate, 0};
    QVariantList data301{0, FDate, 0};
    // isHidden looks at the box's own setting. isVisible would also be false when a parent is not
    // shown, and would then drop the option.
    const bool perPartitie = !FCBPartitie->isHidden() && FCBPartitie->isChecked();
    int verwerkt = 0;
    TField* selected = FSelectPS->FieldByName(S(cSelectField));
    TField* psID = FSelectPS->FieldByName(S("PS_ID"));
    FSelectPS->First();
    while (!FSelectPS->Eof() && !FCanceled) {
        if (selected->AsString() == QLatin1String("+")) {
            FPBVoortgang->setValue(FPBVoortgang->value() + 1);
            ++verwerkt;
            const int ps = psID->AsInteger();
            data99[0] = ps;
            data301[0] = ps;
            // A failure skips the partition job of this staff member but not the rest of the list.
            try {
                ExecuteJob(JobBerekenen, -1, CreateJobData(data99));
                if (perPartitie)
                    ExecuteJob(JobPartitie, -1, CreateJobData(data301));
            } catch (const Exception& e) {
                FRemarks.insert(ps, e.Message());
            }
            // The cancel button and the window get their turn before the
            // next staff member.
            QCoreApplication::processEvents();
        }
        FSelectPS->Next();
    }

    // Every row shows its result text.
    FSelectPS->DisableControls();
    // Moving over the rows lets the result column be calculated again with the new remarks. The
    // controls are off meanwhile, and both ways out must switch them on again.
    try {
        FSelectPS->First();
        while (!FSelectPS->Eof())
            FSelectPS->Next();
        FSelectPS->First();
    } catch (...) {
        FSelectPS->EnableControls();
        throw;
    }
    FSelectPS->EnableControls();

    // Cancelling takes precedence, and its text gives no counts. With 5 ticked and 2 failed the
    // second text reports 5 and 2, because verwerkt counts the failed ones too.
    QString tekst;
    if (FCanceled)
        tekst = S("Berekening werd afgebroken.");
    else if (!FRemarks.isEmpty())
        tekst = S("%1 Berekeningen voltooid. Er werden %2 fouten gemeld.").arg(verwerkt).arg(FRemarks.size());
    else
        tekst = S("%1 Berekeningen voltooid.").arg(verwerkt);
    Qumodlg::MessageDlg(tekst, mtInformation, {mbOK});
}
