#pragma once
// Follows the institution of a screen's master list: the master keeps its
// own data-change handling, and a new record there calls the screen back,
// which then compares the institution (IS_ID) with the one it shows.

#include <functional>
#include <optional>

class TDataSource;
class TField;

class TInstellingMaster
{
public:
    // `gewijzigd` runs as a user action after the master moved to a record.
    explicit TInstellingMaster(std::function<void()> gewijzigd);
    ~TInstellingMaster();
    TInstellingMaster(const TInstellingMaster&) = delete;
    TInstellingMaster& operator=(const TInstellingMaster&) = delete;

    // Follows `master` (nullptr: none) instead of the previous one.
    void Keep(TDataSource* master);
    // Gives the previous master its own handling back.
    void Restore();
    // IS_ID of the master's current record; none without an open record.
    std::optional<int> Instelling() const;

private:
    std::function<void()> FGewijzigd;
    TDataSource* FMaster = nullptr;
    std::function<void(TDataSource&, TField*)> FOudeDataChange;
    int FFreeNotification = -1;
};
