#pragma once
// The three institution overviews of the statistics: all institutions,
// with links to the pupil counts, the hours of posts 6 and 7 and the staff
// population; the adult-education centres (main structures 317 and 417),
// each with a link to its participant statistics. Each only adds its
// caption, its institution list and its links to the shared institution
// list; the statistics screens name them as the screens they open on.

#include "Frmbrowseinstelling.h"

class TStatBrowseInstellingenForm : public TBrowseInstellingenForm
{
    QUMO_FORM_CLASS(TStatBrowseInstellingenForm)
public:
    explicit TStatBrowseInstellingenForm(QWidget* parent = nullptr);
};

// The adult-education overviews: the fields of the list as the centres'
// screens write them back (the key IS_ID, the school's id as "School ID",
// the flags as "Flags").
class TStatBrowseCVOInstellingenBasis : public TBrowseInstellingenForm
{
protected:
    TStatBrowseCVOInstellingenBasis(QWidget* parent, const QString& providerName);
    void DoAfterOpen() override;
};

class TStatBrowseOSPInstellingenForm : public TStatBrowseCVOInstellingenBasis
{
    QUMO_FORM_CLASS(TStatBrowseOSPInstellingenForm)
public:
    explicit TStatBrowseOSPInstellingenForm(QWidget* parent = nullptr);
};

class TStatBrowseVWOInstellingenForm : public TStatBrowseCVOInstellingenBasis
{
    QUMO_FORM_CLASS(TStatBrowseVWOInstellingenForm)
public:
    explicit TStatBrowseVWOInstellingenForm(QWidget* parent = nullptr);
};
