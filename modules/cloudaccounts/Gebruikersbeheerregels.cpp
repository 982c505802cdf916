#include "Gebruikersbeheerregels.h"

#include "MSGraphTypes.h"
#include "comn/Qumoutils.h"
#include "rtl/Literal.h"
#include "db/Serverjobs.h"

#include <QDateTime>
#include <QVariantList>

namespace Gebruikersbeheerregels {

QList<TActie> Acties()
{
    QList<TActie> result;
    const auto& teksten = MSGraphTypes::CMSGraphGroepCallDescriptions();
    for (int kind = 0; kind <= MSGraphCalltypeMax; ++kind)
        if (MSGraphTypes::OfficeUserGroupCalls.containsOrdinal(kind))
            result << TActie{kind, teksten[kind].toString()};
    result << TActie{ActieAfdrukken, S("Aanmeld gegevens afdrukken")};
    return result;
}

QString ActieTekst(int waarde)
{
    for (const TActie& actie : Acties())
        if (actie.Waarde == waarde)
            return actie.Tekst;
    return QString();
}

TPopulatieTeksten LeerlingTeksten()
{
    return {S("Hmmmmm.... creatie van users voor uitgeschreven leerlingen lijkt een onlogische keuze"),
            S("Verwijderen van gebruikers kan enkel voor uitgeschreven leerlingen op datum en leerlingen op datum")};
}

TPopulatieTeksten PersoneelTeksten()
{
    return {S("Hmmmmm.... creatie van users voor personeel zonder diensverband lijkt een onlogische keuze"),
            S("Verwijderen van gebruikers kan enkel voor personeel zonder of met dienstveband op datum")};
}

void CheckPlausibel(const TPopulatieTeksten& teksten, int actie, int selectie)
{
    if (actie == ActieAfdrukken)
        return;
    if (actie == ActieCreatie && selectie == 2)
        Qumoutils::RaiseClientError(teksten.CreatieOnlogisch);
    if (actie == ActieVerwijderen && selectie == 1)
        Qumoutils::RaiseClientError(teksten.VerwijderenEnkel);
}

bool ToonToekomst(bool actieGekozen, int actie, int selectie)
{
    return actieGekozen && actie != ActieAfdrukken && (selectie == 2 || actie == ActieVerwijderen);
}

int JobActie(int actie)
{
    return actie == ActieAfdrukken ? ActiePaswoordReset : actie;
}

QVariant BeheerJobData(int instelling, int entiteit, int actie, int selectie, const QDate& datum, bool toekomst,
                       int profiel)
{
    return Serverjobs::CreateJobData({instelling, entiteit, actie, selectie, QDateTime(datum, QTime(0, 0)), toekomst,
                                     profiel});
}

QVariant GroepenJobData(int instelling, int entiteit, int groeptype, int schooljaar, int actieIndex, bool voorbereiden)
{
    int actie = actieIndex;
    if (voorbereiden)
        actie = actieIndex < 0 ? GeenGroepActie : (actieIndex & 127);
    return Serverjobs::CreateJobData({instelling, entiteit, groeptype, schooljaar, actie, -1});
}

TSwitchKleur SwitchKleur(const QString& nieuweNaam, const QString& nieuwDomein, const QString& huidigAccount)
{
    const QString naam = nieuweNaam.trimmed();
    const qsizetype at = naam.indexOf(QLatin1Char('@'));
    const QString domein = at < 0 ? QString() : naam.mid(at + 1);
    if (at < 0 || domein.compare(nieuwDomein.trimmed(), Qt::CaseInsensitive) != 0)
        return TSwitchKleur::skRood;
    const QString huidig = huidigAccount.trimmed();
    const qsizetype huidigAt = huidig.indexOf(QLatin1Char('@'));
    const QString huidigLokaal = huidigAt < 0 ? huidig : huidig.left(huidigAt);
    return naam.left(at).compare(huidigLokaal, Qt::CaseInsensitive) == 0 ? TSwitchKleur::skLime : TSwitchKleur::skOranje;
}

} // namespace Gebruikersbeheerregels
