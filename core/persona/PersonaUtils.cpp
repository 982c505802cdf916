/*
 * Maps a notification type and HTTP method to the request class that carries it, and turns a
 * request in JSON into a one-record data set for a report. The report path runs in a fixed order:
 * pick the class, create and fill an object from the JSON, derive the field definitions from the
 * class's attributes, create the data set, then copy the object's values in by field name.
 * Definitions and values are gathered by two separate walks over the same properties, so both must
 * build names the same way. The remaining functions translate codes, check combinations and
 * periods, and count a family for tax. No state is kept between calls; callers get results through
 * return values, reference parameters or the data set they pass.
 */
#include "persona/PersonaUtils.h"

#include "persona/PersonaAttributes.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaVaaVragen.h"
#include "persona/PersonaVragen.h"

#include "classes/Classes.h"
#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Currency.h"

#include <QTime>

#include <memory>

namespace {

using MT = TPersonaMeldingTypes;
using IT = TPersonaIDType;

// The four class arguments have the same type, so two swapped ones would still compile and pair a
// method with the wrong request. Keep the order post, put, get, delete at each call. A value
// outside the enumeration gives null, which GetVraagClass turns into an error.
const TClassInfo* MethodClass(THTTPMethod method, const TClassInfo& post, const TClassInfo& put,
                              const TClassInfo& get, const TClassInfo& del)
{
    switch (method) {
    case THTTPMethod::mtPOST:
        return &post;
    case THTTPMethod::mtPUT:
        return &put;
    case THTTPMethod::mtGET:
        return &get;
    case THTTPMethod::mtDELETE:
        return &del;
    }
    return nullptr;
}

// Null means that no request class exists for the combination. The method counts only for plage,
// the three benefits in kind and bicycle lease; the other types give the same answer whatever
// method is passed.
const TClassInfo* VraagClass(MT type, THTTPMethod method)
{
    switch (type) {
    case MT::GetPersoon:
        return &TGetPersoonVraag::StaticClassInfo();
    case MT::CreatePersoon:
        return &TMaakPersoonAanvraag::StaticClassInfo();
    // This type has no request class, so GetVraagClass raises for it with every method, although
    // EnableReportDataset does have a data set name for it.
    case MT::UpdatePersoonsGegevens:
        return nullptr;
    case MT::UpdateVerblijfPlaats:
        return &TPersoonNieuweVerblijfplaatsAanvraag::StaticClassInfo();
    case MT::DeleteVerblijfplaats:
        return &TStopVerblijfplaatsVraag::StaticClassInfo();
    case MT::UpdateBetalingsGegevens:
        return &TPersoonNieuweBetalingsgegevensAanvraag::StaticClassInfo();
    case MT::UpdateFiscaleToestand:
        return &TPersoonNieuweFiscaleToestandAanvraag::StaticClassInfo();
    case MT::UpdateMKaart:
        return &TMeldingMKaartAanvraag::StaticClassInfo();
    case MT::UpdateOverlijden:
        return &TMeldingOverlijdensdatumAanvraag::StaticClassInfo();
    case MT::CreateIGU:
        return &TAangifteMeldenIGUAanvraag::StaticClassInfo();
    // Plage can only be created or deleted: POST and DELETE have a class, while PUT and GET fall
    // through to null and so end as an error in GetVraagClass.
    case MT::PlageMelding:
        if (method == THTTPMethod::mtPOST)
            return &TAangifteMeldenPlageAanvraag::StaticClassInfo();
        if (method == THTTPMethod::mtDELETE)
            return &TAangiftePlageDELETE::StaticClassInfo();
        return nullptr;
    case MT::MultimediaMelding:
        return MethodClass(method, TVAAMeldenMultimediaAanvraag::StaticClassInfo(),
                           TVAAWijzigenMultimediaAanvraag::StaticClassInfo(), TVAAMultimediaGet::StaticClassInfo(),
                           TVAAMultimediaDELETE::StaticClassInfo());
    case MT::BedrijfsWagenMelding:
        return MethodClass(method, TVAAMeldenBedrijfswagenAanvraag::StaticClassInfo(),
                           TVAAWijzigenBedrijfswagenAanvraag::StaticClassInfo(),
                           TVAABedrijfswagenGet::StaticClassInfo(), TVAABedrijfswagenDELETE::StaticClassInfo());
    case MT::HuisbewaarderMelding:
        return MethodClass(method, TVAAMeldenHuisbewaarderAanvraag::StaticClassInfo(),
                           TVAAWijzigenHuisbewaarderAanvraag::StaticClassInfo(),
                           TVAAHuisbewaarderGet::StaticClassInfo(), TVAAHuisbewaarderDELETE::StaticClassInfo());
    case MT::FietsLeaseMelding:
        return MethodClass(method, TVAAMeldenFietsleaseAanvraag::StaticClassInfo(),
                           TVAAWijzigenFietsLeaseAanvraag::StaticClassInfo(), TVAAFietsLeaseGet::StaticClassInfo(),
                           TVAAFietsLeaseDELETE::StaticClassInfo());
    }
    return nullptr;
}

// A name given in the attribute replaces the property's own name, but the prefix stays in front of
// either. With prefix "A." and property "B" the field is "A.B", or "A.C" when the attribute names
// it "C". Both walks use this function, so a value finds the column defined for it.
QString FieldNameOf(const QString& prefix, const PersonaFieldDefAttribute& fd, const TPropInfo& prop)
{
    return prefix + (fd.FieldName().isEmpty() ? prop.Name : fd.FieldName());
}

// The field type declared in the attribute picks the setter, and the property's kind only decides
// how the value is converted first. The type passed must therefore be the one the column was
// defined with.
void StoreValue(TField& field, const TPropInfo& prop, const QVariant& value, TFieldType type)
{
    switch (type) {
    case TFieldType::ftString:
        // An enumeration travels as its ordinal but is stored as its member name. An ordinal
        // outside the list of names gives an empty text rather than an error.
        if (prop.Kind == TPropKind::Enumeration)
            field.SetAsString(prop.Names.value(value.toInt()));
        else if (prop.Kind == TPropKind::Currency)
            field.SetAsString(QString::number(value.value<Currency>().ToDouble()));
        else
            field.SetAsString(value.toString());
        return;
    case TFieldType::ftInteger:
        field.SetAsInteger(value.toInt());
        return;
    case TFieldType::ftBoolean:
        field.SetAsBoolean(value.toBool());
        return;
    case TFieldType::ftFloat:
        field.SetAsFloat(prop.Kind == TPropKind::Currency ? value.value<Currency>().ToDouble() : value.toDouble());
        return;
    case TFieldType::ftDate: {
        // No date stays empty on the form rather than showing 30/12/1899.
        const QDate date = PersonaAttributes::ValueToDate(value.toDouble());
        if (date.isValid())
            field.SetAsDate(date);
        else
            field.Clear();
        return;
    }
    // A field type that has no case above is still accepted when the definitions are made and
    // fails only here, when the record is filled. A new type in the attributes therefore needs a
    // case in this switch.
    default:
        Qumoutils::RaiseQumoError(QStringLiteral("TPersonaUtils.GetDataSetData: unsupported fieldtype"));
    }
}

// Puts the data set back on its record and re-enables its controls, also
// when the walk failed.
class TCursorRestore
{
public:
    // The bookmark is taken before the controls are disabled, and the destructor undoes both in
    // reverse. The guard keeps a reference, so the data set must outlive it.
    explicit TCursorRestore(TDataSet& dataSet) : FDataSet(dataSet), FBookmark(dataSet.GetBookmark())
    {
        FDataSet.DisableControls();
    }
    // An exception leaving a destructor would end the program, above all while another one is
    // unwinding the stack, so a failed jump back is swallowed. Enabling the controls comes after
    // the try block so that it happens whether or not the jump worked.
    ~TCursorRestore()
    {
        try {
            if (FDataSet.BookmarkValid(FBookmark))
                FDataSet.GotoBookmark(FBookmark);
        } catch (...) {
            // The row is gone: the cursor stays where the walk left it.
        }
        FDataSet.EnableControls();
    }
    // A copy would run the destructor twice and enable the controls once more than they were
    // disabled.
    TCursorRestore(const TCursorRestore&) = delete;
    TCursorRestore& operator=(const TCursorRestore&) = delete;

private:
    TDataSet& FDataSet;
    TBookmark FBookmark;
};

// Born on birth, 65 or older on date: the 65th birthday is on or before it.
bool Is65OrOlder(const QDate& birth, const QDate& date)
{
    // An unknown birth date or reference date counts as younger than 65, so CalculateFiscaal
    // treats such a person by the remaining rules.
    if (!birth.isValid() || !date.isValid())
        return false;
    const int year65 = birth.year() + 65;
    // Only in the year of the 65th birthday do month and day matter. Born 10 March 1960, the year
    // is 2025: 9 March 2025 gives false and 10 March 2025 gives true. Comparing the parts also
    // avoids building a date that may not exist: someone born on 29 February 1960 counts from 1
    // March 2025.
    if (date.year() != year65)
        return date.year() > year65;
    return date.month() > birth.month() || (date.month() == birth.month() && date.day() >= birth.day());
}

} // namespace

// ============================================================ request classes

const TClassInfo& TPersonaUtils::GetVraagClass(TPersonaMeldingTypes aMeldingType, THTTPMethod aMeldingMethod)
{
    const TClassInfo* cls = VraagClass(aMeldingType, aMeldingMethod);
    // The return below dereferences the pointer, so this check relies on RaiseQumoError not coming
    // back. Callers never have to test for a missing class.
    if (!cls)
        Qumoutils::RaiseQumoError(QStringLiteral("GetVraagClass: Unsupported meldingtype"));
    return *cls;
}

// ============================================================ report data sets

void TPersonaUtils::PersonaVraagToDataset(TPersonaMeldingTypes aMeldingType, THTTPMethod aMeldingMethod,
                                          TDataSet* aDataset, const QString& aPersonaVraagJson,
                                          bool aUseNamedAttributes)
{
    // Without JSON nothing is touched: an open data set stays open with its old contents, and even
    // a null data set is accepted.
    if (aPersonaVraagJson.isEmpty())
        return;
    if (!aDataset)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: TPersonaUtils.GetVraagDataSet: aDataset not assigned"));
    // The old structure goes first, before the class is looked up. If the type has no class or the
    // JSON cannot be read, the caller is left with a closed data set without definitions, not with
    // the previous report's record.
    aDataset->Close();
    aDataset->FieldDefs().Clear();

    const TClassInfo& cls = GetVraagClass(aMeldingType, aMeldingMethod);
    // The object is created from its class description and belongs to this function; the data set
    // receives values, so the object can go when the function ends.
    std::unique_ptr<TPersistent> created(cls.Create());
    auto* vraag = dynamic_cast<TPersonaBase*>(created.get());
    if (!vraag)
        Qumoutils::RaiseQumoError(QStringLiteral("Interne fout: %1 is geen Persona-klasse").arg(cls.ClassName()));
    vraag->FromJsonString(aPersonaVraagJson, aUseNamedAttributes);

    // Definitions come from the class, not from the filled object, so columns of a nested object
    // exist even when the JSON left that object out. They must be complete before CreateDataSet,
    // which builds the fields from them.
    GetDatasetFieldDefs(&cls, &aDataset->FieldDefs(), QString(), true);
    // A request without report fields (a delete, a consultation) has nothing
    // to print: the data set stays closed rather than failing the form.
    if (aDataset->FieldDefs().Count() == 0)
        return;
    aDataset->CreateDataSet();
    aDataset->Insert();
    GetDataSetData(vraag, aDataset, QString());
    aDataset->Post();
}

// Walks class descriptions only and needs no object. Nested request classes add their columns
// under the property's name and a dot, to any depth. A null class or null list returns before
// anything is cleared.
void TPersonaUtils::GetDatasetFieldDefs(const TClassInfo* aPersonaClass, TFieldDefs* aFieldDefs,
                                        const QString& aParentPropName, bool aClearDefs)
{
    if (!aPersonaClass || !aFieldDefs)
        return;
    if (aClearDefs)
        aFieldDefs->Clear();
    // The first definition of a name wins; a later one with the same name is dropped, along with
    // its type and size.
    auto add = [aFieldDefs](const QString& name, const PersonaFieldDefAttribute& fd) {
        if (aFieldDefs->IndexOf(name) < 0)
            aFieldDefs->Add(name, fd.FieldType(), fd.FieldSize(), false);
    };
    for (const TPersonaPropMeta& meta : PersonaAttributes::Properties(*aPersonaClass)) {
        const TPropInfo& p = *meta.Prop;
        if (const auto* fd = meta.Find<PersonaFieldDefAttribute>())
            add(FieldNameOf(aParentPropName, *fd, p), *fd);
        // Only published object properties whose class descends from TPersonaBase are followed.
        // The recursive call passes false for clearing, since true would wipe the columns
        // collected so far.
        if (p.Kind == TPropKind::Object && meta.Published && p.ValueClass
            && p.ValueClass->InheritsFrom(TPersonaBase::StaticClassInfo()))
            GetDatasetFieldDefs(p.ValueClass, aFieldDefs, aParentPropName + p.Name + QLatin1Char('.'), false);
    }
    // Definitions attached to the class itself come after those of the properties, so a property
    // that already took the name keeps its own type and size.
    for (const TPersonaAttributePtr& attribute : PersonaAttributes::ClassAttributes(*aPersonaClass)) {
        if (const auto* fd = dynamic_cast<const PersonaFieldDefAttribute*>(attribute.get()))
            add(aParentPropName + fd->FieldName(), *fd);
    }
}

// Expects the data set to be in insert or edit state, as PersonaVraagToDataset leaves it; posting
// is up to the caller. Names are rebuilt with the same prefixes as in GetDatasetFieldDefs.
void TPersonaUtils::GetDataSetData(TPersonaBase* aPersonaObject, TDataSet* aDataSet, const QString& aParentPropName)
{
    if (!aPersonaObject || !aDataSet)
        return;
    for (const TPersonaPropMeta& meta : PersonaAttributes::Properties(aPersonaObject->ClassInfo())) {
        const TPropInfo& p = *meta.Prop;
        if (p.Kind == TPropKind::Object || p.Kind == TPropKind::Collection) {
            // A nested object that is absent, or is not a Persona class, is passed over and its
            // columns keep what the new record gave them.
            TPersistent* nested = p.ObjectGetter ? p.ObjectGetter(*aPersonaObject) : nullptr;
            if (auto* model = dynamic_cast<TPersonaBase*>(nested))
                GetDataSetData(model, aDataSet, aParentPropName + p.Name + QLatin1Char('.'));
            continue;
        }
        const auto* fd = meta.Find<PersonaFieldDefAttribute>();
        if (!fd || !p.Getter)
            continue;
        TField* field = aDataSet->FindField(FieldNameOf(aParentPropName, *fd, p));
        // A property without a matching column is skipped, so the data set may hold fewer fields
        // than the class declares.
        if (!field)
            continue;
        StoreValue(*field, p, p.Getter(*aPersonaObject), fd->FieldType());
    }
}

// Prepares the structure only and leaves creating or opening to the caller. Existing definitions
// are replaced, but with a null class they stay as they were and the data set is merely closed.
void TPersonaUtils::CreateDataSetFields(const TClassInfo* aPersonaClass, TDataSet* aDataSet,
                                        const QString& aParentPropName)
{
    if (!aDataSet)
        return;
    aDataSet->Close();
    // The data set makes one field per definition when it is created or
    // opened.
    GetDatasetFieldDefs(aPersonaClass, &aDataSet->FieldDefs(), aParentPropName, true);
}

// True only when the name and the type stand in the same row: "igu" with CreateIGU passes because
// case is ignored, while "IGU" with PlageMelding does not. GetPersoon and DeleteVerblijfplaats
// have no row, so no data set is enabled for them.
bool TPersonaUtils::EnableReportDataset(const QString& DatasetName, TPersonaMeldingTypes aMeldingType)
{
    struct TEntry
    {
        const char* Name;
        MT Type;
    };
    static constexpr TEntry cDatasets[] = {
        {"PersoneelDossier", MT::CreatePersoon},
        {"PersoonsGegevens", MT::UpdatePersoonsGegevens},
        {"VerblijfplaatsGegevens", MT::UpdateVerblijfPlaats},
        {"BetalingsGegevens", MT::UpdateBetalingsGegevens},
        {"FiscaleToestandGegevens", MT::UpdateFiscaleToestand},
        {"MkaartGegevens", MT::UpdateMKaart},
        {"OverlijdensGegevens", MT::UpdateOverlijden},
        {"IGU", MT::CreateIGU},
        {"PLAGE", MT::PlageMelding},
        {"MULTIMEDIA", MT::MultimediaMelding},
        {"HUISBEWAARDER", MT::HuisbewaarderMelding},
        {"BEDRIJFSWAGEN", MT::BedrijfsWagenMelding},
        {"FIETSLEASE", MT::FietsLeaseMelding},
    };
    for (const TEntry& entry : cDatasets) {
        if (entry.Type == aMeldingType && DatasetName.compare(QLatin1StringView(entry.Name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// ============================================================ dates and periods

QString TPersonaUtils::GetPersonaDate(const QDate& ADate)
{
    return ADate.isValid() ? ADate.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QDate TPersonaUtils::PersonaVAAIpsDatum()
{
    return QDate(2025, 2, 13);
}

// The year comes from the date itself, so the same window holds in every year. 1 September counts
// from midnight; 15 November at 00:00 is open and at 00:01 it is closed.
bool TPersonaUtils::PlagePeriodeOpen(int aUserID, const QDateTime& aDatum)
{
    // No user id opens the period: nothing here can verify who the caller
    // is, so an exception belongs behind a rights check on the server.
    Q_UNUSED(aUserID);
    if (!aDatum.isValid())
        return false;
    const QDate date = aDatum.date();
    const QDate start(date.year(), 9, 1);
    const QDate end(date.year(), 11, 15);
    // 15 November counts only at its very start.
    return date >= start && (date < end || (date == end && aDatum.time() == QTime(0, 0)));
}

bool TPersonaUtils::DeprecatedRl(int aRLType)
{
    return DeprecatedRl(aRLType, QDate::currentDate());
}

// Takes the day as a parameter so that the answer can be had for another day than today. The first
// group is out of use on any date, the second from 22 April 2025 on: type 10 gives false on 21
// April and true on the 22nd. Other numbers give false.
bool TPersonaUtils::DeprecatedRl(int aRLType, const QDate& aToday)
{
    switch (aRLType) {
    case 5:
    case 6:
    case 7:
    case 9:
    case 14:
        return true;
    case 10:
    case 13:
    case 16:
    case 17:
    case 18:
        return aToday >= QDate(2025, 4, 22);
    default:
        return false;
    }
}

// ============================================================ code maps

void TPersonaUtils::VaaCodeToPersonaType(const QString& aCode, TPersonaMeldingTypes& aMeldingType,
                                         TPersonaIDType& aPersonaIDType)
{
    // An empty code sets only the id kind. The notification type keeps the value the caller passed
    // in, so test the id kind before using it.
    if (aCode.isEmpty()) {
        aPersonaIDType = IT::Onbekend;
        return;
    }
    // Codes are compared as text, so the leading zeros matter: "0001" is multimedia and "1" is
    // refused with an error. ZerozuCodeToTypeMultimedia holds the same six codes; one added only
    // here would be multimedia without a known type there.
    static const QStringList multimedia{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"),
                                        QStringLiteral("0004"), QStringLiteral("0005"), QStringLiteral("0010")};
    if (multimedia.contains(aCode)) {
        aMeldingType = MT::MultimediaMelding;
        aPersonaIDType = IT::Multimedia;
    } else if (aCode == QLatin1StringView("0006")) {
        aMeldingType = MT::HuisbewaarderMelding;
        aPersonaIDType = IT::Huisbewaarder;
    } else if (aCode == QLatin1StringView("0009")) {
        aMeldingType = MT::BedrijfsWagenMelding;
        aPersonaIDType = IT::BedrijfsWagen;
    } else {
        Qumoutils::RaiseClientError(QStringLiteral("VaaCodeToPersonaType: ongeldige Vaa code"));
    }
}

// On false the output parameter is untouched, so its old value must not be read as a result.
bool TPersonaUtils::ZerozuCodeToTypeMultimedia(const QString& aZerozuCode, TTypeMultimedia& aMultimediaType)
{
    struct TEntry
    {
        const char* Code;
        TTypeMultimedia Type;
    };
    static constexpr TEntry cCodes[] = {
        {"0001", TTypeMultimedia::VAST_INTERNET},  {"0002", TTypeMultimedia::PC_LAPTOP},
        {"0003", TTypeMultimedia::GSM_SMARTPHONE}, {"0004", TTypeMultimedia::TELEFOONABONNEMENT},
        {"0005", TTypeMultimedia::TABLET},         {"0010", TTypeMultimedia::MOBIEL_INTERNET},
    };
    for (const TEntry& entry : cCodes) {
        if (aZerozuCode.compare(QLatin1StringView(entry.Code), Qt::CaseInsensitive) == 0) {
            aMultimediaType = entry.Type;
            return true;
        }
    }
    return false;
}

// Unknown and empty codes both end as NVT, so a caller cannot tell a mistyped code from one that
// does not apply. Case is ignored: "s" gives SPLIT_BILL.
TSoortGebruik TPersonaUtils::ZerozuCodeToSoortGebruik(const QString& aZerozuCode)
{
    const QString code = aZerozuCode.toUpper();
    if (code == QLatin1StringView("N"))
        return TSoortGebruik::GEEN_TERUGBETALING;
    if (code == QLatin1StringView("W"))
        return TSoortGebruik::TERUGBETALING_AAN_WERKGEVER;
    if (code == QLatin1StringView("S"))
        return TSoortGebruik::SPLIT_BILL;
    return TSoortGebruik::NVT;
}

bool TPersonaUtils::ZerozuCodeToTypeGebruikWagen(const QString& aZerozuCode, TTypeGebruikBedrijfswagen& aType)
{
    const QString code = aZerozuCode.toUpper();
    if (code == QLatin1StringView("01"))
        aType = TTypeGebruikBedrijfswagen::PRIVE;
    else if (code == QLatin1StringView("02"))
        aType = TTypeGebruikBedrijfswagen::WOON_WERK;
    else if (code == QLatin1StringView("03"))
        aType = TTypeGebruikBedrijfswagen::GEMENGD;
    else
        return false;
    return true;
}

// Each notification type is accepted with exactly one id kind, while Persoon takes three types and
// Verblijfplaats two. A new type needs a place here or it is refused with every id.
bool TPersonaUtils::ValidMeldingPersonaIDCombincatie(TPersonaIDType aPersonaIDtype, TPersonaMeldingTypes aMeldingType)
{
    switch (aPersonaIDtype) {
    case IT::Onbekend:
        return false;
    case IT::Persoon:
        return aMeldingType == MT::GetPersoon || aMeldingType == MT::CreatePersoon
            || aMeldingType == MT::UpdatePersoonsGegevens;
    case IT::Verblijfplaats:
        return aMeldingType == MT::UpdateVerblijfPlaats || aMeldingType == MT::DeleteVerblijfplaats;
    case IT::Betalingsgegevens:
        return aMeldingType == MT::UpdateBetalingsGegevens;
    case IT::FiscaleToestand:
        return aMeldingType == MT::UpdateFiscaleToestand;
    case IT::MKaart:
        return aMeldingType == MT::UpdateMKaart;
    case IT::Overlijden:
        return aMeldingType == MT::UpdateOverlijden;
    case IT::IGU:
        return aMeldingType == MT::CreateIGU;
    case IT::Plage:
        return aMeldingType == MT::PlageMelding;
    case IT::Multimedia:
        return aMeldingType == MT::MultimediaMelding;
    case IT::BedrijfsWagen:
        return aMeldingType == MT::BedrijfsWagenMelding;
    case IT::Huisbewaarder:
        return aMeldingType == MT::HuisbewaarderMelding;
    case IT::FietsLease:
        return aMeldingType == MT::FietsLeaseMelding;
    }
    return false;
}

bool TPersonaUtils::ValidGetMeldingPersonaIDCombincatie(TPersonaIDType aPersonaIDtype,
                                                        TPersonaMeldingTypes aMeldingType)
{
    // Bicycle lease counts as a benefit here, whereas the set VoordelenMelding holds only the
    // other three, so that set cannot replace this test. These pairs with a person id are exactly
    // ones that ValidMeldingPersonaIDCombincatie refuses.
    const bool voordeel = aMeldingType == MT::MultimediaMelding || aMeldingType == MT::BedrijfsWagenMelding
        || aMeldingType == MT::HuisbewaarderMelding || aMeldingType == MT::FietsLeaseMelding;
    return voordeel && aPersonaIDtype == IT::Persoon;
}

// ============================================================ fiscal family

TPersoneelGezinFiscaal TPersonaUtils::CalculateFiscaal(TDataSet* aDataset, const QDate& aSysteemDatum)
{
    if (!aDataset || !aDataset->Active())
        Qumoutils::RaiseQumoError(QStringLiteral("Fiscale gezinsberekening heeft actieve dataset nodig"));
    TPersoneelGezinFiscaal result;
    result.Init();

    static const char* const cFields[] = {"PG_KIND", "PG_TENLASTE", "PG_FLAGS", "PG_VerwantschapExtra",
                                          "PG_GEBOORTEDATUM"};
    // All names are checked before the cursor moves, so a query lacking a column fails with that
    // column's name instead of halfway through the count.
    for (const char* name : cFields) {
        if (!aDataset->FindField(QLatin1StringView(name)))
            Qumoutils::RaiseQumoError(
                QStringLiteral("Fiscale gezinsberekening heeft veld %1 nodig").arg(QLatin1StringView(name)));
    }
    TField* kind = aDataset->FieldByName(QStringLiteral("PG_KIND"));
    TField* tenLaste = aDataset->FieldByName(QStringLiteral("PG_TENLASTE"));
    TField* flags = aDataset->FieldByName(QStringLiteral("PG_FLAGS"));
    TField* verwantschap = aDataset->FieldByName(QStringLiteral("PG_VerwantschapExtra"));
    TField* geboorte = aDataset->FieldByName(QStringLiteral("PG_GEBOORTEDATUM"));

    {
        // Must stay in scope for the whole loop: the walk moves the cursor to the end, and this
        // guard puts it back on leaving the block, also after an exception.
        TCursorRestore restore(*aDataset);
        for (aDataset->First(); !aDataset->Eof(); aDataset->Next()) {
            const bool dependent = tenLaste->AsString() == QLatin1StringView("+");
            // The flags are bits: 1 is disabled and 2 is in need of care, so 3 means both. A null
            // field counts as no flags.
            const int flagBits = flags->IsNull() ? 0 : flags->AsInteger();
            const bool disabled = (flagBits & 1) != 0;
            const bool needsCare = (flagBits & 2) != 0;

            // The tests run in order and each person lands in one group. A child is counted here
            // even when not dependent, and its care flag and age are not looked at further.
            if (kind->AsString() == QLatin1StringView("+")) {
                ++result.AantalKinderen;
                if (dependent)
                    ++(disabled ? result.AantalMinderValideKinderenTenLaste : result.AantalValideKinderenTenlaste);
                continue;
            }
            // Care goes before age: a dependent of 80 who needs care is counted here and not in
            // Aantal65. Someone who needs care but is not dependent goes on to the age test.
            if (needsCare && dependent) {
                ++result.ZorgbehoevendTenLaste;
                ++(disabled ? result.ZorgBehoevendMinderValide : result.ZorgBehoevendValide);
                continue;
            }
            const QDate birth = geboorte->IsNull() ? QDate() : geboorte->AsDate();
            // People of 65 or older are counted even when not dependent. With "0" in
            // PG_VerwantschapExtra, or without a birth date, a dependent of any age falls to the
            // other dependents instead.
            if (verwantschap->AsString() != QLatin1StringView("0") && Is65OrOlder(birth, aSysteemDatum)) {
                ++result.Aantal65;
                if (dependent)
                    ++(disabled ? result.Aantal65Mindervalide : result.Aantal65Valide);
            } else if (dependent) {
                ++result.AantalAndereTenlaste;
                ++(disabled ? result.AantalAndereMinderValiden : result.AantalAndereValiden);
            }
        }
    }

    // Only the split counters are added, as the group counters hold the same people and include
    // some who are not dependent. Three dependent children, one of them disabled, and a dependent
    // parent of 70 without flags, not marked "0", give 2 + 1 = 3 here and 1 in the disabled total.
    result.TotaalValidenTenLaste = result.AantalValideKinderenTenlaste + result.Aantal65Valide
        + result.AantalAndereValiden + result.ZorgBehoevendValide;
    result.TotaalMinderValidenTenlaste = result.AantalAndereMinderValiden + result.Aantal65Mindervalide
        + result.AantalMinderValideKinderenTenLaste + result.ZorgBehoevendMinderValide;
    return result;
}
