#include "exchange/taxonomy/Davincitaxonomie.h"

#include "exchange/taxonomy/Taxonomiertti.h"

#include "rtl/Datetime.h"

namespace Taxonomie {

namespace {

// Versions compare by GeldigVan as the runtime library's dates do: no date
// (0) before every real date.
TDateTime GeldigVanOf(const TTaxonomieChildObject* version)
{
    return Typinfo::GetPropValue(*version, QStringLiteral("GeldigVan")).toDouble();
}

void SortVersions(TTaxonomieParentedList* list, bool newestFirst)
{
    list->Sort([newestFirst](const TTaxonomieChildObject* a, const TTaxonomieChildObject* b) {
        const TDateTime da = GeldigVanOf(a);
        const TDateTime db = GeldigVanOf(b);
        const int order = da < db ? -1 : (da > db ? 1 : 0);
        return newestFirst ? -order : order;
    });
}

template <class L>
auto FindByCode(const L& list, const QString& code) -> decltype(list.GetItem(0))
{
    for (int i = 0; i < list.Count(); ++i) {
        auto* item = list.GetItem(i);
        if (item->Sleutel() && item->Sleutel()->Code() == code)
            return item;
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Code children and code lists

TAX_CLASS_WITH_NODE(TCentrumType, TCodeChild, "Type")
TAX_CLASS_WITH_NODE(TLesPlaatsTypeCode, TCodeChild, "Type")
TAX_CLASS_WITH_NODE(TInstapVereisteTypeCode, TCodeChild, "InstapVereisteType")
TAX_CLASS_WITH_NODE(TModuleCode, TCodeChild, "Module")
TAX_CLASS_WITH_NODE(TModuleVariantModuleCode, TCodeChild, "module")
TAX_CLASS_WITH_NODE(TOpleidingChild, TCodeChild, "Opleiding")
TAX_CLASS_WITH_NODE(TOpleidingCode, TCodeChild, "Code")
TAX_CLASS_WITH_NODE(TModuleGroepCode, TCodeChild, "ModuleGroep")
TAX_CLASS_WITH_NODE(TModuleTypeCode, TCodeChild, "ModuleType")
TAX_CLASS_WITH_NODE(TMogelijkStudiebewijsTypeCode, TCodeChild, "MogelijkStudiebewijsType")
TAX_CLASS_WITH_NODE(TDerdeBetalerRegelingCode, TCodeChild, "DerdeBetalerRegeling")
TAX_CLASS_WITH_NODE(TTrajectCode, TCodeChild, "Traject")
TAX_CLASS_WITH_NODE(TModuleVariantCode, TCodeChild, "ModuleVariant")
TAX_CLASS_WITH_NODE(TOpleidingsVariantCode, TCodeChild, "OpleidingsVariant")
TAX_CLASS_WITH_NODE(TISCEDNiveauCode, TCodeChild, "ISCEDNiveau")
TAX_CLASS_WITH_NODE(TOnderwijsVormCode, TCodeChild, "OnderwijsVorm")
TAX_CLASS_WITH_NODE(TOrganisatieVormCode, TCodeChild, "OrganisatieVorm")
TAX_CLASS_WITH_NODE(TVlaamsKwalificatieNiveauCode, TCodeChild, "VlaamsKwalificatieNiveau")
TAX_CLASS_WITH_NODE(TTaalCode, TCodeChild, "Taal")
TAX_CLASS_WITH_NODE(TOpleidingsGebiedCode, TCodeChild, "OpleidingsGebied")
TAX_CLASS_WITH_NODE(TTariefCode, TCodeChild, "Tarief")
TAX_CLASS_WITH_NODE(TBeroepskwalificatieCode, TCodeChild, "Beroepskwalificatie")
TAX_CLASS_WITH_NODE(TVovCode, TCodeChild, "Vov")
TAX_CLASS_WITH_NODE(TErkenningCode, TCodeChild, "Erkenning")
TAX_CLASS_WITH_NODE(TToelatingsVoorwaardeCode, TCodeChild, "ToelatingsVoorwaarde")
TAX_CLASS_WITH_NODE(TOpleidingsTypeCode, TCodeChild, "OpleidingsType")
TAX_CLASS_WITH_NODE(TTariefCentrumTypeCode, TCodeChild, "CentrumType")
TAX_CLASS_WITH_NODE(TStudiebewijsTypeCode, TCodeChild, "StudiebewijsType")

TAX_CLASS_WITH_NODE(TDerdebetalerRegelingen, TTaxonomieParentedList, "DerdebetalerRegelingen")
TAX_CLASS_PLAIN(TVervangendeOpleidingen, TTaxonomieParentedList)
TAX_CLASS_WITH_NODE(TTarievenChild, TTaxonomieParentedList, "Tarieven")
TAX_CLASS_PLAIN(TToelatingsVoorwaarden, TTaxonomieParentedList)
TAX_CLASS_WITH_NODE(TOpleidingsVariantCodes, TTaxonomieParentedList, "OpleidingsVarianten")

// ---------------------------------------------------------------------------
// Family 1

#define TAX_REGISTER_PLAIN_CODE_LIST(Prop, ListCls, ItemCls)                                                          \
    TAX_CLASS_PLAIN(ItemCls, TCodeSleutel_AanvangsDatumOmschrijving)                                                  \
    TAX_CLASS_PLAIN(ListCls, TTaxonomieList)

TAX_DAVINCI_PLAIN_CODE_LISTS(TAX_REGISTER_PLAIN_CODE_LIST)

TAX_CLASS_WITH_NODE(TCentrumTypes_CentrumType, TCodeSleutel_AanvangsDatumOmschrijving, "CentrumType")
TAX_CLASS_PLAIN(TCentrumTypes, TTaxonomieList)

TAX_BEGIN_CLASS(TFinancieringsBronType, TCodeSleutel_AanvangsDatumOmschrijving) TAX_BOOL(Financierbaarheid) TAX_END_CLASS
TAX_CLASS_PLAIN(TFinancieringsBronTypes, TTaxonomieList)

TAX_BEGIN_CLASS(TLand, TCodeSleutel_AanvangsDatumOmschrijving)
    TAX_BOOL(ToegelatenAlsGeboorteland) TAX_BOOL(ToegelatenAlsDomicilieland) TAX_BOOL(Geannuleerd)
TAX_END_CLASS
TAX_CLASS_PLAIN(TLanden, TTaxonomieList)

TAX_BEGIN_CLASS(TNationaliteitType, TCodeSleutel_AanvangsDatumOmschrijving)
    TAX_BOOL(ToegelatenAlsNationaliteit) TAX_BOOL(Geannuleerd)
TAX_END_CLASS
TAX_CLASS_PLAIN(TNationaliteitTypes, TTaxonomieList)

TAX_BEGIN_CLASS(TPlaatsingsWeigeringTypeType, TCodeSleutel_AanvangsDatumOmschrijving)
    TAX_BOOL(DefinitieveStopzetting)
TAX_END_CLASS
TAX_CLASS_PLAIN(TPlaatsingsWeigeringTypeTypes, TTaxonomieList)

// ---------------------------------------------------------------------------
// Addresses and institutions

TAX_BEGIN_CLASS(TCrabHuisNummer, TTaxonomieChildObject) TAX_STR(Identificator) TAX_END_CLASS

TAX_BEGIN_CLASS(TBaseAdres, TTaxonomieChildObject)
    TAX_OBJ(CrabHuisNummer) TAX_STR(GemeenteNaam) TAX_STR(HuisNummer) TAX_STR(PostCode) TAX_STR(StraatNaam)
    TAX_STR(BusNummer)
TAX_END_CLASS
TAX_CLASS_PLAIN(THoofdzetel, TBaseAdres)
TAX_BEGIN_CLASS(TAdres, TBaseAdres) TAX_STR(Code) TAX_END_CLASS

TAX_BEGIN_CLASS(TChildCentrum, TTaxonomieChildObject) TAX_STR(InstellingsNummer) TAX_NODE("Centrum") TAX_END_CLASS
TAX_BEGIN_CLASS(TOverblijvendCentrum, TTaxonomieChildObject) TAX_DATE(FusieDatum) TAX_OBJ(Centrum) TAX_END_CLASS

TAX_BEGIN_CLASS(TCentrumHistorischeVersie, TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan) TAX_OBJ(HoofdZetel) TAX_NODE("HistorischeVersie")
TAX_END_CLASS
TAX_CLASS_WITH_NODE(TCentrumHistorischeGegevens, TTaxonomieParentedList, "HistorischeGegevens")

TAX_BEGIN_CLASS(TSchoolBasis, TTaxonomieObject)
    TAX_OBJ(Sleutel) TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_BOOL(Geannuleerd) TAX_STR(OfficieleNaam)
    TAX_STR(VerkorteNaam) TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

TAX_BEGIN_CLASS(TCentrum, TSchoolBasis)
    TAX_STR(EmailAdres) TAX_STR(KBONummer) TAX_STR(TelefoonNummer) TAX_STR(WebPagina) TAX_OBJ(Type)
    TAX_OBJ(OverblijvendCentrum)
TAX_END_CLASS
TAX_CLASS_PLAIN(TCentra, TTaxonomieList)

TCentrum* TCentra::GetCentrum(const QString& ACentrumNummer) const
{
    for (int i = 0; i < Count(); ++i) {
        TCentrum* centrum = GetItem(i);
        if (centrum->Sleutel() && centrum->Sleutel()->InstellingsNummer() == ACentrumNummer)
            return centrum;
    }
    return nullptr;
}

TAX_CLASS_PLAIN(THogeschool, TSchoolBasis)
TAX_CLASS_PLAIN(THogescholen, TTaxonomieList)
TAX_CLASS_PLAIN(THuisVanHetNederlands, TSchoolBasis)
TAX_CLASS_PLAIN(THuizenVanHetNederlands, TTaxonomieList)

// ---------------------------------------------------------------------------
// Postal tables, decrees, entry requirements, places of instruction

TAX_BEGIN_CLASS(TBuitenlandsePostcode, TTaxonomieObject) TAX_OBJ(Sleutel) TAX_STR(Naam) TAX_END_CLASS
TAX_CLASS_PLAIN(TBuitenlandsePostCodes, TTaxonomieList)

TAX_BEGIN_CLASS(TCRABPostKantonNaam, TTaxonomieChildObject) TAX_STR(Identificator) TAX_STR(PostKantonNaam) TAX_END_CLASS
TAX_BEGIN_CLASS(TCRABPostKanton, TTaxonomieObject)
    TAX_OBJ(Sleutel) TAX_DATE(BeginDatum) TAX_OBJ(CRABPostKantonNaam) TAX_BOOL(Geannuleerd) TAX_STR(PostKantonCode)
TAX_END_CLASS
TAX_CLASS_PLAIN(TCRABPostKantons, TTaxonomieList)

TAX_BEGIN_CLASS(TKSZGeboorteplaats, TTaxonomieObject)
    TAX_OBJ(Sleutel) TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_STR(Naam) TAX_BOOL(Geannuleerd)
TAX_END_CLASS
TAX_CLASS_PLAIN(TKSZGeboorteplaatsen, TTaxonomieList)

TAX_BEGIN_CLASS(TDecreet, TTaxonomieObject) TAX_OBJ(Sleutel) TAX_DATE(IngangsDatum) TAX_STR(Omschrijving) TAX_END_CLASS
TAX_CLASS_PLAIN(TDecreten, TTaxonomieList)

TAX_BEGIN_CLASS(TLeerTrajectElement, TTaxonomieChildObject) TAX_OBJ(Module) TAX_OBJ(ModuleGroep) TAX_END_CLASS
TAX_CLASS_PLAIN(TLeerTrajectElementen, TTaxonomieParentedList)

TAX_BEGIN_CLASS(TInstapVereiste, TTaxonomieObject)
    TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_BOOL(Geannuleerd) TAX_OBJ(InstapVereisteType) TAX_OBJ(Module)
    TAX_OBJ(Opleiding) TAX_OBJ(LeerTrajectElement)
TAX_END_CLASS
TAX_CLASS_PLAIN(TInstapVereisten, TTaxonomieList)

TAX_BEGIN_CLASS(TLesPlaats, TTaxonomieObject)
    TAX_OBJ(Sleutel) TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_STR(Naam) TAX_OBJ(Adres) TAX_BOOL(Geannuleerd)
    TAX_BOOL(InschrijfPlaats) TAX_OBJ(Type)
TAX_END_CLASS
TAX_CLASS_PLAIN(TLesPlaatsen, TTaxonomieList)

// ---------------------------------------------------------------------------
// Modules

TAX_BEGIN_CLASS(TModuleBevoegdheid, TTaxonomieChildObject)
    TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_OBJ(Centrum) TAX_BOOL(Geannuleerd) TAX_OBJ(Module)
TAX_END_CLASS
TAX_CLASS_PLAIN(TModuleBevoegdheden, TTaxonomieList)

TAX_BEGIN_CLASS(TModuleGroep, TTaxonomieChildObject)
    TAX_OBJ(Sleutel) TAX_BOOL(Geannuleerd) TAX_INT(MinimumAantal) TAX_STR(Naam) TAX_OBJ(LeerTrajectElementen)
TAX_END_CLASS
TAX_CLASS_PLAIN(TModuleGroepen, TTaxonomieList)

TAX_BEGIN_CLASS(TModuleHistorischeVersie, TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan) TAX_OBJ(DerdeBetalerRegelingen) TAX_NODE("HistorischeVersie")
TAX_END_CLASS
TAX_CLASS_WITH_NODE(TModuleHistorischeGegevens, TTaxonomieParentedList, "HistorischeGegevens")

TAX_BEGIN_CLASS(TModule, TCodeSleutel_AanvangsDatumNaam)
    TAX_BOOL(Geannuleerd) TAX_STR(InhoudelijkeCode) TAX_OBJ(ModuleType) TAX_OBJ(MogelijkStudiebewijsType)
    TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

void TModule::SortHistorischeGegevens()
{
    SortVersions(HistorischeGegevens(), true);
}

TAX_CLASS_PLAIN(TModules, TTaxonomieList)

TModule* TModules::GetBySleutel(const QString& ASleutel) const
{
    return FindByCode(*this, ASleutel);
}

void TModules::SortHistoryObjects()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SortHistorischeGegevens();
}

TAX_BEGIN_CLASS(TModuleVariant, TCodeSleutel_AanvangsDatumEindDatum)
    TAX_BOOL(Geannuleerd) TAX_INT(LestijdenIndividueleArbeidservaring) TAX_INT(LestijdenInschrijvingsgeld)
    TAX_INT(LestijdenOrganisatie) TAX_INT(StudiePunten) TAX_OBJ(Module) TAX_OBJ(Traject)
    TAX_DATE(StartDatumNT2TestPeriode)
TAX_END_CLASS
TAX_CLASS_PLAIN(TModuleVarianten, TTaxonomieList)

TAX_BEGIN_CLASS_NAMED(TModuleVariantInOpleidingsVariant::TSleutel, "TSleutel", ::Taxonomie::TSleutel)
    TAX_OBJ(ModuleVariant) TAX_OBJ(OpleidingsVariant) TAX_NODE("sleutel")
TAX_END_CLASS

QString TModuleVariantInOpleidingsVariant::TSleutel::SleutelString() const
{
    return (ModuleVariant() ? ModuleVariant()->Code() : QString())
           + (OpleidingsVariant() ? OpleidingsVariant()->Code() : QString());
}

TAX_BEGIN_CLASS(TModuleVariantInOpleidingsVariant, TTaxonomieObject) TAX_OBJ(Sleutel) TAX_BOOL(Geannuleerd) TAX_END_CLASS
TAX_CLASS_PLAIN(TModuleVariantInOpleidingsVarianten, TTaxonomieList)

// ---------------------------------------------------------------------------
// Trainings

TAX_BEGIN_CLASS(TTweedeOpleiding, TTaxonomieChildObject) TAX_OBJ(Opleiding) TAX_END_CLASS
TAX_CLASS_PLAIN(TDiplomaVoorCombinatie, TTaxonomieParentedList)

TAX_BEGIN_CLASS(TOverKoepelendeOpleiding, TTaxonomieChildObject)
    TAX_OBJ(Opleiding) TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_NODE("OverkoepelendeOpleidingen")
TAX_END_CLASS
TAX_CLASS_WITH_NODE(TOnderliggendeOpleiding, TOverKoepelendeOpleiding, "OnderliggendeOpleidingen")
TAX_CLASS_PLAIN(TOverkoepelendeOpleidingen, TTaxonomieParentedList)
TAX_CLASS_PLAIN(TOnderliggendeOpleidingen, TTaxonomieParentedList)

TAX_BEGIN_CLASS_NAMED(TOpleiding::THistorischeVersie, "THistorischeVersie", TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_BOOL(WachtlijstOpvolging) TAX_DATE(GeldigVan) TAX_INT(AfwijkendeMinimumLeeftijd)
    TAX_OBJ(OpleidingsGebied) TAX_OBJ(Tarieven) TAX_OBJ(Beroepskwalificatie) TAX_OBJ(Vov)
TAX_END_CLASS
TAX_BEGIN_CLASS_NAMED(TOpleiding::THistorischeGegevens, "THistorischeGegevens", TTaxonomieParentedList) TAX_END_CLASS

TAX_BEGIN_CLASS(TOpleiding, TCodeSleutel_AanvangsDatumNaam)
    TAX_BOOL(DiplomaGericht) TAX_BOOL(Geannuleerd) TAX_BOOL(InstapVereistenGevalideerd) TAX_STR(InhoudelijkeCode)
    TAX_STR(Omschrijving) TAX_OBJ(ISCEDNiveau) TAX_OBJ(OnderwijsVorm) TAX_OBJ(OrganisatieVorm)
    TAX_OBJ(VlaamsKwalificatieNiveau) TAX_OBJ(Taal) TAX_OBJ(DiplomaVoorCombinatie) TAX_OBJ(OverkoepelendeOpleidingen)
    TAX_OBJ(OnderliggendeOpleidingen) TAX_OBJ(VervangendeOpleidingen) TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

TAX_CLASS_PLAIN(TOpleidingen, TTaxonomieList)

TAX_BEGIN_CLASS(TOpleidingsBevoegdheid, TTaxonomieObject)
    TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_BOOL(Geannuleerd) TAX_OBJ(Opleiding) TAX_OBJ(VestigingsPlaats)
TAX_END_CLASS
TAX_CLASS_PLAIN(TOpleidingsBevoegdheden, TTaxonomieList)

TAX_BEGIN_CLASS(TOpleidingsGebiedBevoegdheid, TTaxonomieChildObject)
    TAX_DATE(AanvangsDatum) TAX_DATE(EindDatum) TAX_DATE(AfbouwDatum) TAX_BOOL(Geannuleerd) TAX_OBJ(VestigingsPlaats)
    TAX_OBJ(OpleidingsGebied)
TAX_END_CLASS
TAX_CLASS_PLAIN(TOpleidingsGebiedBevoegdheden, TTaxonomieList)

TAX_BEGIN_CLASS_NAMED(TOpleidingsGebied::THistorischeVersie, "THistorischeVersie", TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan) TAX_INT(AfwijkendeMinimumLeeftijd) TAX_BOOL(KBI) TAX_OBJ(Tarieven)
    TAX_OBJ(Erkenning)
TAX_END_CLASS
TAX_BEGIN_CLASS_NAMED(TOpleidingsGebied::THistorischeGegevens, "THistorischeGegevens", TTaxonomieParentedList)
TAX_END_CLASS

TAX_BEGIN_CLASS(TOpleidingsGebied, TCodeSleutel_AanvangsDatumNaam)
    TAX_BOOL(Geannuleerd) TAX_OBJ(OpleidingsType) TAX_BOOL(GelijktijdigGeintegreerdOnderwijs)
    TAX_REAL(PercentageMaxAantalGelijktijdigGeintegreerdeLestijden) TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

void TOpleidingsGebied::SortHistorischeGegevens()
{
    SortVersions(HistorischeGegevens(), false);
}

TAX_CLASS_PLAIN(TOpleidingsGebieden, TTaxonomieList)

TOpleidingsGebied* TOpleidingsGebieden::GetByCode(const QString& aCode) const
{
    return FindByCode(*this, aCode);
}

void TOpleidingsGebieden::SortHistoryObjects()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SortHistorischeGegevens();
}

TAX_BEGIN_CLASS_NAMED(TOpleidingsType::THistorischeVersie, "THistorischeVersie", TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan) TAX_INT(MinimumLeeftijd) TAX_OBJ(ToelatingsVoorwaarden) TAX_OBJ(Tarieven)
TAX_END_CLASS
TAX_BEGIN_CLASS_NAMED(TOpleidingsType::THistorischeGegevens, "THistorischeGegevens", TTaxonomieParentedList)
TAX_END_CLASS

TAX_BEGIN_CLASS(TOpleidingsType, TCodeSleutel_AanvangsDatumNaam) TAX_BOOL(Geannuleerd) TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

void TOpleidingsType::SortHistorischeGegevens()
{
    SortVersions(HistorischeGegevens(), false);
}

TOpleidingsType::THistorischeVersie* TOpleidingsType::GetValidHistOnDate(const QDate& aDate) const
{
    const THistorischeGegevens* versions = HistorischeGegevens();
    const TDateTime date = Sysutils::QDateToDateTime(aDate);
    for (int i = versions->Count() - 1; i >= 0; --i) {
        THistorischeVersie* version = versions->GetItem(i);
        if (Sysutils::QDateToDateTime(version->GeldigVan()) <= date)
            return version;
    }
    return nullptr;
}

void TOpleidingsType::GetTarievenVanafOfNa(QStringList* aStringlist, const QDate& aDate) const
{
    if (!aStringlist)
        return;
    const THistorischeGegevens* versions = HistorischeGegevens();
    const TDateTime date = Sysutils::QDateToDateTime(aDate);
    for (int i = versions->Count() - 1; i >= 0; --i) {
        const THistorischeVersie* version = versions->GetItem(i);
        if (Sysutils::QDateToDateTime(version->GeldigVan()) < date)
            break;
        const TTarievenChild* tarieven = version->Tarieven();
        for (int t = 0; t < tarieven->Count(); ++t)
            aStringlist->append(tarieven->GetItem(t)->Code());
    }
}

TAX_CLASS_PLAIN(TOpleidingsTypes, TTaxonomieList)

TOpleidingsType* TOpleidingsTypes::GetByCode(const QString& aCode) const
{
    return FindByCode(*this, aCode);
}

void TOpleidingsTypes::SortHistoryObjects()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SortHistorischeGegevens();
}

TAX_CLASS_WITH_NODE(TStudiebewijsVereiste, TLeerTrajectElement, "StudiebewijsVereiste")

TAX_BEGIN_CLASS_NAMED(TOpleidingsVariant::THistorischeVersie, "THistorischeVersie", TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan)
TAX_END_CLASS
TAX_BEGIN_CLASS_NAMED(TOpleidingsVariant::THistorischeGegevens, "THistorischeGegevens", TTaxonomieParentedList)
TAX_END_CLASS

TAX_BEGIN_CLASS(TOpleidingsVariant, TCodeSleutel_AanvangsDatumNaam)
    TAX_INT(AantalLesTijden) TAX_BOOL(Geannuleerd) TAX_BOOL(Inrichtbaar) TAX_OBJ(Opleiding)
    TAX_OBJ(StudiebewijsVereiste) TAX_BOOL(StudiebewijsVereisteGevalideerd) TAX_INT(Studiepunten) TAX_OBJ(Traject)
    TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS
TAX_CLASS_PLAIN(TOpleidingsVarianten, TTaxonomieList)

// ---------------------------------------------------------------------------
// Tariffs, earned study certificate types, places of establishment

TAX_BEGIN_CLASS_NAMED(TTarief::THistorischeVersie, "THistorischeVersie", TTaxonomieChildObject)
    TAX_BOOL(Geannuleerd) TAX_DATE(GeldigVan) TAX_REAL(BedragUitFonds) TAX_REAL(BedragVoorCursisten)
TAX_END_CLASS
TAX_BEGIN_CLASS_NAMED(TTarief::THistorischeGegevens, "THistorischeGegevens", TTaxonomieParentedList) TAX_END_CLASS

TAX_BEGIN_CLASS(TTarief, TCodeSleutel_AanvangsDatumNaam)
    TAX_OBJ(CentrumType) TAX_BOOL(Geannuleerd) TAX_INT(MaximumLeeftijd) TAX_INT(MinimumLeeftijd)
    TAX_OBJ(HistorischeGegevens)
TAX_END_CLASS

void TTarief::SortHistorischeGegevens()
{
    SortVersions(HistorischeGegevens(), false);
}

TAX_CLASS_PLAIN(TTarieven, TTaxonomieList)

void TTarieven::SortHistoryObjects()
{
    for (int i = 0; i < Count(); ++i)
        GetItem(i)->SortHistorischeGegevens();
}

TAX_BEGIN_CLASS_NAMED(TVerdiendStudiebewijsType::TSleutel, "TSleutel", ::Taxonomie::TSleutel)
    TAX_OBJ(StudiebewijsType) TAX_OBJ(OpleidingsVarianten)
TAX_END_CLASS

QString TVerdiendStudiebewijsType::TSleutel::SleutelString() const
{
    QString result = StudiebewijsType() ? StudiebewijsType()->Code() : QString();
    const TOpleidingsVariantCodes* varianten = OpleidingsVarianten();
    for (int i = 0; i < varianten->Count(); ++i)
        result += varianten->GetItem(i)->Code();
    return result;
}

TAX_BEGIN_CLASS(TVerdiendStudiebewijsType, TTaxonomieChildObject)
    TAX_OBJ(Sleutel) TAX_BOOL(Geannuleerd) TAX_BOOL(Premie)
TAX_END_CLASS
TAX_CLASS_PLAIN(TVerdiendStudiebewijsTypes, TTaxonomieList)

TAX_BEGIN_CLASS(TGeografie, TTaxonomieChildObject) TAX_STR(Naam) TAX_END_CLASS

TAX_BEGIN_CLASS(TVestigingsPlaats, TCodeSleutel_AanvangsDatumEindDatum)
    TAX_OBJ(Centrum) TAX_BOOL(Geannuleerd) TAX_OBJ(Geografie) TAX_BOOL(EnkelEvcAssessments)
TAX_END_CLASS
TAX_CLASS_PLAIN(TVestigingsPlaatsen, TTaxonomieList)

// ---------------------------------------------------------------------------
// The root

#define TAX_REGISTER_ROOT_CODE_LIST(Prop, ListCls, ItemCls) TAX_RO_OBJ(Prop)
#define TAX_REGISTER_ROOT_LIST(Prop, ListCls) TAX_RO_OBJ(Prop)

TAX_BEGIN_CLASS(TDavinciTaxonomie, TTaxonomie)
    TAX_DAVINCI_PLAIN_CODE_LISTS(TAX_REGISTER_ROOT_CODE_LIST)
    TAX_DAVINCI_OTHER_CODE_LISTS(TAX_REGISTER_ROOT_LIST)
    TAX_DAVINCI_STRUCTURED_LISTS(TAX_REGISTER_ROOT_LIST)
TAX_END_CLASS

TDavinciTaxonomie::TDavinciTaxonomie() = default;
TDavinciTaxonomie::~TDavinciTaxonomie() = default;

} // namespace Taxonomie
