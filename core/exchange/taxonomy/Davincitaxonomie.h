/*
 * Declares the model of the taxonomy, built largely from macros: an item class, a list class for
 * it, and a root with the lists as properties. Items refer to each other by code, not by pointer,
 * so a caller takes a code from one item and searches the root's list for it. Data that changes
 * over time stands in versions that start at a GeldigVan date. The date searches of
 * TOpleidingsType walk its versions backwards, so they count on oldest-first order. For the plain
 * parameter lists one table drives both the classes and the root's properties.
 */
#pragma once
// The adult-education taxonomy: its root (TDavinciTaxonomie, 74 lists), the
// flat parameter lists (items with a code key, dates and a description) and
// the structured items: centres and other institutions with their history,
// addresses, postal tables, decrees, entry requirements, places of
// instruction, module competences and groups, modules and module variants,
// trainings with their variants, areas and types, tariffs, earned study
// certificate types and places of establishment.
//
//     TDavinciTaxonomie taxonomie;                 // or a reader's model
//     TCentrum* centrum = taxonomie.Centra()->GetCentrum(QStringLiteral("126458"));
//     TOpleidingsType* type = taxonomie.OpleidingsTypes()->GetByCode(code);
//     QStringList tarieven;
//     type->GetTarievenVanafOfNa(&tarieven, QDate(2024, 9, 1));
//
// A code child (a TCodeChild subclass) names an item of another list by its
// code; its class only fixes the element name under which it stands.

#include "exchange/taxonomy/Taxonomiebase.h"

#include <QStringList>

namespace Taxonomie {

// Each declaring macro expands to a whole class with its closing semicolon, so a use stands
// without one. TAX_DECLARE_CODE_CHILD(TVovCode) gives a TVovCode derived from TCodeChild and
// nothing more. Classes that look like doubles are needed: TModuleCode stands under "Module" and
// TModuleVariantModuleCode under "module", and XML names are case-sensitive. In the body the
// backslash has to be the last character of its line, or the macro ends there.
#define TAX_DECLARE_CODE_CHILD(Cls)                                                                                   \
    class SCHOOLCORE_EXPORT Cls : public TCodeChild                                                                   \
    {                                                                                                                 \
        QUMO_CLASS(Cls)                                                                                               \
    };

// A list of a root whose items are ItemCls.
#define TAX_DECLARE_LIST(ListCls, ItemCls)                                                                            \
    class SCHOOLCORE_EXPORT ListCls : public TTaxonomieListOf<ItemCls>                                                \
    {                                                                                                                 \
        QUMO_CLASS(ListCls)                                                                                           \
    };

// A sub-list whose items are ItemCls.
#define TAX_DECLARE_PARENTED_LIST(ListCls, ItemCls)                                                                   \
    class SCHOOLCORE_EXPORT ListCls : public TTaxonomieParentedListOf<ItemCls>                                        \
    {                                                                                                                 \
        QUMO_CLASS(ListCls)                                                                                           \
    };

// ---------------------------------------------------------------------------
// Code children (node name in the comment)

TAX_DECLARE_CODE_CHILD(TCentrumType)                  // "Type" of a centre
TAX_DECLARE_CODE_CHILD(TLesPlaatsTypeCode)            // "Type" of a place of instruction
TAX_DECLARE_CODE_CHILD(TInstapVereisteTypeCode)       // "InstapVereisteType"
TAX_DECLARE_CODE_CHILD(TModuleCode)                   // "Module"
TAX_DECLARE_CODE_CHILD(TModuleVariantModuleCode)      // "module"
TAX_DECLARE_CODE_CHILD(TOpleidingChild)               // "Opleiding"
TAX_DECLARE_CODE_CHILD(TOpleidingCode)                // "Code": a replacing training
TAX_DECLARE_CODE_CHILD(TModuleGroepCode)              // "ModuleGroep"
TAX_DECLARE_CODE_CHILD(TModuleTypeCode)               // "ModuleType"
TAX_DECLARE_CODE_CHILD(TMogelijkStudiebewijsTypeCode) // "MogelijkStudiebewijsType"
TAX_DECLARE_CODE_CHILD(TDerdeBetalerRegelingCode)     // "DerdeBetalerRegeling"
TAX_DECLARE_CODE_CHILD(TTrajectCode)                  // "Traject"
TAX_DECLARE_CODE_CHILD(TModuleVariantCode)            // "ModuleVariant"
TAX_DECLARE_CODE_CHILD(TOpleidingsVariantCode)        // "OpleidingsVariant"
TAX_DECLARE_CODE_CHILD(TISCEDNiveauCode)              // "ISCEDNiveau"
TAX_DECLARE_CODE_CHILD(TOnderwijsVormCode)            // "OnderwijsVorm"
TAX_DECLARE_CODE_CHILD(TOrganisatieVormCode)          // "OrganisatieVorm"
TAX_DECLARE_CODE_CHILD(TVlaamsKwalificatieNiveauCode) // "VlaamsKwalificatieNiveau"
TAX_DECLARE_CODE_CHILD(TTaalCode)                     // "Taal"
TAX_DECLARE_CODE_CHILD(TOpleidingsGebiedCode)         // "OpleidingsGebied"
TAX_DECLARE_CODE_CHILD(TTariefCode)                   // "Tarief"
TAX_DECLARE_CODE_CHILD(TBeroepskwalificatieCode)      // "Beroepskwalificatie"
TAX_DECLARE_CODE_CHILD(TVovCode)                      // "Vov"
TAX_DECLARE_CODE_CHILD(TErkenningCode)                // "Erkenning"
TAX_DECLARE_CODE_CHILD(TToelatingsVoorwaardeCode)     // "ToelatingsVoorwaarde"
TAX_DECLARE_CODE_CHILD(TOpleidingsTypeCode)           // "OpleidingsType"
TAX_DECLARE_CODE_CHILD(TTariefCentrumTypeCode)        // "CentrumType" of a tariff
TAX_DECLARE_CODE_CHILD(TStudiebewijsTypeCode)         // "StudiebewijsType"

// Code lists under an item.
TAX_DECLARE_PARENTED_LIST(TDerdebetalerRegelingen, TDerdeBetalerRegelingCode) // "DerdebetalerRegelingen"
TAX_DECLARE_PARENTED_LIST(TVervangendeOpleidingen, TOpleidingCode)
TAX_DECLARE_PARENTED_LIST(TTarievenChild, TTariefCode)                        // "Tarieven"
TAX_DECLARE_PARENTED_LIST(TToelatingsVoorwaarden, TToelatingsVoorwaardeCode)
TAX_DECLARE_PARENTED_LIST(TOpleidingsVariantCodes, TOpleidingsVariantCode)    // "OpleidingsVarianten"

// ---------------------------------------------------------------------------
// Family 1: parameter lists (items: Sleutel with Code, AanvangsDatum,
// EindDatum, Omschrijving). Property, list class, item class.

#define TAX_DAVINCI_PLAIN_CODE_LISTS(X)                                                                               \
    X(ArbeidsstatuutTypes, TArbeidsstatuutTypes, TArbeidsstatuutType)                                                 \
    X(BeroepskwalificatieTypes, TBeroepskwalificatieTypes, TBeroepsKwalificatieType)                                  \
    X(DerdeBetalerRegelingTypes, TDerdeBetalerRegelingTypes, TDerdeBetalerRegelingType)                               \
    X(DiplomaSecundairOnderwijsInLedStatusTypes, TDiplomaSecundairOnderwijsInLedStatusTypes,                          \
      TDiplomaSecundairOnderwijsInLedStatusType)                                                                      \
    X(DiplomaSecundairOnderwijsStatusTypes, TDiplomaSecundairOnderwijsStatusTypes,                                    \
      TDiplomaSecundairOnderwijsStatusType)                                                                           \
    X(ErkenningsTypes, TErkenningsTypes, TErkenningsType)                                                             \
    X(EvaluatieResultaatTypes, TEvaluatieResultaatTypes, TEvaluatieResultaatType)                                     \
    X(GeslachtTypes, TGeslachtTypes, TGeslachtType)                                                                   \
    X(GewenstLesMomentTypes, TGewenstLesMomentTypes, TGewenstLesMomentType)                                           \
    X(HoogstBehaaldeDiplomaTypes, THoogstBehaaldeDiplomaTypes, THoogstBehaaldeDiplomaType)                            \
    X(InstapVereisteTypes, TInstapVereisteTypes, TInstapVereisteType)                                                 \
    X(ISCEDNiveauTypes, TISCEDNiveauTypes, TISCEDNiveauType)                                                          \
    X(LEDSchoolTypes, TLEDSchoolTypes, TLEDSchoolType)                                                                \
    X(LesPlaatsTypes, TLesPlaatsTypes, TLesPlaatsType)                                                                \
    X(ModuleTypes, TModuleTypes, TModuleType)                                                                         \
    X(NaceCodeTypes, TNaceCodeTypes, TNaceCodeType)                                                                   \
    X(OnderwijsVormTypes, TOnderwijsVormTypes, TOnderwijsVormType)                                                    \
    X(OperatieTypes, TOperatieTypes, TOperatieType)                                                                   \
    X(OrganisatieVormTypes, TOrganisatieVormTypes, TOrganisatieVormType)                                              \
    X(ParitairComiteTypes, TParitairComiteTypes, TParitairComiteType)                                                 \
    X(ParticipatieStatusTypes, TParticipatieStatusTypes, TParticipatieStatusType)                                     \
    X(PlaatsingsStatusTypes, TPlaatsingsStatusTypes, TPlaatsingsStatusType)                                           \
    X(PlafondTypes, TPlafondTypes, TPlafondType)                                                                      \
    X(SignaalTypes, TSignaalTypes, TSignaalType)                                                                      \
    X(SoortOverdrachtTypes, TSoortOverdrachtTypes, TSoortOverdrachtType)                                              \
    X(StatusOpzoekingsCyclusTypes, TStatusOpzoekingsCyclusTypes, TStatusOpzoekingsCyclusType)                         \
    X(StopzettingsMotivatieTypes, TStopzettingsMotivatieTypes, TStopzettingsMotivatieType)                            \
    X(StudiebewijsBronTypes, TStudiebewijsBronTypes, TStudiebewijsBronType)                                           \
    X(StudiebewijsTypes, TStudiebewijsTypes, TStudiebewijsType)                                                       \
    X(TaalTypes, TTaalTypes, TTaalType)                                                                               \
    X(ToelatingsVoorwaardeTypes, TToelatingsVoorwaardeTypes, TToelatingsVoorwaardeType)                               \
    X(TrajectTypes, TTrajectTypes, TTrajectType)                                                                      \
    X(VerblijfsDocumentTypes, TVerblijfsDocumentTypes, TVerblijfsDocumentType)                                        \
    X(VerblijfsRedenTypes, TVerblijfsRedenTypes, TVerblijfsRedenType)                                                 \
    X(VerblijfsstatusTypes, TVerblijfsstatusTypes, TVerblijfsstatusType)                                              \
    X(VerificatieBeslissingTypes, TVerificatieBeslissingTypes, TVerificatieBeslissingType)                            \
    X(VerificatieMotiveringTypes, TVerificatieMotiveringTypes, TVerificatieMotiveringsType)                           \
    X(VerificatieStatusTypes, TVerificatieStatusTypes, TVerificatieStatusType)                                        \
    X(VerificatieStudiebewijsBeslissingTypes, TVerificatieStudiebewijsBeslissingTypes,                                \
      TVerificatieStudiebewijsBeslissingType)                                                                         \
    X(VerificatieStudiebewijsMotiveringTypes, TVerificatieStudiebewijsMotiveringTypes,                                \
      TVerificatieStudiebewijsMotiveringType)                                                                         \
    X(VlaamsKwalificatieNiveauTypes, TVlaamsKwalificatieNiveauTypes, TVlaamsKwalificatieNiveauType)                   \
    X(VrijstellingsgrondTypes, TVrijstellingsgrondTypes, TVrijstellingsgrondType)                                     \
    X(VOVTypes, TVOVTypes, TVOVType)                                                                                  \
    X(WerkRitmeTypes, TWerkRitmeTypes, TWerkRitmeType)                                                                \
    X(WerkSituatieTypes, TWerkSituatieTypes, TWerkSituatieType)                                                       \
    X(WerkzoekendestatusTypes, TWerkzoekendestatusTypes, TWerkzoekendestatusType)

#define TAX_DECLARE_PLAIN_CODE_LIST(Prop, ListCls, ItemCls)                                                           \
    class SCHOOLCORE_EXPORT ItemCls : public TCodeSleutel_AanvangsDatumOmschrijving                                   \
    {                                                                                                                 \
        QUMO_CLASS(ItemCls)                                                                                           \
    };                                                                                                                \
    TAX_DECLARE_LIST(ListCls, ItemCls)

TAX_DAVINCI_PLAIN_CODE_LISTS(TAX_DECLARE_PLAIN_CODE_LIST)

// Node "CentrumType" (the class name keeps the code child TCentrumType free).
class SCHOOLCORE_EXPORT TCentrumTypes_CentrumType : public TCodeSleutel_AanvangsDatumOmschrijving
{
    QUMO_CLASS(TCentrumTypes_CentrumType)
};
// This list is outside TAX_DAVINCI_PLAIN_CODE_LISTS, so the root gets it through
// TAX_DAVINCI_OTHER_CODE_LISTS instead. Both places are needed: with the declaration alone the
// class compiles but TDavinciTaxonomie has no property for it.
TAX_DECLARE_LIST(TCentrumTypes, TCentrumTypes_CentrumType)

class SCHOOLCORE_EXPORT TFinancieringsBronType : public TCodeSleutel_AanvangsDatumOmschrijving
{
    // The plain table generates item classes with no properties of their own. An item that carries
    // an extra one, such as this flag, is therefore written out by hand and its list is entered in
    // TAX_DAVINCI_OTHER_CODE_LISTS.
    QUMO_CLASS(TFinancieringsBronType)
    TAX_PROP_BOOL(Financierbaarheid)
};
TAX_DECLARE_LIST(TFinancieringsBronTypes, TFinancieringsBronType)

class SCHOOLCORE_EXPORT TLand : public TCodeSleutel_AanvangsDatumOmschrijving
{
    // The flags are independent of each other: a country can be allowed by the first and refused
    // by the second. A choice list has to test the flag that fits its purpose, and Geannuleerd and
    // the dates of the base separately.
    QUMO_CLASS(TLand)
    TAX_PROP_BOOL(ToegelatenAlsGeboorteland)
    TAX_PROP_BOOL(ToegelatenAlsDomicilieland)
    TAX_PROP_BOOL(Geannuleerd)
};
TAX_DECLARE_LIST(TLanden, TLand)

class SCHOOLCORE_EXPORT TNationaliteitType : public TCodeSleutel_AanvangsDatumOmschrijving
{
    // Nationalities are a code list of their own, apart from TLanden, with their own permission
    // flag. A code from one list is not a key into the other.
    QUMO_CLASS(TNationaliteitType)
    TAX_PROP_BOOL(ToegelatenAlsNationaliteit)
    TAX_PROP_BOOL(Geannuleerd)
};
TAX_DECLARE_LIST(TNationaliteitTypes, TNationaliteitType)

class SCHOOLCORE_EXPORT TPlaatsingsWeigeringTypeType : public TCodeSleutel_AanvangsDatumOmschrijving
{
    QUMO_CLASS(TPlaatsingsWeigeringTypeType)
    TAX_PROP_BOOL(DefinitieveStopzetting)
};
// The doubled "TypeType" is part of the class names and of the root property
// PlaatsingsWeigeringTypeTypes. The property name and the class names have to keep matching what
// the table near the root says.
TAX_DECLARE_LIST(TPlaatsingsWeigeringTypeTypes, TPlaatsingsWeigeringTypeType)

// ---------------------------------------------------------------------------
// Addresses

class SCHOOLCORE_EXPORT TCrabHuisNummer : public TTaxonomieChildObject
{
    // An identifier only. The number as it is written in an address is the string HuisNummer of
    // TBaseAdres, so the two are not interchangeable.
    QUMO_CLASS(TCrabHuisNummer)
    TAX_PROP_STR(Identificator)
};

// Shared fields of THoofdzetel and TAdres. The parts are strings, number and postal code included,
// so values such as "12A" fit and leading zeros survive. Comparing them compares text: "10" sorts
// before "9".
class SCHOOLCORE_EXPORT TBaseAdres : public TTaxonomieChildObject
{
    QUMO_CLASS(TBaseAdres)
    TAX_PROP_CHILD(TCrabHuisNummer, CrabHuisNummer)
    TAX_PROP_STR(GemeenteNaam)
    TAX_PROP_STR(HuisNummer)
    TAX_PROP_STR(PostCode)
    TAX_PROP_STR(StraatNaam)
    TAX_PROP_STR(BusNummer)
};

// Adds no property to the base. It is a type of its own because the head office of a centre
// version is declared with it, while a place of instruction uses TAdres.
class SCHOOLCORE_EXPORT THoofdzetel : public TBaseAdres
{
    QUMO_CLASS(THoofdzetel)
};

// Differs from THoofdzetel by the Code, which identifies the address itself and is separate from
// the key of the TLesPlaats that holds it.
class SCHOOLCORE_EXPORT TAdres : public TBaseAdres
{
    QUMO_CLASS(TAdres)
    TAX_PROP_STR(Code)
};

// ---------------------------------------------------------------------------
// Institutions

// A centre named by its institution number (node "Centrum").
class SCHOOLCORE_EXPORT TChildCentrum : public TTaxonomieChildObject
{
    // Holds a reference, not the centre. To reach the name or the history, pass InstellingsNummer
    // to TCentra::GetCentrum and test the result for nullptr, since the list need not contain that
    // number.
    QUMO_CLASS(TChildCentrum)
    TAX_PROP_STR(InstellingsNummer)
};

// The centre that remains after a merger.
class SCHOOLCORE_EXPORT TOverblijvendCentrum : public TTaxonomieChildObject
{
    // Following a merger takes two steps: from here to Centrum, then by its InstellingsNummer to
    // the TCentrum in the root's list. That centre has an OverblijvendCentrum property too, so a
    // search for the final centre repeats the steps until there is none, and needs its own stop in
    // case the data forms a circle.
    QUMO_CLASS(TOverblijvendCentrum)
    TAX_PROP_DATE(FusieDatum)
    TAX_PROP_CHILD(TChildCentrum, Centrum)
};

class SCHOOLCORE_EXPORT TCentrumHistorischeVersie : public TTaxonomieChildObject
{
    // A version has a start date but no end date, so its end can only be read from the start of
    // the next one. With versions from 2020-01-01 and 2023-01-01, the first covers dates up to
    // 2022-12-31.
    QUMO_CLASS(TCentrumHistorischeVersie)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_DATE(GeldigVan)
    TAX_PROP_CHILD(THoofdzetel, HoofdZetel)
};
// No sort method is declared for these versions, unlike those of modules, areas, types and
// tariffs. Code that needs the latest one should compare the GeldigVan dates and not rely on
// position.
TAX_DECLARE_PARENTED_LIST(TCentrumHistorischeGegevens, TCentrumHistorischeVersie)

class SCHOOLCORE_EXPORT TSchoolBasis : public TTaxonomieObject
{
    // Common part of TCentrum, THogeschool and THuisVanHetNederlands. There is no address property
    // here: the head office is reached through HistorischeGegevens, by choosing a version and
    // reading its HoofdZetel. AanvangsDatum and EindDatum concern the institution as a whole,
    // GeldigVan only one version.
    QUMO_CLASS(TSchoolBasis)
    TAX_PROP_CHILD(TCentrumSleutel, Sleutel)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_STR(OfficieleNaam)
    TAX_PROP_STR(VerkorteNaam)
    TAX_PROP_LIST(TCentrumHistorischeGegevens, HistorischeGegevens)
};

class SCHOOLCORE_EXPORT TCentrum : public TSchoolBasis
{
    // Type is the code child TCentrumType, so it yields just a code. The description belonging to
    // it stands in the item of the root's CentrumTypes list, whose class is
    // TCentrumTypes_CentrumType.
    QUMO_CLASS(TCentrum)
    TAX_PROP_STR(EmailAdres)
    TAX_PROP_STR(KBONummer)
    TAX_PROP_STR(TelefoonNummer)
    TAX_PROP_STR(WebPagina)
    TAX_PROP_CHILD(TCentrumType, Type)
    TAX_PROP_CHILD(TOverblijvendCentrum, OverblijvendCentrum)
};

// Written out instead of generated by TAX_DECLARE_LIST because the macro leaves no room for a
// method.
class SCHOOLCORE_EXPORT TCentra : public TTaxonomieListOf<TCentrum>
{
    // The number is matched as text, so "126458" finds a centre and "0126458" or "126458 " does
    // not find the same one. The method is const but returns a pointer to a non-const item, so a
    // caller can change the model through it.
    QUMO_CLASS(TCentra)
public:
    // By Sleutel.InstellingsNummer, exactly; nullptr when none.
    TCentrum* GetCentrum(const QString& ACentrumNummer) const;
};

// Adds nothing to TSchoolBasis, but a separate type gives these institutions a separate list.
// TCentra::GetCentrum searches centres only and does not find them.
class SCHOOLCORE_EXPORT THogeschool : public TSchoolBasis
{
    QUMO_CLASS(THogeschool)
};
TAX_DECLARE_LIST(THogescholen, THogeschool)

class SCHOOLCORE_EXPORT THuisVanHetNederlands : public TSchoolBasis
{
    // As with THogeschool, the type only separates the list. Changing a property in TSchoolBasis
    // changes these items as well.
    QUMO_CLASS(THuisVanHetNederlands)
};
TAX_DECLARE_LIST(THuizenVanHetNederlands, THuisVanHetNederlands)

// ---------------------------------------------------------------------------
// Postal and birthplace tables, decrees

class SCHOOLCORE_EXPORT TBuitenlandsePostcode : public TTaxonomieObject
{
    // The key is a class of its own and not the TCodeSleutel of the parameter lists, so code that
    // reads a plain Code key does not fit this item. The spelling differs too: the item has
    // "Postcode", its list and the root property "PostCodes".
    QUMO_CLASS(TBuitenlandsePostcode)
    TAX_PROP_CHILD(TBuitenlandsePostcodeSleutel, Sleutel)
    TAX_PROP_STR(Naam)
};
TAX_DECLARE_LIST(TBuitenlandsePostCodes, TBuitenlandsePostcode)

class SCHOOLCORE_EXPORT TCRABPostKantonNaam : public TTaxonomieChildObject
{
    QUMO_CLASS(TCRABPostKantonNaam)
    TAX_PROP_STR(Identificator)
    TAX_PROP_STR(PostKantonNaam)
};

class SCHOOLCORE_EXPORT TCRABPostKanton : public TTaxonomieObject
{
    // Three values can be taken for the identity of the item: the Sleutel, the PostKantonCode, and
    // the Identificator inside CRABPostKantonNaam, which belongs to the name. The start date is
    // called BeginDatum here, not AanvangsDatum, and there is no end date, so general date code
    // written for the other items does not apply.
    QUMO_CLASS(TCRABPostKanton)
    TAX_PROP_CHILD(TIdentificatorSleutel, Sleutel)
    TAX_PROP_DATE(BeginDatum)
    TAX_PROP_CHILD(TCRABPostKantonNaam, CRABPostKantonNaam)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_STR(PostKantonCode)
};
TAX_DECLARE_LIST(TCRABPostKantons, TCRABPostKanton)

class SCHOOLCORE_EXPORT TKSZGeboorteplaats : public TTaxonomieObject
{
    // Keyed by TNisCodeSleutel. Both dates and the Geannuleerd flag are separate properties, so an
    // entry can be cancelled while its period still includes the date asked for; test both.
    QUMO_CLASS(TKSZGeboorteplaats)
    TAX_PROP_CHILD(TNisCodeSleutel, Sleutel)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_STR(Naam)
    TAX_PROP_BOOL(Geannuleerd)
};
TAX_DECLARE_LIST(TKSZGeboorteplaatsen, TKSZGeboorteplaats)

class SCHOOLCORE_EXPORT TDecreet : public TTaxonomieObject
{
    // Has a code key like the parameter lists but derives from TTaxonomieObject directly, because
    // its one date is called IngangsDatum and it has no EindDatum.
    QUMO_CLASS(TDecreet)
    TAX_PROP_CHILD(TCodeSleutel, Sleutel)
    TAX_PROP_DATE(IngangsDatum)
    TAX_PROP_STR(Omschrijving)
};
TAX_DECLARE_LIST(TDecreten, TDecreet)

// ---------------------------------------------------------------------------
// Entry requirements and places of instruction

// A module or a module group of a learning path.
class SCHOOLCORE_EXPORT TLeerTrajectElement : public TTaxonomieChildObject
{
    // Holds codes only, one property for each kind of target. Test which of the two is filled
    // before looking it up, because modules and module groups stand in different root lists and a
    // code alone does not say which list it belongs to.
    QUMO_CLASS(TLeerTrajectElement)
    TAX_PROP_CHILD(TModuleCode, Module)
    TAX_PROP_CHILD(TModuleGroepCode, ModuleGroep)
};
TAX_DECLARE_PARENTED_LIST(TLeerTrajectElementen, TLeerTrajectElement)

class SCHOOLCORE_EXPORT TInstapVereiste : public TTaxonomieObject
{
    // The requirement can point at a module, at a training, or at a LeerTrajectElement, which
    // again offers a module or a module group. A reader of this item has to consider all of these
    // paths: looking only at Module misses a requirement given through LeerTrajectElement. The
    // item has no Sleutel property, so it is found by its contents.
    QUMO_CLASS(TInstapVereiste)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TInstapVereisteTypeCode, InstapVereisteType)
    TAX_PROP_CHILD(TModuleCode, Module)
    TAX_PROP_CHILD(TOpleidingChild, Opleiding)
    TAX_PROP_CHILD(TLeerTrajectElement, LeerTrajectElement)
};
TAX_DECLARE_LIST(TInstapVereisten, TInstapVereiste)

class SCHOOLCORE_EXPORT TLesPlaats : public TTaxonomieObject
{
    // Type is the code child TLesPlaatsTypeCode. The similar name TLesPlaatsType is the item of
    // the parameter list in which that code is looked up.
    QUMO_CLASS(TLesPlaats)
    TAX_PROP_CHILD(TLesplaatsSleutel, Sleutel)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_STR(Naam)
    TAX_PROP_CHILD(TAdres, Adres)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_BOOL(InschrijfPlaats)
    TAX_PROP_CHILD(TLesPlaatsTypeCode, Type)
};
TAX_DECLARE_LIST(TLesPlaatsen, TLesPlaats)

// ---------------------------------------------------------------------------
// Module competences, groups, modules and variants

class SCHOOLCORE_EXPORT TModuleBevoegdheid : public TTaxonomieChildObject
{
    // Links a centre and a module for a period. The item declares no Sleutel, so one centre can
    // occur in many items, and finding its rights means going through the list and comparing
    // Centrum.InstellingsNummer, the module code, the dates and Geannuleerd.
    QUMO_CLASS(TModuleBevoegdheid)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_CHILD(TChildCentrum, Centrum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TModuleCode, Module)
};
TAX_DECLARE_LIST(TModuleBevoegdheden, TModuleBevoegdheid)

class SCHOOLCORE_EXPORT TModuleGroep : public TTaxonomieChildObject
{
    // The elements can name module groups as well as modules, so groups can nest. MinimumAantal
    // belongs to this group alone; a nested group has its own. The types do not exclude a group
    // that refers back to itself through codes, so a recursive walk needs its own guard.
    QUMO_CLASS(TModuleGroep)
    TAX_PROP_CHILD(TCodeSleutel, Sleutel)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_INT(MinimumAantal)
    TAX_PROP_STR(Naam)
    TAX_PROP_LIST(TLeerTrajectElementen, LeerTrajectElementen)
};
TAX_DECLARE_LIST(TModuleGroepen, TModuleGroep)

class SCHOOLCORE_EXPORT TModuleHistorischeVersie : public TTaxonomieChildObject
{
    // The list class is spelled TDerdebetalerRegelingen and the property DerdeBetalerRegelingen.
    // C++ sees these as different names, so keep the case of each as it is.
    QUMO_CLASS(TModuleHistorischeVersie)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_DATE(GeldigVan)
    // The third-payer arrangements valid in this version.
    TAX_PROP_LIST(TDerdebetalerRegelingen, DerdeBetalerRegelingen)
};
TAX_DECLARE_PARENTED_LIST(TModuleHistorischeGegevens, TModuleHistorischeVersie)

class SCHOOLCORE_EXPORT TModule : public TCodeSleutel_AanvangsDatumNaam
{
    // After SortHistorischeGegevens the latest version is the first entry: versions from
    // 2021-09-01 and 2024-09-01 end up with 2024 in front. This is the opposite of areas, types
    // and tariffs. A backward scan copied from TOpleidingsType would meet 2021 first and choose it
    // for a date in 2025.
    QUMO_CLASS(TModule)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_STR(InhoudelijkeCode)
    TAX_PROP_CHILD(TModuleTypeCode, ModuleType)
    TAX_PROP_CHILD(TMogelijkStudiebewijsTypeCode, MogelijkStudiebewijsType)
    TAX_PROP_LIST(TModuleHistorischeGegevens, HistorischeGegevens)
public:
    // Newest version first.
    void SortHistorischeGegevens();
};

class SCHOOLCORE_EXPORT TModules : public TTaxonomieListOf<TModule>
{
    // GetBySleutel takes the code string, not a key object, and does the same kind of lookup that
    // is called GetByCode in the lists of areas and types. SortHistoryObjects changes the order
    // inside each module, not the order of the modules.
    QUMO_CLASS(TModules)
public:
    // By Sleutel.Code, exactly; nullptr when none.
    TModule* GetBySleutel(const QString& ASleutel) const;
    // The versions of every module, newest first.
    void SortHistoryObjects();
};

class SCHOOLCORE_EXPORT TModuleVariant : public TCodeSleutel_AanvangsDatumEindDatum
{
    // The module is named through TModuleVariantModuleCode and not TModuleCode, because the
    // element is written "module" in lower case here. Exchanging the two classes would compile and
    // change the element name. The three Lestijden counts are separate integers for separate
    // purposes, so none of them can stand in for another.
    QUMO_CLASS(TModuleVariant)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_INT(LestijdenIndividueleArbeidservaring)
    TAX_PROP_INT(LestijdenInschrijvingsgeld)
    TAX_PROP_INT(LestijdenOrganisatie)
    TAX_PROP_INT(StudiePunten)
    TAX_PROP_CHILD(TModuleVariantModuleCode, Module)
    TAX_PROP_CHILD(TTrajectCode, Traject)
    TAX_PROP_DATE(StartDatumNT2TestPeriode)
};
TAX_DECLARE_LIST(TModuleVarianten, TModuleVariant)

class SCHOOLCORE_EXPORT TModuleVariantInOpleidingsVariant : public TTaxonomieObject
{
    // A link between two lists: a module variant used in two training variants gives two items,
    // each with its own Geannuleerd. Cancelling one link leaves the other, and both variants,
    // untouched.
    QUMO_CLASS(TModuleVariantInOpleidingsVariant)
public:
    // Node "sleutel": module variant and training variant.
    class SCHOOLCORE_EXPORT TSleutel : public ::Taxonomie::TSleutel
    {
        // The base has to be written with its full name. Inside this class TSleutel already means
        // the nested class itself from its own name onwards, so an unqualified base would name the
        // class being declared and fail to compile.
        QUMO_CLASS(TSleutel)
        TAX_PROP_CHILD(TModuleVariantCode, ModuleVariant)
        TAX_PROP_CHILD(TOpleidingsVariantCode, OpleidingsVariant)
    public:
        // Overridden because this key consists of two code children and not of one value. Neither
        // code is enough alone: the same module variant can occur with several training variants,
        // and only the pair tells the links apart.
        QString SleutelString() const override;
    };

    // TSleutel means the nested class here, so this line has to stay below its declaration. Placed
    // above it, the name would refer to the general Taxonomie::TSleutel.
    TAX_PROP_CHILD(TSleutel, Sleutel)
    TAX_PROP_BOOL(Geannuleerd)
};
TAX_DECLARE_LIST(TModuleVariantInOpleidingsVarianten, TModuleVariantInOpleidingsVariant)

// ---------------------------------------------------------------------------
// Trainings

class SCHOOLCORE_EXPORT TTweedeOpleiding : public TTaxonomieChildObject
{
    // Wraps a single reference so that each combination is an item of its own in the list. The
    // training is reached by its code, in the root's Opleidingen.
    QUMO_CLASS(TTweedeOpleiding)
    TAX_PROP_CHILD(TOpleidingChild, Opleiding)
};
// The trainings that together with this one lead to a diploma.
TAX_DECLARE_PARENTED_LIST(TDiplomaVoorCombinatie, TTweedeOpleiding)

// Node "OverkoepelendeOpleidingen", like its list.
class SCHOOLCORE_EXPORT TOverKoepelendeOpleiding : public TTaxonomieChildObject
{
    // The dates belong to the relation and not to the training it names. That training has its own
    // period, so both may have to be checked for a given day. The capital K in this class name is
    // absent from the name of its list, TOverkoepelendeOpleidingen.
    QUMO_CLASS(TOverKoepelendeOpleiding)
    TAX_PROP_CHILD(TOpleidingChild, Opleiding)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
};

// Node "OnderliggendeOpleidingen", like its list.
class SCHOOLCORE_EXPORT TOnderliggendeOpleiding : public TOverKoepelendeOpleiding
{
    // Inherits the reference and the dates of TOverKoepelendeOpleiding, so a property added there
    // appears in both directions of the relation. As a derived class it also passes wherever the
    // other is accepted; the type of the list, not the contents, tells the direction.
    QUMO_CLASS(TOnderliggendeOpleiding)
};

// Both lists stand in the file as one element per item, carrying the list's
// name, without a surrounding element.
class SCHOOLCORE_EXPORT TOverkoepelendeOpleidingen : public TTaxonomieParentedListOf<TOverKoepelendeOpleiding>
{
    QUMO_CLASS(TOverkoepelendeOpleidingen)
public:
    // With true, three related trainings stand as three sibling elements named
    // OverkoepelendeOpleidingen, each holding its own Opleiding and dates. A repeated element is
    // therefore the next item of one list and not a second list. Returning false would call for an
    // enclosing element that the file does not have.
    bool ItemsWithoutWrapper() const override { return true; }
};

class SCHOOLCORE_EXPORT TOnderliggendeOpleidingen : public TTaxonomieParentedListOf<TOnderliggendeOpleiding>
{
    QUMO_CLASS(TOnderliggendeOpleidingen)
public:
    // The override is needed here as well: this list derives from the list template directly and
    // not from TOverkoepelendeOpleidingen, so it does not inherit the answer given there.
    bool ItemsWithoutWrapper() const override { return true; }
};

class SCHOOLCORE_EXPORT TOpleiding : public TCodeSleutel_AanvangsDatumNaam
{
    // Some facts stand on the training itself and others in its versions. The area, the tariffs
    // and the deviating minimum age can differ from one version to the next, so a version has to
    // be chosen by date before they are read. Language, levels and forms have one value for the
    // whole training.
    QUMO_CLASS(TOpleiding)
public:
    class SCHOOLCORE_EXPORT THistorischeVersie : public TTaxonomieChildObject
    {
        // The first step of the path from a training to its type: OpleidingsGebied gives an area
        // code, TOpleidingsGebieden::GetByCode the area, and its OpleidingsType the code for
        // TOpleidingsTypes::GetByCode. Because the area stands in the version, another date can
        // lead to another area and so to another type.
        QUMO_CLASS(THistorischeVersie)
        TAX_PROP_BOOL(Geannuleerd)
        TAX_PROP_BOOL(WachtlijstOpvolging)
        TAX_PROP_DATE(GeldigVan)
        TAX_PROP_INT(AfwijkendeMinimumLeeftijd)
        TAX_PROP_CHILD(TOpleidingsGebiedCode, OpleidingsGebied)
        TAX_PROP_LIST(TTarievenChild, Tarieven)
        TAX_PROP_CHILD(TBeroepskwalificatieCode, Beroepskwalificatie)
        TAX_PROP_CHILD(TVovCode, Vov)
    };
    // The macro also works inside a class and then makes a nested list. TOpleiding,
    // TOpleidingsGebied, TOpleidingsType, TOpleidingsVariant and TTarief each have a
    // THistorischeGegevens of this kind. They are unrelated types, so code outside has to write,
    // for example, TOpleiding::THistorischeGegevens.
    TAX_DECLARE_PARENTED_LIST(THistorischeGegevens, THistorischeVersie)

    TAX_PROP_BOOL(DiplomaGericht)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_BOOL(InstapVereistenGevalideerd)
    TAX_PROP_STR(InhoudelijkeCode)
    TAX_PROP_STR(Omschrijving)
    TAX_PROP_CHILD(TISCEDNiveauCode, ISCEDNiveau)
    TAX_PROP_CHILD(TOnderwijsVormCode, OnderwijsVorm)
    TAX_PROP_CHILD(TOrganisatieVormCode, OrganisatieVorm)
    TAX_PROP_CHILD(TVlaamsKwalificatieNiveauCode, VlaamsKwalificatieNiveau)
    TAX_PROP_CHILD(TTaalCode, Taal)
    TAX_PROP_LIST(TDiplomaVoorCombinatie, DiplomaVoorCombinatie)
    TAX_PROP_LIST(TOverkoepelendeOpleidingen, OverkoepelendeOpleidingen)
    TAX_PROP_LIST(TOnderliggendeOpleidingen, OnderliggendeOpleidingen)
    TAX_PROP_LIST(TVervangendeOpleidingen, VervangendeOpleidingen)
    TAX_PROP_LIST(THistorischeGegevens, HistorischeGegevens)
};
TAX_DECLARE_LIST(TOpleidingen, TOpleiding)

class SCHOOLCORE_EXPORT TOpleidingsBevoegdheid : public TTaxonomieObject
{
    // Gives the right by place of establishment, where TModuleBevoegdheid gives it by centre. To
    // get the centre, look up the VestigingsPlaats code in the root's VestigingsPlaatsen and read
    // the Centrum of the item found.
    QUMO_CLASS(TOpleidingsBevoegdheid)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TOpleidingChild, Opleiding)
    TAX_PROP_CHILD(TVestigingsplaatsCode, VestigingsPlaats)
};
TAX_DECLARE_LIST(TOpleidingsBevoegdheden, TOpleidingsBevoegdheid)

class SCHOOLCORE_EXPORT TOpleidingsGebiedBevoegdheid : public TTaxonomieChildObject
{
    // Like TOpleidingsBevoegdheid, but for a whole area, and with an AfbouwDatum besides the
    // EindDatum. Keep the two dates apart when testing whether the right holds on a day.
    QUMO_CLASS(TOpleidingsGebiedBevoegdheid)
    TAX_PROP_DATE(AanvangsDatum)
    TAX_PROP_DATE(EindDatum)
    TAX_PROP_DATE(AfbouwDatum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TVestigingsplaatsCode, VestigingsPlaats)
    TAX_PROP_CHILD(TOpleidingsGebiedCode, OpleidingsGebied)
};
TAX_DECLARE_LIST(TOpleidingsGebiedBevoegdheden, TOpleidingsGebiedBevoegdheid)

class SCHOOLCORE_EXPORT TOpleidingsGebied : public TCodeSleutel_AanvangsDatumNaam
{
    // The type code stands on the area itself and not in its versions, so an area has one type
    // whatever the date. The tariffs, the recognition and the deviating minimum age do depend on
    // the version.
    QUMO_CLASS(TOpleidingsGebied)
public:
    class SCHOOLCORE_EXPORT THistorischeVersie : public TTaxonomieChildObject
    {
        // Tarieven contains tariff codes, not amounts. Versions of a training, an area and a type
        // each have such a list, so code that collects tariffs has to decide which of the three
        // levels it reads.
        QUMO_CLASS(THistorischeVersie)
        TAX_PROP_BOOL(Geannuleerd)
        TAX_PROP_DATE(GeldigVan)
        TAX_PROP_INT(AfwijkendeMinimumLeeftijd)
        TAX_PROP_BOOL(KBI)
        TAX_PROP_LIST(TTarievenChild, Tarieven)
        TAX_PROP_CHILD(TErkenningCode, Erkenning)
    };
    TAX_DECLARE_PARENTED_LIST(THistorischeGegevens, THistorischeVersie)

    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TOpleidingsTypeCode, OpleidingsType)
    TAX_PROP_BOOL(GelijktijdigGeintegreerdOnderwijs)
    TAX_PROP_REAL(PercentageMaxAantalGelijktijdigGeintegreerdeLestijden)
    TAX_PROP_LIST(THistorischeGegevens, HistorischeGegevens)
public:
    // Oldest version first.
    void SortHistorischeGegevens();
};

class SCHOOLCORE_EXPORT TOpleidingsGebieden : public TTaxonomieListOf<TOpleidingsGebied>
{
    // GetByCode compares the whole string and gives nullptr for an unknown code, so test the
    // result before following OpleidingsType. SortHistoryObjects puts the versions of each area in
    // the order that a scan from the back expects, with the latest at the end.
    QUMO_CLASS(TOpleidingsGebieden)
public:
    // By Sleutel.Code, exactly; nullptr when none.
    TOpleidingsGebied* GetByCode(const QString& aCode) const;
    // The versions of every item, oldest first.
    void SortHistoryObjects();
};

class SCHOOLCORE_EXPORT TOpleidingsType : public TCodeSleutel_AanvangsDatumNaam
{
    // Both scans need the versions oldest first. Take versions from 2022-09-01, 2023-09-01 and
    // 2024-09-01. GetValidHistOnDate for 2024-08-31 passes 2024, which is later, and returns 2023;
    // for 2021-01-01 it returns nullptr. If the order were 2024, 2023, 2022, a date in 2025 would
    // give 2022, the first one met from the back.
    QUMO_CLASS(TOpleidingsType)
public:
    // GetTarievenVanafOfNa reads Tarieven from these versions. With versions from 2023-09-01,
    // 2024-09-01 and 2025-09-01 and the date 2024-09-01, it adds the codes of 2025 and 2024 and
    // stops at 2023. With 2024-10-01 it adds those of 2025 only, because 2024 then lies before the
    // date, although GetValidHistOnDate returns 2024 for that day.
    class SCHOOLCORE_EXPORT THistorischeVersie : public TTaxonomieChildObject
    {
        // MinimumLeeftijd is the age for the type; the versions of trainings and areas have an
        // AfwijkendeMinimumLeeftijd beside it. ToelatingsVoorwaarden holds codes, whose
        // descriptions stand in the root's ToelatingsVoorwaardeTypes.
        QUMO_CLASS(THistorischeVersie)
        TAX_PROP_BOOL(Geannuleerd)
        TAX_PROP_DATE(GeldigVan)
        TAX_PROP_INT(MinimumLeeftijd)
        TAX_PROP_LIST(TToelatingsVoorwaarden, ToelatingsVoorwaarden)
        TAX_PROP_LIST(TTarievenChild, Tarieven)
    };
    TAX_DECLARE_PARENTED_LIST(THistorischeGegevens, THistorischeVersie)

    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_LIST(THistorischeGegevens, HistorischeGegevens)
public:
    // Oldest version first.
    void SortHistorischeGegevens();
    // Scanning from the last version to the first: the first one whose
    // GeldigVan is not after aDate; nullptr when none.
    THistorischeVersie* GetValidHistOnDate(const QDate& aDate) const;
    // Scanning from the last version to the first until one whose GeldigVan
    // lies before aDate (that one excluded): adds the code of every tariff of
    // each version passed. Does nothing without a list.
    void GetTarievenVanafOfNa(QStringList* aStringlist, const QDate& aDate) const;
};

class SCHOOLCORE_EXPORT TOpleidingsTypes : public TTaxonomieListOf<TOpleidingsType>
{
    QUMO_CLASS(TOpleidingsTypes)
public:
    // The lookup goes by code, as in TOpleidingsGebieden, so the code that TOpleidingsGebied has
    // in OpleidingsType can be passed in unchanged. Test the pointer before calling a method on
    // it.
    TOpleidingsType* GetByCode(const QString& aCode) const;
    // Puts the versions of every type oldest first. GetValidHistOnDate and GetTarievenVanafOfNa
    // rely on that order and are const, so the sorting has to be done before they are called, here
    // for all types or with SortHistorischeGegevens for one.
    void SortHistoryObjects();
};

// A module or module group a training variant requires (node "StudiebewijsVereiste").
class SCHOOLCORE_EXPORT TStudiebewijsVereiste : public TLeerTrajectElement
{
    // Takes both properties from TLeerTrajectElement, so here too the filled one decides between
    // the root's Modules and ModuleGroepen. For a group, MinimumAantal of the TModuleGroep applies
    // as well.
    QUMO_CLASS(TStudiebewijsVereiste)
};

class SCHOOLCORE_EXPORT TOpleidingsVariant : public TCodeSleutel_AanvangsDatumNaam
{
    // The variant names its training by code; TOpleiding has no list of its variants. To find the
    // variants of a training, go through the root's OpleidingsVarianten and compare Opleiding. The
    // modules of a variant are likewise found from the other side, through
    // ModuleVariantInOpleidingsVarianten.
    QUMO_CLASS(TOpleidingsVariant)
public:
    class SCHOOLCORE_EXPORT THistorischeVersie : public TTaxonomieChildObject
    {
        // Only the start and the cancelled state are kept per version. Hours, study points and the
        // requirement stand on the variant and have one value for all its versions.
        QUMO_CLASS(THistorischeVersie)
        TAX_PROP_BOOL(Geannuleerd)
        TAX_PROP_DATE(GeldigVan)
    };
    TAX_DECLARE_PARENTED_LIST(THistorischeGegevens, THistorischeVersie)

    TAX_PROP_INT(AantalLesTijden)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_BOOL(Inrichtbaar)
    TAX_PROP_CHILD(TOpleidingChild, Opleiding)
    TAX_PROP_CHILD(TStudiebewijsVereiste, StudiebewijsVereiste)
    TAX_PROP_BOOL(StudiebewijsVereisteGevalideerd)
    TAX_PROP_INT(Studiepunten)
    TAX_PROP_CHILD(TTrajectCode, Traject)
    TAX_PROP_LIST(THistorischeGegevens, HistorischeGegevens)
};
TAX_DECLARE_LIST(TOpleidingsVarianten, TOpleidingsVariant)

// ---------------------------------------------------------------------------
// Tariffs, earned study certificate types, places of establishment

class SCHOOLCORE_EXPORT TTarief : public TCodeSleutel_AanvangsDatumNaam
{
    // The target of the tariff codes in trainings, areas and types. The age limits and the centre
    // type stand on the tariff and hold for all its versions; only the amounts change with time.
    // Finding an amount therefore takes two choices: the tariff by its code, then the version by
    // its date.
    QUMO_CLASS(TTarief)
public:
    class SCHOOLCORE_EXPORT THistorischeVersie : public TTaxonomieChildObject
    {
        // The two amounts are separate parts and neither is the total. They are real numbers, so
        // an amount can have a fraction; avoid testing computed sums for exact equality.
        QUMO_CLASS(THistorischeVersie)
        TAX_PROP_BOOL(Geannuleerd)
        TAX_PROP_DATE(GeldigVan)
        // Paid from the fund, and by the participants.
        TAX_PROP_REAL(BedragUitFonds)
        TAX_PROP_REAL(BedragVoorCursisten)
    };
    TAX_DECLARE_PARENTED_LIST(THistorischeGegevens, THistorischeVersie)

    TAX_PROP_CHILD(TTariefCentrumTypeCode, CentrumType)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_INT(MaximumLeeftijd)
    TAX_PROP_INT(MinimumLeeftijd)
    TAX_PROP_LIST(THistorischeGegevens, HistorischeGegevens)
public:
    // Oldest version first.
    void SortHistorischeGegevens();
};

class SCHOOLCORE_EXPORT TTarieven : public TTaxonomieListOf<TTarief>
{
    QUMO_CLASS(TTarieven)
public:
    // Afterwards the last version of each tariff is the latest. To find the amount for a day, walk
    // from the back and take the first version whose GeldigVan is not after it, the rule
    // TOpleidingsType::GetValidHistOnDate follows.
    void SortHistoryObjects();
};

class SCHOOLCORE_EXPORT TVerdiendStudiebewijsType : public TTaxonomieChildObject
{
    // Says which certificate type is earned with a combination of training variants. The whole
    // combination stands in the key, so matching an item means comparing a set of codes and not
    // one.
    QUMO_CLASS(TVerdiendStudiebewijsType)
public:
    class SCHOOLCORE_EXPORT TSleutel : public ::Taxonomie::TSleutel
    {
        // The key contains a list, so its length differs from item to item. An item with variants
        // A and B is another key than an item with A alone, even when the certificate type is the
        // same.
        QUMO_CLASS(TSleutel)
        TAX_PROP_CHILD(TStudiebewijsTypeCode, StudiebewijsType)
        TAX_PROP_LIST(TOpleidingsVariantCodes, OpleidingsVarianten)
    public:
        // The certificate type code followed by every training variant code.
        QString SleutelString() const override;
    };

    // Uses the nested TSleutel declared above, not the general one, so the order of these
    // declarations matters.
    TAX_PROP_CHILD(TSleutel, Sleutel)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_BOOL(Premie)
};
TAX_DECLARE_LIST(TVerdiendStudiebewijsTypes, TVerdiendStudiebewijsType)

class SCHOOLCORE_EXPORT TGeografie : public TTaxonomieChildObject
{
    QUMO_CLASS(TGeografie)
    TAX_PROP_STR(Naam)
};

class SCHOOLCORE_EXPORT TVestigingsPlaats : public TCodeSleutel_AanvangsDatumEindDatum
{
    // Centrum holds only the institution number, to be looked up with TCentra::GetCentrum. Several
    // places can name the same centre, so going from a centre to its places means going through
    // the whole list.
    QUMO_CLASS(TVestigingsPlaats)
    // The centre that owns the place.
    TAX_PROP_CHILD(TChildCentrum, Centrum)
    TAX_PROP_BOOL(Geannuleerd)
    TAX_PROP_CHILD(TGeografie, Geografie)
    TAX_PROP_BOOL(EnkelEvcAssessments)
};
TAX_DECLARE_LIST(TVestigingsPlaatsen, TVestigingsPlaats)

// ---------------------------------------------------------------------------
// The root

#define TAX_DAVINCI_STRUCTURED_LISTS(X)                                                                               \
    X(Centra, TCentra)                                                                                                \
    X(BuitenlandsePostCodes, TBuitenlandsePostCodes)                                                                  \
    X(CRABPostKantons, TCRABPostKantons)                                                                              \
    X(Decreten, TDecreten)                                                                                            \
    X(Hogescholen, THogescholen)                                                                                      \
    X(HuizenVanHetNederlands, THuizenVanHetNederlands)                                                                \
    X(InstapVereisten, TInstapVereisten)                                                                              \
    X(KSZGeboorteplaatsen, TKSZGeboorteplaatsen)                                                                      \
    X(LesPlaatsen, TLesPlaatsen)                                                                                      \
    X(ModuleBevoegdheden, TModuleBevoegdheden)                                                                        \
    X(ModuleGroepen, TModuleGroepen)                                                                                  \
    X(Modules, TModules)                                                                                              \
    X(ModuleVarianten, TModuleVarianten)                                                                              \
    X(ModuleVariantInOpleidingsVarianten, TModuleVariantInOpleidingsVarianten)                                        \
    X(Opleidingen, TOpleidingen)                                                                                      \
    X(OpleidingsBevoegdheden, TOpleidingsBevoegdheden)                                                                \
    X(OpleidingsGebiedBevoegdheden, TOpleidingsGebiedBevoegdheden)                                                    \
    X(OpleidingsGebieden, TOpleidingsGebieden)                                                                        \
    X(OpleidingsTypes, TOpleidingsTypes)                                                                              \
    X(OpleidingsVarianten, TOpleidingsVarianten)                                                                      \
    X(Tarieven, TTarieven)                                                                                            \
    X(VerdiendStudiebewijsTypes, TVerdiendStudiebewijsTypes)                                                          \
    X(VestigingsPlaatsen, TVestigingsPlaatsen)

// The parameter lists that are not in TAX_DAVINCI_PLAIN_CODE_LISTS.
#define TAX_DAVINCI_OTHER_CODE_LISTS(X)                                                                               \
    X(CentrumTypes, TCentrumTypes)                                                                                    \
    X(FinancieringsBronTypes, TFinancieringsBronTypes)                                                                \
    X(Landen, TLanden)                                                                                                \
    X(NationaliteitTypes, TNationaliteitTypes)                                                                        \
    X(PlaatsingsWeigeringTypeTypes, TPlaatsingsWeigeringTypeTypes)

#define TAX_ROOT_LIST_OF_CODE_LIST(Prop, ListCls, ItemCls) TAX_ROOT_LIST(ListCls, Prop)
#define TAX_ROOT_LIST_X(Prop, ListCls) TAX_ROOT_LIST(ListCls, Prop)

class SCHOOLCORE_EXPORT TDavinciTaxonomie : public TTaxonomie
{
    // A list appears in the root only if one of the three tables names it. A line in the plain
    // table is enough by itself, since the same table also declares its classes. For the other two
    // the list class has to be declared above as well. The helper macros reorder the arguments:
    // X(Landen, TLanden) becomes TAX_ROOT_LIST(TLanden, Landen), and the item class of a plain
    // entry is dropped. A list named in two tables would be given to the root twice.
    QUMO_CLASS(TDavinciTaxonomie)
    TAX_DAVINCI_PLAIN_CODE_LISTS(TAX_ROOT_LIST_OF_CODE_LIST)
    TAX_DAVINCI_OTHER_CODE_LISTS(TAX_ROOT_LIST_X)
    TAX_DAVINCI_STRUCTURED_LISTS(TAX_ROOT_LIST_X)
public:
    TDavinciTaxonomie();
    // The override makes the compiler check that the destructor of TTaxonomie is virtual, so
    // deleting the root through a TTaxonomie pointer runs this one too.
    ~TDavinciTaxonomie() override;
};

} // namespace Taxonomie
