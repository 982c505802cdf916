/*
 * Registers the school administration functions that report layouts call from script, and holds
 * the lookups and calculations behind them. The constructor of TBaseAdminFunctions ties each
 * declaration to a handler that unpacks positional arguments, calls a lookup, a free routine or a
 * Call method, and wraps the result. The lookup tables turn database rows into cached value
 * objects. The absence functions walk a query's rows and match their moment numbers with a list of
 * lesson moments that is reloaded when the curriculum changes. Many handlers hold a pointer to the
 * object, so it must live as long as they can be called.
 */
#include "reportfunctions/Schoolcore.Reportfunctions.h"

#include "reportfunctions/Schoolcore.Rapportutils.h"

#include "Reportengine.Dmcorereport.h"

#include "comn/Contactvalidation.h"
#include "comn/Idlist.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "script/Scriptlibs.h"
#include "types/Admjobtypes.h"
#include "types/Dbchecks.h"
#include "types/Departementutils.h"
#include "types/Globalconst.h"

#include <QRegularExpression>

#include <cmath>

using TLookupParamValue = Reportengine::Paramlookup::TParamValue;

namespace {

// Closes the dataset when the scope ends, also when a step failed.
class TCloseGuard
{
public:
    // Borrows the dataset without owning it. Declare the guard after the unique_ptr that owns the
    // dataset: locals are destroyed in reverse order, so the close then comes before the delete.
    explicit TCloseGuard(TDataSet* dataset) : FDataset(dataset) {}
    ~TCloseGuard()
    {
        // The destructor may run while another exception unwinds the stack, and a second one
        // leaving it would end the program.
        try {
            FDataset->Close();
        } catch (...) {
            // Closing must not hide the error that got us here.
        }
    }
    TCloseGuard(const TCloseGuard&) = delete;
    TCloseGuard& operator=(const TCloseGuard&) = delete;

private:
    TDataSet* FDataset;
};

QString FieldText(TDataSet* dataset, const QString& name)
{
    return dataset->FieldByName(name)->AsString();
}

QDateTime FieldDateTime(TDataSet* dataset, const QString& name)
{
    const TField* field = dataset->FieldByName(name);
    // A null column becomes an invalid QDateTime instead of day 0. Afwezigheden relies on this to
    // recognise a lesson moment without a date.
    if (field->IsNull())
        return QDateTime();
    return Sysutils::DateTimeToQDateTime(field->AsDateTime());
}

TScriptValue DateValue(const QDate& date)
{
    return TScriptValue::FromDateTime(Sysutils::QDateToDateTime(date));
}

QDate DateOf(const TScriptValue& value)
{
    // Keeps the calendar day and leaves out the time, which the school year and age routines have
    // no use for.
    return Sysutils::DateTimeToQDate(value.ToDateTime());
}

// A period bound that rounds to day 0 leaves the period open (Pascal's Round
// takes halves to even, as nearbyint does by default).
bool IsOpenBound(TDateTime value)
{
    // An omitted script date arrives as 0. By this rounding 0.25 and 0.5 also count as open, while
    // 0.75 rounds to 1 and is a real bound.
    return std::nearbyint(value) == 0.0;
}

} // namespace

// ---------------------------------------------------------------- cached values

TGemeenteValue::TGemeenteValue(const QString& postNummer, const QString& fusieGemeente, const QString& deelgemeente)
    : FPostNummer(postNummer)
    , FDeelgemeente(deelgemeente)
    , FFusieGemeente(fusieGemeente)
{
}

TGemeenteValue::~TGemeenteValue() = default;

TVWOParamValue::TVWOParamValue(const QString& code, const QString& omschrijving)
    : FCode(code)
    , FOmschrijving(omschrijving)
{
}

TVWOParamValue::~TVWOParamValue() = default;

// ---------------------------------------------------------------- TBaseGemeenteLookupTable

TBaseGemeenteLookupTable::TBaseGemeenteLookupTable(TDataSet* dataset)
    : TCoreLookupTable(dataset)
{
}

TBaseGemeenteLookupTable::~TBaseGemeenteLookupTable() = default;

QString TBaseGemeenteLookupTable::IDFieldName() const
{
    return QStringLiteral("GM_ID");
}

TLookupQuery TBaseGemeenteLookupTable::GetQuery(int id) const
{
    // The id goes along as a parameter value under the same column name that IDFieldName returns.
    // The query itself is referred to by name.
    return {GemeenteQueryName(), {{QStringLiteral("GM_ID"), id}}};
}

TGemeenteValue* TBaseGemeenteLookupTable::RecordToData(TDataSet* dataset, int id)
{
    // A municipality that is already cached keeps its object, so pointers handed out earlier are
    // not replaced by a second copy of the same row.
    if (TLookupValue* cached = FindCached(id))
        return static_cast<TGemeenteValue*>(cached);
    // The constructor takes three strings in the order post number, merged municipality,
    // sub-municipality. Swapping two of them would still compile.
    auto value = std::make_unique<TGemeenteValue>(FieldText(dataset, QStringLiteral("GM_POSTNUMMER")),
                                                  FieldText(dataset, QStringLiteral("GM_FUSIEGEMEENTE")),
                                                  FieldText(dataset, QStringLiteral("GM_DEELGEMEENTE")));
    // The plain pointer is taken first because release() leaves the unique_ptr empty. From
    // AddCached on, the cache holds the object and callers merely borrow it.
    TGemeenteValue* result = value.get();
    AddCached(id, value.release());
    return result;
}

TLookupValue* TBaseGemeenteLookupTable::DoRecordToData(int id)
{
    // Supplies the table's own dataset, so the row read is the one FDataset stands on at that
    // moment.
    return RecordToData(FDataset, id);
}

TGemeenteValue* TBaseGemeenteLookupTable::GetGemeenteData(int id)
{
    // The downcast relies on this table's cache holding nothing but TGemeenteValue objects, the
    // type RecordToData adds.
    return static_cast<TGemeenteValue*>(FetchOne(GetQuery(id), id));
}

TGemeenteValue* TBaseGemeenteLookupTable::LookupGemeenteID(int id)
{
    // A cached id costs no query. A missing one goes through GetGemeenteData, whose result may be
    // null, so callers have to test it.
    if (TLookupValue* cached = FindCached(id))
        return static_cast<TGemeenteValue*>(cached);
    return GetGemeenteData(id);
}

// ---------------------------------------------------------------- TBaseVWOParamLookupTable

TBaseVWOParamLookupTable::TBaseVWOParamLookupTable(TDataSet* dataset)
    : TCoreLookupTable(dataset)
{
}

TBaseVWOParamLookupTable::~TBaseVWOParamLookupTable() = default;

QString TBaseVWOParamLookupTable::IDFieldName() const
{
    return QStringLiteral("VWA_ID");
}

TLookupQuery TBaseVWOParamLookupTable::GetQuery(int id) const
{
    return {VWOParamQueryName(), {{QStringLiteral("VWA_ID"), id}}};
}

TLookupQuery TBaseVWOParamLookupTable::GetCacheQuery(const QString& paramType) const
{
    // The type travels as a bound value, so a quote in it is just a character.
    return {VWOParamTypeQueryName(), {{QStringLiteral("VWA_TYPE"), paramType}}};
}

TVWOParamValue* TBaseVWOParamLookupTable::RecordToData(int id)
{
    // Reads the current row of FDataset, which therefore has to stand on the record that belongs
    // to id. Code comes before description, as the constructor expects.
    auto value = std::make_unique<TVWOParamValue>(FieldText(FDataset, QStringLiteral("VWA_CODE")),
                                                  FieldText(FDataset, QStringLiteral("VWA_OMSCHRIJVING")));
    TVWOParamValue* result = value.get();
    AddCached(id, value.release());
    return result;
}

TLookupValue* TBaseVWOParamLookupTable::DoRecordToData(int id)
{
    return RecordToData(id);
}

TVWOParamValue* TBaseVWOParamLookupTable::GetParamData(int id)
{
    return static_cast<TVWOParamValue*>(FetchOne(GetQuery(id), id));
}

TVWOParamValue* TBaseVWOParamLookupTable::LookupParamID(int id)
{
    // Same path as LookupGemeenteID: cache first, then one query for the single id.
    if (TLookupValue* cached = FindCached(id))
        return static_cast<TVWOParamValue*>(cached);
    return GetParamData(id);
}

int TBaseVWOParamLookupTable::CacheParamType(const QString& paramType)
{
    // Fetches a whole parameter type with one query. A report that prints many parameters of a
    // type can call this first instead of paying for a query per id in LookupParamID.
    return CacheFromSQL(GetCacheQuery(paramType));
}

// ---------------------------------------------------------------- TBaseISParamLookupTable

TBaseISParamLookupTable::TBaseISParamLookupTable(TDataSet* dataset)
    : TCoreParamLookupTable(dataset)
{
}

TBaseISParamLookupTable::~TBaseISParamLookupTable() = default;

TLookupQuery TBaseISParamLookupTable::GetQuery(int id) const
{
    return {ISParamQueryName(), {{QStringLiteral("IP_ID"), id}}};
}

TLookupQuery TBaseISParamLookupTable::GetCacheQuery(const QString& paramType) const
{
    // Filters on the type alone and so covers every institution. GetISCacheQuery below adds the
    // institution as a second condition.
    return {ISParamTypeQueryName(), {{QStringLiteral("IP_TYPE"), paramType}}};
}

TLookupQuery TBaseISParamLookupTable::GetISCacheQuery(int instellingID, const QString& paramType) const
{
    // The parameter names tie the values to the query, IS_ID to the institution and IP_TYPE to the
    // type, so they have to match the names used in the query text.
    return {ISParamTypeISQueryName(),
            {{QStringLiteral("IS_ID"), instellingID}, {QStringLiteral("IP_TYPE"), paramType}}};
}

int TBaseISParamLookupTable::CacheISParamType(int instellingID, const QString& paramType)
{
    // Narrower than caching by type alone: only the given institution's parameters are requested.
    return CacheFromSQL(GetISCacheQuery(instellingID, paramType));
}

// ---------------------------------------------------------------- lesson moments

// The lesson moments of one curriculum by number (room for 60 to start
// with); the list owns its moments.
class TBaseAdminFunctions::TLesmomentList
{
public:
    // Sorted from the start, so that Find also works on a list that has not been loaded yet.
    TLesmomentList() : FList(60) { FList.SetSorted(true); }
    ~TLesmomentList() { Clear(); }
    TLesmomentList(const TLesmomentList&) = delete;
    TLesmomentList& operator=(const TLesmomentList&) = delete;

    void Clear()
    {
        // The list stores bare pointers and does not free them, so each moment is deleted before
        // the entries are dropped.
        for (int i = FList.Count() - 1; i >= 0; --i)
            delete static_cast<TLesmoment*>(FList.GetObject(i));
        FList.Clear();
    }
    // Moments are added unsorted while a query is read and sorted once at
    // the end.
    void BeginLoad()
    {
        // The same list serves one curriculum after another, so the previous curriculum's moments
        // must go first. Otherwise Find could return a moment with the right number from the wrong
        // curriculum.
        Clear();
        FList.SetSorted(false);
    }
    // Has to follow the last Add, since Find is meant for a sorted list.
    void EndLoad() { FList.SetSorted(true); }
    void Add(std::unique_ptr<TLesmoment> moment)
    {
        // The number is the sort key and is read while the moment is still owned here. Ownership
        // is given up after AddObject has returned, so if that call throws, the unique_ptr still
        // frees the moment.
        const int number = moment->Moment();
        FList.AddObject(number, moment.get());
        moment.release();
    }
    // The first moment with that number; nullptr when there is none.
    const TLesmoment* Find(int number) const
    {
        // The position is used only when the search succeeds; on a miss the method returns before
        // looking at it.
        int index = -1;
        if (!FList.Find(number, index))
            return nullptr;
        return static_cast<const TLesmoment*>(FList.GetObject(index));
    }

private:
    TIDList FList;
};

// ---------------------------------------------------------------- TBaseAdminFunctions

TBaseAdminFunctions::TBaseAdminFunctions(TScriptFunctionTable& script)
    : FScript(script)
{
    using namespace Schoolcore::Reportfunctions;
    using Args = TReportCallArgs;
    const QString qumad = Category();
    const QString qumo = QStringLiteral("QUMO");
    // Moves each handler into the script table. The table is captured by reference, which is fine
    // because this helper is used only inside the constructor.
    const auto add = [&script](const QString& declaration, TScriptHandler handler, const QString& category,
                               const QString& help) { script.AddFunction(declaration, std::move(handler), category, help); };
    // Asks for the running report at the moment of the call, not at registration, because the same
    // handlers can serve one report after another.
    const auto instance = [] { return static_cast<TComponent*>(TCoreReport::Running()); };
    // These three helpers share the fetch by id among several script functions. Each result can be
    // null, and the handlers turn that into an empty string so that a layout prints nothing for an
    // unknown id.
    const auto isParam = [this](Args a) { return GetParamValue(a[0].ToInteger()); };
    const auto gemeente = [this](Args a) { return GetGemeenteValue(a[0].ToInteger()); };
    const auto vwoParam = [this](Args a) { return GetVWOParamValue(a[0].ToInteger()); };

    // Declaration and handler must agree by hand: a[0] is the first declared parameter, a[1] the
    // second, and the To... call has to suit the declared type. The compiler checks none of this,
    // so a change to a parameter list means renumbering the indexes in its handler.
    add(QStringLiteral("Function SchoolJaar(D : TDateTime) : Integer;"),
        [](Args a) { return TScriptValue(Dbchecks::GetSchooljaarFrom(DateOf(a[0]))); }, qumad,
        QStringLiteral("Geeft het schooljaar terug waarin D ligt"));
    add(QStringLiteral("Function StartSchoolJaar(D : TDateTime) : TDateTime;"),
        [](Args a) { return DateValue(Dbchecks::GetSchooljaarStartFrom(DateOf(a[0]))); }, qumad,
        QStringLiteral("Geeft 1 september van het schooljaar terug waarin D ligt"));
    add(QStringLiteral("Function EindSchoolJaar(D : TDateTime) : TDateTime;"),
        [](Args a) { return DateValue(Dbchecks::GetSchooljaarEndFrom(DateOf(a[0]))); }, qumad,
        QStringLiteral("Geeft 30 juni van het schooljaar terug waarin D ligt"));
    add(QStringLiteral("Function ExtraSchoolJaar(D : TDateTime) : TDateTime;"),
        [](Args a) { return DateValue(Dbchecks::GetSchooljaarEndExtFrom(DateOf(a[0]))); }, qumad,
        QStringLiteral("Geeft 31 augustus van het schooljaar terug waarin D ligt"));
    // Passes both values on with their time of day, since the routine may return the second one
    // unchanged.
    add(QStringLiteral("Function LeerlingStartSchoolJaar(D1,D2 : TDateTime) : TDateTime;"),
        [](Args a) {
            return TScriptValue::FromDateTime(LeerlingStartSchoolJaar(a[0].ToDateTime(), a[1].ToDateTime()));
        },
        qumad,
        QStringLiteral("Geeft 1 september van het schooljaar terug waarin D1 ligt, of D2 als die later valt."));
    add(QStringLiteral("Function LeerlingEindSchoolJaar(D1,D2 : TDateTime) : TDateTime;"),
        [](Args a) {
            return TScriptValue::FromDateTime(LeerlingEindSchoolJaar(a[0].ToDateTime(), a[1].ToDateTime()));
        },
        qumad, QStringLiteral("Geeft 30 juni van het schooljaar terug waarin D ligt, of D2 als die vroeger valt."));
    // The arguments are handed over unopened together with the function's name;
    // CallISCacheParameterType takes them apart. The other Call handlers below follow the same
    // pattern.
    add(QStringLiteral("Function CacheInstellingParameterType(ISID : Integer;AType : String) : Integer"),
        [this, instance](Args a) {
            return CallISCacheParameterType(instance(), QString(), QStringLiteral("CacheInstellingParameterType"), a);
        },
        qumad,
        QStringLiteral("Vult de instellingparameter lookup lijst aan met de waarden voor parameter met type AType van "
                       "instelling ISID."));
    add(QStringLiteral("Function CacheInstellingParameterTypeAll(AType : String) : Integer"),
        [this, instance](Args a) {
            return CallCacheParameterType(instance(), QString(), QStringLiteral("CacheInstellingParameterTypeAll"), a);
        },
        qumad,
        QStringLiteral("Vult de instellingparameter lookup lijst aan met de waarden voor parameter met type AType van "
                       "alle instellingen."));
    // Code, description and extra value each do their own lookup by id. Filling the cache first
    // with one of the two functions above is what keeps a long report from querying row by row.
    add(QStringLiteral("Function InstellingParameterCode(ID : Integer) : String"),
        [isParam](Args a) {
            const TLookupParamValue* v = isParam(a);
            return TScriptValue(v ? v->Code() : QString());
        },
        qumad, QStringLiteral("Haalt de instellingparameter code op vertrekkend van de ID."));
    add(QStringLiteral("Function InstellingParameterOmschrijving(ID : Integer) : String"),
        [isParam](Args a) {
            const TLookupParamValue* v = isParam(a);
            return TScriptValue(v ? v->Omschrijving() : QString());
        },
        qumad, QStringLiteral("Haalt de instellingparameter omschrijving op vertrekkend van de ID."));
    add(QStringLiteral("Function InstellingParameterExtra(ID : Integer) : String"),
        [isParam](Args a) {
            const TLookupParamValue* v = isParam(a);
            return TScriptValue(v ? v->Extra() : QString());
        },
        qumad, QStringLiteral("Haalt de instellingparameter extra waarde op vertrekkend van de ID."));
    add(QStringLiteral("Function GemeentePostCode(ID : Integer) : String"),
        [gemeente](Args a) {
            const TGemeenteValue* v = gemeente(a);
            return TScriptValue(v ? v->PostNummer() : QString());
        },
        qumad, QStringLiteral("Haalt de postcode van de gemeente op, vertrekkend van de ID."));
    add(QStringLiteral("Function GemeenteDeelgemeente(ID : Integer) : String"),
        [gemeente](Args a) {
            const TGemeenteValue* v = gemeente(a);
            return TScriptValue(v ? v->Deelgemeente() : QString());
        },
        qumad, QStringLiteral("Haalt de deelgemeente van de gemeente op, vertrekkend van de ID."));
    add(QStringLiteral("Function GemeenteFusieGemeente(ID : Integer) : String"),
        [gemeente](Args a) {
            const TGemeenteValue* v = gemeente(a);
            return TScriptValue(v ? v->FusieGemeente() : QString());
        },
        qumad, QStringLiteral("Haalt de fusiegemeente van de gemeente op, vertrekkend van de ID."));
    add(QStringLiteral("Function RapportStijlNaam(Index : Integer) : String"),
        [](Args a) { return TScriptValue(RapportStijlNaam(a[0].ToInteger())); }, qumad,
        QStringLiteral("Geeft de naam van de formulier stijl, corresponderend met rapport stijl Index"));
    // Despite its name, Index is the stored attitude value and not a position in the table: 20
    // gives the second text, while 1 gives an empty string.
    add(QStringLiteral("Function AttitudeQuotering(Index : Integer) : String"),
        [](Args a) { return TScriptValue(TRapportUtils::AttitudeQuotering(a[0].ToInteger())); }, qumad,
        QStringLiteral("Zet een numerieke attitude quotering om in een tekstwaarde"));
    add(QStringLiteral("Function MaakZerozuCursusCode(Index : Integer) : String"),
        [](Args a) { return TScriptValue(TMatrixUtils::ZerozuCursusNummer(a[0].ToInteger())); }, qumad,
        QStringLiteral("Zet de klaseenheid ID (KH_ID) om in een Zerozu cursuscode"));
    add(QStringLiteral("Function MaakMatrixCursusCode(Index : Integer) : String"),
        [](Args a) { return TScriptValue(TMatrixUtils::MakeCursusCode(a[0].ToInteger())); }, qumad,
        QStringLiteral("Zet de klas ID (KL_ID) om in een M@trix cursuscode"));
    add(QStringLiteral("Function LeerlingVoornaam(S : String) : String"),
        [](Args a) { return TScriptValue(LeerlingVoornaam(a[0].ToString())); }, qumad,
        QStringLiteral("Geeft leerling voornaam of leeg indien geen voornaam (onbekend/geen)"));
    // Formaat is part of the declarations layouts use; dates are always
    // written dd/mm/yyyy.
    add(QStringLiteral("Function OSPAfwezighedenCurriculum(CU_ID : Integer; Formaat : Integer; Negeercodes : String) "
                       ": String"),
        [this](Args a) { return TScriptValue(AfwezighedenCurriculum(a[0].ToInteger(), 0, 0, a[2].ToString())); },
        qumad, QStringLiteral("Geef CVO cursist afwezigheden per curriculum weer in afdrukbaar formaat"));
    // The two zeros are open bounds, so absences of any date are listed. The codes to ignore are
    // a[2], because a[1] is the unused Formaat.
    add(QStringLiteral("Function OSPAfwezighedenOSPInschrijving(OI_ID : Integer; Formaat : Integer; Negeercodes : "
                       "String) : String"),
        [this](Args a) {
            return TScriptValue(AfwezighedenOSPInschrijving(a[0].ToInteger(), 0, 0, a[2].ToString()));
        },
        qumad, QStringLiteral("Geef CVO cursist afwezigheden per inschrijving weer in afdrukbaar formaat"));
    // Van and Tot share one declaration but take two positions: 0 is the id, 1 and 2 are the
    // period, 3 is Formaat and 4 holds the codes to ignore.
    add(QStringLiteral("Function OSPAfwezighedenCurriculumPeriode(CU_ID : Integer; Van,Tot : TDateTime; Formaat : "
                       "Integer; Negeercodes : String) : String"),
        [this](Args a) {
            return TScriptValue(
                AfwezighedenCurriculum(a[0].ToInteger(), a[1].ToDateTime(), a[2].ToDateTime(), a[4].ToString()));
        },
        qumad, QStringLiteral("Geef CVO cursist afwezigheden in een periode per curriculum weer in afdrukbaar formaat"));
    add(QStringLiteral("Function OSPAfwezighedenOSPInschrijvingPeriode(OI_ID : Integer; Van,Tot : TDateTime;Formaat : "
                       "Integer; Negeercodes : String) : String"),
        [this](Args a) {
            return TScriptValue(AfwezighedenOSPInschrijving(a[0].ToInteger(), a[1].ToDateTime(), a[2].ToDateTime(),
                                                            a[4].ToString()));
        },
        qumad,
        QStringLiteral("Geef CVO cursist afwezigheden in een periode per inschrijving weer in afdrukbaar formaat"));
    add(QStringLiteral("Function BegeleidingRolISOK(LeerlingID,Niveau,BegeleidingType,BegeleidingSubType : Integer) "
                       ": Boolean"),
        [this, instance](Args a) {
            return CallBegeleidingRolIsOK(instance(), QString(), QStringLiteral("BegeleidingRolISOK"), a);
        },
        qumad,
        QStringLiteral("Begeleiding record met gegeven niveau,type,subtype mag getoond worden voor huidige "
                       "gebruiker."));
    add(QStringLiteral("Function InterventieRolISOK(LeerlingID,Niveau,InterventieType : Integer) : Boolean"),
        [this, instance](Args a) {
            return CallInterventieRolIsOK(instance(), QString(), QStringLiteral("InterventieRolISOK"), a);
        },
        qumad, QStringLiteral("Interventie record met gegeven niveau,type mag getoond worden voor huidige gebruiker."));
    add(QStringLiteral("Function Leeftijd(GeboorteDatum,Datum : TDateTime) : Integer"),
        [](Args a) { return TScriptValue(Qumoutils::GetLeeftijd(DateOf(a[0]), DateOf(a[1]))); }, qumad,
        QStringLiteral("Leeftijd (in volledige jaren) tussen op datum, gegeven geboortedatum."));
    // Filed under the general category, unlike the school functions around it. It keeps the time
    // of day because the value is not reduced to a date first.
    add(QStringLiteral("Function IncMonth(ADate : TDateTime; AMonths : Integer) : TDateTime"),
        [](Args a) { return TScriptValue::FromDateTime(Sysutils::IncMonth(a[0].ToDateTime(), a[1].ToInteger())); },
        qumo, QStringLiteral("Telt AMonhts maanden op bij de opgegeven datum."));
    // A job type outside the known range raises an exception here, whereas the status and error
    // functions below pass their code on as text.
    add(QStringLiteral("Function DiscimusJobName(JobType : integer) : String"),
        [](Args a) { return TScriptValue(DiscimusJobName(a[0].ToInteger())); }, qumad,
        QStringLiteral("Beschrijving van een numeriek Discimus job type"));
    add(QStringLiteral("Function DiscimusStatus(StatusCode : String) : String"),
        [](Args a) { return TScriptValue(TDepUtils::StatusString(a[0].ToString())); }, qumad,
        QStringLiteral("Omschrijving van een discimus aanroep status code"));
    add(QStringLiteral("Function DiscimusFoutcode(FoutCode : String) : String"),
        [](Args a) { return TScriptValue(TDepUtils::FoutcodeString(a[0].ToString())); }, qumad,
        QStringLiteral("Omschrijving van een discimus aanroep foutstatus code"));
    add(QStringLiteral("Function IncYear(ADate : TDateTime; AYears : Integer) : TDateTime"),
        [](Args a) { return TScriptValue::FromDateTime(Dateutils::IncYear(a[0].ToDateTime(), a[1].ToInteger())); },
        qumo, QStringLiteral("Telt AYears jaren op bij de opgegeven datum."));
    add(QStringLiteral("Function VWOParameterCode(ID : Integer) : String"),
        [vwoParam](Args a) {
            const TVWOParamValue* v = vwoParam(a);
            return TScriptValue(v ? v->Code() : QString());
        },
        qumad, QStringLiteral("Haalt de parameter code op vertrekkend van de ID."));
    add(QStringLiteral("Function VWOParameterOmschrijving(ID : Integer) : String"),
        [vwoParam](Args a) {
            const TVWOParamValue* v = vwoParam(a);
            return TScriptValue(v ? v->Omschrijving() : QString());
        },
        qumad, QStringLiteral("Haalt de parameter omschrijving op vertrekkend van de ID."));
    add(QStringLiteral("Function CheckMail(Email : String) : String"),
        [](Args a) { return TScriptValue(TQumoEmail::CheckEmail(a[0].ToString())); }, qumad,
        QStringLiteral("Kijkt na of een mailadres geldig is. Het adres is geldig indien het resultaat een lege string "
                       "is, anders wordt de reden gegeven."));
    add(QStringLiteral("Function Is1AB(AGCode : String) : Boolean"),
        [](Args a) { return TScriptValue(Is1AB(a[0].ToString())); }, qumad,
        QStringLiteral("Kijkt na of de  opgegeven administratieve groep 1A of 1B is."));
}

TBaseAdminFunctions::~TBaseAdminFunctions() = default;

TLookupParamValue* TBaseAdminFunctions::GetParamValue(int)
{
    // The base has no parameter table to consult. The script functions that use this result then
    // return empty strings.
    return nullptr;
}

TVWOParamValue* TBaseAdminFunctions::GetVWOParamValue(int)
{
    // Null for the same reason, which leaves the two VWOParameter functions empty until a real
    // lookup takes its place.
    return nullptr;
}

QString TBaseAdminFunctions::AfwezighedenCurriculum(int curriculumID, TDateTime van, TDateTime tot,
                                                    const QString& negeercodes)
{
    // Differs from the variant per enrolment only in the query and its key. The period and the
    // ignored codes are handled in the shared routine.
    return Afwezigheden({AfwezigCurriculumQueryName(), {{QStringLiteral("CU_ID"), curriculumID}}}, van, tot,
                        negeercodes);
}

QString TBaseAdminFunctions::AfwezighedenOSPInschrijving(int inschrijvingID, TDateTime van, TDateTime tot,
                                                         const QString& negeercodes)
{
    return Afwezigheden({AfwezigInschrijvingQueryName(), {{QStringLiteral("OI_ID"), inschrijvingID}}}, van, tot,
                        negeercodes);
}

// Builds the printed list of absence dates. Each row carries a number of slots, each with a code
// and a lesson moment number. The number is looked up in the moments of the row's curriculum to
// get the date. With ignored codes "Z", a row holding A at moment 3 and Z at moment 4 adds just
// the date of moment 3.
QString TBaseAdminFunctions::Afwezigheden(const TLookupQuery& query, TDateTime van, TDateTime tot,
                                          const QString& negeercodes)
{
    const QStringList ignored = Schoolcore::Reportfunctions::SplitNegeercodes(negeercodes);
    // One open bound opens the whole period: with van 0 and tot 45000, tot is not applied either.
    const bool openPeriod = IsOpenBound(van) || IsOpenBound(tot);
    QStringList dates;
    TLesmomentList moments;
    std::unique_ptr<TDataSet> dataset = CreateDataset();
    // Declared after the dataset so that closing happens before the dataset is freed, also when
    // opening or reading throws.
    TCloseGuard closer(dataset.get());
    SetSQL(dataset.get(), query);
    dataset->Open();

    // Needed next to the number, because a first row with curriculum 0 would equal the initial
    // value and its moments would not be loaded.
    bool first = true;
    int curriculum = 0;
    while (!dataset->Eof()) {
        const int rowCurriculum = dataset->FieldByName(QStringLiteral("CF_CURRICULUM_FK"))->AsInteger();
        // Moment numbers mean something only within their curriculum, so the list follows the row.
        // Rows grouped by curriculum cost one load per group; ungrouped rows give the same dates
        // with more queries.
        if (first || rowCurriculum != curriculum) {
            LoadLesmomenten(rowCurriculum, moments);
            curriculum = rowCurriculum;
            first = false;
        }
        const int aantal = dataset->FieldByName(QStringLiteral("CF_AANTAL"))->AsInteger();
        // The column names count from 1: with CF_AANTAL at 2 the loop reads CF_CODE1 and
        // CF_MOMENT1, then CF_CODE2 and CF_MOMENT2. A count of 0 skips the row.
        for (int slot = 1; slot <= aantal; ++slot) {
            // A blank code marks a slot freed by the absence screen.
            const QString code =
                dataset->FieldByName(Sysutils::Format(QStringLiteral("CF_CODE%d"), {slot}))->AsString().trimmed();
            const int number = dataset->FieldByName(Sysutils::Format(QStringLiteral("CF_MOMENT%d"), {slot}))->AsInteger();
            // The comparison is case-sensitive and runs on the trimmed code, so a padded "A "
            // matches the ignored code "A" but "a" does not.
            if (code.isEmpty() || ignored.contains(code))
                continue;
            const TLesmoment* moment = moments.Find(number);
            // An absence whose moment is unknown or has no date cannot be printed as a date and is
            // left out without an error.
            if (!moment || !moment->Datum().isValid())
                continue;
            const TDateTime datum = Sysutils::QDateTimeToDateTime(moment->Datum());
            // Both bounds belong to the period: with van 45000 and tot 45010, a moment at 45010 is
            // listed.
            if (openPeriod || (van <= datum && datum <= tot))
                dates << Sysutils::FormatDateTime(QStringLiteral("dd/mm/yyyy"), datum);
        }
        dataset->Next();
    }
    // Follows the order of rows and slots. Two absences on one day give that date twice, and no
    // absences give an empty string.
    return dates.join(QStringLiteral(", "));
}

// Replaces the contents of the list with the moments of one curriculum. It needs a dataset of its
// own because the caller is still halfway through its absence rows.
void TBaseAdminFunctions::LoadLesmomenten(int curriculumID, TLesmomentList& moments)
{
    moments.BeginLoad();
    std::unique_ptr<TDataSet> dataset = CreateDataset();
    {
        // The inner block ends the guard and closes the query before the list is sorted.
        TCloseGuard closer(dataset.get());
        SetSQL(dataset.get(), {LesmomentenQueryName(), {{QStringLiteral("CU_ID"), curriculumID}}});
        dataset->Open();
        // Looked up once before the loop; the field object gives the value of whatever row the
        // dataset stands on.
        TField* number = dataset->FieldByName(QStringLiteral("KM_LESMOMENT"));
        while (!dataset->Eof()) {
            // A class unit without lesson moments still gives its curriculum's
            // row, with every moment column empty: no moment.
            if (!number->IsNull()) {
                auto moment = std::make_unique<TLesmoment>();
                moment->SetMoment(number->AsInteger());
                // A null date is stored as an invalid QDateTime and does not stop the load.
                // Afwezigheden skips such a moment later.
                moment->SetDatum(FieldDateTime(dataset.get(), QStringLiteral("KM_DATUM")));
                moment->SetVanUur(FieldDateTime(dataset.get(), QStringLiteral("KM_VANUUR")));
                moment->SetTotUur(FieldDateTime(dataset.get(), QStringLiteral("KM_TOTUUR")));
                moment->SetLesuren(dataset->FieldByName(QStringLiteral("KM_LESUREN"))->AsInteger());
                moment->SetTrimester(dataset->FieldByName(QStringLiteral("KM_TRIMESTER"))->AsInteger());
                moment->SetVervalt(FieldText(dataset.get(), QStringLiteral("KM_VERVALT")));
                moments.Add(std::move(moment));
            }
            dataset->Next();
        }
    }
    // Turns sorting back on, which Find depends on. If reading throws, this step is skipped, but
    // the exception also leaves Afwezigheden and takes the half-filled list with it.
    moments.EndLoad();
}

// ---------------------------------------------------------------- free routines

namespace Schoolcore::Reportfunctions {

QString RapportStijlNaam(int index)
{
    // Any index outside 0 to 7 falls back to entry 3, so -1 and 8 both give that style and a
    // layout does not fail on an unknown number.
    if (index < 0 || index > 7)
        return QString(Globalconst::StdPuntenModelFontNames[3]);
    return QString(Globalconst::StdPuntenModelFontNames[index]);
}

QString LeerlingVoornaam(const QString& voornaam)
{
    // The whole name has to match, in any case: "Geen" becomes empty, "Geens" stays as it is.
    // Spaces are not trimmed, so " geen" is kept too.
    for (const char* none : {"geen", "onbekend", "ongekend"})
        if (voornaam.compare(QLatin1String(none), Qt::CaseInsensitive) == 0)
            return QString();
    return voornaam;
}

bool Is1AB(const QString& agCode)
{
    // The codes are compared as text, so the leading zeros count: "006246" matches and "6246" does
    // not.
    for (const char* code : {"006246", "006247", "016500", "016501"})
        if (agCode == QLatin1String(code))
            return true;
    return false;
}

QString DiscimusJobName(int jobType)
{
    // Job types count from 1 and the array from 0, so type 1 reads entry 0 and the highest valid
    // type equals the array's size. Zero, negative and larger numbers throw.
    if (jobType < 1 || jobType > int(Admjobtypes::cDiscimusJobtypes.size()))
        throw Exception(QStringLiteral("CallDiscimusJobtext: ongeldige index"));
    return Admjobtypes::cDiscimusJobtypes[size_t(jobType - 1)].toString();
}

TDateTime LeerlingStartSchoolJaar(TDateTime d1, TDateTime d2)
{
    // The comparison is with d1 itself. For d1 15 October 2023, a d2 of 10 January 2024 is
    // returned unchanged, while a d2 of 1 March 2023 gives 1 September 2023. Equal values also
    // give the start of the school year.
    if (d1 < d2)
        return d2;
    return Sysutils::QDateToDateTime(Dbchecks::GetSchooljaarStartFrom(Sysutils::DateTimeToQDate(d1)));
}

TDateTime LeerlingEindSchoolJaar(TDateTime d1, TDateTime d2)
{
    // Mirror image of the start: for d1 15 October 2023, a d2 of 1 October 2023 is returned, while
    // a d2 of 1 March 2024 gives 30 June 2024.
    if (d2 < d1)
        return d2;
    return Sysutils::QDateToDateTime(Dbchecks::GetSchooljaarEndFrom(Sysutils::DateTimeToQDate(d1)));
}

QStringList SplitNegeercodes(const QString& negeercodes)
{
    static const QRegularExpression separators(QStringLiteral("[,;\\s]"));
    // One separator anywhere makes the text a list: "A, Z" gives A and Z, and "AZ," gives the
    // single code AZ. Empty parts between separators are dropped, since an empty code has no
    // meaning here.
    if (negeercodes.contains(separators))
        return negeercodes.split(separators, Qt::SkipEmptyParts);
    // Callers write a run of one-letter codes ("AZ") as often as a list.
    QStringList codes;
    // Without a separator each character is a code, so "AZ" gives A and Z. A longer code standing
    // alone needs a trailing separator to stay whole. Empty text gives an empty list, which
    // ignores nothing.
    for (QChar c : negeercodes)
        codes << QString(c);
    return codes;
}

// Registers a named module whose functions come from the object the factory makes. The factory
// runs inside the registered lambda, so every table it is called with gets its own object.
void AddAdminFunctionsModule(const QString& name,
                             std::function<std::shared_ptr<TBaseAdminFunctions>(TScriptFunctionTable&)> factory)
{
    Scriptlibs::AddModule(name, [factory = std::move(factory)](TScriptFunctionTable& table) {
        // Keep stores the shared pointer with the table. Without it the object would be destroyed
        // right after registration, and the handlers that captured its address would call into
        // freed memory.
        table.Keep(factory(table));
    });
}

} // namespace Schoolcore::Reportfunctions
