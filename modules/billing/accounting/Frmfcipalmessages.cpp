/*
 * Shows the message log of the Cipal exchange in a read-only grid for a range of days. The
 * constructor builds the dataset, the date fields and the grid; InitDataModule then does the first
 * read, and the button repeats it through the same method. Each read closes the query, binds the
 * two dates and opens it again, while two calculated fields turn the raw codes of a row into
 * readable texts.
 */
#include "accounting/Frmfcipalmessages.h"

#include "Screenrights.h"
#include "checks/Omrekening.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"
#include "widgets/Dbgrid.h"

#include <QDate>
#include <QDateEdit>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

namespace {

constexpr auto cCommLogProvider = "DSPSelCommLog";

QDateEdit* DatumEdit(QWidget* parent, const char* name, const QDate& date)
{
    auto* edit = Named<QDateEdit>(S(name), parent);
    edit->setDisplayFormat(S("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setDate(date);
    return edit;
}

} // namespace

TfCipalMessagesForm::TfCipalMessagesForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Fact : Extra-Meldingen export en import Cipal"));
    SetGroup(S("Meldingen export en import Cipal"));
    SetTabCaption(S("Overzicht"));

    CDSSelCommLog = CreateClientDataSet(S(cCommLogProvider), S("CDSSelCommLog"));
    CDSSelCommLog->SetReadOnly(true);
    // These two texts are not read from the log but filled row by row in BerekenVelden, so the
    // fields must exist before the dataset is opened.
    CDSSelCommLog->AddCalcField(S("Type"), TFieldType::ftString, 30);
    CDSSelCommLog->AddCalcField(S("Document"), TFieldType::ftString, 40);
    CDSSelCommLog->OnCalcFields = [](TDataSet& dataSet) { BerekenVelden(dataSet); };
    CDSSelCommLog->AfterOpen = [](TDataSet& dataSet) {
        dataSet.SetDisplayLabels({{"CDL_CHANGEDON", "Aangemaakt op"},
                                  {"CDL_MESSAGE", "Boodschap"},
                                  {"DB_CODE", "Detailboek"},
                                  {"CD_YEAR", "Jaar"},
                                  {"CD_MONTH", "Maand"},
                                  {"CD_DOCUMENT", "Document"},
                                  {"MG_CODE", "Hoofdgroep"},
                                  {"CD_REGISTRATION", "Registratie"},
                                  {"Type", "Type"},
                                  {"Document", "Document"}});
        // Hidden but still needed: apart from CDL_ID, BerekenVelden builds the Type and Document
        // texts from these columns.
        dataSet.HideFields({"CDL_ID", "CDL_TYPE", "DB_CODE", "CD_YEAR", "CD_MONTH", "CD_DOCUMENT"});
        // In this format nn stands for the minutes, since mm is already the month.
        dataSet.FieldByName(S("CDL_CHANGEDON"))->SetDisplayFormat(S("dd/mm/yyyy hh:nn:ss"));
    };
    auto* source = CreateDataSource(CDSSelCommLog);
    SetMainDataSource(source);
    // A log to read: nothing is added, changed or removed.
    Screenrights::NoRecordChanges(*this);

    const QDate vandaag = QDate::currentDate();
    EDVanafDatum = DatumEdit(this, "EDVanafDatum", vandaag.addDays(-1));
    EDTotDatum = DatumEdit(this, "EDTotDatum", vandaag);
    BOphalen = new QPushButton(S("&Ophalen"), this);
    BOphalen->setObjectName(S("BOphalen"));
    connect(BOphalen, &QPushButton::clicked, this, Guarded([this] { Ophalen(); }));

    GRMeldingen = new TQumoDBgrid(this);
    GRMeldingen->setObjectName(S("GRMeldingen"));
    GRMeldingen->SetDataSource(source);
    GRMeldingen->SetReadOnly(true);

    auto* keuze = new QHBoxLayout;
    keuze->addWidget(new QLabel(S("Vanaf datum"), this));
    keuze->addWidget(EDVanafDatum);
    keuze->addWidget(new QLabel(S("Tot datum"), this));
    keuze->addWidget(EDTotDatum);
    keuze->addWidget(BOphalen);
    keuze->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(GRMeldingen, 1);
}

void TfCipalMessagesForm::InitDataModule()
{
    TQumoDBForm::InitDataModule();
    // Relies on the date fields the constructor filled, so the screen starts with the messages of
    // yesterday and today.
    Ophalen();
}

QString TfCipalMessagesForm::TypeTekst(const QString& type)
{
    if (type == QLatin1String("1"))
        return S("Facturen");
    if (type == QLatin1String("2"))
        return S("Inschrijvingen");
    if (type == QLatin1String("3"))
        return S("Betalingen");
    if (type == QLatin1String("4"))
        return S("Opleidingscheques");
    // An empty or unknown code ends here too, so a new kind shows as Algemeen until it gets its
    // own test above.
    return S("Algemeen");
}

void TfCipalMessagesForm::BerekenVelden(TDataSet& dataSet)
{
    dataSet.FieldByName(S("Type"))->SetValue(TypeTekst(dataSet.FieldByName(S("CDL_TYPE"))->AsString()));
    // The trimmed code only decides whether a document is named at all; the text below takes the
    // field as it was read. Without a book the Document text stays empty.
    const QString boek = dataSet.FieldByName(S("DB_CODE"))->AsString().trimmed();
    QString document;
    if (!boek.isEmpty())
        document = dataSet.FieldByName(S("DB_CODE"))->AsString() + S(" ")
                   + Omrekening::PeriodeNaarTekst(dataSet.FieldByName(S("CD_YEAR"))->AsInteger(),
                                                  dataSet.FieldByName(S("CD_MONTH"))->AsInteger())
                   + S(" ") + dataSet.FieldByName(S("CD_DOCUMENT"))->AsString();
    dataSet.FieldByName(S("Document"))->SetValue(document);
}

void TfCipalMessagesForm::Ophalen()
{
    // The query is closed first because the new parameter values count from the next Open.
    CDSSelCommLog->Close();
    // The first day from its start, the last one to its very end.
    CDSSelCommLog->ParamByName(S("CDL_ChangedOn1"))->SetValue(EDVanafDatum->date().startOfDay());
    // Opened on 5 March with the default dates, the range runs from 4 March 00:00 to 5 March
    // 23:59:59.999. Ending at the start of the last day would leave out nearly all of that day's
    // messages.
    CDSSelCommLog->ParamByName(S("CDL_ChangedOn2"))
        ->SetValue(QDateTime(EDTotDatum->date(), QTime(23, 59, 59, 999)));
    CDSSelCommLog->Open();
    // Applied after each Open, so a new read shows the columns in the same order as the first.
    GRMeldingen->SetColumnOrder(
        {S("CDL_CHANGEDON"), S("Document"), S("CDL_MESSAGE"), S("Type"), S("CD_REGISTRATION"), S("MG_CODE")});
}
