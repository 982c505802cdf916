#pragma once
// The ground of the extended pupil import: the fixed table of target fields
// a CSV column can be linked to, the normalised names by which columns and
// target fields are matched, the CSV file's header and example line, and
// the links between both sides with their undo list and their saving into
// an import configuration.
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

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
    QStringList ReadLines(int lastLine) const;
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
