/*
 * Keeps the registered actions for logged calls in one manager and hands out those that accept a
 * given call or class of calls. The manager owns the actions; lists and menu items carry bare
 * pointers, which stay usable only while the action remains registered. The manager is made on
 * first need, either as the library loads or by an earlier caller, and starts with the resend
 * action. Executing that action runs a server job over the connection of the context.
 */
#include "Webservicecallactions.h"

#include "comn/Qumoutils.h"
#include "db/Connection.h"
#include "db/Serverjobs.h"
#include "widgets/Dmqumo.h"

#include <QVariantList>

#include <algorithm>

TWSCAction::~TWSCAction() = default;

// An action applies to every call unless a subclass narrows it here or in HandlesClass. The two
// tests are independent: narrowing one leaves the other at true.
bool TWSCAction::HandlesObject(const TWebserviceCallDisplay&) const
{
    return true;
}

bool TWSCAction::HandlesClass(TWebserviceCallDisplayClass) const
{
    return true;
}

void TWSCActionList::SetAction(int index, TWSCAction* action)
{
    if (index >= 0 && index < FItems.size())
        FItems[index] = action;
}

TWSCActionManager::TWSCActionManager() = default;
TWSCActionManager::~TWSCActionManager() = default;

void TWSCActionManager::RegisterAction(TWSCAction* action)
{
    if (action)
        FList.emplace_back(action);
}

void TWSCActionManager::UnRegisterAction(TWSCAction* action)
{
    const auto it = std::find_if(FList.begin(), FList.end(), [action](const auto& item) { return item.get() == action; });
    if (it == FList.end())
        return;
    (void)it->release();
    FList.erase(it);
}

TWSCAction* TWSCActionManager::GetAction(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return FList[static_cast<size_t>(index)].get();
}

void TWSCActionManager::SetAction(int index, TWSCAction* action)
{
    if (index < 0 || index >= GetCount() || !action)
        return;
    FList[static_cast<size_t>(index)].reset(action);
}

// Appends without clearing, so a list used again needs Clear first or it keeps the actions of the
// previous call.
void TWSCActionManager::GetActionsFor(const TWebserviceCallDisplay& call, TWSCActionList& list) const
{
    for (const auto& action : FList)
        if (action->Handles(call))
            list.Add(action.get());
}

void TWSCActionManager::GetActionsFor(TWebserviceCallDisplayClass callClass, TWSCActionList& list) const
{
    for (const auto& action : FList)
        if (action->Handles(callClass))
            list.Add(action.get());
}

// Neither pointer is owned, so action and call must outlive the menu item. Without an action the
// caption is empty.
TWSCActionMenuItem::TWSCActionMenuItem(TWSCAction* action, TWebserviceCallDisplay* call, QObject* parent)
    : QAction(action ? action->Name() : QString(), parent)
    , FAction(action)
    , FCall(call)
{
}

QString TWSCActionResend::GetName() const
{
    return QStringLiteral("Opnieuw verzenden");
}

void TWSCActionResend::DoExecute(TWebserviceCallDisplay& call, TWSCActionContext& context)
{
    // Without a data module in the context the job runs over the default connection.
    std::shared_ptr<TCustomQumoConnection> connection =
        context.DataModule() ? context.DataModule()->GetConnection() : Connection::RequireDefault();
    const QVariant data = Serverjobs::CreateJobData({QVariant::fromValue<qint64>(call.ID()), call.StatusObject()});
    const QString answer =
        Serverjobs::ExecuteJob(*connection, Webservicecallactions::JobWebservicecallOpnieuw, -1, data);
    // An empty answer means the job went through; any text is the server's message for the user.
    if (!answer.isEmpty())
        Qumoutils::RaiseClientError(answer);
}

namespace Webservicecallactions {

namespace {

// A static inside a function is made at its first use, so the manager can be asked for while other
// static objects are still being set up.
std::unique_ptr<TWSCActionManager>& ManagerHolder()
{
    static std::unique_ptr<TWSCActionManager> manager;
    return manager;
}

// The library registers its actions as it loads, as every screen expects
// them from the start.
[[maybe_unused]] const bool cActionsReady = [] {
    InitWSCActions();
    return true;
}();

} // namespace

TWSCActionManager& WSCActionManager()
{
    // Makes sure the holder is filled before it is dereferenced, also for a caller that comes
    // before the load-time registration.
    InitWSCActions();
    return *ManagerHolder();
}

void InitWSCActions()
{
    std::unique_ptr<TWSCActionManager>& manager = ManagerHolder();
    if (manager)
        return;
    manager = std::make_unique<TWSCActionManager>();
    manager->RegisterAction(new TWSCActionResend);
}

} // namespace Webservicecallactions
