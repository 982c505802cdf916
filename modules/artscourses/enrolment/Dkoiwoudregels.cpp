/*
 * Turns the codes and ids of an old-decree enrolment into proposals, questions and filter texts,
 * and feeds the second-option check. Most functions work from their arguments alone;
 * BerekenFinancierbaarheid instead walks datasets, moving their cursors, and writes its outcome
 * into the enrolment's options. An empty text stands for no filter, no question or no year, but
 * AdmGroepFilter and KlasFilter return at least one condition for any input. Grade and section
 * codes are mostly compared as text, so "03" and "3" differ there. Where a number is needed, Getal
 * falls back to a default, while Streng and StrToInt raise.
 */
#include "Dkoiwoudregels.h"

#include "db/Db.h"
#include "pupils/Dkoinschrijving.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"

#include <QStringList>

#include <vector>

namespace Dkoiwoudregels {

namespace {

bool Is(const QString& tekst, const char* waarde)
{
    return tekst == QLatin1String(waarde);
}

// A code of a stored row as a number; a code that is none raises as the
// conversion does.
int Streng(TDataSet& ds, const char* veld)
{
    return Sysutils::StrToInt(ds.FieldByName(S(veld))->AsString().trimmed());
}

QString Tekst(TDataSet& ds, const char* veld)
{
    return ds.FieldByName(S(veld))->AsString();
}

} // namespace

// The bits do not follow the order of the index (index 1 gives 0x80, index 2 gives 0x20), so the
// table cannot become a shift. The 0 for an unknown index fails any mask test.
int DomeinBit(int index)
{
    switch (index) {
    case 0:
        return 0x10;
    case 1:
        return 0x80;
    case 2:
        return 0x20;
    case 3:
        return 0x40;
    case 4:
        return 0x200000;
    default:
        return 0;
    }
}

// Only 0 and 4 are tested, so any other index, including one outside the buttons such as -1, gets
// the last filter.
QString GraadFilter(int index)
{
    if (index == 0)
        return QString();
    if (index == 4)
        return S("(P_Code = '08')");
    return S("NOT (P_Code in ('01', '02', '05'))");
}

// Years run from 1 without gaps, so the number of years fixes the whole list: grade 5 gives P_Code
// in ('1','2').
QString LeerjaarFilter(int graad)
{
    int jaren = 0;
    switch (graad) {
    case 1:
        jaren = 4;
        break;
    case 2:
    case 6:
        jaren = 5;
        break;
    case 3:
    case 4:
        jaren = 6;
        break;
    case 5:
    case 8:
        jaren = 2;
        break;
    default:
        return QString();
    }
    QStringList codes;
    for (int jaar = 1; jaar <= jaren; ++jaar)
        codes << S("'%1'").arg(jaar);
    return S("P_Code in (") + codes.join(u',') + S(")");
}

// First looks whether the line was the last year of its grade, which moves the pupil to year 1 of
// a following grade; otherwise the grade stays and the year goes up by one. In domain 1, "04" year
// 6 leads to "02" year 1 for section "02" and to "01" year 1 for any other section, while "04"
// year 5 simply becomes year 6.
TGraadLeerjaar VolgendeGraadLeerjaar(int domein, const QString& graad, const QString& leerjaar,
                                     const QString& sectie)
{
    const auto naar = [](const char* g, const char* j) { return TGraadLeerjaar{S(g), S(j)}; };
    // True when the line stands at the given final year of a grade. Both codes must match exactly
    // as text.
    const auto laatste = [&](const char* g, const char* j) { return Is(graad, g) && Is(leerjaar, j); };
    switch (domein) {
    case 1:
        if (laatste("03", "6"))
            return naar("04", "1");
        if (laatste("04", "6"))
            return Is(sectie, "02") ? naar("02", "1") : naar("01", "1");
        if (laatste("01", "4") || laatste("02", "5"))
            return naar("05", "1");
        break;
    case 2:
        // The length of grade "03" depends on the section here: section "02" leaves it after year
        // 2, the others after year 6. A section "02" pupil in year 3 therefore matches neither
        // case and goes on to year 4.
        if ((laatste("03", "2") && Is(sectie, "02")) || (laatste("03", "6") && !Is(sectie, "02")))
            return naar("04", "1");
        if (laatste("04", "3"))
            return naar("06", "1");
        break;
    case 3:
        if ((laatste("03", "3") && Is(sectie, "02")) || (laatste("03", "4") && !Is(sectie, "02")))
            return naar("04", "1");
        if (laatste("04", "3"))
            return naar("06", "1");
        break;
    case 4:
        if (laatste("03", "4"))
            return naar("04", "1");
        if (laatste("04", "3"))
            return naar("06", "1");
        break;
    case 5:
        // Domain 5 keeps its grade and knows one step, from year 1 to 2; after any other year
        // there is nothing to propose.
        return TGraadLeerjaar{graad, Is(leerjaar, "1") ? S("2") : QString()};
    default:
        return TGraadLeerjaar{graad, QString()};
    }
    // Reached by the breaks above when no final year matched. A year that is not a number keeps
    // the grade and leaves the year empty.
    bool getal = false;
    const int jaar = leerjaar.trimmed().toInt(&getal);
    return TGraadLeerjaar{graad, getal ? QString::number(jaar + 1) : QString()};
}

// Age 17 in grade 5 of domain 1 gives true, age 18 gives false; other domains never ask.
bool Vraag18Jaar(int domein, int graad, int leeftijd)
{
    return domein == 1 && (graad == 1 || graad == 2 || graad == 5 || graad == 6) && leeftijd < 18;
}

// At most one question comes back, in a fixed order: too young, then the wrong year for the age,
// then the adult check of domain 4. Example for domain 1: age 9 expects grade "03" year 4, so a
// choice of "03" year 3 returns the question naming "LG 4".
QString LeeftijdVraag(int domein, int leeftijd, const QString& graad, const QString& leerjaar,
                      const QString& sectie)
{
    const QString jonger6 = S("Leerling is jonger dan 6 jaar.\r\nToch inschrijven?");
    const QString jonger8 = S("Leerling is jonger dan 8 jaar.\r\nToch inschrijven?");
    // The expected grade and year of an age in the middle column; empty
    // grade: the age lies outside it.
    QString verwachtGraad;
    // Means something only while verwachtGraad is filled.
    int verwachtJaar = 0;
    QString label;
    switch (domein) {
    case 1:
        if (leeftijd < 6)
            return jonger6;
        if (leeftijd <= 11) {
            verwachtGraad = S("03");
            // Ages 6 to 11 map to years 1 to 6.
            verwachtJaar = leeftijd - 5;
            label = S("LG");
        } else if (leeftijd <= 17) {
            verwachtGraad = S("04");
            // Ages 12 to 17 map to years 1 to 6 of the next grade. From 19 on nothing is expected,
            // so no question follows.
            verwachtJaar = leeftijd - 11;
            label = S("MG");
        } else if (leeftijd == 18) {
            verwachtGraad = S("06");
            verwachtJaar = 1;
            label = S("HG");
        }
        break;
    case 2:
        if (leeftijd < 6)
            return jonger6;
        if (leeftijd <= 8) {
            verwachtGraad = S("03");
            verwachtJaar = leeftijd - 5;
            label = S("LG");
        }
        break;
    case 3:
        if (leeftijd < 8)
            return jonger8;
        if (leeftijd == 8) {
            verwachtGraad = S("03");
            verwachtJaar = 1;
            label = S("LG");
        }
        break;
    case 4:
        if (leeftijd < 8)
            return jonger8;
        if (leeftijd <= 10) {
            verwachtGraad = S("03");
            // This domain starts at 8, hence the other offset: ages 8 to 10 map to years 1 to 3.
            verwachtJaar = leeftijd - 7;
            label = S("LG");
        }
        break;
    default:
        return QString();
    }
    // The year is compared as text without leading zeros, so a choice "04" would not equal an
    // expected 4.
    if (!verwachtGraad.isEmpty() && (graad != verwachtGraad || leerjaar != QString::number(verwachtJaar)))
        return S("Op basis van het geboortejaar van de leerling lijkt hij in het verkeerde leerjaar in te schrijven "
                 "en zou hij starten in '%1 %2'!\r\nToch inschrijven?")
            .arg(label)
            .arg(verwachtJaar);
    // Comes last, so it is asked only when the age raised no question of its own.
    if (domein == 4 && Is(sectie, "02") && Is(graad, "03"))
        return S("Volwassenen stromen altijd in vanaf middelbare graad.\r\nToch inschrijven?");
    return QString();
}

// Ids below 0 and domain code "-1" leave their part out. With only GraadID 3 set the result is
// (AG_DKOGraad_FKP=3) AND (not (AG_CODE like '99%')).
QString AdmGroepFilter(const TAdmGroepKeuze& keuze)
{
    QStringList delen;
    if (keuze.GraadID >= 0)
        delen << S("AG_DKOGraad_FKP=%1").arg(keuze.GraadID);
    if (keuze.LeerjaarID >= 0)
        delen << S("AG_Leerjaar_FKP=%1").arg(keuze.LeerjaarID);
    // A group without a section reaches the client with a null section
    // code, which no comparison matches: "is null" stands beside the empty
    // text.
    if (keuze.SectieID >= 0) {
        // A real section is matched by its id. For "NVT" the section number from the birth date
        // takes over, padded to two digits to match the stored code: 2 becomes '02'.
        if (keuze.SectieCode != QLatin1String("NVT"))
            delen << S("(AG_DKOSECTIE_FKP=%1) OR (AG_DKOSECTIE='') OR (AG_DKOSECTIE is null) OR (AG_DKOSECTIE='NVT')")
                         .arg(keuze.SectieID);
        else
            delen << S("(AG_DKOSECTIE='%1') or (AG_DKOSECTIE='') OR (AG_DKOSECTIE is null) OR (AG_DKOSECTIE='NVT')")
                         .arg(keuze.SectieUitGeboortedatum, 2, 10, QLatin1Char('0'));
    }
    if (keuze.DomeinCode != QLatin1String("-1"))
        delen << S("(AG_DKODOMEIN='%1') or (AG_DKODOMEIN='NVT')").arg(keuze.DomeinCode);
    delen << (keuze.NietOfficieel ? S("(AG_CODE like '99%')") : S("not (AG_CODE like '99%')"));
    // Several parts hold an OR, and AND binds tighter; without these parentheses one matching OR
    // branch would bypass the other conditions.
    for (QString& deel : delen)
        deel = u'(' + deel + u')';
    return delen.join(S(" AND "));
}

bool TijdelijkProject(int tellingTypes)
{
    return (tellingTypes & 0x100) != 0;
}

// Classes 4 and 7 with section 2 and nothing else set give the id list followed by the section
// condition alone. The section part is added whatever SectieID holds.
QString KlasFilter(const TKlasFilterOud& filter)
{
    QStringList ids;
    for (const int id : filter.KlasIDs)
        ids << QString::number(id);
    // An empty IN list is not valid in a filter, so no classes becomes a condition that is never
    // true and the list stays empty.
    QString tekst = ids.isEmpty() ? S("(1=0) ") : S("(KL_ID IN (%1)) ").arg(ids.join(u','));
    QStringList delen;
    delen << S("((KL_DKOSECTIE_FKP is null) OR (KL_DKOSECTIE_FKP=%1) OR (KL_DKOSECTIE='NVT'))").arg(filter.SectieID);
    if (filter.FilterVPID != -1)
        delen << S("KL_VESTIGINGSPLAATS_FK=%1").arg(filter.FilterVPID);
    if (!filter.BoomFilter.isEmpty())
        delen << filter.BoomFilter;
    if (filter.FilterKlasOptie)
        delen << S("KL_DKOOPTIEFILTER_FKP=%1").arg(filter.OptieParamID);
    // Each part gets its own parentheses, so an OR inside BoomFilter cannot widen the selection
    // beyond the listed classes.
    for (const QString& deel : std::as_const(delen))
        tekst += S("AND (") + deel + S(")");
    return tekst;
}

// Gives for instance "Piano, klas 2B, nog geen leerkracht toegekend". The class name falls back to
// its code when it has no description, and an id of 0 or below counts as not assigned.
QString LoopbaanCaption(const QString& vakOmschrijving, int klasID, const QString& klasOmschrijving,
                        const QString& klasCode, int leerkrachtID, const QString& leerkracht)
{
    QString tekst = vakOmschrijving + S(", ");
    if (klasID > 0)
        tekst += S("klas ") + (klasOmschrijving.isEmpty() ? klasCode : klasOmschrijving) + S(", ");
    if (leerkrachtID > 0)
        tekst += S("leerkracht ") + leerkracht;
    else
        tekst += S("nog geen leerkracht toegekend");
    return tekst;
}

// Spaces around the code and leading zeros do no harm: " 03 " gives 3. An empty code gives the
// default.
int Getal(const QString& code, int standaard)
{
    bool ok = false;
    const int getal = code.trimmed().toInt(&ok);
    return ok ? getal : standaard;
}

// The checker lives for this call only, and no option is changed before the last loop, so a
// conversion that raises earlier leaves them alone. Without gevolgdeVakken or jarenInGraad that
// input is skipped; without financierbaarheid only the second-option mark is set.
void BerekenFinancierbaarheid(TDKOInschrijving& inschrijving, TDataSet* gevolgdeVakken, TDataSet* jarenInGraad,
                              TDataSet* financierbaarheid)
{
    TDKOCheckTweedeOptie check;
    TDKOOpties* opties = inschrijving.Opties();
    const int domein = Getal(inschrijving.Domein()->Code());
    // 1. this enrolment
    for (int i = 0; i < opties->Count(); ++i) {
        TDKOOptie* optie = opties->GetOptie(i);
        TDKOLoopbanen* lijnen = optie->Loopbanen();
        if (lijnen->Count() == 0)
            continue;
        // This number ties the calls together: the group is added under it, its subjects refer to
        // it, and GetAG looks the result up by it.
        const int agCode = Sysutils::StrToInt(optie->Admgroep()->Code().trimmed());
        TEOFAdmGroepItem* groep = check.AddAG(
            optie->OptieParam()->Code(), domein, agCode, Sysutils::StrToInt(optie->Graad()->Code().trimmed()),
            Sysutils::StrToInt(optie->Leerjaar()->Code().trimmed()),
            Getal(optie->Sectie()->Code()), 0, optie->TijdelijkProject(),
            optie->VoldoetCriteria());
        groep->SetNietOfficieel(optie->NietOfficieel());
        for (int j = 0; j < lijnen->Count(); ++j) {
            const TDKOLoopbaan* lijn = lijnen->GetLoopbaan(j);
            // A line without an exemption (ID -1), or with a code that is no number, counts as 1.
            const int vrijstelling = lijn->Vrijstelling()->ID() == -1 ? 1 : Getal(lijn->Vrijstelling()->Code(), 1);
            check.AddVak(agCode, Sysutils::StrToInt(lijn->OffVak()->Code().trimmed()), vrijstelling);
        }
    }
    // 2. the earlier options
    if (gevolgdeVakken) {
        QString vorige;
        bool eerste = true;
        for (gevolgdeVakken->First(); !gevolgdeVakken->Eof(); gevolgdeVakken->Next()) {
            const QString code = Tekst(*gevolgdeVakken, "AG_CODE");
            // A group opens whenever the code differs from the row before, so rows of one group
            // must be adjacent: codes 12, 12, 15 open two groups and add three subjects. The flag
            // lets the first row open a group even if its code is empty, as that would equal the
            // still empty vorige.
            if (eerste || code != vorige) {
                check.AddAG(Tekst(*gevolgdeVakken, "AG_OPTIE"), Streng(*gevolgdeVakken, "AG_DOMEIN"),
                            Sysutils::StrToInt(code.trimmed()), Streng(*gevolgdeVakken, "AG_GRAAD"),
                            Streng(*gevolgdeVakken, "AG_LEERJAAR"), Getal(Tekst(*gevolgdeVakken, "AG_SECTIE")), 0,
                            Tekst(*gevolgdeVakken, "AG_TijdelijkProject") == QLatin1String("+"),
                            Tekst(*gevolgdeVakken, "DKV_FINANCIERBAARHEID") != QLatin1String("01"));
                vorige = code;
                eerste = false;
            }
            check.AddVak(Sysutils::StrToInt(code.trimmed()), Streng(*gevolgdeVakken, "OV_CODE"),
                         Streng(*gevolgdeVakken, "DKB_VRIJSTELLING"));
        }
    }
    // 3. the years per grade
    if (jarenInGraad)
        for (jarenInGraad->First(); !jarenInGraad->Eof(); jarenInGraad->Next())
            check.AddJarenInGraad(Tekst(*jarenInGraad, "OPTIE"), Streng(*jarenInGraad, "DOMEIN"),
                                  Streng(*jarenInGraad, "GRAAD"), 0,
                                  jarenInGraad->FieldByName(S("AANTAL"))->AsInteger());
    // 4.
    check.Execute();
    // 5. everything known first, then the options change
    struct TUitkomst
    {
        TDKOOptie* Optie = nullptr;
        // As GetAG reports it; the option stores the opposite.
        bool Eerste = false;
        bool FinGevonden = false;
        int FinID = -1;
        QString FinCode;
        QString FinOmschrijving;
    };
    std::vector<TUitkomst> uitkomsten;
    for (int i = 0; i < opties->Count(); ++i) {
        TDKOOptie* optie = opties->GetOptie(i);
        TUitkomst uitkomst;
        uitkomst.Optie = optie;
        QString code;
        // Options without career lines pass here too, and their code was not converted above.
        // Getal with -1 keeps an unreadable one from raising at this point; an option GetAG does
        // not find keeps its values.
        if (!check.GetAG(Getal(optie->Admgroep()->Code(), -1), uitkomst.Eerste, code))
            continue;
        // Locate moves the shared cursor, so the fields are read right away, before the next
        // option searches again.
        if (financierbaarheid && financierbaarheid->Locate(S("P_CODE"), code)) {
            uitkomst.FinGevonden = true;
            uitkomst.FinID = financierbaarheid->FieldByName(S("P_ID"))->AsInteger();
            uitkomst.FinCode = Tekst(*financierbaarheid, "P_CODE");
            uitkomst.FinOmschrijving = Tekst(*financierbaarheid, "P_OMSCHRIJVING");
        }
        uitkomsten.push_back(uitkomst);
    }
    for (const TUitkomst& u : uitkomsten) {
        u.Optie->SetTweedeOptie(!u.Eerste);
        // When the code is not in the list, the option still gets its second-option mark but keeps
        // its former financing.
        if (u.FinGevonden) {
            TReference fin;
            fin.SetID(u.FinID);
            fin.SetCode(u.FinCode);
            fin.SetDescription(u.FinOmschrijving);
            u.Optie->SetFinancierbaarheid(&fin);
        }
    }
}

} // namespace Dkoiwoudregels
