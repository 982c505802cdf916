#pragma once
// The members of an Office 365 group as Graph lists them, as a table for a
// grid: display name, given name, surname, mail, principal name and object
// id. With NewTeamApi it shows a team's members instead (display name,
// e-mail and user id; the other columns stay empty). It shows the list it
// is given and never writes to it.

#include <QAbstractTableModel>

class TCollection;
class TMSGraphUsers;

class TGroupMembersDataSource : public QAbstractTableModel
{
public:
    explicit TGroupMembersDataSource(QObject* parent = nullptr);

    // The list shown (not owned); nullptr shows nothing.
    void SetUsers(const TMSGraphUsers* users);
    // The team members shown while NewTeamApi is set (not owned): a
    // collection of conversation members, users of the tenant
    // (TaadUserConversationMember) showing their e-mail and user id.
    void SetTeamMembers(const TCollection* members);
    bool NewTeamApi() const { return FNewTeamApi; }
    void SetNewTeamApi(bool value);
    // Reads the list again after it changed.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TMSGraphUsers* FUsers = nullptr;
    const TCollection* FTeamMembers = nullptr;
    bool FNewTeamApi = false;
};
