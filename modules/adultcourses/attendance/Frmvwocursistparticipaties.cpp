/*
 * Shows one participant's lesson moments in a school, with a value filter, calls to the Davinci
 * log and a printable copy. Receiving the master source fixes the rights, participant and school,
 * and then opens the list. After opening, the filter menu is built from the rows and its ticks
 * become the dataset filter, the label text and the selected school year. That year in turn
 * decides which Davinci action is available. A reread after a change skips the menu rebuild, so
 * the user's ticks survive.
 */
#include "Frmvwocursistparticipaties.h"

#include "Frmvwoloopbaan.h"
#include "Frmvwoloopbaanparticipaties.h"
#include "Vwoparticipatiefilter.h"

#include "Adminprefs.h"
#include "Dlgdepartementcalls.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr auto cRightsKey = "TVWOCursistParticipatiesForm";
constexpr auto cLijstProvider = "DSPVWOSelectParticipatiesCursist";
constexpr auto cParticipatieProvider = "DSPVWOParticipatiesCursist";
constexpr auto cCodesProvider = "DSPSelectVWOAfwezigcodes";
constexpr auto cCallsProvider = "DSPSelectDavinciLeerlingParticipaties";
constexpr auto cRapport = "Overzicht participaties cursist";
constexpr auto cRapportBestand = "VWOCursistParticipaties.arf";
// One name ties three places together: the report asks for this data set, the file callback
// answers only to it, and the written data set carries it.
constexpr auto cDataSet = "Participaties";
constexpr auto cFiltersLeeg = "Filters leeg maken";
// The group property of the filter submenus: the field they filter.
constexpr auto cGroepVeld = "filterVeld";

// The display label of each filter group's field; the trimester has none.
QString GroepCaption(const QString& veld)
{
    static const QHash<QString, const char*> captions = {
        {S("VWP_SCHOOLJAAR"), "Schooljaar"}, {S("VWP_MAAND"), "Maand"},       {S("VWK_CODE"), "Klas"},
        {S("VOM_OMSCHRIJVING"), "Module"},   {S("VWA_CODE"), "Davinci code"}, {S("VAC_CODE"), "Participatie code"},
    };
    // A field without a caption falls back to its own name, so a new filter field still gets a
    // readable group.
    const auto it = captions.constFind(veld);
    return it == captions.constEnd() ? veld : S(it.value());
}

// An invalid date gives an empty text, as QDate::toString does.
QString Kort(const QDate& datum)
{
    return datum.toString(S("dd/MM/yyyy"));
}

} // namespace

TVWOCursistParticipatiesForm::TVWOCursistParticipatiesForm(QWidget* parent)
    : TVWOParticipatieLijstForm(cLijstProvider, cParticipatieProvider, parent)
{
    SetCaption(S("VWO: Cursist participaties"));
    SetTabCaption(S("Participaties cursist"));
    SetGroup(S("Cursisten"));
    SetRightsKey(S(cRightsKey));
    FLijst->AddCalcField(S("VWP_SCHOOLJAAR"), TFieldType::ftString, 4);
    FLijst->AddCalcField(S("VWP_MAAND"), TFieldType::ftString, 20);
    // Both values derive from the lesson date and exist only on the client, so they can be
    // filtered like stored fields. A row without a valid date gets empty texts, which the filter
    // menu leaves out.
    FLijst->OnCalcFields = [](TDataSet& ds) {
        const QDate datum = ds.FieldByName(S("VWL_DATUM"))->AsDate();
        ds.FieldByName(S("VWP_SCHOOLJAAR"))
            ->SetAsString(datum.isValid() ? QString::number(Dbchecks::GetSchooljaarFrom(datum)) : QString());
        ds.FieldByName(S("VWP_MAAND"))
            ->SetAsString(datum.isValid() ? Sysutils::FormatDateTime(S("mm mmmm"), datum) : QString());
    };
    // The previous filter is dropped before the rows arrive; AfterOpen applies the current ticks
    // again. FSchool must be set by now, because the query and the code list both take their keys
    // from it.
    FLijst->BeforeOpen = [this](TDataSet&) {
        FLijst->SetFiltered(false);
        FLijst->SetFilter(QString());
        FLijst->ParamByName(S("SC_ID"))->SetAsInteger(MasterInt(FSchool, "SC_ID"));
        CodesVan(MasterInt(FSchool, "IS_ID"));
    };
    FLijst->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"VWL_DATUM", "Datum"},
                             {"VWL_VANUUR", "Van"},
                             {"VWL_TOTUUR", "Tot"},
                             {"LK_CODE", "Code lokaal"},
                             {"VWL_VERVALT", "Vervalt"},
                             {"VWL_AFSTANDMOMENT", "Afstand"},
                             {"VWK_CODE", "Klas"},
                             {"VWK_OMSCHRIJVING", "Klas omschrijving"},
                             {"IMV_AFKORTING", "Afkorting"},
                             {"VOM_OMSCHRIJVING", "Module"},
                             {"VWA_CODE", "Davinci code"},
                             {"VAC_CODE", "Participatie code"},
                             {"VWP_SCHOOLJAAR", "Schooljaar"},
                             {"VWP_MAAND", "Maand"}});
        ds.HideFields({"VWL_FLAGS", "IMV_ID", "VAC_ID", "VWL_ID", "VWP_ID", "VWP_LES_FK", "VWP_CODE_FK",
                       "VWP_LEERLING_FK", "VWP_DAVINCIID", "VWP_VERANDERDDOOR", "VWP_VERANDERDOP", "RECORDTYPE"});
        ds.FieldByName(S("VWL_VANUUR"))->SetDisplayFormat(S("hh:nn"));
        ds.FieldByName(S("VWL_TOTUUR"))->SetDisplayFormat(S("hh:nn"));
        // The menu has to exist before the filter is applied, since PasFilterToe reads the ticks
        // from it. During a reread the flag is false and the existing menu supplies them.
        if (FDoBuildFilter)
            BouwFilterMenu();
        PasFilterToe();
    };
    AddReportDef(S(cRapport), S(cRapportBestand), true);
    OnEnableReportDataset = [](TQumoForm&, const QString& name) { return name == S(cDataSet); };
    OnGetReportDataFile = [this](TQumoForm&, const QString& name, QString& fileName) {
        if (name != S(cDataSet)) {
            // An empty file name tells the caller that this form has no data for the requested
            // set.
            fileName.clear();
            return;
        }
        SchrijfParticipaties(fileName);
    };

    QToolBar* tools = MaakActies();
    // The handler keeps its own copy of the function, because it runs long after this constructor
    // and its local variables are gone.
    const auto actie = [this](const char* caption, const char* hint, const char* naam,
                              std::function<void()> doe) {
        auto* a = Named<QAction>(S(naam), S(caption), this);
        a->setToolTip(S(hint));
        connect(a, &QAction::triggered, this, [this, doe] { RunUserAction(doe); });
        return a;
    };
    ADavinciParticipatie = actie("Davinci communicatie geselecteerde participatie",
                                 "Davinci communicatie geselecteerde participatie", "ADavinciParticipatie",
                                 [this] { DavinciParticipatie(); });
    // This caption is only the starting text; UpdateActies replaces it according to the ticked
    // school year.
    ADavinciSchooljaar = actie("Davinci communicatie schooljaar: niet beschikbaar", "", "ADavinciSchooljaar",
                               [this] { DavinciSchooljaar(); });
    AFiltersLeeg = actie(cFiltersLeeg, "", "AFiltersLeeg", [this] { FiltersLeegMaken(); });

    FDavinciKnop = Named<QToolButton>(S("BDavinci"), this);
    FDavinciKnop->setPopupMode(QToolButton::MenuButtonPopup);
    auto* davinci = new QMenu(FDavinciKnop);
    davinci->addActions({ADavinciParticipatie, ADavinciSchooljaar});
    FDavinciKnop->setMenu(davinci);
    // Clicking the button itself opens the calls of the current attendance; the school year is
    // reached through the arrow beside it.
    FDavinciKnop->setDefaultAction(ADavinciParticipatie);
    tools->addWidget(FDavinciKnop);
    FFilterKnop = Named<QToolButton>(S("BFilter"), this);
    FFilterKnop->setText(S("Filter participaties"));
    FFilterKnop->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterKnop);
    FFilterKnop->setMenu(FFilterMenu);
    FFilterLabel = Named<QLabel>(S("LFilter"), this);
    auto* filter = new QHBoxLayout;
    filter->addWidget(FFilterKnop);
    filter->addWidget(FFilterLabel, 1);

    MaakGrid();
    FGrid->OnDblClick = [this] { RunUserAction([this] { DubbelKlik(); }); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tools);
    layout->addLayout(filter);
    layout->addWidget(FGrid, 1);
    // No rights have been read yet, so the change and Davinci actions all start disabled until a
    // master source arrives.
    UpdateActies();
}

void TVWOCursistParticipatiesForm::DoSetMasterBrowser(TDataSource* master)
{
    // Any one of the three rights is enough; insert, edit and delete are not told apart further
    // on.
    fCanEditParticipaties = (RightsMask() & (RightInsert | RightEdit | RightDelete)) != 0;
    // Must precede opening the list: the first menu build compares this year with the values found
    // to decide what to tick.
    FSchooljaarWerkdatum = Dbchecks::GetSchooljaarFrom(Adminprefs::WerkDatum().date());
    if (master) {
        // Participant, school and institution are checked before the list opens, because its
        // BeforeOpen handler and the link on LL_ID rely on them. A missing one stops with a client
        // error instead of a query with a wrong key.
        FLeerling = FindDataSourceWithField(master, S("LL_ID"));
        if (FLeerling == nullptr)
            Qumoutils::RaiseClientError(S("Kon de leerling niet bepalen"));
        FSchool = FindDataSourceWithField(master, S("SC_ID"));
        if (FSchool == nullptr)
            Qumoutils::RaiseClientError(S("Kon de school niet bepalen"));
        if (FSchool->DataSet()->FindField(S("IS_ID")) == nullptr)
            Qumoutils::RaiseClientError(S("Kon de instelling niet bepalen"));
    }
    TQumoDBForm::DoSetMasterBrowser(master);
    if (master) {
        FLijst->SetMasterdataSource(FLeerling, S("LL_ID"));
        // Skipped when the list is already active, so the rows are not fetched a second time.
        if (!FLijst->Active())
            FLijst->Open();
    }
}

void TVWOCursistParticipatiesForm::UpdateActies()
{
    // Covers a call that comes before the actions exist; the lines below dereference them.
    if (!AWijzig)
        return;
    const bool lijst = FLijst->Active() && !FLijst->IsEmpty();
    // Changing needs a lesson that is not cancelled. Deleting needs a stored attendance, so a
    // lesson moment whose VWP_ID is null can be changed but not deleted.
    AWijzig->setEnabled(fCanEditParticipaties && lijst && !Vervalt());
    AVerwijder->setEnabled(fCanEditParticipaties && lijst && !FLijst->FieldByName(S("VWP_ID"))->IsNull());
    APeriode->setEnabled(fCanEditParticipaties && lijst);
    ADavinciParticipatie->setEnabled(fCanEditParticipaties);
    ADavinciSchooljaar->setText(Vwoparticipatiefilter::SchooljaarActie(FSelectedSchooljaar));
    // A negative year means that no school year is selected, and then there is nothing to ask the
    // log for.
    ADavinciSchooljaar->setEnabled(fCanEditParticipaties && FSelectedSchooljaar >= 0);
    FDavinciKnop->setEnabled(fCanEditParticipaties);
}

// --- the filter menu

QList<TFilterMenuItem*> TVWOCursistParticipatiesForm::FilterItems() const
{
    QList<TFilterMenuItem*> items;
    // Values sit one level down in the group menus. Separators and the clear action have no
    // submenu and drop out here.
    for (QAction* groep : FFilterMenu->actions())
        if (QMenu* sub = groep->menu())
            for (QAction* a : sub->actions())
                if (auto* item = dynamic_cast<TFilterMenuItem*>(a))
                    items << item;
    return items;
}

void TVWOCursistParticipatiesForm::BouwFilterMenu()
{
    const QStringList velden = Vwoparticipatiefilter::Velden();
    // Runs parallel to the fields: index i holds the distinct values of field i.
    QList<QStringList> waarden(velden.size());
    if (FLijst->Active()) {
        QList<QSet<QString>> gezien(velden.size());
        const bool gefilterd = FLijst->Filtered();
        // The filter is lifted during the scan so that the menu offers values from all rows, not
        // only from those now visible. Its former state is put back afterwards.
        FLijst->SetFiltered(false);
        for (FLijst->First(); !FLijst->Eof(); FLijst->Next())
            for (int i = 0; i < velden.size(); ++i) {
                const QString waarde = FLijst->FieldByName(velden.at(i))->AsString();
                // The set answers quickly whether a value was seen, while the list collects what
                // will be sorted. Empty values get no menu item.
                if (!waarde.isEmpty() && !gezien[i].contains(waarde)) {
                    gezien[i].insert(waarde);
                    waarden[i] << waarde;
                }
            }
        FLijst->SetFiltered(gefilterd);
        FLijst->First();
    }
    // The old ticks disappear with the items. The clear action belongs to the form, not to this
    // menu, so it survives and is added again at the end.
    FFilterMenu->clear();
    const QString werkjaar = QString::number(FSchooljaarWerkdatum);
    for (int i = 0; i < velden.size(); ++i) {
        // Separators after the month, the class, the module, the Davinci
        // and the participation code.
        if (i >= 3)
            FFilterMenu->addSeparator();
        QMenu* groep = FFilterMenu->addMenu(GroepCaption(velden.at(i)));
        groep->setObjectName(S("PM") + velden.at(i));
        // PasFilterToe walks the actions of the main menu, so the field name is stored on the
        // submenu's action, where it can be read back.
        groep->menuAction()->setProperty(cGroepVeld, velden.at(i));
        // Sorting is by text. Months still come in calendar order because their text starts with
        // two digits: "02" sorts before "10".
        std::sort(waarden[i].begin(), waarden[i].end());
        for (const QString& waarde : waarden.at(i)) {
            auto* item = new TFilterMenuItem(waarde, velden.at(i), waarde, groep);
            // The first group is treated as the school year. With a work date in school year 2023
            // only "2023" starts ticked; if no lesson falls in that year, nothing is ticked.
            item->setChecked(i == 0 && waarde == werkjaar);
            connect(item, &QAction::triggered, this, [this] { RunUserAction([this] { PasFilterToe(); }); });
            groep->addAction(item);
        }
    }
    FFilterMenu->addSeparator();
    FFilterMenu->addAction(AFiltersLeeg);
}

void TVWOCursistParticipatiesForm::PasFilterToe()
{
    QList<Vwoparticipatiefilter::TGroep> groepen;
    for (QAction* a : FFilterMenu->actions()) {
        QMenu* sub = a->menu();
        if (sub == nullptr)
            continue;
        // The field name serves the filter expression and the menu title the label. Groups without
        // ticks are passed on too, which keeps the school year in first place.
        Vwoparticipatiefilter::TGroep groep{a->property(cGroepVeld).toString(), sub->title(), {}};
        for (QAction* w : sub->actions())
            if (auto* item = dynamic_cast<TFilterMenuItem*>(w); item && item->isChecked())
                groep.Aangevinkt << item->Term;
        groepen << groep;
    }
    const QString filter = Vwoparticipatiefilter::Filter(groepen);
    if (FLijst->Active()) {
        FLijst->SetFilter(filter);
        // With no condition the filter is switched off altogether, and all lessons show.
        FLijst->SetFiltered(!filter.isEmpty());
        FLijst->First();
    }
    FFilterLabel->setText(Vwoparticipatiefilter::Label(groepen));
    // Only the first group is consulted, in line with the order in which BouwFilterMenu adds them.
    // The actions follow at once because the Davinci caption depends on this year.
    FSelectedSchooljaar = groepen.isEmpty() ? -1 : Vwoparticipatiefilter::GekozenSchooljaar(groepen.first());
    UpdateActies();
}

void TVWOCursistParticipatiesForm::FiltersLeegMaken()
{
    FLijst->SetFiltered(false);
    FLijst->SetFilter(QString());
    // Rebuilding ticks the work date's school year again, so clearing returns to the starting
    // selection and not to an unfiltered list.
    BouwFilterMenu();
    PasFilterToe();
}

// --- changes

void TVWOCursistParticipatiesForm::Herlees(bool terugNaarLes)
{
    // The lesson is remembered by key, since closing the list loses the position. An empty or
    // closed list gives -1 and skips the return.
    const int les = FLijst->Active() && !FLijst->IsEmpty() ? FLijst->FieldByName(S("VWL_ID"))->AsInteger() : -1;
    FDoBuildFilter = false;
    try {
        FLijst->Close();
        FLijst->Open();
    } catch (...) {
        // The flag is restored on failure as well; otherwise later openings would keep showing a
        // menu built from old rows.
        FDoBuildFilter = true;
        throw;
    }
    FDoBuildFilter = true;
    // AfterOpen has already applied the filter here. The result is ignored, because the changed
    // lesson may no longer match the ticks.
    if (terugNaarLes && les >= 0)
        FLijst->Locate(S("VWL_ID"), les);
}

void TVWOCursistParticipatiesForm::DubbelKlik()
{
    if (!FLijst->Active() || FLijst->IsEmpty())
        return;
    // Tested before the action's state: a cancelled lesson disables AWijzig, so the user would
    // otherwise get no explanation.
    if (Vervalt()) {
        Qumodlg::ShowMessage(S("Les is afgelast. Hiervoor kunnen geen participaties ingegeven worden."));
        return;
    }
    if (AWijzig->isEnabled())
        Wijzig();
}

void TVWOCursistParticipatiesForm::ParticipatieParams(TQumoClientDataSet& participaties)
{
    participaties.ParamByName(S("LL_ID"))->SetAsInteger(MasterInt(FLeerling, "LL_ID"));
}

// --- the Davinci communication

void TVWOCursistParticipatiesForm::ToonCalls(const QString& header, const QString& params)
{
    // The dialog has no parent and deletes itself on closing. If loading fails it is never shown
    // or closed, so the catch block deletes it. Nothing may use the pointer after ShowModal.
    auto* dialoog = new TDepartementCallsDialog(nullptr);
    dialoog->setAttribute(Qt::WA_DeleteOnClose);
    dialoog->SetConnection(GetConnection());
    dialoog->SetHeader(header);
    try {
        dialoog->InitData(DMQumo(), S(cCallsProvider), params);
    } catch (...) {
        delete dialoog;
        throw;
    }
    Qumodlg::CenterOnScreen(*dialoog);
    dialoog->ShowModal();
}

void TVWOCursistParticipatiesForm::DavinciParticipatie()
{
    const QDate datum = FLijst->Active() && !FLijst->IsEmpty() ? FLijst->FieldByName(S("VWL_DATUM"))->AsDate() : QDate();
    // A lesson moment without a stored attendance, or an empty list, sends VWP_ID=-1. The school
    // year key comes from the lesson's own date, not from the ticked year.
    const TField* vwp = FLijst->Active() && !FLijst->IsEmpty() ? FLijst->FieldByName(S("VWP_ID")) : nullptr;
    const int participatie = vwp && !vwp->IsNull() ? vwp->AsInteger() : -1;
    const QString params = S("LL_ID=%1,SC_ID=%2,VWP_ID=%3,SJ_ID=%4")
                               .arg(MasterInt(FLeerling, "LL_ID"))
                               .arg(MasterInt(FSchool, "SC_ID"))
                               .arg(participatie)
                               .arg(datum.isValid() ? Dbchecks::GetSchooljaarIDFrom(datum) : -1);
    ToonCalls(S("Davinci communicatie participatie voor les op datum %1").arg(Kort(datum)), params);
}

void TVWOCursistParticipatiesForm::DavinciSchooljaar()
{
    // The disabled action normally prevents this, but the method is public and can be called
    // directly.
    if (FSelectedSchooljaar < 0)
        return;
    // Here VWP_ID is fixed at -1, so the request names no single attendance and the school year
    // key comes from the ticked year. For 2023 the header reads "2023 - 2024".
    const QString params = S("LL_ID=%1,SC_ID=%2,VWP_ID=-1,SJ_ID=%3")
                               .arg(MasterInt(FLeerling, "LL_ID"))
                               .arg(MasterInt(FSchool, "SC_ID"))
                               .arg(Dbchecks::GetSchooljaarIDFrom(FSelectedSchooljaar));
    ToonCalls(S("Davinci communicatie participaties voor schooljaar %1 - %2").arg(FSelectedSchooljaar).arg(FSelectedSchooljaar + 1),
              params);
}

// --- printing

void TVWOCursistParticipatiesForm::SchrijfParticipaties(const QString& fileName)
{
    // The report gets a separate in-memory copy with its own lower-case field names, so the grid's
    // list stays unchanged.
    TDataSet data;
    data.SetName(S(cDataSet));
    TFieldDefs& defs = data.FieldDefs();
    defs.Add(S("vwl_datum"), TFieldType::ftDate);
    defs.Add(S("vwl_vanuur"), TFieldType::ftDateTime);
    defs.Add(S("vwl_totuur"), TFieldType::ftDateTime);
    defs.Add(S("vwl_vervalt"), TFieldType::ftBoolean);
    defs.Add(S("vwl_afstand"), TFieldType::ftBoolean);
    defs.Add(S("vwk_code"), TFieldType::ftString, 25);
    defs.Add(S("vwk_omschrijving"), TFieldType::ftString, 150);
    defs.Add(S("imv_afkorting"), TFieldType::ftString, 10);
    defs.Add(S("vom_omschrijving"), TFieldType::ftString, 150);
    defs.Add(S("vwa_code"), TFieldType::ftString, 50);
    defs.Add(S("vac_code"), TFieldType::ftString, 1);
    data.CreateDataSet();
    if (FLijst->Active()) {
        const TBookmark plaats = FLijst->GetBookmark();
        // The loop moves the list's cursor over every visible row; controls are disconnected so
        // the grid does not follow, and the bookmark brings the user back. An active filter also
        // limits what is printed.
        FLijst->DisableControls();
        for (FLijst->First(); !FLijst->Eof(); FLijst->Next()) {
            const int flags = FLijst->FieldByName(S("VWL_FLAGS"))->AsInteger();
            data.Append();
            data.FieldByName(S("vwl_datum"))->SetValue(FLijst->FieldByName(S("VWL_DATUM"))->Value());
            data.FieldByName(S("vwl_vanuur"))->SetValue(FLijst->FieldByName(S("VWL_VANUUR"))->Value());
            data.FieldByName(S("vwl_totuur"))->SetValue(FLijst->FieldByName(S("VWL_TOTUUR"))->Value());
            // Bit 2 marks a cancelled lesson and bit 8 a remote one, independently of each other:
            // flags 10 (8 + 2) sets both, flags 8 only the second.
            data.FieldByName(S("vwl_vervalt"))->SetAsBoolean((flags & 2) != 0);
            data.FieldByName(S("vwl_afstand"))->SetAsBoolean((flags & 8) != 0);
            // These texts have the same names on both sides apart from case, so one name serves
            // both: "vwk_code" reads from "VWK_CODE".
            for (const char* veld : {"vwk_code", "vwk_omschrijving", "imv_afkorting", "vom_omschrijving", "vwa_code",
                                     "vac_code"})
                data.FieldByName(S(veld))->SetAsString(FLijst->FieldByName(S(veld).toUpper())->AsString());
            data.Post();
        }
        FLijst->GotoBookmark(plaats);
        FLijst->EnableControls();
    }
    // Turns the appended rows into plain data, so the saved file does not carry them as pending
    // inserts.
    data.MergeChangeLog();
    QFile::remove(fileName);
    data.SaveToFile(fileName);
}

void TVWOCursistParticipatiesForm::DoOnGetPrintParams(QStringList& params)
{
    // The report receives the label's text, so the printed filter description equals the one on
    // screen.
    params << S("IS_ID=%1").arg(MasterInt(FSchool, "IS_ID")) << S("LL_ID=%1").arg(MasterInt(FLeerling, "LL_ID"))
           << S("Filter=") + FFilterLabel->text();
    TQumoDBForm::DoOnGetPrintParams(params);
}
