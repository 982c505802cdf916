/*
 * Holds the settings of an attendance list, turns the chosen groupings and sorts into an order
 * clause, and carries the settings to and from a list of named values. Choices are kept as their
 * display texts; a text is looked up in Sortering, and its position there selects the matching
 * entry in the tables of column numbers and field names. Those three tables therefore have to stay
 * aligned. Slots are numbered from 1 for callers and in the saved names, but from 0 in the arrays.
 */
#include "pupils/Dkoaanwlijst.h"

#include "rtl/Format.h"
#include "rtl/Rtlerrors.h"
#include "rtl/Stringlist.h"
#include "rtl/Textutils.h"

namespace Dkoaanwlijst {

// Each grouping offered here also occurs, spelled the same, in Sortering. That is what lets
// GetOrderClause find columns for it, so a new grouping needs an entry there too.
const QStringList& Groepering()
{
    static const QStringList list{
        QStringLiteral("Vestiging"), QStringLiteral("Vak"), QStringLiteral("Optie"),
        QStringLiteral("Graad/leerjaar"), QStringLiteral("Dag/lesmoment"), QStringLiteral("Dag"),
        QStringLiteral("Lesmoment")};
    return list;
}

// The position of an entry is its key into SorteringOrderBy and SorteringFieldNames. Insert, move
// or remove entries in all three at once: Graad/leerjaar is at position 3, which gives 5,6 in the
// one and AG_DKOGRAAD,AG_LEERJAARCODE in the other.
const QStringList& Sortering()
{
    static const QStringList list{
        QStringLiteral("Vestiging"), QStringLiteral("Vak"), QStringLiteral("Optie"),
        QStringLiteral("Graad/leerjaar"), QStringLiteral("Dag/lesmoment"), QStringLiteral("Naam/voornaam"),
        QStringLiteral("Dag"), QStringLiteral("Lesmoment"), QStringLiteral("Vestiging omschrijving")};
    return list;
}

// Gives by number the columns that SorteringFieldNames gives by name: 7,8 stands for
// DLL_DAG,DLL_VAN, and the separate entries 7 and 8 for each of those alone.
const QStringList& SorteringOrderBy()
{
    static const QStringList list{
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5,6"),
        QStringLiteral("7,8"), QStringLiteral("9,11"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("10")};
    return list;
}

const QStringList& SorteringFieldNames()
{
    static const QStringList list{
        QStringLiteral("VP_ID"), QStringLiteral("IV_ID"), QStringLiteral("AG_DKOOPTIE"),
        QStringLiteral("AG_DKOGRAAD,AG_LEERJAARCODE"), QStringLiteral("DLL_DAG,DLL_VAN"),
        QStringLiteral("LL_NAAMSORT,LL_VOORNAAMSORT"), QStringLiteral("DLL_DAG"), QStringLiteral("DLL_VAN"),
        QStringLiteral("VP_NAAM")};
    return list;
}

const QStringList& ExtraVeldLang()
{
    static const QStringList list{
        QStringLiteral("Vestiging"), QStringLiteral("Vak"), QStringLiteral("Optie"),
        QStringLiteral("Graad/leerjaar"), QStringLiteral("Dag/lesmoment"), QStringLiteral("Geslacht"),
        QStringLiteral("Financierbaarheid"), QStringLiteral("Tweede optie"), QStringLiteral("Dag"),
        QStringLiteral("Lesmoment"), QStringLiteral("Vestiging omschrijving")};
    return list;
}

// Not a shortened copy of ExtraVeldLang with matching positions: Vak and Vestiging omschrijving
// are absent and Sectie is added, so position 1 is Optie here and Vak there. Use the text, not the
// index, to go from one to the other.
const QStringList& ExtraVeldKort()
{
    static const QStringList list{
        QStringLiteral("Vestiging"), QStringLiteral("Optie"), QStringLiteral("Graad/leerjaar"),
        QStringLiteral("Dag/lesmoment"), QStringLiteral("Geslacht"), QStringLiteral("Financierbaarheid"),
        QStringLiteral("Tweede optie"), QStringLiteral("Dag"), QStringLiteral("Lesmoment"),
        QStringLiteral("Sectie")};
    return list;
}

} // namespace Dkoaanwlijst

namespace {

// Accepts 1 up to and including max and throws otherwise, so that the accessors can subtract 1 and
// stay within their arrays.
void CheckIndex(int index, const char* what, int max)
{
    if (index < 1 || index > max)
        throw Exception(Sysutils::Format(QStringLiteral("Index voor veld %s moet tussen 1 en %d liggen"),
                                         {QString::fromLatin1(what), max}));
}

// The match is exact, including case, and an unknown kind gives an empty text. The target must
// have at least as many entries as Sortering, because the position found is used without a further
// check.
QString LookUp(const QStringList& target, const QString& kind)
{
    const int i = Dkoaanwlijst::Sortering().indexOf(kind);
    return i >= 0 ? target.at(i) : QString();
}

// Names are matched without regard to case even in a case-sensitive list,
// so that both spellings of the class switch read back.
QString ValueOf(const TStringList& list, const QString& name)
{
    // The first matching name wins when a name occurs twice. An absent name gives the same empty
    // text as a name without a value.
    for (int i = 0; i < list.Count(); ++i)
        if (list.Names(i).compare(name, Qt::CaseInsensitive) == 0)
            return list.ValueFromIndex(i);
    return QString();
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TDKOAanwezigheidsLijstModel::TDKOAanwezigheidsLijstModel(TComponent* owner)
    : TComponent(owner)
{
}

TDKOAanwezigheidsLijstModel::~TDKOAanwezigheidsLijstModel() = default;

QString TDKOAanwezigheidsLijstModel::GetO(int index) const
{
    CheckIndex(index, "Onderbrekingen", MaxOnderbrekingen);
    return FO[index - 1];
}

// The text is stored as given, without checking that it is a known grouping; only the slot number
// is checked.
void TDKOAanwezigheidsLijstModel::SetO(int index, const QString& value)
{
    CheckIndex(index, "Onderbrekingen", MaxOnderbrekingen);
    FO[index - 1] = value;
}

QString TDKOAanwezigheidsLijstModel::GetS(int index) const
{
    CheckIndex(index, "Sorteringen", MaxSorteringen);
    return FS[index - 1];
}

void TDKOAanwezigheidsLijstModel::SetS(int index, const QString& value)
{
    CheckIndex(index, "Sorteringen", MaxSorteringen);
    FS[index - 1] = value;
}

QString TDKOAanwezigheidsLijstModel::GetE(int index) const
{
    CheckIndex(index, "Extra velden", MaxExtraVelden);
    return FE[index - 1];
}

void TDKOAanwezigheidsLijstModel::SetE(int index, const QString& value)
{
    CheckIndex(index, "Extra velden", MaxExtraVelden);
    FE[index - 1] = value;
}

QString TDKOAanwezigheidsLijstModel::GetSortFields(const QString& kind) const
{
    return LookUp(Dkoaanwlijst::SorteringOrderBy(), kind);
}

QString TDKOAanwezigheidsLijstModel::GetSortFieldNames(const QString& kind) const
{
    return LookUp(Dkoaanwlijst::SorteringFieldNames(), kind);
}

// Groupings come before sorts so that rows of one group stay together and the sorts order them
// within it. Grouping on Vak and sorting on Naam/voornaam gives "1, 3, 9,11". Empty slots are
// skipped, and a kind chosen in both places appears twice.
QString TDKOAanwezigheidsLijstModel::GetOrderClause() const
{
    // Starting with a column lets each addition begin with a comma, and leaves a usable clause
    // when nothing is chosen.
    QString result = QStringLiteral("1");
    // A grouping that is no sort kind still adds its separator: the screen
    // only offers groupings that are, and the query text has always been
    // built this way.
    for (const QString& o : FO)
        if (!o.isEmpty())
            result += QStringLiteral(", ") + GetSortFields(o);
    for (const QString& s : FS)
        if (!s.isEmpty())
            result += QStringLiteral(", ") + GetSortFields(s);
    return result;
}

// Writes each slot, the empty ones included, under a name ending in its number from 1: FO[0]
// becomes OnderBreking1. Renaming a key would make LoadFromStrings miss the value in settings
// saved earlier.
void TDKOAanwezigheidsLijstModel::SaveToStrings(TStringList& list) const
{
    for (int i = 0; i < MaxOnderbrekingen; ++i)
        list.SetValues(QStringLiteral("OnderBreking%1").arg(i + 1), FO[i]);
    for (int i = 0; i < MaxSorteringen; ++i)
        list.SetValues(QStringLiteral("Sortering%1").arg(i + 1), FS[i]);
    for (int i = 0; i < MaxExtraVelden; ++i)
        list.SetValues(QStringLiteral("ExtraVeld%1").arg(i + 1), FE[i]);
    list.SetValues(QStringLiteral("Bladsprong"), QString::number(FBladSprong));
    // Stored as the enumerator's number. Loading recognises mtKlas by the value 1, so that
    // enumerator has to keep it.
    list.SetValues(QStringLiteral("ModelType"), QString::number(static_cast<int>(FModelType)));
    list.SetValues(QStringLiteral("TussenTitel"), BoolText(FTussenTitel));
    list.SetValues(QStringLiteral("NummeringDoorTussenTitel"), BoolText(FNummeringDoorTussentitel));
    list.SetValues(QStringLiteral("KolomnummeringAfdrukken"), BoolText(FKolomnummeringAfdrukken));
    // Settings written by earlier versions hold this spelling; names are
    // looked up without regard to case, so loading finds either.
    list.SetValues(QStringLiteral("LeerlingKLasNegeren"), BoolText(FLeerlingKlasNegeren));
}

// Replaces all the settings instead of merging: a name missing from the list leaves its text
// empty, its number 0, its switch off or the model type at mtLeraar. Texts are taken over without
// checking them against the tables.
void TDKOAanwezigheidsLijstModel::LoadFromStrings(const TStringList& list)
{
    auto intValue = [&list](const char* name) {
        // A missing or non-numeric value falls back to 0, so damaged settings do not stop the
        // load.
        return Sysutils::StrToIntDef(ValueOf(list, QString::fromLatin1(name)), 0);
    };
    for (int i = 0; i < MaxOnderbrekingen; ++i)
        FO[i] = ValueOf(list, QStringLiteral("OnderBreking%1").arg(i + 1));
    for (int i = 0; i < MaxSorteringen; ++i)
        FS[i] = ValueOf(list, QStringLiteral("Sortering%1").arg(i + 1));
    for (int i = 0; i < MaxExtraVelden; ++i)
        FE[i] = ValueOf(list, QStringLiteral("ExtraVeld%1").arg(i + 1));
    FBladSprong = intValue("Bladsprong");
    // Values other than 1 end up as mtLeraar, so an unknown number never becomes an invalid model
    // type.
    FModelType = intValue("ModelType") == 1 ? mtKlas : mtLeraar;
    FTussenTitel = intValue("TussenTitel") != 0;
    FNummeringDoorTussentitel = intValue("NummeringDoorTussenTitel") != 0;
    FKolomnummeringAfdrukken = intValue("KolomnummeringAfdrukken") != 0;
    FLeerlingKlasNegeren = intValue("LeerlingKlasNegeren") != 0;
}
