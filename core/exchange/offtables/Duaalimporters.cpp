/*
 * Loads two CSV tables of the department through the shared CSV importer base, the second of which
 * refers to rows of the first and to rows of its own. In both importers InitFields binds the
 * dataset columns and the CSV cells, FindRecord locates the stored row by code and record type,
 * and CopyRecord fills it through the base's Copy helpers. The qualification importer also needs
 * its PrepareImport first: it fetches the two lookup datasets and settles the placeholder id, and
 * CopyRecord reads all three. AfterImportTable closes those lookups again.
 */
#include "exchange/offtables/Duaalimporters.h"

#include "db/Csvdataset.h"
#include "db/Db.h"
#include "exchange/offtables/Offtabellenimporter.h"
#include "types/Admtypescodes.h"

#include <QStringList>
#include <QVariantList>

namespace {

const QString& RecordTypeOfficial()
{
    static const QString o = QStringLiteral("O");
    return o;
}

// The CSV cell's value as a locate key: an empty cell is null, as the
// stored column is.
QVariant KeyOf(TField* field)
{
    return field->IsNull() || field->AsString().isEmpty() ? QVariant() : QVariant(field->AsString());
}

} // namespace

// --- standard trajectories ------------------------------------------------------------

TStandaardTrajectenDuaal::~TStandaardTrajectenDuaal() = default;

TTableImporterClass TStandaardTrajectenDuaal::StaticClass()
{
    // A local static is built on the first call and lives until the program ends, so the pointer
    // handed out stays valid and is the same at each call.
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TStandaardTrajectenDuaal>(
        {QStringLiteral("TStandaardTrajectenDuaal"), QStringLiteral("Duaal_standaardtrajecten"),
         QStringLiteral("Standaardtrajecten Duaal"), QStringLiteral("DSPDuaalTraject"),
         QStringLiteral("GEN_DUAALTRAJECT")});
    return &info;
}

// CopyRecord stores the position in this list, so "SOAO" is 0 and "DA" is 2 in the database.
// Moving or removing an entry would change the meaning of rows already stored; a new kind belongs
// at the end.
const QStringList& TStandaardTrajectenDuaal::SoortOvereenkomsten()
{
    static const QStringList kinds = {QStringLiteral("SOAO"), QStringLiteral("OAO"), QStringLiteral("DA"),
                                      QStringLiteral("XXXX")};
    return kinds;
}

// Cuts after the first "duaal" that is followed by a blank and a bracket. "Bakker duaal
// (voltijds)" has its match at 7, keeps 7 + 5 = 12 characters and gives "Bakker duaal". The search
// is case sensitive, so a text with "Duaal (" comes back whole, just like one without a bracket,
// and then untrimmed.
QString TStandaardTrajectenDuaal::KorteOmschrijving(const QString& AOmschrijving)
{
    const int pos = AOmschrijving.indexOf(QLatin1String("duaal ("));
    if (pos < 0)
        return AOmschrijving;
    return AOmschrijving.left(pos + int(qstrlen("duaal"))).trimmed();
}

// The field pointers start as null, so this has to run before FindRecord, CopyRecord or KeyValue
// touches them.
void TStandaardTrajectenDuaal::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("DT_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("DT_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("DT_VERANDERDOP"));
    FDT_CODE = FDataset->FieldByName(QStringLiteral("DT_CODE"));
    FDT_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("DT_OMSCHRIJVING"));
    FDT_OMSCHRIJVINGVOLLEDIG = FDataset->FieldByName(QStringLiteral("DT_OMSCHRIJVINGVOLLEDIG"));
    FDT_GELDIGVAN = FDataset->FieldByName(QStringLiteral("DT_GELDIGVAN"));
    FDT_GELDIGTOT = FDataset->FieldByName(QStringLiteral("DT_GELDIGTOT"));
    FDT_SOORTOVEREENKOMST = FDataset->FieldByName(QStringLiteral("DT_SOORTOVEREENKOMST"));
    FDT_RECORDTYPE = FDataset->FieldByName(QStringLiteral("DT_RECORDTYPE"));
    FNummer = CsvField(QStringLiteral("Nummer standaardtraject"));
    FOmschrijving = CsvField(QStringLiteral("Omschrijving"));
    FKorteOmschrijving = CsvField(QStringLiteral("Korte omschrijving"));
    FArbeidsovereenkomst = CsvField(QStringLiteral("Arbeidsovereenkomst"));
    FBegindatum = CsvField(QStringLiteral("Begindatum"));
    FEinddatum = CsvField(QStringLiteral("Einddatum"));
}

// The code is built with the same MakeCodeLength call as in CopyRecord. The two must stay equal,
// or a row stored by one run would not be found by the next. The record type in the key keeps rows
// with another type out of the match.
bool TStandaardTrajectenDuaal::FindRecord()
{
    return FDataset->Locate(QStringLiteral("DT_CODE;DT_RECORDTYPE"),
                            QVariantList{MakeCodeLength(FNummer->AsString(), 4), RecordTypeOfficial()});
}

QString TStandaardTrajectenDuaal::FindRecordKey()
{
    // These are the columns FindRecord locates on, in the same order; change both together.
    return QStringLiteral("DT_CODE;DT_RECORDTYPE");
}

bool TStandaardTrajectenDuaal::CopyRecord()
{
    CopyString(MakeCodeLength(FNummer->AsString(), 4), FDT_CODE);
    // The short text is cut from the full description, which goes uncut into its own column on the
    // next line.
    CopyString(KorteOmschrijving(FOmschrijving->AsString()), FDT_OMSCHRIJVING);
    CopyString(FOmschrijving, FDT_OMSCHRIJVINGVOLLEDIG);
    CopyString(RecordTypeOfficial(), FDT_RECORDTYPE);
    CopyDateTime(FBegindatum, FDT_GELDIGVAN);
    CopyDateTime(FEinddatum, FDT_GELDIGTOT);
    // A kind the program does not know leaves what is stored.
    const int kind = SoortOvereenkomsten().indexOf(FArbeidsovereenkomst->AsString().trimmed());
    // Index 0 is a real kind ("SOAO"), so the test must let it through and stop only the -1 of a
    // failed search.
    if (kind >= 0)
        CopyInteger(kind, FDT_SOORTOVEREENKOMST);
    return true;
}

QString TStandaardTrajectenDuaal::KeyValue()
{
    return FNummer->AsString();
}

// --- qualifications -----------------------------------------------------------------

TKwalificatieImporter::~TKwalificatieImporter() = default;

TTableImporterClass TKwalificatieImporter::StaticClass()
{
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TKwalificatieImporter>(
        {QStringLiteral("TKwalificatieImporter"), QStringLiteral("Duaal_kwalificaties"),
         QStringLiteral("Kwalificaties Duaal"), QStringLiteral("DSPKwalificaties"),
         QStringLiteral("GEN_DUAALKWALIFICATIE")});
    return &info;
}

QString TKwalificatieImporter::DummyCode()
{
    return QStringLiteral("DUMMY");
}

void TKwalificatieImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    TCSVTableImporter::PrepareImport(typeImport, admgroep);
    // Reads the same provider as the import itself, since a parent qualification is a row of the
    // table being filled. CopyRecord refreshes and searches it while it fills a row of FDataset.
    fcdsbovenliggende = GetDataset(ProviderName());
    fcdstraject = GetDataset(QStringLiteral("DSPDuaalTraject"));
    PrepareDummyTraject();
}

// Leaves FDTID_DUMMY filled and the trajectory dataset as it was found: closed again if it was
// closed, otherwise back on the row it stood on. The id of that row is noted before the first
// Locate moves the cursor; a null id means there is no row to return to.
void TKwalificatieImporter::PrepareDummyTraject()
{
    const bool wasOpen = fcdstraject->Active();
    const QVariant current =
        wasOpen ? fcdstraject->FieldByName(QStringLiteral("DT_ID"))->Value() : QVariant();
    if (!wasOpen)
        fcdstraject->Open();
    TField* id = fcdstraject->FieldByName(QStringLiteral("DT_ID"));
    // Searches on the code alone and ignores case, so a row stored as "dummy" is reused rather
    // than joined by a second one.
    if (fcdstraject->Locate(QStringLiteral("DT_CODE"), DummyCode(), loCaseInsensitive)) {
        FDTID_DUMMY = id->AsInteger();
    } else {
        // Numbered by the trajectories' generator like every other row: a
        // number of its own would be handed out again by the generator.
        TField* by = fcdstraject->FieldByName(QStringLiteral("DT_VERANDERDDOOR"));
        TField* on = fcdstraject->FieldByName(QStringLiteral("DT_VERANDERDOP"));
        fcdstraject->Append();
        try {
            // The callback is optional. It receives the generator's name with the id and change
            // fields of the new row; when it is absent the id can still be null after Post, which
            // is handled below.
            if (FImporter->OnAfterInsertRecord)
                FImporter->OnAfterInsertRecord(QStringLiteral("GEN_DUAALTRAJECT"), id, by, on);
            // Fills in the change moment only if the callback left it empty.
            if (on->IsNull())
                on->SetValue(FImporter->CurrentDateTime());
            fcdstraject->FieldByName(QStringLiteral("DT_CODE"))->SetAsString(DummyCode());
            fcdstraject->FieldByName(QStringLiteral("DT_OMSCHRIJVING"))
                ->SetAsString(QStringLiteral("Dummy duaal traject"));
            fcdstraject->FieldByName(QStringLiteral("DT_OMSCHRIJVINGVOLLEDIG"))
                ->SetAsString(QStringLiteral("Dummy duaal traject"));
            fcdstraject->FieldByName(QStringLiteral("DT_GELDIGVAN"))->SetAsDate(QDate(2023, 9, 1));
            fcdstraject->FieldByName(QStringLiteral("DT_GELDIGTOT"))->SetAsDate(QDate(4444, 12, 31));
            // 0 is the position of "SOAO" in SoortOvereenkomsten.
            fcdstraject->FieldByName(QStringLiteral("DT_SOORTOVEREENKOMST"))->SetAsInteger(0);
            fcdstraject->FieldByName(QStringLiteral("DT_RECORDTYPE"))->SetAsString(RecordTypeOfficial());
            fcdstraject->Post();
        } catch (...) {
            // Drops the half-filled row before the error travels on, so the dataset does not stay
            // in insert state. Once Post has succeeded the state is different and there is nothing
            // to cancel.
            if (fcdstraject->State() == dsInsert)
                fcdstraject->Cancel();
            throw;
        }
        if (id->IsNull()) {
            // The server numbered it: read it back.
            fcdstraject->Refresh();
            // The id field reads the current row, so the cursor must stand on the placeholder
            // before the number is taken.
            fcdstraject->Locate(QStringLiteral("DT_CODE"), DummyCode(), loCaseInsensitive);
        }
        FDTID_DUMMY = id->AsInteger();
    }
    if (!wasOpen)
        fcdstraject->Close();
    else if (!current.isNull())
        fcdstraject->Locate(QStringLiteral("DT_ID"), current);
}

void TKwalificatieImporter::AfterImportTable()
{
    TCSVTableImporter::AfterImportTable();
    for (TDataSet* ds : {fcdsbovenliggende, fcdstraject}) {
        // The pointers are still null when PrepareImport stopped before fetching them.
        if (ds)
            ds->Close();
    }
}

void TKwalificatieImporter::InitFields()
{
    FID = FDataset->FieldByName(QStringLiteral("KW_ID"));
    FChangedBy = FDataset->FieldByName(QStringLiteral("KW_VERANDERDDOOR"));
    FChangedOn = FDataset->FieldByName(QStringLiteral("KW_VERANDERDOP"));
    FKW_BOVENLIGGEND_FK = FDataset->FieldByName(QStringLiteral("KW_BOVENLIGGEND_FK"));
    FKW_CODE = FDataset->FieldByName(QStringLiteral("KW_CODE"));
    FKW_DUAALTRAJECT_FK = FDataset->FieldByName(QStringLiteral("KW_DUAALTRAJECT_FK"));
    FKW_GELDIGTOT = FDataset->FieldByName(QStringLiteral("KW_GELDIGTOT"));
    FKW_GELDIGVAN = FDataset->FieldByName(QStringLiteral("KW_GELDIGVAN"));
    FKW_NIVEAU = FDataset->FieldByName(QStringLiteral("KW_NIVEAU"));
    FKW_OMSCHRIJVING = FDataset->FieldByName(QStringLiteral("KW_OMSCHRIJVING"));
    FKW_RECORDTYPE = FDataset->FieldByName(QStringLiteral("KW_RECORDTYPE"));
    FKW_SOORTKWALIFICATIE = FDataset->FieldByName(QStringLiteral("KW_SOORTKWALIFICATIE"));
    FKW_FLAGS = FDataset->FieldByName(QStringLiteral("KW_FLAGS"));
    FKW_STRUCTONDNR = FDataset->FieldByName(QStringLiteral("KW_STRUCTONDNR"));
    FId = CsvField(QStringLiteral("Id"));
    FNummer = CsvField(QStringLiteral("Nummer standaardtraject"));
    FSoort = CsvField(QStringLiteral("Soort kwalificatie"));
    FKwalificatie = CsvField(QStringLiteral("Kwalificatie"));
    FNiveau = CsvField(QStringLiteral("Niveau"));
    FBovenliggende = CsvField(QStringLiteral("Bovenliggende kwalificatie"));
    FBegindatum = CsvField(QStringLiteral("Begindatum"));
    FEinddatum = CsvField(QStringLiteral("Einddatum"));
    FUitreikbaar = CsvField(QStringLiteral("Uitreikbaar"));
    FStructuuronderdeel = CsvField(QStringLiteral("Nummer structuuronderdeel"));
}

bool TKwalificatieImporter::FindRecord()
{
    // The part number belongs to the key: the same code with another part number does not match
    // here, although CopyRecord turns down any code its lookup already holds.
    return FDataset->Locate(
        QStringLiteral("KW_CODE;KW_RECORDTYPE;KW_STRUCTONDNR"),
        QVariantList{MakeCodeLength(FId->AsString(), 4), RecordTypeOfficial(), KeyOf(FStructuuronderdeel)});
}

QString TKwalificatieImporter::FindRecordKey()
{
    return QStringLiteral("KW_CODE;KW_RECORDTYPE;KW_STRUCTONDNR");
}

// Fills new rows only. As soon as the lookup holds the code with the official record type,
// whatever its part number, the result is false and nothing is copied, so the first row stored for
// a code wins.
bool TKwalificatieImporter::CopyRecord()
{
    const QString code = MakeCodeLength(FId->AsString(), 4);
    // What earlier records of this run stored must be found too.
    fcdsbovenliggende->Refresh();
    if (fcdsbovenliggende->Locate(QStringLiteral("KW_CODE;KW_RECORDTYPE"),
                                  QVariantList{code, RecordTypeOfficial()}))
        return false;

    // A new row needs a starting number in the flags column before CopyFlag further down changes
    // one flag in it.
    if (FDataset->State() == dsInsert)
        CopyInteger(0, FKW_FLAGS);
    CopyString(RecordTypeOfficial(), FKW_RECORDTYPE);
    CopyString(code, FKW_CODE);
    CopyString(FKwalificatie, FKW_OMSCHRIJVING);
    CopyDateTime(FBegindatum, FKW_GELDIGVAN);
    CopyDateTime(FEinddatum, FKW_GELDIGTOT);
    // An empty level is stored as 0 without asking the cell for a number.
    CopyInteger(FNiveau->AsString().trimmed().isEmpty() ? 0 : FNiveau->AsInteger(), FKW_NIVEAU);
    CopyString(FStructuuronderdeel, FKW_STRUCTONDNR);

    // The parent is searched with the part number of the row being filled, so FKW_STRUCTONDNR must
    // have been copied before this point. A parent is found only if it is already stored, which
    // makes the order of the records in the file matter.
    const bool parentFound =
        fcdsbovenliggende->Locate(QStringLiteral("KW_CODE;KW_RECORDTYPE;KW_STRUCTONDNR"),
                                  QVariantList{MakeCodeLength(FBovenliggende->AsString(), 4),
                                               RecordTypeOfficial(), FKW_STRUCTONDNR->Value()});
    CopyPointer(parentFound ? fcdsbovenliggende->FieldByName(QStringLiteral("KW_ID"))->AsInteger() : -1,
                FKW_BOVENLIGGEND_FK);

    const bool trajectFound =
        fcdstraject->Locate(QStringLiteral("DT_CODE;DT_RECORDTYPE"),
                            QVariantList{MakeCodeLength(FNummer->AsString(), 4), RecordTypeOfficial()});
    // A trajectory number that is not found falls back on the placeholder id from PrepareImport,
    // so the qualification still gets a link.
    CopyPointer(trajectFound ? fcdstraject->FieldByName(QStringLiteral("DT_ID"))->AsInteger() : FDTID_DUMMY,
                FKW_DUAALTRAJECT_FK);

    // Only "1", blanks around it aside, counts as yes; an empty cell or any other text counts as
    // no.
    CopyFlag(FUitreikbaar->AsString().trimmed() == QLatin1String("1"), FKW_FLAGS, flgUitreikbaar);

    // Only the first character of the cell is compared, and the position of the matching code is
    // what gets stored. An empty cell or an unknown letter writes nothing to the column.
    const QString soort = FSoort->AsString().left(1);
    for (int i = 0; i < int(std::size(Admtypes::TDuaalKwalificatieTypeCode)); ++i) {
        if (!soort.isEmpty() && soort == Admtypes::TDuaalKwalificatieTypeCode[i])
            CopyInteger(i, FKW_SOORTKWALIFICATIE);
    }
    return true;
}

QString TKwalificatieImporter::KeyValue()
{
    return FId->AsString();
}
