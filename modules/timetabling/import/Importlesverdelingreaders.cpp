// The readers of the export files of the two timetabling programs: EDT's
// semicolon-separated file and GP-Untis' XML file, each into import lines.

#include "Importlesverdelingtijden.h"

#include "comn/Idlist.h"
#include "db/Csvdataset.h"
#include "db/Db.h"
#include "rtl/Literal.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Textutils.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>

namespace Importlesverdelingtijden {

namespace {

// Splits at "," the way the export writes lists: the text after each comma
// is trimmed.
QStringList SplitKomma(const QString& text)
{
    QStringList delen;
    QString rest = text;
    // Each pass cuts off one part and keeps the remainder in rest, so "1A, 1B" gives "1A" and
    // "1B". The space goes because the remainder is trimmed, not the part that was cut off.
    for (qsizetype p = rest.indexOf(QLatin1Char(',')); p >= 0; p = rest.indexOf(QLatin1Char(','))) {
        delen << rest.left(p);
        rest = rest.mid(p + 1).trimmed();
    }
    // The part after the last comma is added even when empty, so "1A," gives two elements and an
    // empty text gives one empty element. Callers can count on at least one element.
    delen << rest;
    return delen;
}

// "1u40": the hours before the first "u", the minutes the two characters
// after it; a part that is not a number counts as 0. Minutes of the day.
bool LeesTijd(const QString& waarde, int& minuten)
{
    // Set before the checks, so the caller has 0 both for an empty text, which is accepted, and
    // for a text without "u", which is refused.
    minuten = 0;
    if (waarde.isEmpty())
        return true;
    const qsizetype p = waarde.indexOf(QLatin1Char('u'));
    if (p < 0)
        return false;
    // "1u40" gives 1 * 60 + 40 = 100; "1u" gives 60, because the empty minutes part falls back to
    // 0.
    const int uren = Sysutils::StrToIntDef(waarde.left(p), 0);
    const int min = Sysutils::StrToIntDef(waarde.mid(p + 1, 2), 0);
    minuten = uren * 60 + min;
    return true;
}

// A TDateTime counts in days, so a time is a fraction of a day: 510 minutes, half past eight,
// becomes 510 / 1440 = 0.354. The divisor is floating-point; with integers a time within the day
// would be cut to 0.
TDateTime MinutenAlsTijd(int minuten)
{
    return minuten / (24.0 * 60.0);
}

// Numbers the days from Monday = 1 by their first two letters, in the table's spelling or wholly
// in lower case: "Woensdag" begins with "Wo", index 2, and gives 3. Whatever matches none of the
// six, Sunday as well as an unknown text, gives 7.
int Weekdag(const QString& dag)
{
    static const char* const namen[] = {"Ma", "Di", "Wo", "Do", "Vr", "Za"};
    const QString begin = dag.left(2);
    for (int i = 0; i < 6; ++i) {
        const QString naam = S(namen[i]);
        if (begin == naam || begin == naam.toLower())
            return i + 1;
    }
    return 7;
}

// One element of the "klas" column as a group key.
QString KlasSleutel(QString element)
{
    // Text up to and including the first "]" is not part of the key.
    const qsizetype haak = element.indexOf(QLatin1Char(']'));
    if (haak >= 0)
        element = element.mid(haak + 1);
    // Without a ">" the element is a plain class code and is its own key.
    const qsizetype p1 = element.indexOf(QLatin1Char('>'));
    if (p1 < 0)
        return element;
    const QString klas = element.mid(1, p1 - 1);
    // The offsets fit text such as "<1A> <NIV> 2": + 3 steps over ">", the space and the next "<",
    // and + 2 further on steps over ">" and a space. That gives klas "1A", partitie "NIV" and
    // groep "2", so the key "1A^NIV^2".
    const QString rest = element.mid(p1 + 3);
    const qsizetype p2 = rest.indexOf(QLatin1Char('>'));
    if (p2 < 0)
        return klas;
    const QString partitie = rest.left(p2);
    const QString groep = rest.mid(p2 + 2);
    // The partition KLASGROEP is left out of the key: "<1A> <KLASGROEP> 2" becomes "1A^2", a key
    // of two parts instead of three.
    if (partitie.compare(S("KLASGROEP"), Qt::CaseInsensitive) == 0)
        return klas + QLatin1Char('^') + groep;
    return klas + QLatin1Char('^') + partitie + QLatin1Char('^') + groep;
}

// GP-Untis writes every identifier with a three-character type prefix.
QString ZonderPrefix(const QString& id)
{
    // An id of three characters or fewer gives an empty string, which the lesson reader treats as
    // not filled in for a teacher or a subject.
    return id.mid(3);
}

// Both callers check with this before they call toInt(), which would also take text such as "+8".
// An empty text passes, but the callers have fixed the length by then.
bool AlleCijfers(const QString& text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// "YYYYMMDD"; not eight characters: no date; eight that are no date raise.
QDate LeesDatum(const QString& text)
{
    if (text.size() != 8)
        return QDate();
    if (!AlleCijfers(text))
        throw EConvertError(S("\"%1\" is geen geldige datum").arg(text));
    // Digits alone do not make a date: a month 13 passes the digit check and is stopped by
    // isValid().
    const QDate datum(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    if (!datum.isValid())
        throw EConvertError(S("\"%1\" is geen geldige datum").arg(text));
    return datum;
}

// "HHMM" as minutes of the day; not four characters: 0; four that are not
// all digits raise.
int LeesUntisTijd(const QString& text)
{
    if (text.size() != 4)
        return 0;
    if (!AlleCijfers(text))
        throw EConvertError(S("\"%1\" is geen geldige tijd").arg(text));
    return text.left(2).toInt() * 60 + text.mid(2, 2).toInt();
}

} // namespace

// Turns one record into at most one timetable line. An unknown teacher, an unreadable time, an odd
// frequency or an unknown room is reported and the line is kept; a missing key field or a failed
// group conversion means that there is no line.
void TTijdenImport::ReadEDTRecord(TDataSet& data)
{
    const QString nr = data.FieldByName(S("volgnummer"))->AsString();
    const QString duurTekst = data.FieldByName(S("duur"))->AsString();
    const QString frequentie = data.FieldByName(S("frequentie"))->AsString();
    const QString vakCode = data.FieldByName(S("vak_code"))->AsString();
    // Looked up though not used: an export without the column is refused.
    data.FieldByName(S("vak_omschrijving"));
    const QString namen = data.FieldByName(S("leerkracht_naam"))->AsString();
    const QString voornamen = data.FieldByName(S("leerkracht_voornaam"))->AsString();
    const QString klasTekst = data.FieldByName(S("klas"))->AsString();
    const QString lokaalTekst = data.FieldByName(S("lokaal"))->AsString();
    const QString afwisseling = data.FieldByName(S("afwisseling"))->AsString();
    data.FieldByName(S("begeleiding"));
    const QString dag = data.FieldByName(S("dag"))->AsString();
    const QString beginTekst = data.FieldByName(S("begin-u"))->AsString();

    // A record without teacher, class, duration, day or subject is passed over without a log line.
    // First names, room and start time may be empty.
    if (namen.isEmpty() || klasTekst.isEmpty() || duurTekst.isEmpty() || dag.isEmpty() || vakCode.isEmpty())
        return;

    QStringList sleutels;
    for (const QString& element : SplitKomma(klasTekst))
        sleutels << KlasSleutel(element);

    TWeektype week = TWeektype::weekAB;
    // The third character decides, such as the "k" of "wekelijks". A shorter text leaves a null
    // character that matches none of the cases, so it is logged and the weekly default stays.
    const QChar derde = frequentie.size() >= 3 ? frequentie.at(2) : QChar();
    if (derde == QLatin1Char('k'))
        week = TWeektype::weekAB;
    else if (derde == QLatin1Char('A'))
        week = TWeektype::weekA;
    else if (derde == QLatin1Char('B'))
        week = TWeektype::weekB;
    else
        LogLijn(nr, S("Verkeerde inhoud in frequentie: %1, we gebruiken normale, wekelijkse les").arg(frequentie));

    const QStringList voornaamLijst = SplitKomma(voornamen);
    const QStringList naamLijst = SplitKomma(namen);
    std::vector<TPersoneel*> gevonden;
    TIDList ids;
    // First names and surnames are paired by position. The longer list sets the number of pairs,
    // so a name without a counterpart is still looked up, with an empty other half, and is logged
    // if not found.
    const qsizetype paren = std::max(voornaamLijst.size(), naamLijst.size());
    for (qsizetype i = 0; i < paren; ++i) {
        const QString voornaam = i < voornaamLijst.size() ? voornaamLijst.at(i) : QString();
        const QString naam = i < naamLijst.size() ? naamLijst.at(i) : QString();
        if (TPersoneel* ps = pers.FindPersoneel(voornaam, naam)) {
            gevonden.push_back(ps);
            ids.Add(static_cast<int>(ps->FID));
        } else {
            LogLijn(nr, S("Personeelslid %1 %2 niet gevonden").arg(voornaam, naam));
        }
    }
    // Taken from the text and not from the number of teachers found, so the lesson still counts as
    // shared when one of its teachers is unknown.
    const bool coop = voornamen.contains(QLatin1Char(','));

    // A duration that cannot be read is logged and counts as 0, which makes the line end at the
    // moment it begins.
    int duur = 0;
    if (!LeesTijd(duurTekst, duur))
        LogLijn(nr, S("\"%1\" is geen tijd").arg(duurTekst));
    const int lesuren = LesurenVoorMinuten(duur);

    int begin = 0;
    if (!LeesTijd(beginTekst, begin))
        LogLijn(nr, S("\"%1\" is geen tijd").arg(beginTekst));

    // At most one of ps and pg is set: one teacher found gives ps, several give a group, first
    // sought in PersGroepen and then through the ids. With no teacher found both stay null and the
    // line is still added.
    TPersoneel* ps = nullptr;
    TPersoneelGroep* pg = nullptr;
    if (gevonden.size() == 1) {
        ps = gevonden.front();
    } else if (gevonden.size() > 1) {
        pg = PersGroepen.find(gevonden);
        if (!pg)
            pg = FindPersoneelGroep(ids);
    }

    // The end follows from start and duration: "8u30" is 510 and "1u40" is 100, so the line ends
    // at 610 minutes, ten past ten.
    TRoosterLijn* lijn = rooster.Add(pg, ps, coop, vakCode, sleutels, week, Weekdag(dag), MinutenAlsTijd(begin),
                                     MinutenAlsTijd(begin + duur));
    lijn->FNr = nr;
    if (!ConvertLeerlingGroep(*lijn)) {
        // The line is already in the timetable, because the conversion works on an added line; on
        // failure it has to be taken out again. Do not use lijn after this.
        rooster.Remove(lijn);
        return;
    }
    lijn->FDuur = lesuren;
    lijn->FKenmerk = afwisseling;
    // The first five characters, trimmed, count as the room code. An unknown code is noted first
    // and cleared afterwards, so the lesson goes on without a room.
    lijn->FLokaal = lokaalTekst.left(5).trimmed();
    if (!lijn->FLokaal.isEmpty() && !lokaal.FindCode(lijn->FLokaal)) {
        AddLokaalNietGekend(lijn->FLokaal);
        lijn->FLokaal.clear();
    }
}

void TTijdenImport::ReadExportEDT(const QString& bestand)
{
    Log(S("Inlezen EDT export bestand"));
    // A missing file is logged and leaves the timetable as it was. What is raised while opening or
    // reading goes on to the caller.
    if (!QFileInfo(bestand).isFile()) {
        Log(S("Bestand \"%1\" niet gevonden").arg(bestand));
        return;
    }
    TCSVDataset data;
    data.SetDelimiter(S(";"));
    data.SetTableName(bestand);
    // Resets cds when an exception leaves this method. The guard is declared after data and so
    // destroyed before it, which keeps cds from pointing to a destroyed dataset.
    struct TCdsGuard
    {
        TTijdenImport& Run;
        ~TCdsGuard() { Run.cds = nullptr; }
    } guard{*this};
    data.Open();
    cds = &data;
    for (data.First(); !data.Eof(); data.Next())
        ReadEDTRecord(data);
    cds = nullptr;
    data.Close();
    Log(S("%1 roosterlijnen ingelezen").arg(rooster.Count()));
    Log(QString());
    DebugRooster();
}

// Lessons are gathered per teacher in wachtend and become timetable lines when a lesson comes by
// whose number is a multiple of 100; that lesson supplies the days, times and rooms.
void TTijdenImport::ReadExportGPUntis(const QString& bestand, const QDate& vanafDatum)
{
    Log(S("Inlezen GP-Untis export bestand"));
    if (!QFileInfo(bestand).isFile()) {
        Log(S("Bestand \"%1\" niet gevonden").arg(bestand));
        return;
    }
    QFile file(bestand);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(S("Bestand \"%1\" kan niet gelezen worden: %2").arg(bestand, file.errorString()));
    QDomDocument document;
    QString fout;
    int foutLijn = 0;
    int foutKolom = 0;
    if (!document.setContent(&file, &fout, &foutLijn, &foutKolom))
        throw Exception(S("Bestand \"%1\" is geen geldig XML-bestand (lijn %2, kolom %3): %4")
                            .arg(bestand)
                            .arg(foutLijn)
                            .arg(foutKolom)
                            .arg(fout));

    // The first child of the document is the XML declaration.
    const QDomElement root = document.childNodes().at(1).toElement();
    // Stays a null element when there is no "lessons" element, and the loop over the lessons then
    // ends at once. With more than one, the last is used.
    QDomElement lessen;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.tagName() == S("lessons"))
            lessen = e;

    TLesItemCollection wachtend;
    // Runs from the last lesson to the first, so that coupled lessons 12301 and 12302, listed
    // after 12300, are met before it.
    for (QDomElement les = lessen.lastChildElement(); !les.isNull(); les = les.previousSiblingElement()) {
        const QString lesID = les.attribute(S("id"));
        const int lesNummer = Sysutils::StrToInt(ZonderPrefix(lesID));
        const QString nummer = QString::number(lesNummer);

        QString leraar;
        QString vakCode;
        QStringList sleutels;
        // Once set, a later class list is ignored, and the student groups themselves clear class
        // keys read earlier. The groups thus replace the classes whichever of the two elements
        // comes first.
        bool studentengroepen = false;
        TWeektype week = TWeektype::weekAB;
        QDomElement tijden;
        bool overslaan = false;
        for (QDomElement kind = les.firstChildElement(); !kind.isNull() && !overslaan;
             kind = kind.nextSiblingElement()) {
            const QString naam = kind.tagName();
            if (naam == S("lesson_teacher")) {
                leraar = ZonderPrefix(kind.attribute(S("id")));
            } else if (naam == S("lesson_subject")) {
                vakCode = ZonderPrefix(kind.attribute(S("id")));
                if (vakCode.isEmpty()) {
                    Log(S("Geen vak ingevuld in les %1").arg(nummer));
                    overslaan = true;
                }
            } else if (naam == S("lesson_classes")) {
                if (studentengroepen)
                    continue;
                sleutels.clear();
                for (const QString& id : kind.attribute(S("id")).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    sleutels << ZonderPrefix(id);
                if (sleutels.isEmpty()) {
                    Log(S("Geen klassen ingevuld in les %1").arg(nummer));
                    overslaan = true;
                }
            } else if (naam == S("lesson_studentgroups")) {
                studentengroepen = true;
                sleutels.clear();
                for (const QString& id : kind.attribute(S("id")).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    QString groep = ZonderPrefix(id);
                    const qsizetype streep = groep.indexOf(QLatin1Char('_'));
                    if (streep >= 0)
                        groep = groep.mid(streep + 1);
                    const qsizetype p = groep.indexOf(QLatin1Char('-'));
                    const QString klasCode = p >= 0 ? groep.left(p) : QString();
                    // "1A-WIS" becomes "1A^WIS". Without a hyphen p is -1, so p + 1 is 0 and the
                    // whole text, up to 50 characters, follows an empty class: "^WIS".
                    sleutels << klasCode + QLatin1Char('^') + groep.mid(p + 1, 50);
                }
                if (sleutels.isEmpty())
                    Log(S("Geen leseenheden ingevuld in les %1").arg(nummer));
            } else if (naam == S("effectivebegindate")) {
                const QDate begin = LeesDatum(kind.text());
                // A begin date that is not filled in does not exclude the lesson, and a lesson
                // that begins on vanafDatum itself is kept.
                if (begin.isValid() && begin > vanafDatum) {
                    Log(S("Les %1 is nog niet geldig op opgegeven datum").arg(nummer));
                    overslaan = true;
                }
            } else if (naam == S("effectiveenddate")) {
                const QDate einde = LeesDatum(kind.text());
                // Unlike the begin date, an end date that is not filled in does exclude the
                // lesson. One that ends on vanafDatum itself is kept.
                if (!einde.isValid() || einde < vanafDatum) {
                    Log(S("Les %1 is niet meer geldig op opgegeven datum").arg(nummer));
                    overslaan = true;
                }
            } else if (naam == S("week")) {
                // A "week" element with another text than "A" means week B; a lesson without the
                // element keeps the weekly default.
                week = kind.text() == S("A") ? TWeektype::weekA : TWeektype::weekB;
            } else if (naam == S("times")) {
                tijden = kind;
            }
        }
        if (overslaan)
            continue;
        // The loop above stops on some elements that are present but empty; these checks also
        // catch the elements that do not occur at all.
        if (tijden.isNull()) {
            Log(S("geen lesuren gevonden voor les %1").arg(lesID));
            continue;
        }
        if (sleutels.isEmpty()) {
            Log(S("geen leerlingen gevonden voor les %1").arg(lesID));
            continue;
        }
        if (vakCode.isEmpty()) {
            Log(S("geen vak gevonden voor les %1").arg(lesID));
            continue;
        }
        if (leraar.isEmpty()) {
            Log(S("geen personeelslid gevonden voor les %1").arg(lesID));
            continue;
        }

        // A teacher who is already waiting keeps one item: the groups of the further lesson are
        // added to it, while subject and week stay those of the lesson read first.
        TLesItem* item = wachtend.FindPersoneel(leraar);
        if (!item) {
            if (TPersoneel* ps = pers.FindCode(leraar)) {
                item = wachtend.Add();
                item->PScode = leraar;
                item->PS = ps;
                item->vak = vakCode;
                item->week = week;
            } else {
                Log(S("Personeelslid %1 niet gevonden in lesverdeling voor les %2").arg(leraar, nummer));
            }
        }
        if (item)
            item->LL << sleutels;

        // 12301 % 100 is 1, so that lesson waits; 12300 % 100 is 0, so the waiting teachers are
        // written now.
        if (lesNummer % 100 != 0)
            continue;
        // The main lesson of a coupling comes after its coupled lessons: every
        // waiting teacher gets a line per time of this lesson. An unknown
        // teacher of the main lesson adds nothing, but the lessons waiting for
        // it are still written at its times.
        for (int i = 0; i < wachtend.Count(); ++i) {
            TLesItem* entry = wachtend.Items(i);
            int j = 0;
            for (QDomElement tijd = tijden.firstChildElement(); !tijd.isNull(); tijd = tijd.nextSiblingElement(), ++j) {
                // The first time of lesson 12300 is "12300.0". The loop header advances j, so a
                // time that is skipped still uses up its number.
                const QString lijnNummer = S("%1.%2").arg(nummer).arg(j);
                // 0 stands for not given. A day that is present but not a number becomes 1 and
                // passes the check below; a time that is not four characters long stays 0 and does
                // not.
                int dag = 0;
                int begin = 0;
                int einde = 0;
                QString lokaalCode;
                for (QDomElement veld = tijd.firstChildElement(); !veld.isNull(); veld = veld.nextSiblingElement()) {
                    const QString naam = veld.tagName();
                    if (naam == S("assigned_day"))
                        dag = Sysutils::StrToIntDef(veld.text(), 1);
                    else if (naam == S("assigned_starttime"))
                        begin = LeesUntisTijd(veld.text());
                    else if (naam == S("assigned_endtime"))
                        einde = LeesUntisTijd(veld.text());
                    else if (naam == S("assigned_room")) {
                        lokaalCode = ZonderPrefix(veld.attribute(S("id")));
                        // With several rooms the first is kept: "RM_A12 RM_B3" is "A12 RM_B3"
                        // without its prefix and is cut to "A12".
                        const qsizetype ander = lokaalCode.indexOf(S(" RM_"));
                        if (ander >= 0)
                            lokaalCode = lokaalCode.left(ander);
                    }
                }
                if (dag == 0 || begin == 0 || einde == 0) {
                    Log(S("geen begintijd, eindtijd of dag opgegeven in les %1").arg(lijnNummer));
                    continue;
                }
                // Coupled teachers each get a line of their own here, so no staff group is passed
                // and the line is not marked as shared.
                TRoosterLijn* lijn = rooster.Add(nullptr, entry->PS, false, entry->vak, entry->LL, entry->week, dag,
                                                 MinutenAlsTijd(begin), MinutenAlsTijd(einde));
                lijn->FNr = lijnNummer;
                if (!ConvertLeerlingGroep(*lijn)) {
                    rooster.Remove(lijn);
                    continue;
                }
                lijn->FLokaal = lokaalCode;
                lijn->FDuur = LesurenVoorMinuten(einde - begin);
            }
        }
        // Entries left behind would be written again at the times of the next main lesson.
        wachtend.Clear();
    }
    Log(S("%1 roosterlijnen ingelezen").arg(rooster.Count()));
    Log(QString());
    DebugRooster();
}

} // namespace Importlesverdelingtijden
