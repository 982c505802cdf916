#include "O365groupmemberdatasource.h"

#include "Graph.Aaduserconversationmember.h"
#include "MSGraphUser.h"
#include "rtl/Literal.h"

#include <array>

namespace {

const std::array<const char*, 6> cKolommen{"Weergavenaam", "Voornaam", "Naam", "Mail", "Principalname", "ID"};

} // namespace

TGroupMembersDataSource::TGroupMembersDataSource(QObject* parent) : QAbstractTableModel(parent) {}

void TGroupMembersDataSource::SetUsers(const TMSGraphUsers* users)
{
    beginResetModel();
    FUsers = users;
    endResetModel();
}

void TGroupMembersDataSource::SetTeamMembers(const TCollection* members)
{
    beginResetModel();
    FTeamMembers = members;
    endResetModel();
}

void TGroupMembersDataSource::SetNewTeamApi(bool value)
{
    beginResetModel();
    FNewTeamApi = value;
    endResetModel();
}

void TGroupMembersDataSource::Refresh()
{
    beginResetModel();
    endResetModel();
}

int TGroupMembersDataSource::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (FNewTeamApi)
        return FTeamMembers ? FTeamMembers->Count() : 0;
    return FUsers ? FUsers->Count() : 0;
}

int TGroupMembersDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cKolommen.size());
}

QVariant TGroupMembersDataSource::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= rowCount())
        return QVariant();
    if (FNewTeamApi) {
        const auto* member = dynamic_cast<const TConversationMember*>(FTeamMembers->Items(index.row()));
        const auto* user = dynamic_cast<const TaadUserConversationMember*>(member);
        switch (index.column()) {
        case 0:
            return member ? member->displayName() : QString();
        case 3:
            return user ? user->email() : QString();
        case 5:
            return user ? user->userId() : QString();
        default:
            return QString();
        }
    }
    const TMSGraphUser* user = FUsers->Get(index.row());
    switch (index.column()) {
    case 0:
        return user->DisplayName();
    case 1:
        return user->GivenName();
    case 2:
        return user->Surname();
    case 3:
        return user->Mail();
    case 4:
        return user->UserPrincipalName();
    case 5:
        return user->ID();
    default:
        return QVariant();
    }
}

QVariant TGroupMembersDataSource::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= int(cKolommen.size()))
        return QVariant();
    return S(cKolommen[size_t(section)]);
}
