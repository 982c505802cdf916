/*
 * Decides which group switches of a communication entity may stand together and supplies the Dutch
 * texts that go with its settings. The group bits 7 to 29 run through two tables that must agree:
 * one gives the caption kind of a bit, the other the pairs that exclude each other.
 * ControleerVoorBewaren ties the checks together and turns a refusal text into a client error.
 * Apart from constant lists built on first use, nothing keeps state between calls.
 */
#include "Entiteitregels.h"

#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"

namespace Entiteitregels {

// Each row repeats the kinds that GroepSoortVanBit gives for its two bits: {26, 21, 19, 3} matches
// 26 to 19 and 21 to 3. A kind changed in one table must change in the other. Bits 9, 12, 15, 18
// and 20 have no row, so this check lets them stand beside any other bit.
const QList<TGroepPaar>& GroepParen()
{
    static const QList<TGroepPaar> paren = {
        {7, 8, 0, 1},    {10, 11, 4, 5},  {13, 14, 8, 9},  {16, 17, 12, 13}, {19, 25, 16, 18},
        {26, 21, 19, 3}, {27, 22, 20, 7}, {28, 23, 21, 11}, {29, 24, 22, 15},
    };
    return paren;
}

// The list is indexed by bit - 7, and its 23 entries cover bits 7 to 29 exactly: bit 21 reads
// index 14 and gives 3. The range test has to come first, because at() may not be called with an
// index outside the list.
int GroepSoortVanBit(int bit)
{
    static const QList<int> soorten = {0,  1,  2,  4,  5, 6, 8,  9,  10, 12, 13, 14, 16, 17, 3,
                                       7, 11, 15, 18, 19, 20, 21, 22};
    return bit >= 7 && bit <= 29 ? soorten.at(bit - 7) : -1;
}

QString GroepBitCaption(int bit)
{
    const int soort = GroepSoortVanBit(bit);
    return soort < 0 ? QString() : MSGraphTypes::cOfficeGroeptype.at(soort).toString();
}

const QList<int>& LeerlingGroepBits()
{
    // Together with the staff bits this list holds each of the bits 7 to 29 once.
    static const QList<int> bits = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25, 20};
    return bits;
}

const QList<int>& PersoneelGroepBits()
{
    static const QList<int> bits = {26, 21, 27, 22, 28, 23, 29, 24};
    return bits;
}

// Flags 384 have bits 7 and 8 set, so the first row matches and the text names kinds 0 and 1. The
// loop stops there: a second clash shows up once the first is solved.
QString GroepFlagsFout(qint64 flags)
{
    for (const TGroepPaar& paar : GroepParen()) {
        if ((flags & (qint64(1) << paar.BeveiligingBit)) != 0 && (flags & (qint64(1) << paar.OfficeBit)) != 0)
            return S("%1 en %2 ").arg(MSGraphTypes::cOfficeGroeptype.at(paar.BeveiligingSoort).toString(),
                                      MSGraphTypes::cOfficeGroeptype.at(paar.OfficeSoort).toString())
                   + S("\nmogen niet gelijktijdig aan staan");
    }
    return QString();
}

void ControleerVoorBewaren(int type, qint64 flags, int opbouwGebruikersnaam)
{
    const QString fout = GroepFlagsFout(flags);
    if (!fout.isEmpty())
        Qumoutils::RaiseClientError(fout);
    // Reached when no pair clashed, since the error above leaves the method. Composition 15 passes
    // for a staff entity.
    if (type == TypeLeerling && opbouwGebruikersnaam == OpbouwPersoneelCode)
        Qumoutils::RaiseClientError(S("Opbouw gebruikersnaam PSCode kan enkel bij type entiteit personeel."));
}

bool RoepnaamNotaBijGebruikersnaam(int opbouw)
{
    return (opbouw >= 4 && opbouw <= 7) || opbouw == 11 || opbouw == 12;
}

bool RoepnaamNotaBijWeergavenaam(int opbouw)
{
    return opbouw == 1 || opbouw == 3 || opbouw == 5;
}

QString RoepnaamNota()
{
    return S("Indien de roepnaam leeg is, wordt automatisch de voornaam gebruikt");
}

QStringList GroepsnaamWaarschuwing()
{
    return {S("Een combinatie zonder verwijzing naar de instelling wordt sterk afgeraden"),
            S("wanneer je binnen een communicatie entiteit werkt met meerdere instellingen.")};
}

QStringList GroepsnaamInformatie()
{
    return {S("Als je kiest om de groepsnaam samen te stellen zonder een verwijzing naar de instelling,"),
            S("is het belangrijk dat al je klassen, van de instellingen die bij een entiteit horen,"),
            S("een unieke klascode hebben binnen die entiteit."),
            S("Indien er twee of meer klassen zouden zijn met dezelfde code,"),
            S("wordt de groep in Office 365 aangemaakt in één van de instellingen."),
            S("De klassen van de andere instellingen worden niet gekoppeld aan deze groep in Office 365."),
            S("Indien deze situatie van toepassing zou zijn, zal je hierop attent gemaakt worden"),
            S("tijdens het aanmaken van de groepen.")};
}

QStringList NegeerMailontvangerHint()
{
    // The empty entry is a blank line between the two paragraphs.
    return {S("Standaard worden enkel ouders opgenomen in een groep"),
            S("indien ze in het scherm gezin op de leerlingfiches,"),
            S("het vinkje emailontvanger aangevinkt hebben staan."),
            QString(),
            S("Wanneer je het vinkje Emailontvanger negeren aanvinkt,"),
            S("zal een ouder altijd in de officegroep opgenomen worden.")};
}

QStringList AlternatieveCodeUitleg()
{
    return {S("Indien je een alternatieve code opgeeft voor een instelling,"),
            S("zal deze gebruikt worden bij de generatie van de standaardgroepen"),
            S("i.p.v. de gebruikelijke instellingscode."),
            QString(),
            S("OPGELET: bij wijziging van de alternatieve code zullen de standaardgroepen"),
            S("opnieuw aangemaakt worden indien er in het groepenscherm gekozen wordt"),
            S("om de standaardgroepen opnieuw aan te maken."),
            S("Er wordt dus geen rekening gehouden met eerder aangemaakt groepen!!!")};
}

// Works on a copy and takes out the space character alone, also inside the code: "A 1 B" becomes
// "A1B", while a tab stays.
QString ZonderSpaties(const QString& code)
{
    QString result = code;
    result.remove(QLatin1Char(' '));
    return result;
}

// A value other than TypePersoneel reads as pupils, here and in TypeEnkelvoud.
QString TypeMeervoud(int type)
{
    return type == TypePersoneel ? S("personeel") : S("leerlingen");
}

QString TypeEnkelvoud(int type)
{
    return type == TypePersoneel ? S("personeel") : S("leerling");
}

// The argument is the type that the entity lacks: 1 ends the text with "niet van het type
// personeel".
QString AndereTypeFout(int type)
{
    return S("De instelling kan niet aan de communicatie entiteit gekoppeld worden.") + S("\n")
           + S("De communicatie entiteit is niet van het type %1").arg(TypeEnkelvoud(type));
}

} // namespace Entiteitregels
