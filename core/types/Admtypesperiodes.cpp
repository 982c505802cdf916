/*
 * Turns period choices into settings entries and back, and lesson recipes into stream text and
 * back. The public overloads only pick the name table of their enumeration; the templates in the
 * unnamed namespace do the work for all three. An enumerator's value is its index in that table,
 * so table and enumeration must keep the same order. A recipe is wrapped in a TLesmomentRecept for
 * streaming, and reading copies the items out of the component that was read.
 */
#include "Admtypesperiodes.h"

#include "classes/Componentstream.h"
#include "classes/Componenttext.h"
#include "rtl/Inifiles.h"

#include <memory>

// ---------------------------------------------------------------------------
// Lesson recipes

QUMO_BEGIN_CLASS(TLesReceptItem, TCollectionItem)
    .Enum<TDag>("Dag", {"maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag", "zondag"},
                &TLesReceptItem::FDag, &TLesReceptItem::FDag)
    .DateTime("Van", &TLesReceptItem::FVan, &TLesReceptItem::FVan)
    .DateTime("Tot", &TLesReceptItem::FTot, &TLesReceptItem::FTot)
    .Curr("Duur", &TLesReceptItem::FDuur, &TLesReceptItem::FDuur)
    .Int("LesgeverID", &TLesReceptItem::FLesgeverID, &TLesReceptItem::FLesgeverID)
    .Bool("HasEmptyLesgever", &TLesReceptItem::FHasEmptyLesgever, &TLesReceptItem::FHasEmptyLesgever)
    .Int("LokaalID", &TLesReceptItem::FLokaalID, &TLesReceptItem::FLokaalID)
    .Bool("HasEmptyLokaalID", &TLesReceptItem::FHasEmptyLokaalID, &TLesReceptItem::FHasEmptyLokaalID)
    .Int("LesplaatsID", &TLesReceptItem::FLesplaatsID, &TLesReceptItem::FLesplaatsID)
    .Bool("HasEmptyLesplaatsID", &TLesReceptItem::FHasEmptyLesplaatsID, &TLesReceptItem::FHasEmptyLesplaatsID)
    .Int("Pauze", &TLesReceptItem::FPauze, &TLesReceptItem::FPauze)
    .Bool("AfstandsMoment", &TLesReceptItem::FAfstandsMoment, &TLesReceptItem::FAfstandsMoment)
QUMO_END_CLASS

TLesReceptItem::TLesReceptItem() = default;
TLesReceptItem::~TLesReceptItem() = default;

void TLesReceptItem::Assign(const TPersistent& source)
{
    // The check also makes the static_cast below valid, since nothing else verifies the type of
    // source.
    if (!source.InheritsFrom<TLesReceptItem>()) {
        TCollectionItem::Assign(source);
        return;
    }
    const auto& item = static_cast<const TLesReceptItem&>(source);
    // The display texts and FDatum are copied too, though they are not among the streamed
    // properties above. A copy in memory therefore keeps them, while a recipe read back from text
    // has them empty.
    FLokaalID = item.FLokaalID;
    FLesgever = item.FLesgever;
    FLesgeverID = item.FLesgeverID;
    FLokaal = item.FLokaal;
    FLesplaats = item.FLesplaats;
    FLesplaatsID = item.FLesplaatsID;
    FDag = item.FDag;
    FTot = item.FTot;
    FVan = item.FVan;
    FDatum = item.FDatum;
    FDuur = item.FDuur;
    FPauze = item.FPauze;
    FAfstandsMoment = item.FAfstandsMoment;
    // Kept as well, so a recipe copied or read back from its text still
    // knows which lessons were planned without teacher, room or place.
    FHasEmptyLesgever = item.FHasEmptyLesgever;
    FHasEmptyLokaalID = item.FHasEmptyLokaalID;
    FHasEmptyLesplaatsID = item.FHasEmptyLesplaatsID;
}

QUMO_BEGIN_CLASS(TLesRecept, TCollection)
QUMO_END_CLASS

TLesRecept::TLesRecept() = default;
TLesRecept::~TLesRecept() = default;

// The recipe is streamed through this component because the stream functions below work on a
// component, not on a bare collection. The getter hands out the collection the component owns.
QUMO_BEGIN_CLASS(TLesmomentRecept, TComponent)
    .Collection<TLesRecept>("LesRecept", &TLesmomentRecept::LesRecept)
QUMO_END_CLASS

QUMO_REGISTER_CLASS(TLesmomentRecept)

TLesmomentRecept::TLesmomentRecept(TComponent* owner)
    : TComponent(owner)
    , FLesRecept(std::make_unique<TLesRecept>())
{
}

TLesmomentRecept::~TLesmomentRecept() = default;

namespace Admtypes {

namespace {

// These strings are what ends up in the settings file, so changing one makes entries already saved
// under the old name unrecognised. The position counts as well: opHuidig has value 3 and must stay
// at index 3.
const char* const LoopbaanNamen[] = {"opAlle", "opBeginSchooljaar", "opVolledigSchooljaar", "opHuidig", "opCustom"};
const char* const TrajectNamen[] = {"tpSchooljaar", "tp1steSemester", "tp2deSemester", "tpHuidig", "tpCustom"};
// Two members follow the custom one here, kpVolgend at 5 and kpVorig at 6, so the custom member
// cannot be found by taking the last entry.
const char* const KlasNamen[] = {"kpSchooljaar", "kp1steSemester", "kp2deSemester", "kpHuidig",
                                 "kpCustom", "kpVolgend", "kpVorig"};

// The custom member is the fifth in each of the three enumerations.
constexpr int CustomOrdinal = 4;

// N is deduced from the table, so the range check follows its length. Ordinal 5 gives "kpVolgend"
// in KlasNamen, but an empty string in TrajectNamen, which ends at 4.
template <std::size_t N>
QString NameOf(const char* const (&names)[N], int ordinal)
{
    return ordinal >= 0 && ordinal < int(N) ? QString::fromLatin1(names[ordinal]) : QString();
}

// Inverse of NameOf, ignoring case: "KPHUIDIG" in KlasNamen gives 3. A name that is not in the
// table, an empty one included, gives -1, which callers must test before casting to the
// enumeration.
template <std::size_t N>
int OrdinalOf(const char* const (&names)[N], const QString& name)
{
    for (int i = 0; i < int(N); ++i) {
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

template <std::size_t N>
void Save(TCustomIniFile& ini, const QString& section, const char* const (&names)[N], int ordinal,
          const QDate& begin, const QDate& end)
{
    ini.WriteString(section, QStringLiteral("Periode"), NameOf(names, ordinal));
    // Dates are written for the custom member only. Dates from an earlier custom choice are not
    // removed, but Restore ignores them as long as "Periode" holds another name.
    if (ordinal == CustomOrdinal) {
        ini.WriteDate(section, QStringLiteral("PeriodeBegin"), Sysutils::QDateToDateTime(begin));
        ini.WriteDate(section, QStringLiteral("PeriodeEind"), Sysutils::QDateToDateTime(end));
    }
}

// Returns the stored date, or current when the key is absent or yields no date, so begin and end
// can each fall back on their own.
QDate ReadDate(TCustomIniFile& ini, const QString& section, const QString& key, const QDate& current)
{
    if (!ini.ValueExists(section, key))
        return current;
    // A marker far outside any calendar date, passed as the default. Getting exactly this value
    // back means ReadDate found nothing usable.
    const TDateTime none = -1e9;
    const TDateTime value = ini.ReadDate(section, key, none);
    return value == none ? current : Sysutils::DateTimeToQDate(value);
}

template <std::size_t N, class E>
void Restore(TCustomIniFile& ini, const QString& section, const char* const (&names)[N], E& periode,
             QDate& begin, QDate& end)
{
    // The current member's name is the default, so a missing key resolves to the current ordinal
    // and the test below leaves everything as it was.
    const QString name = ini.ReadString(section, QStringLiteral("Periode"), NameOf(names, int(periode)));
    const int ordinal = OrdinalOf(names, name);
    // Covers both an unknown name and an unchanged choice. With the custom member already current,
    // the caller's begin and end stay and the stored dates are not read. Going from opHuidig (3)
    // to a stored "opCustom" (4) passes on to the dates.
    if (ordinal < 0 || ordinal == int(periode))
        return;
    periode = static_cast<E>(ordinal);
    if (ordinal == CustomOrdinal) {
        begin = ReadDate(ini, section, QStringLiteral("PeriodeBegin"), begin);
        end = ReadDate(ini, section, QStringLiteral("PeriodeEind"), end);
    }
}

// On false, periode keeps the value the caller gave it, so it can be preset with a default.
template <std::size_t N, class E>
bool FromName(const char* const (&names)[N], const QString& name, E& periode)
{
    const int ordinal = OrdinalOf(names, name);
    if (ordinal < 0)
        return false;
    periode = static_cast<E>(ordinal);
    return true;
}

} // namespace

// The enumerations are unscoped, so the value converts to the int ordinal by itself; an enum class
// would need a cast here and in SavePeriode.
QString PeriodeName(TLoopbaanPeriode periode) { return NameOf(LoopbaanNamen, periode); }
QString PeriodeName(TTrajectPeriode periode) { return NameOf(TrajectNamen, periode); }
QString PeriodeName(TKlasPeriode periode) { return NameOf(KlasNamen, periode); }

bool PeriodeFromName(const QString& name, TLoopbaanPeriode& periode) { return FromName(LoopbaanNamen, name, periode); }
bool PeriodeFromName(const QString& name, TTrajectPeriode& periode) { return FromName(TrajectNamen, name, periode); }
bool PeriodeFromName(const QString& name, TKlasPeriode& periode) { return FromName(KlasNamen, name, periode); }

QString OldPeriodeSection()
{
    return QStringLiteral("Settings");
}

QStringList PeriodeKeys()
{
    // Must match the key literals in Save and Restore, or a screen taking over its old period
    // would miss one of them.
    return {QStringLiteral("Periode"), QStringLiteral("PeriodeBegin"), QStringLiteral("PeriodeEind")};
}

void SavePeriode(TCustomIniFile& ini, const QString& section, TLoopbaanPeriode periode, const QDate& begin,
                 const QDate& end)
{
    Save(ini, section, LoopbaanNamen, periode, begin, end);
}

void SavePeriode(TCustomIniFile& ini, const QString& section, TTrajectPeriode periode, const QDate& begin,
                 const QDate& end)
{
    Save(ini, section, TrajectNamen, periode, begin, end);
}

void SavePeriode(TCustomIniFile& ini, const QString& section, TKlasPeriode periode, const QDate& begin,
                 const QDate& end)
{
    Save(ini, section, KlasNamen, periode, begin, end);
}

// Here the template also deduces the enumeration type from periode, so that the ordinal found can
// be cast back to it.
void RestorePeriode(TCustomIniFile& ini, const QString& section, TLoopbaanPeriode& periode, QDate& begin,
                    QDate& end)
{
    Restore(ini, section, LoopbaanNamen, periode, begin, end);
}

void RestorePeriode(TCustomIniFile& ini, const QString& section, TTrajectPeriode& periode, QDate& begin,
                    QDate& end)
{
    Restore(ini, section, TrajectNamen, periode, begin, end);
}

void RestorePeriode(TCustomIniFile& ini, const QString& section, TKlasPeriode& periode, QDate& begin,
                    QDate& end)
{
    Restore(ini, section, KlasNamen, periode, begin, end);
}

QString LesmomentAsString(const TLesRecept& recept)
{
    TLesmomentRecept holder;
    holder.SetName(QStringLiteral("Recept"));
    // Copies the items into the temporary component, so the caller's recipe is only read and the
    // holder can go when the function returns.
    holder.SetLesRecept(recept);
    return Componenttext::ObjectBinaryToString(Componentstream::ObjectToBytes(holder));
}

void StringToLesmoment(const QString& text, TLesRecept& recept)
{
    // Parsing, reading and the class check all come before the Assign at the end; an exception
    // from any of them leaves recept untouched.
    const QByteArray binary = Componenttext::ObjectStringToBinary(text);
    std::unique_ptr<TComponent> read(Componentstream::BytesToObject(binary));
    // Any registered component could be in the text, so the class is checked before the cast.
    // Reading nothing at all is reported as "leeg".
    if (!read || !read->InheritsFrom<TLesmomentRecept>())
        throw EReadError(QStringLiteral("Ongeldig lesrecept: %1 is geen TLesmomentRecept")
                             .arg(read ? read->ClassName() : QStringLiteral("leeg")));
    // The collection belongs to the component in read and is destroyed with it at the end of the
    // function, so its items are copied and no pointer is kept.
    recept.Assign(*static_cast<TLesmomentRecept&>(*read).LesRecept());
}

} // namespace Admtypes
