/*
 * Describes and checks record 0260, in which a pupil's orientation attest, study certificate and
 * four extra proofs must agree with the administrative group. The layout ties each column to a
 * member, so reading and writing use one description. `Check` first tests the fields one by one,
 * then has the message look up the group and picks the rule method by the group's main structure.
 * Those methods combine small building blocks that add an error text to the line and go on, so one
 * line can collect several errors. The group details are shared state: they must be loaded before
 * a rule method runs.
 */
#include "Bericht0260.h"

#include "Lijnindeling.h"

#include "Tellinglijnen.h"
#include "Zerozutekst.h"

#include "rtl/Format.h"

namespace {

using Zerozutekst::IsBlanco;
using Zerozutekst::IsIn;

// The character for a message; nothing for code 0.
QString Teken(QChar c)
{
    // Without this test a null character would end up as a real NUL inside the error text, since a
    // QString built from it has length 1.
    return c.isNull() ? QString() : QString(c);
}

// Starts with a space because the field name is put directly in front of it.
const QString VerbodenTekst =
    QStringLiteral(" mag niet ingevuld worden bij deze adm. groep of oriënteringsattest/studiebewijs combinatie");

} // namespace

namespace Tellinglijnen {

TZendingLijnClass Record0260()
{
    return LijnClass<TStudiebewijzenLijn>();
}

} // namespace Tellinglijnen

TStudiebewijzenLijn::~TStudiebewijzenLijn() = default;

QString TStudiebewijzenLijn::LineType() const
{
    return QStringLiteral("0260");
}

const TLijnIndeling& TStudiebewijzenLijn::Indeling() const
{
    using L = TStudiebewijzenLijn;
    // Built once, on the first call, and shared by the lines of this class. It binds members
    // rather than an object, and the returned reference stays valid because the table is static.
    // The header columns of `Kop()` come first; the order and widths below fix the positions in
    // the line, so moving an entry shifts whatever follows it.
    static const TLijnIndeling indeling = Kop().Plus({
        Veld::Getal<&L::FVestigingsPlaats>("Vestigingsplaats", 3),
        Veld::Getal<&L::FHuidigeAdmGroep>("Administratieve groep", 6),
        Veld::Getal<&L::FFinancierBaarheid>("Financierbaarheid", 2),
        Veld::Getal<&L::FTaalregime>("Taalregime", 1),
        Veld::Getal<&L::FOrienteringsAttest>("Oriënteringsattest", 1),
        Veld::Getal<&L::FStudieBewijs>("Studiebewijs", 2),
        Veld::Teken<&L::FDiplomaVerpleegkunde>("Diploma verpleegkund"),
        Veld::Teken<&L::FCertificaat>("Certificaat"),
        Veld::Teken<&L::FStudiebewijsAB>("Studiebewijs alternerende beroepsopleiding"),
        Veld::Teken<&L::FGetuigSchriftBB>("Getuigschrift basiskennis bedrijfsbeheer"),
        Veld::Opvulling("Blankos"),
    });
    return indeling;
}

void TStudiebewijzenLijn::SetLine(const QString& line)
{
    TTellingLijn::SetLine(line);
    // The new text may name another group, so details loaded for the previous text no longer count
    // as belonging to this line.
    FHeeftAdmGroepInfo = false;
}

// ------------------------------------------------------------ building blocks

void TStudiebewijzenLijn::Verboden(TExtra extra)
{
    switch (extra) {
    case exDiploma:
        if (FDiplomaVerpleegkunde != QLatin1Char('N'))
            AddtoErrors(QStringLiteral("Diploma verpleegkunde") + VerbodenTekst);
        break;
    case exCertificaat:
        if (!IsBlanco(FCertificaat))
            AddtoErrors(QStringLiteral("Certificaat modulair stelsel") + VerbodenTekst);
        break;
    case exAB:
        if (!IsBlanco(FStudiebewijsAB))
            AddtoErrors(QStringLiteral("Studiebewijs alternerende beroepsopleiding") + VerbodenTekst);
        break;
    case exBB:
        if (FGetuigSchriftBB == QLatin1Char('J') || FGetuigSchriftBB == QLatin1Char('N'))
            AddtoErrors(QStringLiteral("Getuigschrijft basiskennis bedrijfsbeheer") + VerbodenTekst);
        break;
    }
}

// The counterpart of `Verboden`. For business management either answer satisfies it, 'N' as well
// as 'J': the question must be answered, not answered with yes.
void TStudiebewijzenLijn::Verplicht(TExtra extra)
{
    switch (extra) {
    case exDiploma:
        // Never required.
        break;
    case exCertificaat:
        if (IsBlanco(FCertificaat))
            AddtoErrors(QStringLiteral("Certificaat modulair stelsel is verplicht"));
        break;
    case exAB:
        if (IsBlanco(FStudiebewijsAB))
            AddtoErrors(QStringLiteral("Studiebewijs alternerende beroepsopleiding is verplicht"));
        break;
    case exBB:
        if (FGetuigSchriftBB != QLatin1Char('J') && FGetuigSchriftBB != QLatin1Char('N'))
            AddtoErrors(QStringLiteral(
                "Getuigschrift basiskennis bedrijfsbeheer is verplicht in te vullen voor deze adm.groep"));
        break;
    }
}

// For years that give no extra proof: diploma 'N', certificate and alternating training blank.
// Business management is the one that varies, either forbidden or to be answered, never left free.
void TStudiebewijzenLijn::LegeRegel(bool bbVerboden)
{
    Verboden(exDiploma);
    Verboden(exCertificaat);
    Verboden(exAB);
    if (bbVerboden)
        Verboden(exBB);
    else
        Verplicht(exBB);
}

void TStudiebewijzenLijn::OAVier()
{
    if (FOrienteringsAttest != 4)
        AddtoErrors(QStringLiteral("Orienteringsattest moet 4 zijn"));
}

void TStudiebewijzenLijn::SBMoetZijn(int n)
{
    if (FStudieBewijs != n)
        AddtoErrorsFmt(QStringLiteral("Studiebewijs (%d) moet %d zijn voor deze adm. groep en oriënteringsattest"),
                       {int(FStudieBewijs), n});
}

void TStudiebewijzenLijn::SBIn(std::initializer_list<int> set)
{
    if (!IsIn(FStudieBewijs, set))
        AddtoErrorsFmt(QStringLiteral("Ongeldig studiebewijs (%d) voor deze adm. groep en oriënteringsattest"),
                       {int(FStudieBewijs)});
}

void TStudiebewijzenLijn::OngeldigOA()
{
    AddtoErrorsFmt(QStringLiteral("Ongeldig oriënteringsattest (%d) voor deze adm.groep"),
                   {int(FOrienteringsAttest)});
}

// Attest 3 or 8 goes only with certificate 99; the other accepted attests take one from `set`.
// `beperkt` drops attests 2 and 7: with set {5} and attest 2 the line gets the invalid-attest
// error and its certificate is not compared at all. The extras are tested whatever the attest was.
void TStudiebewijzenLijn::EersteGraadJaar(std::initializer_list<int> set, bool beperkt)
{
    const int oa = FOrienteringsAttest;
    if (oa == 3 || oa == 8)
        SBMoetZijn(99);
    else if (beperkt ? IsIn(oa, {1, 6}) : IsIn(oa, {1, 2, 6, 7}))
        SBIn(set);
    else
        OngeldigOA();
    LegeRegel(true);
}

// Here the certificate follows from the year within the grade: 5 in year 1, otherwise 1. A
// second-year line with attest 6 and certificate 5 gets "Studiebewijs (5) moet 1 zijn". The first
// TSO year of grade 3 uses this method too, and then always lands on 5.
void TStudiebewijzenLijn::LagerJaar()
{
    const int oa = FOrienteringsAttest;
    if (oa == 3 || oa == 8)
        SBMoetZijn(99);
    else if (!IsIn(oa, {1, 2, 6, 7}))
        OngeldigOA();
    else
        SBMoetZijn(FAdmGroepInfo.leerjaaringraad == QLatin1Char('1') ? 5 : 1);
    LegeRegel(true);
}

// Narrower than `LagerJaar`: attests 2 and 7 are invalid here, and the caller gives the accepted
// certificates.
void TStudiebewijzenLijn::HogerJaarEersteJaar(std::initializer_list<int> set, bool bbVerboden)
{
    const int oa = FOrienteringsAttest;
    if (oa == 1 || oa == 6)
        SBIn(set);
    else if (oa == 3 || oa == 8)
        SBMoetZijn(99);
    else
        OngeldigOA();
    LegeRegel(bbVerboden);
}

// For years that close with a final proof: success is attest 4 or 9 instead of 1 or 6, so attest 1
// is an error here. Business management must always be answered.
void TStudiebewijzenLijn::HogerJaar(std::initializer_list<int> set)
{
    const int oa = FOrienteringsAttest;
    if (oa == 3 || oa == 8)
        SBMoetZijn(99);
    else if (oa == 4 || oa == 9)
        SBIn(set);
    else
        OngeldigOA();
    LegeRegel(false);
}

void TStudiebewijzenLijn::VoorbereidendJaar(bool bbVerboden)
{
    OAVier();
    SBMoetZijn(5);
    LegeRegel(bbVerboden);
}

// ------------------------------------------------------------ rules per structure

void TStudiebewijzenLijn::SecundaireRegels()
{
    const TAdmgroepInfo& info = FAdmGroepInfo;
    const bool eersteJaarVanGraad = info.leerjaaringraad == QLatin1Char('1');

    // Tested before the grade, because modular groups follow their own rules whatever their year.
    if (info.SoortLeerjaar == 14) {
        // Modular system.
        OAVier();
        if (info.graad == QLatin1Char('H')) {
            SBIn({0, 3, 99});
            Verboden(exAB);
            Verplicht(exBB);
            Verboden(exCertificaat);
            // The one modular group that leads to the nursing diploma.
            if (FHuidigeAdmGroep != 37001)
                Verboden(exDiploma);
        } else {
            // Unlike grade 'H', the certificate field is left free here: it is neither forbidden
            // nor required.
            SBIn({0, 1, 2, 3, 99});
            Verboden(exDiploma);
            Verboden(exAB);
            Verplicht(exBB);
        }
        return;
    }

    // This combination is accepted as it stands, so none of the grade rules below apply, including
    // those on the other extras. With business management set to 'J' or 'N' the line does go
    // through them.
    if (FStudieBewijs == 14 && FOrienteringsAttest == 4 && IsBlanco(FGetuigSchriftBB))
        return;

    const QString vorm = info.Onderwijsvorm.trimmed();
    switch (info.graad.unicode()) {
    case '1':
        if (info.SoortLeerjaar == 17) {
            if (eersteJaarVanGraad)
                VoorbereidendJaar(true);
            else
                EersteGraadJaar({1, 5}, false);
        } else if (info.leerjaaringraad == QLatin1Char('2')) {
            EersteGraadJaar({1}, false);
        } else {
            // Attests 2 and 7 are open only to study direction 1; for other directions the
            // restricted list applies.
            EersteGraadJaar({5}, info.studierichtingCode != 1);
        }
        break;
    case '2':
        LagerJaar();
        break;
    case '3':
        if (vorm == QLatin1String("ASO")) {
            if (info.SoortLeerjaar == 5)
                VoorbereidendJaar(false);
            else if (eersteJaarVanGraad)
                HogerJaarEersteJaar({5}, true);
            else
                HogerJaar({3});
        } else if (vorm == QLatin1String("KSO")) {
            if (info.SoortLeerjaar == 5)
                VoorbereidendJaar(false);
            else if (info.SoortLeerjaar == 15)
                HogerJaar({12});
            else if (eersteJaarVanGraad)
                HogerJaarEersteJaar({5}, true);
            else
                HogerJaar({3});
        } else if (vorm == QLatin1String("TSO")) {
            if (info.SoortLeerjaar == 15)
                HogerJaar({12});
            else if (eersteJaarVanGraad)
                LagerJaar();
            else
                HogerJaar({3});
        } else {
            // Takes any form other than the three named above, an empty one included.
            if (info.SoortLeerjaar == 3)
                HogerJaar({2, 3});
            else if (info.SoortLeerjaar == 11)
                HogerJaar({3});
            else if (eersteJaarVanGraad)
                HogerJaarEersteJaar({5}, true);
            else
                HogerJaar({2});
        }
        break;
    case '4':
        // Unlike the first years of grade 3, this one must answer business management, hence
        // `false`.
        if (eersteJaarVanGraad)
            HogerJaarEersteJaar({3, 5}, false);
        else
            HogerJaar({2, 3});
        break;
    default:
        break;
    }
}

// The same demands as for a modular group outside grade 'H'; the certificate field is again left
// free.
void TStudiebewijzenLijn::DeeltijdseRegels()
{
    OAVier();
    SBIn({0, 1, 2, 3, 99});
    Verboden(exDiploma);
    Verboden(exAB);
    Verplicht(exBB);
}

void TStudiebewijzenLijn::OpleidingsvormRegels()
{
    const TAdmgroepInfo& info = FAdmGroepInfo;
    // Trimmed so that a padded value still compares equal. A form other than 1, 2 or 3 gets no
    // rules here; form 4 is sent to `SecundaireRegels` by `Check`.
    const QString vorm = info.OPleidingsVorm.trimmed();
    if (vorm == QLatin1String("1") || vorm == QLatin1String("2")) {
        LegeRegel(true);
        OAVier();
        SBMoetZijn(5);
        return;
    }
    if (vorm != QLatin1String("3"))
        return;

    // In the three modular branches the certificate field is left free, which is why `LegeRegel`,
    // which forbids it, is not used. Year 6 alone requires the alternating-training proof.
    if (info.SoortLeerjaar == 14) {
        if (info.leerjaar == QLatin1Char('5')) {
            Verboden(exDiploma);
            Verboden(exBB);
            Verboden(exAB);
            OAVier();
            SBIn({0, 1, 13, 99});
        } else if (info.leerjaar == QLatin1Char('6')) {
            Verboden(exDiploma);
            Verboden(exBB);
            Verplicht(exAB);
            OAVier();
            SBIn({0, 1, 13, 99});
        } else {
            Verboden(exDiploma);
            Verboden(exBB);
            Verboden(exAB);
            OAVier();
            SBIn({0, 99});
        }
        return;
    }

    if (info.leerjaar == QLatin1Char('5')) {
        LegeRegel(true);
        OAVier();
        SBIn({1, 13, 14, 15});
    } else if (info.leerjaar == QLatin1Char('6')) {
        // Written out instead of calling `LegeRegel`, because that would forbid the
        // alternating-training proof this year requires.
        Verboden(exDiploma);
        Verboden(exCertificaat);
        Verboden(exBB);
        Verplicht(exAB);
        OAVier();
        SBIn({0, 1, 13, 14, 15});
    } else {
        LegeRegel(true);
        OAVier();
        SBMoetZijn(5);
    }
}

// ------------------------------------------------------------ check

void TStudiebewijzenLijn::Check()
{
    TTellingLijn::Check();
    const THoofdStructuur hs = HoofdStructuur();

    // This looks at the structure of the line itself, whereas the choice of rules further down
    // uses the structure of the group.
    if (hs != hs311 && hs != hs312 && hs != hs321)
        AddtoErrors(QStringLiteral("Hoofdstructuur niet toegelaten"));
    if (!IsIn(FFinancierBaarheid, {2, 3, 99}))
        AddtoErrors(QStringLiteral("Ongeldige financierbaarheid: ") + QString::number(FFinancierBaarheid));
    if (FTaalregime != 1)
        AddtoErrors(QStringLiteral("Ongeldig taalregime: ") + QString::number(FTaalregime));
    if (FOrienteringsAttest == 5 || FOrienteringsAttest > 9)
        AddtoErrors(QStringLiteral("Ongeldig oriënteringsattest: ") + QString::number(FOrienteringsAttest));
    if (!IsIn(FStudieBewijs, {0, 1, 2, 3, 5, 11, 12, 13, 14, 15, 16, 17, 99}))
        AddtoErrors(QStringLiteral("Ongeldig studiebewijs: ") + QString::number(FStudieBewijs));
    if (FDiplomaVerpleegkunde != QLatin1Char('J') && FDiplomaVerpleegkunde != QLatin1Char('N'))
        AddtoErrors(QStringLiteral("Ongeldig Diploma verpleegkunde: ") + Teken(FDiplomaVerpleegkunde));
    if (!IsBlanco(FCertificaat) && FCertificaat != QLatin1Char('D') && FCertificaat != QLatin1Char('M'))
        AddtoErrors(QStringLiteral("Ongeldig Certificaat: ") + Teken(FCertificaat));
    if (!IsBlanco(FStudiebewijsAB) && FStudiebewijsAB != QLatin1Char('A') && FStudiebewijsAB != QLatin1Char('G'))
        AddtoErrors(QStringLiteral("Ongeldig studiebewijs alternerende beroepsopleiding: ") + Teken(FStudiebewijsAB));
    if (!IsBlanco(FGetuigSchriftBB) && FGetuigSchriftBB != QLatin1Char('J') && FGetuigSchriftBB != QLatin1Char('N'))
        AddtoErrors(QStringLiteral("Ongeldig getuigschrift basiskennis bedrijfsbeheer: ") + Teken(FGetuigSchriftBB));

    // With attest 0 the result does not depend on the group, so the line is finished before any
    // lookup. Certificate 11 passes; certificate 1 is a known value but gives an error here.
    if (FOrienteringsAttest == 0) {
        // Deferred decision: no grade rules apply yet.
        if (!IsIn(FStudieBewijs, {11, 16, 17}))
            AddtoErrors(
                QStringLiteral("Bij uitgestelde beslissing mag alleen studiebewijs 11, 16 of 17 gebruikt worden"));
        LegeRegel(true);
        return;
    }

    // Cleared first, so that details from an earlier check cannot decide the rules when the line
    // has no message to look the group up in.
    FAdmGroepInfo = TAdmgroepInfo();
    if (const TZerozuZending* zending = ZerozuZending()) {
        zending->GetAdmGroepInfo(FHuidigeAdmGroep, FAdmGroepInfo);
        FHeeftAdmGroepInfo = true;
    }
    switch (FAdmGroepInfo.hoofdstr) {
    case hs311:
        SecundaireRegels();
        break;
    case hs312:
        DeeltijdseRegels();
        break;
    case hs321:
        // Form 4 follows the same rules as structure 311; the other forms have their own.
        if (FAdmGroepInfo.OPleidingsVorm.trimmed() != QLatin1String("4"))
            OpleidingsvormRegels();
        else
            SecundaireRegels();
        break;
    default:
        break;
    }
}
