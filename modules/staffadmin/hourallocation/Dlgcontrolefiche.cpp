#include "Dlgcontrolefiche.h"

#include "Frajsonviewer.h"
#include "db/Qumoclientdataset.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr auto cFicheProvider = "DSPSelectUurverdelingFiche";

} // namespace

TControleFicheDialog::TControleFicheDialog(QWidget* parent) : TQumoForm(parent)
{
    SetCaption(S("Controle fiche omzetting"));
    setWindowFlag(Qt::Dialog);
    auto* titel = Named<QLabel>(S("LTitel"), S("Afwijkende records"), this);
    QFont bold = titel->font();
    bold.setBold(true);
    titel->setFont(bold);
    FJson = Named<TJsonViewerFrame>(S("FRJson"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titel);
    layout->addWidget(FJson, 1);
    resize(600, 500);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TControleFicheDialog::~TControleFicheDialog() = default;

void TControleFicheDialog::Init(std::shared_ptr<TCustomQumoConnection> connection, qint64 ufID)
{
    FUFID = ufID;
    if (!FFiche)
        FFiche = std::make_unique<TQumoClientDataSet>(S(cFicheProvider), connection);
    else
        FFiche->SetConnection(connection);
    FFiche->Close();
    FFiche->FetchParams();
    FFiche->ParamByName(S("UF_ID"))->SetValue(ufID);
    FFiche->Open();
    show();
    FJson->ClearTreeView();
    FJson->SetJsonData(FFiche->IsEmpty() ? QString() : FFiche->FieldByName(S("UF_CHECKRESULT"))->AsString());
}

void TControleFicheDialog::closeEvent(QCloseEvent* event)
{
    // The screen keeps the dialog for the next request.
    event->ignore();
    hide();
}
