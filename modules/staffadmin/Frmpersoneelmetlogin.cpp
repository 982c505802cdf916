/*
 * Configures a browse list of staff with a login on top of the generic browse form, which gets its
 * provider and key field in the constructor. The school chosen in the master screen narrows the
 * list through SC_ID, and the work date is handed over just before each open.
 */
#include "Frmpersoneelmetlogin.h"

#include "Adminprefs.h"
#include "Frmpsbrowsemasters.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Dbgrid.h"

TPersoneelMetLoginForm::TPersoneelMetLoginForm(QWidget* parent)
    : TBrowseBasisForm(parent, QStringLiteral("DSPPersoneelMetGeldigeLogin"), QStringLiteral("DV_ID"))
{
    SetCaption(QStringLiteral("Pers Personeel in school met login"));
    SetTabCaption(QStringLiteral("Personeel met login"));
    SetGroup(QStringLiteral("Personeel"));
    SetDefaultBrowserForm(TPSBrowseInstellingenForm::StaticClassName());
    SetMasterKey(CDSBrowse(), QStringLiteral("SC_ID"));
    SetColumns({{QStringLiteral("PS_NAAM"), QStringLiteral("Naam")},
                {QStringLiteral("PS_VOORNAAM"), QStringLiteral("Voornaam")},
                {QStringLiteral("PS_GESLACHT"), QStringLiteral("Geslacht")},
                {QStringLiteral("PS_STAMBOEKNUMMER"), QStringLiteral("Stamboeknummer")},
                {QStringLiteral("PS_GEBOORTEDATUM"), QStringLiteral("Geboortedatum")},
                {QStringLiteral("DV_ACTIEF"), QStringLiteral("Actief")},
                {QStringLiteral("DV_VAN"), QStringLiteral("Van")},
                {QStringLiteral("DV_TOT"), QStringLiteral("Tot")},
                {QStringLiteral("U_NAAM"), QStringLiteral("Gebruiker")}});
    SetSortField(QStringLiteral("PS_NAAM;PS_VOORNAAM"));
    DBGBrowse()->SetSearchField(QStringLiteral("PS_NAAM"));
}

void TPersoneelMetLoginForm::DoBeforeOpen()
{
    // Both ends of the period get the same day, so the query looks at one date instead of a range.
    // Setting it here and not in the constructor makes a reopened list follow a changed work date.
    const QDate werkdatum = Adminprefs::WerkDatum().date();
    CDSBrowse()->ParamByName(QStringLiteral("BeginDatum"))->SetValue(werkdatum);
    CDSBrowse()->ParamByName(QStringLiteral("EindDatum"))->SetValue(werkdatum);
}
