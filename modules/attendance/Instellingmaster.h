#pragma once
// Follows the institution of a screen's master list: a new record there
// calls the screen back, which then compares the institution (IS_ID) with
// the one it shows.

#include "db/Db.h"

#include <functional>
#include <optional>

class TInstellingMaster
{
public:
    // `gewijzigd` runs as a user action after the master moved to a record.
    explicit TInstellingMaster(std::function<void()> gewijzigd);

    // Follows `master` (nullptr: none) instead of the previous one.
    void Keep(TDataSource* master);
    // IS_ID of the master's current record; none without an open record.
    std::optional<int> Instelling() const;

private:
    std::function<void()> FGewijzigd;
    TDataSourceWatch FWatch;
};
