/*
 * Turns a model's type and the choices already made into what the attendance-list screen may offer
 * or print. Both choice functions pass a source list of Dkoaanwlijst through Vrij, which applies
 * the type rule and drops what is taken; the other functions stand alone. Nothing is kept between
 * calls.
 */
#include "Dkoaanwlijstregels.h"

#include "pupils/Dkoaanwlijst.h"
#include "rtl/Literal.h"

namespace Dkoaanwlijstregels {

namespace {

QStringList Vrij(const QStringList& lijst, int type, const QStringList& andere)
{
    QStringList keuzes;
    if (type != cLeraar && type != cKlas)
        return keuzes;
    for (const QString& keuze : lijst) {
        if (type == cKlas && keuze == S("Vestiging"))
            continue;
        if (!andere.contains(keuze))
            keuzes << keuze;
    }
    return keuzes;
}

} // namespace

QStringList OnderbrekingKeuzes(int type, const QStringList& andere)
{
    return Vrij(Dkoaanwlijst::Groepering(), type, andere);
}

QStringList SorteringKeuzes(int type, const QStringList& andere)
{
    return Vrij(Dkoaanwlijst::Sortering(), type, andere);
}

QList<bool> KetenOpen(const QStringList& keuzes)
{
    QList<bool> open;
    for (int i = 0; i < keuzes.size(); ++i)
        open << (i == 0 || !keuzes.at(i - 1).isEmpty());
    return open;
}

bool KolomnummeringMogelijk(const QStringList& extraVelden)
{
    int gekozen = 0;
    for (const QString& veld : extraVelden)
        if (!veld.isEmpty())
            ++gekozen;
    return gekozen < 2;
}

QString TypeCode(int flags)
{
    // The mask ignores higher bits: 5 gives 1 and "klas", while 2 and 3 give an empty text.
    switch (flags & 3) {
    case 0:
        return S("leraar");
    case 1:
        return S("klas");
    default:
        return QString();
    }
}

QString RapportBestand(int type)
{
    return type == cKlas ? S("dkoaanwk.arf") : S("dkoaanwp.arf");
}

QString BooleanTekst(bool waarde)
{
    return waarde ? S("-1") : S("0");
}

} // namespace Dkoaanwlijstregels
