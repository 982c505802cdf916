#pragma once
// The rules of a staff member's personalised function lines, without
// widgets: which parts of a line may change (a line copied from the
// definition keeps its code, order and description, and its kind only
// moves between extension and specific), the kinds a line of the user's
// own may have, the evaluate flag on saving, the short description and the
// kind filter.

#include <QList>
#include <QString>

namespace Personalisatieregels {

inline constexpr int FlagNietVanToepassing = 1;
inline constexpr int FlagEvalueren = 2;

// The kind of a line may be changed.
bool AardWijzigbaar(bool gekopieerd, int aard);
// "Eva&lueer" may be ticked.
bool EvaluerenMogelijk(int aard);
// A line of the user's own may have this kind (extension or specific).
bool EigenAardToegestaan(int aard);
// The flags as a line is saved: the evaluate flag goes on kind 0 and on a
// line not applicable.
int FlagsBijBewaren(int aard, int flags);
// The description on one line: every CR LF, LF and CR a blank, at most 255
// characters.
QString KorteOmschrijving(const QString& omschrijving);
// The dataset filter of the kinds (empty for none).
QString AardFilter(const QList<int>& aarden);

inline constexpr const char* EigenAardFout = "Er kunnen alleen uitbreidingstaken en specifieke taken worden toegevoegd";

} // namespace Personalisatieregels
