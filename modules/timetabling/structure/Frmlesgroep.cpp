/*
 * Shows the lesson groups of an institution in a chosen school year, with the parts of the current
 * group in a second, read-only list. The institution comes from the master browser and the year
 * from the lookup above the lists; both end up as parameters of the group data set, whose opening
 * and closing the parts follow. Groups can be renamed, deleted when unused and queued for sending,
 * but not added. The sort order of the parts is saved and restored with the form settings.
 */
#include "Frmlesgroep.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Datetime.h"
#include "rtl/Inifiles.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"

#include <QAction>
#include <QFormLayout>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cRights = "TLesGroepForm";
// TSyncSourceType: sstlesgroep.
constexpr int cBronLesgroep = 7;
// Below the screen's own section: the sort of the parts list.
constexpr auto cLesgroepSectie = ".Lesgroep";
// Settings found under this section are moved to the form's own section when the settings are
// restored.
constexpr auto cOudeSectie = "Lesgroep";
// The first key lists the sort fields in order, the second names those among them that sort
// descending.
constexpr auto cSortKey = "DetailsSortFields";
constexpr auto cSortDescKey = "DetailsSortDescFields";

} // namespace

namespace Frmlesgroep {

QString TypeOmschrijving(int type)
{
    // A type outside 0 to 3 gives an empty text, so the row is still shown, with a blank type.
    switch (type) {
    case 0:
        return S("Klas");
    case 1:
        return S("Klasgroep");
    case 2:
        return S("Leseenheid");
    case 3:
        return S("Groep");
    default:
        return QString();
    }
}

} // namespace Frmlesgroep

TLesGroepForm::TLesGroepForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Organisatie Lesgroepen per instelling"));
    SetTabCaption(S("LesGroepen"));
    SetGroup(S("Structuur"));
    SetRightsKey(S(cRights));
    SetDefaultBrowserForm(S("TISOrganisatieForm"));

    CDSSchooljaren = CreateClientDataSet(S("DSPSelectSJ"), S("CDSSchooljaren"));
    CDSSchooljaren->Sort(S("SJ_CODE"));
    CDSDidditActions = CreateClientDataSet(S("DSPDidditActions"), S("CDSDidditActions"));
    CDSDidditActions->SetIDField(S("SQA_ID"));

    CDSLesGroepen = CreateClientDataSet(S("DSPLesGroepen"), S("CDSLesGroepen"));
    CDSLesGroepen->SetIDField(S("LG_ID"));
    CDSLesGroepen->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.SetDisplayLabels(
            {{"LG_OMSCHRIJVING", "Omschrijving"}, {"LG_AANTALGEBRUIKT", "Aantal keer gebruikt"}});
        dataSet.HideFields(
            {"LG_ID", "LG_INSTELLING_FK", "LG_SCHOOLJAAR_FK", "LG_VERANDERDDOOR", "LG_VERANDERDOP"});
        dataSet.FieldByName(S("LG_OMSCHRIJVING"))->SetDisplayWidth(40);
        // The parts open and close with the groups.
        if (!CDSDetails->Active())
            CDSDetails->Open();
        UpdateActions();
    };
    // Closing the groups leaves the parts without a master row, so they close too and reopen in
    // AfterOpen.
    CDSLesGroepen->AfterClose = [this](TDataSet&) { CDSDetails->Close(); };
    CDSLesGroepen->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("LG_INSTELLING_FK"))->SetValue(CDSLesGroepen->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("LG_SCHOOLJAAR_FK"))->SetValue(CDSLesGroepen->ParamByName(S("SJ_ID"))->Value());
    };
    CDSLesGroepen->AfterScroll = [this](TDataSet&) { UpdateActions(); };
    // The send action needs the browse state, so starting, posting and cancelling an edit must
    // each update it, not just a move to another row.
    CDSLesGroepen->AfterEdit = [this](TDataSet&) { UpdateActions(); };
    CDSLesGroepen->AfterPost = [this](TDataSet&) { UpdateActions(); };
    CDSLesGroepen->AfterCancel = [this](TDataSet&) { UpdateActions(); };
    DSLesGroepen = CreateDataSource(CDSLesGroepen);
    SetMainDataSource(DSLesGroepen);
    SetMasterKey(CDSLesGroepen, S("IS_ID"));

    CDSDetails = CreateClientDataSet(S("DSPLesgroepDetails"), S("CDSDetails"));
    CDSDetails->SetReadOnly(true);
    // Fifteen characters are enough for the longest description, Leseenheid, with 10.
    CDSDetails->AddCalcField(S("LSD_TypeOmschrijving"), TFieldType::ftString, 15);
    // Works from LSD_TYPEGROEPDEEL, which is hidden below but must stay in the data set: a part
    // with value 2 shows Leseenheid in the type column.
    CDSDetails->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("LSD_TypeOmschrijving"))
            ->SetAsString(
                Frmlesgroep::TypeOmschrijving(dataSet.FieldByName(S("LSD_TYPEGROEPDEEL"))->AsInteger()));
    };
    CDSDetails->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"LSD_TypeOmschrijving", "Type"},
                                  {"LSD_CODE", "Code"},
                                  {"LSD_OMSCHRIJVING", "Omschrijving"},
                                  {"LSD_KLASCODE", "Klas"}});
        dataSet.HideFields({"LSD_ID", "LSD_LESGROEP_FK", "LSD_GROEPDEEL_FK", "LSD_TYPEGROEPDEEL",
                            "LSD_VERANDERDDOOR", "LSD_VERANDERDOP"});
    };
    // Ties the parts to the LG_ID of the current group, so moving through the groups changes the
    // second list.
    CDSDetails->SetMasterdataSource(DSLesGroepen, S("LG_ID"));
    DSDetails = CreateDataSource(CDSDetails);

    // No new groups here; a group still in use stays.
    OnCanInsert = [](TQumoDBForm&) { return false; };
    // The usage count decides: a group with LG_AANTALGEBRUIKT 2 cannot be deleted, one with 0 can.
    // The tests for open and not empty come first, because the count is read from the current row.
    OnCanDelete = [this](TQumoDBForm&) {
        return CDSLesGroepen->Active() && !CDSLesGroepen->IsEmpty() &&
               CDSLesGroepen->FieldByName(S("LG_AANTALGEBRUIKT"))->AsInteger() == 0;
    };

    AddReportDef(S("Overzicht lesgroepen"), S("olgi.arf"), true);

    auto* layout = new QVBoxLayout(this);
    auto* tools = CreateRecordToolBar(S("TBLesGroepen"));
    ADiddit = tools->addAction(S("Naar Diddit sturen"));
    ADiddit->setObjectName(S("ADiddit"));
    connect(ADiddit, &QAction::triggered, this, Guarded([this] { NaarDiddit(); }));
    layout->addWidget(tools);
    auto* boven = new QFormLayout();
    LUSchooljaar = Schermdelen::Keuze(this, "LUSchooljaar", CDSSchooljaren, "SJ_ID", "SJ_CODE");
    LUSchooljaar->OnChange = [this] { SchooljaarGekozen(); };
    boven->addRow(S("Schooljaar"), LUSchooljaar);
    layout->addLayout(boven);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    layout->addWidget(splitter, 1);
    GLesGroepen = Schermdelen::Grid(splitter, "GLesGroepen", DSLesGroepen);
    auto* paneel = new QWidget(splitter);
    auto* form = new QFormLayout(paneel);
    auto* omschrijving = Schermdelen::Veld<TQumoDBEdit>(paneel, "EDOmschrijving", DSLesGroepen, "LG_OMSCHRIJVING");
    form->addRow(S("&Omschrijving"), omschrijving);
    GDetails = Schermdelen::Grid(splitter, "GDetails", DSDetails);
    UpdateActions();
}

void TLesGroepForm::InitDataModule()
{
    CDSSchooljaren->Open();
    CDSSchooljaren->SetDisplayLabels({{"SJ_CODE", "Schooljaar"}, {"SJ_OMSCHRIJVING", "Omschrijving"}});
    // Stays -1 when the work year is not among the school years; the groups are then requested
    // with that id and the lookup gets no valid choice.
    int jaar = -1;
    if (CDSSchooljaren->Locate(S("SJ_CODE"), Adminprefs::WerkJaarAsString()))
        jaar = CDSSchooljaren->FieldByName(S("SJ_ID"))->AsInteger();
    // Open groups are reloaded for the year. If they are still closed, just the parameter is set,
    // ready for the opening that follows once the institution is known.
    if (CDSLesGroepen->Active())
        CDSLesGroepen->RefreshParam(S("SJ_ID"), jaar);
    else
        CDSLesGroepen->ParamByName(S("SJ_ID"))->SetValue(jaar);
    // The parameter already holds this year, so the lookup merely has to show it. Should OnChange
    // still run, SchooljaarGekozen sees the same id and returns.
    const QSignalBlocker blocker(LUSchooljaar);
    LUSchooljaar->SetLookupID(jaar);
}

void TLesGroepForm::DoSetMasterBrowser(TDataSource* master)
{
    // Set before the base call, because opening the groups there would run UpdateActions, which
    // asks MasterDiddit for the institution's setting.
    FMasterIS = master ? FindDataSourceWithField(master, S("IS_HEEFTDIDDIT")) : nullptr;
    TQumoDBForm::DoSetMasterBrowser(master);
    UpdateActions();
}

void TLesGroepForm::SchooljaarGekozen()
{
    const qint64 id = LUSchooljaar->GetLookupID();
    // Choosing the current year again must not reload the groups, which would lose the user's
    // place in the list.
    if (id == CDSLesGroepen->ParamByName(S("SJ_ID"))->AsInteger())
        return;
    if (CDSLesGroepen->Active())
        CDSLesGroepen->RefreshParam(S("SJ_ID"), id);
    else
        CDSLesGroepen->ParamByName(S("SJ_ID"))->SetValue(id);
}

QString TLesGroepForm::MasterDiddit() const
{
    // Gives an empty text when there is no institution record to read, which UpdateActions treats
    // as not linked.
    if (!FMasterIS || !FMasterIS->DataSet() || !FMasterIS->DataSet()->Active() ||
        FMasterIS->DataSet()->IsEmpty())
        return QString();
    return FMasterIS->DataSet()->FieldByName(S("IS_HEEFTDIDDIT"))->AsString();
}

void TLesGroepForm::UpdateActions()
{
    // A group being edited cannot be sent: the queue row holds no more than its key, so unsaved
    // changes would not be part of it.
    ADiddit->setEnabled(CDSLesGroepen->Active() && !CDSLesGroepen->IsEmpty() &&
                        CDSLesGroepen->State() == dsBrowse && MasterDiddit() == S("+"));
}

void TLesGroepForm::NaarDiddit()
{
    // Works out the state afresh and uses it as the guard, so the conditions are kept in one place
    // and a direct call is held to the same rules as the button.
    UpdateActions();
    if (!ADiddit->isEnabled())
        return;
    // Closed first, so that a queue left open by an earlier send is opened anew.
    CDSDidditActions->Close();
    CDSDidditActions->Open();
    CDSDidditActions->Append();
    CDSDidditActions->FieldByName(S("SQA_ACTION"))->SetAsString(S("I"));
    // The institution is read from the group itself, not from the master row. Group 88 of
    // institution 3 is queued with SQA_EXTRAINT1 3, source type 7 and source 88.
    CDSDidditActions->FieldByName(S("SQA_EXTRAINT1"))
        ->SetValue(CDSLesGroepen->FieldByName(S("LG_INSTELLING_FK"))->Value());
    CDSDidditActions->FieldByName(S("SQA_PROCESSTIMESTAMP"))->SetAsDateTime(Sysutils::Now());
    CDSDidditActions->FieldByName(S("SQA_SOURCETYPE"))->SetAsInteger(cBronLesgroep);
    CDSDidditActions->FieldByName(S("SQA_SOURCE_FK"))
        ->SetValue(CDSLesGroepen->FieldByName(S("LG_ID"))->Value());
    CDSDidditActions->Post();
    Qumodlg::ShowMessage(S("Synchronisatie actie is aangemaakt om deze lesgroep op te sturen"));
}

void TLesGroepForm::DoSaveQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoSaveQumoFormSettings(ini, section);
    QStringList velden;
    QStringList aflopend;
    // Splits the index text into two lists. LSD_CODE DESC;LSD_OMSCHRIJVING is saved as
    // LSD_CODE;LSD_OMSCHRIJVING under the first key and LSD_CODE under the second; the name is the
    // text before the first space.
    for (const QString& deel : CDSDetails->IndexFieldNames().split(u';', Qt::SkipEmptyParts)) {
        const QString veld = deel.section(u' ', 0, 0).trimmed();
        velden << veld;
        if (deel.trimmed().endsWith(S(" DESC"), Qt::CaseInsensitive))
            aflopend << veld;
    }
    // Written even when empty, so that a sort order that was removed does not come back from an
    // earlier save.
    ini.WriteString(section + S(cLesgroepSectie), S(cSortKey), velden.join(u';'));
    ini.WriteString(section + S(cLesgroepSectie), S(cSortDescKey), aflopend.join(u';'));
}

void TLesGroepForm::DoRestoreQumoFormSettings(TCustomIniFile& ini, const QString& section)
{
    TQumoDBForm::DoRestoreQumoFormSettings(ini, section);
    const QString eigen = section + S(cLesgroepSectie);
    // Must come before the reads below, otherwise values still in the old section would be missed
    // this time.
    MoveOldSettings(ini, S(cOudeSectie), eigen, {S(cSortKey), S(cSortDescKey)});
    const QString velden = ini.ReadString(eigen, S(cSortKey), QString());
    // Nothing saved leaves the current order of the parts as it is.
    if (velden.isEmpty())
        return;
    const QStringList aflopend =
        ini.ReadString(eigen, S(cSortDescKey), QString()).split(u';', Qt::SkipEmptyParts);
    QStringList index;
    for (const QString& veld : velden.split(u';', Qt::SkipEmptyParts)) {
        // Field names can be checked when the parts are open, and unknown ones are then dropped
        // from the sort. While the parts are closed the names are kept as saved. The descending
        // mark is added back here, so LSD_CODE listed under both keys becomes LSD_CODE DESC.
        if (!CDSDetails->Active() || CDSDetails->FindField(veld))
            index << (aflopend.contains(veld, Qt::CaseInsensitive) ? veld + S(" DESC") : veld);
    }
    CDSDetails->Sort(index.join(u';'));
}

void TLesGroepForm::DoOnGetPrintParams(QStringList& params)
{
    // Both values come from the parameters of the group list, so the report covers the year chosen
    // on the screen, which may differ from the work year.
    params << S("SJ_ID=%1").arg(CDSLesGroepen->ParamByName(S("SJ_ID"))->AsInteger())
           << S("IS_ID=%1").arg(CDSLesGroepen->ParamByName(S("IS_ID"))->AsInteger());
    TQumoDBForm::DoOnGetPrintParams(params);
}
