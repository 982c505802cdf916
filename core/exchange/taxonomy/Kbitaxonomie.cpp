/*
 * Supplies the class registrations and key texts behind the KBI taxonomy: each macro block ties a
 * class to its base and names the properties it carries. The header's two list macros drive the
 * repetitive part: the plain lists are expanded once to register classes and again, with the other
 * lists, to give TKBITaxonomie its root properties. A list added to the header macro therefore
 * reaches both places without an edit here.
 */
#include "exchange/taxonomy/Kbitaxonomie.h"

#include "exchange/taxonomy/Taxonomiertti.h"

namespace Taxonomie {

TAX_BEGIN_CLASS(TKBICodeNaamType, TSleutel)
    TAX_STR(Code) TAX_STR(Naam) TAX_DATE(GeldigVanaf) TAX_DATE(GeldigTot)
TAX_END_CLASS

TKBICodeNaamType::~TKBICodeNaamType() = default;

QString TKBICodeNaamType::SleutelString() const
{
    return Code();
}

// Prop goes unused here; it matters only when the root registers its properties. The row for
// Motivaties yields TMotivatieType based on TKBICodeNaamType and TMotivaties based on
// TTaxonomieList.
#define TAX_REGISTER_KBI_LIST(Prop, ListCls, ItemCls)                                                                 \
    TAX_CLASS_PLAIN(ItemCls, TKBICodeNaamType)                                                                        \
    TAX_CLASS_PLAIN(ListCls, TTaxonomieList)

TAX_KBI_PLAIN_LISTS(TAX_REGISTER_KBI_LIST)

TAX_CLASS_WITH_NODE(TKBITrajectType, TKBICodeNaamType, "trajectType")
TAX_CLASS_WITH_NODE(TKBITrajectTypes, TTaxonomieList, "trajectTypes")
TAX_CLASS_WITH_NODE(TKBISignaalType, TKBICodeNaamType, "SignaalType")
TAX_CLASS_WITH_NODE(TKBISignaalTypes, TTaxonomieList, "SignaalTypes")

TAX_BEGIN_CLASS(TTest, TKBICodeNaamType) TAX_STR(TestTypeCode) TAX_END_CLASS
TAX_CLASS_PLAIN(TTesten, TTaxonomieList)
TAX_BEGIN_CLASS(TTestVersie, TKBICodeNaamType) TAX_STR(TestCode) TAX_END_CLASS
TAX_CLASS_PLAIN(TTestVersies, TTaxonomieList)
TAX_BEGIN_CLASS(TResultaatNiveau, TKBICodeNaamType) TAX_STR(TestCode) TAX_END_CLASS
TAX_CLASS_PLAIN(TResultaatNiveaus, TTaxonomieList)

TAX_BEGIN_CLASS(THuisLoketType, TSleutel)
    TAX_STR(huisId) TAX_STR(huisLoketId) TAX_OBJ(Adres) TAX_NODE("HuisLoketType")
TAX_END_CLASS

THuisLoketType::~THuisLoketType() = default;

QString THuisLoketType::SleutelString() const
{
    // The counter's own id is the key; huisId is an ordinary property.
    return huisLoketId();
}

TAX_CLASS_PLAIN(THuisLoketten, TTaxonomieList)

#define TAX_REGISTER_KBI_ROOT_LIST(Prop, ListCls, ItemCls) TAX_RO_OBJ(Prop)
#define TAX_REGISTER_KBI_OTHER_ROOT_LIST(Prop, ListCls) TAX_RO_OBJ(Prop)

TAX_BEGIN_CLASS(TKBITaxonomie, TTaxonomie)
    TAX_KBI_PLAIN_LISTS(TAX_REGISTER_KBI_ROOT_LIST)
    TAX_KBI_OTHER_LISTS(TAX_REGISTER_KBI_OTHER_ROOT_LIST)
TAX_END_CLASS

TKBITaxonomie::TKBITaxonomie() = default;
TKBITaxonomie::~TKBITaxonomie() = default;

} // namespace Taxonomie
