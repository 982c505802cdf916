/*
 * Builds small points models from hand-made periods and subjects, and turns the result back into
 * strings and bytes that a test can compare with a literal. A test fills Periodes and Vakken,
 * binds them to a model with its options, and then builds columns, rows and cells, in that order.
 * With TPuntenFixture the test brings its own model and calls Koppel and then Bouw; TModelBouw
 * holds a model and does both steps in its one Bouw. A model gets the addresses of the two lists,
 * so they have to outlive it. The free functions read a model through its public lists; LaadModel
 * is the one that changes it.
 */
#pragma once
// The small period and subject fixture the points-model tests build on, and
// readable descriptions of a model's grid.
//
// Periods, in order: P1 (points, scale 20), L1 (list), T1 (sum of P1),
// W1 (weight total of P1), O1 (remark total of P1), B1 (buis-point total,
// only when asked for). Subjects: block B1 with subject V1 (parts O11, O12),
// block B2 with subject V2 (part O21).

#include "Puntenmodel.h"
#include "Rapporten.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QStringList>

// The named pointers are what the Add calls of Periodes and Vakken returned, so they are good for
// as long as the item stays in its list. A test that removes an item must not use its pointer
// afterwards.
struct TPuntenFixture
{
    TPeriodeDefs Periodes;
    TVakkenModel Vakken;

    TPeriodeDef* P1 = nullptr;
    TPeriodeDef* L1 = nullptr;
    TPeriodeDef* T1 = nullptr;
    TPeriodeDef* W1 = nullptr;
    TPeriodeDef* O1 = nullptr;
    TVakkenBlokDef* Blok1 = nullptr;
    TVakkenBlokDef* Blok2 = nullptr;
    TVakDef* V1 = nullptr;
    TVakDef* V2 = nullptr;
    TVakOnderdeelDef* O11 = nullptr;
    TVakOnderdeelDef* O12 = nullptr;
    TVakOnderdeelDef* O21 = nullptr;

    // P1 comes first because the totals name it in their terms. The ids show the nesting: block
    // 100 holds subject 110, which holds parts 111 and 112. The optional total has code BU and no
    // pointer here, so a test reaches it through Periodes.
    explicit TPuntenFixture(bool metBuisPunt = false)
    {
        P1 = Periode(11, "P1", "Periode 1", ptPunt);
        // Replaces the 100 that Periode gives each new period, so P1 differs in scale from the
        // rest.
        P1->SetSchaal(20);
        L1 = Periode(12, "L1", "Lijst", ptLijst);
        T1 = Totaal(13, "T1", ttSom);
        W1 = Totaal(14, "W1", ttGewichtWeging);
        O1 = Totaal(15, "O1", ttOpmerking);
        if (metBuisPunt)
            Totaal(16, "BU", ttBuisPunt);

        Blok1 = Blok(100, "B1");
        V1 = Vak(Blok1, 110, "V1");
        O11 = Onderdeel(V1, 111, "O11");
        O12 = Onderdeel(V1, 112, "O12");
        Blok2 = Blok(200, "B2");
        V2 = Vak(Blok2, 210, "V2");
        O21 = Onderdeel(V2, 211, "O21");
    }

    TPeriodeDef* Periode(int id, const char* code, const char* omschrijving, TPeriodeType type)
    {
        TPeriodeDef* p = Periodes.AddPeriode();
        p->SetID(id);
        p->SetCode(QString::fromLatin1(code));
        p->SetOmschrijving(QString::fromLatin1(omschrijving));
        p->SetPeriodeType(type);
        p->SetSchaal(100);
        return p;
    }

    // The code doubles as the description, so T1 is described as "T1". The terms are fixed to P1
    // and bound at once, which is why P1 must be in the list before the first total is made.
    TPeriodeDef* Totaal(int id, const char* code, TTotaalType type)
    {
        TPeriodeDef* p = Periode(id, code, code, ptTotaal);
        p->TotaalDef().SetTotaalType(type);
        p->TotaalDef().SetAsString(QStringLiteral("P1"));
        p->TotaalDef().Termen().BindPeriodes();
        return p;
    }

    TVakkenBlokDef* Blok(int id, const char* code)
    {
        TVakkenBlokDef* b = Vakken.VakkenBlokken().AddBlok();
        Vul(*b, id, code);
        return b;
    }

    TVakDef* Vak(TVakkenBlokDef* blok, int id, const char* code)
    {
        TVakDef* v = blok->Vakken().AddVak();
        Vul(*v, id, code);
        return v;
    }

    TVakOnderdeelDef* Onderdeel(TVakDef* vak, int id, const char* code)
    {
        TVakOnderdeelDef* o = vak->VakOnderdelen().AddVakonderdeel();
        Vul(*o, id, code);
        return o;
    }

    // Static, so that TModelBouw can use it without a fixture. It sets weight 1, so a caller that
    // wants another weight sets it after this call. The code is read as Latin-1: keep it plain
    // ASCII.
    static void Vul(TVakRijDef& def, int id, const char* code)
    {
        def.SetID(id);
        def.SetCode(QString::fromLatin1(code));
        def.SetOmschrijving(QStringLiteral("Omschrijving ") + QString::fromLatin1(code));
        def.SetSchaal(100);
        def.SetWeging(1);
    }

    // A model bound to the fixture, with these options.
    void Koppel(TPuntenModel& model) { Koppel(model, model.Options().VakOptions(), model.Options().PeriodeOptions()); }
    // Binds and sets options but builds nothing, so a test can follow it either with Bouw or with
    // LaadModel, which takes the grid from a stream. Declare the fixture before the model, so that
    // the model is destroyed first.
    void Koppel(TPuntenModel& model, const TVakOptions& vak, const TPeriodeOptions& periode)
    {
        model.Cols().SetPeriodeDefs(&Periodes);
        model.Rows().SetVakkenModel(&Vakken);
        model.Options().SetVakOptions(vak);
        model.Options().SetPeriodeOptions(periode);
    }
    // Cells come last, since a cell stands at a column and a row. The options must be set by now,
    // because they decide which columns and rows there are.
    void Bouw(TPuntenModel& model)
    {
        model.BuildCols();
        model.BuildRows();
        model.BuildCells();
    }
};

// "Rijhoofding", "P1", "[P1]" ...: the column types and periods.
inline QStringList KolomBeschrijving(const TPuntenModel& model)
{
    QStringList result;
    for (int i = 0; i < model.Cols().Count(); ++i) {
        const TColDef* col = model.Cols().Items(i);
        // A column without a period gives an empty code, so a period column that lost its period
        // reads "per " with nothing after it. With a period, P1 gives "per P1" and, scaled, "[per
        // P1]".
        QString code = col->PeriodeDef() != nullptr ? col->PeriodeDef()->Code() : QString();
        switch (col->ColType()) {
        case cdtRowCode: result << QStringLiteral("code"); break;
        case cdtRowHeader: result << QStringLiteral("naam"); break;
        case cdtPeriode: result << QStringLiteral("per ") + code; break;
        case cdtTotaal: result << QStringLiteral("tot ") + code; break;
        case cdtScaledPeriode: result << QStringLiteral("[per ") + code + QStringLiteral("]"); break;
        case cdtScaledTotaal: result << QStringLiteral("[tot ") + code + QStringLiteral("]"); break;
        case cdtOpmerking: result << QStringLiteral("opm ") + code; break;
        case cdtCustom: result << QStringLiteral("extra"); break;
        // An unexpected type still takes one place in the list, so the comparison fails at that
        // column and the others keep their positions.
        default: result << QStringLiteral("?"); break;
        }
    }
    return result;
}

// "K", "H", "T:TOTRPT", "B:B1<TOTRPT", "O:O11<V1" ...: type, code and parent.
inline QStringList RijBeschrijving(const TPuntenModel& model)
{
    QStringList result;
    for (int i = 0; i < model.Rows().Count(); ++i) {
        const TRowDef* row = model.Rows().Items(i);
        QString text;
        switch (row->RowType()) {
        case rdtColCode: text = QStringLiteral("K"); break;
        case rdtColHeader: text = QStringLiteral("H"); break;
        case rdtRapportTotaal: text = QStringLiteral("T:"); break;
        case rdtBlokTotaal: text = QStringLiteral("B:"); break;
        case rdtVakTotaal: text = QStringLiteral("V:"); break;
        case rdtVakOnderdeel: text = QStringLiteral("O:"); break;
        case rdtCustom: text = QStringLiteral("X:"); break;
        default: text = QStringLiteral("?:"); break;
        }
        // The colon marks the texts that need a code. "K" and "H" have none and stay as they are,
        // while "B:" becomes "B:B1" and, below the report total, "B:B1<TOTRPT".
        if (text.endsWith(QLatin1Char(':')))
            text += row->Code();
        if (row->Parent() != nullptr)
            text += QStringLiteral("<") + row->Parent()->Code();
        result << text;
    }
    return result;
}

// The codes of a row's children, in their order.
inline QStringList Kinderen(const TRowDef& row)
{
    QStringList result;
    for (TRowDef* child : row.Children())
        result << child->Code();
    return result;
}

// The stream as SaveToStream writes it, without the blob field around it. Two models can be
// compared byte for byte this way.
inline QByteArray ModelStroom(const TPuntenModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    model.SaveToStream(buffer);
    return bytes;
}

// Takes the bytes by value because QBuffer wants a pointer to an array it may change. Bind the
// model to its periods and subjects first, as the callers do, so that loaded columns and rows can
// be matched with them.
inline void LaadModel(TPuntenModel& model, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    model.LoadFromStream(buffer);
}

// A points model over period and subject models that a test fills itself,
// with look-ups of cells by column type, period code and row code.
struct TModelBouw
{
    TPeriodeDefs Periodes;
    TVakkenModel Vakken;
    // Declared last: it refers to the lists above and goes first.
    TPuntenModel Model;

    TPeriodeDef* Punt(int id, const char* code, const char* omschrijving = nullptr, int schaal = 100)
    {
        TPeriodeDef* p = Periodes.AddPeriode();
        p->SetID(id);
        p->SetCode(QString::fromUtf8(code));
        p->SetOmschrijving(QString::fromUtf8(omschrijving != nullptr ? omschrijving : code));
        p->SetPeriodeType(ptPunt);
        p->SetSchaal(schaal);
        return p;
    }

    // `termen` as a total's text: "P1+2*P2".
    TPeriodeDef* Totaal(int id, const char* code, TTotaalType type, const char* termen, int schaal = 100)
    {
        // Starts as a points period and then becomes a total. The terms are bound here, so first
        // add the periods that the text names.
        TPeriodeDef* p = Punt(id, code, code, schaal);
        p->SetPeriodeType(ptTotaal);
        p->TotaalDef().SetTotaalType(type);
        p->TotaalDef().SetAsString(QString::fromUtf8(termen));
        p->TotaalDef().Termen().BindPeriodes();
        return p;
    }

    TVakkenBlokDef* Blok(int id, const char* code)
    {
        TVakkenBlokDef* b = Vakken.VakkenBlokken().AddBlok();
        TPuntenFixture::Vul(*b, id, code);
        return b;
    }

    TVakDef* Vak(TVakkenBlokDef* blok, int id, const char* code, int weging = 1)
    {
        TVakDef* v = blok->Vakken().AddVak();
        TPuntenFixture::Vul(*v, id, code);
        // Has to follow Vul, which resets the weight to 1.
        v->SetWeging(weging);
        return v;
    }

    TVakOnderdeelDef* Onderdeel(TVakDef* vak, int id, const char* code, int weging = 1)
    {
        TVakOnderdeelDef* o = vak->VakOnderdelen().AddVakonderdeel();
        TPuntenFixture::Vul(*o, id, code);
        o->SetWeging(weging);
        return o;
    }

    void Bouw(const TVakOptions& vak, const TPeriodeOptions& periode = {})
    {
        Model.Cols().SetPeriodeDefs(&Periodes);
        Model.Rows().SetVakkenModel(&Vakken);
        Model.Options().SetVakOptions(vak);
        Model.Options().SetPeriodeOptions(periode);
        Model.BuildCols();
        Model.BuildRows();
        Model.BuildCells();
    }

    // The first column of the type bound to the period code (or without
    // period for an empty code); -1 when none.
    int Kol(TColDefType type, const char* periode = "") const
    {
        for (int i = 0; i < Model.Cols().Count(); ++i) {
            const TColDef* col = Model.Cols().Items(i);
            // A column without a period gets a null string, which Qt compares as equal to the
            // empty default of the parameter. That is how Kol(cdtRowHeader) finds the name column.
            const QString code = col->PeriodeDef() != nullptr ? col->PeriodeDef()->Code() : QString();
            if (col->ColType() == type && code == QString::fromUtf8(periode))
                return i;
        }
        return -1;
    }

    // The first row with the resolved code; "K" and "H" for the header rows.
    int Rij(const char* code) const
    {
        const QString tekst = QString::fromUtf8(code);
        for (int i = 0; i < Model.Rows().Count(); ++i) {
            const TRowDef* row = Model.Rows().Items(i);
            // Header rows are matched by type alone and the other rows by code alone. A subject
            // coded "K" is therefore hidden behind a code row that stands above it.
            if ((row->RowType() == rdtColCode && tekst == QStringLiteral("K")) ||
                (row->RowType() == rdtColHeader && tekst == QStringLiteral("H")) ||
                ((row->RowType() != rdtColCode && row->RowType() != rdtColHeader) && row->Code() == tekst))
                return i;
        }
        return -1;
    }

    TCellDef* Cel(TColDefType type, const char* periode, const char* rij) const
    {
        // A failed look-up passes its -1 on to GetCell unchecked, so ask for a column and a row
        // that the options really produce.
        return Model.GetCell(Kol(type, periode), Rij(rij));
    }
};
