#pragma once
// The administration's own report-script functions, next to the core ones
// of the report engine: school-year dates, institution and adult-education
// parameters, municipality data, style names, attitude texts, course codes,
// absences of adult-education participants, pupil-tracking role checks,
// ages, department status texts and mail checks.
//
// TBaseAdminFunctions is a script module like TCoreReportFunctions: for
// every new script the engine creates one object on the script's function
// table and the object declares its functions there. It is abstract: the
// session package knows the connection, the look-up caches and the user's
// pupil-tracking roles, and registers its descendant as a module:
//
//     TBaseAdminFunctions::AddModule<TSessionAdminFunctions>(QStringLiteral("TSessionAdminFunctions"));
//
// The client sends no SQL text. Every query here is a named read-only
// provider of the server's catalog with its ids and types bound
// (TLookupQuery); a descendant's SetSQL puts one on a dataset.
//
// The unit also holds the id look-up tables of municipalities,
// adult-education parameters and institution parameters, and the lesson
// moment the absence functions read.

#include "schoolcore_export.h"

#include "Reportengine.Paramlookup.h"
#include "Reportengine.Reportfunctions.h"
#include "rtl/Datetime.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TComponent;
class TDataSet;
class TScriptFunctionTable;

// ---------------------------------------------------------------- cached values

// A municipality: its postcode, sub-municipality and merged municipality.
class SCHOOLCORE_EXPORT TGemeenteValue : public TLookupValue
{
public:
    TGemeenteValue(const QString& postNummer, const QString& fusieGemeente, const QString& deelgemeente);
    ~TGemeenteValue() override;

    const QString& PostNummer() const { return FPostNummer; }
    void SetPostNummer(const QString& value) { FPostNummer = value; }
    const QString& Deelgemeente() const { return FDeelgemeente; }
    void SetDeelgemeente(const QString& value) { FDeelgemeente = value; }
    const QString& FusieGemeente() const { return FFusieGemeente; }
    void SetFusieGemeente(const QString& value) { FFusieGemeente = value; }

private:
    QString FPostNummer;
    QString FDeelgemeente;
    QString FFusieGemeente;
};

// An adult-education code row.
class SCHOOLCORE_EXPORT TVWOParamValue : public TLookupValue
{
public:
    TVWOParamValue(const QString& code, const QString& omschrijving);
    ~TVWOParamValue() override;

    const QString& Code() const { return FCode; }
    void SetCode(const QString& value) { FCode = value; }
    const QString& Omschrijving() const { return FOmschrijving; }
    void SetOmschrijving(const QString& value) { FOmschrijving = value; }

private:
    QString FCode;
    QString FOmschrijving;
};

// A lesson moment of a class unit. Times and the date are null when the row
// left them empty.
class SCHOOLCORE_EXPORT TLesmoment
{
public:
    int Lesuren() const { return FLesuren; }
    void SetLesuren(int value) { FLesuren = value; }
    // The moment's number within its class unit.
    int Moment() const { return FMoment; }
    void SetMoment(int value) { FMoment = value; }
    int Trimester() const { return FTrimester; }
    void SetTrimester(int value) { FTrimester = value; }
    // A code when the lesson lapses, a blank or nothing otherwise.
    const QString& Vervalt() const { return FVervalt; }
    void SetVervalt(const QString& value) { FVervalt = value; }
    const QDateTime& VanUur() const { return FVanUur; }
    void SetVanUur(const QDateTime& value) { FVanUur = value; }
    const QDateTime& TotUur() const { return FTotUur; }
    void SetTotUur(const QDateTime& value) { FTotUur = value; }
    // The lesson date.
    const QDateTime& Datum() const { return FDatum; }
    void SetDatum(const QDateTime& value) { FDatum = value; }

private:
    int FLesuren = 0;
    int FMoment = 0;
    int FTrimester = 0;
    QString FVervalt;
    QDateTime FVanUur;
    QDateTime FTotUur;
    QDateTime FDatum;
};

// ---------------------------------------------------------------- look-up tables
//
// As in the report engine, SetSQL and CheckDatasetClass come from the
// descendant that knows the dataset class.

// Municipalities by GM_ID.
class SCHOOLCORE_EXPORT TBaseGemeenteLookupTable : public TCoreLookupTable
{
public:
    explicit TBaseGemeenteLookupTable(TDataSet* dataset);
    ~TBaseGemeenteLookupTable() override;

    static QString GemeenteQueryName() { return QStringLiteral("DSPReportGemeente"); }

    // The row of one id: DSPReportGemeente with GM_ID bound.
    virtual TLookupQuery GetQuery(int id) const;
    // The cached value of the id when there is one; otherwise a new value
    // from the dataset's current row, cached under the id.
    TGemeenteValue* RecordToData(TDataSet* dataset, int id);
    // Queries the one row of the id: nullptr (nothing cached) when there is
    // none. The dataset is closed afterwards in every case.
    TGemeenteValue* GetGemeenteData(int id);
    // The cached value, else GetGemeenteData.
    TGemeenteValue* LookupGemeenteID(int id);

protected:
    QString IDFieldName() const override;
    TLookupValue* DoRecordToData(int id) override;
};

// Adult-education code rows (VWOPARAMS) by VWA_ID.
class SCHOOLCORE_EXPORT TBaseVWOParamLookupTable : public TCoreLookupTable
{
public:
    explicit TBaseVWOParamLookupTable(TDataSet* dataset);
    ~TBaseVWOParamLookupTable() override;

    static QString VWOParamQueryName() { return QStringLiteral("DSPReportVWOParam"); }
    static QString VWOParamTypeQueryName() { return QStringLiteral("DSPReportVWOParamType"); }

    // The row of one id: DSPReportVWOParam with VWA_ID bound.
    virtual TLookupQuery GetQuery(int id) const;
    // Every row of a type: DSPReportVWOParamType with VWA_TYPE bound.
    virtual TLookupQuery GetCacheQuery(const QString& paramType) const;
    // A new value from the current row, cached under the id without looking
    // for an existing entry.
    TVWOParamValue* RecordToData(int id);
    // Queries the one row of the id: nullptr (nothing cached) when there is
    // none. The dataset is closed afterwards in every case.
    TVWOParamValue* GetParamData(int id);
    // The cached value, else GetParamData.
    TVWOParamValue* LookupParamID(int id);
    // Caches every row of the type; the number of rows.
    int CacheParamType(const QString& paramType);

protected:
    QString IDFieldName() const override;
    TLookupValue* DoRecordToData(int id) override;
};

// Institution code rows (INSTELLINGPARMTAB), read under the column names of
// the general code table (P_ID, P_CODE, P_OMSCHRIJVING, P_EXTRA).
class SCHOOLCORE_EXPORT TBaseISParamLookupTable : public TCoreParamLookupTable
{
public:
    explicit TBaseISParamLookupTable(TDataSet* dataset);
    ~TBaseISParamLookupTable() override;

    static QString ISParamQueryName() { return QStringLiteral("DSPReportInstellingParam"); }
    static QString ISParamTypeQueryName() { return QStringLiteral("DSPReportInstellingParamType"); }
    static QString ISParamTypeISQueryName() { return QStringLiteral("DSPReportInstellingParamTypeIS"); }

    // The row of one id: DSPReportInstellingParam with IP_ID bound.
    TLookupQuery GetQuery(int id) const override;
    // Every row of a type, of all institutions: DSPReportInstellingParamType
    // with IP_TYPE bound.
    TLookupQuery GetCacheQuery(const QString& paramType) const override;
    // Every row of a type of one institution: DSPReportInstellingParamTypeIS
    // with IS_ID and IP_TYPE bound.
    virtual TLookupQuery GetISCacheQuery(int instellingID, const QString& paramType) const;
    // Caches the rows of GetISCacheQuery; the number of rows.
    int CacheISParamType(int instellingID, const QString& paramType);
};

// ---------------------------------------------------------------- the functions

class SCHOOLCORE_EXPORT TBaseAdminFunctions
{
public:
    // The category of most functions; IncMonth and IncYear go under "QUMO".
    static QString Category() { return QStringLiteral("Qum@d"); }

    static QString AfwezigCurriculumQueryName() { return QStringLiteral("DSPReportCurriculumAfwezig"); }
    static QString AfwezigInschrijvingQueryName() { return QStringLiteral("DSPReportOSPInschrijvingAfwezig"); }
    static QString LesmomentenQueryName() { return QStringLiteral("DSPReportCurriculumLesmomenten"); }

    // Declares the functions on the script's table, in their order, each
    // with its declaration, category and help text.
    explicit TBaseAdminFunctions(TScriptFunctionTable& script);
    virtual ~TBaseAdminFunctions();
    TBaseAdminFunctions(const TBaseAdminFunctions&) = delete;
    TBaseAdminFunctions& operator=(const TBaseAdminFunctions&) = delete;

    // Registers T (constructed with the script's table) as a script module
    // under the name; the table keeps the object alive.
    template<class T>
    static void AddModule(const QString& name);

    // The absence dates of one curriculum or of every curriculum of an
    // adult-education enrolment: "dd/mm/yyyy" texts joined by ", " in the
    // order of the rows and slots. Only absences on a lesson moment of the
    // curriculum's class unit count, and with a period (van and tot both
    // other than 0) only those whose lesson date lies within it. A code
    // listed in negeercodes (separated by commas, semicolons or blanks; a
    // text without separators lists one-character codes) is left out.
    // Query errors propagate; everything made on the way is released.
    QString AfwezighedenCurriculum(int curriculumID, TDateTime van, TDateTime tot, const QString& negeercodes);
    QString AfwezighedenOSPInschrijving(int inschrijvingID, TDateTime van, TDateTime tot,
                                        const QString& negeercodes);

protected:
    // CacheInstellingParameterType (ISID, AType): caches the institution's
    // parameters of the type; the number of rows.
    virtual TScriptValue CallISCacheParameterType(TComponent* instance, const QString& className,
                                                  const QString& methodName, TReportCallArgs args) = 0;
    // CacheInstellingParameterTypeAll (AType): the same for all institutions.
    virtual TScriptValue CallCacheParameterType(TComponent* instance, const QString& className,
                                                const QString& methodName, TReportCallArgs args) = 0;
    // The municipality of an id; nullptr when there is none.
    virtual TGemeenteValue* GetGemeenteValue(int id) = 0;
    // A new query dataset, owned by the caller.
    virtual std::unique_ptr<TDataSet> CreateDataset() = 0;
    // BegeleidingRolISOK (LeerlingID, Niveau, BegeleidingType,
    // BegeleidingSubType): may the user see such a guidance record.
    virtual TScriptValue CallBegeleidingRolIsOK(TComponent* instance, const QString& className,
                                                const QString& methodName, TReportCallArgs args) = 0;
    // InterventieRolISOK (LeerlingID, Niveau, InterventieType).
    virtual TScriptValue CallInterventieRolIsOK(TComponent* instance, const QString& className,
                                                const QString& methodName, TReportCallArgs args) = 0;
    // Puts the query on the (closed) dataset.
    virtual void SetSQL(TDataSet* dataset, const TLookupQuery& query) = 0;
    // The institution parameter of an id; nullptr in the base.
    virtual Reportengine::Paramlookup::TParamValue* GetParamValue(int id);
    // The adult-education parameter of an id; nullptr in the base.
    virtual TVWOParamValue* GetVWOParamValue(int id);

    TScriptFunctionTable& Script() const { return FScript; }

private:
    class TLesmomentList;

    QString Afwezigheden(const TLookupQuery& query, TDateTime van, TDateTime tot, const QString& negeercodes);
    void LoadLesmomenten(int curriculumID, TLesmomentList& moments);

    TScriptFunctionTable& FScript;
};

namespace Schoolcore::Reportfunctions {

// Style name Index of a standard points model ("Bloktotaal" to
// "Opmerking"); "Punt" for an index outside 0 to 7.
SCHOOLCORE_EXPORT QString RapportStijlNaam(int index);
// The first name, or empty when it says there is none ("geen", "onbekend",
// "ongekend", any case).
SCHOOLCORE_EXPORT QString LeerlingVoornaam(const QString& voornaam);
// The administrative groups of the first year A and B, by exact code.
SCHOOLCORE_EXPORT bool Is1AB(const QString& agCode);
// Caption 1 to 11 of the kinds of look-up in the department's pupil
// database; another number raises Exception "CallDiscimusJobtext: ongeldige
// index".
SCHOOLCORE_EXPORT QString DiscimusJobName(int jobType);
// D2 when D1 is earlier, else 1 September of D1's school year.
SCHOOLCORE_EXPORT TDateTime LeerlingStartSchoolJaar(TDateTime d1, TDateTime d2);
// D2 when D2 is earlier, else 30 June of D1's school year.
SCHOOLCORE_EXPORT TDateTime LeerlingEindSchoolJaar(TDateTime d1, TDateTime d2);
// The absence codes of an ignore text: separated by commas, semicolons or
// blanks, or, in a text without any of them, one code per character.
SCHOOLCORE_EXPORT QStringList SplitNegeercodes(const QString& negeercodes);
// Runs the module registration of AddModule (out of line, so the template
// needs only this declaration).
SCHOOLCORE_EXPORT void AddAdminFunctionsModule(
    const QString& name, std::function<std::shared_ptr<TBaseAdminFunctions>(TScriptFunctionTable&)> factory);

} // namespace Schoolcore::Reportfunctions

template<class T>
void TBaseAdminFunctions::AddModule(const QString& name)
{
    Schoolcore::Reportfunctions::AddAdminFunctionsModule(
        name, [](TScriptFunctionTable& table) { return std::make_shared<T>(table); });
}
