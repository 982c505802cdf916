/*
 * Builds the texts under which documents and packages go to signing, and maps certificate kinds to
 * document types. The overloads that take a dataset read its fields, turn dates into text and pass
 * the parts to an overload that takes plain strings, where the pattern is filled in. Missing
 * fields become empty parts and do not stop the work, so a name can come out with gaps. Nothing is
 * kept between calls.
 */
#include "Docsignutils.h"

#include "comn/Qumoutils.h"
#include "db/Db.h"
#include "rtl/Literal.h"

namespace {

// A null dataset and a field the dataset lacks both give an empty text, so callers need not check
// for either.
QString Text(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet ? dataSet->FindField(S(field)) : nullptr;
    return f ? f->AsString() : QString();
}

QString DateOf(TDataSet* dataSet, const char* field)
{
    TField* f = dataSet ? dataSet->FindField(S(field)) : nullptr;
    // The null check comes before AsDate, so a field without a value gives an empty text and not
    // some default date.
    return f && !f->IsNull() ? TQumoDocsignUtils::DateText(f->AsDate()) : QString();
}

QString NoSlashes(QString text)
{
    return text.replace(QLatin1Char('/'), QLatin1Char('-'));
}

} // namespace

QString TQumoDocsignUtils::DateText(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString TQumoDocsignUtils::RLDocumentName(TDataSet* aDataset)
{
    // Without a usable date the separator stays: type "A" gives "RL A - Geldigheidsdatum: ".
    return RLDocumentName(Text(aDataset, "RL_TYPE"), DateOf(aDataset, "RL_DATUMGELDIGHEID"));
}

QString TQumoDocsignUtils::RLDocumentName(const QString& ARLType, const QDate& aDatumGeldigheid)
{
    return RLDocumentName(ARLType, DateText(aDatumGeldigheid));
}

QString TQumoDocsignUtils::RLDocumentName(const QString& ARLType, const QString& aDatumGeldigheid)
{
    // Slashes are replaced after the parts are joined, so those in the type and in a date text
    // passed by the caller are covered too. Type "A/B" with "2024-09-01" gives "RL A-B -
    // Geldigheidsdatum: 2024-09-01".
    return NoSlashes(QStringLiteral("RL %1 - Geldigheidsdatum: %2").arg(ARLType, aDatumGeldigheid));
}

QString TQumoDocsignUtils::RLDescription(TDataSet* aDataset, TField* aNaamfield, TField* aVoornaamField)
{
    if (!aDataset)
        return QString();
    QString naam = Text(aDataset, "PS_NAAM");
    // The separate name field steps in only when the dataset has no such column. A column that is
    // present but empty wins, and the name stays empty.
    if (!aDataset->FindField(S("PS_NAAM")) && aNaamfield)
        naam = aNaamfield->AsString();
    QString voornaam = Text(aDataset, "PS_VOORNAAM");
    if (!aDataset->FindField(S("PS_VOORNAAM")) && aVoornaamField)
        voornaam = aVoornaamField->AsString();
    // DateOf returns text, so this picks the overload with the date third and the user name
    // fourth.
    return RLDescription(Text(aDataset, "DC_OMSCHRIJVING"), Text(aDataset, "SC_INSTELLINGSNUMMER"),
                         DateOf(aDataset, "RL_DATUMGELDIGHEID"), Text(aDataset, "IS_NAAMGEBRUIKER"), naam, voornaam);
}

// Here the user name comes before the date, while the overload taking a text date has them the
// other way round. The type of the date argument decides which one is called, so check the order
// when changing a call.
QString TQumoDocsignUtils::RLDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                         const QString& aISNaamGebruiker, const QDate& aDatumGeldigheid,
                                         const QString& aNaam, const QString& aVoornaam)
{
    return RLDescription(aOmschrijving, aInstellingNr, DateText(aDatumGeldigheid), aISNaamGebruiker, aNaam,
                         aVoornaam);
}

QString TQumoDocsignUtils::RLDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                         const QString& aDatumGeldigheid, const QString& aISNaamGebruiker,
                                         const QString& aNaam, const QString& aVoornaam)
{
    // The institution's user name takes the place of its number when there is one; this form also
    // ends in a space, the one with the number does not. Passing the values to a single arg call
    // fills the pattern in one pass, so a "%2" inside a description stays as it is.
    if (!aISNaamGebruiker.isEmpty())
        return NoSlashes(QStringLiteral("%1 - %2 - %3 - %4 %5 ")
                             .arg(aOmschrijving, aISNaamGebruiker, aDatumGeldigheid, aNaam, aVoornaam));
    return NoSlashes(
        QStringLiteral("%1 - %2 - %3 - %4 %5").arg(aOmschrijving, aInstellingNr, aDatumGeldigheid, aNaam, aVoornaam));
}

QString TQumoDocsignUtils::OvereenkomstDescription(TDataSet* aDataset)
{
    if (!aDataset)
        return QString();
    return OvereenkomstDescription(Text(aDataset, "DC_OMSCHRIJVING"), Text(aDataset, "SC_INSTELLINGSNUMMER"),
                                   DateOf(aDataset, "DC_DATUMGELDIGHEID"), Text(aDataset, "IS_NAAMGEBRUIKER"),
                                   Text(aDataset, "PS_NAAM"), Text(aDataset, "PS_VOORNAAM"));
}

QString TQumoDocsignUtils::OvereenkomstDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                                   const QString& aDatumGeldigheid, const QString& aISNaamGebruiker,
                                                   const QString& aNaam, const QString& aVoornaam)
{
    // Same choice as in RLDescription, but here the text ends in a space in both cases.
    const QString second = aISNaamGebruiker.isEmpty() ? aInstellingNr : aISNaamGebruiker;
    return NoSlashes(
        QStringLiteral("%1 - %2 - %3 - %4 %5 ").arg(aOmschrijving, second, aDatumGeldigheid, aNaam, aVoornaam));
}

QString TQumoDocsignUtils::PersoneelDocDocumentName(TDataSet* aDataset, const QString& aDocumentType)
{
    if (!aDataset)
        return QString();
    // aDocumentType is used only when the dataset has no DC_OMSCHRIJVING column, not when that
    // column is empty.
    const QString name = aDataset->FindField(S("DC_OMSCHRIJVING")) ? Text(aDataset, "DC_OMSCHRIJVING") : aDocumentType;
    return PersoneelDocDocumentName(name, DateOf(aDataset, "DC_DATUM"));
}

QString TQumoDocsignUtils::PersoneelDocDocumentName(const QString& aDocumentName, const QString& aDatumGeldigheid)
{
    return NoSlashes(QStringLiteral("%1 - %2").arg(aDocumentName, aDatumGeldigheid));
}

QString TQumoDocsignUtils::VWODavinciSBTypeToDocumentType(const QString& aVWODavinciSBType)
{
    // The whole kind has to match, apart from case: "leraar" gives "VWODIPLL", while "leraar "
    // with a trailing space falls through to the default.
    static const std::pair<const char*, const char*> types[] = {
        {"ATTEST", "VWOATTEST"},         {"BACHELOR", "VWOBACH"},         {"BEROEPSKWALIFICATIE", "VWOBEROEPS"},
        {"CERTIFICAAT", "VWOCERT"},      {"DEELATTEST", "VWODEELATT"},    {"DEELCERTIFICAAT", "VWODCERT"},
        {"DEELKWALIFICATIE", "VWODEELKW"}, {"GEGRADUEERDE", "VWODIPLG"},  {"GETUIGSCHRIFT", "VWOGET"},
        {"INFORM_BEWIJS", "VWOINFBEW"},  {"LERAAR", "VWODIPLL"},          {"MODULEBEWIJS", "VWOMODBEW"},
        {"SECUNDAIR", "VWODIPLS"},       {"VDAB", "VWOVDAB"}};
    for (const auto& [kind, documentType] : types)
        if (aVWODavinciSBType.compare(S(kind), Qt::CaseInsensitive) == 0)
            return S(documentType);
    return S("VWOSBANDER");
}

QString TQumoDocsignUtils::GetVWOStudiebewijsPackageName(TField* aLLNaam, TField* aLLVoornaam,
                                                        const QString& aAttestNaam,
                                                        const QString& aAttestOmschrijving)
{
    // Checked before the pattern is filled, because both fields are dereferenced there.
    if (!aLLNaam || !aLLVoornaam)
        Qumoutils::RaiseQumoError(S("Interne fout: GetVWOStudiebewijsPackageName: naam of voornaam niet assigned"));
    return QStringLiteral("%1 %2 - %3 - %4")
        .arg(aLLNaam->AsString(), aLLVoornaam->AsString(), aAttestNaam, aAttestOmschrijving);
}
