/*
 * Fetches administrative groups from the department's API and writes each one as an official row
 * of the group table. PrepareImport loads the groups into FAdmgroepDict, keyed by group code, and
 * gets the fields, parameter sets and lookup queries ready. DoExecute then walks the dictionary
 * and sets FCurrentCode and FCurrentAG, which FindRecord and CopyRecord read to match a row and
 * fill it. CopyRecord ends by passing the group's codes to the static rule functions, which hold
 * no state and depend on the order of their tests: the first match decides the combination group.
 */
#include "exchange/offtables/Admgroepimporter.h"

#include "db/Db.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "net/Restclient.h"

#include <QVariantList>

namespace {

// The record type of the rows this importer owns. It is part of the search key as well as a copied
// value, so rows with another record type are not matched.
const QString& RecordTypeOfficial()
{
    static const QString o = QStringLiteral("O");
    return o;
}

// The parameter code written where a group has no usable value of its own, so that the column
// still refers to a parameter.
const QString& NVT()
{
    static const QString nvt = QStringLiteral("NVT");
    return nvt;
}

// The integer of a code; -1 when it is none.
int IntOf(const QString& code)
{
    bool ok = false;
    const int value = code.trimmed().toInt(&ok);
    return ok ? value : -1;
}

// Tells whether a code is a number at all, which IntOf cannot do alone because its -1 could also
// be the code itself. Surrounding blanks are ignored, and an empty code is no integer.
bool IsInteger(const QString& code)
{
    bool ok = false;
    code.trimmed().toInt(&ok);
    return ok;
}

// An element the group does not carry is a null pointer. It reads as an empty code here, so
// callers can test for empty instead of for null.
QString CodeOf(const TDepCodeOmschrijving* c)
{
    return c ? c->code() : QString();
}

// The group's domain code ("administratievegroep_domein").
QString DomeinCode(const TDepAGDetail& ag)
{
    return CodeOf(ag.administratievegroep_domein());
}

QString OmschrijvingOf(const TDepCodeOmschrijving* c)
{
    return c ? c->omschrijving() : QString();
}

} // namespace

// --- the rules ---------------------------------------------------------------------

QString Admgroepimporter::DoelProvider()
{
    return QStringLiteral("DSPAdmGroepOffTab");
}

// Gives the first 1 September on or after the date. The day itself still counts for its own year:
// 1 September 2024 gives 2024, but 2 September 2024 gives 1 September 2025.
QDate Admgroepimporter::VolgendSchooljaarBegin(const QDate& ADate)
{
    const QDate thisYear(ADate.year(), 9, 1);
    return ADate <= thisYear ? thisYear : QDate(ADate.year() + 1, 9, 1);
}

// Turns a year of study into its position within a grade of two years. Year 5 in grade 3 gives 5 -
// 6 + 2 = 1, and year 7 in grade 3 gives 3.
QString Admgroepimporter::LeerjaarInGraad(const QString& ALeerjaar, const QString& AGraad)
{
    const int leerjaar = IntOf(ALeerjaar);
    const int graad = IntOf(AGraad);
    // Codes such as "HBO" or an empty one come out of IntOf as -1 and end in "0", which CopyRecord
    // takes to mean that there is no year in the grade.
    if (leerjaar > 0 && graad > 0)
        return QString::number(leerjaar - 2 * graad + 2);
    return QStringLiteral("0");
}

// Picks the "D" codes. The tests on kind of year and phase come before those on education form, so
// they win whatever the form is: a BSO group in year 5 with SoortLeerjaar 3 gets D11, not D5 or
// D6.
QString Admgroepimporter::LeerwegCombinatieGroep(const TCombinatieGegevens& g)
{
    const QString ov = g.Onderwijsvorm.trimmed().toUpper();
    // StudiebewijsCombinatieGroep calls this only for learning path "A" or "D", so a false value
    // here means "D".
    const bool a = g.Leerweg.trimmed() == QLatin1String("A");
    if (g.SoortLeerjaar == 3)
        return QStringLiteral("D11");
    if (g.SoortLeerjaar == 15)
        return QStringLiteral("D12");
    if (g.FaseBuso.trimmed().toUpper() == QLatin1String("K") && g.LeerjaarInGraad == 5)
        return QStringLiteral("D13");
    if (g.FaseBuso.trimmed() == QLatin1String("I"))
        return QStringLiteral("D14");
    // Within BSO the year picks the pair and the learning path picks the code of that pair: year 4
    // gives D2 for "A" and D4 for "D". Years outside 3 to 6 have no code.
    if (ov == QLatin1String("BSO")) {
        switch (g.Leerjaar) {
        case 3:
            return a ? QStringLiteral("D1") : QStringLiteral("D3");
        case 4:
            return a ? QStringLiteral("D2") : QStringLiteral("D4");
        case 5:
            return a ? QStringLiteral("D5") : QStringLiteral("D6");
        case 6:
            return a ? QStringLiteral("D8") : QStringLiteral("D9");
        default:
            return QString();
        }
    }
    // TSO makes no difference between the learning paths and knows only years 5 and 6. Anything
    // else falls through to the empty result.
    if (ov == QLatin1String("TSO")) {
        if (g.Leerjaar == 5)
            return QStringLiteral("D7");
        if (g.Leerjaar == 6)
            return QStringLiteral("D10");
    }
    return QString();
}

namespace {

// The code of an education form among ASO, BSO, KSO, TSO; empty for any
// other form, so that the caller goes on with the next row.
QString PerVorm(const QString& ov, const char* aso, const char* bso, const char* kso, const char* tso)
{
    if (ov == QLatin1String("ASO"))
        return QString::fromLatin1(aso);
    if (ov == QLatin1String("BSO"))
        return QString::fromLatin1(bso);
    if (ov == QLatin1String("KSO"))
        return QString::fromLatin1(kso);
    if (ov == QLatin1String("TSO"))
        return QString::fromLatin1(tso);
    return QString();
}

// Rule 5: secondary education, the first row that gives a code.
QString SecundairCombinatieGroep(const Admgroepimporter::TCombinatieGegevens& g)
{
    // The form is compared in upper case without blanks, so "bso " matches as well. The rows below
    // go from specific to general, and moving one can change the code of groups that fit several
    // rows.
    const QString ov = g.Onderwijsvorm.trimmed().toUpper();
    const QString richting = g.Studierichting.trimmed();
    const int sj = g.SoortLeerjaar;
    const int lig = g.LeerjaarInGraad;
    QString code;
    // The study directions "A" and "B" decide before grade, year or form is looked at.
    if (richting.toUpper() == QLatin1String("A"))
        return QStringLiteral("2");
    if (richting == QLatin1String("B"))
        return QStringLiteral("3");
    if (g.Graad == 1 && lig == 2 && sj == 1)
        return QStringLiteral("4");
    if (g.Graad == 1 && lig == 2 && (sj == 10 || sj == 13))
        return QStringLiteral("5");
    // The assignment inside the condition lets a row match only if PerVorm knows the form. For
    // year 3 in grade 2 the year in the grade is 1, so BSO gives "7", while an unlisted form
    // leaves code empty and goes on to the rows below.
    if (g.Graad == 2 && lig == 1 && !(code = PerVorm(ov, "6", "7", "8", "9")).isEmpty())
        return code;
    if (g.Graad == 2 && lig == 2 && !(code = PerVorm(ov, "10", "11", "12", "13")).isEmpty())
        return code;
    if (g.Graad == 3 && lig == 1 && !(code = PerVorm(ov, "14", "15", "16", "17")).isEmpty())
        return code;
    if (g.Graad == 3 && lig == 2 && !(code = PerVorm(ov, "18", "19", "20_DS", "20_DF")).isEmpty())
        return code;
    // The third year of grade 3, such as year 7, needs a matching kind of year too. A group that
    // fits none of these goes on: a modular BSO group with another kind of year still reaches
    // "28".
    if (g.Graad == 3 && lig == 3) {
        if (ov == QLatin1String("BSO") && sj == 11)
            return QStringLiteral("21");
        if (ov == QLatin1String("BSO") && sj == 3)
            return QStringLiteral("23");
        if ((ov == QLatin1String("TSO") || ov == QLatin1String("KSO")) && sj == 15)
            return QStringLiteral("22");
    }
    // There is no test on grade here, so this row serves the ASO and KSO groups that the grade
    // rows above left without a code.
    if ((ov == QLatin1String("ASO") || ov == QLatin1String("KSO")) && sj == 5)
        return QStringLiteral("24");
    if (ov == QLatin1String("BSO") && g.Modulair)
        return QStringLiteral("28");
    if (g.OpleidingsvormBuso == 1)
        return QStringLiteral("29");
    if (g.OpleidingsvormBuso == 2)
        return QStringLiteral("30");
    if (g.OpleidingsvormBuso == 3 && g.Modulair && lig == 6)
        return QStringLiteral("31");
    // Only years 5 and 6 return from this block. Year 3 has to fall through, because the row for
    // "34" below tests for the same training form.
    if (g.OpleidingsvormBuso == 3 && !g.Modulair) {
        if (g.Leerjaar == 5)
            return QStringLiteral("32");
        if (g.Leerjaar == 6)
            return QStringLiteral("33");
    }
    if (g.Hoofdstructuur == 321 && g.OpleidingsvormBuso == 3 && g.FaseBuso.trimmed() == QLatin1String("O") &&
        !g.Modulair && g.Leerjaar == 3)
        return QStringLiteral("34");
    return QString();
}

} // namespace

// Chooses the combination group for one group's data, or an empty string when no rule applies. The
// rules overlap, so their order counts: HBO, for example, is settled before the learning path is
// looked at.
QString Admgroepimporter::StudiebewijsCombinatieGroep(const TCombinatieGegevens& g)
{
    if (g.Hoofdstructuur == 211 || g.Hoofdstructuur == 221)
        return QStringLiteral("1");
    if (g.SoortLeerjaar == 17)
        return QStringLiteral("25");
    // Group code 37001 is the single HBO group with a combination code of its own.
    if (g.Onderwijsvorm.trimmed().toUpper() == QLatin1String("HBO"))
        return g.AGCode == 37001 ? QStringLiteral("27") : QStringLiteral("26");
    const QString leerweg = g.Leerweg.trimmed();
    // The answer is final for learning paths "D" and "A", even when it is empty. Such a group does
    // not go on to the rules for secondary education.
    if (leerweg == QLatin1String("D") || leerweg == QLatin1String("A"))
        return LeerwegCombinatieGroep(g);
    if (g.Hoofdstructuur == 311 || g.Hoofdstructuur == 321)
        return SecundairCombinatieGroep(g);
    if (g.Hoofdstructuur == 312)
        return g.Modulair ? QStringLiteral("36") : QStringLiteral("35");
    return QString();
}

// --- the importer ---------------------------------------------------------------------

Admgroepimporter::TAdmgroep::TAdmgroep(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                     const QDateTime& FilterDate)
    : TAPITableImporter(AImporter, ACsvDownloadLink, FilterDate)
{
}

Admgroepimporter::TAdmgroep::~TAdmgroep() = default;

TTableImporterClass Admgroepimporter::TAdmgroep::StaticClass()
{
    // Built on the first call and kept as a static, so the returned pointer stays valid and is the
    // same for each caller.
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<Admgroepimporter::TAdmgroep>(
        {QStringLiteral("TAdmgroep"), QStringLiteral("AG"), QStringLiteral("Administratieve groepen"),
         Admgroepimporter::DoelProvider(), QStringLiteral("GEN_ADMGROEP")});
    return &info;
}

// Has to run before DoExecute, which works on the dictionary, fields and parameter sets made ready
// here.
void Admgroepimporter::TAdmgroep::PrepareImport(const QString& typeImport, int admgroep)
{
    FImporter->Log(QStringLiteral("Importeren van gegevens uit \"%s\""), {Description()});
    PrepareDataset();
    // Needs the dataset that PrepareDataset has just set up, and has to come before
    // SetDatasetProperties, which is given three of the fields it looks up.
    InitFields();
    PrepareAdmGroepenList(typeImport, admgroep);
    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);

    // These lookup queries are shared by all the records of the run and closed in
    // AfterImportTable.
    Fcdstraject = GetDataset(QStringLiteral("DSPDuaalTraject"));
    FcdsDefaultOSPOffOpleiding = GetDataset(QStringLiteral("DSPSelectOSPOffOpleiding"));
    FCDSStudiebewijsCombinatieGroep = GetDataset(QStringLiteral("DSPOffStudiebewijsCombinatieGroep"));
    FDSSelectSRO = GetDataset(QStringLiteral("DSPSelectStructuuROnderdeel"));
    LoadParameters();

    // Set after LoadParameters because the handler uses FBSKW and FKGCY. It captures this, so the
    // importer has to outlive any insert into the dataset.
    FDataset->AfterInsert = [this](TDataSet&) {
        // The flags start at zero, as CopyRecord later sets separate bits in this same number.
        FAG_TELLINGTYPES->SetAsInteger(0);
        // Without a default row the foreign key is left alone, so a new group can have no value
        // there.
        if (FcdsDefaultOSPOffOpleiding->Active() && !FcdsDefaultOSPOffOpleiding->IsEmpty())
            FAG_OFFOSPOPLEIDING_FK->SetAsInteger(
                FcdsDefaultOSPOffOpleiding->FieldByName(QStringLiteral("OO_ID"))->AsInteger());
        CopyParameter(FBSKW, NVT(), FAG_KWALIFICATIE_FKP, true);
        CopyParameter(FKGCY, NVT(), FAG_CYCLUS_FKP, true);
        // What every new row starts with is no change of the department's.
        FHasChanges = false;
    };
}

void Admgroepimporter::TAdmgroep::LoadParameters()
{
    // FindRecord resolves the main structure through this set, so it is needed for matching rows
    // and not just for filling them.
    FHOOF = GetParamsDataset(QStringLiteral("HOOF"), QString(), false);
    FONDV = GetParamsDataset(QStringLiteral("ONDV"), NVT(), false);
    FKGGR = GetParamsDataset(QStringLiteral("KGGR"), NVT(), false);
    FKGLJ = GetParamsDataset(QStringLiteral("KGLJ"), NVT(), false);
    FKGLG = GetParamsDataset(QStringLiteral("KGLG"), NVT(), false);
    FAGSR = GetParamsDataset(QStringLiteral("AGSR"), NVT(), false);
    FBSAF = GetParamsDataset(QStringLiteral("BSAF"), NVT(), false);
    FKGOV = GetParamsDataset(QStringLiteral("KGOV"), QStringLiteral("0"), false);
    FKGFA = GetParamsDataset(QStringLiteral("KGFA"), NVT(), false);
    FAGSJ = GetParamsDataset(QStringLiteral("AGSJ"), NVT(), false);
    FAGRU = GetParamsDataset(QStringLiteral("AGRU"), NVT(), true);
    FSTGB = GetParamsDataset(QStringLiteral("STGB"), NVT(), true);
    FSTEM = GetParamsDataset(QStringLiteral("STEM"), QString(), false);
    FDOM = GetParamsDataset(QStringLiteral("DOM"), QString(), false);
    FFINA = GetParamsDataset(QStringLiteral("FINA"), QString(), false);
    FLW = GetParamsDataset(QStringLiteral("LW"), QString(), false);
    FBSKW = GetParamsDataset(QStringLiteral("BSKW"), QString(), false);
    FKGCY = GetParamsDataset(QStringLiteral("KGCY"), QString(), false);
    GetParamsDataset(QStringLiteral("DKDO"), QStringLiteral("1"), false);
    GetParamsDataset(QStringLiteral("DKGR"), QStringLiteral("01"), false);
}

// Reads the codes already in the table as plain numbers, to compare with the codes of the
// department. "000123  " becomes 123; a code that is not numeric is left out.
QList<int> Admgroepimporter::TAdmgroep::StoredCodes()
{
    QList<int> codes;
    TDataSet* ds = GetDataset(QStringLiteral("DSPAGCodes"));
    TField* code = ds->FieldByName(QStringLiteral("AG_CODE"));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QString text = code->AsString();
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        // A code of only zeros ends up empty here, fails the conversion below and is not listed.
        while (text.startsWith(QLatin1Char('0')))
            text.remove(0, 1);
        bool ok = false;
        const int value = text.toInt(&ok);
        if (ok)
            codes << value;
    }
    ds->Close();
    return codes;
}

// Collects the institution numbers that the given query returns. Blank ones are skipped, since
// each number becomes a filter value in a request of its own.
QStringList Admgroepimporter::TAdmgroep::InstellingNummers(const QString& AProvider)
{
    QStringList numbers;
    TDataSet* ds = GetDataset(AProvider);
    TField* nummer = ds->FieldByName(QStringLiteral("SC_INSTELLINGSNUMMER"));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QString text = nummer->AsString().trimmed();
        if (!text.isEmpty())
            numbers << text;
    }
    ds->Close();
    return numbers;
}

// Fills FAdmgroepDict in one of four ways: "agVolledig" loads all groups, "agIngericht" those of
// the institutions in the database, "agGroep" a single group, and any other value the new or
// changed ones. Both offers go into the same dictionary, so a code occurs once.
void Admgroepimporter::TAdmgroep::PrepareAdmGroepenList(const QString& typeImport, int admgroep)
{
    using TType = TDepTabelAPi::TOnderwijsAanbodType;
    FAdmgroepDict.clear();
    // The year in which the coming school year starts, used as a filter value: 2025 for a run on
    // 15 October 2024, 2024 for one on 1 March 2024.
    const int volgendSchooljaar =
        Admgroepimporter::VolgendSchooljaarBegin(FImporter->CurrentDateTime().date()).year();
    const QString sinds = getFilterDate().date().toString(QStringLiteral("yyyy-MM-dd"));
    QList<int> stored;
    const bool gewoon = typeImport != QLatin1String("agVolledig") &&
                        typeImport != QLatin1String("agIngericht") && typeImport != QLatin1String("agGroep");
    // The stored codes are read only for the mode that passes them on; the other three do without
    // the query.
    if (gewoon)
        stored = StoredCodes();

    for (TType type : {TType::bao, TType::so}) {
        const QString typeName = TDepTabelAPi::OnderwijsAanbodTypeName(type);
        std::unique_ptr<TDepTabelAPi> api = Depapibron::CreateDepApi(FImporter);
        // The dictionary already holds the groups of the previous offer in the second pass, so the
        // log line needs the difference and not the size.
        const int before = int(FAdmgroepDict.size());
        if (typeImport == QLatin1String("agVolledig")) {
            // Two requests for each offer: one without a school year and one for the coming school
            // year. Both add to the same dictionary.
            api->GetAdministratieveGroepenMetInfo(type, FAdmgroepDict, {}, true);
            api->GetAdministratieveGroepenMetInfo(
                type, FAdmgroepDict,
                {{QStringLiteral("filter_schooljaar"), QString::number(volgendSchooljaar)}}, true);
            FImporter->Log(QStringLiteral("    %d administratieve groepen geladen voor type %s"),
                           {int(FAdmgroepDict.size()) - before, typeName});
        } else if (typeImport == QLatin1String("agIngericht")) {
            const QStringList numbers =
                InstellingNummers(type == TType::bao ? QStringLiteral("DSPInstellingNummersBAO")
                                                     : QStringLiteral("DSPInstellingNummersSO"));
            for (const QString& nummer : numbers) {
                // Counts the growth for each institution. A group that an earlier institution
                // already brought in does not add to the number logged.
                const int start = int(FAdmgroepDict.size());
                api->GetLokaleAdministratieveGroepen(
                    type, FAdmgroepDict, {{QStringLiteral("filter_instelling_nummer"), nummer}}, true);
                FImporter->Log(QStringLiteral("    %d administratieve groepen geladen voor instelling %s"),
                               {int(FAdmgroepDict.size()) - start, nummer});
            }
        } else if (typeImport == QLatin1String("agGroep")) {
            // Stays null when this offer does not know the group, and the check after the request
            // then skips it.
            std::unique_ptr<TDepAGDetail> ag;
            try {
                ag = api->GetAdministratieveGroep(type, admgroep);
            } catch (const EHTTPProtocolException& e) {
                // The group belongs to the other offer: that one answers.
                if (e.ErrorCode() != 404)
                    throw;
            }
            if (ag) {
                // Read before the group is moved into the dictionary, as ag is empty after that.
                const int code = ag->administratievegroep_code();
                // The first offer to answer keeps its entry; the same code from the second one is
                // dropped.
                if (FAdmgroepDict.find(code) == FAdmgroepDict.end())
                    FAdmgroepDict.emplace(code, std::move(ag));
            }
            FImporter->Log(QStringLiteral("    administratieve groep %d geladen"), {admgroep});
        } else {
            // Like the full load this asks twice, without and with the coming school year, but
            // both requests are limited to groups changed since the filter date and take the
            // stored codes along.
            api->GetNieuweAdministratieveGroepenMetInfo(
                type, stored, FAdmgroepDict,
                {{QStringLiteral("zoek_administratievegroep_gewijzigd_sinds"), sinds}}, true);
            api->GetNieuweAdministratieveGroepenMetInfo(
                type, stored, FAdmgroepDict,
                {{QStringLiteral("filter_schooljaar"), QString::number(volgendSchooljaar)},
                 {QStringLiteral("zoek_administratievegroep_gewijzigd_sinds"), sinds}},
                true);
            FImporter->Log(QStringLiteral("    %d nieuwe administratieve groepen geladen voor type %s"),
                           {int(FAdmgroepDict.size()) - before, typeName});
        }
    }
    // The total is known only after both offers are loaded. DoExecute makes one step for each
    // entry, so the progress ends at this number.
    FImporter->StepInit(QStringLiteral("Importeren van \"") + Description() + QLatin1Char('"'),
                        int(FAdmgroepDict.size()));
}

void Admgroepimporter::TAdmgroep::DoExecute()
{
    int count = 0;
    for (auto& [code, ag] : FAdmgroepDict) {
        FImporter->Step(++count);
        // The code and the group have to be set before the record calls, since FindRecord and
        // CopyRecord take no arguments and read these members. The dictionary keeps ownership;
        // FCurrentAG only points into it.
        FCurrentCode = code;
        FCurrentAG = ag.get();
        BeforeImportRecord();
        ImportRecord();
        AfterImportRecord();
    }
    // FindRecord and CopyRecord dereference this pointer, so they can be used only while the loop
    // runs.
    FCurrentAG = nullptr;
}

// Lets the base class finish first and then closes the lookup queries that PrepareImport fetched.
// A pointer that is null is skipped.
void Admgroepimporter::TAdmgroep::AfterImportTable()
{
    TAPITableImporter::AfterImportTable();
    for (TDataSet* ds :
         {Fcdstraject, FcdsDefaultOSPOffOpleiding, FCDSStudiebewijsCombinatieGroep, FDSSelectSRO}) {
        if (ds)
            ds->Close();
    }
}

// Looks up the columns once, so that copying a record needs no search by name. The pointers belong
// to FDataset and have to be fetched again if that dataset is replaced.
void Admgroepimporter::TAdmgroep::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("AG_ID");
    FChangedBy = f("AG_VERANDERDDOOR");
    FChangedOn = f("AG_VERANDERDOP");
    FAG_BEROEPENVELD = f("AG_BEROEPENVELD");
    FAG_CODE = f("AG_CODE");
    FAG_GELDIGTOT = f("AG_GELDIGTOT");
    FAG_GELDIGVAN = f("AG_GELDIGVAN");
    FAG_OMSCHRIJVING = f("AG_OMSCHRIJVING");
    FAG_RECORDTYPE = f("AG_RECORDTYPE");
    FAG_AFDELING_FKP = f("AG_AFDELING_FKP");
    FAG_CYCLUS_FKP = f("AG_CYCLUS_FKP");
    FAG_FASE_FKP = f("AG_FASE_FKP");
    FAG_GRAAD_FKP = f("AG_GRAAD_FKP");
    FAG_HOOFDSTRUCTUUR_FKP = f("AG_HOOFDSTRUCTUUR_FKP");
    FAG_KWALIFICATIE_FKP = f("AG_KWALIFICATIE_FKP");
    FAG_LEERJAAR_FKP = f("AG_LEERJAAR_FKP");
    FAG_LEERJAARINGRAAD_FKP = f("AG_LEERJAARINGRAAD_FKP");
    FAG_ONDERWIJSVORM_FKP = f("AG_ONDERWIJSVORM_FKP");
    FAG_OPLEIDINGSVORM_FKP = f("AG_OPLEIDINGSVORM_FKP");
    FAG_STUDIEGEBIED_FKP = f("AG_STUDIEGEBIED_FKP");
    FAG_TELLINGTYPES = f("AG_TELLINGTYPES");
    FAG_OFFOSPOPLEIDING_FK = f("AG_OFFOSPOPLEIDING_FK");
    FAG_DKOGRAAD_FKP = f("AG_DKOGRAAD_FKP");
    FAG_DKOOPTIE_FKP = f("AG_DKOOPTIE_FKP");
    FAG_DKOOPTIEONDERVERDELING_FKP = f("AG_DKOOPTIEONDERVERDELING_FKP");
    FAG_DKOSECTIE_FKP = f("AG_DKOSECTIE_FKP");
    FAG_OMSCHRIJVINGVOLLEDIG = f("AG_OMSCHRIJVINGVOLLEDIG");
    FAG_SOORTLEERJAAR_FKP = f("AG_SOORTLEERJAAR_FKP");
    FAG_STUDIERICHTING_FKP = f("AG_STUDIERICHTING_FKP");
    FAG_RUBRIEKDBSO_FKP = f("AG_RUBRIEKDBSO_FKP");
    FAG_MODULEGRAAD_FKP = f("AG_MODULEGRAAD_FKP");
    FAG_MODULELEERJAAR_FKP = f("AG_MODULELEERJAAR_FKP");
    FAG_MODULE_FK = f("AG_MODULE_FK");
    FAG_STUDIEBEWIJSCOMBGROEP_FK = f("AG_STUDIEBEWIJSCOMBGROEP_FK");
    FAG_DKODOMEIN_FKP = f("AG_DKODOMEIN_FKP");
    FAG_DKOLEERTRAJECT_FKP = f("AG_DKOLEERTRAJECT_FKP");
    FAG_DKOSTRUCTUURONDERDEEL_FK = f("AG_DKOSTRUCTUURONDERDEEL_FK");
    FAG_DKOSTUDIERICHTING_FKP = f("AG_DKOSTUDIERICHTING_FKP");
    FAG_DUAALTRAJECT_FK = f("AG_DUAALTRAJECT_FK");
    FAG_STEMCATEGORIE_FKP = f("AG_STEMCATEGORIE_FKP");
    FAG_FINALITEIT_FKP = f("AG_FINALITEIT_FKP");
    FAG_DOMEIN_FKP = f("AG_DOMEIN_FKP");
    FAG_STRUCTUURONDERDEEL_FK = f("AG_STRUCTUURONDERDEEL_FK");
    FAG_LEERWEG_FKP = f("AG_LEERWEG_FKP");
}

// Finds the row of the current group. The main structure is part of the key, so the same code
// under two main structures gives two rows.
bool Admgroepimporter::TAdmgroep::FindRecord()
{
    const QString hs = CodeOf(FCurrentAG->administratievegroep_hoofdstructuur());
    // The values have to be in the order of the field names and in the form CopyRecord stores
    // them, with the code brought to length 6. Otherwise an existing group is not found again.
    return FDataset->Locate(QStringLiteral("AG_CODE;AG_HOOFDSTRUCTUUR_FKP;AG_RECORDTYPE"),
                            QVariantList{MakeCodeLength(QString::number(FCurrentCode), 6),
                                         FHOOF->GetIdFromCode(hs), RecordTypeOfficial()});
}

// Names the same columns as FindRecord, in the same order; change the two together.
QString Admgroepimporter::TAdmgroep::FindRecordKey()
{
    return QStringLiteral("AG_CODE;AG_HOOFDSTRUCTUUR_FKP;AG_RECORDTYPE");
}

QString Admgroepimporter::TAdmgroep::KeyValue()
{
    return QString();
}

// Translates the current group into the columns of one row. Most codes become the id of a
// parameter, with NVT in place of codes that mean "none". The flags have to be written before the
// combination group is worked out.
bool Admgroepimporter::TAdmgroep::CopyRecord()
{
    const TDepAGDetail& ag = *FCurrentAG;
    const QString graad = CodeOf(ag.administratievegroep_graad());
    const QString leerjaar = CodeOf(ag.administratievegroep_leerjaar());
    const bool modulair = ag.administratievegroep_modulair();

    CopyString(RecordTypeOfficial(), FAG_RECORDTYPE);
    CopyString(MakeCodeLength(QString::number(FCurrentCode), 6), FAG_CODE);
    CopyParameter(FHOOF, CodeOf(ag.administratievegroep_hoofdstructuur()), FAG_HOOFDSTRUCTUUR_FKP, false);
    CopyString(ag.administratievegroep_omschrijving(), FAG_OMSCHRIJVING);
    CopyString(ag.administratievegroep_omschrijving(), FAG_OMSCHRIJVINGVOLLEDIG);

    const QString ov = CodeOf(ag.administratievegroep_onderwijsvorm());
    // Form "999" is the department's code for no education form and is stored as NVT.
    CopyParameter(FONDV, ov == QLatin1String("999") ? NVT() : ov, FAG_ONDERWIJSVORM_FKP, true);

    const QString lig = Admgroepimporter::LeerjaarInGraad(leerjaar, graad);
    // A modular group keeps its grade and year in the module columns, and its ordinary columns get
    // "M" or NVT. Other groups do the reverse. Both branches write all five columns, so a group
    // that changes kind keeps nothing of its old one.
    if (modulair) {
        CopyParameter(FKGGR, graad, FAG_MODULEGRAAD_FKP, true);
        CopyParameter(FKGLJ, lig, FAG_MODULELEERJAAR_FKP, true);
        CopyParameter(FKGLJ, NVT(), FAG_LEERJAAR_FKP, true);
        CopyParameter(FKGGR, QStringLiteral("M"), FAG_GRAAD_FKP, true);
        CopyParameter(FKGLG, NVT(), FAG_LEERJAARINGRAAD_FKP, true);
    } else {
        CopyParameter(FKGGR, NVT(), FAG_MODULEGRAAD_FKP, true);
        CopyParameter(FKGLJ, NVT(), FAG_MODULELEERJAAR_FKP, true);
        // Year "0" means none. Any other year may be new to the table and is then created with the
        // department's description.
        if (leerjaar == QLatin1String("0"))
            CopyParameter(FKGLJ, NVT(), FAG_LEERJAAR_FKP, true);
        else
            CopyOrCreateParameter(FKGLJ, leerjaar, OmschrijvingOf(ag.administratievegroep_leerjaar()),
                                  FAG_LEERJAAR_FKP);
        // Two grades are stored under another code: "9" becomes NVT and "HBO" becomes "H".
        if (graad == QLatin1String("9"))
            CopyParameter(FKGGR, NVT(), FAG_GRAAD_FKP, true);
        else if (graad == QLatin1String("HBO"))
            CopyParameter(FKGGR, QStringLiteral("H"), FAG_GRAAD_FKP, true);
        else
            CopyParameter(FKGGR, graad, FAG_GRAAD_FKP, true);
        CopyParameter(FKGLG, lig == QLatin1String("0") ? NVT() : lig, FAG_LEERJAARINGRAAD_FKP, true);
    }

    CopyStudierichting(ag);
    CopyParameter(FKGOV, CodeOf(ag.administratievegroep_opleidingsvorm_buso()), FAG_OPLEIDINGSVORM_FKP, true);
    CopyParameter(FKGFA, CodeOf(ag.administratievegroep_fase_buso()), FAG_FASE_FKP, true);
    CopyStructuuronderdeel(ag);

    const QString soort = CodeOf(ag.administratievegroep_soortleerjaar()).trimmed();
    // An empty code is passed on as it is, because bringing it to length 2 would turn it into a
    // code that looks real.
    CopyOrCreateParameter(FAGSJ, soort.isEmpty() ? soort : MakeCodeLength(soort, 2),
                          OmschrijvingOf(ag.administratievegroep_soortleerjaar()), FAG_SOORTLEERJAAR_FKP);
    // The cast selects the overload that takes a field, and the null says there is no source value
    // for this column.
    CopyParameter(FAGRU, static_cast<TField*>(nullptr), FAG_RUBRIEKDBSO_FKP, true);
    CopyStudiegebied(ag);

    const QDateTime begin = ag.administratievegroep_begindatum();
    const QDateTime einde = ag.administratievegroep_einddatum();
    // A missing date becomes a far limit: 1 January 1900 as begin, 31 December 4444 as end. A
    // group without dates thus counts as valid in any period between them.
    CopyDateTime(begin.isValid() ? begin : QDateTime(QDate(1900, 1, 1), QTime(0, 0)), FAG_GELDIGVAN);
    CopyDateTime(einde.isValid() ? einde : QDateTime(QDate(4444, 12, 31), QTime(0, 0)), FAG_GELDIGTOT);

    const QString stem = CodeOf(ag.administratievegroep_stem_categorie()).trimmed();
    CopyParameter(FSTEM, stem.isEmpty() || stem == QLatin1String("0") ? NVT() : stem, FAG_STEMCATEGORIE_FKP,
                  true);

    const QString domein = DomeinCode(ag).trimmed().toUpper();
    static const QStringList domeinen = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                         QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                                         QStringLiteral("10")};
    // Only the codes "1" to "10" are copied. With any other code the column is not written, so an
    // existing row keeps what it had.
    if (domeinen.contains(domein))
        CopyParameter(FDOM, domein, FAG_DOMEIN_FKP, true);

    const QString finaliteit = CodeOf(ag.administratievegroep_finaliteit()).trimmed().toUpper();
    static const QStringList finaliteiten = {QStringLiteral("DO"), QStringLiteral("DU"), QStringLiteral("A"),
                                             QStringLiteral("E"), QStringLiteral("B")};
    // Works like the domain above: an unlisted finality leaves the column as it is.
    if (finaliteiten.contains(finaliteit))
        CopyParameter(FFINA, finaliteit, FAG_FINALITEIT_FKP, true);

    const QString traject = CodeOf(ag.administratievegroep_duaal_standaardtraject()).trimmed();
    // An empty code or "0" means that the group has no dual trajectory, and the reference is then
    // cleared so that an old one does not linger. Other codes are brought to length 4 for the
    // lookup.
    if (!traject.isEmpty() && traject != QLatin1String("0"))
        CopyLookup(Fcdstraject, QStringLiteral("DT_CODE"), MakeCodeLength(traject, 4),
                   Fcdstraject->FieldByName(QStringLiteral("DT_ID")), FAG_DUAALTRAJECT_FK, -1);
    else
        ClearField(FAG_DUAALTRAJECT_FK);

    // The three flags are separate bits of one number. CopyCombinatieGroep reads the modular bit
    // back from this field, so these lines have to stay before that call.
    CopyFlag(ag.administratievegroep_duaal(), FAG_TELLINGTYPES, Admgroepimporter::flgDuaal);
    CopyFlag(modulair, FAG_TELLINGTYPES, Admgroepimporter::flgModulair);
    CopyFlag(ag.administratievegroep_niche(), FAG_TELLINGTYPES, Admgroepimporter::flgNiche);

    const QString leerweg = CodeOf(ag.administratievegroep_leerweg());
    if (!leerweg.isEmpty())
        CopyParameter(FLW, leerweg, FAG_LEERWEG_FKP, true);

    CopyCombinatieGroep(ag, lig);
    return true;
}

// Splits the department's code over two columns, study direction and section. "123" is a direction
// and sets the section to NVT; "A-123" gives direction "0000" and section 123; "A" or an empty
// code gives "0000" and NVT.
void Admgroepimporter::TAdmgroep::CopyStudierichting(const TDepAGDetail& ag)
{
    const QString code = CodeOf(ag.administratievegroep_studierichting()).trimmed();
    const QString omschrijving = OmschrijvingOf(ag.administratievegroep_studierichting());
    if (IsInteger(code)) {
        CopyOrCreateParameter(FAGSR, MakeCodeLength(code, 4), omschrijving, FAG_STUDIERICHTING_FKP);
        CopyParameter(FBSAF, NVT(), FAG_AFDELING_FKP, true);
        return;
    }
    CopyParameter(FAGSR, QStringLiteral("0000"), FAG_STUDIERICHTING_FKP, true);
    // Only the part after the first dash can name a section. Without a dash the whole code is
    // tried, which is never numeric at this point and so ends in NVT.
    const int dash = code.indexOf(QLatin1Char('-'));
    const QString afdeling = dash >= 0 ? code.mid(dash + 1) : code;
    if (IsInteger(afdeling))
        CopyOrCreateParameter(FBSAF, MakeCodeLength(afdeling.trimmed(), 4), omschrijving, FAG_AFDELING_FKP);
    else
        CopyParameter(FBSAF, NVT(), FAG_AFDELING_FKP, true);
}

void Admgroepimporter::TAdmgroep::CopyStructuuronderdeel(const TDepAGDetail& ag)
{
    const QString nummer = ag.structuuronderdeel()->structuuronderdeel_nummer().trimmed();
    int id = 0;
    if (!nummer.isEmpty()) {
        TParam* param = FImporter->DataSetParams(FDSSelectSRO)
                            .ParamByName(QStringLiteral("SRO_STRUCTUURONDERDEELNUMMER"));
        // Runs the query only if it is closed or was last opened for another number, so successive
        // groups with the same number share one result. The parameter is changed while the query
        // is closed, and the new value takes effect on opening.
        if (!FDSSelectSRO->Active() || param->AsString() != nummer) {
            FDSSelectSRO->Close();
            param->SetAsString(nummer);
            FDSSelectSRO->Open();
        }
        if (!FDSSelectSRO->IsEmpty())
            id = FDSSelectSRO->FieldByName(QStringLiteral("SRO_ID"))->AsInteger();
    }
    // The id stays 0 both for a group without a number and for a number the table does not know.
    // In either case the reference is cleared.
    if (id != 0)
        CopyInteger(id, FAG_STRUCTUURONDERDEEL_FK);
    else
        FAG_STRUCTUURONDERDEEL_FK->Clear();
}

// Finds the study area by description first, then by code, and creates it as a last resort. A
// match on the description wins even if the department uses another code, so no second area with
// the same name is made.
void Admgroepimporter::TAdmgroep::CopyStudiegebied(const TDepAGDetail& ag)
{
    const QString omschrijving = OmschrijvingOf(ag.administratievegroep_studiegebied()).trimmed();
    // Without a description the area is left empty, even if the group does carry a code.
    if (omschrijving.isEmpty()) {
        CopyParameter(FSTGB, static_cast<TField*>(nullptr), FAG_STUDIEGEBIED_FKP, true);
        return;
    }
    TDataSet* ds = FSTGB->Dataset();
    if (!ds->Active())
        ds->Open();
    // Locate moves the dataset to the matching row, and the id is read from that row. Nothing may
    // move the dataset in between.
    if (ds->Locate(QStringLiteral("P_OMSCHRIJVING"), omschrijving, loCaseInsensitive)) {
        CopyInteger(FSTGB->ID()->AsInteger(), FAG_STUDIEGEBIED_FKP);
        return;
    }
    // A new study area takes the department's code; a code the table has
    // under another description is the same area renamed.
    QString code = CodeOf(ag.administratievegroep_studiegebied()).trimmed();
    // A code is needed for the search and for a new parameter, so one is derived from the
    // description when the department sends none.
    if (code.isEmpty())
        code = FImporter->GetCodeForDescription(omschrijving, FSTGB);
    if (ds->Locate(QStringLiteral("P_CODE"), code, loCaseInsensitive)) {
        // Kept in a variable before the update, so the value copied below does not depend on where
        // UpdateParam leaves the dataset.
        const int id = FSTGB->ID()->AsInteger();
        // Only the description changes. The code passed along is the stored one, which may differ
        // in case from the department's.
        FImporter->UpdateParam(FSTGB, id, omschrijving, FSTGB->Code()->AsString());
        CopyInteger(id, FAG_STUDIEGEBIED_FKP);
        return;
    }
    // An id of 0 or less means that the parameter was not created. The failure is logged and the
    // area left empty, and the import of the group goes on.
    const int id = FImporter->CreateParam(FSTGB, code, omschrijving);
    if (id > 0) {
        CopyInteger(id, FAG_STUDIEGEBIED_FKP);
    } else {
        FImporter->Log(QStringLiteral("Parameter type %s met code %s kon niet aangemaakt worden"),
                       {FSTGB->ParamType(), code});
        CopyParameter(FSTGB, static_cast<TField*>(nullptr), FAG_STUDIEGEBIED_FKP, true);
    }
}

// Gathers the codes of the group for StudiebewijsCombinatieGroep and looks up the id of the
// resulting code.
void Admgroepimporter::TAdmgroep::CopyCombinatieGroep(const TDepAGDetail& ag, const QString& leerjaarInGraad)
{
    Admgroepimporter::TCombinatieGegevens g;
    // IntOf gives -1 for a missing or non-numeric code. No rule tests for -1, so such a value
    // simply matches nothing.
    g.Hoofdstructuur = IntOf(CodeOf(ag.administratievegroep_hoofdstructuur()));
    g.SoortLeerjaar = IntOf(CodeOf(ag.administratievegroep_soortleerjaar()));
    g.Leerjaar = IntOf(CodeOf(ag.administratievegroep_leerjaar()));
    g.LeerjaarInGraad = IntOf(leerjaarInGraad);
    g.Graad = IntOf(CodeOf(ag.administratievegroep_graad()));
    g.OpleidingsvormBuso = IntOf(CodeOf(ag.administratievegroep_opleidingsvorm_buso()));
    g.Studierichting = CodeOf(ag.administratievegroep_studierichting());
    g.Onderwijsvorm = CodeOf(ag.administratievegroep_onderwijsvorm());
    g.Leerweg = CodeOf(ag.administratievegroep_leerweg());
    g.FaseBuso = CodeOf(ag.administratievegroep_fase_buso());
    g.AGCode = FCurrentCode;
    // A group counts as modular by its flag, already written by CopyRecord, or by kind of year 14.
    // This is wider than the test CopyRecord uses for the grade and year columns.
    g.Modulair =
        (FAG_TELLINGTYPES->AsInteger() & Admgroepimporter::flgModulair) != 0 || g.SoortLeerjaar == 14;
    const QString code = Admgroepimporter::StudiebewijsCombinatieGroep(g);
    // Without a code nothing is looked up and the column is not written.
    if (!code.isEmpty())
        CopyLookup(FCDSStudiebewijsCombinatieGroep, QStringLiteral("SCG_CODE"), code,
                   FCDSStudiebewijsCombinatieGroep->FieldByName(QStringLiteral("SCG_ID")),
                   FAG_STUDIEBEWIJSCOMBGROEP_FK, -1);
}
