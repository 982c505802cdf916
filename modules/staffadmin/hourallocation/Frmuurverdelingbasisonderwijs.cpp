/*
 * Lets the user divide the hours of one basic-education fiche over staff members, checks the
 * result and prepares its printouts. One number runs through the whole screen: kind 0, 1 or 2 for
 * Lager, Kleuter and Punten, used as tab index, array index and job argument. DoSetMasterBrowser
 * takes the fiche, institution and school year from the master; the lines then open per kind, and
 * DeriveVervanging works out which interruption a line replaces before EnableFields and
 * LinesBeforePost use the answer. Control figures and printouts come from server jobs whose rows
 * are read back by job id.
 */
#include "Frmuurverdelingbasisonderwijs.h"

#include "Dlgcontrolefiche.h"
#include "Frmpersoneeluurverdelingdo.h"
#include "Pstabs.h"
#include "Recordkeys.h"
#include "Schermdelen.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "Adminprefs.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"
#include "widgets/Dbcontrols.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QAction>
#include <QCheckBox>
#include <QFont>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr auto cLinesProvider = "DSPUurverdelingBO";
constexpr auto cPersoneelProvider = "DSPSelectPersoneelIndienst";
constexpr auto cAmbtProvider = "DSPSelectAmbtBasis";
constexpr auto cVakProvider = "DSPSelectOFFVAKvIS";
constexpr auto cDienstverbandProvider = "DSPSelectDienstVerband";
constexpr auto cVervangingProvider = "DSPSelectPersoneelMetDOS";
constexpr auto cDOProvider = "DSPSelectDienstOnderbreking";
constexpr auto cDOSProvider = "DSPSelectDOSimulatie";
constexpr auto cVervangtUVProvider = "DSPSelectUVbijDOSimulatie";
constexpr auto cUrenDOSProvider = "DSPGetUrenDOS";
constexpr auto cUrenDOProvider = "DSPGetUrenDO";
constexpr auto cUrenVervangingDOSProvider = "DSPGetUrenVervangingDOS";
constexpr auto cUrenVervangingDOProvider = "DSPGetUrenVervangingDO";
constexpr auto cSchooljaarProvider = "DSPSelectSJ";
constexpr auto cControleProvider = "DSPControleOmkadering";
constexpr auto cOpmerkingProvider = "DSPSelectUurverdelingFiche";
// These arrays are indexed by kind, in the same order as the sub-tabs: provider, totals, report
// file and name at one index belong together. Changing the order of one means changing them all.
constexpr const char* cAfdrukProviders[] = {"DSPGetUVAfdrukLager", "DSPGetUVAfdrukKleuter", "DSPGetUVAfdrukPunten"};
constexpr const char* cTotaalProviders[] = {"DSPGetAfdrukTotaalLager", "DSPGetAfdrukTotaalKleuter",
                                            "DSPGetAfdrukTotaalPunten"};
constexpr const char* cAfdrukFiles[] = {"AfdrukLager.arf", "AfdrukKleuter.arf", "AfdrukPunten.arf"};
constexpr const char* cSoorten[] = {"Lager", "Kleuter", "Punten"};
constexpr auto cAfdrukReport = "Afdruk uurverdeling";
constexpr auto cDOLink = "Dienstonderbrekingen";
constexpr auto cDOForm = "TPersoneelUurverdelingDOForm";
constexpr int cJobImport = 499;
// The control and the three printouts run as the same job type. What is computed depends on the
// second value of the job data: the kind 0 to 2 for a printout, cControleSoort for the control.
constexpr int cJobOmkadering = 500;
constexpr int cControleSoort = 3;

bool Bewerkt(const TDataSet& dataSet)
{
    return dataSet.State() == dsEdit || dataSet.State() == dsInsert;
}

// Blank means three things here: no such field, a null value, or a text of nothing but spaces. A
// key of 0 is not blank, because its text is "0".
bool Leeg(const TField* field)
{
    return !field || field->IsNull() || field->AsString().trimmed().isEmpty();
}

// An integer read from a whole text; nullopt when it is none.
std::optional<int> Getal(const QString& text)
{
    // Leading zeros disappear, so "07" and "7" both give 7. A text with anything else in it, such
    // as "0016_L", gives no number, and a check that compares the result with a number then fails
    // without an error.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString Datum(const QDate& date)
{
    return Sysutils::DateToStr(Sysutils::QDateToDateTime(date));
}

// Which envelopes an OOM code or a subject code asks for.
struct TOmkaderingEis
{
    // Oom chooses which field of the line is compared: true for the OOM code, which must match
    // Code as text, false for the subject code, which is compared as a number.
    bool Oom;
    const char* Code;
    std::initializer_list<const char*> Omkaderingen;
    const char* Naam;
};
// A line that carries the code must use one of the envelopes beside it. Subject 436, for instance,
// is accepted with 54_L, 54_K, 215_L or 215_K and refused with any other; the last column is the
// name shown in the message.
const TOmkaderingEis cOmkaderingEisen[] = {
    {true, "37", {"037_L", "037_K"}, "Lestijden Oekraïecrisis"},
    {true, "25", {"025_L", "025_K"}, "Lestijden Lerarenplatform"},
    {true, "16", {"0016_L", "0016_K"}, "Lestijden Aangekocht"},
    {false, "1777", {"953_L", "953_K"}, "Lestijden Samen school maken"},
    {false, "1778", {"952_L", "952_K"}, "Lestijden Ondersteuning kerntaak"},
    {false, "1746", {"914_L", "914_K"}, "Lestijden Aanvangsbegeleiding"},
    {false, "436", {"54_L", "54_K", "215_L", "215_K"}, "Lestijden (gewezen) anderstalige nieuwkomers"},
};

// Matched as exact text by the filter on the envelopes, so the leading zero in "0714" matters. The
// list applies while the Punten sub-tab is active.
const QStringList& PuntenCodes()
{
    static const QStringList codes{S("711"), S("712"), S("713"), S("1"), S("0714")};
    return codes;
}

// A code table of the screen for the look-up fields, never filtered.
TQumoParamClientDataset* Lijst(TQumoDBForm& form, const char* type)
{
    // Sorted by code, so the choices appear in that order in the lookup controls.
    TQumoParamClientDataset* list = Pstabs::ParamList(form, S(type));
    list->SetIndexFieldNames(S("P_CODE"));
    return list;
}

} // namespace

namespace Frmuurverdelingbasisonderwijs {

// Codes that belong to Lager although they do not end in L. "715" and "00" appear in the Kleuter
// list as well and are therefore offered on both tabs.
const QStringList& Lager()
{
    static const QStringList codes{S("15"), S("684"), S("18"), S("53"), S("725"), S("727"), S("715"), S("00"), S("1")};
    return codes;
}

const QStringList& Kleuter()
{
    static const QStringList codes{S("6"), S("51"), S("669"), S("724"), S("726"), S("770"), S("14"), S("9"), S("715"),
                                   S("00")};
    return codes;
}

const QStringList& Godsdienst()
{
    static const QStringList codes{S("22"),  S("23"),  S("24"),  S("25"),  S("26"),  S("27"),  S("28"),  S("29"),
                                   S("716"), S("717"), S("718"), S("719"), S("720"), S("721"), S("722"), S("723")};
    return codes;
}

// Decides whether an envelope is offered for a kind. An entry with an end of validity is hidden
// whatever the kind. For Lager a code such as "037_L" passes by its last letter, "15" by the list,
// and "22" just when the religion box is ticked. For Kleuter the letter K and its own list count,
// and the box has no effect. Kind 2 is not limited here, as its restriction comes from
// PuntenCodes.
bool OmkaderingZichtbaar(int soort, const QString& code, bool geldigTotGevuld, bool godsdienst)
{
    if (geldigTotGevuld)
        return false;
    if (soort == 0)
        return code.endsWith(u'L') || Lager().contains(code) || (godsdienst && Godsdienst().contains(code));
    if (soort == 1)
        return code.endsWith(u'K') || Kleuter().contains(code);
    return true;
}

QString Uren(const QVariant& value)
{
    return Uren(Currency::FromDouble(value.toDouble()));
}

// Shows at most three decimals and drops the zeros at the end: 12 gives "12", and 12.5 goes
// through "12.500" to "12,5". The whole-number test uses the raw scaled value, so it does not
// depend on floating point.
QString Uren(Currency uren)
{
    const qint64 raw = uren.Raw();
    if (raw % Currency::Scale == 0)
        return QString::number(raw / Currency::Scale);
    QString text = QString::number(uren.ToDouble(), 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text.replace(u'.', u',');
}

} // namespace Frmuurverdelingbasisonderwijs

using namespace Frmuurverdelingbasisonderwijs;

TUurverdelingBasisonderwijsForm::TUurverdelingBasisonderwijsForm(QWidget* parent) : TQumoDBForm(parent)
{
    SetCaption(S("PS Uurverdeling Basisonderwijs"));
    SetTabCaption(S("Uurverdeling Basisonderwijs"));
    SetGroup(S("Personeel"));

    FOmkadering = Lijst(*this, "SKBO");
    // Two independent switches narrow the list: FOmkFilter while the search dialog is open, and
    // FPuntenFilter as long as the Punten sub-tab is active. The check on FGodsdienst covers the
    // time before the layout exists.
    FOmkadering->OnFilterRecord = [this](TDataSet& dataSet, bool& accept) {
        const QString code = dataSet.FieldByName(S("P_CODE"))->AsString();
        if (FOmkFilter)
            accept = OmkaderingZichtbaar(Soort(), code, !Leeg(dataSet.FieldByName(S("P_GELDIGTOT"))),
                                         FGodsdienst && FGodsdienst->isChecked());
        if (accept && FPuntenFilter)
            accept = PuntenCodes().contains(code);
    };
    // A second copy of the same code table that stays unfiltered. The lookup fields of the lines
    // read from this one; with the filtered copy, a line whose envelope is filtered out would lose
    // its description and code.
    FOmkLookup = Lijst(*this, "SKBO");
    FAdmtoestand = Lijst(*this, "ADTS");
    FTadd = Lijst(*this, "TADD");
    FOpleidingsvorm = Lijst(*this, "KGOV");
    FMeldingRW = Lijst(*this, "R1RW");
    FHoofdStrc = Lijst(*this, "HOOF");
    FOOMCode = Lijst(*this, "TIVL");
    FDOCodes = Lijst(*this, "TPDO");

    FSchooljaren = CreateClientDataSet(S(cSchooljaarProvider), S("CDSSchooljaren"));
    FPersoneelslid = CreateClientDataSet(S(cPersoneelProvider), S("CDSPersoneelslid"));
    // Offers staff whose contract has no end date or runs at least until the work date, that day
    // included.
    FPersoneelslid->OnFilterRecord = [](TDataSet& dataSet, bool& accept) {
        const QDate tot = dataSet.FieldByName(S("DV_TOT"))->AsDate();
        accept = !tot.isValid() || tot >= Adminprefs::WerkDatum().date();
    };
    FPersoneelslid->SetFiltered(true);
    FAmbt = CreateClientDataSet(S(cAmbtProvider), S("CDSAmbt"));
    FOFFVak = CreateClientDataSet(S(cVakProvider), S("CDSOFFVak"));
    FDienstverband = CreateClientDataSet(S(cDienstverbandProvider), S("CDSDienstverband"));
    FVervanging = CreateClientDataSet(S(cVervangingProvider), S("CDSVervanging"));
    FVervanging->AddCalcField(S("PS_OMSCHRIJVING"), TFieldType::ftString, 101);
    FVervanging->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("PS_OMSCHRIJVING"))
            ->SetAsString(dataSet.FieldByName(S("PS_NAAM"))->AsString() + u' '
                          + dataSet.FieldByName(S("PS_VOORNAAM"))->AsString());
    };
    FDienstonderbreking = CreateClientDataSet(S(cDOProvider), S("CDSDienstonderbreking"));
    FDienstonderbreking->AddCalcField(S("DO_DESCRIPTION"), TFieldType::ftString, 250);
    FDienstonderbreking->OnCalcFields = [](TDataSet& dataSet) {
        const auto t = [&dataSet](const char* name) { return dataSet.FieldByName(S(name))->AsString().trimmed(); };
        dataSet.FieldByName(S("DO_DESCRIPTION"))
            ->SetAsString((Datum(dataSet.FieldByName(S("DO_BEGINDATUM"))->AsDate()) + u'-'
                           + Datum(dataSet.FieldByName(S("DO_EINDDATUM"))->AsDate()) + u' ' + t("P_OMSCHRIJVING")
                           + S(" (") + t("P_CODE") + u')')
                              .left(250));
    };
    FDOSimulatie = CreateClientDataSet(S(cDOSProvider), S("CDSDOSimulatie"));
    FDOSimulatie->AddCalcField(S("DOS_DESCRIPTION"), TFieldType::ftString, 450);
    FDOSimulatie->OnCalcFields = [](TDataSet& dataSet) {
        // A planned interruption may still lack a code; 0 stands for that, and the user sees a
        // fixed text instead of an empty choice.
        const bool zonderCode = dataSet.FieldByName(S("DOS_CODE_FKP"))->AsLargeInt() == 0;
        dataSet.FieldByName(S("DOS_DESCRIPTION"))
            ->SetAsString(zonderCode ? S(" Code nog onbekend")
                                     : dataSet.FieldByName(S("DOS_OMSCHRIJVING"))->AsString().left(450));
    };
    FVervangtUV = CreateClientDataSet(S(cVervangtUVProvider), S("CDSVervangtUVbijDOSimulatie"));
    FVervangtUV->AddCalcField(S("UV_DESCRIPTION"), TFieldType::ftString, 500);
    FVervangtUV->OnCalcFields = [](TDataSet& dataSet) {
        dataSet.FieldByName(S("UV_DESCRIPTION"))
            ->SetAsString((Datum(dataSet.FieldByName(S("UV_BEGINDATUM"))->AsDate()) + u'-'
                           + Datum(dataSet.FieldByName(S("UV_EINDDATUM"))->AsDate()) + S("| Uren: ")
                           + Uren(dataSet.FieldByName(S("UV_AANTALUREN"))->Value()) + S(" | ATO")
                           + dataSet.FieldByName(S("UV_ATO"))->AsString() + u' ')
                              .left(250));
    };

    FLines = CreateClientDataSet(S(cLinesProvider), S("CDSUurverdeling"));
    Recordkeys::SetKeyAndStamp(FLines, "UV_");
    FLines->AddLookupField(S("Ambt"), TFieldType::ftString, 80, S("UV_AMBT_FK"), FAmbt, S("AM_ID"), S("AM_OMSCHRIJVING"));
    // The fields with a code, here and for the envelope, the OOM code and the subject, are hidden
    // in the grid but needed: LinesBeforePost reads AmbtCode, OMKode, OOM_Code and VakCode for its
    // checks.
    FLines->AddLookupField(S("AmbtCode"), TFieldType::ftString, 8, S("UV_AMBT_FK"), FAmbt, S("AM_ID"), S("AM_CODE"));
    FLines->AddLookupField(S("ATO"), TFieldType::ftString, 20, S("UV_ADMTOESTAND_FKP"), FAdmtoestand, S("P_ID"),
                           S("P_CODE"));
    FLines->AddLookupField(S("Omkadering"), TFieldType::ftString, 255, S("UV_OMKADERING_FKP"), FOmkLookup, S("P_ID"),
                           S("P_OMSCHRIJVING"));
    FLines->AddLookupField(S("OMKode"), TFieldType::ftString, 20, S("UV_OMKADERING_FKP"), FOmkLookup, S("P_ID"),
                           S("P_CODE"));
    FLines->AddLookupField(S("OOMCode"), TFieldType::ftString, 255, S("UV_TIVOLI_FKP"), FOOMCode, S("P_ID"),
                           S("P_OMSCHRIJVING"));
    FLines->AddLookupField(S("OOM_Code"), TFieldType::ftString, 20, S("UV_TIVOLI_FKP"), FOOMCode, S("P_ID"),
                           S("P_CODE"));
    FLines->AddLookupField(S("Vak"), TFieldType::ftString, 80, S("UV_OFFVAK_FK"), FOFFVak, S("OV_ID"),
                           S("OV_OMSCHRIJVING"));
    FLines->AddLookupField(S("VakCode"), TFieldType::ftString, 8, S("UV_OFFVAK_FK"), FOFFVak, S("OV_ID"), S("OV_CODE"));
    FLines->AddCalcField(S("NAKIJKEN"), TFieldType::ftBoolean);
    FLines->OnCalcFields = [](TDataSet& dataSet) {
        // The lowest bit of UV_FLAGS is the mark: a value of 5 shows it, a value of 4 does not.
        // The check box CBNakijken is bound to the same bit 0, so the other bits may carry
        // something else.
        dataSet.FieldByName(S("NAKIJKEN"))->SetAsBoolean((dataSet.FieldByName(S("UV_FLAGS"))->AsLargeInt() & 1) != 0);
    };
    // The lookup fields of the lines are filled from these lists, so they have to be open before
    // the first row arrives. Lists that are already open are left alone.
    FLines->BeforeOpen = [this](TDataSet&) {
        for (TQumoClientDataSet* list : std::initializer_list<TQumoClientDataSet*>{
                 FOmkadering, FOmkLookup, FAdmtoestand, FTadd, FOpleidingsvorm, FMeldingRW, FHoofdStrc, FOOMCode, FAmbt, FOFFVak})
            if (!list->Active())
                list->Open();
        // The kind follows the sub-tab, read while the lines' tab is shown.
        if (!FPages || FPages->currentIndex() == 0)
            FLines->ParamByName(S("UV_AMBTSOORT"))->SetValue(Soort());
    };
    FLines->AfterOpen = [this](TDataSet& dataSet) { LinesAfterOpen(dataSet); };
    FLines->AfterInsert = [this](TDataSet& dataSet) { LinesAfterInsert(dataSet); };
    FLines->BeforePost = [this](TDataSet& dataSet) { LinesBeforePost(dataSet); };
    // The order counts: DeriveVervanging sets FVervangtDOS and FDOType, and EnableFields reads
    // them to decide which controls the new row may use.
    FLines->AfterScroll = [this](TDataSet&) {
        LaadDienstverbanden();
        DeriveVervanging();
        EnableFields();
        UpdateActions();
    };
    // Cancelling puts back the old references without moving the cursor, so the derived state has
    // to be computed again from the restored values.
    FLines->AfterCancel = [this](TDataSet&) {
        DeriveVervanging();
        EnableFields();
    };
    FDSLines = CreateDataSource(FLines);
    SetMainDataSource(FDSLines);
    SetMasterKey(FLines, S("UF_ID"));
    // Inserting belongs to the page with the lines. While FPages is still null, during
    // construction, it is allowed.
    OnCanInsert = [this](TQumoDBForm&) { return !FPages || FPages->currentIndex() == 0; };

    // The three control sets use the same provider and later the same job id. Each keeps its own
    // share of the rows through the filter on J_TYPERECORD, whose value equals the kind.
    for (int soort = 0; soort < 3; ++soort) {
        FControle[soort] = CreateClientDataSet(S(cControleProvider), S("CDSControle%1").arg(S(cSoorten[soort])));
        FControle[soort]->SetFilter(S("J_TYPERECORD = %1").arg(soort));
        FControle[soort]->SetFiltered(true);
        FControle[soort]->SetReadOnly(true);
        FAfdruk[soort] = CreateClientDataSet(S(cAfdrukProviders[soort]), S("CDSAfdruk%1").arg(S(cSoorten[soort])));
        FAfdruk[soort]->SetReadOnly(true);
        FTotaal[soort] = CreateClientDataSet(S(cTotaalProviders[soort]), S("CDSTotaal%1").arg(S(cSoorten[soort])));
        FTotaal[soort]->SetReadOnly(true);
    }
    FControle[0]->AfterOpen = FControle[1]->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_LONGTEXT1", "Soort Omkadering"},
                                  {"J_INTEGER2", "Te verdelen uren"},
                                  {"J_INTEGER3", "Toegewezen uren"},
                                  {"J_INTEGER4", "Beschikbare uren"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1", "J_INTEGER5"});
    };
    // The columns mean something else for points: the assigned amount is in J_INTEGER5, whereas
    // J_INTEGER3, the assigned hours of the other kinds, holds the hours employed here. That is
    // why J_INTEGER5 is not hidden in this grid.
    FControle[2]->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"J_LONGTEXT1", "Soort Omkadering"},
                                  {"J_INTEGER2", "Te verdelen punten"},
                                  {"J_INTEGER5", "Toegewezen punten"},
                                  {"J_INTEGER4", "Beschikbare punten"},
                                  {"J_INTEGER3", "Aantal uren tewerkgesteld"}});
        dataSet.HideFields({"J_ID", "J_JOBID", "J_JOBTYPE", "J_TYPERECORD", "J_INTEGER1"});
    };
    // The kind is captured by value in the handlers, because they run long after the loop variable
    // is gone.
    for (int soort = 0; soort < 3; ++soort) {
        FAfdruk[soort]->AfterOpen = [soort](TDataSet& dataSet) {
            dataSet.SetDisplayLabels({{"PERSONEEL", "Naam en voornaam"},
                                      {"AMBT", "Ambt"},
                                      {"ATO4", "ATO 4"},
                                      {"VAKCODE", "Vakcode"},
                                      {"ATO2", "ATO 2"},
                                      {"TBS", "TBSOB"},
                                      {"OOMCODE", "OOM-Code"},
                                      {"TAO", "TAO/R"},
                                      {"TOTAAL", "Totaal"},
                                      {"URENAFW", "Uren afwezig"},
                                      {"REDENDO", "Reden afwezig"},
                                      {"ATO1", "ATO 1"},
                                      {"NAAMVERVANGER", "Naam en voornaam"},
                                      {"TAOVV", "TAO/R"}});
            dataSet.HideFields({"SORTINGBIS"});
            if (soort > 0)
                dataSet.HideFields({"VOLGORDE"});
            if (soort == 2)
                dataSet.SetDisplayLabels({{"PUNTEN", "Punten"}});
        };
        FTotaal[soort]->AfterOpen = [soort](TDataSet& dataSet) {
            dataSet.HideFields({"VOLGORDE"});
            if (soort == 2) {
                // Column names are put together from group and suffix, for example ADMIN with NAAR
                // to ADMINNAAR. Four groups with four suffixes give sixteen columns, which show
                // the same four captions per group.
                for (const char* groep : {"ADMIN", "ICT", "ZORG", "CODI"}) {
                    const QString g = S(groep);
                    for (const auto& [suffix, caption] : {std::pair{"PUNTEN", "Punten"}, std::pair{"NAAR", "naar SG"},
                                                          std::pair{"VAN", "van SG"}, std::pair{"TOTAAL", "Totaal"}})
                        dataSet.FieldByName(g + S(suffix))->SetDisplayLabel(S(caption));
                }
                return;
            }
            dataSet.SetDisplayLabels({{"SCHALEN", "Schalen"},
                                      {"SES", "SES"},
                                      {"ADDCAP", "Add/Cap"},
                                      {"TSSTOT", "Tussentotaal"},
                                      {"ABG", "Abg"},
                                      {"KERNTAAK", "Kerntaak"},
                                      {"SSM", "Ssm"},
                                      {"OEKR", "Oekraïne"},
                                      {"GEKOCHT", "Gekocht"},
                                      {"TOTAAL", "Totaal"}});
            // The same column GOD carries religion hours for Lager and the entry classes for
            // Kleuter, so only the caption differs.
            dataSet.FieldByName(S("GOD"))->SetDisplayLabel(soort == 0 ? S("God") : S("Instap"));
        };
    }
    // The remarks live in the record of the fiche itself, one field per kind, and all three memos
    // edit this single row. It is posted when the user leaves the printout page or prints.
    FOpmerking = CreateClientDataSet(S(cOpmerkingProvider), S("CDSOpmerking"));
    Recordkeys::SetKeyAndStamp(FOpmerking, "UF_");
    FOpmerking->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"UF_OPMERKING0", "Opmerking"}, {"UF_OPMERKING1", "Opmerking"}, {"UF_OPMERKING2", "Opmerking"}});
    };
    FDSOpmerking = CreateDataSource(FOpmerking);

    AddFormLink(S(cDOLink), S(cDOLink), S(cDOForm));
    // Registered with the first file as a placeholder for the three: GetReportFileName picks the
    // file of the visible kind at the moment of printing.
    AddReportDef(S(cAfdrukReport), S(cAfdrukFiles[0]), true);
    SetSaveOnPrint(true);
    SetStatusFields({S("PERSONEELSLID"), S("Ambt"), S("UV_AANTALUREN")});

    // Has to follow the creation of the sets and data sources, because the controls are bound to
    // them while they are built.
    BuildLayout();
    FDSLines->OnStateChange = [this](TDataSource&) { UpdateActions(); };
    resize(1100, 780);
}

TUurverdelingBasisonderwijsForm::~TUurverdelingBasisonderwijsForm() = default;

// --- layout

void TUurverdelingBasisonderwijsForm::BuildLayout()
{
    // The lines page has to stay first: the choice of the kind parameter and the permission to
    // insert both test for page index 0. The signal is connected after the pages are in place, so
    // that adding them does not run PageChanged.
    FPages = Named<QTabWidget>(S("PCUurverdeling"), this);
    FPages->addTab(BuildLinesPage(), S("Uurverdeling"));
    FPages->addTab(BuildControlePage(), S("Controle omkadering"));
    FPages->addTab(BuildAfdrukPage(), S("Afdruk"));
    connect(FPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { PageChanged(index); }); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FPages);
}

QWidget* TUurverdelingBasisonderwijsForm::BuildLinesPage()
{
    auto* page = Named<QWidget>(S("TSUurverdeling"), FPages);
    auto* layout = new QVBoxLayout(page);
    auto* tools = Named<QToolBar>(S("TBUurverdeling"), page);
    tools->addActions(RecordActions());
    tools->addSeparator();
    FAToonControle = tools->addAction(S("Toon controle fiche"));
    FAToonControle->setObjectName(S("AToonControle"));
    connect(FAToonControle, &QAction::triggered, this, Guarded([this] { AToonControleExecute(); }));
    layout->addWidget(tools);

    FSoortTabs = Named<QTabBar>(S("TCSoort"), page);
    for (const char* soort : cSoorten)
        FSoortTabs->addTab(S(soort));
    // Connected after the three tabs exist; adding the first one already changes the current
    // index, and SoortChanging would then use controls that are not built yet.
    connect(FSoortTabs, &QTabBar::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { SoortChanging(index); }); });
    layout->addWidget(FSoortTabs);

    auto* grid = Schermdelen::Grid(page, "GRUurverdeling", FDSLines);
    layout->addWidget(grid, 1);

    auto* details = Named<QWidget>(S("PDetails"), page);
    auto* detailsLayout = new QHBoxLayout(details);
    auto* links = new QWidget(details);
    auto* rechts = new QWidget(details);
    detailsLayout->addWidget(links, 1);
    detailsLayout->addWidget(rechts, 1);
    Pstabs::TFieldRows l(links, FDSLines);
    Pstabs::TFieldRows r(rechts, FDSLines);
    // Creates a lookup control under a fixed object name. EnableFields finds several of these
    // controls again by that name, so a name changed here silently stops being switched on and
    // off.
    const auto lookup = [this](QWidget* parent, const char* name, TDataSet* list, const char* id,
                               const char* text) {
        auto* edit = Named<TQumoLookupEdit>(S(name), parent);
        edit->SetLookupDataSet(list, S(id), S(text));
        return edit;
    };
    auto* personeel = lookup(links, "LUPersoneelslid", FPersoneelslid, "PS_ID", "PS_OMSCHRIJVING");
    personeel->Bind(FDSLines, S("UV_PERSONEEL_FK"));
    l.Add("UV_PERSONEEL_FK", personeel);
    auto* dienstverband = lookup(links, "LUDienstverband", FDienstverband, "DV_ID", "IS_CODE");
    dienstverband->Bind(FDSLines, S("UV_DIENSTVERBAND_FK"));
    l.Add("UV_DIENSTVERBAND_FK", dienstverband);
    auto* ambt = lookup(links, "LUAmbt", FAmbt, "AM_ID", "AM_OMSCHRIJVING");
    ambt->Bind(FDSLines, S("UV_AMBT_FK"));
    l.Add("UV_AMBT_FK", ambt);
    auto* ato = lookup(links, "LUATO", FAdmtoestand, "P_ID", "P_CODE");
    ato->Bind(FDSLines, S("UV_ADMTOESTAND_FKP"));
    l.Add("UV_ADMTOESTAND_FKP", ato);
    l.Edit("UV_AANTALUREN", "EDUren");
    l.Edit("UV_VOLLEDIGEUREN", "EDVolledigeUren");
    l.Date("UV_BEGINDATUM", "EDBegindatum");
    l.Date("UV_EINDDATUM", "EDEinddatum");
    l.Edit("UV_TBSOB", "EDTBSOB");
    l.Check("UV_TAO", "CBTAO", S("Tijdelijk andere opdracht"));
    l.Flag("UV_FLAGS", "CBNakijken", 0, S("Na te kijken"));

    auto* omkaderingRow = new QWidget(rechts);
    auto* omkaderingLayout = new QHBoxLayout(omkaderingRow);
    omkaderingLayout->setContentsMargins(0, 0, 0, 0);
    // A local subclass that makes RunSearchDialog callable from the OnSearch handler below, so the
    // standard dialog can run between setting and lifting the filter.
    class TOmkaderingLookup : public TQumoLookupEdit
    {
    public:
        using TQumoLookupEdit::TQumoLookupEdit;
        bool RunDialog(qint64& id) { return RunSearchDialog(id); }
    };
    auto* omkadering = Named<TOmkaderingLookup>(S("LUOmkadering"), omkaderingRow);
    omkadering->SetLookupDataSet(FOmkadering, S("P_ID"), S("P_OMSCHRIJVING"));
    omkadering->Bind(FDSLines, S("UV_OMKADERING_FKP"));
    // The envelopes of the sub-tab only while the user chooses.
    omkadering->OnSearch = [this, omkadering](qint64& id) {
        SetOmkaderingFilter(Soort() != 2);
        // The guard lifts the filter on every way out, also when the dialog throws. Otherwise the
        // list would stay narrowed after the choice, and the envelope of a line could be missing
        // from it.
        const auto lift = qScopeGuard([this] { SetOmkaderingFilter(false); });
        return omkadering->RunDialog(id);
    };
    omkadering->setMinimumWidth(260);
    omkaderingLayout->addWidget(omkadering, 1);
    FGodsdienst = Named<QCheckBox>(S("CBGodsdienst"), S("Toon omkadering inclusief godsdienst lestijden"),
                                   omkaderingRow);
    omkaderingLayout->addWidget(FGodsdienst);
    r.Add("UV_OMKADERING_FKP", omkaderingRow);
    auto* hoofd = lookup(rechts, "LUHoofdstructuur", FHoofdStrc, "P_ID", "P_CODE");
    hoofd->Bind(FDSLines, S("UV_HOOFDSTRUCTUUR_FKP"));
    r.Add("UV_HOOFDSTRUCTUUR_FKP", hoofd);
    // Field and label are kept as members because both are hidden and shown together: the main
    // structure can be chosen for points, while the other kinds get it from their default.
    FHoofdEdit = hoofd;
    FHoofdLabel = r.Layout()->labelForField(hoofd);
    for (const auto& [field, name, list] : {std::tuple{"UV_TADD_FKP", "LUTadd", FTadd},
                                            std::tuple{"UV_OPLEIDINGSVORM_FKP", "LUOpleidingsvorm", FOpleidingsvorm},
                                            std::tuple{"UV_MELDINGRW_FKP", "LUMeldingRW", FMeldingRW},
                                            std::tuple{"UV_TIVOLI_FKP", "LUOOMCode", FOOMCode}}) {
        auto* edit = lookup(rechts, name, list, "P_ID", "P_CODE");
        edit->Bind(FDSLines, S(field));
        r.Add(field, edit);
    }
    auto* vak = lookup(rechts, "LUVak", FOFFVak, "OV_ID", "OV_OMSCHRIJVING");
    vak->Bind(FDSLines, S("UV_OFFVAK_FK"));
    r.Add("UV_OFFVAK_FK", vak);
    auto* vervanging = lookup(rechts, "LUVervanging", FVervanging, "PS_ID", "PS_OMSCHRIJVING");
    vervanging->Bind(FDSLines, S("UV_VERVANGTPERSONEEL_FK"));
    r.Add("UV_VERVANGTPERSONEEL_FK", vervanging);
    auto* dienstonderbreking = lookup(rechts, "LUDienstonderbreking", FDienstonderbreking, "DO_ID", "DO_DESCRIPTION");
    dienstonderbreking->Bind(FDSLines, S("UV_VERVANGTDO_FK"));
    r.Add("UV_VERVANGTDO_FK", dienstonderbreking);
    auto* simulatie = lookup(rechts, "LUDOSimulatie", FDOSimulatie, "DOS_ID", "DOS_DESCRIPTION");
    simulatie->Bind(FDSLines, S("UV_DOSIMULATIE_FK"));
    r.Add("UV_DOSIMULATIE_FK", simulatie);
    auto* vervangtUV = lookup(rechts, "LUVervangtUV", FVervangtUV, "UV_ID", "UV_DESCRIPTION");
    vervangtUV->Bind(FDSLines, S("UV_VERVANGTUURVERDELING_FK"));
    r.Add("UV_VERVANGTUURVERDELING_FK", vervangtUV);
    auto* import = Named<QPushButton>(S("BImport"), S("ATO4 opdrachten toevoegen"), rechts);
    FAImport = Named<QAction>(S("AImport"), S("ATO4 opdrachten toevoegen"), this);
    connect(FAImport, &QAction::triggered, this, Guarded([this] { AImportExecute(); }));
    // The button goes through the action, so the import has one entry point with one error
    // handling, however it is started.
    connect(import, &QPushButton::clicked, FAImport, &QAction::trigger);
    r.Layout()->addRow(import);
    layout->addWidget(details);
    return page;
}

// Shows the outcome of one control job in three grids, one per kind. They stay without figures
// until ACalculateExecute gives the sets a job id.
QWidget* TUurverdelingBasisonderwijsForm::BuildControlePage()
{
    auto* page = Named<QWidget>(S("TSControle"), FPages);
    auto* layout = new QVBoxLayout(page);
    auto* bereken = Named<QPushButton>(S("BCalculate"), S("Overzicht uurverdeling ophalen"), page);
    auto* action = Named<QAction>(S("ACalculate"), S("Overzicht uurverdeling ophalen"), this);
    connect(action, &QAction::triggered, this, Guarded([this] { ACalculateExecute(); }));
    connect(bereken, &QPushButton::clicked, action, &QAction::trigger);
    layout->addWidget(bereken, 0, Qt::AlignLeft);
    for (int soort = 0; soort < 3; ++soort) {
        layout->addWidget(new QLabel(S(cSoorten[soort]), page));
        auto* grid = Named<TQumoDBgrid>(S("GRControle%1").arg(S(cSoorten[soort])), page);
        grid->SetDataSource(CreateDataSource(FControle[soort]));
        layout->addWidget(grid, 1);
    }
    return page;
}

QWidget* TUurverdelingBasisonderwijsForm::BuildAfdrukPage()
{
    auto* page = Named<QWidget>(S("TSAfdruk"), FPages);
    auto* layout = new QVBoxLayout(page);
    FAfdrukPages = Named<QTabWidget>(S("PCAfdruk"), page);
    QFont bold = font();
    bold.setBold(true);
    QFont eigen(S("Segoe UI"));
    eigen.setBold(true);
    for (int soort = 0; soort < 3; ++soort) {
        auto* tab = Named<QWidget>(S("TSAfdruk%1").arg(S(cSoorten[soort])), FAfdrukPages);
        auto* tabLayout = new QVBoxLayout(tab);
        auto* afdruk = Named<TQumoDBgrid>(S("GRAfdruk%1").arg(S(cSoorten[soort])), tab);
        afdruk->SetDataSource(CreateDataSource(FAfdruk[soort]));
        // The row itself says how it is drawn: rows with SORTINGBIS 3 get the separate bold font,
        // other rows the bold version of the form's font. Both fonts are copied into the handler,
        // as the locals do not outlive this method.
        afdruk->Model().OnGetRowFont = [bold, eigen](const TGridRow& row) {
            return QVariant(row.Value(S("SORTINGBIS")).toInt() == 3 ? eigen : bold);
        };
        tabLayout->addWidget(afdruk, 3);
        auto* totaal = Named<TQumoDBgrid>(S("GRTotaal%1").arg(S(cSoorten[soort])), tab);
        totaal->SetDataSource(CreateDataSource(FTotaal[soort]));
        // The rows with VOLGORDE 4 and 5 stand out in the totals of Lager and Kleuter. The totals
        // for points get no font handler.
        if (soort < 2)
            totaal->Model().OnGetRowFont = [bold, eigen](const TGridRow& row) {
                const int volgorde = row.Value(S("VOLGORDE")).toInt();
                return QVariant(volgorde == 4 || volgorde == 5 ? eigen : bold);
            };
        tabLayout->addWidget(totaal, 1);
        auto* memo = Named<TQumoDBMemo>(S("MEOpmerking%1").arg(soort), tab);
        // The number of the kind completes the field name, so the tabs edit UF_OPMERKING0,
        // UF_OPMERKING1 and UF_OPMERKING2 of the same row.
        memo->Bind(FDSOpmerking, S("UF_OPMERKING%1").arg(soort));
        tabLayout->addWidget(new QLabel(S("Opmerking"), tab));
        tabLayout->addWidget(memo, 1);
        auto* vernieuwen = Named<QPushButton>(S("BRefresh%1").arg(soort), S("Afdruk vernieuwen"), tab);
        connect(vernieuwen, &QPushButton::clicked, this, Guarded([this] { ARefreshExecute(); }));
        tabLayout->addWidget(vernieuwen, 0, Qt::AlignLeft);
        FAfdrukPages->addTab(tab, S(cSoorten[soort]));
    }
    connect(FAfdrukPages, &QTabWidget::currentChanged, this,
            [this](int index) { RunUserAction([this, index] { AfdrukSoortChanged(index); }); });
    layout->addWidget(FAfdrukPages);
    return page;
}

// --- opening

void TUurverdelingBasisonderwijsForm::InitDataModule()
{
    // DoSetMasterBrowser needs the school years to find the start year. The main structure is
    // hidden because the screen starts on Lager; SoortChanging shows it for points.
    FSchooljaren->Open();
    if (FHoofdLabel)
        FHoofdLabel->setVisible(false);
    FHoofdEdit->setVisible(false);
}

// Takes the keys of the fiche from the master and prepares the lists that depend on them. This
// happens before the inherited call, so that the ids and the lists are ready when the lines are
// attached. A master without UF_ID is refused at once, since nothing on the screen has a meaning
// without a fiche.
void TUurverdelingBasisonderwijsForm::DoSetMasterBrowser(TDataSource* master)
{
    TDataSource* fiche = master ? FindDataSourceWithField(master, S("UF_ID")) : nullptr;
    if (!fiche || !fiche->DataSet())
        Qumoutils::RaiseClientError(S("Interne fout: Datasource met veld UF_ID niet gevonden"));
    TDataSet* ficheSet = fiche->DataSet();
    FUFID = ficheSet->FieldByName(S("UF_ID"))->AsLargeInt();
    FSchooljaarID = ficheSet->FieldByName(S("UF_SCHOOLJAAR_FK"))->AsLargeInt();
    FISID = ficheSet->FieldByName(S("UF_INSTELLING_FK"))->AsLargeInt();
    if (!FSchooljaren->Active())
        FSchooljaren->Open();
    // The code of the school year is its start year as a number: "2024" makes FSJ 2024, from which
    // the dates 1 September 2024 and 31 August 2025 follow elsewhere. A code that is not a whole
    // number, or a year that is not found, gives 0.
    FSJ = FSchooljaren->Lookup(S("SJ_ID"), FSchooljaarID, S("SJ_CODE")).toString().trimmed().toInt();
    for (TQumoClientDataSet* list : {FPersoneelslid, FOFFVak}) {
        list->Close();
        list->ParamByName(S("IS_ID"))->SetValue(FISID);
        list->Open();
    }
    FAmbt->Close();
    // The jobs that can be chosen depend on the kind: main structure 111 for Kleuter, 211 for the
    // other two. SoortChanging uses the same rule and has to stay in step with it.
    FAmbt->ParamByName(S("HOOFDSTRUCTUUR"))->SetValue(Soort() == 1 ? S("111") : S("211"));
    FAmbt->Open();
    FVervanging->Close();
    FVervanging->ParamByName(S("IS_ID"))->SetValue(FISID);
    FVervanging->ParamByName(S("WERKDATUM"))->SetValue(Adminprefs::WerkDatum().date());
    FVervanging->Open();
    FOpmerking->Close();
    FOpmerking->ParamByName(S("UF_ID"))->SetValue(FUFID);
    FOpmerking->Open();
    TQumoDBForm::DoSetMasterBrowser(master);
    if (FLines->Active())
        FLines->Refresh();
    // Repeated after the master is in place, because FSJ and the lists may have changed while the
    // current line stayed the same.
    DeriveVervanging();
    EnableFields();
    UpdateActions();
}

// Gives the interruptions screen the full school year of the fiche; for FSJ 2024 that is 1
// September 2024 up to 31 August 2025. Its own checks then measure each planned interruption
// against this period.
void TUurverdelingBasisonderwijsForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    if (link.Name == S(cDOLink))
        if (auto* dos = dynamic_cast<TPersoneelUurverdelingDOForm*>(&form))
            dos->SetPeriode(QDate(FSJ, 9, 1), QDate(FSJ + 1, 8, 31), FUFID);
}

// The index of the sub-tab is the kind. Without tabs, or with none selected (-1), it falls back to
// 0, so the result can be used as an array index.
int TUurverdelingBasisonderwijsForm::Soort() const
{
    return FSoortTabs ? std::max(0, FSoortTabs->currentIndex()) : 0;
}

// --- the lines

void TUurverdelingBasisonderwijsForm::LinesAfterOpen(TDataSet& dataSet)
{
    dataSet.SetDisplayLabels({{"UV_ID", "ID"},
                              {"PERSONEELSLID", "Personeelslid"},
                              {"UV_PERSONEEL_FK", "Personeelslid"},
                              {"ATO", "ATO"},
                              {"UV_ADMTOESTAND_FKP", "ATO"},
                              {"UV_AANTALUREN", "Uren"},
                              {"UV_VOLLEDIGEUREN", "Totaal uren"},
                              {"UV_BEGINDATUM", "Begindatum"},
                              {"UV_EINDDATUM", "Einddatum"},
                              {"Omkadering", "Omkadering"},
                              {"UV_OMKADERING_FKP", "Omkadering"},
                              {"Ambt", "Ambt"},
                              {"UV_AMBT_FK", "Ambt"},
                              {"UV_HOOFDSTRUCTUUR_FKP", "Hoofdstructuur"},
                              {"HOOFDSTRUCTUUR", "Hoofdstructuur"},
                              {"TADD", "TADD"},
                              {"OPLEIDINGSVORM", "Opleidingsvorm"},
                              {"MELDINGRW", "Melding RW"},
                              {"DIENSTONDERBREKING", "Dienstonderbreking"},
                              {"NAKIJKEN", "Na te kijken"},
                              {"UV_TADD_FKP", "TADD"},
                              {"UV_OPLEIDINGSVORM_FKP", "Opleidingsvorm"},
                              {"UV_MELDINGRW_FKP", "Reaffectatie / Wedertewerkstelling"},
                              {"DIENSTVERBANDCODE", "Dienstverband"},
                              {"UV_DIENSTVERBAND_FK", "Dienstverband"},
                              {"VERVANGING", "Vervanging"},
                              {"UV_VERVANGTPERSONEEL_FK", "Ter vervanging van"},
                              {"UV_VERVANGTDO_FK", "Bestaande dienstonderbreking"},
                              {"UV_DOSIMULATIE_FK", "Geplande dienstonderbreking"},
                              {"UV_VERVANGTUURVERDELING_FK", "Vervangt uurverdeling"},
                              {"UV_TBSOB", "TBSOB uren"},
                              {"UV_TAO", "TAO"},
                              {"UV_FLAGS", "Na te kijken"},
                              {"Vak", "Vak"},
                              {"UV_OFFVAK_FK", "Vak"},
                              {"OOMCode", "OOM Code"},
                              {"UV_TIVOLI_FKP", "OOM-Code"}});
    dataSet.HideFields({"UV_FICHE_FK", "UV_AMBTSOORT", "UV_PERSONEEL_FK", "UV_DIENSTVERBAND_FK", "UV_AMBT_FK",
                        "UV_ADMTOESTAND_FKP", "UV_OMKADERING_FKP", "UV_TADD_FKP", "UV_OPLEIDINGSVORM_FKP",
                        "UV_MELDINGRW_FKP", "UV_TIVOLI_FKP", "UV_OFFVAK_FK", "UV_VERVANGTPERSONEEL_FK",
                        "UV_DOSIMULATIE_FK", "UV_VERVANGTUURVERDELING_FK", "UF_CHECKRESULT", "UV_VERANDERDDOOR",
                        "UV_VERANDERDOP", "AmbtCode", "OMKode", "OOM_Code", "VakCode", "UV_HOOFDSTRUCTUUR_FKP",
                        "UV_VERVANGTDO_FK", "UV_FLAGS"});
    for (const char* name : {"UV_BEGINDATUM", "UV_EINDDATUM"})
        dataSet.FieldByName(S(name))->SetDisplayFormat(S("dd/mm/yyyy"));
    dataSet.FieldByName(S("UV_PERSONEEL_FK"))->OnChange = [this](TField&) { PersoneelslidChanged(); };
    // Choosing another person to replace loads that person's interruptions first. The three fields
    // below need no loading of their own, because DeriveVervanging fetches what it needs.
    dataSet.FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->OnChange = [this](TField&) { VervangingChanged(); };
    for (const char* name : {"UV_VERVANGTDO_FK", "UV_DOSIMULATIE_FK", "UV_ADMTOESTAND_FKP"})
        dataSet.FieldByName(S(name))->OnChange = [this](TField&) {
            DeriveVervanging();
            EnableFields();
        };
    LaadDienstverbanden();
    DeriveVervanging();
    EnableFields();
    UpdateActions();
}

qint64 TUurverdelingBasisonderwijsForm::DefaultEntry(TQumoParamClientDataset* list, const QString& code)
{
    // The code the screen names for the list is its default entry; a list
    // without that code falls back on the row marked as the default.
    const qint64 id = list->IDFromCode(code);
    return id != -1 ? id : list->GetDefaultID();
}

// Gives an empty text for an empty reference, so that callers can compare codes without testing
// for null first.
QString TUurverdelingBasisonderwijsForm::Code(TQumoParamClientDataset* list, const QVariant& id)
{
    return id.isNull() || !id.isValid() ? QString() : list->CodeFromID(id.toLongLong());
}

// Fills a new line so far that the user mainly has to choose the person, the job, the ATO and the
// hours. Which defaults apply depends on the sub-tab in view when the insert starts.
void TUurverdelingBasisonderwijsForm::LinesAfterInsert(TDataSet& dataSet)
{
    const int soort = Soort();
    dataSet.FieldByName(S("UV_FICHE_FK"))->SetAsLargeInt(FUFID);
    dataSet.FieldByName(S("UV_AMBTSOORT"))->SetAsInteger(soort);
    qint64 hoofd = -1;
    // For points the main structure is free to choose, so the row on which the list stands is
    // proposed. The other kinds have a fixed code, 111 or 211.
    if (soort == 2)
        hoofd = FHoofdStrc->Active() && !FHoofdStrc->IsEmpty() ? FHoofdStrc->FieldByName(S("P_ID"))->AsLargeInt() : -1;
    else
        hoofd = FHoofdStrc->IDFromCode(soort == 1 ? S("111") : S("211"));
    if (hoofd != -1)
        dataSet.FieldByName(S("UV_HOOFDSTRUCTUUR_FKP"))->SetAsLargeInt(hoofd);
    // A full assignment counts 36 hours for points and 24 for the other kinds. LinesBeforePost
    // refuses more hours than this field holds, so it is the ceiling until the user changes it.
    dataSet.FieldByName(S("UV_VOLLEDIGEUREN"))->SetAsCurrency(Currency::FromDouble(soort == 2 ? 36 : 24));
    // Indexed by kind. Each default is also an envelope that the filter of its own kind lets
    // through, so it can be found again in the search dialog.
    static const char* const omkadering[] = {"15", "6", "713"};
    const struct
    {
        const char* Field;
        TQumoParamClientDataset* List;
        QString Code;
    } defaults[] = {{"UV_TADD_FKP", FTadd, S("00")},
                    {"UV_MELDINGRW_FKP", FMeldingRW, S("NVT")},
                    {"UV_OPLEIDINGSVORM_FKP", FOpleidingsvorm, S("0")},
                    {"UV_OMKADERING_FKP", FOmkLookup, S(omkadering[soort])},
                    {"UV_TIVOLI_FKP", FOOMCode, S("00")}};
    // When a list offers neither the named code nor a default row, the field stays empty. The post
    // is then refused until the user fills it in, because each of these five fields is mandatory
    // in LinesBeforePost.
    for (const auto& d : defaults)
        if (const qint64 id = DefaultEntry(d.List, d.Code); id != -1)
            dataSet.FieldByName(S(d.Field))->SetAsLargeInt(id);
    // Runs from the first day of the school year to the end of June: for FSJ 2024 from 1 September
    // 2024 to 30 June 2025. July and August are left out of the proposal, although a line may
    // start in them.
    dataSet.FieldByName(S("UV_BEGINDATUM"))->SetAsDate(QDate(FSJ, 9, 1));
    dataSet.FieldByName(S("UV_EINDDATUM"))->SetAsDate(QDate(FSJ + 1, 6, 30));
    dataSet.FieldByName(S("UV_FLAGS"))->SetAsInteger(0);
    dataSet.FieldByName(S("UV_TAO"))->SetAsString(S("-"));
    DeriveVervanging();
    EnableFields();
}

void TUurverdelingBasisonderwijsForm::LaadDienstverbanden()
{
    // The contract field shows the contract of the line's staff member.
    if (!FLines->Active() || FLines->IsEmpty())
        return;
    // Skips the fetch when the contracts of this person are loaded already, which matters because
    // this runs on every scroll. A line without a person leaves the list as it was; the control is
    // disabled in that case.
    const QVariant personeel = FLines->FieldByName(S("UV_PERSONEEL_FK"))->Value();
    if (personeel.isNull() || (FDienstverband->Active() && FDienstverband->ParamByName(S("PS_ID"))->Value() == personeel))
        return;
    FDienstverband->Close();
    FDienstverband->ParamByName(S("PS_ID"))->SetValue(personeel);
    FDienstverband->Open();
}

// Reloads the contracts of the chosen person and proposes one: the contract at the institution of
// the fiche if there is one, otherwise the first in the list. The value is written while the line
// is being edited or inserted, as writing in another state would fail. Clearing the person leaves
// the contract field untouched.
void TUurverdelingBasisonderwijsForm::PersoneelslidChanged()
{
    TField* personeel = FLines->FieldByName(S("UV_PERSONEEL_FK"));
    if (!personeel->IsNull()) {
        FDienstverband->Close();
        FDienstverband->ParamByName(S("PS_ID"))->SetValue(personeel->Value());
        FDienstverband->Open();
        if (Bewerkt(*FLines) && !FDienstverband->IsEmpty()) {
            QVariant contract = FDienstverband->Lookup(S("IS_ID"), FISID, S("DV_ID"));
            if (contract.isNull() || !contract.isValid()) {
                FDienstverband->First();
                contract = FDienstverband->FieldByName(S("DV_ID"))->Value();
            }
            FLines->FieldByName(S("UV_DIENSTVERBAND_FK"))->SetValue(contract);
        }
    }
    EnableFields();
}

// Loading comes first, since DeriveVervanging looks up the period in the lists, and EnableFields
// in turn relies on what it derived.
void TUurverdelingBasisonderwijsForm::VervangingChanged()
{
    LaadOnderbrekingen(FLines->FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->Value());
    DeriveVervanging();
    EnableFields();
}

void TUurverdelingBasisonderwijsForm::LaadOnderbrekingen(const QVariant& psID)
{
    if (psID.isNull() || !psID.isValid())
        return;
    // From the work date, or from the start of the fiche's school year when
    // that is earlier, so that lines of the year keep their interruption.
    const QDate begin = std::min(Adminprefs::WerkDatum().date(), QDate(FSJ, 9, 1));
    const QDate einde(FSJ + 1, 8, 31);
    for (const auto& [list, beginName, eindName] : {std::tuple{FDienstonderbreking, "BeginDatum", "Einddatum"},
                                                    std::tuple{FDOSimulatie, "BEGINDATUM", "EINDDATUM"}}) {
        // A list that already holds this person from the same start date is kept. That keeps
        // scrolling fast, because DeriveVervanging calls this method for each line with a
        // replacement. Both lists are handled alike; just the spelling of their parameters
        // differs.
        if (list->Active() && list->ParamByName(S("PS_ID"))->Value() == psID
            && list->ParamByName(S(beginName))->Value().toDate() == begin)
            continue;
        list->Close();
        list->ParamByName(S("PS_ID"))->SetValue(psID);
        list->ParamByName(S(beginName))->SetValue(begin);
        list->ParamByName(S(eindName))->SetValue(einde);
        list->Open();
    }
}

// Works out which interruption the current line replaces and keeps its kind, type and period in
// members. They are cleared first, so nothing of the previous line survives an early return. An
// existing interruption takes precedence over a planned one when both are filled, and a key of 0
// counts as empty.
void TUurverdelingBasisonderwijsForm::DeriveVervanging()
{
    FVervangtDO = false;
    FVervangtDOS = false;
    FDOType.clear();
    FDOBegin = FDOEinde = QDate();
    if (!FLines->Active() || (FLines->IsEmpty() && FLines->State() != dsInsert))
        return;
    const TField* doField = FLines->FieldByName(S("UV_VERVANGTDO_FK"));
    const TField* dosField = FLines->FieldByName(S("UV_DOSIMULATIE_FK"));
    const bool metDO = !doField->IsNull() && doField->AsLargeInt() > 0;
    const bool metDOS = !metDO && !dosField->IsNull() && dosField->AsLargeInt() > 0;
    if (!metDO && !metDOS)
        return;
    LaadOnderbrekingen(FLines->FieldByName(S("UV_VERVANGTPERSONEEL_FK"))->Value());
    TQumoClientDataSet* list = metDO ? FDienstonderbreking : FDOSimulatie;
    const QString key = metDO ? S("DO_ID") : S("DOS_ID");
    const QString prefix = metDO ? S("DO_") : S("DOS_");
    const QVariant id = metDO ? doField->Value() : dosField->Value();
    // The flags are set before the lookup. If the interruption is not found, they stay true while
    // the period remains invalid, and the date check in LinesBeforePost then refuses the line
    // instead of accepting an unknown period.
    FVervangtDO = metDO;
    FVervangtDOS = metDOS;
    if (!list->Active())
        return;
    // Asks for three fields in one lookup, for example DO_BEGINDATUM;DO_EINDDATUM;P_EXTRA. A hit
    // comes back as a list of three values in that order; anything else is taken as not found.
    const QVariant found = list->Lookup(key, id, prefix + S("BEGINDATUM;") + prefix + S("EINDDATUM;P_EXTRA"));
    const QVariantList values = found.toList();
    if (values.size() == 3) {
        // A date can come back as a date or as text. From a text such as "2025-01-15T00:00:00" the
        // first ten characters are read as an ISO date.
        FDOBegin = values.at(0).toDate().isValid() ? values.at(0).toDate()
                                                   : QDate::fromString(values.at(0).toString().left(10), Qt::ISODate);
        FDOEinde = values.at(1).toDate().isValid() ? values.at(1).toDate()
                                                   : QDate::fromString(values.at(1).toString().left(10), Qt::ISODate);
        FDOType = values.at(2).toString().trimmed();
    }
}

// The lines that can be replaced belong to one planned interruption, and its id in the parameter
// tells whether they are loaded already. LinesBeforePost calls this as well, so that its check
// does not depend on what the screen has shown before.
void TUurverdelingBasisonderwijsForm::LaadVervangtUV()
{
    const QVariant dos = FLines->FieldByName(S("UV_DOSIMULATIE_FK"))->Value();
    if (FVervangtUV->Active() && FVervangtUV->ParamByName(S("DOS_ID"))->Value() == dos)
        return;
    FVervangtUV->Close();
    FVervangtUV->ParamByName(S("DOS_ID"))->SetValue(dos);
    FVervangtUV->Open();
}

// Brings the controls in line with the current row, using the state DeriveVervanging left behind;
// call that first after a change. A row being inserted into an empty set counts as a row, and a
// key of 0 as not filled.
void TUurverdelingBasisonderwijsForm::EnableFields()
{
    const bool rij = FLines->Active() && (!FLines->IsEmpty() || FLines->State() == dsInsert);
    const auto gevuld = [this, rij](const char* name) {
        if (!rij)
            return false;
        const TField* field = FLines->FieldByName(S(name));
        return !field->IsNull() && field->AsLargeInt() > 0;
    };
    const auto enable = [this](const char* name, bool on) {
        if (auto* widget = findChild<QWidget*>(S(name)))
            widget->setEnabled(on);
    };
    enable("LUDienstverband", gevuld("UV_PERSONEEL_FK"));
    const bool vervanging = gevuld("UV_VERVANGTPERSONEEL_FK");
    // An existing and a planned interruption exclude each other: filling one disables the control
    // of the other, and both need a person to replace. To switch, the user has to clear the first
    // one.
    enable("LUDienstonderbreking", vervanging && !gevuld("UV_DOSIMULATIE_FK"));
    enable("LUDOSimulatie", vervanging && !gevuld("UV_VERVANGTDO_FK"));
    // Naming the line to be replaced makes sense for a planned interruption that is not of type 2.
    // One without a type is included, as its code may still be unknown.
    const bool vervangtUV = FVervangtDOS && FDOType != S("2");
    enable("LUVervangtUV", vervangtUV);
    // The lines are fetched when the user can choose one, or when the row has ATO 1. Other rows
    // are passed without a call to the server while scrolling.
    if (vervangtUV && (Bewerkt(*FLines) || Code(FAdmtoestand, FLines->FieldByName(S("UV_ADMTOESTAND_FKP"))->Value()) == S("1")))
        LaadVervangtUV();
    // Hours of TBSOB can be entered for ATO 4 alone; in the other cases the control is disabled
    // and a value already present stays as it is.
    enable("EDTBSOB", rij && Code(FAdmtoestand, FLines->FieldByName(S("UV_ADMTOESTAND_FKP"))->Value()).trimmed() == S("4"));
}

void TUurverdelingBasisonderwijsForm::SoortChanging(int index)
{
    // Restoring the old tab fires the same signal again before setCurrentIndex returns. The
    // counter makes that inner call do nothing.
    static int reverting = 0;
    if (reverting)
        return;
    // A line in progress belongs to the kind it was started in, so the tab jumps back until the
    // line is posted or cancelled. FLastSoort holds the last accepted tab, because the signal
    // arrives after the change.
    if (FLines->Active() && Bewerkt(*FLines)) {
        ++reverting;
        FSoortTabs->setCurrentIndex(FLastSoort);
        --reverting;
        return;
    }
    FLastSoort = index;
    const bool punten = index == 2;
    if (FHoofdLabel)
        FHoofdLabel->setVisible(punten);
    FHoofdEdit->setVisible(punten);
    // The lists are prepared for the new kind before the lines reopen, since the lookup fields
    // read the jobs from FAmbt while the rows arrive. The filter for points stays on as long as
    // that tab is active.
    FOmkadering->Close();
    FPuntenFilter = punten;
    FOmkadering->SetFiltered(FPuntenFilter || FOmkFilter);
    FOmkadering->Open();
    FAmbt->Close();
    FAmbt->ParamByName(S("HOOFDSTRUCTUUR"))->SetValue(index == 1 ? S("111") : S("211"));
    FAmbt->Open();
    ReopenLines();
}

// Switches the narrowing by kind on or off without disturbing the one for points, which keeps the
// set filtered by itself. The explicit refresh is needed because the conditions can change, for
// example through the religion box, while the filtered state stays the same.
void TUurverdelingBasisonderwijsForm::SetOmkaderingFilter(bool on)
{
    FOmkFilter = on && Soort() != 2;
    if (!FOmkadering->Active())
        FOmkadering->Open();
    FOmkadering->SetFiltered(FPuntenFilter || FOmkFilter);
    FOmkadering->RefreshFilter();
}

// Closing and opening makes BeforeOpen run, which passes the new kind; a plain refresh would not
// be a full reopening. Without a master and with a negative fiche id there is nothing to select,
// so the lines are left alone.
void TUurverdelingBasisonderwijsForm::ReopenLines()
{
    if (!FLines->MasterSource() && FUFID < 0)
        return;
    FLines->Close();
    FLines->ParamByName(S("UF_ID"))->SetValue(FUFID);
    FLines->Open();
}

// --- checks

namespace {

// Runs a provider once in a local set and adds up its UREN column. The parameters have to be
// fetched before they can be filled by name. No rows give a sum of 0, and adding in Currency keeps
// decimals exact where a double could drift.
Currency SomUren(TQumoDBForm& form, const char* provider, const TParamValues& params)
{
    TQumoClientDataSet rows(S(provider), form.GetConnection());
    rows.FetchParams();
    for (const TParamValue& param : params)
        rows.ParamByName(param.Name)->SetValue(param.Value);
    rows.Open();
    Currency som;
    for (rows.First(); !rows.Eof(); rows.Next())
        som += rows.FieldByName(S("UREN"))->AsCurrency();
    return som;
}

} // namespace

// Holds the business rules of a line, in numbered steps. The first rule that is broken raises its
// message and stops the post, so the order decides what the user sees first. The mandatory fields
// come in step 6, which means the earlier steps have to cope with empty values.
void TUurverdelingBasisonderwijsForm::LinesBeforePost(TDataSet& dataSet)
{
    const auto field = [&dataSet](const char* name) { return dataSet.FieldByName(S(name)); };
    const Currency uren = field("UV_AANTALUREN")->AsCurrency();
    // 1
    if (!field("UV_VOLLEDIGEUREN")->IsNull() && uren > field("UV_VOLLEDIGEUREN")->AsCurrency())
        Qumoutils::RaiseClientError(S(" Aantal uren is groter dan volledig aantal uren. "));
    // 2
    DeriveVervanging();
    // 3
    if (FDOType == S("1") && FVervangtDOS && Leeg(field("UV_VERVANGTUURVERDELING_FK")))
        Qumoutils::RaiseClientError(
            S(" Bij vervanging met geplande dienstonderbreking type-1 moet de te vervangen uurverdeling ingevuld worden."));
    // 4
    if (FVervangtDO || FVervangtDOS) {
        // Both ends of the replacement have to fall within the interruption, limits included. For
        // an interruption from 6 to 31 January a line from 6 to 31 January passes, and one that
        // starts on 5 January is refused. An interruption whose period was not found is refused as
        // well, because an invalid date sorts before each valid one.
        const QDate begin = field("UV_BEGINDATUM")->AsDate();
        const QDate einde = field("UV_EINDDATUM")->AsDate();
        if (!begin.isValid() || !einde.isValid() || begin < FDOBegin || begin > FDOEinde || einde < FDOBegin
            || einde > FDOEinde)
            Qumoutils::RaiseClientError(S(" Begindatum en/of einddatum van vervanging liggen niet tussen begindatum en "
                                          "einddatum van dienstonderbreking"));
        // Hours are compared for type 1 and for interruptions without a type. For the other types
        // the dates are the only limit.
        if (FDOType == S("1") || FDOType.isEmpty()) {
            // A line without an id yet is passed as -1. The id goes along because the hours of
            // this line are added separately below, next to those already given to others.
            const QVariant uvID = field("UV_ID")->IsNull() ? QVariant(-1) : field("UV_ID")->Value();
            // The hours are compared as they are stored, decimals included.
            const Currency h = FVervangtDOS
                                   ? SomUren(*this, cUrenDOSProvider, {{S("DOS_ID"), field("UV_DOSIMULATIE_FK")->Value()}})
                                   : SomUren(*this, cUrenDOProvider, {{S("DO_ID"), field("UV_VERVANGTDO_FK")->Value()}});
            const Currency r =
                FVervangtDOS ? SomUren(*this, cUrenVervangingDOSProvider,
                                       {{S("DOS_ID"), field("UV_DOSIMULATIE_FK")->Value()}, {S("UV_ID"), uvID}})
                             : SomUren(*this, cUrenVervangingDOProvider,
                                       {{S("DO_ID"), field("UV_VERVANGTDO_FK")->Value()}, {S("UV_ID"), uvID}});
            // The hours of this line plus those already assigned may equal the hours of the
            // interruption but not exceed them. With 20 hours interrupted and 14 assigned, 6 is
            // accepted, while 8 makes 22 and is refused.
            if (h < uren + r)
                Qumoutils::RaiseClientError(
                    S("Totaal aantal uren ter vervanging (%1) groter dan het aantal uren (%2) van dienstonderbreking. "
                      "Aantal uren van dienstonderbreking reeds toegewezen aan andere personeelsleden = %3 ")
                        .arg(Uren(uren + r), Uren(h), Uren(r)));
            // On top of the total, one replacement cannot be larger than the single line it
            // replaces. If that line is not found among the lines of the interruption, this
            // comparison is skipped.
            if (FDOType == S("1") && !Leeg(field("UV_VERVANGTUURVERDELING_FK"))) {
                LaadVervangtUV();
                const QVariant vervangen =
                    FVervangtUV->Lookup(S("UV_ID"), field("UV_VERVANGTUURVERDELING_FK")->Value(), S("UV_AANTALUREN"));
                if (!vervangen.isNull() && vervangen.isValid()) {
                    const Currency lijn = Currency::FromDouble(vervangen.toDouble());
                    if (uren > lijn)
                        Qumoutils::RaiseClientError(
                            S(" Aantal uren vervanging is groter dan aantal uren van de te vervangen uurverdeling. "));
                }
            }
        }
    }
    // 5
    const QString omkCode = field("OMKode")->AsString().trimmed();
    const QString oomCode = field("OOM_Code")->AsString().trimmed();
    const QString vakCode = field("VakCode")->AsString().trimmed();
    for (const TOmkaderingEis& eis : cOmkaderingEisen) {
        // An OOM code applies when its text is identical, a subject code when its number is:
        // subject "0436" meets the rule for 436, whereas OOM code "037" does not meet the one for
        // "37". A line can fall under two rules, one for each code, and then has to satisfy both.
        bool geldt = false;
        if (eis.Oom)
            geldt = !Leeg(field("UV_TIVOLI_FKP")) && oomCode == S(eis.Code);
        else if (!Leeg(field("UV_OFFVAK_FK")))
            // A subject code that is no number asks for no envelope.
            geldt = Getal(vakCode) == Getal(S(eis.Code));
        if (!geldt)
            continue;
        bool goed = false;
        // One matching envelope is enough. The L or K at the end is not compared with the kind of
        // the line, so both variants are accepted here.
        for (const char* omk : eis.Omkaderingen)
            goed = goed || omkCode == S(omk);
        if (!goed)
            Qumoutils::RaiseClientError(
                eis.Oom ? S(" OOM-Code en omkadering komen niet overeen. Verander omkadering naar \"%1\" of selecteer een "
                            "andere OOM-Code. ")
                              .arg(S(eis.Naam))
                        : S(" Vakcode en omkadering komen niet overeen. Verander omkadering naar \"%1\" of selecteer een "
                            "andere vakcode.")
                              .arg(S(eis.Naam)));
    }
    // 6
    const std::pair<const char*, const char*> verplicht[] = {
        {"UV_AANTALUREN", "Uren"},
        {"UV_AMBT_FK", "Ambt"},
        {"UV_ADMTOESTAND_FKP", "ATO"},
        {"UV_DIENSTVERBAND_FK", "Dienstverband"},
        {"UV_MELDINGRW_FKP", "Reaffectatie/Wedertewerkstelling"},
        {"UV_OMKADERING_FKP", "Omkadering"},
        {"UV_OPLEIDINGSVORM_FKP", "Opleidingsvorm"},
        {"UV_TADD_FKP", "TADD"},
        {"UV_PERSONEEL_FK", "Personeelslid"}};
    // Goes through the table from top to bottom and reports the first field that is null. The
    // label in the message is the one of the table, not the display label of the field.
    for (const auto& [name, label] : verplicht)
        if (field(name)->IsNull())
            Qumoutils::RaiseClientError(S(" Het veld \"%1\" moet een waarde hebben").arg(S(label)));
    if (field("UV_TIVOLI_FKP")->IsNull())
        Qumoutils::RaiseClientError(S("Het veld OOm-code moet een waarde hebben"));
    // 7
    const Currency tbsob = field("UV_TBSOB")->IsNull() ? Currency() : field("UV_TBSOB")->AsCurrency();
    // Empty counts as 0. The amount may equal the hours of the assignment, which means that the
    // whole of it is TBSOB.
    if (tbsob > uren)
        Qumoutils::RaiseClientError(S(" Het aantal uren TBSOB is groter dan aantal uren van de opdracht. "));
    // 8
    const QDate begin = field("UV_BEGINDATUM")->AsDate();
    const QDate einde = field("UV_EINDDATUM")->AsDate();
    // A line with ATO 4 may start outside the school year; the others have to start between 1
    // September and 31 August, both included. For FSJ 2024 that is from 1 September 2024 to 31
    // August 2025. The end date is compared with the start alone, and a line of one day is
    // accepted.
    if (field("ATO")->AsString().trimmed() != S("4") && (begin < QDate(FSJ, 9, 1) || begin > QDate(FSJ + 1, 8, 31)))
        Qumoutils::RaiseClientError(S(" Begindatum van uurverdeling ligt niet binnen het schooljaar van de uurverdelingfiche."));
    if (einde < begin)
        Qumoutils::RaiseClientError(S(" Begindatum van uurverdeling moet voor einddatum liggen"));
    // 9
    if (Getal(field("AmbtCode")->AsString()) == 13) {
        // Job code 13, the director, accepts a short list of envelopes. A code that is a number
        // has to be 0, 1 or 714, so "00" and "0714" pass. Otherwise the last two characters are
        // removed and the rest has to be 16: "0016_L" becomes "0016" and passes, "037_K" becomes
        // "037" and is refused.
        bool aanvaard = false;
        if (const auto getal = Getal(omkCode))
            aanvaard = *getal == 1 || *getal == 0 || *getal == 714;
        else if (omkCode.size() > 2)
            aanvaard = Getal(omkCode.left(omkCode.size() - 2)) == 16;
        if (!aanvaard)
            Qumoutils::RaiseClientError(S(" Geen geldige omkadering voor de ambt directeur."));
        // A director on the Punten tab also needs a fixed combination of OOM code, subject and
        // hours. The OOM code is compared as text and needs its leading zero; the subject is
        // compared as a number.
        if (field("UV_AMBTSOORT")->AsInteger() == 2) {
            if (oomCode != S("07"))
                Qumoutils::RaiseClientError(S(" Indien de ambt van directeur is ingegeven bij punten moet dit in combinatie "
                                              "met OOM-Code 07. "));
            if (Getal(vakCode) != 806)
                Qumoutils::RaiseClientError(S(" Indien de ambt van directeur is ingegeven bij punten moet dit in combinatie "
                                              "met Vak-Code 806. "));
            // The hours are rounded to a whole number before the comparison, with halves away from
            // zero: 12.4 counts as 12 and passes, 12.5 counts as 13 and is refused.
            const qint64 heel = std::llround(uren.ToDouble());
            if (heel != 12 && heel != 24)
                Qumoutils::RaiseClientError(S(" Aantal uren niet correct. Ambt van directeur bij punten kan enkel met "
                                              "halftijds(12) of voltijds(24) aantal uren. "));
        }
    }
}

// --- actions

void TUurverdelingBasisonderwijsForm::UpdateActions()
{
    if (FAToonControle)
        FAToonControle->setEnabled(ToonControleEnabled());
}

// The result of the check comes along with each line of the fiche, so at least one line is needed
// to read it. An empty result means there is nothing to show.
bool TUurverdelingBasisonderwijsForm::ToonControleEnabled() const
{
    return FLines->Active() && !FLines->IsEmpty() && !FLines->FieldByName(S("UF_CHECKRESULT"))->AsString().isEmpty();
}

void TUurverdelingBasisonderwijsForm::AToonControleExecute()
{
    // Tested again because the action can be triggered after the state changed and before
    // UpdateActions disabled it.
    if (!ToonControleEnabled())
        return;
    // The dialog is made on first use and kept as a child of the form. Init runs each time, so it
    // shows the fiche that is current now and not the one it was created for.
    if (!FControleDialog)
        FControleDialog = new TControleFicheDialog(this);
    FControleDialog->Init(GetConnection(), FUFID);
}

// Lets the server add the ATO 4 assignments to the fiche. An earlier control job is cleaned up
// beforehand, and its id is reset so that it is not cleaned a second time.
void TUurverdelingBasisonderwijsForm::AImportExecute()
{
    if (FJobID != -1) {
        CleanJob(cJobOmkadering, FJobID, 0);
        FJobID = -1;
    }
    const int jobID = GetJobID();
    // The lines are written on the server, so they have to be read again to become visible. The
    // guard does this even when the job fails, because it may have added some of them before it
    // stopped.
    const auto reopen = qScopeGuard([this] {
        FLines->Close();
        FLines->Open();
        FJobID = -1;
    });
    ExecuteJob(cJobImport, jobID, CreateJobData({FUFID, false}));
}

// Replaces the previous control by a new one: the old rows are cleaned up, a new id is taken, and
// the three sets are pointed at it. The value -1 means that no control has run yet.
void TUurverdelingBasisonderwijsForm::ACalculateExecute()
{
    if (FJobID != -1)
        CleanJob(cJobOmkadering, FJobID, 0);
    FJobID = GetJobID();
    // Set up before the job starts, so the grids switch to the new id even if the job throws. They
    // then show what belongs to this run and not the figures of the cleaned one.
    const auto reopen = qScopeGuard([this] {
        for (TQumoClientDataSet* controle : FControle) {
            controle->Close();
            controle->ParamByName(S("J_JOBID"))->SetValue(FJobID);
            controle->Open();
        }
    });
    ExecuteJob(cJobOmkadering, FJobID, CreateJobData({FUFID, cControleSoort, FSJ}));
}

// Shows the printout of one kind and runs its job just once. The id in FAfdrukJobID is the memory:
// 0 means not made yet, and another value lets a return to the tab reuse the stored rows. Changes
// to the lines appear after ARefreshExecute has reset the ids.
void TUurverdelingBasisonderwijsForm::MaakAfdruk(int soort)
{
    if (soort < 0 || soort > 2)
        Qumoutils::RaiseClientError(S("Ongeldige afdrukindex"));
    if (FAfdrukJobID[soort] == 0) {
        const int jobID = GetJobID();
        ExecuteJob(cJobOmkadering, jobID, CreateJobData({FUFID, soort, FSJ}));
        // Stored after the job has finished. If it throws, the entry stays 0, and the next visit
        // to the tab tries again instead of showing an unfinished result.
        FAfdrukJobID[soort] = jobID;
    }
    // Detail and totals come from the same job and are reopened together, so the two grids on a
    // tab cannot show different runs.
    for (TQumoClientDataSet* rows : {FAfdruk[soort], FTotaal[soort]}) {
        rows->Close();
        rows->ParamByName(S("JOBTYPE"))->SetValue(cJobOmkadering);
        rows->ParamByName(S("JOBID"))->SetValue(FAfdrukJobID[soort]);
        rows->Open();
    }
}

void TUurverdelingBasisonderwijsForm::ARefreshExecute()
{
    // Only the printouts that were made have a job to clean.
    for (int& jobID : FAfdrukJobID) {
        if (jobID != 0)
            CleanJob(cJobOmkadering, jobID, 0);
        jobID = 0;
    }
    // The ids of all three kinds were reset above, but only the visible printout is made now. The
    // other two follow when their tab is opened.
    MaakAfdruk(FAfdrukPages->currentIndex());
}

// Entering the printout page makes the printout of its current tab. Going to another page posts
// the remark that was being typed, since the memos are on the printout page alone.
void TUurverdelingBasisonderwijsForm::PageChanged(int index)
{
    if (index == FPages->indexOf(findChild<QWidget*>(S("TSAfdruk"))))
        MaakAfdruk(FAfdrukPages->currentIndex());
    else if (FOpmerking->Active() && Bewerkt(*FOpmerking))
        FOpmerking->Post();
    UpdateRecordActions();
}

void TUurverdelingBasisonderwijsForm::AfdrukSoortChanged(int index)
{
    // The inner tabs can change while another page is in front. In that case no job is started;
    // PageChanged makes the printout once the page is shown.
    if (FPages->currentWidget() && FPages->currentWidget()->objectName() == QLatin1String("TSAfdruk"))
        MaakAfdruk(index);
}

// --- printing

bool TUurverdelingBasisonderwijsForm::AllowsPrint() const
{
    // Printing needs the rows of a printout job, and entering this page is what creates them. On
    // the other pages there is nothing to print.
    return FPages && FPages->currentWidget() && FPages->currentWidget()->objectName() == QLatin1String("TSAfdruk");
}

bool TUurverdelingBasisonderwijsForm::DoBeforePrint(const QString& reportName)
{
    if (!AllowsPrint())
        return false;
    // The remark is posted before the report runs, so that a text still being typed is stored and
    // can be part of the printout.
    if (FOpmerking->Active() && Bewerkt(*FOpmerking))
        FOpmerking->Post();
    return TQumoDBForm::DoBeforePrint(reportName);
}

// The screen has one report name but three files; the visible tab decides which is used, so on the
// second tab it is AfdrukKleuter.arf. An empty name stands for this report, and the comparison
// ignores case. OnGetReportFileName can still replace the choice. The clamp turns an index of -1
// into 0.
QString TUurverdelingBasisonderwijsForm::GetReportFileName(const QString& reportName)
{
    const QString name = reportName.isEmpty() ? S(cAfdrukReport) : reportName;
    if (name.compare(S(cAfdrukReport), Qt::CaseInsensitive) == 0) {
        QString fileName = S(cAfdrukFiles[std::clamp(FAfdrukPages->currentIndex(), 0, 2)]);
        if (OnGetReportFileName)
            OnGetReportFileName(*this, fileName);
        return fileName;
    }
    return TQumoDBForm::GetReportFileName(reportName);
}

void TUurverdelingBasisonderwijsForm::DoOnGetPrintParams(QStringList& params)
{
    // Has to use the same index as GetReportFileName, so that the file and the job id belong to
    // the same kind. The job exists by now, because showing the tab has run it.
    params << S("JOBID=%1").arg(FAfdrukJobID[std::clamp(FAfdrukPages->currentIndex(), 0, 2)]);
    params << S("UF_ID=%1").arg(FUFID);
    TQumoDBForm::DoOnGetPrintParams(params);
}

// Gives the list report the rows already shown in the grid of the visible kind, under the same
// rule for the name as GetReportFileName. Other reports are left to the base class.
TDataSet* TUurverdelingBasisonderwijsForm::ListReportDataSet(const QString& reportName)
{
    const QString name = reportName.isEmpty() ? S(cAfdrukReport) : reportName;
    if (name.compare(S(cAfdrukReport), Qt::CaseInsensitive) == 0)
        return FAfdruk[std::clamp(FAfdrukPages->currentIndex(), 0, 2)];
    return TQumoDBForm::ListReportDataSet(reportName);
}
