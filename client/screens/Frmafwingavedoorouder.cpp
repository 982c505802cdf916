/*
 * Lists absence reports in an editable grid, limited to the institution or group of a master row.
 * DoSetMasterBrowser picks the provider, fills the parameters and opens the reports; opening then
 * sets up the columns. Every move to another row refreshes the status line and, when the
 * institution differs, reloads the codes for the code column. The period filter works on the
 * reports already opened and leaves the parameters alone. The derived class decides between
 * institution and group through PerInstellingGroep, which can only be asked once construction of
 * this base is over.
 */
#include "Frmafwingavedoorouder.h"

#include "Adminprefs.h"
#include "Dlgdocviewer.h"
#include "Frmdaterange.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "docs/Mgrdocument.h"
#include "rtl/Datetime.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>
#include <utility>

namespace {

// The names ending in IS serve the screen of one institution, those ending in IG the screen of a
// group; SetDefaultBrowserAndProvider picks a matching pair.
constexpr auto cProviderIS = "DSPAfwIngaveDoorOuderIS";
constexpr auto cProviderIG = "DSPAfwIngaveDoorOuderIG";
constexpr auto cBrowserIS = "TAfwIngaveBrowseInstForm";
constexpr auto cBrowserIG = "TAfwBrowseInstellingsGroepForm";
constexpr auto cCodesProvider = "DSPSelectAfwezigheidsCode";
constexpr auto cNotesProvider = "DSPDoktersbriefjes";
constexpr auto cBriefjeField = "DOKTERSBRIEFJE";

// The links of a row: name, screen.
constexpr std::pair<const char*, const char*> cLinks[] = {
    {"LL Afwezigheden", "TLeerlingAfwezigForm"},
    {"Contactgegevens", "TLeerlingContactForm"},
    {"Opvolging Discimus Aanwezigheden", "TOpvolgingAanwezighedenPerLeerlingForm"},
};

// The filter menu's items, in order: caption, name.
constexpr std::pair<const char*, const char*> cFilterItems[] = {
    {"Alles", "miAlles"},
    {"Vandaag", "miVandaag"},
    {"Deze week", "miDezeWeek"},
    {"Periode", "miPeriode"},
};

QString ShortDate(const QDate& date)
{
    // "ddddd" is the Delphi format code for the short date of the settings, not a day name.
    return Sysutils::FormatDateTime(QStringLiteral("ddddd"), date);
}

// A date as the filter compares AF_CREATEDON with it: the start of the day,
// the numbers without leading zeros ("2024-3-5 00:00:00").
QString FilterDate(const QDate& date)
{
    // Each arg call fills the lowest marker left, so the calls must stay in the order year, month,
    // day.
    return QStringLiteral("%1-%2-%3 00:00:00").arg(date.year()).arg(date.month()).arg(date.day());
}

// A day and its half: "05/03/2024 VM".
QString DayAndHalf(const TField* date, const TField* half)
{
    // Without a date the text stays empty, even when a half is filled in.
    if (date->IsNull())
        return QString();
    QString part = QStringLiteral("?");
    // 1 is the morning and 2 the afternoon; any other value shows as a question mark, as in
    // "05/03/2024 ?", so the date itself is not lost.
    switch (half->AsInteger()) {
    case 1:
        part = QStringLiteral("VM");
        break;
    case 2:
        part = QStringLiteral("NM");
        break;
    default:
        break;
    }
    return ShortDate(date->AsDate()) + QLatin1Char(' ') + part;
}

} // namespace

// PerInstellingGroep is pure virtual here and must not be called while this constructor runs. The
// handlers below do use it, but they run when the reports open, and by then the derived object
// exists.
TAfwIngaveDoorOuderForm::TAfwIngaveDoorOuderForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Afwezigheden ingegeven door ouder(s)"));
    SetTabCaption(S("Afwezigheden ingegeven door ouder(s)"));
    // The reports of an institution until the derived screen says which
    // provider it reads (SetDefaultBrowserAndProvider).
    FAfwezigheden = CreateClientDataSet(S(cProviderIS), S("CDSAfwezigheden"));
    FAfwezigheden->SetIDField(S("AF_ID"));
    FAfwezigheden->SetChangedByField(S("AF_VERANDERDDOOR"));
    FAfwezigheden->SetChangedOnField(S("AF_VERANDERDOP"));
    FAfwezigheden->Sort(S("IS_CODE;LL_NAAMSORT;LL_VOORNAAMSORT"));
    FAfwezigheden->AddCalcField(S("AF_VANAF"), TFieldType::ftString, 20);
    FAfwezigheden->AddCalcField(S("AF_TOTENMET"), TFieldType::ftString, 20);
    // CalcFields gives this field no value. It is there so that the grid has a column to put the
    // "Toon" button in.
    FAfwezigheden->AddCalcField(S(cBriefjeField), TFieldType::ftString, 1);
    FAfwezigheden->OnCalcFields = [this](TDataSet& dataSet) { CalcFields(dataSet); };
    FAfwezigheden->AfterOpen = [this](TDataSet& dataSet) {
        // The labels come first because the column widths further down are computed from them.
        dataSet.SetDisplayLabels({{"LL_VOORNAAM", "Voornaam leerling"},
                                  {"LL_NAAM", "Naam leerling"},
                                  {"KL_CODE", "Klascode"},
                                  {"U_NAAMVOLLEDIG", "Ingegeven door"},
                                  {"IS_CODE", "Instelling"},
                                  {"AF_VANAF", "Afwezig vanaf"},
                                  {"AF_TOTENMET", "Afwezig tot en met"},
                                  {"AF_CODE", "Afwezigheidscode"},
                                  {"AF_CODE_FKP", "Afwezigheidscode"},
                                  {cBriefjeField, "Doktersbriefje"},
                                  {"AF_CREATEDON", "Ingegeven op"},
                                  {"AF_OUDERNOTA", "Nota ouder(s)"}});
        // This list decides which fields are visible and also, through SetColumnOrder, in which
        // order they stand. AF_CODE_FKP has a label but is not in it, so it stays hidden.
        const QStringList shown{S("LL_VOORNAAM"), S("LL_NAAM"),  S("KL_CODE"),      S("U_NAAMVOLLEDIG"),
                                S("IS_CODE"),     S("AF_VANAF"), S("AF_TOTENMET"),  S("AF_CODE"),
                                S(cBriefjeField), S("AF_CREATEDON"), S("AF_OUDERNOTA")};
        // The grid does not follow each separate change to the fields until EnableControls below;
        // the two calls must stay paired.
        dataSet.DisableControls();
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetVisible(shown.contains(field->FieldName(), Qt::CaseInsensitive));
        }
        // The institution only where the rows come from several.
        dataSet.FieldByName(S("IS_CODE"))->SetVisible(PerInstellingGroep());
        // In this format "nn" stands for the minutes, since "mm" is the month.
        dataSet.FieldByName(S("AF_CREATEDON"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn"));
        // Wide enough for the titles; the parent's note wider.
        for (const QString& name : shown) {
            TField* field = dataSet.FieldByName(name);
            // The title's length plus three: "Klascode" has 8 characters and gets width 11.
            field->SetDisplayWidth(int(field->DisplayLabel().size()) + 3);
        }
        // This has to follow the loop, which would otherwise set the note to the 16 that its title
        // of 13 characters gives.
        dataSet.FieldByName(S("AF_OUDERNOTA"))->SetDisplayWidth(40);
        dataSet.EnableControls();
        FGrid->SetColumnOrder(shown);
        // The first row needs its codes and status right away, without waiting for the user to
        // move to another row.
        FollowCodes();
        UpdateStatus();
    };
    FAfwezigheden->AfterScroll = [this](TDataSet&) {
        FollowCodes();
        UpdateStatus();
    };
    // With the reports closed, UpdateStatus finds no row and clears the text of the last one.
    FAfwezigheden->AfterClose = [this](TDataSet&) { UpdateStatus(); };
    FSource = CreateDataSource(FAfwezigheden);
    SetMainDataSource(FSource);

    FAfwCodes = CreateClientDataSet(S(cCodesProvider), S("CDSAfwCodes"));
    FAfwCodes->SetIDField(S("AC_ID"));
    FAfwCodes->SetReadOnly(true);
    FAfwCodes->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"AC_CODE", "Code"}, {"AC_OMSCHRIJVING", "Omschrijving"}});
    };
    FDoktersbriefjes = CreateClientDataSet(S(cNotesProvider), S("CDSDoktersbriefjes"));
    FDoktersbriefjes->SetReadOnly(true);

    // Editing a report's code is always allowed here; the server checks
    // the user's rights on the write.
    OnCanEdit = [](TQumoDBForm&) { return true; };
    // The name serves as both name and caption of the link. The toolbar actions below carry it as
    // object name, which is how UpdateLinkActions finds the link again.
    for (const auto& [name, form] : cLinks)
        AddFormLink(S(name), S(name), S(form));

    auto* tools = Named<QToolBar>(S("TBAfwezigheden"), this);
    tools->addAction(RecordAction(S("ABewaren")));
    tools->addAction(RecordAction(S("AAnnuleren")));
    tools->addAction(RecordAction(S("AVernieuwen")));
    tools->addSeparator();
    FFilterButton = Named<QToolButton>(S("BFilterAfwezigheden"), tools);
    FFilterButton->setText(S("Filter afwezigheden"));
    FFilterButton->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilterAfwezigheden"), FFilterButton);
    FFilterButton->setMenu(FFilterMenu);
    // The connection is to the menu and not to its items, so it also holds for items added later.
    // FilterMenuClick tells them apart by object name and ignores names it does not know.
    connect(FFilterMenu, &QMenu::triggered, this,
            [this](QAction* item) { RunUserAction([this, item] { FilterMenuClick(item); }); });
    tools->addWidget(FFilterButton);
    tools->addSeparator();
    for (const auto& [name, form] : cLinks) {
        Q_UNUSED(form);
        auto* action = tools->addAction(S(name));
        action->setObjectName(S(name));
        // The handler keeps its own QString of the name, because the loop variable is gone when
        // the user clicks.
        connect(action, &QAction::triggered, this, Guarded([this, name = S(name)] { OpenFormLink(name); }));
        FLinkActions.append(action);
    }

    FCaption = Named<QLabel>(S("LAfwezigheden"), this);
    QFont bold = FCaption->font();
    bold.setBold(true);
    FCaption->setFont(bold);
    FGrid = Named<TQumoDBgrid>(S("GRAfwezigheden"), this);
    FGrid->SetDataSource(FSource);
    FGrid->SetReadOnly(false);
    FGrid->SetSearchField(S("LL_NAAM"));
    // The two pairs tie a report to one code row: AF_CODE_FKP goes with the key AC_ID and AF_CODE
    // with the code itself. Both pairs are needed to keep the key and the visible code equal.
    FGrid->SetLookupColumn(S("AF_CODE"), FAfwCodes, {S("AC_CODE"), S("AC_OMSCHRIJVING")},
                           {{S("AF_CODE_FKP"), S("AC_ID")}, {S("AF_CODE"), S("AC_CODE")}});
    FGrid->SetButtonColumn(S(cBriefjeField), S("Toon"), [this] { BDoktersbriefjeClick(); });
    FStatus = Named<QLabel>(S("LStatus"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(FCaption);
    layout->addWidget(FGrid, 1);
    layout->addWidget(FStatus);
    resize(1000, 520);

    // The doctor's notes are copied into a folder of the screen's own.
    FTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + S("/qumo-doktersbriefjes-XXXXXX"));
    // The menu is filled, the caption names the unfiltered list, and the links start disabled
    // because no reports are open yet.
    BuildFilterMenu();
    SetAfwCaption(afAlles);
    UpdateLinkActions();
}

// Defined here because the header only declares QTemporaryDir, and the unique_ptr needs the whole
// type to delete it. Deleting it also removes the folder with the copied notes.
TAfwIngaveDoorOuderForm::~TAfwIngaveDoorOuderForm() = default;

void TAfwIngaveDoorOuderForm::DoBeforeCreateFormEvent()
{
    // By now the derived object is complete, so this is the first place where the provider chosen
    // in the constructor can be corrected.
    TQumoDBForm::DoBeforeCreateFormEvent();
    SetDefaultBrowserAndProvider();
}

void TAfwIngaveDoorOuderForm::InitDataModule()
{
    // The reports open for a master row (DoSetMasterBrowser).
}

void TAfwIngaveDoorOuderForm::SetDefaultBrowserAndProvider()
{
    const bool groep = PerInstellingGroep();
    SetDefaultBrowserForm(S(groep ? cBrowserIG : cBrowserIS));
    const QString provider = S(groep ? cProviderIG : cProviderIS);
    // The provider is set only when it differs, so the repeated call from DoSetMasterBrowser
    // changes nothing for a screen that already has the right one.
    if (FAfwezigheden->ProvName() != provider)
        FAfwezigheden->SetProvName(provider);
}

void TAfwIngaveDoorOuderForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    SetDefaultBrowserAndProvider();
    // The order matters: the old rows are closed, the parameters of the chosen provider are
    // fetched, and only then are they looked up by name and filled. Opening comes last.
    FAfwezigheden->Close();
    FAfwezigheden->FetchParams();
    // The reports follow the master's institution (or group).
    const QString key = S(PerInstellingGroep() ? "IG_ID" : "IS_ID");
    // Without a master, or without a data source that has the key field, source is null. The key
    // parameter is then not filled here and the link to a master is cleared below.
    TDataSource* source = master ? FindDataSourceWithField(master, key, false) : nullptr;
    // The current key is copied only from an open master; a closed one has no row to take it from.
    if (source && source->DataSet() && source->DataSet()->Active())
        FAfwezigheden->ParamByName(key)->SetValue(source->DataSet()->FieldByName(key)->Value());
    FAfwezigheden->SetMasterdataSource(source, source ? key : QString());
    FAfwezigheden->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FAfwezigheden->Open();
    // The links depend on there being a row, so they are looked at again after opening.
    UpdateLinkActions();
}

void TAfwIngaveDoorOuderForm::showEvent(QShowEvent* event)
{
    // Items that others put after the four of the screen go.
    const QList<QAction*> items = FFilterMenu->actions();
    // Counting starts after the screen's own four items, at index 4. The list is a copy taken
    // beforehand, so removing an action does not shift the ones still to come.
    for (int i = int(std::size(cFilterItems)); i < items.size(); ++i) {
        FFilterMenu->removeAction(items.at(i));
        // Only actions owned by the menu are deleted; one that belongs to another object is just
        // taken out.
        if (items.at(i)->parent() == FFilterMenu)
            delete items.at(i);
    }
    UpdateLinkActions();
    TQumoDBForm::showEvent(event);
}

void TAfwIngaveDoorOuderForm::BuildFilterMenu()
{
    const QList<QAction*> old = FFilterMenu->actions();
    FFilterMenu->clear();
    qDeleteAll(old);
    // The object names set here are what FilterMenuClick compares, so a caption may change freely
    // but a name must change in both places.
    for (const auto& [caption, name] : cFilterItems) {
        QAction* item = FFilterMenu->addAction(S(caption));
        item->setObjectName(S(name));
    }
}

void TAfwIngaveDoorOuderForm::FilterMenuClick(QAction* item)
{
    const QString name = item->objectName();
    // "Today" and "this week" count from the work date of the preferences, not from the clock of
    // the computer.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    if (name == QLatin1String("miAlles")) {
        DeleteFilterAfwezigheden();
        SetAfwCaption(afAlles);
    } else if (name == QLatin1String("miVandaag")) {
        FilterAfwezigheden(werkdatum);
        SetAfwCaption(afVandaag, werkdatum, werkdatum);
    } else if (name == QLatin1String("miDezeWeek")) {
        // dayOfWeek runs from 1 for Monday to 7 for Sunday. For Wednesday 6 March 2024 it is 3, so
        // two days go off and the week runs from 4 to 10 March.
        const QDate monday = werkdatum.addDays(1 - werkdatum.dayOfWeek());
        const QDate sunday = monday.addDays(6);
        FilterAfwezigheden(monday, sunday);
        SetAfwCaption(afDezeWeek, monday, sunday);
    } else if (name == QLatin1String("miPeriode")) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Selecteer periode"));
        // When the dialog is cancelled, both the filter and the caption stay as they were and so
        // keep matching each other.
        if (dialog.ShowModal() != mrOk)
            return;
        const QDate from = dialog.GetDatum(0);
        const QDate to = dialog.GetDatum(1);
        FilterAfwezigheden(from, to);
        SetAfwCaption(afPeriode, from, to);
    }
}

void TAfwIngaveDoorOuderForm::FilterAfwezigheden(const QDate& date)
{
    // One day is a range that starts and ends on the same date: 5 March 2024 keeps from '2024-3-5
    // 00:00:00' up to '2024-3-6 00:00:00'.
    FilterAfwezigheden(date, date);
}

void TAfwIngaveDoorOuderForm::FilterAfwezigheden(const QDate& from, const QDate& to)
{
    // The filter is off while its text changes and goes on again with the new text complete.
    FAfwezigheden->SetFiltered(false);
    // The upper bound is the start of the next day, so a report entered at 23:59 on the last day
    // still counts. addDays also crosses the end of a month: a last day of 31 March gives
    // '2024-4-1 00:00:00'.
    FAfwezigheden->SetFilter(S("AF_CREATEDON >= '") + FilterDate(from) + S("' AND AF_CREATEDON < '")
                             + FilterDate(to.addDays(1)) + S("'"));
    FAfwezigheden->SetFiltered(true);
}

void TAfwIngaveDoorOuderForm::DeleteFilterAfwezigheden()
{
    FAfwezigheden->SetFilter(QString());
    FAfwezigheden->SetFiltered(false);
}

// Only the text changes here; the filter is set separately, so callers do both. The dates are the
// first and last day as the user sees them, not the bound one day later that the filter uses.
// afAlles ignores both dates and afVandaag uses only the first.
void TAfwIngaveDoorOuderForm::SetAfwCaption(TAfwFilter kind, const QDate& from, const QDate& to)
{
    QString caption;
    switch (kind) {
    case afAlles:
        caption = S("Alle afwezigheden");
        break;
    case afVandaag:
        caption = Sysutils::Format(S("Afwezigheden ingegeven op %s"), {ShortDate(from)});
        break;
    case afDezeWeek:
        caption = Sysutils::Format(S("Afwezigheden ingegeven in de week van %s tot %s"), {ShortDate(from), ShortDate(to)});
        break;
    case afPeriode:
        caption = Sysutils::Format(S("Afwezigheden ingegeven in de periode van %s tot %s"),
                                   {ShortDate(from), ShortDate(to)});
        break;
    }
    FCaption->setText(caption);
}

QString TAfwIngaveDoorOuderForm::AfwCaption() const
{
    return FCaption->text();
}

QString TAfwIngaveDoorOuderForm::TempFolder() const
{
    // When the screen's own folder could not be made, the system's temporary folder takes its
    // place, so a note can still be shown.
    return FTempDir && FTempDir->isValid() ? FTempDir->path() : QDir::tempPath();
}

void TAfwIngaveDoorOuderForm::GetAfwCodes(int isID)
{
    // The codes are closed first, because new parameter values count only when the data set is
    // opened again.
    FAfwCodes->Close();
    FAfwCodes->ParamByName(S("IS_ID"))->SetValue(isID);
    FAfwCodes->ParamByName(S("Kalender"))->SetValue(S("-"));
    FAfwCodes->ParamByName(S("Leerling"))->SetValue(S("+"));
    FAfwCodes->Sort(S("AC_CODE"));
    FAfwCodes->Open();
    // The institution is noted after opening. If Open throws, the old number stays and FollowCodes
    // tries again at the next row.
    FCodesISID = isID;
}

void TAfwIngaveDoorOuderForm::FollowCodes()
{
    // The code column offers the codes of the current row's institution.
    if (!FAfwezigheden->Active() || FAfwezigheden->IsEmpty())
        return;
    // The codes are loaded again only when the institution changes: moving over rows with IS_ID
    // 12, 12 and 15 loads them twice. The test on Active also covers codes that were closed or
    // never opened.
    const int isID = FAfwezigheden->FieldByName(S("IS_ID"))->AsInteger();
    if (isID != FCodesISID || !FAfwCodes->Active())
        GetAfwCodes(isID);
}

void TAfwIngaveDoorOuderForm::CalcFields(TDataSet& dataSet)
{
    // Both texts are built the same way from a date and its half: AF_TOT on 6 March 2024 with
    // AF_TOTUUR 2 becomes "06/03/2024 NM".
    dataSet.FieldByName(S("AF_VANAF"))
        ->SetAsString(DayAndHalf(dataSet.FieldByName(S("AF_VAN")), dataSet.FieldByName(S("AF_VANUUR"))));
    dataSet.FieldByName(S("AF_TOTENMET"))
        ->SetAsString(DayAndHalf(dataSet.FieldByName(S("AF_TOT")), dataSet.FieldByName(S("AF_TOTUUR"))));
}

void TAfwIngaveDoorOuderForm::UpdateStatus()
{
    // Both a closed and an empty list clear the label, so it does not keep naming a pupil who is
    // no longer shown.
    if (!FAfwezigheden->Active() || FAfwezigheden->IsEmpty()) {
        FStatus->clear();
        return;
    }
    QStringList parts;
    for (const char* name : {"LL_VOORNAAM", "LL_NAAM", "IS_CODE", "IU_STAMBOEKNUMMER"})
        parts.append(FAfwezigheden->FieldByName(S(name))->AsString());
    // simplified removes the double spaces that empty fields leave behind: "A", "", "12" and ""
    // join to "A  12 " and show as "A 12".
    FStatus->setText(parts.join(QLatin1Char(' ')).simplified());
}

void TAfwIngaveDoorOuderForm::UpdateLinkActions()
{
    // The state is worked out here once for all links; it is refreshed after opening for a master
    // and each time the screen is shown.
    const bool hasRow = FAfwezigheden->Active() && !FAfwezigheden->IsEmpty();
    for (QAction* action : std::as_const(FLinkActions)) {
        const TQumoFormLink* link = FormLinkByName(action->objectName());
        // A link needs a current row and a target screen that the form manager knows; without that
        // screen its button stays disabled.
        action->setEnabled(hasRow && link && FormManager().FindFormDef(link->FormClassName));
    }
}

void TAfwIngaveDoorOuderForm::BDoktersbriefjeClick()
{
    // The button belongs to a row, so without one there is no absence to look up.
    if (!FAfwezigheden->Active() || FAfwezigheden->IsEmpty())
        return;
    GetAndShowDoctorsNote(FAfwezigheden->FieldByName(S("AF_ID"))->AsInteger(), *FDoktersbriefjes, TempFolder());
}

void TAfwIngaveDoorOuderForm::GetAndShowDoctorsNote(int afID, TQumoClientDataSet& notes, const QString& folder)
{
    // The same data set serves every absence, so it is closed and opened again with the new AF_ID.
    notes.Close();
    notes.ParamByName(S("AF_ID"))->SetValue(afID);
    notes.Open();
    notes.First();
    TDocument document;
    if (!notes.IsEmpty())
        document.LoadFromDataset(notes);
    // The test is on the name and not on the number of rows, so a row whose document has a blank
    // name ends in the same message as no row at all.
    if (document.DisplayFileName().trimmed().isEmpty()) {
        Qumodlg::ShowMessage(S("Geen doktersbriefje gevonden voor deze afwezigheid."));
        return;
    }
    // Under the file-name part of the name only, made safe for the folder.
    const QString file = DocumentManager().CopyDocumentToFolder(folder, document);
    // The viewer has the screen as parent, but the unique_ptr deletes it as soon as ShowModal is
    // over. Otherwise each note viewed would leave a hidden viewer until the screen closes.
    std::unique_ptr<TDocViewer> viewer(new TDocViewer(this));
    viewer->SetDocumentFile(file);
    viewer->SetCaption(S("Doktersbriefje"));
    viewer->ShowModal();
}
