#pragma once
// The tree of the check of prerequisites of classes, built from the rows
// job 317 wrote, in their order: a class node whenever the row's organised
// module variant changes and that variant is among the listed classes,
// under it a node per participant and under that one per prerequisite
// ("niet voldaan" or "is voldaan"), or "Geen voorvereisten." or "Geen
// cursisten ingeschreven." for the class. With `enkelOntbrekend` only
// unmet prerequisites are shown and classes left without any go.
//
//     QList<Vwovoorvereistenboom::TKnoop> boom =
//         Vwovoorvereistenboom::Bouw(rijen, [&](qint64 imv) { return klasTekst(imv); }, true);

#include <QList>
#include <QString>

#include <functional>

namespace Vwovoorvereistenboom {

// The row kinds of job 317.
inline constexpr int SoortNietVoldaan = 1;
inline constexpr int SoortGeenVoorvereisten = 2;
inline constexpr int SoortVoldaan = 3;
inline constexpr int SoortGeenCursisten = 4;

// One result row: J_TYPERECORD, J_INTEGER4, J_INTEGER3, J_LONGTEXT3, J_MEMO.
struct TRij
{
    int Soort = 0;
    qint64 Variant = -1;
    qint64 Cursist = -1;
    QString CursistTekst;
    QString Memo;
};

enum class TKnoopSoort
{
    Klas,
    Cursist,
    Module,
    Melding
};

// A node: its text and the id it carries (the class's variant for a class
// node and its notes, the participant for a participant node and its
// prerequisites).
struct TKnoop
{
    TKnoopSoort Soort = TKnoopSoort::Melding;
    QString Tekst;
    qint64 ID = -1;
    QList<TKnoop> Kinderen;
};

// The text of a class node of that variant; empty when the variant is not
// among the listed classes.
using TKlasTekst = std::function<QString(qint64 variant)>;

// "Klas " + code + "-" + "Module: " + module description.
QString KlasTekst(const QString& klasCode, const QString& moduleOmschrijving);

QList<TKnoop> Bouw(const QList<TRij>& rijen, const TKlasTekst& klasTekst, bool enkelOntbrekend);

} // namespace Vwovoorvereistenboom
