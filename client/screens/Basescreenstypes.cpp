/*
 * Turns the mail enumerations into text; a merge field's name comes from a table indexed by
 * ordinal, and its template mark is built around that name.
 */
#include "Basescreenstypes.h"

namespace {

// Must follow the order of TMailFieldTypes, since MailFieldName indexes it unchecked. A changed
// spelling also changes the mark that MergeFieldText produces, so mfKlCode gives "[:mfKlCode:]".
constexpr const char* cMailFieldNames[cMailFieldCount] = {
    "mfLLNaam", "mfLLVoornaam", "mfLLGeboorteDatum", "mfKlCode", "mfInstelling", "mfLVSInleiding",
    "mfILIOnderwerp", "mfILIOpmerking", "mfILIDatum", "mfILiTijd", "mfILIType", "mfILIStatus",
    "mfILIMotief", "mfILIBetrokkenPersonen", "mfILIDerden", "mfILiBegeleiding", "mfILIPlaats",
    "mfNaamVoornaamVerzender", "mfEmailVerzender", "mfBegOnderwerp", "mfBegDatum", "mfBegTijd",
    "mfBegType", "mfBegSubtype", "mfBegIntMotief", "mfBegStatus", "mfBegProbleem", "mfBegOpmerking",
    "mfBegPers1", "mfBegPers2", "mfBegPers3", "mfBegExtIden"};

} // namespace

namespace Basescreenstypes {

QString ContentTypeName(TContentType type)
{
    return type == ctTextHTML ? QStringLiteral("ctTextHTML") : QStringLiteral("ctTextPlain");
}

QString MailFieldName(TMailFieldTypes field)
{
    return QString::fromLatin1(cMailFieldNames[int(field)]);
}

QString MergeFieldText(TMailFieldTypes field)
{
    return QStringLiteral("[:") + MailFieldName(field) + QStringLiteral(":]");
}

} // namespace Basescreenstypes
