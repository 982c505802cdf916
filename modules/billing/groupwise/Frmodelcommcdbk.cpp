#include "groupwise/Frmodelcommcdbk.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"

ToDelCommCDbkForm::ToDelCommCDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent)
{
    SetCaption(S("Orderadm verk : Verwijdering documenten : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Verwijdering documenten verkopen"));
}

ToDelCommCSCLevDbkForm::ToDelCommCSCLevDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("3"), S("3"), S("3"))
{
    SetCaption(S("Fact : Leveringen-Groepsgewijs-Verwijdering documenten : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze verwijdering leveringen"));
    CDSDetailboeken->AddNamedFilter(S("Detailboeken"), S("(DB_SalesPurch = 'C') and (TypeDetailBoek = '3')"), false, 0,
                                    true);
}

ToDelCommCSCFacDbkForm::ToDelCommCSCFacDbkForm(QWidget* parent)
    : ToDetailboekSelForm(parent, S("C"), S("5"), S("6"), S("6"))
{
    SetCaption(S("Fact : Facturen/creditnota's-Groepsgewijs-Verwijdering documenten : overzicht detailboeken"));
    SetTabCaption(S("Detailboeken"));
    SetGroup(S("Groepsgewijze verwijdering facturen"));
    CDSDetailboeken->AddNamedFilter(
        S("Detailboeken"), S("(DB_SalesPurch = 'C') and ((TypeDetailboek = '5') or (TypeDetailboek = '6'))"), false, 0,
        true);
}
