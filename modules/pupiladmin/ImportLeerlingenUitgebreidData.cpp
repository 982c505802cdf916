// The rows of the extended pupil import: every data line of the CSV file
// read into the row dataset, its values checked, its codes resolved to
// record ids, and the line compared with the school's pupils, enrolments
// and careers and with the other lines of the file.

#include "ImportLeerlingenUitgebreid.h"
#include "rtl/Literal.h"

#include "checks/Insz.h"
#include "classes/Classes.h"
#include "comn/Contactvalidation.h"
#include "comn/Qumoutils.h"
#include "db/Datasetcloser.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "pupils/Importleerlingenuitgebreidcommon.h"
#include "rtl/Datetime.h"
#include "types/Dbchecks.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <initializer_list>
#include <utility>

namespace {

// Rows of the target-field table that the checks single out.
enum : int {
    // The numbers are positions in the table behind TCSVImportQumoFields::Field, and
    // GetLinkedQumoIndex hands back the same numbers, so a constant has to move together with its
    // table row. Several loops also count on neighbouring rows staying together: the transfer
    // reaches the father's address as rVaderAdresLeerling + 5, which is 41 + 5 = 46,
    // rVaderAdresPostnummer.
    rVoornaam = 1,
    rNaam = 2,
    rGeboortedatum = 5,
    rGeslacht = 6,
    rGeboortegemeente = 7,
    rGeboortepostnummer = 8,
    rRijksregisternummer = 9,
    rBisnummer = 10,
    rNationaliteit = 11,
    rOfficieelAdresStraat = 16,
    rOfficieelAdresNummer = 17,
    rOfficieelAdresBus = 18,
    rOfficieelAdresGemeente = 19,
    rOfficieelAdresPostnummer = 20,
    rOfficieelAdresNaam = 22,
    rVaderWenstEmails = 34,
    rVaderEmailadres = 35,
    rVaderWenstSMS = 36,
    rVaderGSM = 37,
    rVaderNationaliteit = 39,
    rVaderAdresLeerling = 41,
    rVaderAdresGemeente = 45,
    rVaderAdresPostnummer = 46,
    rMoederWenstEmails = 53,
    rMoederEmailadres = 54,
    rMoederWenstSMS = 55,
    rMoederGSM = 56,
    rMoederNationaliteit = 58,
    rMoederAdresLeerling = 60,
    rMoederAdresGemeente = 64,
    rMoederAdresPostnummer = 65,
    rVoogdWenstEmails = 72,
    rVoogdEmailadres = 73,
    rVoogdWensSMS = 74,
    rVoogdGSM = 75,
    rVoogdAdresLeerling = 76,
    rVoogdAdresGemeente = 80,
    rVoogdAdresPostnummer = 81,
    rDatumInschrijving = 111,
    rAanmeldingstijdstip = 112,
    rKlascode = 141,
    rKlasgroepcode = 142,
    rAdministratieveGroep = 143,
    rRegime = 146,
    rFinancierbaarheid = 147,
    rRondtrekkendBeroep = 151,
    rGeboortedatumOnbekend = 167,
    rLoopbaanVan = 168,
    rLoopbaanTot = 169,
    rVaderRijksregisternummer = 170,
    rMoederRijksregisternummer = 171,
    rVoogdRijksregisternummer = 172,
    // The payer's rows 173 to 187 form one block that ClearLastendragerFields empties by counting
    // through it. The two co-parenthood rows, 188 and 189, lie outside that range and are cleared
    // separately by CheckLastendragerData.
    rTypeLastendrager = 173,
    rLastendragerVoornaam = 174,
    rLastendragerNaam = 175,
    rLastendragerAdresStraat = 176,
    rLastendragerAdresNummer = 177,
    rLastendragerAdresBus = 178,
    rLastendragerAdresGemeente = 179,
    rLastendragerAdresPostnummer = 180,
    rLastendragerAanspreking = 181,
    rLastendragerAdresNaam = 182,
    rLastendragerAdresTelefoon = 183,
    rLastendragerAdresGSM = 184,
    rLastendragerAdresEmail = 185,
    rLastendragerMailing = 186,
    rLastendragerRijksregisternummer = 187,
    rLastendragerCoouderschap = 188,
    rLastendragerCoouderschapPercentage = 189,
};

constexpr auto cWarningsField = "WarningsField";
constexpr auto cLeerlingExistsField = "LeerlingExistsField";
constexpr auto cInschrijvingExistsField = "InschrijvingExistsField";
constexpr auto cLoopbaanExistsField = "LoopbaanExistsField";
constexpr auto cStrippedZerosCode = "StrippedZerosCode";
constexpr auto cNietGeimporteerd = "De velden voor de lastendrager worden niet geïmporteerd in de database";
constexpr auto cMoetWaarde = "Veld '%1' moet een waarde hebben.";
// %1 names the number, %2 is the value given, %3 the error code without its first two characters
// and %4 a closing remark on the consequence, which is empty except for the payer.
constexpr auto cOngeldigINSZ = "Het %1 wordt niet geïmporteerd omdat de waarde ervan (%2) ongeldig is (Foutcode: %3). %4";
// Used both when too few codes are given to search at all and when the search finds neither a
// class nor an administrative group.
constexpr auto cGeenLoopbaanCodes = "Kan geen loopbaan maken omdat voor de gegeven klascode (%1), klasgroepcode (%2) en "
                                    "adm. groepcode (%3) geen klasgroep, vakkenpakket en adm. groep bepaald konden worden.";
constexpr auto cOnbekend = "onbekend";

// The end of an enrolment that has not ended.
const QDate cOpenEinde(2999, 6, 30);

QString RowName(int row)
{
    return TCSVImportQumoFields::GetFieldName(row);
}

QString RowDescription(int row)
{
    return TCSVImportQumoFields::GetDescription(row);
}

// Compares exactly: any cell other than "Yes" counts as no.
bool IsYes(const char* cell)
{
    return qstrcmp(cell, "Yes") == 0;
}

// The checks read dates and times in the program's own short formats.
TDateTime ReadDate(const QString& text)
{
    // 0 stands for "no date" throughout the line checks, so a text that cannot be parsed and an
    // empty one look alike there. The message about an invalid date comes from CheckFieldValue,
    // not from here.
    TDateTime value = 0;
    return Sysutils::TryStrToDate(text, value) ? value : 0;
}

TDateTime ReadDateTime(const QString& text)
{
    // Gives 0 on failure, as ReadDate does. CopyDate uses it for the plain date rows too, so one
    // reader serves both kinds of text.
    TDateTime value = 0;
    return Sysutils::TryStrToDateTime(text, value) ? value : 0;
}

QString DateText(TDateTime value)
{
    return Sysutils::DateToStr(value);
}

QDate AsQDate(TDateTime value)
{
    // The time of day is lost here on purpose of the comparisons: two moments on one day become
    // equal, which the checks on enrolment, career and age rely on.
    return Sysutils::DateTimeToQDate(value);
}

// A code as the code-table look-ups compare it: without leading zeros
// (the code itself when nothing else is left).
QString StrippedZeros(const QString& code)
{
    // "007" becomes "7", while "00" would leave nothing and so stays "00". Default codes such as
    // "00" and "0000" therefore remain different from each other and from an empty code.
    const QString stripped = Dbchecks::StripZero(code);
    return stripped.isEmpty() ? code : stripped;
}

// "a, b en c".
QString JoinEn(const QStringList& items)
{
    // One item comes back as it is and an empty list gives an empty text, so last() below is only
    // reached with at least two items.
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" en ") + items.last();
}

int IdOf(const QVariant& value)
{
    // Null and -1 mean the same afterwards: no record. A stored 0 passes through as 0, which
    // matters because the municipality and nationality look-ups use 0, not -1, for "none found".
    return value.isNull() || !value.isValid() ? -1 : value.toInt();
}

const QStringList& LastendragerTypeTexts()
{
    // CheckLastendragerData compares the position in this list with the ldt constants, so the
    // order of the texts has to follow those values. The texts are in capitals because
    // RememberValue puts the type in upper case before the search; a text not listed gives -1.
    static const QStringList texts = {QStringLiteral("ONBEKEND"), QStringLiteral("VADER"), QStringLiteral("MOEDER"),
                                      QStringLiteral("VOOGD"), QStringLiteral("ANDERE")};
    return texts;
}

// One postal code can have several of these rows; the name then tells them apart in GetGemeenteID.
struct TGemeenteRow
{
    int ID;
    QString Deelgemeente;
};

// An enrolment of a pupil as the school has it. Tot equal to cOpenEinde marks one that is still
// running; Van and Tot are plain dates, so they compare with a line's dates without any time of
// day.
struct TInschrijvingRow
{
    int ID;
    QDate Van;
    QDate Tot;
    QString InstellingsNummer;
    QString SchoolNaam;
    int InstellingID;
};

// A career of a pupil. A class group, administrative group or subject package that is null in the
// database is held as -1, the same value GetKGVKAGIDs gives when it finds none, so CheckLoopbaan
// can compare both sides directly.
struct TLoopbaanRow
{
    int ID;
    int InschrijvingID;
    QDate Van;
    QDate Tot;
    QString KlasCode;
    QString KlasgroepCode;
    int KlasgroepID;
    int AdmGroepID;
    int VakkenpakketID;
};

// Opens a provider dataset again with the parameter values given.
void OpenWith(TQumoClientDataSet& dataSet, std::initializer_list<std::pair<const char*, QVariant>> params)
{
    // The dataset may still be open with the rows of earlier parameter values; closing it first
    // makes Open fetch rows for the new ones.
    dataSet.Close();
    for (const auto& [name, value] : params)
        dataSet.ParamByName(QString::fromLatin1(name))->SetValue(value);
    dataSet.Open();
}

QString FieldText(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QString::fromLatin1(name))->AsString();
}

int FieldID(TDataSet& dataSet, const char* name)
{
    return IdOf(dataSet.FieldByName(QString::fromLatin1(name))->Value());
}

QDate FieldDate(TDataSet& dataSet, const char* name)
{
    return dataSet.FieldByName(QString::fromLatin1(name))->AsDate();
}

} // namespace

// Code is the trimmed code as stored and is what a default code must equal exactly. Stripped is
// the form without leading zeros against which the values of the file are compared.
struct TCSVImportCSVData::TCodeRow
{
    int ID;
    QString Code;
    QString Description;
    QString Stripped;
};

// RecordType tells two kinds of row apart: 1 is the administrative group's own row, which supplies
// just AdmGroepID, and 0 is a class group that can be matched with the codes of a line.
struct TCSVImportCSVData::TKGVKAGRow
{
    int RecordType;
    int KlasgroepID;
    int VakkenpakketID;
    int AdmGroepID;
    QString KlasCode;
    QString KlasgroepCode;
    QString AdmGroepCode;
};

// --- the values of one line that the line checks need

struct TCSVImportCSVData::TDataForGemeente
{
    // Name and postal code come from two columns in any order, so they are gathered here first and
    // looked up after the last column. With DoLookupID false, GetGemeenteID gives 0 without a
    // warning.
    QString Deelgemeente;
    QString Postnummer;
    bool DoLookupID = false;
};

// What identifies the pupil, taken from the file's values before the checks cut or empty anything.
// The matching therefore still sees a number that CheckINSZ afterwards removes from the row.
struct TCSVImportCSVData::TDataForLeerling
{
    QString VoornaamSort;
    QString NaamSort;
    QString RijksregisterNummer;
    QString BisNummer;
    TDateTime GeboorteDatum = 0;
    bool GeboorteDatumOnbekend = false;
    QString Straat;
    QString Huisnummer;
    QString Busnummer;
};

// A date of 0 is one that is missing or unreadable. Without both the enrolment date and the
// registration moment no enrolment is made, and without an enrolment no career either.
struct TCSVImportCSVData::TDataForInschrijving
{
    TDateTime InschrijvingsDatum = 0;
    TDateTime AanmeldingsTijdstip = 0;
    TDateTime GeboorteDatum = 0;
};

struct TCSVImportCSVData::TKLKGAGData
{
    QString AdmGroepCode;
    QString KlasGroepCode;
    QString KlasCode;
    int SchooljaarID = 0;
    int SchooljaarCode = 0;
};

// Repeats the numbers and birth date of TDataForLeerling and adds the sex, because the number is
// checked against both. RememberValue fills the two structs together.
struct TCSVImportCSVData::TDataForINSZ
{
    QString RijksregisterNummer;
    QString BisNummer;
    TDateTime GeboorteDatum = 0;
    QString Geslacht;
    bool GeboorteDatumOnbekend = false;
};

struct TCSVImportCSVData::TDataForLoopbaan
{
    TDateTime LoopbaanVan = 0;
    TDateTime LoopbaanTot = 0;
};

// The payer as the file gives him. The values are kept apart from the row because the checks judge
// what was filled in, even after the row's own fields have been emptied.
struct TCSVImportCSVData::TDataForLastendrager
{
    QString LDType;
    QString Naam;
    QString Voornaam;
    QString Rijksregisternummer;
    QString AdresNaam;
    QString Straat;
    QString Huisnummer;
    QString Busnummer;
    TDataForGemeente Gemeente;
    QString Aanspreking;
    QString Telefoon;
    QString GSM;
    QString EMail;
    QString Mailing;
    bool Coouderschap = false;
    // -1 when not given or not a number.
    int CoouderschapPercentage = -1;
    // The percentage as the line gives it: given means not empty.
    QString CoouderschapPercentageTekst;
};

// One line while it is loaded: its values, messages and the wishes to
// adjust. Everything starts cleared for every line.
struct TCSVImportCSVData::TLine
{
    // A single entry in Errors gives the row the error picture and makes it count in
    // FCheckedFieldsWithErrorsCount once it is ticked; Warnings only inform.
    QStringList Warnings;
    QStringList Errors;
    // The trimmed value of the column linked to "Naam".
    QString Surname;

    TDataForLeerling Leerling;
    // The birth place and the official address are looked up for every line. The three addresses
    // below start with DoLookupID false and are looked up only when their "address of the pupil"
    // column says "N".
    TDataForGemeente GeboorteGemeente{QString(), QString(), true};
    TDataForGemeente OfficieelAdresGemeente{QString(), QString(), true};
    TDataForGemeente AdresVaderGemeente;
    TDataForGemeente AdresMoederGemeente;
    TDataForGemeente AdresVoogdGemeente;
    TDataForInschrijving Inschrijving;
    TKLKGAGData KLKGAGData;
    TDataForINSZ INSZ;
    TDataForLoopbaan Loopbaan;
    TDataForLastendrager Lastendrager;

    // Set when the person's e-mail address (or GSM number) column is linked
    // and its value on the line is empty or invalid.
    bool VaderWenstEmail = false;
    // In all six flags true means that a wish for messages cannot be met, so SetSomeYesNoFields
    // turns a "J" in the matching wish column into "N". Their names tell which wish is concerned,
    // not that it was expressed.
    bool MoederWenstEmail = false;
    bool VoogdWenstEmail = false;
    bool VaderWenstSMS = false;
    bool MoederWenstSMS = false;
    bool VoogdWenstSMS = false;

    // The flag of a parent's or guardian's e-mail address or GSM number
    // row; nullptr for other rows.
    bool* WishOf(int row)
    {
        // CheckFieldValue handles more phone and e-mail rows than these six; the null result tells
        // it that no wish depends on the others.
        switch (row) {
        case rVaderEmailadres: return &VaderWenstEmail;
        case rMoederEmailadres: return &MoederWenstEmail;
        case rVoogdEmailadres: return &VoogdWenstEmail;
        case rVaderGSM: return &VaderWenstSMS;
        case rMoederGSM: return &MoederWenstSMS;
        case rVoogdGSM: return &VoogdWenstSMS;
        default: return nullptr;
        }
    }
};

// What one load reads once and searches for every line.
struct TCSVImportCSVData::TLoad
{
    // Copied when the load begins, so that a SetOverwrite from one of the load's events cannot
    // make the lines of one file follow different rules.
    bool Overwrite = false;
    // Stays -1 without an open, filled institution dataset. It goes as IS_ID into the look-ups and
    // is compared with the institution of each enrolment.
    int InstellingID = -1;
    QString Hoofdstructuur;
    // National and bis numbers, and name keys, of the lines read so far.
    QSet<QString> SeenNumbers;
    // Keys made of sort names, birth date and nationality id. They also catch a pupil who is given
    // twice with different numbers or with none.
    QSet<QString> SeenNameKeys;
    // Code tables by "G|type" (general) or "I|type" (the institution's).
    QHash<QString, QList<TCodeRow>> CodeTables;
    // Municipalities by postal code, in GM_POSTCODE order.
    QHash<QString, QList<TGemeenteRow>> Gemeenten;
    // Nationality ids by NIS code in upper case (the first of each).
    QHash<QString, int> Nationaliteiten;
    QSet<int> LeerlingenMetALA;
    // This list and the next are keyed by the pupil's id, so a line asks only for the enrolments
    // and careers of the pupil that CheckLeerlingExists found.
    QHash<int, QList<TInschrijvingRow>> Inschrijvingen;
    QHash<int, QList<TLoopbaanRow>> Loopbanen;
    // Class data by "school year|administrative group code".
    QHash<QString, QList<TKGVKAGRow>> KlasData;
};

// --- TCSVImportCSVData

TCSVImportCSVData::TCSVImportCSVData(TCSVImportQumoFields* qumoFields, TCSVImportCSVFields* csvFields,
                                     const TCSVImportDataSets& dataSets, bool overschrijven)
    : FCommonImportObject(std::make_unique<TImportLLUitgebreidCommonClass>())
    , FCSVImportQumoFields(qumoFields)
    , FCSVImportCSVFields(csvFields)
    , FDataSets(dataSets)
    , FOverwrite(overschrijven)
{
    TDataSet& rows = *FDataSets.Dataset;
    // Loading inserts every row; the tick counters need the value a row had
    // before each later post, which a dataset without a change log keeps.
    rows.SetLogChanges(false);
    // The handler captures this object and takes the place of any BeforePost the dataset had. It
    // runs for the posts of the load and for those of the user's ticks alike.
    rows.BeforePost = [this](TDataSet& dataSet) { UpdateCheckedFieldsCount(dataSet); };
    CreateFields();
}

// Defined here and not in the header, because the unique_ptr members need the complete types TLoad
// and TImportLLUitgebreidCommonClass to delete them.
TCSVImportCSVData::~TCSVImportCSVData() = default;

void TCSVImportCSVData::CreateFields()
{
    TFieldDefs& defs = FDataSets.Dataset->FieldDefs();
    const auto add = [this, &defs](const QString& name, TFieldType type, int size) {
        // A field already defined keeps its definition, for instance when a second object is made
        // on the same dataset. The name is recorded either way, so SetRowFieldsReadOnly covers it.
        if (defs.IndexOf(name) < 0)
            defs.Add(name, type, size);
        FRowFields.append(name);
    };
    // These two ids belong to no single column: one comes out of the class data in GetKGVKAGIDs,
    // the other from the fixed code "NVT" of the code type RDUI. They are therefore added by hand
    // and not through the table.
    add(QStringLiteral("VakkenPakketFK"), TFieldType::ftInteger, 0);
    add(QStringLiteral("RedenUitschrijvingFKP"), TFieldType::ftInteger, 0);
    for (int row = 0; row < TCSVImportQumoFields::cCount; ++row) {
        // An empty KeyField means the target is plain text and needs no id beside it.
        const QString keyField = QString::fromLatin1(TCSVImportQumoFields::Field(row).KeyField);
        if (!keyField.isEmpty())
            add(keyField, TFieldType::ftInteger, 0);
    }
    // The size is the same Max that CheckFieldLength cuts a value to, so a text that has passed
    // that check fits its field.
    for (int row = 0; row < TCSVImportQumoFields::cCount; ++row)
        add(RowName(row), TFieldType::ftString, QByteArray(TCSVImportQumoFields::Field(row).Max).toInt());

    // The code tables compare codes without their leading zeros.
    for (TQumoClientDataSet* table : {FDataSets.ParmTab, FDataSets.InstellingParmTab}) {
        // The field is added just once and only to a closed dataset. Without the test for the
        // field, every new object on the same datasets would wrap OnCalcFields in a further layer.
        if (!table || table->Active() || table->FindField(S(cStrippedZerosCode)))
            continue;
        table->AddCalcField(S(cStrippedZerosCode), TFieldType::ftString, 20);
        // The old handler is captured by value before the assignment replaces it, so both run.
        // Calling table->OnCalcFields from inside the new handler instead would call itself
        // without end.
        table->OnCalcFields = [previous = table->OnCalcFields](TDataSet& dataSet) {
            if (previous)
                previous(dataSet);
            dataSet.FieldByName(S(cStrippedZerosCode))
                ->SetAsString(StrippedZeros(dataSet.FieldByName(QStringLiteral("P_CODE"))->AsString().trimmed()));
        };
    }
}

// The captions of the text columns, once the row dataset has its fields.
void TCSVImportCSVData::PrepareRowFields()
{
    // The dataset must be open here. FindField lets a field that is absent pass, so only the
    // columns present get a caption.
    TDataSet& rows = *FDataSets.Dataset;
    for (int row = 0; row < TCSVImportQumoFields::cCount; ++row) {
        if (TField* field = rows.FindField(RowName(row)))
            field->SetDisplayLabel(RowDescription(row));
    }
}

// The fields this object adds are the load's to write and the user's only
// to read.
void TCSVImportCSVData::SetRowFieldsReadOnly(bool readOnly)
{
    // FieldByName needs every recorded field to exist, so this runs only after the row dataset has
    // been opened.
    TDataSet& rows = *FDataSets.Dataset;
    for (const QString& name : FRowFields)
        rows.FieldByName(name)->SetReadOnly(readOnly);
}

void TCSVImportCSVData::ClearCSVData()
{
    // Closing removes the rows, and with the dataset inactive MakeCommonImportObject does nothing
    // until the next load has opened it again.
    FDataSets.Dataset->Close();
    FCheckedFieldsCount = 0;
    FCheckedFieldsWithErrorsCount = 0;
    FDataHasBeenImported = false;
    FCommonImportObject->ResetPropertyValues();
    // The transfer's code tables and institution are dropped as well; TransferLoad reads them anew
    // after the next load, so a change of institution in between takes effect.
    FTransferLoad.reset();
}

void TCSVImportCSVData::UpdateCheckedFieldsCount(TDataSet& dataSet)
{
    TField* check = dataSet.FieldByName(CheckFieldName());
    const bool ticked = check->AsBoolean();
    // A row being inserted had no tick before, so it counts from false. For an edited row the old
    // value decides: false to true counts up, true to false counts down, and an edit that leaves
    // the tick alone ends at the next test.
    const bool before = dataSet.State() == dsEdit && check->OldValue().toBool();
    if (ticked == before)
        return;
    // The same errors text is read on ticking and on unticking. The two counters stay in step only
    // as long as ErrorsField does not change while the row is ticked.
    const bool hasErrors = !dataSet.FieldByName(ErrorFieldName())->AsString().isEmpty();
    if (ticked) {
        ++FCheckedFieldsCount;
        if (hasErrors)
            ++FCheckedFieldsWithErrorsCount;
        return;
    }
    // Both counters are checked before either changes, so a refused post
    // leaves them as they were.
    if (FCheckedFieldsCount == 0)
        Qumoutils::RaiseClientError(
            QStringLiteral("1 - Teller heeft ongeldige waarde %1").arg(FCheckedFieldsCount));
    // Tested only for rows with errors, since others never touched this counter. An exception in
    // BeforePost stops the post, so the row keeps its tick.
    if (hasErrors && FCheckedFieldsWithErrorsCount == 0)
        Qumoutils::RaiseClientError(
            QStringLiteral("2 - Teller heeft ongeldige waarde %1").arg(FCheckedFieldsWithErrorsCount));
    --FCheckedFieldsCount;
    if (hasErrors)
        --FCheckedFieldsWithErrorsCount;
}

// --- the row's fields

void TCSVImportCSVData::SetText(const QString& fieldName, const QString& value)
{
    // Works on the current row, which must be in insert or edit state, with the field not
    // read-only; LoadCSVData sees to both for its lines.
    FDataSets.Dataset->FieldByName(fieldName)->SetAsString(value);
}

QString TCSVImportCSVData::Text(const QString& fieldName) const
{
    return FDataSets.Dataset->FieldByName(fieldName)->AsString();
}

void TCSVImportCSVData::SetID(const QString& fieldName, int id)
{
    FDataSets.Dataset->FieldByName(fieldName)->SetAsInteger(id);
}

// --- loading

void TCSVImportCSVData::LoadCSVData(const QByteArray& ok, const QByteArray& warnings, const QByteArray& errors)
{
    // One TLoad lives exactly as long as the load. Everything the lines share, such as cached
    // lists and the numbers seen so far, starts empty for each file.
    TLoad load;
    load.Overwrite = FOverwrite;
    // Comes before the file is read, so a file that cannot be read leaves no rows of an earlier
    // load behind.
    ClearCSVData();
    const QStringList lines = TCSVImportCSVFields::ReadTextLines(FCSVImportCSVFields->FileName(),
                                                                 FCSVImportCSVFields->CodePage());
    const int lineCount = int(lines.size());
    if (OnStartLoadCSVData)
        OnStartLoadCSVData(*this, lineCount);

    TDataSet& rows = *FDataSets.Dataset;
    rows.Open();
    PrepareRowFields();

    // Without a chosen institution the load still runs: InstellingID stays -1 and the main
    // structure empty, which selects the FINB codes for the financing.
    if (TDataSet* instelling = FDataSets.Instelling; instelling && instelling->Active() && !instelling->IsEmpty()) {
        load.InstellingID = FieldID(*instelling, "IS_ID");
        load.Hoofdstructuur = FieldText(*instelling, "IS_HOOFDSTRUCTUUR").trimmed();
    }

    // The lists every line is compared with, read once and closed again
    // when the load ends, also after an error.
    TDataSetCloser leerlingCloser(*FDataSets.Leerling);
    TDataSetCloser gemeenteCloser(*FDataSets.Gemeente);
    TDataSetCloser nationaliteitCloser(*FDataSets.Nationaliteit);
    TDataSetCloser adresTypeCloser(*FDataSets.LLWithAddressType);
    TDataSetCloser inschrijvingCloser(*FDataSets.Inschrijving);
    TDataSetCloser loopbaanCloser(*FDataSets.Loopbaan);
    TDataSetCloser klasDataCloser(*FDataSets.KGVKAG);
    TDataSetCloser parmTabCloser(*FDataSets.ParmTab);
    TDataSetCloser instellingParmTabCloser(*FDataSets.InstellingParmTab);

    // Looked up once for the whole file, since the result is the same for every line. When "NVT"
    // is missing the load goes on, and LoadLine adds a warning to each row.
    const int redenID = [&] {
        for (const TCodeRow& code : CodeTable(load, false, QStringLiteral("RDUI"))) {
            if (code.Stripped.compare(QStringLiteral("NVT"), Qt::CaseInsensitive) == 0)
                return code.ID;
        }
        return -1;
    }();

    // Reopened for fresh data. Unlike the enrolments and careers, which are copied into hashes,
    // the pupils stay in their dataset, because CheckLeerlingExists searches it with Locate for
    // each line. It therefore has to stay open until the last line is done.
    FDataSets.Leerling->Close();
    FDataSets.Leerling->Open();
    LoadGemeenten(load);
    LoadNationaliteiten(load);
    LoadLeerlingenMetALA(load);
    LoadInschrijvingen(load);
    LoadLoopbanen(load);

    // Keeps the controls from following every appended row. From here on, each way out has to
    // enable them and make the fields read-only again, which is why the loop stands in a try
    // block.
    rows.DisableControls();
    SetRowFieldsReadOnly(false);
    try {
        for (int i = 1; i < lineCount; ++i) {
            LoadLine(load, TCSVImportCSVFields::SplitLine(lines.at(i), FCSVImportCSVFields->Separator()), redenID,
                     ok, warnings, errors);
            if (OnProgressLoadCSVData)
                OnProgressLoadCSVData(*this, lineCount, i);
        }
    } catch (...) {
        // Only the half-filled row of the failing line is thrown away; the rows posted before it
        // stay. The cancel comes first because the row must leave its insert state before the user
        // gets the dataset back.
        if (rows.State() == dsInsert)
            rows.Cancel();
        SetRowFieldsReadOnly(true);
        rows.EnableControls();
        // The caller sees the original exception, and OnEndLoadCSVData is not called for a load
        // that broke off.
        throw;
    }
    SetRowFieldsReadOnly(true);
    rows.EnableControls();
    if (OnEndLoadCSVData)
        OnEndLoadCSVData(*this);
}

void TCSVImportCSVData::LoadLine(TLoad& load, const QStringList& values, int redenID, const QByteArray& ok,
                                 const QByteArray& warnings, const QByteArray& errors)
{
    TDataSet& rows = *FDataSets.Dataset;
    rows.Append();
    // Written before anything else so the tick is false and not null. UpdateCheckedFieldsCount
    // then sees no change when the row is posted, and loading leaves the counters at 0.
    rows.FieldByName(CheckFieldName())->SetAsBoolean(false);

    TLine line;
    // A line may be shorter or longer than the header. With 5 columns and 3 values, columns 0 to 2
    // are handled and the fields of the other two stay null without any check; values beyond the
    // header are ignored.
    const int columns = qMin(int(values.size()), FCSVImportCSVFields->Count());
    // A pass of its own, because the address name falls back on the surname and its column may
    // stand before the one linked to "Naam".
    for (int column = 0; column < columns; ++column) {
        if (FCSVImportCSVFields->GetLinkedQumoIndex(column) == rNaam)
            line.Surname = values.at(column).trimmed();
    }
    for (int column = 0; column < columns; ++column) {
        if (!FCSVImportCSVFields->GetIsLinked(column))
            continue;
        const int row = FCSVImportCSVFields->GetLinkedQumoIndex(column);
        const QString& value = values.at(column);
        // Gets the value before trimming, cutting and emptying. The checks of the whole line thus
        // judge what the file says, while the row shows what the value checks have left of it.
        RememberValue(line, row, value);
        SetText(RowName(row), DoChecks(line, row, value.trimmed()));
        // Looks up the trimmed value, not the checked one, so a code is compared in full even when
        // the text shown on the row was cut to its maximum.
        GetKeys(load, line, row, value.trimmed());
    }

    // Possible only after the column loop, when both name and postal code are known. The ids must
    // be set before CheckLeerlingExists, which reads OfficieelAdresFK from the row to compare
    // addresses.
    SetID(QStringLiteral("GeboorteGemeenteFK"),
          GetGemeenteID(load, line.GeboorteGemeente, line.Warnings, QStringLiteral("Geboortegemeente")));
    SetID(QStringLiteral("OfficieelAdresFK"),
          GetGemeenteID(load, line.OfficieelAdresGemeente, line.Warnings, QStringLiteral("Officieel adres gemeente")));
    SetID(QStringLiteral("AdresVaderFK"),
          GetGemeenteID(load, line.AdresVaderGemeente, line.Warnings, QStringLiteral("Vader adres gemeente")));
    SetID(QStringLiteral("AdresMoederFK"),
          GetGemeenteID(load, line.AdresMoederGemeente, line.Warnings, QStringLiteral("Moeder adres gemeente")));
    SetID(QStringLiteral("AdresVoogdFK"),
          GetGemeenteID(load, line.AdresVoogdGemeente, line.Warnings, QStringLiteral("Voogd adres gemeente")));

    // Reads NationaliteitFK and OfficieelAdresFK from the row, so it has to follow the look-ups
    // above. Its result decides whose enrolments, careers and payer address the later checks
    // consult.
    const int leerlingID = CheckLeerlingExists(load, line);
    SetID(S(cLeerlingExistsField), leerlingID);
    CheckLeerlingExistsInCSV(load, line);
    CheckGeboorteDatum(line);
    // Follows the two matching steps, but those work on the values in line.Leerling, so emptying
    // an invalid number on the row does not alter their outcome.
    CheckINSZ(line);
    // Done for every line, also when no column is linked to the payer's type: an empty type gets
    // the id of the code "?" without a warning.
    GetParmtabID(load, line, QStringLiteral("LDTP"), line.Lastendrager.LDType, rTypeLastendrager,
                 QStringLiteral("?"), false, true);
    // The field stays null when no postal code column is linked, and a line without payer data
    // then gets no warning about an unknown municipality.
    if (line.Lastendrager.Gemeente.DoLookupID)
        SetID(QStringLiteral("LastendragerAdresFK"),
              GetGemeenteID(load, line.Lastendrager.Gemeente, line.Warnings,
                            QStringLiteral("Lastendrager adres gemeente")));
    GetParmtabID(load, line, QStringLiteral("AANS"), line.Lastendrager.Aanspreking, rLastendragerAanspreking,
                 QStringLiteral("?"), false, false);
    // Has to follow the three payer look-ups, because it may set the ids they stored back to -1.
    // In the opposite order a refused payer would get his ids again.
    CheckLastendragerData(load, line, leerlingID);
    CheckInschrijvingDateTimes(line);
    // The id goes on to CheckLoopbaan: careers are compared only within the enrolment that the
    // line would update.
    const int inschrijvingID = CheckInschrijving(load, line, leerlingID);
    SetID(S(cInschrijvingExistsField), inschrijvingID);
    int klasgroepID = -1;
    int vakkenpakketID = -1;
    int admGroepID = -1;
    // The three ids are needed twice, on the row for the transfer and in CheckLoopbaan, which
    // recognises an existing career by them.
    GetKGVKAGIDs(load, line, klasgroepID, vakkenpakketID, admGroepID);
    SetID(QStringLiteral("KlasGroepFK"), klasgroepID);
    SetID(QStringLiteral("VakkenPakketFK"), vakkenpakketID);
    SetID(QStringLiteral("AdmGroepFK"), admGroepID);
    SetID(S(cLoopbaanExistsField),
          CheckLoopbaan(load, line, leerlingID, inschrijvingID, klasgroepID, vakkenpakketID, admGroepID));
    CheckAge(line);

    if (redenID == -1)
        line.Warnings << QStringLiteral("Kan PARMTAB record type '%1', waarde '%2' niet vinden.")
                             .arg(QStringLiteral("RDUI"), QStringLiteral("NVT"));
    else
        SetID(QStringLiteral("RedenUitschrijvingFKP"), redenID);

    // Needs both the wish texts and the flags set by the address and number columns. Those columns
    // may come in any order, so it waits until all have been handled.
    SetSomeYesNoFields(line);

    // Errors outrank warnings: a row with one error and five warnings shows the error picture.
    const QByteArray& picture = !line.Errors.isEmpty() ? errors : !line.Warnings.isEmpty() ? warnings : ok;
    rows.FieldByName(StatusFieldName())->SetAsBytes(picture);
    rows.FieldByName(S(cWarningsField))->SetAsString(line.Warnings.join(QLatin1Char('\n')));
    rows.FieldByName(ErrorFieldName())->SetAsString(line.Errors.join(QLatin1Char('\n')));
    rows.Post();
}

// Keeps what the line checks need of a value, by the target row of its
// column.
void TCSVImportCSVData::RememberValue(TLine& line, int row, const QString& value)
{
    const QString trimmed = value.trimmed();
    TDataForLastendrager& ld = line.Lastendrager;
    switch (row) {
    // The sort name is made the same way for the search in LL_VOORNAAMSORT and for the duplicate
    // key within the file, so spellings that give the same sort name count as the same pupil in
    // both.
    case rVoornaam: line.Leerling.VoornaamSort = Dbchecks::MakeSortName(value); break;
    case rNaam: line.Leerling.NaamSort = Dbchecks::MakeSortName(value); break;
    // The one date serves three checks: the matching of the pupil, the minimum age at enrolment
    // and the control of the national number. All three must get it, or they would judge different
    // dates.
    case rGeboortedatum: {
        const TDateTime date = ReadDate(value);
        line.Leerling.GeboorteDatum = date;
        line.Inschrijving.GeboorteDatum = date;
        line.INSZ.GeboorteDatum = date;
        break;
    }
    case rGeboortedatumOnbekend: {
        const bool onbekend = trimmed.toUpper() == QLatin1String("J");
        line.Leerling.GeboorteDatumOnbekend = onbekend;
        line.INSZ.GeboorteDatumOnbekend = onbekend;
        break;
    }
    case rRijksregisternummer:
        line.Leerling.RijksregisterNummer = trimmed;
        line.INSZ.RijksregisterNummer = trimmed;
        break;
    case rBisnummer:
        line.Leerling.BisNummer = trimmed;
        line.INSZ.BisNummer = trimmed;
        break;
    case rOfficieelAdresStraat: line.Leerling.Straat = trimmed; break;
    case rOfficieelAdresNummer: line.Leerling.Huisnummer = trimmed; break;
    case rOfficieelAdresBus: line.Leerling.Busnummer = trimmed; break;
    case rGeboortegemeente: line.GeboorteGemeente.Deelgemeente = trimmed; break;
    case rGeboortepostnummer: line.GeboorteGemeente.Postnummer = trimmed; break;
    case rOfficieelAdresGemeente: line.OfficieelAdresGemeente.Deelgemeente = trimmed; break;
    case rOfficieelAdresPostnummer: line.OfficieelAdresGemeente.Postnummer = trimmed; break;
    // "N" says that the father does not live at the pupil's address, and only then is his own
    // municipality looked up. Any other value, including an empty one, leaves the id at 0. The
    // mother and guardian rows follow the same rule.
    case rVaderAdresLeerling: line.AdresVaderGemeente.DoLookupID = trimmed.toUpper() == QLatin1String("N"); break;
    case rVaderAdresGemeente: line.AdresVaderGemeente.Deelgemeente = trimmed; break;
    case rVaderAdresPostnummer: line.AdresVaderGemeente.Postnummer = trimmed; break;
    case rMoederAdresLeerling: line.AdresMoederGemeente.DoLookupID = trimmed.toUpper() == QLatin1String("N"); break;
    case rMoederAdresGemeente: line.AdresMoederGemeente.Deelgemeente = trimmed; break;
    case rMoederAdresPostnummer: line.AdresMoederGemeente.Postnummer = trimmed; break;
    case rVoogdAdresLeerling: line.AdresVoogdGemeente.DoLookupID = trimmed.toUpper() == QLatin1String("N"); break;
    case rVoogdAdresGemeente: line.AdresVoogdGemeente.Deelgemeente = trimmed; break;
    case rVoogdAdresPostnummer: line.AdresVoogdGemeente.Postnummer = trimmed; break;
    case rDatumInschrijving: {
        const TDateTime date = ReadDate(trimmed);
        line.Inschrijving.InschrijvingsDatum = date;
        // The school year follows from the enrolment date, since the file has no column for it
        // here. An unknown date keeps 0 and is not converted; GetKGVKAGIDs ends before using it in
        // that case.
        line.KLKGAGData.SchooljaarID = date == 0 ? 0 : Dbchecks::GetSchooljaarIDFrom(AsQDate(date));
        line.KLKGAGData.SchooljaarCode = date == 0 ? 0 : Dbchecks::GetSchooljaarFrom(AsQDate(date));
        break;
    }
    case rAanmeldingstijdstip: line.Inschrijving.AanmeldingsTijdstip = ReadDateTime(trimmed); break;
    case rKlascode: line.KLKGAGData.KlasCode = trimmed; break;
    case rKlasgroepcode: line.KLKGAGData.KlasGroepCode = trimmed; break;
    case rAdministratieveGroep: line.KLKGAGData.AdmGroepCode = trimmed; break;
    case rGeslacht: line.INSZ.Geslacht = trimmed.toUpper(); break;
    case rLoopbaanVan: line.Loopbaan.LoopbaanVan = ReadDate(value); break;
    case rLoopbaanTot: line.Loopbaan.LoopbaanTot = ReadDate(value); break;
    case rTypeLastendrager: ld.LDType = trimmed.toUpper(); break;
    case rLastendragerRijksregisternummer: ld.Rijksregisternummer = trimmed; break;
    case rLastendragerVoornaam: ld.Voornaam = trimmed; break;
    case rLastendragerNaam: ld.Naam = trimmed; break;
    case rLastendragerAdresStraat: ld.Straat = trimmed; break;
    case rLastendragerAdresNummer: ld.Huisnummer = trimmed; break;
    case rLastendragerAdresBus: ld.Busnummer = trimmed; break;
    case rLastendragerAdresGemeente: ld.Gemeente.Deelgemeente = trimmed; break;
    // It is the postal code column, not the name column, that switches on the payer's look-up,
    // because GetGemeenteID searches by postal code.
    case rLastendragerAdresPostnummer:
        ld.Gemeente.Postnummer = trimmed;
        ld.Gemeente.DoLookupID = true;
        break;
    case rLastendragerAanspreking: ld.Aanspreking = trimmed; break;
    case rLastendragerAdresNaam: ld.AdresNaam = trimmed; break;
    case rLastendragerAdresTelefoon: ld.Telefoon = trimmed; break;
    case rLastendragerAdresGSM: ld.GSM = trimmed; break;
    case rLastendragerAdresEmail: ld.EMail = trimmed; break;
    case rLastendragerMailing: ld.Mailing = trimmed; break;
    case rLastendragerCoouderschap: ld.Coouderschap = trimmed.toUpper() == QLatin1String("J"); break;
    // Text and number are both kept, as -1 alone does not tell what was given: "" and "abc" both
    // give -1, but only the second has a text. "120" stays 120 and is refused later by the range
    // test.
    case rLastendragerCoouderschapPercentage: {
        bool number = false;
        const int percentage = trimmed.toInt(&number);
        ld.CoouderschapPercentage = number ? percentage : -1;
        ld.CoouderschapPercentageTekst = trimmed;
        break;
    }
    default: break;
    }
}

// --- value checks

QString TCSVImportCSVData::DoChecks(TLine& line, int row, const QString& value)
{
    // The order matters: the default comes first so that an empty date reaches the date check as a
    // valid text, and the length is cut before the value is judged, so what is approved is what is
    // stored.
    QString checked = CheckFieldDefaultValue(row, value);
    checked = CheckFieldLength(line, row, checked);
    return CheckFieldValue(line, row, checked);
}

// An empty date of the enrolment or the career becomes the text of date 0,
// which the line checks take as unknown.
QString TCSVImportCSVData::CheckFieldDefaultValue(int row, const QString& value)
{
    // Without this an empty date would go to the date parser in CheckFieldValue and count as an
    // invalid one. With it the row takes the text of date 0, and the line checks report which
    // dates are unknown.
    switch (row) {
    case rDatumInschrijving:
    case rAanmeldingstijdstip:
    case rLoopbaanVan:
    case rLoopbaanTot: return value.isEmpty() ? DateText(0) : value;
    default: return value;
    }
}

QString TCSVImportCSVData::CheckFieldLength(TLine& line, int row, const QString& value)
{
    const QString max = QString::fromLatin1(TCSVImportQumoFields::Field(row).Max);
    const int length = max.toInt();
    // With a maximum of 3, "ABC" passes unchanged and "ABCD" becomes "ABC" with a warning that
    // quotes the full value.
    if (value.size() <= length)
        return value;
    line.Warnings << QStringLiteral("- De waarde '%1' voor veld '%2' overschrijdt de maximum lengte van %3 karakters.")
                         .arg(value, RowDescription(row), max);
    return value.left(length);
}

QString TCSVImportCSVData::CheckFieldValue(TLine& line, int row, const QString& value)
{
    const TCSVImportQumoField& field = TCSVImportQumoFields::Field(row);
    // Returns before the checks by row, so an empty mandatory value gives this one warning and not
    // also a complaint about its form.
    if (IsYes(field.Mandatory) && value.isEmpty()) {
        line.Warnings << S(cMoetWaarde).arg(RowDescription(row));
        return value;
    }
    const QString upper = value.toUpper();
    // Lower case is accepted and stored as given, which is why later tests compare in upper case.
    // A wrong value stays visible on the row together with its error.
    if (IsYes(field.YesNo) && upper != QLatin1String("J") && upper != QLatin1String("N") && !upper.isEmpty()) {
        line.Errors << S("Ongeldige waarde (%1): veld %2 moet waarde 'J' (ja) of 'N' (nee) bevatten, of (indien niet "
                         "verplicht) leeg blijven.")
                           .arg(value, RowName(row));
        return value;
    }

    bool valid = true;
    switch (row) {
    case rGeboortedatum:
    case rDatumInschrijving:
    case rLoopbaanVan:
    case rLoopbaanTot: {
        TDateTime date = 0;
        if (Sysutils::TryStrToDate(value, date))
            return value;
        // The text is emptied along with the error, so CopyDate later finds either a readable date
        // or nothing.
        line.Errors << QStringLiteral("Veld '%1' bevat een ongeldige datum: %2.").arg(RowDescription(row), value);
        return QString();
    }
    case rAanmeldingstijdstip: {
        TDateTime moment = 0;
        if (Sysutils::TryStrToDateTime(value, moment))
            return value;
        line.Errors << QStringLiteral("Veld '%1' bevat een ongeldige datum en tijd %2.").arg(RowDescription(row), value);
        return QString();
    }
    case rGeslacht:
        if (upper != QLatin1String("M") && upper != QLatin1String("V") && !upper.isEmpty())
            line.Errors << QStringLiteral("Ongeldige waarde (%1): veld %2 moet waarde 'M' of 'V' bevatten.")
                               .arg(value, RowName(row));
        return value;
    // The eight mobile number rows. For those of father, mother and guardian an empty result,
    // whether the value was missing or refused, also marks the wish for text messages as
    // impossible.
    case 12:
    case 24:
    case rVaderGSM:
    case 47:
    case rMoederGSM:
    case 66:
    case rVoogdGSM:
    case 82: {
        const QString checked = CheckGSM(line.Errors, row, value, QString(), valid);
        if (bool* wish = line.WishOf(row))
            *wish = checked.isEmpty();
        return checked;
    }
    // The same for e-mail addresses. Errors go to line.Errors here; the payer's address is checked
    // later by CheckLastendragerAdres, which puts its messages among the warnings.
    case 13:
    case 25:
    case rVaderEmailadres:
    case 48:
    case rMoederEmailadres:
    case 67:
    case rVoogdEmailadres:
    case 83: {
        const QString checked = CheckEmail(line.Errors, row, value, QString(), valid);
        if (bool* wish = line.WishOf(row))
            *wish = checked.isEmpty();
        return checked;
    }
    // The surname was found in the first pass over the columns, so this works wherever the column
    // stands. It is empty when the line has no value for "Naam".
    case rOfficieelAdresNaam: return value.isEmpty() ? line.Surname : value;
    // These five flags are stored as "+" and "-", not as the letters of the file. An empty value
    // becomes "-"; anything other than J, N or empty has already been refused above.
    case 26:
    case 49:
    case 68:
    case 84:
    case rGeboortedatumOnbekend: return upper == QLatin1String("J") ? QStringLiteral("+") : QStringLiteral("-");
    case rVaderRijksregisternummer:
    case rMoederRijksregisternummer:
    case rVoogdRijksregisternummer: {
        const QString fout = TINSZ::ControleINSZNummer(value).Foutcode;
        if (fout.isEmpty())
            return value;
        const QString who = row == rVaderRijksregisternummer    ? QStringLiteral("vader")
                            : row == rMoederRijksregisternummer ? QStringLiteral("moeder")
                                                                : QStringLiteral("voogd");
        // Only a warning, because the rest of the line can be imported without this number. The
        // emptied text keeps the invalid number out of the import record.
        line.Warnings << S(cOngeldigINSZ).arg(QStringLiteral("rijksregisternummer ") + who, value, fout.mid(2),
                                              QString());
        return QString();
    }
    default: return value;
    }
}

// A mobile number: the value, or empty with an error in the messages.
QString TCSVImportCSVData::CheckGSM(QStringList& messages, int row, const QString& value, const QString& extra,
                                    bool& valid)
{
    // An empty number is valid and gives no message; the caller decides what its absence means.
    // The row only serves to name the field in the text, and extra adds what follows from the
    // error.
    valid = true;
    if (value.isEmpty())
        return value;
    const QString error = TQumoGSM::CheckGSMNummer(value);
    if (error.isEmpty())
        return value;
    valid = false;
    messages << error + QStringLiteral(" (")
                    + QStringLiteral("Veld '%1' bevat een ongeldig GSM-nummer: %2. %3")
                          .arg(RowDescription(row), value, extra)
                    + QStringLiteral(")");
    return QString();
}

// An e-mail address: the value (cleaned when the check cleans it other than
// in letter case), or empty with an error in the messages.
QString TCSVImportCSVData::CheckEmail(QStringList& messages, int row, const QString& value, const QString& extra,
                                      bool& valid)
{
    valid = true;
    if (value.isEmpty())
        return value;
    TMailParts parts;
    QString error;
    if (!TQumoEmail::SplitEmail(value, parts, error, false)) {
        // The flag is needed beside the returned text, as both an absent and a refused address
        // come back empty and the payer check must tell them apart.
        valid = false;
        messages << error + QStringLiteral(" (")
                        + QStringLiteral("Veld '%1' bevat een ongeldig e-mailadres: %2. %3")
                              .arg(RowDescription(row), value, extra)
                        + QStringLiteral(")");
        return QString();
    }
    // The cleaned form replaces the value only when more than letter case differs, so the capitals
    // a user typed are kept when the address is otherwise the same.
    const QString cleaned = parts.Address();
    return cleaned.compare(value, Qt::CaseInsensitive) == 0 ? value : cleaned;
}

// --- code look-ups

void TCSVImportCSVData::GetKeys(TLoad& load, TLine& line, int row, const QString& value)
{
    const QString q = QStringLiteral("?");
    // Rows whose empty value gets no look-up, only the id -1.
    const auto optional = [&](const QString& type, bool institution) {
        // Sending an empty value to GetParmtabID would give the row the default code, or an error
        // where the table has none. The id -1 instead makes the transfer leave the field alone.
        if (value.isEmpty())
            SetID(QString::fromLatin1(TCSVImportQumoFields::Field(row).KeyField), -1);
        else
            GetParmtabID(load, line, type, value, row, q, institution, false);
    };
    switch (row) {
    // Nationalities have a table of their own. GetNationaliteitID falls back on an unknown
    // nationality by itself and adds no message.
    case rNationaliteit:
    case rVaderNationaliteit:
    case rMoederNationaliteit:
        SetID(QString::fromLatin1(TCSVImportQumoFields::Field(row).KeyField), GetNationaliteitID(load, value));
        break;
    case 15: GetParmtabID(load, line, QStringLiteral("PLAA"), value, row, q, false, false); break;
    case 21: GetParmtabID(load, line, QStringLiteral("AANS"), value, row, QStringLiteral("1"), false, false); break;
    case 29: GetParmtabID(load, line, QStringLiteral("RKHO"), value, row, q, false, false); break;
    // The only two column look-ups by description: a value matches when a description begins with
    // it, so "Ned" would fit "Nederlands".
    case 30:
    case 31: GetParmtabID(load, line, QStringLiteral("MOET"), value, row, q, false, true); break;
    case 38:
    case 57: GetParmtabID(load, line, QStringLiteral("BRPO"), value, row, q, false, false); break;
    case 40:
    case 59: GetParmtabID(load, line, QStringLiteral("BURG"), value, row, q, false, false); break;
    case 144: GetParmtabID(load, line, QStringLiteral("LVBS"), value, row, QStringLiteral("0000"), false, false); break;
    case 145: GetParmtabID(load, line, QStringLiteral("TPBO"), value, row, QStringLiteral("00"), false, false); break;
    // When the code is not found, GetParmtabID has already stored the default's id and added its
    // warning. The false it returns makes this case overwrite that id with -1, while the warning
    // stays.
    case rRegime:
        // Without a regime of its own a line has none, not the default's.
        if (value.isEmpty()
            || !GetParmtabID(load, line, QStringLiteral("REGI"), value, row, QStringLiteral("00"), true, false))
            SetID(QStringLiteral("RegimeFKP"), -1);
        break;
    // The code type depends on the institution: a main structure beginning with 3 uses FINS with
    // default "02", any other FINB with default "01". CopyLoopbaanFieldsToCommonObject makes the
    // same choice, and both must change together.
    case rFinancierbaarheid: {
        const bool secundair = load.Hoofdstructuur.startsWith(QLatin1Char('3'));
        GetParmtabID(load, line, secundair ? QStringLiteral("FINS") : QStringLiteral("FINB"), value, row,
                     secundair ? QStringLiteral("02") : QStringLiteral("01"), false, false);
        break;
    }
    case 148: GetParmtabID(load, line, QStringLiteral("VBLR"), value, row, QStringLiteral("00"), false, false); break;
    case rRondtrekkendBeroep:
        if (value.isEmpty())
            SetID(QStringLiteral("RondtrekkendBeroepFKP"), -1);
        else
            GetParmtabID(load, line, QStringLiteral("ROBE"), value, row, QStringLiteral("O"), false, false);
        break;
    default:
        // The number of the code type follows from the row: 96 gives LLVP1 and 100 LLVP5, 126
        // gives IUVP1, and 157 to 166 give LBVP1 to LBVP10. The first series is in the general
        // table, the other two in the institution's.
        if (row >= 96 && row <= 100)
            optional(QStringLiteral("LLVP%1").arg(row - 95), false);
        else if (row >= 126 && row <= 130)
            optional(QStringLiteral("IUVP%1").arg(row - 125), true);
        else if (row >= 157 && row <= 166)
            optional(QStringLiteral("LBVP%1").arg(row - 156), true);
        break;
    }
}

const QList<TCSVImportCSVData::TCodeRow>& TCSVImportCSVData::CodeTable(TLoad& load, bool institution, const QString& codeType)
{
    // The prefix keeps a type that occurs in both tables apart. A type without codes is stored as
    // an empty list, so it is fetched once as well. Use the returned reference before asking for
    // another type, since an insertion into the hash may move its values.
    const QString key = (institution ? QStringLiteral("I|") : QStringLiteral("G|")) + codeType;
    auto found = load.CodeTables.constFind(key);
    if (found != load.CodeTables.cend())
        return *found;
    TQumoClientDataSet& table = institution ? *FDataSets.InstellingParmTab : *FDataSets.ParmTab;
    table.Close();
    table.ParamByName(QStringLiteral("P_TYPE"))->SetAsString(codeType);
    // Only the institution's table is sure to need this; a table without the parameter is opened
    // by type alone.
    if (table.FindParam(QStringLiteral("IS_ID")))
        table.ParamByName(QStringLiteral("IS_ID"))->SetAsInteger(load.InstellingID);
    table.Open();
    QList<TCodeRow> codes;
    // The calculated field is absent when the dataset was already open while CreateFields ran. The
    // same form is then worked out from the code below.
    TField* stripped = table.FindField(S(cStrippedZerosCode));
    for (table.First(); !table.Eof(); table.Next()) {
        const QString code = FieldText(table, "P_CODE").trimmed();
        codes.append({FieldID(table, "P_ID"), code, FieldText(table, "P_OMSCHRIJVING"),
                      stripped ? stripped->AsString() : StrippedZeros(code)});
    }
    table.Close();
    return *load.CodeTables.insert(key, codes);
}

// Resolves a code (or the beginning of a description) of a code table into
// the row's key field; a value not found gets the default code's id with a
// warning, and -1 with an error when the table has no default row either.
// True when the value itself was found.
bool TCSVImportCSVData::GetParmtabID(TLoad& load, TLine& line, const QString& codeType, const QString& value,
                                     int row, const QString& defaultCode, bool institution, bool byDescription)
{
    const QString keyField = QString::fromLatin1(TCSVImportQumoFields::Field(row).KeyField);
    const QList<TCodeRow>& codes = CodeTable(load, institution, codeType);
    // The value gets the treatment the table's codes got, so "01" finds a code stored as "1" or
    // "001". Blanks inside the value are dropped as well.
    const QString wanted = Dbchecks::RemoveSpaces(StrippedZeros(value));
    for (const TCodeRow& code : codes) {
        // The test for an empty value is needed because every description starts with an empty
        // text and the first row would match. With several matches the first in the table's order
        // wins.
        const bool match = byDescription
                               ? !value.isEmpty() && code.Description.startsWith(value, Qt::CaseInsensitive)
                               : code.Stripped.compare(wanted, Qt::CaseInsensitive) == 0;
        if (match) {
            SetID(keyField, code.ID);
            return true;
        }
    }
    for (const TCodeRow& code : codes) {
        // The default is compared with the code as stored, zeros included: a default of "00" does
        // not accept a row whose code is "0".
        if (code.Code != defaultCode)
            continue;
        SetID(keyField, code.ID);
        // An empty value takes the default silently, for nothing was misspelt. The same holds for
        // the default code itself and, in a look-up by description, for "Onbekend".
        if (!byDescription && !value.isEmpty() && value != defaultCode)
            line.Warnings << QStringLiteral("Veld '%1' bevat een ongeldige code (%2)").arg(RowName(row), value);
        else if (byDescription && !value.isEmpty() && value.compare(QLatin1String("Onbekend"), Qt::CaseInsensitive) != 0)
            line.Warnings << QStringLiteral("Veld '%1' bevat een ongeldige omschrijving (%2)").arg(RowName(row), value);
        // False although the field now holds an id: the result says whether the value was found,
        // not whether the field was filled.
        return false;
    }
    // Reached when neither the value nor the default exists, also with an empty value. This makes
    // it an error, as no id at all can be given.
    SetID(keyField, -1);
    line.Errors << QStringLiteral("Veld '%1' bevat een ongeldige code (%2), en er werd geen parameter met waarde "
                                  "'onbekend' (code '?') gevonden.")
                       .arg(RowName(row), value);
    return false;
}

void TCSVImportCSVData::LoadNationaliteiten(TLoad& load)
{
    TQumoClientDataSet& nationaliteit = *FDataSets.Nationaliteit;
    nationaliteit.Close();
    nationaliteit.Open();
    for (nationaliteit.First(); !nationaliteit.Eof(); nationaliteit.Next()) {
        // Upper case on both sides, here and in GetNationaliteitID, makes the look-up independent
        // of letter case.
        const QString code = FieldText(nationaliteit, "NA_NISCODE").trimmed().toUpper();
        if (!load.Nationaliteiten.contains(code))
            load.Nationaliteiten.insert(code, FieldID(nationaliteit, "NA_ID"));
    }
}

// The nationality of a NIS code, else of the unknown nationality ("00000",
// then "99999"); 0 when there is none of them.
int TCSVImportCSVData::GetNationaliteitID(TLoad& load, const QString& code)
{
    // The table's codes have five characters, so "150" is looked up as "00150".
    const QString padded = Dbchecks::AddZero(code, 5).toUpper();
    for (const QString& candidate : {padded, QStringLiteral("00000"), QStringLiteral("99999")}) {
        if (!candidate.isEmpty() && load.Nationaliteiten.contains(candidate))
            return load.Nationaliteiten.value(candidate);
    }
    return 0;
}

void TCSVImportCSVData::LoadGemeenten(TLoad& load)
{
    TQumoClientDataSet& gemeente = *FDataSets.Gemeente;
    gemeente.Close();
    gemeente.Open();
    // The municipalities of a postal code in the order of the official
    // table's postcode.
    const QString order = gemeente.IndexFieldNames();
    // The order decides which municipality counts as the first of a postal code, and so which one
    // GetGemeenteID falls back on. The dataset gets its earlier order back at the end.
    gemeente.SetIndexFieldNames(QStringLiteral("GM_POSTCODE"));
    for (gemeente.First(); !gemeente.Eof(); gemeente.Next())
        load.Gemeenten[FieldText(gemeente, "GM_POSTNUMMER").trimmed()].append(
            {FieldID(gemeente, "GM_ID"), FieldText(gemeente, "GM_DEELGEMEENTE")});
    gemeente.SetIndexFieldNames(order);
}

int TCSVImportCSVData::GetGemeenteID(TLoad& load, const TDataForGemeente& gemeente, QStringList& warnings,
                                     const QString& description)
{
    // 0 here means that nothing was asked for. A failed look-up gives 0 too, but leaves a warning
    // on the line.
    if (!gemeente.DoLookupID)
        return 0;
    const QList<TGemeenteRow> rows = load.Gemeenten.value(gemeente.Postnummer);
    // An empty postal code is refused even if the table has rows without one, since such a row
    // would be an arbitrary municipality.
    if (rows.isEmpty() || gemeente.Postnummer.isEmpty()) {
        warnings << QStringLiteral("%1: Gemeente met postnummer '%2' niet gevonden in database.")
                        .arg(description, gemeente.Postnummer);
        return 0;
    }
    // The name matters only when the postal code has several municipalities. With a single one a
    // misspelt name is harmless, and with several an unknown name falls through to the first of
    // them.
    if (rows.size() > 1 && !gemeente.Deelgemeente.isEmpty()) {
        for (const TGemeenteRow& row : rows) {
            if (row.Deelgemeente.compare(gemeente.Deelgemeente, Qt::CaseInsensitive) == 0)
                return row.ID;
        }
    }
    return rows.first().ID;
}

void TCSVImportCSVData::SetSomeYesNoFields(TLine& line)
{
    const QString emailReden = QStringLiteral("omdat het emailadres leeg of ongeldig is.");
    const QString smsReden = QStringLiteral("omdat het GSM-nummer leeg of ongeldig is.");
    // Each flag with the row of the wish it withdraws. A flag is only set by a linked address or
    // number column, so without such a column a "J" stays as it is.
    const std::pair<bool, int> wishes[] = {
        {line.VaderWenstEmail, rVaderWenstEmails}, {line.MoederWenstEmail, rMoederWenstEmails},
        {line.VoogdWenstEmail, rVoogdWenstEmails}, {line.VaderWenstSMS, rVaderWenstSMS},
        {line.MoederWenstSMS, rMoederWenstSMS},    {line.VoogdWenstSMS, rVoogdWensSMS},
    };
    for (const auto& [set, row] : wishes) {
        if (!set)
            continue;
        // "j" asks for the messages as well as "J" does.
        const QString wish = Text(RowName(row));
        // A wish that is not "J" needs no change, and a missing address is then no reason for a
        // warning.
        if (wish.toUpper() != QLatin1String("J"))
            continue;
        SetText(RowName(row), QStringLiteral("N"));
        const bool email = row == rVaderWenstEmails || row == rMoederWenstEmails || row == rVoogdWenstEmails;
        line.Warnings << QStringLiteral("De waarde '%1' van veld '%2' werd veranderd in '%3' %4")
                             .arg(wish, RowName(row), QStringLiteral("N"), email ? emailReden : smsReden);
    }
}

// --- matching with the school's pupils and with the other lines

int TCSVImportCSVData::CheckLeerlingExists(TLoad& load, TLine& line)
{
    TQumoClientDataSet& leerling = *FDataSets.Leerling;
    const TDataForLeerling& data = line.Leerling;
    // Both ids come from the row, not from the line, since the look-ups stored them there. This is
    // why the method may only run after the municipalities have been resolved.
    const QVariant nationaliteit = FDataSets.Dataset->FieldByName(QStringLiteral("NationaliteitFK"))->Value();
    const QVariant gemeente = FDataSets.Dataset->FieldByName(QStringLiteral("OfficieelAdresFK"))->Value();
    const QVariant geboorteDatum = AsQDate(data.GeboorteDatum);
    const QVariantList persoon = {data.VoornaamSort, data.NaamSort, geboorteDatum, nationaliteit};
    const QString persoonVelden = QStringLiteral("LL_VOORNAAMSORT;LL_NAAMSORT;LL_GEBOORTEDATUM;LL_NATIONALITEIT_FK");

    QString zelfde;
    // From strong to weak evidence: the national number, then the bis number, then person and
    // address together. The first hit ends the search and leaves the dataset on the pupil found,
    // whose LL_ID is read below.
    if (!data.RijksregisterNummer.isEmpty()
        && leerling.Locate(QStringLiteral("LL_RIJKSREGISTERNR"), data.RijksregisterNummer, loCaseInsensitive))
        zelfde = QStringLiteral("rijksregisternummer");
    else if (!data.BisNummer.isEmpty()
             && leerling.Locate(QStringLiteral("LL_BISNUMMER"), data.BisNummer, loCaseInsensitive))
        zelfde = QStringLiteral("bisnummer");
    else if (leerling.Locate(persoonVelden + QStringLiteral(";LA_STRAAT;LA_STRAATNR;LA_STRAATBUS;LA_GEMEENTE_FK"),
                             persoon + QVariantList{data.Straat, data.Huisnummer, data.Busnummer, gemeente},
                             loCaseInsensitive))
        zelfde = QStringLiteral("voornaam, naam, geboortedatum, nationaliteit en adresgegevens");

    // The id is returned with or without overwrite; what differs is whether the line gets a
    // warning or an error. Returning it in both cases lets the enrolment and career checks report
    // on the same pupil.
    if (!zelfde.isEmpty()) {
        const QString id = FieldText(leerling, "LL_ID");
        if (load.Overwrite)
            line.Warnings << QStringLiteral("Deze leerling bestaat al (zelfde %1 gevonden bij ID %2). Deze leerling zal "
                                            "geüpdatet worden met de CSV-data")
                                 .arg(zelfde, id);
        else
            line.Errors << QStringLiteral("Deze leerling kan niet geïmporteerd worden omdat hij al bestaat in de "
                                          "database (zelfde %1 gevonden bij ID %2), terwijl checkbox 'Bestaande "
                                          "gegevens overschrijven' niet is aangevinkt.")
                               .arg(zelfde, id);
        return FieldID(leerling, "LL_ID");
    }
    // The person fits but the address does not, so it may be someone else. That stays an error
    // even with overwrite on, as the user first has to make the addresses agree.
    if (leerling.Locate(persoonVelden, persoon, loCaseInsensitive)) {
        const QString id = FieldText(leerling, "LL_ID");
        line.Errors << QStringLiteral("Mogelijk bestaat deze leerling al in de database: zelfde %1 gevonden bij ID "
                                      "%2, maar de adresgegevens verschillen. Indien u de leerling met ID %3 wil "
                                      "overschrijven, gelieve dan eerst de adresgegevens aan te passen.")
                           .arg(QStringLiteral("voornaam, naam, geboortedatum en nationaliteit"), id, id);
        return FieldID(leerling, "LL_ID");
    }
    return -1;
}

void TCSVImportCSVData::CheckLeerlingExistsInCSV(TLoad& load, TLine& line)
{
    const TDataForLeerling& data = line.Leerling;
    const QString dubbel = QStringLiteral("Deze leerling komt meerdere keren voor in de CSV file: leerling met zelfde "
                                          "%1 gevonden. Gelieve de dubbele leerlingen uit de CSV te verwijderen.");
    // Empty numbers never join the seen ones, so they match nothing.
    bool found = true;
    if (load.SeenNumbers.contains(data.RijksregisterNummer))
        line.Errors << dubbel.arg(QStringLiteral("rijksregisternummer"));
    else if (load.SeenNumbers.contains(data.BisNummer))
        line.Errors << dubbel.arg(QStringLiteral("bisnummer"));
    else
        found = false;
    // Runs for duplicates as well, so a line found by its national number still adds its bis
    // number for the lines after it.
    for (const QString& number : {data.RijksregisterNummer, data.BisNummer}) {
        if (!number.isEmpty())
            load.SeenNumbers.insert(number);
    }
    // One message about a duplicate is enough. The name key of such a line is not stored either.
    if (found)
        return;
    // The nationality id comes from the row, so two spellings of a code that lead to one
    // nationality give the same key. The separator keeps neighbouring parts from running together.
    const QString key = QStringList{data.VoornaamSort, data.NaamSort, DateText(data.GeboorteDatum),
                                    QString::number(FDataSets.Dataset->FieldByName(QStringLiteral("NationaliteitFK"))
                                                        ->AsInteger())}
                            .join(QLatin1Char(';'));
    if (load.SeenNameKeys.contains(key))
        line.Errors << dubbel.arg(QStringLiteral("naam, voornaam, geboortedatum en nationaliteit"));
    else
        load.SeenNameKeys.insert(key);
}

void TCSVImportCSVData::CheckGeboorteDatum(TLine& line)
{
    if (!line.Leerling.GeboorteDatumOnbekend)
        return;
    int year = 0;
    int month = 0;
    int day = 0;
    Sysutils::DecodeDate(line.Leerling.GeboorteDatum, year, month, day);
    // With the flag set, 01/01/2012 passes and 15/03/2012 is an error, because only the year of
    // such a date is taken to be known.
    if (month != 1 || day != 1)
        line.Errors << QStringLiteral("Een onbekende geboortedatum moet structuur '01/01/geboortejaar' hebben "
                                      "(geboortedatum: %1).")
                           .arg(DateText(line.Leerling.GeboorteDatum));
}

void TCSVImportCSVData::CheckINSZ(TLine& line)
{
    const TDataForINSZ& insz = line.INSZ;
    const auto check = [&](const QString& number, const QString& fieldName, const QString& naam) {
        // Unlike the parents' numbers, the pupil's is checked together with birth date and sex,
        // which the number has to agree with. The flag for an unknown birth date is passed on to
        // the same control.
        const QString fout = TINSZ::ControleINSZNummer(number, AsQDate(insz.GeboorteDatum), insz.Geslacht,
                                                       insz.GeboorteDatumOnbekend)
                                 .Foutcode;
        if (fout.isEmpty())
            return;
        SetText(fieldName, QString());
        line.Warnings << S(cOngeldigINSZ).arg(naam, number, fout.mid(2), QString());
    };
    // The bis number is checked only in the absence of a national number, the same precedence that
    // CheckLeerlingExists follows.
    if (!insz.RijksregisterNummer.isEmpty())
        check(insz.RijksregisterNummer, RowName(rRijksregisternummer), QStringLiteral("rijksregisternummer leerling"));
    else if (!insz.BisNummer.isEmpty())
        check(insz.BisNummer, RowName(rBisnummer), QStringLiteral("bisnummer leerling"));
}

// --- the payer

// The payer's names, number and address fields emptied; with the type too
// unless it is kept.
void TCSVImportCSVData::ClearLastendragerFields(bool keepType)
{
    // With the type kept the loop starts at 174, otherwise at 173, and in both cases it ends at
    // 187. The ids have to be reset too, or the transfer would still copy the address and
    // salutation of a payer whose texts are gone.
    for (int row = keepType ? rTypeLastendrager + 1 : rTypeLastendrager; row <= rLastendragerRijksregisternummer;
         ++row)
        SetText(RowName(row), QString());
    if (!keepType)
        SetID(QStringLiteral("TypeLastendragerFKP"), -1);
    SetID(QStringLiteral("LastendragerAdresFK"), -1);
    SetID(QStringLiteral("LastendragerAansprekingFKP"), -1);
}

void TCSVImportCSVData::CheckLastendragerData(TLoad& load, TLine& line, int leerlingID)
{
    const TDataForLastendrager& ld = line.Lastendrager;
    const int type = int(LastendragerTypeTexts().indexOf(ld.LDType.trimmed()));
    const QString typeText = ld.LDType.trimmed().toLower();

    // Common part. The payer's fields belong to the type "other" only; a
    // father or mother declared as payer stays declared.
    const bool filled = !ld.Voornaam.isEmpty() || !ld.Naam.isEmpty() || !ld.Rijksregisternummer.isEmpty()
                        || !ld.AdresNaam.isEmpty() || !ld.Straat.isEmpty() || !ld.Huisnummer.isEmpty()
                        || !ld.Busnummer.isEmpty() || !ld.Gemeente.Deelgemeente.isEmpty()
                        || !ld.Gemeente.Postnummer.isEmpty() || !ld.Aanspreking.isEmpty() || !ld.Telefoon.isEmpty()
                        || !ld.GSM.isEmpty() || !ld.EMail.isEmpty() || !ld.Mailing.isEmpty();
    // The data are removed but the type remains, so a line that names the father as payer still
    // records him as such.
    if (type != ldtAndere && filled) {
        ClearLastendragerFields(true);
        line.Warnings << S("Eén of meer velden voor de lastendrager zijn ingevuld in de CSV, maar worden niet "
                           "geïmporteerd voor dit type lastendrager (%1). (Deze velden zijn enkel relevant voor het "
                           "type 'Andere')")
                             .arg(typeText);
    }
    // Judged by the text, so an unreadable percentage such as "abc" counts as given although its
    // number is -1.
    const bool percentageGegeven = !ld.CoouderschapPercentageTekst.isEmpty();
    const QString coouderschap = RowName(rLastendragerCoouderschap);
    const QString percentage = RowName(rLastendragerCoouderschapPercentage);
    // Co-parenthood goes only with the types father and mother. For every other type both fields
    // are emptied, also when just one of them was filled in.
    if (type != ldtVader && type != ldtMoeder && (ld.Coouderschap || percentageGegeven)) {
        SetText(coouderschap, QString());
        SetText(percentage, QString());
        line.Warnings << S("Eén of meer velden voor co-ouderschap zijn ingevuld in de CSV, maar worden niet "
                           "geïmporteerd voor dit type lastendrager (%1). (Deze velden zijn enkel toegelaten voor het "
                           "type 'Vader'en 'Moeder')")
                             .arg(typeText);
    }

    if (type == ldtVader || type == ldtMoeder) {
        const QString veld = QStringLiteral("Lastendrager Co-ouderschap percentage");
        // 0 and 100 are both allowed. A missing or unreadable percentage is -1 and fails the same
        // test, and co-parenthood is then set to "N" rather than imported without its share.
        if (ld.Coouderschap && (ld.CoouderschapPercentage < 0 || ld.CoouderschapPercentage > 100)) {
            SetText(coouderschap, QStringLiteral("N"));
            SetText(percentage, QString());
            // -1 gets the message for an empty or negative field. Other numbers out of range, such
            // as 120 or -5, are quoted in the second message.
            if (ld.CoouderschapPercentage == -1)
                line.Warnings << QStringLiteral("Het veld '%1' mag niet leeg zijn (of negatief). Het co-ouderschap "
                                                "wordt niet geïmporteerd in de database")
                                     .arg(veld);
            else
                line.Warnings << QStringLiteral("De waarde '%1' van veld '%2' is een ongeldig percentage (geen geheel "
                                                "getal tussen 0 en 100) en wordt niet geïmporteerd")
                                     .arg(QString::number(ld.CoouderschapPercentage), veld);
        } else if (!ld.Coouderschap && percentageGegeven) {
            SetText(percentage, QString());
            line.Warnings << S("Eén of meer velden voor co-ouderschap zijn ingevuld in de CSV, maar worden niet "
                               "geïmporteerd omdat de waarde van veld '%1' verschilt van '%2'.")
                                 .arg(QStringLiteral("Lastendrager Co-ouderschap"), QStringLiteral("J"));
        }
        // Father and mother are done here: the checks that follow concern the names and address
        // that only the type "other" brings along.
        return;
    }
    if (type != ldtAndere)
        return;

    const QString nietGeimporteerd = S(cNietGeimporteerd);
    // The checks do not stop at the first problem, so the user sees a missing first name, a
    // missing name and a bad number in one go.
    bool persoonOK = true;
    if (ld.Voornaam.isEmpty()) {
        line.Warnings << S(cMoetWaarde).arg(QStringLiteral("Lastendrager voornaam")) + QLatin1Char(' ') + nietGeimporteerd;
        persoonOK = false;
    }
    if (ld.Naam.isEmpty()) {
        line.Warnings << S(cMoetWaarde).arg(QStringLiteral("Lastendrager naam")) + QLatin1Char(' ') + nietGeimporteerd;
        persoonOK = false;
    }
    const QString fout = TINSZ::ControleINSZNummer(ld.Rijksregisternummer).Foutcode;
    if (!fout.isEmpty()) {
        line.Warnings << S(cOngeldigINSZ).arg(QStringLiteral("rijksregisternummer lastendrager type andere"),
                                              ld.Rijksregisternummer, fout.mid(2), nietGeimporteerd);
        persoonOK = false;
    }
    // The address is examined only when the person is in order. If either fails, the type is
    // cleared as well; the transfer then gives a new pupil the type "?" and leaves an existing
    // pupil's type untouched.
    if (!persoonOK || !CheckLastendragerAdres(load, line, leerlingID))
        ClearLastendragerFields(false);
}

// The address of a payer of the type "other"; false when it is incomplete
// or its GSM number or e-mail address is invalid.
bool TCSVImportCSVData::CheckLastendragerAdres(TLoad& load, TLine& line, int leerlingID)
{
    const TDataForLastendrager& ld = line.Lastendrager;
    const QString nietGeimporteerd = S(cNietGeimporteerd);
    // Only a warning, and it does not influence the result: the pupil's existing payer address
    // will be updated.
    if (load.LeerlingenMetALA.contains(leerlingID))
        line.Warnings << QStringLiteral("Deze leerling heeft al een adres van het type 'ALA' (adres lastendrager type "
                                        "'andere'). Dit adres wordt geüpdatet met de waardes ingevuld in de CSV.");
    bool ok = true;
    const std::pair<const QString&, const char*> required[] = {
        {ld.Straat, "Lastendrager adres straat"},
        {ld.Huisnummer, "Lastendrager adres straatnr"},
        {ld.Gemeente.Postnummer, "Lastendrager adres postnummer"},
    };
    // Street, number and postal code are required; the box number is not. All three are tested
    // before the result is given, so each missing one gets its own warning.
    for (const auto& [value, name] : required) {
        if (!value.isEmpty())
            continue;
        line.Warnings << S(cMoetWaarde).arg(S(name)) + QLatin1Char(' ') + nietGeimporteerd;
        ok = false;
    }
    // An address without a name gets the payer's, surname first. CopyAdresFieldsToCommonObject
    // builds its default in the same order.
    if (ld.AdresNaam.isEmpty())
        SetText(RowName(rLastendragerAdresNaam), ld.Naam + QLatin1Char(' ') + ld.Voornaam);
    bool gsmValid = true;
    bool emailValid = true;
    // CheckFieldValue passes the payer's number and address through unchanged, so they are checked
    // here, and only for the type "other". An invalid one makes the whole payer drop out, which
    // the added remark tells the user.
    SetText(RowName(rLastendragerAdresGSM),
            CheckGSM(line.Warnings, rLastendragerAdresGSM, ld.GSM, nietGeimporteerd, gsmValid));
    SetText(RowName(rLastendragerAdresEmail),
            CheckEmail(line.Warnings, rLastendragerAdresEmail, ld.EMail, nietGeimporteerd, emailValid));
    // The wish for mailings is turned into the "+" and "-" notation here, as CheckFieldValue does
    // not do that for this row.
    SetText(RowName(rLastendragerMailing),
            ld.Mailing.toUpper() == QLatin1String("J") ? QStringLiteral("+") : QStringLiteral("-"));
    return ok && gsmValid && emailValid;
}

// --- enrolment, class data and career

namespace {

// Why an enrolment (or a career) cannot be made: the dates that are not
// known. Empty when both are.
QString DatesOnNil(TDateTime first, TDateTime second, const QString& firstName, const QString& secondName)
{
    // The case of both missing comes first because its sentence needs the plural; below it at most
    // one date can still be 0.
    if (first == 0 && second == 0)
        return firstName + QStringLiteral(" en ") + secondName + QStringLiteral(" onbekend zijn.");
    if (first == 0)
        return firstName + QStringLiteral(" onbekend is.");
    if (second == 0)
        return secondName + QStringLiteral(" onbekend is.");
    return QString();
}

} // namespace

// Empty when the enrolment's dates are known, else why no enrolment can be
// made.
QString TCSVImportCSVData::InschrijvingOnbekend(const TLine& line)
{
    // An enrolment needs its date and the registration moment. The same test opens
    // CheckInschrijving, GetKGVKAGIDs and CheckLoopbaan, so all three agree on when a line makes
    // no enrolment.
    return DatesOnNil(line.Inschrijving.InschrijvingsDatum, line.Inschrijving.AanmeldingsTijdstip,
                      QStringLiteral("de inschrijvingsdatum"), QStringLiteral("het aanmeldingstijdstip"));
}

QString TCSVImportCSVData::LoopbaanOnbekend(const TLine& line)
{
    return DatesOnNil(line.Loopbaan.LoopbaanVan, line.Loopbaan.LoopbaanTot, QStringLiteral("de begindatum"),
                      QStringLiteral("de einddatum"));
}

void TCSVImportCSVData::CheckInschrijvingDateTimes(TLine& line)
{
    const TDataForInschrijving& data = line.Inschrijving;
    // Unknown dates are reported by CheckInschrijving, so they give no second message here.
    if (data.InschrijvingsDatum == 0 || data.AanmeldingsTijdstip == 0)
        return;
    // A registration later on the day of the enrolment is in time.
    if (AsQDate(data.AanmeldingsTijdstip) > AsQDate(data.InschrijvingsDatum))
        line.Errors << QStringLiteral("Het aanmeldingstijdstip (%1) mag niet na de inschrijvingsdatum (%2) vallen.")
                           .arg(DateText(data.AanmeldingsTijdstip), DateText(data.InschrijvingsDatum));
}

// An enrolment or career the line would update: with overwrite its id and
// the warning, without it -1 and the error (both texts take the id).
int TCSVImportCSVData::Bestaand(const TLoad& load, TLine& line, int id, const QString& warning, const QString& error)
{
    // Without overwrite this gives -1, whereas CheckLeerlingExists returns the pupil's id in
    // either case. CheckLoopbaan consequently skips the comparison of careers when the existing
    // enrolment may not be updated.
    if (load.Overwrite) {
        line.Warnings << warning.arg(id);
        return id;
    }
    line.Errors << error.arg(id);
    return -1;
}

void TCSVImportCSVData::LoadLeerlingenMetALA(TLoad& load)
{
    TQumoClientDataSet& adressen = *FDataSets.LLWithAddressType;
    // Only the pupils' ids are kept, because CheckLastendragerAdres merely asks whether such an
    // address exists.
    OpenWith(adressen, {{"TPADCODE", QStringLiteral("ALA")}});
    for (adressen.First(); !adressen.Eof(); adressen.Next())
        load.LeerlingenMetALA.insert(FieldID(adressen, "LA_LEERLING_FK"));
}

void TCSVImportCSVData::LoadInschrijvingen(TLoad& load)
{
    TQumoClientDataSet& inschrijving = *FDataSets.Inschrijving;
    // The parameter -1 is no pupil's id: the rows are sorted into lists by their own LL_ID, so
    // each line finds its pupil's enrolments without a query.
    OpenWith(inschrijving, {{"LL_ID", -1}});
    for (inschrijving.First(); !inschrijving.Eof(); inschrijving.Next())
        load.Inschrijvingen[FieldID(inschrijving, "LL_ID")].append(
            {FieldID(inschrijving, "IU_ID"), FieldDate(inschrijving, "IU_DATUMINSCHRIJVING"),
             FieldDate(inschrijving, "IU_DATUMUITSCHRIJVING"), FieldText(inschrijving, "SC_INSTELLINGSNUMMER"),
             FieldText(inschrijving, "SC_NAAM"), FieldID(inschrijving, "IS_ID")});
}

void TCSVImportCSVData::LoadLoopbanen(TLoad& load)
{
    TQumoClientDataSet& loopbaan = *FDataSets.Loopbaan;
    // Fetched like the enrolments. Null links to class group, administrative group or subject
    // package arrive as -1, so a career without a class can be recognised as the same one later.
    OpenWith(loopbaan, {{"LL_ID", -1}});
    for (loopbaan.First(); !loopbaan.Eof(); loopbaan.Next())
        load.Loopbanen[FieldID(loopbaan, "LL_ID")].append(
            {FieldID(loopbaan, "LB_ID"), FieldID(loopbaan, "LB_INUIT_FK"), FieldDate(loopbaan, "LB_VAN"),
             FieldDate(loopbaan, "LB_TOT"), FieldText(loopbaan, "KL_CODE"), FieldText(loopbaan, "KG_CODE"),
             FieldID(loopbaan, "LB_KLASGROEP_FK"), FieldID(loopbaan, "LB_ADMGROEP_FK"),
             FieldID(loopbaan, "LB_VAKKENPAKKET_FK")});
}

int TCSVImportCSVData::CheckInschrijving(TLoad& load, TLine& line, int leerlingID)
{
    const QString onbekend = InschrijvingOnbekend(line);
    if (!onbekend.isEmpty()) {
        line.Warnings << QStringLiteral("Kan geen inschrijving maken omdat %1").arg(onbekend);
        return -1;
    }
    // A new pupil has no enrolments to compare with. The -1 then means that an enrolment will be
    // made.
    if (leerlingID <= 0)
        return -1;
    const QDate datum = AsQDate(line.Inschrijving.InschrijvingsDatum);
    const QList<TInschrijvingRow> inschrijvingen = load.Inschrijvingen.value(leerlingID);
    for (const TInschrijvingRow& inschrijving : inschrijvingen) {
        // Only an enrolment in this institution with the same start and an open end is taken for
        // the one on the line. One that has been closed is not updated, even with the same start
        // date.
        if (inschrijving.InstellingID != load.InstellingID || inschrijving.Van != datum
            || inschrijving.Tot != cOpenEinde)
            continue;
        return Bestaand(load, line, inschrijving.ID,
                        S("Deze leerling heeft al een inschrijving in deze instelling met dezelfde inschrijvingsdatum "
                          "(ID %1). Deze inschrijving zal geüpdatet worden met de CSV-data."),
                        S("Deze leerling heeft al een inschrijving in deze instelling (ID %1), maar die kan niet "
                          "geüpdatet worden omdat checkbox 'Bestaande gegevens overschrijven' niet is aangevinkt."));
    }
    for (const TInschrijvingRow& inschrijving : inschrijvingen) {
        // An enrolment that ended before the new one begins is no obstacle. For a new date of 1
        // September 2024, one that ended on 30 June 2024 is skipped, while one that is still open,
        // or that ends on 1 September itself, gives the error.
        if (inschrijving.InstellingID != load.InstellingID || inschrijving.Tot < datum)
            continue;
        line.Errors << QStringLiteral("Deze leerling heeft al een inschrijving (ID %1 in school %2, instellingsnummer "
                                      "%3)")
                           .arg(QString::number(inschrijving.ID), inschrijving.SchoolNaam,
                                inschrijving.InstellingsNummer);
        // One blocking enrolment is enough for the error; further ones would only repeat it.
        break;
    }
    return -1;
}

// The class groups of the institution in a school year with the
// administrative group of a code, read once per school year and code.
const QList<TCSVImportCSVData::TKGVKAGRow>& TCSVImportCSVData::KlasData(TLoad& load, int schooljaarID, const QString& admGroepCode)
{
    // Many lines of a file share school year and group, so caching by both saves a query per line.
    // An empty result is stored too. As with CodeTable, the reference should not be kept across a
    // call with another key.
    const QString key = QString::number(schooljaarID) + QLatin1Char('|') + admGroepCode;
    auto found = load.KlasData.constFind(key);
    if (found != load.KlasData.cend())
        return *found;
    TQumoClientDataSet& klasData = *FDataSets.KGVKAG;
    OpenWith(klasData, {{"IS_ID", load.InstellingID}, {"SJ_ID", schooljaarID}, {"AG_CODE", admGroepCode}});
    QList<TKGVKAGRow> rows;
    for (klasData.First(); !klasData.Eof(); klasData.Next())
        rows.append({klasData.FieldByName(QStringLiteral("RECORDTYPE"))->AsInteger(), FieldID(klasData, "KG_ID"),
                     FieldID(klasData, "VK_ID"), FieldID(klasData, "AG_ID"), FieldText(klasData, "KL_CODE").trimmed(),
                     FieldText(klasData, "KG_CODE").trimmed(), FieldText(klasData, "AG_CODE").trimmed()});
    klasData.Close();
    return *load.KlasData.insert(key, rows);
}

void TCSVImportCSVData::GetKGVKAGIDs(TLoad& load, TLine& line, int& klasgroepID, int& vakkenpakketID,
                                     int& admGroepID)
{
    // The three ids start at -1 so that every early return leaves a clear "none".
    klasgroepID = -1;
    vakkenpakketID = -1;
    admGroepID = -1;
    // No message here: CheckInschrijving and CheckLoopbaan already tell which dates are missing.
    if (!InschrijvingOnbekend(line).isEmpty() || !LoopbaanOnbekend(line).isEmpty())
        return;
    const TKLKGAGData& codes = line.KLKGAGData;
    // "onbekend" appears only in the messages. The comparisons below use the codes themselves,
    // where empty means that no such code was given.
    const QString klas = codes.KlasCode.isEmpty() ? S(cOnbekend) : codes.KlasCode;
    const QString klasgroep = codes.KlasGroepCode.isEmpty() ? S(cOnbekend) : codes.KlasGroepCode;
    const QString admGroep = codes.AdmGroepCode.isEmpty() ? S(cOnbekend) : codes.AdmGroepCode;
    // A class group code alone says too little to search.
    if (codes.KlasCode.isEmpty() && codes.AdmGroepCode.isEmpty()) {
        line.Warnings << S(cGeenLoopbaanCodes).arg(klas, klasgroep, admGroep);
        return;
    }
    // Codes of administrative groups are compared with six digits, so "123" from the file is
    // searched as "000123". The rows' own codes are padded in the same way before they are
    // compared.
    const QString admGroepCode = Dbchecks::AddZero(codes.AdmGroepCode, 6);
    const QList<TKGVKAGRow>& rows = KlasData(load, codes.SchooljaarID, admGroepCode);

    // DetermineKGVKAGIDs: the administrative group's own row, then the class
    // groups that fit every code given (in class group order).
    int groepID = -1;
    // This row gives the administrative group even when no class fits, which makes a career
    // without a class possible.
    for (const TKGVKAGRow& row : rows) {
        if (row.RecordType == 1) {
            groepID = row.AdmGroepID;
            break;
        }
    }
    // A code that was not given excludes nothing, and each code given must fit. With class "3A"
    // alone all class groups of 3A remain; adding a class group code narrows them down.
    QList<TKGVKAGRow> matches;
    for (const TKGVKAGRow& row : rows) {
        if (row.RecordType != 0)
            continue;
        if (!codes.KlasCode.isEmpty() && row.KlasCode.compare(codes.KlasCode, Qt::CaseInsensitive) != 0)
            continue;
        if (!codes.KlasGroepCode.isEmpty() && row.KlasgroepCode.compare(codes.KlasGroepCode, Qt::CaseInsensitive) != 0)
            continue;
        if (!codes.AdmGroepCode.isEmpty() && Dbchecks::AddZero(row.AdmGroepCode, 6) != admGroepCode)
            continue;
        matches.append(row);
    }
    // Set before the matches are judged, so it survives when they turn out to be none or too many.
    // A single class replaces it with the group of the match.
    admGroepID = groepID;
    QStringList klassen;
    for (const TKGVKAGRow& row : matches) {
        if (!klassen.contains(row.KlasCode))
            klassen.append(row.KlasCode);
    }
    // It is the number of different classes that counts, not of rows. Matches in 3A group 1 and 3A
    // group 2 are one class and the first of them is taken; matches in 3A and 3B are two, and no
    // class is chosen.
    if (klassen.size() == 1) {
        klasgroepID = matches.first().KlasgroepID;
        vakkenpakketID = matches.first().VakkenpakketID;
        admGroepID = matches.first().AdmGroepID;
    } else if (matches.isEmpty()) {
        // The text depends on whether the administrative group is known: with it the career is
        // made without a class, without it there is nothing to attach a career to.
        line.Warnings << (groepID == -1 ? S(cGeenLoopbaanCodes)
                                        : S("De loopbaan wordt aangemaakt zonder koppeling aan een klas omdat voor de "
                                            "gegegeven klascode (%1), klasgroepcode (%2) en adm. groepcode (%3) geen "
                                            "klasgroep en vakkenpakket bepaald konden worden."))
                             .arg(klas, klasgroep, admGroep);
    } else {
        // The same distinction for an ambiguous class. The possible classes are listed, for
        // example "3A en 3B", so that the user can add the code that decides.
        line.Warnings << (groepID == -1 ? S("Kan geen loopbaan maken omdat de juiste klasgroep/vakkenpakket/adm.groep "
                                            "niet bepaald zijn: voor de gegeven klascode (%1), klasgroepcode (%2) en "
                                            "adm. groepcode (%3) zijn klassen %4 mogelijk.")
                                        : S("De loopbaan wordt aangemaakt zonder koppeling aan een klas omdat er voor "
                                            "de gegeven klascode (%1), klasgroepcode (%2) en adm. groepcode (%3) "
                                            "meerdere klassen mogelijk zijn: %4."))
                             .arg(klas, klasgroep, admGroep, JoinEn(klassen));
    }
}

int TCSVImportCSVData::CheckLoopbaan(TLoad& load, TLine& line, int leerlingID, int inschrijvingID, int klasgroepID,
                                     int vakkenpakketID, int admGroepID)
{
    // The enrolment dates are tested before the career's, so a line that lacks both gets the
    // message about the enrolment, without which no career is possible.
    QString onbekend = InschrijvingOnbekend(line);
    if (onbekend.isEmpty())
        onbekend = LoopbaanOnbekend(line);
    if (!onbekend.isEmpty()) {
        line.Warnings << QStringLiteral("Kan geen loopbaan maken omdat %1").arg(onbekend);
        return -1;
    }
    const TDateTime inschrijving = line.Inschrijving.InschrijvingsDatum;
    const TDateTime van = line.Loopbaan.LoopbaanVan;
    const TDateTime tot = line.Loopbaan.LoopbaanTot;
    // Equal dates pass: a career may start on the day of enrolment, and below it may end on the
    // day it starts. These two errors are given before the id test, so they also apply to new
    // pupils.
    if (AsQDate(van) < AsQDate(inschrijving))
        line.Errors << S("Veld 'Datum inschrijving' (%1) moet vóór veld 'Loopbaan van' (%2) liggen.")
                           .arg(DateText(inschrijving), DateText(van));
    if (AsQDate(tot) < AsQDate(van))
        line.Errors << S("Veld 'Loopbaan van' (%1) moet vóór veld 'Loopbaan tot' (%2) liggen.")
                           .arg(DateText(van), DateText(tot));
    // Only an existing enrolment can have careers to compare with. For a new one, or one that may
    // not be updated, the search ends here.
    if (leerlingID <= 0 || inschrijvingID <= 0)
        return -1;
    const QList<TLoopbaanRow> loopbanen = load.Loopbanen.value(leerlingID);
    for (const TLoopbaanRow& loopbaan : loopbanen) {
        // Everything must be equal, also the ids that are -1: a career without a class matches a
        // line for which no class was found.
        if (loopbaan.InschrijvingID != inschrijvingID || loopbaan.Van != AsQDate(van) || loopbaan.Tot != AsQDate(tot)
            || loopbaan.KlasgroepID != klasgroepID || loopbaan.AdmGroepID != admGroepID
            || loopbaan.VakkenpakketID != vakkenpakketID)
            continue;
        return Bestaand(load, line, loopbaan.ID,
                        S("Deze leerling heeft al een loopbaan in deze instelling met dezelfde aanvangs- en "
                          "einddatum, adm. groep, vakkenpakket en klasgroep (ID %1). Deze loopbaan zal geüpdatet "
                          "worden met de CSV-data."),
                        S("Deze leerling heeft al een loopbaan in deze instelling (ID %1), maar die kan niet "
                          "geüpdatet worden omdat checkbox 'Bestaande gegevens overschrijving' niet is aangevinkt."));
    }
    // CheckOverlappingLoopbanen: the enrolment's careers that share a day
    // with the new one.
    QStringList overlappend;
    for (const TLoopbaanRow& loopbaan : loopbanen) {
        // Two periods overlap unless one ends before the other begins. Against an existing career
        // from 1 September to 31 January, a new one from 31 January shares a day and is reported;
        // from 1 February it is not.
        if (loopbaan.InschrijvingID != inschrijvingID || loopbaan.Tot < AsQDate(van) || loopbaan.Van > AsQDate(tot))
            continue;
        overlappend << QStringLiteral("van %1 tot %2 in klas %3 (klasgroep %4)")
                           .arg(DateText(Sysutils::QDateToDateTime(loopbaan.Van)),
                                DateText(Sysutils::QDateToDateTime(loopbaan.Tot)), loopbaan.KlasCode,
                                loopbaan.KlasgroepCode);
    }
    if (!overlappend.isEmpty())
        line.Errors << S("Voor deze leerling bestaan al één of meer overlappende loopbanen: %1")
                           .arg(overlappend.join(QStringLiteral(", ")));
    // No career to update. After an overlap the error is on the line; otherwise the -1 means that
    // a new career will be made.
    return -1;
}

// A pupil is older than two and a half years on the enrolment date. A line
// without enrolment date makes no enrolment, so it has nothing to check.
void TCSVImportCSVData::CheckAge(TLine& line)
{
    const TDataForInschrijving& data = line.Inschrijving;
    if (data.InschrijvingsDatum == 0)
        return;
    const QDate geboorte = AsQDate(data.GeboorteDatum);
    // For an enrolment on 1 September 2024 the latest birth date that passes is 1 March 2022, that
    // day included. An unknown birth date is 0, fails the first test and so gives the error.
    if (data.GeboorteDatum > 0 && geboorte.isValid()
        && geboorte <= Sysutils::IncMonth(AsQDate(data.InschrijvingsDatum), -30))
        return;
    line.Errors << QStringLiteral("De leerling moet ouder zijn dan 2,5 jaar op de inschrijvingsdatum (geboortedatum: "
                                  "%1, inschrijvingsdatum: %2)")
                       .arg(DateText(data.GeboorteDatum), DateText(data.InschrijvingsDatum));
}

// --- the transfer of a row into the import record

namespace {

// The rows that only serve the look-ups and have no property of their own.
bool HasOwnProperty(int row)
{
    switch (row) {
    // The ids for these rows come from several columns together. A class group can be found by the
    // class code alone, for instance, so a missing link to rKlasgroepcode must not make
    // DoNotImportUnlinkedFields switch off the class group that was found.
    case 0: case rGeboortegemeente: case rOfficieelAdresGemeente: case rVaderAdresGemeente:
    case rMoederAdresGemeente: case rVoogdAdresGemeente: case rKlascode: case rKlasgroepcode:
    case rAdministratieveGroep: case rLastendragerAdresGemeente:
        return false;
    default:
        return true;
    }
}

QString PropertyOf(int row)
{
    return QString::fromLatin1(TCSVImportQumoFields::Field(row).Property);
}

QString KeyFieldOf(int row)
{
    return QString::fromLatin1(TCSVImportQumoFields::Field(row).KeyField);
}

QString Companion(const QString& property)
{
    // For a property named "AdmGroepFK" this gives "diAdmGroepFK". Setting that companion to false
    // keeps the property itself out of the import.
    return QStringLiteral("di") + property;
}

} // namespace

TCSVImportCSVData::TLoad& TCSVImportCSVData::TransferLoad()
{
    // Made at the first need and kept for the following rows, so importing many rows reads each
    // code table once. ClearCSVData discards it.
    if (!FTransferLoad) {
        FTransferLoad = std::make_unique<TLoad>();
        if (TDataSet* instelling = FDataSets.Instelling; instelling && instelling->Active() && !instelling->IsEmpty()) {
            FTransferLoad->InstellingID = FieldID(*instelling, "IS_ID");
            FTransferLoad->Hoofdstructuur = FieldText(*instelling, "IS_HOOFDSTRUCTUUR").trimmed();
        }
    }
    return *FTransferLoad;
}

// The id of a code of a general code table, compared as the loading
// compares codes; raises a client error when the table lacks it.
int TCSVImportCSVData::ParmtabID(const QString& codeType, const QString& code)
{
    // CodeTable closes the table itself after reading; the closer covers the case that reading it
    // throws.
    TDataSetCloser closer(*FDataSets.ParmTab);
    const QString wanted = StrippedZeros(code);
    for (const TCodeRow& row : CodeTable(TransferLoad(), false, codeType)) {
        if (row.Stripped.compare(wanted, Qt::CaseInsensitive) == 0)
            return row.ID;
    }
    Qumoutils::RaiseClientError(QStringLiteral("Kan PARMTAB record type '%1', waarde '%2' niet vinden.").arg(codeType, code));
}

void TCSVImportCSVData::CopyText(int row, bool skipEmpty)
{
    // With skipEmpty an empty text is marked as not to be imported, so it cannot erase what is
    // stored for an existing pupil. Without it the empty text is handed over as a value.
    const QString value = Text(RowName(row));
    if (skipEmpty && value.isEmpty())
        Typinfo::SetPropValue(*FCommonImportObject, Companion(PropertyOf(row)), false);
    else
        Typinfo::SetPropValue(*FCommonImportObject, PropertyOf(row), value);
}

void TCSVImportCSVData::CopyTextWithDefault(int row, const QString& defaultText)
{
    TField* field = FDataSets.Dataset->FieldByName(RowName(row));
    // A field is null when its column is not linked or the line was too short to reach it; it is
    // then treated like an empty one.
    const QString value = field->IsNull() ? QString() : field->AsString();
    Typinfo::SetPropValue(*FCommonImportObject, PropertyOf(row), value.isEmpty() ? defaultText : value);
}

void TCSVImportCSVData::CopyDate(int row)
{
    const QString value = Text(RowName(row));
    // 0 again stands for no date. The texts were checked while loading, so a text present here is
    // one that could be read then.
    Typinfo::SetPropValue(*FCommonImportObject, PropertyOf(row), value.isEmpty() ? 0.0 : ReadDateTime(value));
}

void TCSVImportCSVData::CopyKey(int row, bool skipNone)
{
    CopyKey(KeyFieldOf(row), skipNone);
}

void TCSVImportCSVData::CopyKey(const QString& fieldName, bool skipNone)
{
    // The key field on the row and the property of the record share one name, so the same text
    // serves for reading, for writing and for the companion.
    const int id = IdOf(FDataSets.Dataset->FieldByName(fieldName)->Value());
    if (skipNone && id == -1)
        Typinfo::SetPropValue(*FCommonImportObject, Companion(fieldName), false);
    else
        Typinfo::SetPropValue(*FCommonImportObject, fieldName, id);
}

void TCSVImportCSVData::CopyKeyWithDefaultCode(int row, const QString& codeType, const QString& defaultCode)
{
    const QString keyField = KeyFieldOf(row);
    int id = IdOf(FDataSets.Dataset->FieldByName(keyField)->Value());
    // Null and -1 both take the default. An id stored by the load is kept, also when it is the
    // default's own.
    if (id == -1)
        id = ParmtabID(codeType, defaultCode);
    Typinfo::SetPropValue(*FCommonImportObject, keyField, id);
}

void TCSVImportCSVData::CopyKeyWithNationality(int row, const QString& defaultCode)
{
    const QString keyField = KeyFieldOf(row);
    int id = IdOf(FDataSets.Dataset->FieldByName(keyField)->Value());
    if (id == -1) {
        TLoad& load = TransferLoad();
        // Only the first row that needs a default reads the nationalities. They then stay in the
        // transfer's data for the rows after it.
        if (load.Nationaliteiten.isEmpty()) {
            TDataSetCloser closer(*FDataSets.Nationaliteit);
            LoadNationaliteiten(load);
        }
        id = GetNationaliteitID(load, defaultCode);
        // GetNationaliteitID reports "none" as 0, while the key properties here use -1 for it.
        if (id == 0)
            id = -1;
    }
    Typinfo::SetPropValue(*FCommonImportObject, keyField, id);
}

void TCSVImportCSVData::CopyFixedCode(const QString& code, const QString& codeType, const QString& property)
{
    Typinfo::SetPropValue(*FCommonImportObject, property, ParmtabID(codeType, code));
}

void TCSVImportCSVData::MakeCommonImportObject()
{
    TDataSet& rows = *FDataSets.Dataset;
    // The dataset is tested first, as reading the tick needs a current row. Leaving here keeps the
    // record as the last ticked row filled it.
    if (!rows.Active() || rows.IsEmpty() || !rows.FieldByName(CheckFieldName())->AsBoolean())
        return;
    // Companions set to false by the previous row must not carry over to this one, so the record
    // is reset before anything is copied.
    FCommonImportObject->ResetPropertyValues();
    // The pupil goes first: the address step builds default names from the names already in the
    // record.
    CopyLeerlingFieldsToCommonObject();
    CopyAdresFieldsToCommonObject();
    CopyInschrijvingFieldsToCommonObject();
    CopyLoopbaanFieldsToCommonObject();
    CopyLoopbaanHistoriekFieldsToCommonObject();
    // Must come last. The steps before it also fill defaults into targets without a column, and
    // this one marks those as not to be imported.
    DoNotImportUnlinkedFields();
}

void TCSVImportCSVData::CopyLeerlingFieldsToCommonObject()
{
    TImportLLUitgebreidCommonClass& record = *FCommonImportObject;
    // -1 marks a new pupil; the choice of the payer's type further on depends on it.
    record.SetLLID(IdOf(FDataSets.Dataset->FieldByName(S(cLeerlingExistsField))->Value()));
    const auto texts = [this](int from, int to, bool skip) {
        for (int row = from; row <= to; ++row)
            CopyText(row, skip);
    };
    // First name and name are copied even when empty. Most other texts of the pupil are skipped
    // then, so that an empty column does not wipe stored data.
    texts(rVoornaam, rNaam, false);
    CopyDate(rGeboortedatum);
    texts(rRijksregisternummer, rBisnummer, true);
    CopyKey(rNationaliteit, false);
    texts(3, 4, true);
    CopyText(rGeslacht, false);
    // The municipality of birth is copied through the key of the postal code row; the row with its
    // name has no property of its own.
    CopyKey(rGeboortepostnummer, false);
    texts(12, 14, true);

    const QString onbekend = QStringLiteral("?");
    CopyKeyWithDefaultCode(15, QStringLiteral("PLAA"), onbekend);
    texts(27, 28, true);
    CopyKeyWithDefaultCode(29, QStringLiteral("RKHO"), onbekend);
    CopyKeyWithDefaultCode(30, QStringLiteral("MOET"), onbekend);
    CopyKeyWithDefaultCode(31, QStringLiteral("MOET"), onbekend);

    // Father (from row 32) and mother (from row 51) alike.
    for (const int first : {32, 51}) {
        // For the father these are the texts 32 to 37, then profession 38, nationality 39 and
        // marital status 40; for the mother 51 to 56, then 57, 58 and 59. The guardian has texts
        // only, which follow after the loop.
        texts(first, first + 5, true);
        CopyKeyWithDefaultCode(first + 6, QStringLiteral("BRPO"), onbekend);
        CopyKeyWithNationality(first + 7, QStringLiteral("00000"));
        CopyKeyWithDefaultCode(first + 8, QStringLiteral("BURG"), onbekend);
    }
    texts(70, 75, true);

    texts(86, 95, true);
    for (int row = 96; row <= 100; ++row)
        CopyKey(row, true);
    texts(101, 110, true);

    CopyTextWithDefault(rGeboortedatumOnbekend, QStringLiteral("-"));
    texts(rVaderRijksregisternummer, rVoogdRijksregisternummer, true);
    // A new pupil needs some type, so a missing one becomes the code "?". For an existing pupil a
    // missing type is left out, and the type already stored remains.
    if (record.LLID() == -1)
        CopyKeyWithDefaultCode(rTypeLastendrager, QStringLiteral("LDTP"), onbekend);
    else
        CopyKey(rTypeLastendrager, true);
    texts(rLastendragerVoornaam, rLastendragerNaam, true);
    // Starts at 187, because the rows between the payer's names and this number belong to his
    // address and are copied by CopyAdresFieldsToCommonObject.
    texts(rLastendragerRijksregisternummer, rLastendragerCoouderschapPercentage, true);
}

void TCSVImportCSVData::CopyAdresFieldsToCommonObject()
{
    TImportLLUitgebreidCommonClass& record = *FCommonImportObject;
    const QString aans = QStringLiteral("AANS");
    const QString nee = QStringLiteral("-");

    // Official address.
    CopyText(rOfficieelAdresStraat, false);
    CopyText(rOfficieelAdresNummer, false);
    CopyText(rOfficieelAdresBus, true);
    CopyKey(rOfficieelAdresPostnummer, false);
    CopyKeyWithDefaultCode(21, aans, QStringLiteral("1"));
    // Surname first, taken from the record and not from the row, which works because the pupil's
    // own fields were copied before.
    CopyTextWithDefault(rOfficieelAdresNaam, record.Naam() + QLatin1Char(' ') + record.Voornaam());
    for (int row = 23; row <= 25; ++row)
        CopyText(row, true);
    CopyTextWithDefault(26, QStringLiteral("+"));

    // Father, mother and guardian: the same rows from where each begins,
    // with the salutation each is addressed by.
    struct TOuder { int First; const char* Aanspreking; const char* Property; };
    // The offsets hold for all three. From 41 for the father: texts 41 to 44, 45 skipped as the
    // municipality's name, its id through 46, texts 47 and 48, flag 49 and text 50. The mother's
    // rows start at 60 and the guardian's at 76, so a row inserted in one block would break the
    // pattern.
    for (const TOuder& ouder : {TOuder{rVaderAdresLeerling, "8", "AdresVaderAansprekingFKP"},
                                TOuder{rMoederAdresLeerling, "5", "AdresMoederAansprekingFKP"},
                                TOuder{rVoogdAdresLeerling, "NVT", "AdresVoogdAansprekingFKP"}}) {
        for (int row = ouder.First; row <= ouder.First + 3; ++row)
            CopyText(row, false);
        CopyKey(ouder.First + 5, false);
        // The salutation of a parent or guardian is no column of the file but a fixed code. It
        // must exist in the table AANS, or the transfer ends with an error.
        CopyFixedCode(QString::fromLatin1(ouder.Aanspreking), aans, QString::fromLatin1(ouder.Property));
        CopyText(ouder.First + 6, false);
        CopyText(ouder.First + 7, false);
        CopyTextWithDefault(ouder.First + 8, nee);
        CopyText(ouder.First + 9, false);
    }

    // Payer.
    for (int row = rLastendragerAdresStraat; row <= rLastendragerAdresBus; ++row)
        CopyText(row, true);
    CopyKey(rLastendragerAdresPostnummer, false);
    CopyKeyWithDefaultCode(rLastendragerAanspreking, aans, QStringLiteral("?"));
    // Uses the payer's names already in the record, in the order CheckLastendragerAdres uses for
    // the same default.
    CopyTextWithDefault(rLastendragerAdresNaam,
                        record.LastendragerNaam() + QLatin1Char(' ') + record.LastendragerVoornaam());
    for (int row = rLastendragerAdresTelefoon; row <= rLastendragerAdresEmail; ++row)
        CopyText(row, true);
    CopyTextWithDefault(rLastendragerMailing, nee);
}

void TCSVImportCSVData::CopyInschrijvingFieldsToCommonObject()
{
    TImportLLUitgebreidCommonClass& record = *FCommonImportObject;
    // -1 lets a new enrolment be made; any other id is the enrolment that CheckInschrijving found
    // and that overwrite allows to be updated.
    record.SetIUID(IdOf(FDataSets.Dataset->FieldByName(S(cInschrijvingExistsField))->Value()));
    TDataSet* instelling = FDataSets.Instelling;
    record.SetSchoolFK(instelling && instelling->Active() && !instelling->IsEmpty() ? FieldID(*instelling, "SC_ID")
                                                                                   : -1);
    CopyDate(rDatumInschrijving);
    // The file gives no end date for the enrolment, so it gets the open end, the same date by
    // which CheckInschrijving recognises a running one.
    record.SetDatumUitschrijving(Sysutils::QDateToDateTime(cOpenEinde));
    CopyKey(QStringLiteral("RedenUitschrijvingFKP"), false);
    CopyDate(rAanmeldingstijdstip);
    // Rows 113 to 115 and 131 to 140 are handed over even when empty, whereas 116 to 125 and the
    // keys 126 to 130 are left out in that case.
    for (int row = 113; row <= 115; ++row)
        CopyText(row, false);
    for (int row = 116; row <= 125; ++row)
        CopyText(row, true);
    for (int row = 126; row <= 130; ++row)
        CopyKey(row, true);
    for (int row = 131; row <= 140; ++row)
        CopyText(row, false);
}

void TCSVImportCSVData::CopyLoopbaanFieldsToCommonObject()
{
    FCommonImportObject->SetLBID(IdOf(FDataSets.Dataset->FieldByName(S(cLoopbaanExistsField))->Value()));
    // Class group and subject package are left out when none was found, which gives the career
    // without a class that GetKGVKAGIDs announces. The administrative group is handed over in any
    // case, also as -1.
    CopyKey(rKlasgroepcode, true);
    CopyKey(rAdministratieveGroep, false);
    CopyKey(QStringLiteral("VakkenPakketFK"), true);
    CopyKeyWithDefaultCode(144, QStringLiteral("LVBS"), QStringLiteral("?"));
    CopyKeyWithDefaultCode(145, QStringLiteral("TPBO"), QStringLiteral("00"));
    CopyKey(rRegime, true);
    // The same rule as in GetKeys. The institution is read again here because the data of the load
    // no longer exist when a row is transferred.
    if (TransferLoad().Hoofdstructuur.startsWith(QLatin1Char('3')))
        CopyKeyWithDefaultCode(rFinancierbaarheid, QStringLiteral("FINS"), QStringLiteral("02"));
    else
        CopyKeyWithDefaultCode(rFinancierbaarheid, QStringLiteral("FINB"), QStringLiteral("01"));
    CopyKeyWithDefaultCode(148, QStringLiteral("VBLR"), QStringLiteral("00"));
    CopyText(149, false);
    CopyText(150, false);
    for (int row = 152; row <= 156; ++row)
        CopyText(row, true);
    for (int row = 157; row <= 166; ++row)
        CopyKey(row, true);
    CopyDate(rLoopbaanVan);
    CopyDate(rLoopbaanTot);
}

void TCSVImportCSVData::CopyLoopbaanHistoriekFieldsToCommonObject()
{
    // Kept apart from the career's other fields. An empty or absent value was stored as -1 or null
    // and is left out.
    CopyKey(rRondtrekkendBeroep, true);
}

void TCSVImportCSVData::DoNotImportUnlinkedFields()
{
    for (int row = 0; row < TCSVImportQumoFields::cCount; ++row) {
        // Rows without a property of their own have no companion to set, so they must be skipped
        // before a name is built.
        if (!HasOwnProperty(row) || FCSVImportQumoFields->GetIsLinked(row))
            continue;
        const QString keyField = KeyFieldOf(row);
        // A target with a key field is imported through that key, so its companion is the one to
        // switch off; for a plain text target it is the property's.
        Typinfo::SetPropValue(*FCommonImportObject, Companion(keyField.isEmpty() ? PropertyOf(row) : keyField), false);
    }
}
