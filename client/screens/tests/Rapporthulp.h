#pragma once
// What the grade-sheet tests of this library share: the bytes the grade
// model writes into a blob field, and a small points model.

#include "Puntenmodel.h"
#include "Rapporten.h"
#include "Rekenblad.h"
#include "rtl/Literal.h"

#include "db/Qumoclientdataset.h"

#include <QByteArray>
#include <QString>

namespace Rapporthulp {

// What the landed grade model writes into a blob field.
template <class T>
QByteArray BlobVan(const T& object)
{
    TQumoClientDataSet ds;
    ds.FieldDefs().Add(S("BLOB"), TFieldType::ftBlob);
    ds.CreateDataSet();
    ds.Append();
    object.SaveToBlobField(*ds.FieldByName(S("BLOB")));
    ds.Post();
    return ds.FieldByName(S("BLOB"))->AsBytes();
}

// A small points model: period P1 (scale 20), block B1 with subject WIS
// (parts WIS1 and WIS2, WIS2 weighing 3) and subject totals.
struct TKleinModel
{
    TPeriodeDefs Periodes;
    TVakkenModel Vakken;
    // Declared last: it refers to the lists above and goes first.
    TPuntenModel Model;

    TKleinModel()
    {
        TPeriodeDef* p1 = Periodes.AddPeriode();
        p1->SetID(1);
        p1->SetCode(S("P1"));
        p1->SetOmschrijving(S("Periode 1"));
        p1->SetPeriodeType(ptPunt);
        p1->SetSchaal(20);
        TVakkenBlokDef* blok = Vakken.VakkenBlokken().AddBlok();
        Vul(*blok, 100, "B1", 1);
        TVakDef* wis = blok->Vakken().AddVak();
        Vul(*wis, 110, "WIS", 1);
        Vul(*wis->VakOnderdelen().AddVakonderdeel(), 111, "WIS1", 1);
        Vul(*wis->VakOnderdelen().AddVakonderdeel(), 112, "WIS2", 3);
        Model.Cols().SetPeriodeDefs(&Periodes);
        Model.Rows().SetVakkenModel(&Vakken);
        Model.Options().SetVakOptions(TVakOptions{voVak});
        Model.BuildCols();
        Model.BuildRows();
        Model.BuildCells();
    }

    static void Vul(TVakRijDef& def, int id, const char* code, int weging)
    {
        def.SetID(id);
        def.SetCode(S(code));
        def.SetOmschrijving(S("Omschrijving ") + S(code));
        def.SetSchaal(100);
        def.SetWeging(weging);
    }
};

} // namespace Rapporthulp
