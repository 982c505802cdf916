/*
 * Brings the SCHOOL table in line with the institutions API, one pass per institution and main
 * structure. PrepareImport opens the lookup tables, fixes the fallback ids and fetches one merged
 * institution list; DoExecute then walks that list and puts the current institution, index and
 * code in members. FindRecord reads those members, resolves the code to an id and positions the
 * dataset on a stored row. CopyRecord relies on that position and those ids to decide whether the
 * row may change. AfterImportTable closes the lookups once the walk is done.
 */
#include "exchange/offtables/Instellingimporter.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "exchange/deptapi/Depmodels.h"
#include "exchange/deptapi/Deprestclient.h"
#include "exchange/offtables/Admgroepimporter.h"
#include "exchange/offtables/Depapibron.h"
#include "exchange/offtables/Offtabellenimporter.h"

#include <QVariantList>

namespace {

// Cuts text the way a sized string column would hold it. Without this an overlong value would
// differ from its stored, shortened form on every run: with a size of 4, "12345" has to be
// compared as "1234".
QString CutTo(const QString& text, const TField* field)
{
    return field->DataType() == TFieldType::ftString && field->Size() > 0 ? text.left(field->Size()) : text;
}

// A missing code object counts as an empty code, so callers can compare without a null check.
QString CodeOf(const TDepCodeOmschrijving* c)
{
    return c ? c->code() : QString();
}

// Case and surrounding blanks are ignored, so " e" counts as recognised; an absent status does
// not.
bool IsErkend(const TDepInstellingDetail& is)
{
    return CodeOf(is.instelling_status_erkenning()).trimmed().toUpper() == QLatin1String("E");
}

} // namespace

TScholenAPIImporter::TScholenAPIImporter(TOffTabellenImporter* AImporter, const QString& ACsvDownloadLink,
                                         const QDateTime& FilterDate)
    : TAPITableImporter(AImporter, ACsvDownloadLink, FilterDate)
{
}

// Defined here and not in the header, because the unique_ptr member needs the complete list type
// to delete it and the header only forward-declares that type.
TScholenAPIImporter::~TScholenAPIImporter() = default;

TTableImporterClass TScholenAPIImporter::StaticClass()
{
    // Built on the first call and kept for the whole run, so the returned pointer stays valid and
    // is the same on each call.
    static const TTableImporterClassInfo info = Tableimporter::DefineClass<TScholenAPIImporter>(
        {QStringLiteral("TScholenAPIImporter"), QStringLiteral("scholen"), QStringLiteral("Instellingen API"),
         QStringLiteral("DSPSchool"), QStringLiteral("GEN_SCHOOL")});
    return &info;
}

bool TScholenAPIImporter::IsTypeZonderHoofdstructuur(const QString& ATypeCode)
{
    return ATypeCode == QLatin1String("400") || ATypeCode == QLatin1String("410") ||
           ATypeCode == QLatin1String("420");
}

// Splits at the first "_" together with Busnummer: "12_A_3" gives number "12" and box "A_3", while
// "12" stays whole and has no box.
QString TScholenAPIImporter::Huisnummer(const QString& ANummer)
{
    return ANummer.section(QLatin1Char('_'), 0, 0).trimmed();
}

QString TScholenAPIImporter::Busnummer(const QString& ANummer)
{
    const int pos = ANummer.indexOf(QLatin1Char('_'));
    return pos < 0 ? QString() : ANummer.mid(pos + 1).trimmed();
}

void TScholenAPIImporter::PrepareImport(const QString& typeImport, int admgroep)
{
    Q_UNUSED(typeImport);
    Q_UNUSED(admgroep);
    FImporter->Log(QStringLiteral("Importeren van gegevens uit \"%s\""), {Description()});
    PrepareDataset();
    // Needs the dataset from PrepareDataset, and must itself come before SetDatasetProperties and
    // the insert handler below, which use the field pointers it fills.
    InitFields();
    PrepareInstellingList();

    FFindRecordKey = FindRecordKey();
    FImporter->SetDatasetProperties(FDataset, FID, FChangedBy, FChangedOn);
    FHOOF = GetParamsDataset(QStringLiteral("HOOF"), QString(), false);
    FGemeenten = GetDataset(QStringLiteral("DSPSelectGemeente"));
    FScholenGemeenschappen = GetDataset(QStringLiteral("DSPSelectScholenGemeenschap"));
    FInrichtendeMachten = GetDataset(QStringLiteral("DSPSelectIM"));
    FInstellingSchool = GetDataset(QStringLiteral("DSPSelectInstellingSchool"));

    // Row 0 is accepted as the fallback municipality only when its name reads "ONBEKEND" in any
    // case. Since 0 is a real id here, -1 stands for "no fallback".
    defGMID = FGemeenten->Locate(QStringLiteral("GM_ID"), 0) &&
                      FGemeenten->FieldByName(QStringLiteral("GM_DEELGEMEENTE"))->AsString().toUpper() ==
                          QLatin1String("ONBEKEND")
                  ? 0
                  : -1;
    defSG = FScholenGemeenschappen->Locate(QStringLiteral("SG_NUMMER"), QStringLiteral("000"))
                ? FScholenGemeenschappen->FieldByName(QStringLiteral("SG_ID"))->AsInteger()
                : -1;
    defIM = FInrichtendeMachten->Locate(QStringLiteral("IM_NUMMER"), QStringLiteral("000"))
                ? FInrichtendeMachten->FieldByName(QStringLiteral("IM_ID"))->AsInteger()
                : -1;

    TField* flags = FSC_FLAGS;
    // A new row starts with flags 0, so the recognised bit is set on a known value. FHasChanges is
    // cleared after that assignment, not before it.
    FDataset->AfterInsert = [this, flags](TDataSet&) {
        flags->SetAsInteger(0);
        FHasChanges = false;
    };
}

void TScholenAPIImporter::PrepareInstellingList()
{
    std::unique_ptr<TDepTabelAPi> api = Depapibron::CreateDepApi(FImporter);
    const QDate volgendSchooljaar =
        Admgroepimporter::VolgendSchooljaarBegin(FImporter->CurrentDateTime().date());

    FImporter->Log(QStringLiteral("Begin het laden van instellingen"));
    FInstellingen =
        api->GetInstellingenMetHS({{QStringLiteral("zoek_instelling_gewijzigd_sinds"),
                                    getFilterDate().date().toString(QStringLiteral("yyyy-MM-dd"))}});
    // No answer becomes an empty list, so the institutions of the next school year can still be
    // added and DoExecute has a list to walk.
    if (!FInstellingen)
        FInstellingen = std::make_unique<TDepInstellingListResponse>();

    FImporter->Log(QStringLiteral("Begin het laden van instellingen nieuwe schooljaar"));
    std::unique_ptr<TDepInstellingListResponse> nieuw = api->GetInstellingenMetHS(
        {{QStringLiteral("filter_situatiedatum"), volgendSchooljaar.toString(QStringLiteral("yyyy-MM-dd"))}});
    if (nieuw) {
        TDepList<TDepInstellingDetail>* list = nieuw->content();
        // The index moves only when an item stays. Extract takes the item out, so the next one
        // slides into position i; a plain ++i would skip it.
        for (int i = 0; i < list->Count();) {
            const TDepInstellingDetail* is = list->Items(i);
            // Keeps only institutions that DoExecute can import: those with a main structure, or
            // of a type that gets "000" there.
            const bool gewenst = is->Hoofdstructuren()->Count() > 0 ||
                                 IsTypeZonderHoofdstructuur(CodeOf(is->instelling_type()));
            // An institution already in the list of changed ones is not added again, so it is
            // imported once, with the data of the first request.
            if (gewenst && !FInstellingen->GetInstelling(is->instelling_nummer()))
                FInstellingen->content()->Add(list->Extract(i));
            else
                ++i;
        }
    }

    const int count = FInstellingen->content()->Count();
    FImporter->Log(QStringLiteral("    %d Instellingen geladen"), {count});
    FImporter->StepInit(QStringLiteral("Importeren van \"") + Description() + QLatin1Char('"'), count);
}

void TScholenAPIImporter::DoExecute()
{
    TDepList<TDepInstellingDetail>* list = FInstellingen->content();
    for (int i = 0; i < list->Count(); ++i) {
        FImporter->Step(i + 1);
        FCurrentIS = list->Items(i);
        TStringList* structuren = FCurrentIS->Hoofdstructuren();
        // Must precede the loop, which then runs once for "000". An institution of another type
        // without main structures gives no pass at all.
        if (structuren->Count() == 0 && IsTypeZonderHoofdstructuur(CodeOf(FCurrentIS->instelling_type())))
            FCurrentIS->AddHoofdstructuur(QStringLiteral("000"));
        // Last to first matters for rows shared by several codes. With "111" and "211" listed in
        // that order, "211" is stored first, and "111" then finds that row and is refused by
        // CopyRecord.
        for (int index = structuren->Count() - 1; index >= 0; --index) {
            FCurrentIndex = index;
            FCurrentHS = structuren->Strings(index);
            BeforeImportRecord();
            ImportRecord();
            AfterImportRecord();
        }
    }
}

void TScholenAPIImporter::AfterImportTable()
{
    TAPITableImporter::AfterImportTable();
    for (TDataSet* ds : {FGemeenten, FScholenGemeenschappen, FInrichtendeMachten, FInstellingSchool}) {
        if (ds)
            ds->Close();
    }
    // It points into the institution list, so it is not left set after the run.
    FCurrentIS = nullptr;
}

void TScholenAPIImporter::InitFields()
{
    const auto f = [this](const char* name) { return FDataset->FieldByName(QString::fromLatin1(name)); };
    FID = f("SC_ID");
    FChangedBy = f("SC_VERANDERDDOOR");
    FChangedOn = f("SC_VERANDERDOP");
    FSC_INSTELLINGSNUMMER = f("SC_INSTELLINGSNUMMER");
    FSC_HOOFDSTRUCTUUR_FKP = f("SC_HOOFDSTRUCTUUR_FKP");
    FSC_STRAAT = f("SC_STRAAT");
    FSC_STRAATNR = f("SC_STRAATNR");
    FSC_STRAATBUS = f("SC_STRAATBUS");
    FSC_GEMEENTE_FK = f("SC_GEMEENTE_FK");
    FSC_TELEFOON = f("SC_TELEFOON");
    FSC_FAX = f("SC_FAX");
    FSC_EMAIL = f("SC_EMAIL");
    FSC_WWW = f("SC_WWW");
    FSC_SCHOLENGEMEENSCHAP_FK = f("SC_SCHOLENGEMEENSCHAP_FK");
    FSC_INRICHTENDEMACHT_FK = f("SC_INRICHTENDEMACHT_FK");
    FSC_NAAM = f("SC_NAAM");
    FSC_DATUMOPRICHTING = f("SC_DATUMOPRICHTING");
    FSC_DATUMOPHEFFING = f("SC_DATUMOPHEFFING");
    FSC_DATUMELEKTRONISCH = f("SC_DATUMELEKTRONISCH");
    FSC_FLAGS = f("SC_FLAGS");
    FP_CODE = f("P_CODE");
}

// Looks first for the exact pair of number and main structure, then for the number alone. If "211"
// comes in and only a "111" row exists, the second search finds that row and CopyRecord can move
// it to "211".
bool TScholenAPIImporter::FindRecord()
{
    const QString hs = FCurrentIS->Hoofdstructuren()->Strings(FCurrentIndex);
    FCurrentHS = hs;
    FCurrentHSID = FHOOF->GetIdFromCode(hs);
    FHSID = FCurrentHSID;
    // An unknown code leaves id -1 and an empty code; CopyRecord refuses the record on that id.
    // The local hs keeps the original text for the test further down.
    if (FCurrentHSID == -1)
        FCurrentHS.clear();
    FCurrentScNR = MakeCodeLength(QString::number(FCurrentIS->instelling_nummer()), 6);
    if (FDataset->Locate(QStringLiteral("SC_INSTELLINGSNUMMER;SC_HOOFDSTRUCTUUR_FKP"),
                         QVariantList{FCurrentScNR, FCurrentHSID}))
        return true;
    // Secondary schools keep one row per main structure; any other
    // institution has one row, whatever main structure it was stored under.
    if (hs == QLatin1String("311") || hs == QLatin1String("312"))
        return false;
    return FDataset->Locate(QStringLiteral("SC_INSTELLINGSNUMMER"), FCurrentScNR);
}

QString TScholenAPIImporter::FindRecordKey()
{
    return QStringLiteral("SC_INSTELLINGSNUMMER;SC_HOOFDSTRUCTUUR_FKP");
}

// Uses what FindRecord stored, so it describes the current record only after that call:
// "123456_211", or "123456_" when the code is unknown.
QString TScholenAPIImporter::KeyValue()
{
    return FCurrentScNR + QLatin1Char('_') + FCurrentHS;
}

// A row without a main structure gives an empty string, which sorts before each real code, so
// CopyRecord treats the incoming code as later.
QString TScholenAPIImporter::StoredHoofdstructuur() const
{
    return FSC_HOOFDSTRUCTUUR_FKP->IsNull() ? QString()
                                            : FHOOF->GetCodeFromId(FSC_HOOFDSTRUCTUUR_FKP->AsInteger());
}

// Compares the values in the form in which they are stored, cut to the field size and with the
// house number already split. It reads the current row of the dataset, so FindRecord must have
// positioned it.
bool TScholenAPIImporter::StoredDiffers(const QString& huisnummer, const QString& bus) const
{
    const TDepInstellingDetail& is = *FCurrentIS;
    if (FSC_NAAM->AsString() != CutTo(is.instelling_naam_volledig(), FSC_NAAM) ||
        FSC_TELEFOON->AsString() != CutTo(is.instelling_telefoon(), FSC_TELEFOON) ||
        FSC_EMAIL->AsString() != CutTo(is.instelling_email(), FSC_EMAIL) ||
        FSC_WWW->AsString() != CutTo(is.instelling_website(), FSC_WWW) ||
        FSC_STRAAT->AsString() != CutTo(is.instelling_straatnaam(), FSC_STRAAT) ||
        FSC_STRAATNR->AsString().trimmed() != CutTo(huisnummer, FSC_STRAATNR) ||
        FSC_STRAATBUS->AsString().trimmed() != CutTo(bus, FSC_STRAATBUS))
        return true;
    // The row holds a municipality id, not a postcode, so the code is read back through the
    // lookup. With no municipality it stays empty and differs from any postcode the register
    // gives.
    QString postcode;
    if (!FSC_GEMEENTE_FK->IsNull() &&
        FGemeenten->Locate(QStringLiteral("GM_ID"), FSC_GEMEENTE_FK->AsInteger()))
        postcode = FGemeenten->FieldByName(QStringLiteral("GM_POSTNUMMER"))->AsString();
    if (postcode != is.instelling_postcode())
        return true;
    return ((FSC_FLAGS->AsInteger() & flgErkend) != 0) != IsErkend(is);
}

bool TScholenAPIImporter::IsLocked(const QString& storedHS) const
{
    // No row for this school and main structure means not locked.
    if (!FInstellingSchool->Locate(QStringLiteral("SC_ID;IS_HOOFDSTRUCTUUR"),
                                   QVariantList{FID->AsInteger(), storedHS}))
        return false;
    // The school locks a main structure with the sign bit of the flags.
    return FInstellingSchool->FieldByName(QStringLiteral("IS_FLAGS"))->AsInteger() < 0;
}

bool TScholenAPIImporter::CopyRecord()
{
    if (FCurrentHSID == -1)
        return false;
    const TDepInstellingDetail& is = *FCurrentIS;
    const QString huisnummer = Huisnummer(is.instelling_huisnummer());
    const QString bus = Busnummer(is.instelling_huisnummer());
    const bool inserting = FDataset->State() == dsInsert;
    QString stored;
    // Stays true for a new row. For an existing one it means the incoming code sorts after the
    // stored one, as "311" does after "211"; an equal code is not later.
    bool later = true;
    if (!inserting) {
        stored = StoredHoofdstructuur();
        later = QString::compare(FCurrentHS, stored, Qt::CaseSensitive) > 0;
        if ((stored == QLatin1String("211") && FCurrentHS == QLatin1String("111")) ||
            (stored == QLatin1String("221") && FCurrentHS == QLatin1String("121")))
            return false;
        const bool internaatOfVolwassenen = stored.startsWith(QLatin1Char('i'), Qt::CaseInsensitive) ||
                                            stored == QLatin1String("317") || stored == QLatin1String("417");
        // Digits sort before letters, so a numeric code never replaces one starting with "i";
        // likewise "211" is refused on a "317" row. An equal code passes and can still refresh the
        // other fields.
        if (internaatOfVolwassenen && QString::compare(FCurrentHS, stored, Qt::CaseSensitive) < 0)
            return false;
        // An equal or earlier code is worth a write only when the address, contact data or
        // recognition changed.
        if (!later && !StoredDiffers(huisnummer, bus))
            return false;
        // The lock is looked up under the stored code, not the incoming one, so a locked row
        // cannot be moved to another main structure either.
        if (IsLocked(stored))
            return false;
    }

    // Checked after the refusals above, so a missing "000" row stops the import only when a record
    // is about to be written.
    if (defSG == -1)
        Qumoutils::RaiseQumoError(QStringLiteral(
            "Er is geen scholengemeenschap met code 000 gevonden voor onbekende scholengemeenschappen.\r\n"
            "Contacteer QUMO indien u meer uitleg wenst"));
    if (defIM == -1)
        Qumoutils::RaiseQumoError(QStringLiteral(
            "Er is geen inrichtende macht met code 000 gevonden voor onbekende inrichtende machten.\r\n"
            "Contacteer QUMO indien u meer uitleg wenst."));

    CopyString(FCurrentScNR, FSC_INSTELLINGSNUMMER);
    // An earlier code may refresh the other fields of a row but not its main structure: "111"
    // arriving on a "311" row leaves the id of "311".
    if (inserting || later)
        CopyInteger(FCurrentHSID, FSC_HOOFDSTRUCTUUR_FKP);
    CopyString(FCurrentHS, FP_CODE);
    // Only empty links get the fallback, so a school community or governing body already stored is
    // kept.
    if (FSC_SCHOLENGEMEENSCHAP_FK->IsNull())
        CopyInteger(defSG, FSC_SCHOLENGEMEENSCHAP_FK);
    if (FSC_INRICHTENDEMACHT_FK->IsNull())
        CopyInteger(defIM, FSC_INRICHTENDEMACHT_FK);
    CopyString(is.instelling_naam_volledig(), FSC_NAAM);
    CopyString(is.instelling_telefoon(), FSC_TELEFOON);
    CopyString(is.instelling_email(), FSC_EMAIL);
    CopyString(is.instelling_website(), FSC_WWW);
    CopyString(is.instelling_straatnaam(), FSC_STRAAT);
    CopyString(huisnummer, FSC_STRAATNR);
    CopyString(bus, FSC_STRAATBUS);
    CopyLookup(FGemeenten, QStringLiteral("GM_POSTNUMMER"), is.instelling_postcode(),
               FGemeenten->FieldByName(QStringLiteral("GM_ID")), FSC_GEMEENTE_FK, defGMID);
    CopyFlag(IsErkend(is), FSC_FLAGS, flgErkend);
    return true;
}
