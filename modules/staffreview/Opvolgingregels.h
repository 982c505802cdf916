#pragma once
// The rules of the follow-up conversations and of the evaluation of a
// function description, without widgets: the number a code or P_EXTRA
// stands for, the report fields by conversation type, who may fill in a
// questionnaire, the assessment scale of code table "FBER" with the tree
// images of its codes, what storing an item's assessment does, and when a
// competence row holds an evaluation.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace Opvolgingregels {

// A code table text read as a whole number; -1 when it is none.
int Getal(const QString& tekst);
// The bit a free flag's caption belongs to: the code of "PEPFC" without its
// first four characters, as a number; -1 when that is no number.
int VlagBit(const QString& code);

// The tab "Verslag" by the conversation type's P_EXTRA (as a number, -1
// for none): hidden for -1; otherwise the captions of the two report
// fields, empty for a field that is not shown.
struct TVerslag
{
    bool Zichtbaar = false;
    QString Extra1;
    QString Extra2;
};
TVerslag Verslag(int typeExtra);

// Whether a questionnaire of a definition with these flags can be filled
// in: bit 3 reserves it for the evaluated staff member himself.
bool VragenlijstInvulbaar(int definitieFlags, int geevalueerde, int mijnPersoneelID);

// One row of the scale "FBER".
struct TSchaalCode
{
    int ID = -1;
    QString Code;
    QString Omschrijving;
    QString Extra;
};

// The choices of the scale: "NVT" first, every other code in the order
// given, "LEEG" never; the ids run parallel to the choices.
struct TSchaal
{
    QStringList Keuzes{QStringLiteral("NVT")};
    QList<int> IDs{-1};
    int LeegID = -1;
    bool NvtGevonden = false;
    // Both fixed codes were read.
    bool Volledig() const { return LeegID != -1 && NvtGevonden; }
    // The choice with that id; -1 when none.
    int IndexVan(int id) const { return IDs.indexOf(id); }
};
TSchaal BouwSchaal(const QList<TSchaalCode>& codes);
inline constexpr auto cGeenSchaal =
    "Geen parameter gegevens gevonden voor het type 'FBER'.\r\nEvaluatie kan niet uitgevoerd worden.";
inline constexpr auto cOnvolledigeSchaal =
    "Parameter gegevens type=FBER, code=NVT en/of code=Leeg niet gevonden.\r\nEvaluatie kan niet uitgevoerd worden.";

// Tree images of the function evaluation.
inline constexpr int ImageNietBeoordeeld = 1;
inline constexpr int ImageSectie = 2;
inline constexpr int ImageBeoordeeld = 10;
inline constexpr int ImageCount = 16;
// The image of an assessed item: P_EXTRA of its code + 10, or 0 when that
// is outside the image list, P_EXTRA is no number or the code is unknown.
int AfbeeldingVan(const QList<TSchaalCode>& codes, int evaluatieID);

// What storing an item's assessment does to its stored row.
enum class TOpslag
{
    Niets,
    Verwijderen,
    Bewaren,
    Toevoegen
};
// `bewaard` whether the item has a stored row, with its assessment and
// explanation; `leegID` the empty assessment.
TOpslag Opslag(bool bewaard, int bewaardeEvaluatie, const QString& bewaardeDuiding, int evaluatie,
               const QString& duiding, int leegID);

// A competence row holds an evaluation when its reached level is filled or
// its assessment or attention points are not empty.
bool CompetentieIngevuld(const QVariant& niveau, const QString& beoordeling, const QString& aandachtspunten);

} // namespace Opvolgingregels
