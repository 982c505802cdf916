#include "Frmcheckstatuspersonalia.h"

#include "Adminprefs.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Format.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr auto cProvider = "DSPLLCountStatusPersonaliaWeb";
constexpr auto cLink = "Statussen verwerken";
constexpr auto cVraag = "Aantal aanvragen tot wijziging door ouders: %d";
constexpr auto cLopend = "Aantal aanvragen in behandeling door het secretariaat: %d";

} // namespace

TCheckStatusPersonaliaForm::TCheckStatusPersonaliaForm(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(S("Aantal leerlingen met status LOPEND of VRAAG"));
    SetTabCaption(S("Status personalia"));
    FCounts = CreateClientDataSet(S(cProvider), S("CDSLLCountStatusPersonaliaWeb"));
    SetMainDataSource(CreateDataSource(FCounts));
    AddFormLink(S(cLink), S(cLink), S(Frmcheckstatuspersonalia::ValidatieOudersForm), true);
    // The statuses are processed there; that screen outlives this one.
    FindFormLink(S(cLink))->Snapshot = true;

    FLVraag = new QLabel(Sysutils::Format(S(cVraag), {0}), this);
    FLVraag->setObjectName(S("LVraag"));
    FLLopend = new QLabel(Sysutils::Format(S(cLopend), {0}), this);
    FLLopend->setObjectName(S("LLopend"));
    auto* verwerken = Named<QPushButton>(S("BStatussenVerwerken"), S(cLink), this);
    connect(verwerken, &QPushButton::clicked, this, Guarded([this] { OpenFormLink(S(cLink)); }));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLVraag);
    layout->addWidget(FLLopend);
    layout->addWidget(verwerken);
    layout->addStretch();
    resize(420, 140);
}

TCheckStatusPersonaliaForm::~TCheckStatusPersonaliaForm() = default;

void TCheckStatusPersonaliaForm::ToonAantallen(int instellingID, const QDate& datum)
{
    FCounts->Close();
    FCounts->ParamByName(S("IS_ID"))->SetValue(instellingID);
    FCounts->ParamByName(S("DATUM"))->SetValue(datum);
    FCounts->Open();
    for (FCounts->First(); !FCounts->Eof(); FCounts->Next()) {
        const QString code = FCounts->FieldByName(S("P_CODE"))->AsString().trimmed();
        const qint64 aantal = FCounts->FieldByName(S("AANTAL"))->AsLargeInt();
        if (code == QLatin1String("VRAAG"))
            FLVraag->setText(Sysutils::Format(S(cVraag), {aantal}));
        else if (code == QLatin1String("LOPEND"))
            FLLopend->setText(Sysutils::Format(S(cLopend), {aantal}));
    }
    FCounts->Close();
}

void TCheckStatusPersonaliaForm::DoCreateLinkForm(TQumoForm& form, const TQumoFormLink& link)
{
    TQumoDBForm::DoCreateLinkForm(form, link);
    // This screen goes as soon as the linked one is there.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TCheckStatusPersonaliaLeerlingEvent::OnLogin()
{
    if (!Adminprefs::ShowStatusPersonaliaLeerling())
        return;
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(nullptr, TCheckStatusPersonaliaForm::StaticClassName());
    const TDMQumo* session = DMQumo();
    const int rights = session != nullptr ? session->GetRights(S(Frmcheckstatuspersonalia::ValidatieOudersForm)) : 0;
    auto* status = dynamic_cast<TCheckStatusPersonaliaForm*>(form.data());
    if ((rights & 1) == 0 || status == nullptr) {
        delete form.data();
        return;
    }
    QCoreApplication::processEvents();
    Mgrdock::ShowQumoForm(*status);
    QCoreApplication::processEvents();
    if (form)
        status->ToonAantallen(Adminprefs::VoorkeurInstelling(), QDate::currentDate());
}

namespace Frmcheckstatuspersonalia {

void RegisterLoginEvent(TFormManager& manager, const QString& module)
{
    auto event = std::make_shared<TCheckStatusPersonaliaLeerlingEvent>();
    manager.RegisterLoginEvent(S(EventName), module, [event = event.get()] { event->OnLogin(); }, event);
}

} // namespace Frmcheckstatuspersonalia
