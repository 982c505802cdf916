/*
 * Matches module and unit codes from an Excel sheet to existing records and links each pair by
 * their ids, for two kinds of sheet set out in one table. For a row, AllowRow looks up both ids
 * and keeps them in the object, and the callbacks set in BindFields hand those ids to the import
 * instead of the cell text. The lookups share the same code padding. Apart from the import,
 * ExportScript turns code pairs into SQL procedure calls.
 */
#include "Concordantieimport.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"

namespace Concordantie {

namespace {

const TSoort cSoorten[] = {
    {1, "concordantie", "Concordantie HBO", 6, 14, 1, "VOM_CODE", 1502},
    {2, "Concordantie_SVWO", "Concordantie SVWO", 7, 9, 2, "VMV_CODE", 1503},
};

} // namespace

const TSoort& Soort(int kind)
{
    for (const TSoort& soort : cSoorten)
        if (soort.Kind == kind)
            return soort;
    Qumoutils::RaiseQumoError(S("Onbekende soort concordantie %1").arg(kind));
}

// Unreadable text counts as -1 and gives "-0001", which the lookups then pad and search like any
// other code; "12" gives "0012".
QString VierCijfers(const QString& cel)
{
    bool ok = false;
    int getal = cel.trimmed().toInt(&ok);
    if (!ok)
        getal = -1;
    // Widening to 64 bits before qAbs keeps the lowest int value from overflowing.
    const QString cijfers = QString::number(qAbs(qint64(getal))).rightJustified(4, QLatin1Char('0'));
    return getal < 0 ? S("-") + cijfers : cijfers;
}

QString Opvullen(const QString& code, int breedte)
{
    // Pads on the left and leaves longer codes whole: "0012" at width 6 becomes "000012".
    return code.rightJustified(breedte, QLatin1Char('0'));
}

int SoortVanAntwoord(const QString& antwoord)
{
    // Case is ignored but spaces are not, so " j" is refused.
    const QString a = antwoord.toLower();
    if (a == S("j"))
        return 1;
    if (a == S("n"))
        return 2;
    Qumoutils::RaiseQumoError(S("Geen geldig antwoord. Enkel J of N"));
}

QByteArray ExportScript(const QList<TPaar>& paren)
{
    const auto literal = [](const QString& tekst) {
        QString t = tekst.trimmed();
        // Doubling the quote keeps an apostrophe inside the SQL literal.
        t.replace(QLatin1Char('\''), S("''"));
        return S("'") + t + S("'");
    };
    QString script;
    int aantal = 0;
    for (const TPaar& paar : paren) {
        script += S("EXECUTE PROCEDURE IMPORTEENHVWOMODULECONCORDANTIE(") + literal(paar.ModuleVariant) + S(", ")
                  + literal(paar.Eenheid) + S(");\r\n");
        // A progress line follows each hundredth call, so 250 pairs give two.
        if (++aantal % 100 == 0)
            script += S("Display Concordantie VWO Module / Eenheid aanpassen (") + QString::number(aantal) + S(");\r\n");
    }
    return script.toLatin1();
}

} // namespace Concordantie

TVWOEenheidVWOModuleConcordantieImport::TVWOEenheidVWOModuleConcordantieImport(const Concordantie::TSoort& soort,
                                                                               TDataSet* eenheden,
                                                                               TDataSet* moduleVarianten)
    : FSoort(soort)
    , FEenheden(eenheden)
    , FModuleVarianten(moduleVarianten)
{
    SetStartAtRow(soort.EersteRij);
}

void TVWOEenheidVWOModuleConcordantieImport::BindFields()
{
    // Clearing first keeps a second bind from adding both columns again.
    FieldMap().Clear();
    TColFieldMapItem* module = FieldMap().AddMapItem(S("EMC_MODULEVARIANT_FK"), FSoort.ModuleKolom, false);
    module->OnGetCellValue = [this](TColFieldMapItem&, TField*, QString& text) { text = QString::number(FModuleVariant); };
    TColFieldMapItem* eenheid = FieldMap().AddMapItem(S("EMC_OFFEENHEID_FK"), FSoort.EenheidKolom, false);
    eenheid->OnGetCellValue = [this](TColFieldMapItem&, TField*, QString& text) { text = QString::number(FEenheid); };
    TExcelImport::BindFields();
}

qint64 TVWOEenheidVWOModuleConcordantieImport::ZoekEenheid(const QString& cel) const
{
    const QString tekst = Concordantie::VierCijfers(cel);
    // Locate moves the cursor of the shared dataset, and the id is read from that row.
    if (!FEenheden->Locate(S("OE_CODE"), QVariant(Concordantie::Opvullen(tekst, 6)), loCaseInsensitive))
        Qumoutils::RaiseQumoError(S("Geen geldige eenheid: \"%1\"").arg(tekst));
    return FEenheden->FieldByName(S("OE_ID"))->AsLargeInt();
}

qint64 TVWOEenheidVWOModuleConcordantieImport::ZoekModule(const QString& cel) const
{
    const QString tekst = Concordantie::VierCijfers(cel);
    // The search field depends on the kind, but the id returned is VMV_ID for both, so the dataset
    // must hold that field too.
    if (!FModuleVarianten->Locate(S(FSoort.ModuleVeld), QVariant(Concordantie::Opvullen(tekst, 8)),
                                  loCaseInsensitive)) {
        if (FSoort.Kind == 1)
            Qumoutils::RaiseQumoError(
                S("Geen geldige module of module niet gekoppeld aan modulevariant: \"%1\"").arg(tekst));
        Qumoutils::RaiseQumoError(S("Geen geldige module variant: \"%1\"").arg(tekst));
    }
    return FModuleVarianten->FieldByName(S("VMV_ID"))->AsLargeInt();
}

bool TVWOEenheidVWOModuleConcordantieImport::AllowRow()
{
    const QString module = CellText(FSoort.ModuleKolom);
    const QString eenheid = CellText(FSoort.EenheidKolom);
    if (module.isEmpty() || eenheid.isEmpty())
        return false;
    // Resetting both ids keeps a failed lookup from leaving those of the previous row.
    FModuleVariant = -1;
    FEenheid = -1;
    FModuleVariant = ZoekModule(module);
    FEenheid = ZoekEenheid(eenheid);
    // A pair already in the target dataset is skipped.
    return !Dataset()->Locate(S("EMC_MODULEVARIANT_FK;EMC_OFFEENHEID_FK"),
                              QVariantList{FModuleVariant, FEenheid});
}
