#include "Dmlesverdelingsimulatie.h"

#include "comn/Qumoutils.h"
#include "model/Lesverdeling.h"
#include "rtl/Literal.h"

namespace Dmlesverdelingsimulatie {

namespace {

// One column for the whole program, made on first use; the column lists
// that sort on it never own it.
TLVKolom* CoOpdrachtKolom()
{
    static TLVIntegerKolom kolom(S("Sortering Coopdracht"), S("CoOpdrachtSort"), 11);
    return &kolom;
}

} // namespace

void SortDetails(TLesverdelingDetails& Lijnen, TLVKolomLijst& Kolommen, TSortList& List)
{
    // An owning list would free the shared column with its own.
    if (Kolommen.OwnsObjects())
        Qumoutils::RaiseQumoError(S("De sorteerkolommen van een lesverdeling mogen hun kolommen niet bezitten"));
    TLVKolom* coOpdracht = CoOpdrachtKolom();
    const int index = Kolommen.GetKolomIndex(coOpdracht);
    if (index != Kolommen.Count() - 1 || index < 0) {
        Kolommen.Delete(coOpdracht);
        Kolommen.AddKolom(coOpdracht);
    }

    List.BeginUpdate();
    List.SetSortKolommen(&Kolommen);
    List.Clear();
    for (int i = 0; i < Lijnen.Count(); ++i)
        List.AddObject(QString::number(i), Lijnen.Details(i));
    List.EndUpdate();
    List.Sorteer();
}

} // namespace Dmlesverdelingsimulatie
