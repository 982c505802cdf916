#pragma once
// The rules of the pupil's team, characteristics, tests and modules views:
// the indicator bits of the equal-opportunity characteristics with their
// captions, the result text of a test, the symbol image a result draws,
// the tree levels of the tests view, and whether a module is followed and
// the colour of its row.

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Llooverzichtregels {

// --- characteristics

struct TKenmerk
{
    const char* Veld; // "LL_GOK" or "LLK_LEERLINGKENMERKEN"
    int Bit;
    const char* Groep;
    const char* Caption; // with its accelerator
};
// Every indicator in the order shown.
const QList<TKenmerk>& Kenmerken();
// The captions (without accelerator) of the indicators set in the two
// fields, each prefixed with its group's person for the spoken languages.
QStringList AangevinkteKenmerken(qint64 gok, qint64 kenmerken);

// --- tests

// The result column of a test: "---" without points; type 0 the points /
// 100 with the decimal separator given; type 1 the character of that code;
// type 2 no text (the symbol shows).
QString ResultaatTekst(const QVariant& punt, int typeQuotering, QChar decimaalTeken);
// "average / median", both in hundredths.
QString GemiddeldeTekst(const QVariant& gemiddelde, const QVariant& mediaan, QChar decimaalTeken);
// The image a symbol index draws: -1 none (not a number or negative),
// an index above 5 draws image 0.
int SymboolImage(const QString& index);
// The image list of the symbols: six copies of the first image, then each
// symbol inserted at its quotation value (kept within the list).
template <class T>
QList<T> SymboolLijst(const T& eerste, const QList<std::pair<int, T>>& symbolen)
{
    QList<T> lijst;
    for (int i = 0; i < 6; ++i)
        lijst << eerste;
    for (const auto& [quotering, image] : symbolen)
        lijst.insert(qBound(qsizetype(0), qsizetype(quotering), lijst.size()), image);
    return lijst;
}

// The default colours of the period, learning-area and learning-domain
// levels (colour values, blue-green-red).
inline constexpr int cKleurPeriode = 16762250;
inline constexpr int cKleurLeergebied = 16768443;
inline constexpr int cKleurLeerdomein = 16777156;

// The sort order of the results shown by period or by learning area.
QString ToetsSortering(bool perPeriode);
// The hints of the first two level buttons.
QStringList NiveauHints(bool perPeriode);

// --- modules

// Followed: not exempt and the moment between begin and end (an empty end
// is the empty date: not followed).
bool WordtGevolgd(bool vrijgesteld, const QDateTime& begin, const QDateTime& eind, const QDateTime& nu);
// Lime when passed; else orange (33023) when followed; else lime when
// exempt; else red.
QColor ModuleKleur(bool geslaagd, bool gevolgd, bool vrijgesteld);

} // namespace Llooverzichtregels
