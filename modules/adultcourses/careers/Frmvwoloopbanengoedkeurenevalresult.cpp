/*
 * Approves evaluation results of career lines in bulk, for one institution and one school year at
 * a time. Ophalen loads the lines and the classes of that period, the class and module pickers
 * then narrow what the grid shows, and Uitvoeren sets the approval bit on the ticked lines and
 * sends them to the server. Whether FLoopbanen is open is the state the whole screen turns on: it
 * decides which pickers and actions are enabled. Leegmaken closes the data again and returns to
 * the choice of institution and year, also after a completed Uitvoeren.
 */
#include "Frmvwoloopbanengoedkeurenevalresult.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Pickerbasis.h"
#include "Vwoinstellingkeuze.h"
#include "Vwoloopbaan.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "types/Dbchecks.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"
#include "widgets/Qumodlg.h"
#include "widgets/Qumostatus.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr auto cInstellingenProvider = "DSPBrowseVWOInstellingen";
constexpr auto cSchooljarenProvider = "DSPSelectSJ";
constexpr auto cKlassenProvider = "DSPBrowseVWOKlasInPeriode";
constexpr auto cModVarsProvider = "DSPSelectVWOKlasIngModVar";
constexpr auto cLoopbanenProvider = "DSPVWOGoedkeurenEvaluatieResultaten";
// The tick of a line. Uitvoeren takes a line as ticked when this field holds "+"; any other
// content counts as not ticked.
constexpr auto cSelected = "VL_SELECTED";

} // namespace

TVWOLoopbanenGoedkeurenEvalResultForm::TVWOLoopbanenGoedkeurenEvalResultForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("VWO Hulpschermen: Goedkeuren EvaluatieResultaten"));
    SetTabCaption(S("Evaluatieresultaten goedkeuren"));
    SetGroup(S("Cursisten"));
    SetDefaultBrowserForm(S("TBrowseVWOInstellingCursistHulpschermenForm"));

    FInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FInstellingen->SetReadOnly(true);
    FSchooljaren = CreateClientDataSet(S(cSchooljarenProvider), S("CDSSchooljaren"));
    FSchooljaren->SetReadOnly(true);
    // The handler fills LESchooljaar, which is created further down, so this set may not be opened
    // before the constructor has made the pickers.
    FSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenGeopend(); };
    FKlassen = CreateClientDataSet(S(cKlassenProvider), S("CDSKlassen"));
    FKlassen->SetReadOnly(true);
    FModVars = CreateClientDataSet(S(cModVarsProvider), S("CDSModVars"));
    FModVars->SetReadOnly(true);

    // The marks and the approval bit wait on the client until "&Uitvoeren"
    // sends them together.
    FLoopbanen = CreateClientDataSet(S(cLoopbanenProvider), S("CDSLoopbanen"));
    FLoopbanen->SetIDField(S("VL_ID"));
    FLoopbanen->SetCheckField(S(cSelected));
    FLoopbanen->SetAutoCommit(false);
    // The field settings hang on AfterOpen because they need the fields of an opened set, and so
    // they are applied again on each fetch.
    FLoopbanen->AfterOpen = [](TDataSet& ds) {
        ds.ShowOnlyFields({{"VL_SELECTED", "Goedkeuren"},
                           {"LL_NAAM", "Naam"},
                           {"LL_VOORNAAM", "Voornaam"},
                           {"VL_VAN", "Loopbaan van"},
                           {"VL_TOT", "Loopbaan tot"},
                           {"VWK_CODE", "Code klas"},
                           {"VWK_OMSCHRIJVING", "Klas"},
                           {"VO_OMSCHRIJVING", "Opleiding"},
                           {"VOM_OMSCHRIJVING", "Module"},
                           {"VTA_NAAM", "Tarief"},
                           {"TV_OMSCHRIJVING", "Toelatingsvoorwaarde"},
                           {"VB_OMSCHRIJVING", "Verificatiebeslissing"},
                           {"VM_OMSCHRIJVING", "Verificatiemotivering"}});
        // The tick is the grid's check column in front, headed by its label.
        ds.FieldByName(S(cSelected))->SetVisible(false);
        // The user edits the tick only; the screen writes the flags.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetReadOnly(true);
        // These two exceptions have to follow the loop, which has just locked every field. Without
        // them neither the tick nor the approval bit could be written.
        ds.FieldByName(S(cSelected))->SetReadOnly(false);
        // VL_FLAGS is absent from the columns listed above, so it can be writable without being
        // offered to the user in the grid.
        ds.FieldByName(S("VL_FLAGS"))->SetReadOnly(false);
        for (const char* datum : {"VL_VAN", "VL_TOT"})
            ds.FieldByName(S(datum))->SetDisplayFormat(S("dd/mm/yyyy"));
    };
    DSLoopbanen = CreateDataSource(FLoopbanen);
    SetMainDataSource(DSLoopbanen);
    Screenrights::NoInsertOrDelete(*this);

    AOphalen = Basescreens::NewAction(this, S("&Ophalen"), S("AOphalen"), [this] { Ophalen(); });
    AUitvoeren = Basescreens::NewAction(this, S("&Uitvoeren"), S("AUitvoeren"), [this] { Uitvoeren(); });
    ALeegmaken = Basescreens::NewAction(this, S("Lee&gmaken"), S("ALeegmaken"), [this] { Leegmaken(); });
    ASelecteerAlles =
        Basescreens::NewAction(this, S("Selecteer &alles"), S("ASelecteerAlles"), [this] { Selecteer(true); });
    ASelecteerNiets =
        Basescreens::NewAction(this, S("Selecteer &niets"), S("ASelecteerNiets"), [this] { Selecteer(false); });

    auto* layout = new QVBoxLayout(this);
    auto* kop = new QGridLayout();
    layout->addLayout(kop);
    // Makes a picker that shows the text column and hands out the id column. An id of -1 means
    // that nothing is chosen, which the other methods test for.
    const auto lookup = [this](const char* naam, TQumoClientDataSet* lijst, const char* id,
                               const char* tekst) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), this);
        edit->SetLookupDataSet(lijst, S(id), S(tekst));
        return edit;
    };
    LEInstelling = lookup("LEInstelling", FInstellingen, "IS_ID", "IS_CODE");
    // Institution and school year only decide whether Ophalen is possible; changing them fetches
    // nothing. The class and module pickers below work on lines that are already loaded.
    LEInstelling->OnChange = [this] { UpdateActions(); };
    LESchooljaar = lookup("LESchooljaar", FSchooljaren, "SJ_ID", "SJ_CODE");
    LESchooljaar->OnChange = [this] { UpdateActions(); };
    LUKlas = lookup("LUKlas", FKlassen, "VWK_ID", "VWK_CODE");
    LUKlas->OnChange = [this] { KlasChange(); };
    LUModVar = lookup("LUModVar", FModVars, "IMV_ID", "VOM_CODE");
    LUModVar->OnChange = [this] { Filter(); };
    kop->addWidget(new QLabel(S("Instelling"), this), 0, 0);
    kop->addWidget(LEInstelling, 0, 1);
    kop->addWidget(new QLabel(S("Schooljaar"), this), 0, 2);
    kop->addWidget(LESchooljaar, 0, 3);
    kop->addWidget(new QLabel(S("Klas"), this), 1, 0);
    kop->addWidget(LUKlas, 1, 1);
    kop->addWidget(new QLabel(S("Module"), this), 1, 2);
    kop->addWidget(LUModVar, 1, 3);
    // One button serves two steps: it starts as Ophalen, becomes Uitvoeren once lines are loaded,
    // and is switched back by Leegmaken.
    BMain = Basescreens::ActionButton(this, AOphalen, S("BMain"));
    kop->addWidget(BMain, 0, 4);
    kop->addWidget(Basescreens::ActionButton(this, ALeegmaken, S("BLeegmaken")), 1, 4);
    kop->setColumnStretch(5, 1);

    GRLoopbanen = new TQumoDBgrid(this);
    GRLoopbanen->setObjectName(S("GRLoopbanen"));
    GRLoopbanen->SetDataSource(DSLoopbanen);
    GRLoopbanen->SetCheckField(S(cSelected));
    layout->addWidget(GRLoopbanen, 1);

    auto* onder = new QHBoxLayout();
    onder->addWidget(Basescreens::ActionButton(this, ASelecteerAlles, S("BSelecteerAlles")));
    onder->addWidget(Basescreens::ActionButton(this, ASelecteerNiets, S("BSelecteerNiets")));
    onder->addStretch(1);
    layout->addLayout(onder);
    resize(1000, 600);
    UpdateActions();
}

// Opens just the two lists needed to choose what to fetch. Opening the school years also
// preselects one through AfterOpen. Classes and modules wait, since their parameters depend on
// choices still to be made.
void TVWOLoopbanenGoedkeurenEvalResultForm::InitDataModule()
{
    FInstellingen->Open();
    FSchooljaren->Open();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    Vwoinstellingkeuze::Koppel(LEInstelling, *FInstellingen, master);
    // Run after the coupling, so that the enabled state of Ophalen fits whatever institution the
    // picker holds by then.
    UpdateActions();
}

// The answer is the same whether or not lines are ticked: ticks that Uitvoeren has not sent do not
// hold up closing and are not kept.
TCloseQueryResult TVWOLoopbanenGoedkeurenEvalResultForm::CloseQuery()
{
    return TCloseQueryResult::cqDiscard;
}

void TVWOLoopbanenGoedkeurenEvalResultForm::SchooljarenGeopend()
{
    // The working year is matched as text against SJ_CODE, so 2024 looks for "2024". Without a
    // match the picker is left as it was.
    const QVariant id = FSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar()), S("SJ_ID"));
    if (id.isValid() && !id.isNull())
        LESchooljaar->SetLookupID(id.toLongLong());
}

bool TVWOLoopbanenGoedkeurenEvalResultForm::Geladen() const
{
    return FLoopbanen->Active();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::UpdateActions()
{
    // The constructor creates AOphalen before the other actions and the pickers; while it is still
    // null there is nothing to enable and the call is ignored.
    if (!AOphalen)
        return;
    const bool geladen = Geladen();
    AOphalen->setEnabled(!geladen && LEInstelling->GetLookupID() != -1 && LESchooljaar->GetLookupID() != -1);
    AUitvoeren->setEnabled(geladen);
    ALeegmaken->setEnabled(geladen);
    ASelecteerAlles->setEnabled(geladen);
    ASelecteerNiets->setEnabled(geladen);
    // Institution and year are locked while lines are loaded, so the grid keeps matching what the
    // pickers say. Choosing others requires Leegmaken first.
    LEInstelling->setEnabled(!geladen);
    LESchooljaar->setEnabled(!geladen);
    LUKlas->setEnabled(geladen);
    LUModVar->setEnabled(geladen);
}

void TVWOLoopbanenGoedkeurenEvalResultForm::Ophalen()
{
    const int instelling = int(LEInstelling->GetLookupID());
    const int schooljaarID = int(LESchooljaar->GetLookupID());
    if (instelling == -1 || schooljaarID == -1)
        return;
    // The picker yields an id, while the period below needs the calendar year in which the school
    // year starts. An unknown year is reported here, before any data set is touched.
    const int jaar = Dbchecks::GetSchooljaarFromID(FSchooljaren, schooljaarID);
    if (jaar <= 0)
        Qumoutils::RaiseClientError(S("Het gekozen schooljaar is onbekend."));
    // The school year without the summer: 1 September to 30 June.
    const QDate van(jaar, 9, 1);
    // For the year 2024 the period runs from 2024-09-01 to 2025-06-30.
    const QDate tot(jaar + 1, 6, 30);
    TCursorGuard wacht;
    FLoopbanen->Close();
    // A filter left from an earlier fetch would hide part of the new lines, so it goes before the
    // set is opened again.
    FLoopbanen->SetFiltered(false);
    FLoopbanen->SetFilter(QString());
    FLoopbanen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FLoopbanen->ParamByName(S("VWK_VAN"))->SetValue(van);
    FLoopbanen->ParamByName(S("VWK_TOT"))->SetValue(tot);
    FLoopbanen->Open();
    FKlassen->Close();
    // The classes get the same institution and period as the lines, so the class picker offers
    // choices that fit the loaded data.
    FKlassen->ParamByName(S("IS_ID"))->SetValue(instelling);
    FKlassen->ParamByName(S("BeginDatum"))->SetValue(van);
    FKlassen->ParamByName(S("EindDatum"))->SetValue(tot);
    FKlassen->Open();
    Basescreens::SwitchAction(BMain, AUitvoeren);
    UpdateActions();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::KlasChange()
{
    // The module list belongs to one class. With no class chosen it stays closed and the module
    // picker has nothing to offer.
    FModVars->Close();
    const qint64 klas = LUKlas->GetLookupID();
    if (klas != -1) {
        FModVars->ParamByName(S("VWK_ID"))->SetValue(klas);
        FModVars->Open();
    }
    // A module of the previous class would otherwise keep filtering. Filter is called explicitly
    // as well, so that a new class takes effect even when the module picker was already empty.
    LUModVar->SetLookupID(-1);
    Filter();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::Filter()
{
    if (!Geladen())
        return;
    const qint64 modVar = LUModVar->GetLookupID();
    const qint64 klas = LUKlas->GetLookupID();
    QString filter;
    // The module wins over the class, because its list was already limited to that class. Class 12
    // with module variant 345 gives "(VL_INGVWOMODULEVARIANT_FK =345)", class 12 alone gives
    // "(VWK_ID =12)", and neither shows all lines.
    if (modVar != -1)
        filter = S("(VL_INGVWOMODULEVARIANT_FK =") + QString::number(modVar) + S(")");
    else if (klas != -1)
        filter = S("(VWK_ID =") + QString::number(klas) + S(")");
    // Ends an edit still open in the grid before the filter can move the cursor off that line.
    FLoopbanen->CheckBrowseMode();
    if (filter.isEmpty()) {
        FLoopbanen->SetFiltered(false);
        FLoopbanen->SetFilter(QString());
        return;
    }
    FLoopbanen->SetFilter(filter);
    FLoopbanen->SetFiltered(true);
}

// Ticks or unticks the lines that pass the current filter; lines filtered out keep their mark.
// Choosing a class first therefore selects that class alone, and repeating this per class builds
// up a larger selection.
void TVWOLoopbanenGoedkeurenEvalResultForm::Selecteer(bool aan)
{
    if (!Geladen())
        return;
    FLoopbanen->CheckBrowseMode();
    const QString mark = Qumoutils::Boolchars(aan);
    const TBookmark bookmark = FLoopbanen->GetBookmark();
    FLoopbanen->DisableControls();
    try {
        for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
            TField* selected = FLoopbanen->FieldByName(S(cSelected));
            // Lines that already have the wanted mark are skipped, so they do not get a needless
            // pending change.
            if (selected->AsString() == mark)
                continue;
            FLoopbanen->Edit();
            selected->SetAsString(mark);
            FLoopbanen->Post();
        }
        if (FLoopbanen->BookmarkValid(bookmark))
            FLoopbanen->GotoBookmark(bookmark);
    } catch (...) {
        // DisableControls must be matched on the error path too, or the grid would stay frozen
        // after a failed edit.
        FLoopbanen->EnableControls();
        throw;
    }
    FLoopbanen->EnableControls();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::Uitvoeren()
{
    if (!Geladen())
        return;
    FLoopbanen->CheckBrowseMode();
    // Every line, filtered out or not: the ticked ones get the approval bit,
    // the others lose what they had pending. Nothing is sent yet.
    const bool gefilterd = FLoopbanen->Filtered();
    {
        FLoopbanen->DisableControls();
        // Puts the user's filter back and releases the grid when the block ends, also when the
        // loop throws. The block closes before the question is asked, so the user sees the grid as
        // it was filtered while answering.
        struct THerstel
        {
            TQumoClientDataSet* DataSet;
            bool Gefilterd;
            ~THerstel()
            {
                // An exception leaving a destructor would end the program, so errors in restoring
                // the filter are swallowed and EnableControls is still reached.
                try {
                    DataSet->SetFiltered(Gefilterd);
                    DataSet->First();
                } catch (...) {
                }
                DataSet->EnableControls();
            }
        } herstel{FLoopbanen, gefilterd};
        FLoopbanen->SetFiltered(false);
        for (FLoopbanen->First(); !FLoopbanen->Eof(); FLoopbanen->Next()) {
            if (FLoopbanen->FieldByName(S(cSelected))->AsString() != S("+")) {
                // A line that was ticked and then unticked still carries a posted change.
                // Reverting drops it, and also a bit left from an earlier run that was answered
                // with No, so that the change count below comes from ticked lines.
                FLoopbanen->RevertRecord();
                continue;
            }
            TField* flags = FLoopbanen->FieldByName(S("VL_FLAGS"));
            FLoopbanen->Edit();
            // The OR leaves the other bits of VL_FLAGS as they are, and running it again on the
            // same line gives the same value.
            flags->SetAsInteger(flags->AsInteger() | Vwoloopbaan::VlagGoedkeuringEvaluatiecommissie);
            FLoopbanen->Post();
        }
    }
    const int aantal = FLoopbanen->ChangeCount();
    // Three pending changes ask for confirmation with "3" in the text; a single one, or none, goes
    // on without a question. The extra sentence about filtered data is there because ticked lines
    // hidden by the filter are approved too.
    if (aantal > 1) {
        const QString vraag =
            (gefilterd ? S("U heeft gegevens weggefilterd uit dit overzicht.\r\n") : QString())
            + Sysutils::Format(S("U staat op het punt om %s evaluatieresultaten goed te keuren.\r\nBent U zeker?"),
                               {QString::number(aantal)});
        // Any answer but Yes sends nothing and leaves the lines loaded with their ticks, so the
        // selection can be adjusted and executed again.
        if (Qumodlg::MessageDlg(vraag, mtWarning, {mbYes, mbNo}, 0) != mrYes)
            return;
    }
    {
        TCursorGuard wacht;
        FLoopbanen->ApplyUpdates(0);
        FLoopbanen->SetFiltered(false);
        FLoopbanen->SetFilter(QString());
        FLoopbanen->Reopen();
    }
    Leegmaken();
}

void TVWOLoopbanenGoedkeurenEvalResultForm::Leegmaken()
{
    // Closed before the pickers are cleared: a Filter call set off by that finds nothing loaded
    // and returns at once. Ticks not yet sent are lost here, while institution and school year
    // stay chosen for the next fetch.
    FLoopbanen->Close();
    FLoopbanen->SetFiltered(false);
    FLoopbanen->SetFilter(QString());
    FKlassen->Close();
    FModVars->Close();
    LUKlas->SetLookupID(-1);
    LUModVar->SetLookupID(-1);
    Basescreens::SwitchAction(BMain, AOphalen);
    UpdateActions();
}
