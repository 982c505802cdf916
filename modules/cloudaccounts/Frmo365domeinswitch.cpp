/*
 * Moves pupils' accounts to another domain in two steps: Voorbereiden has a job propose the rows,
 * the user ticks them in the first grid, and Uitvoeren runs the job and shows its outcome in the
 * second. FJobID ties the steps together, as both data sets read their rows by that id and the job
 * type. FLeeg tells whether a preparation is on screen and decides what the first button does.
 * FAangeduid holds the pupils with a ticked row and has to follow each change of J_BOOLEAN1, or
 * the rule of one row per pupil breaks.
 */
#include "Frmo365domeinswitch.h"

#include "Screenrights.h"
#include "Gebruikersbeheerregels.h"
#include "O365utils.h"
#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr auto cSwitchProvider = "DSPO365SwitchDomein";
constexpr auto cResultaatProvider = "DSPO365SelectSwitchDomeinJobdata";
constexpr int cJobSwitchDomein = 505;
constexpr int cGeenEntiteit = 5;
constexpr int cCallDomeinSwitch = 35;

} // namespace

TO365DomeinSwitchLLForm::TO365DomeinSwitchLLForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Office365: Domein switch"));
    SetTabCaption(S("Domein switch"));
    SetGroup(S("Office365"));
    SetDefaultBrowserForm(S("TO365OverzichtAzureActiveDirectoriesForm"));

    FCDSSwitch = CreateClientDataSet(S(cSwitchProvider), S("CDSSwitch"));
    FCDSSwitch->SetIDField(S("J_ID"));
    FCDSSwitch->SetCheckField(S("J_BOOLEAN1"));
    FCDSSwitch->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    FCDSSwitch->SetFilterOptions(TFilterOptions{TFilterOption::foCaseInsensitive});
    // Posting a row is the one place where the tick of a single row is checked, whether the user
    // or SelecteerAlles set it.
    FCDSSwitch->BeforePost = [this](TDataSet& dataSet) { SwitchBeforePost(dataSet); };
    FCDSSwitch->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"J_BOOLEAN1", "?"},
                                {"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IS_CODE", "Instelling"},
                                {"KL_CODE", "Klas"},
                                {"HUIDIGACCOUNT", "Huidig account"},
                                {"NIEUWDOMEIN", "Nieuw domein"}});
        // Everything but the tick is locked, so the review can only choose rows and not alter the
        // proposal. This is repeated at each opening.
        for (int i = 0; i < dataSet.FieldCount(); ++i)
            dataSet.Fields(i)->SetReadOnly(dataSet.Fields(i)->FieldName() != QLatin1String("J_BOOLEAN1"));
        // One row per pupil: the pupils ticked already.
        FAangeduid.Clear();
        // The list is rebuilt from the rows themselves, so ticks that the preparation already set
        // count in SwitchBeforePost too. J_INTEGER2 identifies the pupil.
        for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
            if (dataSet.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"))
                FAangeduid.Add(dataSet.FieldByName(S("J_INTEGER2"))->AsInteger());
        // The walk ends past the last row; this puts the cursor back on a real one.
        dataSet.First();
    };
    FDSSwitch = CreateDataSource(FCDSSwitch);
    FDSSwitch->OnStateChange = [this](TDataSource&) { UpdateButtons(); };
    FDSSwitch->OnDataChange = [this](TDataSource&, TField*) { UpdateButtons(); };
    SetMainDataSource(FDSSwitch);
    SetStatusFields({S("LL_NAAM"), S("LL_VOORNAAM")});
    Screenrights::NoInsertOrDelete(*this);

    // Reads the same job's rows through another provider, which adds NIEUWUSERNAME for the result
    // and its row colours.
    FCDSResultaat = CreateClientDataSet(S(cResultaatProvider), S("CDSResultaat"));
    FCDSResultaat->SetReadOnly(true);
    FCDSResultaat->SetIDField(S("J_ID"));
    FCDSResultaat->SetIndexFieldNames(S("LL_NAAM;LL_VOORNAAM"));
    FCDSResultaat->SetFilterOptions(TFilterOptions{TFilterOption::foCaseInsensitive});
    FCDSResultaat->AfterOpen = [](TDataSet& dataSet) {
        dataSet.ShowOnlyFields({{"LL_NAAM", "Naam"},
                                {"LL_VOORNAAM", "Voornaam"},
                                {"IS_CODE", "Instelling"},
                                {"KL_CODE", "Klas"},
                                {"HUIDIGACCOUNT", "Huidig account"},
                                {"NIEUWDOMEIN", "Nieuw domein"},
                                {"NIEUWUSERNAME", "Aangepaste gebruikersnaam"}});
    };

    AddFormLink(S("Inschrijving"), S("Inschrijving"), S("TInUitschrijvingForm"));
    if (TQumoFormLink* link = FindFormLink(S("Inschrijving"))) {
        link->ReadOnly = true;
        link->Modal = true;
    }
    // Closing cleans the job also when nothing was prepared (the id is -1
    // then); a failing clean never keeps the screen open.
    OnClose = [this](TQumoForm&) {
        if (FJobID != -1)
            return;
        try {
            CleanJob(cJobSwitchDomein, FJobID, QVariant());
        } catch (const EQumoError&) {
        }
    };
    BuildLayout();
    UpdateButtons();
}

TO365DomeinSwitchLLForm::~TO365DomeinSwitchLLForm() = default;

// Runs after the data sets and FDSSwitch are made, since the grids are attached to them here.
void TO365DomeinSwitchLLForm::BuildLayout()
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(S("Datum"), this));
    FEDDatum = Named<TQumoDBDateEdit>(S("EDDatum"), this);
    connect(FEDDatum, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    top->addWidget(FEDDatum);
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = Named<QPushButton>(S(name), caption, this);
        return b;
    };
    // UpdateButtons tests only this button for null and then uses the other three as well. Until
    // FBNiets exists, nothing here may change the date or the state of the data set.
    FBVoorbereiden = button("BVoorbereiden", S("&Voorbereiden"));
    FBUitvoeren = button("BUitvoeren", S("&Uitvoeren"));
    // One button has two roles: FLeeg is read at the click, in step with the caption that
    // UpdateButtons sets.
    connect(FBVoorbereiden, &QPushButton::clicked, this, Guarded([this] {
        if (FLeeg)
            Voorbereiden();
        else
            Leegmaken();
    }));
    connect(FBUitvoeren, &QPushButton::clicked, this, Guarded([this] { Uitvoeren(); }));
    top->addWidget(FBVoorbereiden);
    top->addWidget(FBUitvoeren);
    top->addStretch(1);

    auto* tools = new QHBoxLayout;
    FBAlles = button("BSelecteerAlles", S("Selecteer &alles"));
    FBNiets = button("BSelecteerNiets", S("Selecteer &niets"));
    connect(FBAlles, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(true); }));
    connect(FBNiets, &QPushButton::clicked, this, Guarded([this] { SelecteerAlles(false); }));
    FEDFilter = Named<QLineEdit>(S("EDFilter"), this);
    FEDFilter->setToolTip(S("Geef hier een filterwaarde in (bijvoorbeeld 1A)"));
    connect(FEDFilter, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });
    FCBFilterVeld = Named<QComboBox>(S("CBFilterVeld"), this);
    // The first entry has no field name, for a filter that is not bound to one field. The other
    // entries carry the field name as data, which SnelFilter passes on.
    FCBFilterVeld->addItem(QString(), QString());
    // The review's visible text fields.
    for (const auto& [veld, naam] : QList<std::pair<const char*, const char*>>{{"LL_NAAM", "Naam"},
                                                                             {"LL_VOORNAAM", "Voornaam"},
                                                                             {"IS_CODE", "Instelling"},
                                                                             {"KL_CODE", "Klas"},
                                                                             {"HUIDIGACCOUNT", "Huidig account"},
                                                                             {"NIEUWDOMEIN", "Nieuw domein"}})
        FCBFilterVeld->addItem(S(naam), S(veld));
    O365utils::EscapeWistKeuze(FCBFilterVeld);
    connect(FCBFilterVeld, &QComboBox::currentIndexChanged, this, [this] { RunUserAction([this] { SnelFilter(); }); });
    tools->addWidget(FBAlles);
    tools->addWidget(FBNiets);
    tools->addWidget(new QLabel(S("Filteren op:"), this));
    tools->addWidget(FEDFilter, 1);
    tools->addWidget(new QLabel(S("Enkel op veld:"), this));
    tools->addWidget(FCBFilterVeld);

    // The two grids share one place; which page is current also tells ToontResultaat whether the
    // result is on screen.
    FNiveaus = Named<QStackedWidget>(S("PCNiveaus"), this);
    FGRSwitch = Named<TQumoDBgrid>(S("GROverzicht"), FNiveaus);
    FGRSwitch->SetDataSource(FDSSwitch);
    FGRSwitch->SetCheckField(S("J_BOOLEAN1"));
    FGRSwitch->SetReadOnly(false);
    FGRResultaat = Named<TQumoDBgrid>(S("GRResultaat"), FNiveaus);
    FGRResultaat->SetDataSource(CreateDataSource(FCDSResultaat));
    FGRResultaat->SetReadOnly(true);
    FGRResultaat->SetOnGetRowColor([](const TGridRow& row) {
        using namespace Gebruikersbeheerregels;
        // The rule for the colour lies in SwitchKleur, and this only maps its answer to a QColor.
        // Red is the fall-through, so a value without a case of its own turns red as well.
        switch (SwitchKleur(row.AsString(S("NIEUWUSERNAME")), row.AsString(S("NIEUWDOMEIN")),
                            row.AsString(S("HUIDIGACCOUNT")))) {
        case TSwitchKleur::skLime:
            // Qt::green is the full bright green 0, 255, 0, the colour that is elsewhere called
            // lime.
            return QColor(Qt::green);
        case TSwitchKleur::skOranje:
            return QColor(255, 165, 0);
        case TSwitchKleur::skRood:
            break;
        }
        return QColor(Qt::red);
    });
    FNiveaus->addWidget(FGRSwitch);
    FNiveaus->addWidget(FGRResultaat);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(tools);
    layout->addWidget(FNiveaus, 1);
    resize(900, 600);
}

void TO365DomeinSwitchLLForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FDSTenant = master ? FindDataSourceWithField(master, S("AAD_ID")) : nullptr;
    // The switch runs on the server's date; only in July and August may
    // the user take another.
    const auto connection = FindConnection();
    // Without a connection the date is invalid and its month is 0, so the field stays locked and
    // UpdateButtons refuses the preparation. With one, 30 June is month 6 and locked, and 1 July
    // opens the field.
    const QDate vandaag = connection ? connection->GetServerDatum() : QDate();
    FEDDatum->SetDate(vandaag);
    FEDDatum->setEnabled(connection && (vandaag.month() == 7 || vandaag.month() == 8));
    UpdateButtons();
}

bool TO365DomeinSwitchLLForm::ToontResultaat() const
{
    return FNiveaus->currentWidget() == FGRResultaat;
}

void TO365DomeinSwitchLLForm::UpdateButtons()
{
    if (!FBVoorbereiden)
        return;
    FBVoorbereiden->setText(FLeeg ? S("&Voorbereiden") : S("&Leegmaken"));
    // Clearing is possible whatever the date; only preparing needs a valid one, because JobData
    // sends it along.
    FBVoorbereiden->setEnabled(!FLeeg || FEDDatum->Date().isValid());
    // Looks at the review rows only. Uitvoeren closes that data set, so the same preparation
    // cannot be run twice, and the select buttons go grey along with it.
    const bool rijen = FCDSSwitch->Active() && !FCDSSwitch->IsEmpty();
    FBUitvoeren->setEnabled(rijen);
    FBAlles->setEnabled(rijen);
    FBNiets->setEnabled(rijen);
}

// Preparing and running the job both use this list, so the order of the values has to suit both
// calls. The date goes along as a date and time at midnight.
QVariant TO365DomeinSwitchLLForm::JobData() const
{
    // No master, no data set or no tenant row all give -1, so the field is never read from an
    // empty data set.
    const int tenant = FDSTenant && FDSTenant->DataSet() && !FDSTenant->DataSet()->IsEmpty()
                           ? FDSTenant->DataSet()->FieldByName(S("AAD_ID"))->AsInteger()
                           : -1;
    return CreateJobData({tenant, cGeenEntiteit, O365utils::DatabaseName(*this), cCallDomeinSwitch, 0, -1,
                          QDateTime(FEDDatum->Date(), QTime(0, 0))});
}

void TO365DomeinSwitchLLForm::Voorbereiden()
{
    // A call that does not come from a click is held to the same condition as the button.
    if (!FBVoorbereiden->isEnabled())
        return;
    Qumostatus::TCursorGuard cursor;
    FLeeg = false;
    UpdateButtons();
    // The first preparation asks for an id and later ones reuse it. The rows of the previous round
    // are cleaned first, as they would otherwise stand under the same id as the new ones.
    if (FJobID < 0)
        FJobID = GetJobID();
    else
        CleanJob(cJobSwitchDomein, FJobID, QVariant());
    // The job has to write its rows before the data set reads them by job id and type.
    PrepareJob(cJobSwitchDomein, FJobID, JobData());
    // Closing first makes the rows come in anew, and the opening runs AfterOpen, which rebuilds
    // the list of ticked pupils.
    FCDSSwitch->Close();
    FCDSSwitch->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), cJobSwitchDomein);
    FNiveaus->setCurrentWidget(FGRSwitch);
    // A filter text typed earlier is applied to the new rows. SnelFilter skips a closed data set,
    // so this has to follow the opening.
    SnelFilter();
    UpdateButtons();
}

void TO365DomeinSwitchLLForm::Uitvoeren()
{
    if (!FBUitvoeren->isEnabled())
        return;
    // A tick still being edited is not in the data yet. Posting it runs SwitchBeforePost, and if
    // that refuses the row, the exception stops the method before the job starts.
    if (FCDSSwitch->State() == dsEdit || FCDSSwitch->State() == dsInsert)
        FCDSSwitch->Post();
    // JobData holds no ticks, only the id leads the job to its rows, so the changes have to be
    // sent before it runs.
    if (FCDSSwitch->ChangeCount() > 0)
        FCDSSwitch->ApplyUpdates(0);
    const QString tekst = ExecuteJob(cJobSwitchDomein, FJobID, JobData());
    if (tekst.isEmpty())
        Qumodlg::QumoMessage(S("Domein switch met succes uitgevoerd."));
    else
        Qumodlg::QumoError(tekst);
    // Clearing a filled filter fires textChanged and so SnelFilter, while the review rows are
    // still open; the result then starts without the old filter text.
    FEDFilter->clear();
    FCDSSwitch->Close();
    FCDSResultaat->Close();
    // The same id and type as the review, so the result shows the rows of the job that has just
    // run.
    FCDSResultaat->RefreshParamPair(S("J_JOBID"), FJobID, S("J_JOBTYPE"), cJobSwitchDomein);
    FNiveaus->setCurrentWidget(FGRResultaat);
    UpdateButtons();
}

// FJobID is kept on purpose of reuse: the next Voorbereiden sees an id of 0 or more and cleans the
// old rows under it.
void TO365DomeinSwitchLLForm::Leegmaken()
{
    SluitGrids();
    FNiveaus->setCurrentWidget(FGRSwitch);
    FLeeg = true;
    UpdateButtons();
}

void TO365DomeinSwitchLLForm::SluitGrids()
{
    // With the signals blocked, clearing the text does not start SnelFilter; the loop below
    // handles the filter of both data sets itself.
    FEDFilter->blockSignals(true);
    FEDFilter->clear();
    FEDFilter->blockSignals(false);
    for (TQumoClientDataSet* ds : {FCDSSwitch, FCDSResultaat}) {
        O365utils::Filter0365DataSet(*ds, QString(), QString());
        ds->Close();
    }
}

void TO365DomeinSwitchLLForm::SnelFilter()
{
    // Both data sets get the same filter, whichever page is in front; a closed one is passed over.
    for (TQumoClientDataSet* ds : {FCDSSwitch, FCDSResultaat})
        if (ds->Active())
            O365utils::Filter0365DataSet(*ds, FEDFilter->text(), FCBFilterVeld->currentData().toString());
    UpdateButtons();
}

// Keeps at most one ticked row per pupil. Pupil 7 has two rows: ticking the first adds 7 to the
// list, and ticking the second finds 7 there. By hand that raises an error and the post fails;
// during SelecteerAlles the second row is quietly set back to "-".
void TO365DomeinSwitchLLForm::SwitchBeforePost(TDataSet& dataSet)
{
    const int leerling = dataSet.FieldByName(S("J_INTEGER2"))->AsInteger();
    if (dataSet.FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+")) {
        if (FAangeduid.IndexOf(leerling) >= 0) {
            if (!FSelectAll)
                Qumoutils::RaiseClientError(S("Leerling kan slechts 1 keer aangeduid worden in een domein switch"));
            // The value changes before the post goes through, so the row is stored without a tick.
            // The return skips the Remove below, because the pupil's other row is still ticked and
            // 7 has to stay in the list.
            dataSet.FieldByName(S("J_BOOLEAN1"))->SetAsString(S("-"));
            return;
        }
        FAangeduid.Add(leerling);
    } else {
        // Unticking frees the pupil, so another of his rows can be ticked afterwards.
        FAangeduid.Remove(leerling);
    }
}

void TO365DomeinSwitchLLForm::SelecteerAlles(bool selected)
{
    if (!FCDSSwitch->Active())
        return;
    if (!selected) {
        // Unticking cannot break the rule of one row per pupil, so the rows need no check one by
        // one; the list is emptied to match.
        FCDSSwitch->SetSelectedField(S("J_BOOLEAN1"), false);
        FAangeduid.Clear();
        return;
    }
    // Each row through the one-row-per-pupil rule, sent in one call.
    FSelectAll = true;
    FCDSSwitch->DisableControls();
    // With automatic sending off, the posts gather in the change log and one ApplyUpdates sends
    // them together. The earlier setting is kept to be put back, whatever it was.
    const bool autoCommit = FCDSSwitch->AutoCommit();
    FCDSSwitch->SetAutoCommit(false);
    try {
        for (FCDSSwitch->First(); !FCDSSwitch->Eof(); FCDSSwitch->Next()) {
            // This skip is essential: posting a ticked row again would find its own pupil in the
            // list and set the row to "-".
            if (FCDSSwitch->FieldByName(S("J_BOOLEAN1"))->AsString() == QLatin1String("+"))
                continue;
            FCDSSwitch->Edit();
            FCDSSwitch->FieldByName(S("J_BOOLEAN1"))->SetAsString(S("+"));
            // SwitchBeforePost decides here whether the tick stays, so for a pupil with three
            // unticked rows only the first one reached keeps it.
            FCDSSwitch->Post();
        }
        if (FCDSSwitch->ChangeCount() > 0)
            FCDSSwitch->ApplyUpdates(0);
    } catch (...) {
        // The setting, the frozen controls and FSelectAll all outlive this call, so a failure has
        // to restore them too. With FSelectAll left on, a second tick by hand would vanish without
        // the error message.
        FCDSSwitch->SetAutoCommit(autoCommit);
        FCDSSwitch->EnableControls();
        FSelectAll = false;
        throw;
    }
    FCDSSwitch->SetAutoCommit(autoCommit);
    // Moves to the first row while the controls are still off, so the grid is redrawn once, at its
    // final position.
    FCDSSwitch->First();
    FCDSSwitch->EnableControls();
    FSelectAll = false;
}
