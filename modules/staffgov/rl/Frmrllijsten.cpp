/*
 * Lists RL documents by person, institution or institution group, and opens the details, the
 * wizard and the prints from the current row. TRLLijstForm does the shared work; the subclasses
 * hand it a TListDef with provider and parameter and add their reports, menu items and wizard
 * values. Opening FRL drives the rest: AfterOpen arranges the columns, calls AfterListOpen, then
 * applies the filter and the caption. A choice of period or school ends in the same ApplyFilter
 * and UpdateCaption, so the filter is rebuilt from the form's fields each time. A print may narrow
 * that filter and puts it back afterwards.
 */
#include "Frmrllijsten.h"

#include "Adminprefs.h"
#include "Docsignutils.h"
#include "Frmdaterange.h"
#include "Frmrlwizard.h"
#include "Iscolor.h"
#include "Recordkeys.h"
#include "Schoolfilteritem.h"
#include "Schermdelen.h"
#include "Screenrights.h"
#include "comn/Qumoutils.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cDocumentTypes = "DSDT";
constexpr auto cLinkDetails = "Details";
constexpr auto cLinkNieuweRL = "Nieuwe RL";
constexpr auto cReportOfficieel = "Officiële afdruk";
constexpr auto cReportZending = "Details van de zending";

QString ShortDate(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

// For the caption only. Qt writes the month as MM, where mm would give minutes. Filter text uses
// ShortDate instead, which follows the format of DateToStr.
QString CaptionDate(const QDate& date)
{
    return date.toString(S("dd/MM/yyyy"));
}

} // namespace

// --- TRLLijstForm

TRLLijstForm::TRLLijstForm(QWidget* parent, const TListDef& def) : TQumoDBForm(parent), FDef(def)
{
    SetGroup(S("Personeel"));
    // The same bounds as opAlle, so a custom period that was never filled in lets the same dates
    // through.
    FCustomBeginDatum = QDate(1900, 1, 1);
    FCustomEindDatum = Admtypes::EndOfZerozu;

    FRL = CreateClientDataSet(S(def.Provider), S("CDSRL"));
    Recordkeys::SetKeyAndStamp(FRL, "RL_");
    FRL->SetIndexFieldNames(S("RL_DATUMGELDIGHEID"));
    FRL->AddCalcField(S("DigiSign"), TFieldType::ftBoolean);
    // Only the lowest bit of DC_FLAGS counts: 5 gives true, 4 gives false.
    FRL->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("DigiSign"))->SetAsBoolean((dataSet.FieldByName(S("DC_FLAGS"))->AsInteger() & 1) != 0);
    };
    FDSRL = CreateDataSource(FRL);
    FShowRL = CreateClientDataSet(S("DSPShowRL"), S("CDSShowRL"));
    FRLDetail = CreateClientDataSet(S("DSPRLDetail"), S("CDSRLDetail"));
    SetMainDataSource(FDSRL);
    SetMasterKey(FRL, S(def.Param));
    // The list itself changes nothing; the details screen it opens keeps
    // the user's rights (a document is deleted there).
    FRL->SetReadOnly(true);
    Screenrights::NoRecordChanges(*this);

    const struct
    {
        const char* Name;
        int Type;
    } types[] = {{"RL 1", 1}, {"RL 2", 2}, {"RL 4", 4}, {"RL 5", 5},   {"RL 6", 6},   {"RL 7", 7},
                 {"RL 8", 8}, {"RL 9", 9}, {"RL 10", 10}, {"RL 11", 11}, {"RL13", 13}};
    for (const auto& type : types)
        FRL->AddNamedFilter(S(type.Name), S("RL_TYPE = %1").arg(type.Type), true, 1);
    const struct
    {
        const char* Name;
        const char* Status;
    } statussen[] = {{"Verzonden", "V"},       {"Te verzenden", "X"}, {"Bevestigd", "B"},
                     {"Foute berichten", "F"}, {"In opmaak", "O"},    {"Zending aangemaakt", "Z"}};
    for (const auto& status : statussen)
        FRL->AddNamedFilter(S(status.Name), S("RL_STATUSVERZENDING = '%1'").arg(S(status.Status)), true, 2);

    // This handler is set before the grid exists, hence the test on FGrid. AfterListOpen must come
    // before ApplyFilter, because the person list clears its school choice there and the filter
    // and caption have to be built from the cleared values.
    FRL->AfterOpen = [this](TDataSet& dataSet) {
        const std::pair<const char*, const char*> labels[] = {{"RL_TYPE", "Type"},
                                  {"DC_OMSCHRIJVING", "Omschrijving"},
                                  {"RL_DATUMGELDIGHEID", "Geldig"},
                                  {"PS_CODE", "Code"},
                                  {"PS_STAMBOEKNUMMER", "Stamboeknummer"},
                                  {"PS_VOORNAAM", "Voornaam"},
                                  {"PS_NAAM", "Naam"},
                                  {"RL_STATUSVERZENDING", "Status"},
                                  {"RL_DATUMVERZENDING", "Verzonden"},
                                  {"RL_ZENDING", "Ref. zending"},
                                  {"RL_DATUMTERUGZENDING", "Terugzending"},
                                  {"RL_TERUGZENDING", "Ref. Terugzending"},
                                  {"RL_GEBEURTENISCODE", "Gebeurteniscode"},
                                  {"RL_BESTEMMING", "Bestemming"},
                                  {"IS_CODE", "Instelling"},
                                  {"SC_INSTELLINGSNUMMER", "InstellingsNr"},
                                  {"P_CODE", "Hoofdstructuur"},
                                  {"IS_NAAMGEBRUIKER", "Naam instelling"},
                                  {"IC_NAAM", "Contactpersoon naam"},
                                  {"IC_VOORNAAM", "Contactpersoon voornaam"},
                                  {"IC_TELEFOON", "Contactpersoon tel."},
                                  {"DigiSign", "DigiSign"}};
        // A label whose field the provider does not deliver is skipped, so one table can serve all
        // the lists.
        for (const auto& [name, label] : labels)
            if (TField* field = dataSet.FindField(S(name)))
                field->SetDisplayLabel(S(label));
        QStringList columns{S("RL_TYPE"), S("DC_OMSCHRIJVING"), S("RL_DATUMGELDIGHEID")};
        // In the list of one person these columns would repeat the same values on every row.
        if (!FDef.PerPersoneel)
            columns << S("PS_CODE") << S("PS_STAMBOEKNUMMER") << S("PS_VOORNAAM") << S("PS_NAAM");
        columns << S("RL_STATUSVERZENDING") << S("RL_DATUMVERZENDING") << S("RL_ZENDING") << S("RL_DATUMTERUGZENDING")
                << S("RL_TERUGZENDING") << S("RL_GEBEURTENISCODE") << S("RL_BESTEMMING") << S("IS_CODE")
                << S("SC_INSTELLINGSNUMMER") << S("P_CODE") << S("IS_NAAMGEBRUIKER") << S("IC_NAAM") << S("IC_VOORNAAM")
                << S("IC_TELEFOON") << S("DigiSign");
        // Visibility is set both ways for each field, so RL_ID, IS_ID and DC_FLAGS stay readable
        // for the code but out of the grid. A new column shows only once its name is added to the
        // list above.
        for (int i = 0; i < dataSet.FieldCount(); ++i) {
            TField* field = dataSet.Fields(i);
            field->SetVisible(columns.contains(field->FieldName()));
        }
        dataSet.FieldByName(S("RL_DATUMGELDIGHEID"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("RL_DATUMVERZENDING"))->SetDisplayFormat(S("dd/mm/yyyy"));
        dataSet.FieldByName(S("RL_DATUMTERUGZENDING"))->SetDisplayFormat(S("dd/mm/yyyy"));
        if (FGrid)
            FGrid->SetColumnOrder(columns);
        AfterListOpen();
        ApplyFilter();
        UpdateCaption();
    };

    AddFormLink(S(cLinkDetails), S("Details"), S("TRLDetailsForm"), true);
    SetFieldsToParams({S("RL_ID")});
    AddFormLink(S(cLinkNieuweRL), S("Nieuwe RL"), TRLWizardForm::StaticClassName());
    FindFormLink(S(cLinkNieuweRL))->Snapshot = true;

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    FCaption = Named<QLabel>(S("LCaption"), this);
    top->addWidget(FCaption, 1);
    FFilterButton = Named<QToolButton>(S("SBFilter"), this);
    FFilterButton->setText(S("Filter"));
    FFilterButton->setToolTip(S("Filter RL-documenten"));
    FFilterButton->setPopupMode(QToolButton::InstantPopup);
    FFilterMenu = Named<QMenu>(S("PMFilter"), FFilterButton);
    auto* periodes = new QActionGroup(FFilterMenu);
    const struct
    {
        const char* Name;
        const char* Caption;
    } items[] = {{"miAlle", "&Alle"},
                 {"miBeginSchooljaar", "&Begin schooljaar"},
                 {"miVolledigSchooljaar", "&Volledig schooljaar"},
                 {"miHuidig", "&Huidig"},
                 {"miPeriode", "&Periode"}};
    // The position of an item is cast to TLoopbaanPeriode, so the items have to keep the order of
    // that enum's values.
    for (int tag = 0; tag < 5; ++tag) {
        QAction* action = FFilterMenu->addAction(S(items[tag].Caption));
        action->setObjectName(S(items[tag].Name));
        action->setCheckable(true);
        action->setData(tag);
        periodes->addAction(action);
        connect(action, &QAction::triggered, this,
                Guarded([this, tag] { ChoosePeriode(static_cast<TLoopbaanPeriode>(tag)); }));
        FPeriodeItems << action;
    }
    // A click ticks an item before its handler runs, so cancelling the date dialog would leave the
    // wrong one ticked. Setting the ticks from FRLDocPeriode at each opening corrects that and
    // also follows a restored setting.
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : std::as_const(FPeriodeItems))
            action->setChecked(action->data().toInt() == int(FRLDocPeriode));
    });
    FFilterButton->setMenu(FFilterMenu);
    top->addWidget(FFilterButton);
    layout->addLayout(top);

    FGrid = Schermdelen::Grid(this, "GRRL", FDSRL);
    FGrid->OnDblClick = Guarded([this] { OpenDefaultFormLink(); });
    layout->addWidget(FGrid, 1);

    // Sets the dates and the caption before there is data; ApplyFilter returns at once because FRL
    // is still closed.
    ComputePeriode();
}

// Gives -1 both when the parameter does not exist and when it is still null.
int TRLLijstForm::ParamValue() const
{
    TParam* param = FRL->FindParam(S(FDef.Param));
    return param && !param->IsNull() ? param->Value().toInt() : -1;
}

void TRLLijstForm::InitDataModule()
{
    // An unset parameter (-1) or a zero leaves the list closed, and a list that is already open is
    // not read again.
    if (!FRL->Active() && ParamValue() > 0)
        FRL->Open();
}

// Turns the chosen period into two dates, both included. With 15 March as working date, opHuidig
// gives 15 March twice, opBeginSchooljaar runs from the start of the working year to 15 March, and
// opVolledigSchooljaar has the same start but an end date derived from the school year.
void TRLLijstForm::ComputePeriode()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    switch (FRLDocPeriode) {
    case opAlle:
        FBeginDatum = QDate(1900, 1, 1);
        FEindDatum = Admtypes::EndOfZerozu;
        break;
    case opBeginSchooljaar:
        FBeginDatum = Adminprefs::StartOfWerkJaar();
        FEindDatum = werkdatum;
        break;
    case opVolledigSchooljaar:
        FBeginDatum = Adminprefs::StartOfWerkJaar();
        FEindDatum = Dbchecks::GetSchooljaarEndExtFrom(werkdatum);
        break;
    case opHuidig:
        FBeginDatum = FEindDatum = werkdatum;
        break;
    case opCustom:
        FBeginDatum = FCustomBeginDatum;
        FEindDatum = FCustomEindDatum;
        break;
    }
    ApplyFilter();
    UpdateCaption();
}

void TRLLijstForm::SetPeriode(TLoopbaanPeriode periode)
{
    FRLDocPeriode = periode;
    ComputePeriode();
}

// Only stores the dates. They take effect in ComputePeriode, and only while the period is
// opCustom, so a caller follows this with SetPeriode or ComputePeriode.
void TRLLijstForm::SetCustomPeriode(const QDate& begin, const QDate& end)
{
    FCustomBeginDatum = begin;
    FCustomEindDatum = end;
}

void TRLLijstForm::ChoosePeriode(TLoopbaanPeriode periode)
{
    if (periode == opCustom) {
        TDateRangeForm dialog(this);
        dialog.SetCaption(S("Periode voor RL-documenten"));
        // The dialog starts from the dates now in force, whichever period set them. Cancelling
        // returns before anything is stored, so the period, filter and caption stay as they were.
        dialog.SetDatum(0, FBeginDatum);
        dialog.SetDatum(1, FEindDatum);
        if (dialog.ShowModal() != mrOk)
            return;
        SetCustomPeriode(dialog.GetDatum(0), dialog.GetDatum(1));
    }
    SetPeriode(periode);
}

QString TRLLijstForm::LocalFilterText() const
{
    // Both comparisons include their date, so a period of one day still finds the documents of
    // that day. The school condition can only narrow this further.
    QString text = S("RL_DATUMGELDIGHEID >= '") + ShortDate(FBeginDatum) + S("' AND RL_DATUMGELDIGHEID <= '")
                   + ShortDate(FEindDatum) + S("'");
    const QString school = SchoolFilterText();
    if (!school.isEmpty())
        text += S(" AND ") + school;
    return text;
}

void TRLLijstForm::ApplyFilter()
{
    // This also runs from the constructor and from restoring the settings, when the list may be
    // closed. Nothing is lost then, as AfterOpen applies the filter later.
    if (!FRL || !FRL->Active())
        return;
    FRL->SetFilter(LocalFilterText());
    FRL->SetFiltered(true);
    // Back on a row the filter lets through.
    FRL->Next();
    FRL->Prior();
}

QString TRLLijstForm::CaptionText() const
{
    QString text;
    if (FRLDocPeriode != opAlle) {
        // A period of one day, as opHuidig gives, is worded with a single date. For opAlle no
        // dates are shown, since its bounds are only outer limits.
        if (FBeginDatum != FEindDatum)
            text = S("RL-documenten met geldigheidsdatum van %1 tot %2").arg(CaptionDate(FBeginDatum), CaptionDate(FEindDatum));
        else
            text = S("RL-documenten met geldigheidsdatum %1").arg(CaptionDate(FBeginDatum));
    } else {
        text = S("Alle RL-documenten");
    }
    const QString school = SchoolCaptionText();
    if (!school.isEmpty())
        text = text.isEmpty() ? school : text + S(" - ") + school;
    return text;
}

void TRLLijstForm::UpdateCaption()
{
    if (FCaption)
        FCaption->setText(CaptionText());
}

// --- links

void TRLLijstForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (auto* wizard = dynamic_cast<TRLWizardForm*>(&form)) {
        // The wizard of a snapshot link outlives this list.
        QPointer<TRLLijstForm> lijst(this);
        wizard->OnNewRL = [lijst](TRLWizardForm& sender) {
            if (lijst)
                lijst->NewRL(sender);
        };
        HandWizardValues(*wizard);
    }
}

void TRLLijstForm::HandWizardValues(TRLWizardForm& wizard)
{
    wizard.SetISID(ParamValue());
}

void TRLLijstForm::NewRL(TRLWizardForm& wizard)
{
    const int id = wizard.RLId();
    // Reopening runs AfterOpen, which rebuilds the filter and in the person list drops the school
    // choice. The new row can therefore only be looked up afterwards, and only when the wizard
    // gave an id above zero.
    FRL->Close();
    FRL->Open();
    if (id > 0)
        FRL->LocateID(id);
}

// --- settings

void TRLLijstForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    // Saves the kind of period and the custom dates, but not FBeginDatum and FEindDatum: those are
    // worked out again from the working date when the settings are restored.
    Admtypes::SavePeriode(ini, section, FRLDocPeriode, FCustomBeginDatum, FCustomEindDatum);
}

void TRLLijstForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    // The old settings have to be moved before RestorePeriode reads the section. The values set
    // below are the starting point for that read and amount to all dates.
    MoveOldSettings(ini, Admtypes::OldPeriodeSection(), section, Admtypes::PeriodeKeys());
    TLoopbaanPeriode periode = opAlle;
    QDate begin(1900, 1, 1);
    QDate end = Admtypes::EndOfZerozu;
    Admtypes::RestorePeriode(ini, section, periode, begin, end);
    FRLDocPeriode = periode;
    // The custom dates are kept even when another period is active, so a later opCustom finds
    // them. ComputePeriode comes last, once the period and both dates are in place.
    SetCustomPeriode(begin, end);
    ComputePeriode();
}

// --- printing

void TRLLijstForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoDBForm::DoOnGetPrintParams(params);
    if (FRL->Active() && !FRL->IsEmpty()) {
        params << S("RL_ID=%1").arg(FRL->FieldByName(S("RL_ID"))->AsInteger())
               << S("RL_TYPE=%1").arg(FRL->FieldByName(S("RL_TYPE"))->AsInteger());
        // The list's own parameter follows below, so the row supplies only the other keys. The
        // person list takes IS_ID here and gets PS_ID from FDef.Param; the other lists take DC_ID
        // and PS_ID here and get IS_ID or IG_ID below.
        if (FDef.PerPersoneel)
            params << S("IS_ID=%1").arg(FRL->FieldByName(S("IS_ID"))->AsInteger());
        else
            params << S("DC_ID=%1").arg(FRL->FieldByName(S("DC_ID"))->AsInteger())
                   << S("PS_ID=%1").arg(FRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger());
    }
    // Added for an empty or closed list too; an unset parameter is passed as -1, for example
    // PS_ID=-1.
    params << S("%1=%2").arg(S(FDef.Param)).arg(ParamValue());
    AddSignParams(params);
}

QString TRLLijstForm::GetReportFileName(const QString& reportName)
{
    // The report is registered as rl.arf, but a current row replaces that name: type 13 asks for
    // rl13.arf. Without a row the file name of the base class is used.
    if (reportName == S(cReportOfficieel) && FRL->Active() && !FRL->IsEmpty()) {
        // The layout of the row's type: the report folder's, else the one
        // the module ships.
        const QString file = S("rl%1.arf").arg(FRL->FieldByName(S("RL_TYPE"))->AsInteger());
        Appqumoglue::MaybeInitAppPrint();
        TPrintManager* manager = Printmanager::PrintManager();
        return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
    }
    // The overviews: the report folder's layout, else the module's.
    const QString file = TQumoDBForm::GetReportFileName(reportName);
    // Only the reports registered on this form are looked up among the shipped layouts; any other
    // name keeps the file the base class gave.
    for (const TQumoReportDef& def : ReportDefs())
        if (def.Name == reportName && def.Name != S(cReportOfficieel)) {
            Appqumoglue::MaybeInitAppPrint();
            TPrintManager* manager = Printmanager::PrintManager();
            return manager ? manager->ReportFileOrShipped(file, S(":/staffgov/reports")) : file;
        }
    return file;
}

void TRLLijstForm::DoPrint(const QString& reportName, TPrintMode mode, const QString& format, const QString& fileName)
{
    // A print of part of the list (its type, its shipment) prints the rows
    // of the list that belong to it; the list comes back as it was, on its
    // row.
    const QString filter = ListReportFilter(reportName);
    // The report's condition was worked out first, so its error for an unsent document is raised
    // before the dataset is touched. Without rows there is nothing to narrow and no row to return
    // to.
    if (!FRL->Active() || FRL->IsEmpty()) {
        TQumoDBForm::DoPrint(reportName, mode, format, fileName);
        return;
    }
    // Puts the list back however the print ends, by return or by exception. An exception must not
    // leave a destructor, so errors are swallowed here. EnableControls stands outside the try
    // block so that it matches DisableControls in either case.
    struct TRestore
    {
        TQumoClientDataSet* DataSet;
        QString Filter;
        bool Filtered;
        int ID;
        ~TRestore()
        {
            try {
                DataSet->SetFiltered(false);
                DataSet->SetFilter(Filter);
                DataSet->SetFiltered(Filtered);
                // The row is looked up only after the old filter is back, as the print's narrower
                // filter could hide it.
                DataSet->Locate(QStringLiteral("RL_ID"), ID);
            } catch (...) {
            }
            DataSet->EnableControls();
        }
    } restore{FRL, FRL->Filter(), FRL->Filtered(), FRL->FieldByName(S("RL_ID"))->AsInteger()};
    FRL->DisableControls();
    if (!filter.isEmpty()) {
        FRL->SetFiltered(false);
        // The condition is added to the filter in force, so the print holds only rows the list
        // itself shows, as in (current filter) AND (RL_TYPE = 7). The parentheses keep each part
        // whole. Without an active filter the condition stands alone.
        FRL->SetFilter(restore.Filtered && !restore.Filter.trimmed().isEmpty()
                           ? S("(%1) AND (%2)").arg(restore.Filter, filter)
                           : filter);
        FRL->SetFiltered(true);
        FRL->First();
    }
    TQumoDBForm::DoPrint(reportName, mode, format, fileName);
}

// An empty result means that the list prints as it stands. The reports are recognised by name: the
// ending "van dit type" covers the overview of the person list and that of the other lists, so a
// renamed report has to keep it.
QString TRLLijstForm::ListReportFilter(const QString& reportName) const
{
    if (!FRL->Active() || FRL->IsEmpty())
        return {};
    if (reportName.endsWith(S("van dit type")))
        return S("RL_TYPE = %1").arg(FRL->FieldByName(S("RL_TYPE"))->AsInteger());
    // The documents that went in the same shipment as the current one.
    if (reportName == S(cReportZending)) {
        const QString zending = FRL->FieldByName(S("RL_ZENDING"))->AsString();
        if (zending.isEmpty())
            Qumoutils::RaiseClientError(S("Dit RL-document werd nog niet verzonden."));
        // Quotes are doubled to keep the filter text valid: A'1 becomes 'A''1'.
        return S("RL_ZENDING = '%1'").arg(QString(zending).replace(S("'"), S("''")));
    }
    return {};
}

TDataSet* TRLLijstForm::ListReportDataSet(const QString& reportName)
{
    if (reportName == S(cReportOfficieel)) {
        // Called for its effect: it reopens FShowRL on the current row before that dataset is
        // handed out.
        ExtraReportDataSets();
        return FShowRL;
    }
    return TQumoDBForm::ListReportDataSet(reportName);
}

QList<TDataSet*> TRLLijstForm::ExtraReportDataSets() const
{
    if (!FRL->Active() || FRL->IsEmpty())
        return {};
    const int id = FRL->FieldByName(S("RL_ID"))->AsInteger();
    // Although the method is const, it closes and reopens both datasets, so each call reads the
    // document that is current at that moment. The new RL_ID is set while they are closed, so that
    // the opening uses it.
    for (TQumoClientDataSet* dataSet : {FShowRL, FRLDetail}) {
        dataSet->Close();
        dataSet->ParamByName(S("RL_ID"))->SetAsInteger(id);
        dataSet->Open();
    }
    return {FShowRL, FRLDetail};
}

// --- signing

QString TRLLijstForm::PackageName(const QString&)
{
    return TQumoDocsignUtils::RLDescription(FRL, PackageNaamField(), PackageVoornaamField());
}

QString TRLLijstForm::DocumentName(const QString&)
{
    return TQumoDocsignUtils::RLDocumentName(FRL);
}

int TRLLijstForm::GetPersoonID()
{
    // Like the other signing methods this reads the current row, so the list has to be open and on
    // a document.
    return FRL->FieldByName(S("RL_PERSONEEL_FK"))->AsInteger();
}

int TRLLijstForm::GetDocumentSourceType()
{
    TQumoParamClientDataset types(S(cDocumentTypes), GetConnection());
    // The type is looked up by a code built from the row: type 7 gives RL7.
    return int(types.IDFromCode(S("RL%1").arg(FRL->FieldByName(S("RL_TYPE"))->AsInteger())));
}

int TRLLijstForm::GetDocumentSourceId()
{
    return FRL->FieldByName(S("RL_ID"))->AsInteger();
}

TField* TRLLijstForm::GetInstellingIDField()
{
    return FRL->FieldByName(S("IS_ID"));
}

int TRLLijstForm::GetStafPsID()
{
    // A different key from RL_PERSONEEL_FK, which GetPersoonID returns.
    return FRL->FieldByName(S("RL_HANDTEKENINGVAN_FK"))->AsInteger();
}

// --- TRLPerPersoneelForm

TRLPerPersoneelForm::TRLPerPersoneelForm(QWidget* parent)
    : TRLLijstForm(parent, {"DSPRLPerPersoneel", "PS_ID", true})
{
    SetCaption(S("PS Steekkaart Overzicht RL's per personeelslid"));
    SetTabCaption(S("RLs"));
    SetHelpContext(900199);
    SetDefaultBrowserForm(S("TPersoneelOverzichtForm"));
    FindFormLink(S(cLinkNieuweRL))->Modal = true;
    AddReportDef(S("Overzicht RLs"), S("oprl.arf"));
    AddReportDef(S("Overzicht RLs van dit type"), S("oprlt.arf"));
    AddReportDef(S(cReportOfficieel), S("rl.arf"));
    Iscolor::UseISColorScheme(*FGrid);

    FFilterMenu->addSeparator();
    FAlleScholen = FFilterMenu->addAction(S("Alle scholen"));
    FAlleScholen->setObjectName(S("miAlleScholen"));
    FAlleScholen->setCheckable(true);
    FAlleScholen->setChecked(true);
    // This group is exclusive and separate from that of the periods, so one school item and one
    // period can be ticked at the same time. RebuildSchoolItems adds the schools to it.
    FSchoolGroup = new QActionGroup(FFilterMenu);
    FSchoolGroup->addAction(FAlleScholen);
    connect(FAlleScholen, &QAction::triggered, this, Guarded([this] { ChooseSchool(-1); }));
    connect(FFilterMenu, &QMenu::aboutToShow, this, [this] {
        FAlleScholen->setChecked(FInstellingID == -1);
        for (QAction* action : FFilterMenu->actions())
            if (auto* item = dynamic_cast<TSchoolFilterItem*>(action))
                item->setChecked(item->FISID == FInstellingID);
    });
    // Until the list is open there is nothing to filter on.
    FFilterButton->setEnabled(false);
    // Off before each opening and on again in AfterListOpen, so the menu cannot be used while its
    // schools belong to the previous rows. AfterOpen itself is taken by the base class; replacing
    // it here would lose the columns, filter and caption.
    FRL->BeforeOpen = [this](TDataSet&) { FFilterButton->setEnabled(false); };
}

void TRLPerPersoneelForm::AfterListOpen()
{
    // The newly opened rows need not contain the school chosen before, so the choice goes back to
    // all schools. The base class applies the filter right after this.
    FInstellingID = -1;
    FSchoolFilter.clear();
    FCaptionRLDocsInSchool.clear();
    RebuildSchoolItems();
    FFilterButton->setEnabled(true);
}

void TRLPerPersoneelForm::RebuildSchoolItems()
{
    // A copy of the menu's list, because deleting an action also takes it out of the menu.
    // Everything after "Alle scholen" is removed, so a fixed item has to come before it.
    const QList<QAction*> actions = FFilterMenu->actions();
    const int alle = actions.indexOf(FAlleScholen);
    for (int i = alle + 1; i < actions.size(); ++i)
        delete actions.at(i);
    FAlleScholen->setChecked(true);
    QSet<int> seen;
    const TBookmark here = FRL->GetBookmark();
    const QString filter = FRL->Filter();
    const bool filtered = FRL->Filtered();
    // The filter is off during the walk, so schools whose documents all fall outside the period
    // are offered too.
    FRL->SetFiltered(false);
    for (FRL->First(); !FRL->Eof(); FRL->Next()) {
        // Each institution gets one item, described from the first row it is met in: rows with
        // IS_ID 12, 12, 0 and 15 give items for 12 and 15.
        const int isID = FRL->FieldByName(S("IS_ID"))->AsInteger();
        if (isID <= 0 || seen.contains(isID))
            continue;
        seen.insert(isID);
        const QString descr = S("%1 (%2 %3)").arg(FRL->FieldByName(S("SC_INSTELLINGSNUMMER"))->AsString(),
                                                  FRL->FieldByName(S("IS_CODE"))->AsString(),
                                                  FRL->FieldByName(S("IS_NAAMGEBRUIKER"))->AsString());
        auto* item = Named<TSchoolFilterItem>(S("miSchool%1").arg(isID), FFilterMenu, isID, descr);
        FSchoolGroup->addAction(item);
        FFilterMenu->addAction(item);
        connect(item, &QAction::triggered, this, Guarded([this, isID] { ChooseSchool(isID); }));
    }
    FRL->SetFilter(filter);
    FRL->SetFiltered(filtered);
    // The filter is back by now and the bookmark may no longer be usable, hence the test.
    if (FRL->BookmarkValid(here))
        FRL->GotoBookmark(here);
}

void TRLPerPersoneelForm::ChooseSchool(int isID)
{
    // A choice counts only if the menu has an item for it. For -1, or an id without an item, the
    // cleared values stay and all schools are shown; for 12 the filter part becomes IS_ID = 12.
    FInstellingID = -1;
    FSchoolFilter.clear();
    FCaptionRLDocsInSchool.clear();
    for (QAction* action : FFilterMenu->actions())
        if (auto* item = dynamic_cast<TSchoolFilterItem*>(action); item && item->FISID == isID && isID != -1) {
            FInstellingID = isID;
            FSchoolFilter = S("IS_ID = %1").arg(isID);
            FCaptionRLDocsInSchool = S(" school: %1").arg(item->FDescr);
            item->setChecked(true);
        }
    FAlleScholen->setChecked(FInstellingID == -1);
    ApplyFilter();
    UpdateCaption();
}

void TRLPerPersoneelForm::DoSetMasterBrowser(TDataSource* master)
{
    TRLLijstForm::DoSetMasterBrowser(master);
    // The names in the package name come from the browser this list hangs under, from the source
    // that has PS_NAAM. Without such a source both name methods return null.
    FMasterNames = master ? FindDataSourceWithField(master, S("PS_NAAM")) : nullptr;
}

TField* TRLPerPersoneelForm::PackageNaamField()
{
    return FMasterNames && FMasterNames->DataSet() ? FMasterNames->DataSet()->FindField(S("PS_NAAM")) : nullptr;
}

TField* TRLPerPersoneelForm::PackageVoornaamField()
{
    return FMasterNames && FMasterNames->DataSet() ? FMasterNames->DataSet()->FindField(S("PS_VOORNAAM")) : nullptr;
}

void TRLPerPersoneelForm::HandWizardValues(TRLWizardForm& wizard)
{
    wizard.SetPSID(ParamValue());
    // The institution is taken from the current document. A person without documents gives the
    // wizard only the PS_ID.
    if (FRL->Active() && !FRL->IsEmpty())
        wizard.SetISID(FRL->FieldByName(S("IS_ID"))->AsInteger());
}

// --- the institution and entity lists

TRLPerISLijstForm::TRLPerISLijstForm(QWidget* parent, const TListDef& def) : TRLLijstForm(parent, def)
{
    AddReportDef(S("Overzicht alle RLs"), S("oirl.arf"), true);
    // ListReportFilter goes by the ending of this name, not by the layout file.
    AddReportDef(S("Overzicht alle RLs van dit type"), S("oirlt.arf"));
    AddReportDef(S(cReportOfficieel), S("rl.arf"));
    AddReportDef(S(cReportZending), S("ORLBER.arf"));
    FFilterButton->setIcon(QIcon(QPixmap::fromImage(Adminprefs::GetAdminBitmap(ABMFILTER))));
}

void TRLPerISLijstForm::DoAfterCreateFormEvent()
{
    TRLLijstForm::DoAfterCreateFormEvent();
    // "&Alle", "&Begin schooljaar" and "&Huidig" stay.
    if (FPeriodeItems.size() == 5) {
        QAction* laatste = FPeriodeItems.takeLast();
        FFilterMenu->removeAction(laatste);
        delete laatste;
        // Four items are left here, so size minus 2 is index 2, "&Volledig schooljaar". Each item
        // leaves FPeriodeItems before it is deleted, because the menu's aboutToShow handler walks
        // that list.
        QAction* volledig = FPeriodeItems.takeAt(FPeriodeItems.size() - 2);
        FFilterMenu->removeAction(volledig);
        delete volledig;
    }
    UpdateCaption();
}

// The false in the definition stands for PerPersoneel: the list shows the columns of the person,
// and the print parameters take PS_ID from the row.
TRLPerInstellingForm::TRLPerInstellingForm(QWidget* parent)
    : TRLPerISLijstForm(parent, {"DSPRLPerInstelling", "IS_ID", false})
{
    SetCaption(S("PS Zerozu Overzicht RL documenten per instelling"));
    SetTabCaption(S("Overzicht RLs"));
    SetHelpContext(900200);
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingenForm"));
    SetDefaultBrowserFilters({S("zerozuschool")});
}

void TRLPerInstellingForm::HandWizardValues(TRLWizardForm& wizard)
{
    wizard.SetISID(ParamValue());
}

// The parameter here is IG_ID, so the institution for signing comes from the row's IS_ID, through
// GetInstellingIDField.
TRLPerInstellingsgroepForm::TRLPerInstellingsgroepForm(QWidget* parent)
    : TRLPerISLijstForm(parent, {"DSPRLPerInstellingsgroep", "IG_ID", false})
{
    SetCaption(S("PS Zerozu Overzicht RL documenten per entiteit"));
    SetTabCaption(S("Overzicht RLs"));
    SetDefaultBrowserForm(S("TZerozuBrowseInstellingsgroepForm"));
}
