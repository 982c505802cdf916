/*
 * Lets the user enter an institution's means for the work year, with an optional transfer to
 * another school, use or year. Two radio buttons split the records into two kinds by their code,
 * and the choice drives the filters of the records, the code lists and the uses offered. Linking a
 * master opens FCDSMiddelen, whose before-open handler first loads the lists and sets the school
 * year parameter, and whose after-open handler puts change handlers on the fields. Those handlers
 * keep the derived texts, the receiving school and its two combos in step, and BeforePost checks
 * the transfer as a whole.
 */
#include "Frmismiddelen.h"

#include "Schermdelen.h"
#include "Adminprefs.h"
#include "Frmisingegevenmiddelen.h"
#include "Schoolorgutils.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Formmanager.h"
#include "widgets/Lookupedit.h"
#include "rtl/Named.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>


namespace {

constexpr auto cMiddelenProvider = "DSPMiddelen";
constexpr auto cCodesProvider = "DSPSelMiddelenToegelaten";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cScholenProvider = "DSPSelectSchool";
constexpr auto cInstellingenProvider = "DSPSelectIS";
constexpr auto cToepassingen = "MDTP";
constexpr auto cToepassingOverdrachtVolgendJaar = "008";
constexpr auto cToepassingPV = "011";

// Each code is listed with and without its leading zero, since the filters compare the text as it
// is stored. IsPVCode holds the same eight values in a list of its own; a code added to one has to
// be added to the other.
QString CodeList()
{
    return S("'0581','0582','0583','0584','581','582','583','584'");
}

// An empty result stands for no use chosen. It equals none of the codes tested, so callers can
// compare it with "008" or "011" without checking the id first. The code is trimmed because those
// comparisons are exact.
QString ToepassingCodeOf(TQumoParamClientDataset* table, const QVariant& id)
{
    if (id.isNull() || id.toLongLong() <= 0)
        return QString();
    return table->CodeFromID(id.toLongLong()).trimmed();
}

} // namespace

namespace Frmismiddelen {

QString PVCodes()
{
    return CodeList();
}

bool IsPVCode(const QString& code)
{
    static const QStringList codes{S("0581"), S("0582"), S("0583"), S("0584"),
                                   S("581"),  S("582"),  S("583"),  S("584")};
    return codes.contains(code.trimmed());
}

// Tests the means' own field MiddelCode, where CodeFilter makes the same test on MT_CODE of the
// code lists. For true the result starts with "(MiddelCode in ('0581',"; for false that condition
// is negated.
QString MiddelenFilter(bool pv)
{
    return pv ? S("(MiddelCode in (%1))").arg(CodeList()) : S("not (MiddelCode in (%1))").arg(CodeList());
}

QString CodeFilter(bool pv)
{
    return pv ? S("(MT_CODE in (%1))").arg(CodeList()) : S("not (MT_CODE in (%1))").arg(CodeList());
}

// The '011' written here has to stay equal to cToepassingPV, which ExcludedToepassingen and the
// new-record handler use.
QString ToepassingFilter(bool pv)
{
    return pv ? S("(P_CODE in ('011'))") : S("not (P_CODE in ('011'))");
}

// Gives the codes to leave out of the combo. With pv true all but "011" are returned, with pv
// false just "011": for "001" and pv true, false != true puts it on the list. A table that is not
// open gives an empty list, which excludes nothing. The walk leaves the table at its end.
QStringList ExcludedToepassingen(TDataSet& toepassingen, bool pv)
{
    QStringList excluded;
    if (!toepassingen.Active())
        return excluded;
    for (toepassingen.First(); !toepassingen.Eof(); toepassingen.Next()) {
        const QString code = toepassingen.FieldByName(S("P_CODE"))->AsString();
        if ((code.trimmed() == S(cToepassingPV)) != pv)
            excluded << code;
    }
    return excluded;
}

} // namespace Frmismiddelen

TISMiddelenForm::TISMiddelenForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("Struc Zerozu Ingave middelen"));
    SetTabCaption(S("Middelen"));
    SetDefaultBrowserForm(S("TISOverzichtForm"));

    FCDSSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FCDSSchooljaren->SetReadOnly(true);
    // OpenMiddelen takes this handler off for a lookup and sets it again, so a change here has to
    // be made there too.
    FCDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenAfterOpen(); };
    FCDSCodes = CreateClientDataSet(S(cCodesProvider), S("CDSCodes"));
    FCDSCodes->SetReadOnly(true);
    FCDSOverdrachtCodes = CreateClientDataSet(S(cCodesProvider), S("CDSOverdrachtCodes"));
    FCDSOverdrachtCodes->SetReadOnly(true);
    for (TQumoClientDataSet* codes : {FCDSCodes, FCDSOverdrachtCodes}) {
        codes->AddCalcField(S("MT_LANGEOMSCHRIJVING"), TFieldType::ftString, 120);
        // The first arg call fills both texts at once and the second the number, giving for
        // example "Uren (Lesuren, 2 decimalen)".
        codes->OnCalcFields = [](TDataSet& ds) {
            ds.FieldByName(S("MT_LANGEOMSCHRIJVING"))
                ->SetAsString(S("%1 (%2, %3 decimalen)")
                                  .arg(ds.FieldByName(S("MT_OMSCHRIJVING"))->AsString(),
                                       ds.FieldByName(S("P_OMSCHRIJVING"))->AsString())
                                  .arg(ds.FieldByName(S("MT_AANTALDECIMALEN"))->AsInteger()));
        };
    }
    FCDSScholen = CreateClientDataSet(S(cScholenProvider), S("CDSScholen"));
    FCDSScholen->SetReadOnly(true);
    FCDSInstellingen = CreateClientDataSet(S(cInstellingenProvider), S("CDSInstellingen"));
    FCDSInstellingen->SetReadOnly(true);
    FCDSToepassingen = AdoptClientDataSet(std::make_unique<TQumoParamClientDataset>(S(cToepassingen)));

    FCDSMiddelen = CreateClientDataSet(S(cMiddelenProvider), S("CDSMiddelen"));
    FCDSMiddelen->SetIDField(S("MI_ID"));
    FCDSMiddelen->SetChangedByField(S("MI_VERANDERDDOOR"));
    FCDSMiddelen->SetChangedOnField(S("MI_VERANDERDOP"));
    FCDSMiddelen->BeforeOpen = [this](TDataSet&) { OpenMiddelen(); };
    FCDSMiddelen->AfterOpen = [this](TDataSet& ds) {
        ds.SetDisplayLabels({{"MI_WAARDE", "Waarde"},
                             {"Middel", "Middel"},
                             {"Toepassing", "Toepassing"},
                             {"NaarSchooljaar", "Naar schooljaar"},
                             {"NaarToepassing", "Naar toepassing"},
                             {"School", "School"},
                             {"MI_CODE_FK", "Code"},
                             {"MI_TOEPASSING_FKP", "Toepassing"},
                             {"MI_OVERDRACHTNAAR_FK", "Overdracht naar"}});
        // All fields are hidden first, so a field the provider gains later stays out of the grid
        // until it is named in the list below.
        for (int i = 0; i < ds.FieldCount(); ++i)
            ds.Fields(i)->SetVisible(false);
        for (const char* name : {"MI_WAARDE", "Middel", "Toepassing", "NaarSchooljaar", "NaarToepassing", "School"})
            ds.FieldByName(S(name))->SetVisible(true);
        Schoolorgutils::SetRequired(ds, {"MI_CODE_FK", "MI_TOEPASSING_FKP", "MI_WAARDE"});
        ds.FieldByName(S("MI_CODE_FK"))->OnChange = [this](TField&) { CodeChanged(); };
        ds.FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"))->OnChange = [this](TField&) {
            OverdrachtSchooljaarChanged();
        };
        ds.FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"))->OnChange = [this](TField&) {
            OverdrachtToepassingChanged();
        };
        ds.FieldByName(S("MI_OVERDRACHTNAAR_FK"))->OnChange = [this](TField&) { ShowNaarInstelling(); };
        ds.FieldByName(S("MI_TOEPASSING_FKP"))->OnChange = [this](TField& field) {
            field.DataSet()->FieldByName(S("ToepassingCode"))->SetAsString(ToepassingCode(field.Value()));
        };
    };
    FCDSMiddelen->AfterScroll = [this](TDataSet&) {
        UpdateNaarSchool();
        ShowNaarInstelling();
    };
    FCDSMiddelen->OnNewRecord = [this](TDataSet& ds) {
        // The keys come from the parameters the records were opened with, so a new record belongs
        // to the set on screen.
        ds.FieldByName(S("MI_INSTELLING_FK"))->SetValue(FCDSMiddelen->ParamByName(S("IS_ID"))->Value());
        ds.FieldByName(S("MI_SCHOOLJAAR_FK"))->SetValue(FCDSMiddelen->ParamByName(S("SJ_ID"))->Value());
        // SchooljarenAfterOpen sets FEinddatum and leaves it invalid when the year has no end
        // date; the field then stays empty.
        if (FEinddatum.isValid())
            ds.FieldByName(S("MI_EINDDATUM"))->SetAsDate(FEinddatum);
        if (PraktischeVakken()) {
            const qint64 pv = FCDSToepassingen->IDFromCode(S(cToepassingPV));
            if (pv > 0)
                ds.FieldByName(S("MI_TOEPASSING_FKP"))->SetAsLargeInt(pv);
        }
    };
    FCDSMiddelen->BeforePost = [this](TDataSet& ds) { BeforePost(ds); };
    FDSMiddelen = CreateDataSource(FCDSMiddelen);
    SetMainDataSource(FDSMiddelen);

    AddReportDef(S("Middelen"), S("OIngevenMiddelen.arf"), true);
    AddReportDef(S("Overzicht ingerichte uren PV"), S("IngerichtePVuren.arf"));
    OnGetPrintParams = [this](TQumoForm&, QStringList& params) {
        params << S("IS_ID=%1").arg(FCDSMiddelen->ParamByName(S("IS_ID"))->Value().toInt())
               << S("SJ_ID=%1").arg(FCDSMiddelen->ParamByName(S("SJ_ID"))->Value().toInt());
    };

    // --- controls
    auto* tools = CreateRecordToolBar(S("TBMiddelen"));

    auto* kop = new QWidget(this);
    auto* kopLayout = new QHBoxLayout(kop);
    FRBAangewend = Named<QRadioButton>(S("RBAangewend"), S("Aangewende middelen en overdrachten"), kop);
    FRBAangewend->setChecked(true);
    FRBPraktischeVakken = Named<QRadioButton>(S("RBPraktischeVakken"),
                                              S("Ingerichte uren praktische vakken op 1 februari"), kop);
    // Connecting one button is enough: the two exclude each other, so this one toggles at either
    // choice.
    connect(FRBPraktischeVakken, &QRadioButton::toggled, this,
            [this] { RunUserAction([this] { KindChanged(); }); });
    auto* vorige = Schermdelen::Knop(kop, S("Ingegeven middelen vorige schooljaren"), "BVorigeJaren",
                                     [this] { BVorigeJarenClick(); });
    kopLayout->addWidget(FRBAangewend);
    kopLayout->addWidget(FRBPraktischeVakken);
    kopLayout->addStretch();
    kopLayout->addWidget(vorige);

    auto* grid = Schermdelen::Grid(this, "GMiddelen", FDSMiddelen);

    auto* fiche = new QWidget(this);
    auto* ficheLayout = new QHBoxLayout(fiche);
    auto* links = new QFormLayout();
    auto* codeRij = new QHBoxLayout();
    FLECode = Schermdelen::Keuze(fiche, "LECode", FCDSCodes, "MT_ID", "MT_CODE");
    FLECode->Bind(FDSMiddelen, S("MI_CODE_FK"));
    FLEenheid = Named<QLabel>(S("LEenheid"), fiche);
    codeRij->addWidget(FLECode);
    codeRij->addWidget(FLEenheid, 1);
    links->addRow(S("Code"), codeRij);
    Schoolorgutils::AddEdit(links, fiche, "EDWaarde", FDSMiddelen, "MI_WAARDE", "Waarde");
    FCBToepassing = Named<TQumoParamLookupCombo>(S("CBToepassing"), fiche);
    FCBToepassing->SetParamType(S(cToepassingen));
    FCBToepassing->SetShowCode(true);
    FCBToepassing->Bind(FDSMiddelen, S("MI_TOEPASSING_FKP"));
    links->addRow(S("Toepassing"), FCBToepassing);
    ficheLayout->addLayout(links, 1);

    FGBOverdracht = Named<QGroupBox>(S("GBOverdracht"), S("Overdracht naar"), fiche);
    auto* overdracht = new QFormLayout(FGBOverdracht);
    FLENaarSchool = Schermdelen::Keuze(FGBOverdracht, "LENaarSchool", FCDSScholen, "SC_ID", "SC_INSTELLINGSNUMMER");
    FLENaarSchool->Bind(FDSMiddelen, S("MI_OVERDRACHTNAAR_FK"));
    // The receiving school by its number, or by one of its institutions.
    FLENaarInstelling = Schermdelen::Keuze(FGBOverdracht, "LENaarInstelling", FCDSInstellingen, "IS_ID", "IS_CODE");
    // This combo is not bound to a field. NaarInstellingChanged turns a choice into the school's
    // key, and ShowNaarInstelling sets the combo back from the record.
    FLENaarInstelling->OnChange = [this] { RunUserAction([this] { NaarInstellingChanged(); }); };
    auto* naarRij = new QHBoxLayout();
    naarRij->addWidget(FLENaarSchool);
    naarRij->addWidget(FLENaarInstelling);
    overdracht->addRow(S("Instelling"), naarRij);
    FCBNaarToepassing = Named<TQumoParamLookupCombo>(S("CBNaarToepassing"), FGBOverdracht);
    FCBNaarToepassing->SetParamType(S(cToepassingen));
    FCBNaarToepassing->SetShowCode(true);
    FCBNaarToepassing->SetExcludedCodes({S(cToepassingPV)});
    FCBNaarToepassing->Bind(FDSMiddelen, S("MI_OVERDRACHTTOEPASSING_FKP"));
    overdracht->addRow(S("Toepassing"), FCBNaarToepassing);
    FLENaarCode = Schermdelen::Keuze(FGBOverdracht, "LENaarCode", FCDSOverdrachtCodes, "MT_ID", "MT_CODE");
    FLENaarCode->Bind(FDSMiddelen, S("MI_OVERDRACHTCODE_FK"));
    overdracht->addRow(S("Code"), FLENaarCode);
    // The filter set by SchooljarenAfterOpen leaves the work year and the next one to choose from.
    FLENaarSchooljaar = Schermdelen::Keuze(FGBOverdracht, "LENaarSchooljaar", FCDSSchooljaren, "SJ_ID", "SJ_CODE");
    FLENaarSchooljaar->Bind(FDSMiddelen, S("MI_OVERDRACHTSCHOOLJAAR_FK"));
    overdracht->addRow(S("Schooljaar"), FLENaarSchooljaar);
    ficheLayout->addWidget(FGBOverdracht, 1);

    Schoolorgutils::StackLayout(this, {tools, kop, grid, fiche});
}

TISMiddelenForm::~TISMiddelenForm() = default;

bool TISMiddelenForm::PraktischeVakken() const
{
    return FRBPraktischeVakken->isChecked();
}

// The uses are opened first, because ApplyFilters skips the combo's exclusions while that table is
// closed.
void TISMiddelenForm::InitDataModule()
{
    FCDSToepassingen->Open();
    ApplyFilters();
}

void TISMiddelenForm::DoSetMasterBrowser(TDataSource* master)
{
    TQumoDBForm::DoSetMasterBrowser(master);
    FInstelling = Schoolorgutils::InstellingSource(*this, master);
    if (!FInstelling)
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld IS_ID niet gevonden"));
    // A school year that cannot be determined stops the means here; the
    // message says why.
    RunUserAction([this] {
        FCDSMiddelen->SetMasterdataSource(FInstelling, S("IS_ID"));
        if (!FCDSMiddelen->Active())
            FCDSMiddelen->Open();
    });
}

// Prepares what the open of the means depends on. The code lists are reopened each time because
// they are read for the work date, which may have changed; uses, schools and institutions stay
// open once loaded. The school years come last: SchooljarenAfterOpen reads the SJ_ID parameter, so
// that has to be set before.
void TISMiddelenForm::OpenMiddelen()
{
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    for (TQumoClientDataSet* codes : {FCDSCodes, FCDSOverdrachtCodes}) {
        codes->Close();
        codes->ParamByName(S("werkdatum"))->SetValue(werkdatum);
        codes->Open();
    }
    if (!FCDSToepassingen->Active())
        FCDSToepassingen->Open();
    ApplyFilters();
    if (!FCDSScholen->Active())
        FCDSScholen->Open();
    if (!FCDSInstellingen->Active())
        FCDSInstellingen->Open();
    int jaarID = Adminprefs::WerkJaarID();
    // The filter left by the previous open lets two years through and could hide the work year
    // after a change of year.
    FCDSSchooljaren->Close();
    FCDSSchooljaren->SetFiltered(false);
    FCDSSchooljaren->SetFilter(QString());
    // The work year's id is looked up in the list when the session has none.
    if (jaarID <= 0) {
        // The handler is off during this lookup, as it would run before SJ_ID holds the year of
        // this open and narrow the list to the wrong years. A work year that is not in the list
        // gives -1.
        FCDSSchooljaren->AfterOpen = nullptr;
        FCDSSchooljaren->Open();
        const QVariant id = FCDSSchooljaren->Lookup(S("SJ_CODE"), QString::number(Adminprefs::WerkJaar()), S("SJ_ID"));
        jaarID = id.isNull() ? -1 : id.toInt();
        FCDSSchooljaren->Close();
        FCDSSchooljaren->AfterOpen = [this](TDataSet&) { SchooljarenAfterOpen(); };
    }
    FCDSMiddelen->ParamByName(S("SJ_ID"))->SetValue(jaarID);
    FCDSSchooljaren->Open();
}

// Takes the end date of the current year, finds the year after the work year and narrows the list
// to these two. Both lookups run before the filter is set; with ids 14 and 15 it becomes "SJ_ID IN
// (14, 15)". If there is no next year the error also breaks off the open of the means, which is
// under way when this runs.
void TISMiddelenForm::SchooljarenAfterOpen()
{
    const int jaarID = FCDSMiddelen->ParamByName(S("SJ_ID"))->Value().toInt();
    const QVariant einde = FCDSSchooljaren->Lookup(S("SJ_ID"), jaarID, S("SJ_GELDIGEXT"));
    FEinddatum = einde.isNull() ? QDate() : einde.toDate();
    // A year below 1000 gets leading zeros: a work year of 910 looks for "0911".
    const QString volgend = QString::number(Adminprefs::WerkJaar() + 1).rightJustified(4, QLatin1Char('0'));
    const QVariant volgendID = FCDSSchooljaren->Lookup(S("SJ_CODE"), volgend, S("SJ_ID"));
    if (volgendID.isNull())
        Qumoutils::RaiseClientError(S("Kan het volgend schooljaar (%s) niet bepalen"), {volgend});
    FCDSSchooljaren->SetFilter(S("SJ_ID IN (%1, %2)").arg(jaarID).arg(volgendID.toInt()));
    FCDSSchooljaren->SetFiltered(true);
}

// The means are closed and opened again so that their open handlers run for the new kind.
void TISMiddelenForm::KindChanged()
{
    ApplyFilters();
    if (FCDSMiddelen->Active()) {
        FCDSMiddelen->Close();
        FCDSMiddelen->Open();
    }
}

// Puts one choice on all lists at once, so that the records, codes and uses offered belong to the
// same kind. It runs before the first open as well as at each reopen. The transfer group is hidden
// for the PV kind.
void TISMiddelenForm::ApplyFilters()
{
    const bool pv = PraktischeVakken();
    FCDSMiddelen->SetFilter(Frmismiddelen::MiddelenFilter(pv));
    FCDSMiddelen->SetFiltered(true);
    for (TQumoClientDataSet* codes : {FCDSCodes, FCDSOverdrachtCodes}) {
        codes->SetFilter(Frmismiddelen::CodeFilter(pv));
        codes->SetFiltered(true);
    }
    if (FCDSToepassingen->Active())
        FCBToepassing->SetExcludedCodes(Frmismiddelen::ExcludedToepassingen(*FCDSToepassingen, pv));
    FGBOverdracht->setVisible(!pv);
}

QString TISMiddelenForm::ToepassingCode(const QVariant& id)
{
    return ToepassingCodeOf(FCDSToepassingen, id);
}

// MiddelCode and Middel are copies in the record of what the code list says, and the record filter
// tests MiddelCode, so they have to be rewritten whenever the key changes. An empty or unknown key
// empties both texts and the unit label.
void TISMiddelenForm::CodeChanged()
{
    TField* code = FCDSMiddelen->FieldByName(S("MI_CODE_FK"));
    QString tekst;
    QString omschrijving;
    QString eenheid;
    if (!code->IsNull() && FCDSCodes->Active()) {
        const QVariant row = FCDSCodes->Lookup(S("MT_ID"), code->Value(), S("MT_CODE;MT_OMSCHRIJVING;P_OMSCHRIJVING"));
        const QVariantList values = row.toList();
        if (values.size() == 3) {
            tekst = values.at(0).toString();
            omschrijving = values.at(1).toString();
            eenheid = values.at(2).toString();
        }
    }
    FCDSMiddelen->FieldByName(S("MiddelCode"))->SetAsString(tekst);
    FCDSMiddelen->FieldByName(S("Middel"))->SetAsString(omschrijving);
    FLEenheid->setText(eenheid);
}

// Goes from the master's institution to its school through the institution list. The result -1
// means unknown, and BeforePost then refuses a transfer.
int TISMiddelenForm::EigenSchool()
{
    if (!FInstelling || !FInstelling->DataSet())
        return -1;
    const QVariant isID = FInstelling->DataSet()->FieldByName(S("IS_ID"))->Value();
    const QVariant sc = FCDSInstellingen->Lookup(S("IS_ID"), isID, S("SC_ID"));
    return sc.isNull() ? -1 : sc.toInt();
}

// With the record in year 14, choosing 15 writes the own school to MI_OVERDRACHTNAAR_FK; choosing
// 14 or nothing leaves the school as it was. If the own school is unknown nothing is written.
void TISMiddelenForm::OverdrachtSchooljaarChanged()
{
    TField* jaar = FCDSMiddelen->FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"));
    // A transfer to another school year stays in the institution's school.
    if (!jaar->IsNull() && jaar->AsInteger() != FCDSMiddelen->FieldByName(S("MI_SCHOOLJAAR_FK"))->AsInteger()) {
        const int school = EigenSchool();
        if (school > 0)
            FCDSMiddelen->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->SetAsInteger(school);
    }
    UpdateNaarSchool();
    ShowNaarInstelling();
}

// Use "008" goes with an empty receiving school, which BeforePost demands, so a school chosen
// before is cleared. The combos are refreshed afterwards from the new values.
void TISMiddelenForm::OverdrachtToepassingChanged()
{
    TField* toepassing = FCDSMiddelen->FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"));
    if (ToepassingCode(toepassing->Value()) == S(cToepassingOverdrachtVolgendJaar))
        FCDSMiddelen->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->Clear();
    UpdateNaarSchool();
    ShowNaarInstelling();
}

void TISMiddelenForm::NaarInstellingChanged()
{
    // A negative id means no choice and writes nothing, so emptying this combo does not clear the
    // stored school.
    const qint64 isID = FLENaarInstelling->GetLookupID();
    if (isID < 0 || !FCDSMiddelen->Active() || FCDSMiddelen->IsEmpty())
        return;
    const QVariant school = FCDSInstellingen->Lookup(S("IS_ID"), isID, S("SC_ID"));
    if (school.isNull())
        return;
    // As the combo is not bound, the record has to be put in edit state here before its field can
    // be set.
    if (FCDSMiddelen->State() != dsEdit && FCDSMiddelen->State() != dsInsert)
        FCDSMiddelen->Edit();
    FCDSMiddelen->FieldByName(S("MI_OVERDRACHTNAAR_FK"))->SetAsInteger(school.toInt());
}

// The record holds the school's key alone, so where a school has several institutions the combo
// shows the one the lookup finds. It is set to -1 when there is no record, no school or no match.
void TISMiddelenForm::ShowNaarInstelling()
{
    QVariant isID;
    if (FCDSMiddelen->Active() && !FCDSMiddelen->IsEmpty() && FCDSInstellingen->Active()) {
        TField* naar = FCDSMiddelen->FieldByName(S("MI_OVERDRACHTNAAR_FK"));
        if (!naar->IsNull())
            isID = FCDSInstellingen->Lookup(S("SC_ID"), naar->Value(), S("IS_ID"));
    }
    // The handler is taken off while the combo is set by code; otherwise NaarInstellingChanged
    // could run and put the record in edit state during a mere move to another row.
    auto change = FLENaarInstelling->OnChange;
    FLENaarInstelling->OnChange = nullptr;
    FLENaarInstelling->SetLookupID(isID.isNull() ? -1 : isID.toLongLong());
    FLENaarInstelling->OnChange = change;
}

// The receiving school can be chosen while the transfer stays in the record's own year and its use
// is not "008". In year 14 a transfer to 15 disables both combos, since
// OverdrachtSchooljaarChanged fills in the own school; "008" disables them because the school must
// be empty. With no record they are enabled.
void TISMiddelenForm::UpdateNaarSchool()
{
    bool enabled = true;
    if (FCDSMiddelen->Active() && !FCDSMiddelen->IsEmpty()) {
        TField* jaar = FCDSMiddelen->FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"));
        const bool eigenJaar =
            jaar->IsNull() || jaar->AsInteger() == FCDSMiddelen->FieldByName(S("MI_SCHOOLJAAR_FK"))->AsInteger();
        const bool volgendJaar =
            ToepassingCode(FCDSMiddelen->FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"))->Value()) ==
            S(cToepassingOverdrachtVolgendJaar);
        enabled = eigenJaar && !volgendJaar;
    }
    FLENaarSchool->setEnabled(enabled);
    FLENaarInstelling->setEnabled(enabled);
}

void TISMiddelenForm::BeforePost(TDataSet& ds)
{
    TField* jaar = ds.FieldByName(S("MI_OVERDRACHTSCHOOLJAAR_FK"));
    TField* toepassing = ds.FieldByName(S("MI_OVERDRACHTTOEPASSING_FKP"));
    TField* code = ds.FieldByName(S("MI_OVERDRACHTCODE_FK"));
    TField* naar = ds.FieldByName(S("MI_OVERDRACHTNAAR_FK"));
    // A transfer's year, use and code are filled in together or not at all. The school is left out
    // of this test because "008" has none.
    const bool any = !jaar->IsNull() || !toepassing->IsNull() || !code->IsNull();
    const bool all = !jaar->IsNull() && !toepassing->IsNull() && !code->IsNull();
    if (any && !all)
        Qumoutils::RaiseClientError(
            S("Bij overdracht: alle velden moeten worden ingevuld (behalve instelling bij toepassing 008)"));
    // After the check above an empty use means that all three are empty, so there is no transfer
    // to test.
    if (toepassing->IsNull())
        return;
    const QString naarToepassing = ToepassingCode(toepassing->Value());
    const bool heeftSchool = !naar->IsNull() && naar->AsInteger() > 0;
    if (naarToepassing == S(cToepassingOverdrachtVolgendJaar) && heeftSchool)
        Qumoutils::RaiseClientError(S("Overdracht naar instelling mag niet ingevuld bij toepassing 008"));
    const int eigen = EigenSchool();
    if (eigen <= 0)
        Qumoutils::RaiseClientError(S("Eigen instelling is niet gekend"));
    // From "007" to "003" the receiver has to be the own school. With own school 12, a transfer to
    // 12 passes, while one to 30 or to no school raises the error.
    if (ToepassingCode(ds.FieldByName(S("MI_TOEPASSING_FKP"))->Value()) == S("007") && naarToepassing == S("003") &&
        (!heeftSchool || naar->AsInteger() != eigen))
        Qumoutils::RaiseClientError(S("Eigen instelling is verplicht bij toepassing 007"));
    if (naarToepassing != S(cToepassingOverdrachtVolgendJaar) && !heeftSchool)
        Qumoutils::RaiseClientError(S("Overdracht naar instelling moet ingevuld worden"));
}

// Gives nullptr when no institution is linked. The viewer receives the work date, the year on
// screen and the institution before it is shown, so it opens with its data in place.
TQumoForm* TISMiddelenForm::BVorigeJarenClick()
{
    if (!FInstelling || !FInstelling->DataSet())
        return nullptr;
    TQumoForm* form = FormManager().CreateForm(this, S("TISIngegevenMiddelenForm"), nullptr, GetConnection());
    if (auto* viewer = dynamic_cast<TISIngegevenMiddelenForm*>(form))
        viewer->Init(Adminprefs::WerkDatum().date(), FCDSMiddelen->ParamByName(S("SJ_ID"))->Value().toInt(),
                     FInstelling->DataSet()->FieldByName(S("IS_ID"))->AsInteger());
    form->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    // Subtracting the form's centre from the window's gives the top left corner: a window centred
    // on (960, 540) and a form of 800 by 600, whose centre is (399, 299), give (561, 241).
    if (QWidget* main = window())
        form->move(main->geometry().center() - form->rect().center());
    FormManager().ShowForm(*form);
    return form;
}
