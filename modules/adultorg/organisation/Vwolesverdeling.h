#pragma once
// The rules of the lesson allocation of adult education, without widgets:
// the texts and checks of an allocation line (hours, teacher, titular and
// official subject of one class unit), the hours a split proposes and
// reads, and the load of one person over the lines (TPersoonStats).
//
//     TPersoonStats stats;
//     TPersoonStatItem* item = stats.FindStat(lesgever, titularis, vak, module);
//     if (!item)
//         item = stats.CreateStat(lesgever, titularis, vak, module);
//     item->AddUren(uren);
//     const TPersoonStatTotalen totalen = stats.Totalen(persoon);
//
// Ids of 0 stand for none (an empty field counts as 0).

#include "rtl/Currency.h"

#include <QList>
#include <QString>

#include <memory>

class TDataSet;

namespace Vwolesverdeling {

inline constexpr const char* UrenNegatief = "Het aantal uren moet positief of nul zijn";
inline constexpr const char* LesgeverTitularisVerplicht =
    "Lesgever en titularis zijn verplicht in te vullen indien het aantal uren niet nul is";
inline constexpr const char* NulUrenLeeg = "Lesgever, titularis en vak moeten leeg zijn indien het aantal uren nul is";
inline constexpr const char* AllesToegekend = "Alle lestijden zijn reeds toegekend";
inline constexpr const char* RecordNietGevonden = "Kan record %d niet vinden!";
inline constexpr const char* UrenOngeldig = "Ingegeven uren (%s) zijn niet geldig";
inline constexpr const char* SluitenVraag =
    "Er zijn nog niet-verwerkte wijzigingen.\r\nWenst u deze te verwerken alvorens het scherm te sluiten?";

// Half the hours of a line, rounded to four decimals (halves to even).
Currency SplitVoorstel(Currency uren);
// The hours as the split's input box shows them ("1,5").
QString UrenTekst(Currency uren);
// The typed hours; false for a text that is no decimal number.
bool LeesUren(const QString& tekst, Currency& uren);

// Raises UrenNegatief for hours below zero (null hours pass).
void CheckUren(bool leeg, Currency uren);
// The check before a line is posted: hours not zero need teacher and
// titular, zero hours need teacher, titular and subject empty (ids <= 0).
void CheckLijn(Currency uren, int lesgever, int titularis, int vak);

// The hours still free on an organised module variant: its organisation's
// lesson periods less the hours its lines hold, both as whole numbers.
Currency RestUren(int lestijdenOrganisatie, Currency toegekend);

// "%d (%d)" of the lesson periods of the enrolment fee and of the organisation.
QString LestijdenTekst(int inschrijvingsgeld, int organisatie);

class TPersoonStatItem
{
public:
    TPersoonStatItem(int lesgever, int titularis, int vak, int module);

    bool Ismatch(int lesgever, int titularis, int vak, int module) const;

    int LesgeverID() const { return FLesgever; }
    int TitularisID() const { return FTitularis; }
    int VakID() const { return FVak; }
    int ModuleID() const { return FModule; }
    Currency Uren() const { return FUren; }
    void AddUren(Currency uren) { FUren += uren; }

    // Taken from the first line that made the item.
    QString Lesgever;
    QString Titularis;
    QString Vak;
    QString Module;

private:
    int FLesgever;
    int FTitularis;
    int FVak;
    int FModule;
    Currency FUren;
};

struct TPersoonStatTotalen
{
    Currency Totaal;
    Currency Titularis;
    Currency Lesgever;
    // Titular of the item but not its teacher.
    Currency NietGepresteerd;
};

class TPersoonStats
{
public:
    TPersoonStats();
    ~TPersoonStats();
    TPersoonStats(const TPersoonStats&) = delete;
    TPersoonStats& operator=(const TPersoonStats&) = delete;

    // Appends an item with these ids and no hours.
    TPersoonStatItem* CreateStat(int lesgever, int titularis, int vak, int module);
    // The item whose four ids match, searched from the last; nullptr if none.
    TPersoonStatItem* FindStat(int lesgever, int titularis, int vak, int module) const;
    int Count() const { return int(FItems.size()); }
    TPersoonStatItem* Items(int index) const { return FItems.at(index).get(); }

    TPersoonStatTotalen Totalen(int persoon) const;

    // Adds the lines of the allocation (J_INTEGER3 teacher, J_INTEGER4
    // titular, J_INTEGER5 subject, VOM_ID module, J_CURRENCY1 hours and the
    // texts VD3_LESGEVER, VD3_TITULARIS, VD3_VAK, VOM_OMSCHRIJVING) in which
    // the person is teacher or titular, walking the dataset from its first
    // row (the caller keeps its place).
    void Tel(TDataSet& lijnen, int persoon);

    // The texts of the statistics dialog: the five cells of an item's row
    // (hours "%5.2f", teacher, titular, subject, module) and the line under
    // the grid.
    static QStringList RijTeksten(const TPersoonStatItem& item);
    static QString TotaalTekst(const TPersoonStatTotalen& totalen);

private:
    QList<std::shared_ptr<TPersoonStatItem>> FItems;
};

} // namespace Vwolesverdeling
