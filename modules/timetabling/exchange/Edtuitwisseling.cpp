/*
 * Plain functions that check codes, build export lines and messages, and parse days, times,
 * durations and class entries; they keep no state, so a result depends on the arguments alone. The
 * code checks stop at the first fault, and an empty string means the code passed. Duplicate EDT
 * codes can only be found through the list the caller passes in. The class reader consumes its
 * text entry by entry through a reference, so a caller repeats it on what is left.
 */
#include "Edtuitwisseling.h"

#include "checks/Omrekening.h"
#include "rtl/Datetime.h"
#include "rtl/Literal.h"
#include "rtl/Textutils.h"

#include <QStringList>

namespace Edtuitwisseling {

namespace {

// The order gives the day number (index + 1). The first two letters differ for each name, which is
// why two letters are enough to find a day.
const char* const cDagen[] = {"MAANDAG", "DINSDAG", "WOENSDAG", "DONDERDAG", "VRIJDAG", "ZATERDAG", "ZONDAG"};

} // namespace

QString LijstNaam(TLijst lijst)
{
    switch (lijst) {
    case elVakken:
        return S("Vakken");
    case elKlassen:
        return S("Klassen");
    case elPersoneel:
        return S("Personeel");
    case elLokalen:
        return S("Lokalen");
    }
    return QString();
}

QString StandaardBestand(TLijst lijst)
{
    switch (lijst) {
    case elVakken:
        return S("EXP_MAT.TXT");
    case elKlassen:
        return S("EXP_CLAS.TXT");
    case elPersoneel:
        return S("EXP_PROF.TXT");
    case elLokalen:
        return S("EXP_SAL.TXT");
    }
    return QString();
}

QString VakFout(const QString& code)
{
    // Six characters pass and seven fail; an empty code passes both tests.
    if (code.size() > 6)
        return S("  %1: vakcode mag niet langer dan 6 tekens zijn").arg(code);
    if (code.contains(QLatin1Char(';')))
        return S("  %1: vakcode mag het teken \";\" niet bevatten").arg(code);
    return QString();
}

QString KlasFout(const QString& code)
{
    // "<", ">" and "+" are also the marks by which ExtractKlasEnLeseenheid splits a class text.
    for (const QChar teken : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('+'), QLatin1Char(';')})
        if (code.contains(teken))
            return S("  %1: klascode mag de tekens <, >, + en ; niet bevatten").arg(code);
    if (code.contains(QLatin1Char(' ')))
        return S("  %1: klascode mag geen spatie bevatten").arg(code);
    return QString();
}

QString LokaalFout(const QString& code)
{
    if (code.contains(QLatin1Char('+')) || code.contains(QLatin1Char(';')))
        return S("  %1: lokaalcode mag de tekens + en ; niet bevatten").arg(code);
    if (code.contains(QLatin1Char(' ')))
        return S("  %1: lokaalcode mag geen spatie bevatten").arg(code);
    return QString();
}

QString PersoneelFout(const QString& code, const QString& edtCode, const QStringList& eerder)
{
    // QStringList::contains is case-sensitive, so the code is upper-cased like the list: "Jan"
    // fails after "JAN".
    if (eerder.contains(edtCode.toUpper()))
        return S("  %1: EDT Code is niet uniek").arg(code);
    if (edtCode.isEmpty())
        return S("  %1: EDT Code mag niet leeg zijn").arg(code);
    if (edtCode.contains(QLatin1Char(';')))
        return S("  %1: EDT Code mag het teken \";\" niet bevatten").arg(code);
    return QString();
}

QString Controlesamenvatting(TLijst lijst, int totaal, int ok, int fout, int skipped)
{
    return S("Controle records <%1>\r\n\r\nTotaal\t: %2\r\nOK\t: %3\r\nFoutief\t: %4\r\nSkipped\t: %5")
        .arg(LijstNaam(lijst))
        .arg(totaal)
        .arg(ok)
        .arg(fout)
        .arg(skipped);
}

QString Foutvraag(TLijst lijst, const QString& fouten)
{
    // Both texts go into one arg call, so a "%1" inside an error line is not taken for a place
    // marker. The error lines bring their own line ends.
    return S("Tijdens de controle van de <%1> gegevens zijn fouten gevonden:\r\n%2Data kan verloren gaan tijdens de "
             "import in EDT zelf.\r\nExport verder afwerken?")
        .arg(LijstNaam(lijst), fouten);
}

QString Exportbericht(TLijst lijst, int lijnen)
{
    // 0 gives "geen records", 1 gives "1 record" and 2 gives "2 records".
    const QString aantal = lijnen == 0 ? S("geen") : QString::number(lijnen);
    return S("%1: %2 record%3 geexporteerd.").arg(LijstNaam(lijst), aantal, lijnen == 1 ? QString() : S("s"));
}

QString Exportlijn(const QStringList& waarden)
{
    QString lijn;
    for (const QString& waarde : waarden)
        Omrekening::VervangScheidingsteken(lijn, waarde, S(";"));
    return lijn + S("\r\n");
}

int EDTDagToInt(const QString& dag)
{
    // Nine is the length of the longest name, DONDERDAG.
    if (dag.size() < 2 || dag.size() > 9)
        return 0;
    const QString hoofd = dag.toUpper();
    for (int i = 0; i < int(std::size(cDagen)); ++i) {
        const QString naam = S(cDagen[i]);
        if (naam.size() >= hoofd.size() && naam.left(hoofd.size()) == hoofd)
            return i + 1;
    }
    return 0;
}

QTime EDTUurToTime(const QString& uur)
{
    if (uur.size() != 5)
        return QTime();
    QString tekst = uur.toUpper();
    // " 8u30" becomes "08:30" here, and "08:30:00" with the seconds added below.
    tekst.replace(QLatin1Char(' '), QLatin1Char('0')).replace(QLatin1Char('U'), QLatin1Char(':'));
    const TDateTime tijd = Sysutils::StrToTime(tekst + S(":00"));
    // Midnight is the value 0, so "00u00" gives the same invalid time as a text of the wrong
    // length.
    if (tijd == 0)
        return QTime();
    return Sysutils::DateTimeToQTime(tijd);
}

int EDTDuurToInt(const QString& duur)
{
    if (duur.size() != 5)
        return 0;
    QString tekst = duur;
    tekst.replace(QLatin1Char(' '), QLatin1Char('0'));
    // The minutes are dropped: " 2u30" gives 2.
    return Sysutils::StrToInt(tekst.left(2));
}

TKlasEntry ExtractKlasEnLeseenheid(QString& rest, QString& klas, QString& leseenheid)
{
    QString tekst = rest.trimmed();
    // The previous call leaves the "+" in front of the next entry; one is removed here. An empty
    // text still returns keKlas with an empty class, so a caller's loop must end on an empty rest.
    if (tekst.startsWith(QLatin1Char('+')))
        tekst.remove(0, 1);
    klas.clear();
    leseenheid.clear();
    if (!tekst.startsWith(QLatin1Char('<'))) {
        const int plus = tekst.indexOf(QLatin1Char('+'));
        klas = plus < 0 ? tekst : tekst.left(plus);
        leseenheid = S(Allen);
        rest = plus < 0 ? QString() : tekst.mid(plus).trimmed();
        return keKlas;
    }
    const int open = tekst.indexOf(S("> <"));
    if (open < 0)
        return keOngeldig;
    // The search starts behind the second "<". In "<3A> <LAT> GR1+3B", open is 3 and this finds 9,
    // so the unit begins at 11 and the rest becomes "+3B". The partition itself is not returned.
    const int partitieEinde = tekst.indexOf(S("> "), open + 3);
    if (partitieEinde < 0)
        return keOngeldig;
    klas = tekst.mid(1, open - 1);
    const int begin = partitieEinde + 2;
    const int plus = tekst.indexOf(QLatin1Char('+'), begin);
    leseenheid = plus < 0 ? tekst.mid(begin) : tekst.mid(begin, plus - begin);
    rest = plus < 0 ? QString() : tekst.mid(plus).trimmed();
    return keGroep;
}

} // namespace Edtuitwisseling
