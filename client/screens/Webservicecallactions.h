#pragma once
// The actions a user can take on a logged department call, offered in the
// context menus of the call log. The set is open: an action is an object
// registered with the one action manager, which owns it; the program
// registers "Opnieuw verzenden" (resend) itself.
//
//     TWSCActionList actions;
//     Webservicecallactions::WSCActionManager().GetActionsFor(call, actions);
//     TWSCActionContext context(&dataModule);
//     actions.GetAction(0)->Execute(call, context);

#include "basescreens_export.h"

#include "exchange/calllog/Webservicecalls.h"

#include <QAction>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TDMQumo;

// What an action may use besides the call: the session data module of the
// screen that shows the call.
class BASESCREENS_EXPORT TWSCActionContext
{
public:
    explicit TWSCActionContext(TDMQumo* dataModule = nullptr)
        : FDataModule(dataModule)
    {
    }
    TDMQumo* DataModule() const { return FDataModule; }

private:
    TDMQumo* FDataModule = nullptr;
};

class BASESCREENS_EXPORT TWSCAction
{
public:
    TWSCAction() = default;
    virtual ~TWSCAction();
    TWSCAction(const TWSCAction&) = delete;
    TWSCAction& operator=(const TWSCAction&) = delete;

    // --- in slot order
    // The menu caption.
    virtual QString GetName() const = 0;
    virtual void DoExecute(TWebserviceCallDisplay& call, TWSCActionContext& context) = 0;
    virtual bool HandlesObject(const TWebserviceCallDisplay& call) const;
    virtual bool HandlesClass(TWebserviceCallDisplayClass callClass) const;

    void Execute(TWebserviceCallDisplay& call, TWSCActionContext& context) { DoExecute(call, context); }
    bool Handles(const TWebserviceCallDisplay& call) const { return HandlesObject(call); }
    bool Handles(TWebserviceCallDisplayClass callClass) const { return HandlesClass(callClass); }
    QString Name() const { return GetName(); }
};

// A plain list of actions; it owns none of them.
class BASESCREENS_EXPORT TWSCActionList
{
public:
    void Add(TWSCAction* action) { FItems.append(action); }
    TWSCAction* GetAction(int index) const { return FItems.value(index); }
    void SetAction(int index, TWSCAction* action);
    int GetCount() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }

private:
    QList<TWSCAction*> FItems;
};

// The registered actions in registration order; owns them.
class BASESCREENS_EXPORT TWSCActionManager
{
public:
    TWSCActionManager();
    ~TWSCActionManager();
    TWSCActionManager(const TWSCActionManager&) = delete;
    TWSCActionManager& operator=(const TWSCActionManager&) = delete;

    // The manager takes the action.
    void RegisterAction(TWSCAction* action);
    // Takes the action out of the list and hands it back to the caller
    // unfreed; an action not listed is ignored.
    void UnRegisterAction(TWSCAction* action);
    // nullptr for an index out of range.
    TWSCAction* GetAction(int index) const;
    // Replaces (and frees) the action at the index; the manager takes the new one.
    void SetAction(int index, TWSCAction* action);
    int GetCount() const { return static_cast<int>(FList.size()); }

    // Appends every action that handles the call (the class), in
    // registration order.
    void GetActionsFor(const TWebserviceCallDisplay& call, TWSCActionList& list) const;
    void GetActionsFor(TWebserviceCallDisplayClass callClass, TWSCActionList& list) const;

private:
    std::vector<std::unique_ptr<TWSCAction>> FList;
};

// A menu entry that remembers its action and its call.
class BASESCREENS_EXPORT TWSCActionMenuItem : public QAction
{
public:
    TWSCActionMenuItem(TWSCAction* action, TWebserviceCallDisplay* call, QObject* parent);
    TWSCAction* Action() const { return FAction; }
    TWebserviceCallDisplay* Call() const { return FCall; }

private:
    TWSCAction* FAction = nullptr;
    TWebserviceCallDisplay* FCall = nullptr;
};

// "Opnieuw verzenden": queues the call again through server job 346; a text
// the server answers is raised as a client error.
class BASESCREENS_EXPORT TWSCActionResend : public TWSCAction
{
public:
    QString GetName() const override;
    void DoExecute(TWebserviceCallDisplay& call, TWSCActionContext& context) override;
};

namespace Webservicecallactions {

inline constexpr int JobWebservicecallOpnieuw = 346;

// The one manager; InitWSCActions has made it (the library does so when it
// loads).
BASESCREENS_EXPORT TWSCActionManager& WSCActionManager();
// Makes the manager with the resend action; a second call does nothing.
BASESCREENS_EXPORT void InitWSCActions();

} // namespace Webservicecallactions
