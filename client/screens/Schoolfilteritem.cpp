#include "Schoolfilteritem.h"

#include "rtl/Literal.h"

TSchoolFilterItem::TSchoolFilterItem(QObject* parent, int isID, const QString& descr)
    : QAction(S("Alleen school: %1").arg(descr), parent)
    , FISID(isID)
    , FDescr(descr)
{
    setCheckable(true);
}
