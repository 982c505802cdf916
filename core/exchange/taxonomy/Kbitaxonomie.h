#pragma once
// The KBI taxonomy: the code lists of the integration and language-learning
// register. Every item has a code, a name and a validity (TKBICodeNaamType);
// a few add the code of an item of another list, and the house counters
// carry an address.
//
//     TKBITaxonomie taxonomie;                     // or a reader's model
//     TTest* test = taxonomie.Testen()->GetItem(0);
//     QString type = test->TestTypeCode();

#include "exchange/taxonomy/Davincitaxonomie.h"
#include "exchange/taxonomy/Taxonomiebase.h"

namespace Taxonomie {

// The item of most KBI lists; its key text is its code.
class SCHOOLCORE_EXPORT TKBICodeNaamType : public TSleutel
{
    QUMO_CLASS(TKBICodeNaamType)
    TAX_PROP_STR(Code)
    TAX_PROP_STR(Naam)
    TAX_PROP_DATE(GeldigVanaf)
    TAX_PROP_DATE(GeldigTot)
public:
    ~TKBICodeNaamType() override;
    QString SleutelString() const override;
};

// Property, list class, item class; node names are the class names without
// "T" (some begin with a lower-case letter, as the file spells them).
#define TAX_KBI_PLAIN_LISTS(X)                                                                                        \
    X(Leervaardigheden, TLeervaardigheden, Tleervaardigheid)                                                          \
    X(AlfabetiseringsNiveaus, TAlfabetiseringsNiveaus, TalfabetiseringsNiveau)                                        \
    X(TalenKennisNiveaus, TTalenKennisNiveaus, TTalenKennisNiveau)                                                    \
    X(Perspectieven, TPerspectieven, TPerspectief)                                                                    \
    X(TrajectStatussen, TTrajectStatussen, TTrajectStatus)                                                            \
    X(SignaalOperaties, TsignaalOperaties, TsignaalOperatie)                                                          \
    X(TestTypes, TTestTypes, TTestType)                                                                               \
    X(BehaaldNiveaus, TBehaaldNiveaus, TBehaaldNiveau)                                                                \
    X(AfsprakenTypes, TAfsprakenTypes, TAfspraakType)                                                                 \
    X(AfspraakAanwezigheden, TAfspraakAanwezigheden, TAfspraakAanwezigheidType)                                       \
    X(GeslotenAanbod, TGeslotenAanbod, TGeslotenAanbodType)                                                           \
    X(CentrumSpecifiekeInfos, TCentrumSpecifiekeInfos, TCentrumSpecifiekeInfoType)                                    \
    X(KaapProjecten, TKaapProjecten, TKaapProjectType)                                                                \
    X(SpecialeVragen, TSpecialeVragen, TSpecialeVraagType)                                                            \
    X(VerificatieDocumentTypes, TVerificatieDocumentTypes, TVerificatieDocumentType)                                  \
    X(AttestTypes, TAttestTypes, TAttestType)                                                                         \
    X(OpvolgingenHvn, TOpvolgingenHvn, TOpvolgingHvnType)                                                             \
    X(VoorrangCursisten, TVoorrangCursisten, TVoorrangCursistType)                                                    \
    X(OefenKansen, TOefenKansen, TOefenKansType)                                                                      \
    X(OmgevingsFactoren, TOmgevingsFactoren, TOmgevingsFactorType)                                                    \
    X(Motivaties, TMotivaties, TMotivatieType)                                                                        \
    X(NicheTrajecten, TNicheTrajecten, TNicheTrajectType)                                                             \
    X(RedenenToeleiding, TRedenenToeleiding, TRedenToeleidingType)                                                    \
    X(TaalkennisLeesNiveaus, TTaalkennisLeesNiveaus, TTaalkennisLeesNiveauType)

#define TAX_DECLARE_KBI_LIST(Prop, ListCls, ItemCls)                                                                  \
    class SCHOOLCORE_EXPORT ItemCls : public TKBICodeNaamType                                                         \
    {                                                                                                                 \
        QUMO_CLASS(ItemCls)                                                                                           \
    };                                                                                                                \
    TAX_DECLARE_LIST(ListCls, ItemCls)

TAX_KBI_PLAIN_LISTS(TAX_DECLARE_KBI_LIST)

// List node "trajectTypes", item node "trajectType".
class SCHOOLCORE_EXPORT TKBITrajectType : public TKBICodeNaamType
{
    QUMO_CLASS(TKBITrajectType)
};
TAX_DECLARE_LIST(TKBITrajectTypes, TKBITrajectType)

// List node "SignaalTypes", item node "SignaalType".
class SCHOOLCORE_EXPORT TKBISignaalType : public TKBICodeNaamType
{
    QUMO_CLASS(TKBISignaalType)
};
TAX_DECLARE_LIST(TKBISignaalTypes, TKBISignaalType)

class SCHOOLCORE_EXPORT TTest : public TKBICodeNaamType
{
    QUMO_CLASS(TTest)
    // The code of a test type.
    TAX_PROP_STR(TestTypeCode)
};
TAX_DECLARE_LIST(TTesten, TTest)

class SCHOOLCORE_EXPORT TTestVersie : public TKBICodeNaamType
{
    QUMO_CLASS(TTestVersie)
    // The code of a test.
    TAX_PROP_STR(TestCode)
};
TAX_DECLARE_LIST(TTestVersies, TTestVersie)

class SCHOOLCORE_EXPORT TResultaatNiveau : public TKBICodeNaamType
{
    QUMO_CLASS(TResultaatNiveau)
    TAX_PROP_STR(TestCode)
};
TAX_DECLARE_LIST(TResultaatNiveaus, TResultaatNiveau)

// A house counter of a House of Dutch; its key text is huisLoketId.
class SCHOOLCORE_EXPORT THuisLoketType : public TSleutel
{
    QUMO_CLASS(THuisLoketType)
    TAX_PROP_STR(huisId)
    TAX_PROP_STR(huisLoketId)
    TAX_PROP_CHILD(TAdres, Adres)
public:
    ~THuisLoketType() override;
    QString SleutelString() const override;
};
TAX_DECLARE_LIST(THuisLoketten, THuisLoketType)

#define TAX_KBI_OTHER_LISTS(X)                                                                                        \
    X(KBITrajectTypes, TKBITrajectTypes)                                                                              \
    X(KBISignaalTypes, TKBISignaalTypes)                                                                              \
    X(Testen, TTesten)                                                                                                \
    X(TestVersies, TTestVersies)                                                                                      \
    X(ResultaatNiveaus, TResultaatNiveaus)                                                                            \
    X(HuisLoketten, THuisLoketten)

class SCHOOLCORE_EXPORT TKBITaxonomie : public TTaxonomie
{
    QUMO_CLASS(TKBITaxonomie)
    TAX_KBI_PLAIN_LISTS(TAX_ROOT_LIST_OF_CODE_LIST)
    TAX_KBI_OTHER_LISTS(TAX_ROOT_LIST_X)
public:
    TKBITaxonomie();
    ~TKBITaxonomie() override;
};

} // namespace Taxonomie
