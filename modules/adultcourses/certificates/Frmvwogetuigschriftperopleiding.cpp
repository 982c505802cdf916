/*
 * Lets the user award certificates for one training by ticking several of its classes, reusing the
 * class-wise form it derives from. The master's institution fills the training list, the chosen
 * training fills the class list, and two dates narrow that list. The ticked class ids go into the
 * job data for preparing; for executing, the same data is built with an empty list. The result
 * grid of the base form is moved to a second tab, which is shown from the end of preparing until
 * the form is cleared.
 */
#include "Frmvwogetuigschriftperopleiding.h"

#include "Pickerbasis.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumoctrls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr auto cOpleidingenProvider = "DSPBrowseVWOIngerichteOpleidingsVar";
constexpr auto cKlassenProvider = "DSPSelectVWOKlassenInOpleiding";
} // namespace

namespace Vwogetuigschriftperopleiding {

bool KlasZichtbaar(const QDate& tot, const QDate& van, const QDate& totEn)
{
    if (!van.isValid() || !totEn.isValid())
        return true;
    // Both ends count: with van on the 10th and totEn on the 20th, a class ending on the 20th is
    // shown and one ending on the 21st is not. A class without an end date disappears as soon as
    // both dates are filled.
    return tot.isValid() && tot >= van && tot <= totEn;
}

} // namespace Vwogetuigschriftperopleiding

TVWOGetuigschriftPerOpleidingForm::TVWOGetuigschriftPerOpleidingForm(QWidget* parent)
    : TVWOGetuigschriftInGroepForm(parent, TSoort::Opleiding)
{
    SetCaption(S("VWO Hulpschermen: Toekennen studiebewijzen per opleiding"));
    SetTabCaption(S("Toekennen studiebewijzen per opleiding"));
    SetRightsKey(S("TVWOGetuigschriftPerOpleidingForm"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FOpleidingen->SetIndexFieldNames(S("VOO_CODE;VVP_CODE"));
    FKlassenOpl = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassenInOpleiding"));
    FKlassenOpl->SetAutoCommit(false);
    FKlassenOpl->SetIDField(S("VWK_ID"));
    FKlassenOpl->SetCheckField(S("VWK_SELECTED"));
    FKlassenOpl->SetIndexFieldNames(S("VWK_CODE"));
    FKlassenOpl->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VWK_SELECTED", "Selectie"},
                           {"VWK_CODE", "Code"},
                           {"VWK_OMSCHRIJVING", "Omschrijving"},
                           {"VWK_TOT", "Einddatum"},
                           {"VWK_VAN", "Begindatum"},
                           {"VP_CODE", "Vestigingsplaats"},
                           {"VP_NAAM", "Naam vestigingsplaats"}});
        // Only the tick column stays editable, since AangevinkteKlassen reads the user's choice
        // back from it.
        for (int i = 0; i < ds.FieldCount(); ++i)
            if (ds.Fields(i)->FieldName() != QLatin1String("VWK_SELECTED"))
                ds.Fields(i)->SetReadOnly(true);
    };
    // The dates are read at the moment a row is tested, so the handler needs both date boxes. It
    // is set before they exist, which works because the filter is first switched on in
    // FilterKlassen.
    FKlassenOpl->OnFilterRecord = [this](TDataSet& ds, bool& accept) {
        accept = Vwogetuigschriftperopleiding::KlasZichtbaar(ds.FieldByName(S("VWK_TOT"))->AsDate(), FKlasVan->Date(),
                                                            FKlasTot->Date());
    };
    FDSKlassenOpl = CreateDataSource(FKlassenOpl);
    // A tick changes the checked count that KanVoorbereiden tests, so the actions are looked at
    // again on each data change.
    FDSKlassenOpl->OnDataChange = [this](TDataSource&, TField*) { UpdateActions(); };
    FDSKlassenOpl->OnStateChange = [this](TDataSource&) { UpdateActions(); };

    FDeelcert->setText(S("&Deelcertificaten/Attesten"));
    FAndere->setText(S("&Mogelijke andere studiebewijzen"));
    FVoorlopig->setText(S("&Alle mogelijke studiebewijzen voorlopig toekennen om af te drukken"));
    FFinancierbaar->setText(S("Alleen toekennen aan &financierbare cursisten"));
    QFormLayout* form = SelectieLayout();
    // No class and module variant of their own: the training's classes.
    int rij = -1;
    QFormLayout::ItemRole rol;
    form->getWidgetPosition(FModVar, &rij, &rol);
    // The row above the module variant is hidden with it, so the variant must be found at row 1 or
    // lower. At row 1, for example, rows 1 and 0 disappear; a position of -1 or 0 leaves the
    // layout alone.
    if (rij > 0) {
        form->setRowVisible(rij, false);
        form->setRowVisible(rij - 1, false);
    }
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(FDatum)))
        label->setText(S("Dat&um toekenning"));
    FOpleiding = Named<TQumoLookupEdit>(S("LUOpleiding"), FSelectie);
    FOpleiding->SetLookupDataSet(FOpleidingen, S("CIO_ID"), S("VOO_CODE"));
    FOpleiding->OnChange = [this] { OpleidingGewijzigd(); };
    form->insertRow(0, S("&Opleiding"), FOpleiding);
    FKlasVan = Basescreens::DateBox(FSelectie, S("DEKlasVan"));
    FKlasTot = Basescreens::DateBox(FSelectie, S("DEKlasTot"));
    // Rows 2 and 3 are counted with the training already inserted at row 0, and hidden rows count
    // too, so the order of these inserts matters.
    form->insertRow(2, S("&Klas einddatum tussen"), FKlasVan);
    form->insertRow(3, S("&en"), FKlasTot);
    for (TQumoDBDateEdit* d : {FKlasVan, FKlasTot})
        connect(d, &QLineEdit::textChanged, this, [this] { RunUserAction([this] { FilterKlassen(); }); });

    // The class list and the result rows on two tabs.
    FTabs = Named<QTabWidget>(S("PCTabs"), this);
    FTabKlassen = Named<QWidget>(S("TSKlassen"), FTabs);
    auto* klassen = new QVBoxLayout(FTabKlassen);
    auto* grid = Named<TQumoDBgrid>(S("GRKlassen"), FTabKlassen);
    grid->SetDataSource(FDSKlassenOpl);
    grid->SetCheckField(S("VWK_SELECTED"));
    klassen->addWidget(grid, 1);
    FKlasVoortgangLabel = Named<QLabel>(S("LBKlasVoortgang"), FTabKlassen);
    FKlasVoortgangLabel->hide();
    FKlasVoortgang = Named<QProgressBar>(S("PBKlasVoortgang"), FTabKlassen);
    FKlasVoortgang->hide();
    klassen->addWidget(FKlasVoortgangLabel);
    klassen->addWidget(FKlasVoortgang);
    FTabKlassen->setLayout(klassen);
    FTabCursisten = Named<QWidget>(S("TSCursisten"), FTabs);
    auto* cursisten = new QVBoxLayout(FTabCursisten);
    auto* layout = qobject_cast<QVBoxLayout*>(this->layout());
    // The grid's position is taken before the grid leaves the layout, so that the tabs can be put
    // in exactly the same place.
    const int plaats = layout->indexOf(FGrid);
    layout->removeWidget(FGrid);
    cursisten->addWidget(FGrid);
    // Only the class tab is added here. The participants' page is already built as a child of
    // FTabs, but it becomes a tab in NaVoorbereiden.
    FTabs->addTab(FTabKlassen, S("Klassen"));
    layout->insertWidget(plaats, FTabs, 1);
    // "&Alles selecteren" and "Niets selecteren" tick the classes.
    FAAlles->setText(S("&Alles selecteren"));
    FANiets->setText(S("Niets selecteren"));
    // Handlers already connected to these two actions are dropped first; otherwise they would run
    // next to the new ones, which tick classes instead of result rows.
    disconnect(FAAlles, &QAction::triggered, nullptr, nullptr);
    disconnect(FANiets, &QAction::triggered, nullptr, nullptr);
    connect(FAAlles, &QAction::triggered, this, [this] {
        RunUserAction([this] { FKlassenOpl->SetSelectedField(S("VWK_SELECTED"), true); });
    });
    connect(FANiets, &QAction::triggered, this, [this] {
        RunUserAction([this] { FKlassenOpl->SetSelectedField(S("VWK_SELECTED"), false); });
    });
    FAVoorbereiden->setText(S("V&oorbereiden"));
    FAToekennen->setText(S("Toe&kennen"));
    FALeegmaken->setText(S("&Leegmaken"));
}

void TVWOGetuigschriftPerOpleidingForm::DoSetMasterBrowser(TDataSource* master)
{
    // The parameters and the master link are set while the training list is closed, and it is
    // opened after that. OpenKlassen comes last because it copies the period from these
    // parameters.
    TVWOGetuigschriftInGroepForm::DoSetMasterBrowser(master);
    const QDate werkdatum = Qumoctrls::Werkdatum();
    FOpleidingen->Close();
    FOpleidingen->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    FOpleidingen->ParamByName(S("Begindatum"))->SetValue(Dbchecks::GetSchooljaarStartFrom(werkdatum));
    FOpleidingen->ParamByName(S("Einddatum"))->SetValue(Dbchecks::GetSchooljaarEndExtFrom(werkdatum));
    // The training variants follow the institution.
    FOpleidingen->SetMasterdataSource(master, S("IS_ID"));
    FOpleidingen->Open();
    FOpleiding->SetLookupID(-1);
    OpenKlassen();
}

void TVWOGetuigschriftPerOpleidingForm::OpleidingGewijzigd()
{
    OpenKlassen();
    UpdateActions();
}

void TVWOGetuigschriftPerOpleidingForm::OpenKlassen()
{
    // The period is copied from the training list, so both lists cover the same school year.
    // DoSetMasterBrowser must therefore have filled those parameters before this runs.
    FKlassenOpl->Close();
    FKlassenOpl->ParamByName(S("IS_ID"))->SetValue(InstellingID());
    FKlassenOpl->ParamByName(S("Begindatum"))->SetValue(FOpleidingen->ParamByName(S("Begindatum"))->Value());
    FKlassenOpl->ParamByName(S("EINDDATUM"))->SetValue(FOpleidingen->ParamByName(S("Einddatum"))->Value());
    FKlassenOpl->ParamByName(S("CIO_ID"))->SetValue(FOpleiding->GetLookupID());
    FKlassenOpl->Open();
    FilterKlassen();
}

void TVWOGetuigschriftPerOpleidingForm::FilterKlassen()
{
    if (!FKlassenOpl->Active())
        return;
    // Every change of a date filters again.
    if (FKlassenOpl->Filtered())
        FKlassenOpl->RefreshFilter();
    else
        FKlassenOpl->SetFiltered(true);
    // New dates can change which classes are listed, so the actions are brought up to date after
    // filtering.
    UpdateActions();
}

QString TVWOGetuigschriftPerOpleidingForm::AangevinkteKlassen() const
{
    QStringList ids;
    if (!FKlassenOpl->Active())
        return QString();
    // The loop moves the cursor of the dataset the grid shows. The bookmark puts the user back on
    // his row, and the disabled controls keep the grid from following the loop.
    const TBookmark plaats = FKlassenOpl->GetBookmark();
    FKlassenOpl->DisableControls();
    for (FKlassenOpl->First(); !FKlassenOpl->Eof(); FKlassenOpl->Next())
        if (FKlassenOpl->FieldByName(S("VWK_SELECTED"))->AsString() == QLatin1String("+"))
            ids << FKlassenOpl->FieldByName(S("VWK_ID"))->AsString();
    if (FKlassenOpl->BookmarkValid(plaats))
        FKlassenOpl->GotoBookmark(plaats);
    FKlassenOpl->EnableControls();
    // Ticked classes with ids 12 and 15 give "12,15"; without ticks the text is empty.
    return ids.join(u',');
}

bool TVWOGetuigschriftPerOpleidingForm::KanVoorbereiden() const
{
    // The null test comes first because the class list does not exist until the constructor has
    // created it. Preparing needs a valid award date, at least one ticked class and at least one
    // of the two certificate kinds.
    return FKlassenOpl && FDatum->date().isValid() && FKlassenOpl->Active() && FKlassenOpl->GetCheckedCount() > 0
           && (FDeelcert->isChecked() || FAndere->isChecked());
}

QVariant TVWOGetuigschriftPerOpleidingForm::MaakJobData() const
{
    // Built anew per step: the class list at the prepare step only.
    return CreateJobData({InstellingID(), AangevinkteKlassen(), -1, FDatum->date(), Opties(), false});
}

QVariant TVWOGetuigschriftPerOpleidingForm::JobDataUitvoeren() const
{
    // Date and options are read from the controls again at this step, while the ticks no longer
    // play a part.
    return CreateJobData({InstellingID(), QString(S("")), -1, FDatum->date(), Opties(), false});
}

void TVWOGetuigschriftPerOpleidingForm::VoorVoorbereiden()
{
    const int klassen = FKlassenOpl->Active() ? FKlassenOpl->RecordCount() : 0;
    FKlasVoortgang->setRange(0, klassen);
    FKlasVoortgang->setValue(0);
    FKlasVoortgangLabel->setText(S("Voorbereiden van %1 klassen...").arg(FKlassenOpl->GetCheckedCount()));
    FKlasVoortgangLabel->show();
    FKlasVoortgang->show();
    // Pending events are handled here so that the label and the bar are painted before preparing
    // goes on.
    QApplication::processEvents();
}

void TVWOGetuigschriftPerOpleidingForm::NaVoorbereiden()
{
    FKlasVoortgangLabel->hide();
    FKlasVoortgang->hide();
    // After an earlier prepare the page may still be a tab, so it is added only when absent. It
    // has to be a tab before it can be made the current one.
    if (FTabs->indexOf(FTabCursisten) < 0)
        FTabs->addTab(FTabCursisten, S("Cursisten"));
    FTabs->setCurrentWidget(FTabCursisten);
}

void TVWOGetuigschriftPerOpleidingForm::NaLeegmaken()
{
    FTabs->setCurrentWidget(FTabKlassen);
    OpenKlassen();
    const int index = FTabs->indexOf(FTabCursisten);
    // removeTab does not delete the page, so the grid on it survives and NaVoorbereiden can add
    // the same page again.
    if (index >= 0)
        FTabs->removeTab(index);
    UpdateActions();
}

bool TVWOGetuigschriftPerOpleidingForm::RijSelecteerbaar() const
{
    // Unlike the teacher's form, this does not look at J_BOOLEAN2, so rows marked there can be
    // ticked as well.
    return CDSRijen()->Active() && !CDSRijen()->IsEmpty();
}

int TVWOGetuigschriftPerOpleidingForm::CIOID() const
{
    return int(FOpleiding->GetLookupID());
}

QString TVWOGetuigschriftPerOpleidingForm::BatchGroep() const
{
    // Locate puts the training list on the chosen row, and the code is then read from that row.
    // Without a match the group text stays empty.
    if (FOpleidingen->Active() && FOpleidingen->Locate(S("CIO_ID"), FOpleiding->GetLookupID()))
        return FOpleidingen->FieldByName(S("VOO_CODE"))->AsString();
    return QString();
}

void TVWOGetuigschriftPerOpleidingForm::DoOnGetPrintParams(QStringList& params)
{
    TVWOGetuigschriftInGroepForm::DoOnGetPrintParams(params);
    params << S("JobID=%1").arg(JobID());
}
