/*
 * Imports the offices per main structure and the subjects per office, and adds a second row,
 * marked as SG, for the combinations that the fixed code lists select. Both importers do this in
 * AfterImportRecord, from the cells of the same CSV record and through the same CopyRecord as the
 * ordinary row. Offices are matched with stored rows and updated, using ids that FindRecord leaves
 * in members. Subjects are not matched: the official rows are deleted and built anew, and the
 * whole change is held back until AfterImportTable. A subject row is accepted only if its office
 * and main structure occur together in the office control table, so the offices have to be
 * imported before the subjects.
 */
#include "exchange/offtables/Ingerichteambten.h"

#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "rtl/Datetime.h"
#include "rtl/Rtlerrors.h"
#include "types/Admtypes.h"

#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <initializer_list>

namespace {

const QString& RecordTypeOfficial()
{
    static const QString o = QStringLiteral("O");
    return o;
}

// Compares the whole text exactly, without trimming or padding: "13" is not "00000013". The
// callers therefore trim their cells first.
bool OneOf(const QString& value, std::initializer_list<const char*> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const char* code) { return value == QLatin1String(code); });
}

// Whether the date of the cell lies after the moment; an empty cell has no
// end, so it does.
bool EndsAfter(const TField* cell, const QDateTime& now)
{
    if (cell->AsString().trimmed().isEmpty())
        return true;
    // The end must be strictly later than the moment. A date without a time counts as midnight, so
    // an end date of today, seen at ten in the morning, has already passed.
    return Sysutils::DateTimeToQDateTime(cell->AsDateTime()) > now;
}

QString Trimmed(const TField* field)
{
    return field->AsString().trimmed();
}

// For error paths that cannot tell how far the work got: a null dataset, or one without an open
// edit or insert, is left alone.
void CancelEdit(TDataSet* ds)
{
    if (ds && (ds->State() == dsEdit || ds->State() == dsInsert))
        ds->Cancel();
}

} // namespace

// --- code lists ------------------------------------------------------------------------

bool Ingerichteambten::IsBasisHoofdstructuur(const QString& hs)
{
    return OneOf(hs, {"111", "211", "121", "221"});
}

bool Ingerichteambten::IsSecundairHoofdstructuur(const QString& hs)
{
    return std::any_of(std::begin(Admtypes::cHoofdSecundair), std::end(Admtypes::cHoofdSecundair),
                       [&](QLatin1StringView code) { return hs == code; });
}

bool Ingerichteambten::IsBasisAmbtMetSG(const QString& ambt)
{
    return OneOf(ambt, {"00000013", "00000032", "00000033", "00000040", "00000041", "00000070", "00000236",
                        "00000237", "00000238", "00000242", "00000243", "00000244", "00000245", "00000251",
                        "00000252", "00000253", "00000255", "00000257", "00000324", "00000325"});
}

// Each code here also stands in IsBasisAmbtMetSG. The six that stand only there (00000013,
// 00000032, 00000033, 00000040, 00000041 and 00000070) get an SG row that is bound to a subject. A
// code added to that list alone will be bound as well.
bool Ingerichteambten::IsBasisAmbtNietVakgebonden(const QString& ambt)
{
    return OneOf(ambt, {"00000251", "00000252", "00000253", "00000255", "00000257", "00000324", "00000325",
                        "00000236", "00000237", "00000238", "00000242", "00000243", "00000244", "00000245"});
}

bool Ingerichteambten::IsSecundairePersCatMetSG(const QString& persCat)
{
    return OneOf(persCat, {"03", "07", "10", "11", "12"});
}

// An alternative to the personnel category: in AddIngAmbtSGI either of the two is enough once the
// main structure is a secondary one. Some codes, such as 00000253, are in the basic lists too, so
// this test means nothing without the one on the main structure.
bool Ingerichteambten::IsSecundairAmbtMetSG(const QString& ambt)
{
    return OneOf(ambt, {"00000308", "00000309", "00000310", "00000305", "00000306", "00000307", "00000253",
                        "00000255", "00000257"});
}

// --- organised offices ----------------------------------------------------------------------

TIngerichteAmbtenImporter::~TIngerichteAmbtenImporter() = default;

TTableImporterClass TIngerichteAmbtenImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TIngerichteAmbtenImporter>(
        {QStringLiteral("TIngerichteAmbtenImporter"), QStringLiteral("ingerichte ambten"),
         QStringLiteral("Ingerichte ambten"), QStringLiteral("DSPAmbtControle"), QStringLiteral("GEN_AMBTCONTROLE")});
    return &info;
}

void TIngerichteAmbtenImporter::SetDataSetParams()
{
    // The subjects importer opens the same provider with this same value.
    FImporter->DataSetParams(FDataset).ParamByName(QStringLiteral("AM_ID"))->SetAsInteger(-1);
}

void TIngerichteAmbtenImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TFullCSVTableImporter::PrepareImport(typeImport, admgroep);
    FCdsAmbten = GetDataset(QStringLiteral("DSPAmbt"));
    FAM_ID = FCdsAmbten->FieldByName(QStringLiteral("AM_ID"));
    FAM_CODE = FCdsAmbten->FieldByName(QStringLiteral("AM_CODE"));
    FCdsAmbten->Last();
    // A new row starts with the change flag down, so that what CopyRecord writes afterwards
    // decides whether there is anything to post.
    FDataset->AfterInsert = [this](TDataSet&) { FHasChanges = false; };
}

void TIngerichteAmbtenImporter::AfterImportTable()
{
    TFullCSVTableImporter::AfterImportTable();
    if (FCdsAmbten)
        FCdsAmbten->Close();
}

void TIngerichteAmbtenImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("AC_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("AC_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("AC_VERANDERDDOOR"));
    FAC_SGINSTELLING = FDataset->FieldByName(QStringLiteral("AC_SGINSTELLING"));
    FAC_VAKVERPLICHT = FDataset->FieldByName(QStringLiteral("AC_VAKVERPLICHT"));
    FAC_RECORDTYPE = FDataset->FieldByName(QStringLiteral("AC_RECORDTYPE"));
    FAC_OPLEIDINGSVORM_FKP = FDataset->FieldByName(QStringLiteral("AC_OPLEIDINGSVORM_FKP"));
    FAC_HOOFDSTRUCTUUR_FKP = FDataset->FieldByName(QStringLiteral("AC_HOOFDSTRUCTUUR_FKP"));
    FAC_SOORT_FKP = FDataset->FieldByName(QStringLiteral("AC_SOORT_FKP"));
    FAC_PERSONEELSCATEGORIE_FKP = FDataset->FieldByName(QStringLiteral("AC_PERSONEELSCATEGORIE_FKP"));
    FAC_PERSONEELSCATEGORIE_REGL_FKP = FDataset->FieldByName(QStringLiteral("AC_PERSONEELSCATEGORIE_REGL_FKP"));
    FAC_AMBT_FK = FDataset->FieldByName(QStringLiteral("AC_AMBT_FK"));
    FAC_GELDIGVAN = FDataset->FieldByName(QStringLiteral("AC_GELDIGVAN"));
    FAC_GELDIGTOT = FDataset->FieldByName(QStringLiteral("AC_GELDIGTOT"));
    FAC_EINDEREGISTRATIE = FDataset->FieldByName(QStringLiteral("AC_EINDEREGISTRATIE"));
    Fhs = QuotedField(QStringLiteral("hs"));
    Fpers_cat = QuotedField(QStringLiteral("pers_cat"));
    Fko_pers_cat = QuotedField(QStringLiteral("ko_pers_cat"));
    Fpers_cat_regl = QuotedField(QStringLiteral("pers_cat_regl"));
    Fko_pers_cat_regl = QuotedField(QStringLiteral("ko_pers_cat_regl"));
    Fambt = QuotedField(QStringLiteral("ambt"));
    Fko_ambt = QuotedField(QStringLiteral("ko_ambt"));
    Fsoort_ambt = QuotedField(QStringLiteral("soort_ambt"));
    Fko_soort_ambt = QuotedField(QStringLiteral("ko_soort_ambt"));
    Fopl_vorm = QuotedField(QStringLiteral("opl_vorm"));
    Fdatum_begin = QuotedField(QStringLiteral("datum_begin"));
    Fdatum_einde = QuotedField(QStringLiteral("datum_einde"));
    Fdatum_begin_registratie = QuotedField(QStringLiteral("datum_begin_registratie"));
    Fdatum_einde_registratie = QuotedField(QStringLiteral("datum_einde_registratie"));
    Fverplicht_met_vak = QuotedField(QStringLiteral("verplicht_met_vak"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// Puts the importer back in the ordinary pass. AddIngAmbtSGI leaves the mark on "+", and
// FindRecord resolves no ids while it is "+", so without this reset the next record would be
// searched as an SG row with the ids of the previous one.
void TIngerichteAmbtenImporter::BeforeImportRecord()
{
    FHasChanges = false;
    FstrSGInstelling = QStringLiteral("-");
}

// Gives the id for a category code and adds the category when the table does not have it. An empty
// code is never added. If adding fails, the result of the first lookup stands, and the caller logs
// a -1.
int TIngerichteAmbtenImporter::PersoneelscategorieID(const QString& ACode, const QString& ADescription)
{
    TParamsDataset* categories = GetParamsDataset(QStringLiteral("PSCA"), QString(), false);
    int id = categories->GetIdFromCode(ACode);
    // The department adds categories now and then; the school's table learns
    // them from the file rather than losing the reference.
    if (!ACode.isEmpty() && !categories->Dataset()->Locate(QStringLiteral("P_CODE"), ACode)) {
        const int created = FImporter->CreateParam(categories, ACode, ADescription);
        if (created != -1)
            id = created;
    }
    return id;
}

// Turns the codes of the current record into ids and keeps them in members, where FindRecord uses
// them as key values and CopyRecord as column values. A category that cannot be made is logged but
// does not stop the record, since neither category is part of the key.
void TIngerichteAmbtenImporter::ResolveParameterIds()
{
    HOOFID = GetParamsDataset(QStringLiteral("HOOF"), QString(), false)->GetIdFromCode(Fhs->AsString());
    const QString persCat = Fpers_cat->AsString();
    PSCAID = PersoneelscategorieID(persCat, Fko_pers_cat->AsString());
    if (PSCAID == -1)
        FImporter->Log(QStringLiteral("Kan personeelscategorie \"%s\" niet aanmaken"), {persCat});
    const QString persCatRegl = Fpers_cat_regl->AsString();
    PSCARID = PersoneelscategorieID(persCatRegl, Fko_pers_cat_regl->AsString());
    if (PSCARID == -1)
        FImporter->Log(QStringLiteral("Kan controlecategorie \"%s\" niet aanmaken"), {persCatRegl});
    AMSOID = GetParamsDataset(QStringLiteral("AMSO"), QString(), false)->GetIdFromCode(Fsoort_ambt->AsString());
    const QString oplVorm = Fopl_vorm->AsString();
    // An empty training form is looked up as code "0", the same code the subjects importer passes
    // as its default.
    KGOVID = GetParamsDataset(QStringLiteral("KGOV"), QString(), false)
                 ->GetIdFromCode(oplVorm.isEmpty() ? QStringLiteral("0") : oplVorm);
}

// Does more than search: it sets AmbtId and, in the ordinary pass, the other ids that CopyRecord
// writes. It must therefore run before CopyRecord for each record. For an unknown office it stops
// early and the other ids keep their old values, which is why CopyRecord tests AmbtId first.
bool TIngerichteAmbtenImporter::FindRecord()
{
    const QVariant ambt = FCdsAmbten->Lookup(QStringLiteral("AM_CODE"), Fambt->AsString(), QStringLiteral("AM_ID"));
    AmbtId = ambt.isNull() ? -1 : ambt.toInt();
    if (AmbtId == -1)
        return false;
    // In the SG pass the members still hold the ids of this same record, so the lookups, and the
    // log lines they may give, are not repeated.
    if (FstrSGInstelling != QLatin1String("+"))
        ResolveParameterIds();
    // The values follow the column order of FindRecordKey. The SG mark is one of them, so the "-"
    // row and the "+" row of one office are found separately and can exist side by side.
    return FDataset->Locate(FFindRecordKey, QVariantList{RecordTypeOfficial(), HOOFID, KGOVID, AMSOID,
                                                         FstrSGInstelling, AmbtId});
}

QString TIngerichteAmbtenImporter::FindRecordKey()
{
    return QStringLiteral(
        "AC_RECORDTYPE;AC_HOOFDSTRUCTUUR_FKP;AC_OPLEIDINGSVORM_FKP;AC_SOORT_FKP;AC_SGINSTELLING;AC_AMBT_FK");
}

bool TIngerichteAmbtenImporter::CopyRecord()
{
    // The unknown office is reported here because FindRecord gives the same false for an office
    // that is known but has no row yet.
    if (AmbtId == -1) {
        FImporter->Log(QStringLiteral("Ambt met code %s niet gevonden"), {Fambt->AsString()});
        return false;
    }
    CopyString(RecordTypeOfficial(), FAC_RECORDTYPE);
    CopyInteger(AmbtId, FAC_AMBT_FK);
    CopyInteger(HOOFID, FAC_HOOFDSTRUCTUUR_FKP);
    CopyInteger(KGOVID, FAC_OPLEIDINGSVORM_FKP);
    CopyInteger(PSCAID, FAC_PERSONEELSCATEGORIE_FKP);
    CopyInteger(PSCARID, FAC_PERSONEELSCATEGORIE_REGL_FKP);
    CopyInteger(AMSOID, FAC_SOORT_FKP);
    CopyBoolean(Fverplicht_met_vak, FAC_VAKVERPLICHT);
    CopyDateTime(Fdatum_begin, FAC_GELDIGVAN);
    CopyDateTime(Fdatum_einde, FAC_GELDIGTOT);
    CopyDateTime(Fdatum_einde_registratie, FAC_EINDEREGISTRATIE);
    // The mark set by the current pass decides this column, which lets one method fill both rows.
    CopyBoolean(FstrSGInstelling == QLatin1String("+"), FAC_SGINSTELLING);
    return true;
}

void TIngerichteAmbtenImporter::AfterImportRecord()
{
    AddIngAmbtSGI();
}

// Runs a full cycle of its own for the SG row: find, edit or append, copy, stamp and post. The
// mark goes to "+" first because FindRecord and CopyRecord both read it. For example, main
// structure "111" with office "00000013" gives an SG row bound to a subject, and with "00000251"
// one that is not.
void TIngerichteAmbtenImporter::AddIngAmbtSGI()
{
    FstrSGInstelling = QStringLiteral("+");
    const QString hs = Trimmed(Fhs);
    const QString ambt = Trimmed(Fambt);
    const bool basis = Ingerichteambten::IsBasisHoofdstructuur(hs) && Ingerichteambten::IsBasisAmbtMetSG(ambt);
    const bool secundair = Ingerichteambten::IsSecundairHoofdstructuur(hs)
                           && (Ingerichteambten::IsSecundairePersCatMetSG(Trimmed(Fpers_cat))
                               || Ingerichteambten::IsSecundairAmbtMetSG(ambt));
    // An unknown office was reported with the record itself.
    if ((!basis && !secundair) || AmbtId == -1)
        return;
    try {
        FHasChanges = false;
        if (FindRecord()) {
            FDataset->Edit();
        } else {
            // An office that has already ended gets no new SG row. A row that exists is still
            // edited, so it does receive its end date from the file.
            if (!EndsAfter(Fdatum_einde, FImporter->CurrentDateTime()))
                return;
            FDataset->Append();
        }
        const bool copied = CopyRecord();
        // Whether such an office is bound to a subject is the school group's
        // rule, not the file's; applied before the change check, so an SG
        // row that still holds the file's value is corrected.
        if (copied && basis)
            CopyBoolean(!Ingerichteambten::IsBasisAmbtNietVakgebonden(ambt), FAC_VAKVERPLICHT);
        // Stops before the callbacks, so a row without changes keeps its old change stamps and is
        // not sent again.
        if (!copied || !FHasChanges) {
            FDataset->Cancel();
            return;
        }
        // The state tells which callback applies: an edited row passes only its change fields, a
        // new one also the generator's name and its id.
        if (FDataset->State() == dsEdit) {
            if (FImporter->OnAfterUpdateRecord)
                FImporter->OnAfterUpdateRecord(FChangedBy, FChangedOn);
        } else if (FImporter->OnAfterInsertRecord) {
            FImporter->OnAfterInsertRecord(GeneratorName(), FID, FChangedBy, FChangedOn);
        }
        FDataset->Post();
    } catch (const Exception& e) {
        // An error here costs this SG row only. The open edit is undone so that the dataset is
        // ready for the next record, and the error is counted and reported instead of thrown.
        CancelEdit(FDataset);
        ++FExceptions;
        LineError(e.Message());
    }
}

QString TIngerichteAmbtenImporter::KeyValue()
{
    // Joins six cells, and an empty one keeps its place: without a training form the key shows
    // "--" at that spot.
    return QStringList{Fhs->AsString(), Fko_ambt->AsString(), Fko_pers_cat->AsString(), Fopl_vorm->AsString(),
                       Fko_soort_ambt->AsString(), Fverplicht_met_vak->AsString()}
        .join(QLatin1Char('-'));
}

// --- organised subjects ---------------------------------------------------------------------

TIngerichteVakkenImporter::~TIngerichteVakkenImporter()
{
    // A batch flag that is still up means AfterImportTable never settled the held-back deletes and
    // inserts, so they are thrown away here. Errors are swallowed because an exception leaving a
    // destructor would end the program.
    if (!FBatch || !FDataset)
        return;
    try {
        CancelEdit(FDataset);
        FDataset->CancelUpdates();
        FDataset->Close();
    } catch (...) {
        // Nothing of it reached the server; the dataset goes with the driver.
    }
}

TTableImporterClass TIngerichteVakkenImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TIngerichteVakkenImporter>(
        {QStringLiteral("TIngerichteVakkenImporter"), QStringLiteral("ingerichte vakken"),
         QStringLiteral("Ingerichte vakken"), QStringLiteral("DSPOffVakAmbt"), QStringLiteral("GEN_OFFICIEELVAKAMBT")});
    return &info;
}

void TIngerichteVakkenImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TFullCSVTableImporter::PrepareImport(typeImport, admgroep);
    FGraad = GetParamsDataset(QStringLiteral("KGGR"), QStringLiteral("NVT"), false);
    FHoofdstructuur = GetParamsDataset(QStringLiteral("HOOF"), QStringLiteral("?"), false);
    FOnderwijsvorm = GetParamsDataset(QStringLiteral("ONDV"), QStringLiteral("NVT"), false);
    FOpleidingsvorm = GetParamsDataset(QStringLiteral("KGOV"), QStringLiteral("0"), false);

    // The official rows go, but only together with the rows that replace
    // them: deleted here, sent with the new rows in one apply at the end.
    FImporter->SetAutoCommit(false, FDataset);
    // Raised directly after the switch, so that if anything below throws, the destructor knows
    // there are unsent changes to drop.
    FBatch = true;
    FDataset->First();
    while (!FDataset->Eof()) {
        // FOA_RECORDTYPE is bound in InitFields, which must have run by now. Delete brings the
        // following row under the cursor, so Next is called only for rows that stay; calling it
        // after a Delete as well would skip a row.
        if (FOA_RECORDTYPE->AsString() == RecordTypeOfficial())
            FDataset->Delete();
        else
            FDataset->Next();
    }

    FCdsAmbten = GetDataset(QStringLiteral("DSPAmbt"));
    FAM_CODE = FCdsAmbten->FieldByName(QStringLiteral("AM_CODE"));
    FAM_ID = FCdsAmbten->FieldByName(QStringLiteral("AM_ID"));
    FCDSVakken = GetDataset(QStringLiteral("DSPOffVak"));
    FOV_CODE = FCDSVakken->FieldByName(QStringLiteral("OV_CODE"));
    FOV_ID = FCDSVakken->FieldByName(QStringLiteral("OV_ID"));
    FCdsAmbtControle = FImporter->CreateDataset(QStringLiteral("DSPAmbtControle"), false);
    FImporter->MaybeReopen(FCdsAmbtControle, QStringLiteral("AM_ID"), -1);
    FAC_AMBT_FK = FCdsAmbtControle->FieldByName(QStringLiteral("AC_AMBT_FK"));
    FAC_HOOFDSTRUCTUUR_FKP = FCdsAmbtControle->FieldByName(QStringLiteral("AC_HOOFDSTRUCTUUR_FKP"));

    // Applies to both kinds of insert: a row starts as "-" with the change flag down, and
    // AddIngVakSGI raises the SG mark later.
    FDataset->AfterInsert = [this](TDataSet&) {
        FOA_SGINSTELLING->SetAsString(QStringLiteral("-"));
        FHasChanges = false;
    };
}

void TIngerichteVakkenImporter::AfterImportTable()
{
    const auto closeLookups = [this] {
        for (TDataSet* ds : {FCdsAmbten, FCDSVakken, FCdsAmbtControle}) {
            if (ds)
                ds->Close();
        }
    };
    if (FBatch) {
        try {
            // A row that is still half filled must not go along with the batch.
            CancelEdit(FDataset);
            // Switching automatic saving back on is the moment the held-back deletes and inserts
            // are sent, so a failure to save appears here as an exception.
            FImporter->SetAutoCommit(true, FDataset);
            FBatch = false;
        } catch (const Exception& e) {
            FImporter->Log(QStringLiteral("De ingerichte vakken werden niet bewaard; de vorige gegevens blijven: %s"),
                           {e.Message()});
            // The rethrow skips the base class's closing work below, so the dataset, the lookups
            // and the CSV are closed here. The flag goes down as well, which leaves the destructor
            // nothing to undo.
            FDataset->CancelUpdates();
            FBatch = false;
            FDataset->Close();
            closeLookups();
            FCsvDataset->Close();
            throw;
        }
    }
    TFullCSVTableImporter::AfterImportTable();
    closeLookups();
}

void TIngerichteVakkenImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("OA_ID"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("OA_VERANDERDOP"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("OA_VERANDERDDOOR"));
    FOA_RECORDTYPE = FDataset->FieldByName(QStringLiteral("OA_RECORDTYPE"));
    FOA_OFFICIEELVAK_FK = FDataset->FieldByName(QStringLiteral("OA_OFFICIEELVAK_FK"));
    FOA_AMBT_FK = FDataset->FieldByName(QStringLiteral("OA_AMBT_FK"));
    FOA_HOOFDSTRUCTUUR_FKP = FDataset->FieldByName(QStringLiteral("OA_HOOFDSTRUCTUUR_FKP"));
    FOA_OPLEIDINGSVORM_FKP = FDataset->FieldByName(QStringLiteral("OA_OPLEIDINGSVORM_FKP"));
    FOA_ONDERWIJSVORM_FKP = FDataset->FieldByName(QStringLiteral("OA_ONDERWIJSVORM_FKP"));
    FOA_GRAAD_FKP = FDataset->FieldByName(QStringLiteral("OA_GRAAD_FKP"));
    FOA_GEEN_LESUUR = FDataset->FieldByName(QStringLiteral("OA_GEEN_LESUUR"));
    FOA_GELIJKSTELLING = FDataset->FieldByName(QStringLiteral("OA_GELIJKSTELLING"));
    FOA_BEGINDATUM = FDataset->FieldByName(QStringLiteral("OA_BEGINDATUM"));
    FOA_EINDDATUM = FDataset->FieldByName(QStringLiteral("OA_EINDDATUM"));
    FOA_EINDEREGISTRATIE = FDataset->FieldByName(QStringLiteral("OA_EINDEREGISTRATIE"));
    FOA_SGINSTELLING = FDataset->FieldByName(QStringLiteral("OA_SGINSTELLING"));
    Fhs = QuotedField(QStringLiteral("hs"));
    Fvak = QuotedField(QStringLiteral("vak"));
    Fvakrubricering = QuotedField(QStringLiteral("vakrubricering"));
    Fko_vak = QuotedField(QStringLiteral("ko_vak"));
    Fgraad = QuotedField(QStringLiteral("graad"));
    Fov = QuotedField(QStringLiteral("ov"));
    Fopl_vorm = QuotedField(QStringLiteral("opl_vorm"));
    Fambt = QuotedField(QStringLiteral("ambt"));
    Fko_ambt = QuotedField(QStringLiteral("ko_ambt"));
    Furen_gn_lesuren = QuotedField(QStringLiteral("uren_gn_lesuren"));
    Fgelijkstelling_nodig = QuotedField(QStringLiteral("gelijkstelling_nodig"));
    FRG_OSP = QuotedField(QStringLiteral("RG_OSP"));
    Fdatum_begin = QuotedField(QStringLiteral("datum_begin"));
    Fdatum_einde = QuotedField(QStringLiteral("datum_einde"));
    Fdatum_begin_registratie = QuotedField(QStringLiteral("datum_begin_registratie"));
    Fdatum_einde_registratie = QuotedField(QStringLiteral("datum_einde_registratie"));
    Fdatum_situatie_op = QuotedField(QStringLiteral("datum_situatie_op"));
}

// PrepareImport has deleted the official rows, so there is nothing to match and each CSV record is
// treated as new. The empty key of FindRecordKey goes with this.
bool TIngerichteVakkenImporter::FindRecord()
{
    return false;
}

QString TIngerichteVakkenImporter::FindRecordKey()
{
    return QString();
}

bool TIngerichteVakkenImporter::CopyRecord()
{
    // Office and main structure come first, because the check below reads the ids these two lines
    // have just put in the row.
    CopyLookup(FCdsAmbten, FAM_CODE, FAM_ID, Fambt, FOA_AMBT_FK, -1);
    CopyParameter(FHoofdstructuur, Fhs, FOA_HOOFDSTRUCTUUR_FKP, true);
    // Both ids must be present and occur together in one row of the control table. An office that
    // exists, but only under another main structure, is turned down.
    const bool organised =
        !FOA_AMBT_FK->IsNull() && !FOA_HOOFDSTRUCTUUR_FKP->IsNull()
        && FCdsAmbtControle->Locate(QStringLiteral("AC_AMBT_FK;AC_HOOFDSTRUCTUUR_FKP"),
                                    QVariantList{FOA_AMBT_FK->AsInteger(), FOA_HOOFDSTRUCTUUR_FKP->AsInteger()});
    if (!organised) {
        FImporter->Log(
            QStringLiteral("Fout bij importeren Vak ambt combinatie: Ambt %s in hoofdstructuur %s niet gevonden"),
            {Fambt->AsString(), Fhs->AsString()});
        // The two copies above may already have raised the change flag; it goes down again because
        // this row is not to be kept.
        FHasChanges = false;
        return false;
    }
    CopyString(RecordTypeOfficial(), FOA_RECORDTYPE);
    CopyLookup(FCDSVakken, FOV_CODE, FOV_ID, Fvak, FOA_OFFICIEELVAK_FK, -1);
    CopyBoolean(Furen_gn_lesuren, FOA_GEEN_LESUUR);
    CopyBoolean(Fgelijkstelling_nodig, FOA_GELIJKSTELLING);
    CopyParameter(FGraad, Fgraad, FOA_GRAAD_FKP, true);
    CopyParameter(FOnderwijsvorm, Fov, FOA_ONDERWIJSVORM_FKP, true);
    CopyParameter(FOpleidingsvorm, Fopl_vorm, FOA_OPLEIDINGSVORM_FKP, true);
    CopyDateTime(Fdatum_begin, FOA_BEGINDATUM);
    CopyDateTime(Fdatum_einde, FOA_EINDDATUM);
    CopyDateTime(Fdatum_einde_registratie, FOA_EINDEREGISTRATIE);
    // Also written as false in the SG pass; AddIngVakSGI sets it to true after this method
    // returns.
    CopyBoolean(false, FOA_SGINSTELLING);
    return true;
}

void TIngerichteVakkenImporter::AfterImportRecord()
{
    AddIngVakSGI();
}

// Two separate grounds lead to an SG row: one of five offices in a secondary main structure, or a
// listed pair of subject and office. Subject "00000805" with office "00000070" qualifies, for
// instance, while with "00000013" it does not. The row is always a new one, because the earlier
// official rows are gone.
void TIngerichteVakkenImporter::AddIngVakSGI()
{
    const QString hs = Trimmed(Fhs);
    const QString ambt = Trimmed(Fambt);
    const QString vak = Trimmed(Fvak);
    const bool gelijkstelling = Ingerichteambten::IsSecundairHoofdstructuur(hs)
                                && OneOf(ambt, {"00000004", "00000005", "00000006", "00000007", "00000008"});
    const bool sg = (OneOf(vak, {"00000790", "00000791", "00000806", "00001779"})
                     && OneOf(ambt, {"00000013", "00000070"}))
                    || (vak == QLatin1String("00000789")
                        && OneOf(ambt, {"00000236", "00000237", "00000238", "00000242", "00000243", "00000244",
                                        "00000245"}))
                    || (vak == QLatin1String("00000805")
                        && OneOf(ambt, {"00000070", "00000242", "00000243", "00000244", "00000245"}));
    if (!gelijkstelling && !sg)
        return;
    try {
        // Nothing has been appended yet, so a combination that has ended can leave without a
        // Cancel.
        if (!EndsAfter(Fdatum_einde, FImporter->CurrentDateTime()))
            return;
        FHasChanges = false;
        FDataset->Append();
        // Runs before the copy, unlike for the offices: there is no stored row to compare with, so
        // no change check has to come first.
        if (FImporter->OnAfterInsertRecord)
            FImporter->OnAfterInsertRecord(GeneratorName(), FID, FChangedBy, FChangedOn);
        if (CopyRecord()) {
            CopyBoolean(true, FOA_SGINSTELLING);
            // Has to follow CopyRecord, which writes the file's own value; on this ground the SG
            // row holds false whatever the file says.
            if (gelijkstelling)
                CopyBoolean(false, FOA_GELIJKSTELLING);
            FDataset->Post();
        } else {
            FDataset->Cancel();
        }
    } catch (const Exception& e) {
        // As with the offices, a failure is limited to the extra row, and the import carries on
        // with the dataset out of insert state.
        CancelEdit(FDataset);
        ++FExceptions;
        LineError(e.Message());
    }
}

QString TIngerichteVakkenImporter::KeyValue()
{
    return QStringList{Fko_vak->AsString(), Fko_ambt->AsString(), Fhs->AsString(), Fgraad->AsString()}.join(
        QLatin1Char('-'));
}
