/*
 * Edits the certificate kinds of one institution in a grid and a panel of editors, both on
 * FAttesten, with read-only look-up datasets beside it. Opening, scrolling, posting and cancelling
 * FAttesten end in NaScrollen, which decides from the current row which controls and links may be
 * used. A post first passes AttestBeforePost, which can refuse it and gathers the certificates to
 * cancel in FTeAnnuleren; AttestAfterPost then turns that list into web service calls.
 * VereistenToevoegen offers the other kinds in the small dialog at the end and starts a job with
 * both ids.
 */
#include "Frmvwoattesten.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Iscolor.h"
#include "Dmmakewebservicecall.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "report/Appqumoglue.h"
#include "report/Printmanager.h"
#include "rtl/Format.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Dmqumo.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr auto cAttestenProvider = "DSPVWOAttesten";
constexpr auto cAttestenRights = "TVWOAttestenForm";
constexpr auto cOpleidingenProvider = "DSPSelectVWOOpleiding";
constexpr auto cVariantenProvider = "DSPSelectVWOOffOpleidingsVarianten";
constexpr auto cTypesProvider = "DSPSelectVWOParam";
constexpr auto cScholenProvider = "DSPSelectVWOHogeschool";
constexpr auto cGemeldProvider = "DSPVWOGetuigschriftenPerAttest";
constexpr int cJobSamenstellenAttest = 332;
constexpr int cCallAnnuleerStudiebewijs = 1034;
// Bit 0 of VAT_OPTIES: never report to Davinci.
constexpr int cBitNooitMelden = 0;
// These two texts are captions and also the keys under which the form links are added, found and
// opened. Use the constants in all those places, or NaScrollen no longer finds the link it has to
// switch.
constexpr auto cLinkPaden = "Alternative paden";
constexpr auto cLinkModules = "Modules";

// Must hold the same codes as the filter on FTweedeVarianten in the constructor. This list decides
// whether the second variant can be edited, the filter decides which variants are offered.
const QList<int> cTweedeVariantOpleidingen = {25, 31, 59, 218, 221, 222, 226, 253, 300, 319};

// Tests bit 0 alone, so other option bits do not matter: 5 (binary 101) answers true, 4 (binary
// 100) false. A null value converts to 0 and so means that reporting is allowed.
bool NooitMelden(const QVariant& opties)
{
    return (opties.toInt() & (1 << cBitNooitMelden)) != 0;
}

// Null becomes -1, so the "> 0" tests in AttestBeforePost treat an empty look-up and a stored 0
// alike, as not filled in.
qint64 Id(const TField* field)
{
    return field->IsNull() ? -1 : field->AsLargeInt();
}

} // namespace

TVWOAttestenForm::TVWOAttestenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc VWO: Studiebewijzen"));
    SetTabCaption(S("Attesten"));
    SetGroup(S("VWO Structuur"));
    SetRightsKey(S(cAttestenRights));
    SetDefaultBrowserForm(S("TBrowseVWOStructInstellingForm"));

    FAttesten = CreateClientDataSet(S(cAttestenProvider), S("CDSAttesten"));
    FAttesten->SetIDField(S("VAT_ID"));
    FAttesten->SetChangedByField(S("VAT_VERANDERDDOOR"));
    FAttesten->SetChangedOnField(S("VAT_VERANDERDOP"));
    // InitDataModule does not open the second variants, it only sets their date parameter. That
    // has to be done before the first open of FAttesten, because this handler runs the query with
    // it.
    FAttesten->BeforeOpen = [this](TDataSet&) {
        // The second variants first: the rows show their codes.
        if (!FTweedeVarianten->Active())
            FTweedeVarianten->Open();
    };
    // NaScrollen is called here as well, so that the controls and links also get their state when
    // the opened set is empty.
    FAttesten->AfterOpen = [this](TDataSet& dataSet) {
        BindFields(dataSet);
        NaScrollen();
    };
    // The filter belongs to the training of the row being left. It is lifted before the move and
    // put back for the new row by NaScrollen, through OpleidingGewijzigd and
    // ZetNietInrichtbaarFilter.
    FAttesten->BeforeScroll = [this](TDataSet&) {
        if (FNietInrichtbaar->Active())
            FNietInrichtbaar->SetFiltered(false);
    };
    FAttesten->AfterScroll = [this](TDataSet&) { NaScrollen(); };
    // The institution comes from the parameter the rows were selected with, so a new kind lands
    // under the institution on screen. Options start at 0, which leaves "nooit melden" off.
    FAttesten->OnNewRecord = [this](TDataSet& dataSet) {
        dataSet.FieldByName(S("VAT_INSTELLING_FK"))->SetValue(FAttesten->ParamByName(S("IS_ID"))->Value());
        dataSet.FieldByName(S("VAT_RECORDTYPE"))->SetAsString(S("U"));
        dataSet.FieldByName(S("VAT_OPNEMENINPV"))->SetAsString(S("+"));
        dataSet.FieldByName(S("VAT_OPTIES"))->SetAsInteger(0);
    };
    FAttesten->BeforePost = [this](TDataSet& dataSet) { AttestBeforePost(dataSet); };
    FAttesten->AfterPost = [this](TDataSet&) { AttestAfterPost(); };
    // A post that fails after AttestBeforePost can leave certificates queued. Cancelling the edit
    // drops them, so they are not cancelled by a later post of another kind.
    FAttesten->AfterCancel = [this](TDataSet&) {
        FTeAnnuleren.clear();
        NaScrollen();
    };
    FDSAttesten = CreateDataSource(FAttesten);
    SetMainDataSource(FDSAttesten);
    SetMasterKey(FAttesten, S("IS_ID"));

    FOpleidingen = CreateClientDataSet(S(cOpleidingenProvider), S("CDSOpleidingen"));
    FOpleidingen->SetReadOnly(true);
    FTweedeVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSTweedeVarianten"));
    FTweedeVarianten->SetReadOnly(true);
    FTweedeVarianten->AfterOpen = [](TDataSet& dataSet) {
        // The order of the department's list.
        dataSet.SetFilter(S("VO_Code in (25, 31, 59, 221, 218, 222, 226, 253, 300, 319)"));
        dataSet.SetFiltered(true);
    };
    // Three datasets share the variants provider because each needs its own filter: a fixed list
    // of trainings for FTweedeVarianten, one that follows the current row for FNietInrichtbaar,
    // and none for FVarianten. AttestBeforePost searches the last one, so its answer does not
    // depend on what the look-ups show.
    FNietInrichtbaar = CreateClientDataSet(S(cVariantenProvider), S("CDSNietInrichtbaar"));
    FNietInrichtbaar->SetReadOnly(true);
    FVarianten = CreateClientDataSet(S(cVariantenProvider), S("CDSVarianten"));
    FVarianten->SetReadOnly(true);
    FTypes = CreateClientDataSet(S(cTypesProvider), S("CDSStudiebewijsTypes"));
    FTypes->SetReadOnly(true);
    FScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    FScholen->SetReadOnly(true);
    FScholen->AfterOpen = [](TDataSet& dataSet) {
        // "Hogeschool": the schools of structure 411.
        dataSet.SetFilter(S("SC_HOOFDSTRUCTUUR = '411'"));
        dataSet.SetFiltered(true);
    };
    FGemeld = CreateClientDataSet(S(cGemeldProvider), S("CDSGemeld"));
    FGemeld->SetReadOnly(true);

    AddReportDef(S("Diplomasupplement"), S("VWODiplomaSupplementInstelling.arf"), true);
    AddFormLink(S(cLinkPaden), S("Alternative paden"), S("TVWOAttestPadForm"));
    AddFormLink(S(cLinkModules), S("Modules"), S("TVWOAttestModulesForm"));
    SetFieldsToParams({S("VAT_ID")});

    // --- controls
    auto* bar = CreateRecordToolBar(S("TBAttesten"));
    bar->addSeparator();
    FVereistenToevoegen = Schermdelen::Actie(this, S("Vereisten toevoegen van ..."), "ActVereistenToevoegen",
                                             [this] { VereistenToevoegen(); });
    bar->addAction(FVereistenToevoegen);
    for (const char* link : {cLinkPaden, cLinkModules}) {
        auto* action = new QAction(S(link), this);
        FLinkActies << action;
        action->setObjectName(S("ActLink") + S(link).remove(u' '));
        // The lambda keeps its own copy of the name, because it runs long after the loop variable
        // is gone. The object name drops the spaces: "Alternative paden" gives
        // "ActLinkAlternativepaden".
        const QString naam = S(link);
        connect(action, &QAction::triggered, this, Guarded([this, naam] { OpenFormLink(naam); }));
        bar->addAction(action);
    }

    auto* grid = Schermdelen::Grid(this, "GRAttesten", FDSAttesten);
    grid->SetReadOnly(true);

    // One background colour marks the editors of the Davinci data: code, official name, training
    // and certificate type. It is read once, while the form is built, so a changed preference
    // shows only in a form created afterwards.
    const QString davinci =
        S("background-color: %1;").arg(Iscolor::ColorToQColor(Adminprefs::DavinciKleur()).name());
    auto* panel = new QWidget(this);
    auto* form = new QGridLayout(panel);
    int rij = 0;
    int kolom = 0;
    // Lays out label and editor in pairs, two pairs to a row. The first call fills columns 0 and 1
    // of row 0, the second columns 2 and 3, and the third starts row 1 at column 0. The order of
    // the calls below is therefore the order on screen, and an inserted field shifts all that
    // follow.
    const auto plaats = [&](const char* veld, QWidget* editor) {
        auto* label = new TQumoFieldLabel(panel);
        label->Bind(FDSAttesten, S(veld));
        label->setBuddy(editor);
        form->addWidget(label, rij, kolom * 2);
        form->addWidget(editor, rij, kolom * 2 + 1);
        if (++kolom == 2) {
            kolom = 0;
            ++rij;
        }
    };
    const auto edit = [&](const char* veld, const char* naam) {
        auto* editor = Named<TQumoDBEdit>(S(naam), panel);
        editor->Bind(FDSAttesten, S(veld));
        plaats(veld, editor);
        return editor;
    };
    const auto lookup = [&](const char* veld, const char* naam, TDataSet* lijst, const char* id,
                            const char* toon, const char* hint) {
        auto* look = Named<TQumoLookupEdit>(S(naam), panel);
        look->SetLookupDataSet(lijst, S(id), S(toon));
        look->Bind(FDSAttesten, S(veld));
        look->setToolTip(S(hint));
        plaats(veld, look);
        return look;
    };
    const auto param = [&](const char* veld, const char* naam, const char* type) {
        auto* combo = Named<TQumoParamLookupCombo>(S(naam), panel);
        combo->SetParamType(S(type));
        combo->SetShowCode(true);
        combo->Bind(FDSAttesten, S(veld));
        plaats(veld, combo);
        return combo;
    };
    edit("VAT_CODE", "EDCode")->setStyleSheet(davinci);
    edit("VAT_NAAMOFFICIEEL", "EDNaamOfficieel")->setStyleSheet(davinci);
    edit("VAT_NAAMAFDRUK", "EDNaamAfdruk");
    param("VAT_HOOFDSTRUCTUUR_FKP", "PCHoofdstructuur", "HOOF");
    auto* pv = Named<TQumoDBCheckBox>(S("CBOpnemenInPV"), panel);
    pv->setText(S("Opnemen in PV"));
    pv->Bind(FDSAttesten, S("VAT_OPNEMENINPV"));
    plaats("VAT_OPNEMENINPV", pv);
    auto* formulier = new QWidget(panel);
    auto* formulierRij = new QHBoxLayout(formulier);
    formulierRij->setContentsMargins(0, 0, 0, 0);
    auto* formulierEdit = Schermdelen::Veld<TQumoDBEdit>(formulier, "EDFormulier", FDSAttesten, "VAT_FORMULIER");
    auto* kies = Named<QPushButton>(S("BFormulier"), S("..."), formulier);
    connect(kies, &QPushButton::clicked, this, Guarded([this] {
        // An empty set still counts as having a row while a new one is being inserted. Without
        // that exception the button would do nothing for the first kind of an institution.
        if (!FAttesten->Active() || (FAttesten->IsEmpty() && FAttesten->State() != dsInsert))
            return;
        TPrintManager* manager = Printmanager::PrintManager();
        const QString map = manager ? manager->ReportDir() : QString();
        const QString bestand = Qumodlg::OpenFileName(S("Selecteer een formulier"), map,
                                                      S("Formulieren (*.arf);;Alle bestanden (*.*)"));
        if (bestand.isEmpty())
            return;
        // A field can only be set in edit or insert state. A row already being edited or inserted
        // is left in that state, so the values typed so far stay.
        if (FAttesten->State() == dsBrowse)
            FAttesten->Edit();
        // Only the name: the form is looked up in the reports folder.
        FAttesten->FieldByName(S("VAT_FORMULIER"))->SetAsString(QFileInfo(bestand).fileName());
    }));
    formulierRij->addWidget(formulierEdit, 1);
    formulierRij->addWidget(kies);
    plaats("VAT_FORMULIER", formulier);
    param("VAT_RANGSCHIKKING_FKP", "PCRangschikking", "ATRA");
    lookup("VAT_VWOOPLEIDING_FK", "LUOpleiding", FOpleidingen, "VO_ID", "VO_CODE", "Selecteer een officiële opleiding")
        ->setStyleSheet(davinci);
    edit("VAT_LESTIJDEN", "EDLestijden");
    edit("VAT_STUDIEPUNTEN", "EDStudiepunten");
    lookup("VAT_STUDIEBEWIJSTYPE_FKP", "LUStudiebewijsType", FTypes, "VWA_ID", "VWA_CODE",
           "Selecteer het Davinci studiebewijs type")
        ->setStyleSheet(davinci);
    FTweedeVariant = lookup("VAT_VWOTWEEDEOPLVARIANT_FK", "LUTweedeVariant", FTweedeVarianten, "VOO_ID", "VOO_CODE",
                            "Selecteer de tweede opleidingsvariant");
    lookup("VAT_NIETINRICHTBAREOPLVAR_FK", "LUNietInrichtbaar", FNietInrichtbaar, "VOO_ID", "VOO_CODE",
           "Vul de niet inrichtbare opleidingsvariant in indien het een studiebewijs betreft\r\nwaarvan de modules in "
           "het pad behoren tot een niet inrichtbare opleidingsvariant\r\nmaar wel tot een studiebewijs kunnen "
           "leiden. (HBO)");
    lookup("VAT_HBOSAMENWERKINGSCHOOL_FK", "LUSamenwerking", FScholen, "SC_ID", "SC_NAAM", "Hogeschool");
    // The box is bound to one bit of VAT_OPTIES, the same bit that NooitMelden tests. The pointer
    // is kept because its enabled state also tells AttestBeforePost whether the option was still
    // open when the row was shown.
    FNooitMelden = Schermdelen::Vlag(panel, "CBNooitMelden", S("Attest nooit &melden"), FDSAttesten,
                                     "VAT_OPTIES", cBitNooitMelden);
    plaats("VAT_OPTIES", FNooitMelden);
    edit("VAT_RECORDTYPE", "EDRecordtype")->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(grid, 1);
    layout->addWidget(panel);
}

// Ignores case and outer spaces, so " attest " is refused just like "ATTEST". An empty code
// answers true, which is why HuidigHeeftVereisten first checks that there is a row.
bool TVWOAttestenForm::HeeftVereisten(const QString& code)
{
    const QString hoofd = code.trimmed().toUpper();
    return hoofd != S("DEELCERT") && hoofd != S("ATTEST");
}

const QList<int>& TVWOAttestenForm::TweedeVariantOpleidingen()
{
    return cTweedeVariantOpleidingen;
}

// A kind still being inserted answers false whatever its code, so paths, modules and the merge
// stay closed until it is posted.
bool TVWOAttestenForm::HuidigHeeftVereisten() const
{
    if (!FAttesten->Active() || FAttesten->IsEmpty() || FAttesten->State() == dsInsert)
        return false;
    return HeeftVereisten(FAttesten->FieldByName(S("VAT_CODE"))->AsString());
}

// The institution is required and its absence raises an error; the school is optional and leaves
// FSCID null. Both fields belong to datasets of the master screen and are only borrowed here. The
// base class is called last, when the two pointers are already set, and also for a null master,
// which leaves them as they were.
void TVWOAttestenForm::DoSetMasterBrowser(TDataSource* master)
{
    if (master) {
        FISDS = FindDataSourceWithField(master, S("IS_ID"));
        if (!FISDS)
            Qumoutils::RaiseClientError(S("Geen insstelling Id gevonden in bovenliggende schermen"));
        FISID = FISDS->DataSet()->FieldByName(S("IS_ID"));
        TDataSource* school = FindDataSourceWithField(master, S("SC_ID"));
        FSCID = school ? school->DataSet()->FindField(S("SC_ID")) : nullptr;
    }
    TQumoDBForm::DoSetMasterBrowser(master);
}

// All parameters are set before the first Open, since the queries run with them. The trainings
// take the work date as text, so 5 March 2024 is passed as "05/03/2024", while the variants take a
// real date.
void TVWOAttestenForm::InitDataModule()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    FOpleidingen->ParamByName(S("datum"))->SetAsString(werkdatum.toString(S("dd/MM/yyyy")));
    for (TQumoClientDataSet* ds : {FTweedeVarianten, FNietInrichtbaar, FVarianten})
        ds->ParamByName(S("datum"))->SetAsDate(werkdatum);
    FTypes->ParamByName(S("Type"))->SetAsString(S("VWST"));
    FOpleidingen->Open();
    FNietInrichtbaar->Open();
    FVarianten->Open();
    FTypes->Open();
    FScholen->Open();
}

void TVWOAttestenForm::BindFields(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"VAT_CODE", "Code"},
                              {"VAT_NAAMOFFICIEEL", "Naam officieel"},
                              {"VAT_NAAMAFDRUK", "Naam afdruk"},
                              {"VAT_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur"},
                              {"VAT_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                              {"VAT_OPNEMENINPV", "Opnemen in PV"},
                              {"VAT_FORMULIER", "Formulier"},
                              {"VAT_RANGSCHIKKING_FKP", "Gerangschikt als"},
                              {"VAT_VWOOPLEIDING_FK", "Opleiding"},
                              {"VAT_LESTIJDEN", "Lestijden"},
                              {"VAT_STUDIEPUNTEN", "Studiepunten"},
                              {"VAT_STUDIEBEWIJSTYPE_FKP", "Davinci studiebewijs type"},
                              {"VAT_VWOTWEEDEOPLVARIANT_FK", "Tweede opleidingsvariant"},
                              {"VAT_NIETINRICHTBAREOPLVAR_FK", "Niet inrichtbare opl. variant"},
                              {"VAT_HBOSAMENWERKINGSCHOOL_FK", "Samenwerkingsverband"},
                              {"VAT_OPTIES", "Opties"},
                              {"VAT_RECORDTYPE", "Recordtype"}});
    dataSet.FieldByName(S("VAT_NAAMOFFICIEEL"))->SetGridCaption(S("Officiële naam"));
    dataSet.ShowOnlyFields({{"VAT_CODE", "Code"},
                            {"VAT_HOOFDSTRUCTUUR", "Hoofdstructuur"},
                            {"VAT_OPNEMENINPV", "Opnemen in PV"},
                            {"VAT_NAAMOFFICIEEL", "Officiële naam"},
                            {"VAT_NAAMAFDRUK", "Naam afdruk"},
                            {"VAT_LESTIJDEN", "Lestijden"},
                            {"VAT_STUDIEPUNTEN", "Studiepunten"}});
    dataSet.FieldByName(S("VAT_LESTIJDEN"))->SetDisplayFormat(S("0.000"));
    dataSet.FieldByName(S("VAT_STUDIEPUNTEN"))->SetDisplayFormat(S("0.00"));
    // Choosing another training does not move to another row, so AfterScroll does not cover it.
    // This handler renews the second variant's state and the variant filter during the edit.
    dataSet.FieldByName(S("VAT_VWOOPLEIDING_FK"))->OnChange = [this](TField&) { OpleidingGewijzigd(); };
}

// Translates the stored id to the training's code through FOpleidingen. Without a training, or
// before that list is open, the result is empty, which OpleidingGewijzigd reads as not a number
// and therefore not allowed.
QString TVWOAttestenForm::OpleidingCode() const
{
    const TField* veld = FAttesten->FieldByName(S("VAT_VWOOPLEIDING_FK"));
    if (veld->IsNull() || !FOpleidingen->Active())
        return {};
    return FOpleidingen->Lookup(S("VO_ID"), veld->AsLargeInt(), S("VO_CODE")).toString().trimmed();
}

QString TVWOAttestenForm::OpleidingType() const
{
    const TField* veld = FAttesten->FieldByName(S("VAT_VWOOPLEIDING_FK"));
    if (veld->IsNull() || !FOpleidingen->Active())
        return {};
    return FOpleidingen->Lookup(S("VO_ID"), veld->AsLargeInt(), S("VO_OPLEIDINGSTYPE")).toString().trimmed();
}

QString TVWOAttestenForm::StudiebewijsTypeCode() const
{
    const TField* veld = FAttesten->FieldByName(S("VAT_STUDIEBEWIJSTYPE_FKP"));
    if (veld->IsNull() || !FTypes->Active())
        return {};
    return FTypes->Lookup(S("VWA_ID"), veld->AsLargeInt(), S("VWA_CODE")).toString().trimmed();
}

// Works from the row as it stands when called; ticking the option box does not call it. The box
// thus stays enabled after a tick until the post, and AttestBeforePost relies on that to see a
// newly set option. Once the bit is stored, the next call disables the box.
void TVWOAttestenForm::NaScrollen()
{
    const bool leeg = !FAttesten->Active() || (FAttesten->IsEmpty() && FAttesten->State() != dsInsert);
    const QString code = leeg ? QString() : FAttesten->FieldByName(S("VAT_CODE"))->AsString();
    // Exact: a kind stored in another case keeps the option.
    const bool melden = !leeg && !NooitMelden(FAttesten->FieldByName(S("VAT_OPTIES"))->Value()) &&
                        code != S("ATTEST") && code != S("DEELCERT");
    FNooitMelden->setEnabled(melden);
    const bool vereisten = HuidigHeeftVereisten();
    // Both the form link and its toolbar action are switched: the action is only one way to reach
    // the link, and Available holds for the link itself.
    for (const char* link : {cLinkPaden, cLinkModules})
        if (TQumoFormLink* l = FindFormLink(S(link)))
            l->Available = vereisten;
    FVereistenToevoegen->setEnabled(vereisten);
    for (QAction* actie : std::as_const(FLinkActies))
        actie->setEnabled(vereisten);
    OpleidingGewijzigd();
}

void TVWOAttestenForm::OpleidingGewijzigd()
{
    // The code is text and is compared as a number: "221" enables the second variant, an empty or
    // non-numeric code disables it through ok.
    bool ok = false;
    const int code = OpleidingCode().toInt(&ok);
    FTweedeVariant->setEnabled(ok && cTweedeVariantOpleidingen.contains(code));
    ZetNietInrichtbaarFilter();
}

// Narrows the look-up to variants that cannot be organised and, when the row has a training, to
// that training: id 42 gives "(VOO_INRICHTBAAR = '-') AND (VOO_VWOOPLEIDING_FK=42)". Without a row
// or a training only the first part applies.
void TVWOAttestenForm::ZetNietInrichtbaarFilter()
{
    if (!FNietInrichtbaar->Active())
        return;
    QString filter = S("(VOO_INRICHTBAAR = '-')");
    if (FAttesten->Active() && !FAttesten->IsEmpty()) {
        const TField* opleiding = FAttesten->FieldByName(S("VAT_VWOOPLEIDING_FK"));
        if (!opleiding->IsNull())
            filter += Sysutils::Format(S(" AND (VOO_VWOOPLEIDING_FK=%d)"), {opleiding->AsInteger()});
    }
    FNietInrichtbaar->SetFiltered(false);
    FNietInrichtbaar->SetFilter(filter);
    FNietInrichtbaar->SetFiltered(true);
}

// Checks run in a fixed order and a raised error stops the post. The queue is emptied at the
// start, and again before the errors of steps 3 and 4, because step 2 may have filled it by then
// and a refused post must not leave cancellations behind.
void TVWOAttestenForm::AttestBeforePost(TDataSet& dataSet)
{
    FTeAnnuleren.clear();
    // 1. A second variant only with a secondary-school diploma.
    if (Id(dataSet.FieldByName(S("VAT_VWOTWEEDEOPLVARIANT_FK"))) > 0 && StudiebewijsTypeCode() != S("SECUNDAIR"))
        Qumoutils::RaiseClientError(S("Tweede opleidingsvariant kan enkel bij diploma secundair"));
    // 2. "Attest nooit melden" newly set: the certificates already reported
    // are to be cancelled; the calls are queued once the kind is stored.
    TField* opties = dataSet.FieldByName(S("VAT_OPTIES"));
    // An enabled box means the option was not yet set when NaScrollen last looked, so a kind that
    // already had it stored is not asked about again at every later post.
    if (NooitMelden(opties->Value()) && FNooitMelden->isEnabled()) {
        FGemeld->Close();
        FGemeld->ParamByName(S("VAT_ID"))->SetValue(dataSet.FieldByName(S("VAT_ID"))->Value());
        QList<qint64> gemeld;
        // The list is opened only for this one question. It is closed on failure too, so that the
        // next post starts with a closed dataset and its own VAT_ID.
        try {
            FGemeld->Open();
            for (FGemeld->First(); !FGemeld->Eof(); FGemeld->Next())
                gemeld << FGemeld->FieldByName(S("ID_ID"))->AsLargeInt();
        } catch (...) {
            FGemeld->Close();
            throw;
        }
        FGemeld->Close();
        if (!gemeld.isEmpty()) {
            const TModalResult antwoord = Qumodlg::QuestionDlg(
                Qumodlg::TypeCaption(mtConfirmation),
                Sysutils::Format(S("Er zijn al %d studiebewijzen gemeld bij davinci voor dit attest.\r\nVoor deze "
                                   "studiebewijzen zullen annulatie calls aangemaakt worden. bent u zeker?"),
                                 {int(gemeld.size())}),
                mtConfirmation, {{mrYes, S("Ja")}, {mrNo, S("Neen")}});
            // Any answer but "Ja" puts back the earlier options, or 0 for a new row, which has no
            // earlier value. The post itself goes on and the other changes are still stored.
            if (antwoord == mrYes)
                FTeAnnuleren = gemeld;
            else
                opties->SetValue(dataSet.State() == dsInsert ? QVariant(0) : opties->OldValue());
        }
    }
    // 3. A variant that cannot be organised allows only its own kinds.
    const qint64 nietInrichtbaar = Id(dataSet.FieldByName(S("VAT_NIETINRICHTBAREOPLVAR_FK")));
    // The allowed kinds are a comma-separated list of ids, compared whole: "12, 15" accepts type
    // 15 but not 1. A missing type becomes "-1" and an empty list holds only an empty part, so
    // both are refused.
    if (nietInrichtbaar > 0) {
        const QString toegelaten =
            FVarianten->Lookup(S("VOO_ID"), nietInrichtbaar, S("VOO_MOGELIJKESTUDIEBEWIJZEN")).toString();
        const QString type = QString::number(Id(dataSet.FieldByName(S("VAT_STUDIEBEWIJSTYPE_FKP"))));
        bool gevonden = false;
        for (const QString& deel : toegelaten.split(u','))
            gevonden = gevonden || deel.trimmed() == type;
        if (!gevonden) {
            FTeAnnuleren.clear();
            Qumoutils::RaiseClientError(
                S("Het davinci studiebewijstype is niet toegelaten in deze niet inrichtbare opleidingsvariant"));
        }
    }
    // 4. A cooperation only in higher vocational training.
    if (Id(dataSet.FieldByName(S("VAT_HBOSAMENWERKINGSCHOOL_FK"))) > 0 && OpleidingType() != S("HBO")) {
        FTeAnnuleren.clear();
        Qumoutils::RaiseClientError(S("Samenwerkingsverband mag enkel ingevuld worden in HBO5 opleidingen"));
    }
}

void TVWOAttestenForm::AttestAfterPost()
{
    // The queue is taken over and emptied in one step, before anything here can fail. If a call
    // below raises an error, the ids are not offered again at the next post.
    const QList<qint64> annuleren = std::exchange(FTeAnnuleren, {});
    NaScrollen();
    if (annuleren.isEmpty())
        return;
    // Created at the first cancellation and reused afterwards; as a child of this form it is
    // destroyed with it. FSCID may be null when the master screens have no school.
    if (FWSC == nullptr) {
        FWSC = new TMakeWebservicecallDatamodule(this);
        FWSC->initDatamodule(DMQumo(), FISID, FSCID);
    }
    for (qint64 id : annuleren)
        FWSC->InsertWebserviceCall(cCallAnnuleerStudiebewijs, id, 0);
}

// Public, so it checks the requirements itself instead of relying on the disabled action. The
// current kind receives the modules and is left out of the list, so it cannot be merged with
// itself.
void TVWOAttestenForm::VereistenToevoegen()
{
    if (!HuidigHeeftVereisten())
        return;
    const int huidig = FAttesten->FieldByName(S("VAT_ID"))->AsInteger();
    TVWOAttestSamenvoegenForm dialoog(this);
    // The walk moves the cursor of the dataset on screen, so the controls are detached and the
    // place is remembered. Both the normal and the failing path return to the bookmark before
    // attaching the controls again; otherwise the user would end on another row or with a dead
    // grid.
    const TBookmark plek = FAttesten->GetBookmark();
    FAttesten->DisableControls();
    try {
        for (FAttesten->First(); !FAttesten->Eof(); FAttesten->Next()) {
            const int id = FAttesten->FieldByName(S("VAT_ID"))->AsInteger();
            if (id == huidig)
                continue;
            dialoog.AddAttest(FAttesten->FieldByName(S("VAT_CODE"))->AsString() + S(" ") +
                                  FAttesten->FieldByName(S("VAT_NAAMOFFICIEEL"))->AsString(),
                              id);
        }
    } catch (...) {
        FAttesten->GotoBookmark(plek);
        FAttesten->EnableControls();
        throw;
    }
    FAttesten->GotoBookmark(plek);
    FAttesten->EnableControls();
    if (dialoog.exec() != QDialog::Accepted || dialoog.GekozenAttest() < 0)
        return;
    // The order matters: first the kind that receives the modules, then the kind they come from,
    // then whether existing modules are removed first.
    ExecuteJob(cJobSamenstellenAttest, -1,
               CreateJobData({huidig, dialoog.GekozenAttest(), Qumoutils::Boolchars(dialoog.BeginOpnieuw())}));
}

// Passes the institution as text, such as "IS_ID=17", ahead of what the base class adds. Without a
// master screen there is no institution and the parameter is left out.
void TVWOAttestenForm::DoOnGetPrintParams(QStringList& params)
{
    if (FISID)
        params << S("IS_ID=%1").arg(FISID->AsString());
    TQumoDBForm::DoOnGetPrintParams(params);
}

QString TVWOAttestenForm::GetReportFileName(const QString& reportName)
{
    const QString fileName = TQumoDBForm::GetReportFileName(reportName);
    // Printing is initialised before the manager is requested, so that one can exist. If there is
    // still none, the name from the base class is returned unchanged; otherwise the manager looks
    // for the report with the shipped folder as its second source.
    Appqumoglue::MaybeInitAppPrint();
    TPrintManager* manager = Printmanager::PrintManager();
    return manager ? manager->ReportFileOrShipped(fileName, S(":/adultorg/organisation/reports")) : fileName;
}

// --- "Kies attest"

TVWOAttestSamenvoegenForm::TVWOAttestSamenvoegenForm(QWidget* parent) : TQumoDlg(parent)
{
    setObjectName(S("TVWOAttestSamenvoegenForm"));
    setWindowTitle(S("Kies attest"));
    auto* layout = new QVBoxLayout(this);
    auto* tekst = new QLabel(S("Selecteer studiebewijs waarvan de modules dienen te worden toegevoegd:"), this);
    layout->addWidget(tekst);
    FLijst = Named<QListWidget>(S("LBAttesten"), this);
    layout->addWidget(FLijst, 1);
    FOpnieuw = Named<QCheckBox>(S("CBOpnieuw"), S("Verwijder reeds bestaande modules (begin opnieuw)"), this);
    layout->addWidget(FOpnieuw);
    FOK = AddOkButton(S("&OK"), S("BOK"), [this] { accept(); });
    FOK->setEnabled(false);
    AddCancelButton(S("&Cancel"), S("BCancel"));
    layout->addWidget(ButtonRow());
    // A chosen (selected) item enables OK; the focus alone chooses nothing.
    connect(FLijst, &QListWidget::itemSelectionChanged, this,
            [this] { FOK->setEnabled(!FLijst->selectedItems().isEmpty()); });
    SetPlacement(TDialogPlacement::MainWindow);
}

// Text and id are appended together, so row n of the list belongs to entry n of FIDs.
// GekozenAttest depends on this: the list must not be sorted, and no item may be added or removed
// without its id.
void TVWOAttestSamenvoegenForm::AddAttest(const QString& text, int id)
{
    FLijst->addItem(text);
    FIDs << id;
}

QStringList TVWOAttestSamenvoegenForm::Items() const
{
    QStringList items;
    for (int i = 0; i < FLijst->count(); ++i)
        items << FLijst->item(i)->text();
    return items;
}

// Reads the selection and not the current row, just as the OK button does, so a row that only has
// the focus gives -1. The caller takes any negative result as no choice.
int TVWOAttestSamenvoegenForm::GekozenAttest() const
{
    const QList<QListWidgetItem*> gekozen = FLijst->selectedItems();
    const int rij = gekozen.isEmpty() ? -1 : FLijst->row(gekozen.first());
    return rij >= 0 && rij < FIDs.size() ? FIDs.at(rij) : -1;
}

// In single selection, the default of a QListWidget, making a row current also selects it. That
// fires the selection signal and so enables OK, as a click would.
void TVWOAttestSamenvoegenForm::KiesAttest(int row)
{
    FLijst->setCurrentRow(row);
}

bool TVWOAttestSamenvoegenForm::BeginOpnieuw() const
{
    return FOpnieuw->isChecked();
}

void TVWOAttestSamenvoegenForm::SetBeginOpnieuw(bool value)
{
    FOpnieuw->setChecked(value);
}
