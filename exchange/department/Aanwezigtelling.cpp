/*
 * Describes, fills and checks the yearly attendance count of pupils. The message class maps each
 * record code to the class that holds such a line, the line classes give their own layout and
 * checks, and the filler copies three pairs of dataset fields into an attendance line. Checking an
 * attendance line first settles whether the pupil is subject to compulsory education, then applies
 * that one verdict to each of the three days. For nursery pupils the verdict comes from the line
 * just before, so the order of lines in the message is part of the data.
 */
#include "Aanwezigtelling.h"

#include "Lijnindeling.h"
#include "Zerozutekst.h"

#include "db/Db.h"
#include "rtl/Format.h"
#include "types/Admtypes.h"
#include "types/Dbchecks.h"

namespace {

using Zerozuzending::ToCode;
using Zerozutekst::IsBlanco;
using Zerozutekst::Tekst;

} // namespace

namespace Aanwezigtelling {

void RegisterBerichten()
{
    Zerozuzending::RegisterZerozuBericht<TAanwezighedenBericht>();
}

} // namespace Aanwezigtelling

// ------------------------------------------------------------ TAanwezighedenBericht

TAanwezighedenBericht::~TAanwezighedenBericht() = default;

QString TAanwezighedenBericht::BerichtDescription() const
{
    return QStringLiteral("Zending aanwezigheden basis en secundair");
}

int TAanwezighedenBericht::GetSoortGebeurtenis() const
{
    // The header's Check compares its event code with this same number, so the two have to change
    // together.
    return 10030;
}

TZendingLijnClass TAanwezighedenBericht::LineTypeClass(const QString& type)
{
    // The code is compared as a number, so record "0340" matches case 340. A code that is not
    // listed gets nullptr, meaning this message has no line class for it.
    switch (ToCode(type)) {
    case 5:
        return LijnClass<TAanwezighedenBerichtHeader>();
    case 211:
        return LijnClass<TIdentificatieLijn>();
    case 340:
        return LijnClass<TAanwezigLijn>();
    case 9995:
        return LijnClass<TBerichtEinde>();
    default:
        return nullptr;
    }
}

// ------------------------------------------------------------ TAanwezighedenBerichtHeader

TAanwezighedenBerichtHeader::~TAanwezighedenBerichtHeader() = default;

void TAanwezighedenBerichtHeader::Check()
{
    TTellingBerichtHeader::Check();
    if (Soortgebeurtenis() != 10030)
        AddtoErrors(QStringLiteral("Ongeldige gebeurteniscode"));
    const QDate datum = TellingsDatum();
    // Only day and month are fixed: 3 September of whatever year passes here, 2 September does
    // not. An invalid date is caught first and gives the same message.
    if (!datum.isValid() || datum.day() != 3 || datum.month() != 9)
        AddtoErrors(QStringLiteral("Ongeldige tellingsdatum"));
    const THoofdStructuur hs = HoofdStructuur();
    if (!Admtypes::HSBasisOnderwijs.contains(hs) && !Admtypes::HSMiddelbaarOnderwijs.contains(hs))
        AddtoErrors(QStringLiteral("Ongeldige hoofdstructuur"));
}

// ------------------------------------------------------------ TAanwezigLijn

TAanwezigLijn::~TAanwezigLijn() = default;

QString TAanwezigLijn::ToegelatenAfwezigheidscodes(THoofdStructuur hs, bool leerplichtig)
{
    // The compulsory flag matters only for hs111 and hs121; the other structures give the same
    // list either way.
    switch (hs) {
    case hs111:
    case hs121:
        return leerplichtig ? QStringLiteral("BCDHKLPQRSVWZ") : QString();
    case hs211:
    case hs221:
        return QStringLiteral("BCDHKLPQRSVWZ");
    case hs311:
        return QStringLiteral("BCDGKLOPQRTWZ");
    case hs312:
    case hs313:
    case hs316:
        return QStringLiteral("BDFKLMOQRTWZ");
    case hs321:
        return QStringLiteral("BDGKLOPQRTWZ");
    default:
        // 314, 315 and 317 have no list of their own: no absence code is
        // accepted there.
        return QString();
    }
}

bool TAanwezigLijn::IsLeerplichtig() const
{
    // Decided before the message is consulted, so for these structures the answer does not depend
    // on the line being part of a message.
    if (HoofdStructuur() != hs111 && HoofdStructuur() != hs121)
        return true;
    const TZerozuBericht* bericht = ZerozuBericht();
    if (!bericht)
        return false;
    // An index below 1 leaves no line in front of this one to take a birth date from.
    const int index = bericht->IndexOf(this);
    if (index < 1)
        return false;
    // Any other kind of line in front makes the cast null, and the pupil then counts as not
    // compulsory: only X and Y are accepted for him.
    const auto* id = dynamic_cast<const TIdentificatieLijn*>(bericht->GetLine(index - 1));
    if (!id)
        return false;
    return Dbchecks::IsLeerplichtig(id->Geboortedatum(), bericht->GeldigheidsDatum());
}

QString TAanwezigLijn::LineType() const
{
    return QStringLiteral("0340");
}

const TLijnIndeling& TAanwezigLijn::Indeling() const
{
    using L = TAanwezigLijn;
    // Built on the first call and shared by all lines of this class, so nothing in it may depend
    // on one object. Each day contributes its presence code followed by its absence code.
    static const TLijnIndeling indeling = Kop()
        .Plus(Veld::Reeks(3, [](int i) {
            // The index runs from 0 to 2 while the labels count from 1: index 0 reads the first
            // array element and is called "Aanwezigheid dag 1".
            return std::vector<TVeld>{
                Veld::Teken<&L::FAanwezigheid>("Aanwezigheid dag %1").Element(i).Genummerd(i + 1),
                Veld::Teken<&L::FAfwezigcode>("Afwezigheidscode dag %1").Element(i).Genummerd(i + 1),
            };
        }))
        .Plus({Veld::Blanco("Opvulling")});
    return indeling;
}

void TAanwezigLijn::CheckDag(int dag, bool leerplichtig)
{
    CheckVersieNummer(1);
    // Days count from 1 and the arrays from 0, so the day has to lie in 1 to 3; nothing here tests
    // it.
    const QChar aanwezig = FAanwezigheid[dag - 1];
    const QChar afwezig = FAfwezigcode[dag - 1];
    if (IsBlanco(aanwezig) || !QStringLiteral("JNXY").contains(aanwezig)) {
        AddtoErrorsFmt(QStringLiteral("Aanwezigheidscode dag %d bevat een niet gekende code (%s)"),
                       {dag, Tekst(aanwezig)});
        // The remaining rules presume a known presence code, so an unknown one is reported once
        // and the day is left.
        return;
    }
    // The method goes on after a refused code. A nursery pupil below compulsory age with N and B
    // gets two messages: N is not in "XY", and his list of absence codes is empty.
    const QString toegelatenAanwezig = leerplichtig ? QStringLiteral("JNX") : QStringLiteral("XY");
    if (!toegelatenAanwezig.contains(aanwezig))
        AddtoErrorsFmt(QStringLiteral("Ongeldige waarde voor aanwezigheid dag %d (%s)"), {dag, Tekst(aanwezig)});
    if (aanwezig == QLatin1Char('N')) {
        const QString codes = ToegelatenAfwezigheidscodes(HoofdStructuur(), leerplichtig);
        if (IsBlanco(afwezig) || !codes.contains(afwezig))
            AddtoErrorsFmt(QStringLiteral("Code %s is niet toegelaten bij %s"),
                           {Tekst(afwezig), Admtypes::HSToString(HoofdStructuur())});
    } else if (!IsBlanco(afwezig)) {
        // With J, X or Y the absence code has to stay blank.
        AddtoErrorsFmt(QStringLiteral("Afwezigheidscode dag %d mag niet ingevuld zijn"), {dag});
    }
}

void TAanwezigLijn::Check()
{
    TTellingLijn::Check();
    CheckVersieNummer(1);
    // The verdict belongs to the pupil and not to a day, so it is worked out once and handed to
    // all three day checks.
    const bool leerplichtig = IsLeerplichtig();
    for (int dag = 1; dag <= 3; ++dag)
        CheckDag(dag, leerplichtig);
}

// ------------------------------------------------------------ TRecord340Vuller

TRecord340Vuller::~TRecord340Vuller() = default;

void TRecord340Vuller::BindFields()
{
    TTellingVuller::BindFields();
    for (int i = 0; i < 3; ++i) {
        FAanwezig[i] = FieldByName(QStringLiteral("LB_Aanwezig%1").arg(i + 1));
        FAfwezig[i] = FieldByName(QStringLiteral("LB_Afwezig%1").arg(i + 1));
    }
}

void TRecord340Vuller::DoVullijn(TZendingLijn& lijn)
{
    // The base fills the common part of the line first. The field pointers used below start as
    // null and are dereferenced, so BindFields has to have run before.
    TTellingVuller::DoVullijn(lijn);
    auto& aanwezig = LijnAls<TAanwezigLijn>(lijn);
    aanwezig.SetAanwezigheid1(FieldToChar(*FAanwezig[0]));
    aanwezig.SetAfwezigcode1(FieldToChar(*FAfwezig[0]));
    aanwezig.SetAanwezigheid2(FieldToChar(*FAanwezig[1]));
    aanwezig.SetAfwezigcode2(FieldToChar(*FAfwezig[1]));
    aanwezig.SetAanwezigheid3(FieldToChar(*FAanwezig[2]));
    aanwezig.SetAfwezigcode3(FieldToChar(*FAfwezig[2]));
}
