/*
 * Fills a school-year box by walking the dataset from its first row to its end, and remembers
 * which item equals the work year.
 */
#include "discimus/Discimusschooljaren.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "rtl/Literal.h"

#include <QComboBox>

namespace Discimusschooljaren {

namespace {

int Waarde(TDataSet& jaren, TJaarWaarde waarde)
{
    switch (waarde) {
    case TJaarWaarde::Jaar:
        // A code "20242025" gives 2024 here; text that does not start with four digits gives 0.
        return jaren.FieldByName(S("SJ_CODE"))->AsString().left(4).toInt();
    case TJaarWaarde::Code:
        return jaren.FieldByName(S("SJ_CODE"))->AsInteger();
    case TJaarWaarde::ID:
        break;
    }
    return jaren.FieldByName(S("SJ_ID"))->AsInteger();
}

} // namespace

int Vul(TDataSet& jaren, QComboBox& box, TJaarWaarde waarde)
{
    // The work year is taken in the same unit as the items, an id or a year, or the comparison
    // below would find nothing.
    const int werkjaar = waarde == TJaarWaarde::ID ? Adminprefs::WerkJaarID() : Adminprefs::WerkJaar();
    box.clear();
    int gekozen = -1;
    for (jaren.First(); !jaren.Eof(); jaren.Next()) {
        const int item = Waarde(jaren, waarde);
        box.addItem(jaren.FieldByName(S("SJ_OMSCHRIJVING"))->AsString(), item);
        box.setItemData(box.count() - 1, jaren.FieldByName(S("SJ_ID"))->AsInteger(), Qt::UserRole + 1);
        if (item == werkjaar)
            gekozen = box.count() - 1;
    }
    return gekozen;
}

} // namespace Discimusschooljaren
