#include "O365groupmemberdatasource.h"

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

void TGroupMembersDataSource::Refresh()
{
    beginResetModel();
    endResetModel();
}

int TGroupMembersDataSource::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !FUsers ? 0 : FUsers->Count();
}

int TGroupMembersDataSource::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(cKolommen.size());
}

QVariant TGroupMembersDataSource::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !FUsers || index.row() < 0 || index.row() >= FUsers->Count())
        return QVariant();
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
