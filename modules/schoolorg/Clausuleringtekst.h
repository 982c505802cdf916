#pragma once
// The Dutch sentences of an institution's standard clauses and standard
// exclusion notes, printed on study certificates. The wording is part of
// what the certificates say, so every space and joiner is deliberate:
// only the two ends of a sentence are trimmed.

#include <QList>
#include <QString>

namespace Clausuleringtekst {

// TC_FLAGS bits of a clause.
constexpr int cFlagOnderwijsvorm = 1;
constexpr int cFlagOnderverdeling = 2;
constexpr int cFlagFinaliteit = 4;

// SP_FLAGS bits of an exclusion note.
constexpr int cFlagBasisoptie = 1;
constexpr int cFlagPakket = 2;
constexpr int cFlagRemediering = 4;

struct TOnderwijsvorm
{
    qint64 Id = 0;
    QString Code;
    QString Omschrijving;
};

// An administrative group chosen as exception or as subdivision.
struct TGroep
{
    qint64 OnderwijsvormId = 0;
    QString Studierichting;
    QString OnderwijsvormCode;
};

struct TClausuleringDetails
{
    // Finality mode: the level code is "2" to "5"; the finality tab is shown.
    bool FinaliteitModus = false;
    QList<TOnderwijsvorm> Onderwijsvormen;
    QList<TGroep> Uitzonderingen;
    QList<TGroep> Onderverdelingen;
    QStringList Finaliteiten; // descriptions
};

struct TClausuleringTekst
{
    QString Tekst;
    int Flags = 0;
};

// True for a level code on which finalities can be chosen.
bool ClausuleringOpFinaliteitMogelijk(const QString& leerjaarCode);

// Appends the joiner after item i (from 1) of count items.
void AddKommaOfEn(QString& text, int count, int i, bool alwaysComma);

bool UseStructuuronderdelen(const TClausuleringDetails& details);

// The clause sentence and its flags; bits the details do not decide keep
// their value in flags.
TClausuleringTekst WriteClausuleringTekst(const TClausuleringDetails& details, int flags);

// The caption above the sentence for the flags.
QString OmschrijvingCaption(int flags, bool finaliteitModus);

struct TSpecificatieItem
{
    QString Omschrijving;
    QString Cluster;
};

struct TSpecificatieTekst
{
    QString Tekst;
    int Flags = 0;
};

TSpecificatieTekst WriteSpecificatieTekst(const QList<TSpecificatieItem>& basisopties,
                                         const QList<TSpecificatieItem>& pakketten, int flags);

} // namespace Clausuleringtekst
