/*
 * Runs a provider chosen by the caller and shows the calls it returns in a frame under a bold
 * header. InitData does the work: it sets the connection, names the provider, fetches its
 * parameters, fills them from a text and hands the opened dataset to the frame. ShowCalls does the
 * whole round for callers that need no access to the dialog: create, set the header, load, show
 * and free.
 */
#include "Dlgdepartementcalls.h"

#include "Frawscdisplaylist.h"

#include "db/Qumoclientdataset.h"
#include "rtl/Textutils.h"
#include "widgets/Dmqumo.h"
#include "widgets/Formmanager.h"
#include "widgets/Qumodlg.h"
#include "rtl/Named.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>


TDepartementCallsDialog::TDepartementCallsDialog(QWidget* parent)
    : TQumoDBForm(parent)
{
    SetCaption(QStringLiteral("Overzicht communicatie met departement"));
    // The provider isn't known yet; InitData sets it before the dataset opens.
    FCalls = CreateClientDataSet(QString(), QStringLiteral("CDSCalls"));
    FHeader = Named<QLabel>(QStringLiteral("PNHeader"), QStringLiteral("WebserviceCall lijst"), this);
    QFont bold = FHeader->font();
    bold.setBold(true);
    FHeader->setFont(bold);
    FFrame = Named<TWebserviceCallsDisplayFrame>(QStringLiteral("FRCalls"), this);
    auto* sluiten = Named<QPushButton>(QStringLiteral("BSluiten"), QStringLiteral("Sluiten"), this);
    connect(sluiten, &QPushButton::clicked, this, [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FHeader);
    layout->addWidget(FFrame, 1);
    layout->addWidget(sluiten, 0, Qt::AlignRight);
    resize(860, 560);
}

TDepartementCallsDialog::~TDepartementCallsDialog() = default;

void TDepartementCallsDialog::InitData(TDMQumo* aDatamodule, const QString& aProvider, const QString& params)
{
    if (aDatamodule)
        SetConnection(aDatamodule->GetConnection());
    FFrame->Initialize(aDatamodule);
    FCalls->Close();
    if (aDatamodule)
        FCalls->SetConnection(aDatamodule->GetConnection());
    FCalls->SetProvName(aProvider);
    // Has to follow SetProvName and come before the loop over Params, which fills the parameters
    // fetched here.
    FCalls->FetchParams();
    QHash<QString, QString> values;
    for (const QString& pair : params.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype is = pair.indexOf(QLatin1Char('='));
        // A pair without "=" or with nothing before it is skipped. Names are compared in upper
        // case, and of two pairs with the same name the last one counts.
        if (is > 0)
            values.insert(pair.left(is).trimmed().toUpper(), pair.mid(is + 1).trimmed());
    }
    TParams& providerParams = FCalls->Params();
    for (int i = 0; i < providerParams.Count(); ++i) {
        TParam* param = providerParams.Items(i);
        // The provider's own list leads: with parameters LL_ID and SC_ID, "ll_id=12,X=5" sets
        // LL_ID to 12 and SC_ID to -1, and X is ignored.
        param->SetAsInteger(Sysutils::StrToIntDef(values.value(param->Name().toUpper()), -1));
    }
    FCalls->Open();
    FFrame->LoadFromDataset(FCalls);
}

void TDepartementCallsDialog::SetHeader(const QString& text)
{
    FHeader->setText(text);
}

void TDepartementCallsDialog::SetHeader(const QString& format, std::initializer_list<Sysutils::FormatArg> args)
{
    SetHeader(Sysutils::Format(format, args));
}

QString TDepartementCallsDialog::Header() const
{
    return FHeader->text();
}

void TDepartementCallsDialog::ShowCalls(QWidget* owner, const QString& header, const QString& aProvider,
                                        const QString& params)
{
    // The QPointer turns null if the form is destroyed during the modal run, so the cleanup at the
    // end doesn't touch a dead object.
    QPointer<TQumoForm> form = Mgrdock::NewQumoForm(owner, StaticClassName());
    auto* dialog = dynamic_cast<TDepartementCallsDialog*>(form.data());
    if (!dialog)
        return;
    dialog->SetHeader(header);
    try {
        dialog->InitData(DMQumo(), aProvider, params);
    } catch (...) {
        // The dialog hasn't been shown yet, so it can be deleted at once; the caller still gets
        // the exception.
        delete dialog;
        throw;
    }
    Qumodlg::CenterOnScreen(*dialog);
    dialog->ShowModal();
    if (form)
        form->deleteLater();
}
