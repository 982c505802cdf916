#pragma once
// The institution lists of the absences module: the screens of an
// institution open from them with its row as their master. Each list
// differs only in its caption, group and links (a bar of buttons below the
// list; links to screens no loaded module registered stay hidden).

#include "Frmbrowseinstelling.h"

#include <initializer_list>
#include <utility>

class TAfwBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwBrowseInstellingenForm)
public:
    explicit TAfwBrowseInstellingenForm(QWidget* parent = nullptr);

protected:
    // Links (display name, detail class), all on the institution row.
    void AddLinks(std::initializer_list<std::pair<const char*, const char*>> links);
};

// The calendars and codes of an institution.
class TAfwKalBrowseInstForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwKalBrowseInstForm)
public:
    explicit TAfwKalBrowseInstForm(QWidget* parent = nullptr);
};

// The list the entry of absences starts from.
class TAfwIngaveBrowseInstForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwIngaveBrowseInstForm)
public:
    explicit TAfwIngaveBrowseInstForm(QWidget* parent = nullptr);
};

// Problematic absences: the pupils with B-codes.
class TAfwProbleemBrowseInstForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwProbleemBrowseInstForm)
public:
    explicit TAfwProbleemBrowseInstForm(QWidget* parent = nullptr);
};

// Consultation of absences.
class TAfwConsultBrowseInstellingenForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwConsultBrowseInstellingenForm)
public:
    explicit TAfwConsultBrowseInstellingenForm(QWidget* parent = nullptr);
};

// Time registrations: time windows and their classes.
class TAfwRegistratiesBrowseInstForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwRegistratiesBrowseInstForm)
public:
    explicit TAfwRegistratiesBrowseInstForm(QWidget* parent = nullptr);
};
