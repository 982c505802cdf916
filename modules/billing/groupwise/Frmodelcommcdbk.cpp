/*
 * Builds three variants of the detail-book list: each constructor hands its book types to
 * ToDetailboekSelForm, sets two titles and, in the two narrower variants, a filter on sales side
 * and type.
 */
#include "groupwise/Frmodelcommcdbk.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToDelCommCDbkForm::ToDelCommCDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent)
{
    Benoem(S("Orderadm verk : Verwijdering documenten : overzicht detailboeken"),
           S("Verwijdering documenten verkopen"));
}

// The base takes three book types, so the single type 3 fills all of them.
ToDelCommCSCLevDbkForm::ToDelCommCSCLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    Benoem(S("Fact : Leveringen-Groepsgewijs-Verwijdering documenten : overzicht detailboeken"),
           S("Groepsgewijze verwijdering leveringen"));
    FilterBoeken(S("(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')"));
}

// Two types for three places: 6 is given twice.
ToDelCommCSCFacDbkForm::ToDelCommCSCFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    Benoem(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering documenten : overzicht detailboeken"),
           S("Groepsgewijze verwijdering facturen"));
    FilterBoeken(S("(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))"));
}
