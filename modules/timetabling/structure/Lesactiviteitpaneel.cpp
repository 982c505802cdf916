/*
 * Builds the lesson activity part of a screen: a grid on a data source and, as the next widget in
 * the same splitter, a form of look-ups bound to that source. Grid and look-ups share bron, so the
 * form belongs to the current record of the grid.
 */
#include "Lesactiviteitpaneel.h"

#include "Schermdelen.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"
#include "widgets/Lookupedit.h"

#include <QFormLayout>
#include <QSplitter>

namespace Lesactiviteitpaneel {

TQumoDBgrid* Bouw(QSplitter* splitter, TDataSource* bron, const TLijsten& lijsten)
{
    auto* grid = Schermdelen::Grid(splitter, "GLesActiviteiten", bron);
    auto* paneel = new QWidget(splitter);
    auto* form = new QFormLayout(paneel);
    // Each look-up finds its rows in lijst by sleutel, shows tonen and is bound to the field veld
    // of bron; for a room that links LK_ID to LV_LOKAAL_FK.
    const auto lookup = [&](const char* naam, const char* caption, TQumoClientDataSet* lijst,
                            const char* sleutel, const char* tonen, const char* veld) {
        auto* edit = Named<TQumoLookupEdit>(S(naam), paneel);
        edit->SetLookupDataSet(lijst, S(sleutel), S(tonen));
        edit->Bind(bron, S(veld));
        form->addRow(S(caption), edit);
    };
    lookup("LUIngerichtVak", "&Ingericht vak", lijsten.IngVak, "IV_ID", "IV_CODE", "LV_INGERICHTVAK_FK");
    lookup("LULesEenheid", "&Leseenheid", lijsten.LesEenheden, "LE_ID", "LE_CODE", "LV_LESEENHEID_FK");
    lookup("LULesuur", "Le&suur", lijsten.Lesuren, "LU_ID", "LU_OMSCHRIJVING", "LV_LESUUR_FK");
    lookup("LULokaal", "Lo&kaal", lijsten.Lokalen, "LK_ID", "LK_CODE", "LV_LOKAAL_FK");
    lookup("LUOpdracht", "&Opdracht", lijsten.Opdrachten, "OP_ID", "OP_OMSCHRIJVING", "LV_OPDRACHT_FK");
    // Without a staff list the row is not made at all, so callers cannot rely on LUPersoneelslid
    // being there.
    if (lijsten.Personeel)
        lookup("LUPersoneelslid", "&Personeelslid", lijsten.Personeel, "PS_ID", "PS_VOLLEDIGENAAM",
               "LV_PERSONEELSLID_FK");
    return grid;
}

} // namespace Lesactiviteitpaneel
