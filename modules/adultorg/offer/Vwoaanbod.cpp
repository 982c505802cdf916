/*
 * Builds the filter texts, record types and titles of the screens in this folder, and decides
 * whether periods overlap. It keeps no state: results depend on the arguments, and GeenOverlap
 * alone changes one of them, its flags. Text typed by the user has its quotes doubled by
 * Letterlijk before it enters a filter.
 */
#include "Vwoaanbod.h"

#include "rtl/Literal.h"

namespace Vwoaanbod {

namespace {

QString LikeFilter(const char* code, const char* omschrijving, const QString& text)
{
    const QString t = Letterlijk(text);
    // The three values go in with one arg call, so a "%1" typed by the user is not taken for a
    // place marker. The text "ab" gives LIKE '%ab%'; upper case is applied to the description, not
    // to the code.
    return S("(%1 LIKE '%%3%') OR (UPPER(%2) LIKE UPPER('%%3%'))")
        .arg(QString::fromLatin1(code), QString::fromLatin1(omschrijving), t);
}

} // namespace

QString Letterlijk(const QString& text)
{
    // A quote would end the literal in the filter; d'Or becomes d''Or.
    QString result = text;
    return result.replace(u'\'', S("''"));
}

QString ModuleFilter(const QString& text) { return LikeFilter("VOM_CODE", "VOM_OMSCHRIJVING", text); }

QString GroepFilter(const QString& text) { return LikeFilter("VMG_CODE", "VMG_OMSCHRIJVING", text); }

QString GroepTypeFilter(const QString& text)
{
    // An empty filter text instead of P_CODE='', which would look for groups with an empty type.
    if (text.isEmpty())
        return QString();
    return S("(P_CODE='%1')").arg(Letterlijk(text));
}

QString SchoolFilter(int school) { return S("(VWV_SCHOOL_FK=%1)").arg(school); }

QString VariantFilter(int variant, int without)
{
    // Leaves one row out of the result, for instance the row being edited; zero or less leaves
    // none out.
    if (without > 0)
        return S("(CIO_VWOOPLEIDINGSVARIANT_FK=%1) and (CIO_ID <> %2)").arg(variant).arg(without);
    return S("(CIO_VWOOPLEIDINGSVARIANT_FK=%1)").arg(variant);
}

QString InrichtbaarFilter() { return S("(VOO_INRICHTBAAR='+')"); }

QString RecordTypeModule(bool voorGroep) { return voorGroep ? S("6") : S("4"); }

QString RecordTypeGroep(bool voorGroep) { return voorGroep ? S("7") : S("5"); }

// Must keep step with RecordTypeModule, as IsGroepType must with RecordTypeGroep.
bool IsModuleType(const QString& recordType) { return recordType == u"4" || recordType == u"6"; }

bool IsGroepType(const QString& recordType) { return recordType == u"5" || recordType == u"7"; }

QString GroepTitel(const QString& code, const QString& omschrijving)
{
    return S("Modules in de groep ") + (code.isEmpty() ? omschrijving : code + S(" - ") + omschrijving);
}

QString VoorvereistenTitel(bool voorGroep, const QString& code, const QString& omschrijving, int id)
{
    const QString wat = voorGroep ? S("groep") : S("module");
    if (code.isEmpty() && omschrijving.isEmpty())
        return S("V&oorvereisten voor %1 met ID %2").arg(wat).arg(id);
    // Code and description are appended after arg, so a % in them stays as it is.
    return S("V&oorvereisten voor %1: ").arg(wat) + code + S(" - ") + omschrijving;
}

bool IsActief(const QDate& van, const QDate& tot, const QDate& datum)
{
    // Both end days count as active; a missing date makes the answer false.
    return van.isValid() && tot.isValid() && van <= datum && tot >= datum;
}

bool Overlapt(const TKandidaat& kandidaat, const QDate& vanaf, const QDate& tot)
{
    // Periods that share a single day overlap: one ending on the 31st and one starting on that
    // 31st do.
    return kandidaat.Van <= tot && kandidaat.Tot >= vanaf;
}

bool GeenOverlap(const QList<TKandidaat>& kandidaten, const QDate& vanaf, const QDate& tot, int& flags,
                 const std::function<bool()>& duaal)
{
    for (const TKandidaat& kandidaat : kandidaten) {
        if (!Overlapt(kandidaat, vanaf, tot))
            continue;
        // Only bit 0 is compared, so a dual and an ordinary variant may run side by side.
        if ((kandidaat.Flags & 1) != (flags & 1))
            continue;
        if (!duaal())
            return false;
        // After a yes the new variant counts as dual for the candidates that follow. With flags 0
        // and two overlapping candidates of flags 0, the question comes once and flags ends as 1.
        flags |= 1;
    }
    return true;
}

QString DuaalVraag()
{
    return S("Er bestaat reeds een ingerichte versie van deze opleidingsvariant in deze vestiging in deze periode\r\n"
             "Wilt u deze als een duale opleiding toevoegen?\r\n");
}

QString DuaalVraagTitel() { return S("VWO Opleidingsvariant toevoegen"); }

QString OverlapGeweigerd()
{
    return S("Er bestaat reeds een ingerichte opleidingsvariant voor deze opleidingsvariant in deze vestiging in deze "
             "periode");
}

QString EinddatumVoorBegin() { return S("Einddatum moet vallen na de begindatum"); }

} // namespace Vwoaanbod
