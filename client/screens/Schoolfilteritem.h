#pragma once
// One institution of a list's school filter menu: a radio item that checks
// itself when clicked and carries the institution's id and the text a
// caption shows for it.
//
//     auto* item = new TSchoolFilterItem(menu, isID, S("%1 (%2 %3)").arg(...));
//     // item->text() == "Alleen school: " + descr

#include "basescreens_export.h"

#include <QAction>
#include <QString>

class BASESCREENS_EXPORT TSchoolFilterItem : public QAction
{
public:
    TSchoolFilterItem(QObject* parent, int isID, const QString& descr);
    int FISID;
    QString FDescr;
};
