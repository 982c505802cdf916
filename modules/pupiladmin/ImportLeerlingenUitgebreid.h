#pragma once
// The ground of the extended pupil import: the fixed table of target fields
// a CSV column can be linked to, the normalised names by which columns and
// target fields are matched, the CSV file's header and example line, and
// the links between both sides with their undo list and their saving into
// an import configuration, and the rows of the file read, checked and
// matched with the school's pupils, enrolments and careers.
//
//     TCSVImportQumoFields qumo;
//     TCSVImportCSVFields csv(1);
//     csv.ReadCSVFile(file, ';', TCSVImportCSVFields::GetFileEncoding(file));
//     TCSVImportLinkFields links(&qumo, &csv, &configDetails);
//     links.LinkFields(QStringLiteral("Voornaam"), 1);   // "" or a Dutch error text
//     links.SaveConfiguration(csvId);                    // the links into the configuration
//
// "* Niet importeren *" (row 0) may be linked to any number of columns; it
// is never marked linked on the target side and never counted there.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TDataSet;
class TImportLLUitgebreidCommonClass;
class TQumoClientDataSet;

// One row of the target-field table; every cell is the text the program
// shows or uses ("Yes"/"No" for the two flags, the length as decimal text).
struct TCSVImportQumoField
{
    const char* Description;
    const char* Name;
    const char* Mandatory;
    const char* Property;  // the import record's property, the row dataset's component name
    const char* Max;       // maximum length in characters
    const char* YesNo;     // "Yes": the value must be "J" or "N" (or empty)
    const char* KeyField;  // the integer column the resolved id goes to, else empty
};

// The common base: a list of normalised names, each with the index it stands for.
class TCSVImportLeerlingenUitgebreid
{
public:
    TCSVImportLeerlingenUitgebreid() = default;

    // Best-fit folding to 7-bit ASCII ("?" without a best fit), then only
    // 0-9, A-Z and a-z kept, in upper case: "Leerling e-mail" gives
    // LEERLINGEMAIL.
    static QString Normalize(const QString& text);
    // The index attached to the name's normalised form (the first when
    // several are alike), -1 when the list does not hold it.
    int IndexByName(const QString& name) const;
    void Reset();

protected:
    void AddNormalizedName(const QString& name, int index);
    int NormalizedCount() const { return FNormalizedFieldNames.size(); }
    const QString& NormalizedName(int position) const { return FNormalizedFieldNames.at(position); }
    int NormalizedIndex(int position) const { return FNormalizedIndexes.at(position); }

private:
    QStringList FNormalizedFieldNames;
    QList<int> FNormalizedIndexes;
};

// The 190 target fields and which of them are linked.
class TCSVImportQumoFields : public TCSVImportLeerlingenUitgebreid
{
public:
    static constexpr int cCount = 190;

    TCSVImportQumoFields();

    // Nothing linked: the counters 0 and 9 (the mandatory rows).
    void Reset();
    // "" when linked, else "Veld '%s' niet gevonden" or "Veld '%s' is al gekoppeld".
    QString LinkField(const QString& fieldName);
    void DeleteLink(const QString& fieldName);

    int LinkedFieldsCount() const { return FLinkedFieldsCount; }
    int MandatoryFieldsNotYetLinkedCount() const { return FMandatoryFieldsNotYetLinkedCount; }
    int Count() const { return GetQumoFieldCount(); }
    static int GetQumoFieldCount() { return cCount; }
    static QString DoNotImportValue() { return GetDoNotImport(); }
    static QString GetDoNotImport();

    static const TCSVImportQumoField& Field(int index);
    static QString GetDescription(int index);
    static QString GetFieldName(int index);
    // "Ja" for a mandatory row, else "Nee".
    static QString GetMandatoryAsText(int index);
    bool GetIsLinked(int index) const;

private:
    void LoadFields();

    bool FLinkedFields[cCount] = {};
    int FLinkedFieldsCount = 0;
    int FMandatoryFieldsNotYetLinkedCount = 0;
};

// The CSV side: the header's columns with the target index each is linked
// to (-1: none), and the example line.
class TCSVImportCSVFields : public TCSVImportLeerlingenUitgebreid
{
public:
    // The line (0 is the header) whose values are the examples.
    explicit TCSVImportCSVFields(int lineNumberToUseForExampleValues);

    void Reset();
    void ReadCSVFile(const QString& fileName, QChar separator, int codePage);
    // 65001 for a file with the UTF-8 byte-order mark, 0 (Windows-1252)
    // without one; raises a client error for a missing file and for any
    // other byte-order mark.
    static int GetFileEncoding(const QString& fileName);
    // Only the separator splits; blanks belong to the values; a value that
    // begins with a double quote runs to the next lone one ("" inside stands
    // for one); a separator at the end gives an empty last value.
    static QStringList SplitLine(const QString& line, QChar separator);
    // The lines 0 to lastLine of a text file in the code page (every line
    // when lastLine is negative), fewer when the file ends earlier. A line
    // ends at CR LF, LF or a lone CR; a line break at the very end adds no
    // empty line.
    static QStringList ReadTextLines(const QString& fileName, int codePage, int lastLine = -1);
    static QString NormalizedFieldName(const QString& fieldName) { return Normalize(fieldName); }

    // "" when linked, else "Veld '%s' niet gevonden".
    QString LinkField(const QString& csvFieldName, int qumoIndex);
    void DeleteLink(const QString& csvFieldName);

    const QString& FileName() const { return FFileName; }
    QChar Separator() const { return FSeparator; }
    int CodePage() const { return FCodePage; }
    int FieldsNotYetLinkedCount() const { return FFieldsNotYetLinkedCount; }
    int Count() const { return GetCSVFieldCount(); }
    int GetCSVFieldCount() const { return FFieldNames.size(); }
    static QString StillToBeLinkedValue() { return GetStillToBeLinked(); }
    static QString GetStillToBeLinked();

    QString GetFieldName(int index) const;
    QString GetExampleValue(int index) const;
    int GetLinkedQumoIndex(int index) const;
    QString GetLinkedQumoFieldName(int index) const;
    QString GetLinkedQumoFieldDescription(int index) const;
    bool GetIsLinked(int index) const;

    // The normalised column names in list order, each with its column.
    int NormalizedFieldCount() const { return NormalizedCount(); }
    const QString& NormalizedFieldNameAt(int position) const { return NormalizedName(position); }
    int NormalizedFieldColumn(int position) const { return NormalizedIndex(position); }

private:
    void LoadFields();
    void LoadExampleValues();

    QString FFileName;
    QChar FSeparator;
    int FCodePage = 0;
    QStringList FFieldNames;
    QList<int> FLinkedIndexes;
    int FFieldsNotYetLinkedCount = 0;
    QStringList FExampleValues;
    int FLineNumberToUseForExampleValues;
};

// Keeps both sides in step, records every change for undo and saves the
// links into a configuration. Owns only its undo list.
class TCSVImportLinkFields
{
public:
    TCSVImportLinkFields(TCSVImportQumoFields* qumoFields, TCSVImportCSVFields* csvFields,
                         TQumoClientDataSet* configDetails);

    void Reset() { FUndoList.clear(); }
    QString LinkFields(const QString& csvFieldName, int qumoFieldIndex);
    void DeleteLink(const QString& csvFieldName, int qumoFieldIndex);
    // 0: a link undone; 1: a removed link restored; -1: it could not be
    // restored (or there was nothing to undo). Hands back the entry's
    // column name and recorded target index.
    int UndoMostRecentLink(int& qumoFieldIndex, QString& csvFieldName);
    // Replaces the configuration's detail rows by one row per column linked
    // to a real target field.
    void SaveConfiguration(qint64 csvId);

    int UndoListCount() const { return GetUndoListCount(); }
    int GetUndoListCount() const { return FUndoList.size(); }

private:
    int PresentLink(const QString& csvFieldName) const;

    TCSVImportQumoFields* FQumoFields;
    TCSVImportCSVFields* FCSVFields;
    TQumoClientDataSet* FCSVImportConfigDetails;
    QList<QPair<QString, int>> FUndoList;
};

// The datasets the rows are loaded into and compared with; none is owned.
struct TCSVImportDataSets
{
    // The rows, one per data line; the screen defines the fields
    // "CheckField" (Boolean), "StatusField" (picture), "WarningsField" and
    // "ErrorsField" (memo) and "LeerlingExistsField",
    // "InschrijvingExistsField" and "LoopbaanExistsField" (integer).
    TDataSet* Dataset = nullptr;
    TQumoClientDataSet* Leerling = nullptr;          // "DSPSelectLeerlingAdres"
    TQumoClientDataSet* Inschrijving = nullptr;      // "DSPSelectInschrijving" (LL_ID)
    TQumoClientDataSet* Loopbaan = nullptr;          // "DSPLoopbaan" (LL_ID)
    // Positioned on the chosen institution: IS_ID, SC_ID, IS_HOOFDSTRUCTUUR.
    TDataSet* Instelling = nullptr;
    TQumoClientDataSet* Gemeente = nullptr;          // "DSPSelectGemeente"
    TQumoClientDataSet* Nationaliteit = nullptr;     // "DSPSelectNationaliteit"
    TQumoClientDataSet* KGVKAG = nullptr;            // "DSPSelectKGVKAG" (IS_ID, SJ_ID, AG_CODE)
    TQumoClientDataSet* LLWithAddressType = nullptr; // "DSPSelectLLMetAdresType" (TPADCODE)
    TQumoClientDataSet* ParmTab = nullptr;           // "ParmDropDown" (P_TYPE)
    TQumoClientDataSet* InstellingParmTab = nullptr; // "DSPSelectISParam" (P_TYPE, IS_ID)
};

class TCSVImportCSVData;
using TStartLoadCSVDataEvent = std::function<void(TCSVImportCSVData& sender, int recordCount)>;
using TProgressLoadCSVDataEvent = std::function<void(TCSVImportCSVData& sender, int recordCount, int recordNumber)>;
using TEndLoadCSVDataEvent = std::function<void(TCSVImportCSVData& sender)>;

// Reads every data line of the linked CSV file into the row dataset, checks
// each value, resolves codes, postal codes and nationalities to record ids,
// and compares each line with the school's pupils, enrolments and careers
// and with the other lines. A row carries its warnings and errors, one per
// line, and the ids of the pupil, enrolment and career it would update (-1:
// a new one); what the checks find is a message on the row, never an
// exception. A file that cannot be read ends the load with its error; the
// rows loaded until then stay.
//
//     TCSVImportCSVData data(&qumo, &csv, dataSets, overwrite);
//     data.OnProgressLoadCSVData = [](auto&, int count, int number) { ... };
//     data.LoadCSVData(okPicture, warningPicture, errorPicture);
//
// The constructor adds to the row dataset a text field per target field
// (named by it, captioned by its description, as long as its maximum), an
// integer field per key field and "VakkenPakketFK" and
// "RedenUitschrijvingFKP"; the user may only read them. The lists a load
// compares with are read once per load, so no line asks the server anything
// of its own. The row dataset logs no changes: its posts only keep the tick
// counters.
class TCSVImportCSVData
{
public:
    TCSVImportCSVData(TCSVImportQumoFields* qumoFields, TCSVImportCSVFields* csvFields,
                      const TCSVImportDataSets& dataSets, bool overschrijven);
    ~TCSVImportCSVData();
    TCSVImportCSVData(const TCSVImportCSVData&) = delete;
    TCSVImportCSVData& operator=(const TCSVImportCSVData&) = delete;

    // The pictures a row shows without messages, with warnings only and
    // with errors.
    void LoadCSVData(const QByteArray& ok, const QByteArray& warnings, const QByteArray& errors);
    // No rows, counters 0, not imported, the import record reset.
    void ClearCSVData();
    // Fills the import record from the current row when it is ticked, and
    // leaves it alone otherwise. An unlinked target is never imported,
    // whatever default it received. A default code that its code table
    // lacks raises "Kan PARMTAB record type '%s', waarde '%s' niet vinden.".
    void MakeCommonImportObject();

    TImportLLUitgebreidCommonClass* CommonImportObject() const { return FCommonImportObject.get(); }
    bool DataHasBeenImported() const { return FDataHasBeenImported; }
    void SetDataHasBeenImported(bool value) { FDataHasBeenImported = value; }
    static QString CheckFieldName() { return QStringLiteral("CheckField"); }
    static QString StatusFieldName() { return QStringLiteral("StatusField"); }
    static QString ErrorFieldName() { return QStringLiteral("ErrorsField"); }
    // Whether existing pupils, enrolments and careers may be updated; a
    // load goes by the value it had when it began.
    bool Overwrite() const { return FOverwrite; }
    void SetOverwrite(bool value) { FOverwrite = value; }
    int CheckedFieldsCount() const { return FCheckedFieldsCount; }
    int CheckedFieldsWithErrorsCount() const { return FCheckedFieldsWithErrorsCount; }

    TStartLoadCSVDataEvent OnStartLoadCSVData;
    TProgressLoadCSVDataEvent OnProgressLoadCSVData;
    TEndLoadCSVDataEvent OnEndLoadCSVData;

private:
    struct TLoad;
    struct TLine;
    struct TDataForGemeente;
    struct TDataForLeerling;
    struct TDataForInschrijving;
    struct TKLKGAGData;
    struct TDataForINSZ;
    struct TDataForLoopbaan;
    struct TDataForLastendrager;
    struct TCodeRow;
    struct TKGVKAGRow;

    void CreateFields();
    void PrepareRowFields();
    void SetRowFieldsReadOnly(bool readOnly);
    void UpdateCheckedFieldsCount(TDataSet& dataSet);

    // Loading: the lists read once, then line by line.
    void LoadGemeenten(TLoad& load);
    void LoadNationaliteiten(TLoad& load);
    void LoadLeerlingenMetALA(TLoad& load);
    void LoadInschrijvingen(TLoad& load);
    void LoadLoopbanen(TLoad& load);
    void LoadLine(TLoad& load, const QStringList& values, int redenID, const QByteArray& ok,
                  const QByteArray& warnings, const QByteArray& errors);
    void RememberValue(TLine& line, int row, const QString& value);

    // Value checks, in this order.
    QString DoChecks(TLine& line, int row, const QString& value);
    QString CheckFieldDefaultValue(int row, const QString& value);
    QString CheckFieldLength(TLine& line, int row, const QString& value);
    QString CheckFieldValue(TLine& line, int row, const QString& value);
    QString CheckGSM(QStringList& messages, int row, const QString& value, const QString& extra, bool& valid);
    QString CheckEmail(QStringList& messages, int row, const QString& value, const QString& extra, bool& valid);

    // Codes, nationalities and municipalities to ids.
    void GetKeys(TLoad& load, TLine& line, int row, const QString& value);
    const QList<TCodeRow>& CodeTable(TLoad& load, bool institution, const QString& codeType);
    bool GetParmtabID(TLoad& load, TLine& line, const QString& codeType, const QString& value, int row,
                      const QString& defaultCode, bool institution, bool byDescription);
    int GetNationaliteitID(TLoad& load, const QString& code);
    int GetGemeenteID(TLoad& load, const TDataForGemeente& gemeente, QStringList& warnings,
                      const QString& description);
    void SetSomeYesNoFields(TLine& line);

    // The line compared with the school's records and the other lines.
    int CheckLeerlingExists(TLoad& load, TLine& line);
    void CheckLeerlingExistsInCSV(TLoad& load, TLine& line);
    void CheckGeboorteDatum(TLine& line);
    void CheckINSZ(TLine& line);
    void CheckLastendragerData(TLoad& load, TLine& line, int leerlingID);
    bool CheckLastendragerAdres(TLoad& load, TLine& line, int leerlingID);
    void ClearLastendragerFields(bool keepType);
    void CheckInschrijvingDateTimes(TLine& line);
    static QString InschrijvingOnbekend(const TLine& line);
    static QString LoopbaanOnbekend(const TLine& line);
    static int Bestaand(const TLoad& load, TLine& line, int id, const QString& warning, const QString& error);
    int CheckInschrijving(TLoad& load, TLine& line, int leerlingID);
    const QList<TKGVKAGRow>& KlasData(TLoad& load, int schooljaarID, const QString& admGroepCode);
    void GetKGVKAGIDs(TLoad& load, TLine& line, int& klasgroepID, int& vakkenpakketID, int& admGroepID);
    int CheckLoopbaan(TLoad& load, TLine& line, int leerlingID, int inschrijvingID, int klasgroepID,
                      int vakkenpakketID, int admGroepID);
    void CheckAge(TLine& line);

    // The transfer of the current row into the import record.
    void CopyLeerlingFieldsToCommonObject();
    void CopyAdresFieldsToCommonObject();
    void CopyInschrijvingFieldsToCommonObject();
    void CopyLoopbaanFieldsToCommonObject();
    void CopyLoopbaanHistoriekFieldsToCommonObject();
    void DoNotImportUnlinkedFields();
    void CopyText(int row, bool skipEmpty);
    void CopyTextWithDefault(int row, const QString& defaultText);
    void CopyDate(int row);
    void CopyKey(int row, bool skipNone);
    void CopyKey(const QString& fieldName, bool skipNone);
    void CopyKeyWithDefaultCode(int row, const QString& codeType, const QString& defaultCode);
    void CopyKeyWithNationality(int row, const QString& defaultCode);
    void CopyFixedCode(const QString& code, const QString& codeType, const QString& property);
    int ParmtabID(const QString& codeType, const QString& code);
    TLoad& TransferLoad();

    void SetText(const QString& fieldName, const QString& value);
    QString Text(const QString& fieldName) const;
    void SetID(const QString& fieldName, int id);

    std::unique_ptr<TImportLLUitgebreidCommonClass> FCommonImportObject;
    // The code tables and nationalities the transfer reads, once per load.
    std::unique_ptr<TLoad> FTransferLoad;
    bool FDataHasBeenImported = false;
    TCSVImportQumoFields* FCSVImportQumoFields;
    TCSVImportCSVFields* FCSVImportCSVFields;
    TCSVImportDataSets FDataSets;
    bool FOverwrite;
    int FCheckedFieldsCount = 0;
    int FCheckedFieldsWithErrorsCount = 0;
    // The names of the fields added to the row dataset.
    QStringList FRowFields;
};
