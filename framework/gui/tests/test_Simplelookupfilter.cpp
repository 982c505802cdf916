// The search line over a list: typing moves to the first row that begins
// with the text in the locate field, else to a row holding it in one of the
// fields in their order; rows stay, and a text nobody has leaves the
// cursor where it was.

#include "widgets/Simplelookupfilter.h"

#include "db/Db.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using FT = TFieldType;

TDataPacket Leerlingen()
{
    TDataPacket p;
    p.Fields = {
        {QStringLiteral("ID"), FT::ftInteger, 0, true, false, true},
        {QStringLiteral("NAAM"), FT::ftString, 30, false, false, false},
        {QStringLiteral("VOORNAAM"), FT::ftString, 30, false, false, false},
        {QStringLiteral("KLAS"), FT::ftString, 10, false, false, false},
    };
    p.Rows = {
        {1, QStringLiteral("Van Peeters"), QStringLiteral("Jan"), QStringLiteral("5A")},
        {2, QStringLiteral("Peeters"), QStringLiteral("An"), QStringLiteral("6B")},
        {3, QStringLiteral("Maes"), QStringLiteral("Noor"), QStringLiteral("5A")},
        {4, QStringLiteral("Claes"), QStringLiteral("Jules"), QStringLiteral("6C")},
    };
    return p;
}

TEST(SimpleLookupFilterFrame, FindsTheBeginningFirstThenAnyFieldInOrder)
{
    TDataSet ds;
    ds.LoadFromPacket(Leerlingen());
    TSimpleLookupFilterFrame zoek;
    zoek.SetDataSet(&ds);
    zoek.SetLocateFieldName(QStringLiteral("NAAM"));
    zoek.SetSearchFieldNames({QStringLiteral("VOORNAAM"), QStringLiteral("KLAS"), QStringLiteral("ONBEKEND")});
    const struct
    {
        const char* Tekst;
        int Id;
    } gevallen[] = {
        {"peet", 2},  // the beginning of a name goes before a name holding it
        {"eeter", 1}, // else the first name holding it
        {"jul", 4},   // else the first names
        {"6c", 4},    // else the classes
        {"  MAES ", 3},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.Tekst);
        ds.First();
        zoek.EZoeken()->setText(QString::fromUtf8(geval.Tekst));
        EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), geval.Id);
    }
    EXPECT_EQ(ds.RecordCount(), 4) << "searching filters nothing out";

    ds.SetRecNo(3);
    EXPECT_FALSE(zoek.Search(QStringLiteral("xyz")));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 3);

    zoek.SetDataSet(nullptr);
    EXPECT_FALSE(zoek.Search(QStringLiteral("Maes")));
    EXPECT_EQ(zoek.LZoeken()->text(), QStringLiteral("&Zoeken:"));
}

} // namespace
