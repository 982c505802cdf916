/*
 * Loads one notification record and shows its request and its answer in two JSON viewers. SetPemID
 * drives it: opening the dataset runs CDSLogAfterOpen, which fills the viewers, and closing it
 * empties them. Records in compact form first pass through an object of the matching class, found
 * from the type and method for the request, and from the status and the request class for the
 * answer.
 */
#include "Frapersonameldingviewer.h"

#include "Frajsonviewer.h"
#include "rtl/Literal.h"
#include "rtl/Named.h"

#include "classes/Classes.h"
#include "db/Db.h"
#include "db/Qumoclientdataset.h"
#include "persona/PersonaAntwoorden.h"
#include "persona/PersonaBase.h"
#include "persona/PersonaUtils.h"

#include <QLabel>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr auto cMeldingCommProvider = "DSPSelectPersonaMeldingComm";
// Bit 3 of PEM_FLAGS: request and answer are stored in the compact form.
constexpr int cCompactForm = 8;
// The status decides which class reads a compact answer: the request's own answer class for the
// first value, the error class for the other two.
constexpr int cStatusVerwerkt = 2;
constexpr int cStatusPersonaFout = 4;
constexpr int cStatusCommunicatieFout = 5;

// Builds a pane with a bold title above a viewer; the viewer is handed back through the reference
// so that the frame can fill it later.
QWidget* TitledPane(QWidget* parent, const char* name, const char* title, TJsonViewerFrame*& viewer,
                    const char* viewerName)
{
    auto* pane = Named<QWidget>(S(name), parent);
    auto* label = new QLabel(S(title), pane);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    viewer = Named<TJsonViewerFrame>(S(viewerName), pane);
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(viewer, 1);
    return pane;
}

// The stored compact text as the platform's own JSON, through `cls`.
QString AsNamedJson(const TClassInfo& cls, const QString& stored)
{
    std::unique_ptr<TPersistent> created(cls.Create());
    auto* object = dynamic_cast<TPersonaBase*>(created.get());
    // A class that does not derive from TPersonaBase gives an empty text, which the viewer
    // ignores, so that side stays blank.
    if (!object)
        return QString();
    object->FromJsonString(stored, true);
    return object->ToJsonString(true);
}

// Turns the EQumoError for a type and method without a request class into nullptr, so that opening
// such a record does not fail. Other exceptions pass through.
const TClassInfo* FindVraagClass(TPersonaMeldingTypes type, THTTPMethod method)
{
    try {
        return &TPersonaUtils::GetVraagClass(type, method);
    } catch (const EQumoError&) {
        return nullptr;
    }
}
} // namespace

TPersonaMeldingViewerFrame::TPersonaMeldingViewerFrame(QWidget* parent) : QWidget(parent)
{
    CDSLog = FData.CreateClientDataSet(S(cMeldingCommProvider));
    CDSLog->SetReadOnly(true);
    // The handlers use both viewers, so the dataset must not be opened before the panes below are
    // built.
    CDSLog->AfterOpen = [this](TDataSet& dataSet) { CDSLogAfterOpen(dataSet); };
    CDSLog->AfterClose = [this](TDataSet& dataSet) { CDSLogAfterClose(dataSet); };

    Splitter = new QSplitter(Qt::Horizontal, this);
    PVraag = TitledPane(Splitter, "PVraag", "Vraag", fraVraag, "fraVraag");
    PAntwoord = TitledPane(Splitter, "PAntwoord", "Antwoord", fraAntwoord, "fraAntwoord");
    Splitter->addWidget(PVraag);
    Splitter->addWidget(PAntwoord);
    // Pane 1, the answer, takes the extra width when the frame grows.
    Splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter);
}

TPersonaMeldingViewerFrame::~TPersonaMeldingViewerFrame() = default;

void TPersonaMeldingViewerFrame::SetPemID(int pemID)
{
    if (pemID > 0)
        CDSLog->RefreshParam(S("PEM_ID"), pemID);
    else
        CDSLog->Close();
}

void TPersonaMeldingViewerFrame::Clear()
{
    fraVraag->ClearTreeView();
    fraAntwoord->ClearTreeView();
}

void TPersonaMeldingViewerFrame::CDSLogAfterOpen(TDataSet& dataSet)
{
    // The viewers add to what they show, so the previous record's trees must go first, also when
    // no row was found.
    Clear();
    if (dataSet.IsEmpty())
        return;
    const QString request = dataSet.FieldByName(S("PEM_REQUESTDATA"))->AsString();
    const QString response = dataSet.FieldByName(S("PEM_RESPONSE"))->AsString();
    // Flags 9 (8 + 1) means compact; flags 7 has bit 3 clear, and both texts are shown as stored.
    if ((dataSet.FieldByName(S("PEM_FLAGS"))->AsInteger() & cCompactForm) == 0) {
        fraVraag->SetJsonData(request);
        fraAntwoord->SetJsonData(response);
        return;
    }
    const auto type = static_cast<TPersonaMeldingTypes>(dataSet.FieldByName(S("PEM_TYPEMELDING"))->AsInteger());
    const auto method = static_cast<THTTPMethod>(dataSet.FieldByName(S("PEM_METHOD"))->AsInteger());
    const int status = dataSet.FieldByName(S("PEM_STATUS"))->AsInteger();
    const TClassInfo* vraagClass = FindVraagClass(type, method);
    // Without a request class neither text can be read, so both sides stay empty.
    if (!vraagClass)
        return;
    fraVraag->SetJsonData(AsNamedJson(*vraagClass, request));
    if (status == cStatusVerwerkt) {
        // The answer class is known only to an instance of the request class, so an empty request
        // is created just to ask for it. When it names none, the answer stays blank.
        std::unique_ptr<TPersistent> created(vraagClass->Create());
        auto* vraag = dynamic_cast<TPersonaVraag*>(created.get());
        if (const TClassInfo* antwoordClass = vraag ? vraag->AntwoordClass() : nullptr)
            fraAntwoord->SetJsonData(AsNamedJson(*antwoordClass, response));
    } else if (status == cStatusPersonaFout || status == cStatusCommunicatieFout) {
        // Both kinds of failure are read with the same error class; for any remaining status only
        // the request is shown.
        fraAntwoord->SetJsonData(AsNamedJson(TPersonaFoutAntwoord::StaticClassInfo(), response));
    }
}

void TPersonaMeldingViewerFrame::CDSLogAfterClose(TDataSet&)
{
    Clear();
}
