/*
 * Builds the screens of the VWO and CVO tables: each constructor hands a table definition to its
 * base form, then adds edit fields, grid columns, defaults for new rows, links and reports. Work
 * that needs table data waits for the hooks InitDataModule, TabelGeopend, TabelGescrold and
 * TabelStaat, which react to opening, scrolling and state changes. Link screens edit the same
 * relation from either side and take their rights from the screen they belong to. Handlers on
 * foreign key fields copy the code and description of a choice into the row, so the grid shows
 * them at once.
 */
#include "Frmcvotabellen.h"

#include "Screenrights.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "types/Admtypescodes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Simplelookupfilter.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

using Offtabelregels::TRechtenRegel;
using namespace Cvoregels;

namespace {

// The id of the current row of a dataset; -1 without one.
int HuidigeID(TDataSet* dataSet, const char* veld)
{
    // The -1 goes straight into the parameter of a detail query, so an empty or closed master asks
    // for the details of id -1 and does not keep those of the row shown before.
    return dataSet->Active() && !dataSet->IsEmpty() ? dataSet->FieldByName(S(veld))->AsInteger() : -1;
}

// New rows of the VWO tables are valid from 01/09/2010 to 31/12/4444.
void NieuweGeldigheid(TQumoClientDataSet* dataSet, const char* van, const char* tot)
{
    // The handler already present is copied first and called from the new one. Replacing it
    // outright would lose the fields it fills in, such as the key to the master in a link screen.
    const auto nieuw = dataSet->OnNewRecord;
    // The lambda runs long after this call has returned, so it holds its own copies of the field
    // names.
    const QString vanVeld = S(van);
    const QString totVeld = S(tot);
    dataSet->OnNewRecord = [nieuw, vanVeld, totVeld](TDataSet& ds) {
        // A dataset without an earlier handler is allowed; calling an empty one would fail.
        if (nieuw)
            nieuw(ds);
        // Set after the earlier handler has run, so these dates win over any it put in the same
        // fields.
        ds.FieldByName(vanVeld)->SetValue(NieuwVan);
        ds.FieldByName(totVeld)->SetValue(NieuwTot);
    };
}

} // namespace

// --- modules and study areas

TVWOModulesForm::TVWOModulesForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPVWOMODULES", "VOM_ID", "VOM_CODE", "VOM_RECORDTYPE", TRechtenRegel::rrE})
{
    SetCaption(S("VWO Modules"));
    SetTabCaption(S("VWO Modules"));
    // A row added here gets record type "U" and the standard validity. The rights rule rrE in the
    // definition goes with the VOM_RECORDTYPE field named there, so the type should be filled in
    // from the start.
    SetNieuw({{"VOM_RECORDTYPE", S("U")}, {"VOM_BEGINDATUM", NieuwVan}, {"VOM_EINDDATUM", NieuwTot}});
    Tekst("VOM_CODE", "Code");
    Tekst("VOM_OMSCHRIJVING", "Omschrijving");
    Datum("VOM_BEGINDATUM", "Geldig van");
    Datum("VOM_EINDDATUM", "Geldig tot");
    Kolom("VOM_RECORDTYPE", "Type");
    // The code is rewritten just before the row is posted, so what is stored is the result of
    // ModuleCode and not the text as typed, for new and changed rows alike.
    CDSTabel()->BeforePost = [](TDataSet& dataSet) {
        TField* code = dataSet.FieldByName(S("VOM_CODE"));
        code->SetAsString(ModuleCode(code->AsString()));
    };
    AddFormLink(S("Opleidingen"), S("&Opleidingen"), TVWOModuleOpleidingenForm::StaticClassName(), true);
    AddFormLink(S("Zwevend in studiebieden "), S("&Zwevend in studiebieden "),
                TVWOModuleStudiegebiedenForm::StaticClassName());
    // This class is named by text because its header is not included here. When the class is
    // renamed this text must follow by hand, since the compiler does not link the two.
    AddFormLink(S("Concordanties"), S("&Concordanties"), S("TVWOModuleConcordantieForm"));
}

TVWOStudiegebiedenForm::TVWOStudiegebiedenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPVWOStudiegebieden", "VSG_ID", "VSG_CODE", "VSG_RECORDTYPE", TRechtenRegel::rrE})
{
    SetCaption(S("VWO studiegebieden"));
    SetTabCaption(S("VWO studiegebieden"));
    // The same defaults as for modules, but there is no BeforePost here: the code of a study area
    // is posted as it was typed.
    SetNieuw({{"VSG_RECORDTYPE", S("U")}, {"VSG_BEGINDATUM", NieuwVan}, {"VSG_EINDDATUM", NieuwTot}});
    Tekst("VSG_CODE", "Code");
    Tekst("VSG_OMSCHRIJVING", "Omschrijving");
    Datum("VSG_BEGINDATUM", "Geldig van");
    Datum("VSG_EINDDATUM", "Geldig tot");
    Kolom("VSG_RECORDTYPE", "Type");
    AddFormLink(S("Opleidingen"), S("&Opleidingen"), TVWOStudiegebiedOpleidingenForm::StaticClassName(), true);
    AddFormLink(S("Zwevende modules"), S("&Zwevende modules"), TVWOStudiegebiedModulesForm::StaticClassName());
}

// --- the official CVO courses

TOSPOffOpleidingForm::TOSPOffOpleidingForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOSPOffOpleiding", "OO_ID", "OO_CODE", "OO_TYPERECORD", TRechtenRegel::rrE})
{
    SetCaption(S("CVO Officiële opleiding"));
    SetTabCaption(S("CVO Officiële opleiding"));
    SetNieuw({{"OO_TYPERECORD", S("U")}, {"OO_BEGINDATUM", NieuwVan}, {"OO_EINDDATUM", NieuwTot}});
    // Only the user with id 0 adds courses.
    OnCanInsert = [this](TQumoDBForm&) { return GetUID() == 0; };

    auto* selectie = Named<QGroupBox>(S("RGSelectie"), S("Selectie"), this);
    auto* h = new QHBoxLayout(selectie);
    // The position of a text is its meaning: the filter turns the index of the checked button into
    // a TGeldigheid, so the third button (i = 2) becomes TGeldigheid(2). Texts and enum values
    // must keep the same order.
    const char* const teksten[] = {"Gelidg op werkdatum", "Alle", "Niet meer geldig op werkdatum"};
    for (int i = 0; i < 3; ++i) {
        auto* knop = Named<QRadioButton>(S("RBSelectie%1").arg(i), S(teksten[i]), selectie);
        // Qt sends clicked for a user's click and not for setChecked, so checking the first button
        // below does not filter a table that is not open yet.
        connect(knop, &QRadioButton::clicked, this, Guarded([this] { Filter(); }));
        h->addWidget(knop);
        FSelectie << knop;
    }
    h->addStretch(1);
    FSelectie.first()->setChecked(true);
    Kop()->addWidget(selectie);

    Tekst("OO_CODE", "Code");
    Tekst("OO_OMSCHRIJVING", "Omschrijving");
    Datum("OO_BEGINDATUM", "Geldig van");
    Datum("OO_EINDDATUM", "Geldig tot");
    Kolom("OO_TYPERECORD", "Type");

    // Runs for each row and reads the buttons afresh, so the choice is kept nowhere else. If no
    // button were checked, gGeldig would apply.
    CDSTabel()->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        TGeldigheid keuze = TGeldigheid::gGeldig;
        for (int i = 0; i < FSelectie.size(); ++i)
            if (FSelectie.at(i)->isChecked())
                keuze = TGeldigheid(i);
        // The work date is read during filtering. A work date changed later has no effect on the
        // rows shown until Filter() runs again.
        accept = OpleidingZichtbaar(keuze, dataSet.FieldByName(S("OO_BEGINDATUM"))->AsDate(),
                                    dataSet.FieldByName(S("OO_EINDDATUM"))->AsDate(), Adminprefs::WerkDatum().date());
    };

    // The list is not opened here: it needs the id of a course, which TabelGescrold passes as
    // OO_ID. The index keeps the periods in order of their begin date.
    FHistoriek = CreateClientDataSet(S("DSPSelectOSPOffOpleidingHist"), S("CDSHistoriek"));
    FHistoriek->SetReadOnly(true);
    FHistoriek->SetIndexFieldNames(S("OOH_BEGINDATUM"));
    auto* historiek = Named<TQumoDBgrid>(S("DBGHistoriek"), Formulier()->parentWidget());
    historiek->SetDataSource(CreateDataSource(FHistoriek));
    Formulier()->addRow(S("Historiek"), historiek);

    AddFormLink(S("Modules"), S("&Modules"), TVWOOpleidingModulesForm::StaticClassName(), true);
    AddFormLink(S("Studiegebieden"), S("&Studiegebieden"), TVWOOpleidingStudiegebiedenForm::StaticClassName());
    AddReportDef(S("Overzicht"), S("oospoffopl.arf"), true);
}

// The filter is switched on here for the first time, once there are rows to judge.
void TOSPOffOpleidingForm::TabelGeopend()
{
    Filter();
}

// Applies the choice of the buttons to the rows of the table; called after opening and by a click
// on a button.
void TOSPOffOpleidingForm::Filter()
{
    // The dataset can't know that a button or the work date has changed, so the filter goes off
    // and on again to have the rows judged anew. The grid doesn't repaint in between, which would
    // show the full list for a moment. Painting must be switched on again at the end, or the grid
    // stays frozen.
    Grid()->setUpdatesEnabled(false);
    CDSTabel()->SetFiltered(false);
    CDSTabel()->SetFiltered(true);
    Grid()->setUpdatesEnabled(true);
}

// Keeps the history in step with the current course. When the filter leaves no course, the id is
// -1 and the history of the last one is not left standing.
void TOSPOffOpleidingForm::TabelGescrold()
{
    FHistoriek->RefreshParam(S("OO_ID"), HuidigeID(CDSTabel(), "OO_ID"));
}

// --- the history with its tariffs

TVWOTariefHistoriekForm::TVWOTariefHistoriekForm(QWidget* parent, const TOffTabelDef& def,
                                                 const char* historiekProvider, const char* masterParam,
                                                 const char* tarievenVeld)
    : TOffTabelForm(parent, def), FIDVeld(def.IDField), FMasterParam(masterParam), FTarievenVeld(tarievenVeld)
{
    // The history and the tariff list differ in use: the history is fetched again for each master
    // row, while the tariff list is opened once and serves as a look-up from ids to codes.
    FHistoriek = CreateClientDataSet(S(historiekProvider), S("CDSHistoriek"));
    FHistoriek->SetReadOnly(true);
    // Both events are needed: scrolling covers a move within the history, opening covers a fresh
    // result, also an empty one, for which the label has to be cleared.
    FHistoriek->AfterScroll = [this](TDataSet&) { ToonTarieven(); };
    FHistoriek->AfterOpen = [this](TDataSet&) { ToonTarieven(); };
    FTarievenLijst = CreateClientDataSet(S("DSPVWOTarieven"), S("CDSTarieven"));
    FTarievenLijst->SetReadOnly(true);

    auto* historiek = new QWidget(this);
    auto* v = new QVBoxLayout(historiek);
    v->setContentsMargins(0, 0, 0, 0);
    auto* grid = Named<TQumoDBgrid>(S("DBGHistoriek"), historiek);
    grid->SetDataSource(CreateDataSource(FHistoriek));
    v->addWidget(grid, 1);
    FTarieven = Named<QLabel>(S("LTarievenCodes"), historiek);
    v->addWidget(FTarieven);
    // The panel becomes a third part of the splitter of the base form, which is found by its
    // object name. Adding it there moves it from this form to the splitter, which then owns it.
    if (auto* splitter = findChild<QSplitter*>(S("SPTabel")))
        splitter->addWidget(historiek);
}

// The parameter name and the id field come from the derived class. For the VWO courses both are
// "VO_ID", so moving to the course with id 12 asks for the history with VO_ID = 12.
void TVWOTariefHistoriekForm::TabelGescrold()
{
    FHistoriek->RefreshParam(S(FMasterParam), HuidigeID(CDSTabel(), FIDVeld));
}

// Fills the label under the history with the tariff codes of its current row.
void TVWOTariefHistoriekForm::ToonTarieven()
{
    // Without a current history row the label is emptied, otherwise it would still show the codes
    // of the previous course.
    if (!FHistoriek->Active() || FHistoriek->IsEmpty()) {
        FTarieven->clear();
        return;
    }
    // Opened at the first history row that needs it and kept open after that, so further scrolling
    // only searches in it.
    if (!FTarievenLijst->Active())
        FTarievenLijst->Open();
    // The field holds the ids of several tariffs as one text. TariefCodes takes it apart and asks
    // the lambda for the code of each id; an id missing from the list gives an empty code. Locate
    // moves the cursor of the list, which does no harm since no grid is attached to it here.
    const QString ids = FHistoriek->FieldByName(S(FTarievenVeld))->AsString();
    FTarieven->setText(TariefCodes(ids, [this](int id) {
        return FTarievenLijst->Locate(S("VTA_ID"), id) ? FTarievenLijst->FieldByName(S("VTA_CODE"))->AsString()
                                                        : QString();
    }));
}

// --- the VWO courses

TVWOOpleidingenForm::TVWOOpleidingenForm(QWidget* parent)
    : TVWOTariefHistoriekForm(parent, {"DSPVWOOpleidingen", "VO_ID", "VO_CODE", "VO_TYPERECORD",
                                       TRechtenRegel::rrStandaard},
                              "DSPSelectVWOOpleidingHist", "VO_ID", "VOH_TARIEVEN")
{
    SetCaption(S("VWO Opleidingen"));
    SetTabCaption(S("VWO Opleidingen"));
    Screenrights::NoInsertOrDelete(*this);
    // Only created here. It is opened by the handler in TabelGeopend, the first time a typed code
    // refers to an official course.
    FOfficieel = CreateClientDataSet(S("DSPOSPOffOpleiding"), S("CDSOfficieel"));
    FOfficieel->SetReadOnly(true);

    Tekst("VO_CODE", "Code");
    Tekst("VO_OMSCHRIJVING", "Omschrijving");
    Datum("VO_BEGINDATUM", "Geldig van");
    Datum("VO_EINDDATUM", "Geldig tot");
    Vink("VO_GEANNULEERD", "Geannuleerd");
    // The five parameter fields differ only in field, label and parameter type, so one lambda
    // builds them. The call for VO_TAAL_FK makes a combo named "PLCVO_TAAL_FK" that offers
    // parameters of type "VWTA". These combos are not made by Tekst or Datum, so Bewaak and Rij
    // have to be called for them here.
    const auto parameter = [this](const char* veld, const char* label, const char* type) {
        auto* combo = Named<TVWOQumoParamLookupCombo>(S("PLC") + S(veld), Formulier()->parentWidget());
        combo->SetParamType(S(type));
        combo->Bind(DSTabel(), S(veld));
        Bewaak(combo->Link());
        Rij(veld, label, combo);
    };
    parameter("VO_ISCEDNIVEAU_FK", "ISCED niveau", "VWIN");
    parameter("VO_ORGANISATIEVORM_FK", "Organisatievorm", "VWGV");
    parameter("VO_TAAL_FK", "Taal", "VWTA");
    parameter("VO_VLAAMSKWALIFICATIENIVEAU_FK", "Vlaams kwalificatieniveau", "VWKN");
    parameter("VO_ONDERWIJSVORM_FK", "Onderwijsvorm", "VWOV");
    Kolom("VO_TYPERECORD", "Type");
    AddReportDef(S("Overzicht"), S("VWOoffopl.arf"), true);
}

// Links a course to its official course as soon as its code is entered. The handler hangs on a
// field of the table, so it is set once the table is open.
void TVWOOpleidingenForm::TabelGeopend()
{
    // A code below 10000 names the official course of that number.
    CDSTabel()->FieldByName(S("VO_CODE"))->OnChange = [this](TField& field) {
        // An empty result means the code does not refer to an official course; the link in the row
        // is then left as it is.
        const QString officieel = OfficieleOpleidingCode(field.AsString());
        if (officieel.isEmpty())
            return;
        if (!FOfficieel->Active())
            FOfficieel->Open();
        // The link is set only when the official course is found. Otherwise VO_OSPOFFOPLEIDING_FK
        // keeps the value it had.
        if (FOfficieel->Locate(S("OO_CODE"), officieel))
            CDSTabel()->FieldByName(S("VO_OSPOFFOPLEIDING_FK"))->SetValue(FOfficieel->FieldByName(S("OO_ID"))->Value());
    };
}

// Uses the history panel of the base with its own provider and OGH_TARIEVEN as tariff field. The
// definition is read-only and has no record type field, so there are no defaults for new rows.
TVWOOffOpleidingsgebiedForm::TVWOOffOpleidingsgebiedForm(QWidget* parent)
    : TVWOTariefHistoriekForm(parent, {"DSPOffOpleidingsGebieden", "VOG_ID", "VOG_CODE", "",
                                       TRechtenRegel::rrAlleenLezen},
                              "DSPSelectVWOOGH", "VOG_ID", "OGH_TARIEVEN")
{
    SetCaption(S("Officiëel opleidingsgebied"));
    SetTabCaption(S("Officiëel opleidingsgebied"));
    Tekst("VOG_CODE", "Code");
    Tekst("VOG_OMSCHRIJVING", "Omschrijving");
    AddReportDef(S("Overzicht"), S("offoplgebieden.arf"), true);
}

// --- the parameters

TVWOParamsForm::TVWOParamsForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPVWOParams", "VWA_ID", "VWA_CODE", "VWA_RECORDTYPE", TRechtenRegel::rrStandaard})
{
    SetCaption(S("VWO Parameters"));
    SetTabCaption(S("VWO Parameters"));
    // The table can't be opened with the form: its Type parameter is the code of the row chosen in
    // FTypes, which KiesType passes on later.
    SetOpenBijStart(false);
    FTypes = CreateClientDataSet(S("DSPSelectVWOParam"), S("CDSTypes"));
    FTypes->SetReadOnly(true);
    FTypes->SetIndexFieldNames(S("VWA_CODE"));
    // One calculated text per type, made from its code and description, lets the search line look
    // in both by searching a single field.
    FTypes->AddCalcField(S("P_FILTERFIELD"), TFieldType::ftString, 300);
    FTypes->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("P_FILTERFIELD"))
            ->SetAsString(ParamFilterVeld(dataSet.FieldByName(S("VWA_CODE"))->AsString(),
                                          dataSet.FieldByName(S("VWA_OMSCHRIJVING"))->AsString()));
    };
    FTypes->AfterScroll = [this](TDataSet&) { KiesType(); };
    FTypes->AfterOpen = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VWA_CODE"))->SetDisplayLabel(S("Type"));
        dataSet.FieldByName(S("VWA_OMSCHRIJVING"))->SetDisplayLabel(S("Omschrijving"));
        // FindField gives null for a field that is not in the result, so a column missing from the
        // provider is passed over without an error.
        for (const char* veld : {"VWA_ID", "VWA_TYPE", "VWA_RECORDTYPE", "P_FILTERFIELD"})
            if (TField* field = dataSet.FindField(S(veld)))
                field->SetVisible(false);
    };

    auto* types = Named<QWidget>(S("PTypes"), this);
    auto* v = new QVBoxLayout(types);
    v->setContentsMargins(0, 0, 0, 0);
    FZoeken = Named<TSimpleLookupFilterFrame>(S("FRZoeken"), types);
    FZoeken->SetDataSet(FTypes);
    FZoeken->SetLocateFieldName(S("VWA_OMSCHRIJVING"));
    FZoeken->SetSearchFieldNames({S("P_FILTERFIELD")});
    v->addWidget(FZoeken);
    auto* grid = Named<TQumoDBgrid>(S("DBGTypes"), types);
    grid->SetDataSource(CreateDataSource(FTypes));
    v->addWidget(grid, 1);
    // The types go in first and the splitter is laid out horizontally, so the screen reads from
    // left to right: choose a type, then see its parameters.
    if (auto* splitter = findChild<QSplitter*>(S("SPTabel"))) {
        splitter->setOrientation(Qt::Horizontal);
        splitter->insertWidget(0, types);
    }

    Tekst("VWA_CODE", "Code");
    Tekst("VWA_OMSCHRIJVING", "Omschrijving");
    Datum("VWA_AANVANGSDATUM", "Begindatum");
    Datum("VWA_EINDDATUM", "Einddatum");
    Tekst("VWA_EXTRA", "Extra");
    Kolom("VWA_RECORDTYPE", "Type");

    // Gives the record type of the chosen type, not of the current parameter. Spaces around it are
    // cut off, so they don't matter to the rule that uses it.
    const auto typeRecordType = [this] {
        return FTypes->Active() && !FTypes->IsEmpty() ? FTypes->FieldByName(S("VWA_RECORDTYPE"))->AsString().trimmed()
                                                      : QString();
    };
    // The new parameter takes its type from the parameter the table was fetched with, so it
    // belongs to the list on the screen.
    CDSTabel()->OnNewRecord = [this, typeRecordType](TDataSet& dataSet) {
        dataSet.FieldByName(S("VWA_TYPE"))->SetAsString(CDSTabel()->ParamByName(S("Type"))->AsString());
        dataSet.FieldByName(S("VWA_RECORDTYPE"))->SetAsString(typeRecordType());
    };
    CDSTabel()->AfterInsert = [](TDataSet& dataSet) { dataSet.FieldByName(S("VWA_RECORDTYPE"))->SetAsString(S("U")); };
    // Judged by the type and not by the current parameter, because a type that has no parameters
    // yet must still be able to get its first one.
    OnCanInsert = [this, typeRecordType](TQumoDBForm&) {
        return FTypes->Active() && !FTypes->IsEmpty() && ParamToevoegbaar(typeRecordType());
    };
    // Editing is open as soon as one of the two groups of fields may change. TabelStaat then locks
    // the group that may not.
    OnCanEdit = [this](TQumoDBForm&) {
        return ParamCodeBewerkbaar(RecordType()) || ParamOmschrijvingBewerkbaar(RecordType());
    };
    OnCanDelete = [this](TQumoDBForm&) { return ParamVerwijderbaar(RecordType()); };
    AddReportDef(S("Parameters"), S("vwooparams.arf"), true);
    AddReportDef(S("Parameter"), S("vwofparam.arf"));
}

// The order matters: the types are fetched with Type "DESC" first, then the cursor goes to the
// requested code, and then the parameters are loaded. The last call is needed because ZoekInitieel
// may return without moving the cursor, and then no scroll event would load them.
void TVWOParamsForm::InitDataModule()
{
    TOffTabelForm::InitDataModule();
    FTypes->ParamByName(S("Type"))->SetValue(S("DESC"));
    FTypes->Open();
    ZoekInitieel();
    KiesType();
}

// May be called before or after the types are open. Before that the code is only kept, and
// InitDataModule searches for it; afterwards the search takes place at once.
void TVWOParamsForm::SetInitialcode(const QString& code)
{
    FInitieel = code;
    ZoekInitieel();
}

void TVWOParamsForm::ZoekInitieel()
{
    if (FInitieel.isEmpty() || !FTypes->Active())
        return;
    // Returning from the loop leaves the cursor on the first type that matches, and AfterScroll
    // has then already loaded its parameters.
    for (FTypes->First(); !FTypes->Eof(); FTypes->Next())
        if (ParamCodePast(FTypes->FieldByName(S("VWA_CODE"))->AsString(), FInitieel))
            return;
    // Nothing matched and the cursor is at the end, so the first type is chosen.
    FTypes->First();
}

// The master and detail step of this screen: the code of the current type becomes the Type
// parameter of the main table. A type row with code "VWTA" shows the parameters of type "VWTA".
void TVWOParamsForm::KiesType()
{
    const QString type = FTypes->Active() && !FTypes->IsEmpty() ? FTypes->FieldByName(S("VWA_CODE"))->AsString()
                                                                : QString();
    CDSTabel()->RefreshParam(S("Type"), type);
}

// Opens or locks the edit fields for the current row; the checks in the constructor decide only
// whether the row as a whole may be edited.
void TVWOParamsForm::TabelStaat()
{
    if (!Formulier())
        return;
    const bool nieuw = CDSTabel()->State() == dsInsert;
    const QString rt = RecordType();
    // A new row has all its fields free, whatever its record type; for an existing row the record
    // type decides for each group.
    const bool code = nieuw || ParamCodeBewerkbaar(rt);
    const bool omschrijving = nieuw || ParamOmschrijvingBewerkbaar(rt);
    // The object name decides which control is found: "DBE" with the field name for a text, "DBD"
    // for a date. A name that matches nothing is skipped silently, so a field renamed in the
    // constructor must be renamed below as well or it will no longer be locked.
    const auto zet = [this](const char* naam, bool vrij) {
        if (auto* edit = findChild<TQumoDBEdit*>(S(naam)))
            edit->Link().SetReadOnly(!vrij);
        if (auto* datum = findChild<TQumoDBDateEdit*>(S(naam)))
            datum->Link().SetReadOnly(!vrij);
    };
    // Extra follows the rule of the code, while both dates follow the rule of the description.
    zet("DBEVWA_CODE", code);
    zet("DBEVWA_EXTRA", code);
    zet("DBEVWA_OMSCHRIJVING", omschrijving);
    zet("DBDVWA_AANVANGSDATUM", omschrijving);
    zet("DBDVWA_EINDDATUM", omschrijving);
}

// --- the link screens

namespace {

void LinkGeldigheid(TOffTabelLinkForm* form, const char* van, const char* tot)
{
    // Must be called after the base constructor, which makes the selection dataset. New links then
    // get the standard validity on top of what the base fills in.
    NieuweGeldigheid(form->CDSSelectie(), van, tot);
}

} // namespace

// The module is the master: its VOM_ID belongs in VMO_VWOMODULE_FK, and the OO_ID of the chosen
// course is copied to VMO_OSPOFFOPLEIDING_FK. Linking course 5 to module 12 thus gives a row with
// 5 and 12 in those fields. Code and description are copied too, so the new link can be read
// before it is fetched again.
TVWOModuleOpleidingenForm::TVWOModuleOpleidingenForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOModuleOpleidingen",
                                 "VMO_ID",
                                 "VOM_ID",
                                 "VMO_VWOMODULE_FK",
                                 "DSPSelectOSPOffOpleidingen",
                                 "OO_CODE",
                                 "OO_OMSCHRIJVING",
                                 false,
                                 {{"OO_ID", "VMO_OSPOFFOPLEIDING_FK"},
                                  {"OO_CODE", "OO_CODE"},
                                  {"OO_OMSCHRIJVING", "OO_OMSCHRIJVING"}}})
{
    SetCaption(S("Opleidingen van de module"));
    SetTabCaption(S("Opleidingen"));
    // The link screen uses the rights of the screen it is opened from, so it needs none of its
    // own.
    SetRightsKey(TVWOModulesForm::StaticClassName());
    LinkGeldigheid(this, "VMO_BEGINDATUM", "VMO_EINDDATUM");
}

// The mirror image of TVWOModuleOpleidingenForm: the same VMO fields, but the course is the master
// and modules are chosen. A change to the fields of the link concerns both screens.
TVWOOpleidingModulesForm::TVWOOpleidingModulesForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOOpleidingModules",
                                 "VMO_ID",
                                 "OO_ID",
                                 "VMO_OSPOFFOPLEIDING_FK",
                                 "DSPSelectVWOModule",
                                 "VOM_CODE",
                                 "VOM_OMSCHRIJVING",
                                 false,
                                 {{"VOM_ID", "VMO_VWOMODULE_FK"},
                                  {"VOM_CODE", "VOM_CODE"},
                                  {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}}})
{
    SetCaption(S("Modules van de opleiding"));
    SetTabCaption(S("Modules"));
    SetRightsKey(TOSPOffOpleidingForm::StaticClassName());
    LinkGeldigheid(this, "VMO_BEGINDATUM", "VMO_EINDDATUM");
}

// Here the course is the master and study areas are chosen; TVWOStudiegebiedOpleidingenForm
// handles the same VSO fields from the other side.
TVWOOpleidingStudiegebiedenForm::TVWOOpleidingStudiegebiedenForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOOpleidingStudiegebieden",
                                 "VSO_ID",
                                 "OO_ID",
                                 "VSO_OSPOFFOPLEIDING_FK",
                                 "DSPSelectVWOStudiegebied",
                                 "VSG_CODE",
                                 "VSG_OMSCHRIJVING",
                                 false,
                                 {{"VSG_ID", "VSO_VWOSTUDIEGEBIED_FK"},
                                  {"VSG_CODE", "VSG_CODE"},
                                  {"VSG_OMSCHRIJVING", "VSG_OMSCHRIJVING"}}})
{
    SetCaption(S("Studiegebieden van de opleiding"));
    SetTabCaption(S("Studiegebieden"));
    SetRightsKey(TOSPOffOpleidingForm::StaticClassName());
    LinkGeldigheid(this, "VSO_BEGINDATUM", "VSO_EINDDATUM");
}

// The study area's id goes in VSO_VWOSTUDIEGEBIED_FK and the chosen course in
// VSO_OSPOFFOPLEIDING_FK, so the two keys swap roles compared with the screen above.
TVWOStudiegebiedOpleidingenForm::TVWOStudiegebiedOpleidingenForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOStudiegebiedOpleidingen",
                                 "VSO_ID",
                                 "VSG_ID",
                                 "VSO_VWOSTUDIEGEBIED_FK",
                                 "DSPSelectOSPOffOpleidingen",
                                 "OO_CODE",
                                 "OO_OMSCHRIJVING",
                                 false,
                                 {{"OO_ID", "VSO_OSPOFFOPLEIDING_FK"},
                                  {"OO_CODE", "OO_CODE"},
                                  {"OO_OMSCHRIJVING", "OO_OMSCHRIJVING"}}})
{
    SetCaption(S("Opleidingen van het studiegebied"));
    SetTabCaption(S("Opleidingen"));
    SetRightsKey(TVWOStudiegebiedenForm::StaticClassName());
    LinkGeldigheid(this, "VSO_BEGINDATUM", "VSO_EINDDATUM");
}

// Links modules to a study area directly, without a course in between; that is what the captions
// call "zwevend".
TVWOStudiegebiedModulesForm::TVWOStudiegebiedModulesForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOStudiegebiedModules",
                                 "VMS_ID",
                                 "VSG_ID",
                                 "VMS_VWOSTUDIEGEBIED_FK",
                                 "DSPSelectVWOModule",
                                 "VOM_CODE",
                                 "VOM_OMSCHRIJVING",
                                 false,
                                 {{"VOM_ID", "VMS_VWOMODULE_FK"},
                                  {"VOM_CODE", "VOM_CODE"},
                                  {"VOM_OMSCHRIJVING", "VOM_OMSCHRIJVING"}}})
{
    SetCaption(S("Zwevende modules van het studiegebied"));
    SetTabCaption(S("Zwevende modules"));
    SetRightsKey(TVWOStudiegebiedenForm::StaticClassName());
    LinkGeldigheid(this, "VMS_BEGINDATUM", "VMS_EINDDATUM");
}

// The same VMS link seen from the module, which is the master here.
TVWOModuleStudiegebiedenForm::TVWOModuleStudiegebiedenForm(QWidget* parent)
    : TOffTabelLinkForm(parent, {"DSPVWOModuleStudiegebieden",
                                 "VMS_ID",
                                 "VOM_ID",
                                 "VMS_VWOMODULE_FK",
                                 "DSPSelectVWOStudiegebied",
                                 "VSG_CODE",
                                 "VSG_OMSCHRIJVING",
                                 false,
                                 {{"VSG_ID", "VMS_VWOSTUDIEGEBIED_FK"},
                                  {"VSG_CODE", "VSG_CODE"},
                                  {"VSG_OMSCHRIJVING", "VSG_OMSCHRIJVING"}}})
{
    SetCaption(S("Studiegebieden van de module"));
    SetTabCaption(S("Zwevend in studiegebieden"));
    SetRightsKey(TVWOModulesForm::StaticClassName());
    LinkGeldigheid(this, "VMS_BEGINDATUM", "VMS_EINDDATUM");
}

// --- fee exemptions and reference periods

TOSPVrijstellingIGForm::TOSPVrijstellingIGForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOSPVrijstellingIG", "OVI_ID", "OVI_CODE", "OVI_RECORDTYPE", TRechtenRegel::rrE})
{
    SetCaption(S("CVO Vrijstellingen inschrijvingsgeld"));
    SetTabCaption(S("CVO Vrijstellingen inschrijvingsgeld"));
    // Both amounts start at 0, so a new exemption holds a number even when the user leaves them
    // alone.
    SetNieuw({{"OVI_RECORDTYPE", S("U")}, {"OVI_BEDRAGCURSIST", 0}, {"OVI_BEDRAGFONDS", 0}});
    Tekst("OVI_CODE", "Code");
    Tekst("OVI_OMSCHRIJVING", "Omschrijving");
    Tekst("OVI_BEDRAGCURSIST", "Bedrag cursist");
    Tekst("OVI_BEDRAGFONDS", "Bedrag fonds");
    Kolom("OVI_RECORDTYPE", "Type");
    AddReportDef(S("Overzicht"), S("oospvig.arf"), true);
}

void TOSPVrijstellingIGForm::TabelGeopend()
{
    // Affects only how the amounts are shown: 12.5 appears with two decimals, the stored value
    // stays the same.
    for (const char* veld : {"OVI_BEDRAGCURSIST", "OVI_BEDRAGFONDS"})
        CDSTabel()->FieldByName(S(veld))->SetDisplayFormat(S("0.00"));
}

// There is no record type field and no SetNieuw, so the dates of a new period have to be entered
// by the user.
TOSPRefertePeriodesForm::TOSPRefertePeriodesForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOSPReferteperiodes", "OR_ID", "OR_VAN", "", TRechtenRegel::rrStandaard})
{
    SetCaption(S("CVO Referte Periodes"));
    SetTabCaption(S("CVO Referte Periodes"));
    Tekst("OR_OMSCHRIJVING", "Omschrijving");
    Datum("OR_VAN", "Van");
    Datum("OR_TOT", "Tot");
}

// --- the variants

namespace {

// A choice of a look-up list copies its code and description into the
// row's display fields; nothing found clears them.
void KopieerKeuze(TDataSet& rij, TQumoClientDataSet* lijst, const QVariant& id, const char* lijstID,
                  const char* code, const char* omschrijving, const char* rijCode, const char* rijOmschrijving)
{
    // The list is opened at the first choice. Parameters it needs must have been set by then.
    if (!lijst->Active())
        lijst->Open();
    // An empty key is not searched for. An empty key and an id that is not in the list end the
    // same way: both display fields are cleared, so they never describe an earlier choice.
    const bool gevonden = !id.isNull() && lijst->Locate(S(lijstID), id);
    rij.FieldByName(S(rijCode))->SetAsString(gevonden ? lijst->FieldByName(S(code))->AsString() : QString());
    rij.FieldByName(S(rijOmschrijving))
        ->SetAsString(gevonden ? lijst->FieldByName(S(omschrijving))->AsString() : QString());
}

} // namespace

TVWOOffOpleidingsVariantForm::TVWOOffOpleidingsVariantForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPOffOpleidingsVarianten", "VOO_ID", "VOO_CODE", "VOO_TYPERECORD",
                             TRechtenRegel::rrStandaard})
{
    SetCaption(S("Officiële opleidingsvariant"));
    SetTabCaption(S("Officiële opleidingsvariant"));
    // Only the user with id 0 changes or deletes a variant.
    OnCanEdit = [this](TQumoDBForm&) { return GetUID() == 0; };
    OnCanDelete = [this](TQumoDBForm&) { return GetUID() == 0; };
    // The start of the working year is read once, when the form is built, and then serves all new
    // rows of this form.
    SetNieuw({{"VOO_TYPERECORD", S("U")},
              {"VOO_VAN", Adminprefs::StartOfWerkJaar()},
              {"VOO_TOT", Admtypes::EndOfZerozu},
              {"VOO_GEANNULEERD", S("-")},
              {"VOO_INRICHTBAAR", S("+")}});
    FOpleidingen = CreateClientDataSet(S("DSPSelectVWOOpleiding"), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FTrajecten = CreateClientDataSet(S("DSPSelectVWOParam"), S("CDSTrajecten"));
    FTrajecten->SetReadOnly(true);
    Tekst("VOO_CODE", "Code");
    Tekst("VOO_OMSCHRIJVING", "Omschrijving");
    Keuze("VOO_VWOOPLEIDING_FK", "Opleiding", FOpleidingen, "VO_ID", "VO_CODE");
    Keuze("VOO_TRAJECT_FK", "Traject", FTrajecten, "VWA_ID", "VWA_CODE");
    Datum("VOO_VAN", "Van");
    Datum("VOO_TOT", "Tot");
    Vink("VOO_GEANNULEERD", "Geannuleerd");
    Vink("VOO_INRICHTBAAR", "Inrichtbaar");
    Kolom("VO_CODE", "Opleiding code");
    Kolom("VO_OMSCHRIJVING", "Opleiding");
    Kolom("VOO_TYPERECORD", "Type");
    AddReportDef(S("Overzicht"), S("offopl.arf"), true);
}

void TVWOOffOpleidingsVariantForm::InitDataModule()
{
    // The date is passed as text with the day first: 1 February 2011 becomes "01/02/2011". Both
    // parameters are set before the base starts its work, so a list opened from then on already
    // has them.
    FOpleidingen->ParamByName(S("datum"))->SetValue(Adminprefs::WerkDatum().date().toString(S("dd/MM/yyyy")));
    FTrajecten->ParamByName(S("Type"))->SetValue(S("VWTT"));
    TOffTabelForm::InitDataModule();
}

void TVWOOffOpleidingsVariantForm::TabelGeopend()
{
    TQumoClientDataSet* tabel = CDSTabel();
    // Choosing a course changes only the key, while the grid shows VO_CODE and VO_OMSCHRIJVING.
    // The handler fills these in the row, so the columns are right before the row is fetched
    // again.
    tabel->FieldByName(S("VOO_VWOOPLEIDING_FK"))->OnChange = [this, tabel](TField& field) {
        KopieerKeuze(*tabel, FOpleidingen, field.Value(), "VO_ID", "VO_CODE", "VO_OMSCHRIJVING", "VO_CODE",
                     "VO_OMSCHRIJVING");
    };
    tabel->FieldByName(S("VOO_TRAJECT_FK"))->OnChange = [this, tabel](TField& field) {
        KopieerKeuze(*tabel, FTrajecten, field.Value(), "VWA_ID", "VWA_CODE", "VWA_OMSCHRIJVING", "VWA_CODE",
                     "VWA_OMSCHRIJVING");
    };
}

TVWOModuleVariantenForm::TVWOModuleVariantenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPVWOModuleVariant", "VMV_ID", "VMV_CODE", "VMV_TYPERECORD", TRechtenRegel::rrStandaard})
{
    SetCaption(S("VWO Modulevarianten"));
    SetTabCaption(S("VWO Modulevarianten"));
    SetNieuw({{"VMV_LESTIJDENINSCHRIJVINGSGELD", 0},
              {"VMV_LESTIJDENORGANISATIE", 0},
              {"VMV_LESTIJDENINDARBEIDSERVARING", 0},
              {"VMV_GEANNULEERD", S("-")}});
    // The handler is fetched after SetNieuw and called without a test, so SetNieuw must stay above
    // this line; otherwise the zero hours and the "-" would be lost.
    const auto nieuw = CDSTabel()->OnNewRecord;
    CDSTabel()->OnNewRecord = [this, nieuw](TDataSet& dataSet) {
        nieuw(dataSet);
        // The user with id 0 keeps the department's variants.
        dataSet.FieldByName(S("VMV_TYPERECORD"))->SetAsString(GetUID() == 0 ? S("O") : S("U"));
    };
    auto* modules = CreateClientDataSet(S("DSPSelectVWOModule"), S("CDSModules"));
    modules->SetReadOnly(true);
    auto* trajecten = CreateClientDataSet(S("DSPSelectVWOParam"), S("CDSTrajecten"));
    trajecten->SetReadOnly(true);
    // Set right here, because this form has no InitDataModule of its own to do it before the list
    // is opened.
    trajecten->ParamByName(S("Type"))->SetValue(S("VWTT"));
    Tekst("VMV_CODE", "Code");
    Keuze("VMV_VWOMODULE_FK", "Module", modules, "VOM_ID", "VOM_CODE");
    Keuze("VMV_TRAJECT_FK", "Traject", trajecten, "VWA_ID", "VWA_CODE");
    Datum("VMV_VAN", "Van");
    Datum("VMV_TOT", "Tot");
    Tekst("VMV_LESTIJDENINSCHRIJVINGSGELD", "Lestijden inschrijvingsgeld");
    Tekst("VMV_LESTIJDENORGANISATIE", "Lestijden organisatie");
    Tekst("VMV_LESTIJDENINDARBEIDSERVARING", "Lestijden arbeidservaring");
    Tekst("VMV_STUDIEPUNTEN", "Studiepunten");
    Vink("VMV_GEANNULEERD", "Geannuleerd");
    Kolom("VMV_TYPERECORD", "Type");
}


// A read-only view over schools, locations and courses, so it has no defaults, checks or handlers.
// Its definition names three fields, separated by semicolons, where the other screens name one.
TVWOOpleidingsBevoegdhedenForm::TVWOOpleidingsBevoegdhedenForm(QWidget* parent)
    : TOffTabelForm(parent, {"DSPSelectVWOOpleidingsbevoegdheid", "VOB_ID", "SC_INSTELLINGSNUMMER;VVP_CODE;VO_CODE",
                             "", TRechtenRegel::rrAlleenLezen})
{
    SetCaption(S("Opleidingsbevoegdheden"));
    SetTabCaption(S("Opleidingsbevoegdheden"));
    Tekst("SC_INSTELLINGSNUMMER", "Instelling");
    Tekst("VVP_CODE", "Vestigingsplaats");
    Tekst("VVP_GEOGRAFIE", "Geografie");
    Tekst("VO_CODE", "Opleiding");
    Tekst("VO_OMSCHRIJVING", "Omschrijving");
    Datum("VOB_AANVANGSDATUM", "Van");
    Datum("VOB_EINDDATUM", "Tot");
    Tekst("VVP_GEANNULEERD", "Geannuleerd");
}

// --- the combinations

TVWOCombinatieForm::TVWOCombinatieForm(QWidget* parent, const TOffTabelDef& def, const char* caption, TKant links,
                                       TKant rechts, const char* van, const char* tot)
    : TOffTabelForm(parent, def)
{
    SetCaption(S(caption));
    SetTabCaption(S(caption));
    SetNieuw({{van, NieuwVan}, {tot, NieuwTot}});
    // Both sides are built alike: a read-only list, a choice on the code and a grid column with
    // the description. The list gets its name from the key field, for instance
    // "CDSVMS_VWOMODULE_FK", so the two can't clash. Each side is kept with its list, because the
    // handlers can be set only when the table is open.
    for (const TKant& kant : {links, rechts}) {
        auto* lijst = CreateClientDataSet(S(kant.Provider), S("CDS") + S(kant.Veld));
        lijst->SetReadOnly(true);
        Keuze(kant.Veld, kant.Label, lijst, kant.ID, kant.Code);
        Kolom(kant.Omschrijving, kant.Label);
        FKanten.append({kant, lijst});
    }
    Datum(van, "Geldig van");
    Datum(tot, "Geldig tot");
}

void TVWOCombinatieForm::TabelGeopend()
{
    TQumoClientDataSet* tabel = CDSTabel();
    for (const auto& [kant, lijst] : std::as_const(FKanten)) {
        // The handler outlives this loop, so it captures copies and no references to the elements.
        const TKant k = kant;
        TQumoClientDataSet* l = lijst;
        tabel->FieldByName(S(k.Veld))->OnChange = [tabel, k, l](TField& field) {
            // The code and description have the same field names in the list and in the row, hence
            // the repeated names. Choosing a course in OO_ID thus fills OO_CODE and
            // OO_OMSCHRIJVING of the row.
            KopieerKeuze(*tabel, l, field.Value(), k.ID, k.Code, k.Omschrijving, k.Code, k.Omschrijving);
        };
    }
}

// Shows the links between study areas and courses as one table, without a master, so both keys are
// chosen in the row itself. The link screens above handle the same VSO fields for one course or
// one study area.
TVWOPleidingStudiegebiedCombinatiesForm::TVWOPleidingStudiegebiedCombinatiesForm(QWidget* parent)
    : TVWOCombinatieForm(parent, {"DSPVWOStudiegebiedOpleidingCombinaties", "VSO_ID", "VSG_CODE", "",
                                  TRechtenRegel::rrStandaard},
                         " VWO Studiegebied/Opleiding combinaties",
                         {"VSO_VWOSTUDIEGEBIED_FK", "Studiegebied", "DSPSelectVWOStudiegebied", "VSG_ID", "VSG_CODE",
                          "VSG_OMSCHRIJVING"},
                         {"VSO_OSPOFFOPLEIDING_FK", "Opleiding", "DSPSelectOSPOffOpleidingen", "OO_ID", "OO_CODE",
                          "OO_OMSCHRIJVING"},
                         "VSO_BEGINDATUM", "VSO_EINDDATUM")
{
}

// The course is the first side and the module the second, which sets the order of the fields and
// the columns. The keys are those of the VMO link screens.
TVWOModuleOpleidingCombinatiesForm::TVWOModuleOpleidingCombinatiesForm(QWidget* parent)
    : TVWOCombinatieForm(parent, {"DSPVWOModuleOpleidingCombinaties", "VMO_ID", "OO_CODE", "",
                                  TRechtenRegel::rrStandaard},
                         "Combinaties VWO opleiding/module",
                         {"VMO_OSPOFFOPLEIDING_FK", "Opleiding", "DSPSelectOSPOffOpleidingen", "OO_ID", "OO_CODE",
                          "OO_OMSCHRIJVING"},
                         {"VMO_VWOMODULE_FK", "Module", "DSPSelectVWOModule", "VOM_ID", "VOM_CODE", "VOM_OMSCHRIJVING"},
                         "VMO_BEGINDATUM", "VMO_EINDDATUM")
{
}

// All direct links of modules to study areas in one table, with the VMS fields that the two
// "zwevend" link screens use for one master at a time.
TVWOZwevendeModulesForm::TVWOZwevendeModulesForm(QWidget* parent)
    : TVWOCombinatieForm(parent, {"DSPVWOModuleStudiegebiedCombinaties", "VMS_ID", "VSG_CODE", "",
                                  TRechtenRegel::rrStandaard},
                         "Zwevende modules",
                         {"VMS_VWOSTUDIEGEBIED_FK", "Studiegebied", "DSPSelectVWOStudiegebied", "VSG_ID", "VSG_CODE",
                          "VSG_OMSCHRIJVING"},
                         {"VMS_VWOMODULE_FK", "Module", "DSPSelectVWOModule", "VOM_ID", "VOM_CODE", "VOM_OMSCHRIJVING"},
                         "VMS_BEGINDATUM", "VMS_EINDDATUM")
{
}
