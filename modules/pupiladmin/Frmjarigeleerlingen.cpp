/*
 * Shows the pupils who have their birthday on one date and prints that list. Date and institution
 * are set on the form first; opening the browse dataset then turns the date into query parameters
 * and a heading, and printing reads those parameters back. The login handler follows that order:
 * set both, reopen, show, and last store today's date. The per-institution form differs only in
 * its set-up and takes its institution through the master key.
 */
#include "Frmjarigeleerlingen.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <memory>

TJarigeLeerlingenForm::TJarigeLeerlingenForm(QWidget* parent)
    : TBrowseBasisForm(parent, S("DSPJarigeLeerlingen"), S("LL_ID"))
{
    SetCaption(S("LL Overzicht jarige leerlingen voorkeurinstelling"));
    SetTabCaption(S("Jarige leerlingen"));
    SetGroup(S("Leerlingen"));
    SetColumns({{S("LL_NAAM"), S("Naam")},
                {S("LL_VOORNAAM"), S("Voornaam")},
                {S("LL_GESLACHT"), S("Geslacht")},
                {S("LL_GEBOORTEDATUM"), S("Geboortedatum")}});
    // The handler already present is copied into the lambda before the assignment replaces it, so
    // its work after opening still runs, and runs first.
    CDSBrowse()->AfterOpen = [this, previous = CDSBrowse()->AfterOpen](TDataSet& dataSet) {
        if (previous)
            previous(dataSet);
        dataSet.SetDisplayLabels({{"LL_GEBOORTEDATUMONGEKEND", "Geboortedatum ongekend"}, {"LL_ID", "ID"}});
    };
    SetParamValue(S("IS_ID"), -1);
    FKop = Named<QLabel>(S("PNKop"), S("Overzicht jarige leerlingen"), this);
    FKop->setAlignment(Qt::AlignCenter);
    QFont font = FKop->font();
    font.setBold(true);
    FKop->setFont(font);
    MainLayout()->insertWidget(0, FKop);
    AddReportDef(S("Lijst met klas"), S("olljarig.arf"), true);
    SetSaveOnPrint(true);
}

void TJarigeLeerlingenForm::SetInstelling(int isID)
{
    SetParamValue(S("IS_ID"), isID);
}

QDate TJarigeLeerlingenForm::Datum() const
{
    return FShowDate.isValid() ? FShowDate : Adminprefs::WerkDatum().date();
}

void TJarigeLeerlingenForm::DoBeforeOpen()
{
    // The date is taken once, so the heading and the three parameters cannot differ. 5 March gives
    // MONTH 3, DAY 5 and "5 maart" in the heading, without a year.
    const QDate datum = Datum();
    FKop->setText(S("Overzicht jarige leerlingen op datum: %1")
                      .arg(QLocale(QLocale::Dutch, QLocale::Belgium).toString(datum, S("d MMMM"))));
    TQumoClientDataSet* cds = CDSBrowse();
    cds->ParamByName(S("MONTH"))->SetValue(datum.month());
    cds->ParamByName(S("DAY"))->SetValue(datum.day());
    cds->ParamByName(S("Werkdatum"))->SetValue(datum);
}

void TJarigeLeerlingenForm::DoOnGetPrintParams(QStringList& params)
{
    TQumoClientDataSet* cds = CDSBrowse();
    // Read from the parameter of the list, not from Datum(), so the report keeps the date on
    // screen even if the work date has changed since. For 5 March verjaardag begins with 05/03 and
    // sqlverjaardag with 3/5.
    const QDate datum = cds->ParamByName(S("Werkdatum"))->AsDate();
    params << S("DAY=") + cds->ParamByName(S("DAY"))->AsString()
           << S("MONTH=") + cds->ParamByName(S("MONTH"))->AsString()
           << S("IS_ID=") + cds->ParamByName(S("IS_ID"))->AsString()
           << S("verjaardag=") + datum.toString(S("dd/MM/yyyy"))
           << S("sqlverjaardag=") + datum.toString(S("M/d/yyyy"));
    // The screen's handler sees them all.
    TBrowseBasisForm::DoOnGetPrintParams(params);
}

TJarigeLeerlingenPerISForm::TJarigeLeerlingenPerISForm(QWidget* parent) : TJarigeLeerlingenForm(parent)
{
    SetCaption(S("LL Steekkaart Overzicht jarige leerlingen"));
    SetDefaultBrowserForm(S("TLLBrowseInstellingenForm"));
    SetMasterKey(CDSBrowse(), S("IS_ID"));
    AddFormLink(S("Contact"), S("Contact"), S("TLeerlingFicheContactForm"), true);
    SetFieldsToParams({S("LL_ID")});
    ShowLinkBar();
}

void TJarigeLeerlingEvent::OnLogin()
{
    const QDate vandaag = QDate::currentDate();
    // Once a day: a stored date before or after today is another day.
    if (!Adminprefs::ShowJarigeLeerling() || Adminprefs::LastLLJarigeDate() == vandaag)
        return;
    TQumoForm* form = Mgrdock::NewQumoForm(nullptr, TJarigeLeerlingenForm::StaticClassName());
    if (auto* jarig = dynamic_cast<TJarigeLeerlingenForm*>(form)) {
        jarig->SetShowDate(vandaag);
        jarig->SetInstelling(Adminprefs::VoorkeurInstelling());
        // DoBeforeOpen fills the parameters while opening, so a dataset that is already open has
        // to be closed first to take the new date.
        jarig->CDSBrowse()->Close();
        jarig->CDSBrowse()->Open();
    }
    QCoreApplication::processEvents();
    if (form != nullptr)
        Mgrdock::ShowQumoForm(*form);
    QCoreApplication::processEvents();
    // Stored last: an exception on the way here leaves the old date, and the next login tries
    // again.
    Adminprefs::LastLLJarigeDate() = vandaag;
}

namespace Frmjarigeleerlingen {

void RegisterLoginEvent(TFormManager& manager, const QString& module)
{
    // The callback holds a plain pointer; the shared_ptr passed along with it is what keeps the
    // object alive.
    auto event = std::make_shared<TJarigeLeerlingEvent>();
    manager.RegisterLoginEvent(S(LoginEventName), module, [event = event.get()] { event->OnLogin(); }, event);
}

} // namespace Frmjarigeleerlingen
