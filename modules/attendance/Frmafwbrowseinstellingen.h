#pragma once
// The institution lists of the absences module: the screens of an
// institution open from them with its row as their master.

#include "Frmbrowseinstelling.h"

class TAfwBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwBrowseInstellingenForm)
public:
    explicit TAfwBrowseInstellingenForm(QWidget* parent = nullptr);
};

// The list the entry of absences starts from.
class TAfwIngaveBrowseInstForm : public TAfwBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TAfwIngaveBrowseInstForm)
public:
    explicit TAfwIngaveBrowseInstForm(QWidget* parent = nullptr);
};
