/*
 * Builds the prerequisite tree in one pass over the rows: class nodes, under them participants or
 * a message, and under a participant his modules. Nodes start where the variant or participant
 * changes from the row before, so the rows must come grouped by variant and then by participant.
 * With `enkelOntbrekend` only unmet prerequisites and the nodes above them remain.
 */
#include "Vwovoorvereistenboom.h"

#include "rtl/Literal.h"

namespace Vwovoorvereistenboom {

QString KlasTekst(const QString& klasCode, const QString& moduleOmschrijving)
{
    return S("Klas ") + klasCode + S("-") + S("Module: ") + moduleOmschrijving;
}

QList<TKnoop> Bouw(const QList<TRij>& rijen, const TKlasTekst& klasTekst, bool enkelOntbrekend)
{
    QList<TKnoop> wortels;
    // The class node rows go under (-1: rows before the first listed class
    // hang at the top) and the participant node of the last run there.
    qsizetype klas = -1;
    qsizetype cursist = -1;
    // Looked up by index each time, since appending to `wortels` can move its elements and leave
    // an older reference dangling.
    const auto onder = [&wortels, &klas]() -> QList<TKnoop>& { return klas < 0 ? wortels : wortels[klas].Kinderen; };
    qint64 vorigeVariant = -1;
    bool eerste = true;
    for (const TRij& rij : rijen) {
        if (eerste || rij.Variant != vorigeVariant) {
            // Without a callback or with an empty text no class node is made, and the rows go on
            // under the class before.
            const QString tekst = klasTekst ? klasTekst(rij.Variant) : QString();
            if (!tekst.isEmpty()) {
                wortels.append(TKnoop{TKnoopSoort::Klas, tekst, rij.Variant, {}});
                klas = wortels.size() - 1;
                cursist = -1;
            }
        }
        eerste = false;
        vorigeVariant = rij.Variant;
        QList<TKnoop>& knopen = onder();
        const bool nietVoldaan = rij.Soort == SoortNietVoldaan;
        switch (rij.Soort) {
        case SoortNietVoldaan:
        case SoortVoldaan:
            // Leaves before the participant node is made, so someone who meets everything gets no
            // empty node.
            if (!nietVoldaan && enkelOntbrekend)
                break;
            // A participant's node per run of his rows under the class; a row
            // left out does not hand its prerequisites to another participant.
            if (cursist < 0 || knopen.at(cursist).ID != rij.Cursist) {
                knopen.append(TKnoop{TKnoopSoort::Cursist, S("Cursist : ") + rij.CursistTekst, rij.Cursist, {}});
                cursist = knopen.size() - 1;
            }
            knopen[cursist].Kinderen.append(
                TKnoop{TKnoopSoort::Module,
                       S("Module ") + rij.Memo + (nietVoldaan ? S(" - niet voldaan") : S(" - is voldaan")), rij.Cursist,
                       {}});
            break;
        case SoortGeenVoorvereisten:
            if (!enkelOntbrekend)
                knopen.append(TKnoop{TKnoopSoort::Melding, S("Geen voorvereisten."), rij.Variant, {}});
            break;
        case SoortGeenCursisten:
            if (!enkelOntbrekend)
                knopen.append(TKnoop{TKnoopSoort::Melding, S("Geen cursisten ingeschreven."), rij.Variant, {}});
            break;
        default:
            break;
        }
    }
    if (enkelOntbrekend) {
        // Runs backwards, so a removal does not shift the indexes still to be visited.
        for (qsizetype i = wortels.size() - 1; i >= 0; --i)
            if (wortels.at(i).Soort == TKnoopSoort::Klas && wortels.at(i).Kinderen.isEmpty())
                wortels.removeAt(i);
    }
    return wortels;
}

} // namespace Vwovoorvereistenboom
