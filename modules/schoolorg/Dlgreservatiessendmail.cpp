/*
 * Lets the user build the set of websites for a scheduled job by moving entries between two list
 * boxes. FGekozen holds the chosen ids; Toevoegen and Verwijderen change it, and Refill then
 * rebuilds both boxes from it and from the website dataset. The base form takes the result out
 * through OnGetExecuteConfig and puts a stored configuration back through OnSetExecuteConfig, with
 * the ids packed into one string.
 */
#include "Dlgreservatiessendmail.h"

#include "Modaleknoppen.h"
#include "Schoolorgutils.h"
#include "widgets/Qumodlg.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

constexpr auto cWebsitesProvider = "DSPQumoWebsites";
constexpr int cLeerkrachtWebsite = 1;

} // namespace

TReservatiesSendMailDialog::TReservatiesSendMailDialog(QWidget* parent)
    : TQumoScheduledJobForm(parent)
{
    FCDSWebsites = CreateClientDataSet(S(cWebsitesProvider));
    SetCaption(S("Reservaties: verzenden mail"));
    SetTabCaption(S("Reservaties verzenden mail"));
    FGekozen.SetSorted(true);
    FCDSWebsites->SetReadOnly(true);

    auto* uitleg = new QLabel(S("Selecteer de websites die nagekeken moeten worden.\r\nDe configuratie van de mail "
                                "gebeurt in het scherm  \"Extra - systeemgegevens - websites\""),
                              this);
    uitleg->setObjectName(S("LUitleg"));
    uitleg->setWordWrap(true);
    FLBWebsites = Named<QListWidget>(S("LBWebsites"), this);
    FLBGekozen = Named<QListWidget>(S("LBGekozen"), this);
    FBToevoegen = Named<QPushButton>(S("BToevoegen"), S(">"), this);
    FBToevoegen->setToolTip(S("Website toevoegen"));
    connect(FBToevoegen, &QPushButton::clicked, this, Guarded([this] { Toevoegen(); }));
    FBVerwijderen = Named<QPushButton>(S("BVerwijderen"), S("<"), this);
    FBVerwijderen->setToolTip(S("Website verwijderen"));
    connect(FBVerwijderen, &QPushButton::clicked, this, Guarded([this] { Verwijderen(); }));
    connect(FLBWebsites, &QListWidget::itemDoubleClicked, this, Guarded([this] { Toevoegen(); }));
    connect(FLBGekozen, &QListWidget::itemDoubleClicked, this, Guarded([this] { Verwijderen(); }));

    auto* pijlen = new QVBoxLayout();
    pijlen->addStretch();
    pijlen->addWidget(FBToevoegen);
    pijlen->addWidget(FBVerwijderen);
    pijlen->addStretch();
    auto* lijsten = new QHBoxLayout();
    lijsten->addWidget(FLBWebsites, 1);
    lijsten->addLayout(pijlen);
    lijsten->addWidget(FLBGekozen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(uitleg);
    layout->addLayout(lijsten, 1);
    Modaleknoppen::AddOkAnnuleren(*this, layout);

    // The job data is a list with the id string as its first value. The setter below reads
    // value(0), so both sides must keep that position.
    OnGetExecuteConfig = [this](TQumoScheduledJobForm&) { return CreateJobData({FGekozen.GetAsString()}); };
    OnSetExecuteConfig = [this](TQumoScheduledJobForm&, const QVariant& data) {
        // Cleared before the null test, so that a job without a configuration starts empty and not
        // with the previous choice.
        FGekozen.Clear();
        if (!data.isNull()) {
            TIDList stored;
            stored.SetAsString(data.toList().value(0).toString());
            // Locate below needs an open dataset, and this may run before the first Refill.
            OpenWebsites();
            // Websites deleted since are left out.
            for (int id : stored.IDs())
                if (FCDSWebsites->Locate(S("WW_ID"), id))
                    FGekozen.Add(id);
        }
        Refill();
    };
}

TReservatiesSendMailDialog::~TReservatiesSendMailDialog() = default;

// Opens once; later calls keep the rows already read.
void TReservatiesSendMailDialog::OpenWebsites()
{
    if (!FCDSWebsites->Active()) {
        FCDSWebsites->SetConnection(GetConnection());
        FCDSWebsites->Open();
    }
}

void TReservatiesSendMailDialog::Refill()
{
    OpenWebsites();
    FLBWebsites->clear();
    FLBGekozen->clear();
    for (FCDSWebsites->First(); !FCDSWebsites->Eof(); FCDSWebsites->Next()) {
        const int id = FCDSWebsites->FieldByName(S("WW_ID"))->AsInteger();
        const QString dns = FCDSWebsites->FieldByName(S("WW_DNS"))->AsString();
        // The chosen ids are tested before the site type, so a chosen website of another type
        // still shows on the right and can be removed there. An unchosen one of another type shows
        // in neither box.
        if (FGekozen.Contains(id)) {
            auto* item = new QListWidgetItem(dns, FLBGekozen);
            item->setData(Qt::UserRole, id);
        } else if (FCDSWebsites->FieldByName(S("WW_TYPESITE"))->AsInteger() == cLeerkrachtWebsite) {
            auto* item = new QListWidgetItem(dns, FLBWebsites);
            item->setData(Qt::UserRole, id);
        }
    }
}

void TReservatiesSendMailDialog::Toevoegen()
{
    QListWidgetItem* item = FLBWebsites->currentItem();
    if (!item)
        return;
    // The id is read before Refill, because clearing the boxes deletes the item.
    FGekozen.Add(item->data(Qt::UserRole).toInt());
    Refill();
}

void TReservatiesSendMailDialog::Verwijderen()
{
    QListWidgetItem* item = FLBGekozen->currentItem();
    if (!item)
        return;
    FGekozen.Remove(item->data(Qt::UserRole).toInt());
    Refill();
}
