#pragma once
// Adult-education lesson moments (the dated lessons of a class with their
// hours), the absences entered per moment and the absence codes that colour
// them in grids.
//
// Two generations of the adult-education module keep the same model on two
// tables: the older one here (TOSP..., "KM_" fields), the newer one in
// Vwolesmoment.h (TVWO..., "VWL_" fields). One implementation serves both:
// the TCustom... classes below do the work from a description of the table
// (TLesMomentTable); each generation's classes add the names it shows.
//
//     TOSPLEsMomenten momenten;
//     momenten.LoadFromDataSet(&klasmomenten);
//     momenten.GetLesMoment(2)->Delete();          // remembered for the save
//     momenten.SortLesdag();
//     momenten.SaveToDataSet(&klasmomenten);       // deletes, then writes
//
//     TOSPAfwezigheidsCodeList codes;
//     codes.LoadFromDataset(&codeDataset);
//     qint64 kleur = codes.CodeColor(QLatin1Char('z'));   // found as "Z"
//
// A moment not stored yet has ID -1; a moment whose start or end time is 0
// is not saved. The id column is never written: the dataset gives new rows
// their id.

#include "schoolcore_export.h"
#include "classes/Classes.h"
#include "db/Fieldmap.h"
#include "rtl/Currency.h"
#include "rtl/Datetime.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class TDataSet;
class TField;
class TIDList;
class TCustomLesMomenten;

// Fills Omschrijving with the description of the record with id ID.
using TGetOmschrijvingEvent = std::function<void(int ID, QString& Omschrijving)>;

// The columns of one generation's lesson-moment table.
struct TLesMomentTable
{
    const char* Lesdag;
    const char* Vervalt;
    const char* TotUur;
    const char* ID;
    const char* Uren;
    const char* Vanuur;
    // The class unit or module variant; optional in a dataset.
    const char* Unit;
    const char* Trimester;
    // nullptr when the table has no lesson numbers.
    const char* Lesmoment;
    // The lapse is bit value 2 of an integer flags column (else a
    // one-character text).
    bool VervaltIsFlag;
};

// --- field maps ---------------------------------------------------------------

class SCHOOLCORE_EXPORT TCustomLesMomentFieldmap : public TFieldMap
{
public:
    TCustomLesMomentFieldmap(TDataSet* dataSet, const TLesMomentTable& table);
    ~TCustomLesMomentFieldmap() override;

    // Every column is required except the unit column.
    void InitFields() override;
    const TLesMomentTable& Table() const { return FTable; }

    TField* LesdagField() const { return FLesdag; }
    TField* VervaltField() const { return FVervalt; }
    TField* TotUurField() const { return FTotUur; }
    TField* IDField() const { return FID; }
    TField* UrenField() const { return FUren; }
    TField* VanuurField() const { return FVanuur; }
    TField* TrimesterField() const { return FTrimester; }
    // nullptr when the dataset has no unit column.
    TField* UnitField() const { return FUnit; }
    // nullptr for a table without lesson numbers.
    TField* LesmomentField() const { return FLesmoment; }

    // Moves to the record with the id; false when there is none.
    bool Locate(int anID);
    void Append();
    void Edit();
    // Edits the record with the id, or appends one when there is none.
    void EditID(int anID);

private:
    const TLesMomentTable& FTable;
    TField* FLesdag = nullptr;
    TField* FVervalt = nullptr;
    TField* FTotUur = nullptr;
    TField* FID = nullptr;
    TField* FUren = nullptr;
    TField* FVanuur = nullptr;
    TField* FTrimester = nullptr;
    TField* FUnit = nullptr;
    TField* FLesmoment = nullptr;
};

class SCHOOLCORE_EXPORT TOSPLesMomentFieldmap : public TCustomLesMomentFieldmap
{
public:
    explicit TOSPLesMomentFieldmap(TDataSet* dataSet);
    ~TOSPLesMomentFieldmap() override;

    TField* KlaseenheidIDField() const { return UnitField(); }

    static const TLesMomentTable& TableNames();
};

// --- lesson moments -----------------------------------------------------------

class SCHOOLCORE_EXPORT TCustomLesMoment : public TCollectionItem
{
public:
    ~TCustomLesMoment() override;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int Trimester() const { return FTrimester; }
    void SetTrimester(int value) { FTrimester = value; }
    // The date of the lesson.
    TDateTime Lesdag() const { return FLesdag; }
    void SetLesdag(TDateTime value) { FLesdag = value; }
    Currency Uren() const { return FUren; }
    void SetUren(Currency value) { FUren = value; }
    TDateTime Vanuur() const { return FVanuur; }
    void SetVanuur(TDateTime value) { FVanuur = value; }
    TDateTime TotUur() const { return FTotUur; }
    void SetTotUur(TDateTime value) { FTotUur = value; }

    const TLesMomentTable& Table() const { return FTable; }

    // The current record of the map's dataset.
    void LoadFromDataset(const TCustomLesMomentFieldmap& map);
    void LoadFromDataset(TDataSet* dataSet);
    // Writes and posts the moment (nothing when a time is 0); a new record
    // gets its id from the dataset, and the moment takes that id.
    void SaveToDataset(TCustomLesMomentFieldmap& map);
    void SaveToDataset(TDataSet* dataSet);

    // Same hours, trimester, date and times.
    bool TimeEquals(const TCustomLesMoment& source) const;
    // The same object, or a moment of the same kind with equal times, lapse,
    // unit and lesson number (the id is not compared).
    virtual bool Equals(const TPersistent* obj) const;
    // Copies a moment of the same kind, id included; other sources are
    // refused.
    void Assign(const TPersistent& source) override;
    // Frees the moment; its collection remembers a stored moment's id so
    // that the next save deletes its record.
    void Delete();

protected:
    explicit TCustomLesMoment(const TLesMomentTable& table);

    TCustomLesMomenten* CustomLesMomenten() const;
    // The collection's description of the unit id.
    QString UnitOmschrijving() const;

    int FID = -1;
    int FLesmoment = 0;
    int FTrimester = 0;
    TDateTime FLesdag = 0;
    Currency FUren;
    TDateTime FVanuur = 0;
    TDateTime FTotUur = 0;
    // The older table's lapse character, or the newer table's lapse bit.
    QChar FVervaltChar = QLatin1Char(' ');
    bool FVervaltFlag = false;
    int FUnitID = -1;

private:
    const TLesMomentTable& FTable;
};

class SCHOOLCORE_EXPORT TCustomLesMomenten : public TCollection
{
public:
    ~TCustomLesMomenten() override;

    const TLesMomentTable& Table() const { return FTable; }
    TCustomLesMoment* GetCustomLesMoment(int index) const;

    // Empties the collection (forgetting deletions not saved) and adds one
    // moment per record from the first.
    void LoadFromDataSet(TDataSet* dataSet);
    // Deletes the records of deleted moments (last deleted first), then
    // saves every moment in order; the dataset's controls stay disabled
    // meanwhile.
    void SaveToDataSet(TDataSet* dataSet);
    // By ascending date (equal dates keep their order).
    void SortLesdag();

    // The ids of stored moments deleted since the last load or save;
    // nullptr while there are none.
    const TIDList* DeletedIDs() const { return FDeleted.get(); }
    void RecordDeletedID(int id);

    // The event's description of a unit id, else "#" and the id.
    QString GetUnitOmschrijving(int id) const;

protected:
    TCustomLesMomenten(const TClassInfo& itemClass, const TLesMomentTable& table);
    virtual const TGetOmschrijvingEvent& UnitOmschrijvingEvent() const = 0;

private:
    const TLesMomentTable& FTable;
    std::unique_ptr<TIDList> FDeleted;
};

class TOSPLEsMomenten;

class SCHOOLCORE_EXPORT TOSPLesMoment : public TCustomLesMoment
{
    QUMO_CLASS(TOSPLesMoment)
public:
    TOSPLesMoment();
    ~TOSPLesMoment() override;

    // The lesson's number.
    int Lesmoment() const { return FLesmoment; }
    void SetLesmoment(int value) { FLesmoment = value; }
    // Whether and how the lesson lapses (a space: it takes place).
    QChar Vervalt() const { return FVervaltChar; }
    void SetVervalt(QChar value) { FVervaltChar = value; }
    int KlaseenheidID() const { return FUnitID; }
    void SetKlaseenheidID(int value) { FUnitID = value; }
    QString KlasEenheid() const { return GetKlasEenheidOmschrijving(); }
    QString GetKlasEenheidOmschrijving() const { return UnitOmschrijving(); }

    TOSPLEsMomenten* LesMomenten() const;
};

class SCHOOLCORE_EXPORT TOSPLEsMomenten : public TCustomLesMomenten
{
public:
    TOSPLEsMomenten();
    // Items of another class derived from TOSPLesMoment.
    explicit TOSPLEsMomenten(const TClassInfo& itemClass);
    ~TOSPLEsMomenten() override;

    TOSPLesMoment* Add() { return static_cast<TOSPLesMoment*>(TCollection::Add()); }
    TOSPLesMoment* GetLesMoment(int index) const { return static_cast<TOSPLesMoment*>(Items(index)); }
    // The last moment with that number; nullptr when none.
    TOSPLesMoment* GetLesmomentFromNummer(int nr) const;

    TGetOmschrijvingEvent OnGetKlasEenheidOmschrijving;

protected:
    const TGetOmschrijvingEvent& UnitOmschrijvingEvent() const override { return OnGetKlasEenheidOmschrijving; }
};

// --- absences -----------------------------------------------------------------

class SCHOOLCORE_EXPORT TOSPAfwezigheid : public TCollectionItem
{
    QUMO_CLASS(TOSPAfwezigheid)
public:
    TOSPAfwezigheid() = default;
    ~TOSPAfwezigheid() override;

    int ID() const { return FID; }
    void SetID(int value) { FID = value; }
    int Nummer() const { return FNummer; }
    void SetNummer(int value) { FNummer = value; }
    int LesMoment() const { return FLesMoment; }
    void SetLesMoment(int value) { FLesMoment = value; }
    QChar Code() const { return FCode; }
    void SetCode(QChar value) { FCode = value; }

    // Setting a field also takes its value: the code is the first character
    // of its text (a space for none), the lesson moment its integer when
    // above 0 (else -1).
    TField* CodeField() const { return FCodeField; }
    void SetCodeField(TField* field);
    TField* LesMomentField() const { return FLesMomentField; }
    void SetLesMomentField(TField* field);

private:
    int FID = 0;
    int FNummer = 0;
    int FLesMoment = 0;
    QChar FCode = QLatin1Char(' ');
    TField* FCodeField = nullptr;
    TField* FLesMomentField = nullptr;
};

class SCHOOLCORE_EXPORT TOSPAfwezigheden : public TCollection
{
public:
    TOSPAfwezigheden();
    ~TOSPAfwezigheden() override;

    TOSPAfwezigheid* AddAfwezigheid(int anID, int nr, int aLesmoment, QChar aCode);
    TOSPAfwezigheid* AddAfwezigheid(int anID, int nr, TField* lesMomentField, TField* codeField);
    TOSPAfwezigheid* getAfwezigheid(int index) const;
    // The last absence for the lesson moment; nullptr when none.
    TOSPAfwezigheid* GetAfwezigheidLesmoment(int lesmoment) const;

protected:
    explicit TOSPAfwezigheden(const TClassInfo& itemClass);
};

// A lesson moment of an absence-entry grid, linked to the absence entered
// for it (not owned).
class SCHOOLCORE_EXPORT TOSPIngaveAfwezigheidLesmoment : public TOSPLesMoment
{
    QUMO_CLASS(TOSPIngaveAfwezigheidLesmoment)
public:
    TOSPIngaveAfwezigheidLesmoment() = default;
    ~TOSPIngaveAfwezigheidLesmoment() override;

    TOSPAfwezigheid* Afwezigheid() const { return FAfwezigheid; }
    void SetAfwezigheid(TOSPAfwezigheid* value) { FAfwezigheid = value; }

private:
    TOSPAfwezigheid* FAfwezigheid = nullptr;
};

class SCHOOLCORE_EXPORT TOSPIngaveAfwezigheden : public TOSPLEsMomenten
{
public:
    TOSPIngaveAfwezigheden();
    ~TOSPIngaveAfwezigheden() override;

    TOSPIngaveAfwezigheidLesmoment* GetAfwezigLesmoment(int index) const
    {
        return static_cast<TOSPIngaveAfwezigheidLesmoment*>(Items(index));
    }
};

// --- absence codes ------------------------------------------------------------

class SCHOOLCORE_EXPORT TOSPAfwezigheidsCodeFieldMap : public TFieldMap
{
public:
    explicit TOSPAfwezigheidsCodeFieldMap(TDataSet* dataSet);
    ~TOSPAfwezigheidsCodeFieldMap() override;

    void InitFields() override;

    TField* IDField() const { return FID; }
    TField* CodeField() const { return FCode; }
    TField* CodeKBIField() const { return FCodeKBI; }
    TField* CodeDepartementField() const { return FCodeDepartement; }
    TField* OmschrijvingField() const { return FOmschrijving; }
    TField* KleurField() const { return FKleur; }
    TField* FlagsField() const { return FFlags; }

private:
    TField* FID = nullptr;
    TField* FCode = nullptr;
    TField* FCodeKBI = nullptr;
    TField* FCodeDepartement = nullptr;
    TField* FOmschrijving = nullptr;
    TField* FKleur = nullptr;
    TField* FFlags = nullptr;
};

class SCHOOLCORE_EXPORT TOSPAfwezigheidsCode : public TCollectionItem
{
    QUMO_CLASS(TOSPAfwezigheidsCode)
public:
    TOSPAfwezigheidsCode() = default;
    ~TOSPAfwezigheidsCode() override;

    int TheID() const { return FTheID; }
    void SetTheID(int value) { FTheID = value; }
    QChar Code() const { return FCode; }
    void SetCode(QChar value) { FCode = value; }
    // The code for the KBI register.
    const QString& CodeKBI() const { return FCodeKBI; }
    void SetCodeKBI(const QString& value) { FCodeKBI = value; }
    // The department's verification code.
    const QString& CodeDepartement() const { return FCodeDepartement; }
    void SetCodeDepartement(const QString& value) { FCodeDepartement = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }
    // Stored colour (red in the low byte).
    int Kleur() const { return FKleur; }
    void SetKleur(int value) { FKleur = value; }
    // Counts as absent (flag bit value 1).
    bool Afwezig() const { return FAfwezig; }
    void SetAfwezig(bool value) { FAfwezig = value; }
    // Unjustified (flag bit value 2 clear).
    bool Ongewettigd() const { return FOngewettigd; }
    void SetOngewettigd(bool value) { FOngewettigd = value; }

    void LoadFormFieldMap(const TOSPAfwezigheidsCodeFieldMap& map);

private:
    int FTheID = 0;
    QChar FCode = QLatin1Char(' ');
    QString FCodeKBI;
    QString FCodeDepartement;
    QString FOmschrijving;
    int FKleur = 0;
    bool FAfwezig = false;
    bool FOngewettigd = false;
};

class SCHOOLCORE_EXPORT TOSPAfwezigheidsCodeList : public TCollection
{
public:
    // One entry per character code.
    using TCodeArray = std::array<TOSPAfwezigheidsCode*, 65536>;

    TOSPAfwezigheidsCodeList();
    ~TOSPAfwezigheidsCodeList() override;

    TOSPAfwezigheidsCode* GetC(int index) const { return static_cast<TOSPAfwezigheidsCode*>(Items(index)); }
    void SetC(int index, const TOSPAfwezigheidsCode* value);

    // One code per record from the first; the look-up table is built again
    // on the next look-up.
    void LoadFromDataset(TDataSet* dataSet);
    // An empty code. Look-ups made before do not see it until the list is
    // loaded again.
    TOSPAfwezigheidsCode* AddCode();

    // The code regardless of case (a later code with the same capital wins);
    // nullptr when unknown.
    TOSPAfwezigheidsCode* FindCode(QChar aCode);
    bool ValidCode(QChar aCode) { return FindCode(aCode) != nullptr; }
    // The code's colour, or the palette's window colour for an unknown code,
    // both with red in the low byte.
    qint64 CodeColor(QChar aCode);
    // The first character of the KBI code; "X" when unknown or empty.
    QChar KBICode(QChar aCode);
    // "" when unknown.
    QString DepartementCode(QChar aCode);

    // The colour CodeColor gives an unknown code.
    static qint64 WindowColor();

protected:
    explicit TOSPAfwezigheidsCodeList(const TClassInfo& itemClass);
    void Changed(TCollectionItem* item) override;

private:
    std::unique_ptr<TCodeArray> FCodeArray;
};
