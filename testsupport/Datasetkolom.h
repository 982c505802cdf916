#pragma once
// One field of every row of a data set as a list, for comparing a screen's
// rows with the ones a test expects:
//
//     EXPECT_EQ(Datasetkolom::Waarden(*form->CDSLijst(), "LL_NAAM"),
//               QStringList({"Aerts", "Peeters"}));
//
// Waarden gives the fields' AsString, Teksten their DisplayText. An inactive
// data set gives an empty list; the current row stays where it was.

#include "db/Db.h"

#include <QString>
#include <QStringList>

namespace Datasetkolom {

namespace Detail {

template <class Text> QStringList Column(TDataSet& ds, const char* field, Text text)
{
    QStringList values;
    if (!ds.Active())
        return values;
    const TBookmark bookmark = ds.GetBookmark();
    for (ds.First(); !ds.Eof(); ds.Next())
        values << text(ds.FieldByName(QString::fromLatin1(field)));
    if (ds.BookmarkValid(bookmark))
        ds.GotoBookmark(bookmark);
    return values;
}

} // namespace Detail

inline QStringList Waarden(TDataSet& ds, const char* field)
{
    return Detail::Column(ds, field, [](TField* f) { return f->AsString(); });
}

inline QStringList Teksten(TDataSet& ds, const char* field)
{
    return Detail::Column(ds, field, [](TField* f) { return f->DisplayText(); });
}

} // namespace Datasetkolom
