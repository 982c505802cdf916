/*
 * Fills seven code and link tables, each from the records of one CSV file. Every importer follows
 * the same path: InitFields binds the stored columns and the file's columns, FindRecord looks for
 * the stored row belonging to the current record, CopyRecord moves the values across and KeyValue
 * gives the record's code as text. FindRecord and CopyRecord have to shape a code in the same way,
 * or a stored row is not recognised in a later run. Packages and group links store ids of basic
 * options, so those options must already be stored when their files are read. The link importer
 * also carries ids from FindRecord to CopyRecord, which ties these two calls to one record.
 */
#include "exchange/offtables/Codetabelimporters.h"

#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Offtabellenimporter.h"

#include <QVariantList>

namespace {

// One value serves the office search as well as the copies, so the record type that is written is
// exactly the one searched for later. The string is a function-local static, which keeps the
// returned reference valid after the call.
const QString& RecordTypeOfficial()
{
    static const QString o = QStringLiteral("O");
    return o;
}

} // namespace

// --- nationalities ------------------------------------------------------------------

TNationaliteitImporter::~TNationaliteitImporter() = default;

// The description is built once, at the first call, and its address stays the same for the rest of
// the run. ClassType returns that same pointer, so an instance and its class can be matched by
// comparing pointers.
TTableImporterClass TNationaliteitImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TNationaliteitImporter>(
        {QStringLiteral("TNationaliteitImporter"), QStringLiteral("nationaliteiten"), QStringLiteral("Nationaliteiten"),
         QStringLiteral("DSPNationaliteit"), QStringLiteral("GEN_NATIONALITEIT")});
    return &info;
}

// FID, FChangedOn and FChangedBy are inherited members; each importer points them at the columns
// of its own table. FDataset must exist before this runs, because the stored fields are taken from
// it.
void TNationaliteitImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("NA_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("NA_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("NA_VERANDERDDOOR"));
    FNA_NISCODE = FDataset->FieldByName(QStringLiteral("NA_NISCODE"));
    FNA_VLUCHTELING = FDataset->FieldByName(QStringLiteral("NA_VLUCHTELING"));
    FNA_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("NA_OMSCHRIJVING"));
    FNA_GELDIGVAN = FDataset->FieldByName(QStringLiteral("NA_GELDIGVAN"));
    FNA_GELDIGTOT = FDataset->FieldByName(QStringLiteral("NA_GELDIGTOT"));
    FNAT_CODE = QuotedField(QStringLiteral("NAT_CODE"));
    FKORTE_OMSCHRIJVING = QuotedField(QStringLiteral("KORTE_OMSCHRIJVING"));
    FBEGINDATUM = QuotedField(QStringLiteral("BEGINDATUM"));
    FEINDDATUM = QuotedField(QStringLiteral("EINDDATUM"));
    FOMSCHRIJVING = QuotedField(QStringLiteral("OMSCHRIJVING"));
    FEEG_LIDMAATSCHAP = QuotedField(QStringLiteral("EEG_LIDMAATSCHAP"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// The code from the file is brought to length 5 before the search, since NA_NISCODE holds it in
// that form. Searching with the raw text would miss rows whose code is shorter in the file.
bool TNationaliteitImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("NA_NISCODE"), MakeCodeLength(FNAT_CODE->AsString(), 5));
}

// Names the same column that FindRecord searches on; the two have to change together.
QString TNationaliteitImporter::FindRecordKey()
{
    return QStringLiteral("NA_NISCODE");
}

bool TNationaliteitImporter::CopyRecord()
{
    // Must use the same length as FindRecord: a code stored with another length would not be found
    // by the next run.
    CopyString(MakeCodeLength(FNAT_CODE->AsString(), 5), FNA_NISCODE);
    CopyString(FOMSCHRIJVING, FNA_OMSCHRIJVING);
    CopyDateTime(FBEGINDATUM, FNA_GELDIGVAN);
    CopyDateTime(FEINDDATUM, FNA_GELDIGTOT);
    // No column of the file is read for this flag; it is derived from the description.
    // Upper-casing first makes the test independent of case, so "Erkend vluchteling" gives true
    // and "Belg" gives false. The flag is worked out again for each record, so a changed
    // description can also clear it.
    CopyBoolean(FOMSCHRIJVING->AsString().toUpper().contains(QLatin1String("VLUCHTELING")), FNA_VLUCHTELING);
    return true;
}

// Returns the code as the file has it, without the padding that FindRecord applies, so it can
// differ from the stored NA_NISCODE.
QString TNationaliteitImporter::KeyValue()
{
    return FNAT_CODE->AsString();
}

// --- office codes ---------------------------------------------------------------------

TAmbtCodes::~TAmbtCodes() = default;

TTableImporterClass TAmbtCodes::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TAmbtCodes>(
        {QStringLiteral("TAmbtCodes"), QStringLiteral("ambtcodes"), QStringLiteral("Ambtcodes"),
         QStringLiteral("DSPAmbt"), QStringLiteral("GEN_AMBT")});
    return &info;
}

// Several offices share one seniority office, and this maps each of them to the shared code. The
// comparison is on the number, so leading zeros do not matter: "00000237" becomes 237 and gives
// "00000236". The mapped results are eight-character texts. None of them is itself a case of the
// switch, so applying the function to its own result changes nothing.
QString TAmbtCodes::AncienniteitsAmbt(const QString& AAmbt)
{
    bool ok = false;
    const int code = AAmbt.trimmed().toInt(&ok);
    // Text that is not a whole number, an empty code included, becomes -1. No case has that value,
    // so it ends in the default branch.
    switch (ok ? code : -1) {
    case 237:
    case 238: return QStringLiteral("00000236");
    case 243:
    case 244:
    case 2445: return QStringLiteral("00000242");
    case 252: return QStringLiteral("00000251");
    case 254:
    case 255:
    case 256:
    case 257: return QStringLiteral("00000253");
    case 273:
    case 274: return QStringLiteral("00000272");
    // These two last groups do not point to a neighbouring number as the earlier ones do: 305 to
    // 307 go to 25, and 308 to 310 go to 164.
    case 305:
    case 306:
    case 307: return QStringLiteral("00000025");
    case 308:
    case 309:
    case 310: return QStringLiteral("00000164");
    // Returns the argument itself, not the trimmed or parsed form, so an unmapped code keeps its
    // zeros and blanks: "00000100" stays "00000100".
    default: return AAmbt;
    }
}

void TAmbtCodes::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("AM_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("AM_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("AM_VERANDERDDOOR"));
    FAM_CODE = FDataset->FieldByName(QStringLiteral("AM_CODE"));
    FAM_ANCIENNITEITSAMBT = FDataset->FieldByName(QStringLiteral("AM_ANCIENNITEITSAMBT"));
    FAM_RECORDTYPE = FDataset->FieldByName(QStringLiteral("AM_RECORDTYPE"));
    FAM_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("AM_OMSCHRIJVING"));
    Fambt = QuotedField(QStringLiteral("ambt"));
    Fko_ambt = QuotedField(QStringLiteral("ko_ambt"));
    Fsoort_ambt = QuotedField(QStringLiteral("soort_ambt"));
    Fko_soort_ambt = QuotedField(QStringLiteral("ko_soort_ambt"));
    Fpers_cat = QuotedField(QStringLiteral("pers_cat"));
    Fko_pers_cat = QuotedField(QStringLiteral("ko_pers_cat"));
    Fpers_cat_regl = QuotedField(QStringLiteral("pers_cat_regl"));
    Fko_pers_cat_regl = QuotedField(QStringLiteral("ko_pers_cat_regl"));
    Fdatum_geldig_van = QuotedField(QStringLiteral("datum_geldig_van"));
    Fdatum_geldig_tot = QuotedField(QStringLiteral("datum_geldig_tot"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// The code alone does not identify a row, because a school's own office may carry the same code.
// With the record type in the key, only the official row can match, and the school's row is left
// alone. The values in the list follow the order of the field names.
bool TAmbtCodes::FindRecord()
{
    return FDataset->Locate(QStringLiteral("AM_CODE;AM_RECORDTYPE"),
                            QVariantList{Fambt->AsString(), RecordTypeOfficial()});
}

QString TAmbtCodes::FindRecordKey()
{
    return QStringLiteral("AM_CODE;AM_RECORDTYPE");
}

// The seniority office is computed only while the stored field is empty, so office 238 gets
// "00000236" on its first import. A later change to the mapping in AncienniteitsAmbt therefore
// does not reach rows that already have a value. Code, record type and description are copied from
// every record.
bool TAmbtCodes::CopyRecord()
{
    CopyString(Fambt, FAM_CODE);
    CopyString(RecordTypeOfficial(), FAM_RECORDTYPE);
    CopyString(Fko_ambt, FAM_OMSCHRIJVING);
    // What the school filled in itself is never overwritten.
    if (FAM_ANCIENNITEITSAMBT->AsString().isEmpty())
        CopyString(AncienniteitsAmbt(Fambt->AsString()), FAM_ANCIENNITEITSAMBT);
    return true;
}

QString TAmbtCodes::KeyValue()
{
    return Fambt->AsString();
}

// --- subject codes ------------------------------------------------------------------

TVakCodesImporter::~TVakCodesImporter() = default;

TTableImporterClass TVakCodesImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TVakCodesImporter>(
        {QStringLiteral("TVakCodesImporter"), QStringLiteral("vakcodes"), QStringLiteral("Vakcodes"),
         QStringLiteral("DSPOffVak"), QStringLiteral("GEN_OFFICIEELVAK")});
    return &info;
}

// The rubric parameters are fetched once per import, before the records are handled, because
// CopyRecord needs them for each record.
void TVakCodesImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    FRubricering = GetParamsDataset(QStringLiteral("OVRU"), QStringLiteral("NVT"), false);
}

void TVakCodesImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("OV_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("OV_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("OV_VERANDERDDOOR"));
    FOV_CODE = FDataset->FieldByName(QStringLiteral("OV_CODE"));
    FOV_RUBRICERING_FKP = FDataset->FieldByName(QStringLiteral("OV_RUBRICERING_FKP"));
    FOV_BEGINDATUM = FDataset->FieldByName(QStringLiteral("OV_BEGINDATUM"));
    FOV_EINDDATUM = FDataset->FieldByName(QStringLiteral("OV_EINDDATUM"));
    FOV_TAALVAK = FDataset->FieldByName(QStringLiteral("OV_TAALVAK"));
    FOV_RECORDTYPE = FDataset->FieldByName(QStringLiteral("OV_RECORDTYPE"));
    FOV_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("OV_OMSCHRIJVING"));
    Fvak = QuotedField(QStringLiteral("vak"));
    Fko_vak = QuotedField(QStringLiteral("ko_vak"));
    Fdatum_begin = QuotedField(QStringLiteral("datum_begin"));
    Fdatum_einde = QuotedField(QStringLiteral("datum_einde"));
    Fvakrubricering = QuotedField(QStringLiteral("vakrubricering"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// Unlike the office codes, the search ignores the record type. A row the school made itself with
// the same code is found here, and CopyRecord then turns it into an official one.
bool TVakCodesImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("OV_CODE"), Fvak->AsString());
}

QString TVakCodesImporter::FindRecordKey()
{
    return QStringLiteral("OV_CODE");
}

bool TVakCodesImporter::CopyRecord()
{
    CopyString(Fvak, FOV_CODE);
    CopyString(Fko_vak, FOV_OMSCHRIJVING);
    CopyDateTime(Fdatum_begin, FOV_BEGINDATUM);
    CopyDateTime(Fdatum_einde, FOV_EINDDATUM);
    // The file holds a rubric code while the table holds a reference to a parameter, so the value
    // goes through FRubricering instead of being copied as text.
    CopyParameter(FRubricering, Fvakrubricering, FOV_RUBRICERING_FKP, true);
    // Written for found rows too, which is what makes a school's own subject official once its
    // code appears in the file.
    CopyString(RecordTypeOfficial(), FOV_RECORDTYPE);
    // Gives the field a definite value when it has none. A value that is already there, true or
    // false, is kept, so a choice made by the school survives the next import.
    if (FOV_TAALVAK->AsString().isEmpty())
        CopyBoolean(false, FOV_TAALVAK);
    return true;
}

QString TVakCodesImporter::KeyValue()
{
    return Fvak->AsString();
}

// --- service interruptions --------------------------------------------------------------

TDienstonderbrekingImporter::~TDienstonderbrekingImporter() = default;

TTableImporterClass TDienstonderbrekingImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TDienstonderbrekingImporter>(
        {QStringLiteral("TDienstonderbrekingImporter"), QStringLiteral("dienstonderbrekingen"),
         QStringLiteral("Dienstonderbrekingen"), QStringLiteral("DSPImportDO"), QStringLiteral("GEN_PARAM")});
    return &info;
}

// Adds an insert handler to the target, so that the type is set at the moment a row is created.
// CopyRecord does not touch P_TYPE.
void TDienstonderbrekingImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    // Has to come first: the lines below use FDataset and FP_TYPE, and both must be set by then.
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    // The handler captures this local pointer by value and does not refer to the importer. If
    // InitFields had not yet run, it would capture a null pointer and keep it.
    TField* type = FP_TYPE;
    FDataset->AfterInsert = [type](TDataSet&) {
        // The type is what makes the row a service interruption; it is not
        // a value of the department, so it does not count as a change.
        type->SetAsString(QStringLiteral("TPDO"));
    };
}

// The target is a parameter table, which is why the columns have the general P_ prefix instead of
// one belonging to interruptions. P_TYPE is bound here for the insert handler that PrepareImport
// installs.
void TDienstonderbrekingImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("P_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("P_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("P_VERANDERDOP"));
    FP_CODE = FDataset->FieldByName(QStringLiteral("P_CODE"));
    FP_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("P_OMSCHRIJVING"));
    FP_EXTRA = FDataset->FieldByName(QStringLiteral("P_EXTRA"));
    FP_RECORDTYPE = FDataset->FieldByName(QStringLiteral("P_RECORDTYPE"));
    FP_GELDIGVAN = FDataset->FieldByName(QStringLiteral("P_GELDIGVAN"));
    FP_GELDIGTOT = FDataset->FieldByName(QStringLiteral("P_GELDIGTOT"));
    FP_TYPE = FDataset->FieldByName(QStringLiteral("P_TYPE"));
    Fdo = QuotedField(QStringLiteral("do"));
    Fko_do = QuotedField(QStringLiteral("ko_do"));
    Fbereik = QuotedField(QStringLiteral("bereik"));
    Fko_bereik = QuotedField(QStringLiteral("ko_bereik"));
    FHogeschool = QuotedField(QStringLiteral("Hogeschool"));
    FCentra_voor_Basiseducatie = QuotedField(QStringLiteral("Centra_voor_Basiseducatie"));
    FRL = QuotedField(QStringLiteral("RL"));
    Fdatum_begin = QuotedField(QStringLiteral("datum_begin"));
    Fdatum_einde = QuotedField(QStringLiteral("datum_einde"));
    Fvervanging_toegelaten = QuotedField(QStringLiteral("vervanging_toegelaten"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// Searches by code only; the type is not part of the key. The search therefore relies on the rows
// that the DSPImportDO provider delivers.
bool TDienstonderbrekingImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("P_CODE"), Fdo->AsString());
}

QString TDienstonderbrekingImporter::FindRecordKey()
{
    return QStringLiteral("P_CODE");
}

bool TDienstonderbrekingImporter::CopyRecord()
{
    CopyString(Fdo->AsString(), FP_CODE);
    CopyString(RecordTypeOfficial(), FP_RECORDTYPE);
    CopyString(Fko_do, FP_OMSCHRIJVING);
    // Only the first character is kept: "ABC" is stored as "A", and an empty column stays empty.
    CopyString(FRL->AsString().left(1), FP_EXTRA);
    CopyDateTime(Fdatum_begin, FP_GELDIGVAN);
    CopyDateTime(Fdatum_einde, FP_GELDIGTOT);
    return true;
}

QString TDienstonderbrekingImporter::KeyValue()
{
    return Fdo->AsString();
}

// --- basic options ---------------------------------------------------------------------

TBasisoptieImporter::~TBasisoptieImporter() = default;

// The provider named here, DSPBasisoptie, is also the one in which the package and link importers
// look up their options.
TTableImporterClass TBasisoptieImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TBasisoptieImporter>(
        {QStringLiteral("TBasisoptieImporter"), QStringLiteral("Basisoptie"), QStringLiteral("Basisoptie"),
         QStringLiteral("DSPBasisoptie"), QStringLiteral("GEN_BASISOPTIE")});
    return &info;
}

void TBasisoptieImporter::InitFields()
{
    FChangedOn = FDataset->FieldByName(QStringLiteral("BO_VERANDERDOP"));
    FID = FDataset->FieldByName(QStringLiteral("BO_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("BO_VERANDERDDOOR"));
    FBO_CODE = FDataset->FieldByName(QStringLiteral("BO_CODE"));
    FBO_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("BO_OMSCHRIJVING"));
    FBO_ADMGRCLUSTER = FDataset->FieldByName(QStringLiteral("BO_ADMGRCLUSTER"));
    FCODE = CsvField(QStringLiteral("CODE"));
    FADMGR_CLUSTER = CsvField(QStringLiteral("ADMGR_CLUSTER"));
    FOMSCHRIJVING = CsvField(QStringLiteral("OMSCHRIJVING"));
    FNICHE = CsvField(QStringLiteral("NICHE"));
}

// The code is compared exactly as the file gives it, without padding or trimming. BO_CODE is also
// what the package and link importers use to find an option, so a change in its form affects them
// as well.
bool TBasisoptieImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("BO_CODE"), FCODE->AsString());
}

QString TBasisoptieImporter::FindRecordKey()
{
    return QStringLiteral("BO_CODE");
}

// Writes the code together with the description and the cluster, so a new row can be found by
// BO_CODE from then on.
bool TBasisoptieImporter::CopyRecord()
{
    CopyString(FCODE, FBO_CODE);
    CopyString(FOMSCHRIJVING, FBO_OMSCHRIJVING);
    CopyString(FADMGR_CLUSTER, FBO_ADMGRCLUSTER);
    return true;
}

QString TBasisoptieImporter::KeyValue()
{
    return FCODE->AsString();
}

// --- packages per basic option --------------------------------------------------------------

TPakketbijbasisoptieImporter::~TPakketbijbasisoptieImporter() = default;

TTableImporterClass TPakketbijbasisoptieImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TPakketbijbasisoptieImporter>(
        {QStringLiteral("TPakketbijbasisoptieImporter"), QStringLiteral("Pakket"),
         QStringLiteral("Pakketten bij basisoptie"), QStringLiteral("DSPPakketBijBasisoptie"),
         QStringLiteral("GEN_PAKKETBIJBASISOPTIE")});
    return &info;
}

// Besides the target, this import needs the stored basic options, to turn the option code of a
// package into an id. The two fields are taken once here and follow the current row of
// FBasisopties, so CopyRecord can reuse them for each lookup.
void TPakketbijbasisoptieImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    FBasisopties = GetDataset(QStringLiteral("DSPBasisoptie"));
    FBO_ID = FBasisopties->FieldByName(QStringLiteral("BO_ID"));
    FBO_CODE = FBasisopties->FieldByName(QStringLiteral("BO_CODE"));
}

// Closes the lookup dataset once the records are done, after the base class has finished its own
// work. The dataset is not deleted here. The null test covers an import that ended before
// PrepareImport had fetched it.
void TPakketbijbasisoptieImporter::AfterImportTable()
{
    TCSVTableImporter::AfterImportTable();
    if (FBasisopties)
        FBasisopties->Close();
}

void TPakketbijbasisoptieImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("PBO_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("PBO_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("PBO_VERANDERDOP"));
    FPBO_CODE = FDataset->FieldByName(QStringLiteral("PBO_CODE"));
    FPBO_SCHOOLCODE = FDataset->FieldByName(QStringLiteral("PBO_SCHOOLCODE"));
    FPBO_BASISOPTIE_FK = FDataset->FieldByName(QStringLiteral("PBO_BASISOPTIE_FK"));
    FPBO_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("PBO_OMSCHRIJVING"));
    FCODE = CsvField(QStringLiteral("CODE"));
    FSCHOOLCODE = CsvField(QStringLiteral("SCHOOLCODE"));
    FKO_PAKKET = CsvField(QStringLiteral("KO_PAKKET"));
    FBASISOPTIE = CsvField(QStringLiteral("BASISOPTIE"));
    FNICHE = CsvField(QStringLiteral("NICHE"));
}

// Blanks around the code in the file are ignored in the search, so " 12 " looks for "12".
bool TPakketbijbasisoptieImporter::FindRecord()
{
    return FDataset->Locate(QStringLiteral("PBO_CODE"), FCODE->AsString().trimmed());
}

QString TPakketbijbasisoptieImporter::FindRecordKey()
{
    return QStringLiteral("PBO_CODE");
}

bool TPakketbijbasisoptieImporter::CopyRecord()
{
    CopyString(FCODE, FPBO_CODE);
    // The school code is brought to length 3 before it is stored, whatever length the file uses.
    CopyString(MakeCodeLength(FSCHOOLCODE->AsString(), 3), FPBO_SCHOOLCODE);
    CopyString(FKO_PAKKET, FPBO_OMSCHRIJVING);
    // Searches FBO_CODE for the option code of the record and stores the matching FBO_ID as the
    // reference. Only options that are already stored have an id to refer to, so their import has
    // to come first.
    CopyLookup(FBasisopties, FBO_CODE, FBO_ID, FBASISOPTIE, FPBO_BASISOPTIE_FK, -1);
    return true;
}

QString TPakketbijbasisoptieImporter::KeyValue()
{
    return FCODE->AsString();
}

// --- administrative groups and basic options ---------------------------------------------------

TADMGroepBasisoptie::~TADMGroepBasisoptie() = default;

TTableImporterClass TADMGroepBasisoptie::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TADMGroepBasisoptie>(
        {QStringLiteral("TADMGroepBasisoptie"), QStringLiteral("Admgr_in_basisoptie"),
         QStringLiteral("Links tussen administratieve groepen en basisopties"), QStringLiteral("DSPADMGroepBasisoptie"),
         QStringLiteral("GEN_ADMGROEPBASISOPTIE")});
    return &info;
}

// Both sides of a link are stored as ids while the file has codes, so the groups and the options
// are both fetched for the lookups in FindRecord.
void TADMGroepBasisoptie::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    FBasisopties = GetDataset(QStringLiteral("DSPBasisoptie"));
    FBO_CODE = FBasisopties->FieldByName(QStringLiteral("BO_CODE"));
    FBO_ID = FBasisopties->FieldByName(QStringLiteral("BO_ID"));
    FAdmGroepen = GetDataset(QStringLiteral("DSPAdmGroep"));
    FAG_CODE = FAdmGroepen->FieldByName(QStringLiteral("AG_CODE"));
    FAG_ID = FAdmGroepen->FieldByName(QStringLiteral("AG_ID"));
}

// Each lookup dataset is tested separately, so if fetching the groups failed after the options had
// been opened, the options are still closed.
void TADMGroepBasisoptie::AfterImportTable()
{
    TCSVTableImporter::AfterImportTable();
    if (FBasisopties)
        FBasisopties->Close();
    if (FAdmGroepen)
        FAdmGroepen->Close();
}

void TADMGroepBasisoptie::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("AGB_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("AGB_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("AGB_VERANDERDDOOR"));
    FAGB_ADMGROEP_FK = FDataset->FieldByName(QStringLiteral("AGB_ADMGROEP_FK"));
    FAGB_BASISOPTIE_FK = FDataset->FieldByName(QStringLiteral("AGB_BASISOPTIE_FK"));
    FADMGR_CODE = CsvField(QStringLiteral("ADMGR_CODE"));
    FBASISOPTIE = CsvField(QStringLiteral("BASISOPTIE"));
}

// Does more than search: it translates both codes to ids and leaves them in FAdmGroepID and
// FBasisoptieID for CopyRecord. It must therefore run before CopyRecord for every record. Both
// members are overwritten each time, so no id of an earlier record remains.
bool TADMGroepBasisoptie::FindRecord()
{
    // Group codes are brought to length 6 to match AG_CODE; option codes are looked up as they
    // stand.
    const QVariant group =
        FAdmGroepen->Lookup(QStringLiteral("AG_CODE"), MakeCodeLength(FADMGR_CODE->AsString(), 6), QStringLiteral("AG_ID"));
    const QVariant option = FBasisopties->Lookup(QStringLiteral("BO_CODE"), FBASISOPTIE->AsString(), QStringLiteral("BO_ID"));
    // A lookup without a result gives a null variant. It is turned into -1 explicitly, because
    // toInt on a null variant would give 0, which the tests for -1 would not catch.
    FAdmGroepID = group.isNull() ? -1 : group.toInt();
    FBasisoptieID = option.isNull() ? -1 : option.toInt();
    // Without both ids there is no key to search with. With group id 12 and an unknown option, the
    // members hold 12 and -1 and the answer is false, the same answer as for a link that is merely
    // new. CopyRecord tells the two apart.
    if (FAdmGroepID == -1 || FBasisoptieID == -1)
        return false;
    return FDataset->Locate(QStringLiteral("AGB_ADMGROEP_FK;AGB_BASISOPTIE_FK"),
                            QVariantList{FAdmGroepID, FBasisoptieID});
}

QString TADMGroepBasisoptie::FindRecordKey()
{
    return QStringLiteral("AGB_ADMGROEP_FK;AGB_BASISOPTIE_FK");
}

// The only CopyRecord here that can refuse a record. It repeats the test on the ids because a
// false from FindRecord can also mean a new link, which does have to be stored. Nothing is written
// before the test, so a refused record leaves the fields untouched.
bool TADMGroepBasisoptie::CopyRecord()
{
    if (FAdmGroepID == -1 || FBasisoptieID == -1)
        return false;
    CopyInteger(FAdmGroepID, FAGB_ADMGROEP_FK);
    CopyInteger(FBasisoptieID, FAGB_BASISOPTIE_FK);
    return true;
}

// Built from the codes in the file and not from the ids, so a record with an unknown group or
// option can still be named. Group "123" with option "AB" gives "123-AB"; the group code is not
// padded here.
QString TADMGroepBasisoptie::KeyValue()
{
    return FADMGR_CODE->AsString() + QLatin1Char('-') + FBASISOPTIE->AsString();
}
