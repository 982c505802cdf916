#pragma once
// How documents and packages are named for the signing service, and the
// document types of adult-education certificate kinds.
//
// Dates are written "yyyy-mm-dd"; a field the given dataset lacks gives an
// empty text. Names of RL documents, descriptions and staff documents have
// every "/" replaced by "-"; package names of certificates keep theirs.

#include "basescreens_export.h"

#include <QDate>
#include <QString>

class TDataSet;
class TField;

class BASESCREENS_EXPORT TQumoDocsignUtils
{
public:
    TQumoDocsignUtils() = delete;

    static QString RLDocumentName(TDataSet* aDataset);
    static QString RLDocumentName(const QString& ARLType, const QDate& aDatumGeldigheid);
    static QString RLDocumentName(const QString& ARLType, const QString& aDatumGeldigheid);

    // aNaamfield, aVoornaamField: used when the dataset lacks PS_NAAM,
    // PS_VOORNAAM (may be null).
    static QString RLDescription(TDataSet* aDataset, TField* aNaamfield = nullptr, TField* aVoornaamField = nullptr);
    static QString RLDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                 const QString& aISNaamGebruiker, const QDate& aDatumGeldigheid, const QString& aNaam,
                                 const QString& aVoornaam);
    static QString RLDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                 const QString& aDatumGeldigheid, const QString& aISNaamGebruiker,
                                 const QString& aNaam, const QString& aVoornaam);

    static QString OvereenkomstDescription(TDataSet* aDataset);
    static QString OvereenkomstDescription(const QString& aOmschrijving, const QString& aInstellingNr,
                                           const QString& aDatumGeldigheid, const QString& aISNaamGebruiker,
                                           const QString& aNaam, const QString& aVoornaam);

    static QString PersoneelDocDocumentName(TDataSet* aDataset, const QString& aDocumentType);
    static QString PersoneelDocDocumentName(const QString& aDocumentName, const QString& aDatumGeldigheid);

    // Kinds compared without regard to case; an unknown kind "VWOSBANDER".
    static QString VWODavinciSBTypeToDocumentType(const QString& aVWODavinciSBType);
    // Raises an internal error (no client error) when a name field is null.
    static QString GetVWOStudiebewijsPackageName(TField* aLLNaam, TField* aLLVoornaam, const QString& aAttestNaam,
                                                 const QString& aAttestOmschrijving);

    // "yyyy-mm-dd"; empty for no date.
    static QString DateText(const QDate& date);
};
