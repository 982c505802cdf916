/*
 * Turns one conversation and its list of addressees into mail text and a calendar entry. TypeVan
 * gives each addressee a role, and the text and file builders later look people up by that role,
 * so the list must be filled before they are called. A role without an addressee mostly just drops
 * its lines. Values pass through Escape or ParameterWaarde where they could otherwise break the
 * calendar syntax, and KalenderBestand joins the finished lines into bytes. Apart from the
 * addressee list nothing is kept between calls.
 */
#include "Opvolgingmail.h"

TPersoonData& TPersoonDatas::Add()
{
    // The caller fills in the new item through the reference, and must do so before the next Add,
    // since growing the list can move the items.
    FItems.append(TPersoonData());
    return FItems.last();
}

const TPersoonData* TPersoonDatas::Get(TPersoonType type) const
{
    for (const TPersoonData& item : FItems)
        if (item.PersoonType == type)
            return &item;
    return nullptr;
}

namespace Opvolgingmail {

TPersoonType TypeVan(int psID, int personeel, int evaluator1, int evaluator2)
{
    // One person gets one role, the first that matches. If the same id is both evaluators, the
    // addressee becomes ptEvaluator1 and GetEv2 finds nobody for that id.
    if (psID == personeel)
        return TPersoonType::ptPersoneelslid;
    if (psID == evaluator1)
        return TPersoonType::ptEvaluator1;
    if (psID == evaluator2)
        return TPersoonType::ptEvaluator2;
    // A row the source returned for none of the three: the staff member's
    // type, as a new addressee has.
    return TPersoonType::ptPersoneelslid;
}

QString StandaardOnderwerp(const TGesprek& gesprek)
{
    // A found type "Evaluatie", planned text "12/03" and subject "Start" give "Evaluatie op 12/03
    // : Start"; empty parts vanish together with their separator.
    QString onderwerp = gesprek.TypeGevonden ? gesprek.TypeOmschrijving : QStringLiteral("Personeel opvolging gesprek");
    if (!gesprek.GeplandTekst.isEmpty())
        onderwerp += QStringLiteral(" op ") + gesprek.GeplandTekst;
    if (!gesprek.Onderwerp.isEmpty())
        onderwerp += QStringLiteral(" : ") + gesprek.Onderwerp;
    return onderwerp;
}

QStringList StandaardTekst(const TGesprek& gesprek, const TPersoonDatas& personen)
{
    // The hours and the evaluators get a line only when they are present; the other lines stay
    // even when their value is empty.
    QStringList lijnen{QStringLiteral("Data gesprek:"), QString()};
    const TPersoonData* ps = personen.GetPS();
    lijnen << QStringLiteral("Personeelslid : ") + (ps ? ps->VolledigeNaam() : QString());
    lijnen << QStringLiteral("Datum:") + gesprek.GeplandTekst;
    if (!gesprek.VanUurTekst.isEmpty())
        lijnen << QStringLiteral("Van uur: ") + gesprek.VanUurTekst;
    if (!gesprek.TotUurTekst.isEmpty())
        lijnen << QStringLiteral("tot uur: ") + gesprek.TotUurTekst;
    lijnen << QStringLiteral("Functie: ") + gesprek.Functie;
    lijnen << QStringLiteral("Onderwerp: ") + gesprek.Onderwerp;
    lijnen << QStringLiteral("Over periode van ") + gesprek.PeriodeVanTekst + QStringLiteral(" tot ")
                  + gesprek.PeriodeTotTekst;
    if (const TPersoonData* ev1 = personen.GetEv1())
        lijnen << QStringLiteral("Evaluator1 : ") + ev1->VolledigeNaam();
    if (const TPersoonData* ev2 = personen.GetEv2())
        lijnen << QStringLiteral("Evaluator2 : ") + ev2->VolledigeNaam();
    return lijnen;
}

QString Escape(const QString& tekst)
{
    QString uit;
    uit.reserve(tekst.size());
    // Works character by character, so a backslash added here is never escaped again. CR LF counts
    // as one break: the LF after a CR is skipped, otherwise a Windows line end would give two
    // breaks.
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c == u'\\' || c == u';' || c == u',') {
            uit += u'\\';
            uit += c;
        } else if (c == u'\r') {
            uit += QStringLiteral("\\n");
            if (i + 1 < tekst.size() && tekst.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\n') {
            uit += QStringLiteral("\\n");
        } else {
            uit += c;
        }
    }
    return uit;
}

QString Beschrijving(const TGesprek& gesprek)
{
    QString beschrijving = QStringLiteral("Personeel opvolging: ")
                           + Escape(gesprek.TypeGevonden ? gesprek.TypeOmschrijving : QStringLiteral("gesprek"));
    // This break is added outside Escape on purpose: passed through it, its backslash would be
    // doubled and the reader would see a literal \n instead of a new line.
    if (!gesprek.Onderwerp.isEmpty())
        beschrijving += QStringLiteral("\\n") + Escape(gesprek.Onderwerp);
    return beschrijving;
}

QString KalenderTijd(const QDateTime& tijd)
{
    // The T is quoted so that it is copied as a letter and not read as part of the format. No zone
    // is written; a caller with a UTC time adds the Z itself.
    return tijd.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

namespace {

// A parameter value in double quotes cannot hold one.
QString ParameterWaarde(const QString& tekst)
{
    // Quotes are dropped because they would end the value early, and line breaks become spaces
    // because they would cut the property line in two.
    QString waarde = tekst;
    waarde.remove(u'"');
    waarde.replace(u'\r', u' ');
    waarde.replace(u'\n', u' ');
    return waarde;
}

void Deelnemer(QStringList& lijnen, const TPersoonData& persoon, bool voorzitter)
{
    // The leading space on the following lines marks them as continuations. Without it each would
    // be read as a property of its own.
    lijnen << QStringLiteral("ATTENDEE");
    lijnen << QStringLiteral(" ;CN=\"") + ParameterWaarde(persoon.VolledigeNaam()) + u'"';
    lijnen << QStringLiteral(" ;RSVP=False");
    lijnen << QStringLiteral(" ;PARTSTAT=NEEDS-ACTION");
    lijnen << (voorzitter ? QStringLiteral(" ;ROLE=CHAIR") : QStringLiteral(" ;ROLE=REQ-PARTICIPANT"));
    lijnen << QStringLiteral(" :MAILTO:") + persoon.Email;
}

} // namespace

QByteArray KalenderBestand(const TGesprek& gesprek, const TPersoonDatas& personen, const QString& samenvatting,
                           bool mailEv1, bool mailEv2, const QDateTime& nu)
{
    const QString stempel = KalenderTijd(nu.toUTC()) + u'Z';
    // A reader removes each line break with the one space after it, so "UID" and "
    // :PERSONEELEVALUATIE-7" become "UID:PERSONEELEVALUATIE-7". The UID depends on EV_ID alone, so
    // writing the file again for the same conversation names the same event.
    QStringList lijnen{QStringLiteral("BEGIN:VCALENDAR"),
                       QStringLiteral("METHOD:REQUEST"),
                       QStringLiteral("VERSION:2.0"),
                       QStringLiteral("PRODID:QUMO Administratie"),
                       QStringLiteral("BEGIN:VEVENT"),
                       QStringLiteral("UID"),
                       QStringLiteral(" :PERSONEELEVALUATIE-") + QString::number(gesprek.EV_ID),
                       QStringLiteral("DTSTART"),
                       QStringLiteral(" :") + KalenderTijd(QDateTime(gesprek.Gepland, gesprek.VanUur)),
                       QStringLiteral("DTEND"),
                       QStringLiteral(" :") + KalenderTijd(QDateTime(gesprek.Gepland, gesprek.TotUur)),
                       QStringLiteral("DTSTAMP"),
                       QStringLiteral(" :") + stempel,
                       QStringLiteral("CREATED"),
                       QStringLiteral(" :") + stempel,
                       QStringLiteral("SUMMARY"),
                       QStringLiteral(" :") + Escape(samenvatting)};
    // Evaluator 1 is the organizer whenever he has an address, whatever mailEv1 says; that flag
    // only decides whether he is also an attendee, as chair.
    const TPersoonData* ev1 = personen.GetEv1();
    if (ev1 && !ev1->Email.isEmpty())
        lijnen << QStringLiteral("ORGANIZER") << QStringLiteral(" :MAILTO:") + ev1->Email;
    lijnen << QStringLiteral("STATUS") << QStringLiteral(" :TENTATIVE");
    lijnen << QStringLiteral("DESCRIPTION") << QStringLiteral(" :") + Beschrijving(gesprek);
    if (const TPersoonData* ps = personen.GetPS())
        Deelnemer(lijnen, *ps, false);
    if (ev1 && mailEv1)
        Deelnemer(lijnen, *ev1, true);
    if (const TPersoonData* ev2 = personen.GetEv2(); ev2 && mailEv2)
        Deelnemer(lijnen, *ev2, false);
    lijnen << QStringLiteral("END:VEVENT") << QStringLiteral("END:VCALENDAR");
    QByteArray bytes;
    for (const QString& lijn : std::as_const(lijnen))
        bytes += lijn.toUtf8() + "\r\n";
    return bytes;
}

} // namespace Opvolgingmail
