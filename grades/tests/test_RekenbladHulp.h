#pragma once
// Helpers of the spreadsheet tests: a small class grade matrix, sheets of
// formulas by cell name, and stream bytes.

#include "Rapporten.h"
#include "Rekenblad.h"
#include "rtl/Literal.h"

#include "script/Scriptvalue.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <ostream>
#include <utility>

inline void PrintTo(const TScriptValue& value, std::ostream* os)
{
    *os << value.KindName().toStdString() << '(' << Variants::VarToStr(value).toStdString() << ')';
}

namespace RekenbladHulp {

// Subjects Wiskunde (WIS, id 10) and Frans (FR, id 11); periods "Periode 1"
// (P1, id 1), "Examen" (EX, id 2), "Attitude" (ATT, id 3, a list period)
// and "Leeg" (LG, id 4, no grades); pupils with LL_ID 101..105.
// Wiskunde P1: 7500, 4000, 9000, 6000, -1; Frans P1: 'A' (-65) for pupil 0;
// Attitude: -1002 for pupil 0, -1000 for pupil 1.
inline void VulKlas(TKlasPunten& punten)
{
    punten.ClearMaps();
    punten.AddVak(S("Wiskunde"), S("WIS"), 10);
    punten.AddVak(S("Frans"), S("FR"), 11);
    punten.AddPeriode(S("Periode 1"), S("P1"), 1, 0);
    punten.AddPeriode(S("Examen"), S("EX"), 2, 1);
    punten.AddPeriode(S("Attitude"), S("ATT"), 3, 2);
    punten.AddPeriode(S("Leeg"), S("LG"), 4, 3);
    for (int i = 0; i < 5; ++i)
        punten.AddLeerling(200 + i, 300 + i, 101 + i);
    punten.AllocatePuntenFromMaps();
    const int wis[] = {7500, 4000, 9000, 6000, -1};
    for (int l = 0; l < 5; ++l) {
        punten.SetPunten(l, 0, 0, qint16(wis[l]));
        // Examen: 9000 for everybody, a class sum of 45000.
        punten.SetPunten(l, 0, 1, 9000);
    }
    punten.SetPunten(0, 1, 0, -65);
    punten.SetPunten(0, 0, 2, -1002);
    punten.SetPunten(1, 0, 2, -1000);
    punten.AddOpmerking(101, 10, 1, S("Goed <b>gewerkt</b> & \"netjes\""));
    punten.SetCurrentLeerling(0);
}

// A sheet of `cols` x `rows` cells; rows and columns get the given types.
inline void MaakBlad(TRekenBlad& blad, int cols, int rows)
{
    blad.RowInfo().Clear();
    blad.ColInfo().Clear();
    for (int r = 0; r < rows; ++r)
        blad.RowInfo().Add()->SetRowType(rtVakOnderdeel);
    for (int c = 0; c < cols; ++c)
        blad.ColInfo().Add()->SetColType(ctPeriode);
    blad.AllocateCells();
    // The standard styles and one extra.
    for (int i = 0; i <= Rekenblad::fiCustom; ++i) {
        TFontDef font;
        font.SetName(S("Arial"));
        font.SetSize(qint8(8 + i));
        font.SetColor(i);
        blad.AddFont(font);
    }
}

// formula: cell name, value formula.
inline void ZetFormules(TRekenBlad& blad, std::initializer_list<std::pair<const char*, const char*>> formules)
{
    for (const auto& [naam, code] : formules)
        blad.CellByName(S(naam))->SetCode(S(code));
}

inline void CompileerEnLaad(TRekenBlad& blad)
{
    blad.ClearProgram();
    blad.Compile();
    blad.LoadMachineCode();
}

template <class T>
QByteArray Bytes(const T& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    object.SaveToStream(buffer);
    return bytes;
}

inline void Laad(TRekenBlad& blad, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    blad.LoadFromStream(buffer);
}

} // namespace RekenbladHulp
