#pragma once
// What the statistics tests read from a screen: the bars of a chart and the
// rows of a grouping's dataset.

#include "Datasetkolom.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "widgets/Qumoctrls.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace Statrijen {

// "label=value" of every bar of a chart.
inline QStringList Bars(const TBarChart& chart)
{
    QStringList bars;
    for (int i = 0; i < chart.BarCount(); ++i)
        bars << chart.Bar(i).Label + S("=") + QString::number(chart.Bar(i).Value);
    return bars;
}

// The shown texts of the fields of every row, joined by "|".
inline QStringList Rijen(TDataSet& ds, std::initializer_list<const char*> fields)
{
    QStringList rijen;
    for (const char* field : fields) {
        const QStringList waarden = Datasetkolom::Teksten(ds, field);
        for (int i = 0; i < waarden.size(); ++i) {
            if (rijen.size() <= i)
                rijen << waarden[i];
            else
                rijen[i] += S("|") + waarden[i];
        }
    }
    return rijen;
}

} // namespace Statrijen
