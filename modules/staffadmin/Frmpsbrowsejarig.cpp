/*
 * Lists the staff whose birthday falls on one date, and opens that list at login at most once per
 * calendar day. The date is the one set explicitly or otherwise the work date, and Datum gives it
 * to the title, the query and the report alike. The login event sets date and institution before
 * it opens the list, because DoBeforeOpen reads them at that moment.
 */
#include "Frmpsbrowsejarig.h"

#include "Adminprefs.h"
#include "Frmpsbrowsemasters.h"
#include "Regstaffadmin.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <memory>

TjarigPersoneelForm::TjarigPersoneelForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPjarigPersoneel"), S("PS_ID"))
{
    SetCaption(S("PS : Overzicht jarig Personeel"));
    SetTabCaption(S("jarig Personeel"));
    SetGroup(S("Personeel"));
    SetColumns({{S("PS_VOORNAAM"), S("Voornaam")},
                {S("PS_NAAM"), S("Naam")},
                {S("PS_GESLACHT"), S("Geslacht")},
                {S("PS_GEBOORTEDATUM"), S("Geboortedatum")},
                {S("PS_GEBOORTEDATUMONGEKEND"), S("(ongekend)")},
                {S("PS_CODE"), S("Code")},
                {S("PS_STAMBOEKNUMMER"), S("Stamboeknummer")}});
    // Gives IS_ID a value before an institution is chosen; SetInstelling or a master browser
    // replaces it.
    SetParamValue(S("IS_ID"), -1);
    FTitel = Named<QLabel>(S("PNTitel"), this);
    FTitel->setAlignment(Qt::AlignCenter);
    QFont font = FTitel->font();
    font.setBold(true);
    FTitel->setFont(font);
    MainLayout()->insertWidget(0, FTitel);
    AddReportDef(S("Overzicht jarige personeelsleden"), S("opsjarig.arf"), true);
}

void TjarigPersoneelForm::SetInstelling(int isID)
{
    SetParamValue(S("IS_ID"), isID);
}

QDate TjarigPersoneelForm::Datum() const
{
    // An invalid date means none was set, so the list then follows the work date.
    return FShowDate.isValid() ? FShowDate : Adminprefs::WerkDatum().date();
}

void TjarigPersoneelForm::DoBeforeOpen()
{
    const QDate datum = Datum();
    // The locale is fixed to Belgian Dutch, so the month is written in Dutch whatever the system
    // language: 5 March gives "5 maart".
    FTitel->setText(S("Overzicht jarig Personeel op datum: %1")
                        .arg(QLocale(QLocale::Dutch, QLocale::Belgium).toString(datum, S("d MMMM"))));
    TQumoClientDataSet* cds = CDSBrowse();
    // Month and day go separately, as a birthday matches in any year; 5 March 2024 gives MONTH 3
    // and DAY 5.
    cds->ParamByName(S("MONTH"))->SetValue(datum.month());
    cds->ParamByName(S("DAY"))->SetValue(datum.day());
    cds->ParamByName(S("Werkdatum"))->SetValue(datum);
}

void TjarigPersoneelForm::DoOnGetPrintParams(QStringList& params)
{
    TBrowseBasisForm::DoOnGetPrintParams(params);
    const QDate datum = Datum();
    TQumoClientDataSet* cds = CDSBrowse();
    // The date goes out in two notations: for 5 March 2024 verjaardag is "05/03/2024", day first,
    // and sqlverjaardag is "3/5/2024", month first and without padding.
    params << S("DAY=%1").arg(datum.day()) << S("MONTH=%1").arg(datum.month())
           << S("IS_ID=%1").arg(cds->ParamByName(S("IS_ID"))->AsInteger())
           << S("verjaardag=%1").arg(datum.toString(S("dd/MM/yyyy")))
           << S("sqlverjaardag=%1").arg(S("%1/%2/%3").arg(datum.month()).arg(datum.day()).arg(datum.year()));
}

TJarigPersoneelPerISForm::TJarigPersoneelPerISForm(QWidget* parent) : TjarigPersoneelForm(parent)
{
    SetCaption(S("PS : Jarig personeel per instelling"));
    SetDefaultBrowserForm(TPSBrowseInstellingenForm::StaticClassName());
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    SetFieldsToParams({S("PS_ID")});
}

void TJarigPersoneelEvent::OnLogin()
{
    const QDate vandaag = QDate::currentDate();
    // Stops when the user has switched the list off or it was already shown today.
    if (!Adminprefs::ShowJarigePersoneel() || Adminprefs::LastPSJarigeDate() == vandaag)
        return;
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, TjarigPersoneelForm::StaticClassName());
    if (auto* jarig = dynamic_cast<TjarigPersoneelForm*>(form)) {
        jarig->SetShowDate(vandaag);
        jarig->SetInstelling(Adminprefs::VoorkeurInstelling());
        // Closing first makes the query run again with the date and institution just set, even if
        // the form had already opened it.
        jarig->CDSBrowse()->Close();
        jarig->CDSBrowse()->Open();
    }
    QCoreApplication::processEvents();
    Mgrdock::ShowQumoForm(*form);
    QCoreApplication::processEvents();
    // Stored last, so if showing the list throws, the next login tries again.
    Adminprefs::LastPSJarigeDate() = vandaag;
}

namespace Frmpsbrowsejarig {

void RegisterLoginEvent(TFormManager& manager)
{
    auto event = std::make_shared<TJarigPersoneelEvent>();
    // The handler holds a plain pointer that keeps nothing alive; the shared pointer passed as
    // last argument is there to own the event.
    manager.RegisterLoginEvent(S(LoginEventName), QString::fromLatin1(Regstaffadmin::ModuleName),
                               [event = event.get()] { event->OnLogin(); }, event);
}

} // namespace Frmpsbrowsejarig
